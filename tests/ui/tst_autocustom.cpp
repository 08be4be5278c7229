#include "tests/support/testsupport.h"

#include "ui/cmnautocustom.h"
#include "ui/cmntransfer.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

#include <memory>

namespace {

// Records the calls of a switch.
class RecordingPanel : public CCmnAutomaticOrCustomPanel
{
public:
    explicit RecordingPanel(QBoxLayout *layout) : CCmnAutomaticOrCustomPanel(layout) {}
    QStringList calls;
    void Block() { blocker.reset(new CCmnSlotBlocker(this)); }
    void Unblock() { blocker.reset(); }

protected:
    void ApplyCustomState(bool custom) override { calls << QStringLiteral("apply %1").arg(custom); }
    void EnableCustomControls(bool custom) override { calls << QStringLiteral("enable %1").arg(custom); }

private:
    std::unique_ptr<CCmnSlotBlocker> blocker;
};

// A number that is worked out in the automatic mode (42) and typed in the
// manual one; the spin box shows the value of the mode, and is enabled only
// in the manual one.
class NumberCtrl : public CCmnAutoOrManualCtrl
{
public:
    NumberCtrl(int flags, QCheckBox *box, QGroupBox *group, QSpinBox *spin)
        : CCmnAutoOrManualCtrl(flags, box, group), m_spin(spin)
    {
    }
    int manual = 5;
    int transfers = 0;

protected:
    bool Transfer(CCmnTransferContext &context) override
    {
        ++transfers;
        if (!CCmnAutoOrManualCtrl::Transfer(context))
            return false;
        if (m_automatic) {
            int automatic = 42;
            return !context.IsLoading() || context.TransferSpinBox(automatic, m_spin);
        }
        return context.TransferSpinBox(manual, m_spin);
    }
    void UpdateEnabledState() override { m_spin->setEnabled(!m_automatic); }

private:
    QSpinBox *m_spin;
};

struct NumberWindow
{
    explicit NumberWindow(int flags)
    {
        box = new QCheckBox(QStringLiteral("Automatic"), &window);
        group = new QGroupBox(QStringLiteral("Manual"), &window);
        group->setCheckable(true);
        spin = new QSpinBox(group);
        spin->setRange(0, 100);
        control = new NumberCtrl(flags, box, group, spin);
        control->setParent(&window);
    }
    QWidget window;
    QCheckBox *box;
    QGroupBox *group;
    QSpinBox *spin;
    NumberCtrl *control;
};

// A click on the check box, or Space on the group box's title check box.
void flip(NumberWindow &w, bool byGroupBox)
{
    if (byGroupBox)
        QTest::keyClick(w.group, Qt::Key_Space);
    else
        w.box->click();
}

} // namespace

class TestAutoCustom : public QObject
{
    Q_OBJECT

private slots:
    // ---- Automatic or custom panel -------------------------------------------

    void choiceControls_data()
    {
        QTest::addColumn<int>("present"); // 1 first, 2 second, 4 group box
        QTest::addColumn<int>("decides");
        QTest::newRow("first button") << 7 << 1;
        QTest::newRow("second button without a first") << 6 << 2;
        QTest::newRow("group box alone") << 4 << 4;
    }
    void choiceControls()
    {
        QFETCH(int, present);
        QFETCH(int, decides);
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        RecordingPanel panel(layout);
        auto *custom = new QCheckBox(QStringLiteral("Custom"), &host);
        auto *other = new QCheckBox(QStringLiteral("Other"), &host);
        auto *group = new QGroupBox(QStringLiteral("Custom"), &host);
        group->setCheckable(true);
        group->setChecked(false);
        panel.SetChoiceControls(present & 1 ? custom : nullptr, present & 2 ? other : nullptr,
                                present & 4 ? group : nullptr);
        const auto setDeciding = [&](bool on) {
            if (decides == 1)
                custom->setChecked(on);
            else if (decides == 2)
                other->setChecked(on);
            else
                group->setChecked(on);
        };

        // A control that does not decide changes nothing.
        if (decides != 4 && (present & 4))
            group->setChecked(true);
        QCOMPARE(panel.calls, QStringList());

        setDeciding(true);
        QCOMPARE(panel.calls, QStringList({"apply 1", "enable 1"}));
        QVERIFY(panel.IsCustom());

        // Blocked: no call, and the state stays.
        panel.calls.clear();
        panel.Block();
        setDeciding(false);
        panel.Unblock();
        QCOMPARE(panel.calls, QStringList());
        QVERIFY(panel.IsCustom());

        // The next change finds the control off: one switch back.
        setDeciding(true);
        setDeciding(false);
        QCOMPARE(panel.calls, QStringList({"apply 0", "enable 0"}));
        QVERIFY(!panel.IsCustom());
    }

    // Two radio buttons both toggle on one click: one switch only.
    void radioPairSwitchesOnce()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        RecordingPanel panel(layout);
        auto *automatic = new QRadioButton(QStringLiteral("Automatic"), &host);
        auto *custom = new QRadioButton(QStringLiteral("Custom"), &host);
        automatic->setChecked(true);
        panel.SetChoiceControls(custom, automatic, nullptr);
        custom->setChecked(true);
        QCOMPARE(panel.calls, QStringList({"apply 1", "enable 1"}));
        automatic->setChecked(true);
        QCOMPARE(panel.calls, QStringList({"apply 1", "enable 1", "apply 0", "enable 0"}));
    }

    // ---- Automatic or manual control -----------------------------------------

    void switchKeepsTypedValues_data()
    {
        QTest::addColumn<bool>("byGroupBox");
        QTest::newRow("the check box") << false;
        QTest::newRow("the group box") << true;
    }
    void switchKeepsTypedValues()
    {
        QFETCH(bool, byGroupBox);
        NumberWindow w(0x1);
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(w.control->TransferValues(load));
        QVERIFY(w.control->IsLoaded());
        QCOMPARE(w.spin->value(), 5);
        QVERIFY(!w.box->isChecked());
        QVERIFY(w.group->isChecked());
        QVERIFY(w.spin->isEnabled());

        // Typed, then automatic: the typed value is kept, the worked-out
        // one shown.
        w.spin->setValue(7);
        flip(w, byGroupBox);
        QVERIFY(w.control->IsAutomatic());
        QCOMPARE(w.control->manual, 7);
        QCOMPARE(w.spin->value(), 42);
        QVERIFY(!w.spin->isEnabled());
        QVERIFY(w.box->isChecked());
        QVERIFY(!w.group->isChecked());

        // Back to manual: what was typed comes back; the automatic value
        // is never read as a manual one.
        flip(w, byGroupBox);
        QVERIFY(!w.control->IsAutomatic());
        QCOMPARE(w.spin->value(), 7);
        QCOMPARE(w.control->manual, 7);
        QVERIFY(w.spin->isEnabled());
    }

    void switchNeedsAModeBit_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("switches");
        QTest::newRow("no bit") << 0 << false;
        QTest::newRow("another bit") << 0x8 << false;
        QTest::newRow("0x1") << 0x1 << true;
        QTest::newRow("0x2") << 0x2 << true;
    }
    void switchNeedsAModeBit()
    {
        QFETCH(int, flags);
        QFETCH(bool, switches);
        NumberWindow w(flags);
        CCmnTransferContext load(CCmnTransferContext::Load);
        w.control->TransferValues(load);
        const int transfers = w.control->transfers;
        w.control->SetAutomatic(true);
        QCOMPARE(w.control->IsAutomatic(), switches);
        QCOMPARE(w.spin->value(), switches ? 42 : 5);
        QCOMPARE(w.control->transfers, transfers + (switches ? 2 : 0));
        // Setting the mode it is in does nothing.
        w.control->SetAutomatic(w.control->IsAutomatic());
        QCOMPARE(w.control->transfers, transfers + (switches ? 2 : 0));
    }

    // Before the values reach the widgets a switch only sets the mode.
    void switchBeforeLoading()
    {
        NumberWindow w(0x1);
        w.spin->setValue(9);
        w.control->SetAutomatic(true);
        QVERIFY(w.control->IsAutomatic());
        QCOMPARE(w.control->transfers, 0);
        QCOMPARE(w.control->manual, 5);
        QCOMPARE(w.spin->value(), 9);
    }
};

RM_TEST(TestAutoCustom);
#include "tst_autocustom.moc"
