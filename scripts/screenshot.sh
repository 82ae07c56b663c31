#!/bin/sh
# Starts the window under a virtual X display, waits until it is mapped and
# saves a PNG of it, so its look can be checked by eye.
#   scripts/screenshot.sh [OUTPUT.png] [BINARY]
set -eu
cd "$(dirname "$0")/.."

output=${1:-kestrano-window.png}
binary=${2:-build/src/ui/kestrano}
if [ ! -x "$binary" ]; then
    echo "screenshot: $binary is not built; run scripts/run.sh or cmake --build build first" >&2
    exit 1
fi

. scripts/virtual_display.sh
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT INT TERM
start_virtual_display 2048x1536x24

export DISPLAY="$virtual_display"
unset WAYLAND_DISPLAY

QT_QPA_PLATFORM=xcb "$binary" &
app_pid=$!

# The program's window: the mapped top-level window that carries its process
# id (so the caption, which holds the version, need not be known here).
program_window() {
    for id in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
        xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $app_pid\$" || continue
        if xwininfo -id "$id" | grep -q IsViewable; then
            echo "$id"
            return
        fi
    done
}

# Wait for the window, then give it a moment to paint.
window=""
tries=0
while [ -z "$window" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "screenshot: the window did not appear" >&2; exit 1; }
    kill -0 "$app_pid" 2>/dev/null || { echo "screenshot: the program ended early" >&2; exit 1; }
    sleep 0.1
    window=$(program_window)
done
sleep 0.5

import -window "$window" "$output"
echo "screenshot: saved $output"
