#pragma once

namespace kestrano::linkplan {

/// Room enough for any text writeSixDigits writes.
inline constexpr int kSixDigitsRoom = 32;

// Writes `value` as printf's "%.6g" would in the C locale (the same text as
// std::to_chars general at precision 6) to `out`, which has kSixDigitsRoom
// characters; returns the end of the text. Most values are rounded with one
// extended-precision product; a value too near a rounding tie, or far out
// of the usual range, goes through std::to_chars.
//   23.456789 -> "23.4568"     1e6 -> "1e+06"     -3.2e-7 -> "-3.2e-07"
char* writeSixDigits(char* out, double value);

} // namespace kestrano::linkplan
