# bash completion for kestrano-report                      -*- shell-script -*-
#
# kestrano-report reads links as kestrano-calc does and its --help has the
# same sections, so kestrano-calc's completion completes it too: its
# options, fields, dblclick and option values (--output FILE, --lang en|cs);
# the short -o is completed here.

if ! declare -F _kestrano_calc >/dev/null; then
    # shellcheck disable=SC1091
    . "${BASH_SOURCE[0]%/*}/kestrano-calc" 2>/dev/null ||
        . "${BASH_SOURCE[0]%/*}/kestrano-calc.bash" 2>/dev/null || return
fi
# The short -o, which --help lists as --output, takes a file name.
_kestrano_report()
{
    if [[ $3 == -o ]]; then
        local cur prev words cword
        _init_completion || return
        _filedir
        return
    fi
    _kestrano_calc "$@"
} &&
    complete -F _kestrano_report kestrano-report

# ex: filetype=sh
