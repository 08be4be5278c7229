/*
 * Checks the base classes of dialogs, panels and tab pages: the order of set-up, the transfer of
 * values to and from the controls, focus, help and saved geometry. Small subclasses append what
 * happens to them to a shared trace, which the tests compare as a whole. Exec() builds the
 * controls, loads them and sets the focus; then an installed answerer plays the user, and an
 * accepting answer leads to the store pass. Message boxes and opened addresses are caught in the
 * same way, so nothing waits for a person or reaches the desktop.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnwhatsthis.h"
#include "ui/cmndialog.h"
#include "ui/cmnhelplocation.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnpanel.h"
#include "ui/cmntabdialog.h"
#include "ui/cmntransfer.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QPushButton>
#include <QWhatsThisClickedEvent>

namespace {

// What happened, in order, across the objects of one test.
QStringList &trace()
{
    // One list for the whole program, so dialogs, pages and answerers can record into it without
    // knowing each other. init() empties it before each test.
    static QStringList calls;
    return calls;
}

// A dialog with one required whole number.
class NumberDialog : public CCmnDialogEx
{
public:
    // Keeps only the address: the number belongs to the caller and has to outlive the dialog.
    explicit NumberDialog(int *value) : m_value(value) {}

    // Runs within Exec(), not in the constructor, so edit is null until then and tests may use it
    // only from the answerer onwards.
    void AddControls(QBoxLayout *layout) override
    {
        trace() << QStringLiteral("AddControls");
        edit = new CCmnLineEdit;
        auto *label = new CCmnLabel(QStringLiteral("Count:"));
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
        m_focusWidget = edit;
        // The name is looked up together with the dialog's help page, for example as
        // "NumberDialog.html:Count".
        SetWhatsThis(edit, QStringLiteral("Count"));
    }
    bool Transfer(CCmnTransferContext &context) override
    {
        trace() << (context.IsLoading() ? QStringLiteral("load") : QStringLiteral("store"));
        // The same call serves both directions: it fills the edit from the number when loading and
        // reads it back when storing. Storing accepts 1 to 10 and refuses an empty field. After a
        // failure the base class must not go on.
        if (!context.TransferInt(*m_value, edit, CCmnTransferContext::Required, 0, 1, 10, QStringLiteral("Count")))
            return false;
        return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
    }
    // Records the call and leaves the answer to the base class, so the trace shows when the dialog
    // asks about help.
    bool HasHelp() const override
    {
        trace() << QStringLiteral("HasHelp");
        return CCmnDialogEx::HasHelp();
    }
    void SetInitialFocus() override
    {
        trace() << QStringLiteral("focus");
        CCmnDialogEx::SetInitialFocus();
    }

    CCmnLineEdit *edit = nullptr;

private:
    int *m_value;
};

class HelpPanel : public CCmnPanel
{
public:
    HelpPanel(QBoxLayout *layout, const QString &helpPage) : CCmnPanel(layout)
    {
        // Set in the constructor, because the dialog looks for the panel's help as soon as
        // SetPanel() receives it.
        m_helpPageName = helpPage;
    }
};

// A tab page with one line edit; it fails its store pass when told to.
class Page : public CCmnTab
{
public:
    Page(const QString &name, const QString &helpPage, bool failStore)
        : CCmnTab(nullptr, Qt::Vertical), m_name(name), m_failStore(failStore)
    {
        m_helpPageName = helpPage;
    }

    // The focus widget is deliberately not the first in the layout. A test can thus tell focus
    // that was placed on purpose from focus that merely landed on the first control.
    void CreateControls() override
    {
        edit = new CCmnLineEdit;
        other = new CCmnLineEdit;
        m_layout->addWidget(other);
        m_layout->addWidget(edit);
        m_focusWidget = edit;
        FinishLayout();
    }
    bool Transfer(CCmnTransferContext &context) override
    {
        trace() << m_name + (context.IsLoading() ? QStringLiteral(" load") : QStringLiteral(" store"));
        // Only the store pass can fail, so a page told to fail still loads. Naming the edit in the
        // failure lets the dialog put the focus there.
        if (context.IsStoring() && m_failStore)
            return context.Fail(QStringLiteral("Bad entry"), QString(), QString(), QString(), edit);
        return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
    }
    void Activated() override { trace() << m_name + QStringLiteral(" activated"); }

    CCmnLineEdit *edit = nullptr;  // the focus widget
    CCmnLineEdit *other = nullptr; // before it in the focus chain

private:
    QString m_name;
    bool m_failStore;
};

class Options : public CCmnOptionsDialog
{
public:
    // Only records the call; there are no settings behind this dialog to reset.
    void ResetToDefaults() override { trace() << QStringLiteral("reset"); }
};

// Receives the addresses the desktop would have been asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, so it has to remain a slot that takes one QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class TestDialogBases : public QObject
{
    Q_OBJECT

    UrlCatcher m_catcher;
    // The texts of the message boxes shown during one test, in order.
    QStringList m_messages;
    // The standard button that the answerer presses in each message box. A test changes it before
    // Exec(); init() sets it back to Ok.
    int m_messageAnswer = QMessageBox::Ok;

    // Gives null when there is no button box or when the box has no help button, so the result
    // doubles as a test for its presence.
    QPushButton *helpButton(QDialogButtonBox *box) const { return box ? box->button(QDialogButtonBox::Help) : nullptr; }

private slots:
    void init()
    {
        trace().clear();
        m_messages.clear();
        m_messageAnswer = QMessageBox::Ok;
        m_catcher.opened.clear();
        // Help pages are local files, so catching the "file" scheme is enough to keep them from
        // opening in the user's browser.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            m_messages << box.text();
            trace() << QStringLiteral("message");
            // button() returns null if the box lacks the wanted button, so m_messageAnswer must
            // name one that the message really offers.
            return box.button(QMessageBox::StandardButton(m_messageAnswer));
        });
    }
    void cleanup()
    {
        // Answerers hold references to this object or to a test's local variables, so they are
        // removed before the next test can run into them.
        CmnSetMessageBoxAnswerer();
        CmnSetDialogAnswerer();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        CmnWhatsThisTable().clear();
    }

    void execRunsInOrder()
    {
        int value = 4;
        NumberDialog dialog(&value);
        CmnSetDialogAnswerer([](QDialog &) {
            trace() << QStringLiteral("answered");
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        // Controls have to exist before they can be loaded, and the focus is set after loading.
        // The store pass comes last and only because the answer was Accepted.
        QCOMPARE(trace(), QStringList({"AddControls", "HasHelp", "load", "focus", "answered", "store"}));
        QCOMPARE(dialog.windowTitle(), CmnGetAppDescriptor().displayName);
    }

    void refusedOkKeepsTheDialogOpen()
    {
        int value = 4;
        NumberDialog dialog(&value);
        bool openAfterBadOk = false;
        QWidget *focusAfterBadOk = nullptr;
        QString loaded;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            loaded = dialog.edit->text();
            dialog.edit->setText(QStringLiteral("11"));
            // Acts like pressing OK: the store pass refuses 11, so the dialog must stay visible
            // with its result still at Rejected. These states are noted here because they are gone
            // once Exec() returns.
            shown.accept();
            openAfterBadOk = shown.isVisible() && shown.result() == QDialog::Rejected;
            focusAfterBadOk = shown.focusWidget();
            // Accepted is returned with a valid 7 in place, so a second store pass succeeds. The
            // earlier refusal accounts for the single message.
            dialog.edit->setText(QStringLiteral("7"));
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(loaded, QStringLiteral("4"));
        QVERIFY(openAfterBadOk);
        QCOMPARE(focusAfterBadOk, dialog.edit);
        QCOMPARE(m_messages, QStringList({"<p>Maximum value 10 expected in the 'Count' box</p>"}));
        QCOMPARE(value, 7);
    }

    void okRefusedToTheEndIsACancel()
    {
        int value = 4;
        NumberDialog dialog(&value);
        CmnSetDialogAnswerer([&](QDialog &) {
            // The field is required, so the store pass fails on the empty text. Nobody corrects
            // it, and Exec() reports Rejected with the number still at 4.
            dialog.edit->setText(QString());
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Rejected));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(value, 4);
    }

    void cancelReadsNothingBack()
    {
        int value = 4;
        NumberDialog dialog(&value);
        CmnSetDialogAnswerer([&](QDialog &) {
            // 8 would pass the range check, so only the cancel can be the reason that the number
            // stays 4.
            dialog.edit->setText(QStringLiteral("8"));
            return int(QDialog::Rejected);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Rejected));
        QVERIFY(!trace().contains(QStringLiteral("store")));
        QCOMPARE(value, 4);
    }

    void helpButtonAndContextHelp_data()
    {
        QTest::addColumn<QString>("helpPage");
        QTest::addColumn<bool>("whatsThis");
        QTest::addColumn<bool>("helpButton");
        QTest::newRow("no help page") << QString() << false << false;
        QTest::newRow("help page") << "NumberDialog.html" << false << true;
        QTest::newRow("help page and What's This") << "NumberDialog.html" << true << true;
    }
    void helpButtonAndContextHelp()
    {
        QFETCH(QString, helpPage);
        QFETCH(bool, whatsThis);
        // The key joins the help page and the name given to SetWhatsThis() with a colon. The entry
        // has to be there before Exec() creates the controls.
        if (whatsThis)
            CmnWhatsThisTable().insert(helpPage + QStringLiteral(":Count"), QStringLiteral("How many."));
        int value = 4;
        NumberDialog dialog(&value);
        dialog.m_helpPageName = helpPage;
        Qt::WindowFlags flags;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            // Read while the dialog is open, because the flags are settled during Exec().
            flags = shown.windowFlags();
            return int(QDialog::Rejected);
        });
        dialog.Exec();
        // The help button depends on the help page alone, whereas the context help flag depends on
        // there being a text for a control.
        QTEST(helpButton(dialog.ButtonBox()) != nullptr, "helpButton");
        QCOMPARE(flags.testFlag(Qt::WindowContextHelpButtonHint), whatsThis);
        QCOMPARE(dialog.edit->whatsThis().isEmpty(), !whatsThis);
        if (helpButton(dialog.ButtonBox())) {
            helpButton(dialog.ButtonBox())->click();
            QCOMPARE(m_catcher.opened.size(), 1);
            QCOMPARE(m_catcher.opened.first().toLocalFile(), CmnHelpFolderPath() + helpPage);
        }
    }

    void panelDialogTakesHelpFromItsPanel()
    {
        CCmnPanelDialog withHelp;
        // The panel is built on the dialog's own main layout. The help setting is already decided
        // when SetPanel() returns, before any Exec().
        withHelp.SetPanel(new HelpPanel(withHelp.MainLayout(), QStringLiteral("CPanel.html")));
        QVERIFY(withHelp.m_showHelp);
        CCmnPanelDialog without;
        without.SetPanel(new HelpPanel(without.MainLayout(), QString()));
        QVERIFY(!without.m_showHelp);

        // Follows the first panel to show that SetPanel() deletes the one it replaces; plain
        // pointers to the old panel are invalid from then on.
        QPointer<CCmnPanel> first = withHelp.Panel();
        withHelp.SetPanel(new HelpPanel(withHelp.MainLayout(), QString()));
        QVERIFY(first.isNull());

        CmnSetDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
        withHelp.Exec();
        // The new panel names no help page, yet the button is there: help that an earlier panel
        // has switched on stays on.
        QVERIFY(helpButton(withHelp.ButtonBox()));
        // Comparing with the whole mask requires both bits; a bare test of the masked value would
        // be content with one.
        QVERIFY((withHelp.windowFlags() & 0x3000) == 0x3000);
    }

    void whatsThisLinksOpenHelpPages()
    {
        CCmnDialogEx dialog;
        Page page(QStringLiteral("p"), QString(), false);
        // The part after the # must arrive as the fragment of the address and not as part of the
        // file name.
        QWhatsThisClickedEvent link(QStringLiteral("dateformats.html#input"));
        QVERIFY(QApplication::sendEvent(&dialog, &link));
        // The page is sent its event directly, without a dialog around it, so it must handle links
        // by itself.
        QWhatsThisClickedEvent onPage(QStringLiteral("tagging.html"));
        QVERIFY(QApplication::sendEvent(&page, &onPage));
        // Braces are needed, since with parentheses this line would declare a function. An empty
        // link counts as handled but opens nothing, hence three events and two addresses.
        QWhatsThisClickedEvent empty{QString()};
        QVERIFY(QApplication::sendEvent(&dialog, &empty));
        QCOMPARE(m_catcher.opened.size(), 2);
        QCOMPARE(m_catcher.opened.at(0).toLocalFile(), CmnHelpFolderPath() + QStringLiteral("dateformats.html"));
        QCOMPARE(m_catcher.opened.at(0).fragment(), QStringLiteral("input"));
        QCOMPARE(m_catcher.opened.at(1).toLocalFile(), CmnHelpFolderPath() + QStringLiteral("tagging.html"));
    }

    void initialFocusOnlyOnce()
    {
        CCmnDialogEx dialog;
        auto *first = new CCmnLineEdit(&dialog);
        auto *second = new CCmnLineEdit(&dialog);
        dialog.m_focusWidget = first;
        dialog.SetInitialFocus();
        QCOMPARE(dialog.focusWidget(), first);
        // Moves the focus as a user would. The second SetInitialFocus() must leave it there and
        // not pull it back to m_focusWidget.
        second->setFocus();
        dialog.SetInitialFocus();
        QCOMPARE(dialog.focusWidget(), second);
    }

    void geometryIsSavedWhenTheDialogGoes()
    {
        const QString key = QStringLiteral("testdialog");
        // Removed beforehand so that an entry left by an earlier run can't satisfy the check, and
        // removed again at the end to leave the settings as found.
        QSettings().remove(key);
        {
            // The block ends the dialog's life before the settings are read, since saving happens
            // on destruction. The dialog is never shown.
            CCmnDialogEx dialog;
            CmnWindowGeometry geometry;
            geometry.SetKey(key);
            dialog.SetGeometry(geometry);
            QCOMPARE(dialog.Geometry().key, key);
        }
        QVERIFY(QSettings().contains(key + QStringLiteral("/geometry")));
        QSettings().remove(key);
    }

    void tabDialogStopsAtTheFirstFailingPage()
    {
        CCmnTabDialog dialog;
        auto *one = new Page(QStringLiteral("one"), QString(), false);
        auto *two = new Page(QStringLiteral("two"), QString(), true);
        auto *three = new Page(QStringLiteral("three"), QString(), false);
        dialog.AddTab(one, QStringLiteral("One"));
        dialog.AddTab(two, QStringLiteral("Two"));
        dialog.AddTab(three, QStringLiteral("Three"));
        QWidget *pageAtMessage = nullptr;
        // Replaces the answerer from init() to note which page is in front at the moment of the
        // message, not afterwards.
        CmnSetMessageBoxAnswerer([&](QMessageBox &box) -> QAbstractButton * {
            pageAtMessage = dialog.TabWidget()->currentWidget();
            trace() << QStringLiteral("message");
            return box.button(QMessageBox::Ok);
        });
        CmnSetDialogAnswerer([](QDialog &) { return int(QDialog::Accepted); });
        QCOMPARE(dialog.Exec(), int(QDialog::Rejected));
        // All pages load, but storing stops at the second, so "three store" is missing. The
        // failing page comes to the front before the message, so the user sees which entry is
        // meant.
        QCOMPARE(trace(), QStringList({"one load", "two load", "three load", "one store", "two store", "two activated", "message"}));
        QCOMPARE(pageAtMessage, two);
        QCOMPARE(dialog.focusWidget(), two->edit);
    }

    void tabDialogInitialPage_data()
    {
        QTest::addColumn<int>("byPointer"); // page index, -1 none
        QTest::addColumn<int>("byIndex");
        QTest::addColumn<QString>("byTitle");
        QTest::addColumn<int>("shown");
        QTest::newRow("none") << -1 << -1 << QString() << 0;
        // All three ways are set and point to different pages: the pointer's page 2 wins over
        // index 1 and the title "One".
        QTest::newRow("pointer before index and title") << 2 << 1 << "One" << 2;
        QTest::newRow("index before title") << -1 << 1 << "Three" << 1;
        QTest::newRow("title") << -1 << -1 << "Three" << 2;
        // An index beyond the last page is ignored and the first page is shown, as it is for an
        // unknown title.
        QTest::newRow("index out of range") << -1 << 5 << QString() << 0;
        QTest::newRow("unknown title") << -1 << -1 << "Four" << 0;
    }
    void tabDialogInitialPage()
    {
        QFETCH(int, byPointer);
        QFETCH(int, byIndex);
        QFETCH(QString, byTitle);
        CCmnTabDialog dialog;
        QList<Page *> pages;
        for (const QString &title : {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}) {
            pages << new Page(title, QString(), false);
            dialog.AddTab(pages.last(), title);
        }
        dialog.m_initialPage = byPointer >= 0 ? pages.at(byPointer) : nullptr;
        dialog.m_initialIndex = byIndex;
        dialog.m_initialTitle = byTitle;
        // Starts at -1, which no row expects, so the test fails if the answerer never runs.
        int shown = -1;
        QWidget *focus = nullptr;
        CmnSetDialogAnswerer([&](QDialog &) {
            shown = dialog.TabWidget()->currentIndex();
            focus = dialog.focusWidget();
            return int(QDialog::Rejected);
        });
        dialog.Exec();
        QTEST(shown, "shown");
        // The set-up activates no page.
        QVERIFY(trace().filter(QStringLiteral("activated")).isEmpty());
        // The focus is compared only when a page other than the first was chosen.
        if (shown > 0)
            QCOMPARE(focus, pages.at(shown)->edit);
    }

    void tabDialogHelpFollowsThePage()
    {
        CCmnTabDialog dialog;
        auto *plain = new Page(QStringLiteral("plain"), QString(), false);
        auto *helped = new Page(QStringLiteral("helped"), QStringLiteral("CHelped.html"), false);
        dialog.AddTab(plain, QStringLiteral("Plain"));
        dialog.AddTab(helped, QStringLiteral("Helped"));
        QList<bool> enabled;
        CmnSetDialogAnswerer([&](QDialog &) {
            QPushButton *help = helpButton(dialog.ButtonBox());
            // Without the button the list stays empty and the comparison below fails, which is
            // better than a crash on a null pointer.
            if (!help)
                return int(QDialog::Rejected);
            enabled << help->isEnabled();
            // The first page has no help, so the button starts disabled; it must switch on here
            // and off again on the way back. The click in between has to open the page in front.
            dialog.TabWidget()->setCurrentIndex(1);
            enabled << help->isEnabled();
            help->click();
            dialog.TabWidget()->setCurrentIndex(0);
            enabled << help->isEnabled();
            dialog.TabWidget()->setCurrentIndex(1);
            return int(QDialog::Rejected);
        });
        dialog.Exec();
        QCOMPARE(enabled, QList<bool>({false, true, false}));
        QCOMPARE(m_catcher.opened.size(), 1);
        QCOMPARE(m_catcher.opened.first().toLocalFile(), CmnHelpFolderPath() + QStringLiteral("CHelped.html"));
        // Activated on every change, but the focus goes in only the first time.
        QCOMPARE(trace().filter(QStringLiteral("activated")),
                 QStringList({"helped activated", "plain activated", "helped activated"}));
    }

    void tabDialogFocusesAPageOnce()
    {
        CCmnTabDialog dialog;
        auto *first = new Page(QStringLiteral("first"), QString(), false);
        auto *second = new Page(QStringLiteral("second"), QString(), false);
        dialog.AddTab(first, QStringLiteral("First"));
        dialog.AddTab(second, QStringLiteral("Second"));
        QWidget *afterFirstVisit = nullptr;
        QWidget *afterSecondVisit = nullptr;
        CmnSetDialogAnswerer([&](QDialog &) {
            dialog.TabWidget()->setCurrentIndex(1);
            afterFirstVisit = dialog.focusWidget();
            // Plays the user moving to the other field. Coming back to the page must not return
            // the focus to its focus widget.
            second->other->setFocus();
            dialog.TabWidget()->setCurrentIndex(0);
            dialog.TabWidget()->setCurrentIndex(1);
            afterSecondVisit = dialog.focusWidget();
            return int(QDialog::Rejected);
        });
        dialog.Exec();
        QCOMPARE(afterFirstVisit, second->edit);
        // The page keeps where the user left the focus.
        QCOMPARE(afterSecondVisit, second->other);
    }

    void resetAll_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("No changes nothing") << int(QMessageBox::No) << int(QDialog::Rejected)
                                            << QStringList({"page load", "message"});
        // The answerer returns Rejected, yet Accepted is expected, because the confirmed reset has
        // already closed the dialog. The trace has no "page store": old entries aren't written
        // over the defaults.
        QTest::newRow("Yes resets and closes") << int(QMessageBox::Yes) << int(QDialog::Accepted)
                                               << QStringList({"page load", "message", "reset"});
    }
    void resetAll()
    {
        QFETCH(int, answer);
        Options dialog;
        dialog.AddTab(new Page(QStringLiteral("page"), QString(), false), QStringLiteral("Page"));
        QCOMPARE(dialog.windowTitle(), CmnGetAppDescriptor().PreferencesMenuText());
        m_messageAnswer = answer;
        CmnSetDialogAnswerer([&](QDialog &) {
            // The button is found by its visible text, so a changed label would leave it unpressed
            // and the trace without its message.
            for (QAbstractButton *button : dialog.ButtonBox()->buttons()) {
                if (button->text() == QLatin1String("Reset All"))
                    button->click();
            }
            return int(QDialog::Rejected);
        });
        QTEST(dialog.Exec(), "result");
        QTEST(trace(), "calls");
        // Lets the caller tell a reset from an ordinary OK, as both end in Accepted.
        QCOMPARE(dialog.m_resetDone, answer == QMessageBox::Yes);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.first().contains(QLatin1String("Are you sure about that?")));
    }
};

RM_TEST(TestDialogBases);
#include "tst_dialogbases.moc"
