#pragma once

#include <string>

namespace kestrano {

// The display format of every number the calculator writes.
//
// The value is rounded to 18 significant digits (ties to even), then half up
// to `precision` digits (clamped to 2..18); trailing zeros are dropped. Fixed
// notation is used while the rounded decimal exponent E (value = 0.d1d2.. x
// 10^E) lies in -3..precision, scientific notation ("1,23E5", "1E-10", never
// "E+") otherwise. `decimalSeparator` is the only separator written; there is
// never a thousands separator. `digits` does not change the text.
//   (36.98, 3) -> "37"    (1.125, 3) -> "1,13"    (999.5, 3) -> "1E3"
//   (0.00009999, 4) -> "9,999E-5"    (0.0001, 4) -> "0,0001"    (-0.0, 4) -> "0"
//   infinity -> "INF", minus infinity -> "-INF", not-a-number -> "NAN"
// Never fails.
std::string FormatGeneral(long double value, int precision, int digits, char decimalSeparator);

} // namespace kestrano
