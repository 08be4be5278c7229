/*
 * Checks a button that shows a colour and opens a popup grid of colour cells to choose from. The
 * colours come from a set that several buttons may share: named items, custom items added at run
 * time and a default value. Tests open the popup by clicking the button, then read the cells back
 * in grid order or act on them with mouse and keys. The colour chooser, the desktop size and the
 * dialog's user are replaced by hooks that init() or a test installs and cleanup() removes.
 * Because the two built-in sets outlive a test, their custom items are emptied before and after
 * each one.
 */
#include "tests/support/testsupport.h"

#include "ui/cmncolorchooser.h"
#include "ui/cmncolorpopup.h"
#include "ui/cmndialog.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgethelpers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QSignalSpy>

namespace {

// A small set of its own: n named colours "C0", "C1", ...; the first is
// the default value, so a new button shows a listed colour.
void fillSet(TCmnPopupItems<QColor> &items, int count, int perRow, bool noCustom)
{
    // The red part grows by 10 per item, so the colours differ and a value points to one cell; C2
    // is (20, 100, 200).
    for (int i = 0; i < count; ++i)
        items.namedItems.append({QColor(10 * i, 100, 200), QStringLiteral("C%1").arg(i)});
    // A positive number fixes the row length; -1 leaves it to the rule checked in
    // itemsPerRowRule().
    items.itemsPerRow = perRow;
    items.noCustom = noCustom;
    // Needs a count of at least 1, as there is no first item otherwise.
    items.defaultValue = items.namedItems.at(0).first;
}

// A top-level window holding one button, active so focus can be seen.
struct ButtonWindow
{
    // The button works on the caller's set, not on a copy, so a local set has to be declared
    // before the ButtonWindow and so outlive it.
    ButtonWindow(TCmnPopupItems<QColor> *items, int flags, const QString &text = QString())
    {
        auto *layout = new QVBoxLayout(&window);
        button = new CCmnColorButton(items, flags, text);
        layout->addWidget(button);
        window.show();
        // QApplication::focusWidget() reports a widget of the active window, so without this the
        // focus checks would have nothing to look at.
        QApplication::setActiveWindow(&window);
    }
    // Closes a popup that a test left open, also when a failed check ended it early, before the
    // member window takes the button down.
    ~ButtonWindow()
    {
        if (CCmnColorPopup *shown = popup())
            shown->hide();
    }
    CCmnColorPopup *popup() const { return static_cast<CCmnColorPopup *>(button->Popup()); }
    // Opens the popup the way a user does. Tests keep the returned pointer over several openings,
    // which relies on the button using one popup object throughout.
    CCmnColorPopup *open()
    {
        button->click();
        return popup();
    }

    QWidget window;
    CCmnColorButton *button;
};

// The cells of the current grid, in grid order ("More" not included).
QList<CCmnColorPopupItemSelector *> gridCells(const CCmnColorPopup *popup)
{
    QList<CCmnColorPopupItemSelector *> cells;
    for (const auto &row : popup->Positions()) {
        for (auto c = row.cbegin(); c != row.cend(); ++c) {
            // The cast drops any widget in the grid that is not a colour cell.
            if (auto *cell = qobject_cast<CCmnColorPopupItemSelector *>(c.value()))
                cells << cell;
        }
    }
    return cells;
}

QStringList cellNames(const CCmnColorPopup *popup)
{
    QStringList names;
    for (const CCmnColorPopupItemSelector *cell : gridCells(popup))
        names << cell->Name();
    return names;
}

// Index of the selected cells in grid order.
QList<int> selectedCells(const CCmnColorPopup *popup)
{
    // A list and not a single index, so that a second cell wrongly marked as selected would show
    // up in the comparison.
    QList<int> selected;
    const auto cells = gridCells(popup);
    for (int i = 0; i < cells.size(); ++i) {
        if (cells.at(i)->IsSelected())
            selected << i;
    }
    return selected;
}

CCmnColorPopupItemSelector *cellNamed(const CCmnColorPopup *popup, const QString &name)
{
    // Names can repeat within a set; the first in grid order wins. The result is null when no cell
    // has the name, which callers have to check.
    for (CCmnColorPopupItemSelector *cell : gridCells(popup)) {
        if (cell->Name() == name)
            return cell;
    }
    return nullptr;
}

// Where the focus is among the cells: the grid index, -1 for "More", -2
// for anything else.
int focusedCell(const CCmnColorPopup *popup)
{
    QWidget *focus = QApplication::focusWidget();
    // Without the null check, no focus at all and a popup without a "More" cell would compare
    // equal and pass for focus on "More".
    if (focus && focus == popup->MoreCell())
        return -1;
    const auto cells = gridCells(popup);
    for (int i = 0; i < cells.size(); ++i) {
        if (cells.at(i) == focus)
            return i;
    }
    return -2;
}

// A dialog with two buttons on the named colours, one stored as text and
// one as a colour.
class ColourDialog : public CCmnDialogEx
{
public:
    // Keeps pointers to the caller's variables, which must live as long as the dialog: they are
    // read when it loads and written when it stores.
    ColourDialog(int flags, QString *text, QColor *colour) : m_flags(flags), m_text(text), m_colour(colour) {}

    void AddControls(QBoxLayout *layout) override
    {
        // Both buttons use the same set and flags, so a custom colour added through the first is
        // already listed when the second one loads.
        textButton = new CCmnColorButton(CmnNamedColors(), m_flags, QString());
        colourButton = new CCmnColorButton(CmnNamedColors(), m_flags, QString());
        layout->addWidget(textButton);
        layout->addWidget(colourButton);
    }
    // Serves both directions, loading the buttons and storing from them; the context decides
    // which. It stops at the first failure and otherwise ends with the base class's own transfer.
    bool Transfer(CCmnTransferContext &context) override
    {
        if (!context.TransferColorButtonName(*m_text, textButton))
            return false;
        if (!context.TransferColorButton(*m_colour, colourButton))
            return false;
        return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
    }

    // Null until AddControls() has run.
    CCmnColorButton *textButton = nullptr;
    CCmnColorButton *colourButton = nullptr;

private:
    int m_flags;
    QString *m_text;
    QColor *m_colour;
};

} // namespace

class TestItemPopups : public QObject
{
    Q_OBJECT

    QList<QPair<QColor, QWidget *>> m_asked;
    // What the replaced colour chooser returns, taken from the front; a test fills it before
    // clicking "More".
    QList<QColor> m_answers;

private slots:
    void init()
    {
        // Left-over custom colours would shift the cell counts and the "Custom 1" numbering that
        // the tests expect.
        CmnNamedColors()->customItems.clear();
        CmnPastelColors()->customItems.clear();
        // A fixed, roomy desktop makes the popup's position independent of the real screen.
        const QRect desktop(0, 0, 2000, 1500);
        CmnSetDesktopAvailableRectOverride(&desktop);
        m_asked.clear();
        m_answers.clear();
        // Each request takes the next answer; none left is a Cancel.
        CmnSetColorChooser([this](const QColor &initial, QWidget *parent) {
            // Notes the colour the chooser starts from and its parent before answering, so a
            // cancelled request is counted too.
            m_asked.append({initial, parent});
            return m_answers.isEmpty() ? QColor() : m_answers.takeFirst();
        });
    }
    // Qt Test runs this after a failed test as well. The hooks must go because they refer to
    // objects of the test, in the case of the dialog answerer even to local variables that no
    // longer exist.
    void cleanup()
    {
        CmnSetColorChooser();
        CmnSetDesktopAvailableRectOverride();
        CmnSetDialogAnswerer();
        CmnNamedColors()->customItems.clear();
        CmnPastelColors()->customItems.clear();
    }

    void namedAndPastelLists()
    {
        const TCmnPopupItems<QColor> *named = CmnNamedColors();
        QCOMPARE(named->namedItems.size(), 17);
        QCOMPARE(named->namedItems.first().second, QStringLiteral("Aqua"));
        QCOMPARE(named->namedItems.at(10), qMakePair(QColor(0xFF, 0xA5, 0), QStringLiteral("Orange")));
        QCOMPARE(named->namedItems.last(), qMakePair(QColor(0xFF, 0xFF, 0), QStringLiteral("Yellow")));
        QCOMPARE(named->defaultValue, QColor(Qt::black));

        const TCmnPopupItems<QColor> *pastel = CmnPastelColors();
        // The set is 98 tints, positions 0 to 97, followed by the 17 named colours: 98 + 17 = 115.
        // That is why "Aqua" comes at 98.
        QCOMPARE(pastel->namedItems.size(), 115);
        QCOMPARE(pastel->namedItems.first(), qMakePair(QColor(0xFE, 0xEC, 0xEC), QStringLiteral("#FEECEC")));
        QCOMPARE(pastel->namedItems.at(97), qMakePair(QColor(0xF6, 0xFB, 0xFA), QStringLiteral("#F6FBFA")));
        QCOMPARE(pastel->namedItems.at(98).second, QStringLiteral("Aqua"));
        // Duplicate tints stay separate cells, the name finds the first.
        QCOMPARE(pastel->namedItems.at(58).second, pastel->namedItems.at(59).second);
        QCOMPARE(pastel->NameOf(QColor(Qt::black)), QStringLiteral("Black"));
    }

    // The automatic rows agree with this rule: count the cells, plus one for "More" if present,
    // take the square root rounded up and halve it, dropping the remainder. For 17 cells and
    // "More" that is 18, root 4.24, up to 5, halved to 2.
    void itemsPerRowRule_data()
    {
        QTest::addColumn<int>("setValue");
        QTest::addColumn<int>("cells");
        QTest::addColumn<bool>("noCustom");
        QTest::addColumn<int>("expected");
        QTest::newRow("named colours") << -1 << 17 << false << 2;
        QTest::newRow("named colours and a default cell") << -1 << 18 << false << 2;
        QTest::newRow("pastel colours") << -1 << 115 << false << 5;
        // Shows that "More" is counted: 121 alone has the root 11 and would give 5, while 122
        // rounds up to 12 and gives 6.
        QTest::newRow("pastel colours, six custom") << -1 << 121 << false << 6;
        // 35 cells and "More" make 36, whose root is exactly 6, so nothing is rounded up and the
        // result is 3.
        QTest::newRow("a perfect square with More") << -1 << 35 << false << 3;
        QTest::newRow("the same without More") << -1 << 35 << true << 3;
        QTest::newRow("one more without More") << -1 << 36 << true << 3;
        // The root of 0 would give 0 per row, which gridLayout() could not even divide by; the
        // result never drops below 1 here.
        QTest::newRow("empty: at least one") << -1 << 0 << true << 1;
        // A number set by hand wins over the rule, which would give 2 for these cells.
        QTest::newRow("the set's own number") << 4 << 17 << false << 4;
    }
    void itemsPerRowRule()
    {
        QFETCH(int, setValue);
        QFETCH(int, cells);
        QFETCH(bool, noCustom);
        QFETCH(int, expected);
        QCOMPARE(CmnItemPopupItemsPerRow(setValue, cells, noCustom), expected);
    }

    void gridLayout_data()
    {
        QTest::addColumn<bool>("pastel");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<QPoint>("more"); // column, row
        QTest::addColumn<QString>("first");
        // The default entry makes 17 + 1 = 18 cells. At two per row they fill rows 0 to 8, so
        // "More" starts row 9.
        QTest::newRow("named with a default entry") << false << 4 << 18 << 2 << QPoint(0, 9) << "Default";
        // Cell 16 stands alone in row 8, so "More" takes the second place there, which is grid
        // column 2 since a cell and its label use two columns.
        QTest::newRow("named") << false << 0 << 17 << 2 << QPoint(2, 8) << "Aqua";
        // 115 cells at five per row fill rows 0 to 22 exactly, and "More" opens row 23.
        QTest::newRow("pastel") << true << 0 << 115 << 5 << QPoint(0, 23) << "#FEECEC";
    }
    void gridLayout()
    {
        QFETCH(bool, pastel);
        QFETCH(int, flags);
        QFETCH(int, cells);
        QFETCH(int, perRow);
        QFETCH(QPoint, more);
        QFETCH(QString, first);
        ButtonWindow w(pastel ? CmnPastelColors() : CmnNamedColors(), flags);
        CCmnColorPopup *popup = w.open();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->ItemsPerRow(), perRow);
        // Each place is a pair of columns, the cell and to its right the label.
        QCOMPARE(popup->GridLayout()->columnCount(), 2 * perRow);
        const auto grid = gridCells(popup);
        QCOMPARE(grid.size(), cells);
        QCOMPARE(grid.first()->Name(), first);
        for (int i = 0; i < cells; ++i) {
            // With two per row, cell 5 lies in row 5 / 2 = 2 and column 2 * (5 % 2) = 2, its label
            // in column 3.
            const int row = i / perRow;
            const int column = 2 * (i % perRow);
            QCOMPARE(popup->WidgetAt(row, column), static_cast<QWidget *>(grid.at(i)));
            auto *label = qobject_cast<CCmnLabel *>(popup->WidgetAt(row, column + 1));
            QVERIFY(label);
            QCOMPARE(label->text(), QStringLiteral("  ") + grid.at(i)->Name() + QStringLiteral("   "));
            QCOMPARE(grid.at(i)->toolTip(), grid.at(i)->Name());
        }
        // The expected point holds the column as x and the row as y, while WidgetAt() takes the
        // row first.
        QCOMPARE(popup->WidgetAt(more.y(), more.x()), static_cast<QWidget *>(popup->MoreCell()));
        QCOMPARE(popup->MoreLabel()->text(), QStringLiteral("  More   "));
        // Taken from the style so that the test holds on any platform; a small icon of 16 pixels
        // gives cells of 20.
        const int side = w.button->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
        QCOMPARE(grid.first()->size(), QSize(side, side));
        QCOMPARE(popup->MoreCell()->size(), QSize(side, side));
    }

    // A value in no list: an "Other" cell after the listed ones holds it
    // and is the selected one.
    void otherCellHoldsAValueInNoList()
    {
        TCmnPopupItems<QColor> items;
        fillSet(items, 3, -1, true);
        const QColor odd(1, 2, 3);
        ButtonWindow w(&items, 0);
        w.button->SetColor(odd);
        QCOMPARE(w.button->Color(), odd);
        // This set takes no custom values, so the colour lives in the button alone and the set
        // stays as it was.
        QVERIFY(items.customItems.isEmpty());

        CCmnColorPopup *popup = w.open();
        QCOMPARE(cellNames(popup), QStringList({"C0", "C1", "C2", "Other"}));
        QCOMPARE(gridCells(popup).last()->Value(), odd);
        QCOMPARE(selectedCells(popup), QList<int>({3}));
        // The popup opens with the focus on the selected cell, not on the first one.
        QCOMPARE(focusedCell(popup), 3);
        QVERIFY(!popup->MoreCell());

        // Closed and opened on a listed value: the same cells serve again,
        // the one left over stays out of the grid and out of sight.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        w.button->SetColor(items.namedItems.at(1).first);
        // Taken after closing but before reopening, so it still holds the four cells of the first
        // opening.
        const QList<CCmnColorPopupItemSelector *> before = gridCells(popup);
        w.open();
        QCOMPARE(cellNames(popup), QStringList({"C0", "C1", "C2"}));
        // Compares pointers, so it proves that the cells were reused and not merely built alike.
        QCOMPARE(gridCells(popup), before.mid(0, 3));
        // Counts the cells that exist, used or not: three in the grid and the spare one.
        QCOMPARE(popup->CellCount(), 4);
        QVERIFY(!before.last()->isVisible());
        QVERIFY(!popup->CellLabel(3)->isVisible());
        QCOMPARE(selectedCells(popup), QList<int>({1}));
    }

    // Filled directly, a set that takes custom values shows the value as
    // "Other" too, before "More"; equal later cells are not selected.
    void otherCellBeforeMore()
    {
        TCmnPopupItems<QColor> items;
        fillSet(items, 2, -1, false);
        // Put in directly, without a chooser, so that a custom cell stands between the named ones
        // and "Other".
        items.customItems << QColor(5, 5, 5);
        QWidget parent;
        CCmnColorPopup popup(&items, QString(), &parent);
        // Filled without a button because setting an unlisted colour on a button would add it to
        // the set, and it would then appear as a custom cell instead of "Other".
        popup.Populate(QColor(9, 9, 9), popup.style());
        QCOMPARE(cellNames(&popup), QStringList({"C0", "C1", "Custom 1", "Other"}));
        QCOMPARE(selectedCells(&popup), QList<int>({3}));
        QVERIFY(popup.MoreCell());

        // Only the first of equal cells is selected.
        items.namedItems.append(items.namedItems.at(0));
        // Named items come before custom ones, so the repeated C0 is cell 2. Cells 0 and 2 now
        // hold the same colour and cell 0 alone may be marked.
        popup.Populate(items.namedItems.at(0).first, popup.style());
        QCOMPARE(cellNames(&popup), QStringList({"C0", "C1", "C0", "Custom 1"}));
        QCOMPARE(selectedCells(&popup), QList<int>({0}));

        // Without a default text an invalid value stands for the set's default.
        popup.Populate(QColor(), popup.style());
        QCOMPARE(popup.Value(), items.defaultValue);
        QCOMPARE(selectedCells(&popup), QList<int>({0}));
    }

    // "More" asks the colour chooser; a colour in neither list becomes the
    // next custom colour of the set, shown in every popup of that set.
    void moreAddsCustomColours()
    {
        ButtonWindow a(CmnNamedColors(), 0);
        ButtonWindow b(CmnNamedColors(), 0);
        QSignalSpy changed(a.button, &CCmnColorButton::valueChanged);
        const QColor first(0x12, 0x34, 0x56);
        const QColor second(0x65, 0x43, 0x21);
        // Used up in this order: the first by button a, red and the second by button b.
        m_answers << first << QColor(Qt::red) << second;

        CCmnColorPopup *popup = a.open();
        QTest::mouseClick(popup->MoreCell(), Qt::LeftButton);
        QCOMPARE(m_asked.size(), 1);
        // The chooser starts from the button's current colour, here still the default of the set.
        QCOMPARE(m_asked.at(0).first, QColor(Qt::black));
        // The chooser's parent is the button, as the popup itself closes on the way.
        QCOMPARE(m_asked.at(0).second, static_cast<QWidget *>(a.button));
        QVERIFY(!popup->isVisible());
        QVERIFY(!a.button->isChecked());
        QCOMPARE(a.button->Color(), first);
        QCOMPARE(a.button->text(), QStringLiteral("Custom 1"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<QColor>(), first);

        // The other button of the set offers it, named the same.
        CCmnColorPopup *other = b.open();
        CCmnColorPopupItemSelector *custom = cellNamed(other, QStringLiteral("Custom 1"));
        QVERIFY(custom);
        QCOMPARE(custom->Value(), first);
        // The 17 named colours and the new custom one.
        QCOMPARE(cellNames(other).size(), 18);
        // A listed colour chosen through "More" keeps its own name.
        QTest::mouseClick(other->MoreCell(), Qt::LeftButton);
        // Button b starts from its own value, still black, although a has changed the shared set.
        QCOMPARE(m_asked.at(1).first, QColor(Qt::black));
        QCOMPARE(b.button->text(), QStringLiteral("Red"));
        // Red is already a named colour, so it adds no custom entry.
        QCOMPARE(CmnNamedColors()->customItems, QList<QColor>({first}));

        b.open();
        QTest::mouseClick(other->MoreCell(), Qt::LeftButton);
        QCOMPARE(m_asked.at(2).first, QColor(Qt::red));
        QCOMPARE(b.button->text(), QStringLiteral("Custom 2"));
        a.open();
        // Positions 0 to 16 are the named colours, so the custom ones start at 17, in the order
        // they were added.
        QCOMPARE(cellNames(popup).mid(17), QStringList({"Custom 1", "Custom 2"}));
        // Button a still has its own colour; b's later choice changed the set but not a's value.
        QCOMPARE(selectedCells(popup), QList<int>({17}));
        // Another set knows nothing of them.
        QVERIFY(CmnPastelColors()->customItems.isEmpty());
    }

    void cancellingTheChooserChangesNothing()
    {
        ButtonWindow w(CmnNamedColors(), 0);
        // Set before the spy starts, and different from the default, so a fall back to black on
        // Cancel would be noticed.
        w.button->SetColor(Qt::red);
        QSignalSpy changed(w.button, &CCmnColorButton::valueChanged);
        CCmnColorPopup *popup = w.open();
        // Return on "More" opens the chooser just as a click does. No answer was queued, so the
        // chooser returns an invalid colour, which counts as Cancel.
        QTest::keyClick(popup->MoreCell(), Qt::Key_Return);
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(w.button->Color(), QColor(Qt::red));
        QCOMPARE(w.button->text(), QStringLiteral("Red"));
        QCOMPARE(changed.size(), 0);
        QVERIFY(CmnNamedColors()->customItems.isEmpty());
        QVERIFY(!w.button->isChecked());
    }

    // With a default text the first cell has no value; choosing it shows
    // the text again.
    void defaultEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no text") << QString() << "Default";
        QTest::newRow("own text") << "Automatic" << "Automatic";
    }
    void defaultEntry()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        ButtonWindow w(CmnNamedColors(), CmnItemButtonDefaultEntry, text);
        QCOMPARE(w.button->text(), shown);
        // Having no value is a state of its own here; without the default entry the button would
        // start with the default colour.
        QVERIFY(!w.button->Color().isValid());
        w.button->SetColor(Qt::red);
        QCOMPARE(w.button->text(), QStringLiteral("Red"));
        // Starts after SetColor(), so the single signal expected below can only come from the
        // click.
        QSignalSpy changed(w.button, &CCmnColorButton::valueChanged);

        CCmnColorPopup *popup = w.open();
        CCmnColorPopupItemSelector *first = gridCells(popup).first();
        QCOMPARE(first->Name(), shown);
        QVERIFY(!first->Value().isValid());
        // Red is number 12 in the named list; the default cell in front moves it to 13.
        QCOMPARE(selectedCells(popup), QList<int>({13}));
        QTest::mouseClick(first, Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QCOMPARE(w.button->text(), shown);
        QVERIFY(!w.button->Color().isValid());
        QCOMPARE(changed.size(), 1);
        // The signal reports the return to "no value" as an invalid colour, so a receiver has to
        // expect one.
        QVERIFY(!changed.at(0).at(0).value<QColor>().isValid());

        w.open();
        QCOMPARE(selectedCells(popup), QList<int>({0}));
    }

    // Covers the setter without a default entry: an equal colour and an invalid one are both
    // dropped without a signal, so black stays.
    void valueSetterIgnoresEqualAndInvalidValues()
    {
        ButtonWindow w(CmnNamedColors(), 0);
        QCOMPARE(w.button->text(), QStringLiteral("Black"));
        QSignalSpy changed(w.button, &CCmnColorButton::valueChanged);
        w.button->SetColor(QColor(Qt::black));
        w.button->SetColor(QColor());
        QCOMPARE(changed.size(), 0);
        QCOMPARE(w.button->Color(), QColor(Qt::black));
        const QColor odd(7, 8, 9);
        w.button->SetColor(odd);
        // The repeated call finds the value already set: one signal and one custom entry in all.
        w.button->SetColor(odd);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(w.button->text(), QStringLiteral("Custom 1"));
        QCOMPARE(CmnNamedColors()->customItems, QList<QColor>({odd}));
    }

    // Focus moves through the grid as the table says; Space, Return and
    // Enter choose the cell under the focus, Escape leaves all as it was.
    void keyboard_data()
    {
        // Number of named cells, laid out three to a row.
        QTest::addColumn<int>("named");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("start"); // -1: the "More" cell
        QTest::addColumn<int>("key");
        // -2 stands for a closed popup with the focus back on the button, whether a cell was
        // chosen or not.
        QTest::addColumn<int>("focus");  // -1: the "More" cell
        QTest::addColumn<int>("chosen"); // -1: nothing chosen

        // Seven cells three to a row: 0 1 2 / 3 4 5 / 6.
        QTest::newRow("left at a row start: previous row's end") << 7 << false << 3 << int(Qt::Key_Left) << 2 << -1;
        QTest::newRow("left inside a row") << 7 << false << 4 << int(Qt::Key_Left) << 3 << -1;
        QTest::newRow("left at the first cell stays") << 7 << false << 0 << int(Qt::Key_Left) << 0 << -1;
        QTest::newRow("right at a row end: next row's start") << 7 << false << 2 << int(Qt::Key_Right) << 3 << -1;
        QTest::newRow("right at the last cell stays") << 7 << false << 6 << int(Qt::Key_Right) << 6 << -1;
        QTest::newRow("up") << 7 << false << 4 << int(Qt::Key_Up) << 1 << -1;
        // Up has no row to go to, yet it does not stay: from cell 2 it moves to cell 0.
        QTest::newRow("up on the first row: its first cell") << 7 << false << 2 << int(Qt::Key_Up) << 0 << -1;
        QTest::newRow("down to the same column") << 7 << false << 3 << int(Qt::Key_Down) << 6 << -1;
        // Cell 5 is in the third column, but the last row holds cell 6 alone, so the focus lands
        // there.
        QTest::newRow("down into a shorter last row: its last cell") << 7 << false << 5 << int(Qt::Key_Down) << 6
                                                                      << -1;
        QTest::newRow("down on the last row stays") << 7 << false << 6 << int(Qt::Key_Down) << 6 << -1;
        QTest::newRow("return chooses") << 7 << false << 4 << int(Qt::Key_Return) << -2 << 4;
        QTest::newRow("enter chooses") << 7 << false << 0 << int(Qt::Key_Enter) << -2 << 0;
        QTest::newRow("space chooses") << 7 << false << 6 << int(Qt::Key_Space) << -2 << 6;
        QTest::newRow("escape chooses nothing") << 7 << false << 4 << int(Qt::Key_Escape) << -2 << -1;
        QTest::newRow("other keys do nothing") << 7 << false << 4 << int(Qt::Key_A) << 4 << -1;

        // Six cells and "More": 0 1 2 / 3 4 5 / More.
        QTest::newRow("down to More") << 6 << true << 5 << int(Qt::Key_Down) << -1 << -1;
        QTest::newRow("right at a row end to More") << 6 << true << 5 << int(Qt::Key_Right) << -1 << -1;
        QTest::newRow("left from More: previous row's end") << 6 << true << -1 << int(Qt::Key_Left) << 5 << -1;
        // "More" sits in row 2, first column, so the cell above it is 3.
        QTest::newRow("up from More") << 6 << true << -1 << int(Qt::Key_Up) << 3 << -1;
    }
    void keyboard()
    {
        QFETCH(int, named);
        QFETCH(bool, more);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, focus);
        QFETCH(int, chosen);
        TCmnPopupItems<QColor> items;
        // The set's flag is the opposite of the column: a "More" cell exists when custom values
        // are allowed.
        fillSet(items, named, 3, !more);
        ButtonWindow w(&items, 0);
        QSignalSpy changed(w.button, &CCmnColorButton::valueChanged);
        CCmnColorPopup *popup = w.open();
        // The button still has the default value, the colour of cell 0, so the popup opens there.
        QCOMPARE(focusedCell(popup), 0);
        // The two pointers differ in type; casting one to QWidget lets the conditional expression
        // have a common type.
        QWidget *startWidget = start < 0 ? static_cast<QWidget *>(popup->MoreCell()) : gridCells(popup).at(start);
        startWidget->setFocus();
        // A condition for the test proper: if the focus did not move, the key press below would
        // prove nothing.
        QCOMPARE(QApplication::focusWidget(), startWidget);

        QTest::keyClick(startWidget, Qt::Key(key));
        if (focus == -2) {
            QVERIFY(!popup->isVisible());
            QVERIFY(!w.button->isChecked());
            QVERIFY(w.button->hasFocus());
        } else {
            QVERIFY(popup->isVisible());
            QCOMPARE(focusedCell(popup), focus);
        }
        // Reaching "More" with the arrow keys must not open the chooser by itself.
        QVERIFY(m_asked.isEmpty());
        if (chosen < 0) {
            QCOMPARE(changed.size(), 0);
            QCOMPARE(w.button->Color(), items.defaultValue);
        } else {
            QCOMPARE(w.button->Color(), items.namedItems.at(chosen).first);
            QCOMPARE(w.button->text(), items.namedItems.at(chosen).second);
            // Cell 0 holds the colour the button already has, so choosing it closes the popup but
            // changes nothing and sends no signal.
            QCOMPARE(changed.size(), chosen == 0 ? 0 : 1);
        }
    }

    // Closing the window with the popup open tears both down without a
    // late signal reaching the half-destroyed button.
    void buttonDestroyedWithItsPopupOpen()
    {
        // Built by hand, since the destructor of ButtonWindow would hide the popup first and so
        // avoid the very case under test.
        auto *window = new QWidget;
        auto *layout = new QVBoxLayout(window);
        auto *button = new CCmnColorButton(CmnNamedColors(), 0, QString());
        layout->addWidget(button);
        window->show();
        QApplication::setActiveWindow(window);
        button->click();
        // Becomes null when the popup is destroyed, which allows the check after the window is
        // gone.
        QPointer<CCmnItemPopupBase> popup = button->Popup();
        QVERIFY(popup->isVisible());
        delete window;
        QVERIFY(popup.isNull());
        // A popup left registered with the application would go on catching the input of later
        // tests.
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The corner is where the popup would go unhindered, the lower left corner of the button. The
    // expected point keeps the whole popup on the desktop where its size allows.
    void popupPosition_data()
    {
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QPoint>("expected");
        const QRect small(0, 0, 400, 300);
        QTest::newRow("fits below the button") << QPoint(10, 10) << QSize(100, 50) << small << QPoint(10, 10);
        // 350 + 100 = 450 passes the right edge at 400, so x becomes 400 - 100 = 300.
        QTest::newRow("right edge: moves left") << QPoint(350, 10) << QSize(100, 50) << small << QPoint(300, 10);
        QTest::newRow("bottom edge: moves up") << QPoint(10, 280) << QSize(100, 50) << small << QPoint(10, 250);
        QTest::newRow("corner: moves both ways") << QPoint(390, 290) << QSize(100, 50) << small << QPoint(300, 250);
        QTest::newRow("left of the desktop") << QPoint(-20, -5) << QSize(100, 50) << small << QPoint(0, 0);
        // Its right edge is at 100 + 400 = 500 and its bottom at 50 + 300 = 350, so the limits for
        // a popup of 100 by 50 are x 400 and y 300.
        const QRect shifted(100, 50, 400, 300);
        QTest::newRow("desktop not at the origin, right and bottom")
            << QPoint(480, 330) << QSize(100, 50) << shifted << QPoint(400, 300);
        QTest::newRow("desktop not at the origin, left and top")
            << QPoint(80, 30) << QSize(100, 50) << shifted << QPoint(100, 50);
        // Moving left and up to fit would give (-100, -100); the left and top edges take
        // precedence, so the popup starts at (0, 0) and runs over the far sides.
        QTest::newRow("larger than the desktop: top-left on it")
            << QPoint(10, 10) << QSize(500, 400) << small << QPoint(0, 0);
    }
    void popupPosition()
    {
        QFETCH(QPoint, corner);
        QFETCH(QSize, size);
        QFETCH(QRect, desktop);
        QFETCH(QPoint, expected);
        QCOMPARE(CmnItemPopupPosition(corner, size, desktop), expected);
    }

    // Opened at the right and bottom edge of a small desktop: the popup
    // moves so that its size hint fits.
    void popupOpenedAtTheEdgeFits()
    {
        ButtonWindow w(CmnPastelColors(), 0);
        // A first opening fills the grid, because the size hint depends on the cells.
        CCmnColorPopup *popup = w.open();
        const QSize hint = popup->sizeHint();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        const QPoint corner = w.button->mapToGlobal(QPoint(0, w.button->height()));
        // Puts the button's corner half a popup from the left and top edges, with room for the
        // popup and 40 pixels more. With a hint 600 wide and the corner at 10, the desktop runs
        // from -290 to 350; a popup at 10 would end at 610, so it moves to -250, which is -290 +
        // 40.
        const QRect desktop(corner.x() - hint.width() / 2, corner.y() - hint.height() / 2, hint.width() + 40,
                            hint.height() + 40);
        CmnSetDesktopAvailableRectOverride(&desktop);
        w.open();
        // Moving must not shrink the popup to make it fit.
        QCOMPARE(popup->size(), hint);
        QCOMPARE(popup->pos(), QPoint(desktop.x() + 40, desktop.y() + 40));
        QVERIFY(desktop.contains(popup->geometry()));
    }

    void iconAndCellsShowTheirColour()
    {
        ButtonWindow w(CmnNamedColors(), CmnItemButtonDefaultEntry);
        const int side = w.button->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
        const QColor ground = w.button->palette().color(QPalette::Button);
        const QImage red = w.button->MakeIcon(Qt::red).pixmap(side, side).toImage();
        QCOMPARE(red.size(), QSize(side, side));
        QCOMPARE(QColor(red.pixel(side / 2, side / 2)), QColor(Qt::red));
        // Three spots tell the parts of the icon apart: the corner shows the button's background,
        // pixel 2 the gray frame and the centre the colour.
        QCOMPARE(QColor(red.pixel(0, 0)), ground);
        QCOMPARE(QColor(red.pixel(2, side / 2)), QColor(Qt::gray));
        // No colour: the frame stays, but the background shows through in the middle.
        const QImage none = w.button->MakeIcon(QColor()).pixmap(side, side).toImage();
        QCOMPARE(QColor(none.pixel(side / 2, side / 2)), ground);
        QCOMPARE(QColor(none.pixel(2, side / 2)), QColor(Qt::gray));

        // The button takes the icon of its value when it paints.
        w.button->SetColor(Qt::blue);
        // Grabbing forces a paint at once, without waiting for the event loop; the icon is up to
        // date only after it.
        w.button->grab();
        const QImage shown = w.button->icon().pixmap(side, side).toImage();
        QCOMPARE(QColor(shown.pixel(side / 2, side / 2)), QColor(Qt::blue));

        // Cells: their colour inside a black frame; the default cell the
        // set's default colour.
        CCmnColorPopup *popup = w.open();
        const auto cells = gridCells(popup);
        const QImage defaultCell = cells.at(0)->grab().toImage();
        // The cell's value is invalid, but it paints the default colour of the set, black.
        QCOMPARE(QColor(defaultCell.pixel(side / 2, side / 2)), QColor(Qt::black));
        // The frame is checked on this cell because the default cell is black itself, and frame
        // and filling would look the same there.
        const QImage aqua = cells.at(1)->grab().toImage();
        QCOMPARE(QColor(aqua.pixel(side / 2, side / 2)), QColor(0, 255, 255));
        QCOMPARE(QColor(aqua.pixel(3, side / 2)), QColor(Qt::black));
    }

    // Colours through a dialog: an unset colour loads and stores back
    // unset, also where the button cannot show "none"; a stored text the
    // user did not change comes back exactly.
    void transferThroughADialog_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("pick"); // the cell the user clicks; none when empty
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("result");
        // The button has to show some colour and shows black, but storing must not turn "unset"
        // into black.
        QTest::newRow("unset, no default entry") << QString() << 0 << QString() << "Black" << QString();
        QTest::newRow("unset, default entry") << QString() << 4 << QString() << "Default" << QString();
        QTest::newRow("a named colour") << "#ff0000" << 0 << QString() << "Red" << "#ff0000";
        // A colour's own text form is in lower case, so the capitals survive only if the loaded
        // text itself is handed back.
        QTest::newRow("untouched text kept exactly") << "#FF0000" << 0 << QString() << "Red" << "#FF0000";
        QTest::newRow("in no list: Custom 1") << "#123456" << 0 << QString() << "Custom 1" << "#123456";
        QTest::newRow("unset, then picked") << QString() << 0 << "Lime" << "Lime" << "#00ff00";
        QTest::newRow("default entry picked") << "#ff0000" << 4 << "Default" << "Default" << QString();
        // The user did pick a cell, but the colour equals the loaded one, so the stored text keeps
        // its capitals.
        QTest::newRow("picked back to what was loaded") << "#FF0000" << 4 << "Red" << "Red" << "#FF0000";
    }
    void transferThroughADialog()
    {
        QFETCH(QString, stored);
        QFETCH(int, flags);
        QFETCH(QString, pick);
        QFETCH(QString, shown);
        QFETCH(QString, result);
        QString text = stored;
        QColor colour = stored.isEmpty() ? QColor() : QColor(stored);
        // Works on the two locals above, which are compared after Exec() has stored into them.
        ColourDialog dialog(flags, &text, &colour);
        QStringList seen;
        // Plays the user while the dialog runs; the value it returns is what Exec() reports. The
        // buttons are looked up in here because they do not exist before the dialog has added its
        // controls.
        CmnSetDialogAnswerer([&](QDialog &) {
            for (CCmnColorButton *button : {dialog.textButton, dialog.colourButton}) {
                if (!pick.isEmpty()) {
                    button->click();
                    auto *popup = static_cast<CCmnColorPopup *>(button->Popup());
                    CCmnColorPopupItemSelector *cell = cellNamed(popup, pick);
                    // A missing cell rejects the dialog, so the test fails at the check of Exec()
                    // and does not click on a null pointer.
                    if (!cell)
                        return int(QDialog::Rejected);
                    QTest::mouseClick(cell, Qt::LeftButton);
                }
                // The dialog may have given the button a mnemonic.
                seen << QString(button->text()).remove(QLatin1Char('&'));
            }
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        // Both buttons must show the same, whether their colour came from a text or from a QColor.
        QCOMPARE(seen, QStringList({shown, shown}));
        QCOMPARE(text, result);
        QCOMPARE(colour, result.isEmpty() ? QColor() : QColor(result));
        // Checks directly that "unset" came back as an invalid colour and not as black.
        QCOMPARE(colour.isValid(), !result.isEmpty());
    }
};

RM_TEST(TestItemPopups);
#include "tst_itempopups.moc"
