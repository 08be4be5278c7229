/*
 * Runs the record commands of a real CMainWindow on a copy of a GEDCOM fixture and checks their
 * effect on the document, the menu texts, the page shown and the stored tags. Session makes the
 * copy, opens it and shows record pages; a dialog answerer is installed before a command is
 * triggered, and MessageBoxRecorder collects the boxes the command shows. Tests then compare the
 * document's tags with the text in the sidecar or the settings store, and wait for the page to
 * load again. System settings are shared by the whole process, so program state is reset around
 * each test.
 */
#include "tests/support/testsupport.h"

#include "tests/app/mainwindowsupport.h"

#include "app/ancestorselection.h"
#include "app/mynetwork.h"
#include "app/recordtabspanel.h"
#include "app/tagcommands.h"
#include "foundation/cmnsettingsaccessor.h"
#include "model/geddocument.h"
#include "model/gedindirec.h"
#include "pages/gedpageaddress.h"
#include "settings/systemsettings.h"

#include <QMenu>
#include <QMenuBar>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <memory>

using namespace RmTest;

namespace {

// Turns a record id into a page name, "I2" into "REC_bid_I2_"; ScreenPageUrl makes the address
// from it.
QString recordPage(const QString &id)
{
    return QStringLiteral("REC_bid_%1_").arg(id);
}

// Sorting is by text, so "I10" would come before "I2". Expected lists must be in the same order,
// as idList makes them.
QStringList sortedTags(const CGedDocument *document)
{
    QStringList tags = document->TaggedRecordIds();
    tags.sort();
    return tags;
}

// "I1,I5" gives two ids and "" gives none. Without SkipEmptyParts the empty text would yield one
// empty id, and a list with a leading comma, as loadingStoredText builds, would too.
QStringList idList(const QString &text)
{
    QStringList ids = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    ids.sort();
    return ids;
}

// The menu as its user reads it: texts, "-" for separators, hidden entries
// left out.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    // Hidden separators are skipped like other hidden entries, which is how the report slots and
    // their separator stay out of the text.
    for (const QAction *action : menu->actions()) {
        if (action->isVisible())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// The tags text a store holds under a key; "<none>" when the key is absent.
QString storedText(QSettings &settings, const QString &key)
{
    return settings.contains(key) ? settings.value(key).toString() : QStringLiteral("<none>");
}

// A window with a copy of a fixture open in a folder of its own, the home
// page loaded.
class Session
{
public:
    explicit Session(const QString &fixture = QStringLiteral("app/tagging.ged"),
                     const QString &fileName = QStringLiteral("tagging.ged"))
    {
        // Tests store a sidecar beside the file and read the GEDCOM file again, so they work on a
        // copy. QFile::copy carries the permissions over, so the copy of a read-only fixture has
        // to be made writable.
        path = folder.filePath(fileName);
        QFile::copy(dataPath(fixture), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
    // Can be called again to stand for a restart: the window is replaced and the same file opened
    // from the same folder. Returns false if the file does not open or if a wait ends before the
    // home page is reached.
    bool Open()
    {
        // The new window is constructed before reset destroys the old one, so the two exist
        // together for a moment; the old one is gone before the file is opened.
        window.reset(new CMainWindow);
        if (!window->OpenFile(path, 0))
            return false;
        // The welcome page may still be on its way; the home page follows.
        while (WaitForLoad(window->WebView())) {
            // A finished load may be that of the welcome page, so the address decides. Any other
            // page sends the loop round to wait once more.
            if (window->WebView()->url() == QUrl(ScreenPageUrl(QStringLiteral("index"))))
                return true;
        }
        return false;
    }
    // Needs a window, so Open must have succeeded first.
    bool Show(const QString &id) { return LoadAndWait(window->WebView(), QUrl(ScreenPageUrl(recordPage(id)))); }
    CGedDocument *Document() const { return window->Document(); }
    QString SidecarPath() const { return TagsSidecarPath(path); }
    QString SidecarTags() const
    {
        QSettings sidecar(SidecarPath(), QSettings::IniFormat);
        return storedText(sidecar, QStringLiteral("tags"));
    }

    // Members are destroyed in reverse order: the window goes first, and the folder, which removes
    // its files, goes last. Keep this order.
    QTemporaryDir folder;
    QString path;
    std::unique_ptr<CMainWindow> window;
};

// Answers the selection dialogs: generations, "Include self" (where it can
// be changed) and the second box; OK or Cancel.
void answerSelection(int generations, bool self, bool other, bool accept, QString *title = nullptr)
{
    // Captures by value because the function runs later, when a command opens its dialog and
    // answerSelection has long returned. The title is a copied pointer, so the string behind it
    // must outlive the dialogs.
    CmnSetDialogAnswerer([=](QDialog &shown) {
        if (title)
            *title = shown.windowTitle();
        CCmnSpinBox *spin = nullptr;
        QCheckBox *selfBox = nullptr;
        QCheckBox *otherBox = nullptr;
        // The two plain dialogs give their panel through a general Panel(), hence the casts; the
        // two record-tabs dialogs offer their selection panel with its own type.
        if (auto *ancestorsDialog = qobject_cast<CAncestorsDialog *>(&shown)) {
            auto *panel = static_cast<CAncestorsPanel *>(ancestorsDialog->Panel());
            spin = panel->GenerationsSpinBox();
            selfBox = panel->IncludeSelfCheckBox();
            otherBox = panel->IncludeFamiliesCheckBox();
        } else if (auto *descendantsDialog = qobject_cast<CDescendantsDialog *>(&shown)) {
            auto *panel = static_cast<CDescendantsPanel *>(descendantsDialog->Panel());
            spin = panel->GenerationsSpinBox();
            selfBox = panel->IncludeSelfCheckBox();
            otherBox = panel->IncludeSpousesCheckBox();
        } else if (auto *ancestorTabsDialog = qobject_cast<CAncestorsRecordTabsDialog *>(&shown)) {
            spin = ancestorTabsDialog->SelectionPanel()->GenerationsSpinBox();
            selfBox = ancestorTabsDialog->SelectionPanel()->IncludeSelfCheckBox();
            otherBox = ancestorTabsDialog->SelectionPanel()->IncludeFamiliesCheckBox();
            // Box 10 belongs to bit 10 of the tab flags, 1 << 10 = 1024, the bit
            // selectionRecordTabs looks for in the mask. Ticking it gives the command something to
            // change.
            ancestorTabsDialog->RecordTabsPanel()->CheckBoxes().at(10)->setCheckState(Qt::Checked);
        } else if (auto *descendantTabsDialog = qobject_cast<CDescendantsRecordTabsDialog *>(&shown)) {
            spin = descendantTabsDialog->SelectionPanel()->GenerationsSpinBox();
            selfBox = descendantTabsDialog->SelectionPanel()->IncludeSelfCheckBox();
            otherBox = descendantTabsDialog->SelectionPanel()->IncludeSpousesCheckBox();
            descendantTabsDialog->RecordTabsPanel()->CheckBoxes().at(10)->setCheckState(Qt::Checked);
        } else {
            // A dialog of another kind is cancelled, so a command that opens the wrong one leaves
            // nothing changed and its test fails.
            return int(QDialog::Rejected);
        }
        spin->setValue(generations);
        // Set before "Include self" is asked whether it is enabled, so that a lock the second box
        // puts on it is already in force.
        otherBox->setChecked(other);
        // setChecked also works on a disabled box, so without this test the dialog could be put
        // into a state no user can reach.
        if (selfBox->isEnabled())
            selfBox->setChecked(self);
        // The values are entered before Cancel as well, which lets cancelledSelectionStillStores
        // show that they are dropped.
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}

// Records whose own choice of tabs is no longer "all undecided".
QStringList recordsWithTabs(const CGedDocument *document)
{
    QStringList ids;
    for (CGedRec *record : document->Records()) {
        // A set bit in the mask is a tab left undecided, so all ones means the record has made no
        // choice. Deciding one tab clears its bit: ~1024 is enough to be listed.
        if (record->recordTabs.indeterminateMask != ~quint32(0))
            ids << document->RecordKey(record);
    }
    ids.sort();
    return ids;
}

} // namespace

// A triggered command runs its dialog and shows its box before it returns, so tags, settings and
// boxes can be checked at once. The page loads afterwards; anything read from the view has to wait
// for WaitForLoad.
class TestRecordCommands : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetProgramState(); }
    void cleanup()
    {
        // Repeated after the test so that its state does not pass to whatever runs next. The
        // storage mode is put back too, since persistTags sets other modes and most tests here
        // read the sidecar.
        ResetProgramState();
        GetSystemSettings()->persistTags = CSystemSettings::PersistSidecarFiles;
    }

    void menus()
    {
        // With no document open the record entries show their bare texts; recordActions checks the
        // forms with a title.
        CMainWindow window;
        QCOMPARE(menuTexts(window.FileMenu()),
                 (QStringList{"&Open GEDCOM...", "Open Sample GEDCOM", "-", "Export &GEDCOM...",
                              "Export &Text File (CSV)...", "Export &Web Site...", "-", "&Print...",
                              "P&rint Preview...", "-", "Preferences...", "-", "Exit"}));
        QCOMPARE(menuTexts(window.RecordMenu()),
                 (QStringList{"&Tag", "Tag &Ancestors...", "Tag &Descendants...", "-", "&Untag", "Untag A&ncestors...",
                              "Untag D&escendants...", "Untag All Records", "-", "Set Displayed Tabs...",
                              "Set Ancestor &Displayed Tabs...", "Set Descendant Dis&played Tabs..."}));
        QCOMPARE(menuTexts(window.ReportMenu()),
                 (QStringList{"Create Report...", "Organize Reports...", "Delete Report...", "Report Properties...",
                              "Export Report as Web Page..."}));
        // The report entries wait hidden behind their separator.
        const QList<QAction *> reportActions = window.ReportMenu()->actions();
        // Five commands, the separator and twenty slots for reports, 26 in all. The separator is
        // at index 5 and slot i at 6 + i, so the last slot is at 25.
        QCOMPARE(reportActions.size(), 5 + 1 + 20);
        QCOMPARE(reportActions.at(5), window.ReportSeparator());
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(reportActions.at(6 + i), window.ReportAction(i));
            QVERIFY(window.ReportAction(i)->isCheckable());
        }
        // Nothing but the four menus: no unnamed entry before Help.
        QStringList bar;
        for (QAction *action : window.menuBar()->actions())
            bar << action->text();
        QCOMPARE(bar, (QStringList{"&File", "&Record", "&Report", "&Help"}));
        QVERIFY(window.OpenSampleAction()->isEnabled());
        QVERIFY(window.PreferencesAction()->isEnabled());
    }

    // What the record commands say and allow on each kind of page.
    void recordActions_data()
    {
        QTest::addColumn<QString>("page");        // "-" no document, "" home page, else a record id
        QTest::addColumn<bool>("taggable");
        QTest::addColumn<bool>("subject");
        QTest::newRow("no document") << "-" << false << false;
        QTest::newRow("home page") << "" << false << false;
        QTest::newRow("individual") << "I1" << true << true;
        // The family is the row that sets the two flags apart: it has ancestors, descendants and
        // tabs, but cannot itself be tagged.
        QTest::newRow("family") << "F3" << false << true;
        QTest::newRow("note") << "N1" << false << false;
        QTest::newRow("source") << "S1" << false << false;
    }
    void recordActions()
    {
        QFETCH(QString, page);
        QFETCH(bool, taggable);
        QFETCH(bool, subject);
        Session session;
        MessageBoxRecorder boxes;
        QString title;
        if (page == QLatin1String("-")) {
            // A bare window, without Open, gives the state with no document; the copied file is
            // not used in this row.
            session.window.reset(new CMainWindow);
        } else {
            QVERIFY(session.Open());
            if (!page.isEmpty()) {
                QVERIFY(session.Show(page));
                CGedRec *record = session.Document()->FindRecord(page, 0);
                QVERIFY(record);
                QCOMPARE(session.Document()->currentRecord, record);
                // A single "&" in an action's text marks a shortcut letter, so a title must have
                // it doubled: "SMITH & JONES" appears as "SMITH && JONES".
                title = record->Title(2).replace(QLatin1Char('&'), QStringLiteral("&&"));
            }
        }
        CMainWindow &window = *session.window;
        const bool document = page != QLatin1String("-");
        // Export and print depend on an open document alone, not on the kind of page.
        for (QAction *action : {window.ExportGedcomAction(), window.ExportCsvAction(), window.ExportWebSiteAction(),
                                window.PrintAction(), window.PrintPreviewAction()})
            QCOMPARE(action->isEnabled(), document);

        QCOMPARE(window.TagAction()->text(), taggable ? "&Tag " + title : QStringLiteral("&Tag"));
        QCOMPARE(window.UntagAction()->text(), taggable ? "&Untag " + title : QStringLiteral("&Untag"));
        QCOMPARE(window.TagAction()->isEnabled(), taggable);
        // Untag bears the person's name even while disabled; it is disabled here because the
        // fixture has no tagged record.
        QVERIFY(!window.UntagAction()->isEnabled());

        const QList<QPair<QAction *, QString>> named{
            {window.TagAncestorsAction(), "Tag &Ancestors"},
            {window.UntagAncestorsAction(), "Untag A&ncestors"},
            {window.TagDescendantsAction(), "Tag &Descendants"},
            {window.UntagDescendantsAction(), "Untag D&escendants"},
            {window.RecordTabsAction(), "Set Displayed Tabs"},
            {window.AncestorsRecordTabsAction(), "Set Ancestor &Displayed Tabs"},
            {window.DescendantsRecordTabsAction(), "Set Descendant Dis&played Tabs"}};
        for (const auto &entry : named) {
            // The tab commands say "for" and the tagging commands "of", as in "Set Displayed Tabs
            // for" and "Tag Ancestors of".
            const QString joint = entry.first == window.RecordTabsAction() || entry.first == window.AncestorsRecordTabsAction()
                                          || entry.first == window.DescendantsRecordTabsAction()
                                      ? QStringLiteral(" for ")
                                      : QStringLiteral(" of ");
            QCOMPARE(entry.first->text(), subject ? entry.second + joint + title + "..." : entry.second + "...");
            QCOMPARE(entry.first->isEnabled(), subject);
        }
        // The fixture tags nobody.
        QVERIFY(!window.UntagAllAction()->isEnabled());
        if (page == QLatin1String("I1"))
            QVERIFY(window.TagAction()->text().contains(QStringLiteral("SMITH && JONES")));
    }

    // A title far wider than a menu is cut at its end: each entry begins
    // with its own words and the title's first part, "&" doubled, and ends
    // with the ellipsis (then "..." where the entry opens a dialog).
    void longTitlesCutAtTheirEnd_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("individual") << "I1";
        QTest::newRow("family") << "F1";
    }
    void longTitlesCutAtTheirEnd()
    {
        QFETCH(QString, id);
        Session session(QStringLiteral("app/longtitle.ged"), QStringLiteral("longtitle.ged"));
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        QVERIFY(session.Show(id));
        CMainWindow &window = *session.window;
        const QString title = session.Document()->FindRecord(id, 0)->Title(2);
        // The title must contain "&", or the doubling checks below would prove nothing.
        QVERIFY(title.contains(QLatin1Char('&')));

        const QList<QPair<QAction *, QString>> entries{
            {window.TagAction(), "&Tag "},
            {window.UntagAction(), "&Untag "},
            {window.TagAncestorsAction(), "Tag &Ancestors of "},
            {window.UntagAncestorsAction(), "Untag A&ncestors of "},
            {window.TagDescendantsAction(), "Tag &Descendants of "},
            {window.UntagDescendantsAction(), "Untag D&escendants of "},
            {window.RecordTabsAction(), "Set Displayed Tabs for "},
            {window.AncestorsRecordTabsAction(), "Set Ancestor &Displayed Tabs for "},
            {window.DescendantsRecordTabsAction(), "Set Descendant Dis&played Tabs for "}};
        // The single ellipsis character marks the cut title and is distinct from the three dots
        // that mark a dialog. A cut entry that opens a dialog ends with both.
        const QChar ellipsis(0x2026);
        // Counts the entries really examined, so a loop that skipped too much would not pass
        // unnoticed.
        int checked = 0;
        for (const auto &entry : entries) {
            QString text = entry.first->text();
            if (id.startsWith(QLatin1Char('F')) && (entry.first == window.TagAction() || entry.first == window.UntagAction()))
                continue; // families cannot be tagged: no title
            ++checked;
            QVERIFY2(text.startsWith(entry.second), qPrintable(text));
            text.remove(0, entry.second.size());
            // The three dots go first, since they stand after the ellipsis. An entry without them
            // must be Tag or Untag, which open no dialog.
            if (text.endsWith(QLatin1String("...")))
                text.chop(3);
            else
                QVERIFY2(entry.first == window.TagAction() || entry.first == window.UntagAction(), qPrintable(text));
            QVERIFY2(text.endsWith(ellipsis), qPrintable(text));
            // Drops the ellipsis. The next check removes the doubled pairs, so an "&" left over
            // means one that was not doubled or a pair split by the cut.
            text.chop(1);
            // Every "&" of the title is doubled; none stands alone.
            QVERIFY(!text.replace(QStringLiteral("&&"), QString()).contains(QLatin1Char('&')));
            // Taken from the action again, because the check above altered the local text. Undoing
            // the doubling makes it comparable with the start of the plain title.
            QString shown = entry.first->text().mid(entry.second.size());
            shown = shown.left(shown.indexOf(ellipsis)).replace(QStringLiteral("&&"), QStringLiteral("&"));
            // At least 20 characters must remain and some must be missing: a title cut to almost
            // nothing fails, and so does one not cut at all.
            QVERIFY2(shown.size() >= 20 && shown.size() < title.size(), qPrintable(shown));
            QVERIFY2(title.startsWith(shown), qPrintable(shown));
            QVERIFY(shown.contains(QLatin1Char('&')));
        }
        // Nine entries carry the title of a person; a family loses Tag and Untag, which leaves
        // seven.
        QCOMPARE(checked, id == QLatin1String("I1") ? 9 : 7);
    }

    // The Record menu and its commands follow the page the view shows, not
    // the last page the program built: a page built for someone else (here
    // through the same network manager, never shown) changes nothing.
    void commandsFollowTheAddressShown()
    {
        Session session;
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        QVERIFY(session.Show(QStringLiteral("I2")));
        CMainWindow &window = *session.window;
        const QString shown = window.TagAction()->text();
        QVERIFY(shown.contains(QStringLiteral("Frank")));

        // Asks the window's own network manager for the page of I4 without showing it. The reply
        // is declared after the session, so it is deleted before the window and its manager.
        std::unique_ptr<QNetworkReply> other(
            window.NetworkManager()->get(QNetworkRequest(QUrl(ScreenPageUrl(recordPage(QStringLiteral("I4")))))));
        QSignalSpy finished(other.get(), &QNetworkReply::finished);
        // isFinished is asked first: a reply that had already ended would send no further signal,
        // and the wait would run its full ten seconds in vain.
        QVERIFY(other->isFinished() || finished.wait(10000));
        // Proves that the page of I4 really was built; otherwise the unchanged menu would say
        // nothing.
        QVERIFY(other->readAll().contains("George"));

        QCOMPARE(window.TagAction()->text(), shown);
        QCOMPARE(window.DisplayedPage().record, session.Document()->FindRecord(QStringLiteral("I2"), 0));
        // The command itself must act on I2 as well, not just keep its text.
        window.TagAction()->trigger();
        QVERIFY(WaitForLoad(window.WebView()));
        QCOMPARE(sortedTags(session.Document()), QStringList{"I2"});
    }

    // Tagging the person on display marks them on the page shown again and
    // in the sidecar, and the menu follows; untagging mirrors it.
    void tagAndUntagCurrentRecord()
    {
        Session session;
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        QVERIFY(session.Show(QStringLiteral("I2")));
        CMainWindow &window = *session.window;
        // The marker must be missing beforehand, so that finding it later can be put down to the
        // tag.
        QVERIFY(!PageHtml(window.WebView()).contains(QStringLiteral("taggedrecord")));

        window.TagAction()->trigger();
        QVERIFY(WaitForLoad(window.WebView()));
        QCOMPARE(window.WebView()->url(), QUrl(ScreenPageUrl(recordPage(QStringLiteral("I2")))));
        QVERIFY(PageHtml(window.WebView()).contains(QStringLiteral("taggedrecord")));
        QCOMPARE(sortedTags(session.Document()), QStringList{"I2"});
        // Stored by the command itself; no call to StoreTags or StoreSettings is needed.
        QCOMPARE(session.SidecarTags(), QStringLiteral("I2"));
        QVERIFY(!window.TagAction()->isEnabled());
        QVERIFY(window.UntagAction()->isEnabled());
        QVERIFY(window.UntagAllAction()->isEnabled());
        QVERIFY(window.UntagAction()->text().startsWith(QStringLiteral("&Untag Frank")));

        window.UntagAction()->trigger();
        QVERIFY(WaitForLoad(window.WebView()));
        QVERIFY(!PageHtml(window.WebView()).contains(QStringLiteral("taggedrecord")));
        QVERIFY(!session.Document()->HasTaggedRecords());
        QCOMPARE(session.SidecarTags(), QString());
        QVERIFY(window.TagAction()->isEnabled());
        QVERIFY(!window.UntagAllAction()->isEnabled());
        // Tagging a single record reports no count, unlike the ancestor and descendant commands.
        QVERIFY(boxes.boxes.isEmpty());
    }

    // A tag survives a restart.
    void tagsSurviveARestart()
    {
        Session session;
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        QVERIFY(session.Show(QStringLiteral("I3")));
        session.window->TagAction()->trigger();
        QVERIFY(WaitForLoad(session.window->WebView()));
        // Called directly, then Open replaces the window, which together stand for closing and
        // starting the program.
        session.window->StoreSettings();

        QVERIFY(session.Open());
        // Checked before a record page is shown: the tags come with the file, not with a page.
        QCOMPARE(sortedTags(session.Document()), QStringList{"I3"});
        QVERIFY(session.window->UntagAllAction()->isEnabled());
        QVERIFY(session.Show(QStringLiteral("I3")));
        QVERIFY(PageHtml(session.window->WebView()).contains(QStringLiteral("taggedrecord")));
        QVERIFY(session.window->UntagAction()->isEnabled());
    }

    // Untag All empties the set and writes "", also when nothing was tagged.
    void untagAll_data()
    {
        QTest::addColumn<QString>("tagged");
        QTest::newRow("nothing tagged") << "";
        QTest::newRow("three tagged") << "I1,I5,I9";
    }
    void untagAll()
    {
        QFETCH(QString, tagged);
        Session session;
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        for (const QString &id : idList(tagged))
            session.Document()->FindRecord(id, 0)->SetTagged(true);
        QCOMPARE(session.SidecarTags(), QStringLiteral("<none>"));
        // The handler is called directly so that the test does not depend on the menu entry, which
        // is disabled while nothing is tagged.
        session.window->Action_App_UntagAll_Triggered();
        QVERIFY(WaitForLoad(session.window->WebView()));
        QVERIFY(!session.Document()->HasTaggedRecords());
        QCOMPARE(session.SidecarTags(), QString());
        QVERIFY(!session.window->UntagAllAction()->isEnabled());
        QVERIFY(boxes.boxes.isEmpty());
    }

    // The four selection commands through their dialogs, with the counts
    // they report and the tags they leave (stored at once).
    void tagSelectionCommands_data()
    {
        QTest::addColumn<QString>("command");  // tag/untag + ancestors/descendants
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("generations");
        QTest::addColumn<bool>("self");
        QTest::addColumn<bool>("other");       // families of ancestors / spouses
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("title");

        // I1 himself, I2 and I3 one generation up, and I4 and I5 beyond them make five. Eight
        // generations is more than the fixture has, so the walk ends with the tree.
        QTest::newRow("tag ancestors") << "tag ancestors" << "I1" << 8 << true << false << "" << 5
                                       << "I1,I2,I3,I4,I5" << "Tag Ancestors";
        // Including families brings in I8 as a sixth person.
        QTest::newRow("tag ancestors with families") << "tag ancestors" << "I1" << 8 << true << true << "" << 6
                                                     << "I1,I2,I3,I4,I5,I8" << "Tag Ancestors";
        QTest::newRow("tag one generation, not self") << "tag ancestors" << "I1" << 1 << false << false << "" << 2
                                                      << "I2,I3" << "Tag Ancestors";
        // The count is of records that changed: three are tagged at the end, but I1 already was,
        // so the box says two.
        QTest::newRow("self already tagged is not counted") << "tag ancestors" << "I1" << 1 << true << false << "I1"
                                                            << 2 << "I1,I2,I3" << "Tag Ancestors";
        QTest::newRow("untag ancestors, self untagged") << "untag ancestors" << "I1" << 8 << true << false << "I2,I3"
                                                        << 2 << "" << "Untag Ancestors";
        // I1 and I4 lose their tags, a count of two; I9 is no ancestor of I1 and keeps its own.
        QTest::newRow("untag ancestors, self tagged") << "untag ancestors" << "I1" << 8 << true << false << "I1,I4,I9"
                                                      << 2 << "I9" << "Untag Ancestors";
        // A walk that finds nobody still shows its box, with a count of 0.
        QTest::newRow("family without partners") << "tag ancestors" << "F4" << 8 << true << false << "" << 0 << ""
                                                 << "Tag Ancestors";
        // The five of I1's line and I6 make six. The family itself cannot be tagged and is not
        // counted.
        QTest::newRow("family's ancestors") << "tag ancestors" << "F3" << 8 << true << false << "" << 6
                                            << "I1,I2,I3,I4,I5,I6" << "Tag Ancestors";
        QTest::newRow("tag descendants with spouses") << "tag descendants" << "I1" << 8 << true << true << "" << 3
                                                      << "I1,I6,I7" << "Tag Descendants";
        QTest::newRow("tag descendants alone") << "tag descendants" << "I1" << 8 << false << false << "" << 1 << "I7"
                                               << "Tag Descendants";
        // I1 is reached as a descendant of the family and untagged; I2 is not a descendant and
        // stays.
        QTest::newRow("untag descendants of a family") << "untag descendants" << "F1" << 8 << true << false << "I1,I2"
                                                       << 1 << "I2" << "Untag Descendants";
    }
    void tagSelectionCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, subject);
        QFETCH(int, generations);
        QFETCH(bool, self);
        QFETCH(bool, other);
        QFETCH(QString, before);
        QFETCH(int, count);
        QFETCH(QString, after);
        QFETCH(QString, title);
        Session session;
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        QVERIFY(session.Show(subject));
        // Tags set this way are not stored yet; the command has to write the whole set, not just
        // what it changed.
        for (const QString &id : idList(before))
            session.Document()->FindRecord(id, 0)->SetTagged(true);
        CMainWindow &window = *session.window;
        QString shownTitle;
        // Must be installed before the trigger, because the dialog opens and is answered while
        // trigger() runs.
        answerSelection(generations, self, other, true, &shownTitle);
        const QMap<QString, QAction *> actions{{"tag ancestors", window.TagAncestorsAction()},
                                               {"untag ancestors", window.UntagAncestorsAction()},
                                               {"tag descendants", window.TagDescendantsAction()},
                                               {"untag descendants", window.UntagDescendantsAction()}};
        actions.value(command)->trigger();

        QCOMPARE(shownTitle, title);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, RecordsAffectedText(count));
        QCOMPARE(sortedTags(session.Document()), idList(after));
        // The store joins the ids with "@" in sorted order: "I1,I2,I3" in the table reads
        // "I1@I2@I3" in the sidecar, and an empty set reads "".
        QCOMPARE(session.SidecarTags(), idList(after).join(QLatin1Char('@')));
        QVERIFY(WaitForLoad(window.WebView()));
        QCOMPARE(window.WebView()->url(), QUrl(ScreenPageUrl(recordPage(subject))));
        const bool individual = subject.startsWith(QLatin1Char('I'));
        if (command.endsWith(QLatin1String("ancestors"))) {
            // After OK the choices become the live settings and would be offered by the next
            // dialog.
            QCOMPARE(window.ProgramSettings().ancestorsSettings.generations, generations);
            QCOMPARE(window.ProgramSettings().ancestorsSettings.includeAncestorFamilies, other);
            // A family has no self: the live choice keeps it unchecked.
            QCOMPARE(window.ProgramSettings().ancestorsSettings.includeSelf, individual && (self || other));
        } else {
            QCOMPARE(window.ProgramSettings().descendantsSettings.generations, generations);
            QCOMPARE(window.ProgramSettings().descendantsSettings.includeSpouses, other);
            // The spouses box plays no part here, unlike the families box for ancestors. The row
            // for F1 asks for self and still ends with false, because a family is no individual.
            QCOMPARE(window.ProgramSettings().descendantsSettings.includeSelf, individual && self);
        }
    }

    // Cancel changes no tag and no selection, but the set is still stored.
    void cancelledSelectionStillStores()
    {
        Session session;
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        QVERIFY(session.Show(QStringLiteral("I1")));
        // Not stored yet, so finding I9 in the sidecar afterwards proves that the cancelled
        // command wrote the set.
        session.Document()->FindRecord(QStringLiteral("I9"), 0)->SetTagged(true);
        answerSelection(3, false, false, false);
        session.window->TagDescendantsAction()->trigger();
        QCOMPARE(sortedTags(session.Document()), QStringList{"I9"});
        QCOMPARE(session.SidecarTags(), QStringLiteral("I9"));
        QVERIFY(boxes.boxes.isEmpty());
        // The 3 generations entered before Cancel must not reach the settings, which still equal a
        // default object.
        QVERIFY(session.window->ProgramSettings().descendantsSettings == CDescendantsSettings());
    }

    // Pedigree collapse and a person who is his own grandfather: 99
    // generations end at once with every person counted once.
    void walksEndOnCollapseAndLoops_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("families");
        QTest::addColumn<int>("tagCount");
        QTest::addColumn<int>("tabsCount");
        // The last son and his 118 ancestors.
        QTest::newRow("collapse") << "model/collapse.ged" << "M59" << false << 119 << 119;
        // Everyone once; the record tabs also reach both families.
        QTest::newRow("own grandfather") << "model/owngrandfather.ged" << "I1" << true << 4 << 6;
    }
    void walksEndOnCollapseAndLoops()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, subject);
        QFETCH(bool, families);
        QFETCH(int, tagCount);
        QFETCH(int, tabsCount);
        Session session(fixture, QStringLiteral("walk.ged"));
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        QVERIFY(session.Show(subject));
        // A walk that followed each line of descent separately could double its paths with every
        // generation, and would go round a loop until the limit. Remembering who was visited keeps
        // 99 generations short and each person counted once.
        answerSelection(99, true, families, true);
        // One answerer serves the four dialogs in turn. Order matters: untagging can report the
        // same count only because the tags were just set, and the last command finds the tabs as
        // the third one left them.
        session.window->TagAncestorsAction()->trigger();
        session.window->UntagAncestorsAction()->trigger();
        session.window->AncestorsRecordTabsAction()->trigger();
        session.window->AncestorsRecordTabsAction()->trigger();
        QCOMPARE(boxes.boxes.size(), 4);
        QCOMPARE(boxes.boxes.at(0).text, RecordsAffectedText(tagCount));
        QCOMPARE(boxes.boxes.at(1).text, RecordsAffectedText(tagCount));
        QCOMPARE(boxes.boxes.at(2).text, RecordsAffectedText(tabsCount));
        // The same choice again changes nothing.
        QCOMPARE(boxes.boxes.at(3).text, RecordsAffectedText(0));
        // The second, ineffective run must not have undone the choice.
        QCOMPARE(recordsWithTabs(session.Document()).size(), tabsCount);
    }

    // The tabs of the record on display: taken on OK, the page shown again
    // either way, no count.
    void setRecordTabs_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("change");
        QTest::newRow("individual") << "I1" << true;
        QTest::newRow("family") << "F3" << true;
        QTest::newRow("unchanged") << "I1" << false;
    }
    void setRecordTabs()
    {
        QFETCH(QString, subject);
        QFETCH(bool, change);
        Session session;
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        QVERIFY(session.Show(subject));
        CGedRec *record = session.Document()->FindRecord(subject, 0);
        // Only the row with a change touches the boxes; the other accepts the dialog as it opened.
        CmnSetDialogAnswerer([change](QDialog &shown) {
            auto *dialog = qobject_cast<CRecordTabsDialog *>(&shown);
            if (!dialog)
                return int(QDialog::Rejected);
            if (change) {
                auto *panel = static_cast<CRecordTabsPanel *>(dialog->Panel());
                panel->CheckBoxes().at(10)->setCheckState(Qt::Checked);
                panel->CheckBoxes().at(0)->setCheckState(Qt::Unchecked);
            }
            return int(QDialog::Accepted);
        });
        session.window->RecordTabsAction()->trigger();
        QVERIFY(boxes.boxes.isEmpty());
        if (change) {
            // Both boxes are now decided, so their bits are cleared in the mask: 1024 | 1 = 1025,
            // and the rest stay undecided.
            QCOMPARE(record->recordTabs.indeterminateMask, ~quint32(1024 | 1));
            // Of the two decided bits, bit 10 is on and bit 0 off, which leaves 1024. The other
            // flag bits are masked out because nothing was decided about them.
            QCOMPARE(record->recordTabs.flags & (1024u | 1u), 1024u);
        } else {
            QCOMPARE(record->recordTabs.indeterminateMask, ~quint32(0));
        }
        QVERIFY(WaitForLoad(session.window->WebView()));
        QCOMPARE(session.window->WebView()->url(), QUrl(ScreenPageUrl(recordPage(subject))));
        if (change)
            QVERIFY(PageText(session.window->WebView()).contains(QStringLiteral("GEDCOM text"), Qt::CaseInsensitive));
    }

    // The ancestor and descendant record tabs: the count, the page shown
    // again, the selection kept.
    void selectionRecordTabs_data()
    {
        QTest::addColumn<bool>("ancestors");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("self");
        QTest::addColumn<bool>("other");
        QTest::addColumn<QString>("changed");
        QTest::newRow("ancestors of a person") << true << "I1" << true << false << "I1,I2,I3,I4,I5";
        QTest::newRow("ancestors, not self") << true << "I1" << false << false << "I2,I3,I4,I5";
        // The family alone: "1 record was affected".
        QTest::newRow("family without partners") << true << "F4" << true << false << "F4";
        QTest::newRow("descendants of a family") << false << "F4" << true << false << "F4,I9";
    }
    void selectionRecordTabs()
    {
        QFETCH(bool, ancestors);
        QFETCH(QString, subject);
        QFETCH(bool, self);
        QFETCH(bool, other);
        QFETCH(QString, changed);
        Session session;
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        QVERIFY(session.Show(subject));
        // This answer ticks box 10 and no other tab, so each affected record must end with exactly
        // that bit decided.
        answerSelection(5, self, other, true);
        (ancestors ? session.window->AncestorsRecordTabsAction() : session.window->DescendantsRecordTabsAction())
            ->trigger();
        const QStringList expected = idList(changed);
        QCOMPARE(recordsWithTabs(session.Document()), expected);
        for (const QString &id : expected)
            QCOMPARE(session.Document()->FindRecord(id, 0)->recordTabs.indeterminateMask, ~quint32(1024));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, RecordsAffectedText(expected.size()));
        // The generations go to the settings of the command that was used, ancestors or
        // descendants.
        QCOMPARE(ancestors ? session.window->ProgramSettings().ancestorsSettings.generations
                           : session.window->ProgramSettings().descendantsSettings.generations,
                 5);
        QVERIFY(WaitForLoad(session.window->WebView()));
        QCOMPARE(session.window->WebView()->url(), QUrl(ScreenPageUrl(recordPage(subject))));
    }

    // A record's own choice of tabs decides which summary lists hold it:
    // the lists follow each of the three commands at once, without waiting
    // for a reset.
    void summaryListsFollowTheCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("own tabs") << 0;
        QTest::newRow("ancestors' tabs") << 1;
        QTest::newRow("descendants' tabs") << 2;
    }
    void summaryListsFollowTheCommands()
    {
        // Serves as the index into the array of actions below, so the rows and that array must
        // keep the same order.
        QFETCH(int, command);
        Session session;
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        QVERIFY(session.Show(QStringLiteral("I1")));
        CGedDocument *document = session.Document();
        auto *tom = static_cast<CGedIndiRec *>(document->FindRecord(QStringLiteral("I1"), 0));
        // Built before the change, as the menu of every page builds it.
        const int withFamilyCharts = 7;
        // Without this call the list might first be built after the change, and the later check
        // would pass even if lists already built were never updated.
        QVERIFY(document->SummaryList(withFamilyCharts).contains(tom));
        // The family chart tabs (the second box) switched off, for Tom and
        // for one generation of his ancestors or descendants.
        CmnSetDialogAnswerer([](QDialog &shown) {
            CRecordTabsPanel *tabs = nullptr;
            if (auto *own = qobject_cast<CRecordTabsDialog *>(&shown)) {
                tabs = static_cast<CRecordTabsPanel *>(own->Panel());
            } else if (auto *ancestors = qobject_cast<CAncestorsRecordTabsDialog *>(&shown)) {
                tabs = ancestors->RecordTabsPanel();
                ancestors->SelectionPanel()->GenerationsSpinBox()->setValue(1);
                // "Include self" is needed because the check is made on I1; without it the command
                // would change his relatives and leave his own tabs alone.
                ancestors->SelectionPanel()->IncludeSelfCheckBox()->setChecked(true);
            } else if (auto *descendants = qobject_cast<CDescendantsRecordTabsDialog *>(&shown)) {
                tabs = descendants->RecordTabsPanel();
                descendants->SelectionPanel()->GenerationsSpinBox()->setValue(1);
                descendants->SelectionPanel()->IncludeSelfCheckBox()->setChecked(true);
            } else {
                return int(QDialog::Rejected);
            }
            tabs->CheckBoxes().at(1)->setCheckState(Qt::Unchecked);
            return int(QDialog::Accepted);
        });
        QAction *actions[] = {session.window->RecordTabsAction(), session.window->AncestorsRecordTabsAction(),
                              session.window->DescendantsRecordTabsAction()};
        actions[command]->trigger();
        QVERIFY(!tom->HasTab(QStringLiteral("famspouse")));
        // Asked before waiting for the page, so the list has to be right as soon as the command
        // returns.
        QVERIFY(!document->SummaryList(withFamilyCharts).contains(tom));
        // Lets the load that the command started finish before the session is destroyed.
        QVERIFY(WaitForLoad(session.window->WebView()));
    }

    // ---- Where the tags are kept ------------------------------------------

    void sidecarNames_data()
    {
        QTest::addColumn<QString>("gedcom");
        QTest::addColumn<QString>("sidecar"); // "" none: the settings store holds the tags
        QTest::newRow("plain") << "family.ged" << "family.rootmere";
        // Only the last suffix is replaced.
        QTest::newRow("two dots") << "family.old.ged" << "family.old.rootmere";
        QTest::newRow("no dot") << "family" << "family.rootmere";
        // The dot must be looked for in the file name alone; a search through the whole path would
        // turn this one into "v1.rootmere".
        QTest::newRow("dot in a folder only") << "v1.2/family" << "v1.2/family.rootmere";
        QTest::newRow("dots in folder and name") << "v1.2/family.ged" << "v1.2/family.rootmere";
        // The sidecar would have the same path as the GEDCOM file, and storing tags would write
        // into it. The empty result stands for no sidecar, whatever the letter case of the suffix.
        QTest::newRow("named like a sidecar") << "x.rootmere" << "";
        QTest::newRow("named like a sidecar, upper case") << "x.ROOTMERE" << "";
        QTest::newRow("no file") << "" << "";
    }
    void sidecarNames()
    {
        QFETCH(QString, gedcom);
        QFETCH(QString, sidecar);
        QTemporaryDir folder;
        const QString base = folder.path() + QLatin1Char('/');
        // The check is on names alone, and no file is created. An empty name is passed on without
        // the folder, since with it the path would not be empty.
        QCOMPARE(TagsSidecarPath(gedcom.isEmpty() ? QString() : base + gedcom),
                 sidecar.isEmpty() ? QString() : base + sidecar);
    }

    // Each "persisttags" choice: where a stored tag lands and whether the
    // next session finds it.
    void persistTags_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("inSidecar");
        QTest::addColumn<bool>("inSettings");
        QTest::newRow("none") << 0 << "tagging.ged" << false << false;
        // A number outside the known modes must neither store anything nor fall back on another
        // store.
        QTest::newRow("unknown value means none") << 7 << "tagging.ged" << false << false;
        QTest::newRow("settings store") << 1 << "tagging.ged" << false << true;
        QTest::newRow("sidecar") << 2 << "tagging.ged" << true << false;
        // The sidecar would be the GEDCOM file itself.
        QTest::newRow("GEDCOM named like a sidecar") << 2 << "tagging.rootmere" << false << true;
    }
    void persistTags()
    {
        QFETCH(int, mode);
        QFETCH(QString, fileName);
        QFETCH(bool, inSidecar);
        QFETCH(bool, inSettings);
        // Set before the file is opened, so the mode already holds when the tags are first loaded.
        // It stays in force for the second Open below.
        GetSystemSettings()->persistTags = mode;
        Session session(QStringLiteral("app/tagging.ged"), fileName);
        QFile original(session.path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // Kept to show that tagging leaves the GEDCOM file unchanged byte for byte in each mode.
        const QByteArray bytes = original.readAll();
        original.close();
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        QVERIFY(session.Show(QStringLiteral("I4")));
        session.window->TagAction()->trigger();
        // The tag shows whatever the store.
        QVERIFY(WaitForLoad(session.window->WebView()));
        QVERIFY(PageHtml(session.window->WebView()).contains(QStringLiteral("taggedrecord")));

        // Both file names in the table lead to this path. For "tagging.rootmere" it is the GEDCOM
        // file itself, which exists anyway, so the check that there is no sidecar is left out.
        const QString sidecar = session.folder.filePath(QStringLiteral("tagging.rootmere"));
        if (inSidecar) {
            QCOMPARE(session.SidecarTags(), QStringLiteral("I4"));
        } else if (sidecar != session.path) {
            QVERIFY(!QFile::exists(sidecar));
        }
        QSettings settings;
        // The settings store serves many files, so the key lies in a group derived from the path.
        // The sidecar serves one file and uses plain "tags".
        const QString key = CmnFileSettingsGroup(session.path) + QStringLiteral("/tags");
        QCOMPARE(storedText(settings, key), inSettings ? QStringLiteral("I4") : QStringLiteral("<none>"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), bytes);
        original.close();

        // A new window sees just what was stored. With mode 0 or 7 the tag of the first session is
        // gone.
        QVERIFY(session.Open());
        QCOMPARE(sortedTags(session.Document()), inSidecar || inSettings ? QStringList{"I4"} : QStringList());
    }

    // Loading skips empty parts and ids that name no individual, reads the
    // per-file form an older sidecar holds, and only adds to the tags set.
    void loadingStoredText_data()
    {
        QTest::addColumn<QString>("key");   // "per-file": filesettings/<n>/tags
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tags");
        // I5 and I9 remain: the doubled "@" gives an empty part, F4 is a family, N1 a note, and
        // X99 names no record.
        QTest::newRow("fixed key") << "tags" << "I5@@F4@I9@X99@N1" << "I5,I9";
        QTest::newRow("per-file key") << "per-file" << "I2@I3" << "I2,I3";
        QTest::newRow("empty text") << "tags" << "" << "";
        QTest::newRow("only at signs") << "tags" << "@@@" << "";
    }
    void loadingStoredText()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, tags);
        Session session;
        {
            // The inner block ends the life of this object, and with it writes the text to disk,
            // before the window opens the file and loads the tags.
            QSettings sidecar(session.SidecarPath(), QSettings::IniFormat);
            sidecar.setValue(key == QLatin1String("tags") ? key
                                                         : CmnFileSettingsGroup(session.path) + QStringLiteral("/tags"),
                             text);
        }
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        QCOMPARE(sortedTags(session.Document()), idList(tags));

        // Empties the document's set without touching the store, so LoadTags finds the same text
        // again. I7 occurs in no row, so it shows whether loading keeps tags already set.
        session.Document()->UntagAll();
        session.Document()->FindRecord(QStringLiteral("I7"), 0)->SetTagged(true);
        // Loading reports true in each row, also where the text is empty or names nobody.
        QCOMPARE(session.window->Tags().LoadTags(), true);
        // For a row without tags the text becomes ",I7"; idList drops the empty part and leaves
        // I7.
        QCOMPARE(sortedTags(session.Document()), idList(tags + QStringLiteral(",I7")));
    }

    // Stored in ascending order of the id text, under the fixed key.
    void storedOrder()
    {
        Session session(QStringLiteral("model/collapse.ged"), QStringLiteral("walk.ged"));
        MessageBoxRecorder boxes;
        QVERIFY(session.Open());
        // Tagged out of order on purpose. Text order compares character by character, so "M10"
        // comes before "M2", unlike the order by number.
        for (const char *id : {"M2", "M10", "M1", "W1"})
            session.Document()->FindRecord(QLatin1String(id), 0)->SetTagged(true);
        session.window->Tags().StoreTags();
        QCOMPARE(session.SidecarTags(), QStringLiteral("M1@M10@M2@W1"));
    }

    // A GEDCOM file copied to another folder with its sidecar keeps its tags.
    void sidecarMovesWithItsFile()
    {
        Session first;
        MessageBoxRecorder boxes;
        QVERIFY(first.Open());
        first.Document()->FindRecord(QStringLiteral("I6"), 0)->SetTagged(true);
        first.window->Tags().StoreTags();

        Session moved(QStringLiteral("app/tagging.ged"), QStringLiteral("renamed.ged"));
        // The copy has to be in place before Open, which loads the tags. They are found under a
        // new folder and a new name because the fixed "tags" key does not contain the path.
        QVERIFY(QFile::copy(first.SidecarPath(), moved.folder.filePath(QStringLiteral("renamed.rootmere"))));
        QVERIFY(moved.Open());
        QCOMPARE(sortedTags(moved.Document()), QStringList{"I6"});
    }

    // The sample's own tags apply until the user stores a set for it; a
    // person untagged there stays untagged at the next open.
    void sampleDefaultsOnlyWhenNothingStored()
    {
        MessageBoxRecorder boxes;
        auto window = std::make_unique<CMainWindow>();
        window->OpenSampleAction()->trigger();
        const QStringList defaults = sortedTags(window->Document());
        // At least two are needed: one to untag, and one that must remain after it.
        QVERIFY(defaults.size() > 1);
        const QString dropped = defaults.first();
        QVERIFY(WaitForLoad(window->WebView()));
        // The first load may be the welcome page; then one more wait brings the home page, as in
        // Session::Open.
        if (window->WebView()->url() != QUrl(ScreenPageUrl(QStringLiteral("index"))))
            QVERIFY(WaitForLoad(window->WebView()));
        // Untag acts on the record displayed, so the person's page has to be shown first.
        QVERIFY(LoadAndWait(window->WebView(), QUrl(ScreenPageUrl(recordPage(dropped)))));
        window->UntagAction()->trigger();
        QVERIFY(!window->Document()->FindRecord(dropped, 0)->IsTagged());
        // The sample keeps its tags in the settings store under the empty
        // path's group.
        QSettings settings;
        // mid(1) is the default list without its first id, the one just untagged; the rest is
        // expected in sorted order, joined with "@".
        QCOMPARE(settings.value(CmnFileSettingsGroup(QString()) + QStringLiteral("/tags")).toString(),
                 defaults.mid(1).join(QLatin1Char('@')));

        // The next window finds a stored set and must use it in place of the sample's own tags, or
        // the dropped person would be tagged again.
        window = std::make_unique<CMainWindow>();
        window->OpenSampleAction()->trigger();
        QCOMPARE(sortedTags(window->Document()), defaults.mid(1));

        // Untag All is remembered too.
        window->Action_App_UntagAll_Triggered();
        // The stored text is now empty, but its key exists. That counts as a set the user chose,
        // so the defaults must not come back.
        window = std::make_unique<CMainWindow>();
        window->OpenSampleAction()->trigger();
        QVERIFY(!window->Document()->HasTaggedRecords());
    }

    // The three record-tab dialogs offer the "LDS data" tab as the live
    // settings say, the same switch the document's pages follow.
    void ldsTabFollowsTheSettings_data()
    {
        QTest::addColumn<bool>("lds");
        QTest::newRow("LDS off") << false;
        QTest::newRow("LDS on") << true;
    }
    void ldsTabFollowsTheSettings()
    {
        QFETCH(bool, lds);
        // Written before the session makes its window, so that the window starts with this value.
        // The temporary object saves it as it is destroyed.
        QSettings().setValue(QStringLiteral("miscsettings/enableldsspecifics"), lds);
        Session session;
        QVERIFY(session.Open());
        QVERIFY(session.Show(QStringLiteral("I1")));
        QCOMPARE(session.Document()->Settings().miscSettings.enableLdsSpecifics, lds);
        QList<bool> offered;
        // Captures the list by reference, which works because the three dialogs open while this
        // slot is still running.
        CmnSetDialogAnswerer([&](QDialog &shown) {
            CRecordTabsPanel *panel = nullptr;
            if (auto *tabs = qobject_cast<CRecordTabsDialog *>(&shown))
                panel = static_cast<CRecordTabsPanel *>(tabs->Panel());
            else if (auto *ancestors = qobject_cast<CAncestorsRecordTabsDialog *>(&shown))
                panel = ancestors->RecordTabsPanel();
            else if (auto *descendants = qobject_cast<CDescendantsRecordTabsDialog *>(&shown))
                panel = descendants->RecordTabsPanel();
            // Box 5 is the "LDS data" tab; it exists in both rows and is enabled or not. An
            // unexpected dialog leaves the panel null and adds false, which fails the row with LDS
            // on.
            offered << (panel && panel->CheckBoxes().at(5)->isEnabled());
            // Cancel leaves the tabs of the record as they were, so each of the three dialogs
            // meets the same state.
            return int(QDialog::Rejected);
        });
        session.window->RecordTabsAction()->trigger();
        session.window->AncestorsRecordTabsAction()->trigger();
        session.window->DescendantsRecordTabsAction()->trigger();
        // One entry for each dialog: one that did not open would make the list shorter, and one
        // that ignored the setting would differ from the rest.
        QCOMPARE(offered, QList<bool>({lds, lds, lds}));
    }
};

RM_TEST(TestRecordCommands);
#include "tst_recordcommands.moc"
