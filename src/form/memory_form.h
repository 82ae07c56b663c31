#pragma once

#include "field_access.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrano {

/// The window's fields held in memory, starting from their design texts:
/// the inputs, the output edit boxes, the computed labels and the grid.
class MemoryForm : public FieldAccess {
public:
    MemoryForm();

    std::string text(std::string_view control) const override;
    void setText(std::string_view control, std::string_view text) override;
    std::string cell(int column, int row) const override;
    void setCell(int column, int row, std::string_view text) override;

private:
    static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
    std::size_t find(std::string_view control) const;
    std::size_t require(std::string_view control) const;

    std::vector<std::pair<std::string_view, std::string>> m_fields; // display order
    std::vector<std::pair<std::string_view, std::size_t>> m_index; // sorted by name
    std::array<std::string, kGridColumns * kGridRows> m_cells;
};

} // namespace kestrano
