#pragma once

#include "report_page.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kestrano::report {

// The path as the drawing shows it, heights in m over the straight line
// between the feet of the two masts, distances from station 1 in km.
//
// The first Fresnel zone uses the wavelength 3e8 / f as the calculator does:
//   f 10500 MHz, D 5 km, x 1 km -> F1 = sqrt(0.02857 x 1000 x 4000 / 5000) = 4.781 m
// The earth bulge for an effective earth-radius factor k:
//   h = x (D - x) / (12.74 k), x and D in km, h in m
//   D 40 km, x 20 km, k 4/3 -> 23.55 m
// Beyond the stations the earth falls below the line (negative heights).
double fresnelRadiusM(const PathGeometry& path, double xKm);
double earthBulgeM(const PathGeometry& path, double xKm);

/// Antenna heights over the reference line: the given ones, or when none
/// are given both at the height where the line of sight clears the earth
/// bulge by the first Fresnel zone at mid-path.
struct MastHeights {
    double station1M = 0;
    double station2M = 0;
    bool assumed = false;
};
MastHeights mastHeights(const PathGeometry& path);

/// Height of the line of sight at x.
double lineOfSightM(const PathGeometry& path, const MastHeights& masts, double xKm);

// The heights the drawing spans: from the reference line (0) up past the top
// of the first zone, 8 % above it. Antennas given high above the reference
// (heights above sea level on hills) would leave the zone a thin band at
// the top; the span then starts below the zone by half its own height and
// the earth lies under the plot.
//   assumed heights -> low 0
//   80 GHz, 3 km, antennas at 250 m and 262 m -> low about 241, high about 265
struct HeightSpan {
    double lowM = 0;
    double highM = 0;
};
HeightSpan heightSpan(const PathGeometry& path, const MastHeights& masts);

// The geometry of a link from the texts the window shows after its run
// (frequency in MHz, path length and obstacle distance in m, as typed, with
// either decimal separator): negative entries count as positive and an
// obstacle at or beyond station 2 stands at mid-path, as in the calculation.
// None when a length or the frequency is zero or not a finite number.
//   "10500", "5000", "1000" -> 5 km, obstacle 1 km
//   "10500", "5000", "7000" -> 5 km, obstacle 2.5 km
std::optional<PathGeometry> pathFromTexts(
    std::string_view frequencyMHz, std::string_view distanceM, std::string_view obstacleM);

// Round tick values covering [low, high]: steps of 1, 2 or 5 times a power
// of ten, at most `maxTicks` of them, the first at or below `low` and the
// last at or above `high`.
//   (0, 40, 9) -> 0 5 10 ... 40      (0, 0.37, 6) -> 0 0.1 0.2 0.3 0.4
std::vector<double> roundTicks(double low, double high, int maxTicks);

} // namespace kestrano::report
