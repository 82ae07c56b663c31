#!/bin/sh
# Starts the window under a virtual X display, waits until it is mapped and
# saves a PNG of it, so its look can be checked by eye.
#   scripts/screenshot.sh [--dark] [--lang cs|en] [--size WxH] [--dpi N] [OUTPUT.png] [BINARY]
#     --dark       a dark desktop theme (Qt's GTK 3 theme, Adwaita:dark)
#     --lang L     the window in language L (kestrano --lang); without it
#                  the window follows this shell's LANGUAGE, LC_ALL and LANG
#     --size WxH   resizes the window, menu bar included, to W x H pixels
#     --dpi N      a screen of N dots per inch (e.g. 144) instead of 96
set -eu
cd "$(dirname "$0")/.."

dark=0
lang=""
size=""
dpi=96
while [ $# -gt 0 ]; do
    case "$1" in
    --dark) dark=1 ;;
    --lang) lang=$2; shift ;;
    --size) size=$2; shift ;;
    --dpi) dpi=$2; shift ;;
    -*) echo "screenshot: unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
    shift
done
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
export QT_FONT_DPI="$dpi"
if [ "$dark" = 1 ]; then
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
fi

if [ -n "$lang" ]; then
    QT_QPA_PLATFORM=xcb "$binary" --lang "$lang" &
else
    QT_QPA_PLATFORM=xcb "$binary" &
fi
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

if [ -n "$size" ]; then
    # No window manager runs here: ask the X server directly.
    python3 -c 'import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
x11.XResizeWindow(display, ctypes.c_ulong(int(sys.argv[1], 16)), int(sys.argv[2]), int(sys.argv[3]))
x11.XCloseDisplay(display)' "$window" "${size%x*}" "${size#*x}"
    sleep 0.5
fi

import -window "$window" "$output"
echo "screenshot: saved $output"
