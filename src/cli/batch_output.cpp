#include "batch_output.h"

#include "batch_columns.h"
#include "json_number.h"
#include "json_text.h"
#include "output_table.h"
#include "plan_inputs.h"

#include <algorithm>
#include <array>

namespace kestrano::cli {

namespace {

/// The bytes that make a cell quoted. A table, since every cell of every
/// row is scanned (find_first_of would search the set once per byte).
constexpr std::array<bool, 256> kQuotedBytes = [] {
    std::array<bool, 256> quoted {};
    for (const unsigned char c : std::string_view(",;\t\"\r\n"))
        quoted[c] = true;
    return quoted;
}();

bool needsQuotes(std::string_view cell)
{
    return std::any_of(cell.begin(), cell.end(), [](char c) { return kQuotedBytes[static_cast<unsigned char>(c)]; });
}

} // namespace

void appendCsvCell(std::string& out, std::string_view cell)
{
    if (!needsQuotes(cell)) {
        out += cell;
        return;
    }
    out += '"';
    for (std::size_t quote = cell.find('"'); quote != std::string_view::npos; quote = cell.find('"')) {
        out.append(cell.substr(0, quote + 1));
        out += '"';
        cell.remove_prefix(quote + 1);
    }
    out += cell;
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
