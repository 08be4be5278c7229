#include "tests/support/testsupport.h"

#include "ui/cmnwidgethelpers.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>

namespace {

// What a scripted user does with the next box: click a standard button, press
// Escape (-1) or close it without a button (0), with or without ticking its
// check box.
struct Script
{
    int action = 0;
    bool tick = false;
};

// What the scripted user saw.
struct Seen
{
    int shown = 0;
    QString title;
    QString text;
    bool hasCheckBox = false;
    QString checkBoxText;
    int defaultButton = 0;
    Qt::WindowModality modality = Qt::NonModal;
    QRect geometry;
};

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

    Script m_script;
    Seen m_seen;

    void answerWith(int action, bool tick = false) { m_script = Script{action, tick}; }

private slots:
    void init()
    {
        CmnGetSystemSettings().rememberedAnswers.clear();
        m_script = Script();
        m_seen = Seen();
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            ++m_seen.shown;
            m_seen.title = box.windowTitle();
            m_seen.text = box.text();
            m_seen.hasCheckBox = box.checkBox() != nullptr;
            m_seen.checkBoxText = box.checkBox() ? box.checkBox()->text() : QString();
            m_seen.defaultButton = box.defaultButton() ? int(box.standardButton(box.defaultButton())) : 0;
            m_seen.modality = box.windowModality();
            m_seen.geometry = QRect(box.pos(), box.size());
            if (m_script.tick && box.checkBox())
                box.checkBox()->setChecked(true);
            if (m_script.action == -1)
                return box.escapeButton();
            return m_script.action ? box.button(QMessageBox::StandardButton(m_script.action)) : nullptr;
        });
    }

    void cleanup()
    {
        CmnSetMessageBoxAnswerer();
        CmnSetDesktopAvailableRectOverride();
    }

    void askYesNoCancel_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("rememberedBefore");
        QTest::addColumn<int>("defaultChoice");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("rememberedAfter");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("defaultButton");

        const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel,
                  ok = QMessageBox::Ok;
        QTest::newRow("no id: yes") << 0 << 0 << 0 << yes << true << yes << 0 << 1 << yes;
        QTest::newRow("ticked no is remembered") << 5 << 0 << 1 << no << true << no << no << 1 << no;
        QTest::newRow("unticked yes is not") << 5 << 0 << 2 << yes << false << yes << 0 << 1 << cancel;
        QTest::newRow("remembered yes skips the box") << 5 << yes << 1 << 0 << false << yes << yes << 0 << 0;
        QTest::newRow("remembered ok does not") << 5 << ok << 1 << yes << false << yes << ok << 1 << no;
        QTest::newRow("escape cancels, nothing remembered") << 5 << 0 << 1 << -1 << true << cancel << 0 << 1 << no;
        QTest::newRow("closed without a button") << 5 << 0 << 1 << 0 << true << cancel << 0 << 1 << no;
        QTest::newRow("ticked cancel is not remembered") << 5 << 0 << 1 << cancel << true << cancel << 0 << 1 << no;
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
            QCOMPARE(m_seen.hasCheckBox, id > 0);
            if (id > 0)
                QCOMPARE(m_seen.checkBoxText, QStringLiteral("Don't ask next time"));
        }
    }

    void showMessageRemembersTickedOk()
    {
        CmnMessageBoxOptions options;
        options.rememberedAnswerId = 12;
        answerWith(QMessageBox::Ok, true);
        CmnShowMessage(QMessageBox::Information, nullptr, QStringLiteral("Note"), QStringLiteral("Hello"), options);
        QCOMPARE(m_seen.shown, 1);
        QCOMPARE(m_seen.checkBoxText, QStringLiteral("Don't display this message again"));
        QCOMPARE(m_seen.title, QStringLiteral("Note"));
        QCOMPARE(CmnGetSystemSettings().DontAskAgainResult(12), int(QMessageBox::Ok));

        CmnShowMessage(QMessageBox::Information, nullptr, QStringLiteral("Note"), QStringLiteral("Hello"), options);
        QCOMPARE(m_seen.shown, 1);

        // Without an id the box always shows, and offers no check box.
        CmnShowMessage(QMessageBox::Warning, nullptr, QString(), QStringLiteral("Again"));
        QCOMPARE(m_seen.shown, 2);
        QVERIFY(!m_seen.hasCheckBox);
        QCOMPARE(m_seen.title, QStringLiteral("Rootmere"));
    }

    void showMessageUntickedRemembersNothing()
    {
        CmnMessageBoxOptions options;
        options.rememberedAnswerId = 3;
        answerWith(QMessageBox::Ok, false);
        CmnShowMessage(QMessageBox::Information, nullptr, QString(), QStringLiteral("Hello"), options);
        QCOMPARE(CmnGetSystemSettings().DontAskAgainResult(3), 0);
    }

    void askYesNo_data()
    {
        QTest::addColumn<int>("defaultChoice");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("checkBoxText");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("defaultButton");
        const int yes = QMessageBox::Yes, no = QMessageBox::No;
        QTest::newRow("yes, default yes") << 0 << yes << "" << yes << yes;
        QTest::newRow("no, default no") << 1 << no << "" << no << no;
        QTest::newRow("escape is no") << 0 << -1 << "" << no << yes;
        QTest::newRow("closed is no") << 1 << 0 << "" << no << no;
        QTest::newRow("check box only from the options") << 1 << yes << "Remember" << yes << no;
    }

    void askYesNo()
    {
        QFETCH(int, defaultChoice);
        QFETCH(int, action);
        QFETCH(QString, checkBoxText);
        answerWith(action, true);
        CmnMessageBoxOptions options;
        options.rememberedAnswerId = 9; // never used by a plain yes/no question
        options.checkBoxText = checkBoxText;
        QTEST(CmnAskYesNo(QMessageBox::Question, defaultChoice, nullptr, QString(), QStringLiteral("Sure?"), options),
              "result");
        QCOMPARE(m_seen.shown, 1);
        QTEST(m_seen.defaultButton, "defaultButton");
        QCOMPARE(m_seen.hasCheckBox, !checkBoxText.isEmpty());
        QCOMPARE(CmnGetSystemSettings().DontAskAgainResult(9), 0);
    }

    void modalityAndPlacement_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("modality");
        QTest::newRow("no position") << QPoint(-1, -1) << 0 << int(Qt::WindowModal);
        QTest::newRow("application-modal flag") << QPoint(-1, -1) << 1 << int(Qt::ApplicationModal);
        QTest::newRow("position in the middle") << QPoint(400, 300) << 0 << int(Qt::ApplicationModal);
        QTest::newRow("position at the corner") << QPoint(799, 599) << 0 << int(Qt::ApplicationModal);
    }

    void modalityAndPlacement()
    {
        QFETCH(QPoint, position);
        QFETCH(int, flags);
        const QRect desktop(0, 0, 800, 600);
        CmnSetDesktopAvailableRectOverride(&desktop);
        QWidget parent;
        CmnMessageBoxOptions options;
        options.position = position;
        options.flags = flags;
        answerWith(QMessageBox::Ok);
        CmnShowMessage(QMessageBox::Information, &parent, QString(), QStringLiteral("Placed"), options);
        QTEST(int(m_seen.modality), "modality");
        if (position.x() >= 0) {
            QVERIFY2(desktop.contains(m_seen.geometry), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                      .arg(m_seen.geometry.x())
                                                                      .arg(m_seen.geometry.y())
                                                                      .arg(m_seen.geometry.width())
                                                                      .arg(m_seen.geometry.height())));
            if (position == QPoint(400, 300))
                QVERIFY(qAbs(m_seen.geometry.center().x() - 400) <= 1 && qAbs(m_seen.geometry.center().y() - 300) <= 1);
        }
    }
};

RM_TEST(TestMessageBox);
#include "tst_messagebox.moc"
