// File > Export GEDCOM, Export Text File (CSV), Export Web Site and Report >
// Export Report as Web Page without a window: the commands over a host's
// live settings, the file and folder dialogs, the option dialogs and every
// message box answered through the answerers. Every run also checks that
// the open document and a person's page are as they were, and that the view
// was not reloaded.
#include "tests/support/testsupport.h"

#include "tests/app/commandhostsupport.h"
#include "tests/app/mainwindowsupport.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/pagesupport.h"

#include "app/exportcommands.h"
#include "export/exportprepare.h"
#include "export/exportdialogs.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnclock.h"
#include "foundation/cmnhtml.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedpageaddress.h"
#include "settings/report.h"
#include "ui/cmntransfer.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QTemporaryDir>

using namespace RmTest;

namespace {

// Stands in for the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // URLs are kept in the order they arrive, so a test can tell from the size alone whether the
    // browser was asked for once or not at all.
    QList<QUrl> opened;
public slots:
    // Qt finds this slot by the name given as a string to setUrlHandler in Session, so it must
    // stay a slot called open that takes one QUrl. A renamed slot would still compile, but no URL
    // would reach the list.
    void open(const QUrl &url) { opened.append(url); }
};

// A message box as the command showed it.
struct Box
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Stays NoButton when the box has no default, and also when its default is a button the
    // command added by hand, because only standard buttons have an enum value.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // True when the box carries a check box. The tests take that as the offer to remember the
    // answer.
    bool canRemember = false;
};

QString privacyPath()
{
    return dataPath(QStringLiteral("export/privacy.ged"));
}

// Builds a page address without a leading slash, which is the form host.Show gets here. Snapshot
// puts the slash in front itself before it renders.
QString pagePath(const QString &pageId, const QString &key, const QString &value)
{
    return pageId + EncodePageParams(MakePageParams(key, value));
}

// Loads the records into the dialog's widgets, as if the user had chosen
// them, so OK reads them back.
void chooseInDialog(CCmnTabDialog &dialog)
{
    for (const auto &page : dialog.Pages()) {
        CCmnTransferContext context(CCmnTransferContext::Load, &dialog, page.first);
        page.first->Transfer(context);
    }
}

// Returns the dialog's own record by reference, so that a write through it edits the dialog. The
// dialog must be one of the three export dialogs: the web dialog is taken for granted once the
// other two casts have failed.
CExportIndividuals &individualsOf(QDialog &dialog)
{
    if (auto *csv = qobject_cast<CExportCSVDialog *>(&dialog))
        return csv->m_individuals;
    if (auto *gedcom = qobject_cast<CExportGEDCOMDialog *>(&dialog))
        return gedcom->m_individuals;
    return qobject_cast<CExportWebDialog *>(&dialog)->m_individuals;
}

// The text has to be in GEDCOM form, such as "1 JAN 1950". The parse result is not looked at here,
// so a new test should pass only dates that parse.
CCmnDate gedcomDate(const QString &text)
{
    CCmnDate date;
    date.ParseGedcomDate(text);
    return date;
}

// A cut-off option on with a usable date.
void excludeFrom(CExportIndividuals &individuals, const QString &date)
{
    individuals.excludebornonorafter = true;
    individuals.excludebornonorafterdate = gedcomDate(date);
}

// Sets the cut-off for privatizing and leaves the one for excluding alone, so a test can use
// either or both. The method is set as well, so that the outcome does not hang on whatever the
// dialog's record held before.
void privatizeFrom(CExportIndividuals &individuals, const QString &date)
{
    individuals.privatizebornonorafter = true;
    individuals.privatizebornonorafterdate = gedcomDate(date);
    individuals.privatizemethod = CExportIndividuals::PrivatizeSurname;
}

// One command over a host with privacy.ged open (unless told), every
// question answered Yes or OK unless a test says otherwise.
struct Session
{
    // The three answerers installed here capture this object, and the URL handler points at its
    // member, so a Session has to stay where it was built until its destructor has run. Tests keep
    // it as a local variable and change its answer fields before they call Run.
    explicit Session(bool open = true)
    {
        ResetProgramState();
        if (open) {
            host.Open(privacyPath());
            // A report of everyone, on display for the one-page export.
            CReport report;
            // The title is fixed and the automatic one switched off, so the report's name does not
            // depend on how titles are generated. The report must be in the document before Show
            // is called, because the address refers to it by its number, 0.
            report.title = QStringLiteral("Everyone");
            report.autoTitle = false;
            report.type = CReport::AllIndividuals;
            host.document->SetReports({report});
            host.Show(pagePath(QStringLiteral("REPORT"), QStringLiteral("report"), QStringLiteral("0")));
            // Taken last, so that the report just added belongs to the state to compare with. A
            // test that changes the document afterwards, by tagging a record or replacing the
            // reports, has to take the snapshot again or VerifyUntouched would blame the command
            // for it.
            before = Snapshot();
        }
        // The default answer to the folder dialog has to exist, since a web export into a missing
        // folder stops with a warning. It is empty, so no overwrite question comes up, and Files
        // does not list it because it returns files only.
        QDir(dir.path()).mkdir(QStringLiteral("site"));
        CmnSetFileDialogChooser([this](const CmnFileDialogRequest &request) {
            requests.append(request);
            // The filter is written back only if the test named one. Otherwise the caller's
            // variable keeps the value the command gave it, as when a user never touches the
            // filter list.
            if (request.selectedFilter && !selectFilter.isEmpty())
                *request.selectedFilter = selectFilter;
            // One chooser serves both kinds of dialog. The name goes back just as the test typed
            // it, with no extension added, so that any extension in the result is the command's
            // own doing.
            return request.directory ? folderAnswer : fileAnswer;
        });
        CmnSetDialogAnswerer([this](QDialog &dialog) {
            dialogs << QString::fromLatin1(dialog.metaObject()->className());
            // Read before edit runs, so the list holds the state in which each dialog opened and
            // not what the test made of it.
            shownTaggedOnly << individualsOf(dialog).includetaggedonly;
            // Without an edit the dialog is answered as it opened. With one, the records are
            // changed first and then loaded into the widgets, and that order matters because
            // loading copies from the records.
            if (edit) {
                edit(dialog);
                chooseInDialog(static_cast<CCmnTabDialog &>(dialog));
            }
            return dialogAnswer;
        });
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            Box shown;
            shown.title = box.windowTitle();
            shown.text = box.text();
            shown.icon = box.icon();
            shown.buttons = box.standardButtons();
            // The box may have no default button at all, hence the test for null before its
            // standard value is asked for.
            shown.defaultButton = box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::NoButton;
            shown.canRemember = box.checkBox() != nullptr;
            boxes << shown;
            // The tick has to be set before the answer is returned, since the command can read the
            // check box only once the box has been answered.
            if (tickRemember && box.checkBox())
                box.checkBox()->setChecked(true);
            // The test's own answer comes first, then Yes if the box offers it, then OK. A box
            // with OK and Cancel is therefore answered OK, and the question about the living does
            // not stop an export unless a test says so.
            const QMessageBox::StandardButton chosen = answer ? answer(shown)
                                                       : (shown.buttons & QMessageBox::Yes) ? QMessageBox::Yes
                                                                                            : QMessageBox::Ok;
            // The size and missing-picture questions have buttons of their
            // own: their default is Yes.
            return box.button(chosen) ? box.button(chosen) : box.defaultButton();
        });
        // The handler takes over the "file" scheme for the whole process, so an accepted offer to
        // open the exported pages ends up in browser.opened and no real browser starts.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
        // This name suits the GEDCOM command only. A CSV test has to replace it, usually through
        // defaultFileFor, because the CSV command accepts .txt and .csv names and refuses others.
        fileAnswer = dir.filePath(QStringLiteral("out.ged"));
        folderAnswer = dir.filePath(QStringLiteral("site"));
    }
    // The body runs before the members are destroyed, so the URL handler is taken away while
    // browser still exists. Left in place, it would point at a dead object when the next test
    // runs.
    ~Session()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        ResetProgramState();
    }

    // Names other than "csv" and "gedcom" go to the web export, and only "page" asks for a single
    // page. A mistyped name in a data row would thus run as a site export and not fail here.
    void Run(const QString &command)
    {
        if (command == QLatin1String("csv"))
            commands.ExportCSV();
        else if (command == QLatin1String("gedcom"))
            commands.ExportGEDCOM();
        else
            commands.ExportWebPageOrSite(command == QLatin1String("page"));
    }

    // The document as written and a person's page, to hold against later.
    QString Snapshot()
    {
        // Joins two views of the document: the lines of its records and the rendered page of
        // person I4. A change that shows in either of them makes the strings differ. It needs an
        // open document.
        return RecordLines(*host.document) + QLatin1Char('\n')
               + RenderPath(*host.document, QLatin1Char('/') + pagePath(QStringLiteral("REC"), QStringLiteral("id"),
                                                                        QStringLiteral("I4")));
    }
    // Nothing the commands did reached the open document or the view.
    void VerifyUntouched()
    {
        // A session started without a document has no snapshot to compare with.
        if (!host.document)
            return;
        // A failed QCOMPARE leaves only this helper and not the test that called it. The tests
        // therefore call it last, where nothing that follows can build on a failed check.
        QCOMPARE(Snapshot(), before);
        QCOMPARE(host.reloads, 0);
        QCOMPARE(host.applies, 0);
    }

    // Every file under the temporary folder, by path relative to it.
    QStringList Files() const
    {
        QStringList files;
        // Hidden files are included so that a temporary file left behind by a writer is seen too.
        // Folders are not listed, so an empty result means that no file was written, not that no
        // folder was made.
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(dir.path()).relativeFilePath(it.next());
        // The order in which a directory is walked is not fixed, and the tests compare the whole
        // list with an expected one.
        files.sort();
        return files;
    }
    // Keeps the boxes in the order they were shown. Warnings stand for failures and refusals in
    // these tests, and Information for the writer's closing report.
    QList<Box> BoxesWithIcon(QMessageBox::Icon icon) const
    {
        QList<Box> found;
        for (const Box &box : boxes) {
            if (box.icon == icon)
                found << box;
        }
        return found;
    }

    TestHost host;
    // Built from the host and a pointer to its settings, so host has to be declared first. Members
    // are destroyed in reverse order, which also keeps the host alive for as long as the commands
    // are.
    CExportCommands commands{host, &host.settings};
    QTemporaryDir dir;
    QString before;
    UrlCatcher browser;

    QString fileAnswer;
    QString folderAnswer;
    QString selectFilter;
    QList<CmnFileDialogRequest> requests;
    int dialogAnswer = QDialog::Accepted;
    // Runs on every options dialog the command opens, just before it is answered. When empty, the
    // dialog keeps the values it opened with.
    std::function<void(QDialog &)> edit;
    QStringList dialogs;
    QList<bool> shownTaggedOnly;
    // Decides each message box from its recorded copy. When empty, the Yes-then-OK rule of the
    // answerer applies. A test that sets it has to answer every box, so the tests repeat that rule
    // for the boxes they have no interest in.
    std::function<QMessageBox::StandardButton(const Box &)> answer;
    bool tickRemember = false;
    QList<Box> boxes;
};

// Compared as a whole, so any change to the wording in the command has to be made here too. The
// text says "1 or more" and holds no count, so it is the same however many records are tagged.
const char kTagQuestion[] = "<p>You have tagged 1 or more records, yet you have not chosen to limit the export to "
                            "the tagged records only.</p><p>Are you sure you want to proceed anyway?</p>";

QString livingQuestionText(int count)
{
    return QStringLiteral("<p>%1 of the individuals in this export may be living (no death or burial is recorded, "
                          "and they were born less than 110 years ago or their birth is unknown), and they are "
                          "neither excluded nor privatized.</p><p>Do you want to export them with all their "
                          "details?</p>")
        .arg(count);
}

// The output a command writes in the session: the file or the folder.
QString outputOf(const QString &command)
{
    // Splits the commands by which answer they use: fileAnswer for CSV and GEDCOM, folderAnswer
    // for the site and the single page.
    return command == QLatin1String("csv") || command == QLatin1String("gedcom") ? QStringLiteral("file")
                                                                                   : QStringLiteral("folder");
}

// Gives each file command a name whose extension it accepts. The web commands get out.ged as well,
// which does no harm because they ask for a folder and never read fileAnswer.
QString defaultFileFor(Session &session, const QString &command)
{
    return session.dir.filePath(command == QLatin1String("csv") ? QStringLiteral("out.txt")
                                                                : QStringLiteral("out.ged"));
}

} // namespace

// Each test follows the same path: build a Session, set its answers, run one command, check the
// recorded dialogs, boxes and files, and end with VerifyUntouched where a document is open. The
// data functions name the command as text, so one body can cover several commands.
class TestExportCommands : public QObject
{
    Q_OBJECT

private slots:
    // The question about the living counts people born less than 110 years ago, so the expected
    // counts hold only for a fixed day. With 1 June 2026 the limit falls on 1 June 1916. On the
    // real date people would drop out of the count as the years pass.
    void init() { CmnSetTodayOverride(QDate(2026, 6, 1)); }
    void cleanup()
    {
        CmnSetTodayOverride();
        ResetProgramState();
    }

    // Without an open document none of the four asks or shows anything.
    void noDocumentShowsNothing_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command : {"csv", "gedcom", "site", "page"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }
    void noDocumentShowsNothing()
    {
        QFETCH(QString, command);
        // The session installs its answerers even without a document, so a dialog or box shown by
        // mistake would be recorded and would fail the test instead of waiting for a user.
        Session session(false);
        session.Run(command);
        QCOMPARE(session.requests.size(), 0);
        QCOMPARE(session.dialogs, QStringList());
        QCOMPARE(session.boxes.size(), 0);
        QCOMPARE(session.Files(), QStringList());
    }

    // The save dialog's request; a name without extension gets the first
    // filter's, whatever filter was selected; a refused extension stops
    // before the options dialog; the CSV dialog is told a "*.csv" name in
    // any letter case, which turns the factory tab separator into a comma.
    void fileNames_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("written"); // empty: refused
        QTest::addColumn<QString>("separator");
        const QString csvFilter = QStringLiteral("CSV files (*.csv)");
        QTest::newRow("csv bare") << "csv" << "out" << "" << "out.txt" << "\t";
        // The selected filter does not decide the extension: "out" becomes out.txt even with the
        // CSV filter chosen, and the separator stays a tab because the name does not end in .csv.
        QTest::newRow("csv bare, CSV filter") << "csv" << "out" << csvFilter << "out.txt" << "\t";
        // The comma depends on the name and not on the filter. "out.CSV" counts as a .csv name in
        // spite of its capitals and is written with them unchanged.
        QTest::newRow("csv .CSV") << "csv" << "out.CSV" << csvFilter << "out.CSV" << ",";
        QTest::newRow("csv .txt") << "csv" << "list.txt" << "" << "list.txt" << "\t";
        QTest::newRow("csv refused") << "csv" << "out.doc" << "" << "" << "";
        QTest::newRow("gedcom bare") << "gedcom" << "out" << "" << "out.ged" << "";
        QTest::newRow("gedcom .GED") << "gedcom" << "family.GED" << "" << "family.GED" << "";
        // The accepted extensions belong to the command. A .csv name is good for the text export
        // but is refused by the GEDCOM one.
        QTest::newRow("gedcom refused") << "gedcom" << "out.csv" << "" << "" << "";
    }
    void fileNames()
    {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        QFETCH(QString, written);
        QFETCH(QString, separator);
        Session session;
        session.fileAnswer = session.dir.filePath(typed);
        session.selectFilter = selected;
        session.Run(command);

        QCOMPARE(session.requests.size(), 1);
        const CmnFileDialogRequest &request = session.requests.first();
        QVERIFY(request.save);
        QVERIFY(!request.directory);
        // The save dialogs are given no starting folder by the command, whereas the web export's
        // folder dialog starts in the home folder.
        QVERIFY(request.folder.isEmpty());
        const bool csv = command == QLatin1String("csv");
        QCOMPARE(request.caption, csv ? QStringLiteral("Export Text File (CSV)") : QStringLiteral("Export GEDCOM"));
        QCOMPARE(request.filter, csv ? QStringLiteral("Text files (*.txt);;CSV files (*.csv)")
                                     : QStringLiteral("GEDCOM files (*.ged)"));
        // A refusal has to happen early: no options dialog has been shown, the only warning is the
        // one about the extension, and the folder is still empty.
        if (written.isEmpty()) {
            QCOMPARE(session.dialogs, QStringList());
            QCOMPARE(session.BoxesWithIcon(QMessageBox::Warning).size(), 1);
            QVERIFY(session.boxes.first().text.contains(QLatin1String("valid extension")));
            QCOMPARE(session.Files(), QStringList());
        } else {
            QCOMPARE(session.dialogs.size(), 1);
            QCOMPARE(session.Files(), QStringList{written});
            // The separator is read from the live settings after the run, so this checks both that
            // the dialog changed it for a .csv name and that OK carried it over.
            if (csv)
                QCOMPARE(QString(session.host.settings.exportCsvFormat.separator), separator);
            // The writer's own report names the file and the records.
            const QList<Box> info = session.BoxesWithIcon(QMessageBox::Information);
            QCOMPARE(info.size(), 1);
            // The separate fragments are matched because the folder in the path differs from run
            // to run.
            QVERIFY2(info.first().text.contains(QLatin1String(" written to ")) && info.first().text.contains(written)
                         && info.first().text.contains(QLatin1String(" records)")),
                     qPrintable(info.first().text));
        }
        session.VerifyUntouched();
    }

    // With tagged records the CSV, GEDCOM and site dialogs open limited to
    // them whatever was chosen last; the one-page dialog shows the last
    // choice. A cancelled dialog writes nothing and keeps the live options.
    void taggedOnlyChoice_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("tagged");
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("shown");
        // For these three commands the dialog follows the tags and ignores the last choice in both
        // directions: tagged records switch the limit on though it was off, and no tagged records
        // switch it off though it was on.
        for (const char *command : {"csv", "gedcom", "site"}) {
            QTest::addRow("%s tagged, last off", command) << QString::fromLatin1(command) << true << false << true;
            QTest::addRow("%s untagged, last on", command) << QString::fromLatin1(command) << false << true << false;
        }
        // The one-page dialog follows the last choice and ignores the tags, so in these rows shown
        // always equals live, even with nothing tagged.
        QTest::newRow("page tagged, last off") << "page" << true << false << false;
        QTest::newRow("page tagged, last on") << "page" << true << true << true;
        QTest::newRow("page untagged, last on") << "page" << false << true << true;
    }
    void taggedOnlyChoice()
    {
        QFETCH(QString, command);
        QFETCH(bool, tagged);
        QFETCH(bool, live);
        QFETCH(bool, shown);
        Session session;
        session.fileAnswer = defaultFileFor(session, command);
        if (tagged)
            session.host.document->tagSet.insert(QStringLiteral("I1"), true);
        // The snapshot is taken again because the tag was set by the test itself and must count as
        // part of the untouched state.
        session.before = session.Snapshot();
        session.host.settings.exportIndividuals.includetaggedonly = live;
        // A full copy made before the run. It is needed because the command works on the same live
        // settings object, which would otherwise be compared with itself.
        const CProgramSettings liveBefore = session.host.settings;
        session.dialogAnswer = QDialog::Rejected;
        session.Run(command);
        QCOMPARE(session.shownTaggedOnly, QList<bool>{shown});
        QCOMPARE(session.host.settings.exportIndividuals, liveBefore.exportIndividuals);
        QVERIFY(session.host.settings.exportWebOptions == liveBefore.exportWebOptions);
        QCOMPARE(session.boxes.size(), 0);
        QCOMPARE(session.Files(), QStringList());
        session.VerifyUntouched();
    }

    // Tagged records but not limited to them: the tag question (Yes/No,
    // default No, titled with the command). No stops the export and keeps
    // the options as edited; Yes goes on.
    void tagQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("yes");
        QTest::newRow("csv no") << "csv" << "Export Text File (CSV)" << false;
        QTest::newRow("gedcom no") << "gedcom" << "Export GEDCOM" << false;
        QTest::newRow("gedcom yes") << "gedcom" << "Export GEDCOM" << true;
        QTest::newRow("site no") << "site" << "Export Web Site" << false;
        QTest::newRow("page no") << "page" << "Export Web Page" << false;
    }
    void tagQuestion()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(bool, yes);
        Session session;
        session.fileAnswer = defaultFileFor(session, command);
        session.host.document->tagSet.insert(QStringLiteral("I1"), true);
        session.before = session.Snapshot();
        // The CSV, GEDCOM and site dialogs open limited to the tagged records here, so the limit
        // has to be switched off or the question would never be asked. The change to
        // privatizespouses is a marker that shows later whether the edited options were kept.
        session.edit = [](QDialog &dialog) {
            individualsOf(dialog).includetaggedonly = false;
            individualsOf(dialog).privatizespouses = true;
        };
        session.answer = [yes](const Box &box) {
            if (box.text == QLatin1String(kTagQuestion))
                return yes ? QMessageBox::Yes : QMessageBox::No;
            return (box.buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        };
        session.Run(command);

        const auto asked = std::count_if(session.boxes.cbegin(), session.boxes.cend(),
                                         [](const Box &box) { return box.text == QLatin1String(kTagQuestion); });
        // Counted first, because the loop below checks only matching boxes and would pass without
        // checking anything if there were none.
        QCOMPARE(int(asked), 1);
        for (const Box &box : qAsConst(session.boxes)) {
            if (box.text != QLatin1String(kTagQuestion))
                continue;
            QCOMPARE(box.title, caption);
            QCOMPARE(box.icon, QMessageBox::Question);
            QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box.defaultButton, QMessageBox::No);
        }
        // Checked for both answers: the options go into the live settings before the question is
        // asked, so a No stops the export but does not undo the edit.
        QVERIFY(!session.host.settings.exportIndividuals.includetaggedonly);
        QVERIFY(session.host.settings.exportIndividuals.privatizespouses);
        // One comparison covers both cases: the folder must be empty after No and must hold
        // something after Yes.
        QCOMPARE(session.Files().isEmpty(), !yes);
        session.VerifyUntouched();
    }

    // The folder dialog's request, the missing folder, and the overwrite
    // question with the number of entries; the folder's name shows as
    // typed in both texts.
    void webFolders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("proceed");
        QTest::addColumn<bool>("written");
        QTest::newRow("empty") << "site" << true << 0 << true << true;
        QTest::newRow("one entry, no") << "site" << true << 1 << false << false;
        QTest::newRow("one entry, yes") << "site" << true << 1 << true << true;
        // The name needs escaping, so "a<b&c" has to appear as "a&lt;b&amp;c" in the question.
        QTest::newRow("three entries, markup name") << "a<b&c" << true << 3 << false << false;
        QTest::newRow("missing") << "gone" << false << 0 << true << false;
        // This name already looks like markup with an entity in it. Shown as typed, its "&amp;"
        // has to be escaped once more to "&amp;amp;", which catches code that tries to leave
        // existing entities alone.
        QTest::newRow("missing, markup name") << "x<i>&amp;" << false << 0 << true << false;
    }
    void webFolders()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QFETCH(int, entries);
        QFETCH(bool, proceed);
        QFETCH(bool, written);
        Session session;
        const QString folder = session.dir.filePath(name);
        session.folderAnswer = folder;
        // The session has already made "site", and mkpath succeeds for a folder that exists. The
        // markup name is created here.
        if (exists)
            QDir(session.dir.path()).mkpath(name);
        // A hidden file and a folder count as entries too.
        const QStringList entryNames{QStringLiteral("x.txt"), QStringLiteral(".hidden"), QStringLiteral("sub")};
        // Takes the first names from the list, so one entry is x.txt alone and three are a file, a
        // hidden file and a folder. A row may not ask for more than the list holds.
        for (int i = 0; i < entries; ++i) {
            if (entryNames.at(i) == QLatin1String("sub")) {
                QDir(folder).mkdir(entryNames.at(i));
            } else {
                QFile file(QDir(folder).filePath(entryNames.at(i)));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        // Taken after the entries are made, so a stopped export can be checked for having neither
        // added nor removed a file.
        const QStringList filesBefore = session.Files();
        session.answer = [proceed](const Box &box) {
            if (box.text.contains(QLatin1String("contains existing files")))
                return proceed ? QMessageBox::Yes : QMessageBox::No;
            return (box.buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        };
        session.Run(QStringLiteral("site"));

        QCOMPARE(session.requests.size(), 1);
        QVERIFY(session.requests.first().directory);
        QCOMPARE(session.requests.first().caption, QStringLiteral("Select Export Directory"));
        QCOMPARE(session.requests.first().folder, QDir::homePath());
        // Qt's toHtmlEscaped leaves the single quote as it is, while the command's texts write it
        // as &#39;, so it is replaced separately to match for any temporary path.
        const QString shownFolder = folder.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
        if (!exists) {
            QCOMPARE(session.boxes.size(), 1);
            QCOMPARE(session.boxes.first().icon, QMessageBox::Warning);
            QCOMPARE(session.boxes.first().title, CmnGetAppDescriptor().productName);
            QCOMPARE(session.boxes.first().text, QStringLiteral("Directory '%1' does not exist").arg(shownFolder));
            QCOMPARE(session.dialogs, QStringList());
        } else if (entries > 0) {
            // The overwrite question has to be the first box of the run, since it comes before the
            // options dialog, and after a No that dialog must not open at all.
            const Box &question = session.boxes.first();
            QCOMPARE(question.title, QStringLiteral("Export Web Site"));
            QCOMPARE(question.icon, QMessageBox::Question);
            QCOMPARE(question.defaultButton, QMessageBox::No);
            // Only the opening paragraph is compared, with the escaped folder and the entry count
            // filled in. The text that follows may change without breaking this test.
            QVERIFY2(question.text.startsWith(QStringLiteral("<p>The directory '%1' contains existing "
                                                             "files/directories (%2).</p>")
                                                  .arg(shownFolder)
                                                  .arg(entries)),
                     qPrintable(question.text));
            QCOMPARE(session.dialogs.size(), proceed ? 1 : 0);
        } else {
            QVERIFY(std::none_of(session.boxes.cbegin(), session.boxes.cend(), [](const Box &box) {
                return box.text.contains(QLatin1String("contains existing files"));
            }));
            QCOMPARE(session.dialogs.size(), 1);
        }
        // Either spelling of the start page counts as a written site, so the test does not depend
        // on which one the exporter uses.
        const bool index = QFileInfo::exists(QDir(folder).filePath(QStringLiteral("index.htm")))
                           || QFileInfo::exists(QDir(folder).filePath(QStringLiteral("index.html")));
        QCOMPARE(index, written);
        if (!written)
            QCOMPARE(session.Files(), filesBefore);
        else
            QCOMPARE(session.browser.opened.size(), 1); // the closing offer, answered Yes
        session.VerifyUntouched();
    }

    // The site runs without "selfcontained", the live record keeping the
    // user's choice; one page keeps it and writes one page.
    void selfContainedForOnePageOnly_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("site") << "site";
        QTest::newRow("page") << "page";
    }
    void selfContainedForOnePageOnly()
    {
        QFETCH(QString, command);
        Session session;
        // Switched on in the live settings before the run, so the dialog opens with it. The check
        // after the run shows that the site export dropped it in a copy of its own and not in the
        // user's record.
        session.host.settings.exportWebOptions.selfContained = true;
        session.Run(command);
        QVERIFY(session.host.settings.exportWebOptions.selfContained);
        // Matches names ending in .htm or .html. The site has to produce more than ten such pages,
        // which tells it apart from a single page without tying the test to an exact number.
        const QStringList pages = session.Files().filter(QRegularExpression(QStringLiteral("\\.html?$")));
        if (command == QLatin1String("page"))
            QCOMPARE(pages.size(), 1);
        else
            QVERIFY2(pages.size() > 10, qPrintable(pages.join(' ')));
        session.VerifyUntouched();
    }

    // A writer's failure: its text, escaped, in a warning box titled with
    // the product name; a file already at the path keeps its bytes.
    void writerFailure_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        for (const char *command : {"csv", "gedcom"}) {
            QTest::addRow("%s unknown codec", command) << command << "codec" << "codec";
            QTest::addRow("%s missing folder", command) << command << "missing" << "cannot open file";
            QTest::addRow("%s read-only folder", command) << command << "readonly" << "";
        }
        QTest::newRow("site in a read-only folder") << "site" << "readonly" << "";
    }
    void writerFailure()
    {
        QFETCH(QString, command);
        QFETCH(QString, how);
        QFETCH(QString, expected);
        Session session;
        const bool web = outputOf(command) == QLatin1String("folder");
        // The ampersand in the folder's name shows whether the path is escaped in the message: the
        // box has to contain "a&amp;b" and must not contain "a&b".
        const QString parent = session.dir.filePath(QStringLiteral("a&b"));
        QVERIFY(QDir().mkpath(parent));
        const QString name = command == QLatin1String("csv") ? QStringLiteral("out.txt") : QStringLiteral("out.ged");
        // For "missing" the path leads through a folder named none, which is never created, so
        // opening the file has to fail.
        const QString path = how == QLatin1String("missing") ? QDir(parent).filePath(QStringLiteral("none/") + name)
                                                            : QDir(parent).filePath(name);
        const QByteArray old("earlier bytes\n");
        // Puts a known file where the export would write: the output file itself, or index.htm for
        // the site. For the site it also makes the folder non-empty, so the overwrite question
        // comes up and is answered Yes by the default rule.
        if (how != QLatin1String("missing")) {
            QFile file(web ? QDir(parent).filePath(QStringLiteral("index.htm")) : path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        if (how == QLatin1String("readonly")) {
            // Reading and entering the folder stay allowed, so the command can still find and list
            // it. What must fail is the creation of files inside it.
            QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            // Some users, such as root, are not held back by permissions, so the folder is also
            // probed by really creating a file. If that works the row cannot test anything: the
            // probe is removed, the permissions are put back and the row is skipped.
            if (QFileInfo(parent).isWritable() || QFile(parent + QStringLiteral("/probe")).open(QIODevice::WriteOnly)) {
                QFile::remove(parent + QStringLiteral("/probe"));
                QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                QSKIP("permissions do not bind this user");
            }
        }
        session.fileAnswer = path;
        session.folderAnswer = parent;
        session.edit = [how](QDialog &dialog) {
            if (how != QLatin1String("codec"))
                return;
            if (auto *csv = qobject_cast<CExportCSVDialog *>(&dialog))
                csv->m_format.codec = QStringLiteral("NO-SUCH-CODEC");
            if (auto *gedcom = qobject_cast<CExportGEDCOMDialog *>(&dialog))
                gedcom->m_format.codec = QStringLiteral("NO-SUCH-CODEC");
        };
        // The codec list keeps a stored name it does not offer.
        if (how == QLatin1String("codec")) {
            // Setting the codec in the edit alone would not do, because the record passes through
            // the dialog's list on its way. With the name stored beforehand, the list has an entry
            // for it and OK reads the same name back.
            session.host.settings.exportCsvFormat.codec = QStringLiteral("NO-SUCH-CODEC");
            session.host.settings.exportGedcomFormat.codec = QStringLiteral("NO-SUCH-CODEC");
        }
        session.Run(command);
        // Put back before the first check, because a failed check leaves the function at once and
        // the temporary folder could then not be removed.
        QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        const QList<Box> warnings = session.BoxesWithIcon(QMessageBox::Warning);
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().title, CmnGetAppDescriptor().productName);
        QVERIFY2(warnings.first().text.contains(expected, Qt::CaseInsensitive), qPrintable(warnings.first().text));
        // Only the failures to write a file have to name the path. An unknown codec is reported by
        // its own name.
        if (how != QLatin1String("codec")) {
            QVERIFY2(warnings.first().text.contains(QLatin1String("a&amp;b")), qPrintable(warnings.first().text));
            QVERIFY(!warnings.first().text.contains(QLatin1String("a&b")));
        }
        QVERIFY(session.BoxesWithIcon(QMessageBox::Information).isEmpty());
        if (how != QLatin1String("missing")) {
            QFile file(web ? QDir(parent).filePath(QStringLiteral("index.htm")) : path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
            // The earlier file has to be the only entry, hidden ones included, so a temporary or
            // half-written file left beside it fails the test.
            QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
        }
        session.VerifyUntouched();
    }

    // A preparation that cannot run (a cut-off on without a date: the
    // dialogs refuse it, a stored setting need not) shows its error and
    // writes nothing, before any question about the living.
    void preparationError_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command : {"csv", "gedcom", "site", "page"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }
    void preparationError()
    {
        QFETCH(QString, command);
        Session session;
        // The record goes straight into a dialog object that is passed to the command's run step,
        // past the file dialog and the OK button. That is how a setting the dialogs would refuse
        // gets through. Nothing is shown to the answerer for dialogs here.
        CExportIndividuals individuals;
        individuals.excludebornonorafter = true;
        individuals.excludebornonorafterdate = CCmnDate();
        CGedDocument *document = session.host.document.get();
        const QString path = defaultFileFor(session, command);
        if (command == QLatin1String("csv")) {
            CExportCSVDialog dialog(document, false);
            dialog.m_individuals = individuals;
            session.commands.RunExportCSV(path, dialog);
        } else if (command == QLatin1String("gedcom")) {
            CExportGEDCOMDialog dialog(document);
            dialog.m_individuals = individuals;
            session.commands.RunExportGEDCOM(path, dialog);
        } else {
            const bool onePage = command == QLatin1String("page");
            CExportWebDialog dialog(onePage, document);
            dialog.m_individuals = individuals;
            session.commands.RunExportWeb(session.folderAnswer, dialog, onePage);
        }
        QCOMPARE(session.boxes.size(), 1);
        QCOMPARE(session.boxes.first().icon, QMessageBox::Warning);
        QCOMPARE(session.boxes.first().title, CmnGetAppDescriptor().productName);
        // The expected text comes from the check itself, so the wording is not repeated here. The
        // next line is needed because two empty strings would also be equal.
        QCOMPARE(session.boxes.first().text, CmnHtmlEscape(CheckIndividualsFilter(individuals)));
        QVERIFY(!session.boxes.first().text.isEmpty());
        QCOMPARE(session.Files(), QStringList());
        // The stored result is the plain message, while the box showed it escaped for HTML.
        QCOMPARE(session.commands.LastRun().result, CheckIndividualsFilter(individuals));
        // The value -1.0 means that the writing step was not reached, which is more than the
        // missing files can show.
        QCOMPARE(session.commands.LastRun().writeSeconds, -1.0);
        session.VerifyUntouched();
    }

    // People who may be living and are shown in full: counted, asked about
    // (OK/Cancel, Cancel the default, an answer that can be remembered);
    // Cancel writes nothing and keeps the options as edited; a remembered
    // OK asks nothing; with none of them nothing is asked.
    void livingQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("asked"); // the count in the question, 0 for none
        QTest::addColumn<bool>("written");
        for (const char *command : {"csv", "gedcom", "site", "page"}) {
            QTest::addRow("%s cancel", command) << command << "cancel" << 5 << false;
            QTest::addRow("%s ok", command) << command << "ok" << 5 << true;
        }
        QTest::newRow("gedcom remembered ok") << "gedcom" << "remembered" << 0 << true;
        // The cut-off used here, 1 January 1900, lies before the 110-year limit of 1 June 1916.
        // Everyone whose birth date would make them possibly living is therefore born after it and
        // is covered, and nobody is left to ask about.
        QTest::newRow("gedcom privatized") << "gedcom" << "privatize" << 0 << true;
        QTest::newRow("site excluded") << "site" << "exclude" << 0 << true;
        // The cut-off in 1951 takes two of the five people out of the count, and those with an
        // unknown birth date are kept in by the edit, so the question has to say 3. It shows that
        // the count follows the options and is not fixed for the file.
        QTest::newRow("gedcom some excluded") << "gedcom" << "exclude1951" << 3 << true;
    }
    void livingQuestion()
    {
        QFETCH(QString, command);
        QFETCH(QString, how);
        QFETCH(int, asked);
        QFETCH(bool, written);
        Session session;
        session.fileAnswer = defaultFileFor(session, command);
        // Stored under the same identifier the command uses for this prompt, so the run behaves as
        // if the user had ticked the box earlier.
        if (how == QLatin1String("remembered"))
            CmnGetSystemSettings().SetDontAskAgainResult(RtmExportLivingPromptId, QMessageBox::Ok);
        session.edit = [how](QDialog &dialog) {
            CExportIndividuals &individuals = individualsOf(dialog);
            // Set in every row, because it also serves as the marker that is looked up in the live
            // settings at the end.
            individuals.donotexcludeifdeathknown = false;
            if (how == QLatin1String("privatize"))
                privatizeFrom(individuals, QStringLiteral("1 JAN 1900"));
            else if (how == QLatin1String("exclude"))
                excludeFrom(individuals, QStringLiteral("1 JAN 1900"));
            else if (how == QLatin1String("exclude1951")) {
                excludeFrom(individuals, QStringLiteral("1 JAN 1951"));
                individuals.excludewhenbirthdateunknown = false;
            }
        };
        session.answer = [how](const Box &box) {
            if (box.text.contains(QLatin1String("may be living")))
                return how == QLatin1String("cancel") ? QMessageBox::Cancel : QMessageBox::Ok;
            return (box.buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        };
        session.Run(command);

        QList<Box> questions;
        for (const Box &box : qAsConst(session.boxes)) {
            if (box.text.contains(QLatin1String("may be living")))
                questions << box;
        }
        // The value in asked is the number of people named in the text, not a number of boxes. Any
        // value above zero means exactly one question.
        QCOMPARE(questions.size(), asked ? 1 : 0);
        if (asked) {
            const Box &question = questions.first();
            QCOMPARE(question.text, livingQuestionText(asked));
            QCOMPARE(question.icon, QMessageBox::Question);
            QCOMPARE(question.buttons, QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(question.defaultButton, QMessageBox::Cancel);
            QVERIFY(question.canRemember);
            QCOMPARE(question.title, CmnGetAppDescriptor().productName);
        }
        QCOMPARE(!session.Files().isEmpty(), written);
        // A cancelled question is the user's choice and not a failure, so it must not lead to a
        // warning.
        if (!written)
            QVERIFY(session.BoxesWithIcon(QMessageBox::Warning).isEmpty());
        // The options stay as edited whatever the answer.
        QVERIFY(!session.host.settings.exportIndividuals.donotexcludeifdeathknown);
        session.VerifyUntouched();
    }

    // A ticked OK is remembered: the next export asks nothing.
    void livingAnswerRemembered()
    {
        Session session;
        // The box offers OK and Cancel but no Yes, so the default rule answers OK, and that is the
        // answer stored with the tick.
        session.tickRemember = true;
        session.Run(QStringLiteral("gedcom"));
        QCOMPARE(session.boxes.first().text, livingQuestionText(5));
        // The first file is removed so that finding it again proves the second run wrote it. The
        // boxes are cleared for the same reason, as the first question would otherwise still be in
        // the list.
        QFile::remove(session.fileAnswer);
        session.boxes.clear();
        session.tickRemember = false;
        session.Run(QStringLiteral("gedcom"));
        QVERIFY(std::none_of(session.boxes.cbegin(), session.boxes.cend(),
                             [](const Box &box) { return box.text.contains(QLatin1String("may be living")); }));
        QCOMPARE(session.Files(), QStringList{QStringLiteral("out.ged")});
    }

    // One page about someone the options leave out stops with a message
    // naming them and writes nothing; privatized, the page is written.
    void onePageAboutLeftOutRecord_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("exclude");
        QTest::addColumn<bool>("written");
        // The report is about I4, the person the cut-off of 1950 affects. Excluding leaves the
        // page without its subject and stops the export, while privatizing keeps the person under
        // a reduced form, so the page can be written.
        QTest::newRow("report on an excluded subject") << "report" << true << false;
        QTest::newRow("record page of an excluded person") << "record" << true << false;
        QTest::newRow("report on a privatized subject") << "report" << false << true;
    }
    void onePageAboutLeftOutRecord()
    {
        QFETCH(QString, page);
        QFETCH(bool, exclude);
        QFETCH(bool, written);
        Session session;
        CReport report;
        report.title = QStringLiteral("Zephyrine's line");
        report.autoTitle = false;
        report.type = CReport::Ancestors;
        report.id = QStringLiteral("I4");
        session.host.document->SetReports({report});
        // The new report replaced the one from the session's constructor, so the old snapshot no
        // longer describes the document.
        session.before = session.Snapshot();
        // Show decides what the one-page export is about: either report 0, now the one on I4, or
        // the record page of I4 itself.
        session.host.Show(page == QLatin1String("report")
                              ? pagePath(QStringLiteral("REPORT"), QStringLiteral("report"), QStringLiteral("0"))
                              : pagePath(QStringLiteral("REC"), QStringLiteral("id"), QStringLiteral("I4")));
        session.edit = [exclude](QDialog &dialog) {
            if (exclude)
                excludeFrom(individualsOf(dialog), QStringLiteral("1 JAN 1950"));
            else
                privatizeFrom(individualsOf(dialog), QStringLiteral("1 JAN 1950"));
        };
        session.Run(QStringLiteral("page"));
        const QList<Box> warnings = session.BoxesWithIcon(QMessageBox::Warning);
        if (written) {
            QVERIFY(warnings.isEmpty());
            QVERIFY(session.Files().contains(QStringLiteral("site/index.htm")));
        } else {
            QCOMPARE(warnings.size(), 1);
            // The name and the key words are matched and not the full sentence, so both the report
            // and the record page may phrase it in their own way.
            QVERIFY2(warnings.first().text.contains(QLatin1String("Zephyrine"))
                         && warnings.first().text.contains(QLatin1String("leave out")),
                     qPrintable(warnings.first().text));
            QCOMPARE(session.Files(), QStringList());
        }
        session.VerifyUntouched();
    }

    // OK puts the dialog's three records into the live ones, each command
    // its own three.
    void okTakesTheDialogsRecords_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command : {"csv", "gedcom", "site"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }
    void okTakesTheDialogsRecords()
    {
        QFETCH(QString, command);
        Session session;
        session.fileAnswer = defaultFileFor(session, command);
        // Each value is changed in a way that can be recognised afterwards. The switches are
        // reversed and not set to a fixed value, so they are sure to differ from what the dialog
        // opened with.
        session.edit = [](QDialog &dialog) {
            individualsOf(dialog).privatizespouses = true;
            if (auto *csv = qobject_cast<CExportCSVDialog *>(&dialog)) {
                csv->m_fields.col_pod = !csv->m_fields.col_pod;
                csv->m_format.headerline = !csv->m_format.headerline;
            } else if (auto *gedcom = qobject_cast<CExportGEDCOMDialog *>(&dialog)) {
                gedcom->m_fields.includeevents = CExportGEDCOMFields::EventsNone;
                gedcom->m_format.lineending = QStringLiteral("CR");
            } else if (auto *web = qobject_cast<CExportWebDialog *>(&dialog)) {
                web->m_fields.events = 2;
                web->m_options.showtaggedrecords = !web->m_options.showtaggedrecords;
            }
        };
        // A default-constructed settings object gives the values to compare with. A reversed
        // switch must be the opposite of its factory value, so the test goes on working if a
        // default changes.
        const CProgramSettings factory;
        session.Run(command);
        const CProgramSettings &live = session.host.settings;
        QVERIFY(live.exportIndividuals.privatizespouses);
        if (command == QLatin1String("csv")) {
            QCOMPARE(live.exportCsvFields.col_pod, !factory.exportCsvFields.col_pod);
            QCOMPARE(live.exportCsvFormat.headerline, !factory.exportCsvFormat.headerline);
        } else if (command == QLatin1String("gedcom")) {
            // The live field is a plain int, and QCOMPARE needs both sides to have the same type,
            // hence the cast of the enum value.
            QCOMPARE(live.exportGedcomFields.includeevents, int(CExportGEDCOMFields::EventsNone));
            QCOMPARE(live.exportGedcomFormat.lineending, QStringLiteral("CR"));
        } else {
            QCOMPARE(live.exportWebFields.events, 2);
            QCOMPARE(live.exportWebOptions.showtaggedrecords, !factory.exportWebOptions.showtaggedrecords);
        }
        QVERIFY(!session.Files().isEmpty());
        session.VerifyUntouched();
    }

    // End to end through the four commands: with exclusion and privatizing
    // chosen in the dialogs, no text of a hidden person, nor a dropped
    // note, citation or picture, is in any file written or any file name.
    void privacy_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("row");
        for (const char *command : {"csv", "gedcom", "site", "page"}) {
            for (const char *row : {"exclude", "privatize", "privatize-spouses", "exclude-spouses",
                                    "privatize-descendants", "exclude-descendants", "tagged", "no-attachments"}) {
                // The CSV has no notes, citations or pictures to drop.
                if (QLatin1String(command) == QLatin1String("csv") && QLatin1String(row) == QLatin1String("no-attachments"))
                    continue;
                QTest::addRow("%s %s", command, row) << QString::fromLatin1(command) << QString::fromLatin1(row);
            }
        }
    }
    void privacy()
    {
        QFETCH(QString, command);
        QFETCH(QString, row);
        QFile tokensFile(dataPath(QStringLiteral("export/privacy-tokens.txt")));
        QVERIFY(tokensFile.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList hidden;
        // Each line holds a text and, after a tab, the comma-separated rows in which it must not
        // appear. A text followed by "exclude,tagged" is looked for in those two rows only. Lines
        // starting with # and lines without exactly two fields are passed over.
        for (const QString &line : QString::fromUtf8(tokensFile.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split('\t');
            if (!line.startsWith('#') && fields.size() == 2 && fields.at(1).split(',').contains(row))
                hidden.append(fields.at(0).toLower());
        }
        // A row name missing from the token file would give an empty list, and the search below
        // would then pass without looking for anything.
        QVERIFY(!hidden.isEmpty());

        Session session;
        session.fileAnswer = defaultFileFor(session, command);
        if (row == QLatin1String("tagged")) {
            // Tags three people and leaves the rest out through the limit alone, since no cut-off
            // is set for this row.
            for (const char *id : {"I1", "I2", "I3"})
                session.host.document->tagSet.insert(QLatin1String(id), true);
            session.host.settings.exportIndividuals.includetaggedonly = true; // one page keeps the last choice
            session.before = session.Snapshot();
        }
        session.edit = [row](QDialog &dialog) {
            CExportIndividuals &individuals = individualsOf(dialog);
            const QString cutOff = QStringLiteral("01 JAN 1950");
            // Only "exclude" uses the excluding cut-off. The rows for spouses and descendants
            // privatize from 1950, even those named exclude-, and add their own switch below, so
            // in "exclude-spouses" the people themselves are privatized and their spouses left
            // out.
            if (row == QLatin1String("exclude"))
                excludeFrom(individuals, cutOff);
            else if (row != QLatin1String("tagged") && row != QLatin1String("no-attachments"))
                privatizeFrom(individuals, cutOff);
            // All four switches are assigned in every row, so at most one is on and nothing
            // carries over from the values the dialog opened with.
            individuals.privatizespouses = row == QLatin1String("privatize-spouses");
            individuals.excludespouses = row == QLatin1String("exclude-spouses");
            individuals.privatizedescendants = row == QLatin1String("privatize-descendants");
            individuals.excludedescendants = row == QLatin1String("exclude-descendants");
            const bool attachments = row != QLatin1String("no-attachments");
            if (auto *gedcom = qobject_cast<CExportGEDCOMDialog *>(&dialog)) {
                gedcom->m_fields.includealldata = attachments;
                gedcom->m_fields.includeevents = CExportGEDCOMFields::EventsAll;
                // Unusual tags are written too, so that the search covers as much output as the
                // exporter can give. Text that would slip out through such a tag then fails the
                // test.
                gedcom->m_format.exportunexpectedtags = true;
                gedcom->m_format.exportnonstandardtags = true;
            } else if (auto *web = qobject_cast<CExportWebDialog *>(&dialog)) {
                web->m_fields.alldata = attachments;
                web->m_fields.events = 2;
            } else if (auto *csv = qobject_cast<CExportCSVDialog *>(&dialog)) {
                // The files are read back as UTF-8 below, so the CSV has to be written in it for
                // names with accents to be found.
                csv->m_format.codec = QStringLiteral("UTF-8");
            }
        };
        session.Run(command);

        // Every file, the raw GEDCOM pages included: those show the lines
        // the prepared copy writes, so they must hide the same people.
        const QStringList files = session.Files();
        QVERIFY(!files.isEmpty());
        // The search text starts with the file names, because a hidden person's name in the name
        // of a page gives it away as much as its contents do.
        QString all = files.join('\n');
        for (const QString &name : files) {
            QFile file(session.dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            all += QLatin1Char('\n') + QString::fromUtf8(file.readAll());
        }
        // Both sides are in lower case, as the tokens were lowered when they were read, so a
        // surname written in capitals is found as well.
        all = all.toLower();
        // Tokens are looked for as plain substrings, so a new one has to be distinctive enough not
        // to occur inside a word that may be shown.
        for (const QString &token : qAsConst(hidden))
            QVERIFY2(!all.contains(token), qPrintable(token));
        // Someone is there: the export is not empty by accident.
        QVERIFY(all.contains(QLatin1String("oldfield")));
        session.VerifyUntouched();
    }
};

// Both classes with Q_OBJECT are defined in this source file and not in a header, so the generated
// moc code has to be included after them.
RM_TEST(TestExportCommands);
#include "tst_exportcommands.moc"
