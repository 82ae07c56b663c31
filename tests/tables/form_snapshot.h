#pragma once

#include "memory_form.h"

#include <string>
#include <utility>
#include <vector>

namespace kestrano::testing {

/// Every text of the form in display order, then the grid as "StringGrid1[c,r]".
inline std::vector<std::pair<std::string, std::string>> snapshotOf(const MemoryForm& form)
{
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& [name, text] : form.fields())
        all.emplace_back(std::string(name), text);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column)
            all.emplace_back("StringGrid1[" + std::to_string(column) + "," + std::to_string(row) + "]",
                             form.cell(column, row));
    return all;
}

} // namespace kestrano::testing
