#pragma once

#include "batch_runner.h"
#include "link_session.h"
#include "sweep.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace kestrano::cli {

// Computes one link per swept value, each exactly as a batch row whose cells
// are `fixed` (the texts given on the command line, empty where none) plus
// the swept value; with two sweeps the second runs inside the first. Writes
// CSV (delimiter ",", or ";" when the decimal separator is a comma) or JSON
// Lines, one row per value, in order.
BatchOutcome runSweep(const std::vector<Sweep>& sweeps, const std::array<std::string, design::kInputCount>& fixed,
    const BatchOptions& options, std::ostream& out, std::ostream& err);

} // namespace kestrano::cli
