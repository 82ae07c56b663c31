#pragma once

#include <optional>
#include <string_view>

namespace kestrano {

// A number as a file of links must hold it: a text that number entry reads
// whole, read to the same value. Blanks (bytes of code 32 or less) around it,
// an optional sign, digits with at most one decimal mark ("." or ","), at
// least one digit before the exponent, an optional exponent. Refused: a text
// that entry reads only in part or not at all (letters, units, grouped
// thousands, two numbers, two decimal marks, "NaN", "INF"), an empty or
// blank text, and a text that entry reads as infinity.
//   " 12,5 " -> true    "-1.5e3" -> true    ",5" -> true    "5." -> true
//   "abc" -> false      "8 km" -> false     "18 000" -> false
//   "1,5.3" -> false    "." -> false        "e3" -> false   "1e5120" -> false
bool isStrictNumber(std::string_view text);

// The value of a strict number, exactly as number entry (MyStrToFloat) reads
// it; nothing for a text that isStrictNumber refuses.
//   "2,4" -> 2.4     "2,4 GHz" -> nothing     "" -> nothing
// Errors: a value beyond the double range (1e400) raises "Floating point
// overflow", as number entry does.
std::optional<double> readStrictNumber(std::string_view text);

} // namespace kestrano
