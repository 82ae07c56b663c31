#!/bin/sh
# JSON Lines of a batch as jq reads them, under a locale with a decimal comma:
# inputs and results are JSON numbers that jq computes with, the unit words
# and passed-through cells strings, and the results of a failed row null.
#   jsonl_jq_test.sh KESTRANO_CALC
set -u
calc=$1
out=$(printf 'id,freq,rain,dish1\nA,18000,"0,5",60\nB,abc,,\n' | "$calc" --batch - --jsonl --quiet)
status=$?
failures=0
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1 (a row failed)"; failures=1; }

# expect FILTER: the filter holds for the slurped lines.
expect() {
    if ! printf '%s\n' "$out" | jq -e -s "$1" >/dev/null; then
        echo "FAIL: $1"
        failures=$((failures + 1))
    fi
}

expect 'length == 2'
expect '.[0] | .id == "A" and .freq == 18000 and .rain == 0.5 and .dish1 == 60 and .dish2 == null'
expect '.[0] | .gain1 == 38.1 and .eirp1_dbm == 40.1 and .eirp1_unit == "W" and .error == ""'
expect '.[0] | .fade_margin_db - .path_loss_db < 0'
expect '.[0] | to_entries | map(select(.key != "id" and .key != "error" and (.key | endswith("_unit") | not)
                                       and .key != "dish2"))
               | all(.value | type == "number")'
expect '.[1] | .freq == "abc" and .dist == 5000 and .path_loss_db == null and .eirp1_unit == null'
expect ".[1] | .error == \"line 3, freq: 'abc' is not a number\""

[ "$failures" -eq 0 ] || exit 1
echo "jsonl: jq reads numbers, words and nulls"
