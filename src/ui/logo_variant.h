#pragma once

#include <QString>

class QPalette;

namespace kestrano {

/// The logo is drawn in two versions: the designed one for light windows and
/// one with lighter inks for dark windows.
enum class LogoVariant { Light, Dark };

/// The version that reads on the palette's window colour.
LogoVariant logoVariantFor(const QPalette& palette);

/// The name LogoPicture draws a version by: its SVG file in
/// src/ui/resources without the extension ("logo", "logo_dark").
QString logoVariantName(LogoVariant variant);

} // namespace kestrano
