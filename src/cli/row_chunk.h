#pragma once

#include "csv_reader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrano::cli {

/// A run of consecutive rows of a batch or a sweep and the text written for them.
struct RowChunk {
    std::vector<CsvRecord> records; ///< batch rows
    std::uint64_t first = 0; ///< sweep rows: the index of the first one
    std::size_t count = 0; ///< rows in the chunk
    std::size_t failed = 0; ///< rows that raised an error
    std::string output;
};

/// Rows handed to one worker at a time.
inline constexpr std::size_t kRowsPerChunk = 256;

} // namespace kestrano::cli
