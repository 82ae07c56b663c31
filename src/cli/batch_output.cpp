#include "batch_output.h"

#include "batch_columns.h"
#include "json_number.h"
#include "json_text.h"
#include "output_table.h"
#include "plan_inputs.h"

namespace kestrano::cli {

void appendCsvCell(std::string& out, std::string_view cell)
{
    if (cell.find_first_of(",;\t\"\r\n") == std::string_view::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (const char c : cell) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string RowWriter::header() const
{
    if (format == RowFormat::JsonLines)
        return {};
    std::string line;
    for (const std::string& name : passedThroughNames) {
        appendCsvCell(line, name);
        line += delimiter;
    }
    const std::vector<std::string_view> names = computedColumnNames(sets);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            line += delimiter;
        line += names[i];
    }
    line += '\n';
    return line;
}

namespace {

/// How JSON writes a value: as a string, as a number, or as a word of the
/// link (a unit) that is null when the row has none.
enum class JsonValue { String, Number, Word };

/// For each computed column but the error, how JSON writes it. The plan's
/// inputs and figures are numbers where they hold one ("< 0.001" and "yes"
/// stay strings).
std::vector<JsonValue> computedJsonValues(design::ColumnSets sets)
{
    std::vector<JsonValue> kinds(design::kInputCount, JsonValue::Number);
    for (const design::OutputQuantity* quantity : design::outputColumns(design::kLinkColumns))
        kinds.push_back(design::holdsUnitWord(*quantity) ? JsonValue::Word : JsonValue::Number);
    if ((sets & design::kPlanColumns) != 0)
        kinds.resize(kinds.size() + linkplan::kPlanInputCount + design::outputColumns(design::kPlanColumns).size(),
            JsonValue::Number);
    return kinds;
}

/// The names and JSON kinds of the computed columns of some sets.
struct ComputedColumns {
    std::vector<std::string_view> names;
    std::vector<JsonValue> kinds;
};

const ComputedColumns& computedColumns(design::ColumnSets sets)
{
    static const ComputedColumns kLink { computedColumnNames(design::kLinkColumns),
        computedJsonValues(design::kLinkColumns) };
    static const ComputedColumns kPlanned { computedColumnNames(design::kLinkColumns | design::kPlanColumns),
        computedJsonValues(design::kLinkColumns | design::kPlanColumns) };
    return (sets & design::kPlanColumns) != 0 ? kPlanned : kLink;
}

} // namespace

void RowWriter::appendRow(std::string& out, std::span<const std::string_view> passedThrough, const LinkResult* link,
    std::string_view error) const
{
    const auto& [names, jsonValues] = computedColumns(sets);
    const bool json = format == RowFormat::JsonLines;
    bool first = true;
    const auto cell = [&](std::string_view name, std::string_view text, JsonValue kind = JsonValue::String) {
        if (json) {
            out += first ? '{' : ',';
            appendJsonString(out, name);
            out += ':';
            if (kind == JsonValue::Number)
                appendJsonNumber(out, text, decimalMark);
            else if (kind == JsonValue::Word && text.empty())
                out += "null";
            else
                appendJsonString(out, text);
        }
        else {
            if (!first)
                out += delimiter;
            appendCsvCell(out, text);
        }
        first = false;
    };
    for (std::size_t i = 0; i < passedThroughNames.size(); ++i)
        cell(passedThroughNames[i], i < passedThrough.size() ? passedThrough[i] : std::string_view {});
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        cell(names[i], link != nullptr ? std::string_view(link->values[i]) : std::string_view {}, jsonValues[i]);
    cell(names.back(), error);
    out += json ? "}\n" : "\n";
}

} // namespace kestrano::cli
