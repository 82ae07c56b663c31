#pragma once

#include "control_names.h"
#include "field_access.h"
#include "field_by_name.h"
#include "texts.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrano::testing {

// The fields the calculation reads and writes, in memory: the inputs hold
// the window's initial texts, the outputs start empty. An unknown control
// name or cell is an error, as in the window. For the calculation's tests,
// which so need nothing of the form layer above.
class FakeFields : public FieldAccess {
public:
    FakeFields()
    {
        namespace c = controls;
        for (const auto& [name, text] : { std::pair { c::ComboBoxF, "10500" }, { c::ComboBoxD, "5000" },
                 { c::ComboBoxdBkm, "0" }, { c::ComboBoxPTX, "2" }, { c::ComboBoxPRX, "-70" }, { c::ComboBoxGA1, "37" },
                 { c::ComboBoxGA2, "37" }, { c::ComboBoxFR, "1000" }, { c::ComboBoxDPar, "60" },
                 { c::ComboBoxDPar2, "60" }, { c::ComboBoxTowerHeight, "200" } })
            m_texts.emplace(name, text);
        for (const std::string_view name : { c::EditLoss, c::EditRezerva, c::EditE1, c::EditE2, c::EditIntenzity,
                 c::EditRxLevel, c::LabelEIRP1, c::LabelEIRP2, c::LabelFI1, c::LabelFI2, c::LabelIntenzity,
                 c::LabelRxLevVolt, c::LabelTowerDev, c::LabelRestVal })
            m_texts.emplace(name, "");
    }

    std::string text(std::string_view control) const override { return m_texts.at(known(control)); }
    void setText(std::string_view control, std::string_view text) override { m_texts.at(known(control)) = text; }
    std::string cell(int column, int row) const override { return m_cells.at(cellIndex(column, row)); }
    void setCell(int column, int row, std::string_view text) override { m_cells.at(cellIndex(column, row)) = text; }

    /// Every text, by name, then every cell.
    Texts snapshot() const
    {
        Texts texts(m_texts.begin(), m_texts.end());
        for (int row = 0; row < kGridRows; ++row)
            for (int column = 0; column < kGridColumns; ++column)
                texts.emplace_back(cellName(column, row), m_cells[cellIndex(column, row)]);
        return texts;
    }

private:
    std::string known(std::string_view control) const
    {
        std::string name(control);
        if (!m_texts.contains(name))
            throw std::out_of_range("no field named " + name);
        return name;
    }

    static std::size_t cellIndex(int column, int row)
    {
        if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows)
            throw std::out_of_range("no such grid cell");
        return static_cast<std::size_t>(row * kGridColumns + column);
    }

    std::map<std::string, std::string, std::less<>> m_texts;
    std::array<std::string, kGridColumns * kGridRows> m_cells;
};

} // namespace kestrano::testing
