#include "budget_table.h"

#include "batch_row.h"
#include "control_names.h"
#include "form_design.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kestrano::cli {

namespace {

namespace c = controls;

/// One line of the table. The caption and the unit are named by the label
/// that shows them in the window, so their texts have one source.
struct BudgetLine {
    std::string_view english;
    std::string_view captionLabel;
    std::string_view control; ///< "" for a Fresnel radius
    std::string_view unitLabel; ///< a static label, a computed unit label, or "" for `unit`
    std::string_view unit = {};
    int gridColumn = 0;
};

struct BudgetGroup {
    std::string_view title;
    std::vector<BudgetLine> lines;
};

const std::array<BudgetGroup, 5>& budgetGroups()
{
    static const std::array<BudgetGroup, 5> kGroups = { {
        { "Station 1",
            {
                { "Frequency", c::Label1, c::ComboBoxF, c::Label3 },
                { "Transmitter power", c::Label7, c::ComboBoxPTX, c::Label8 },
                { "Antenna 1 gain", c::Label11, c::ComboBoxGA1, c::Label12 },
                { "Dish 1 diameter", c::Label24, c::ComboBoxDPar, c::Label32 },
                { "EIRP of station 1", c::Label18, c::EditE1, c::LabelEIRP1 },
                { "Half beamwidth of antenna 1", c::Label26, c::LabelFI1, "", "°" },
            } },
        { "Path",
            {
                { "Path length", c::Label2, c::ComboBoxD, c::Label4 },
                { "Rain attenuation", c::Label22, c::ComboBoxdBkm, c::Label23 },
                { "Path loss", c::Label5, c::EditLoss, c::Label6 },
                { "Field strength", c::Label29, c::EditIntenzity, c::Label28 },
                { "Field strength", c::Label29, c::LabelIntenzity, "", "V/m" },
            } },
        { "Station 2",
            {
                { "Receiver sensitivity", c::Label9, c::ComboBoxPRX, c::Label10 },
                { "Antenna 2 gain", c::Label13, c::ComboBoxGA2, c::Label14 },
                { "Dish 2 diameter", c::Label25, c::ComboBoxDPar2, c::Label33 },
                { "EIRP of station 2", c::Label19, c::EditE2, c::LabelEIRP2 },
                { "Half beamwidth of antenna 2", c::Label27, c::LabelFI2, "", "°" },
                { "Mast height", c::LabelTowerHeight, c::ComboBoxTowerHeight, c::Label34 },
                { "Mast deviation for -3 dB", c::LabelTowerDevDesc, c::LabelTowerDev, "", "cm" },
            } },
        { "Margin",
            {
                { "Fade margin", c::Label15, c::EditRezerva, c::Label16 },
                { "Received level", c::Label17, c::EditRxLevel, c::Label21 },
                { "Received level", c::Label17, c::LabelRxLevVolt, c::LabeldBuV },
            } },
        { "Fresnel zones",
            {
                { "Obstacle distance from station 1", c::Label30, c::ComboBoxFR, c::Label31 },
                { "Obstacle distance to station 2", c::LabelRest, c::LabelRestVal, "", "m" },
                { "Radius of zone 1", "", "", "", "m", 1 },
                { "Radius of zone 2", "", "", "", "m", 2 },
                { "Radius of zone 3", "", "", "", "m", 3 },
                { "Radius of zone 4", "", "", "", "m", 4 },
            } },
    } };
    return kGroups;
}

std::string_view staticCaption(std::string_view label)
{
    for (const auto& staticLabel : design::staticLabels())
        if (staticLabel.name == label)
            return staticLabel.caption;
    return {};
}

/// Characters on the screen: UTF-8 lead bytes (every caption is one column wide per character).
std::size_t screenWidth(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

struct Row {
    std::string english, caption, value, unit;
};

Row rowOf(const BudgetLine& line, const FieldAccess& fields)
{
    Row row { std::string(line.english), {}, {}, std::string(line.unit) };
    if (line.control.empty()) {
        // The grid names a radius by its row caption and its zone's column header.
        row.caption = fields.cell(0, 1) + ", " + fields.cell(0, 0) + " " + fields.cell(line.gridColumn, 0);
        row.value = fields.cell(line.gridColumn, 1);
        return row;
    }
    row.caption = staticCaption(line.captionLabel);
    row.value = withoutSuffix(fields.text(line.control), line.unit);
    if (!line.unitLabel.empty()) {
        const std::string_view fixed = staticCaption(line.unitLabel);
        row.unit = fixed.empty() ? fields.text(line.unitLabel) : std::string(fixed);
    }
    return row;
}

void pad(std::ostream& out, const std::string& text, std::size_t width)
{
    out << text << std::string(width - screenWidth(text) + 2, ' ');
}

} // namespace

void writeBudget(
    std::ostream& out, const FieldAccess& fields, const std::vector<std::pair<std::string, std::string>>& errors)
{
    std::vector<std::vector<Row>> groups;
    std::size_t englishWidth = 0, captionWidth = 0, valueWidth = 0;
    for (const BudgetGroup& group : budgetGroups()) {
        groups.emplace_back();
        for (const BudgetLine& line : group.lines) {
            Row row = rowOf(line, fields);
            englishWidth = std::max(englishWidth, screenWidth(row.english));
            captionWidth = std::max(captionWidth, screenWidth(row.caption));
            valueWidth = std::max(valueWidth, screenWidth(row.value));
            groups.back().push_back(std::move(row));
        }
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        out << (g == 0 ? "" : "\n") << budgetGroups()[g].title << '\n';
        for (const Row& row : groups[g]) {
            out << "  ";
            pad(out, row.english, englishWidth);
            pad(out, row.caption, captionWidth);
            if (row.unit.empty())
                out << row.value << '\n';
            else {
                pad(out, row.value, valueWidth);
                out << row.unit << '\n';
            }
        }
    }
    if (errors.empty())
        return;
    out << "\nErrors:\n";
    for (const auto& [action, message] : errors)
        out << "  " << action << ": " << message << '\n';
}

} // namespace kestrano::cli
