#!/usr/bin/env bash
# The career file's MIME type as a desktop resolves it: the package's XML put
# into a temporary XDG data folder, the database built with
# update-mime-database, and files asked about with xdg-mime, by name and by
# their first bytes alone.
set -uo pipefail
mime_xml=$1
sim=$2
for tool in update-mime-database xdg-mime gio; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: scripts/test installs it (shared-mime-info, xdg-utils, libglib2.0-bin)" >&2
        exit 1
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

mkdir -p "$work/data/mime/packages"
cp "$mime_xml" "$work/data/mime/packages/io.github.plovant.Plovant.xml"
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/data:/usr/share
update-mime-database "$work/data/mime" >/dev/null 2>&1 || fail "update-mime-database rejects the XML"
"$sim" --seed 1 --save-at 2/1/1 "$work/career.plovant" >/dev/null || fail "plovant-sim wrote no career file"
cp "$work/career.plovant" "$work/no-extension"
printf '{"name": "not a career"}\n' > "$work/other.json"

# xdg-mime asks the desktop's own tool; GNOME's gio reads the XDG database.
query() { XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$1"; }
for file in career.plovant no-extension; do
    type=$(query "$work/$file")
    [ "$type" = application/x-plovant-career ] || fail "$file resolves to '$type'"
done
type=$(query "$work/other.json")
[ "$type" != application/x-plovant-career ] || fail "a JSON file that is no career resolves to the career type"
exit $status
