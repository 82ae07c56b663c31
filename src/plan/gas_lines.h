#pragma once

#include <array>

namespace kestrano::plan {

/// One oxygen absorption line: ITU-R P.676-13 Annex 1, Table 1.
struct OxygenLine {
    double f0; ///< line frequency, GHz
    double a1, a2, a3, a4, a5, a6;
};

/// One water-vapour absorption line: ITU-R P.676-13 Annex 1, Table 2.
struct WaterVapourLine {
    double f0; ///< line frequency, GHz
    double b1, b2, b3, b4, b5, b6;
};

extern const std::array<OxygenLine, 44> kOxygenLines;
extern const std::array<WaterVapourLine, 35> kWaterVapourLines;

} // namespace kestrano::plan
