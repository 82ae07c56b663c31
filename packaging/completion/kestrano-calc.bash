# bash completion for kestrano-calc                        -*- shell-script -*-
#
# Completes the options, the input fields by control name and by alias (each
# followed by "=") and dblclick. The words come from the program's own --help,
# so new options and fields complete without a change here.

# Prints the words to complete, one a line, from the --help of program $1.
_kestrano_calc_words()
{
    "$1" --help 2>/dev/null | awk '
        /^[A-Z][^:]*:/ { section = $1 }
        section == "Actions:" && /^  [a-z]/ && $1 !~ /=/ { print $1 }
        section == "Input" && /^  [A-Za-z]/ { print $1 "="; print $2 "=" }
        section == "Options:" && /^  -/ {
            for (i = 1; i <= NF && $i ~ /^-/; i++) {
                word = $i
                sub(/,$/, "", word)
                sub(/=.*/, "=", word)
                print word
            }
        }'
}

_kestrano_calc()
{
    local cur prev words cword
    _init_completion -n = || return

    case $prev in
        --batch)
            _filedir
            return
            ;;
        --jobs)
            return # a number
            ;;
        --sweep)
            [[ $cur == *=* ]] && return # the range
            COMPREPLY=($(compgen -W "$(_kestrano_calc_words "$1" | grep -v '^-' | grep '=$')" -- "$cur"))
            [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
            return
            ;;
    esac

    case $cur in
        --separator=*)
            # bash replaces only the text after "=", a word break of its own
            COMPREPLY=($(compgen -W ", ." -- "${cur#--separator=}"))
            return
            ;;
        *=*)
            return # the text of a field: anything goes
            ;;
    esac

    COMPREPLY=($(compgen -W "$(_kestrano_calc_words "$1")" -- "$cur"))
    [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
} &&
    complete -F _kestrano_calc kestrano-calc
