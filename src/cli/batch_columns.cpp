#include "batch_columns.h"

#include "form_design.h"

#include <algorithm>

namespace kestrano::cli {

namespace {

bool sameLetters(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trimmed(std::string_view name)
{
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    return name;
}

/// The index of the input this header names, or kNone.
std::size_t inputNamed(std::string_view name)
{
    const auto fields = design::inputFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (sameLetters(name, fields[i].name) || sameLetters(name, fields[i].alias))
            return i;
    return BatchColumns::kNone;
}

bool isResultColumn(std::string_view name)
{
    if (sameLetters(name, "error"))
        return true;
    return std::any_of(resultColumns().begin(), resultColumns().end(),
        [&](const ResultColumn& column) { return sameLetters(name, column.name); });
}

std::string columnText(std::size_t index, std::string_view name)
{
    return "column " + std::to_string(index + 1) + " \"" + std::string(name) + "\"";
}

} // namespace

LinkInputs BatchColumns::inputsOf(const std::vector<std::string>& cells) const
{
    LinkInputs inputs {};
    for (std::size_t i = 0; i < kInputCount; ++i)
        if (inputColumn[i] != kNone && inputColumn[i] < cells.size())
            inputs[i] = cells[inputColumn[i]];
    return inputs;
}

HeaderMapping mapHeader(const std::vector<std::string>& header, bool strict)
{
    BatchColumns columns;
    columns.inputColumn.fill(BatchColumns::kNone);
    for (std::size_t column = 0; column < header.size(); ++column) {
        const std::string_view name = trimmed(header[column]);
        const std::size_t input = inputNamed(name);
        if (input != BatchColumns::kNone) {
            if (columns.inputColumn[input] != BatchColumns::kNone)
                return { std::nullopt,
                    "columns " + std::to_string(columns.inputColumn[input] + 1) + " and " + std::to_string(column + 1)
                        + " both give " + std::string(design::inputFields()[input].name) };
            columns.inputColumn[input] = column;
        }
        else if (!isResultColumn(name)) {
            if (strict)
                return { std::nullopt, columnText(column, header[column]) + " names no input field (--strict)" };
            columns.passedThrough.push_back(column);
            columns.passedThroughNames.push_back(header[column]);
        }
    }
    return { std::move(columns), {} };
}

std::vector<std::string_view> computedColumnNames()
{
    std::vector<std::string_view> names;
    for (const auto& field : design::inputFields())
        names.push_back(field.alias);
    for (const ResultColumn& column : resultColumns())
        names.push_back(column.name);
    names.push_back("error");
    return names;
}

} // namespace kestrano::cli
