/*
 * Tests the shared main-window base class through a small subclass that records what the base asks
 * of it, so no document file is really opened or written. No dialog needs a user: before each
 * test, handlers are installed that store the message box text or the file request and return a
 * scripted answer, and help pages arrive as file URLs in a catcher object. A typical test sets
 * flags on the window, scripts the file answers, calls a window method and compares the recorded
 * lists. Recent files and window state go through the real QSettings, so that group is cleared
 * before each test.
 */
#include "tests/support/testsupport.h"

#include "app/rtmdescriptor.h"
#include "ui/cmnfiledialog.h"
#include "ui/cmnhelplocation.h"
#include "ui/cmnmainwindowex.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUrl>
#include <QWindow>
#include <QtWebKit/qtwebkitversion.h>

namespace {

// A document window whose document is a flag and whose writing is a list.
class TestWindow : public CCmnMainWindowEx
{
public:
    // Returned by HasDocument. Tests set it directly, so a window can have a document without any
    // file being opened.
    bool document = false;
    bool modified = false;
    // Returned by QueryModified; false plays the user who refuses to let the document go.
    bool allowClose = true;
    QStringList written;
    // Each entry is "path|flags", so one string comparison checks both arguments of OpenFile.
    QStringList opened;
    // Kept apart from written because the base also reports a file as saved when it closes an
    // unmodified document, without writing anything.
    QStringList saved;
    QString credits;
    QString appendix;

    bool HasDocument() const override { return document; }
    bool WriteFile(const QString &path) override
    {
        // Nothing reaches the disk, and the write counts as successful.
        written.append(path);
        return true;
    }
    bool OpenFile(const QString &path, int flags) override
    {
        opened.append(path + QStringLiteral("|") + QString::number(flags));
        return true;
    }
    void FileSaved(const QString &path) override { saved.append(path); }
    bool QueryModified(bool *isModified) override
    {
        *isModified = modified;
        // The modified flag is filled in even when closing is refused, so only the return value
        // tells the caller about a refusal.
        return allowClose;
    }
    QString AboutCredits() const override { return credits; }
    QString AboutAppendixText() const override { return appendix; }

    using CCmnMainWindowEx::m_closeAction;
    using CCmnMainWindowEx::m_documentActions1;
    using CCmnMainWindowEx::m_documentActions2;
    using CCmnMainWindowEx::m_extraOpenActions;
    using CCmnMainWindowEx::m_newAction;
    using CCmnMainWindowEx::m_saveAction;
    using CCmnMainWindowEx::m_saveAsAction;
    using CCmnMainWindowEx::m_saveAsFilter;
    using CCmnMainWindowEx::m_helpMenu;
    using CCmnMainWindowEx::m_messageList;
};

// A menu as its entries' texts, "-" for a separator.
QStringList entries(const QMenu *menu)
{
    QStringList list;
    // Hidden actions are listed as well, which is why unused recent-file slots appear as empty
    // strings in the fileMenu test.
    for (const QAction *action : menu->actions())
        list.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

QStringList storedRecentFiles()
{
    // Reads the settings afresh instead of asking a window, so the tests check what was really
    // stored. A missing key gives an empty list.
    return QSettings().value(QStringLiteral("mainwindow/mru")).toStringList();
}

} // namespace

// Receives the addresses the desktop would have been asked to open.
class MainWindowUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this slot by the name given to setUrlHandler in initTestCase, so a
    // new name has to be changed there too.
    void open(const QUrl &url) { opened.append(url); }
};

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the test
// of the same name, and init and cleanup run around each row, not just around each test.
class TestMainWindowEx : public QObject
{
    Q_OBJECT

    QStringList m_boxTexts;
    // Every request for a file dialog, open or save, in the order the window made them.
    QList<CmnFileDialogRequest> m_fileRequests;
    // Answers handed out from the front, one for each file dialog. Once the list is empty, every
    // further dialog counts as cancelled.
    QStringList m_fileAnswers;
    MainWindowUrlCatcher m_urls;

private slots:
    void initTestCase()
    {
        // Save needs a new-document extension; the program itself has none.
        CCmnAppDescriptor descriptor = RtmAppDescriptor();
        // Written in lower case and without a dot. With it, "/tmp/family.GED" is accepted by
        // saveFile and "/tmp/family.txt" is not.
        descriptor.saveExtension = QStringLiteral("ged");
        CmnInitApplication(descriptor);
        // From here on, opening a file URL calls m_urls.open instead of starting a desktop
        // program. Other schemes are not redirected.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
    }
    void cleanupTestCase()
    {
        // The descriptor is global to the program, so the one with the added extension must not
        // outlast these tests.
        CmnInitApplication(RtmAppDescriptor());
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void init()
    {
        // Removing the group name drops every key below it: recent files, window state and
        // geometry. Without this, a row would see what an earlier one stored.
        QSettings().remove(QStringLiteral("mainwindow"));
        m_boxTexts.clear();
        m_fileRequests.clear();
        m_fileAnswers.clear();
        m_urls.opened.clear();
        // Stores "title|text" and presses OK, so no box waits for a user. QMessageBox::button
        // returns null when the box has no OK button.
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            m_boxTexts.append(box.windowTitle() + QStringLiteral("|") + box.text());
            return box.button(QMessageBox::Ok);
        });
        // The request is recorded even when the answer is a cancel, so tests can count dialogs
        // that led to nothing. A null string stands for the cancel.
        CmnSetFileDialogChooser([this](const CmnFileDialogRequest &request) {
            m_fileRequests.append(request);
            return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
        });
    }
    void cleanup()
    {
        // The handlers capture this test object and the path override may name a temporary folder
        // that has already been deleted, so none of them may stay in force after the test.
        CmnSetMessageBoxAnswerer();
        CmnSetFileDialogChooser();
        CmnSetApplicationDirPathOverride();
    }

    // ---- Saving ------------------------------------------------------------

    void saveFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("message");
        QTest::addColumn<bool>("saveAs");
        // The extension is compared without regard to case, and the path reaches WriteFile in its
        // original spelling.
        QTest::newRow("extension in capitals") << "/tmp/family.GED" << 0 << true << false << false;
        // With flags 0, a wrong extension first brings the message and then the Save As dialog.
        QTest::newRow("wrong extension") << "/tmp/family.txt" << 0 << false << true << true;
        // Flag 1 drops the message only; Save As is still offered.
        QTest::newRow("wrong extension, quiet") << "/tmp/family.txt" << 1 << false << false << true;
        // A missing extension is not treated as a wrong one: Save As comes up with no message,
        // even with flags 0.
        QTest::newRow("no extension") << "/tmp/family" << 0 << false << false << true;
    }
    void saveFile()
    {
        QFETCH(QString, path);
        QFETCH(int, flags);
        QFETCH(bool, writes);
        QFETCH(bool, message);
        QFETCH(bool, saveAs);
        TestWindow window;
        window.document = true;
        // Save As is cancelled when it is offered.
        const bool result = window.SaveFile(path, flags);
        // A cancelled Save As makes SaveFile return false, so the result matches whether a file
        // was written.
        QCOMPARE(result, writes);
        QCOMPARE(window.written, writes ? QStringList{path} : QStringList());
        // FileSaved must follow each write with the same path, and must not be called when nothing
        // was written.
        QCOMPARE(window.saved, window.written);
        QCOMPARE(m_boxTexts.size(), message ? 1 : 0);
        if (message)
            QCOMPARE(m_boxTexts.first(),
                     QStringLiteral("Rootmere|<p>You must use the file extension 'ged' when saving.</p>"));
        QCOMPARE(m_fileRequests.size(), saveAs ? 1 : 0);
        if (saveAs)
            QVERIFY(m_fileRequests.first().save);
    }

    void saveAsAddsTheExtension()
    {
        TestWindow window;
        window.document = true;
        window.m_saveAsFilter = QStringLiteral("GEDCOM files (*.ged)");
        // The chosen name has no extension, so the window has to add it: "/tmp/x" becomes
        // "/tmp/x.ged".
        m_fileAnswers = QStringList{QStringLiteral("/tmp/x")};
        QVERIFY(window.SaveFileAs());
        QCOMPARE(window.written, QStringList{QStringLiteral("/tmp/x.ged")});
        QVERIFY(m_boxTexts.isEmpty());
    }

    void saveAsRefusesAnotherExtension()
    {
        TestWindow window;
        window.document = true;
        window.m_saveAsFilter = QStringLiteral("GEDCOM files (*.ged)");
        m_fileAnswers = QStringList{QStringLiteral("/tmp/x.txt")};
        // Another extension is neither accepted nor replaced. "/tmp/x.txt" does not turn into
        // "/tmp/x.txt.ged"; the save fails with one message naming the required extension.
        QVERIFY(!window.SaveFileAs());
        QVERIFY(window.written.isEmpty());
        QCOMPARE(m_boxTexts.size(), 1);
        QVERIFY(m_boxTexts.first().contains(QLatin1String("ged")));
    }

    void saveActionNeedsTheExtension_data()
    {
        QTest::addColumn<bool>("document");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("saveEnabled");
        // Close, Save As and both groups of document actions depend only on whether there is a
        // document; Save also needs a suitable path.
        QTest::addColumn<bool>("othersEnabled");
        // The path alone would allow saving, so this row shows that a missing document disables
        // everything.
        QTest::newRow("no document") << false << "/tmp/a.ged" << false << false;
        QTest::newRow("other extension") << true << "/tmp/a.txt" << false << true;
        // A document without a path has nowhere to be saved to, so Save stays off while Save As is
        // available.
        QTest::newRow("unnamed") << true << "" << false << true;
        QTest::newRow("its extension") << true << "/tmp/a.GED" << true << true;
    }
    void saveActionNeedsTheExtension()
    {
        QFETCH(bool, document);
        QFETCH(QString, path);
        TestWindow window;
        // The base class works with whatever actions the derived window has set. Here the window
        // is their parent, so it deletes them.
        window.m_closeAction = new QAction(QStringLiteral("Close"), &window);
        window.m_saveAction = new QAction(QStringLiteral("Save"), &window);
        window.m_saveAsAction = new QAction(QStringLiteral("Save As"), &window);
        window.m_documentActions1 = {new QAction(QStringLiteral("One"), &window)};
        window.m_documentActions2 = {new QAction(QStringLiteral("Two"), &window)};
        window.document = document;
        window.SetCurrentFile(path);
        // The enabled states come from the document flag and the current path, so both must be set
        // before this call.
        window.UpdateActions();
        // QTEST compares with the column of that name in the current row, so the expected value
        // needs no QFETCH.
        QTEST(window.m_saveAction->isEnabled(), "saveEnabled");
        QTEST(window.m_closeAction->isEnabled(), "othersEnabled");
        QTEST(window.m_saveAsAction->isEnabled(), "othersEnabled");
        QTEST(window.m_documentActions1.first()->isEnabled(), "othersEnabled");
        QTEST(window.m_documentActions2.first()->isEnabled(), "othersEnabled");

        // The Save command itself asks the same.
        window.Action_App_SaveFile_Triggered();
        QFETCH(bool, saveEnabled);
        // A disabled QAction ignores trigger(), so the slot was called directly. In the row "other
        // extension" it has to refuse by itself and leave the list empty.
        QCOMPARE(window.written, saveEnabled ? QStringList{path} : QStringList());
    }

    void saveAsWarning()
    {
        TestWindow window;
        window.document = true;
        window.m_saveAction = new QAction(QStringLiteral("Save"), &window);
        window.SetCurrentFile(QStringLiteral("/tmp/a.ged"));
        window.UpdateActions();
        window.Action_App_SaveAsFile_Triggered();
        QVERIFY(m_boxTexts.isEmpty()); // no warning text set
        // With no warning to show, the command goes straight to the file dialog, which is
        // cancelled here because no answer was scripted.
        QCOMPARE(m_fileRequests.size(), 1);
    }

    // ---- Title and current file --------------------------------------------

    void currentFile_data()
    {
        QTest::addColumn<bool>("document");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("windowTitle");
        QTest::addColumn<QString>("windowFilePath");
        QTest::addColumn<QString>("extension");
        // A given title is shown after the program's name, and the window then has neither a file
        // path nor the [*] marker.
        QTest::newRow("titled") << true << "" << "Sample" << "Rootmere - Sample" << "" << "";
        QTest::newRow("nothing open") << false << "" << "" << "Rootmere" << "" << "";
        // "[*]" is Qt's placeholder for the modified mark. The name "untitled.ged" is for display
        // only: CurrentFilePath stays empty, as the test checks.
        QTest::newRow("unnamed document") << true << "" << "" << "untitled.ged[*]" << "untitled.ged" << "";
        // The title keeps the spelling of the file name, while CurrentFileExtension gives it in
        // lower case: "GED" becomes "ged".
        QTest::newRow("a file") << true << "/data/Smith Family.GED" << "" << "Smith Family.GED[*]"
                                << "/data/Smith Family.GED" << "ged";
    }
    void currentFile()
    {
        QFETCH(bool, document);
        QFETCH(QString, path);
        QFETCH(QString, title);
        TestWindow window;
        window.document = document;
        // A file is set first so that a title, path or extension left over from it would show up
        // in the checks below.
        window.SetCurrentFile(QStringLiteral("/earlier/file.ged"));
        window.SetCurrentFile(path, title);
        QTEST(window.windowTitle(), "windowTitle");
        QTEST(window.windowFilePath(), "windowFilePath");
        QCOMPARE(window.CurrentFilePath(), path);
        QTEST(window.CurrentFileExtension(), "extension");
    }

    // What the platform shows in the title bar: the file's name, whatever
    // came before and however often the same file is set.
    void shownTitle_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("beforeTitle");
        QTest::newRow("same file again") << "/data/smith.ged" << "";
        QTest::newRow("another file") << "/data/jones.ged" << "";
        QTest::newRow("after a titled document") << "" << "Sample";
        QTest::newRow("after nothing open") << "" << "";
    }
    void shownTitle()
    {
        QFETCH(QString, before);
        QFETCH(QString, beforeTitle);
        TestWindow window;
        window.document = true;
        window.winId(); // a native window, so the platform has a title to show
        QVERIFY(window.windowHandle());
        window.SetCurrentFile(before, beforeTitle);
        // The second pass sets the very same file again, which must leave the shown title as it
        // was.
        for (int i = 0; i < 2; ++i) {
            window.SetCurrentFile(QStringLiteral("/data/smith.ged"), QString());
            // Qt removes the [*] placeholder from the platform title while the window is not
            // marked as modified, so only the file name is left.
            QCOMPARE(window.windowHandle()->title(), QStringLiteral("smith.ged"));
        }
    }

    // ---- Closing -----------------------------------------------------------

    void close_data()
    {
        QTest::addColumn<bool>("document");
        QTest::addColumn<bool>("allow");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("saved");
        // The row would refuse to close if asked, yet the window closes: without a document, the
        // answer of QueryModified does not count.
        QTest::newRow("no document") << false << false << false << true << QStringList() << QStringList();
        QTest::newRow("refused") << true << false << false << false << QStringList() << QStringList();
        // Nothing is written for an unmodified document, but FileSaved is still called with its
        // path.
        QTest::newRow("unmodified") << true << true << false << true << QStringList() << QStringList{"/tmp/a.ged"};
        QTest::newRow("modified: saved quietly")
            << true << true << true << true << QStringList{"/tmp/a.ged"} << QStringList{"/tmp/a.ged"};
    }
    void close()
    {
        QFETCH(bool, document);
        QFETCH(bool, allow);
        QFETCH(bool, modified);
        QFETCH(bool, closes);
        TestWindow window;
        window.document = document;
        window.allowClose = allow;
        window.modified = modified;
        window.SetCurrentFile(QStringLiteral("/tmp/a.ged"));
        // Exit runs the same close.
        window.ExitAction()->trigger();
        // The window was never shown, so its visibility says nothing. Window state and geometry
        // are stored only when the close goes through, and their keys tell the two outcomes apart.
        QCOMPARE(QSettings().contains(QStringLiteral("mainwindow/windowstate")), closes);
        QCOMPARE(QSettings().contains(QStringLiteral("mainwindow/geometry")), closes);
        QTEST(window.written, "written");
        QTEST(window.saved, "saved");
        QVERIFY(m_boxTexts.isEmpty());
        QCOMPARE(window.ExitAction()->shortcut(), QKeySequence(QKeySequence::Quit));
    }

    void windowStateBetweenRuns()
    {
        {
            // init has cleared the settings, so this is a first run with nothing to restore, and
            // the window comes up maximized.
            TestWindow first;
            first.RestoreWindowState();
            QVERIFY(first.windowState() & Qt::WindowMaximized);
        }
        {
            TestWindow closing;
            QToolBar *bar = closing.addToolBar(QStringLiteral("Tools"));
            // QMainWindow recognises a toolbar in its saved state by the object name, so the
            // window that restores the state must use the same one.
            bar->setObjectName(QStringLiteral("tools"));
            closing.show();
            // The size set next is that of a normal window; a maximized one would not bring it
            // back as 640 by 480.
            closing.showNormal();
            closing.setGeometry(40, 50, 640, 480);
            bar->hide();
            QVERIFY(closing.close());
        }
        TestWindow next;
        QToolBar *bar = next.addToolBar(QStringLiteral("Tools"));
        bar->setObjectName(QStringLiteral("tools"));
        // The toolbar must exist by now, because restoring the state applies only to toolbars the
        // window already has.
        next.RestoreWindowState();
        QVERIFY(!(next.windowState() & Qt::WindowMaximized));
        QCOMPARE(next.geometry().size(), QSize(640, 480));
        QVERIFY(bar->isHidden());
    }

    // ---- Opening -----------------------------------------------------------

    void dropAndOpen()
    {
        TestWindow window;
        // An empty name from a drop is ignored and does not reach OpenFile.
        window.Slot_FileName_Dropped(QString());
        QVERIFY(window.opened.isEmpty());
        window.Slot_FileName_Dropped(QStringLiteral("/tmp/dropped.ged"));
        QCOMPARE(window.opened, QStringList{QStringLiteral("/tmp/dropped.ged|0")});

        // Without an Open action there is nothing to ask.
        window.RequestOpen();
        QVERIFY(m_fileRequests.isEmpty());
        // This creates the Open action that RequestOpen needs. The arguments are the menu text,
        // status tip, dialog caption and filter.
        window.CreateFileOpenAction(QStringLiteral("&Open GEDCOM..."), QStringLiteral("Open a GEDCOM file"),
                                    QStringLiteral("Open GEDCOM"), QString());
        QCOMPARE(window.OpenAction()->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(window.OpenAction()->statusTip(), QStringLiteral("Open a GEDCOM file"));
        // The null first answer cancels the first dialog; the second one chooses a file.
        m_fileAnswers = QStringList{QString(), QStringLiteral("/tmp/chosen.ged")};
        window.RequestOpen(); // cancelled
        window.OpenAction()->trigger();
        // The two entries are the dropped file and the chosen one; the cancelled dialog added
        // none.
        QCOMPARE(window.opened.size(), 2);
        QCOMPARE(window.opened.last(), QStringLiteral("/tmp/chosen.ged|0"));
        QCOMPARE(m_fileRequests.size(), 2);
        QCOMPARE(m_fileRequests.last().caption, QStringLiteral("Open GEDCOM"));
        // An empty filter means the program's own.
        QCOMPARE(m_fileRequests.last().filter, QStringLiteral("GEDCOM files (*.ged)"));
        QVERIFY(!m_fileRequests.last().save);
    }

    // ---- File menu and recent files ----------------------------------------

    void fileMenu()
    {
        // The actions have to be in place before the first FileMenu call, which builds the menu
        // from them. Later calls return the same menu.
        TestWindow window;
        window.m_newAction = new QAction(QStringLiteral("New"), &window);
        window.CreateFileOpenAction(QStringLiteral("Open..."), QString(), QString(), QString());
        QAction *sample = new QAction(QStringLiteral("Open Sample"), &window);
        window.m_extraOpenActions.append(CmnExtraOpenAction{sample, QStringLiteral("Open the sample")});
        window.m_saveAsAction = new QAction(QStringLiteral("Save As"), &window);
        window.m_documentActions1 = {new QAction(QStringLiteral("One"), &window)};
        window.m_documentActions2 = {new QAction(QStringLiteral("Two"), &window)};
        window.m_closeAction = new QAction(QStringLiteral("Close"), &window);
        QMenu *menu = window.FileMenu();
        QCOMPARE(window.FileMenu(), menu);
        QCOMPARE(menu->title(), QStringLiteral("&File"));
        // An entry the window adds itself follows Close and comes before the recent files, as
        // these are appended later.
        menu->addAction(QStringLiteral("Own entry"));
        window.AddToRecentFiles(QStringLiteral("/d/b.ged"));
        window.AddToRecentFiles(QStringLiteral("/d/a.ged"));
        window.AddRecentFilesToFileMenu();
        // Two of the five recent-file slots are filled, newest first. The three empty strings are
        // the unused slots, which stay in the menu as hidden actions.
        QCOMPARE(entries(menu), (QStringList{"New", "Open...", "Open Sample", "-", "Save As", "One", "-", "Two", "-",
                                            "Close", "Own entry", "-", "&1 a.ged", "&2 b.ged", "", "", "", "-",
                                            "Exit"}));
    }

    void fileMenuWithoutOpen()
    {
        TestWindow window;
        window.AddRecentFilesToFileMenu();
        // Without an Open action the recent-file slots are left out, and only the separator and
        // Exit are added.
        QCOMPARE(entries(window.FileMenu()), (QStringList{"-", "Exit"}));
    }

    void recentFiles_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("newest first") << QStringList{"/a.ged", "/b.ged"} << QStringList{"/b.ged", "/a.ged"};
        // Adding a, b and c stores c, b, a. Adding a again moves it to the front, giving a, c, b,
        // with no duplicate.
        QTest::newRow("third moves to the front")
            << QStringList{"/a.ged", "/b.ged", "/c.ged", "/a.ged"} << QStringList{"/a.ged", "/c.ged", "/b.ged"};
        // The list holds five paths, so adding the sixth pushes out "/1.ged".
        QTest::newRow("sixth drops the oldest")
            << QStringList{"/1.ged", "/2.ged", "/3.ged", "/4.ged", "/5.ged", "/6.ged"}
            << QStringList{"/6.ged", "/5.ged", "/4.ged", "/3.ged", "/2.ged"};
        QTest::newRow("letter case counts") << QStringList{"/a.ged", "/A.ged"} << QStringList{"/A.ged", "/a.ged"};
        QTest::newRow("empty path ignored") << QStringList{"/a.ged", ""} << QStringList{"/a.ged"};
    }
    void recentFiles()
    {
        QFETCH(QStringList, added);
        TestWindow window;
        for (const QString &path : added)
            window.AddToRecentFiles(path);
        QTEST(storedRecentFiles(), "stored");
        QFETCH(QStringList, stored);
        QCOMPARE(window.MostRecentFile(), stored.value(0));
    }

    void recentFileActions()
    {
        TestWindow window;
        window.CreateFileOpenAction(QStringLiteral("Open..."), QString(), QString(), QString());
        window.AddRecentFilesToFileMenu();
        const QList<QAction *> menuActions = window.FileMenu()->actions();
        // The menu starts with Open, so the separator above the recent files has index 1.
        QAction *separator = menuActions.at(1);
        QVERIFY(separator->isSeparator());
        // While the list is empty the separator is hidden along with the slots, so no gap shows in
        // the menu.
        QVERIFY(!separator->isVisible());
        for (int i = 0; i < CCmnMainWindowEx::RecentFileCount; ++i)
            QVERIFY(!window.RecentFileAction(i)->isVisible());

        window.AddToRecentFiles(QStringLiteral("/home/u/R&D notes.ged"));
        window.AddToRecentFiles(QStringLiteral("/home/u/smith.ged"));
        QVERIFY(separator->isVisible());
        QCOMPARE(window.RecentFileAction(0)->text(), QStringLiteral("&1 smith.ged"));
        // A single "&" in a menu text marks a shortcut letter, so the one in the file name is
        // doubled to be shown. The action's data keeps the real path, which is what gets opened.
        QCOMPARE(window.RecentFileAction(1)->text(), QStringLiteral("&2 R&&D notes.ged"));
        QCOMPARE(window.RecentFileAction(1)->data().toString(), QStringLiteral("/home/u/R&D notes.ged"));
        QVERIFY(window.RecentFileAction(1)->isVisible());
        for (int i = 2; i < CCmnMainWindowEx::RecentFileCount; ++i)
            QVERIFY(!window.RecentFileAction(i)->isVisible());

        window.RecentFileAction(1)->trigger();
        QCOMPARE(window.opened, QStringList{QStringLiteral("/home/u/R&D notes.ged|0")});

        // Another window reads the same list when its menu is built.
        TestWindow other;
        other.CreateFileOpenAction(QStringLiteral("Open..."), QString(), QString(), QString());
        other.AddRecentFilesToFileMenu();
        // "smith.ged" is still first although the other file was opened last: OpenFile in
        // TestWindow only records the call and does not add to the recent files.
        QCOMPARE(other.RecentFileAction(0)->text(), QStringLiteral("&1 smith.ged"));
    }

    // ---- Message list ------------------------------------------------------

    void messageList()
    {
        TestWindow window;
        // The window has no message list yet, so the command must do nothing, not use a null
        // pointer.
        window.Action_CopyMessages_Triggered();
        QCOMPARE(QApplication::clipboard()->text(), QString());

        window.m_messageList = new QListWidget(&window);
        window.m_messageList->addItems({QStringLiteral("first warning"), QStringLiteral("second & last")});
        window.Action_CopyMessages_Triggered();
        // The rows are joined by line breaks, with none after the last, and "&" is copied
        // unchanged.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("first warning\nsecond & last"));

        QTemporaryDir folder;
        // The first name has no extension and is saved with ".txt". The second lies in a folder
        // that does not exist, so writing it must fail.
        m_fileAnswers = QStringList{folder.filePath(QStringLiteral("messages")),
                                    folder.filePath(QStringLiteral("missing/folder/messages.log"))};
        window.Action_SaveMessages_Triggered();
        QCOMPARE(m_fileRequests.first().filter, QStringLiteral("Text files (*.txt)"));
        QFile saved(folder.filePath(QStringLiteral("messages.txt")));
        QVERIFY(saved.open(QIODevice::ReadOnly | QIODevice::Text));
        // Skipping empty parts makes the check independent of whether the file ends with a line
        // break.
        QCOMPARE(QString::fromUtf8(saved.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{"first warning", "second & last"}));
        QVERIFY(m_boxTexts.isEmpty());

        // Unlike SaveFileAs, saving messages accepts another extension: the ".log" name is kept,
        // as the error text shows.
        window.Action_SaveMessages_Triggered();
        QCOMPARE(m_boxTexts.size(), 1);
        QVERIFY2(m_boxTexts.first().startsWith(QStringLiteral("Rootmere|Failed to write '")
                                               + folder.filePath(QStringLiteral("missing/folder/messages.log"))),
                 qPrintable(m_boxTexts.first()));
    }

    // ---- Help menu and About box -------------------------------------------

    void helpMenu_data()
    {
        QTest::addColumn<QStringList>("files"); // beside the program
        QTest::addColumn<QStringList>("menu");
        const QString about = QStringLiteral("About Rootmere...");
        // Help Index is listed even though no page exists. The two separators end up side by side
        // because the support entry between them is missing.
        QTest::newRow("no help folder") << QStringList() << QStringList{"Help Index...", "-", "-", about};
        QTest::newRow("faq and user guide")
            << QStringList{"help/faq.html", "userguide.pdf"}
            << QStringList{"Help Index...", "Frequently Asked Questions...", "Display User Guide (PDF)...", "-", "-",
                           about};
        // The guide is looked for beside the program only, so a copy inside the help folder adds
        // no entry.
        QTest::newRow("user guide in the help folder is not the user guide")
            << QStringList{"help/userguide.pdf"} << QStringList{"Help Index...", "-", "-", about};
        QTest::newRow("every page")
            << QStringList{"help/faq.html", "help/support.html", "help/releasenotes.html",
                           "help/revisionhistory.html", "userguide.pdf"}
            << QStringList{"Help Index...", "Frequently Asked Questions...", "Display User Guide (PDF)...", "-",
                           "Product Support...", "-", about, "Release Notes...", "Revision History..."};
    }
    void helpMenu()
    {
        QFETCH(QStringList, files);
        QTemporaryDir program;
        QVERIFY(program.isValid());
        QDir(program.path()).mkpath(QStringLiteral("help"));
        for (const QString &name : files) {
            QFile file(program.filePath(name));
            // Opening for writing creates an empty file, which is enough, as the menu depends only
            // on whether the file exists.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Must come before BuildHelpMenu, which looks for the pages below this folder while it
        // builds the menu.
        CmnSetApplicationDirPathOverride(program.path());
        TestWindow window;
        window.BuildHelpMenu();
        QTEST(entries(window.m_helpMenu), "menu");
        QCOMPARE(window.menuBar()->actions().last()->menu(), window.m_helpMenu);
        QCOMPARE(window.m_helpMenu->title(), QStringLiteral("&Help"));
    }

    // A separator before Help only where the style draws it; elsewhere it
    // would be an unnamed, empty entry of the menu bar.
    void menuBarSeparator_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::newRow("style without menu-bar separators") << false;
        QTest::newRow("style that draws them") << true;
    }
    void menuBarSeparator()
    {
        QFETCH(bool, drawn);
        class SeparatorStyle : public QProxyStyle
        {
        public:
            explicit SeparatorStyle(bool draw) : m_draw(draw) {}
            int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const override
            {
                // Only this one hint is decided here; all others go on to the underlying style.
                if (hint == SH_DrawMenuBarSeparator)
                    return m_draw ? 1 : 0;
                return QProxyStyle::styleHint(hint, option, widget, returnData);
            }

        private:
            bool m_draw;
        };
        // Declared before the window so that it is destroyed after it; setStyle does not take
        // ownership.
        SeparatorStyle style(drawn);
        TestWindow window;
        window.FileMenu();
        // BuildHelpMenu asks the menu bar's style whether separators are drawn, so the style has
        // to be set first.
        window.menuBar()->setStyle(&style);
        window.BuildHelpMenu();
        QStringList bar;
        for (QAction *action : window.menuBar()->actions())
            bar << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(bar, drawn ? QStringList({"&File", "-", "&Help"}) : QStringList({"&File", "&Help"}));
        // Puts the menu bar back on the application's style before the local one goes away.
        window.menuBar()->setStyle(nullptr);
    }

    void helpPagesOpen()
    {
        QTemporaryDir program;
        QDir(program.path()).mkpath(QStringLiteral("help"));
        for (const QString &name : {QStringLiteral("help/faq.html"), QStringLiteral("help/support.html"),
                                    QStringLiteral("help/releasenotes.html"),
                                    QStringLiteral("help/revisionhistory.html"), QStringLiteral("userguide.pdf")}) {
            QFile file(program.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        CmnSetApplicationDirPathOverride(program.path());
        TestWindow window;
        window.BuildHelpMenu();
        QStringList opened;
        for (QAction *action : window.m_helpMenu->actions()) {
            // About shows a message box and opens no address, so it is left out with the
            // separators.
            if (action->isSeparator() || action->text().startsWith(QLatin1String("About")))
                continue;
            // Cleared before each trigger, so the count below proves that one entry opens exactly
            // one address.
            m_urls.opened.clear();
            action->trigger();
            QCOMPARE(m_urls.opened.size(), 1);
            // The temporary folder has a different name on each run, so the paths are compared
            // relative to it.
            opened.append(QDir(program.path()).relativeFilePath(m_urls.opened.first().toLocalFile()));
        }
        // "help/index.html" was never created, yet it is opened: the index entry does not check
        // that its page exists.
        QCOMPARE(opened, (QStringList{"help/index.html", "help/faq.html", "userguide.pdf", "help/support.html",
                                      "help/releasenotes.html", "help/revisionhistory.html"}));
    }

    void copyrightYears_data()
    {
        QTest::addColumn<QString>("buildDate");
        QTest::addColumn<int>("firstYear");
        QTest::addColumn<QString>("years");
        // The range runs from the given first year to the year of the build date, here 2011 and
        // 2018.
        QTest::newRow("range") << "2018/05/01" << 2011 << "2011-2018";
        // When both years are the same, the year is given once instead of as "2018-2018".
        QTest::newRow("first year") << "2018/12/31" << 2018 << "2018";
        // A date not in the form year/month/day gives no end year, so the first year stands alone.
        QTest::newRow("unreadable build date") << "May 2018" << 2011 << "2011";
    }
    void copyrightYears()
    {
        QFETCH(QString, buildDate);
        QFETCH(int, firstYear);
        QTEST(CmnCopyrightYears(buildDate, firstYear), "years");
    }

    void buildLine_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("line");
        // The date "2018/05/01" is rewritten as "01 May 2018", and a Qt version that is the same
        // at build and run time is named once.
        QTest::newRow("same Qt") << "5.15.8" << "Built on 01 May 2018 with QtWebKit 5.212.0 (Qt 5.15.8).";
        // When the two versions differ, the one used for the build comes first and the running one
        // follows the slash.
        QTest::newRow("other Qt at run time")
            << "5.15.9" << "Built on 01 May 2018 with QtWebKit 5.212.0 (Qt 5.15.8/5.15.9).";
    }
    void buildLine()
    {
        QFETCH(QString, running);
        QTEST(CmnAboutBuildLine(QStringLiteral("2018/05/01"), QStringLiteral("5.15.8"), running,
                                QStringLiteral("5.212.0")),
              "line");
    }

    void aboutBox()
    {
        TestWindow window;
        window.credits = QStringLiteral("<p>Credits of the window</p>");
        window.appendix = QStringLiteral("<p>Appendix of the window</p>");
        window.BuildHelpMenu();
        // About is the last entry only while no release notes or revision history are found beside
        // the program, as the rows of helpMenu show.
        window.m_helpMenu->actions().last()->trigger();
        QCOMPARE(m_boxTexts.size(), 1);
        const QString box = m_boxTexts.first();
        const CCmnAppDescriptor &descriptor = CmnGetAppDescriptor();
        QVERIFY2(box.startsWith(QStringLiteral("About Rootmere|<p>Rootmere, v") + descriptor.fullVersion),
                 qPrintable(box));
        QVERIFY(box.contains(QStringLiteral("&copy; %1 Morvan Software Ltd.")
                                 .arg(CmnCopyrightYears(descriptor.buildDate, descriptor.firstYear))));
        QVERIFY(box.contains(QStringLiteral("<a href='https://www.morvansoftware.co.uk/rootmere'>")));
        const int credits = box.indexOf(window.credits);
        const int appendix = box.indexOf(window.appendix);
        const int build = box.indexOf(QStringLiteral("Built on "));
        // indexOf gives -1 for a missing text, so this chain proves that all three parts are
        // present as well as in order: credits, appendix, build line.
        QVERIFY(credits > 0 && appendix > credits && build > appendix);
        // The closing bracket is left out on purpose of the match: a "/" and another version may
        // follow when the running Qt differs from the one built against.
        QVERIFY(box.contains(QStringLiteral("QtWebKit " QTWEBKIT_VERSION_STR " (Qt " QT_VERSION_STR)));
    }
};

// Two classes with Q_OBJECT are defined in this source file, so the output of moc has to be
// included below them.
RM_TEST(TestMainWindowEx);
#include "tst_mainwindowex.moc"
