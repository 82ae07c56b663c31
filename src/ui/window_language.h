#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string_view>

class QTranslator;

namespace kestrano {

/// The languages the window speaks. Czech is its own; English is a translation.
enum class WindowLanguage { Czech, English };

// The language for the desktop's UI languages, most preferred first, as Qt
// lists them ("cs-CZ", "en-GB", ...): Czech when the first is Czech or
// Slovak or when the desktop sets none (the C or POSIX locale), else English.
//   {"sk-SK", "en-US"} -> Czech     {"C"} -> Czech     {} -> Czech
//   {"en-GB", "cs-CZ"} -> English   {"de-DE"} -> English
WindowLanguage desktopLanguage(const QStringList& uiLanguages);

/// What the program's arguments say about the language.
struct LanguageOption {
    std::optional<WindowLanguage> language; ///< empty: follow the desktop
    QString error; ///< why the arguments are wrong; empty when they are fine
};

// The language named by the last `--lang CODE` or `--lang=CODE` among the
// program's arguments (the first is the program's name); CODE is cs or en.
//   {"kestrano", "--lang", "en"}           -> English
//   {"kestrano", "--lang=cs", "--lang=en"} -> English
//   {"kestrano"}                           -> none
//   {"kestrano", "--lang", "de"}           -> error "unknown language "de" for --lang (cs or en)"
//   {"kestrano", "--lang"}                 -> error "--lang needs a language (cs or en)"
LanguageOption languageNamedByUser(const QStringList& arguments);

// Shows the window's texts in a language for as long as it lives: installs
// the built-in translation into the application, and removes it again when
// destroyed. Czech needs none. Create it before the window.
class WindowTranslation {
public:
    explicit WindowTranslation(WindowLanguage language);
    ~WindowTranslation();
    WindowTranslation(const WindowTranslation&) = delete;
    WindowTranslation& operator=(const WindowTranslation&) = delete;

    WindowLanguage language() const { return m_language; }

private:
    WindowLanguage m_language;
    std::unique_ptr<QTranslator> m_translator;
};

// A text of the window's design, as the installed translation has it; the
// text itself where there is no translation (Czech, a unit, a number).
//   English installed: "Kmitočet" -> "Frequency", "MHz" -> "MHz"
QString windowText(std::string_view designText);

} // namespace kestrano
