#pragma once

namespace kestrano::plan {

/// Where a percentage of time fell against the range a method covers.
enum class PercentRange { Below, Within, Above };

/// A percentage that a method gives only inside its range: outside it the
/// value is the bound that was crossed ("< 0.001 %", "> 1 %"), never an
/// extrapolation.
struct BoundedPercent {
    PercentRange range = PercentRange::Within;
    double percent = 0.0;

    friend bool operator==(const BoundedPercent&, const BoundedPercent&) = default;
};

} // namespace kestrano::plan
