#!/bin/sh
# Installs what is missing, builds in Release and opens the window.
set -eu
cd "$(dirname "$0")/.."

scripts/deps
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKESTRANO_BUILD_UI=ON
cmake --build build -j "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run: no display found (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
    echo "run: start it from a desktop session, or under a virtual display with" >&2
    echo "run:     xvfb-run -a build/src/ui/kestrano" >&2
    echo "run: (scripts/screenshot.sh saves a picture of the window without a display)" >&2
    exit 1
fi
exec build/src/ui/kestrano "$@"
