#!/usr/bin/env bash
# scripts/ensure-packages.sh against stand-ins for dpkg-query, apt-get, sudo
# and id, on a PATH that holds nothing else: each row is a machine (who runs
# it, whether sudo and apt-get exist, what is installed) and what must happen.
#   check_ensure_packages.sh SOURCE_DIR
set -euo pipefail
script=$1/scripts/ensure-packages.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/plovant-ensure.XXXXXX")
trap 'rm -rf "$work"' EXIT

# user | tools | installed | wanted | status | apt-get calls (;-separated) | stderr has
cases=(
    "0|apt-get|cmake ninja-build|cmake ninja-build|0||"
    "0|apt-get|cmake|cmake ninja-build xvfb|0|noninteractive update -qq;noninteractive install -y -qq --no-install-recommends ninja-build xvfb|Installing: ninja-build xvfb"
    "1000|apt-get sudo|cmake|cmake lintian|0|sudo noninteractive update -qq;sudo noninteractive install -y -qq --no-install-recommends lintian|Installing: lintian"
    "1000|apt-get||cmake lintian|1||Missing packages: cmake lintian (as root: apt-get install cmake lintian)"
    "1000||cmake|cmake lintian|1||Missing packages: lintian (install them with your system's package manager)"
    "0||cmake|cmake lintian|1||Missing packages: lintian (install them with your system's package manager)"
)

make_bin() {
    local bin=$1 tools=$2 tool
    mkdir -p "$bin"
    for tool in env grep cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
    # dpkg-query -W -f=... PACKAGE: installed when it is in $INSTALLED.
    cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
for name in $INSTALLED; do [ "$name" = "${!#}" ] && { echo -n 'install ok installed'; exit 0; }; done
exit 1
STUB
    cat >"$bin/id" <<'STUB'
#!/bin/bash
echo "$FAKE_UID"
STUB
    for tool in $tools; do
        case $tool in
            # apt-get notes who ran it, what it was told and the front end it saw.
            apt-get) cat >"$bin/apt-get" <<'STUB' ;;
#!/bin/bash
echo "${SUDO_RAN:+sudo }${DEBIAN_FRONTEND:-none} $*" >>"$CALLS"
STUB
            # sudo, like the real one, starts the command with a clean environment.
            sudo) cat >"$bin/sudo" <<'STUB' ;;
#!/bin/bash
exec env -i PATH="$PATH" CALLS="$CALLS" SUDO_RAN=1 "$@"
STUB
        esac
    done
    # The stand-ins only: chmod would follow the links to the system's own
    # tools, which a user may not change.
    local file
    for file in "$bin"/*; do
        [ -L "$file" ] || chmod +x "$file"
    done
}

failures=0
row=0
for case in "${cases[@]}"; do
    row=$((row + 1))
    IFS='|' read -r user tools installed wanted want_status want_calls want_err <<<"$case"
    bin=$work/bin$row
    make_bin "$bin" "$tools"
    calls=$work/calls$row
    : >"$calls"
    status=0
    env -i PATH="$bin" INSTALLED="$installed" FAKE_UID="$user" CALLS="$calls" \
        "$BASH" -c 'source "$1"; shift; ensure_packages "$@"' ensure "$script" $wanted \
        >"$work/out$row" 2>"$work/err$row" || status=$?
    got_calls=$(paste -sd';' "$calls")
    problems=()
    [ "$status" = "$want_status" ] || problems+=("status $status, not $want_status")
    [ "$got_calls" = "$want_calls" ] || problems+=("apt-get calls '$got_calls', not '$want_calls'")
    if [ -n "$want_err" ]; then
        grep -qxF -- "$want_err" "$work/err$row" || problems+=("stderr '$(cat "$work/err$row")' lacks the line '$want_err'")
    fi
    if [ "$want_status" != 0 ] && [ "$(wc -l <"$work/err$row")" -ne 1 ]; then
        problems+=("not one line on stderr: '$(cat "$work/err$row")'")
    fi
    if [ ${#problems[@]} -ne 0 ]; then
        echo "FAIL: user $user with '${tools}', installed '$installed', wanted '$wanted': ${problems[*]}" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "ensure_packages OK"
