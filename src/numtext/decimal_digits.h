#pragma once

#include <cstdint>

namespace kestrano {

/// A positive value as 18 significant decimal digits: value ~ 0.d1d2...d18 x 10^exponent.
struct DecimalDigits {
    std::uint64_t digits; ///< d1..d18 as one integer, 10^17 <= digits < 10^18
    int exponent;
};

// Rounds a positive finite non-zero extended value to 18 significant decimal
// digits, to nearest with ties to even, exactly (no intermediate rounding).
//   1.125L -> {112500000000000000, 1}    1000.0L -> {100000000000000000, 4}
DecimalDigits toDecimal18(long double magnitude);

} // namespace kestrano
