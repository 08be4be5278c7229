/*
 * Runs the program's start-up in-process and checks what it opens, asks and stores, from command
 * line to exit code. A typical test seeds the settings, scripts the answers to the start window,
 * builds a recording window, queues the end of the event loop and only then makes the blocking run
 * call. Afterwards it compares the window's ordered events and the showings the script saw.
 * Settings carry state from one run to the next, which the tests of remembered choices rely on, so
 * a reset surrounds each test. The last tests use the program's real main window and its start-up
 * stores instead of the recording one.
 */
#include "tests/support/testsupport.h"

#include "tests/app/mainwindowsupport.h"

#include "app/cmnrunapplication.h"
#include "app/rtmdescriptor.h"
#include "app/rtmmain.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
#include "ui/cmnchoicedialogs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

using namespace RmTest;

namespace {

// A document window whose files are names: it records what it is asked to do.
class FakeWindow : public CCmnMainWindowEx
{
public:
    FakeWindow()
    {
        CreateFileOpenAction(QStringLiteral("&Open GEDCOM..."), QString(), QStringLiteral("Open GEDCOM"), QString());
        sample = new QAction(QStringLiteral("Open Sample GEDCOM"), this);
        // As the program's window does once the sample is open.
        QObject::connect(sample, &QAction::triggered, this, [this] {
            events.append(QStringLiteral("sample"));
            // Records the sample as the latest choice. The tests that restart into the sample, or
            // expect it preselected, depend on this outliving the window.
            SetMostRecentChoice(sample);
        });
        // The second string is the text the start window shows for this action, so it differs from
        // the menu text above.
        m_extraOpenActions.append(CmnExtraOpenAction{sample, QStringLiteral("Open a sample (inbuilt) GEDCOM file")});
        // An entry without a choice text stays out of the start window.
        m_extraOpenActions.append(CmnExtraOpenAction{new QAction(this), QString()});
    }

    bool OpenFile(const QString &path, int flags) override
    {
        // The attempt is recorded before its outcome is decided, so a failing file leaves an event
        // too. Path "/d/smith.ged" with flags 0 gives "open /d/smith.ged 0".
        events.append(QStringLiteral("open %1 %2").arg(path).arg(flags));
        // The match is on the whole path string, so a test must list a file in failing exactly as
        // the program will pass it.
        return !failing.contains(path);
    }
    void RequestOpen() override { events.append(QStringLiteral("dialog")); }
    void StoreSettings() override { events.append(QStringLiteral("store")); }
    // Fills the inherited text directly, so that a notice can be tested without fetching one. It
    // has to be set before the run, because the notice is shown once the loop has ended.
    void SetUpdateInfo(const QString &text) { m_updateInfoText = text; }

    // Owned by the window as its QObject parent, so it is valid only while the window lives.
    // Public so that a test can trigger it without a menu.
    QAction *sample = nullptr;
    QStringList failing;
    // In order of occurrence. The tests compare the whole list, so an extra or misplaced call
    // fails them as surely as a missing one.
    QStringList events;
};

// A button's text as the user reads it: mnemonic marks gone, "&&" a "&".
QString shownText(const QString &text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        // Steps over the mark and lets the next character through unexamined, which is how "&&"
        // leaves one "&": "&Open" becomes "Open" and "A && B" becomes "A & B". An "&" that ends
        // the text has nothing to mark and is kept.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

// One showing of the start window as the test saw it, its texts as shown.
struct StartWindow
{
    QString title;
    QString header;
    QString checkBox;
    QStringList choices;
    // Stays -1 when no button is checked.
    int preselected = -1;
};

// Answers the start window: each showing takes the next scripted answer, a
// choice index (or -1 to close the window) and whether to tick the box.
class StartWindowScript
{
public:
    struct Answer
    {
        // The defaults mean "close the window", which is what a showing beyond the end of the
        // script gets.
        int choice = -1;
        bool tick = false;
    };

    explicit StartWindowScript(QList<Answer> answers) : m_answers(std::move(answers))
    {
        // The answerer is shared by the whole process and captures this object, so a script must
        // exist before the run starts and must outlive every dialog of that run.
        CmnSetDialogAnswerer([this](QDialog &dialog) {
            auto *start = dynamic_cast<CCmnEnumRadioSelectDialog *>(&dialog);
            // Any other dialog is rejected without being recorded, so it neither uses up an answer
            // nor counts as a showing.
            if (!start)
                return int(QDialog::Rejected);
            StartWindow seen;
            seen.title = start->windowTitle();
            seen.header = start->m_headerText;
            seen.checkBox = start->CheckBox() ? shownText(start->CheckBox()->text()) : QString();
            for (int i = 0; i < start->RadioButtons().size(); ++i) {
                seen.choices.append(shownText(start->RadioButtons().at(i)->text()));
                if (start->RadioButtons().at(i)->isChecked())
                    seen.preselected = i;
            }
            shown.append(seen);
            // The showing was appended just above, so the first one takes answer 0, the second
            // answer 1. QList::value gives a default Answer past the end, hence an empty script
            // closes every start window and still records it.
            const Answer answer = m_answers.value(shown.size() - 1);
            // Returns before the box is touched, so the tick of an answer with a negative choice
            // has no effect.
            if (answer.choice < 0)
                return int(QDialog::Rejected);
            // The choice must be a valid index into the buttons of this showing; the same action
            // can have another index once the list of choices has changed.
            start->RadioButtons().at(answer.choice)->setChecked(true);
            if (start->CheckBox())
                start->CheckBox()->setChecked(answer.tick);
            return int(QDialog::Accepted);
        });
    }
    // Removes the answerer, whose captured pointer would otherwise dangle. Tests that run the
    // program several times give each run a script in its own scope.
    ~StartWindowScript() { CmnSetDialogAnswerer(); }

    QList<StartWindow> shown;

private:
    QList<Answer> m_answers;
};

// Ends the event loop with the code once it runs; `before` sees the program
// while the loop is still running.
void exitLoopWith(int code, std::function<void()> before = {})
{
    // A zero timer only queues the call, so this can be used before the blocking run call and
    // fires when events are processed.
    QTimer::singleShot(0, qApp, [code, before] {
        // Events handled before the loop started (a modal box, say) must
        // not take the exit away from it.
        if (QThread::currentThread()->loopLevel() == 0) {
            // Queues the same request again until a loop is running. QCoreApplication::exit has no
            // effect on a loop that has not started, so an exit spent here would be lost and the
            // run would not return.
            exitLoopWith(code, before);
            return;
        }
        // Runs before the exit, while the main window still exists; that is the moment to read its
        // title or document.
        if (before)
            before();
        QCoreApplication::exit(code);
    });
}

QStringList program(const QStringList &arguments = {})
{
    // The program's name comes first, as in argv, so the first real argument is at index 1.
    return QStringList{QStringLiteral("rootmere")} + arguments;
}

void setRecentFiles(const QStringList &files)
{
    // Replaces the whole stored list. The paths are not checked here, so names of files that do
    // not exist will do with the recording window.
    QSettings().setValue(QStringLiteral("mainwindow/mru"), files);
}

int remembered(int id)
{
    // The tests rely on 0 for "nothing remembered" and on the value of QMessageBox::Ok after a
    // ticked box.
    return CmnGetSystemSettings().DontAskAgainResult(id);
}

const QString kFromNowOn = QStringLiteral(
    "<p>From now on, whenever you run Rootmere it will always try to open the GEDCOM file you used most "
    "recently.</p><p>Use the <b>File</b> menu to open a different file.</p>");

} // namespace

// Qt Test calls the private slots, running init and cleanup around each test and each data row. A
// slot ending in _data supplies the rows for the slot of the same name.
class TestRunApplication : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetProgramState(); }
    void cleanup()
    {
        // Puts the standard descriptor back, since withoutStartWindow installs a changed one. Qt
        // Test calls this even when a check has made the test return early, so the change cannot
        // leak into the next test.
        CmnInitApplication(RtmAppDescriptor());
        ResetProgramState();
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QStringList>("expectedEvents");
        QTest::addColumn<int>("startWindows");

        QTest::newRow("a .ged file") << QStringList{QStringLiteral("/d/smith.ged")} << QStringList()
                                     << QStringList{QStringLiteral("open /d/smith.ged 0"), QStringLiteral("store")} << 0;
        QTest::newRow("upper-case GED") << QStringList{QStringLiteral("/d/SMITH.GED")} << QStringList()
                                        << QStringList{QStringLiteral("open /d/SMITH.GED 0"), QStringLiteral("store")}
                                        << 0;
        // A file that fails: its error is the window's to show; nothing
        // else is tried and the window stays empty.
        QTest::newRow("a file that fails") << QStringList{QStringLiteral("/d/bad.ged")}
                                           << QStringList{QStringLiteral("/d/bad.ged")}
                                           << QStringList{QStringLiteral("open /d/bad.ged 0"), QStringLiteral("store")}
                                           << 0;
        // Without the .ged ending the argument is not opened and the start window appears. The
        // script closes it, so storing the settings is the only event.
        QTest::newRow("a .txt file") << QStringList{QStringLiteral("/d/notes.txt")} << QStringList()
                                     << QStringList{QStringLiteral("store")} << 1;
        QTest::newRow("only the first argument counts")
            << QStringList{QStringLiteral("/d/notes.txt"), QStringLiteral("/d/smith.ged")} << QStringList()
            << QStringList{QStringLiteral("store")} << 1;
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, failing);
        QFETCH(QStringList, expectedEvents);
        QFETCH(int, startWindows);

        StartWindowScript script({}); // closed, if shown
        FakeWindow window;
        window.failing = failing;
        // Must come before the run call, which does not return until the loop exits.
        exitLoopWith(0);
        QCOMPARE(CmnRunApplication(*qApp, &window, program(arguments)), 0);
        QCOMPARE(window.events, expectedEvents);
        QCOMPARE(script.shown.size(), startWindows);
        // The window is shown in every row, even when its file failed or the start window was
        // closed.
        QVERIFY(window.isVisible());
    }

    void firstRun()
    {
        // With no recent file the choices are 0 for a GEDCOM file and 1 for the sample, so this
        // picks the sample and leaves the box unticked.
        StartWindowScript script({{1, false}});
        FakeWindow window;
        exitLoopWith(0);
        CmnRunApplication(*qApp, &window, program());
        QCOMPARE(script.shown.size(), 1);
        const StartWindow &start = script.shown.first();
        QCOMPARE(start.title, QStringLiteral("Rootmere - Welcome"));
        QCOMPARE(start.header, QStringLiteral("<p>Welcome to Rootmere.</p><p>How would you like to start?</p>"));
        QCOMPARE(start.checkBox, QStringLiteral("Don't show this window in future"));
        // Two choices only: the window's third entry has no choice text and must not appear.
        QCOMPARE(start.choices,
                 (QStringList{QStringLiteral("Open a GEDCOM file"), QStringLiteral("Open a sample (inbuilt) GEDCOM file")}));
        QCOMPARE(start.preselected, 1);
        QCOMPARE(window.events, (QStringList{QStringLiteral("sample"), QStringLiteral("store")}));
        QCOMPARE(remembered(CmnStartWindowPromptId), 0);
    }

    void mostRecentFileOffered()
    {
        setRecentFiles({QStringLiteral("C:/x/smith.ged")});
        StartWindowScript script({{0, false}});
        FakeWindow window;
        exitLoopWith(0);
        CmnRunApplication(*qApp, &window, program());
        // The choice shows the file name without its directory, while the event below still
        // carries the full path. The extra first entry moves the sample from index 1 to index 2.
        QCOMPARE(script.shown.first().choices,
                 (QStringList{QStringLiteral("Open the file you used last [smith.ged]"),
                              QStringLiteral("Open a different GEDCOM file"),
                              QStringLiteral("Open a sample (inbuilt) GEDCOM file")}));
        QCOMPARE(script.shown.first().preselected, 0);
        QCOMPARE(window.events, (QStringList{QStringLiteral("open C:/x/smith.ged 0"), QStringLiteral("store")}));
    }

    // A file name is shown as it is, "&" included, not taken as a mnemonic.
    void fileNameWithAmpersand()
    {
        setRecentFiles({QStringLiteral("/d/Smith & Jones.ged")});
        StartWindowScript script({});
        FakeWindow window;
        exitLoopWith(0);
        CmnRunApplication(*qApp, &window, program());
        // The button has to hold "&&" for this to match. A single "&" would be dropped by
        // shownText and leave "Smith  Jones", with two spaces.
        QCOMPARE(script.shown.first().choices.first(),
                 QStringLiteral("Open the file you used last [Smith & Jones.ged]"));
    }

    void openADifferentFile()
    {
        setRecentFiles({QStringLiteral("/d/smith.ged")});
        // Index 1 is "Open a different GEDCOM file" here because the last file takes index 0. It
        // leads to RequestOpen, recorded as "dialog".
        StartWindowScript script({{1, false}});
        FakeWindow window;
        exitLoopWith(0);
        CmnRunApplication(*qApp, &window, program());
        QCOMPARE(window.events, (QStringList{QStringLiteral("dialog"), QStringLiteral("store")}));
    }

    // Closing the start window opens nothing and offers no Open dialog.
    void startWindowClosed()
    {
        setRecentFiles({QStringLiteral("/d/smith.ged")});
        StartWindowScript script({{-1, true}});
        FakeWindow window;
        exitLoopWith(0);
        CmnRunApplication(*qApp, &window, program());
        QCOMPARE(window.events, QStringList{QStringLiteral("store")});
        QCOMPARE(remembered(CmnStartWindowPromptId), 0);
    }

    // The file used last fails: the start window comes back, built afresh,
    // without the file that failed, the sample preselected.
    void lastFileFails()
    {
        setRecentFiles({QStringLiteral("/d/gone.ged")});
        // The indexes refer to different lists. In the first showing 0 is the last file; in the
        // second that file is gone, so 1 is the sample, which would have been 2 before.
        StartWindowScript script({{0, true}, {1, false}});
        FakeWindow window;
        window.failing = QStringList{QStringLiteral("/d/gone.ged")};
        MessageBoxRecorder boxes;
        exitLoopWith(0);
        CmnRunApplication(*qApp, &window, program());
        QCOMPARE(script.shown.size(), 2);
        QCOMPARE(script.shown.at(0).choices.first(), QStringLiteral("Open the file you used last [gone.ged]"));
        QCOMPARE(script.shown.at(1).choices,
                 (QStringList{QStringLiteral("Open a GEDCOM file"), QStringLiteral("Open a sample (inbuilt) GEDCOM file")}));
        QCOMPARE(script.shown.at(1).preselected, 1);
        QCOMPARE(window.events, (QStringList{QStringLiteral("open /d/gone.ged 0"), QStringLiteral("sample"),
                                             QStringLiteral("store")}));
        // The tick went with the choice that went back.
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(remembered(CmnStartWindowPromptId), 0);
    }

    // Ticked: remembered at once with the message; the next start opens the
    // last file straight away; when that fails, the start window is back.
    void dontShowAgain()
    {
        setRecentFiles({QStringLiteral("/d/smith.ged")});
        {
            // Each block is a separate start of the program. Script and window are destroyed at
            // its end, so only what was stored reaches the next block.
            StartWindowScript script({{0, true}});
            FakeWindow window;
            MessageBoxRecorder boxes;
            exitLoopWith(0);
            CmnRunApplication(*qApp, &window, program());
            QCOMPARE(remembered(CmnStartWindowPromptId), int(QMessageBox::Ok));
            QCOMPARE(boxes.boxes.size(), 1);
            QCOMPARE(boxes.boxes.first().text, kFromNowOn);
            QCOMPARE(boxes.boxes.first().title, QStringLiteral("Rootmere"));
            QCOMPARE(boxes.boxes.first().icon, QMessageBox::Information);
            QVERIFY(boxes.boxes.first().hasParent);
        }
        {
            // An empty script would close a start window, but the count of showings would still
            // reveal it.
            StartWindowScript script({});
            FakeWindow window;
            MessageBoxRecorder boxes;
            exitLoopWith(0);
            CmnRunApplication(*qApp, &window, program());
            QCOMPARE(script.shown.size(), 0);
            QCOMPARE(window.events, (QStringList{QStringLiteral("open /d/smith.ged 0"), QStringLiteral("store")}));
            QVERIFY(boxes.boxes.isEmpty());
        }
        {
            StartWindowScript script({{1, false}});
            FakeWindow window;
            window.failing = QStringList{QStringLiteral("/d/smith.ged")};
            exitLoopWith(0);
            CmnRunApplication(*qApp, &window, program());
            QCOMPARE(script.shown.size(), 1);
            // The file that just failed is not offered again.
            QCOMPARE(script.shown.first().choices,
                     (QStringList{QStringLiteral("Open a GEDCOM file"),
                                  QStringLiteral("Open a sample (inbuilt) GEDCOM file")}));
            QCOMPARE(script.shown.first().preselected, 1);
            QCOMPARE(window.events, (QStringList{QStringLiteral("open /d/smith.ged 0"), QStringLiteral("sample"),
                                                 QStringLiteral("store")}));
            // The run began with Ok remembered. After the failure and an unticked answer nothing
            // is remembered, so the next start would ask again.
            QCOMPARE(remembered(CmnStartWindowPromptId), 0);
        }
    }

    // The sample chosen with the box ticked: later starts open the sample,
    // not an Open dialog, until a file is opened; then that file.
    void dontShowAgainWithTheSample_data()
    {
        QTest::addColumn<QStringList>("recent");
        // The sample's index depends on the recent list: 1 with no file, 2 when the last file and
        // "Open a different GEDCOM file" come before it.
        QTest::addColumn<int>("sampleChoice");
        QTest::newRow("first run") << QStringList() << 1;
        QTest::newRow("after a file") << QStringList{QStringLiteral("/d/smith.ged")} << 2;
    }
    void dontShowAgainWithTheSample()
    {
        QFETCH(QStringList, recent);
        QFETCH(int, sampleChoice);
        setRecentFiles(recent);
        {
            StartWindowScript script({{sampleChoice, true}});
            FakeWindow window;
            MessageBoxRecorder boxes;
            exitLoopWith(0);
            CmnRunApplication(*qApp, &window, program());
            QCOMPARE(window.events, (QStringList{QStringLiteral("sample"), QStringLiteral("store")}));
            QCOMPARE(remembered(CmnStartWindowPromptId), int(QMessageBox::Ok));
        }
        // Run twice to show that opening the sample from the remembered choice does not use that
        // choice up.
        for (int run = 0; run < 2; ++run) {
            StartWindowScript script({});
            FakeWindow window;
            exitLoopWith(0);
            CmnRunApplication(*qApp, &window, program());
            QCOMPARE(script.shown.size(), 0);
            QCOMPARE(window.events, (QStringList{QStringLiteral("sample"), QStringLiteral("store")}));
        }
        {
            // A file opened later is what the next start opens.
            FakeWindow window;
            // This window is never run. Adding the file to the recent list must be enough to
            // displace the sample as the latest choice, while the start window stays off.
            window.AddToRecentFiles(QStringLiteral("/d/jones.ged"));
        }
        StartWindowScript script({});
        FakeWindow window;
        exitLoopWith(0);
        CmnRunApplication(*qApp, &window, program());
        QCOMPARE(script.shown.size(), 0);
        QCOMPARE(window.events, (QStringList{QStringLiteral("open /d/jones.ged 0"), QStringLiteral("store")}));
    }

    // The start window preselects what was opened last: the sample when it
    // came after every file.
    void sampleUsedLastIsPreselected()
    {
        setRecentFiles({QStringLiteral("/d/smith.ged")});
        {
            FakeWindow window;
            // Triggers the action without running the program. The window is gone before the next
            // one is built, so the preselection below can come only from what was kept outside it.
            window.sample->trigger();
        }
        StartWindowScript script({});
        FakeWindow window;
        exitLoopWith(0);
        CmnRunApplication(*qApp, &window, program());
        QCOMPARE(script.shown.size(), 1);
        QCOMPARE(script.shown.first().choices.size(), 3);
        // Index 2 is the sample; 0 is the last file and 1 a different file. In
        // mostRecentFileOffered, where the sample was not used, the same list preselects 0.
        QCOMPARE(script.shown.first().preselected, 2);
    }

    // With the start window off the program reopens the last file, or else
    // offers the Open dialog.
    void withoutStartWindow_data()
    {
        QTest::addColumn<QStringList>("recent");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("openDialogAtStart");
        QTest::addColumn<QStringList>("expectedEvents");

        QTest::newRow("no recent file") << QStringList() << false << true
                                        << QStringList{QStringLiteral("dialog"), QStringLiteral("store")};
        QTest::newRow("no recent file, no dialog") << QStringList() << false << false
                                                   << QStringList{QStringLiteral("store")};
        QTest::newRow("recent file") << QStringList{QStringLiteral("/d/a.ged")} << false << true
                                     << QStringList{QStringLiteral("open /d/a.ged 0"), QStringLiteral("store")};
        // Unlike a failing command-line file, a failing recent file is followed by the Open
        // dialog.
        QTest::newRow("recent file fails")
            << QStringList{QStringLiteral("/d/a.ged")} << true << true
            << QStringList{QStringLiteral("open /d/a.ged 0"), QStringLiteral("dialog"), QStringLiteral("store")};
    }
    void withoutStartWindow()
    {
        QFETCH(QStringList, recent);
        QFETCH(bool, fails);
        QFETCH(bool, openDialogAtStart);
        QFETCH(QStringList, expectedEvents);

        // A changed copy of the standard descriptor. It has to be installed before the window is
        // built and the program run; cleanup installs the standard one again.
        CCmnAppDescriptor descriptor = RtmAppDescriptor();
        descriptor.showStartWindow = false;
        descriptor.openDialogAtStart = openDialogAtStart;
        CmnInitApplication(descriptor);
        setRecentFiles(recent);
        StartWindowScript script({});
        FakeWindow window;
        if (fails)
            window.failing = recent;
        exitLoopWith(0);
        CmnRunApplication(*qApp, &window, program());
        QCOMPARE(script.shown.size(), 0);
        QCOMPARE(window.events, expectedEvents);
    }

    // The window's preferences are stored only after a normal end.
    void storeOnlyOnExitZero_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
    }
    void storeOnlyOnExitZero()
    {
        QFETCH(int, code);
        StartWindowScript script({});
        FakeWindow window;
        exitLoopWith(code);
        QCOMPARE(CmnRunApplication(*qApp, &window, program()), code);
        // Checks both directions: exit code 0 must store the settings and exit code 1 must not.
        QCOMPARE(window.events.contains(QStringLiteral("store")), code == 0);
    }

    // The update notice comes after the loop, without a parent; a tick
    // silences later notices.
    void updateNotice()
    {
        QFile file(dataPath(QStringLiteral("updateinfo/basic.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString info = QString::fromUtf8(file.readAll());
        for (int run = 0; run < 2; ++run) {
            StartWindowScript script({});
            FakeWindow window;
            window.SetUpdateInfo(info);
            // Makes sure there is a notice to show in both runs. Without this, the silence of the
            // second run could come from an empty text and not from the remembered tick.
            QVERIFY(!window.BuildUpdateNotice().isEmpty());
            MessageBoxRecorder boxes(true);
            bool loopEnded = false;
            bool boxDuringLoop = false;
            // The flag is set by the callback just before the exit, so a box that appears earlier
            // finds loopEnded false and is caught.
            boxes.onShow = [&](QMessageBox &) { boxDuringLoop = !loopEnded; };
            exitLoopWith(0, [&] { loopEnded = true; });
            CmnRunApplication(*qApp, &window, program());
            if (run == 0) {
                QCOMPARE(boxes.boxes.size(), 1);
                QVERIFY(!boxDuringLoop);
                QCOMPARE(boxes.boxes.first().title, QStringLiteral("Rootmere Update"));
                QCOMPARE(boxes.boxes.first().text, window.BuildUpdateNotice());
                QCOMPARE(boxes.boxes.first().icon, QMessageBox::Information);
                QVERIFY(!boxes.boxes.first().hasParent);
                QVERIFY(boxes.boxes.first().modal);
                QCOMPARE(remembered(CmnUpdateNoticePromptId), int(QMessageBox::Ok));
            } else {
                // The update text is the same as in the first run; only the answer remembered from
                // that run keeps the box away.
                QVERIFY(boxes.boxes.isEmpty());
            }
        }
    }

    // The program between the application's birth and death, with the real
    // main window: the start window opens the sample; the start-up groups
    // are stored whatever the exit code, the window's only after 0.
    void programRun_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
    }
    void programRun()
    {
        QFETCH(int, code);
        // The store keeps the update check off, as the test process has it.
        // The two hidden stores hold something, which must survive the run.
        RtmCreateStartupStores();
        // The marker values are written to the settings and then cleared from memory, so finding 7
        // and 8 after the run proves that it loaded them. Clearing before the serializing call
        // would store empty maps.
        CmnPreferenceHiddenSettings()->insert(QStringLiteral("kept"), 7);
        (*CmnFileSpecificHiddenSettings())[QStringLiteral("file")].insert(QStringLiteral("kept"), 8);
        RtmSerializeStartupGroups(true);
        CmnPreferenceHiddenSettings()->clear();
        CmnFileSpecificHiddenSettings()->clear();
        // Removed so that finding this group after the run shows that the run itself wrote it.
        QSettings().remove(QStringLiteral("systemsettings"));
        QSettings().remove(QStringLiteral("cmnsystemsettings/firsttimerun"));

        StartWindowScript script({{1, false}});
        QString title;
        bool sample = false;
        // The real window is created and destroyed inside RtmRunMainWindow, so the test can reach
        // it only from within the loop, by searching the top-level widgets. The results are copied
        // out into locals.
        exitLoopWith(code, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *window = qobject_cast<CMainWindow *>(widget)) {
                    title = window->windowTitle();
                    sample = window->Document() && window->Document()->Settings().isBuiltInSample;
                }
            }
        });
        QCOMPARE(RtmRunMainWindow(*qApp, program()), code);
        QCOMPARE(script.shown.size(), 1);
        QCOMPARE(script.shown.first().choices,
                 (QStringList{QStringLiteral("Open a GEDCOM file"), QStringLiteral("Open a sample (inbuilt) GEDCOM file")}));
        QCOMPARE(title, QStringLiteral("Rootmere - Sample"));
        QVERIFY(sample);

        QSettings settings;
        const QStringList groups = settings.childGroups();
        for (const char *group : {"cmnsystemsettings", "cmnpreferencehiddensettings",
                                  "cmnfilespecifichiddensettings", "systemsettings"})
            QVERIFY2(groups.contains(QLatin1String(group)), group);
        QCOMPARE(settings.value(QStringLiteral("cmnsystemsettings/firsttimerun")).toBool(), false);
        QCOMPARE(settings.value(QStringLiteral("systemsettings/persisttags")).toInt(), 2);
        QCOMPARE(CmnPreferenceHiddenSettings()->value(QStringLiteral("kept")).toInt(), 7);
        QCOMPARE(CmnFileSpecificHiddenSettings()->value(QStringLiteral("file")).value(QStringLiteral("kept")).toInt(), 8);
        // Takes the marker values out of memory again, so that they do not stay behind after this
        // test.
        CmnPreferenceHiddenSettings()->clear();
        CmnFileSpecificHiddenSettings()->clear();
        // These two groups stand for the window's own preferences: present after exit code 0,
        // absent after 1. The groups checked above are expected in both cases.
        QCOMPARE(groups.contains(QStringLiteral("miscsettings")), code == 0);
        QCOMPARE(groups.contains(QStringLiteral("mainmenuitems")), code == 0);
        // No window is left behind.
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<CMainWindow *>(widget));
    }

    // With the program's own window: the file used last has vanished; its
    // error names it, the start window comes back with the sample
    // preselected, and the sample chosen with the box ticked is what the
    // next start opens, titled as the sample.
    void vanishedFileThenTheSample()
    {
        QTemporaryDir dir;
        // The directory is real but the file is never created, so opening it fails in the
        // program's own code and not through a scripted failure.
        const QString gone = dir.filePath(QStringLiteral("vanished.ged"));
        setRecentFiles({gone});
        RtmCreateStartupStores();
        CmnGetSystemSettings().SetNamedString(CmnUpdateInfoAddressKey(), QString());
        RtmSerializeStartupGroups(true);

        // Returns the title of the first main window found, or an empty string when there is none.
        // It is meant for the exit callback, while the window is still alive.
        const auto mainWindowTitle = [] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *window = qobject_cast<CMainWindow *>(widget))
                    return window->windowTitle();
            }
            return QString();
        };
        {
            // The first showing picks the vanished file at index 0; the second, now without that
            // file, picks the sample at index 1 and ticks the box.
            StartWindowScript script({{0, false}, {1, true}});
            MessageBoxRecorder boxes;
            QString title;
            exitLoopWith(0, [&] { title = mainWindowTitle(); });
            QCOMPARE(RtmRunMainWindow(*qApp, program()), 0);
            QCOMPARE(script.shown.size(), 2);
            QCOMPARE(script.shown.at(0).choices.first(), QStringLiteral("Open the file you used last [vanished.ged]"));
            QCOMPARE(script.shown.at(0).preselected, 0);
            QCOMPARE(script.shown.at(1).choices,
                     (QStringList{QStringLiteral("Open a GEDCOM file"),
                                  QStringLiteral("Open a sample (inbuilt) GEDCOM file")}));
            QCOMPARE(script.shown.at(1).preselected, 1);
            QVERIFY(!boxes.boxes.isEmpty());
            // The message is HTML, so the path is compared in native separators and escaped. The
            // raw path would not match where the two forms differ.
            QVERIFY2(boxes.boxes.first().text.contains(CmnHtmlEscape(QDir::toNativeSeparators(gone))),
                     qPrintable(boxes.boxes.first().text));
            QCOMPARE(title, QStringLiteral("Rootmere - Sample"));
        }
        {
            // The second start has only the stored choice to go by: no start window, no error box,
            // and the sample opens directly.
            StartWindowScript script({});
            MessageBoxRecorder boxes;
            QString title;
            exitLoopWith(0, [&] { title = mainWindowTitle(); });
            QCOMPARE(RtmRunMainWindow(*qApp, program()), 0);
            QCOMPARE(script.shown.size(), 0);
            QCOMPARE(title, QStringLiteral("Rootmere - Sample"));
            QVERIFY(boxes.boxes.isEmpty());
        }
    }

    void startupStoresInOrder()
    {
        // Deleting and creating again gives every store its defaults.
        CmnGetSystemSettings().SetDontAskAgainResult(CmnStartWindowPromptId, QMessageBox::Ok);
        // A copy by value, so that it survives the deletion of the stores and can be put back at
        // the end.
        const CCmnSystemSettings saved = CmnGetSystemSettings();
        RtmDeleteStartupStores();
        // Both accessors return null between deletion and creation, so nothing may dereference
        // them in that interval.
        QVERIFY(!CmnPreferenceHiddenSettings());
        QVERIFY(!CmnFileSpecificHiddenSettings());
        RtmCreateStartupStores();
        QVERIFY(CmnPreferenceHiddenSettings());
        QVERIFY(CmnFileSpecificHiddenSettings());
        QCOMPARE(remembered(CmnStartWindowPromptId), 0);
        CmnSetSystemSettings(saved);
    }
};

// The .moc file is included after the class because Q_OBJECT is used in a .cpp file: the generated
// code needs the full class definition.
RM_TEST(TestRunApplication);
#include "tst_runapplication.moc"
