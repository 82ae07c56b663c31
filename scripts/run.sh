#!/bin/sh
# Installs what building and running the window needs, builds the window and
# kestrano-calc in Release and opens the window.
set -eu
cd "$(dirname "$0")/.."

scripts/deps run
# A first build leaves the tests out, since their tools are not installed; a
# build directory that scripts/test.sh has set up keeps them.
tests=""
[ -f build/CMakeCache.txt ] || tests="-DKESTRANO_BUILD_TESTS=OFF"
# shellcheck disable=SC2086
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKESTRANO_BUILD_UI=ON $tests
cmake --build build -j "$(nproc)" --target kestrano kestrano-calc

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run: no display found (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
    echo "run: start it from a desktop session, or under a virtual display with" >&2
    echo "run:     xvfb-run -a build/src/ui/kestrano     (xvfb-run is in the package xvfb)" >&2
    echo "run: (scripts/screenshot.sh saves a picture of the window without a display)" >&2
    exit 1
fi
exec build/src/ui/kestrano "$@"
