#include "page_builder.h"

#include "control_names.h"
#include "form_design.h"
#include "path_geometry.h"

#include <algorithm>
#include <array>

namespace kestrano::report {

namespace {

namespace c = controls;
using sv = std::string_view;

/// Where an input goes on the page and its English label; the Czech label is
/// the caption the window shows beside it.
struct InputPlace {
    sv control;
    sv english;
    sv captionLabel;
    int group; ///< 0 station 1, 1 path, 2 station 2
};

constexpr std::array<InputPlace, 11> kInputPlaces = { {
    { c::ComboBoxF, "Frequency", c::Label1, 0 },
    { c::ComboBoxPTX, "Transmitter power", c::Label7, 0 },
    { c::ComboBoxGA1, "Antenna 1 gain", c::Label11, 0 },
    { c::ComboBoxDPar, "Dish 1 diameter", c::Label24, 0 },
    { c::ComboBoxD, "Path length", c::Label2, 1 },
    { c::ComboBoxdBkm, "Rain attenuation", c::Label22, 1 },
    { c::ComboBoxFR, "Obstacle distance from station 1", c::Label30, 1 },
    { c::ComboBoxPRX, "Receiver sensitivity", c::Label9, 2 },
    { c::ComboBoxGA2, "Antenna 2 gain", c::Label13, 2 },
    { c::ComboBoxDPar2, "Dish 2 diameter", c::Label25, 2 },
    { c::ComboBoxTowerHeight, "Mast height", c::LabelTowerHeight, 2 },
} };

/// A result on the page: its batch column, labels and unit. A unit that
/// starts with '@' is the value of that column (the EIRP's unit).
struct ResultPlace {
    sv column;
    sv english;
    sv captionLabel; ///< "" for a Fresnel radius
    sv unit;
    int group; ///< 0 margin, 1 station 1, 2 station 2, 3 path, 4 Fresnel zones
    /// A placeholder text that is also a possible result (a half beamwidth
    /// of 30°, the unit mW) counts as not reached only when this column was
    /// not reached either; "" when the placeholder is never a result.
    sv judgedBy = {};
};

constexpr std::array<ResultPlace, 18> kResultPlaces = { {
    { "fade_margin_db", "Fade margin", c::Label15, "dB", 0 },
    { "rx_level_dbm", "Received level", c::Label17, "dBm", 0 },
    { "rx_level_dbuv", "Received level", c::Label17, "dBµV", 0 },
    { "path_loss_db", "Path loss", c::Label5, "dB", 3 },
    { "field_strength_dbuv_m", "Field strength", c::Label29, "dBµV/m", 3 },
    { "field_strength_v_m", "Field strength", c::Label29, "V/m", 3 },
    { "eirp1", "EIRP", c::Label18, "@eirp1_unit", 1 },
    { "eirp1_unit", "", "", "", -1, "eirp1" },
    { "half_beamwidth1_deg", "Half beamwidth", c::Label26, "°", 1, "field_strength_v_m" },
    { "eirp2", "EIRP", c::Label19, "@eirp2_unit", 2 },
    { "eirp2_unit", "", "", "", -1, "eirp2" },
    { "half_beamwidth2_deg", "Half beamwidth", c::Label27, "°", 2, "field_strength_v_m" },
    { "mast_deviation_cm", "Mast deviation for -3 dB", c::LabelTowerDevDesc, "cm", 2 },
    { "obstacle_to_station2_m", "", "", "m", 4 },
    { "fresnel1_m", "", "", "m", 4 },
    { "fresnel2_m", "", "", "m", 4 },
    { "fresnel3_m", "", "", "m", 4 },
    { "fresnel4_m", "", "", "m", 4 },
} };

sv caption(sv label)
{
    for (const auto& staticLabel : design::staticLabels())
        if (staticLabel.name == label) {
            sv text = staticLabel.caption;
            while (text.ends_with(':') || text.ends_with(' '))
                text.remove_suffix(1);
            return text;
        }
    return {};
}

std::size_t columnIndex(sv column)
{
    const auto columns = cli::resultColumns();
    const auto found
        = std::find_if(columns.begin(), columns.end(), [&](const cli::ResultColumn& r) { return r.name == column; });
    return static_cast<std::size_t>(found - columns.begin());
}

const std::string& resultText(const cli::LinkResult& link, sv column)
{
    return link.values[cli::kInputCount + columnIndex(column)];
}

/// What the field of a result column holds before any pass wrote it.
std::string placeholder(const cli::ResultColumn& column)
{
    if (column.control.empty())
        return {}; // grid cells start empty
    for (const auto& list : { design::outputEdits(), design::computedLabels() })
        for (const design::OutputField& field : list)
            if (field.name == column.control)
                return std::string(cli::withoutSuffix(field.designText, column.unitSuffix));
    return {};
}

bool reached(const cli::LinkResult& link, sv column)
{
    const cli::ResultColumn& result = cli::resultColumns()[columnIndex(column)];
    if (resultText(link, column) != placeholder(result))
        return true;
    const auto place = std::find_if(
        kResultPlaces.begin(), kResultPlaces.end(), [&](const ResultPlace& p) { return p.column == column; });
    return place != kResultPlaces.end() && !place->judgedBy.empty() && reached(link, place->judgedBy);
}

std::vector<PageGroup> inputGroups(const cli::LinkResult& link, const PageWords& words, Language language)
{
    std::vector<PageGroup> groups { { std::string(words.station1), {} }, { std::string(words.path), {} },
        { std::string(words.station2), {} } };
    for (const InputPlace& place : kInputPlaces) {
        const design::InputField& field = *design::findInput(place.control);
        groups[static_cast<std::size_t>(place.group)].lines.push_back({
            std::string(language == Language::Czech ? caption(place.captionLabel) : place.english),
            link.values[design::inputIndex(field)],
            std::string(field.unit),
        });
    }
    return groups;
}

std::string resultLabel(const ResultPlace& place, const PageWords& words, Language language)
{
    if (place.column == "obstacle_to_station2_m")
        return std::string(words.obstacleToStation2);
    if (place.column.starts_with("fresnel"))
        return std::string(words.fresnelRadius) + place.column[7];
    return std::string(language == Language::Czech ? caption(place.captionLabel) : place.english);
}

std::vector<std::string> errorMessages(const std::string& joined)
{
    std::vector<std::string> messages;
    std::size_t begin = 0;
    while (begin < joined.size()) {
        const std::size_t end = std::min(joined.find("; ", begin), joined.size());
        // Each step that fails says so; the page names each error once.
        std::string message = joined.substr(begin, end - begin);
        if (std::find(messages.begin(), messages.end(), message) == messages.end())
            messages.push_back(std::move(message));
        begin = end + 2;
    }
    return messages;
}

} // namespace

std::string planningVerdict(const PlanningFigures& figures, Language language)
{
    const PageWords& words = pageWords(language);
    if (figures.meetsObjective)
        return std::string(words.meets) + figures.objectivePct + " %";
    return std::string(words.fails) + figures.availabilityPct + " %";
}

ReportPage buildPage(const ReportLink& link, Language language)
{
    const PageWords& words = pageWords(language);
    const cli::LinkResult& values = link.link;
    ReportPage page;
    page.title = link.title.empty() ? std::string(words.defaultTitle) : link.title;
    if (link.unreadable) {
        page.resultsStopped = true;
        page.errors = PageGroup { std::string(words.stoppedBy), { { values.error, {}, {} } } };
        return page;
    }
    page.inputs = inputGroups(values, words, language);

    for (const sv title : { words.margin, words.station1, words.station2, words.path, words.fresnelZones })
        page.results.push_back({ std::string(title), {} });
    for (const ResultPlace& place : kResultPlaces) {
        if (place.group < 0)
            continue;
        if (!reached(values, place.column)) {
            page.resultsStopped = true;
            continue;
        }
        const std::string unit
            = place.unit.starts_with('@') ? resultText(values, place.unit.substr(1)) : std::string(place.unit);
        page.results[static_cast<std::size_t>(place.group)].lines.push_back(
            { resultLabel(place, words, language), resultText(values, place.column), unit });
    }
    std::erase_if(page.results, [](const PageGroup& group) { return group.lines.empty(); });

    page.errors.title = std::string(page.resultsStopped ? words.stoppedBy : words.errors);
    for (std::string& message : errorMessages(values.error))
        page.errors.lines.push_back({ std::move(message), {}, {} });

    if (link.planning) {
        page.planning = PageGroup { std::string(words.planning), link.planning->lines };
        page.planningVerdict = planningVerdict(*link.planning, language);
    }
    const auto input = [&](sv control) { return values.values[design::inputIndex(*design::findInput(control))]; };
    // A pass that stopped leaves the geometry unfinished: no drawing then.
    if (!page.resultsStopped)
        page.path = pathFromTexts(input(c::ComboBoxF), input(c::ComboBoxD), input(c::ComboBoxFR));
    return page;
}

} // namespace kestrano::report
