#pragma once

#include <cstddef>
#include <string>

namespace kestrano::bench {

/// A batch of planned hops as a network's spreadsheet would hold them.
struct RealisticBatch {
    std::string csv;
    std::size_t rows = 0;
    double passesPerRow = 0; ///< Calculate passes the row rule runs, on average
};

// Rows of realistic links (";" and decimal commas): an id, a site name,
// a licensed band, a path length, powers, rain, and dishes for most rows or
// gains for the rest; an obstacle distance for one row in four. Ids count
// from `firstId`; the same arguments always give the same rows.
RealisticBatch realisticBatch(std::size_t rows, std::size_t firstId = 0);

} // namespace kestrano::bench
