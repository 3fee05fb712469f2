#!/usr/bin/env bash
# A dock or task bar matches the game's window to its menu entry by the
# window's class, so the entry's StartupWMClass must be what Qt gives the
# main window on X11. Runs the game under a virtual X server and reads it.
#   check_window_class.sh GAME_BINARY DESKTOP_FILE
set -euo pipefail
game=$1
desktop=$2

if [ -z "${PLOVANT_INSIDE_XVFB:-}" ]; then
    for tool in xvfb-run xwininfo xprop; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is missing: scripts/test installs it (xvfb, x11-utils)" >&2
            exit 1
        fi
    done
    PLOVANT_INSIDE_XVFB=1 exec xvfb-run -a "$BASH" "$0" "$@"
fi

want=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$want" ] || { echo "FAIL: $desktop has no StartupWMClass" >&2; exit 1; }

# The game never quits by itself: wait for its window, read it, end it.
errors=$(mktemp "${TMPDIR:-/tmp}/plovant-class.XXXXXX")
QT_QPA_PLATFORM=xcb "$game" >/dev/null 2>"$errors" &
game_pid=$!
trap 'kill "$game_pid" 2>/dev/null || true; rm -f "$errors"' EXIT
class=""
for _ in $(seq 100); do
    for window in $(xwininfo -root -tree | awk '/"PLOVANT"/ { print $1 }'); do
        # WM_CLASS(STRING) = "plovant", "PLOVANT": instance, then class.
        class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
        [ -z "$class" ] || break 2
    done
    kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the game quit before showing its window: $(cat "$errors")" >&2; exit 1; }
    sleep 0.2
done
if [ "$class" != "$want" ]; then
    echo "FAIL: the main window's class is '${class:-not found}', the desktop entry's StartupWMClass '$want'" >&2
    exit 1
fi
echo "window class OK: $class"
