#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrano::fuzz {

/// A number as the display format writes it, taken apart.
struct ShownNumber {
    std::string pointText; ///< the text with its separator made a point, for the C library
    int decimalExponent; ///< X in M x 10^X, M being all its digits as one whole number
};

/// The number in a text of the display format, or nothing for "INF", "-INF"
/// and "NAN".
std::optional<ShownNumber> shownNumber(std::string_view text, char separator);

/// The double nearest to a decimal text, by the C library (correctly
/// rounded); beyond the double range, an infinity.
double nearestDouble(const std::string& pointText);

/// The decimal text rounded to the extended format first and that to a
/// double: the figure a correct single extended-precision step must give.
double nearestExtendedThenDouble(const std::string& pointText);

/// Whether `read` is `expected` or one of its neighbours; the largest double
/// counts as the neighbour of an infinity.
bool withinOneUlp(double read, double expected);

/// Number entry as the window runs it, with the overflow error turned into
/// the infinity of the text's sign, so that it can be compared with the C
/// library. Any other error stops the run.
double entryOrInfinity(std::string_view text);

} // namespace kestrano::fuzz
