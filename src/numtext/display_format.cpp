#include "display_format.h"

#include "decimal_digits.h"

#include <algorithm>
#include <cmath>

namespace kestrano {

namespace {

constexpr int kMaxPrecision = 18;

/// The significant digits rounded half up to `precision` characters, without
/// trailing zeros; a carry out of the first digit raises `exponent`.
std::string roundedDigits(const DecimalDigits& decimal, int precision, int& exponent)
{
    char all[kMaxPrecision];
    std::uint64_t rest = decimal.digits;
    for (int i = kMaxPrecision - 1; i >= 0; --i) {
        all[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    exponent = decimal.exponent;
    int kept = precision;
    if (precision < kMaxPrecision && all[precision] >= '5') {
        int i = precision - 1;
        while (i >= 0 && all[i] == '9')
            all[i--] = '0';
        if (i >= 0) {
            ++all[i];
        }
        else {
            all[0] = '1';
            kept = 1;
            ++exponent;
        }
    }
    while (kept > 1 && all[kept - 1] == '0')
        --kept;
    return std::string(all, all + kept);
}

} // namespace

std::string FormatGeneral(long double value, int precision, int /*digits*/, char decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0)
        return "0";

    const int p = std::clamp(precision, 2, kMaxPrecision);
    int exponent = 0;
    const std::string d = roundedDigits(toDecimal18(std::fabs(value)), p, exponent);
    const int count = static_cast<int>(d.size());

    std::string text;
    text.reserve(32);
    if (value < 0)
        text += '-';
    if (exponent >= -3 && exponent <= p) {
        if (exponent <= 0) {
            text += '0';
            text += decimalSeparator;
            text.append(static_cast<std::size_t>(-exponent), '0');
            text += d;
        }
        else if (count <= exponent) {
            text += d;
            text.append(static_cast<std::size_t>(exponent - count), '0');
        }
        else {
            text.append(d, 0, static_cast<std::size_t>(exponent));
            text += decimalSeparator;
            text.append(d, static_cast<std::size_t>(exponent));
        }
        return text;
    }
    text += d[0];
    if (count > 1) {
        text += decimalSeparator;
        text.append(d, 1);
    }
    text += 'E';
    text += std::to_string(exponent - 1);
    return text;
}

} // namespace kestrano
