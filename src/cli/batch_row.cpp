#include "batch_row.h"

#include "control_names.h"
#include "error_text.h"
#include "form_design.h"
#include "fp_error.h"
#include "headless_form.h"

#include <array>

namespace kestrano::cli {

namespace {

namespace c = controls;

constexpr std::array<ResultColumn, kResultCount> kResults = { {
    { "path_loss_db", c::EditLoss, "" },
    { "fade_margin_db", c::EditRezerva, "" },
    { "rx_level_dbm", c::EditRxLevel, "" },
    { "rx_level_dbuv", c::LabelRxLevVolt, "" },
    { "eirp1", c::EditE1, "" },
    { "eirp1_unit", c::LabelEIRP1, "" },
    { "eirp2", c::EditE2, "" },
    { "eirp2_unit", c::LabelEIRP2, "" },
    { "field_strength_dbuv_m", c::EditIntenzity, "" },
    { "field_strength_v_m", c::LabelIntenzity, "V/m" },
    { "half_beamwidth1_deg", c::LabelFI1, "°" },
    { "half_beamwidth2_deg", c::LabelFI2, "°" },
    { "mast_deviation_cm", c::LabelTowerDev, "cm" },
    { "obstacle_to_station2_m", c::LabelRestVal, "m" },
    { "fresnel1_m", "", "", 1 },
    { "fresnel2_m", "", "", 2 },
    { "fresnel3_m", "", "", 3 },
    { "fresnel4_m", "", "", 4 },
} };

std::size_t inputAt(std::string_view control)
{
    return design::inputIndex(*design::findInput(control));
}

} // namespace

std::span<const ResultColumn> resultColumns()
{
    return kResults;
}

std::string_view withoutSuffix(std::string_view text, std::string_view suffix)
{
    if (!suffix.empty() && text.ends_with(suffix))
        text.remove_suffix(suffix.size());
    return text;
}

LinkResult computeLink(const LinkInputs& inputs, char decimalSeparator)
{
    static const std::size_t obstacle = inputAt(c::ComboBoxFR);
    static const std::size_t dish1 = inputAt(c::ComboBoxDPar);
    static const std::size_t dish2 = inputAt(c::ComboBoxDPar2);
    const auto fields = design::inputFields();
    HeadlessForm form(decimalSeparator);
    LinkResult result;
    const auto attempt = [&](auto&& step) {
        try {
            step();
        }
        catch (const FloatingPointError& error) {
            if (!result.error.empty())
                result.error += "; ";
            result.error += errorBoxText(error.what());
        }
    };

    for (std::size_t i = 0; i < kInputCount; ++i)
        if (!inputs[i].empty())
            form.fields().setText(fields[i].name, inputs[i]);
    attempt([&] { form.create(); });
    for (const std::size_t dish : { dish1, dish2 })
        if (!inputs[dish].empty())
            attempt([&] { form.userEdit(fields[dish].name, inputs[dish]); });
    if (inputs[obstacle].empty())
        attempt([&] { form.userDoubleClick(); });

    for (std::size_t i = 0; i < kInputCount; ++i)
        result.values[i] = form.fields().text(fields[i].name);
    for (std::size_t i = 0; i < kResultCount; ++i) {
        const ResultColumn& column = kResults[i];
        std::string& value = result.values[kInputCount + i];
        if (column.control.empty())
            value = form.fields().cell(column.gridColumn, 1);
        else
            value = withoutSuffix(form.fields().text(column.control), column.unitSuffix);
    }
    return result;
}

} // namespace kestrano::cli
