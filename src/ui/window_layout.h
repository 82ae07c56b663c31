#pragma once

#include <span>
#include <string_view>

namespace kestrano::layout {

/// Where a control sits: (left, top) inside its parent's client area, in
/// pixels at 96 pixels per inch and a window font 13 pixels high. A width or
/// height of 0 means the control sizes itself to its caption.
struct Placement {
    std::string_view name;
    std::string_view parent; ///< "Form1" or "GroupBox1"
    int left;
    int top;
    int width;
    int height;
};

/// Every control of the window, in the order the window class declares them
/// (which is also the order they are created in, so later ones lie on top).
std::span<const Placement> placements();

/// The keyboard order: Tab visits exactly these controls, in this order.
std::span<const std::string_view> tabOrder();

/// The results a keyboard reaches after the designed keyboard order while an
/// assistive technology is active, in reading order: the output boxes and
/// the computed figures (the EIRP units are part of their boxes' names),
/// then the two hyperlinks.
std::span<const std::string_view> assistiveStops();

/// Captions drawn in red.
bool isRedCaption(std::string_view name);

/// The caption label and the unit label that name an input or output field
/// on screen; the unit label may be empty. Where both stations' fields share
/// a caption, `station` (1 or 2) says whose field it is; otherwise 0.
struct FieldCaption {
    std::string_view field;
    std::string_view captionLabel;
    std::string_view unitLabel;
    int station = 0;
};
std::span<const FieldCaption> fieldCaptions();

inline constexpr int kClientWidth = 336;
inline constexpr int kClientHeight = 458;
inline constexpr int kWindowLeft = 344;
inline constexpr int kWindowTop = 167;
inline constexpr int kDesignTextHeight = 13;
/// The font of the window and the hyperlink labels, by family in order of
/// preference: the first installed one is used. All of them share their
/// widths with the design's font, so captions fit where the design puts them.
inline constexpr std::string_view kFontFamilies[]
    = { "Liberation Sans", "Arimo", "Arial", "Helvetica", "Nimbus Sans", "Nimbus Sans L", "TeX Gyre Heros" };
inline constexpr int kFontPixelHeight = 11; ///< character height of the window font
inline constexpr int kUrlLabel1PixelHeight = 16;
inline constexpr int kUrlLabel2PixelHeight = 15;
inline constexpr int kGroupBoxInnerTop = 15; ///< text height + 2
inline constexpr int kGroupBoxInnerMargin = 2;
inline constexpr int kGridColumnWidth = 64;
inline constexpr int kGridRowHeight = 24;
inline constexpr int kLogoWidth = 136;
inline constexpr int kLogoHeight = 64;
inline constexpr int kDropDownCount = 8;
inline constexpr int kComboItemHeight = 13;
inline constexpr int kHintPauseMs = 500;
inline constexpr int kHintHidePauseMs = 2500;

} // namespace kestrano::layout
