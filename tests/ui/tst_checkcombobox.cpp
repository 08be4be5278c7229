#include "tests/support/testsupport.h"

#include "ui/cmncheckcombobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>

namespace {

using Rows = QVector<int>;

// Remembers the plain rows the user toggled.
class RecordingCombo : public CCmnCheckComboBox
{
public:
    using CCmnCheckComboBox::CCmnCheckComboBox;
    QStringList toggled;

protected:
    void ItemToggled(int row, bool checked) override
    {
        toggled << QStringLiteral("%1:%2").arg(row).arg(checked ? "on" : "off");
    }
};

// 0 a heading, 1 and 3 counted, 2 plain, 4 and 5 groups, 6 a group with a
// member beyond the rows.
void fill(CCmnCheckComboBox &combo)
{
    combo.AddItem(QStringLiteral("Colours"), CmnCheckComboNotCheckable);
    combo.AddItem(QStringLiteral("Red"), CmnCheckComboCounted);
    combo.AddItem(QStringLiteral("Green"));
    combo.AddItem(QStringLiteral("Blue"), CmnCheckComboCounted);
    combo.AddGroup(QStringLiteral("Red and Blue"), {3, 1});
    combo.AddGroup(QStringLiteral("All"), {1, 2, 3});
    combo.AddGroup(QStringLiteral("Broken"), {2, 99});
}

void clickRow(CCmnCheckComboBox &combo, int row)
{
    QAbstractItemView *view = combo.view();
    const QRect rect = view->visualRect(combo.model()->index(row, 0));
    QVERIFY(rect.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

} // namespace

class TestCheckComboBox : public QObject
{
    Q_OBJECT

private slots:
    // Clicks in the open list, one after another: the rows checked after
    // each, the summary, and the groups marked.
    void clicks_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Rows>("checked");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<Rows>("groups"); // groups marked checked
        QTest::addColumn<QString>("toggled");
    }
    void clicks()
    {
        struct Step
        {
            int row;
            Rows checked;
            const char *summary;
            Rows groups;
            const char *toggled;
        };
        const Step steps[] = {
            {2, {2}, "Green", {}, "2:on"},
            // A group checks its members only.
            {4, {1, 3}, "Red and Blue", {4}, ""},
            // Its members and one more are the other group.
            {2, {1, 2, 3}, "All", {5}, "2:on"},
            // A heading is no item.
            {0, {1, 2, 3}, "All", {5}, ""},
            {3, {1, 2}, "Red; Green", {}, "3:off"},
            // A group clicked while not all its members are checked.
            {5, {1, 2, 3}, "All", {5}, ""},
            // Unchecking a checked group unchecks its members.
            {5, {}, "", {}, ""},
            // A member beyond the rows is passed over; the group never matches.
            {6, {2}, "Green", {}, ""},
            {1, {1, 2}, "Red; Green", {}, "1:on"},
        };

        QWidget window;
        RecordingCombo combo(&window, true, QStringLiteral("; "));
        fill(combo);
        window.show();
        combo.showPopup();
        QVERIFY(combo.view()->isVisible());
        for (const Step &step : steps) {
            combo.toggled.clear();
            clickRow(combo, step.row);
            const QByteArray where = QByteArray("after clicking row ") + QByteArray::number(step.row);
            QVERIFY2(combo.view()->isVisible(), where.constData());
            QCOMPARE(combo.CheckedRows(true, true), step.checked);
            QCOMPARE(combo.currentText(), QString::fromUtf8(step.summary));
            QCOMPARE(combo.toolTip(), QString::fromUtf8(step.summary));
            QCOMPARE(combo.lineEdit()->cursorPosition(), 0);
            Rows marked;
            for (int row : {4, 5, 6})
                if (combo.IsChecked(row))
                    marked << row;
            QCOMPARE(marked, step.groups);
            QCOMPARE(combo.toggled.join(QLatin1Char(',')), QString::fromUtf8(step.toggled));
        }
        combo.hidePopup();
    }

    void checkedRows_data()
    {
        QTest::addColumn<bool>("checkedOnly");
        QTest::addColumn<bool>("allItems");
        QTest::addColumn<Rows>("rows");
        // Red (1) and Green (2) are checked.
        QTest::newRow("checked, all") << true << true << Rows{1, 2};
        QTest::newRow("checked, counted") << true << false << Rows{1};
        QTest::newRow("every plain row") << false << true << Rows{1, 2, 3};
        QTest::newRow("every counted row") << false << false << Rows{1, 3};
    }
    void checkedRows()
    {
        QFETCH(bool, checkedOnly);
        QFETCH(bool, allItems);
        QFETCH(Rows, rows);
        CCmnCheckComboBox combo;
        fill(combo);
        combo.CheckRows({1, 2, 0, 4, -1, 50});
        QCOMPARE(combo.CheckedRows(checkedOnly, allItems), rows);
        QVERIFY(!combo.IsChecked(0));
        QVERIFY(!combo.IsChecked(99));
        QCOMPARE(combo.currentText(), QStringLiteral("Red, Green"));
    }

    void selectOnlyAndUncheck()
    {
        CCmnCheckComboBox combo;
        fill(combo);
        combo.CheckRows({2});
        combo.SelectOnly({1, 3});
        QCOMPARE(combo.CheckedRows(true, true), (Rows{1, 3}));
        QVERIFY(combo.IsChecked(4));
        QCOMPARE(combo.currentText(), QStringLiteral("Red and Blue"));
        combo.UncheckRows({3});
        QCOMPARE(combo.currentText(), QStringLiteral("Red"));
        QVERIFY(!combo.IsChecked(4));

        // Without the summary flag nothing of the summary is touched.
        combo.SetSummaryFlag(false);
        combo.CheckRows({3});
        QCOMPARE(combo.currentText(), QStringLiteral("Red"));
        QVERIFY(!combo.IsChecked(4));
        QCOMPARE(combo.CheckedRows(true, true), (Rows{1, 3}));
    }

    // Rows added through the plain combo-box calls have entries; rows
    // without one take the model's defaults and are never counted.
    void rowsWithoutEntries()
    {
        CCmnCheckComboBox combo;
        combo.addItem(QStringLiteral("Plain"));
        combo.model()->insertRows(1, 1);
        combo.CheckModel()->SetDefaults(QStringLiteral("(none)"), 0, {});
        QCOMPARE(combo.itemText(1), QStringLiteral("(none)"));
        combo.CheckRows({0, 1});
        QCOMPARE(combo.CheckedRows(true, true), Rows{0});
        QVERIFY(!combo.IsChecked(1));
        QCOMPARE(combo.model()->data(combo.model()->index(1, 0), Qt::CheckStateRole), QVariant());
        QCOMPARE(combo.model()->data(combo.model()->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }
};

RM_TEST(TestCheckComboBox);
#include "tst_checkcombobox.moc"
