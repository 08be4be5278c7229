/*
 * Tests CCmnTransferContext, which copies a value into a control when built with Load and back out
 * of it when built with Store. A typical test fills a control, runs one transfer and then checks
 * three results: the returned bool, the value afterwards and the message the user would have seen.
 * Messages reach the tests through an answerer that init() installs. It records each box in
 * m_seen, runs m_onMessage if one is set, and then presses the button chosen in m_answer. A test
 * that cares about the state at that moment must therefore set m_watched, m_answer or m_onMessage
 * before it starts the transfer.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnclock.h"
#include "foundation/cmndate.h"
#include "ui/cmndialog.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmntabdialog.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QTemporaryDir>

#include <climits>
#include <cmath>

namespace {

using Ctx = CCmnTransferContext;

// What the user saw when a box came up, and how things stood at that moment.
struct Seen
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget *parent = nullptr;
    QWidget *focus = nullptr; // the focus widget of the control's window
    // This and focus are filled in only when a test has set m_watched; otherwise they keep their
    // defaults.
    QString selectedText;
};

// A tab page with a single line edit. The edit pointer stays null until CreateControls() has run,
// so a test has to call that before it uses the edit.
class TabPage : public CCmnTab
{
public:
    void CreateControls() override
    {
        edit = new CCmnLineEdit;
        m_layout->addWidget(edit);
        FinishLayout();
    }
    CCmnLineEdit *edit = nullptr;
};

} // namespace

// Functions whose names end in _data supply the rows for the test of the same name. In those tests
// QTEST compares a result with the column named in its second argument, which is why some columns
// are never fetched by hand.
class TestTransfer : public QObject
{
    Q_OBJECT

    QList<Seen> m_seen;
    // The standard button the answerer presses. It has to be a button the box really has, because
    // QMessageBox::button() returns null for one that is absent.
    int m_answer = QMessageBox::Ok;
    // A QPointer because the watched edit usually belongs to the test function and dies with it;
    // the pointer then turns null by itself instead of dangling until the next init().
    QPointer<QLineEdit> m_watched;
    // Runs while the box is up, after its snapshot was stored and before it is answered. The tests
    // assign lambdas that capture their own locals by reference, so it must not outlive the test;
    // init() clears it.
    std::function<void()> m_onMessage;

    // With nothing recorded this gives a default Seen, whose text is a null string. Comparing
    // lastSeen().text with QString() is thus the way a row says that no message is expected.
    Seen lastSeen() const { return m_seen.isEmpty() ? Seen() : m_seen.last(); }

private slots:
    // Qt Test calls this before each test function and again before each data row, so counts such
    // as m_seen.size() start from zero for every row.
    void init()
    {
        m_seen.clear();
        m_answer = QMessageBox::Ok;
        m_watched = nullptr;
        m_onMessage = nullptr;
        // Pins today's date, which the date messages use as their example. Day 29 cannot be taken
        // for a month, so the expected texts show whether the day or the month comes first.
        CmnSetTodayOverride(QDate(2024, 2, 29));
        // The lambda captures this and is held outside the object, so cleanup() has to take it out
        // again.
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            Seen seen;
            seen.text = box.text();
            seen.title = box.windowTitle();
            seen.icon = box.icon();
            seen.parent = box.parentWidget();
            if (m_watched) {
                // Asks the edit's own window for its focus widget, because that is remembered even
                // when the window is not shown or active; the application-wide focus widget would
                // be null then.
                seen.focus = m_watched->window()->focusWidget();
                seen.selectedText = m_watched->selectedText();
            }
            m_seen.append(seen);
            if (m_onMessage)
                m_onMessage();
            return box.button(QMessageBox::StandardButton(m_answer));
        });
    }
    // Qt Test runs this even when the test function failed, so neither the answerer nor the fixed
    // date leaks into the next test.
    void cleanup()
    {
        CmnSetMessageBoxAnswerer();
        CmnSetTodayOverride();
    }

    // The here text is used when there is no label or no box text to put it in. Otherwise the
    // label replaces %1 in the box text. A note, if given, follows as a second paragraph.
    void composeMessage_data()
    {
        QTest::addColumn<QString>("here");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("message");
        QTest::newRow("no label") << "Here" << "In the '%1' box" << QString() << QString() << "<p>Here</p>";
        QTest::newRow("label") << "Here" << "In the '%1' box" << "Width" << QString() << "<p>In the 'Width' box</p>";
        QTest::newRow("no box text") << "Here" << QString() << "Width" << QString() << "<p>Here</p>";
        QTest::newRow("plain note") << "Here" << QString() << QString() << "Note" << "<p>Here</p><p>Note</p>";
        // A note that already comes as a paragraph must not be wrapped in a second one, so this
        // row expects the same message as the plain note above.
        QTest::newRow("paragraph note") << "Here" << QString() << QString() << "<p>Note</p>"
                                        << "<p>Here</p><p>Note</p>";
        // The label is quoted as the user reads it on screen: the single ampersand marks a
        // shortcut key and vanishes, the doubled one stands for a real ampersand, and that one is
        // then escaped because the message is rich text.
        QTest::newRow("label as read") << "Here" << "In the '%1' box" << "&Size && weight" << QString()
                                       << "<p>In the 'Size &amp; weight' box</p>";
    }
    void composeMessage()
    {
        QFETCH(QString, here);
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(QString, note);
        QTEST(Ctx::ComposeMessage(here, box, label, note), "message");
    }

    // The value starts as 'z' in every row, so a stored code of z means that the failed transfer
    // left the variable alone.
    void storeChar_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("lenient");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("stored"); // the character's code after the call
        QTest::addColumn<QString>("message");
        const int z = 'z';
        const QString single = QStringLiteral("<p>A single character is required in the 'Separator' box</p>");
        QTest::newRow("required, two") << int(Ctx::Required) << false << "ab" << false << z << single;
        // Optional and lenient both turn off the length check, and the first of the typed
        // characters is then taken: "ab" stores 'a'.
        QTest::newRow("optional, two") << int(Ctx::Optional) << false << "ab" << true << int('a') << QString();
        QTest::newRow("lenient, two") << int(Ctx::Required) << true << "ab" << true << int('a') << QString();
        // The wording changes with the flag. Without Required an empty box is acceptable, so the
        // message says at most one character rather than exactly one.
        QTest::newRow("not required, two")
            << 0 << false << "ab" << false << z
            << "<p>At most a single character is required in the 'Separator' box</p>";
        QTest::newRow("required, empty") << int(Ctx::Required) << false << "" << false << z << single;
        // An empty box that is not required stores the null character, code 0, instead of keeping
        // the old 'z'.
        QTest::newRow("not required, empty") << 0 << false << "" << true << 0 << QString();
        // The user types two characters here, a backslash and an n. The flag makes them count as
        // one line feed, so the single-character check passes.
        QTest::newRow("line feed escape") << int(Ctx::EscapeLineFeed) << false << "\\n" << true << int('\n')
                                          << QString();
        // Without the escape flag the same input is just two characters. Optional keeps the first,
        // the backslash, while the required row below rejects the pair.
        QTest::newRow("backslash n without the flag, optional")
            << int(Ctx::Optional) << false << "\\n" << true << int('\\') << QString();
        QTest::newRow("backslash n without the flag, required")
            << int(Ctx::Required) << false << "\\n" << false << z << single;
        QTest::newRow("return escape") << int(Ctx::EscapeReturn) << false << "\\r" << true << int('\r') << QString();
        QTest::newRow("tab escape") << int(Ctx::EscapeTab) << false << "\\t" << true << int('\t') << QString();
        // Trimming happens before the characters are counted: three typed characters shrink to the
        // one semicolon.
        QTest::newRow("trimmed") << int(Ctx::Trim | Ctx::Required) << false << " ; " << true << int(';')
                                 << QString();
    }
    void storeChar()
    {
        QFETCH(int, flags);
        QFETCH(bool, lenient);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CCmnLineEdit edit;
        edit.setText(typed);
        m_watched = &edit;
        Ctx context(Ctx::Store);
        context.lenient = lenient;
        QChar value = QLatin1Char('z');
        QTEST(context.TransferChar(value, &edit, flags, QStringLiteral("Separator")), "ok");
        QTEST(int(value.unicode()), "stored");
        QCOMPARE(lastSeen().text, message);
        // A failure must come with exactly one warning, and the offending text must already be
        // selected and focused when the box appears, so that the user can type over it once the
        // box is closed.
        if (!message.isEmpty()) {
            QCOMPARE(m_seen.size(), 1);
            QCOMPARE(lastSeen().icon, QMessageBox::Warning);
            QCOMPARE(lastSeen().selectedText, typed);
            QCOMPARE(lastSeen().focus, &edit);
        }
    }

    // Load direction. A null character shows as an empty box, and so does a line feed when its
    // escape flag is missing. With the matching flag a control character shows as its
    // two-character escape, while a printable character is unaffected by the flag.
    void loadChar_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << 0 << 0 << "";
        QTest::newRow("line feed escaped") << int(Ctx::EscapeLineFeed) << int('\n') << "\\n";
        QTest::newRow("line feed without the flag") << 0 << int('\n') << "";
        QTest::newRow("tab escaped") << int(Ctx::EscapeTab) << int('\t') << "\\t";
        QTest::newRow("return escaped") << int(Ctx::EscapeReturn) << int('\r') << "\\r";
        QTest::newRow("printable") << int(Ctx::EscapeLineFeed) << int(';') << ";";
    }
    void loadChar()
    {
        QFETCH(int, flags);
        QFETCH(int, code);
        CCmnLineEdit edit;
        // Text left over from before, so that the rows expecting an empty box prove that Load
        // clears it.
        edit.setText(QStringLiteral("old"));
        QChar value(code);
        QVERIFY(Ctx(Ctx::Load).TransferChar(value, &edit, flags));
        QTEST(edit.text(), "shown");
    }

    // The variable starts at 3 and the fallback for text that is no number is 99, so the stored
    // column tells the outcomes apart: 3 is untouched, 99 is the fallback, and anything else came
    // from the typed text. A failed integer transfer leaves the variable at 3.
    void storeInt_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("message");
        // Limits apply by themselves only when the minimum lies below the maximum. With 1 and 0
        // there is no range, so -5 is accepted.
        QTest::newRow("min above max: no limit") << 0 << 1 << 0 << "-5" << true << -5 << QString();
        // CheckMinimum and CheckMaximum force their one limit even when the pair forms no range:
        // -5 fails against the minimum 1, and in the next row 7 fails against the maximum 0.
        QTest::newRow("min above max, minimum asked")
            << int(Ctx::CheckMinimum) << 1 << 0 << "-5" << false << 3
            << "<p>Minimum value 1 expected in the 'Count' box</p>";
        QTest::newRow("min above max, maximum asked")
            << int(Ctx::CheckMaximum) << 1 << 0 << "7" << false << 3
            << "<p>Maximum value 0 expected in the 'Count' box</p>";
        QTest::newRow("below the range") << 0 << 1 << 10 << "0" << false << 3
                                         << "<p>Minimum value 1 expected in the 'Count' box</p>";
        QTest::newRow("above the range") << 0 << 1 << 10 << "11" << false << 3
                                         << "<p>Maximum value 10 expected in the 'Count' box</p>";
        QTest::newRow("in range, blanks around") << 0 << 1 << 10 << " 10 " << true << 10 << QString();
        // Optional skips the range check but still stores what was typed, so 50 gets through a
        // range of 1 to 10.
        QTest::newRow("optional beyond the range") << int(Ctx::Optional) << 1 << 10 << "50" << true << 50 << QString();
        // The fallback is not checked against the limits: 99 is stored and accepted although the
        // range ends at 10.
        QTest::newRow("not a number, not required") << 0 << 1 << 10 << "ten" << true << 99 << QString();
        QTest::newRow("not a number, required") << int(Ctx::Required) << 1 << 10 << "ten" << false << 3
                                                << "<p>A value is required in the 'Count' box</p>";
        QTest::newRow("empty, required") << int(Ctx::Required) << 1 << 10 << "" << false << 3
                                         << "<p>A value is required in the 'Count' box</p>";
        // A number too large for an int is held at the nearest int limit rather than wrapped or
        // treated as text. The limits 0 and 0 count as no limit, so INT_MAX is stored.
        QTest::newRow("beyond 32 bits, no limit") << 0 << 0 << 0 << "9999999999" << true << INT_MAX << QString();
        // Too small for an int, this is still read as a number below the range, so the message
        // names the minimum instead of asking for a value.
        QTest::newRow("beyond 32 bits, limited") << 0 << 1 << 10 << "-9999999999" << false << 3
                                                 << "<p>Minimum value 1 expected in the 'Count' box</p>";
    }
    void storeInt()
    {
        QFETCH(int, flags);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, typed);
        CCmnLineEdit edit;
        edit.setText(typed);
        int value = 3;
        Ctx context(Ctx::Store);
        QTEST(context.TransferInt(value, &edit, flags, 99, minimum, maximum, QStringLiteral("Count")), "ok");
        QTEST(value, "stored");
        QTEST(lastSeen().text, "message");
    }

    // Without a label the message cannot name the box, so it says "here". The typed 0 lies below
    // the minimum 5.
    void intWithoutLabel()
    {
        CCmnLineEdit edit;
        edit.setText(QStringLiteral("0"));
        int value = 3;
        QVERIFY(!Ctx(Ctx::Store).TransferInt(value, &edit, 0, 0, 5, 10));
        QCOMPARE(lastSeen().text, QStringLiteral("<p>Minimum value 5 expected here</p>"));
    }

    // Every row uses a starting value of 7.0, a fallback of 1.0, the range 0.5 to 10.0 and two
    // decimals. The decimals also shape the limits quoted in the messages, so 0.5 appears as 0.50.
    void storeReal_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("message");
        const QString width = QStringLiteral("Width");
        // Unlike TransferInt, the real version writes the number before it checks the range: the
        // call fails, yet the variable now holds 0.25 instead of 7.0. The row with 12 does the
        // same at the upper end.
        QTest::newRow("below the minimum") << 0 << "0.25" << width << false << 0.25
                                           << "<p>Please enter at least 0.50 in the 'Width' box</p>";
        QTest::newRow("below the minimum, no label") << 0 << "0.25" << QString() << false << 0.25
                                                     << "<p>Please enter at least 0.50 in this box</p>";
        QTest::newRow("above the maximum") << 0 << "12" << width << false << 12.0
                                           << "<p>Please enter at most 10.00 in the 'Width' box</p>";
        QTest::newRow("in range") << 0 << " 2.5 " << width << true << 2.5 << QString();
        QTest::newRow("not a number, not required") << 0 << "wide" << width << true << 1.0 << QString();
        // Here no number was read at all, so nothing is written and the variable keeps its 7.0.
        QTest::newRow("not a number, required") << int(Ctx::Required) << "wide" << width << false << 7.0
                                                << "<p>A value is required in the 'Width' box</p>";
        QTest::newRow("optional below the minimum") << int(Ctx::Optional) << "0.25" << width << true << 0.25
                                                    << QString();
    }
    void storeReal()
    {
        QFETCH(int, flags);
        QFETCH(QString, typed);
        QFETCH(QString, label);
        CCmnLineEdit edit;
        edit.setText(typed);
        double value = 7.0;
        QTEST(Ctx(Ctx::Store).TransferReal(value, &edit, flags, 1.0, 0.5, 10.0, label, 2), "ok");
        QTEST(value, "stored");
        QTEST(lastSeen().text, "message");
    }

    // Texts the number parser takes for infinities and "not a number" are no
    // amount: they go the way of any other text that is not a number, with
    // limits or without, typed or loaded and left alone.
    void storeRealNotANumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("limits");
        // Five texts, each with both settings of required and of limits, give 20 rows. The blanks
        // around the last one check that trimming does not open a way round the rule.
        for (const char *typed : {"nan", "inf", "-inf", "NaN", " +inf "}) {
            for (const bool required : {false, true}) {
                for (const bool limits : {false, true}) {
                    QTest::addRow("%s, %s, %s", typed, required ? "required" : "not required",
                                  limits ? "limits" : "no limits")
                        << QString::fromLatin1(typed) << required << limits;
                }
            }
        }
    }
    // Runs the rule twice: first with the text typed into the edit, then with the same non-finite
    // number loaded into a fresh edit and stored straight back.
    void storeRealNotANumber()
    {
        QFETCH(QString, typed);
        QFETCH(bool, required);
        QFETCH(bool, limits);
        const int flags = required ? int(Ctx::Required) : 0;
        // Equal limits of 0 and 0 switch the range check off, as they do for integers.
        const double minimum = limits ? 0.5 : 0.0;
        const double maximum = limits ? 10.0 : 0.0;
        const QString expectedMessage =
            required ? QStringLiteral("<p>A value is required in the 'Width' box</p>") : QString();

        CCmnLineEdit edit;
        edit.setText(typed);
        double value = 7.0;
        QCOMPARE(Ctx(Ctx::Store).TransferReal(value, &edit, flags, 1.0, minimum, maximum, QStringLiteral("Width"), 2),
                 !required);
        // Required leaves the variable at 7.0; otherwise the fallback 1.0 replaces it.
        QCOMPARE(value, required ? 7.0 : 1.0);
        QCOMPARE(lastSeen().text, expectedMessage);

        // The same value come from the store, shown and left untouched.
        m_seen.clear();
        CCmnLineEdit loaded;
        double stored = typed.trimmed().toDouble();
        // Makes sure the parser really yields an infinity or a NaN for this text. If it gave 0
        // instead, the second half would be testing an ordinary number.
        QVERIFY(!std::isfinite(stored));
        QVERIFY(Ctx(Ctx::Load).TransferReal(stored, &loaded, flags, 1.0, minimum, maximum, QStringLiteral("Width"), 2));
        // An untouched edit normally returns the value it was loaded with, but a non-finite one is
        // the exception: it is refused when required and replaced by the fallback 1.0 when not.
        QCOMPARE(Ctx(Ctx::Store).TransferReal(stored, &loaded, flags, 1.0, minimum, maximum, QStringLiteral("Width"), 2),
                 !required);
        if (!required)
            QCOMPARE(stored, 1.0);
        QCOMPARE(lastSeen().text, expectedMessage);
    }

    // The changed column says whether the date moved away from its starting point of 1 January
    // 1900. Only the row with a real date does that; neither an accepted empty box nor a rejected
    // text may touch it.
    void storeDate_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("message");
        const QString dayFirst = QStringLiteral("[[dd/]mm/]yyyy");
        QTest::newRow("empty, not required keeps its date") << 0 << dayFirst << "" << true << false << QString();
        QTest::newRow("a date") << 0 << dayFirst << "05/03/1990" << true << true << QString();
        QTest::newRow("empty, required") << int(Ctx::Required) << dayFirst << "" << false << false
                                         << "<p>Please enter a correctly formatted date, e.g. '29/02/2024', in the "
                                            "'Born' box</p>";
        // Text that is no date fails even without Required; that flag only decides about an empty
        // box. Optional, in the row after next, lets such text pass but still leaves the date as
        // it was.
        QTest::newRow("no date") << 0 << dayFirst << "soon" << false << false
                                 << "<p>Please enter a correctly formatted date, e.g. '29/02/2024', in the 'Born' "
                                    "box</p>";
        QTest::newRow("no date, optional") << int(Ctx::Optional) << dayFirst << "soon" << true << false << QString();
        // With no format given, the user's own input format applies, which storeDate() sets to
        // month first. The example date follows it, and the message gains a note on where to
        // change the format, quoting it without its brackets.
        QTest::newRow("no date in the user's format")
            << 0 << QString() << "soon" << false << false
            << "<p>Please enter a correctly formatted date, e.g. '02/29/2024', in the 'Born' box</p><p>NOTE: To "
               "change the date input format use <b>Preferences</b> (on the <b>File</b> menu). The current date "
               "format is 'mm/dd/yyyy'</p>";
    }
    void storeDate()
    {
        QFETCH(int, flags);
        QFETCH(QString, format);
        QFETCH(QString, typed);
        QFETCH(bool, changed);
        // The input format is a global setting. It is put back right after the transfer and before
        // any check, because a failing check returns from the function at once and would leave the
        // changed format to later tests.
        const QString saved = CmnGetSystemSettings().inputDateFormat;
        CmnGetSystemSettings().inputDateFormat = QStringLiteral("[mm/[dd/]]yyyy");
        CCmnLineEdit edit;
        edit.setText(typed);
        CCmnDate value;
        value.SetGregorian(1, 1, 1900);
        const CCmnDate before = value;
        const bool ok = Ctx(Ctx::Store).TransferDate(value, &edit, flags, format, QStringLiteral("Born"));
        CmnGetSystemSettings().inputDateFormat = saved;
        QTEST(ok, "ok");
        QCOMPARE(value != before, changed);
        if (changed) {
            CCmnDate expected;
            // The arguments are day, month, year, so this is 5 March, the day-first reading of
            // 05/03/1990. A mix-up of day and month would give 3 May.
            expected.SetGregorian(5, 3, 1990);
            QCOMPARE(value, expected);
        }
        QTEST(lastSeen().text, "message");
    }

    void loadDate()
    {
        CCmnLineEdit edit;
        CCmnDate date;
        date.SetGregorian(5, 3, 1990);
        QVERIFY(Ctx(Ctx::Load).TransferDate(date, &edit, Ctx::SelectAll, QStringLiteral("[[dd/]mm/]yyyy")));
        QCOMPARE(edit.text(), QStringLiteral("05/03/1990"));
        QCOMPARE(edit.selectedText(), edit.text());
        // A date that was never set must load as an empty box. The same edit is reused, so the
        // text of the first date has to be cleared.
        CCmnDate none;
        QVERIFY(Ctx(Ctx::Load).TransferDate(none, &edit, 0, QStringLiteral("[[dd/]mm/]yyyy")));
        QCOMPARE(edit.text(), QString());
    }

    // The edit holds three blanks and Trim is always added, so each row stores an empty string.
    // The rows differ only in whether that is accepted and, if not, how the missing entry is
    // named.
    void lineEditRequired_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("lenient");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::newRow("lenient") << int(Ctx::Required) << true << true << QString();
        // Optional wins when it is combined with Required.
        QTest::newRow("optional") << int(Ctx::Required | Ctx::Optional) << false << true << QString();
        QTest::newRow("not required") << 0 << false << true << QString();
        QTest::newRow("text") << int(Ctx::Required) << false << false << "<p>The 'Title' box must be filled in</p>";
        // The kind of path only changes the wording here: the empty entry is reported as a missing
        // name, not as a file that cannot be found.
        QTest::newRow("file") << int(Ctx::Required | Ctx::ExistingFile) << false << false
                              << "<p>A file name is required in the 'Title' box</p>";
        QTest::newRow("folder") << int(Ctx::Required | Ctx::ExistingFolder) << false << false
                                << "<p>A folder name is required in the 'Title' box</p>";
    }
    void lineEditRequired()
    {
        QFETCH(int, flags);
        QFETCH(bool, lenient);
        CCmnLineEdit edit;
        edit.setText(QStringLiteral("   "));
        QString value = QStringLiteral("old");
        Ctx context(Ctx::Store);
        context.lenient = lenient;
        QTEST(context.TransferLineEdit(value, &edit, flags | Ctx::Trim, QStringLiteral("Title")), "ok");
        QCOMPARE(value, QString()); // written before it is checked
        QTEST(lastSeen().text, "message");
    }

    // An answer of 0 marks the rows in which no question may come up. In the others the path is
    // doubtful but the user decides: Yes makes the transfer succeed and No makes it fail.
    void lineEditPaths_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("entry"); // "file", "folder" or "missing"
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("question"); // %1: the path
        const int file = Ctx::ExistingFile, folder = Ctx::ExistingFolder;
        QTest::newRow("file field, a file") << file << "file" << 0 << true << QString();
        QTest::newRow("file field, a folder, No") << file << "folder" << int(QMessageBox::No) << false
                                                  << "%1 is a folder, but a file name is expected";
        QTest::newRow("file field, a folder, Yes") << file << "folder" << int(QMessageBox::Yes) << true
                                                   << "%1 is a folder, but a file name is expected";
        QTest::newRow("file field, missing") << file << "missing" << int(QMessageBox::No) << false
                                             << "File %1 not found (or cannot be accessed)";
        QTest::newRow("folder field, a folder") << folder << "folder" << 0 << true << QString();
        QTest::newRow("folder field, a file") << folder << "file" << int(QMessageBox::No) << false
                                              << "%1 is a file, but a folder name is expected";
        QTest::newRow("folder field, missing") << folder << "missing" << int(QMessageBox::Yes) << true
                                               << "Folder %1 not found (or cannot be accessed)";
        // Optional suppresses the check altogether, so a missing file raises no question.
        QTest::newRow("file field, optional") << int(file | Ctx::Optional) << "missing" << 0 << true << QString();
    }
    void lineEditPaths()
    {
        QFETCH(int, flags);
        QFETCH(QString, entry);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Opening for writing is what creates the file; it stays empty. The temporary folder is
        // deleted with everything in it when dir goes out of scope.
        QFile plain(dir.filePath(QStringLiteral("a.ged")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString path = entry == QLatin1String("file")     ? plain.fileName()
                             : entry == QLatin1String("folder") ? dir.path()
                                                                : dir.filePath(QStringLiteral("none.ged"));

        // The dialog provides both the title and the parent of the question box, which the checks
        // further down compare. It also owns the edit created in it.
        CCmnDialogEx dialog;
        dialog.setWindowTitle(QStringLiteral("Export"));
        auto *edit = new CCmnLineEdit(&dialog);
        edit->setText(path);
        m_watched = edit;
        m_answer = answer;
        QString value;
        Ctx context(Ctx::Store, &dialog);
        QTEST(context.TransferLineEdit(value, edit, flags, QStringLiteral("File")), "ok");
        // The path is written whatever the user answers, so even after No the variable holds the
        // new text; a caller has to go by the returned bool.
        QCOMPARE(value, path);
        if (question.isEmpty()) {
            QVERIFY(m_seen.isEmpty());
            return;
        }
        QCOMPARE(m_seen.size(), 1);
        const Seen seen = lastSeen();
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.title, QStringLiteral("Export"));
        QCOMPARE(seen.parent, &dialog);
        QVERIFY2(seen.text.contains(question.arg(path)), qPrintable(seen.text));
        QVERIFY(seen.text.contains(QLatin1String("Do you wish to continue anyway?")));
        // Focus and selection have to be in place while the question is up, just as for a plain
        // warning, so that after No the user is already at the entry to correct.
        QCOMPARE(seen.focus, edit);
        QCOMPARE(seen.selectedText, path);
    }

    // The variable keeps forward slashes while the box shows the platform's own: on Windows
    // a/b/c.txt appears with backslashes. Storing with the same flag must turn them back, or the
    // saved path would depend on the platform.
    void lineEditSeparatorsAndSelection()
    {
        CCmnLineEdit edit;
        QString value = QStringLiteral("a/b/c.txt");
        QVERIFY(Ctx(Ctx::Load).TransferLineEdit(value, &edit, Ctx::NativeSeparators | Ctx::SelectAll));
        QCOMPARE(edit.text(), QDir::toNativeSeparators(value));
        QCOMPARE(edit.selectedText(), edit.text());
        QString back;
        QVERIFY(Ctx(Ctx::Store).TransferLineEdit(back, &edit, Ctx::NativeSeparators));
        QCOMPARE(back, value);
    }

    // A control the user did not touch gives back exactly what it was loaded
    // with; a control the user changed gives what it shows.
    void untouchedControlsKeepTheirValue()
    {
        // One decimal cannot show 0.15, so reading the box back would lose a digit. As the box
        // still shows what Load put there, Store returns the full 0.15. Once the box is set to
        // 0.3, its own value counts.
        CCmnDoubleSpinBox spin;
        double size = 0.15;
        QVERIFY(Ctx(Ctx::Load).TransferDoubleSpinBox(size, &spin, 1));
        QCOMPARE(spin.decimals(), 1);
        QVERIFY(Ctx(Ctx::Store).TransferDoubleSpinBox(size, &spin));
        QCOMPARE(size, 0.15);
        spin.setValue(0.3);
        QVERIFY(Ctx(Ctx::Store).TransferDoubleSpinBox(size, &spin));
        QCOMPARE(size, 0.3);

        // The same rule for a width kept as text with its unit: "0.15em" survives a box with one
        // decimal, and a changed box writes its number followed by the suffix.
        CCmnDoubleSpinBox em;
        em.setSuffix(QStringLiteral("em"));
        em.setDecimals(1);
        QString emText = QStringLiteral("0.15em");
        QVERIFY(Ctx(Ctx::Load).TransferDoubleSpinBoxText(emText, &em));
        QVERIFY(Ctx(Ctx::Store).TransferDoubleSpinBoxText(emText, &em));
        QCOMPARE(emText, QStringLiteral("0.15em"));
        em.setValue(2.5);
        QVERIFY(Ctx(Ctx::Store).TransferDoubleSpinBoxText(emText, &em));
        QCOMPARE(emText, QStringLiteral("2.5em"));

        // A line edit loaded with one decimal keeps the hidden digits too. Here the last argument
        // sets the decimals, and the range is 0 to 1.
        CCmnLineEdit real;
        double ratio = 0.15;
        QVERIFY(Ctx(Ctx::Load).TransferReal(ratio, &real, 0, 0, 0, 1, QString(), 1));
        QVERIFY(Ctx(Ctx::Store).TransferReal(ratio, &real, 0, 0, 0, 1, QString(), 1));
        QCOMPARE(ratio, 0.15);

        // The limit of the rule: 150 does not fit a box that ends at 100, so even an untouched box
        // gives back 100 and not the loaded number.
        CCmnSpinBox count;
        count.setRange(0, 100);
        int many = 150;
        QVERIFY(Ctx(Ctx::Load).TransferSpinBox(many, &count));
        QVERIFY(Ctx(Ctx::Store).TransferSpinBox(many, &count));
        QCOMPARE(many, 100);
        count.setValue(20);
        QVERIFY(Ctx(Ctx::Store).TransferSpinBox(many, &count));
        QCOMPARE(many, 20);
    }

    // A stored number the box cannot reach is shown at the nearest end of
    // the range and given back so; one inside the range keeps its digits.
    void outOfRangeNumbersComeBackClamped_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("result");
        QTest::newRow("below") << "0.05" << "0.1" << "0.1";
        QTest::newRow("above") << "150" << "100.0" << "100";
        // The double nearest to 0.15 lies slightly below it, so one decimal shows 0.1. The value
        // is inside the range and therefore comes back with both digits.
        QTest::newRow("more decimals, in range") << "0.15" << "0.1" << "0.15";
        // The end of the range counts as inside it.
        QTest::newRow("at the top") << "100" << "100.0" << "100";
    }
    void outOfRangeNumbersComeBackClamped()
    {
        QFETCH(QString, stored);
        QFETCH(QString, result);
        CCmnDoubleSpinBox spin;
        spin.setRange(0.1, 100);
        spin.setDecimals(1);
        double number = stored.toDouble();
        QVERIFY(Ctx(Ctx::Load).TransferDoubleSpinBox(number, &spin));
        QTEST(spin.text(), "shown");
        QVERIFY(Ctx(Ctx::Store).TransferDoubleSpinBox(number, &spin));
        QCOMPARE(number, result.toDouble());

        // The suffix is added only now because the shown column, compared above, holds the bare
        // number.
        spin.setSuffix(QStringLiteral("em"));
        QString text = stored + QStringLiteral("em");
        QVERIFY(Ctx(Ctx::Load).TransferDoubleSpinBoxText(text, &spin));
        QVERIFY(Ctx(Ctx::Store).TransferDoubleSpinBoxText(text, &spin));
        const bool inRange = stored.toDouble() >= 0.1 && stored.toDouble() <= 100;
        // In range, the text comes back exactly as stored, so "100em" does not become "100.0em".
        // Out of range, the box's own text replaces it: "150em" turns into "100.0em".
        QCOMPARE(text, inRange ? stored + QStringLiteral("em") : spin.text());

        CCmnSpinBox count;
        count.setRange(1, 100);
        // The integer box sees only the whole part: 0.05 and 0.15 both become 0 and are raised to
        // the minimum 1, while 150 is lowered to 100.
        int whole = int(stored.toDouble());
        QVERIFY(Ctx(Ctx::Load).TransferSpinBox(whole, &count));
        QVERIFY(Ctx(Ctx::Store).TransferSpinBox(whole, &count));
        QCOMPARE(whole, qBound(1, int(stored.toDouble()), 100));
    }

    // A text that holds no number keeps its text: there is nothing to clamp.
    void emTextWithoutANumberStays()
    {
        CCmnDoubleSpinBox em;
        em.setRange(0.1, 100);
        em.setSuffix(QStringLiteral("em"));
        // Three ways to have no number: nothing at all, a word before the suffix, and a word
        // without the suffix. The loop variable is a copy because the transfer writes into it;
        // stored keeps the text to compare with.
        for (QString text : {QString(), QStringLiteral("autoem"), QStringLiteral("wide")}) {
            const QString stored = text;
            QVERIFY(Ctx(Ctx::Load).TransferDoubleSpinBoxText(text, &em));
            QVERIFY(Ctx(Ctx::Store).TransferDoubleSpinBoxText(text, &em));
            QCOMPARE(text, stored);
        }
    }

    // An em width is pasted into the pages' CSS, so it is stored with a
    // decimal point even where the box shows a decimal comma.
    void emTextKeepsItsPointInAnyLocale()
    {
        CCmnDoubleSpinBox em;
        em.setLocale(QLocale(QLocale::German, QLocale::Germany));
        em.setRange(0.1, 100);
        em.setDecimals(1);
        em.setSuffix(QStringLiteral("em"));
        // Above the maximum on purpose, so that Store has to write a new text instead of returning
        // the loaded one. That is the moment a decimal comma could slip in: the box shows 100,0em,
        // but 100.0em has to be stored.
        QString text = QStringLiteral("150em");
        QVERIFY(Ctx(Ctx::Load).TransferDoubleSpinBoxText(text, &em));
        QCOMPARE(em.text(), QStringLiteral("100,0em"));
        QVERIFY(Ctx(Ctx::Store).TransferDoubleSpinBoxText(text, &em));
        QCOMPARE(text, QStringLiteral("100.0em"));
        // The second way to a newly written text is a changed box, and it needs the decimal point
        // just as much.
        em.setValue(12.5);
        QVERIFY(Ctx(Ctx::Store).TransferDoubleSpinBoxText(text, &em));
        QCOMPARE(text, QStringLiteral("12.5em"));
    }

    // The rows hold the data 10, 20 and 30. A stored value that matches none of them shows the
    // first row, yet it must not be overwritten merely because the dialog was opened and accepted.
    void comboBoxByData_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shownRow");
        QTest::addColumn<int>("pickRow"); // -1: untouched
        QTest::addColumn<int>("result");
        QTest::newRow("known value, untouched") << 20 << 1 << -1 << 20;
        QTest::newRow("unknown value shows the first row") << 25 << 0 << -1 << 25;
        QTest::newRow("unknown value, then a row picked") << 25 << 0 << 2 << 30;
        // Choosing the row that is already shown changes nothing in the box, so it counts as
        // untouched: 25 comes back, not the 10 belonging to that row.
        QTest::newRow("unknown value, first row picked again") << 25 << 0 << 0 << 25;
    }
    void comboBoxByData()
    {
        QFETCH(int, stored);
        QFETCH(int, pickRow);
        CCmnComboBox combo;
        combo.addItem(QStringLiteral("ten"), 10);
        combo.addItem(QStringLiteral("twenty"), 20);
        combo.addItem(QStringLiteral("thirty"), 30);
        int value = stored;
        QVERIFY(Ctx(Ctx::Load).TransferComboBox(value, &combo, Ctx::ByData));
        QTEST(combo.currentIndex(), "shownRow");
        if (pickRow >= 0)
            combo.setCurrentIndex(pickRow);
        QVERIFY(Ctx(Ctx::Store).TransferComboBox(value, &combo, Ctx::ByData));
        QTEST(value, "result");
    }

    void comboBoxByIndexAndEnum()
    {
        CCmnComboBox combo;
        combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // Without ByData the value is the row number itself. Row 7 does not exist among three
        // items, but it is kept until a row is really chosen.
        int index = 7;
        QVERIFY(Ctx(Ctx::Load).TransferComboBox(index, &combo));
        QVERIFY(Ctx(Ctx::Store).TransferComboBox(index, &combo));
        QCOMPARE(index, 7);
        combo.setCurrentIndex(1);
        QVERIFY(Ctx(Ctx::Store).TransferComboBox(index, &combo));
        QCOMPARE(index, 1);

        enum Unit { Inches, Centimetres, Millimetres };
        CCmnComboBox units;
        units.addItem(QStringLiteral("in"), int(Inches));
        units.addItem(QStringLiteral("cm"), int(Centimetres));
        units.addItem(QStringLiteral("mm"), int(Millimetres));
        // The enum goes through the item data, cast to int when the items are added. Millimetres
        // has the value 2 and finds row 2; picking row 1 then stores Centimetres.
        Unit unit = Millimetres;
        Ctx load(Ctx::Load);
        QVERIFY(CmnTransferComboBoxEnumByData(load, unit, &units));
        QCOMPARE(units.currentIndex(), 2);
        units.setCurrentIndex(1);
        Ctx store(Ctx::Store);
        QVERIFY(CmnTransferComboBoxEnumByData(store, unit, &units));
        QCOMPARE(unit, Centimetres);
    }

    void comboBoxText()
    {
        CCmnComboBox byData;
        // The visible text and the data differ, so the checks below can tell that ByData stores
        // the bracketed format and not what the user reads.
        byData.addItem(QStringLiteral("dd/mm/yyyy"), QStringLiteral("[[dd/]mm/]yyyy"));
        byData.addItem(QStringLiteral("mm/dd/yyyy"), QStringLiteral("[mm/[dd/]]yyyy"));
        QString format = QStringLiteral("[[yyyy]]");
        QVERIFY(Ctx(Ctx::Load).TransferComboBoxText(format, &byData, Ctx::ByData));
        // An unknown text selects no row at all, unlike an unknown number, which shows the first
        // one. The stored text is still returned until a row is picked.
        QCOMPARE(byData.currentIndex(), -1);
        QVERIFY(Ctx(Ctx::Store).TransferComboBoxText(format, &byData, Ctx::ByData));
        QCOMPARE(format, QStringLiteral("[[yyyy]]"));
        byData.setCurrentIndex(1);
        QVERIFY(Ctx(Ctx::Store).TransferComboBoxText(format, &byData, Ctx::ByData));
        QCOMPARE(format, QStringLiteral("[mm/[dd/]]yyyy"));

        CCmnComboBox editable;
        editable.setEditable(true);
        editable.addItems({QStringLiteral("Arial"), QStringLiteral("Times")});
        // Not in the list, but an editable box can show it as typed text, and SelectAll then marks
        // it in the box's line edit.
        QString face = QStringLiteral("Gill Sans");
        QVERIFY(Ctx(Ctx::Load).TransferComboBoxText(face, &editable, Ctx::SelectAll));
        QCOMPARE(editable.currentText(), face);
        QCOMPARE(editable.lineEdit()->selectedText(), face);
        editable.setEditText(QStringLiteral("  "));
        QVERIFY(!Ctx(Ctx::Store).TransferComboBoxText(face, &editable, Ctx::Trim | Ctx::Required,
                                                      QStringLiteral("Font")));
        QCOMPARE(lastSeen().text, QStringLiteral("<p>The 'Font' box must be filled in</p>"));
        // The trimmed, empty text was written before the Required check failed, as with a line
        // edit, so the old face name is gone despite the failure.
        QCOMPARE(face, QString());
    }

    void buttonsAndFlags()
    {
        CCmnCheckBox box;
        box.setTristate(true);
        struct Case
        {
            // Two flag words describe one box: a bit in indeterminate means partially checked and
            // takes precedence over the same bit in set.
            unsigned set, indeterminate;
            Qt::CheckState shown;
        };
        // The mask is 0x4. Bit 0x4 in set alone shows a tick, in both words a partial tick, and
        // 0x3 has other bits but not this one, so the box is empty.
        for (const Case c : {Case{0x4, 0x0, Qt::Checked}, Case{0x4, 0x4, Qt::PartiallyChecked},
                             Case{0x3, 0x0, Qt::Unchecked}}) {
            unsigned set = c.set, indeterminate = c.indeterminate;
            QVERIFY(Ctx(Ctx::Load).TransferTriStateFlag(set, indeterminate, 0x4u, &box));
            QCOMPARE(box.checkState(), c.shown);
        }
        unsigned set = 0x4, indeterminate = 0x0;
        box.setCheckState(Qt::PartiallyChecked);
        QVERIFY(Ctx(Ctx::Store).TransferTriStateFlag(set, indeterminate, 0x4u, &box));
        QCOMPARE(set, 0x4u);
        QCOMPARE(indeterminate, 0x4u);
        // Clearing the box has to clear the bit in both words; a bit left in indeterminate would
        // bring the partial tick back at the next Load.
        box.setCheckState(Qt::Unchecked);
        QVERIFY(Ctx(Ctx::Store).TransferTriStateFlag(set, indeterminate, 0x4u, &box));
        QCOMPARE(set, 0x0u);
        QCOMPARE(indeterminate, 0x0u);

        CCmnCheckBox flag;
        int word = 0x11;
        flag.setChecked(true);
        // Only the masked bit may change: 0x11 with 0x2 switched on is 0x13. Loading with the mask
        // 0x4 then unticks the box, because 0x13 does not contain that bit.
        QVERIFY(Ctx(Ctx::Store).TransferCheckBoxFlag(word, 0x2, &flag));
        QCOMPARE(word, 0x13);
        QVERIFY(Ctx(Ctx::Load).TransferCheckBoxFlag(word, 0x4, &flag));
        QVERIFY(!flag.isChecked());

        // The shared parent makes the two radio buttons exclusive and owns them. The bool stands
        // for the second button, so false means that the first one is on.
        QWidget group;
        auto *first = new CCmnRadioButton(&group);
        auto *second = new CCmnRadioButton(&group);
        for (bool secondOn : {true, false}) {
            bool value = secondOn;
            QVERIFY(Ctx(Ctx::Load).TransferRadioPair(value, first, second));
            QCOMPARE(second->isChecked(), secondOn);
            QCOMPARE(first->isChecked(), !secondOn);
        }
        first->setChecked(false);
        second->setChecked(true);
        // Starts as false so that the final true can only have come from the second button.
        bool value = false;
        QVERIFY(Ctx(Ctx::Store).TransferRadioPair(value, first, second));
        QVERIFY(value);
    }

    // The given column lists which pointers are set on the context. Each row drops the one that
    // won in the row before, which proves the order of preference step by step.
    void failureParent_data()
    {
        QTest::addColumn<QString>("given"); // the pointers set on the context
        QTest::addColumn<QString>("parent");
        QTest::newRow("message parent first") << "message dialog host tabs" << "message";
        QTest::newRow("then the dialog") << "dialog host tabs" << "dialog";
        QTest::newRow("then the panel host") << "host tabs" << "host";
        QTest::newRow("the tab dialog last") << "tabs" << "tabs";
    }
    void failureParent()
    {
        QFETCH(QString, given);
        QWidget message;
        CCmnDialogEx dialog;
        QWidget host;
        CCmnTabDialog tabs;
        Ctx context(Ctx::Store);
        // All four widgets exist in every row, but only those named in the row are put into the
        // context.
        if (given.contains(QLatin1String("message")))
            context.messageParent = &message;
        if (given.contains(QLatin1String("dialog")))
            context.dialog = &dialog;
        if (given.contains(QLatin1String("host")))
            context.panelHost = &host;
        if (given.contains(QLatin1String("tabs")))
            context.tabDialog = &tabs;
        CCmnLineEdit edit;
        QVERIFY(!context.Fail(QStringLiteral("Wrong"), QString(), QString(), QString(), &edit));
        QCOMPARE(m_seen.size(), 1);
        QFETCH(QString, parent);
        QWidget *expected = parent == QLatin1String("message")  ? &message
                            : parent == QLatin1String("dialog") ? static_cast<QWidget *>(&dialog)
                            : parent == QLatin1String("host")   ? &host
                                                                : static_cast<QWidget *>(&tabs);
        QCOMPARE(lastSeen().parent, expected);
    }

    // For pages chosen from a list: the row belonging to the faulty control must be selected
    // before the message appears, or the user would read about a box on a page that is not
    // showing.
    void failureInAStackSelectsItsRowFirst()
    {
        QWidget host;
        auto *list = new CCmnListWidget(&host);
        list->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        list->setCurrentRow(0);
        auto *edit = new CCmnLineEdit(&host);
        edit->setText(QStringLiteral("x"));
        m_watched = edit;
        // Stays at -1 if no message comes up, which then fails the comparison with row 2.
        int rowAtMessage = -1;
        m_onMessage = [&] { rowAtMessage = list->currentRow(); };

        Ctx context(Ctx::Store);
        context.stackList = list;
        context.stackRow = 2;
        int value = 0;
        // The text "x" is no number and a value is required, so this fails and triggers the
        // message.
        QVERIFY(!context.TransferInt(value, edit, Ctx::Required, 0, 0, 0, QStringLiteral("Size")));
        QCOMPARE(rowAtMessage, 2);
        QCOMPARE(lastSeen().focus, edit);
    }

    // The same demand for a tab dialog: the page with the faulty edit has to be in front, with the
    // edit focused, by the time the box is up.
    void failureOnATabPageShowsThatPageFirst()
    {
        CCmnTabDialog tabs;
        auto *first = new TabPage;
        auto *second = new TabPage;
        tabs.AddTab(first, QStringLiteral("First"));
        tabs.AddTab(second, QStringLiteral("Second"));
        first->CreateControls();
        second->CreateControls();
        // Starts on the other page, so that the second one can only be in front if the failure
        // brought it there.
        tabs.TabWidget()->setCurrentIndex(0);
        m_watched = second->edit;
        QWidget *pageAtMessage = nullptr;
        m_onMessage = [&] { pageAtMessage = tabs.TabWidget()->currentWidget(); };

        // The third argument names the page the control is on. The box itself still gets the
        // dialog as its parent, which the last check confirms.
        Ctx context(Ctx::Store, &tabs, second);
        QString title;
        QVERIFY(!context.TransferLineEdit(title, second->edit, Ctx::Required, QStringLiteral("Title")));
        QCOMPARE(pageAtMessage, second);
        QCOMPARE(lastSeen().focus, second->edit);
        QCOMPARE(lastSeen().parent, &tabs);
    }
};

// The moc file is included at the very end because the Q_OBJECT class is declared in a source file
// rather than in a header.
RM_TEST(TestTransfer);
#include "tst_transfer.moc"
