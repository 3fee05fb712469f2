#!/usr/bin/env bash
# Installs the build into a throw-away prefix and checks what a desktop
# environment, a software centre and a reader of the manual will find there.
#   check_install.sh BUILD_DIR VERSION RELEASE_DATE "ICON_SIZES"
set -euo pipefail
build_dir=$1
version=$2
release_date=$3
read -r -a icon_sizes <<<"$4"
app_id=io.github.plovant.Plovant
programs=(plovant plovant-sim)

for tool in desktop-file-validate appstreamcli file gzip; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: scripts/test installs it (desktop-file-utils, appstream, file, gzip)" >&2
        exit 1
    fi
done

prefix=$(mktemp -d "${TMPDIR:-/tmp}/plovant-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A plain install keeps GNUInstallDirs' layout; only the .deb uses games/.
for program in "${programs[@]}"; do
    [ -f "$prefix/bin/$program" ] && [ -x "$prefix/bin/$program" ] || fail "bin/$program is not an installed program"
done
[ ! -e "$prefix/games" ] || fail "a plain install has a games/ folder: $(ls "$prefix/games")"

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop file at share/applications/$app_id.desktop"
[ -f "$metainfo" ] || fail "no metainfo at share/metainfo/$app_id.metainfo.xml"

if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop file"
    # A key of one group: the entry's own, or its action's.
    desktop_key() { sed -n "/^\[${2:-Desktop Entry}\]/,/^\[/s/^$1=//p" "$desktop"; }
    [ "$(desktop_key Actions)" = 'english;' ] || fail "desktop Actions is '$(desktop_key Actions)'"
    [ "$(desktop_key Exec 'Desktop Action english')" = 'plovant --language=en' ] ||
        fail "the English action runs '$(desktop_key Exec 'Desktop Action english')'"
    [ "$(desktop_key Name 'Desktop Action english')" = 'Play in English' ] || fail "the English action is not 'Play in English'"
    [ "$(desktop_key Name)" = PLOVANT ] || fail "desktop Name is '$(desktop_key Name)'"
    [ "$(desktop_key 'Categories')" = 'Game;SportsGame;' ] || fail "desktop Categories is '$(desktop_key Categories)'"
    [ -n "$(desktop_key 'Comment')" ] || fail "desktop file has no English comment"
    [ -n "$(desktop_key 'Comment\[ja\]')" ] || fail "desktop file has no Japanese comment"
    # The menu entry must start the program this package installs, and show its icon.
    exec_program=$(desktop_key Exec | cut -d' ' -f1)
    [ -x "$prefix/bin/$exec_program" ] || fail "desktop Exec '$exec_program' is not an installed program"
    [ "$(desktop_key Icon)" = "$app_id" ] || fail "desktop Icon is '$(desktop_key Icon)'"
    # Qt on X11 names the window's class after the application name, which
    # the game sets to PLOVANT; a dock matches its windows to the entry by it.
    [ "$(desktop_key Exec)" = "plovant %f" ] || fail "desktop Exec '$(desktop_key Exec)' does not take a file"
    [ "$(desktop_key MimeType)" = 'application/x-plovant-career;' ] || fail "desktop MimeType is '$(desktop_key MimeType)'"
    [ -f "$prefix/share/mime/packages/$app_id.xml" ] || fail "no MIME type at share/mime/packages/$app_id.xml"
    [ "$(desktop_key StartupWMClass)" = PLOVANT ] || fail "desktop StartupWMClass is '$(desktop_key StartupWMClass)'"
fi

if [ -f "$metainfo" ]; then
    appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
        || fail "metainfo does not launch $app_id.desktop"
    grep -q "<release version=\"$version\" date=\"$release_date\">" "$metainfo" \
        || fail "metainfo has no release $version of $release_date: $(grep '<release ' "$metainfo")"
    for program in "${programs[@]}"; do
        grep -q "<binary>$program</binary>" "$metainfo" || fail "metainfo does not provide the $program binary"
    done
    grep -q '<mediatype>application/x-plovant-career</mediatype>' "$metainfo" \
        || fail "metainfo does not provide the career file's media type"
    # An empty rating claims the game has none of what OARS rates.
    grep -q '<content_attribute id="[a-z-]*">[a-z]*</content_attribute>' "$metainfo" \
        || fail "metainfo's content rating names no attribute"
    # Every screenshot the metainfo names is shipped too.
    for shot in $(grep -o 'screenshots/[a-z-]*\.png' "$metainfo"); do
        [ -f "$prefix/share/plovant/$shot" ] || fail "screenshot $shot is not installed"
    done
fi

for size in "${icon_sizes[@]}"; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [ ! -f "$icon" ]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    # file(1) prints e.g. "PNG image data, 48 x 48, 8-bit/color RGBA".
    dimensions=$(file -b "$icon" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
    [ "$dimensions" = "${size}x${size}" ] || fail "${size}x${size} icon is '${dimensions:-not a PNG}'"
done

# The manual pages, gzipped as Debian ships them, and what a reader sees of
# each: man's own rendering where it is installed, groff's
# otherwise, and at least the page's source.
gzipped_alike() {
    gzip -t "$1" 2>/dev/null || { fail "$(basename "$1") is not gzipped"; return 1; }
    # A file name or a time stamp in the gzip header makes every build differ.
    [ "$(od -An -tu1 -j3 -N1 "$1" | tr -d ' ')" = 0 ] && [ "$(od -An -tu4 -j4 -N4 "$1" | tr -d ' ')" = 0 ] \
        || fail "$(basename "$1") carries a name or time stamp (gzip -n)"
}
render_man_page() {
    if command -v man >/dev/null; then
        LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat man --warnings -E UTF-8 -l "$1"
    elif command -v groff >/dev/null; then
        gzip -dc "$1" | groff -k -man -Tutf8 -ww
    else
        gzip -dc "$1"
    fi
}
man_page_shows() {
    local page=$prefix/share/man/man6/$1.6.gz
    shift
    if [ ! -f "$page" ]; then
        fail "no manual page share/man/man6/$(basename "$page")"
        return 0
    fi
    gzipped_alike "$page" || return 0
    local rendered warnings
    warnings=$(mktemp "$prefix/man-warnings.XXXXXX")
    rendered=$(render_man_page "$page" 2>"$warnings") || fail "$(basename "$page") does not render: $(cat "$warnings")"
    [ ! -s "$warnings" ] || fail "$(basename "$page") renders with warnings: $(cat "$warnings")"
    local text
    for text in "$@"; do
        grep -qF -- "$text" <<<"$rendered" || fail "$(basename "$page") does not show '$text'"
    done
}
# The game's page must let a player without Japanese read the window.
man_page_shows plovant GLOSSARY --version 日程進行 ランニング ウェイトトレーニング スピード 疲労 \
    疲労が溜まってます 日本選手権 位でした 日本代表に選ばれました ゲームオーバー
man_page_shows plovant-sim --seed --careers "PLAN FILES" "EXIT STATUS"

doc_dir=$prefix/share/doc/plovant
[ -f "$doc_dir/copyright" ] || fail "no share/doc/plovant/copyright"
if [ -f "$doc_dir/copyright" ]; then
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc_dir/copyright" \
        || fail "the copyright file is not in the machine-readable format"
    grep -q '^License: MIT$' "$doc_dir/copyright" || fail "the copyright file names no MIT licence"
fi
if [ ! -f "$doc_dir/changelog.gz" ]; then
    fail "no share/doc/plovant/changelog.gz"
elif gzipped_alike "$doc_dir/changelog.gz"; then
    first_line=$(gzip -dc "$doc_dir/changelog.gz" | sed -n 1p)
    [ "${first_line%%;*}" = "plovant ($version) unstable" ] \
        || fail "the changelog's first entry is not version $version: $first_line"
    # dpkg-parsechangelog reads the trailer's date, as Debian's tools will.
    if command -v dpkg-parsechangelog >/dev/null; then
        changelog=$prefix/changelog
        gzip -dc "$doc_dir/changelog.gz" >"$changelog"
        entry_date=$(dpkg-parsechangelog -l "$changelog" -S Date)
        [ "$(date -u -d "$entry_date" +%F)" = "$release_date" ] \
            || fail "the changelog's entry is dated '$entry_date', not $release_date"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "--- installed files:" >&2
    (cd "$prefix" && find . -type f | sort) >&2
    exit 1
fi
echo "install tree OK"
