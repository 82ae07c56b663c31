// The reference for start-up time and memory: the smallest Qt 6 Widgets
// program that shows a window of the calculator's client size with one
// label. It links nothing of ours and carries no probe, so what the outside
// watcher sees is what Qt itself costs.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(336, 458);
    QLabel label(QStringLiteral("Kestrano"), &window);
    window.show();
    return QApplication::exec();
}
