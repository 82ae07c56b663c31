#!/bin/sh
# Fails when any tracked C++ file differs from what clang-format-14 makes of
# it (.clang-format). Fix with:  scripts/check-format.sh --fix
set -eu
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    # shellcheck disable=SC2086
    clang-format-14 -i $files
    exit 0
fi
# shellcheck disable=SC2086
if ! clang-format-14 --dry-run --Werror $files; then
    echo "check-format: the files above are not formatted; run scripts/check-format.sh --fix" >&2
    exit 1
fi
echo "check-format: every C++ file follows .clang-format"
