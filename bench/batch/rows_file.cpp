// Writes a realistic batch file for the memory figure of bench/batch_run.
//
//   batch_rows_file ROWS > links.csv
#include "realistic_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const std::size_t rows = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    // Made in blocks, so that a million rows never sit in memory at once.
    constexpr std::size_t kBlock = 10000;
    for (std::size_t done = 0; done < rows; done += kBlock) {
        std::string csv = kestrano::bench::realisticBatch(std::min(kBlock, rows - done), done).csv;
        if (done > 0)
            csv.erase(0, csv.find('\n') + 1); // one header
        std::fwrite(csv.data(), 1, csv.size(), stdout);
    }
    return 0;
}
