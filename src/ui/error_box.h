#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QMessageBox;
class QWidget;

namespace kestrano {

/// Receives the message of every error that escapes an event handler. The
/// application shows it in its standard error box; tests record it.
using ErrorReporter = std::function<void(const std::string& message)>;

// The application's standard error box for a message, not yet shown: title
// "Kestrano Ombrix", the error icon, one OK button, the message with the
// period rule applied, modal to the whole application.
//   "Floating point overflow" -> text "Floating point overflow."
std::unique_ptr<QMessageBox> makeErrorBox(QWidget* owner, std::string_view message);

/// Ends any mouse capture, then shows the standard error box and waits for OK.
void showErrorBox(QWidget* owner, std::string_view message);

/// The standard reporter: shows the box owned by the given window.
ErrorReporter standardErrorReporter(QWidget* owner);

/// Runs an event handler; an error escaping it goes to the reporter, and
/// the application goes on. Qt must never see an exception.
template <class Handler> void reportErrors(const ErrorReporter& report, Handler&& handler) noexcept
{
    try {
        try {
            std::forward<Handler>(handler)();
        }
        catch (const std::exception& error) {
            report(error.what());
        }
        catch (...) {
            report("Unknown error");
        }
    }
    catch (...) {
        // A reporter that fails itself has nobody left to tell.
    }
}

} // namespace kestrano
