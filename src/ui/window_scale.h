#pragma once

#include <QFont>
#include <QStringList>

namespace kestrano {

// v * numerator / denominator, rounded half away from zero.
//   mulDiv(336, 16, 13) -> 414    mulDiv(21, 12, 13) -> 19    mulDiv(-6, 1, 4) -> -2
int mulDiv(int v, int numerator, int denominator);

// The height in whole pixels that a line of text in this font needs: the
// ascent and the descent, each rounded up (Liberation Sans at 11 px: 13).
int textHeight(const QFont& font);

// The design is laid out for a window font 13 pixels high. A window font of
// another text height scales every position and size by textHeight / 13.
//   text height 13: 336 -> 336    text height 16: 336 -> 414, 21 -> 26
class WindowScale {
public:
    explicit WindowScale(int fontTextHeight = 13)
        : m_textHeight(fontTextHeight)
    {
    }

    int operator()(int designPixels) const;
    bool isIdentity() const;

private:
    int m_textHeight;
};

/// The window's font families in order of preference (Liberation Sans first).
QStringList windowFontFamilies();

/// The window font: the first installed of the window's families, regular,
/// 11 pixels for a 96 dpi screen, scaled by dotsPerInch / 96.
QFont windowFont(int dotsPerInch);

/// A font of the window's families at the given design character height
/// (pixels at 96 dpi), scaled for the screen and then for the window font's
/// text height.
QFont scaledFont(int designPixels, int dotsPerInch, const WindowScale& scale);

} // namespace kestrano
