/*
 * Checks the panels that edit main menu items by running them in a real stack dialog without a
 * user. A test builds a MenuDialog, may change an item through Item, then calls Run with a
 * callback that inspects or edits the panels and answers OK or Cancel. Results are copied out
 * through captured variables or read again with Item, since the callback returns a bool and Qt's
 * comparison macros can't be used directly in it. Items have to be changed before Run for the
 * panels to load the change, and stored values are read after Run has returned OK.
 */
#include "tests/support/testsupport.h"

#include "tests/app/mainwindowsupport.h"

#include "app/mainmenuitempanel.h"
#include "ui/cmnstackpanel.h"
#include "ui/cmntransfer.h"

#include <QBoxLayout>
#include <QGridLayout>

#include <functional>

using namespace RmTest;

namespace {

// Gives null for an element of another type. The pointer refers to the record inside the element,
// so it is valid only as long as that element exists.
CMainMenuItem *itemOf(CCmnStackElt *element)
{
    auto *menuElement = dynamic_cast<CMainMenuItemStackElt *>(element);
    return menuElement ? &menuElement->record : nullptr;
}

// The default items' row by id.
int rowOf(const CCmnStackEltList &list, const QString &id)
{
    // Each element's record is used without a null test, so the list may hold only main menu
    // elements. With duplicate ids the first row wins.
    for (int i = 0; i < list.size(); ++i) {
        if (itemOf(list.at(i))->id == id)
            return i;
    }
    // Callers pass the row straight on without testing for -1, so the ids used in the tests must
    // be among the default items.
    return -1;
}

// A stack dialog over a clone of the 22 default items, as the Preferences'
// list shows them; `before` may change the items before the dialog loads
// them, `answer` sees the dialog and its panels and says OK or Cancel.
class MenuDialog
{
public:
    MenuDialog() : dialog(QStringLiteral("CMainMenuPreferencesTab.html"))
    {
        // The defaults stay in a list of their own, apart from the dialog's, so that
        // okChangesNothing can compare against them after OK.
        FillDefaultMainMenuItems(&defaults);
        dialog.m_stack.CopyFrom(defaults);
    }
    ~MenuDialog() { defaults.DeleteAll(); }

    // Looks in the dialog's own stack, not in the defaults. Before Run this is what the panels
    // will load, after OK it is what they stored.
    CMainMenuItem *Item(const QString &id) { return itemOf(dialog.m_stack.at(rowOf(dialog.m_stack, id))); }

    // Returns the dialog's result code, so a test can tell OK from Cancel. A callback that returns
    // false makes a comparison with Accepted fail, which is how some tests report a failed check
    // from inside.
    int Run(const std::function<bool(CCmnStackPanel &)> &answer)
    {
        // The lambda holds references to this object and to the callback. They stay valid because
        // Exec returns before Run does, and the answerer is reset right after so that no later
        // dialog can call it.
        CmnSetDialogAnswerer([&](QDialog &) {
            auto *stack = static_cast<CCmnStackPanel *>(dialog.Panel());
            return int(answer(*stack) ? QDialog::Accepted : QDialog::Rejected);
        });
        const int result = dialog.Exec();
        CmnSetDialogAnswerer();
        return result;
    }

    // Usable only while the dialog runs, from the callback that receives the stack. The row is
    // searched in the dialog's stack, so the panels' rows must match that list's order. The cast
    // gives null if the panel is of another class.
    CMainMenuItemPanel *PanelFor(CCmnStackPanel &stack, const QString &id)
    {
        return qobject_cast<CMainMenuItemPanel *>(stack.PanelAtRow(rowOf(dialog.m_stack, id)));
    }

    CCmnStackEltList defaults;
    CCmnStackDialog dialog;
};

// A text as written, without the mnemonic the stack page gave it.
QString plain(const QString &text)
{
    // Works on a copy because remove changes the string in place. It drops every ampersand, so
    // expected texts must be written without any.
    return QString(text).remove(QLatin1Char('&'));
}

// Returns the visible texts in list order, not the style names kept as item data.
QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// Qt Test runs the private slots as tests. A slot with the suffix _data fills the table for the
// slot of the same name, which then runs once per row.
class TestMainMenuItemPanel : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row of a data table too, not just once per test, so no row sees state left
    // by another.
    void init() { ResetProgramState(); }
    void cleanup() { ResetProgramState(); }

    // Each kind gets its own widgets; the GEDCOM index only the two rows.
    void widgetsByKind_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("kind");
        // Expected row count of the panel's grid. An index page has 12 because its last line, the
        // number of columns, is in row 11 counted from 0.
        QTest::addColumn<int>("rows");
        // 0 means that the panel has no style box at all, not an empty one.
        QTest::addColumn<int>("styles");
        QTest::newRow("string index") << "STRING-NAME" << int(CMainMenuItemPanel::IndexKind) << 12 << 8;
        QTest::newRow("date index") << "DATE-BIRTH" << int(CMainMenuItemPanel::IndexKind) << 12 << 34;
        QTest::newRow("summary") << "INDISUMMARY-ALL" << int(CMainMenuItemPanel::SummaryKind) << 6 << 0;
        QTest::newRow("gallery") << "GALLERY" << int(CMainMenuItemPanel::OtherKind) << 4 << 0;
        QTest::newRow("notes") << "ALLNOTESTRUCTURES" << int(CMainMenuItemPanel::OtherKind) << 4 << 0;
        QTest::newRow("GEDCOM index") << "GEDCOMINDEX" << int(CMainMenuItemPanel::OtherKind) << 2 << 0;
    }
    void widgetsByKind()
    {
        QFETCH(QString, id);
        QFETCH(int, kind);
        QFETCH(int, rows);
        QFETCH(int, styles);
        MenuDialog menu;
        menu.Run([&](CCmnStackPanel &stack) {
            // Every element has its panel.
            for (int row = 0; row < 22; ++row)
                if (!qobject_cast<CMainMenuItemPanel *>(stack.PanelAtRow(row)))
                    return false;
            CMainMenuItemPanel *panel = menu.PanelFor(stack, id);
            // A failing QCOMPARE executes a plain return, which doesn't compile in a lambda
            // returning bool. This inner void lambda takes that return, so a failure skips the
            // remaining checks but the dialog still gets its answer and closes.
            [&] {
                QCOMPARE(int(panel->PageKind()), kind);
                QCOMPARE(panel->m_helpPageName, QStringLiteral("CMainMenuPreferencesTab.html"));
                QCOMPARE(panel->Grid()->rowCount(), rows);
                QCOMPARE(plain(panel->EnabledCheckBox()->text()), QStringLiteral("Include in main menu, Title:"));
                QCOMPARE(plain(panel->JumpBarCheckBox()->text()), QStringLiteral("Include in quick links bar, Title:"));
                QCOMPARE(panel->Grid()->itemAtPosition(0, 1)->widget(), panel->TitleLineEdit());
                QCOMPARE(panel->Grid()->itemAtPosition(1, 1)->widget(), panel->JumpBarTitleLineEdit());
                QCOMPARE(panel->StyleComboBox() != nullptr, styles > 0);
                // The index widgets are touched only for index rows, since the style box pointer
                // is null for the others.
                if (styles > 0) {
                    QCOMPARE(panel->StyleComboBox()->count(), styles);
                    QCOMPARE(panel->IndexNounEdits().size(), 4);
                    QCOMPARE(panel->IndexCheckBoxes().size(), 3);
                    QCOMPARE(panel->NumColumnsSpinBox()->minimum(), 1);
                    QCOMPARE(panel->NumColumnsSpinBox()->maximum(), 5);
                    QCOMPARE(plain(panel->IndexCheckBoxes().at(0)->text()), QStringLiteral("Index includes counts"));
                    auto *label = qobject_cast<QLabel *>(panel->Grid()->itemAtPosition(11, 0)->widget());
                    QCOMPARE(plain(label->text()), QStringLiteral("Number of columns:"));
                    // A label's mnemonic moves the focus to its buddy, so the label has to be tied
                    // to the spin box.
                    QCOMPARE(label->buddy(), panel->NumColumnsSpinBox());
                }
                QCOMPARE(panel->SummaryCheckBoxes().size(), kind == CMainMenuItemPanel::SummaryKind ? 13 : 0);
                QCOMPARE(panel->ColumnsGroupBox() != nullptr, kind == CMainMenuItemPanel::SummaryKind);
                // The row count decides here, not the kind: the GEDCOM index is also OtherKind but
                // has 2 rows and no noun edits, while the gallery and notes pages have 4 rows and
                // two edits.
                QCOMPARE(panel->OtherNounEdits().size(), rows == 4 ? 2 : 0);
                if (id == QLatin1String("GEDCOMINDEX"))
                    QVERIFY(panel->GroupWidgets().isEmpty());
            }();
            return true;
        });
    }

    // The style list shows display names and stores style names.
    void styleList()
    {
        MenuDialog menu;
        // Set before Run so that the panel has to select this style while loading, which the value
        // in shown confirms later.
        menu.Item(QStringLiteral("DATE-BIRTH"))->indexOptions.styleName =
            QStringLiteral("DATESINGLELEVEL_WITHJUMPTABLEFORCENTURYANDDECADE");
        QStringList stringNames;
        QStringList stringDisplay;
        StringIndexStyleNames(&stringNames, &stringDisplay);
        QString shown;
        QCOMPARE(menu.Run([&](CCmnStackPanel &stack) {
                     QComboBox *strings = menu.PanelFor(stack, QStringLiteral("STRING-NAME"))->StyleComboBox();
                     if (items(strings) != stringDisplay)
                         return false;
                     QComboBox *dates = menu.PanelFor(stack, QStringLiteral("DATE-BIRTH"))->StyleComboBox();
                     // Must be read before the next line selects another style.
                     shown = dates->currentData().toString();
                     // Looks the entry up by its stored style name, so the test doesn't depend on
                     // the list's order. An unknown name would give -1 and clear the selection.
                     dates->setCurrentIndex(dates->findData(QStringLiteral("DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADE")));
                     strings->setCurrentIndex(strings->findData(QStringLiteral("STRINGTRIPLELEVEL")));
                     return true;
                 }),
                 int(QDialog::Accepted));
        QCOMPARE(shown, QStringLiteral("DATESINGLELEVEL_WITHJUMPTABLEFORCENTURYANDDECADE"));
        QCOMPARE(menu.Item(QStringLiteral("DATE-BIRTH"))->indexOptions.styleName,
                 QStringLiteral("DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADE"));
        QCOMPARE(menu.Item(QStringLiteral("STRING-NAME"))->indexOptions.styleName, QStringLiteral("STRINGTRIPLELEVEL"));
    }

    // A style of the other kind shows as the kind's fallback, which OK
    // keeps; the index page already used that style.
    void styleOfTheWrongKind_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("stored");
        // Display text expected in the box. Where it is empty the test skips the text and checks
        // only the style name.
        QTest::addColumn<QString>("shown");
        // Style name expected twice: as the box's current data once loaded, and in the item after
        // OK.
        QTest::addColumn<QString>("after");
        QTest::newRow("date item, string style")
            << "DATE-DEATH" << "STRINGTRIPLELEVEL" << "2 Level, Century per Page, Decade Jumps, Oldest Last"
            << "DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADE";
        QTest::newRow("date item, unknown") << "DATE-ALL" << "NOSUCHSTYLE"
                                            << "2 Level, Century per Page, Decade Jumps, Oldest Last"
                                            << DefaultDateIndexStyleName();
        QTest::newRow("string item, date style")
            << "STRING-BIRTHPLACE" << "DATESINGLELEVEL_WITHJUMPTABLEFORDECADE" << QString()
            << DefaultStringIndexStyleName();
    }
    void styleOfTheWrongKind()
    {
        QFETCH(QString, id);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, after);
        // Pins the numbers of both default styles, so a changed default is noticed here before the
        // dialog runs.
        QCOMPARE(DateIndexStyleFromName(DefaultDateIndexStyleName()), 40);
        QCOMPARE(StringIndexStyleFromName(DefaultStringIndexStyleName()), 6);
        MenuDialog menu;
        menu.Item(id)->indexOptions.styleName = stored;
        QString text;
        QString data;
        QCOMPARE(menu.Run([&](CCmnStackPanel &stack) {
                     QComboBox *combo = menu.PanelFor(stack, id)->StyleComboBox();
                     text = combo->currentText();
                     data = combo->currentData().toString();
                     return true;
                 }),
                 int(QDialog::Accepted));
        if (!shown.isEmpty())
            QCOMPARE(text, shown);
        // The fallback is already selected on loading. OK then writes it over the stored name
        // although nothing was edited, as the next line checks.
        QCOMPARE(data, after);
        QCOMPARE(menu.Item(id)->indexOptions.styleName, after);
    }

    // An item off the main menu shows everything below its box disabled,
    // yet every value is read back.
    void disabledWidgetsStillReadBack_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("index") << "STRING-NAME";
        QTest::newRow("summary") << "INDISUMMARY-WITHISSUE";
        QTest::newRow("other") << "ALLSOURCECITATIONS";
    }
    void disabledWidgetsStillReadBack()
    {
        QFETCH(QString, id);
        MenuDialog menu;
        CMainMenuItem *item = menu.Item(id);
        item->enabled = false;
        // Leaves the quick-links box ticked but disabled, so the tick itself must survive the
        // round trip.
        item->includeInScreenJumpBar = true;
        // A copy taken after both flags are set, so they are part of the expected result. The
        // edits made in the dialog are repeated on it further down.
        CMainMenuItem expected = *item;
        expected.title = QStringLiteral("Changed title");
        expected.jumpBarTitle = QStringLiteral("Quick");
        QCOMPARE(menu.Run([&](CCmnStackPanel &stack) {
                     CMainMenuItemPanel *panel = menu.PanelFor(stack, id);
                     // The group must not be empty, or the loop below would pass without having
                     // checked a widget.
                     bool ok = !panel->TitleLineEdit()->isEnabled() && !panel->JumpBarCheckBox()->isEnabled()
                               && !panel->JumpBarTitleLineEdit()->isEnabled() && !panel->GroupWidgets().isEmpty();
                     for (QWidget *widget : panel->GroupWidgets())
                         ok = ok && !widget->isEnabled();
                     // Setting values from code works on disabled widgets too, so these edits
                     // stand in for values a user could no longer type.
                     panel->TitleLineEdit()->setText(QStringLiteral("Changed title"));
                     panel->JumpBarTitleLineEdit()->setText(QStringLiteral("Quick"));
                     // The widgets a panel has decide which edits are made. Only one of the three
                     // blocks applies to each tested id.
                     if (panel->StyleComboBox()) {
                         panel->StyleComboBox()->setCurrentIndex(0);
                         panel->IndexNounEdits().at(3)->setText(QStringLiteral("surnames"));
                         panel->IndexCheckBoxes().at(1)->setChecked(false);
                         // 5 is the spin box's maximum; a larger value would be clamped and not
                         // match the expected item.
                         panel->NumColumnsSpinBox()->setValue(5);
                     }
                     if (!panel->SummaryCheckBoxes().isEmpty()) {
                         // First and last of the 13 boxes, which belong to colId and
                         // hasReverseOrderSorting in the expected item.
                         panel->SummaryCheckBoxes().at(0)->setChecked(true);
                         panel->SummaryCheckBoxes().at(12)->setChecked(false);
                     }
                     if (!panel->OtherNounEdits().isEmpty())
                         panel->OtherNounEdits().at(1)->setText(QStringLiteral("quotes"));
                     return ok;
                 }),
                 int(QDialog::Accepted));
        // Mirrors the edits above by id: style entry 0 is STRINGSINGLELEVEL, noun edit 3 is
        // entryPlural and check box 1 is includeMissingStems.
        if (id.startsWith(QLatin1String("STRING-"))) {
            expected.indexOptions.styleName = QStringLiteral("STRINGSINGLELEVEL");
            expected.indexOptions.entryPlural = QStringLiteral("surnames");
            expected.indexOptions.includeMissingStems = false;
            expected.indexOptions.numColumns = 5;
        } else if (id.startsWith(QLatin1String("INDISUMMARY-"))) {
            expected.summaryColumns.colId = true;
            expected.summaryColumns.hasReverseOrderSorting = false;
        } else {
            expected.otherItemPlural = QStringLiteral("quotes");
        }
        // Compares the whole item, so a field that was not edited but changed on the way counts as
        // a failure too, as far as operator== covers it.
        QVERIFY(*menu.Item(id) == expected);
    }

    // The main-menu box enables the quick-links title whatever the
    // quick-links box says; the quick-links box ties it to both boxes.
    void enablingAndQuickLinks()
    {
        MenuDialog menu;
        CMainMenuItem *item = menu.Item(QStringLiteral("GALLERY"));
        item->enabled = false;
        item->includeInScreenJumpBar = false;
        QStringList states;
        menu.Run([&](CCmnStackPanel &stack) {
            CMainMenuItemPanel *panel = menu.PanelFor(stack, QStringLiteral("GALLERY"));
            // Adds one digit each for the title edit, the quick-links box, the quick-links title
            // and the first noun edit, 1 meaning enabled. "1101" thus means that only the
            // quick-links title is disabled.
            const auto state = [&] {
                states << QStringLiteral("%1%2%3%4")
                              .arg(int(panel->TitleLineEdit()->isEnabled()))
                              .arg(int(panel->JumpBarCheckBox()->isEnabled()))
                              .arg(int(panel->JumpBarTitleLineEdit()->isEnabled()))
                              .arg(int(panel->OtherNounEdits().at(0)->isEnabled()));
            };
            state();
            // setChecked signals only a real change, so each step flips a box from its previous
            // state.
            panel->EnabledCheckBox()->setChecked(true);
            state();
            panel->JumpBarCheckBox()->setChecked(true);
            state();
            panel->JumpBarCheckBox()->setChecked(false);
            state();
            panel->EnabledCheckBox()->setChecked(false);
            state();
            // Cancel is enough, as the test looks at the widgets' states and not at stored values.
            return false;
        });
        // The second and fourth states have the same ticks, main menu on and quick links off, but
        // differ in the third digit. The box toggled last decides: the main-menu box enables the
        // title regardless, while unticking the quick-links box disables it.
        QCOMPARE(states, QStringList({"0000", "1111", "1111", "1101", "0000"}));
    }

    // On load the quick-links title follows the main-menu box alone.
    void loadEnablesTheQuickLinksTitle()
    {
        MenuDialog menu;
        CMainMenuItem *item = menu.Item(QStringLiteral("GEDCOMINDEX"));
        item->enabled = true;
        item->includeInScreenJumpBar = false;
        // Starts as false so that the test fails if the callback is never called.
        bool enabled = false;
        menu.Run([&](CCmnStackPanel &stack) {
            enabled = menu.PanelFor(stack, QStringLiteral("GEDCOMINDEX"))->JumpBarTitleLineEdit()->isEnabled();
            return false;
        });
        QVERIFY(enabled);
    }

    // Titles and nouns are stored without surrounding blanks.
    void trimmed()
    {
        // An index page and a page of the other kind are used together because their noun edits
        // are separate widgets stored in different fields.
        MenuDialog menu;
        QCOMPARE(menu.Run([&](CCmnStackPanel &stack) {
                     CMainMenuItemPanel *index = menu.PanelFor(stack, QStringLiteral("STRING-NAME"));
                     index->TitleLineEdit()->setText(QStringLiteral("  Names  "));
                     index->JumpBarTitleLineEdit()->setText(QStringLiteral(" Quick "));
                     index->IndexNounEdits().at(0)->setText(QStringLiteral(" person "));
                     CMainMenuItemPanel *other = menu.PanelFor(stack, QStringLiteral("GALLERY"));
                     // The leading tab shows that other white space is removed as well as spaces.
                     other->OtherNounEdits().at(0)->setText(QStringLiteral("\tpicture "));
                     return true;
                 }),
                 int(QDialog::Accepted));
        CMainMenuItem *index = menu.Item(QStringLiteral("STRING-NAME"));
        QCOMPARE(index->title, QStringLiteral("Names"));
        QCOMPARE(index->jumpBarTitle, QStringLiteral("Quick"));
        QCOMPARE(index->indexOptions.targetSingular, QStringLiteral("person"));
        QCOMPARE(menu.Item(QStringLiteral("GALLERY"))->otherItemSingular, QStringLiteral("picture"));
    }

    // Loading every default item and pressing OK changes none of them.
    void okChangesNothing()
    {
        MenuDialog menu;
        QCOMPARE(menu.Run([](CCmnStackPanel &) { return true; }), int(QDialog::Accepted));
        // Equal sizes are checked first because the loop reads both lists with the same index.
        QCOMPARE(menu.dialog.m_stack.size(), menu.defaults.size());
        // Compares row by row, so OK must also keep the order. The item's id is printed on failure
        // to tell which one changed.
        for (int i = 0; i < menu.defaults.size(); ++i)
            QVERIFY2(*itemOf(menu.dialog.m_stack.at(i)) == *itemOf(menu.defaults.at(i)),
                     qPrintable(itemOf(menu.defaults.at(i))->id));
    }
};

// The class with Q_OBJECT is defined in a source file and not a header, so the generated moc code
// has to be included after it.
RM_TEST(TestMainMenuItemPanel);
#include "tst_mainmenuitempanel.moc"
