#pragma once

#include "field_access.h"
#include "form_design.h"

#include <array>
#include <string>
#include <string_view>

namespace kestrano {

/// The window's fields held in memory, starting from their design texts:
/// the inputs, the output edit boxes, the computed labels and the grid.
/// A fresh one allocates nothing beyond texts too long to keep in place.
class MemoryForm : public FieldAccess {
public:
    /// Every field, inputs first, in display order.
    static constexpr std::size_t kFieldCount
        = design::kInputCount + design::kOutputEditCount + design::kComputedLabelCount;

    MemoryForm();

    /// Every field back to its design text, every grid cell empty.
    void reset();

    std::string text(std::string_view control) const override;
    void setText(std::string_view control, std::string_view text) override;
    std::string cell(int column, int row) const override;
    void setCell(int column, int row, std::string_view text) override;

private:
    std::array<std::string, kFieldCount> m_texts;
    std::array<std::string, kGridColumns * kGridRows> m_cells;
};

} // namespace kestrano
