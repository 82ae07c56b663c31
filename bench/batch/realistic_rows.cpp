#include "realistic_rows.h"

#include <array>
#include <random>

namespace kestrano::bench {

RealisticBatch realisticBatch(std::size_t rows, std::size_t firstId)
{
    constexpr std::array<int, 8> kBands = { 6000, 7500, 11000, 13000, 15000, 18000, 23000, 38000 };
    constexpr std::array<int, 5> kDishes = { 30, 60, 90, 120, 180 };
    constexpr std::array<const char*, 4> kRain = { "0", "0,1", "0,5", "1" };
    std::mt19937 random(static_cast<std::mt19937::result_type>(2024 + firstId));
    RealisticBatch batch;
    batch.csv = "id;site;freq;dist;ptx;prx;dish1;dish2;gain1;gain2;rain;obstacle\n";
    std::size_t passes = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        const bool dishes = random() % 5 != 0;
        const bool obstacle = random() % 4 == 0;
        const int dist = 500 + static_cast<int>(random() % 40000);
        std::string row = "hop-" + std::to_string(firstId + i) + ";Site " + std::to_string(random() % 900) + ";"
            + std::to_string(kBands[random() % kBands.size()]) + ";" + std::to_string(dist) + ";"
            + std::to_string(random() % 30) + ";-" + std::to_string(65 + random() % 25) + ";";
        if (dishes)
            row += std::to_string(kDishes[random() % kDishes.size()]) + ";"
                + std::to_string(kDishes[random() % kDishes.size()]) + ";;;";
        else
            row += ";;" + std::to_string(20 + random() % 25) + "," + std::to_string(random() % 10) + ";"
                + std::to_string(20 + random() % 25) + ";";
        row += std::string(kRain[random() % kRain.size()]) + ";"
            + (obstacle ? std::to_string(static_cast<int>(random() % static_cast<unsigned>(dist))) : "");
        batch.csv += row + "\n";
        passes += 1 + (dishes ? 2 : 0) + (obstacle ? 0 : 1);
    }
    batch.rows = rows;
    batch.passesPerRow = rows > 0 ? static_cast<double>(passes) / static_cast<double>(rows) : 0;
    return batch;
}

} // namespace kestrano::bench
