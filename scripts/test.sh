#!/bin/sh
# Installs what is missing, builds in Release and runs every test headless,
# then the sanitizer step: the unit tests under ASan/UBSan and each fuzz
# target for about a minute (scripts/sanitize.sh). KESTRANO_SKIP_SANITIZE=1
# stops after the Release tests.
set -eu
cd "$(dirname "$0")/.."

scripts/deps
scripts/check-format.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKESTRANO_BUILD_TESTS=ON -DKESTRANO_BUILD_UI=ON
cmake --build build -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
# ctest names skipped tests but not why; the tests print their reason.
grep -h '^SKIP' build/Testing/Temporary/LastTest.log || true

if [ "${KESTRANO_SKIP_SANITIZE:-0}" != 1 ]; then
    scripts/sanitize.sh
fi
