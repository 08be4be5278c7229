/*
 * Tests lengths that carry their own unit and the margins dialog that edits four of them. A test
 * fills a CmnPrintMargins, builds the dialog from it, lets an answerer act on the open dialog, and
 * reads the result back from m_margins. The unit shown comes from the shared system settings, so
 * it is set before the dialog is built and put back after the test.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnprintmargins.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

class TestPrintMargins : public QObject
{
    Q_OBJECT

    int m_savedUnits = 0;

private slots:
    // The settings object is shared, so a unit changed by one test would otherwise leak into the
    // next.
    void init() { m_savedUnits = CmnGetSystemSettings().measurementUnits; }
    void cleanup()
    {
        CmnGetSystemSettings().measurementUnits = m_savedUnits;
        CmnSetDialogAnswerer();
    }

    void lengthConversions_data()
    {
        // Units are numbered 0 for inches, 1 for centimetres and 2 for millimetres, as the row
        // names and values show.
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("target");
        QTest::addColumn<double>("converted");
        QTest::addColumn<double>("dotsAt600");
        QTest::newRow("mm to inches") << 2 << 25.4 << 0 << 1.0 << 600.0;
        QTest::newRow("inches to cm") << 0 << 2.0 << 1 << 5.08 << 1200.0;
        // 1.5 cm is 1.5 / 2.54 inches, which at 600 dots per inch makes about 354.33 dots. InDots
        // must keep the fraction to come within the 1e-9 allowed.
        QTest::newRow("cm to mm") << 1 << 1.5 << 2 << 15.0 << 1.5 * 600 / 2.54;
        QTest::newRow("same unit") << 1 << 3.0 << 1 << 3.0 << 3.0 * 600 / 2.54;
    }

    void lengthConversions()
    {
        QFETCH(int, unit);
        QFETCH(double, value);
        QFETCH(int, target);
        QFETCH(double, converted);
        QFETCH(double, dotsAt600);
        CmnLength length{unit, value};
        QVERIFY(qAbs(length.InDots(600) - dotsAt600) < 1e-9);
        length.ConvertTo(target);
        QCOMPARE(length.unit, target);
        QVERIFY(qAbs(length.value - converted) < 1e-9);
        // The same length, whatever unit it is written in.
        QVERIFY(qAbs(length.InDots(600) - dotsAt600) < 1e-9);
    }

    void millimetresShownToAnInchesUser()
    {
        CmnGetSystemSettings().measurementUnits = 0;
        CmnPrintMargins margins;
        margins.usePrinterDefaults = false;
        // Mixed units on purpose: 25.4 mm is 1 inch, 12.7 mm is 0.5, 10 mm is about 0.3937, and
        // 2.54 cm is 1 again.
        margins.left = {2, 25.4};
        margins.top = {2, 12.7};
        margins.right = {2, 10.0};
        margins.bottom = {1, 2.54};
        CCmnPrintMarginsDialog dialog(margins);
        QStringList shown;
        CmnSetDialogAnswerer([&](QDialog &) {
            for (CCmnMetricWidget *spinBox : dialog.SpinBoxes())
                shown << QStringLiteral("%1 %2-%3 %4 %5")
                             .arg(spinBox->text())
                             .arg(spinBox->minimum())
                             .arg(spinBox->maximum())
                             .arg(spinBox->decimals())
                             .arg(spinBox->isEnabled() ? "on" : "off");
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        // Rows: left, right, top, bottom.
        QCOMPARE(shown, QStringList({"1.000in 0-50 3 on", "0.394in 0-50 3 on", "0.500in 0-50 3 on",
                                     "1.000in 0-50 3 on"}));
        const CmnPrintMargins &read = dialog.m_margins;
        // The bottom margin went in as centimetres and the others as millimetres; accepting the
        // dialog must bring them all back in the user's unit.
        for (const CmnLength &length : {read.left, read.top, read.right, read.bottom})
            QCOMPARE(length.unit, 0);
        QVERIFY(qAbs(read.left.value - 1.0) < 1e-12);
        // The field shows 0.394, but the value must still be 10 / 25.4 to within 1e-12. A length
        // read back from the three decimals on screen would be off by about 0.0003 and fail.
        QVERIFY(qAbs(read.right.value - 10.0 / 25.4) < 1e-12);
        QVERIFY(qAbs(read.bottom.value - 1.0) < 1e-12);
        QVERIFY(!read.usePrinterDefaults);
    }

    void anEditedLengthIsReadInTheUsersUnit()
    {
        CmnGetSystemSettings().measurementUnits = 1;
        CmnPrintMargins margins;
        margins.usePrinterDefaults = false;
        CCmnPrintMarginsDialog dialog(margins);
        CmnSetDialogAnswerer([&](QDialog &) {
            // Index 2, because the boxes run left, right, top, bottom, unlike the left, top,
            // right, bottom order in which other tests here fill the margins.
            dialog.SpinBoxes().at(2)->setValue(3.25); // top
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_margins.top.unit, 1);
        QCOMPARE(dialog.m_margins.top.value, 3.25);
        QCOMPARE(dialog.m_margins.left.unit, 1);
        // Left was not edited, yet it too must arrive in centimetres, with its starting value
        // intact.
        QVERIFY(qAbs(dialog.m_margins.left.value - 1.0) < 1e-12);
    }

    void cancelLeavesTheCopyAlone()
    {
        CmnPrintMargins margins;
        CCmnPrintMarginsDialog dialog(margins);
        CmnSetDialogAnswerer([&](QDialog &) {
            // Clears the tick before rejecting; m_margins must still say true, so a click may not
            // write through to it before the dialog is accepted.
            dialog.UseDefaultCheckBox()->setChecked(false);
            return int(QDialog::Rejected);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Rejected));
        QVERIFY(dialog.m_margins.usePrinterDefaults);
    }

    void enablingRule_data()
    {
        QTest::addColumn<bool>("useDefault");
        QTest::addColumn<bool>("fullPage");
        QTest::addColumn<bool>("defaultEnabled");
        QTest::addColumn<bool>("lengthsEnabled");
        // Full page switches off both the default box and the lengths. Without it the default box
        // stays usable, and its tick alone decides about the lengths.
        QTest::newRow("own margins") << false << false << true << true;
        QTest::newRow("printer's margins") << true << false << true << false;
        QTest::newRow("full page") << false << true << false << false;
        QTest::newRow("full page over printer's") << true << true << false << false;
    }

    void enablingRule()
    {
        QFETCH(bool, useDefault);
        QFETCH(bool, fullPage);
        QFETCH(bool, defaultEnabled);
        QFETCH(bool, lengthsEnabled);
        CmnPrintMargins margins;
        // Starts from the opposite values because setChecked signals a change just when the state
        // differs; starting from the final state would leave the dialog's handlers untested.
        margins.usePrinterDefaults = !useDefault;
        margins.fullPage = !fullPage;
        CCmnPrintMarginsDialog dialog(margins);
        // Reached by the user's clicks, from the opposite state.
        dialog.UseDefaultCheckBox()->setChecked(!useDefault);
        dialog.FullPageCheckBox()->setChecked(!fullPage);
        // The default box may be disabled at this point, since "own margins" starts with full page
        // ticked. setChecked still works then, where a mouse click would do nothing.
        dialog.UseDefaultCheckBox()->setChecked(useDefault);
        dialog.FullPageCheckBox()->setChecked(fullPage);
        QCOMPARE(dialog.UseDefaultCheckBox()->isEnabled(), defaultEnabled);
        // A disabled check box keeps its tick.
        QCOMPARE(dialog.UseDefaultCheckBox()->isChecked(), useDefault);
        for (CCmnMetricWidget *spinBox : dialog.SpinBoxes())
            QCOMPARE(spinBox->isEnabled(), lengthsEnabled);
        for (CCmnLabel *label : dialog.Labels())
            QCOMPARE(label->isEnabled(), lengthsEnabled);
    }

    void rowsAndTexts()
    {
        // Braces keep this from being parsed as the declaration of a function.
        CCmnPrintMarginsDialog dialog{CmnPrintMargins()};
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Margins"));
        QCOMPARE(dialog.m_helpPageName, QStringLiteral("CCmnPrintMarginsDialog.html"));
        QStringList labels;
        for (CCmnLabel *label : dialog.Labels()) {
            labels << label->text();
            // The cast gives null for a label without a buddy as well as for one tied to another
            // kind of widget, so both cases fail.
            QVERIFY(qobject_cast<CCmnMetricWidget *>(label->buddy()));
        }
        QCOMPARE(labels, QStringList({"Left:", "Right:", "Top:", "Bottom:"}));
    }
};

RM_TEST(TestPrintMargins);
#include "tst_printmargins.moc"
