#include "memory_form.h"

#include "form_design.h"

#include <algorithm>
#include <stdexcept>

namespace kestrano {

MemoryForm::MemoryForm()
{
    for (const auto& field : design::inputFields())
        m_fields.emplace_back(field.name, std::string(field.designText));
    for (const auto& field : design::outputEdits())
        m_fields.emplace_back(field.name, std::string(field.designText));
    for (const auto& field : design::computedLabels())
        m_fields.emplace_back(field.name, std::string(field.designText));
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_index.emplace_back(m_fields[i].first, i);
    std::sort(m_index.begin(), m_index.end());
}

std::size_t MemoryForm::find(std::string_view control) const
{
    const auto it = std::lower_bound(m_index.begin(), m_index.end(), control,
        [](const auto& entry, std::string_view name) { return entry.first < name; });
    if (it == m_index.end() || it->first != control)
        return kMissing;
    return it->second;
}

std::size_t MemoryForm::require(std::string_view control) const
{
    const std::size_t index = find(control);
    if (index == kMissing)
        throw std::out_of_range("no field named " + std::string(control));
    return index;
}

std::string MemoryForm::text(std::string_view control) const
{
    return m_fields[require(control)].second;
}

void MemoryForm::setText(std::string_view control, std::string_view text)
{
    std::string& current = m_fields[require(control)].second;
    if (current != text)
        current.assign(text);
}

static std::size_t cellIndex(int column, int row)
{
    if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows)
        throw std::out_of_range("no such grid cell");
    return static_cast<std::size_t>(row * kGridColumns + column);
}

std::string MemoryForm::cell(int column, int row) const
{
    return m_cells[cellIndex(column, row)];
}

void MemoryForm::setCell(int column, int row, std::string_view text)
{
    std::string& current = m_cells[cellIndex(column, row)];
    if (current != text)
        current.assign(text);
}

} // namespace kestrano
