#include "tests/support/testsupport.h"

#include "foundation/cmntextfile.h"
#include "ui/cmnfiledialog.h"
#include "ui/cmnmainwindowex.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnmessagesdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

// A main window base with a message list of its own.
class MessagesWindow : public CCmnMainWindowEx
{
public:
    // Fills the list widget member of the base class, which the base's copy and save actions work
    // on. The window is the widget's parent and so deletes it.
    explicit MessagesWindow(const QStringList &lines)
    {
        m_messageList = new QListWidget(this);
        m_messageList->addItems(lines);
    }
};

// The dialog or the main window base, both holding the lines, with the
// title a warning carries.
struct Holder
{
    // Creates exactly one of the two objects. The other methods tell which one by testing messages
    // for null, so a third kind of owner would need more than this flag.
    Holder(bool dialog, const QStringList &lines)
    {
        if (dialog)
            messages.reset(new CCmnMessagesDialog(QStringLiteral("Load warnings"), lines));
        else
            window.reset(new MessagesWindow(lines));
    }
    // Calls the slot or action directly, without a button or menu, so the test reaches the same
    // code whatever starts it in the user interface.
    void Copy()
    {
        if (messages)
            messages->Slot_clicked_Copy();
        else
            window->Action_CopyMessages_Triggered();
    }
    void Save()
    {
        if (messages)
            messages->Slot_clicked_Save();
        else
            window->Action_SaveMessages_Triggered();
    }
    // The cast gives both branches of the conditional one common type; a dialog pointer and a
    // window pointer would not convert to each other.
    QWidget *Widget() const { return messages ? static_cast<QWidget *>(messages.get()) : window.get(); }
    // The save dialog's caption, and the warning's title (empty: the product name).
    QString Caption() const { return messages ? QStringLiteral("Load warnings") : QString(); }
    QString WarningTitle() const { return messages ? QStringLiteral("Load warnings") : QStringLiteral("Rootmere"); }

    // Exactly one of these two is set, and it owns the object under test until the Holder goes out
    // of scope.
    std::unique_ptr<CCmnMessagesDialog> messages;
    std::unique_ptr<MessagesWindow> window;
};

} // namespace

class TestMessagesDialog : public QObject
{
    Q_OBJECT

    QStringList m_boxTexts;
    // File dialog requests in the order they were made, so a test can check both how many there
    // were and what each one asked for.
    QList<CmnFileDialogRequest> m_requests;
    QStringList m_answers;

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the boxes, requests or answers of the one before.
    void init()
    {
        m_boxTexts.clear();
        m_requests.clear();
        m_answers.clear();
        // Records title and text joined by "|", so one string comparison covers both, and answers
        // with OK so that no box waits for a user.
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            m_boxTexts.append(box.windowTitle() + QStringLiteral("|") + box.text());
            return box.button(QMessageBox::Ok);
        });
        CmnSetFileDialogChooser([this](const CmnFileDialogRequest &request) {
            m_requests.append(request);
            return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        });
    }
    void cleanup()
    {
        CmnSetMessageBoxAnswerer();
        CmnSetFileDialogChooser();
        CmnSetDialogAnswerer();
    }

    void copy_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("copied");
        for (bool dialog : {true, false}) {
            const char *who = dialog ? "dialog" : "main window";
            // Copying an empty list is expected to replace the clipboard text with an empty one,
            // not to leave the old text there.
            QTest::addRow("%s, empty", who) << dialog << QStringList() << "";
            // The empty middle line must survive as two line breaks in a row, and markup and
            // ampersands must be copied as they are.
            QTest::addRow("%s, lines", who) << dialog << QStringList{"first <b>", "", "third & last"}
                                            << "first <b>\n\nthird & last";
        }
    }
    void copy()
    {
        QFETCH(bool, dialog);
        QFETCH(QStringList, lines);
        QFETCH(QString, copied);
        // Known text beforehand shows that Copy really replaced it; without it, the empty row
        // could pass although nothing was copied.
        QApplication::clipboard()->setText(QStringLiteral("something else"));
        Holder holder(dialog, lines);
        holder.Copy();
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    void save_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written"); // empty: nothing is written
        for (bool dialog : {true, false}) {
            const char *who = dialog ? "dialog" : "main window";
            // An empty list still produces a file, which reads back as no lines. Only the row with
            // an empty chosen name expects no file.
            QTest::addRow("%s, empty list", who) << dialog << QStringList() << "empty" << "empty.txt";
            QTest::addRow("%s, no suffix", who) << dialog << QStringList{"a", "b"} << "log" << "log.txt";
            QTest::addRow("%s, another suffix stays", who) << dialog << QStringList{"a"} << "log.csv" << "log.csv";
            QTest::addRow("%s, cancelled", who) << dialog << QStringList{"a"} << "" << "";
        }
    }
    void save()
    {
        QFETCH(bool, dialog);
        QFETCH(QStringList, lines);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QTemporaryDir folder;
        // For the cancelled row the queue stays empty, so the chooser returns an empty string.
        // Adding the empty name would give the folder's own path instead.
        if (!chosen.isEmpty())
            m_answers << folder.filePath(chosen);
        Holder holder(dialog, lines);
        holder.Save();
        // These checks hold for the cancelled rows as well: the dialog is asked for once whatever
        // the user then does.
        QCOMPARE(m_requests.size(), 1);
        QVERIFY(m_requests.first().save);
        QCOMPARE(m_requests.first().parent, holder.Widget());
        QCOMPARE(m_requests.first().caption, holder.Caption());
        QCOMPARE(m_requests.first().folder, QString());
        QCOMPARE(m_requests.first().filter, QStringLiteral("Text files (*.txt)"));
        QVERIFY(m_boxTexts.isEmpty());
        // The folder is new for each row, so its listing shows both that the expected name was
        // used and that no other file was left beside it.
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
        if (written.isEmpty())
            return;
        bool ok = false;
        QCOMPARE(CmnReadTextFileLines(folder.filePath(written), &ok), lines);
        QVERIFY(ok);
    }

    // A file that cannot be written: a warning names it, escaped, with the
    // reason; nothing is left where it was to go, and a folder of that name
    // stays a folder.
    void saveFailure_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("chosen");
        for (bool dialog : {true, false}) {
            const char *who = dialog ? "dialog" : "main window";
            // The two names carry "<", ">" and "&", so the warning only matches if the path in it
            // was escaped.
            QTest::addRow("%s, missing folder", who) << dialog << "missing <folder>/log.txt";
            QTest::addRow("%s, a folder of that name", who) << dialog << "taken & used.txt";
        }
    }
    void saveFailure()
    {
        QFETCH(bool, dialog);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        // Made for both rows, so the last check, that this folder is still a folder, holds
        // whichever path was chosen.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken & used.txt")));
        const QString path = folder.filePath(chosen);
        m_answers << path;
        Holder holder(dialog, {QStringLiteral("a line")});
        holder.Save();
        QCOMPARE(m_boxTexts.size(), 1);
        const QString escaped = path.toHtmlEscaped();
        // Follows the "title|text" form recorded in init(). The reason after the colon depends on
        // the system, so the test only asks that there is some text after this prefix.
        const QString prefix = holder.WarningTitle() + QStringLiteral("|Failed to write '") + escaped + QStringLiteral("': ");
        QVERIFY2(m_boxTexts.first().startsWith(prefix), qPrintable(m_boxTexts.first()));
        QVERIFY2(m_boxTexts.first().size() > prefix.size(), "the reason is given");
        // isFile() is false both for a path that does not exist and for a folder, so one check
        // fits both rows.
        QVERIFY(!QFileInfo(path).isFile());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("taken & used.txt"))).isDir());
    }

    // The dialog as the user sees it: the list, Copy, Save and Close.
    void dialogShowsTheList()
    {
        CCmnMessagesDialog dialog(QStringLiteral("Load warnings"), {"one", "two"});
        QStringList rows;
        QStringList buttons;
        // Runs in place of the user while Exec() is under way: it gathers the rows and button
        // texts, clicks Copy, and returns the result the dialog is to end with. The comparisons
        // wait until Exec() has returned.
        CmnSetDialogAnswerer([&](QDialog &) {
            for (int i = 0; i < dialog.ListWidget()->count(); ++i)
                rows << dialog.ListWidget()->item(i)->text();
            // Ampersands are removed so that the comparison does not depend on which letter of a
            // button is its mnemonic.
            for (QAbstractButton *button : dialog.ButtonBox()->buttons())
                buttons << button->text().remove(QLatin1Char('&'));
            dialog.CopyButton()->click();
            return int(QDialog::Rejected);
        });
        // With the clipboard empty, the text found at the end can only come from the Copy click
        // inside the answerer.
        QApplication::clipboard()->clear();
        dialog.Exec();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Load warnings"));
        QCOMPARE(rows, QStringList({"one", "two"}));
        // Sorted because the order of the buttons in the box is not what is tested here.
        buttons.sort();
        QCOMPARE(buttons, QStringList({"Close", "Copy", "Save..."}));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("one\ntwo"));
    }
};

RM_TEST(TestMessagesDialog);
#include "tst_messagesdialog.moc"
