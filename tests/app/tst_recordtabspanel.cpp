/*
 * Checks the panel of thirteen record-tab check boxes, alone and inside the two places that host
 * it. Each box stands for one bit of a flags word, and in the tri-state form also for one bit of a
 * mask of undecided tabs. A test fills a settings object, loads it into the panel with a transfer,
 * changes boxes as a user would and stores back, then compares both words with worked-out values.
 * The dialog tests do the same through an answerer, which runs while the dialog is up and picks
 * its result.
 */
#include "tests/support/testsupport.h"

#include "app/recordtabspanel.h"
#include "foundation/cmnwhatsthis.h"
#include "ui/cmndialog.h"
#include "ui/cmntransfer.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// A panel on a plain widget, as a host lays it out.
struct PanelHost
{
    PanelHost(CRecordTabsSettings *settings, bool triState, bool lds = false)
        : layout(new QVBoxLayout(&widget)),
          panel(QStringLiteral("CRecordTabsDialog.html"), settings, triState, lds, layout, &widget)
    {
    }
    // Members are built in the order declared here, and the constructor relies on it: the layout
    // needs the widget, and the panel needs both. They are destroyed in reverse, so the panel goes
    // before the widget it was given.
    QWidget widget;
    QVBoxLayout *layout;
    CRecordTabsPanel panel;
};

// A failing QVERIFY returns from this helper only. The test goes on, but is already marked as
// failed.
void transfer(CRecordTabsPanel &panel, int direction)
{
    CCmnTransferContext context(direction);
    QVERIFY(panel.Transfer(context));
}

Qt::CheckState stateFromName(const QString &name)
{
    // Any other text, a misspelt name included, comes out as unchecked.
    return name == QLatin1String("checked") ? Qt::Checked
           : name == QLatin1String("partial") ? Qt::PartiallyChecked
                                             : Qt::Unchecked;
}

// Every bit above the thirteen tabs, which must survive every pass.
const quint32 kHighBits = ~quint32(0x1FFF);

} // namespace

class TestRecordTabsPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CmnLoadWhatsThisTable(); }
    // Runs after each test function or data row, failed ones too. The answerers capture locals of
    // their test by reference, so none may stay installed once that test has returned.
    void cleanup() { CmnSetDialogAnswerer(); }

    // Two columns in bit order, the grid's third column taking the slack.
    void layout()
    {
        CRecordTabsSettings settings;
        PanelHost host(&settings, true);
        const QVector<CCmnCheckBox *> &boxes = host.panel.CheckBoxes();
        QCOMPARE(boxes.size(), 13);
        // The panel puts its grid into the host's layout as the first item, so it has to be dug
        // out from there.
        auto *grid = qobject_cast<QGridLayout *>(host.layout->itemAt(0)->layout());
        QVERIFY(grid);
        QCOMPARE(grid->columnStretch(2), 1);
        const QStringList expected{"Chronology", "Family charts", "Pedigrees", "Descendants charts",
                                   "Events/attributes", "LDS data", "Gallery", "Multimedia", "Citations",
                                   "Notes", "GEDCOM text", "GEDCOM fields", "GEDCOM xrefs"};
        for (int i = 0; i < boxes.size(); ++i) {
            QCOMPARE(boxes.at(i)->text(), expected.at(i));
            // A box that is not in the grid gives index -1, for which getItemPosition leaves these
            // values alone. The row then stays -1 and the comparison fails.
            int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->indexOf(boxes.at(i)), &row, &column, &rowSpan, &columnSpan);
            // Two boxes to a row: box 5 lands in row 2, column 1, and box 12 stands alone in row
            // 6, column 0.
            QCOMPARE(row, i / 2);
            QCOMPARE(column, i % 2);
            QVERIFY(boxes.at(i)->isTristate());
            QVERIFY2(!boxes.at(i)->whatsThis().isEmpty(), qPrintable(expected.at(i)));
        }
        QVERIFY(host.panel.HasWhatsThis());
    }

    void ldsBoxFollowsTheSwitch_data()
    {
        QTest::addColumn<bool>("lds");
        QTest::addColumn<bool>("triState");
        QTest::newRow("off, record") << false << true;
        QTest::newRow("on, record") << true << true;
        QTest::newRow("off, default") << false << false;
        QTest::newRow("on, default") << true << false;
    }
    void ldsBoxFollowsTheSwitch()
    {
        QFETCH(bool, lds);
        QFETCH(bool, triState);
        CRecordTabsSettings settings;
        PanelHost host(&settings, triState, lds);
        // Box 5 is "LDS data", the only one that the switch disables. The other twelve must be
        // enabled in all four rows.
        for (int i = 0; i < 13; ++i)
            QCOMPARE(host.panel.CheckBoxes().at(i)->isEnabled(), i != 5 || lds);
    }

    // Loading shows partial for an undecided bit, else the flag; storing
    // turns partial into "undecided, flag kept" and a decided box into the
    // flag with the bit decided.
    void triStateTransfer_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint32>("indet");
        QTest::addColumn<QString>("shown");   // the Pedigrees box (bit 4) after loading
        QTest::addColumn<QString>("set");     // what the user leaves it at
        QTest::addColumn<quint32>("newFlags");
        QTest::addColumn<quint32>("newIndet");

        // Rows that start from these bits prove that a pass changes bit value 4 only and carries
        // the unused upper bits through, in the flags and in the mask alike.
        const quint32 high = kHighBits;
        QTest::newRow("partial left alone keeps a set flag") << (high | 4u) << (high | 4u) << "partial" << "partial"
                                                             << (high | 4u) << (high | 4u);
        QTest::newRow("partial left alone keeps a clear flag") << high << (high | 4u) << "partial" << "partial" << high
                                                               << (high | 4u);
        QTest::newRow("partial turned checked") << high << (high | 4u) << "partial" << "checked" << (high | 4u) << high;
        QTest::newRow("partial turned unchecked") << (high | 4u) << (high | 4u) << "partial" << "unchecked" << high
                                                  << high;
        // Going to partial sets the mask bit but keeps the flag, so 4 and 0 become 4 and 4. The
        // earlier decision is still there under the partial state.
        QTest::newRow("checked turned partial") << 4u << 0u << "checked" << "partial" << 4u << 4u;
        QTest::newRow("unchecked turned checked") << 0u << 0u << "unchecked" << "checked" << 4u << 0u;
        QTest::newRow("checked turned unchecked") << 4u << 0u << "checked" << "unchecked" << 0u << 0u;
    }
    void triStateTransfer()
    {
        QFETCH(quint32, flags);
        QFETCH(quint32, indet);
        QFETCH(QString, shown);
        QFETCH(QString, set);
        QFETCH(quint32, newFlags);
        QFETCH(quint32, newIndet);
        CRecordTabsSettings settings;
        settings.flags = flags;
        settings.indeterminateMask = indet;
        PanelHost host(&settings, true);
        transfer(host.panel, CCmnTransferContext::Load);
        // Index 2 is the box for bit value 1 << 2 = 4, the one that the rows describe.
        CCmnCheckBox *pedigrees = host.panel.CheckBoxes().at(2);
        // Checked before the box is changed, so that a wrong load is not hidden by the edit that
        // follows.
        QCOMPARE(pedigrees->checkState(), stateFromName(shown));
        pedigrees->setCheckState(stateFromName(set));
        transfer(host.panel, CCmnTransferContext::Store);
        QCOMPARE(settings.flags, newFlags);
        QCOMPARE(settings.indeterminateMask, newIndet);
    }

    // The default choice: two-state, flags only; the undecided mask keeps
    // whatever was stored.
    void twoStateTouchesFlagsOnly()
    {
        CRecordTabsSettings settings;
        // This mask has bits 0 and 2 set, so a panel that looked at it would show Chronology and
        // Pedigrees as undecided. The two-state panel must show both as checked, from the flags
        // alone.
        settings.indeterminateMask = 0xA5A5A5A5;
        settings.flags |= kHighBits;
        PanelHost host(&settings, false);
        transfer(host.panel, CCmnTransferContext::Load);
        QStringList checked;
        for (CCmnCheckBox *box : host.panel.CheckBoxes()) {
            QVERIFY(!box->isTristate());
            if (box->isChecked())
                checked << box->text();
        }
        // The default flags are 847 = 1 + 2 + 4 + 8 + 64 + 256 + 512, that is boxes 0, 1, 2, 3, 6,
        // 8 and 9.
        QCOMPARE(checked, (QStringList{"Chronology", "Family charts", "Pedigrees", "Descendants charts", "Gallery",
                                       "Citations", "Notes"}));
        host.panel.CheckBoxes().at(0)->setChecked(false);
        host.panel.CheckBoxes().at(12)->setChecked(true);
        transfer(host.panel, CCmnTransferContext::Store);
        // Box 0 was cleared and box 12 set: 847 - 1 + 4096 = 4942, with the upper bits kept.
        QCOMPARE(settings.flags, kHighBits | ((847u & ~1u) | 4096u));
        QCOMPARE(settings.indeterminateMask, 0xA5A5A5A5u);
    }

    // The record dialog runs its tri-state panel; OK reads it back, Cancel
    // leaves the settings alone.
    void recordDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("lds");
        QTest::newRow("OK, LDS on") << true << true;
        QTest::newRow("Cancel, LDS off") << false << false;
    }
    void recordDialog()
    {
        QFETCH(bool, accept);
        QFETCH(bool, lds);
        CRecordTabsDialog dialog(lds);
        // Sets the whole mask, upper bits included, as the Cancel branch below confirms with ~0.
        dialog.m_settings.SetAllIndeterminate();
        auto *panel = qobject_cast<CRecordTabsPanel *>(dialog.Panel());
        QVERIFY(panel);
        QVERIFY(panel->IsTriState());
        QCOMPARE(panel->CheckBoxes().at(5)->isEnabled(), lds);
        QCOMPARE(panel->m_helpPageName, QStringLiteral("CRecordTabsDialog.html"));
        // Gathered inside the answerer and checked after Exec. The lambda has to return an int, so
        // it cannot use QVERIFY, which returns without a value.
        bool allPartial = true;
        Qt::WindowFlags flags;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            flags = shown.windowFlags();
            for (CCmnCheckBox *box : panel->CheckBoxes())
                allPartial = allPartial && box->checkState() == Qt::PartiallyChecked;
            panel->CheckBoxes().at(10)->setCheckState(Qt::Checked);    // GEDCOM text
            panel->CheckBoxes().at(0)->setCheckState(Qt::Unchecked);   // Chronology
            return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        QCOMPARE(dialog.Exec(), accept ? 1 : 0);
        QVERIFY(allPartial);
        QVERIFY(flags.testFlag(Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog.ButtonBox()->button(QDialogButtonBox::Help));
        if (accept) {
            // Only the two touched boxes become decided, so only bits 1024 and 1 leave the mask.
            // The flags go from 847 to 846 + 1024 = 1870, and the untouched boxes keep theirs.
            QCOMPARE(dialog.m_settings.indeterminateMask, ~quint32(1024 | 1));
            QCOMPARE(dialog.m_settings.flags, (847u & ~1u) | 1024u);
        } else {
            QCOMPARE(dialog.m_settings.indeterminateMask, ~quint32(0));
            QCOMPARE(dialog.m_settings.flags, 847u);
        }
    }

    // The preferences tab builds a two-state panel over the dialog's copy,
    // and hands the LDS switch it was given to the panel.
    void preferencesTab_data()
    {
        QTest::addColumn<bool>("lds");
        QTest::newRow("LDS off") << false;
        QTest::newRow("LDS on") << true;
    }
    void preferencesTab()
    {
        QFETCH(bool, lds);
        CRecordTabsSettings settings;
        settings.flags = 1 | 4096;
        // Marks boxes 0 to 2 as undecided, which the two-state tab must neither show nor change.
        settings.indeterminateMask = 7;
        CCmnTabDialog dialog;
        auto *tab = new CRecordTabsTab(QStringLiteral("CDefaultRecordTabsPreferencesTab.html"), &settings, lds);
        dialog.AddTab(tab, QStringLiteral("Default Record Tabs"));
        CmnSetDialogAnswerer([&](QDialog &) {
            auto *panel = qobject_cast<CRecordTabsPanel *>(tab->Panel());
            // A wrong state answers with Cancel, so the mismatch surfaces as a failed comparison
            // of Exec's result with 1.
            if (!panel || panel->IsTriState() || !panel->CheckBoxes().at(0)->isChecked()
                || !panel->CheckBoxes().at(12)->isChecked() || panel->CheckBoxes().at(1)->isChecked()
                || panel->CheckBoxes().at(5)->isEnabled() != lds)
                return int(QDialog::Rejected);
            panel->CheckBoxes().at(1)->setChecked(true);
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), 1);
        // Checking box 1 adds 2 to the loaded 4097, which gives 4099.
        QCOMPARE(settings.flags, quint32(1 | 2 | 4096));
        QCOMPARE(settings.indeterminateMask, 7u);
        QVERIFY(tab->HasHelp());
        QVERIFY(tab->HasWhatsThis());
    }
};

RM_TEST(TestRecordTabsPanel);
#include "tst_recordtabspanel.moc"
