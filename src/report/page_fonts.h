#pragma once

#include <QFont>
#include <QString>

#include <string_view>

namespace kestrano::report {

/// The one typeface of the report (Liberation Sans, which the package
/// depends on), at a size in points.
QFont reportFont(double points, bool bold = false);

/// Whether the report's typeface is installed; without it Qt substitutes one.
bool reportFontInstalled();

inline QString qText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace kestrano::report
