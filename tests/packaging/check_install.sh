#!/usr/bin/env bash
# Installs the build into a throw-away prefix and checks what a desktop
# environment and a software centre will find there.
#   check_install.sh BUILD_DIR WITH_SIM(0|1)
set -euo pipefail
build_dir=$1
with_sim=$2
app_id=io.github.plovant.Plovant

for tool in desktop-file-validate appstreamcli file; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: scripts/test installs it (desktop-file-utils, appstream, file)" >&2
        exit 1
    fi
done

prefix=$(mktemp -d "${TMPDIR:-/tmp}/plovant-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

expect_program() {
    [ -f "$prefix/bin/$1" ] && [ -x "$prefix/bin/$1" ] || fail "bin/$1 is not an installed program"
}
expect_program plovant
if [ "$with_sim" = 1 ]; then expect_program plovant-sim; fi

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop file at share/applications/$app_id.desktop"
[ -f "$metainfo" ] || fail "no metainfo at share/metainfo/$app_id.metainfo.xml"

if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop file"
    desktop_key() { sed -n "s/^$1=//p" "$desktop"; }
    [ "$(desktop_key Name)" = PLOVANT ] || fail "desktop Name is '$(desktop_key Name)'"
    [ "$(desktop_key 'Categories')" = 'Game;SportsGame;' ] || fail "desktop Categories is '$(desktop_key Categories)'"
    [ -n "$(desktop_key 'Comment')" ] || fail "desktop file has no English comment"
    [ -n "$(desktop_key 'Comment\[ja\]')" ] || fail "desktop file has no Japanese comment"
    # The menu entry must start the program this package installs, and show its icon.
    exec_program=$(desktop_key Exec | cut -d' ' -f1)
    [ -x "$prefix/bin/$exec_program" ] || fail "desktop Exec '$exec_program' is not an installed program"
    [ "$(desktop_key Icon)" = "$app_id" ] || fail "desktop Icon is '$(desktop_key Icon)'"
fi

if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
        || fail "metainfo does not launch $app_id.desktop"
    grep -q '<release version="[0-9][^"]*" date="[0-9-]*"' "$metainfo" || fail "metainfo has no dated release"
    grep -q '<binary>plovant</binary>' "$metainfo" || fail "metainfo does not provide the plovant binary"
    # Every screenshot the metainfo names is shipped too.
    for shot in $(grep -o 'screenshots/[a-z-]*\.png' "$metainfo"); do
        [ -f "$prefix/share/plovant/$shot" ] || fail "screenshot $shot is not installed"
    done
fi

for size in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [ ! -f "$icon" ]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    # file(1) prints e.g. "PNG image data, 48 x 48, 8-bit/color RGBA".
    dimensions=$(file -b "$icon" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
    [ "$dimensions" = "${size}x${size}" ] || fail "${size}x${size} icon is '${dimensions:-not a PNG}'"
done

if [ "$failures" -ne 0 ]; then
    echo "--- installed files:" >&2
    (cd "$prefix" && find . -type f | sort) >&2
    exit 1
fi
echo "install tree OK"
