#!/usr/bin/env bash
# The main window with the frame a real window manager (openbox) draws
# around it: wholly on the screen, the frame's corner at its place where it
# fits there. Each row starts its own virtual X server and manager.
#   check_window_frames.sh GAME_BINARY
set -euo pipefail
game=$1

# screen | scale | where the frame's corner goes (x,y; "-" where it must move)
rows=(
    "1280x1024|1|229,421"
    "800x600|1|229,-"
    "1920x1080|2|458,-"
)

if [ -z "${PLOVANT_INSIDE_XVFB:-}" ]; then
    for tool in xvfb-run openbox xwininfo xprop; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is missing: scripts/test installs it (xvfb, openbox, x11-utils)" >&2
            exit 1
        fi
    done
    status=0
    for row in "${rows[@]}"; do
        IFS='|' read -r screen _ _ <<<"$row"
        PLOVANT_INSIDE_XVFB="$row" xvfb-run -a -s "-screen 0 ${screen}x24" "$BASH" "$0" "$@" || status=1
    done
    exit $status
fi

IFS='|' read -r screen scale place <<<"$PLOVANT_INSIDE_XVFB"
width=${screen%x*}
height=${screen#*x}

openbox >/dev/null 2>&1 &
wm_pid=$!
game_pid=""
trap 'kill $game_pid "$wm_pid" 2>/dev/null || true' EXIT
# The manager is up once it names itself on the root window.
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$game" >/dev/null 2>&1 &
game_pid=$!

# The window is placed once more when its frame is known: wait for it.
last=""
for _ in $(seq 50); do
    window=""
    for id in $(xwininfo -root -tree | awk '/"PLOVANT"/ { print $1 }'); do
        if xwininfo -id "$id" | grep IsViewable >/dev/null; then
            window=$id
        fi
    done
    if [ -n "$window" ]; then
        extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ' ')
        if [ -n "$extents" ]; then
            IFS=, read -r left right top bottom <<<"$extents"
            read -r x y w h < <(xwininfo -id "$window" | awk '
                /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }')
            last="client $x,$y ${w}x$h, frame $((x - left)),$((y - top)) to $((x + w + right)),$((y + h + bottom))"
            want_x=${place%,*}
            want_y=${place#*,}
            # Scaled, a one-pixel border is half a logical pixel: the corner
            # may then stand a device pixel off.
            off_x=$((x - left - want_x))
            if [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + w + right)) -le "$width" ] \
                && [ $((y + h + bottom)) -le "$height" ] && [ "${off_x#-}" -lt "$scale" ] \
                && { [ "$want_y" = - ] || [ $((y - top)) = "$want_y" ]; }; then
                echo "main window on $screen at scale $scale OK: $last"
                exit 0
            fi
        fi
    fi
    kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the game quit before showing its window" >&2; exit 1; }
    sleep 0.2
done
echo "FAIL: on $screen at scale $scale the main window is not wholly on screen at its place (${last:-no framed window})" >&2
exit 1
