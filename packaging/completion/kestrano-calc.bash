# bash completion for kestrano-calc                        -*- shell-script -*-
#
# Completes the options, the input fields by control name and by alias and
# the planning inputs (each followed by "=") and dblclick, and the value of an option after it
# ("--batch FILE", "--batch=FILE"). The words and the value names come from
# the program's own --help, which its option table writes, so new options and
# fields complete without a change here.

# Prints the words to complete, one a line, from the --help of program $1.
_kestrano_calc_words()
{
    "$1" --help 2>/dev/null | awk '
        /^[A-Z][^:]*:/ { section = $1 }
        /^Planning inputs/ { section = "Planning inputs" }
        section == "Actions:" && /^  [a-z]/ && $1 !~ /=/ { print $1 }
        section == "Input" && /^  [A-Za-z]/ { print $1 "="; print $2 "=" }
        section == "Planning inputs" && /^  [a-z]/ { print $1 "=" }
        section == "Options:" && /^  -/ {
            word = $1 ~ /,$/ ? $2 : $1 # "-o, --output FILE": the long name
            sub(/=.*/, "=", word)
            print word
        }'
}

# Prints the name --help gives the value of option $2 of program $1 ("FILE",
# "N", "C"), or nothing when it takes none.
_kestrano_calc_value_name()
{
    "$1" --help 2>/dev/null | awk -v option="$2" '
        /^[A-Z][^:]*:/ { section = $1 }
        section == "Options:" && /^  -/ {
            long = $1 ~ /,$/ ? 2 : 1 # "-o, --output FILE": the long name is second
            split($long, parts, "=")
            # A value name is in capitals; an option without one has its help there.
            value = $(long + 1)
            if (parts[1] == option) { print (parts[2] != "" ? parts[2] : (value ~ /^[A-Z]/ ? value : "")); exit }
        }'
}

# Completes $3, the value of option $2 of program $1.
_kestrano_calc_value()
{
    case $(_kestrano_calc_value_name "$1" "$2") in
        FILE) _filedir ;;
        LANG) COMPREPLY=($(compgen -W "en cs" -- "$3")) ;;
        C) COMPREPLY=($(compgen -W ", ." -- "$3")) ;;
        FIELD=*)
            [[ $3 == *=* ]] && return # the range
            COMPREPLY=($(compgen -W "$(_kestrano_calc_words "$1" | grep -v '^-' | grep '=$')" -- "$3"))
            [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
            ;;
    esac
}

_kestrano_calc()
{
    local cur prev words cword
    _init_completion -n = || return

    if [[ $prev == --* && -n $(_kestrano_calc_value_name "$1" "$prev") ]]; then
        _kestrano_calc_value "$1" "$prev" "$cur"
        return
    fi

    case $cur in
        --*=*)
            # bash replaces only the text after "=", a word break of its own
            local option=${cur%%=*}
            cur=${cur#*=}
            _kestrano_calc_value "$1" "$option" "$cur"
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
