#pragma once

// The physical constants of the link formulas, each with the value the
// formulas have always used (rounded where noted); changing one changes
// every result.
namespace kestrano::radio {

/// Speed of light in m/s, rounded to 3e8 as in the textbook link formulas.
inline constexpr long double kSpeedOfLight = 300000000.0L;

/// Half beamwidth of a dish in degrees is about 35 wavelengths over its
/// diameter: 35° x c / (D f). 35 x 3e8 = 10500000000 exactly.
inline constexpr long double kBeamwidthDegreesTimesC = 35 * kSpeedOfLight;

/// A level in dBm as dBµV across 50 ohms: + 90 + 10 log10(50), rounded.
inline constexpr long double kDbmToDbuV = 106.9897L;

/// Added to every typed length (m) so that no length is zero.
inline constexpr long double kLengthNudge = 0.000001L;

} // namespace kestrano::radio
