#!/bin/sh
# Checks a manual page: man renders it without a warning, and, when a program
# is given, every option, input field, alias, result column, planning input
# and column, and example that the program's --help lists appears in the
# rendered page.
#   man_page_test.sh PAGE [PROGRAM]
set -u
page=$1
program=${2:-}

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    printf 'FAIL: man warns about %s:\n%s\n' "$page" "$warnings"
    exit 1
fi
[ -n "$program" ] || { echo "man page: $page renders without warnings"; exit 0; }

# Plain ASCII text, no hyphenation, one long line per paragraph.
text=$(LC_ALL=C MANWIDTH=1000 man -l "$page" 2>/dev/null)
help=$("$program" --help) || { echo "FAIL: $program --help failed"; exit 1; }

options=$(printf '%s\n' "$help" | grep -oE -- '(^| |\[)--?[a-z][a-z0-9-]*' | tr -d ' [' | sort -u)
fields=$(printf '%s\n' "$help" | awk '/^Input fields/ { on = 1; next }
                                       on && /^  [A-Za-z]/ { print $1; print $2 }
                                       on && !/^  / { on = 0 }')
columns=$(printf '%s\n' "$help" | awk '/^Result columns/ { on = 1; next }
                                        on && /^  [a-z]/ { print $1 }
                                        on && !/^  / { on = 0 }')
planning=$(printf '%s\n' "$help" | awk '/^Planning (inputs|columns)/ { on = 1; next }
                                         on && /^  [a-z]/ { print $1 }
                                         on && !/^  / { on = 0 }')
examples=$(printf '%s\n' "$help" | sed -n '/^Examples:/,/^$/s/^  \(kestrano-[a-z]* .*\)/\1/p')
# A program that lists no result columns (kestrano-report) has none to check.
if printf '%s\n' "$help" | grep -q '^Result columns'; then
    [ -n "$columns" ] || { echo "FAIL: found no result columns in --help"; exit 1; }
    columns="$columns error"
fi
[ -n "$options" ] && [ -n "$fields" ] && [ -n "$examples" ] ||
    { echo "FAIL: found no options, fields or examples in --help"; exit 1; }

missing=0
for word in $options $fields $columns $planning; do
    if ! printf '%s\n' "$text" | grep -qwF -e "$word"; then
        echo "FAIL: $word (in --help) is not in $page"
        missing=$((missing + 1))
    fi
done
printf '%s\n' "$examples" | while IFS= read -r example; do
    printf '%s\n' "$text" | grep -qF -e "$example" || { echo "FAIL: example '$example' is not in $page"; exit 1; }
done || missing=$((missing + 1))
[ "$missing" -eq 0 ] || exit 1
echo "man page: $page renders without warnings and documents all of --help"
