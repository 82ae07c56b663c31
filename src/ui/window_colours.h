#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace kestrano {

// Contrast of two colours as the usual readability rule measures it: the
// lighter colour's relative luminance plus 0.05 over the darker one's.
//   black on white -> 21    #BEBEBE on white -> 1.84    red on white -> 4.0
double contrastRatio(const QColor& a, const QColor& b);

// `colour` moved towards `towards` by the smallest step (of 1/255) that
// gives at least `ratio` against `background`; `colour` itself when it
// already does, `towards` when nothing short of it does.
//   #BEBEBE towards black on white, 4.5 -> #767676
QColor withContrast(const QColor& colour, const QColor& towards, const QColor& background, double ratio);

/// A palette whose window text is lighter than the window it is drawn on.
bool isDarkPalette(const QPalette& palette);

// The colours the window draws with, chosen from the system palette. Under
// a light palette they are the designed ones; under a dark one readable
// equivalents (text at least 4.5:1 against what it is drawn on).
namespace colours {

inline constexpr double kTextContrast = 4.5;

/// The red captions: pure red, or under a dark palette a lighter red.
QColor captionRed(const QPalette& palette);

/// The hyperlink labels: pure blue, or under a dark palette the palette's
/// link colour, lightened where it is too dark to read.
QColor link(const QPalette& palette);

/// The text of the disabled output boxes: the palette's grey disabled-text
/// colour, moved towards the normal text colour until it reads at 4.5:1 on
/// the window colour of the boxes.
QColor outputText(const QPalette& palette);

} // namespace colours

// Gives the window's red captions, hyperlink labels, output boxes and logo
// their colours for `palette`, the palette of the window that holds them.
// Run again whenever that palette changes.
void applyWindowColours(QWidget& window, const QPalette& palette);

} // namespace kestrano
