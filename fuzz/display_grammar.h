#pragma once

#include <string>
#include <string_view>

namespace kestrano::fuzz {

/// A text of the display format taken apart by its grammar.
struct DisplayText {
    enum class Kind { NotANumber, Infinity, Zero, Number };
    Kind kind = Kind::Zero;
    bool negative = false;
    std::string digits; ///< significant digits d1..dn: d1 not 0, dn not 0
    int exponent = 0; ///< E with value = 0.d1..dn x 10^E
};

// Reads a text of the display format with precision P (already clamped to
// 2..18) and the given separator, or says why it is not one:
//   "NAN" | "INF" | "-INF" | "0"
//   ["-"] "0" sep "0"{0,3} digits                      E from -3 to 0
//   ["-"] d1 digits* [sep digits* dn]                  E = integer digits, 1 to P
//   ["-"] d1 [sep digits* dn] "E" ["-"] exponent       E - 1 the exponent, E outside -3..P
// with 1 to P significant digits, no trailing zero after the separator, and
// an exponent without leading zeros or "+".
bool parseDisplayText(std::string_view text, int precision, char separator, DisplayText& out, std::string& why);

} // namespace kestrano::fuzz
