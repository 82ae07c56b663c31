#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kestrano::fuzz {

/// One thing a person does to the window.
struct FormAction {
    enum class Kind { Edit, DoubleClick };
    Kind kind;
    std::string_view control; ///< the edited input; ComboBoxFR for a double click
    std::string_view text; ///< the whole new text of an edit
};

struct FormScript {
    char separator = ',';
    std::vector<FormAction> actions;
};

// Reads a fuzz input as a script of actions. An optional first byte "."
// picks a decimal point for the display (a comma otherwise). Then actions
// follow, one per line ("\n" ends a line, an empty line is skipped): the
// first byte of a line picks the action by its value modulo 12, 0 to 10 an
// edit of the input field of that index in the window's keyboard order with
// the rest of the line as its whole text, 11 a double click in the obstacle
// field. So "0" to ":" are the eleven fields and ";" the double click:
//   "12500\n;\n"  -> path length "2500", then a double click
FormScript readFormScript(const std::uint8_t* data, std::size_t size);

} // namespace kestrano::fuzz
