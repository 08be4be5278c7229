/*
 * Drives the report commands of a real main window: create, organize, delete, properties and the
 * menu entries. A session copies a fixture file into a temporary folder, opens it in a window and
 * can reopen it, which plays a restart of the program. Tests set up reports, trigger a command,
 * let an answerer act on the dialog and wait for the page that the command shows. They then
 * compare three views of the same list: the document's reports, the slots in the settings store
 * and the menu entries.
 */
#include "tests/support/testsupport.h"

#include "tests/app/mainwindowsupport.h"

#include "app/reportpanel.h"
#include "foundation/cmnsettingsaccessor.h"
#include "foundation/cmnwhatsthis.h"
#include "model/geddocument.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedpageaddress.h"
#include "settings/report.h"
#include "tests/support/settingsedit.h"
#include "ui/cmnstackpanel.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace RmTest;

namespace {

QUrl pageUrl(const QString &pageString)
{
    return QUrl(ScreenPageUrl(pageString));
}

// The index counts from 0, while slots and menu entries count from 1: reportUrl(0) is the page of
// the report in slot "001".
QUrl reportUrl(int index)
{
    CmnHtmlAttributes params;
    SetPageParam(params, QStringLiteral("report"), QString::number(index));
    return pageUrl(QStringLiteral("REPORT") + EncodePageParams(params));
}

CReport titled(const QString &title, const QString &id = QString(), int type = CReport::AllIndividuals)
{
    CReport report;
    report.title = title;
    // With the automatic title off, the given title is the one that is stored and listed, so tests
    // can tell reports apart by it.
    report.autoTitle = false;
    report.id = id;
    report.type = type;
    return report;
}

QStringList titlesOf(const CCmnStackEltList &list)
{
    QStringList titles;
    for (const CReport &report : ReportsOf(list))
        titles << report.title;
    return titles;
}

// The same for plain reports, as the tests use it on the hidden ones, which are kept as such and
// not as stack elements.
QStringList titlesOf(const QList<CReport> &reports)
{
    QStringList titles;
    for (const CReport &report : reports)
        titles << report.title;
    return titles;
}

// Every element in normal form: "Report n", key "00n", order index n - 1.
void verifyNormalForm(const CCmnStackEltList &list)
{
    // The three values are tied to the position, so a command that moves or removes an element has
    // to rewrite those after it. The element at index 9 must be "Report 10" with key "010" and
    // order index 9.
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(list.at(i)->name, QStringLiteral("Report %1").arg(i + 1));
        QCOMPARE(list.at(i)->key, QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')));
        QCOMPARE(list.at(i)->orderIndex, i);
    }
}

// The reports group of a file as the store holds it.
QString reportsGroup(const QString &path)
{
    // An empty path gives the group that the tests use for the sample file.
    return CmnFileSettingsGroup(path) + QStringLiteral("/reports");
}

// Reads one slot straight from the settings, past the document and the window. Slots count from 1
// and are named with three digits, so slot 7 is the group "007".
CReport storedReport(const QString &path, int slot)
{
    CReport report;
    report.Serialize(CCmnSettingsAccessor(false).Child(reportsGroup(path) + QLatin1Char('/')
                                                       + QStringLiteral("%1").arg(slot, 3, 10, QLatin1Char('0'))),
                     CReport());
    return report;
}

// Reads the 20 slots and cuts the empty titles off the end, as unused slots hold default reports.
// An empty title between two others stays in the list and so shows up as a gap. A report without a
// title in the last used slot would be cut too.
QStringList storedTitles(const QString &path)
{
    QStringList titles;
    for (int slot = 1; slot <= 20; ++slot)
        titles << storedReport(path, slot).title;
    while (!titles.isEmpty() && titles.last().isEmpty())
        titles.removeLast();
    return titles;
}

bool hasStoredReports(const QString &path)
{
    QSettings settings;
    settings.beginGroup(reportsGroup(path));
    // Either kind of entry counts, so a group that holds nothing but default slots still counts as
    // stored.
    return !settings.childGroups().isEmpty() || !settings.childKeys().isEmpty();
}

// The texts come back raw, with Qt's mnemonic marks: "&1 A" makes 1 the shortcut key, and a double
// ampersand stands for a plain one.
QStringList visibleEntries(const CMainWindow &window)
{
    QStringList texts;
    for (int i = 0; i < 20; ++i) {
        if (window.ReportAction(i)->isVisible())
            texts << window.ReportAction(i)->text();
    }
    return texts;
}

QList<int> checkedEntries(const CMainWindow &window)
{
    QList<int> checked;
    // Looks at all 20 actions, hidden ones included, so a check mark left on an entry that is no
    // longer in use is found as well.
    for (int i = 0; i < 20; ++i) {
        if (window.ReportAction(i)->isChecked())
            checked << i;
    }
    return checked;
}

// Answers the next report dialogs: the edit runs on the panel; OK or Cancel.
// Counts the dialogs shown.
void answerReportDialog(std::function<void(CReportDialog &)> edit, bool accept, int *shown)
{
    // Captures by value, because the answerer is called long after this function has returned.
    // What the edit itself captured by reference, and the counter, must live until the last dialog
    // is answered.
    CmnSetDialogAnswerer([=](QDialog &dialog) {
        // Counted before the cast, so that a dialog of another kind is counted and answered too,
        // only without the edit.
        if (shown)
            ++*shown;
        auto *reportDialog = qobject_cast<CReportDialog *>(&dialog);
        if (reportDialog && edit)
            edit(*reportDialog);
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
}

// A window with a copy of a fixture open in a folder of its own.
class Session
{
public:
    explicit Session(const QString &fixture = QStringLiteral("app/reports.ged"))
    {
        path = folder.filePath(QStringLiteral("reports.ged"));
        Replace(fixture);
    }
    // The file's contents become the fixture's; the path stays.
    void Replace(const QString &fixture)
    {
        // QFile::copy does not overwrite, so the old file has to go first.
        QFile::remove(path);
        QFile::copy(dataPath(fixture), path);
        // The copy takes over the permissions of its source, which may be read-only, so they are
        // set to readable and writable.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
    // A new window (a restart) with the file open on its home page.
    bool Open(bool sample = false)
    {
        // The old window is destroyed before the new one is built. With the second call alone, the
        // new window would be constructed while the old one still lived, which is no restart.
        window.reset();
        window.reset(new CMainWindow);
        if (!window->OpenFile(sample ? SamplePath() : path, sample ? 1 : 0))
            return false;
        // Opening may finish more than one load, so loads are waited for until the view stands on
        // the home page. A wait that fails ends the loop and reports failure.
        while (WaitForLoad(window->WebView())) {
            if (window->WebView()->url() == pageUrl(QStringLiteral("index")))
                return true;
        }
        return false;
    }
    bool Show(const QUrl &url) { return LoadAndWait(window->WebView(), url); }
    // Runs a command and waits for the page it shows.
    bool TriggerAndWait(QAction *action)
    {
        QSignalSpy finished(window->WebView(), &QWebView::loadFinished);
        action->trigger();
        // If no load follows, this blocks for the full 30 seconds and returns false. Tests that
        // expect no page therefore call trigger themselves.
        return finished.wait(30000);
    }
    CGedDocument *Document() const { return window->Document(); }
    // The reports as the document's list and as stored.
    void SetReports(const QList<CReport> &reports)
    {
        Document()->SetReports(reports);
        // The document's list alone would be lost on the next Open, which builds a new window from
        // the store. The menu entries do not follow by themselves either, hence the third step.
        window->Reports().StoreReports();
        window->UpdateReportActions();
    }

    // The folder is declared before the window so that it is destroyed after it: the file is still
    // there while the window shuts down.
    QTemporaryDir folder;
    QString path;
    std::unique_ptr<CMainWindow> window;
};

} // namespace

class TestReportCommands : public QObject
{
    Q_OBJECT

private slots:
    // Several tests assert that nothing is stored yet, or count on default settings, so each one
    // has to start and end with a clean state.
    void init() { ResetProgramState(); }
    void cleanup() { ResetProgramState(); }

    // Opening a file reads its reports and writes none; a file without
    // stored reports has none, and no samples.
    void openingWritesNothing()
    {
        Session session;
        QVERIFY(session.Open());
        QVERIFY(session.Document()->Settings().reports.isEmpty());
        QVERIFY(!hasStoredReports(session.path));
        // The returned count is the number of reports that have a menu entry.
        QCOMPARE(session.window->UpdateReportActions(), 0);
        QVERIFY(!session.window->ReportSeparator()->isVisible());
        QVERIFY(session.window->CreateReportAction()->isEnabled());
        QVERIFY(!session.window->OrganizeReportsAction()->isEnabled());
        QVERIFY(!session.window->DeleteReportAction()->isEnabled());
        QVERIFY(!session.window->ReportPropertiesAction()->isEnabled());
        QVERIFY(!session.window->ExportReportAction()->isEnabled());
    }

    // "Create Report..." on a record page takes the individual as subject;
    // the new report is shown, stored in all 20 slots' form and loaded back
    // after a restart.
    void createStoreAndLoadBack()
    {
        Session session;
        QVERIFY(session.Open());
        // The record page to stand on when the command runs: its individual I3 is what the new
        // report must take as its subject.
        QVERIFY(session.Show(pageUrl(QStringLiteral("REC_bid_I3_"))));
        int shown = 0;
        QString typeText;
        answerReportDialog(
            [&](CReportDialog &dialog) {
                CReportPanel *panel = dialog.ReportPanel();
                // The values of the report types double as the positions in the combo box, so the
                // constant can be used as an index.
                panel->TypeComboBox()->setCurrentIndex(CReport::Descendants);
                typeText = panel->TypeComboBox()->currentText();
                // Switched off before the title is typed, so that the typed title is the one that
                // stays.
                panel->AutoTitleCheckBox()->setChecked(false);
                panel->TitleLineEdit()->setText(QStringLiteral("Lark & Wren line"));
                panel->GenerationsSpinBox()->setValue(7);
            },
            true, &shown);
        QVERIFY(session.TriggerAndWait(session.window->CreateReportAction()));
        QCOMPARE(shown, 1);
        // The combo box shows the ampersand of the name once. Only the menu entry further down has
        // to double it.
        QCOMPARE(typeText, QStringLiteral("Descendants of Cora LARK & WREN"));
        QCOMPARE(session.window->WebView()->url(), reportUrl(0));
        QCOMPARE(session.Document()->Settings().reports.size(), 1);
        verifyNormalForm(session.Document()->Settings().reports);

        // The menu entry doubles the title's ampersand and is checked while
        // the report is on display.
        QCOMPARE(visibleEntries(*session.window), QStringList({"&1 Lark && Wren line"}));
        QCOMPARE(checkedEntries(*session.window), QList<int>({0}));
        QVERIFY(session.window->ReportSeparator()->isVisible());
        QVERIFY(session.window->DeleteReportAction()->isEnabled());
        QVERIFY(session.window->ReportPropertiesAction()->isEnabled());
        QVERIFY(session.window->ExportReportAction()->isEnabled());
        QVERIFY(session.window->OrganizeReportsAction()->isEnabled());

        // Always the 20 slots, each with its order and the thirty keys.
        QSettings settings;
        settings.beginGroup(reportsGroup(session.path));
        QStringList slotNames;
        // Padding to three digits makes the names sort in slot order, "002" before "010", so the
        // list can be compared with the stored groups directly.
        for (int slot = 1; slot <= 20; ++slot)
            slotNames << QStringLiteral("%1").arg(slot, 3, 10, QLatin1Char('0'));
        QCOMPARE(settings.childGroups(), slotNames);
        for (int slot = 1; slot <= 20; ++slot) {
            settings.beginGroup(slotNames.at(slot - 1));
            // The thirty keys of the report plus "_eltindex" make 31.
            QCOMPARE(settings.childKeys().size(), 31);
            // The order index counts from 0, so slot "020" holds 19.
            QCOMPARE(settings.value(QStringLiteral("_eltindex")).toInt(), slot - 1);
            settings.endGroup();
        }
        settings.endGroup();
        // Read back from the store, not from the document, and used again below as the measure for
        // what the restart loads.
        const CReport stored = storedReport(session.path, 1);
        QCOMPARE(stored.id, QStringLiteral("I3"));
        QCOMPARE(stored.title, QStringLiteral("Lark & Wren line"));
        QCOMPARE(stored.type, int(CReport::Descendants));
        QCOMPARE(stored.generations, 7);
        // The 19 unused slots must equal a default report, not merely have an empty title.
        for (int slot = 2; slot <= 20; ++slot)
            QVERIFY(storedReport(session.path, slot) == CReport());

        // A restart loads it back, its subject's name left for the panel.
        QVERIFY(session.Open());
        QCOMPARE(session.Document()->Settings().reports.size(), 1);
        verifyNormalForm(session.Document()->Settings().reports);
        // The equality below can hold only because both sides lack the subject's name, which is
        // why that is checked first.
        CReport loaded = ReportsOf(session.Document()->Settings().reports).first();
        QVERIFY(loaded.subjectName.isEmpty());
        QVERIFY(loaded == stored);
        QCOMPARE(visibleEntries(*session.window), QStringList({"&1 Lark && Wren line"}));
        // The new window stands on its home page, so the entry is listed but not checked.
        QVERIFY(checkedEntries(*session.window).isEmpty());
    }

    // A cancelled dialog changes and stores nothing.
    void createCancelled()
    {
        Session session;
        QVERIFY(session.Open());
        int shown = 0;
        answerReportDialog(nullptr, false, &shown);
        // Triggered without waiting, since a cancelled dialog leads to no page.
        session.window->CreateReportAction()->trigger();
        // Shows that the dialog really came up. Without this the two checks below would also pass
        // for a command that did nothing at all.
        QCOMPARE(shown, 1);
        QVERIFY(session.Document()->Settings().reports.isEmpty());
        QVERIFY(!hasStoredReports(session.path));
    }

    // The limit of 20 counts the reports kept aside for a missing subject.
    void createLimit_data()
    {
        // What counts is the sum: 19 listed and 1 hidden make 20 and are refused, 18 and 1 make 19
        // and leave room for one more.
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<bool>("refused");
        QTest::newRow("20") << 20 << 0 << true;
        QTest::newRow("19") << 19 << 0 << false;
        QTest::newRow("19 and a hidden one") << 19 << 1 << true;
        QTest::newRow("18 and a hidden one") << 18 << 1 << false;
    }
    void createLimit()
    {
        QFETCH(int, listed);
        QFETCH(int, hidden);
        QFETCH(bool, refused);
        Session session;
        QVERIFY(session.Open());
        QList<CReport> reports;
        for (int i = 0; i < listed; ++i)
            reports << titled(QStringLiteral("R%1").arg(i + 1));
        // The fixture has no individual I99, so an ancestors report on it has a missing subject.
        for (int i = 0; i < hidden; ++i)
            reports << titled(QStringLiteral("Gone %1").arg(i + 1), QStringLiteral("I99"), CReport::Ancestors);
        session.SetReports(reports);
        // The reports are sorted into listed and hidden when a file is opened, so the session is
        // reopened to bring the hidden ones about.
        QVERIFY(session.Open());
        QCOMPARE(session.Document()->Settings().reports.size(), listed);
        QCOMPARE(session.window->Reports().HiddenReports().size(), hidden);

        MessageBoxRecorder boxes;
        int shown = 0;
        // Set to answer OK even where the command is refused, so that a dialog shown by mistake
        // would add a report and be noticed.
        answerReportDialog(nullptr, true, &shown);
        if (refused) {
            // The warning takes the place of the dialog and no page follows, so there is nothing
            // to wait for.
            session.window->CreateReportAction()->trigger();
            QCOMPARE(shown, 0);
            QCOMPARE(boxes.boxes.size(), 1);
            QCOMPARE(boxes.boxes.first().title, QStringLiteral("Rootmere"));
            QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
            QCOMPARE(boxes.boxes.first().text,
                     QStringLiteral("The maximum number of reports has been reached. To create a new report please "
                                    "make space by deleting an existing report first."));
            QCOMPARE(session.Document()->Settings().reports.size(), listed);
            return;
        }
        QVERIFY(session.TriggerAndWait(session.window->CreateReportAction()));
        QCOMPARE(shown, 1);
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(session.Document()->Settings().reports.size(), listed + 1);
        // The new report goes to the end of the listed ones: after 19 it gets the key "020", after
        // 18 the key "019".
        QCOMPARE(session.Document()->Settings().reports.at(listed)->key,
                 QStringLiteral("%1").arg(listed + 1, 3, 10, QLatin1Char('0')));
        QCOMPARE(session.window->WebView()->url(), reportUrl(listed));
        QCOMPARE(session.window->UpdateReportActions(), listed + 1);
        // With 18 listed and 1 hidden, 20 titles are stored. The new one takes slot 19 and the
        // hidden one moves on to slot 20.
        QCOMPARE(storedTitles(session.path).size(), listed + hidden + 1);
        // The dialog was accepted untouched, so the new report bears the automatic title of its
        // default type.
        QCOMPARE(storedTitles(session.path).at(listed), QStringLiteral("All Individuals"));
    }

    // Deleting shows the home page, renumbers the rest and stores default
    // reports in the slots that came free.
    void deleteSecondOfThree()
    {
        Session session;
        QVERIFY(session.Open());
        session.SetReports({titled("A"), titled("B", "I1", CReport::Ancestors), titled("C")});
        // Delete has no dialog and no choice of its own. It acts on the report on display, so that
        // page has to be shown first.
        QVERIFY(session.Show(reportUrl(1)));
        QCOMPARE(session.window->Reports().DisplayedReportIndex(), 1);
        QCOMPARE(checkedEntries(*session.window), QList<int>({1}));

        QVERIFY(session.TriggerAndWait(session.window->DeleteReportAction()));
        QCOMPARE(session.window->WebView()->url(), pageUrl(QStringLiteral("index")));
        QCOMPARE(titlesOf(session.Document()->Settings().reports), QStringList({"A", "C"}));
        verifyNormalForm(session.Document()->Settings().reports);
        QCOMPARE(storedTitles(session.path), QStringList({"A", "C"}));
        // Slot 3 held "C" before the deletion. "C" has moved up to slot 2, and a copy left behind
        // in slot 3 would come back as a duplicate on the next opening.
        for (int slot = 3; slot <= 20; ++slot)
            QVERIFY(storedReport(session.path, slot) == CReport());
        QCOMPARE(visibleEntries(*session.window), QStringList({"&1 A", "&2 C"}));
        // The home page displays no report, so there is nothing left to delete.
        QVERIFY(!session.window->DeleteReportAction()->isEnabled());
    }

    // A stored report whose subject left the file is neither listed nor
    // lost: stored back after the listed ones, listed again once the
    // subject returns.
    void reportOfMissingSubjectSurvives()
    {
        Session session;
        QVERIFY(session.Open());
        session.SetReports({titled("Ann", "I1", CReport::Ancestors), titled("Ben", "I2", CReport::Descendants),
                            titled("Everyone")});

        // The second fixture lacks individual I2, the subject of "Ben". It goes under the same
        // path, so the reports stored for the first one apply to it.
        session.Replace(QStringLiteral("app/reports_without_ben.ged"));
        QVERIFY(session.Open());
        QCOMPARE(titlesOf(session.Document()->Settings().reports), QStringList({"Ann", "Everyone"}));
        // The listed reports are numbered without a gap, so "Everyone" moves from third to second
        // place although "Ben" is still kept.
        verifyNormalForm(session.Document()->Settings().reports);
        QCOMPARE(titlesOf(session.window->Reports().HiddenReports()), QStringList({"Ben"}));
        QCOMPARE(visibleEntries(*session.window), QStringList({"&1 Ann", "&2 Everyone"}));
        // Its old place is not a way to show it.
        QVERIFY(session.Show(reportUrl(2)));
        // Two reports are listed, so index 2 lies past the end. The page loads, but no report
        // counts as being on display.
        QCOMPARE(session.window->Reports().DisplayedReportIndex(), -1);

        // A command stores the list: the hidden one follows the listed ones.
        QVERIFY(session.Show(reportUrl(1)));
        answerReportDialog([](CReportDialog &dialog) { dialog.ReportPanel()->TitleLineEdit()->setText("All"); },
                           true, nullptr);
        QVERIFY(session.TriggerAndWait(session.window->ReportPropertiesAction()));
        QCOMPARE(storedTitles(session.path), QStringList({"Ann", "All", "Ben"}));
        // The hidden report has to be stored whole, subject and type included, or it could not be
        // listed again later.
        QCOMPARE(storedReport(session.path, 3).id, QStringLiteral("I2"));
        QCOMPARE(storedReport(session.path, 3).type, int(CReport::Descendants));

        // A second restart without the subject keeps it too.
        QVERIFY(session.Open());
        // Stored directly, without a command, to show that the hidden report was picked up again
        // by this opening and not merely left over in its slot.
        session.window->Reports().StoreReports();
        QCOMPARE(storedTitles(session.path), QStringList({"Ann", "All", "Ben"}));

        session.Replace(QStringLiteral("app/reports.ged"));
        QVERIFY(session.Open());
        // "Ben" returns in the place it was stored in, after the listed ones, and not in its
        // former second place.
        QCOMPARE(titlesOf(session.Document()->Settings().reports), QStringList({"Ann", "All", "Ben"}));
        QVERIFY(session.window->Reports().HiddenReports().isEmpty());
    }

    // Organizing reorders by drag and drop and shows the selected row's
    // report; every report gets its panel with its subject's name.
    void organize()
    {
        Session session;
        QVERIFY(session.Open());
        session.SetReports({titled("A"), titled("B", "I1", CReport::Ancestors), titled("C")});
        QString windowTitle;
        bool parentless = false;
        QString typeText;
        bool reorderable = false;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            auto *dialog = qobject_cast<CCmnStackDialog *>(&shown);
            // Any other dialog is cancelled, so no page follows and the wait on the trigger fails.
            if (!dialog)
                return int(QDialog::Rejected);
            windowTitle = dialog->windowTitle();
            parentless = dialog->parentWidget() == nullptr;
            reorderable = dialog->m_stack.reorderable;
            auto *stack = static_cast<CCmnStackPanel *>(dialog->Panel());
            auto *second = qobject_cast<CReportPanel *>(stack->PanelAtRow(1));
            // Position 2 of the type list is the ancestors entry. It names Ann, the subject of
            // "B", which shows that the panel in this row was given its own subject.
            if (second)
                typeText = second->TypeComboBox()->itemText(2);
            QListWidget *list = stack->ListWidget();
            // Stands in for dragging the third row to the top, which turns A, B, C into C, A, B.
            // takeItem hands the item over without deleting it, and insertItem gives it back to
            // the list.
            QListWidgetItem *third = list->takeItem(2);
            list->insertItem(0, third);
            // The selected row decides which page is shown afterwards. Row 0 now holds "C", hence
            // reportUrl(0) below.
            list->setCurrentRow(0);
            return int(QDialog::Accepted);
        });
        QVERIFY(session.TriggerAndWait(session.window->OrganizeReportsAction()));
        QCOMPARE(windowTitle, QStringLiteral("Rootmere"));
        QVERIFY(parentless);
        QVERIFY(reorderable);
        QCOMPARE(typeText, QStringLiteral("Ancestors of Ann FINCH"));
        QCOMPARE(titlesOf(session.Document()->Settings().reports), QStringList({"C", "A", "B"}));
        // The elements were moved, so their names, keys and order indexes must have been rewritten
        // to fit the new places.
        verifyNormalForm(session.Document()->Settings().reports);
        QCOMPARE(session.window->WebView()->url(), reportUrl(0));
        QCOMPARE(storedTitles(session.path), QStringList({"C", "A", "B"}));
        QCOMPARE(visibleEntries(*session.window), QStringList({"&1 C", "&2 A", "&3 B"}));
    }

    // Properties edit the displayed report in place and reload its page.
    void properties()
    {
        Session session;
        QVERIFY(session.Open());
        session.SetReports({titled("A"), titled("B", "I1", CReport::Ancestors)});
        // The second report is shown, so that a command which always took the first one would be
        // caught by the title and the type read below.
        QVERIFY(session.Show(reportUrl(1)));
        QString loadedTitle;
        QString typeText;
        answerReportDialog(
            [&](CReportDialog &dialog) {
                CReportPanel *panel = dialog.ReportPanel();
                // Read before the edit, to prove that the dialog was filled from the report on
                // display.
                loadedTitle = panel->TitleLineEdit()->text();
                typeText = panel->TypeComboBox()->currentText();
                panel->TitleLineEdit()->setText(QStringLiteral("Finch forebears"));
            },
            true, nullptr);
        QVERIFY(session.TriggerAndWait(session.window->ReportPropertiesAction()));
        QCOMPARE(loadedTitle, QStringLiteral("B"));
        QCOMPARE(typeText, QStringLiteral("Ancestors of Ann FINCH"));
        // The address is the same as before, so only the wait on the trigger shows that the page
        // was loaded anew.
        QCOMPARE(session.window->WebView()->url(), reportUrl(1));
        QCOMPARE(titlesOf(session.Document()->Settings().reports), QStringList({"A", "Finch forebears"}));
        QCOMPARE(storedTitles(session.path), QStringList({"A", "Finch forebears"}));
        QCOMPARE(visibleEntries(*session.window), QStringList({"&1 A", "&2 Finch forebears"}));
    }

    // A menu entry shows its report and only that entry is checked.
    void menuEntryShowsItsReport()
    {
        Session session;
        QVERIFY(session.Open());
        QList<CReport> reports;
        for (int i = 0; i < 12; ++i)
            reports << titled(QStringLiteral("R%1").arg(i + 1));
        session.SetReports(reports);
        QCOMPARE(session.window->UpdateReportActions(), 12);
        // The action carries the index that counts from 0 as its data, and this is what ends up in
        // the address of the page.
        QCOMPARE(session.window->ReportAction(11)->data().toInt(), 11);
        QVERIFY(!session.window->ReportAction(12)->isVisible());

        QVERIFY(session.TriggerAndWait(session.window->ReportAction(11)));
        QCOMPARE(session.Document()->pageId, QStringLiteral("REPORT"));
        QCOMPARE(PageParamValue(session.Document()->pageParams, QStringLiteral("report")), QStringLiteral("11"));
        QCOMPARE(checkedEntries(*session.window), QList<int>({11}));
        // Index 11 is the twelfth report, "R12". No other title contains that text, so the page
        // can only be showing the right one.
        QVERIFY(PageText(session.window->WebView()).contains(QStringLiteral("R12")));

        QVERIFY(session.TriggerAndWait(session.window->ReportAction(2)));
        // The mark must move: entry 11 was checked a moment ago and has to be cleared again.
        QCOMPARE(checkedEntries(*session.window), QList<int>({2}));
        QVERIFY(session.Show(pageUrl(QStringLiteral("index"))));
        QVERIFY(checkedEntries(*session.window).isEmpty());
    }

    // Which report is on display, as the page reads its parameter.
    void displayedReport_data()
    {
        QTest::addColumn<QString>("pageId");
        QTest::addColumn<QString>("param");
        QTest::addColumn<int>("displayed");
        QTest::newRow("first") << "REPORT" << "0" << 0;
        QTest::newRow("third") << "REPORT" << "2" << 2;
        // Three reports are set up, so 2 is the last valid index and 3 the first one past the end.
        QTest::newRow("past the end") << "REPORT" << "3" << -1;
        QTest::newRow("negative") << "REPORT" << "-1" << -1;
        // Text that is no number, like a missing parameter, stands for the first report.
        QTest::newRow("no number") << "REPORT" << "x" << 0;
        QTest::newRow("absent") << "REPORT" << QString() << 0;
        // A number that does not fit an int is treated as past the end and not as 0, unlike text
        // without a number.
        QTest::newRow("too large") << "REPORT" << "99999999999" << -1;
        QTest::newRow("another page") << "index" << "1" << -1;
    }
    void displayedReport()
    {
        QFETCH(QString, pageId);
        QFETCH(QString, param);
        QFETCH(int, displayed);
        Session session;
        QVERIFY(session.Open());
        // Set on the document only, without storing or refreshing the menu. The test refreshes the
        // menu itself once the page is shown.
        session.Document()->SetReports({titled("A"), titled("B"), titled("C")});
        // The page the view shows; what the document built last is no matter.
        CmnHtmlAttributes params;
        // A null string leaves the parameter out of the address altogether, which is the "absent"
        // row.
        if (!param.isNull())
            SetPageParam(params, QStringLiteral("report"), param);
        QVERIFY(session.Show(pageUrl(pageId + EncodePageParams(params))));
        QCOMPARE(session.window->Reports().DisplayedReportIndex(), displayed);
        session.window->UpdateReportActions();
        QCOMPARE(session.window->DeleteReportAction()->isEnabled(), displayed >= 0);
        QCOMPARE(checkedEntries(*session.window), displayed >= 0 ? QList<int>{displayed} : QList<int>{});
    }

    // Without a document the commands are off and do nothing.
    void withoutDocument()
    {
        CMainWindow window;
        QCOMPARE(window.UpdateReportActions(), 0);
        QVERIFY(!window.CreateReportAction()->isEnabled());
        QVERIFY(!window.OrganizeReportsAction()->isEnabled());
        QVERIFY(!window.DeleteReportAction()->isEnabled());
        int shown = 0;
        answerReportDialog(nullptr, true, &shown);
        // The slots are called directly, because triggering a disabled action does nothing and
        // would never reach the code that has to cope without a document.
        window.Action_App_CreateReport_Triggered();
        window.Action_App_OrganizeReports_Triggered();
        window.Action_App_DeleteReport_Triggered();
        window.Action_App_ReportProperties_Triggered();
        window.Reports().StoreReports();
        QCOMPARE(shown, 0);
        // No group for file settings at all means that StoreReports had no file to write for and
        // left the store alone.
        QVERIFY(!QSettings().childGroups().contains(QStringLiteral("filesettings")));
    }

    // The sample's eleven reports, field by field.
    void sampleReports_data()
    {
        // The columns must keep the order in which the rows stream their values, and the test
        // fetches them by these names. The tag of a row is the number of the report and is used as
        // data too.
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("autoTitle");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ancestorNumbering");
        QTest::addColumn<int>("descendantNumbering");
        QTest::addColumn<int>("generations");
        QTest::addColumn<int>("narrativeKind");
        QTest::addColumn<bool>("familyLinks");
        QTest::addColumn<bool>("individualLinks");
        QTest::addColumn<bool>("thumbnail");
        QTest::addColumn<bool>("spouses");
        // The other elements that are on, by key.
        QTest::addColumn<QStringList>("elements");
        // Empty where the title is checked only for the name of its subject.
        QTest::addColumn<QString>("title");
        const QStringList none;
        const QStringList all{"includeschronology",         "includesevents",       "includesattributes",
                              "includeldsordinances",       "includefamilyasachildchart",
                              "includefamiliesasaspousecharts", "includepedigreechart", "includedescendantchart",
                              "includedetails"};
        QTest::newRow("1") << "I1" << false << 2 << 2 << 2 << 4 << 3 << false << true << true << true << none
                           << QString();
        QTest::newRow("2") << "I1" << false << 2 << 2 << 2 << 4 << 1 << false << true << true << true << none
                           << QString();
        QTest::newRow("3") << "I1" << false << 4 << 2 << 0 << 1 << 0 << false << false << false << true
                           << QStringList{"includedescendantchart"} << QString();
        QTest::newRow("4") << "I1" << false << 4 << 2 << 0 << 1 << 0 << false << false << false << true
                           << QStringList{"includefamiliesasaspousecharts"} << QString();
        QTest::newRow("5") << "I1" << false << 4 << 2 << 0 << 1 << 0 << false << false << false << true
                           << QStringList{"includefamilyasachildchart"} << QString();
        QTest::newRow("6") << "I1" << false << 4 << 2 << 3 << 2 << 2 << true << true << true << true << none
                           << QString();
        QTest::newRow("7") << "I1" << false << 4 << 2 << 3 << 4 << 1 << false << true << true << true << none
                           << QString();
        QTest::newRow("8") << "I14" << false << 4 << 2 << 0 << 1 << 0 << false << false << false << false
                           << QStringList{"includepedigreechart"} << QString();
        // Their own titles, not the automatic ones: "Auto title" is off so
        // that the report dialog keeps them.
        QTest::newRow("9") << "" << false << 0 << 2 << 2 << 4 << 2 << true << true << true << true << none
                           << "All Individuals Report - Narrative";
        QTest::newRow("10") << "" << false << 1 << 2 << 2 << 4 << 2 << true << true << true << true << none
                            << "Tagged Individuals Report - Narrative";
        QTest::newRow("11") << "I1" << false << 2 << 0 << 0 << 1 << 3 << true << true << true << true << all
                            << QString();
    }
    void sampleReports()
    {
        QFETCH(QString, id);
        QFETCH(bool, autoTitle);
        QFETCH(int, type);
        QFETCH(int, ancestorNumbering);
        QFETCH(int, descendantNumbering);
        QFETCH(int, generations);
        QFETCH(int, narrativeKind);
        QFETCH(bool, familyLinks);
        QFETCH(bool, individualLinks);
        QFETCH(bool, thumbnail);
        QFETCH(bool, spouses);
        QFETCH(QStringList, elements);
        QFETCH(QString, title);
        // The tag gives the number counted from 1, so row "9" checks the list element at index 8.
        const int number = QString::fromLatin1(QTest::currentDataTag()).toInt();

        Session session;
        QVERIFY(session.Open(true));
        const CCmnStackEltList &list = session.Document()->Settings().reports;
        QCOMPARE(list.size(), 11);
        verifyNormalForm(list);
        // Not stored until a report command stores the list.
        QVERIFY(!hasStoredReports(QString()));

        const CReport report = ReportsOf(list).at(number - 1);
        QCOMPARE(report.id, id);
        QCOMPARE(report.autoTitle, autoTitle);
        QCOMPARE(report.type, type);
        QCOMPARE(report.ancestorNumbering, ancestorNumbering);
        QCOMPARE(report.descendantNumbering, descendantNumbering);
        QCOMPARE(report.generations, generations);
        QCOMPARE(report.narrativeKind, narrativeKind);
        QCOMPARE(report.narrativeIncludesFamilyRecordLinks, familyLinks);
        QCOMPARE(report.narrativeIncludesIndividualRecordLinks, individualLinks);
        QCOMPARE(report.includeThumbnail, thumbnail);
        QCOMPARE(report.narrativeIncludesSpouseInfo, spouses);
        // Common to all eleven.
        QVERIFY(report.includeOnMenu);
        QCOMPARE(report.ordering, 0);
        QCOMPARE(report.otherNumbering, 0);
        QCOMPARE(report.thumbnailWidth, 10.0);
        QCOMPARE(report.footnotesKind, 2);
        QVERIFY(report.narrativeIncludesParentInfo);
        QVERIFY(report.narrativeIncludesEvents);
        QVERIFY(report.narrativeIncludesChildSummary);
        QVERIFY(!report.singleParagraphNarrative);
        // Pairs each key with the field it stands for, so that a row has to name only the elements
        // that are on. Each pair is checked both ways: a listed key must be on and one that is not
        // listed must be off.
        const QList<QPair<QString, bool>> flags{
            {"includeschronology", report.includesChronology},
            {"includesevents", report.includesEvents},
            {"includesattributes", report.includesAttributes},
            {"includeldsordinances", report.includeLdsOrdinances},
            {"includefamilyasachildchart", report.includeFamilyAsAChildChart},
            {"includefamiliesasaspousecharts", report.includeFamiliesAsASpouseCharts},
            {"includepedigreechart", report.includePedigreeChart},
            {"includedescendantchart", report.includeDescendantChart},
            {"includedetails", report.includeDetails}};
        for (const auto &flag : flags)
            QVERIFY2(flag.second == elements.contains(flag.first), qPrintable(flag.first));

        // Titles 9 and 10 as given; the others name their subject.
        if (!title.isEmpty())
            QCOMPARE(report.title, title);
        else
            QVERIFY2(report.title.contains(id == QLatin1String("I1") ? QStringLiteral("Edmund Lyle")
                                                                      : QStringLiteral("Anne Kestrel"))
                         && report.title.contains(QStringLiteral(" - ")),
                     qPrintable(report.title));
        // Every subject is in the sample.
        QVERIFY(id.isEmpty() || session.Document()->FindRecord(id, 4));
    }

    // The sample's reports are stored by the first report command; from
    // then on what is stored is what the sample opens with, deletions
    // included.
    void sampleStoredByTheFirstCommand()
    {
        Session session;
        QVERIFY(session.Open(true));
        // Taken from the first opening, as the measure for what is left after the deletions.
        const QStringList samples = titlesOf(session.Document()->Settings().reports);
        QCOMPARE(samples.size(), 11);
        // Opened once more to show that opening and closing alone store nothing, however often it
        // happens.
        QVERIFY(session.Open(true));
        QVERIFY(!hasStoredReports(QString()));

        QVERIFY(session.Show(reportUrl(0)));
        QVERIFY(session.TriggerAndWait(session.window->DeleteReportAction()));
        // Deleting one report stores the whole remaining list, so ten titles appear where there
        // were none.
        QCOMPARE(storedTitles(QString()), samples.mid(1));

        QVERIFY(session.Open(true));
        QCOMPARE(titlesOf(session.Document()->Settings().reports), samples.mid(1));

        // Every sample report deleted stays deleted.
        for (int left = 10; left > 0; --left) {
            // The list moves up after each deletion, so index 0 is again the next one to go. The
            // page has to be shown anew because deleting leads to the home page.
            QVERIFY(session.Show(reportUrl(0)));
            QVERIFY(session.TriggerAndWait(session.window->DeleteReportAction()));
        }
        QVERIFY(session.Open(true));
        // A list stored as empty is told apart from one that was never stored, which would open
        // with the eleven samples again.
        QVERIFY(session.Document()->Settings().reports.isEmpty());
    }

    // OK without touching anything stores every key of every report as it
    // was, from "Organize Reports..." and from "Report Properties..." on
    // each of the sample's reports.
    void okChangesNothing_data()
    {
        QTest::addColumn<int>("report"); // -1: organize
        QTest::newRow("organize") << -1;
        // Indexes run from 0 to 10 and the tags from 1 to 11, to match the numbers of the reports.
        for (int i = 0; i < 11; ++i)
            QTest::addRow("properties of %d", i + 1) << i;
    }
    void okChangesNothing()
    {
        QFETCH(int, report);
        Session session;
        QVERIFY(session.Open(true));
        // Takes every key below the group with its value as text, so the names carry the slot as
        // in "011/title". The map keeps them sorted, which makes two snapshots comparable.
        const auto storedKeys = [] {
            QSettings settings;
            settings.beginGroup(reportsGroup(QString()));
            QMap<QString, QString> keys;
            for (const QString &key : settings.allKeys())
                keys.insert(key, settings.value(key).toString());
            return keys;
        };
        // Opening the sample stores nothing, so the list is stored by hand first. Otherwise the
        // first snapshot would be empty and the comparison would have nothing to compare.
        session.window->Reports().StoreReports();
        const QMap<QString, QString> before = storedKeys();
        // Makes sure that the snapshot holds real values under the expected names. Slot "011"
        // belongs to the element at index 10.
        QCOMPARE(before.value(QStringLiteral("011/title")), ReportsOf(session.Document()->Settings().reports).at(10).title);

        int shown = 0;
        CmnSetDialogAnswerer([&shown](QDialog &) {
            ++shown;
            return int(QDialog::Accepted);
        });
        if (report < 0) {
            // Both commands are run from a report page. Properties needs it, as it edits the
            // report on display.
            QVERIFY(session.Show(reportUrl(0)));
            QVERIFY(session.TriggerAndWait(session.window->OrganizeReportsAction()));
        } else {
            QVERIFY(session.Show(reportUrl(report)));
            QVERIFY(session.TriggerAndWait(session.window->ReportPropertiesAction()));
        }
        QCOMPARE(shown, 1);
        const QMap<QString, QString> after = storedKeys();
        // Compares value by value first, so that a failure names the key with its old and new
        // text. The comparison of the key lists afterwards catches keys that were added.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1: \"%2\" became \"%3\"").arg(it.key(), it.value(), after.value(it.key()))));
        QCOMPARE(after.keys(), before.keys());
    }

    // With the program's own What's This texts, every control of the report
    // dialogs has its help: the Organize Reports list and each report panel
    // beside it, and the panel of Report Properties.
    void everyControlHasHelp_data()
    {
        QTest::addColumn<bool>("organize");
        QTest::newRow("Organize Reports") << true;
        QTest::newRow("Report Properties") << false;
    }
    void everyControlHasHelp()
    {
        QFETCH(bool, organize);
        // A reference to the table that the whole program shares, so clearing it affects every
        // dialog. The copy on the next line is what gets put back later.
        QHash<QString, QString> &table = CmnWhatsThisTable();
        const QHash<QString, QString> saved = table;
        table.clear();
        CmnLoadWhatsThisTable(QStringLiteral(":/WhatsThisDefs.txt"));
        QVERIFY(!table.isEmpty());

        Session session;
        QVERIFY(session.Open(true));
        QStringList without;
        int controls = 0;
        CmnSetDialogAnswerer([&](QDialog &dialog) {
            // Searches all levels, so the panels inside the dialog and the controls within them
            // are found as well.
            for (QWidget *widget : dialog.findChildren<QWidget *>()) {
                // Spin boxes and editable combo boxes contain a line edit of their own, which is
                // an inner part and no control that needs help. Line edits therefore count only
                // when their parent is neither of the two.
                const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)
                                     || qobject_cast<QAbstractSpinBox *>(widget)
                                     || qobject_cast<QListWidget *>(widget)
                                     || (qobject_cast<QLineEdit *>(widget)
                                         && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget())
                                         && !qobject_cast<QComboBox *>(widget->parentWidget()));
                // The dialog's own buttons (OK, Cancel, Help) explain themselves.
                if (!control || qobject_cast<QDialogButtonBox *>(widget->parentWidget()))
                    continue;
                ++controls;
                // Help that consists of nothing but spaces counts as missing.
                if (widget->whatsThis().trimmed().isEmpty())
                    without << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                                   + widget->property("text").toString();
            }
            // Cancelled, so no page follows and the commands below are triggered without waiting.
            return int(QDialog::Rejected);
        });
        QVERIFY(session.Show(reportUrl(0)));
        if (organize)
            session.window->OrganizeReportsAction()->trigger();
        else
            session.window->ReportPropertiesAction()->trigger();
        // Put back before the two checks below, since a failing check leaves the function at once.
        table = saved;
        // Guards against an empty search: if no dialog had come up, the list of controls without
        // help would be empty too and the next check would pass.
        QVERIFY(controls > 20);
        QVERIFY2(without.isEmpty(), qPrintable(without.join(QStringLiteral(", "))));
    }

    // The sample's reports and another file's never meet.
    void reportsArePerFile()
    {
        Session session;
        QVERIFY(session.Open());
        // Stored under the path of the session's file, so it must still be there after the sample
        // has been opened in between.
        session.SetReports({titled("Mine")});
        QVERIFY(session.Open(true));
        QCOMPARE(session.Document()->Settings().reports.size(), 11);
        QVERIFY(session.Open());
        QCOMPARE(titlesOf(session.Document()->Settings().reports), QStringList({"Mine"}));
    }

    // Every report panel, on its own or in the organize dialog, offers the
    // LDS ordinances choice as the live settings say, and follows them when
    // they are loaded again.
    void ldsChoiceFollowsTheSettings_data()
    {
        QTest::addColumn<bool>("lds");
        QTest::newRow("LDS off") << false;
        QTest::newRow("LDS on") << true;
    }
    void ldsChoiceFollowsTheSettings()
    {
        QFETCH(bool, lds);
        // Written before the session opens its window, so that the window starts out with this
        // value.
        QSettings().setValue(QStringLiteral("miscsettings/enableldsspecifics"), lds);
        Session session;
        QVERIFY(session.Open());
        session.SetReports({titled("A", "I1", CReport::Ancestors)});
        // A report must be on display for the properties command, which is the second of the three
        // below.
        QVERIFY(session.Show(reportUrl(0)));
        QList<bool> offered;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            // Create and properties use the same dialog class, while organize has the panel inside
            // a stack, so the check box is reached in two ways.
            if (auto *single = qobject_cast<CReportDialog *>(&shown)) {
                offered << single->ReportPanel()->LdsOrdinancesCheckBox()->isEnabled();
            } else if (auto *organize = qobject_cast<CCmnStackDialog *>(&shown)) {
                auto *stack = static_cast<CCmnStackPanel *>(organize->Panel());
                auto *panel = qobject_cast<CReportPanel *>(stack->PanelAtRow(0));
                offered << (panel && panel->LdsOrdinancesCheckBox()->isEnabled());
            }
            // Cancelling leaves the list and the displayed page as they are, so the next command
            // starts from the same state.
            return int(QDialog::Rejected);
        });
        session.window->CreateReportAction()->trigger();
        session.window->ReportPropertiesAction()->trigger();
        session.window->OrganizeReportsAction()->trigger();
        // One entry for each dialog, in the order of the commands. A command that showed no dialog
        // would make the list too short.
        QCOMPARE(offered, QList<bool>({lds, lds, lds}));

        QSettings().setValue(QStringLiteral("miscsettings/enableldsspecifics"), !lds);
        // The window has to read the settings again here, as it was opened with the old value. The
        // next dialog must then offer the opposite choice without a restart.
        session.window->LoadSettings();
        offered.clear();
        session.window->CreateReportAction()->trigger();
        QCOMPARE(offered, QList<bool>({!lds}));
    }
};

RM_TEST(TestReportCommands);
#include "tst_reportcommands.moc"
