/*
 * Exercises the panel that edits a stack of elements through a list and one page per element, both
 * in its own dialog and as a tab of a tab dialog. Small counter elements supply a record and a
 * panel, and fill() puts Alpha, Beta and Gamma on a stack. A dialog answerer, installed before
 * Exec, plays the user: it moves rows, types text and returns the dialog's result. A message box
 * answerer records each message and presses OK. The tests then compare element order, records and
 * stored settings.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnsettingsaccessor.h"
#include "foundation/cmnwhatsthis.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnstackpanel.h"
#include "ui/cmntransfer.h"

#include <QBoxLayout>
#include <QTemporaryDir>

namespace {

// The starting count of 1 lies inside the panel's range, so elements a test leaves alone pass the
// transfer without a message.
struct Counter
{
    int count = 1;
    // The accessor decides whether count is written or read. The key is just "count", because the
    // accessor passed in already stands in the element's own group, as in stack/gamma/count.
    void Serialize(const CCmnSettingsAccessor &accessor, const Counter &defaults)
    {
        accessor.SerializeInt(QStringLiteral("count"), &count, defaults.count);
    }
};

// Edits one counter, 1 to 99; its help page is given by the element.
class CounterPanel : public CCmnPanel
{
public:
    // The panel keeps a reference to the counter, not a copy, so the element holding the record
    // has to outlive the panel.
    CounterPanel(Counter &counter, const QString &helpPage, QBoxLayout *layout, QObject *parent)
        : CCmnPanel(layout, parent), m_counter(counter)
    {
        // The page name forms the first half of the What's This keys, as in CAlpha.html:Count, so
        // it is set before the first transfer asks for "Count".
        m_helpPageName = helpPage;
        edit = new CCmnLineEdit;
        auto *label = new CCmnLabel(QStringLiteral("Count:"));
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
        m_focusWidget = edit;
    }
    // A value outside 1 to 99 makes this return false before the base class gets its turn. With 0
    // typed in, the user reads "Minimum value 1 expected in the 'Count' box".
    bool Transfer(CCmnTransferContext &context) override
    {
        if (IsFirstLoad(context))
            SetWhatsThis(edit, QStringLiteral("Count"));
        // Counted before the check, so a rejected transfer counts too. An unchanged number
        // therefore means that the panel was not reached at all.
        ++transfers;
        if (!context.TransferInt(m_counter.count, edit, CCmnTransferContext::Required, 1, 1, 99,
                                 QStringLiteral("Count")))
            return false;
        return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
    }

    CCmnLineEdit *edit;
    int transfers = 0;

private:
    Counter &m_counter;
};

// The inherited record lives in the element, and CreatePanel hands the panel a reference to it, so
// what the panel stores lands straight in the element.
class CounterElt : public CCmnStdStackElt<Counter, CounterPanel>
{
public:
    CounterElt(const QString &theName, const QString &theKey, const QString &theHelpPage = QString())
        : helpPage(theHelpPage)
    {
        name = theName;
        key = theKey;
    }
    CCmnStackElt *Clone() const override { return new CounterElt(*this); }
    CCmnPanel *CreatePanel(QBoxLayout *layout, QWidget *parent) override
    {
        return new CounterPanel(record, helpPage, layout, parent);
    }

    QString helpPage;

protected:
    // Protected, so code outside the class hierarchy has to duplicate an element through Clone(),
    // which keeps its real type.
    CounterElt(const CounterElt &) = default;
};

// An element whose panel does not exist yet.
class BareElt : public CCmnStackElt
{
public:
    // The key is the name in lower case: "Plain" gets the key "plain".
    explicit BareElt(const QString &theName) : CCmnStackElt(theName, theName.toLower()) {}
    CCmnStackElt *Clone() const override { return new BareElt(name); }
    CCmnPanel *CreatePanel(QBoxLayout *, QWidget *) override { return nullptr; }
    // CreatePanel returns null, so there is no control to read here. The shared helper gets the
    // panel pointer as it stands, and its result is the element's result.
    bool Transfer(CCmnTransferContext &context, CCmnPanel *panel) override
    {
        return CmnTransferStackEltPanel(context, panel);
    }
};

// Only Alpha gets a help page. Beta and Gamma keep the empty default, which
// helpFollowsTheCurrentRow depends on.
void fill(CCmnStackEltList &stack, bool reorderable)
{
    stack.reorderable = reorderable;
    stack.Append(new CounterElt(QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("CAlpha.html")));
    stack.Append(new CounterElt(QStringLiteral("Beta"), QStringLiteral("beta")));
    stack.Append(new CounterElt(QStringLiteral("Gamma"), QStringLiteral("gamma")));
}

// The cast is not checked at run time, so this is for stacks made by fill(), not for one holding a
// BareElt.
CounterElt *element(const CCmnStackEltList &stack, int i)
{
    return static_cast<CounterElt *>(stack.elements.at(i));
}

// Gives name=orderIndex in list order, so one comparison covers both the position of an element
// and the index it carries.
QStringList names(const CCmnStackEltList &stack)
{
    QStringList list;
    for (const CCmnStackElt *e : stack.elements)
        list << e->name + QLatin1Char('=') + QString::number(e->orderIndex);
    return list;
}

// The panel can still be fetched after Exec has returned, as failingElementSelectsItsRow does, as
// long as the dialog object exists.
CCmnStackPanel *stackPanelOf(CCmnStackDialog &dialog)
{
    return static_cast<CCmnStackPanel *>(dialog.Panel());
}

} // namespace

class TestStackPanel : public QObject
{
    Q_OBJECT

    QStringList m_messages;
    std::function<void()> m_onMessage;

private slots:
    // Runs before each test function and each data row. The hook is reset because tests let it
    // capture their locals by reference, and those are gone by now. It runs before OK is answered,
    // so it sees the state the user would see behind the message.
    void init()
    {
        m_messages.clear();
        m_onMessage = nullptr;
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            m_messages << box.text();
            if (m_onMessage)
                m_onMessage();
            return box.button(QMessageBox::Ok);
        });
    }
    // The answerers and the help table live outside this object; left in place, they would carry
    // one test's lambdas and texts into the next.
    void cleanup()
    {
        CmnSetMessageBoxAnswerer();
        CmnSetDialogAnswerer();
        CmnWhatsThisTable().clear();
    }

    void itemsLeadToTheirElements_data()
    {
        QTest::addColumn<bool>("reorderable");
        QTest::addColumn<int>("itemFlags");
        QTest::addColumn<int>("dragDropMode");
        // 37 is enabled 32 plus draggable 4 plus selectable 1. The drop flag, 8, is absent, so a
        // row can be dropped between items but not onto one.
        QTest::newRow("reorderable") << true << 37 << int(QAbstractItemView::InternalMove);
        // Without reordering the drag flag goes, 37 - 4 = 33, and the view accepts no drops.
        QTest::newRow("fixed order") << false << 33 << int(QAbstractItemView::NoDragDrop);
    }
    void itemsLeadToTheirElements()
    {
        QFETCH(bool, reorderable);
        CCmnStackDialog dialog(QStringLiteral("CStackDialog.html"));
        fill(dialog.m_stack, reorderable);
        QStringList seen;
        // Selects each row and notes its text, item number, flags and whether the visible page
        // contains that row's own edit field. A reorderable Alpha gives "Alpha 0 37 1".
        CmnSetDialogAnswerer([&](QDialog &) {
            CCmnStackPanel *panel = stackPanelOf(dialog);
            CCmnListWidget *list = panel->ListWidget();
            for (int row = 0; row < list->count(); ++row) {
                list->setCurrentRow(row);
                const auto *shown = panel->StackedWidget()->currentWidget();
                const auto *counter = static_cast<CounterPanel *>(panel->PanelAtRow(row));
                seen << QStringLiteral("%1 %2 %3 %4")
                            .arg(list->item(row)->text())
                            .arg(list->item(row)->data(CCmnStackPanel::ItemNumberRole).toInt())
                            .arg(int(list->item(row)->flags()))
                            .arg(shown && shown->isAncestorOf(counter->edit));
            }
            seen << QString::number(int(list->dragDropMode()));
            return int(QDialog::Rejected);
        });
        dialog.Exec();
        QFETCH(int, itemFlags);
        QFETCH(int, dragDropMode);
        const QString flags = QString::number(itemFlags);
        QCOMPARE(seen, QStringList({"Alpha 0 " + flags + " 1", "Beta 1 " + flags + " 1", "Gamma 2 " + flags + " 1",
                                    QString::number(dragDropMode)}));
    }

    // The last row dragged to the top and OK: the stack takes the order shown,
    // and its next store writes that order.
    void reorderingThenOkOrdersTheStack()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CCmnStackEltList live;
        fill(live, true);
        CCmnStackEltList defaults;
        fill(defaults, true);

        CCmnStackDialog dialog(QStringLiteral("CStackDialog.html"));
        // The dialog edits a stack of its own, so live stays as it is until the accepted result is
        // copied back below.
        dialog.m_stack.DeleteAll();
        dialog.m_stack.CopyFrom(live);
        QString pageAfterMove;
        CmnSetDialogAnswerer([&](QDialog &) {
            CCmnStackPanel *panel = stackPanelOf(dialog);
            QAbstractItemModel *model = panel->ListWidget()->model();
            // Stands in for a drag: row 2 goes before row 0, giving Gamma, Alpha, Beta. Rows are
            // addressed by their new position from here on, so PanelAtRow(0) is Gamma's panel.
            model->moveRow(QModelIndex(), 2, QModelIndex(), 0);
            panel->ListWidget()->setCurrentRow(0);
            static_cast<CounterPanel *>(panel->PanelAtRow(0))->edit->setText(QStringLiteral("5"));
            pageAfterMove = panel->ListWidget()->currentItem()->text();
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(pageAfterMove, QStringLiteral("Gamma"));
        QCOMPARE(names(dialog.m_stack), QStringList({"Gamma=0", "Alpha=1", "Beta=2"}));
        QCOMPARE(element(dialog.m_stack, 0)->record.count, 5);
        QCOMPARE(dialog.m_stack.currentIndex, 0);

        live.DeleteAll();
        live.CopyFrom(dialog.m_stack);
        auto settings = std::make_shared<QSettings>(dir.filePath(QStringLiteral("stack.ini")), QSettings::IniFormat);
        // The first argument, true, makes the accessor store. Each element writes below its own
        // key, so the order survives as numbers: stack/gamma/_eltindex is 0 although Gamma was
        // appended last.
        live.Serialize(CCmnSettingsAccessor(true, QStringLiteral("stack"), settings), defaults);
        QCOMPARE(settings->value(QStringLiteral("stack/gamma/_eltindex")).toInt(), 0);
        QCOMPARE(settings->value(QStringLiteral("stack/alpha/_eltindex")).toInt(), 1);
        QCOMPARE(settings->value(QStringLiteral("stack/beta/_eltindex")).toInt(), 2);
        QCOMPARE(settings->value(QStringLiteral("stack/gamma/count")).toInt(), 5);
    }

    // A failing element brings its row forward before its message; the pass
    // stops there, and the view stays in step when the user corrects it.
    void failingElementSelectsItsRow()
    {
        CCmnStackDialog dialog(QStringLiteral("CStackDialog.html"));
        fill(dialog.m_stack, true);
        // -1 cannot pass for the failing row, so the check below also fails if no message appears.
        int rowAtMessage = -1;
        QString pageAtMessage;
        QList<int> storesAfterFailure;
        QWidget *focusAtMessage = nullptr;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            CCmnStackPanel *panel = stackPanelOf(dialog);
            CCmnListWidget *list = panel->ListWidget();
            m_onMessage = [&] {
                rowAtMessage = list->currentRow();
                pageAtMessage = list->currentItem()->text();
                focusAtMessage = shown.focusWidget();
            };
            list->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0); // Gamma, Alpha, Beta
            // Beta is made current so that the selection has to move to reach the failing Alpha in
            // row 1.
            list->setCurrentRow(2);
            auto *alpha = static_cast<CounterPanel *>(panel->PanelAtRow(1));
            auto *beta = static_cast<CounterPanel *>(panel->PanelAtRow(2));
            const int betaBefore = beta->transfers;
            alpha->edit->setText(QStringLiteral("0"));
            // Starts a store while the answerer keeps control: Gamma passes, Alpha fails on 0 and
            // Beta is not reached, so the difference noted next is 0. Correcting the text to 3
            // lets the Accepted result go through.
            shown.accept();
            storesAfterFailure << beta->transfers - betaBefore;
            alpha->edit->setText(QStringLiteral("3"));
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(m_messages, QStringList({"<p>Minimum value 1 expected in the 'Count' box</p>"}));
        QCOMPARE(rowAtMessage, 1);
        QCOMPARE(pageAtMessage, QStringLiteral("Alpha"));
        QCOMPARE(storesAfterFailure, QList<int>({0}));
        QCOMPARE(focusAtMessage, static_cast<QWidget *>(
                                     static_cast<CounterPanel *>(stackPanelOf(dialog)->PanelAtRow(1))->edit));
        QCOMPARE(names(dialog.m_stack), QStringList({"Gamma=0", "Alpha=1", "Beta=2"}));
        QCOMPARE(element(dialog.m_stack, 1)->record.count, 3);
    }

    void helpFollowsTheCurrentRow()
    {
        CCmnStackEltList stack;
        fill(stack, false);
        // Locals are destroyed in reverse order, so the panel goes before its host, and both go
        // before the stack whose address the panel was given.
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        CCmnStackPanel panel(&stack, layout, &host);
        QVERIFY(panel.HasHelp()); // row 0: Alpha has help
        panel.ListWidget()->setCurrentRow(1);
        QVERIFY(!panel.HasHelp());
        panel.ListWidget()->setCurrentRow(-1);
        QCOMPARE(panel.ListWidget()->currentRow(), -1);
        QVERIFY(panel.HasHelp()); // no current row: the first element's panel

        CCmnStackEltList empty;
        QWidget other;
        CCmnStackPanel none(&empty, new QVBoxLayout(&other), &other);
        QVERIFY(!none.HasHelp());
        // No check follows: without elements there is no page to focus, and the call just has to
        // return.
        none.SetInitialFocus();
    }

    void whatsThisOfTheElementsCounts()
    {
        // A key joins help page and control name with a colon. This one belongs to Alpha's edit
        // field, the next to the dialog's list.
        CmnWhatsThisTable().insert(QStringLiteral("CAlpha.html:Count"), QStringLiteral("How many."));
        CmnWhatsThisTable().insert(QStringLiteral("CStackDialog.html:ListWidget"), QStringLiteral("The list."));
        CCmnStackDialog dialog(QStringLiteral("CStackDialog.html"));
        fill(dialog.m_stack, false);
        Qt::WindowFlags flags;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            flags = shown.windowFlags();
            return int(QDialog::Rejected);
        });
        dialog.Exec();
        QVERIFY(flags.testFlag(Qt::WindowContextHelpButtonHint));
        QVERIFY(!stackPanelOf(dialog)->ListWidget()->whatsThis().isEmpty());
    }

    // A stack tab in a tab dialog: a failure shows the tab first, then the row.
    void stackTabInATabDialog()
    {
        CCmnStackEltList stack;
        fill(stack, false);
        element(stack, 2)->record.count = 7;
        CCmnTabDialog dialog;
        // The tab works on the stack it is pointed at, so the accepted count shows up in stack
        // itself rather than in a stack owned by the dialog.
        auto *first = new CCmnStackTab(&stack);
        CCmnStackEltList other;
        other.Append(new BareElt(QStringLiteral("Plain")));
        auto *second = new CCmnStackTab(&other);
        dialog.AddTab(first, QStringLiteral("Counters"));
        dialog.AddTab(second, QStringLiteral("Plain"));
        QString stateAtMessage;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            auto *panel = static_cast<CCmnStackPanel *>(first->Panel());
            m_onMessage = [&] {
                stateAtMessage = QStringLiteral("tab %1 row %2")
                                     .arg(dialog.TabWidget()->currentIndex())
                                     .arg(panel->ListWidget()->currentRow());
            };
            // The other tab is brought forward before 100, one above the maximum, is stored. By
            // the time of the message, tab 0 and row 2 must be current.
            dialog.TabWidget()->setCurrentIndex(1);
            static_cast<CounterPanel *>(panel->PanelAtRow(2))->edit->setText(QStringLiteral("100"));
            shown.accept();
            static_cast<CounterPanel *>(panel->PanelAtRow(2))->edit->setText(QStringLiteral("9"));
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(stateAtMessage, QStringLiteral("tab 0 row 2"));
        QCOMPARE(element(stack, 2)->record.count, 9);
    }
};

RM_TEST(TestStackPanel);
#include "tst_stackpanel.moc"
