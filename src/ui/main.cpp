#include "application.h"
#include "main_window.h"

#include <QApplication>

// Starts the application (in the classic style unless the user names another
// with -style or QT_STYLE_OVERRIDE), creates the one window (which calculates
// its first results), shows it with the focus in ComboBoxF and runs until it
// is closed. Closing is never refused; the exit code is always 0.
int main(int argc, char* argv[])
{
    // Read before QApplication takes its own options out of argv.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString userStyle = kestrano::styleNamedByUser(arguments, qEnvironmentVariable("QT_STYLE_OVERRIDE"));

    QApplication application(argc, argv);
    kestrano::configureApplication(application, userStyle);

    kestrano::TForm1 Form1;
    Form1.show();
    QApplication::exec();
    return 0;
}
