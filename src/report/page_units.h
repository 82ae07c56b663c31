#pragma once

namespace kestrano::report {

/// Lengths on the page: the painter draws in device units at `dpi`, the
/// layout is written in millimetres.
struct PageUnits {
    double dpi = 1200;
    double mm(double millimetres) const { return millimetres * dpi / 25.4; }
};

/// A4 portrait in millimetres.
inline constexpr double kPageWidthMm = 210;
inline constexpr double kPageHeightMm = 297;

} // namespace kestrano::report
