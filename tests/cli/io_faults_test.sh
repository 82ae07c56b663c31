#!/bin/bash
# Runs kestrano-calc against broken inputs and outputs, in every mode, and
# checks the exit status and the one line each must give on standard error.
#   io_faults_test.sh PROGRAM HOPS_CSV [--no-address-limit]
# --no-address-limit leaves out the ulimit -v case (sanitizer builds reserve
# terabytes of address space for their shadow memory).
set -u
prog=$1
hops=$2
address_limit=yes
[ "${3:-}" = --no-address-limit ] && address_limit=no

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME STATUS STDERR SNIPPET: runs SNIPPET (bash, $prog and $work at
# hand, standard error to $work/err) and compares the exit status and the
# whole of standard error, which must be the one line STDERR.
check() {
    local name=$1 status=$2 expected=$3 snippet=$4
    eval "$snippet" 2>"$work/err"
    local got=$?
    local err
    err=$(cat "$work/err")
    if [ "$got" != "$status" ] || [ "$err" != "$expected" ] || [ "$(wc -l <"$work/err")" != 1 ]; then
        printf 'FAIL: %s: status %s (expected %s), standard error:\n%s\n(expected one line: %s)\n' \
            "$name" "$got" "$status" "$err" "$expected"
        failures=$((failures + 1))
    fi
}

# Runs "$@" with SIGPIPE ignored and standard output a pipe whose reader
# has already gone: the reader closes its end, then lets the writer start.
broken_pipe() {
    rm -f "$work/gone"
    mkfifo "$work/gone"
    { read -r _ <"$work/gone"; trap '' PIPE; "$@"; } | { exec 0<&-; echo >"$work/gone"; }
    return "${PIPESTATUS[0]}"
}

# One command line per mode; each writes more than nothing.
modes=(
    "single|freq=5800"
    "json|--json freq=5800"
    "budget|--budget dish1=60"
    "batch|--batch $hops --quiet"
    "sweep|--sweep dist=1000:20000:1000"
    "help|--help"
)
for entry in "${modes[@]}"; do
    mode=${entry%%|*}
    args=${entry#*|}
    check "$mode, full disk" 3 "kestrano-calc: cannot write standard output: No space left on device" \
        "\"\$prog\" $args >/dev/full"
    check "$mode, closed output" 3 "kestrano-calc: cannot write standard output: Bad file descriptor" \
        "\"\$prog\" $args >&-"
    check "$mode, broken pipe" 3 "kestrano-calc: cannot write standard output: Broken pipe" \
        "broken_pipe \"\$prog\" $args"
done

# Read errors: never taken for an empty or short input.
mkdir "$work/dir"
check "directory as input file" 3 "kestrano-calc: cannot read $work/dir: Is a directory" \
    '"$prog" --batch "$work/dir" >/dev/null'
check "directory as standard input" 3 "kestrano-calc: cannot read standard input: Is a directory" \
    '"$prog" --batch - <"$work/dir" >/dev/null'
check "input file with an I/O error" 3 "kestrano-calc: cannot read /proc/self/mem: Input/output error" \
    '"$prog" --batch /proc/self/mem >/dev/null'
check "closed standard input" 3 "kestrano-calc: cannot read standard input: Bad file descriptor" \
    '"$prog" --batch - <&- >/dev/null'
check "missing input file" 3 "kestrano-calc: cannot read $work/none.csv: No such file or directory" \
    '"$prog" --batch "$work/none.csv" >/dev/null'

# A thread limit: fewer threads, said once, and the same rows as without it.
if [ "$address_limit" = yes ]; then
    {
        echo "id;freq;dist;dish1;rain"
        for i in $(seq 1 3000); do echo "$i;$((5000 + i));$((100 * i));60;0,5"; done
    } >"$work/rows.csv"
    "$prog" --batch "$work/rows.csv" --jobs 1 >"$work/expected" 2>/dev/null
    ( ulimit -v 60000; exec "$prog" --batch "$work/rows.csv" --jobs 8 --quiet ) >"$work/limited" 2>"$work/err"
    status=$?
    if [ "$status" != 0 ] || ! cmp -s "$work/expected" "$work/limited" || [ "$(wc -l <"$work/err")" != 1 ] ||
        ! grep -qE '^kestrano-calc: could start only [1-7] of 8 threads \(.+\); going on with [1-7]$' "$work/err"; then
        printf 'FAIL: thread limit: status %s, output %s, standard error:\n%s\n' "$status" \
            "$(cmp -s "$work/expected" "$work/limited" && echo same || echo differs)" "$(cat "$work/err")"
        failures=$((failures + 1))
    fi
fi

[ "$failures" -eq 0 ] || { echo "$failures I/O fault case(s) failed"; exit 1; }
echo "every I/O fault ends as it must"
