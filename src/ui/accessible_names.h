#pragma once

#include <QString>
#include <QStringList>

namespace kestrano {

// What a screen reader says for a field, composed from its parts in one
// place: the caption without its colon, the station where both stations
// have such a field, and the unit, in the window's language (the caption
// and unit come as the window shows them).
//   "Parabola Dmin", 2, "cm" -> "Parabola Dmin, anténa 2, cm"
//   "Útlum trasy:", 0, "dB"  -> "Útlum trasy, dB"
//   "od překážky:", 0, ""    -> "od překážky"
//   English: "Dish diam.", 1, "cm" -> "Dish diam., antenna 1, cm"
QString spokenFieldName(QString caption, int station, const QString& unit);

/// The error box's description: the field being edited when the error arose,
/// and that results after the failing step keep their earlier values.
QString spokenErrorContext(const QString& fieldName);

/// The grid's description: what its cells hold, with their unit.
QString spokenGridDescription();

} // namespace kestrano
