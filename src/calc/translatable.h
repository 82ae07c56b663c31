#pragma once

// Marks a text the window shows in the user's language: it stands for the
// text itself, written in Czech, the window's own language. The window looks
// the text up under `context` among its translations; the translation tools
// collect every text marked this way (as they collect QT_TRANSLATE_NOOP), so
// the layers below the window need no Qt.
//   KESTRANO_TRANSLATABLE("Form1", "Zóna") -> "Zóna"
#define KESTRANO_TRANSLATABLE(context, text) text

namespace kestrano {

/// The translation context of every text of the window.
inline constexpr const char* kWindowTextContext = "Form1";

} // namespace kestrano
