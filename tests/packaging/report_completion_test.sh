#!/bin/bash
# Drives the bash completion of kestrano-report as bash does on Tab, with
# kestrano-calc's completion beside it as the package installs them.
#   report_completion_test.sh BASH_COMPLETION_SCRIPT COMPLETION_DIR KESTRANO_REPORT
set -u
bash_completion=$1 completion_dir=$2 program=$3
# shellcheck disable=SC1090
source "$bash_completion" && source "$completion_dir/kestrano-report.bash" || exit 1
declare -F _kestrano_calc >/dev/null || { echo "FAIL: kestrano-calc's completion was not loaded"; exit 1; }

# shellcheck source=complete_line.sh
source "$(dirname "$0")/complete_line.sh"

# expect LINE CANDIDATES: the exact candidates offered, sorted.
failures=0
expect() {
    complete_line_of _kestrano_report "$program" "$1"
    if [[ $offered != "$2" ]]; then
        echo "FAIL: '$1' offered '$offered', expected '$2'"
        failures=$((failures + 1))
    fi
}

expect "kestrano-report --la" "--lang"
expect "kestrano-report --lang " "cs en"
expect "kestrano-report --lang=c" "cs"
expect "kestrano-report --js" ""
expect "kestrano-report --ou" "--output"
expect "kestrano-report -o hop.pdf fre" "freq="
expect "kestrano-report -o hop.pdf dbl" "dblclick"
scratch=$(mktemp -d) && trap 'rm -rf "$scratch"' EXIT
touch "$scratch/hop.pdf" "$scratch/hops.csv"
cd "$scratch" || exit 1
expect "kestrano-report -o hop" "hop.pdf hops.csv"
expect "kestrano-report --output hop" "hop.pdf hops.csv"
expect "kestrano-report --batch hops" "hops.csv"

[ "$failures" -eq 0 ] || exit 1
echo "kestrano-report completion: every case offered what it should"
