// What a screen reader hears: accessible names built from caption and unit,
// the grid's cells and the labels' texts.

#include "input_combo_box.h"
#include "string_grid.h"
#include "window_driver.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTest>

using namespace kestrano;
using namespace kestrano::test;

class Accessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void fieldsAreNamedByCaptionAndUnit_data();
    void fieldsAreNamedByCaptionAndUnit();
    void eirpNameFollowsItsComputedUnit();
    void gridCellsAndLabelsExposeTheirTexts();
};

void Accessibility::fieldsAreNamedByCaptionAndUnit_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("frequency") << "ComboBoxF"
                               << "Kmitočet MHz";
    QTest::newRow("transmitter power") << "ComboBoxPTX"
                                       << "Výkon vysílače dBm";
    QTest::newRow("dish 2") << "ComboBoxDPar2"
                            << "Parabola Dmin cm";
    QTest::newRow("obstacle") << "ComboBoxFR"
                              << "Vzdálenost k překážce m";
    QTest::newRow("path loss") << "EditLoss"
                               << "Útlum trasy dB";
    QTest::newRow("field strength") << "EditIntenzity"
                                    << "Intenzita pole dBµV/m";
    QTest::newRow("received level in dBuV") << "LabelRxLevVolt"
                                            << "Rx Level dBµV";
}

void Accessibility::fieldsAreNamedByCaptionAndUnit()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    WindowDriver driver;
    QWidget* widget = driver.window().fields().widget(control.toStdString());
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(access != nullptr);
    QCOMPARE(widget->accessibleName(), name);
    // On Linux an editable combo box is read by the label it points to.
    const auto labels = access->relations(QAccessible::Label);
    if (qobject_cast<InputComboBox*>(widget) != nullptr) {
        QStringList labelNames; // ComboBoxFR is labelled by its group box as well
        for (const auto& [label, relation] : labels)
            labelNames << label->text(QAccessible::Name);
        QVERIFY2(labelNames.contains(name), qPrintable(labelNames.join(QLatin1Char('|'))));
        QCOMPARE(access->text(QAccessible::Value), driver.text(control.toStdString().c_str()));
    }
    else {
        QCOMPARE(access->text(QAccessible::Name), name);
    }
}

void Accessibility::eirpNameFollowsItsComputedUnit()
{
    WindowDriver driver;
    QWidget* eirp = driver.window().fields().widget("EditE1");
    QCOMPARE(QAccessible::queryAccessibleInterface(eirp)->text(QAccessible::Name), QStringLiteral("EIRP W"));
    driver.typeWhole("ComboBoxGA1", "20");
    QCOMPARE(driver.text("LabelEIRP1"), QStringLiteral("mW"));
    QCOMPARE(QAccessible::queryAccessibleInterface(eirp)->text(QAccessible::Name), QStringLiteral("EIRP mW"));
    QCOMPARE(QAccessible::queryAccessibleInterface(eirp)->text(QAccessible::Value), QStringLiteral("158,49"));
}

void Accessibility::gridCellsAndLabelsExposeTheirTexts()
{
    WindowDriver driver;
    QWidget* grid = driver.window().fields().widget("StringGrid1");
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(grid)->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("4,781"));
    QCOMPARE(table->cellAt(0, 3)->text(QAccessible::Name), QStringLiteral("9,562"));
    QCOMPARE(table->columnDescription(0), QStringLiteral("1"));
    QCOMPARE(table->rowDescription(0), QStringLiteral("Poloměr"));

    QWidget* rest = driver.window().fields().widget("LabelRestVal");
    QCOMPARE(QAccessible::queryAccessibleInterface(rest)->text(QAccessible::Name), QStringLiteral("4000m"));
}

QTEST_MAIN(Accessibility)
#include "tst_accessibility.moc"
