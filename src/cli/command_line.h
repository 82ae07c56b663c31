#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrano::cli {

/// The user makes `text` the whole text of the input `control`.
struct EditAction {
    std::string_view control;
    std::string text;
};

/// A double click in the obstacle field.
struct DoubleClickAction { };

using Action = std::variant<EditAction, DoubleClickAction>;

struct CommandLine {
    std::optional<char> separator; ///< none: the locale's
    bool json = false;
    bool help = false;
    std::vector<Action> actions;
    std::vector<std::string> sources; ///< each action's argument as given
};

/// A parsed command line, or the reason it is malformed.
struct ParseResult {
    std::optional<CommandLine> commandLine;
    std::string problem;
};

// Parses [--separator=C] [--json] [--help] [FIELD=TEXT | dblclick ...].
// FIELD is a control name or its short alias; TEXT is taken byte for byte.
//   {"freq=5800", "dblclick"} -> edit ComboBoxF "5800", double click
//   {"--separator=,."}        -> problem "--separator takes exactly one character"
ParseResult parseCommandLine(const std::vector<std::string>& args);

/// The usage text, with every field's quantity and unit.
std::string usageText();

} // namespace kestrano::cli
