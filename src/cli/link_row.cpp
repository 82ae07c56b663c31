#include "link_row.h"

#include "control_names.h"
#include "form_design.h"
#include "strict_number.h"

namespace kestrano::cli {

namespace {

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

/// A dish or the obstacle: an input whose absence means "derive it".
bool isDerivedWhenAbsent(const design::InputField& field)
{
    return field.name == controls::ComboBoxDPar || field.name == controls::ComboBoxDPar2
        || field.name == controls::ComboBoxFR;
}

bool isDish(const design::InputField& field)
{
    return field.name == controls::ComboBoxDPar || field.name == controls::ComboBoxDPar2;
}

/// The texts that replay a failed row: given, initial, or empty for a
/// derived input not given; the results empty.
LinkResult failedRow(const LinkInputs& given, std::string error, char mark)
{
    const auto fields = design::inputFields();
    LinkResult row;
    row.values.resize(design::kInputCount + design::outputColumns(design::kLinkColumns).size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!given[i].empty())
            row.values[i] = withDecimalMark(given[i], mark);
        else if (!isDerivedWhenAbsent(fields[i]))
            row.values[i] = fields[i].designText;
    }
    row.error = std::move(error);
    return row;
}

} // namespace

std::string withDecimalMark(std::string_view text, char mark)
{
    std::string result(text);
    if (isStrictNumber(text)) {
        const std::size_t at = result.find_first_of(".,");
        if (at != std::string::npos)
            result[at] = mark;
    }
    return result;
}

LinkResult computeRow(const LinkInputs& cells, const RowContext& context)
{
    LinkInputs given = cells;
    if (context.reading == CellReading::Strict) {
        std::string problems;
        const auto fields = design::inputFields();
        for (std::size_t i = 0; i < given.size(); ++i) {
            if (isBlank(given[i]))
                given[i] = {};
            else if (!isStrictNumber(given[i]))
                problems += (problems.empty() ? "" : "; ") + ("line " + std::to_string(context.line) + ", ")
                    + std::string(fields[i].alias) + ": '" + std::string(given[i]) + "' is not a number";
        }
        if (!problems.empty())
            return failedRow(given, std::move(problems), context.decimalMark);
    }

    LinkResult link = computeLink(given, context.decimalMark);
    if (!link.error.empty())
        return failedRow(given, std::move(link.error), context.decimalMark);
    const auto fields = design::inputFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (isDish(fields[i]) && !context.dishesAsWindowShows)
            link.values[i] = given[i];
        link.values[i] = withDecimalMark(link.values[i], context.decimalMark);
    }
    return link;
}

} // namespace kestrano::cli
