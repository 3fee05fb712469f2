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
    for tool in xvfb-run openbox xwininfo xprop xev; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is missing: scripts/test installs it (xvfb, openbox, x11-utils)" >&2
            exit 1
        fi
    done
    status=0
    for row in "${rows[@]}"; do
        IFS='|' read -r screen _ _ <<<"$row"
        # Without -noreset the server resets whenever its last client leaves,
        # and a client connecting meanwhile is refused: here the first
        # watcher can come just as a short-lived xprop leaves.
        PLOVANT_INSIDE_XVFB="$row" xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" "$BASH" "$0" "$@" || status=1
    done
    exit $status
fi

IFS='|' read -r screen scale place <<<"$PLOVANT_INSIDE_XVFB"
width=${screen%x*}
height=${screen#*x}

# Every wait below is for an X event: xev watches the root window, then the
# game's, and writes into one pipe that the game's end writes into too.
# Only a long silence, which no working run has, gives up.
work=$(mktemp -d "${TMPDIR:-/tmp}/plovant-frames.XXXXXX")
mkfifo "$work/events"
exec 3<>"$work/events"
watchers=()
wm_pid=""
game_pid=""
trap 'kill "${watchers[@]}" $game_pid $wm_pid 2>/dev/null || true; rm -rf "$work"' EXIT
last=""
line=""
fail() {
    echo "FAIL: on $screen at scale $scale $*" >&2
    exit 1
}
next_line() {
    read -r -t "${1:-30}" -u 3 line || return 1
    [ "$line" != "game quit" ] || fail "the game quit before showing its window: $(cat "$work/game.err")"
    if [[ $line == "game pid "* ]]; then game_pid=${line#game pid }; fi
}
# Up to the first line of the next event; with ATOM, of the next change of
# that property (a PropertyNotify names its atom on its second line).
next_event() {
    local atom=${1:-}
    while next_line || fail "no event for 30 s, the main window not wholly on the screen at its place (${last:-no framed window})"; do
        [[ $line == *" event, serial "* ]] || continue
        [ -n "$atom" ] || return 0
        [[ $line == "PropertyNotify event, serial "* ]] || continue
        next_line || fail "an event cut short"
        [[ $line != *"($atom)"* ]] || return 0
    done
}
# xev on the window (-root or -id ID) with EVENTS, returned once it listens:
# a property set on the window comes back to it. Until then the property is
# set again, as xev may not have chosen its events yet.
listen() {
    local target=("${@:1:$#-1}") events=${!#}
    stdbuf -oL xev "${target[@]}" -event property $events >&3 2>"$work/xev.err" &
    local xev_pid=$!
    watchers+=($xev_pid)
    local try
    for try in $(seq 150); do
        kill -0 "$xev_pid" 2>/dev/null || fail "xev could not watch the window: $(cat "$work/xev.err")"
        xprop "${target[@]}" -f _PLOVANT_TEST_WATCHED 32c -set _PLOVANT_TEST_WATCHED "$try"
        while next_line 0.2; do
            [[ $line != *"(_PLOVANT_TEST_WATCHED)"* ]] || return 0
        done
    done
    fail "xev does not watch the window"
}

# The manager is up once it names itself on the root window, which it may
# have done before xev listens.
openbox >/dev/null 2>&1 &
wm_pid=$!
listen -root ""
until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; do
    next_event _NET_SUPPORTING_WM_CHECK
done

# The game's window is the manager's once it is in the client list.
{
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$game" >/dev/null 2>"$work/game.err" &
    echo "game pid $!" >&3
    wait $! || true
    echo "game quit" >&3
} &
watchers+=($!)
window=""
while [ -z "$window" ]; do
    next_event _NET_CLIENT_LIST
    for id in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        xwininfo -id "$id" 2>/dev/null | grep -q '"PLOVANT"$' && window=$id
    done
done

# Whether the frame is wholly on the screen with its corner at its place.
placed() {
    xwininfo -id "$window" | grep -q IsViewable || return 1
    local extents left right top bottom x y w h
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    read -r x y w h < <(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }')
    last="client $x,$y ${w}x$h, frame $((x - left)),$((y - top)) to $((x + w + right)),$((y + h + bottom))"
    local want_x=${place%,*} want_y=${place#*,}
    # Scaled, a one-pixel border is half a logical pixel: the corner may
    # then stand a device pixel off.
    local off_x=$((x - left - want_x))
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + w + right)) -le "$width" ] \
        && [ $((y + h + bottom)) -le "$height" ] && [ "${off_x#-}" -lt "$scale" ] \
        && { [ "$want_y" = - ] || [ $((y - top)) = "$want_y" ]; }
}

# The window is placed once more when its frame is known: each move, map
# and property change of it is an event, after which it is measured again.
listen -id "$window" "-event structure"
until placed; do
    next_event
done
echo "main window on $screen at scale $scale OK: $last"
