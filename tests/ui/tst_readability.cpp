// What the user can read: texts written by the program show from their first
// character.

#include "input_combo_box.h"
#include "window_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace kestrano;
using namespace kestrano::test;

namespace {

/// The text box that shows a field's text.
QLineEdit* textBoxOf(TForm1& window, const std::string& control)
{
    QWidget* widget = window.fields().widget(control);
    if (auto* box = qobject_cast<InputComboBox*>(widget))
        return box->lineEdit();
    return qobject_cast<QLineEdit*>(widget);
}

/// The leftmost `width` columns of what the text box shows.
QImage leftEdge(QLineEdit* edit, int width)
{
    return edit->grab().toImage().copy(0, 0, width, edit->height());
}

} // namespace

class Readability : public QObject {
    Q_OBJECT

private slots:
    void writtenTextShowsFromItsStart_data();
    void writtenTextShowsFromItsStart();
    void emptiedFrequencyShowsTheWholeDiameter();
};

void Readability::writtenTextShowsFromItsStart_data()
{
    QTest::addColumn<QString>("control");
    for (const std::string& name : fieldNames())
        if (name.starts_with("ComboBox") || name.starts_with("Edit"))
            QTest::newRow(name.c_str()) << QString::fromStdString(name);
}

// A long text written by the program into a box that is not being typed
// into shows its first characters at the left edge, as a short one does.
void Readability::writtenTextShowsFromItsStart()
{
    QFETCH(QString, control);
    const std::string name = control.toStdString();
    WindowDriver driver;
    // The focus is somewhere else.
    driver.combo(name == "ComboBoxF" ? "ComboBoxD" : "ComboBoxF")->setFocus();
    QLineEdit* edit = textBoxOf(driver.window(), name);
    QVERIFY(edit != nullptr);

    const QString start = QStringLiteral("9,5");
    driver.window().fields().setText(name, start.toStdString());
    const int width = edit->fontMetrics().horizontalAdvance(start);
    const QImage shortText = leftEdge(edit, width);
    driver.window().fields().setText(name, "9,549E11 is far too long for this box");
    QCOMPARE(leftEdge(edit, width), shortText);
}

// Emptying the frequency makes the dish diameter 9,549E11: the box must show
// its "9", not ",549E11".
void Readability::emptiedFrequencyShowsTheWholeDiameter()
{
    WindowDriver driver;
    QLineEdit* dish = textBoxOf(driver.window(), "ComboBoxDPar");
    const int width = dish->fontMetrics().horizontalAdvance(QStringLiteral("9,5"));
    driver.clearWhole("ComboBoxF");
    QCOMPARE(driver.text("ComboBoxDPar"), QStringLiteral("9,549E11"));
    const QImage shown = leftEdge(dish, width);
    driver.window().fields().setText("ComboBoxDPar", "9,5");
    QCOMPARE(shown, leftEdge(dish, width));
}

QTEST_MAIN(Readability)
#include "tst_readability.moc"
