# Sourced by the completion tests: completes a command line the way bash does
# on Tab. The line is split into words at blanks and at "=", and the
# completion function runs with the cursor at the end of the line.

nospace=0
compopt() { [[ $* == "-o nospace" ]] && nospace=1; } # outside a real Tab press

# complete_line_of FUNCTION PROGRAM LINE: sets `offered` to the candidates,
# sorted, one space apart, and `nospace` to whether the cursor stays at the word.
complete_line_of() {
    local function=$1 program=$2 line=$3
    COMP_LINE=$line
    COMP_POINT=${#line}
    mapfile -t COMP_WORDS < <(grep -oE '[^ =]+|=+' <<<"$line")
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    nospace=0
    "$function" "$program" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ')
}
