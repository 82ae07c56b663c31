#include "batch_row.h"

#include "control_names.h"
#include "error_text.h"
#include "form_design.h"
#include "fp_error.h"
#include "headless_form.h"
#include "output_table.h"

namespace kestrano::cli {

namespace {

namespace c = controls;

std::size_t inputAt(std::string_view control)
{
    return design::inputIndex(*design::findInput(control));
}

} // namespace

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

    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (!inputs[i].empty())
            form.fields().setText(fields[i].name, inputs[i]);
    attempt([&] { form.create(); });
    for (const std::size_t dish : { dish1, dish2 })
        if (!inputs[dish].empty())
            attempt([&] { form.userEdit(fields[dish].name, inputs[dish]); });
    if (inputs[obstacle].empty())
        attempt([&] { form.userDoubleClick(); });

    static const std::vector<const design::OutputQuantity*> results = design::outputColumns(design::kLinkColumns);
    result.values.reserve(inputs.size() + results.size());
    for (const design::InputField& field : fields)
        result.values.push_back(form.fields().text(field.name));
    for (const design::OutputQuantity* quantity : results)
        result.values.push_back(design::quantityText(form.fields(), *quantity));
    return result;
}

} // namespace kestrano::cli
