#!/bin/bash
# Drives the bash completion of kestrano-calc the way bash does on Tab: the
# command line is split into words at blanks and at "=", and the completion
# function runs with the cursor at the end of the line.
#   completion_test.sh BASH_COMPLETION_SCRIPT COMPLETION_FILE KESTRANO_CALC
set -u
bash_completion=$1 completion_file=$2 program=$3
# shellcheck disable=SC1090
source "$bash_completion" && source "$completion_file" || exit 1

# shellcheck source=complete_line.sh
source "$(dirname "$0")/complete_line.sh"
complete_line() { complete_line_of _kestrano_calc "$program" "$1"; }

failures=0
# expect LINE CANDIDATES NOSPACE: the exact candidates offered, and whether
# the cursor stays at the word (after "=") instead of moving on.
expect() {
    complete_line "$1"
    if [[ $offered != "$2" || $nospace != "$3" ]]; then
        echo "FAIL: '$1' offered '$offered' (nospace $nospace), expected '$2' (nospace $3)"
        failures=$((failures + 1))
        return 1
    fi
}

expect "kestrano-calc ComboBoxDP" "ComboBoxDPar2= ComboBoxDPar=" 1
expect "kestrano-calc ComboBoxdB" "ComboBoxdBkm=" 1
expect "kestrano-calc gai" "gain1= gain2=" 1
expect "kestrano-calc obs" "obstacle=" 1
expect "kestrano-calc freq=5800 dbl" "dblclick" 0
expect "kestrano-calc --sep" "--separator=" 1
expect "kestrano-calc --separator=" ", ." 0
expect "kestrano-calc --separator " ", ." 0
expect "kestrano-calc freq=" "" 0
expect "kestrano-calc freq=58" "" 0
expect "kestrano-calc --json nothing-like-this" "" 0
expect "kestrano-calc --sweep di" "dish1= dish2= dist=" 1
expect "kestrano-calc --sweep dist=1000:" "" 0
expect "kestrano-calc --sweep dist=1000:20000:1000 --jobs " "" 0
scratch=$(mktemp -d) && trap 'rm -rf "$scratch"' EXIT
touch "$scratch/hops.csv" "$scratch/other.txt"
(cd "$scratch" && expect "kestrano-calc --batch hop" "hops.csv" 0) || failures=$((failures + 1))
(cd "$scratch" && expect "kestrano-calc --batch=hop" "hops.csv" 0) || failures=$((failures + 1))
expect "kestrano-calc --sweep=di" "dish1= dish2= dist=" 1
expect "kestrano-calc --plan rain_r" "rain_rate=" 1
expect "kestrano-calc --json fre" "freq=" 1
expect "kestrano-calc --sweep hei" "height1_m= height2_m=" 1
expect "kestrano-calc rain_rate=4" "" 0

# Every option that --help names is offered after "--", and every field and
# alias that it lists is offered on an empty word.
complete_line "kestrano-calc --"
for option in $("$program" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u); do
    [[ " $offered " == *" $option "* || " $offered " == *" $option= "* ]] ||
        { echo "FAIL: option $option of --help is not offered"; failures=$((failures + 1)); }
done
complete_line "kestrano-calc "
for name in $("$program" --help | awk '/^Input fields/ { on = 1; next } on && /^  [A-Za-z]/ { print $1, $2 } on && /^$/ { on = 0 }'); do
    [[ " $offered " == *" $name= "* ]] ||
        { echo "FAIL: field $name of --help is not offered"; failures=$((failures + 1)); }
done

for name in $("$program" --help | awk '/^Planning inputs/ { on = 1; next } on && /^  [a-z]/ { print $1 } on && !/^  / { on = 0 }'); do
    [[ " $offered " == *" $name= "* ]] ||
        { echo "FAIL: planning input $name of --help is not offered"; failures=$((failures + 1)); }
done

[[ $failures -eq 0 ]] || exit 1
echo "completion: every case offered what it should"
