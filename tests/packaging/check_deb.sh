#!/usr/bin/env bash
# Builds the .deb from the build's CPack configuration into a throw-away
# directory and checks its files and its control fields.
#   check_deb.sh BUILD_DIR WITH_SIM(0|1) GAME_BINARY
set -euo pipefail
build_dir=$1
with_sim=$2
game_binary=$3
app_id=io.github.plovant.Plovant

out=$(mktemp -d "${TMPDIR:-/tmp}/plovant-deb.XXXXXX")
trap 'rm -rf "$out"' EXIT
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    exit 1
fi
debs=("$out"/plovant_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: expected one plovant_*.deb, found: $(ls "$out")" >&2
    exit 1
fi
deb=${debs[0]}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

contents=$(dpkg-deb --contents "$deb")
# Lines look like: -rwxr-xr-x root/root 123 2026-12-22 10:00 ./usr/bin/plovant
entry_mode() { awk -v p="./$1" '$6 == p { print $1 }' <<<"$contents"; }
expect_entry() {
    local mode
    mode=$(entry_mode "$1")
    [ -n "$mode" ] || { fail "package lacks /$1"; return; }
    [ "$mode" = "$2" ] || fail "/$1 has mode $mode, not $2"
}
expect_entry usr/bin/plovant -rwxr-xr-x
if [ "$with_sim" = 1 ]; then expect_entry usr/bin/plovant-sim -rwxr-xr-x; fi
expect_entry usr/share/applications/$app_id.desktop -rw-r--r--
expect_entry usr/share/metainfo/$app_id.metainfo.xml -rw-r--r--
for size in 32 48 64 128 256; do
    expect_entry usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png -rw-r--r--
done
expect_entry usr/share/plovant/screenshots/main-window.png -rw-r--r--
expect_entry usr/share/plovant/screenshots/race.png -rw-r--r--
# Directories a package creates must be usable by every user.
while read -r mode path; do
    fail "directory $path has mode $mode"
done < <(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print $1, $6 }' <<<"$contents")
# Anything outside /usr would clash with the system or with other packages.
while read -r path; do
    fail "file outside /usr: $path"
done < <(awk '$1 !~ /^d/ && $6 !~ /^\.\/usr\// { print $6 }' <<<"$contents")

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = plovant ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"

# Depends must name the package of every Qt library the game links
# (libQt6Widgets.so.6 comes from libqt6widgets6) and the platform plugins,
# which Qt loads at run time without the linker knowing.
depends=$(field Depends)
has_dependency() { tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qx "$1"; }
qt_libraries=$(readelf -d "$game_binary" | sed -n 's/.*Shared library: \[\(libQt6[A-Za-z]*\)\.so\.6\].*/\1/p')
[ -n "$qt_libraries" ] || fail "the game links no Qt library?"
for library in $qt_libraries; do
    package=$(tr '[:upper:]' '[:lower:]' <<<"$library")6
    has_dependency "$package" || fail "Depends lacks $package for $library: $depends"
done
has_dependency qt6-qpa-plugins || fail "Depends lacks qt6-qpa-plugins: $depends"
tr ',' '\n' <<<"$(field Recommends)" | sed 's/^ *//; s/ .*//' | grep -qx fonts-ipafont-gothic \
    || fail "Recommends lacks fonts-ipafont-gothic: '$(field Recommends)'"

# dpkg shows the first line as the summary and every further line, after one
# leading space, as running text; two spaces make a line verbatim.
description=$(field Description)
[ -n "$(head -n 1 <<<"$description")" ] || fail "Description has no summary line"
[ "$(sed -n 2p <<<"$description")" != " $(head -n 1 <<<"$description")" ] \
    || fail "the long Description repeats the summary"
if grep -q '^  ' <<<"$description"; then fail "the long Description has verbatim lines"; fi

# What dpkg would unpack: programs that run on their own, without the
# build tree on their library path.
root=$out/root
dpkg-deb -x "$deb" "$root"
for program in "$root"/usr/bin/*; do
    if readelf -d "$program" | grep -Eq '\((RPATH|RUNPATH)\)'; then
        fail "/usr/bin/$(basename "$program") keeps a library path: $(readelf -d "$program" | grep -E 'R(UN)?PATH')"
    fi
done
# The menu entry's command, run from the unpacked tree: the game has no way
# to quit by itself, so still running after a moment means it came up.
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/usr/share/applications/$app_id.desktop")
if [ ! -x "$root/usr/bin/$exec_program" ]; then
    fail "the menu entry runs '$exec_program', which the package does not hold"
else
    status=0
    QT_QPA_PLATFORM=offscreen timeout 2 "$root/usr/bin/$exec_program" >"$out/game.log" 2>&1 || status=$?
    [ "$status" -eq 124 ] || fail "the packaged game quit with status $status: $(cat "$out/game.log")"
fi
if [ "$with_sim" = 1 ]; then
    if ! help=$("$root/usr/bin/plovant-sim" --help 2>&1); then
        fail "the packaged plovant-sim --help fails: $help"
    elif ! grep -q '^Usage: plovant-sim' <<<"$help"; then
        fail "the packaged plovant-sim --help prints no usage: $help"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "--- control:" >&2
    dpkg-deb -f "$deb" >&2
    echo "--- contents:" >&2
    echo "$contents" >&2
    exit 1
fi
echo "package OK: $(basename "$deb")"
