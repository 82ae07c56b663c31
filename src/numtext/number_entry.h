#pragma once

#include <string>
#include <string_view>

namespace kestrano {

/// Result of the decimal conversion: the value in extended precision and the
/// 1-based position of the first character that does not fit the grammar
/// (0 for a valid text).
struct DecimalConversion {
    long double value;
    int errorPos;
};

// Converts a decimal text: [spaces] [+|-] digits [. digits] [(E|e) [+|-] digits].
// No digit is needed before or after the point; the text must not be empty or
// end right after the leading sign. A valid text gives M x 10^X (M the digits
// as one whole number, X the exponent less the digits after the point): an X
// of 5120 or more gives infinity, -5120 or less zero. An invalid text gives M
// as accumulated up to the offending character, with no sign, point or
// exponent applied.
//   "1.5E-3" -> 0.0015, pos 0     "12.5x" -> 125, pos 5     "-" -> 0, pos 2
//   "-."     -> -0, pos 0         "1e5120" -> infinity       "" -> 0, pos 1
// Errors: a whole number beyond the extended range raises the overflow error.
DecimalConversion convertDecimal(std::string_view text);

/// The text as number entry hands it to the conversion: bytes of code 32 or
/// less trimmed from both ends, the first comma made a point, and a "0" put in
/// front when the text began with that comma.
///   " 12,5 " -> "12.5"    ",5" -> "0.5"    "1,2,3" -> "1.2,3"
std::string normaliseEntryText(std::string_view text);

// Number entry: turns any text into a double, accepting a decimal comma or
// point whatever the locale. Invalid text yields its partial value.
//   "12,5" -> 12.5   "2,4 GHz" -> 24   "abc" -> 0   "-,5" -> -0.5
// Errors: a value beyond the double range (1e400, or a long run of digits in
// front of junk) raises "Floating point overflow"; 1e5120 is infinity.
double MyStrToFloat(std::string_view text);

} // namespace kestrano
