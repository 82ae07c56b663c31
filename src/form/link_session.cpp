#include "link_session.h"

#include "control_names.h"
#include "error_text.h"
#include "fp_error.h"

#include <algorithm>

namespace kestrano {

namespace {

namespace c = controls;

std::size_t inputAt(std::string_view control)
{
    return design::inputIndex(*design::findInput(control));
}

} // namespace

LinkSession::LinkSession(char decimalSeparator)
    : m_form(decimalSeparator)
    , m_decimalSeparator(decimalSeparator)
{
}

template <typename Step> void LinkSession::attempt(std::string_view step, Step&& run)
{
    try {
        run();
    }
    catch (const FloatingPointError& error) {
        m_errors.push_back({ std::string(step), errorBoxText(error.what()) });
    }
}

void LinkSession::presetInputs(const LinkInputs& texts)
{
    const auto fields = design::inputFields();
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!texts[i].empty())
            m_form.fields().setText(fields[i].name, texts[i]);
}

void LinkSession::create()
{
    attempt("(creation)", [&] { m_form.create(); });
}

void LinkSession::edit(std::string_view control, std::string_view text, std::string_view step)
{
    attempt(step, [&] { m_form.userEdit(control, text); });
}

void LinkSession::doubleClick(std::string_view step)
{
    attempt(step, [&] { m_form.userDoubleClick(); });
}

void LinkSession::runLink(const LinkInputs& texts)
{
    static const std::size_t obstacle = inputAt(c::ComboBoxFR);
    static const std::size_t dishes[] = { inputAt(c::ComboBoxDPar), inputAt(c::ComboBoxDPar2) };
    presetInputs(texts);
    create();
    for (const std::size_t dish : dishes)
        if (!texts[dish].empty())
            edit(design::inputFields()[dish].name, texts[dish], design::inputFields()[dish].alias);
    if (texts[obstacle].empty())
        doubleClick("dblclick");
}

std::string LinkSession::joinedErrors() const
{
    std::string joined;
    for (std::size_t i = 0; i < m_errors.size(); ++i) {
        const std::string& message = m_errors[i].message;
        const auto earlier = m_errors.begin() + static_cast<std::ptrdiff_t>(i);
        if (std::any_of(m_errors.begin(), earlier, [&](const SessionError& e) { return e.message == message; }))
            continue;
        if (!joined.empty())
            joined += "; ";
        joined += message;
    }
    return joined;
}

std::vector<std::string> LinkSession::columnValues(design::ColumnSets sets) const
{
    const std::vector<const design::OutputQuantity*> results = design::outputColumns(sets);
    std::vector<std::string> values;
    values.reserve(design::kInputCount + results.size());
    for (const design::InputField& field : design::inputFields())
        values.push_back(fields().text(field.name));
    for (const design::OutputQuantity* quantity : results)
        values.push_back(quantity->fromState.value != nullptr
                ? design::stateValueText(m_form.state(), m_decimalSeparator, *quantity)
                : design::quantityText(fields(), *quantity));
    return values;
}

LinkResult computeLink(const LinkInputs& inputs, char decimalSeparator, design::ColumnSets sets)
{
    LinkSession session(decimalSeparator);
    session.runLink(inputs);
    return { session.columnValues(sets), session.joinedErrors() };
}

} // namespace kestrano
