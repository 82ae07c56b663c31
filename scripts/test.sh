#!/bin/sh
# Installs what is missing, builds in Release and runs every test headless.
set -eu
cd "$(dirname "$0")/.."

scripts/deps
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKESTRANO_BUILD_TESTS=ON -DKESTRANO_BUILD_UI=ON
cmake --build build -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
