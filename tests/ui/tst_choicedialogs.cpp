/*
 * Runs the choice dialogs without a user. Each test fills in a dialog's public fields, installs an
 * answerer and calls Exec, which hands the built dialog to the answerer; the answerer inspects or
 * clicks the widgets and returns a result code. Checks mostly follow after Exec, on values the
 * answerer stored in captured locals, because QCOMPARE and QVERIFY leave with a plain return,
 * which a lambda returning int cannot do.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnchoicedialogs.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnwidgets.h"

#include <QGridLayout>

namespace {

// Records each ChoiceSelected call as an index and value pair, in order, so a test can check both
// how often it came and with what.
class Radios : public CCmnEnumRadioSelectDialog
{
public:
    void ChoiceSelected(int index, int value) override { selected << qMakePair(index, value); }
    QList<QPair<int, int>> selected;
};

class List : public CCmnEnumListSelectDialog
{
public:
    void ChoiceSelected(int index, int value) override { selected << qMakePair(index, value); }
    QList<QPair<int, int>> selected;
};

// Values are 10, 20, 30 and so on, never equal to their index, so a dialog that mixed up index and
// value would fail the checks.
QList<QPair<QString, int>> choices(int count)
{
    QList<QPair<QString, int>> list;
    for (int i = 0; i < count; ++i)
        list << qMakePair(QStringLiteral("Choice %1").arg(i + 1), 10 * (i + 1));
    return list;
}

} // namespace

class TestChoiceDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and data row, even a failed one. The answerers
    // capture a test's locals by reference, so none may stay installed once that test has
    // returned.
    void cleanup()
    {
        CmnSetDialogAnswerer();
        CmnSetMessageBoxAnswerer();
    }

    void radioColumns_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("perColumn");
        // Rows per column are the count divided by the columns, rounded up: 7 in 3 gives 3, so the
        // columns hold 3, 3 and 1. 6 in 4 gives 2, which uses up the buttons in three columns and
        // leaves the fourth empty.
        QTest::newRow("7 in 3") << 7 << 3 << QList<int>({3, 3, 1});
        QTest::newRow("6 in 4") << 6 << 4 << QList<int>({2, 2, 2});
        QTest::newRow("one column") << 4 << 1 << QList<int>({4});
        QTest::newRow("no columns count as one") << 3 << 0 << QList<int>({3});
    }
    void radioColumns()
    {
        QFETCH(int, count);
        QFETCH(int, columns);
        Radios dialog;
        dialog.m_choices = choices(count);
        dialog.m_columnCount = columns;
        QList<int> perColumn;
        CmnSetDialogAnswerer([&](QDialog &) {
            for (CCmnRadioButton *radio : dialog.RadioButtons()) {
                // The dialog may hold several grids, so the one that contains this button is
                // looked up; indexOf gives -1 for the others.
                QGridLayout *grid = nullptr;
                for (QGridLayout *candidate : dialog.findChildren<QGridLayout *>()) {
                    if (candidate->indexOf(radio) >= 0)
                        grid = candidate;
                }
                // Leaving early, here or at the row check below, leaves this button and those
                // after it uncounted, so the comparison after Exec fails.
                if (!grid)
                    return int(QDialog::Rejected);
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(grid->indexOf(radio), &row, &column, &rowSpan, &columnSpan);
                // Grows the list with zeros up to this column, so the count can be read and raised
                // below.
                while (perColumn.size() <= column)
                    perColumn << 0;
                // Filled from the top, in choice order.
                if (row != perColumn[column])
                    return int(QDialog::Rejected);
                ++perColumn[column];
            }
            return int(QDialog::Rejected);
        });
        dialog.Exec();
        QTEST(perColumn, "perColumn");
    }

    void radioSelection_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("checkedIndex"); // -1: none
        QTest::addColumn<int>("clickIndex");   // -1: none
        QTest::addColumn<int>("result");
        QTest::newRow("known value") << 20 << 1 << -1 << 20;
        QTest::newRow("known value, another picked") << 20 << 1 << 2 << 30;
        QTest::newRow("unknown value checks nothing and stays") << 25 << -1 << -1 << 25;
        QTest::newRow("unknown value, one picked") << 25 << -1 << 0 << 10;
    }
    void radioSelection()
    {
        QFETCH(int, selected);
        QFETCH(int, clickIndex);
        QFETCH(int, checkedIndex);
        Radios dialog;
        dialog.m_choices = choices(3);
        dialog.m_selectedValue = selected;
        // Stays -2 if the answerer never runs, which no data row expects; -1 means it ran and
        // found no button checked.
        int checked = -2;
        CmnSetDialogAnswerer([&](QDialog &) {
            checked = -1;
            for (int i = 0; i < dialog.RadioButtons().size(); ++i) {
                if (dialog.RadioButtons().at(i)->isChecked())
                    checked = i;
            }
            // Clicked only after the scan above, so checked holds the dialog's initial state and
            // not the pick.
            if (clickIndex >= 0)
                dialog.RadioButtons().at(clickIndex)->click();
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(checked, checkedIndex);
        QTEST(dialog.m_selectedValue, "result");
        // Only the preselection is reported through ChoiceSelected: with 20 preselected the list
        // is just {1, 20}, even in the row that then clicks the third button. An unknown value
        // reports nothing, click or no click.
        if (checkedIndex >= 0)
            QCOMPARE(dialog.selected, (QList<QPair<int, int>>{{checkedIndex, selected}}));
        else
            QVERIFY(dialog.selected.isEmpty());
    }

    void doubleClickAccepts()
    {
        Radios dialog;
        dialog.m_choices = choices(3);
        dialog.m_selectedValue = 10;
        bool closedByDoubleClick = false;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            CCmnRadioButton *third = dialog.RadioButtons().at(2);
            // As the user does it: the first click of the pair checks the button.
            QTest::mouseClick(third, Qt::LeftButton, Qt::NoModifier, third->rect().center());
            QTest::mouseDClick(third, Qt::LeftButton, Qt::NoModifier, third->rect().center());
            // Read before the answerer returns, to show that the double click itself closed the
            // dialog. The Rejected returned next must not override that, so Exec still gives
            // Accepted.
            closedByDoubleClick = !shown.isVisible() && shown.result() == QDialog::Accepted;
            return int(QDialog::Rejected);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QVERIFY(closedByDoubleClick);
        QCOMPARE(dialog.m_selectedValue, 30);
    }

    void headerLinks_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("opensLinks");
        QTest::newRow("link") << "See <a href=\"https://example.org/\">the site</a>" << true;
        QTest::newRow("plain") << "Choose what to do" << false;
        // Upper-case markup is expected to leave link opening off.
        QTest::newRow("other case") << "See <A HREF=\"x\">x</A>" << false;
    }
    void headerLinks()
    {
        QFETCH(QString, header);
        QFETCH(bool, opensLinks);
        Radios dialog;
        dialog.m_choices = choices(2);
        dialog.m_headerText = header;
        // The footer gets the same text, so both labels are held to the same rule.
        dialog.m_footerText = header;
        CmnSetDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
        dialog.Exec();
        QVERIFY(dialog.HeaderLabel());
        QCOMPARE(dialog.HeaderLabel()->text(), header);
        QCOMPARE(dialog.HeaderLabel()->openExternalLinks(), opensLinks);
        QCOMPARE(dialog.FooterLabel()->openExternalLinks(), opensLinks);
    }

    void checkBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("value");
        QTest::newRow("no text: none, value untouched") << QString() << false << true;
        QTest::newRow("text, left ticked") << "Show at start-up" << false << true;
        QTest::newRow("text, unticked") << "Show at start-up" << true << false;
    }
    void checkBox()
    {
        QFETCH(QString, text);
        QFETCH(bool, tick);
        Radios dialog;
        dialog.m_choices = choices(2);
        dialog.m_checkBoxText = text;
        // Starts as true, so the row without a text shows the value is left alone, and the click
        // in the last row, which clears the box, shows it is read back as false.
        dialog.m_checkBoxValue = true;
        CmnSetDialogAnswerer([&](QDialog &) {
            if (tick && dialog.CheckBox())
                dialog.CheckBox()->click();
            return int(QDialog::Accepted);
        });
        dialog.Exec();
        QCOMPARE(dialog.CheckBox() != nullptr, !text.isEmpty());
        QVERIFY(dialog.findChildren<QCheckBox *>().size() == (text.isEmpty() ? 0 : 1));
        QTEST(dialog.m_checkBoxValue, "value");
    }

    void listChoiceSlots()
    {
        List dialog;
        dialog.m_choices = choices(3);
        dialog.m_selectedValue = 20;
        int currentAtStart = -1;
        CmnSetDialogAnswerer([&](QDialog &) {
            currentAtStart = dialog.ListWidget()->currentRow();
            // Reported as {2, 30}, after the {1, 20} of the preselection.
            dialog.ListWidget()->setCurrentRow(2);
            {
                // While the blocker lives, neither the row change nor the double click may be
                // reported or close the dialog. The list itself still moves to row 0, which makes
                // the next setCurrentRow(2) a real change and gives the second {2, 30}.
                CCmnSlotBlocker blocker(&dialog);
                dialog.ListWidget()->setCurrentRow(0);
                dialog.Slot_itemDoubleClicked_ListWidget(dialog.ListWidget()->item(0));
            }
            dialog.ListWidget()->setCurrentRow(2);
            // Accepts the dialog without another ChoiceSelected call, hence three entries in all,
            // and Exec returns Accepted despite the Rejected below.
            dialog.Slot_itemDoubleClicked_ListWidget(dialog.ListWidget()->item(2));
            return int(QDialog::Rejected);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(currentAtStart, 1);
        QCOMPARE(dialog.selected, (QList<QPair<int, int>>{{1, 20}, {2, 30}, {2, 30}}));
        QCOMPARE(dialog.m_selectedValue, 30);
    }

    void sampleChoiceShowsDescriptions()
    {
        CCmnInbuiltSampleSelectDialog dialog;
        dialog.m_choices = choices(2);
        // Matched to the choices by index, so both lists need the same order.
        dialog.m_descriptions = QStringList({QStringLiteral("A small family."), QStringLiteral("Royal houses.")});
        dialog.m_selectedValue = 10;
        QStringList shown;
        CmnSetDialogAnswerer([&](QDialog &) {
            // Taken before any row change: the preselected choice's description must already be
            // showing.
            shown << dialog.DescriptionBox()->toPlainText();
            dialog.ListWidget()->setCurrentRow(1);
            shown << dialog.DescriptionBox()->toPlainText();
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(shown, QStringList({"A small family.", "Royal houses."}));
        QCOMPARE(dialog.m_selectedValue, 20);
    }
};

// Registers the class during static initialization, before main looks through the registry.
RM_TEST(TestChoiceDialogs);
#include "tst_choicedialogs.moc"
