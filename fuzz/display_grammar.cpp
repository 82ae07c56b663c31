#include "display_grammar.h"

namespace kestrano::fuzz {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Reads a run of digits at `i`.
std::string_view digitRun(std::string_view text, std::size_t& i)
{
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return text.substr(start, i - start);
}

bool fail(std::string& why, const char* reason)
{
    why = reason;
    return false;
}

} // namespace

bool parseDisplayText(std::string_view text, int precision, char separator, DisplayText& out, std::string& why)
{
    out = DisplayText {};
    if (text == "NAN") {
        out.kind = DisplayText::Kind::NotANumber;
        return true;
    }
    if (text == "INF" || text == "-INF") {
        out.kind = DisplayText::Kind::Infinity;
        out.negative = text[0] == '-';
        return true;
    }
    if (text == "0")
        return true;

    out.kind = DisplayText::Kind::Number;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        out.negative = true;
        ++i;
    }
    const std::string_view whole = digitRun(text, i);
    if (whole.empty())
        return fail(why, "no digit where the number starts");
    std::string_view fraction;
    const bool hasSeparator = i < text.size() && text[i] == separator;
    if (hasSeparator) {
        ++i;
        fraction = digitRun(text, i);
        if (fraction.empty())
            return fail(why, "no digit after the separator");
        if (fraction.back() == '0')
            return fail(why, "a trailing zero after the separator");
    }

    if (i == text.size()) { // fixed notation
        if (whole == "0") {
            if (!hasSeparator)
                return fail(why, "a lone zero for a number that is not zero");
            const std::size_t zeros = fraction.find_first_not_of('0');
            if (zeros > 3)
                return fail(why, "more than three zeros after the separator in fixed notation");
            out.digits = fraction.substr(zeros);
            out.exponent = -static_cast<int>(zeros);
        }
        else {
            if (whole[0] == '0')
                return fail(why, "a leading zero");
            if (whole.size() > static_cast<std::size_t>(precision))
                return fail(why, "more integer digits than the precision");
            out.digits = std::string(whole) + std::string(fraction);
            while (out.digits.back() == '0')
                out.digits.pop_back();
            out.exponent = static_cast<int>(whole.size());
        }
    }
    else { // scientific notation
        if (text[i] != 'E')
            return fail(why, "a character that belongs to no notation");
        if (whole.size() != 1 || whole[0] == '0')
            return fail(why, "the mantissa is not one non-zero digit before the separator");
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (negativeExponent)
            ++i;
        const std::string_view exponent = digitRun(text, i);
        if (exponent.empty() || i != text.size())
            return fail(why, "the exponent is not a run of digits up to the end");
        if (exponent.size() > 1 && exponent[0] == '0')
            return fail(why, "a leading zero in the exponent");
        if (exponent.size() > 5)
            return fail(why, "an exponent beyond the extended range");
        const int magnitude = std::stoi(std::string(exponent));
        out.exponent = (negativeExponent ? -magnitude : magnitude) + 1;
        if (out.exponent >= -3 && out.exponent <= precision)
            return fail(why, "scientific notation for an exponent that fixed notation covers");
        out.digits = std::string(whole) + std::string(fraction);
    }
    if (out.digits.empty() || out.digits[0] == '0')
        return fail(why, "no significant digit");
    if (out.digits.size() > static_cast<std::size_t>(precision))
        return fail(why, "more significant digits than the precision");
    return true;
}

} // namespace kestrano::fuzz
