/*
 * Checks how a host widget switches between components that share one page area, a set of tool
 * widgets and a menu. A Fixture registers two recording components, five selector entries, tool
 * widgets and menu items; a test then selects by name or through a combo box and compares the
 * page, the tools, the menu and the calls the components noted. Components are addressed by the
 * order in which they were added, entries by their position, which is also what a successful
 * selection returns. The last test leaves the host aside and drives the menu rebuilding of the
 * main window base directly.
 */
#include "tests/support/testsupport.h"

#include "ui/cmninterfacehost.h"
#include "ui/cmnmainwindowex.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

namespace {

// A component with a page of its own that may refuse names and records
// what it is told.
class TestComponent : public CCmnInterfaceComponent
{
public:
    explicit TestComponent(const QString &id) : page(new QLabel(id)) {}
    ~TestComponent() override
    {
        // Once the page has a parent, Qt deletes it along with that parent, so it is freed here
        // only while nobody has adopted it.
        if (!page->parent())
            delete page;
    }
    bool Activate(const QString &name, const QString &caption) override
    {
        // The call is noted before the verdict, so a refused name leaves a trace in calls too.
        calls << QStringLiteral("activate %1 (%2)").arg(name, caption);
        return !refused.contains(name);
    }
    QWidget *Widget() override { return page; }
    void SetActive(bool active) override
    {
        // A bool fills %1 as a number, hence "active 1" and "active 0" in the expected lists.
        calls << QStringLiteral("active %1").arg(active);
        CCmnInterfaceComponent::SetActive(active);
    }

    QLabel *page;
    QStringList calls;
    QStringList refused;
};

// Notes a change as "text|name", for example "changed|a1", then lets the base class go on as
// usual.
class RecordingHost : public CCmnInterfaceHostWidget
{
public:
    QStringList changes;

protected:
    void ComponentChanged(const QString &text, const QString &name) override
    {
        changes << text + QLatin1Char('|') + name;
        CCmnInterfaceHostWidget::ComponentChanged(text, name);
    }
};

// Flattens a menu to its texts, with "-" for a separator, so a whole menu compares in one step. A
// submenu appears under its title.
QStringList entries(const QMenu *menu)
{
    QStringList list;
    for (const QAction *action : menu->actions())
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

// Component A shows "a1" and "a2", component B shows "b" and "*" (every
// record of B matches that name); A has a tool
// widget for every name and one for "a2"; B one for "b". The Edit menu gets
// A's "Cut" under "a1", B's "Paste", a separator and "Undo" under any name,
// and ends with the fixed "Select All".
struct Fixture
{
    Fixture()
    {
        host.m_changeText = QStringLiteral("changed");
        a = QSharedPointer<TestComponent>::create(QStringLiteral("page A"));
        b = QSharedPointer<TestComponent>::create(QStringLiteral("page B"));
        // The order matters: A becomes component 0 and B component 1, the numbers used by the
        // calls below.
        host.AddComponent(a);
        host.AddComponent(b);
        host.AddSelectorEntry(QStringLiteral("Alpha one"), QStringLiteral("a1"), 0);
        host.AddSelectorEntry(QStringLiteral("Alpha two"), QStringLiteral("a2"), 0);
        host.AddSelectorEntry(QStringLiteral("Beta"), QStringLiteral("b"), 1);
        // Component 7 is never added, so this entry can be listed but not selected. It still takes
        // position 3, which puts "*" at 4.
        host.AddSelectorEntry(QStringLiteral("Lost"), QStringLiteral("lost"), 7);
        host.AddSelectorEntry(QStringLiteral("Everything"), QStringLiteral("*"), 1);
        aEvery = new QLabel(&host);
        aTwo = new QLabel(&host);
        bOnly = new QLabel(&host);
        host.AddToolWidget(0, {QStringLiteral("*")}, aEvery);
        host.AddToolWidget(0, {QStringLiteral("a2")}, aTwo);
        host.AddToolWidget(1, {QStringLiteral("b")}, bOnly);
        // Items are filed under the menu's name before the menu itself is registered below; the
        // two meet through the text "Edit".
        host.AddMenuItems(0, {QStringLiteral("a1")}, QStringLiteral("Edit"), {{&cut}});
        host.AddMenuItems(1, {QStringLiteral("*")}, QStringLiteral("Edit"), {{&paste}, {nullptr, nullptr, true}, {&undo}});
        // No menu is registered under this name, so "Cut" must not turn up in Edit when "b" is
        // selected.
        host.AddMenuItems(1, {QStringLiteral("b")}, QStringLiteral("Other menu"), {{&cut}});
        host.AddMenu(QStringLiteral("Edit"), &edit, {{&selectAll}});
        // Added behind the host's back. It is in none of the expected lists, which shows that a
        // selection clears the menu before filling it.
        edit.addAction(QStringLiteral("stale"));
    }
    // Which tool widgets are shown: A's for every name, A's for "a2", B's.
    QList<bool> tools() const { return {!aEvery->isHidden(), !aTwo->isHidden(), !bOnly->isHidden()}; }

    // Members are destroyed in reverse order: the actions and the menu go first, the host with its
    // child labels last.
    RecordingHost host;
    QSharedPointer<TestComponent> a;
    QSharedPointer<TestComponent> b;
    QLabel *aEvery;
    QLabel *aTwo;
    QLabel *bOnly;
    QMenu edit;
    QAction cut{QStringLiteral("Cut")};
    QAction paste{QStringLiteral("Paste")};
    QAction undo{QStringLiteral("Undo")};
    QAction selectAll{QStringLiteral("Select All")};
};

// Makes the two containers public so that a test can fill them directly.
class ComponentMenuWindow : public CCmnMainWindowEx
{
public:
    using CCmnMainWindowEx::m_componentMenuItems;
    using CCmnMainWindowEx::m_componentMenus;
};

} // namespace

class TestInterfaceHost : public QObject
{
    Q_OBJECT

private slots:
    void selections_data()
    {
        QTest::addColumn<QStringList>("names"); // selected in turn; the last is checked
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<bool>>("tools");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("aCalls"); // of the last selection
        QTest::addColumn<QStringList>("bCalls");
        // The separator divides A's "Cut" from the fixed item. The next row has no component items
        // and therefore no separator either.
        QTest::newRow("a1") << QStringList{"a1"} << 0 << "page A" << QList<bool>{true, false, false}
                            << QStringList{"Cut", "-", "Select All"}
                            << QStringList{"activate a1 (Alpha one)", "active 1"} << QStringList();
        // Both names belong to A, so neither component hears of a change of active state. "Cut"
        // goes because it is tied to "a1".
        QTest::newRow("a2 after a1: no change of active state")
            << QStringList{"a1", "a2"} << 1 << "page A" << QList<bool>{true, true, false}
            << QStringList{"Select All"} << QStringList{"activate a2 (Alpha two)"} << QStringList();
        // The first "-" is B's own item, the second divides B's items from the fixed one.
        QTest::newRow("b after a2") << QStringList{"a2", "b"} << 2 << "page B" << QList<bool>{false, false, true}
                                    << QStringList{"Paste", "-", "Undo", "-", "Select All"}
                                    << QStringList{"active 0"} << QStringList{"activate b (Beta)", "active 1"};
        // B's tool widget was registered for "b" alone yet shows here, since a selected "*"
        // matches any name registered for B. A's "*" widget stays hidden because its component is
        // not the selected one.
        QTest::newRow("the name * matches every record of its component")
            << QStringList{"a1", "*"} << 4 << "page B" << QList<bool>{false, false, true}
            << QStringList{"Paste", "-", "Undo", "-", "Select All"} << QStringList{"active 0"}
            << QStringList{"activate * (Everything)", "active 1"};
    }
    void selections()
    {
        QFETCH(QStringList, names);
        QFETCH(int, position);
        QFETCH(QString, page);
        QFETCH(QList<bool>, tools);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, aCalls);
        QFETCH(QStringList, bCalls);
        Fixture f;
        for (int i = 0; i < names.size(); ++i) {
            // Forget what the earlier selections caused, so the lists hold the effects of the last
            // one alone.
            if (i == names.size() - 1) {
                f.a->calls.clear();
                f.b->calls.clear();
                f.host.changes.clear();
            }
            const int selected = f.host.SelectComponent(names.at(i));
            if (i == names.size() - 1)
                QCOMPARE(selected, position);
        }
        QCOMPARE(static_cast<QLabel *>(f.host.CurrentPage())->text(), page);
        QCOMPARE(f.tools(), tools);
        QCOMPARE(entries(&f.edit), menu);
        QCOMPARE(f.a->calls, aCalls);
        QCOMPARE(f.b->calls, bCalls);
        QCOMPARE(f.host.changes, position < 0 ? QStringList() : QStringList{"changed|" + names.last()});
        QCOMPARE(f.a->IsActive(), page == "page A");
        QCOMPARE(f.b->IsActive(), page == "page B");
    }

    // A name no entry carries, an entry without a component, a refused
    // name: -1, and what was shown stays.
    void failedSelectionChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown name") << "nobody";
        QTest::newRow("entry without a component") << "lost";
        QTest::newRow("refused") << "b";
    }
    void failedSelectionChangesNothing()
    {
        QFETCH(QString, name);
        Fixture f;
        // Makes the "refused" row fail; the other two rows do not use this name.
        f.b->refused << QStringLiteral("b");
        QCOMPARE(f.host.SelectComponent(QStringLiteral("a2")), 1);
        const QStringList menu = entries(&f.edit);
        f.a->calls.clear();
        f.host.changes.clear();
        QCOMPARE(f.host.SelectComponent(name), -1);
        QCOMPARE(static_cast<QLabel *>(f.host.CurrentPage())->text(), QStringLiteral("page A"));
        QCOMPARE(f.host.CurrentCaption(), QStringLiteral("Alpha two"));
        QCOMPARE(f.tools(), (QList<bool>{true, true, false}));
        QCOMPARE(entries(&f.edit), menu);
        // An empty list also proves that A was not switched off and on again during the failed
        // attempt.
        QCOMPARE(f.a->calls, QStringList());
        QVERIFY(f.a->IsActive());
        QVERIFY(!f.b->IsActive());
        QCOMPARE(f.host.changes, QStringList());
    }

    void selectorComboBox()
    {
        Fixture f;
        QComboBox combo;
        f.host.SetSelector(&combo);
        // The entry without a component is listed as well.
        QCOMPARE(combo.count(), 5);
        QCOMPARE(combo.itemText(2), QStringLiteral("Beta"));
        combo.setCurrentIndex(2);
        QCOMPARE(static_cast<QLabel *>(f.host.CurrentPage())->text(), QStringLiteral("page B"));
        QCOMPARE(f.host.CurrentCaption(), QStringLiteral("Beta"));

        // Selected by name, the combo box follows.
        f.host.SelectComponent(QStringLiteral("a1"));
        QCOMPARE(combo.currentIndex(), 0);

        // A refused entry: the combo box goes back to what is shown.
        f.b->refused << QStringLiteral("b");
        // The change signal is handled before setCurrentIndex() returns, so the refusal and the
        // step back are over when the next line reads the index.
        combo.setCurrentIndex(2);
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(f.host.CurrentCaption(), QStringLiteral("Alpha one"));

        // Out of range and blocked: ignored.
        f.a->calls.clear();
        // Five entries give the positions 0 to 4; -1 is what a combo box reports when it has no
        // current item.
        f.host.Slot_currentIndexChanged_ComboBox_ComponentSelector(9);
        f.host.Slot_currentIndexChanged_ComboBox_ComponentSelector(-1);
        {
            // Index 1 would be a valid choice, so it is the blocker alone that holds it back,
            // until the end of this scope.
            const CCmnSlotBlocker blocker(&f.host);
            f.host.Slot_currentIndexChanged_ComboBox_ComponentSelector(1);
        }
        QCOMPARE(f.a->calls, QStringList());
        QCOMPARE(f.host.CurrentCaption(), QStringLiteral("Alpha one"));
    }

    // The window may delete a tool widget or a menu it registered.
    void deletedWidgetsArePassedOver()
    {
        Fixture f;
        // The pointer in the fixture dangles from here on, so tools() must not be called in this
        // test.
        delete f.aTwo;
        auto *menu = new QMenu;
        f.host.AddMenu(QStringLiteral("Gone"), menu, {{&f.undo}});
        delete menu;
        // This name would have shown the deleted tool widget, and the selection also refills the
        // menus, the deleted one among those registered.
        QCOMPARE(f.host.SelectComponent(QStringLiteral("a2")), 1);
        QVERIFY(!f.aEvery->isHidden());
    }

    // ---- The main window base's component menus -------------------------------

    void rebuildComponentMenus()
    {
        ComponentMenuWindow window;
        // No menus: nothing to do.
        window.RebuildComponentMenus();
        QVERIFY(window.m_componentMenus.isEmpty());

        QMenu view;
        view.addAction(QStringLiteral("stale"));
        QMenu sub(QStringLiteral("Zoom"));
        QAction first(QStringLiteral("First"));
        QAction second(QStringLiteral("Second"));
        window.m_componentMenus.insert(QStringLiteral("View"), &view);
        // One entry of each kind, with a second action after the separator: action, separator,
        // action, submenu.
        window.m_componentMenuItems.insert(QStringLiteral("View"),
                                           {{&first}, {nullptr, nullptr, true}, {&second}, {nullptr, &sub}});
        window.RebuildComponentMenus();
        QCOMPARE(entries(&view), QStringList({"First", "-", "Second", "Zoom"}));
        // Again: the same items, not twice.
        window.RebuildComponentMenus();
        QCOMPARE(entries(&view), QStringList({"First", "-", "Second", "Zoom"}));

        // A menu without fixed items is left empty.
        QMenu empty;
        empty.addAction(QStringLiteral("stale"));
        window.m_componentMenus.insert(QStringLiteral("Empty"), &empty);
        window.RebuildComponentMenus();
        // No items were filed under "Empty", yet the stale action goes: clearing does not depend
        // on having something to add.
        QCOMPARE(entries(&empty), QStringList());
    }
};

RM_TEST(TestInterfaceHost);
#include "tst_interfacehost.moc"
