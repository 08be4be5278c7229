/*
 * Tests the message box functions by letting a scripted user answer in place of a person. Before
 * each test, init() installs an answerer that is handed the open box, copies its look into m_seen,
 * applies the next entry of m_scripts and returns the button to press. A test therefore stores any
 * remembered answer and sets its script first, then calls the function, and afterwards compares
 * the result, the remembered answer and m_seen. The system settings, the answerer, the desktop
 * rectangle and the override cursor outlive a single test, so they have to be put back between
 * tests.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnwidgethelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace {

// Held as int because the data columns are declared as int, and Qt Test rejects a row value whose
// type differs from its column.
const int kOk = QMessageBox::Ok, kCancel = QMessageBox::Cancel, kYes = QMessageBox::Yes, kNo = QMessageBox::No,
          kYesToAll = QMessageBox::YesToAll;
// Differs from 0, which means closing without a button, and from the button values above.
const int kEscape = -1;

// What a scripted user does with the next box: click a standard button, press
// Escape (kEscape) or close it without a button (0), with or without ticking
// its check box. A caption picks a button by its text instead.
struct Script
{
    // The default matters: a box that opens when no script is left gets a default Script and is
    // closed without a button.
    int action = 0;
    bool tick = false;
    QString caption;
};

// What the scripted user saw.
struct Seen
{
    // Counts boxes, while the other fields describe only the latest one. At 0 they still hold
    // their defaults, so tests look at shown before they compare the rest.
    int shown = 0;
    QString title;
    QString text;
    QString informativeText;
    Qt::TextFormat textFormat = Qt::AutoText;
    bool hasCheckBox = false;
    QString checkBoxText;
    QString defaultCaption;
    // 0 means no default button, but also a default button that is not a standard one.
    // defaultCaption tells the two apart.
    int defaultButton = 0;
    QStringList captions;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::WindowFlags flags;
    QSize iconSize;
    QRect frame;
    bool overrideCursor = false;
    // Meaningful only if overrideCursor is true; otherwise it keeps the arrow default.
    Qt::CursorShape cursorShape = Qt::ArrowCursor;
};

// Returns the override cursor's shape as an int, or -1 if there is none. 0 could not stand for
// none, as it is the value of Qt::ArrowCursor.
int cursorShape()
{
    return QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1;
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

    QList<Script> m_scripts;
    Seen m_seen;

    // Replaces the whole list, so exactly one box is scripted.
    void answerWith(int action, bool tick = false) { m_scripts = {Script{action, tick, QString()}}; }
    // An empty caption falls through to action 0 in the answerer, so it closes the box without a
    // button. The table rows with an empty click rely on this.
    void answerWithCaption(const QString &caption, bool tick = false) { m_scripts = {Script{0, tick, caption}}; }

private slots:
    // Qt Test runs this before each test function and again before each data row. Rows reuse one
    // id, so an answer left from the previous row would let the next one skip its box.
    void init()
    {
        CmnGetSystemSettings().rememberedAnswers.clear();
        m_scripts.clear();
        m_seen = Seen();
        // Called while the box is open. The look is recorded before the script acts, because
        // Escape may already close the box. A null return means that no button is pressed from
        // here.
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            // Taking the entry off the list means each script serves one box only.
            const Script script = m_scripts.isEmpty() ? Script() : m_scripts.takeFirst();
            ++m_seen.shown;
            m_seen.title = box.windowTitle();
            m_seen.text = box.text();
            m_seen.informativeText = box.informativeText();
            m_seen.textFormat = box.textFormat();
            m_seen.hasCheckBox = box.checkBox() != nullptr;
            m_seen.checkBoxText = box.checkBox() ? box.checkBox()->text() : QString();
            m_seen.defaultButton = box.defaultButton() ? int(box.standardButton(box.defaultButton())) : 0;
            m_seen.defaultCaption = box.defaultButton() ? box.defaultButton()->text() : QString();
            // The other fields are overwritten for each box, but captions are appended, so those
            // of an earlier box must go first.
            m_seen.captions.clear();
            for (QAbstractButton *button : box.buttons())
                m_seen.captions.append(button->text());
            m_seen.modality = box.windowModality();
            m_seen.flags = box.windowFlags();
            m_seen.iconSize = box.iconPixmap().size();
            m_seen.frame = box.frameGeometry();
            m_seen.overrideCursor = QApplication::overrideCursor() != nullptr;
            if (QApplication::overrideCursor())
                m_seen.cursorShape = QApplication::overrideCursor()->shape();

            // Ticked before any button is pressed, so that the box closes with the tick in place.
            // Without a check box the tick is ignored.
            if (script.tick && box.checkBox())
                box.checkBox()->setChecked(true);
            if (!script.caption.isEmpty()) {
                for (QAbstractButton *button : box.buttons()) {
                    if (button->text() == script.caption)
                        return button;
                }
                // An unknown caption has the same effect as closing the box without a button, so a
                // misspelt one shows up as a wrong result, not as an error here.
                return nullptr;
            }
            if (script.action == kEscape) {
                // As the user does it: the box chooses what Escape means.
                QTest::keyClick(&box, Qt::Key_Escape);
                // The key press has done the work, so there is no button left to name. The outcome
                // can still differ from a plain close: in showMessage, Escape counts as OK and is
                // remembered, while closing without a button stores nothing.
                return nullptr;
            }
            return script.action ? box.button(QMessageBox::StandardButton(script.action)) : nullptr;
        });
    }

    // Runs after each row, even if a check failed. The installed lambda captures this object, and
    // the desktop override would affect the placement of later boxes.
    void cleanup()
    {
        CmnSetMessageBoxAnswerer();
        CmnSetDesktopAvailableRectOverride();
    }

    // Covers both directions of the memory: what is stored beforehand decides whether the box
    // appears, and the answer with the tick decides what is stored afterwards. 0 stands for
    // nothing remembered.
    void showMessage_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("rememberedBefore");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("rememberedAfter");
        QTest::addColumn<int>("shown");
        QTest::newRow("ticked ok is remembered") << 12 << 0 << kOk << true << kOk << 1;
        QTest::newRow("unticked ok is not") << 12 << 0 << kOk << false << 0 << 1;
        QTest::newRow("escape closes through ok") << 12 << 0 << kEscape << true << kOk << 1;
        QTest::newRow("closed without a button") << 12 << 0 << 0 << true << 0 << 1;
        QTest::newRow("remembered ok skips the box") << 12 << kOk << kOk << false << kOk << 0;
        // Only a stored OK skips this box. With kYes stored the box still appears, and the
        // unticked OK leaves kYes in place.
        QTest::newRow("remembered yes does not") << 12 << kYes << kOk << false << kYes << 1;
        // Id 0 turns the memory off: no check box is offered, so the scripted tick has nothing to
        // act on and 0 is read back.
        QTest::newRow("no id") << 0 << 0 << kOk << true << 0 << 1;
    }
    void showMessage()
    {
        QFETCH(int, id);
        QFETCH(int, rememberedBefore);
        QFETCH(int, action);
        QFETCH(bool, tick);
        CmnGetSystemSettings().SetDontAskAgainResult(id, rememberedBefore);
        answerWith(action, tick);
        CmnMessageBoxOptions options;
        options.rememberedAnswerId = id;
        CmnShowMessage(QMessageBox::Information, nullptr, QStringLiteral("Note"), QStringLiteral("Hello"), options);
        QTEST(CmnGetSystemSettings().DontAskAgainResult(id), "rememberedAfter");
        QTEST(m_seen.shown, "shown");
        // When the box was skipped, m_seen still holds its reset values and these comparisons
        // would fail.
        if (m_seen.shown) {
            QCOMPARE(m_seen.title, QStringLiteral("Note"));
            QCOMPARE(m_seen.defaultButton, kOk);
            QCOMPARE(m_seen.checkBoxText, id > 0 ? QStringLiteral("Don't display this message again") : QString());
        }
    }

    void okCancel_data()
    {
        QTest::addColumn<int>("rememberedBefore");
        QTest::addColumn<bool>("defaultCancel");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("rememberedAfter");
        QTest::addColumn<int>("shown");
        QTest::newRow("remembered ok skips the box") << kOk << false << 0 << false << kOk << kOk << 0;
        // A stored Cancel does not answer the question. The box opens, the unticked OK is
        // returned, and the stored kCancel stays as it was.
        QTest::newRow("remembered cancel does not") << kCancel << true << kOk << false << kOk << kCancel << 1;
        QTest::newRow("ticked ok is remembered") << 0 << false << kOk << true << kOk << kOk << 1;
        // Cancel is never stored, even with the tick, so a user cannot lock themselves out of the
        // action.
        QTest::newRow("ticked cancel is not") << 0 << true << kCancel << true << kCancel << 0 << 1;
        QTest::newRow("escape cancels") << 0 << false << kEscape << true << kCancel << 0 << 1;
        // Closing without a button counts as Cancel here, and the tick is dropped with it.
        QTest::newRow("closed without a button") << 0 << true << 0 << true << kCancel << 0 << 1;
    }
    void okCancel()
    {
        QFETCH(int, rememberedBefore);
        QFETCH(bool, defaultCancel);
        QFETCH(int, action);
        QFETCH(bool, tick);
        CmnGetSystemSettings().SetDontAskAgainResult(4, rememberedBefore);
        answerWith(action, tick);
        CmnMessageBoxOptions options;
        options.rememberedAnswerId = 4;
        QTEST(CmnAskOkCancel(QMessageBox::Warning, defaultCancel, nullptr, QString(), QStringLiteral("Go on?"), options),
              "result");
        QTEST(CmnGetSystemSettings().DontAskAgainResult(4), "rememberedAfter");
        QTEST(m_seen.shown, "shown");
        if (m_seen.shown) {
            QCOMPARE(m_seen.defaultButton, defaultCancel ? kCancel : kOk);
            QCOMPARE(m_seen.checkBoxText, QStringLiteral("Don't ask next time"));
        }
    }

    void askYesNoCancel_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("rememberedBefore");
        // Index of the default button: 0 is Yes, 1 is No and 2 is Cancel, as the defaultButton
        // column shows.
        QTest::addColumn<int>("defaultChoice");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("rememberedAfter");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("defaultButton");

        QTest::newRow("no id: yes") << 0 << 0 << 0 << kYes << true << kYes << 0 << 1 << kYes;
        QTest::newRow("ticked no is remembered") << 5 << 0 << 1 << kNo << true << kNo << kNo << 1 << kNo;
        QTest::newRow("unticked yes is not") << 5 << 0 << 2 << kYes << false << kYes << 0 << 1 << kCancel;
        // The final 0 is a filler: defaultButton is compared only if the box was shown.
        QTest::newRow("remembered yes skips the box") << 5 << kYes << 1 << 0 << false << kYes << kYes << 0 << 0;
        // OK is not one of this box's answers, so a stored kOk is passed over. The box opens and
        // the unticked Yes leaves kOk stored.
        QTest::newRow("remembered ok does not") << 5 << kOk << 1 << kYes << false << kYes << kOk << 1 << kNo;
        QTest::newRow("escape cancels, nothing remembered")
            << 5 << 0 << 1 << kEscape << true << kCancel << 0 << 1 << kNo;
        QTest::newRow("closed without a button") << 5 << 0 << 1 << 0 << true << kCancel << 0 << 1 << kNo;
        QTest::newRow("ticked cancel is not remembered") << 5 << 0 << 1 << kCancel << true << kCancel << 0 << 1 << kNo;
    }
    void askYesNoCancel()
    {
        QFETCH(int, id);
        QFETCH(int, rememberedBefore);
        QFETCH(int, defaultChoice);
        QFETCH(int, action);
        QFETCH(bool, tick);
        CmnGetSystemSettings().SetDontAskAgainResult(id, rememberedBefore);
        answerWith(action, tick);
        CmnMessageBoxOptions options;
        options.rememberedAnswerId = id;
        QTEST(CmnAskYesNoCancel(QMessageBox::Question, defaultChoice, nullptr, QString(), QStringLiteral("Go?"), options),
              "result");
        QTEST(CmnGetSystemSettings().DontAskAgainResult(id), "rememberedAfter");
        QTEST(m_seen.shown, "shown");
        if (m_seen.shown) {
            QTEST(m_seen.defaultButton, "defaultButton");
            // The check box depends on the id alone here, since the options carry no text for it.
            QCOMPARE(m_seen.hasCheckBox, id > 0);
            if (id > 0)
                QCOMPARE(m_seen.checkBoxText, QStringLiteral("Don't ask next time"));
        }
    }

    // Which button cancels depends on the set passed in. Clicking Skip, whose value is kNo,
    // returns kCancel without a Stop button, but kNo beside one.
    void askWithButtons_data()
    {
        QTest::addColumn<bool>("withCancel"); // a fourth button, Cancel-valued, captioned "Stop"
        QTest::addColumn<int>("rememberedBefore");
        QTest::addColumn<QString>("click"); // a caption, or "escape", or "" for no button
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("rememberedAfter");
        QTest::addColumn<int>("shown");
        // Without a Cancel button, No cancels.
        QTest::newRow("no gives cancel, unremembered") << false << 0 << "Skip" << true << kCancel << 0 << 1;
        QTest::newRow("escape goes to no") << false << 0 << "escape" << true << kCancel << 0 << 1;
        QTest::newRow("closed without a button") << false << 0 << "" << true << kCancel << 0 << 1;
        QTest::newRow("ticked yes is remembered") << false << 0 << "Copy it" << true << kYes << kYes << 1;
        QTest::newRow("unticked yes is not") << false << 0 << "Copy it" << false << kYes << 0 << 1;
        QTest::newRow("ticked yes to all is remembered") << false << 0 << "All" << true << kYesToAll << kYesToAll << 1;
        QTest::newRow("remembered yes skips the box") << false << kYes << "" << false << kYes << kYes << 0;
        // A stored No comes back as kNo even without a Cancel button, although clicking Skip in
        // that same box returns kCancel.
        QTest::newRow("remembered no skips the box") << false << kNo << "" << false << kNo << kNo << 0;
        // Yes to all can be stored, as the row above shows, but it does not skip a later box. Here
        // the box opens, Copy it returns kYes, and kYesToAll stays stored.
        QTest::newRow("remembered yes to all does not") << false << kYesToAll << "Copy it" << false << kYes
                                                        << kYesToAll << 1;
        // With a Cancel button, Cancel cancels and No is an answer like any other.
        QTest::newRow("cancel button cancels") << true << 0 << "Stop" << true << kCancel << 0 << 1;
        QTest::newRow("escape goes to cancel") << true << 0 << "escape" << true << kCancel << 0 << 1;
        QTest::newRow("no is remembered beside cancel") << true << 0 << "Skip" << true << kNo << kNo << 1;
    }
    void askWithButtons()
    {
        QFETCH(bool, withCancel);
        QFETCH(int, rememberedBefore);
        QFETCH(QString, click);
        QFETCH(bool, tick);
        CmnGetSystemSettings().SetDontAskAgainResult(21, rememberedBefore);
        // The word is reserved by this table, so no button in it may carry that caption.
        if (click == QLatin1String("escape"))
            answerWith(kEscape, tick);
        else
            answerWithCaption(click, tick);

        // The fields are caption, result value, role and default flag. The flag is on the second
        // button, so the check on defaultCaption shows that the flag wins over position.
        const CmnMessageBoxButton all{QStringLiteral("All"), kYesToAll, QMessageBox::YesRole, false};
        const CmnMessageBoxButton yes{QStringLiteral("Copy it"), kYes, QMessageBox::YesRole, true};
        const CmnMessageBoxButton no{QStringLiteral("Skip"), kNo, QMessageBox::NoRole, false};
        const CmnMessageBoxButton stop{QStringLiteral("Stop"), kCancel, QMessageBox::RejectRole, false};
        CmnMessageBoxOptions options;
        options.rememberedAnswerId = 21;
        // Buttons are passed by pointer, and a null leaves its place empty without ending the
        // list: Copy it and Skip after the null still appear.
        QTEST(CmnAskWithButtons(QMessageBox::Question, nullptr, QString(), QStringLiteral("Copy?"), options, &all,
                                nullptr, &yes, &no, withCancel ? &stop : nullptr),
              "result");
        QTEST(CmnGetSystemSettings().DontAskAgainResult(21), "rememberedAfter");
        QTEST(m_seen.shown, "shown");
        if (m_seen.shown) {
            QCOMPARE(m_seen.defaultCaption, QStringLiteral("Copy it"));
            QCOMPARE(m_seen.checkBoxText, QStringLiteral("Don't ask next time"));
        }
    }

    // Makes the same call twice with one id: the first is answered by the script with the tick,
    // the second has to be answered from memory.
    void askWithButtonsRemembersForTheNextCall()
    {
        const CmnMessageBoxButton all{QString(), kYesToAll, QMessageBox::YesRole, false};
        const CmnMessageBoxButton yes{QString(), kYes, QMessageBox::YesRole, false};
        const CmnMessageBoxButton no{QString(), kNo, QMessageBox::NoRole, false};
        CmnMessageBoxOptions options;
        options.rememberedAnswerId = 30;
        options.checkBoxText = QStringLiteral("Same answer for every missing file");

        // Empty captions show the standard captions, in argument order.
        CCmnMessageBox probe(QMessageBox::NoIcon, QString(), QString(), QMessageBox::NoButton, nullptr, Qt::Dialog);
        // Asks the box for its own captions, so the test holds whatever wording the box uses.
        const QStringList standard{probe.standardButtonText(QMessageBox::YesToAll),
                                   probe.standardButtonText(QMessageBox::Yes),
                                   probe.standardButtonText(QMessageBox::No)};
        // An empty caption would make answerWithCaption close the box instead of clicking Yes.
        QVERIFY(!standard.contains(QString()));
        // Two button values combined name no single button, so there is no caption for them.
        QCOMPARE(probe.standardButtonText(QMessageBox::StandardButton(kYes | kNo)), QString());

        answerWithCaption(standard.at(1), true);
        QCOMPARE(CmnAskWithButtons(QMessageBox::Question, nullptr, QString(), QStringLiteral("Missing"), options, &all,
                                   &yes, &no),
                 kYes);
        QCOMPARE(m_seen.shown, 1);
        QCOMPARE(m_seen.checkBoxText, options.checkBoxText);
        QCOMPARE(m_seen.defaultCaption, standard.at(0)); // no default flag: the first button
        // Both lists are sorted, so the comparison covers which captions appear and not their
        // order.
        QStringList shown = m_seen.captions;
        std::sort(shown.begin(), shown.end());
        QStringList expected = standard;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(shown, expected);

        // The only script is used up. If a box did open, it would be closed without a button and
        // shown would rise to 2.
        QCOMPARE(CmnAskWithButtons(QMessageBox::Question, nullptr, QString(), QStringLiteral("Missing"), options, &all,
                                   &yes, &no),
                 kYes);
        QCOMPARE(m_seen.shown, 1);
    }

    void askYesNo_data()
    {
        QTest::addColumn<bool>("defaultNo");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("checkBoxText");
        QTest::addColumn<int>("result");
        QTest::newRow("yes, default yes") << false << kYes << "" << kYes;
        QTest::newRow("no, default no") << true << kNo << "" << kNo;
        // The default here is Yes, so the No result comes from Escape and not from the default
        // button.
        QTest::newRow("escape is no") << false << kEscape << "" << kNo;
        QTest::newRow("closed is no") << true << 0 << "" << kNo;
        // The id alone brings no check box in this function; only a text in the options does. This
        // row answers Yes with the tick, yet the kNo stored under id 9 must survive.
        QTest::newRow("check box only from the options") << true << kYes << "Remember" << kYes;
    }
    void askYesNo()
    {
        QFETCH(bool, defaultNo);
        QFETCH(int, action);
        QFETCH(QString, checkBoxText);
        // A remembered answer under the id is neither read nor written.
        CmnGetSystemSettings().SetDontAskAgainResult(9, kNo);
        // Ticks in every row, so a stored answer would be overwritten if this function wrote one.
        answerWith(action, true);
        CmnMessageBoxOptions options;
        options.rememberedAnswerId = 9;
        options.checkBoxText = checkBoxText;
        QTEST(CmnAskYesNo(QMessageBox::Question, defaultNo, nullptr, QString(), QStringLiteral("Sure?"), options),
              "result");
        QCOMPARE(m_seen.shown, 1);
        QCOMPARE(m_seen.defaultButton, defaultNo ? kNo : kYes);
        QCOMPARE(m_seen.hasCheckBox, !checkBoxText.isEmpty());
        QCOMPARE(CmnGetSystemSettings().DontAskAgainResult(9), kNo);
    }

    void boxLook()
    {
        CmnMessageBoxOptions options;
        options.informativeText = QStringLiteral("<p>More</p>");
        // An unusual, non-square size, so that a match shows this very pixmap is used and not the
        // icon for Critical.
        options.iconPixmap = QPixmap(13, 7);
        answerWith(kOk);
        CmnShowMessage(QMessageBox::Critical, nullptr, QString(), QStringLiteral("Tom &amp; Jerry.ged"), options);
        // The title was passed empty, and the box fills in this one.
        QCOMPARE(m_seen.title, QStringLiteral("Rootmere"));
        QCOMPARE(m_seen.text, QStringLiteral("Tom &amp; Jerry.ged"));
        // Shown as given, as rich text, even without any markup.
        QCOMPARE(m_seen.textFormat, Qt::RichText);
        QCOMPARE(m_seen.informativeText, options.informativeText);
        QCOMPARE(m_seen.iconSize, QSize(13, 7));
        QVERIFY(!m_seen.hasCheckBox);
        // The mask strips the hint bits and leaves the window type; the hint is tested separately
        // below.
        QCOMPARE(int(m_seen.flags & Qt::WindowType_Mask), int(Qt::Dialog));
        QVERIFY(m_seen.flags & Qt::MSWindowsFixedSizeDialogHint);
    }

    // A negative position means none. Any real one, including the origin, makes the box
    // application-modal even with flags 0; without a position, flag 1 does so.
    void modalityAndPlacement_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("modality");
        QTest::newRow("no position") << QPoint(-1, -1) << 0 << int(Qt::WindowModal);
        QTest::newRow("application-modal flag") << QPoint(-1, -1) << 1 << int(Qt::ApplicationModal);
        QTest::newRow("position in the middle") << QPoint(400, 300) << 0 << int(Qt::ApplicationModal);
        // The last pixel of the 800 by 600 desktop. A box centred there would overhang to the
        // right and below, so it has to be moved back inside.
        QTest::newRow("position at the corner") << QPoint(799, 599) << 0 << int(Qt::ApplicationModal);
        QTest::newRow("position at the origin") << QPoint(0, 0) << 0 << int(Qt::ApplicationModal);
    }
    void modalityAndPlacement()
    {
        QFETCH(QPoint, position);
        QFETCH(int, flags);
        const QRect desktop(0, 0, 800, 600);
        // Gives a known desktop whatever the real screen is. It has to be set before the box opens
        // and is placed.
        CmnSetDesktopAvailableRectOverride(&desktop);
        QWidget parent;
        CmnMessageBoxOptions options;
        options.position = position;
        options.flags = flags;
        answerWith(kOk);
        CmnShowMessage(QMessageBox::Information, &parent, QString(),
                       QStringLiteral("<p>A message long enough to make the box wider than its button.</p>"), options);
        QTEST(int(m_seen.modality), "modality");
        // Without a position there is no promise about placement, so only the modality is tested.
        if (position.x() >= 0) {
            const QRect &frame = m_seen.frame;
            QVERIFY2(desktop.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                             .arg(frame.x())
                                                             .arg(frame.y())
                                                             .arg(frame.width())
                                                             .arg(frame.height())));
            if (position == QPoint(400, 300)) {
                // QRect::center() rounds: a frame 200 wide starting at x 300 ends at 499 and
                // reports 399, though it is centred on 400. Hence the tolerance of one pixel.
                QVERIFY(qAbs(frame.center().x() - 400) <= 1);
                QVERIFY(qAbs(frame.center().y() - 300) <= 1);
            }
        }
    }

    // CmnWaitCursor counts its callers: after +1, +1 and -1 one is still waiting, so the cursor
    // stays. The box hides it while open and brings it back on closing.
    void waitCursorLiftedWhileABoxIsOpen()
    {
        QCOMPARE(cursorShape(), -1);
        CmnWaitCursor(+1);
        QCOMPARE(cursorShape(), int(Qt::WaitCursor));
        CmnWaitCursor(+1);
        CmnWaitCursor(-1);
        QCOMPARE(cursorShape(), int(Qt::WaitCursor));

        answerWith(kOk);
        CmnShowMessage(QMessageBox::Information, nullptr, QString(), QStringLiteral("Busy"));
        QCOMPARE(m_seen.shown, 1);
        // Recorded by the answerer while the box was open; the next check looks at the cursor
        // after it has closed.
        QVERIFY(!m_seen.overrideCursor);
        QCOMPARE(cursorShape(), int(Qt::WaitCursor));

        // One override cursor only, however many callers wait.
        CmnWaitCursor(-1);
        QCOMPARE(cursorShape(), -1);
    }

    // The box lifts only the cursor set through CmnWaitCursor. One that other code has set stays
    // visible during the box and is still there afterwards.
    void boxWithoutWaitingChangesNoCursor()
    {
        QApplication::setOverrideCursor(Qt::CrossCursor);
        answerWith(kYes);
        CmnAskYesNo(QMessageBox::Question, false, nullptr, QString(), QStringLiteral("Sure?"));
        QVERIFY(m_seen.overrideCursor);
        QCOMPARE(m_seen.cursorShape, Qt::CrossCursor);
        QCOMPARE(cursorShape(), int(Qt::CrossCursor));
        // cleanup() does not touch cursors, so the test takes its own off again.
        QApplication::restoreOverrideCursor();
        QCOMPARE(cursorShape(), -1);
    }

    // An end without a start must not push the count below zero. At -1, the following +1 would
    // only reach 0 and the wait cursor would not appear.
    void unmatchedWaitCursorEndIsHarmless()
    {
        CmnWaitCursor(-1);
        QCOMPARE(cursorShape(), -1);
        CmnWaitCursor(+1);
        QCOMPARE(cursorShape(), int(Qt::WaitCursor));
        CmnWaitCursor(-1);
        QCOMPARE(cursorShape(), -1);
        // Must not add a cursor or a count of its own: the +1 and -1 after it have to end with no
        // override cursor.
        CmnResumeWaitCursor(); // no box open
        CmnWaitCursor(+1);
        QCOMPARE(cursorShape(), int(Qt::WaitCursor));
        CmnWaitCursor(-1);
        QCOMPARE(cursorShape(), -1);
    }
};

RM_TEST(TestMessageBox);
#include "tst_messagebox.moc"
