// The command classes of the window, each without any window: a host of
// their own gives them a document and the address on display, and records
// what they ask of it.
#include "tests/support/testsupport.h"

#include "tests/app/mainwindowsupport.h"

#include "app/ancestorselection.h"
#include "app/commandhost.h"
#include "app/programsettings.h"
#include "app/recordcommands.h"
#include "app/recordtabspanel.h"
#include "app/reportcommands.h"
#include "app/reportpanel.h"
#include "app/tagcommands.h"
#include "foundation/cmnsettingsaccessor.h"
#include "gedcom/gedvalues.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedpageaddress.h"
#include "settings/systemsettings.h"
#include "ui/cmnstackpanel.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTemporaryDir>

#include <memory>

using namespace RmTest;

namespace {

// A host with a document and an address, and no window: what a command
// asks of it is written down.
class TestHost : public CCommandHost
{
public:
    // Replaces an earlier document, so record pointers taken from that one become invalid. Load
    // returns a text, and an empty one means success.
    bool Open(const QString &path)
    {
        document = std::make_unique<CGedDocument>();
        return document->Load(path, 0, nullptr).isEmpty();
    }
    // For the tests themselves: it moves to a page without writing it down, so "shown" holds only
    // what a command asked for.
    void Show(const QString &pageString) { address = QUrl(ScreenPageUrl(pageString)); }

    CGedDocument *Document() const override { return document.get(); }
    // Worked out anew from the address at each call. Changing the address is therefore enough to
    // change what the next command acts on.
    CDisplayedPage DisplayedPage() const override { return DisplayedPageOf(document.get(), address); }
    void ShowPage(const QString &pageString) override
    {
        // The address moves along with the record of the call, as it would in a window, so later
        // steps of a command see the new page. Reloads and refreshes are only noted and leave the
        // address alone.
        shown << pageString;
        Show(pageString);
    }
    void ReloadPage() override { ++reloads; }
    void RefreshCurrentPage(bool toIndex) override { refreshes << toIndex; }
    void UpdateRecordActions() override { ++updates; }
    QWidget *DialogParent() const override { return nullptr; }
    const CProgramSettings &ProgramSettings() const override { return settings; }

    // Null until Open is called. The host owns the document and Document() lends the bare pointer,
    // so the host has to outlive the commands that work on it.
    std::unique_ptr<CGedDocument> document;
    CProgramSettings settings;
    QUrl address;
    QStringList shown;
    int reloads = 0;
    // Holds the toIndex argument of each call in order, which lets a test check both how often and
    // in which way a refresh was asked for.
    QList<bool> refreshes;
    int updates = 0;
};

// Gives only the page string, the form in which commands pass pages to ShowPage. Scheme and host
// are added by ScreenPageUrl, in Show or in the test rows.
QString recordPage(const QString &id)
{
    CmnHtmlAttributes params;
    SetPageParam(params, QStringLiteral("id"), id);
    return QStringLiteral("REC") + EncodePageParams(params);
}

// The index counts from 0, while the stored groups count from 001: reportPage(0) belongs to the
// group "001".
QString reportPage(int index)
{
    CmnHtmlAttributes params;
    SetPageParam(params, QStringLiteral("report"), QString::number(index));
    return QStringLiteral("REPORT") + EncodePageParams(params);
}

CReport titled(const QString &title, const QString &id = QString())
{
    CReport report;
    report.title = title;
    // The tests recognise reports by their titles, so the title is marked as given and not
    // automatic.
    report.autoTitle = false;
    report.id = id;
    // Without an id the report covers all individuals and needs no subject. With one it is an
    // ancestors report on that record, which is what makes titled("Gone", "I77") depend on a
    // record the file lacks.
    report.type = id.isEmpty() ? CReport::AllIndividuals : CReport::Ancestors;
    return report;
}

QStringList titlesOf(const QList<CReport> &reports)
{
    QStringList titles;
    for (const CReport &report : reports)
        titles << report.title;
    return titles;
}

// For the document's own list, which ReportsOf turns into plain reports, so that both kinds of
// list can be compared by title.
QStringList titlesOf(const CCmnStackEltList &list)
{
    return titlesOf(ReportsOf(list));
}

// A copy of a fixture in a folder of its own, so sidecars and stored
// reports belong to this test alone.
struct Fixture
{
    explicit Fixture(const QString &name)
    {
        // The folder in the name is dropped: "app/reports.ged" becomes reports.ged directly in the
        // temporary folder. Stored reports are grouped by file path, so a path of its own also
        // means a settings group of its own.
        path = folder.filePath(QFileInfo(name).fileName());
        QFile::copy(dataPath(name), path);
        // A copy takes over the permissions of its source, which may be read-only. Owner read and
        // write access lets tests change the file.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
    // The folder and everything in it are deleted when the fixture goes, so the fixture has to
    // live as long as anything that uses the path.
    QTemporaryDir folder;
    QString path;
};

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetProgramState(); }
    void cleanup() { ResetProgramState(); }

    // The page an address names: the id and parameters as the page reads
    // them, the record and its kind; nothing for other addresses.
    void displayedPage_data()
    {
        // An unknown id still gives the page id "REC", but no record. The note has a record that
        // is neither an individual nor a family. Style sheet, foreign host and foreign scheme give
        // an empty page id, and a fragment after the address changes nothing.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("pageId");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("kind"); // "indi", "fam", "other" or ""
        QTest::newRow("individual") << ScreenPageUrl(recordPage("I1")) << "REC" << "I1" << "indi";
        QTest::newRow("family") << ScreenPageUrl(recordPage("F3")) << "REC" << "F3" << "fam";
        QTest::newRow("note") << ScreenPageUrl(recordPage("N1")) << "REC" << "N1" << "other";
        QTest::newRow("missing record") << ScreenPageUrl(recordPage("I99")) << "REC" << "" << "";
        QTest::newRow("home page") << ScreenPageUrl("index") << "index" << "" << "";
        QTest::newRow("report") << ScreenPageUrl(reportPage(2)) << "REPORT" << "" << "";
        QTest::newRow("style sheet") << "myp://myp/CSS" << "" << "" << "";
        QTest::newRow("another host") << "myp://other/REC_bid_I1_" << "" << "" << "";
        QTest::newRow("another scheme") << "qrc:/REC_bid_I1_" << "" << "" << "";
        QTest::newRow("with a fragment") << ScreenPageUrl(recordPage("I2")) + "#i-anchor" << "REC" << "I2" << "indi";
    }
    void displayedPage()
    {
        QFETCH(QString, address);
        QFETCH(QString, record);
        QFETCH(QString, kind);
        TestHost host;
        QVERIFY(host.Open(dataPath(QStringLiteral("app/tagging.ged"))));
        host.address = QUrl(address);
        const CDisplayedPage page = host.DisplayedPage();
        // QTEST fetches the expected value from the named column itself, which is why pageId has
        // no QFETCH above.
        QTEST(page.pageId, "pageId");
        // A missing record is turned into an empty string first, so that rows without a record can
        // be compared in the same way as the others.
        QCOMPARE(page.record ? page.record->Xref() : QString(), record);
        QCOMPARE(page.individual != nullptr, kind == QLatin1String("indi"));
        QCOMPARE(page.family != nullptr, kind == QLatin1String("fam"));
        // A subject is an individual or a family. The note row is the one where a record exists
        // and the subject is still null.
        QCOMPARE(page.Subject() != nullptr, kind == QLatin1String("indi") || kind == QLatin1String("fam"));
        // Without a document no address names a page.
        QCOMPARE(DisplayedPageOf(nullptr, QUrl(address)).pageId, QString());
    }

    // ---- Reports ---------------------------------------------------------------

    // Stored and loaded again through the per-file group; a report whose
    // subject the file lacks is kept aside and written back after the others.
    void reportsStoredAndLoaded()
    {
        Fixture file(QStringLiteral("app/reports.ged"));
        TestHost host;
        QVERIFY(host.Open(file.path));
        CReportCommands reports(host);
        reports.SetReportsFileName(file.path);
        QVERIFY(host.document->Settings().reports.isEmpty());
        // The file has no record I77, so the third report is the one that must be kept aside when
        // the reports are loaded again.
        host.document->SetReports({titled("Everyone"), titled("Ben's", "I2"), titled("Gone", "I77")});
        reports.StoreReports();

        // A second document and a second command object share nothing with the first pair but the
        // file path, so what they hold can only have come from storage.
        TestHost again;
        QVERIFY(again.Open(file.path));
        CReportCommands loaded(again);
        // Naming the file is also what loads its stored reports into the document; no separate
        // load call follows.
        loaded.SetReportsFileName(file.path);
        // The extra parentheses are needed because the commas within the braces would otherwise
        // split the macro's arguments.
        QCOMPARE(titlesOf(again.document->Settings().reports), (QStringList{"Everyone", "Ben's"}));
        QCOMPARE(loaded.HiddenReports().size(), 1);
        QCOMPARE(loaded.HiddenReports().first().title, QStringLiteral("Gone"));
        // Stores from the loaded state, in which the document holds just two reports. "Gone"
        // survives only if the reports kept aside are written as well.
        loaded.StoreReports();
        QSettings settings;
        settings.beginGroup(CmnFileSettingsGroup(file.path) + QStringLiteral("/reports"));
        // The shown reports take 001 and 002, and the one kept aside follows as 003. An empty
        // title at 004 shows that it was not written twice.
        QCOMPARE(settings.value(QStringLiteral("003/title")).toString(), QStringLiteral("Gone"));
        QCOMPARE(settings.value(QStringLiteral("004/title")).toString(), QString());
    }

    // The sample's own eleven come while nothing is stored for it.
    void sampleReports()
    {
        TestHost host;
        QVERIFY(host.Open(SamplePath()));
        CReportCommands reports(host);
        reports.SetReportsFileName(QString());
        // The number is checked as well as the titles, since two empty lists would also have equal
        // titles.
        QCOMPARE(host.document->Settings().reports.size(), 11);
        QCOMPARE(titlesOf(host.document->Settings().reports), titlesOf(SampleReports()));
    }

    // The report on display is read from the address alone.
    void displayedReport_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("index");
        // With two reports in the document, 0 and 1 are valid and 2 gives -1. An address without a
        // number reads as the first report, while a page of another kind gives -1.
        QTest::newRow("first") << reportPage(0) << 0;
        QTest::newRow("second") << reportPage(1) << 1;
        QTest::newRow("past the end") << reportPage(2) << -1;
        QTest::newRow("no number") << "REPORT" << 0;
        QTest::newRow("record page") << recordPage("I1") << -1;
    }
    void displayedReport()
    {
        QFETCH(QString, page);
        TestHost host;
        QVERIFY(host.Open(dataPath(QStringLiteral("app/reports.ged"))));
        host.document->SetReports({titled("A"), titled("B")});
        CReportCommands reports(host);
        host.Show(page);
        QTEST(reports.DisplayedReportIndex(), "index");
    }

    // Create from a person's page: the person is the subject; the new report
    // is shown, stored and the menus follow.
    void createReport()
    {
        Fixture file(QStringLiteral("app/reports.ged"));
        TestHost host;
        QVERIFY(host.Open(file.path));
        CReportCommands reports(host);
        reports.SetReportsFileName(file.path);
        // The subject comes from the page on display, so the address has to be set before the
        // command runs.
        host.Show(recordPage(QStringLiteral("I2")));
        QString subject;
        CmnSetDialogAnswerer([&subject](QDialog &dialog) {
            auto *reportDialog = qobject_cast<CReportDialog *>(&dialog);
            // A dialog of another class is turned down, so an unexpected question cannot be
            // confirmed unnoticed.
            if (!reportDialog)
                return int(QDialog::Rejected);
            // Read before the panel is touched: the command must already have filled in the person
            // when the dialog opens.
            subject = reportDialog->m_report.id + QLatin1Char('|') + reportDialog->m_report.subjectName;
            CReportPanel *panel = reportDialog->ReportPanel();
            // Switched off before the title is entered, so that the entered title is the one the
            // report keeps.
            panel->AutoTitleCheckBox()->setChecked(false);
            panel->TitleLineEdit()->setText(QStringLiteral("Ben's line"));
            return int(QDialog::Accepted);
        });
        reports.CreateReport();
        QCOMPARE(subject, QStringLiteral("I2|Ben FINCH"));
        QCOMPARE(titlesOf(host.document->Settings().reports), QStringList{"Ben's line"});
        QCOMPARE(host.shown, QStringList{reportPage(0)});
        // Only that the menus were updated matters here, not how often.
        QVERIFY(host.updates > 0);
        // The test does not call StoreReports, so finding the title in the settings shows that
        // CreateReport stores by itself.
        QCOMPARE(QSettings().value(CmnFileSettingsGroup(file.path) + QStringLiteral("/reports/001/title")).toString(),
                 QStringLiteral("Ben's line"));
    }

    // Delete, organize and edit act on the report the address shows.
    void changeTheDisplayedReport()
    {
        Fixture file(QStringLiteral("app/reports.ged"));
        TestHost host;
        QVERIFY(host.Open(file.path));
        CReportCommands reports(host);
        reports.SetReportsFileName(file.path);
        host.document->SetReports({titled("A"), titled("B"), titled("C")});

        // Nothing on display: nothing to delete or edit.
        host.Show(QStringLiteral("index"));
        // Counts the dialogs that open. On the index page both commands have to return without
        // asking anything, so it stays at 0.
        int dialogs = 0;
        CmnSetDialogAnswerer([&dialogs](QDialog &dialog) {
            ++dialogs;
            // One answerer serves both dialogs of this test. The title can be entered directly,
            // because titled() has already switched the automatic title off.
            if (auto *reportDialog = qobject_cast<CReportDialog *>(&dialog))
                reportDialog->ReportPanel()->TitleLineEdit()->setText(QStringLiteral("B edited"));
            if (auto *stack = qobject_cast<CCmnStackDialog *>(&dialog)) {
                // The last report dragged to the top, and selected.
                QListWidget *list = static_cast<CCmnStackPanel *>(stack->Panel())->ListWidget();
                // takeItem releases the item from the list and insertItem gives it back at the
                // top. With A and C in the list, row 1 is taken and the order becomes C, A.
                list->insertItem(0, list->takeItem(list->count() - 1));
                // The selected row decides which report is displayed afterwards, hence
                // reportPage(0) below.
                list->setCurrentRow(0);
            }
            return int(QDialog::Accepted);
        });
        reports.DeleteReport();
        reports.ReportProperties();
        QCOMPARE(dialogs, 0);
        QCOMPARE(titlesOf(host.document->Settings().reports), (QStringList{"A", "B", "C"}));

        // Page 1 names the second report, so B is the one edited and then deleted, while A and C
        // stay as they are.
        host.Show(reportPage(1));
        reports.ReportProperties();
        QCOMPARE(dialogs, 1);
        QCOMPARE(titlesOf(host.document->Settings().reports), (QStringList{"A", "B edited", "C"}));
        QCOMPARE(host.reloads, 1);

        reports.DeleteReport();
        QCOMPARE(titlesOf(host.document->Settings().reports), (QStringList{"A", "C"}));
        // The deleted report's page has nothing left to show, so the refresh is asked for with
        // toIndex set, unlike the plain reload after editing.
        QCOMPARE(host.refreshes, QList<bool>{true});

        reports.OrganizeReports();
        // Two in all: one for the properties and one for organizing. Deleting opened none.
        QCOMPARE(dialogs, 2);
        QCOMPARE(host.shown.last(), reportPage(0));
        // The new order has been stored too: C now comes first, so A has moved from 001 to 002.
        QCOMPARE(QSettings().value(CmnFileSettingsGroup(file.path) + QStringLiteral("/reports/002/title")).toString(),
                 QStringLiteral("A"));
    }

    // ---- Tags ------------------------------------------------------------------

    // Tag and untag the record the address shows; families and other
    // records cannot be tagged. Each change is stored at once.
    void tagTheDisplayedRecord()
    {
        Fixture file(QStringLiteral("app/tagging.ged"));
        TestHost host;
        QVERIFY(host.Open(file.path));
        // Both selections are handed over by address and must outlive the command object, which is
        // therefore declared after them.
        CAncestorsSettings ancestors;
        CDescendantsSettings descendants;
        CTagCommands tags(host, &ancestors, &descendants);
        tags.SetTagsFileName(file.path);
        // False because nothing has been stored for this new path yet. The same call returns true
        // further down, once a tag has been written.
        QVERIFY(!tags.LoadTags());

        host.Show(recordPage(QStringLiteral("F3")));
        tags.TagRecord();
        QVERIFY(!host.document->HasTaggedRecords());

        host.Show(recordPage(QStringLiteral("I7")));
        tags.TagRecord();
        QCOMPARE(host.document->TaggedRecordIds(), QStringList{"I7"});
        // Exactly one: the refused attempt on the family above must not have reloaded the page.
        QCOMPARE(host.reloads, 1);
        QString stored;
        QVERIFY(tags.OpenTagsSettings().Read(&stored));
        QCOMPARE(stored, QStringLiteral("I7"));

        tags.UntagRecord();
        QVERIFY(!host.document->HasTaggedRecords());
        // The entry is still there after the last tag is removed, only empty. Read succeeds, which
        // is different from a file for which nothing was ever stored.
        QVERIFY(tags.OpenTagsSettings().Read(&stored));
        QCOMPARE(stored, QString());

        // Read back into a document of the same file.
        host.Show(recordPage(QStringLiteral("I9")));
        tags.TagRecord();
        TestHost again;
        QVERIFY(again.Open(file.path));
        CTagCommands loaded(again, &ancestors, &descendants);
        loaded.SetTagsFileName(file.path);
        QVERIFY(loaded.LoadTags());
        QCOMPARE(again.document->TaggedRecordIds(), QStringList{"I9"});

        tags.UntagAll();
        QVERIFY(!host.document->HasTaggedRecords());
    }

    // The ancestors of the person shown, with the selection the dialog
    // starts from and keeps: the live one the command was given.
    void tagAncestors()
    {
        Fixture file(QStringLiteral("app/tagging.ged"));
        TestHost host;
        QVERIFY(host.Open(file.path));
        CAncestorsSettings ancestors;
        // Differs from the 1 entered in the dialog, so the test can tell the value the dialog
        // started with from the one it gave back.
        ancestors.generations = 5;
        CDescendantsSettings descendants;
        CTagCommands tags(host, &ancestors, &descendants);
        tags.SetTagsFileName(file.path);
        host.Show(recordPage(QStringLiteral("I1")));
        int startedWith = 0;
        CmnSetDialogAnswerer([&startedWith](QDialog &dialog) {
            auto *selection = qobject_cast<CAncestorsDialog *>(&dialog);
            if (!selection)
                return int(QDialog::Accepted); // the count of records
            startedWith = selection->m_settings.generations;
            auto *panel = static_cast<CAncestorsPanel *>(selection->Panel());
            panel->GenerationsSpinBox()->setValue(1);
            // This has to come before "Include self" is cleared: while families are included, that
            // box is checked and disabled.
            panel->IncludeFamiliesCheckBox()->setChecked(false);
            panel->IncludeSelfCheckBox()->setChecked(false);
            return int(QDialog::Accepted);
        });
        MessageBoxRecorder boxes;
        tags.RunTagAncestorsDialog(true);
        QCOMPARE(startedWith, 5);
        // The dialog works on settings of its own, and the command copies them back to the object
        // it was given, so the next dialog starts from 1.
        QCOMPARE(ancestors.generations, 1);
        // Sorted so that the check does not depend on the order in which the records were tagged.
        QStringList tagged = host.document->TaggedRecordIds();
        tagged.sort();
        // One generation up from I1, without I1 and without families, leaves I2 and I3. That is
        // also the 2 in the message below.
        QCOMPARE(tagged, (QStringList{"I2", "I3"}));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, RecordsAffectedText(2));
    }

    // ---- Record tabs --------------------------------------------------------------

    void recordTabs()
    {
        TestHost host;
        QVERIFY(host.Open(dataPath(QStringLiteral("app/tagging.ged"))));
        CAncestorsSettings ancestors;
        CDescendantsSettings descendants;
        CRecordCommands commands(host, &ancestors, &descendants);
        CmnSetDialogAnswerer([](QDialog &dialog) {
            if (auto *tabs = qobject_cast<CRecordTabsDialog *>(&dialog)) {
                auto *panel = static_cast<CRecordTabsPanel *>(tabs->Panel());
                // Every box is given a definite state first and then the first one is checked, so
                // no tab stays undecided.
                for (QCheckBox *box : panel->CheckBoxes())
                    box->setCheckState(Qt::Unchecked);
                panel->CheckBoxes().at(0)->setCheckState(Qt::Checked);
            }
            return int(QDialog::Accepted);
        });

        // A source page has no subject: nothing is asked.
        host.Show(recordPage(QStringLiteral("S1")));
        // The answerer is already installed here, so a dialog opened by mistake would be accepted
        // and leave a refresh behind.
        commands.SetRecordTabs();
        QVERIFY(host.refreshes.isEmpty());

        host.Show(recordPage(QStringLiteral("F3")));
        commands.SetRecordTabs();
        // The chronology tab alone, decided here.
        QCOMPARE(host.document->FindRecord(QStringLiteral("F3"), 0)->recordTabs.flags & 0x1fff, 1u);
        // 0x1fff covers the lowest 13 bits. The flags must equal 1, which is bit 0 for the first
        // box, and no bit of the mask may be left, since every box was decided.
        QCOMPARE(host.document->FindRecord(QStringLiteral("F3"), 0)->recordTabs.indeterminateMask & 0x1fff, 0u);
        // A single entry, so the source page added none. False means that the page stays on
        // display and is not left for the index.
        QCOMPARE(host.refreshes, QList<bool>{false});
    }
};

RM_TEST(TestCommands);
#include "tst_commands.moc"
