#!/usr/bin/env bash
# The game's command line, run as a player would type it: each row gives the
# display (Qt's offscreen platform, or none at all, as over ssh), the
# arguments, the exit status and what the output must show. A row whose
# options the game did not answer would open the window and run into the
# timeout instead.
#   check_game_command_line.sh GAME_BINARY VERSION
set -euo pipefail
game=$1
version=$2

# display | arguments | status | stream | is (the whole output) or has (a text in it) | text
cases=(
    "offscreen|--version|0|stdout|is|PLOVANT $version"
    "offscreen|-v|0|stdout|is|PLOVANT $version"
    "offscreen|--help|0|stdout|has|Usage: "
    "offscreen|--help|0|stdout|has|--version"
    "offscreen|--help|0|stdout|has|PLOVANT $version"
    "offscreen|-h|0|stdout|has|--help"
    "offscreen|--help|0|stdout|has|[FILE]"
    "offscreen|--help-all|0|stdout|has|--platform"
    "offscreen|--frobnicate|2|stderr|has|plovant: Unknown option 'frobnicate'. (see --help)"
    "offscreen|--version --frobnicate|2|stderr|has|Unknown option 'frobnicate'."
    "offscreen|-x|2|stderr|has|Unknown option 'x'."
    "offscreen|--help|0|stdout|has|--language <ja|en>"
    "offscreen|--language=fr|2|stderr|has|unknown language 'fr' for --language (use ja or en)"
    "offscreen|--language English|2|stderr|has|unknown language 'English'"
    "offscreen|--version --language=en|0|stdout|is|PLOVANT $version"
    "none|--version|0|stdout|is|PLOVANT $version"
    "none|--help|0|stdout|has|Usage: "
    "none|--version --frobnicate|2|stderr|has|Unknown option 'frobnicate'."
    "none|--bogus|2|stderr|has|plovant: Unknown option 'bogus'. (see --help)"
    "none|-style fusion|1|stderr|has|no display"
)

failures=0
out=$(mktemp -d "${TMPDIR:-/tmp}/plovant-cli.XXXXXX")
trap 'rm -rf "$out"' EXIT
for row in "${cases[@]}"; do
    IFS='|' read -r display arguments want_status stream match want <<<"$row"
    read -r -a argv <<<"$arguments"
    case $display in
        offscreen) environment=(env QT_QPA_PLATFORM=offscreen) ;;
        none) environment=(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY) ;;
    esac
    status=0
    timeout 30 "${environment[@]}" "$game" "${argv[@]}" >"$out/stdout" 2>"$out/stderr" || status=$?
    # Qt may say things of its own on stderr (a missing runtime folder, say).
    shown=$(cat "$out/$stream")
    ok=1
    [ "$status" = "$want_status" ] || ok=0
    case $match in
        is) [ "$shown" = "$want" ] || ok=0 ;;
        has) grep -qF -- "$want" <<<"$shown" || ok=0 ;;
    esac
    if [ "$ok" = 0 ]; then
        echo "FAIL: plovant $arguments ($display display): status $status (want $want_status), $stream: $shown" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "command line OK"
