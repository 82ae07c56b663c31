#include "application.h"
#include "main_window.h"

#include <QApplication>

// Starts the application, creates the one window (which calculates its first
// results), shows it with the focus in ComboBoxF and runs until it is
// closed. Closing is never refused; the exit code is always 0.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    kestrano::configureApplication(application);

    kestrano::TForm1 Form1;
    Form1.show();
    QApplication::exec();
    return 0;
}
