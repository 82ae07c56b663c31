#pragma once

#include "batch_output.h"

#include <cstdint>
#include <istream>
#include <ostream>

namespace kestrano::cli {

/// How a batch or a sweep runs.
struct BatchOptions {
    RowFormat format = RowFormat::Csv;
    char decimalSeparator = ',';
    unsigned jobs = 1;
    bool strict = false; ///< a column that names no input is an error
    bool plan = false; ///< plan every hop, even with no planning input given
    bool progress = false; ///< draw a progress line on `err` (a terminal)
    std::uint64_t inputBytes = 0; ///< size of the input when known, for the time left
};

/// What a batch or sweep came to.
enum class BatchOutcome { AllRowsRan, SomeRowFailed, UnusableHeader };

// Computes one link per data row of a CSV file (see computeLink and
// mapHeader) and writes one output row per input row, in input order: CSV
// with the input's delimiter (and its byte-order mark, if it had one), or
// JSON Lines. A row that cannot be read gives a row with its passed-through
// cells and the error "line N: ...". With a planning column in the header,
// or `plan`, each link's hop is planned too (linkplan::computePlannedLink);
// a planning cell that is not a number fails its row with "line N, NAME:
// '...' is not a number". An unusable header writes nothing and says why on
// `err`.
BatchOutcome runBatch(std::istream& in, const BatchOptions& options, std::ostream& out, std::ostream& err);

} // namespace kestrano::cli
