// The reference for start-up time and memory: a bare Qt 6 window with one
// widget, built by the same CMake with the same flags as the calculator.

#include "first_frame_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Kestrano")));
    window.resize(336, 458);
    kestrano::installFirstFrameProbe(window);
    window.show();
    return QApplication::exec();
}
