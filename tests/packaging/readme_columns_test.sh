#!/bin/sh
# Checks that the README names every result column that kestrano-calc's
# --help lists, and the error column, as the words a reader would search for.
#   readme_columns_test.sh README PROGRAM
set -u
readme=$1
program=$2

help=$("$program" --help) || { echo "FAIL: $program --help failed"; exit 1; }
columns=$(printf '%s\n' "$help" | awk '/^Result columns/ { on = 1; next }
                                        on && /^  [a-z]/ { print $1 }
                                        on && !/^  / { on = 0 }')
[ -n "$columns" ] || { echo "FAIL: found no result columns in --help"; exit 1; }

missing=0
for column in $columns error; do
    if ! grep -qF -e "\`$column\`" "$readme"; then
        echo "FAIL: result column $column (in --help) is not named in $readme"
        missing=$((missing + 1))
    fi
done
[ "$missing" -eq 0 ] || exit 1
echo "README: names every result column of --help"
