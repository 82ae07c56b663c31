#pragma once

#include <QString>
#include <QStringList>

class QApplication;

namespace kestrano {

// The widget style the user named: the last `-style NAME` or `-style=NAME`
// (also with two dashes) among the program's arguments, else the
// QT_STYLE_OVERRIDE value; empty when the user named none.
//   {"kestrano", "-style", "fusion"}, ""        -> "fusion"
//   {"kestrano", "--style=Windows"}, "fusion"   -> "Windows"
//   {"kestrano"}, ""                            -> ""
QString styleNamedByUser(const QStringList& arguments, const QString& styleOverride);

// Sets up the application object before the window is created: its name,
// version and desktop entry, the icon, hints that appear after 500 ms, and
// the widget style: the one the user named when it is installed, else the
// classic 3-D style.
void configureApplication(QApplication& application, const QString& userStyle = {});

} // namespace kestrano
