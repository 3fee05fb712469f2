#!/usr/bin/env bash
# Builds the .deb from the build's CPack configuration into a throw-away
# directory and checks its files, its control fields, its programs and, where
# lintian is installed, what Debian's own checker says of it.
#   check_deb.sh BUILD_DIR GAME_BINARY VERSION "ICON_SIZES"
set -euo pipefail
build_dir=$1
game_binary=$2
version=$3
read -r -a icon_sizes <<<"$4"
app_id=io.github.plovant.Plovant
programs=(plovant plovant-sim)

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
# Lines look like: -rwxr-xr-x root/root 123 2026-12-22 10:00 ./usr/games/plovant
entry_mode() { awk -v p="./$1" '$6 == p { print $1 }' <<<"$contents"; }
expect_entry() {
    local mode
    mode=$(entry_mode "$1")
    [ -n "$mode" ] || { fail "package lacks /$1"; return; }
    [ "$mode" = "$2" ] || fail "/$1 has mode $mode, not $2"
}
# Debian keeps games' programs in /usr/games, and their manual pages in
# section 6.
for program in "${programs[@]}"; do
    expect_entry usr/games/$program -rwxr-xr-x
    expect_entry usr/share/man/man6/$program.6.gz -rw-r--r--
done
while read -r path; do
    fail "program in /usr/bin: $path"
done < <(awk '$6 ~ /^\.\/usr\/bin\/./ { print $6 }' <<<"$contents")
expect_entry usr/share/doc/plovant/copyright -rw-r--r--
expect_entry usr/share/doc/plovant/changelog.gz -rw-r--r--
expect_entry usr/share/applications/$app_id.desktop -rw-r--r--
expect_entry usr/share/metainfo/$app_id.metainfo.xml -rw-r--r--
for size in "${icon_sizes[@]}"; do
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
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"

# Depends must name the package of every Qt library the game links
# (libQt6Widgets.so.6 comes from libqt6widgets6); on Debian 12 the X11
# platform plugin comes with libqt6gui6, and qt6-qpa-plugins holds only
# others that the game does not need.
depends=$(field Depends)
names() { tr ',' '\n' <<<"$1" | sed 's/^ *//; s/ .*//'; }
has_dependency() { grep -qx "$1" <<<"$(names "$depends")"; }
qt_libraries=$(readelf -d "$game_binary" | sed -n 's/.*Shared library: \[\(libQt6[A-Za-z]*\)\.so\.6\].*/\1/p')
[ -n "$qt_libraries" ] || fail "the game links no Qt library?"
for library in $qt_libraries; do
    package=$(tr '[:upper:]' '[:lower:]' <<<"$library")6
    has_dependency "$package" || fail "Depends lacks $package for $library: $depends"
done
if has_dependency qt6-qpa-plugins; then fail "Depends names qt6-qpa-plugins: $depends"; fi
# Qt's own dialogs speak Japanese through its translations.
has_dependency qt6-translations-l10n || fail "Depends lacks qt6-translations-l10n: $depends"
# The Japanese font the window is laid out for, and the Wayland plugin.
for package in fonts-ipafont-gothic qt6-wayland; do
    grep -qx "$package" <<<"$(names "$(field Recommends)")" || fail "Recommends lacks $package: '$(field Recommends)'"
done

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
for program in "${programs[@]}"; do
    binary=$root/usr/games/$program
    [ -f "$binary" ] || continue
    dynamic=$(readelf -d "$binary")
    if grep -Eq '\((RPATH|RUNPATH)\)' <<<"$dynamic"; then
        fail "/usr/games/$program keeps a library path: $(grep -E 'R(UN)?PATH' <<<"$dynamic")"
    fi
    # The hardening dpkg-buildflags gives that shows in every program: the
    # stack protector and a read-only GOT (relro and bind-now). Fortified libc
    # calls show only where a call's bounds are unknown when compiling.
    grep -q '__stack_chk_fail' <<<"$(readelf --dyn-syms -W "$binary")" \
        || fail "/usr/games/$program is built without the stack protector"
    grep -q GNU_RELRO <<<"$(readelf -l -W "$binary")" || fail "/usr/games/$program is linked without relro"
    grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "/usr/games/$program is linked without -z now"
done
# The menu entry's command, run from the unpacked tree: the game has no way
# to quit by itself, so still running after a moment means it came up.
# Each command the entry and its actions run must be there.
for exec_program in $(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/usr/share/applications/$app_id.desktop" | sort -u); do
    [ -x "$root/usr/games/$exec_program" ] || fail "the menu entry runs '$exec_program', which the package does not hold"
done
exec_program=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=\([^ ]*\).*/\1/p' "$root/usr/share/applications/$app_id.desktop")
if [ ! -x "$root/usr/games/$exec_program" ]; then
    fail "the menu entry runs '$exec_program', which the package does not hold"
else
    status=0
    QT_QPA_PLATFORM=offscreen timeout 2 "$root/usr/games/$exec_program" >"$out/game.log" 2>&1 || status=$?
    [ "$status" -eq 124 ] || fail "the packaged game quit with status $status: $(cat "$out/game.log")"
    shown=$(QT_QPA_PLATFORM=offscreen timeout 10 "$root/usr/games/$exec_program" --version 2>/dev/null) \
        || fail "the packaged game's --version fails"
    [ "$shown" = "PLOVANT $version" ] || fail "the packaged game's --version shows '$shown'"
fi
if ! help=$("$root/usr/games/plovant-sim" --help 2>&1); then
    fail "the packaged plovant-sim --help fails: $help"
elif ! grep -q '^Usage: plovant-sim' <<<"$help"; then
    fail "the packaged plovant-sim --help prints no usage: $help"
fi
shown=$("$root/usr/games/plovant-sim" --version 2>&1) || fail "the packaged plovant-sim --version fails: $shown"
[ "$shown" = "plovant-sim $version" ] || fail "the packaged plovant-sim --version shows '$shown'"

# lintian, at its most particular, must find no error and no warning; its
# informational notes are shown, and the README says why those remain. A
# hardening note is a fault too, except the one on fortified calls: lintian
# gives it for a program whose every call to such a function was checked
# when compiling (or, in a Debug build, not compiled fortified).
if command -v lintian >/dev/null; then
    lintian_log=$out/lintian.log
    lintian_status=0
    lintian --pedantic --display-info --tag-display-limit 0 "$deb" >"$lintian_log" 2>&1 || lintian_status=$?
    sed 's/^/lintian: /' "$lintian_log"
    # It fails on errors, which the lines below report; failing without one
    # means it could not check the package at all.
    if [ "$lintian_status" -ne 0 ] && ! grep -q '^E: ' "$lintian_log"; then
        fail "lintian could not check the package (status $lintian_status)"
    fi
    while read -r line; do
        fail "lintian: $line"
    done < <(grep -E '^[EW]: ' "$lintian_log" || true)
    hardening_notes=$(grep -E '^[A-Z]: .* hardening-no-' "$lintian_log" | grep -v ' hardening-no-fortify-functions' || true)
    while read -r line; do
        [ -z "$line" ] || fail "lintian: $line"
    done <<<"$hardening_notes"
else
    echo "lintian is not installed: the package is not checked by it (scripts/test installs it)"
fi

if [ "$failures" -ne 0 ]; then
    echo "--- control:" >&2
    dpkg-deb -f "$deb" >&2
    echo "--- contents:" >&2
    echo "$contents" >&2
    exit 1
fi
echo "package OK: $(basename "$deb")"
