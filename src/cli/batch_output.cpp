#include "batch_output.h"

#include "batch_columns.h"
#include "json_text.h"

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

void RowWriter::appendRow(std::string& out, std::span<const std::string_view> passedThrough, const LinkResult* link,
    std::string_view error) const
{
    static const std::vector<std::string_view> kLinkNames = computedColumnNames(design::kLinkColumns);
    static const std::vector<std::string_view> kPlanNames
        = computedColumnNames(design::kLinkColumns | design::kPlanColumns);
    const std::vector<std::string_view>& names = (sets & design::kPlanColumns) != 0 ? kPlanNames : kLinkNames;
    const bool json = format == RowFormat::JsonLines;
    bool first = true;
    const auto cell = [&](std::string_view name, std::string_view text) {
        if (json) {
            out += first ? '{' : ',';
            appendJsonString(out, name);
            out += ':';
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
        cell(names[i], link != nullptr ? std::string_view(link->values[i]) : std::string_view {});
    cell(names.back(), error);
    out += json ? "}\n" : "\n";
}

} // namespace kestrano::cli
