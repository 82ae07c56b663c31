#include "batch_columns.h"

#include "form_design.h"
#include "output_table.h"

#include <algorithm>

namespace kestrano::cli {

namespace {

using design::sameLetters;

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
    const design::InputField* field = design::findInputAnyCase(name);
    return field != nullptr ? design::inputIndex(*field) : BatchColumns::kNone;
}

bool isResultColumn(std::string_view name)
{
    if (sameLetters(name, design::kErrorColumn))
        return true;
    return std::any_of(design::outputQuantities().begin(), design::outputQuantities().end(),
        [&](const design::OutputQuantity& quantity) { return sameLetters(name, quantity.column); });
}

std::string columnText(std::size_t index, std::string_view name)
{
    return "column " + std::to_string(index + 1) + " \"" + std::string(name) + "\"";
}

} // namespace

linkplan::PlanTexts BatchColumns::planTextsOf(const std::vector<std::string>& cells) const
{
    linkplan::PlanTexts texts {};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (planColumn[i] != kNone && planColumn[i] < cells.size())
            texts[i] = cells[planColumn[i]];
    return texts;
}

bool BatchColumns::hasPlanColumn() const
{
    return std::any_of(planColumn.begin(), planColumn.end(), [](std::size_t column) { return column != kNone; });
}

LinkInputs BatchColumns::inputsOf(const std::vector<std::string>& cells) const
{
    LinkInputs inputs {};
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (inputColumn[i] != kNone && inputColumn[i] < cells.size())
            inputs[i] = cells[inputColumn[i]];
    return inputs;
}

HeaderMapping mapHeader(const std::vector<std::string>& header, bool strict)
{
    BatchColumns columns;
    columns.inputColumn.fill(BatchColumns::kNone);
    columns.planColumn.fill(BatchColumns::kNone);
    for (std::size_t column = 0; column < header.size(); ++column) {
        const std::string_view name = trimmed(header[column]);
        const std::size_t input = inputNamed(name);
        if (const linkplan::PlanInputField* field = linkplan::findPlanInputAnyCase(name)) {
            std::size_t& taken = columns.planColumn[linkplan::planInputIndex(*field)];
            if (taken != BatchColumns::kNone)
                return { std::nullopt,
                    "columns " + std::to_string(taken + 1) + " and " + std::to_string(column + 1) + " both give "
                        + std::string(field->name) };
            taken = column;
        }
        else if (input != BatchColumns::kNone) {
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

std::vector<std::string_view> computedColumnNames(design::ColumnSets sets)
{
    std::vector<std::string_view> names;
    for (const auto& field : design::inputFields())
        names.push_back(field.alias);
    for (const design::OutputQuantity* quantity : design::outputColumns(design::kLinkColumns))
        names.push_back(quantity->column);
    if ((sets & design::kPlanColumns) != 0) {
        for (const auto& field : linkplan::planInputFields())
            names.push_back(field.name);
        for (const design::OutputQuantity* quantity : design::outputColumns(design::kPlanColumns))
            names.push_back(quantity->column);
    }
    names.push_back(design::kErrorColumn);
    return names;
}

} // namespace kestrano::cli
