/*
 * Tests that a named items list control passes button clicks and list signals on to the right
 * virtual operations. RecordingList overrides those operations to write their names into a list,
 * which the tests compare with the expected calls. Buttons are tried one at a time, list signals
 * by changing the current row and by emitting a double click.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnnameditemslist.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// Records which operation each widget reached.
class RecordingList : public CCmnNamedItemsListCtrl
{
public:
    using CCmnNamedItemsListCtrl::CCmnNamedItemsListCtrl;
    QStringList calls;

protected:
    // The overrides do not call the base class, so a test sees only that an operation was reached
    // and the list widget stays unchanged.
    void AddItem() override { calls << QStringLiteral("add"); }
    void DeleteItem() override { calls << QStringLiteral("delete"); }
    void RenameItem() override { calls << QStringLiteral("rename"); }
    void UpdateItem() override { calls << QStringLiteral("update"); }
    void CurrentRowChanged(int row) override { calls << QStringLiteral("current %1").arg(row); }
    void ItemDoubleClicked(int row) override { calls << QStringLiteral("double %1").arg(row); }
    void MoveItemUp() override { calls << QStringLiteral("up"); }
    void MoveItemDown() override { calls << QStringLiteral("down"); }
    void ToggleItemTag() override { calls << QStringLiteral("tag"); }
};

} // namespace

class TestNamedItemsList : public QObject
{
    Q_OBJECT

private slots:
    void buttonsReachTheirOperations_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("call");
        // The position in this list is the button index, so the order must match the fields array
        // in the test below.
        const QStringList calls{"add", "delete", "rename", "update", "up", "down", "tag"};
        for (int i = 0; i < calls.size(); ++i)
            QTest::newRow(qPrintable(calls.at(i))) << i << calls.at(i);
    }
    void buttonsReachTheirOperations()
    {
        QFETCH(int, button);
        QFETCH(QString, call);
        QListWidget list;
        QPushButton pushButtons[7];
        CCmnNamedItemsListCtrl::Buttons buttons;
        // Pointers to the members of the structure, so a loop can fill them by index.
        QAbstractButton **fields[] = {&buttons.add,    &buttons.remove,   &buttons.rename,   &buttons.update,
                                     &buttons.moveUp, &buttons.moveDown, &buttons.toggleTag};
        for (int i = 0; i < 7; ++i)
            *fields[i] = &pushButtons[i];
        RecordingList control(&list, buttons);
        pushButtons[button].click();
        // Comparing the whole list also shows that the click reached no other operation.
        QCOMPARE(control.calls, QStringList{call});
    }

    void listSignals()
    {
        QListWidget list;
        list.addItems({"first", "second", "third"});
        // Buttons the list does not have are no trouble.
        RecordingList control(&list, CCmnNamedItemsListCtrl::Buttons());
        list.setCurrentRow(2);
        emit list.itemDoubleClicked(list.item(1));
        // The signal carries an item, but the operation receives its row: item(1) arrives as
        // "double 1".
        QCOMPARE(control.calls, QStringList({"current 2", "double 1"}));

        // An item in no row of the list: nothing.
        control.calls.clear();
        QListWidget other;
        other.addItem(QStringLiteral("elsewhere"));
        // This item belongs to no list widget at all, unlike the one above, which is in another
        // list.
        QListWidgetItem loose(QStringLiteral("loose"));
        control.Slot_itemDoubleClicked(other.item(0));
        control.Slot_itemDoubleClicked(&loose);
        control.Slot_itemDoubleClicked(nullptr);
        QCOMPARE(control.calls, QStringList());
    }
};

RM_TEST(TestNamedItemsList);
#include "tst_nameditemslist.moc"
