#include "plan_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kestrano::linkplan {

namespace {

std::string withSeparator(std::string text, char decimalSeparator)
{
    if (const auto point = text.find('.'); point != std::string::npos)
        text[point] = decimalSeparator;
    if (text == "-0")
        return "0";
    return text;
}

std::string digits(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", kPlanDigits, value);
    return text;
}

} // namespace

std::string planNumberText(double value, char decimalSeparator)
{
    return withSeparator(digits(value), decimalSeparator);
}

std::string planInputText(double value, char decimalSeparator)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return withSeparator(std::string(text, result.ptr), decimalSeparator);
}

std::string availabilityText(double percent, char decimalSeparator)
{
    std::string text = digits(percent);
    const double shown = std::strtod(text.c_str(), nullptr);
    if (shown > percent && std::isfinite(percent) && percent > 0) {
        // One unit of the last significant digit less.
        const int exponent = static_cast<int>(std::floor(std::log10(percent)));
        text = digits(shown - std::pow(10.0, exponent - (kPlanDigits - 1)));
    }
    return withSeparator(text, decimalSeparator);
}

std::string boundedPercentText(const plan::BoundedPercent& percent, char decimalSeparator)
{
    switch (percent.range) {
    case plan::PercentRange::Below:
        return "< " + planNumberText(percent.percent, decimalSeparator);
    case plan::PercentRange::Above:
        return "> " + planNumberText(percent.percent, decimalSeparator);
    case plan::PercentRange::Within:
        break;
    }
    return planNumberText(percent.percent, decimalSeparator);
}

} // namespace kestrano::linkplan
