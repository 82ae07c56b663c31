#pragma once

#include <QString>

#include <optional>

namespace kestrano {

// The number at the start of a result as the window shows it, with a decimal
// comma or point and any unit after it; none when the text starts with no
// number.
//   "126,8" -> 126.8    "-50.84" -> -50.84    "3,84cm" -> 3.84
//   "0,00309V/m" -> 0.00309    "1,2E-5" -> 1.2e-05    "" -> none    "INF" -> none
std::optional<double> shownNumber(const QString& text);

} // namespace kestrano
