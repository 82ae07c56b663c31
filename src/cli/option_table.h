#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrano::cli {

/// The programs that read a command line; an option says which offer it.
enum class Program : unsigned { Calc = 1U << 0, Report = 1U << 1 };

/// Options that both programs read the same way.
inline constexpr unsigned kCalcAndReport
    = static_cast<unsigned>(Program::Calc) | static_cast<unsigned>(Program::Report);

/// One option as every program declares it: its grammar, how it goes with
/// other options, and its --help text. Parsing, --help, the manual page's
/// check and the shell completion all read this table.
struct OptionDeclaration {
    std::string_view name = {}; ///< "--batch"
    std::string_view shortName = {}; ///< "-h", or ""
    std::string_view valueName = {}; ///< "FILE"; "" for an option that takes no value
    bool repeatable = false; ///< an option with a value may be given more than once
    /// Names of options of which at least one must be given with this one.
    std::vector<std::string_view> needsOneOf = {};
    /// Names of options that cannot be given with this one.
    std::vector<std::string_view> excludes = {};
    /// Why, for the message when an excluded option is given too; "" for
    /// "A and B cannot be used together".
    std::string_view excludesWhy = {};
    std::string_view help = {}; ///< the lines of its --help entry, joined by "\n"
    unsigned programs = static_cast<unsigned>(Program::Calc);
    bool helpShowsEquals = false; ///< --help writes "--name=VALUE" (a one-character value)

    bool takesValue() const { return !valueName.empty(); }
};

/// Every option of `program`, in the order --help lists them.
std::vector<const OptionDeclaration*> optionsOf(Program program);

/// The "Options:" section of --help for these options, each with its short
/// name first when it has one:
///   "  --batch FILE  compute one link per row ...\n"
///   "  -h, --help    show this text\n"
std::string optionHelp(std::span<const OptionDeclaration* const> options);

} // namespace kestrano::cli
