/*
 * Checks how the panels and dialogs for choosing ancestors or descendants build their widgets,
 * enable "Include self" and hand the chosen values back. A test with a matching _data function
 * runs once for each row of that table. Panel tests push a settings object into the widgets with a
 * Load transfer and then look at the check boxes. Dialog tests install an answerer with
 * CmnSetDialogAnswerer before calling Exec; it edits the widgets and returns the result code, and
 * the test then reads the dialog's own settings. The last test checks the message that reports how
 * many records were affected.
 */
#include "tests/support/testsupport.h"

#include "app/ancestorselection.h"
#include "foundation/cmnwhatsthis.h"
#include "tests/app/mainwindowsupport.h"
#include "ui/cmntransfer.h"

#include <QBoxLayout>
#include <QGroupBox>

using namespace RmTest;

namespace {

// Gives null when the dialog is of another class, so one answerer can try several dialog classes
// in turn. Dialog must carry Q_OBJECT, as qobject_cast works from the meta-object.
template <class Dialog>
Dialog *as(QDialog &shown)
{
    return qobject_cast<Dialog *>(&shown);
}

} // namespace

class TestAncestorSelection : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test. The What's This table has to be in place
    // before panelWidgets builds its panels, because that test expects every input widget to have
    // a text.
    void initTestCase() { CmnLoadWhatsThisTable(); }
    // Runs after each test function and after each data row, so a row does not start with what the
    // previous one left behind.
    void cleanup() { ResetProgramState(); }

    void panelWidgets_data()
    {
        // The tag and untag rows use the same panel class and differ only in the help page.
        // "second" is the label expected on the check box that follows "Include self".
        QTest::addColumn<bool>("ancestors");
        QTest::addColumn<QString>("helpPage");
        QTest::addColumn<QString>("second");
        QTest::newRow("tag ancestors") << true << "CTagAncestorsDialog.html" << "Include families of ancestors";
        QTest::newRow("untag ancestors") << true << "CUntagAncestorsDialog.html" << "Include families of ancestors";
        QTest::newRow("tag descendants") << false << "CTagDescendantsDialog.html" << "Include spouses";
        QTest::newRow("untag descendants") << false << "CUntagDescendantsDialog.html" << "Include spouses";
    }
    // The generations row, its range, and the What's This texts of each
    // help page the dialogs use.
    void panelWidgets()
    {
        QFETCH(bool, ancestors);
        QFETCH(QString, helpPage);
        QFETCH(QString, second);
        // The host and both settings objects are declared before the panel. Locals are destroyed
        // in reverse order, so the panel goes first, while the settings it was given by pointer
        // and the layout it was built in still exist.
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        CAncestorsSettings ancestorSettings;
        CDescendantsSettings descendantSettings;
        // Held by the base class so that both branches can end in the same checks. The typed
        // accessors are therefore read inside each branch, before the pointer is handed over.
        std::unique_ptr<CCmnPanel> panel;
        CCmnSpinBox *spinBox = nullptr;
        QList<QCheckBox *> boxes;
        if (ancestors) {
            auto *own = new CAncestorsPanel(helpPage, &ancestorSettings, true, layout);
            spinBox = own->GenerationsSpinBox();
            // The order matters: index 0 is "Include self" and index 1 the box compared with
            // "second" below. The other branch fills the list in the same order.
            boxes = {own->IncludeSelfCheckBox(), own->IncludeFamiliesCheckBox()};
            panel.reset(own);
        } else {
            auto *own = new CDescendantsPanel(helpPage, &descendantSettings, true, layout);
            spinBox = own->GenerationsSpinBox();
            boxes = {own->IncludeSelfCheckBox(), own->IncludeSpousesCheckBox()};
            panel.reset(own);
        }
        QCOMPARE(spinBox->minimum(), 1);
        QCOMPARE(spinBox->maximum(), 99);
        // The generations row has to be the first item of the layout and a layout itself. For an
        // item holding a plain widget, layout() is null, and the next check stops the test before
        // it is used.
        auto *row = layout->itemAt(0)->layout();
        QVERIFY(row);
        auto *label = qobject_cast<QLabel *>(row->itemAt(0)->widget());
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Number of generations:"));
        // The buddy is the widget that takes the focus for the label's shortcut, so the label has
        // to point at this very spin box and not just stand beside it.
        QCOMPARE(label->buddy(), spinBox);
        QCOMPARE(boxes.at(0)->text(), QStringLiteral("Include self"));
        QCOMPARE(boxes.at(1)->text(), second);
        // The casts are needed because a braced list in a range loop must have a single element
        // type, and the spin box and check boxes are of different classes.
        for (QWidget *widget : {static_cast<QWidget *>(spinBox), static_cast<QWidget *>(boxes.at(0)),
                                static_cast<QWidget *>(boxes.at(1))})
            QVERIFY(!widget->whatsThis().isEmpty());
        QVERIFY(panel->HasHelp());
    }

    // After loading, and as "Include families of ancestors" changes.
    void ancestorsEnablingRule_data()
    {
        // The first three columns are input, the last two what the box "Include self" must show.
        // It is enabled only for an individual with families off. With families on, an individual
        // is checked whatever was stored: self = false and families = true gives checked and
        // disabled. A family subject gives unchecked and disabled, even with self = true.
        QTest::addColumn<bool>("individual");
        QTest::addColumn<bool>("self");
        QTest::addColumn<bool>("families");
        QTest::addColumn<bool>("selfChecked");
        QTest::addColumn<bool>("selfEnabled");
        QTest::newRow("fresh start, individual") << true << true << true << true << false;
        QTest::newRow("families force self") << true << false << true << true << false;
        QTest::newRow("no families, self kept") << true << true << false << true << true;
        QTest::newRow("no families, self off") << true << false << false << false << true;
        QTest::newRow("family subject") << false << true << true << false << false;
        QTest::newRow("family subject, no families") << false << true << false << false << false;
    }
    void ancestorsEnablingRule()
    {
        QFETCH(bool, individual);
        QFETCH(bool, self);
        QFETCH(bool, families);
        QFETCH(bool, selfChecked);
        QFETCH(bool, selfEnabled);
        QWidget host;
        CAncestorsSettings settings;
        settings.includeSelf = self;
        settings.includeAncestorFamilies = families;
        // The panel gets the address of the settings, not the values, so these are filled in
        // beforehand. The layout belongs to the host widget it is created on.
        CAncestorsPanel panel(QString(), &settings, individual, new QVBoxLayout(&host));
        // Load is the direction from settings to widgets. The check boxes are compared only after
        // this transfer, since it is what brings the stored values and the enabling rule to them.
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(panel.Transfer(load));
        QCOMPARE(panel.IncludeSelfCheckBox()->isChecked(), selfChecked);
        QCOMPARE(panel.IncludeSelfCheckBox()->isEnabled(), selfEnabled);
    }

    // Unchecking the families enables "Include self" and keeps it checked;
    // checking them again checks and disables it.
    void toggleFamilies()
    {
        QWidget host;
        CAncestorsSettings settings;
        CAncestorsPanel panel(QString(), &settings, true, new QVBoxLayout(&host));
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(panel.Transfer(load));
        // No second transfer follows from here on, so the panel has to react to the check box
        // itself when it changes.
        panel.IncludeFamiliesCheckBox()->setChecked(false);
        QVERIFY(panel.IncludeSelfCheckBox()->isEnabled());
        QVERIFY(panel.IncludeSelfCheckBox()->isChecked());
        // Cleared by hand first, which is possible now that the box is enabled. Otherwise the last
        // check would also pass if switching the families on left "Include self" as it was.
        panel.IncludeSelfCheckBox()->setChecked(false);
        panel.IncludeFamiliesCheckBox()->setChecked(true);
        QVERIFY(!panel.IncludeSelfCheckBox()->isEnabled());
        QVERIFY(panel.IncludeSelfCheckBox()->isChecked());
    }

    void descendantsEnablingRule_data()
    {
        // The spouses option has no column because it plays no part in this rule. For an
        // individual the stored value is shown and can be changed; for a family it is shown
        // unchecked and disabled, so self = true gives false and false.
        QTest::addColumn<bool>("individual");
        QTest::addColumn<bool>("self");
        QTest::addColumn<bool>("selfChecked");
        QTest::addColumn<bool>("selfEnabled");
        QTest::newRow("individual") << true << true << true << true;
        QTest::newRow("individual, self off") << true << false << false << true;
        QTest::newRow("family subject") << false << true << false << false;
    }
    void descendantsEnablingRule()
    {
        QFETCH(bool, individual);
        QFETCH(bool, self);
        QFETCH(bool, selfChecked);
        QFETCH(bool, selfEnabled);
        QWidget host;
        CDescendantsSettings settings;
        settings.includeSelf = self;
        CDescendantsPanel panel(QString(), &settings, individual, new QVBoxLayout(&host));
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(panel.Transfer(load));
        QCOMPARE(panel.IncludeSelfCheckBox()->isChecked(), selfChecked);
        QCOMPARE(panel.IncludeSelfCheckBox()->isEnabled(), selfEnabled);
    }

    // The plain dialogs read the panel back on OK: for a family subject
    // "Include self" comes back unchecked.
    void plainDialogsReadBack_data()
    {
        QTest::addColumn<bool>("ancestors");
        QTest::addColumn<bool>("individual");
        QTest::newRow("ancestors, individual") << true << true;
        QTest::newRow("ancestors, family") << true << false;
        QTest::newRow("descendants, individual") << false << true;
        QTest::newRow("descendants, family") << false << false;
    }
    void plainDialogsReadBack()
    {
        QFETCH(bool, ancestors);
        QFETCH(bool, individual);
        // generations and other start with values that the closing checks reject, 0 against 42 and
        // true against false, so a value that was not copied out of the dialog shows up.
        int generations = 0;
        bool self = false;
        bool other = true;
        // Called from within Exec with the dialog as a plain QDialog, so the class is found out
        // first and the static casts of the panel rest on that. 42 lies inside the spin box range
        // of 1 to 99 and would otherwise be clamped.
        CmnSetDialogAnswerer([](QDialog &shown) {
            if (auto *ancestorsDialog = as<CAncestorsDialog>(shown)) {
                auto *panel = static_cast<CAncestorsPanel *>(ancestorsDialog->Panel());
                panel->GenerationsSpinBox()->setValue(42);
                // For an individual this also enables "Include self" but leaves it checked, which
                // is why self is expected back as true in that row.
                panel->IncludeFamiliesCheckBox()->setChecked(false);
            } else if (auto *descendantsDialog = as<CDescendantsDialog>(shown)) {
                auto *panel = static_cast<CDescendantsPanel *>(descendantsDialog->Panel());
                panel->GenerationsSpinBox()->setValue(42);
                panel->IncludeSpousesCheckBox()->setChecked(false);
            }
            return int(QDialog::Accepted);
        });
        if (ancestors) {
            CAncestorsDialog dialog(QStringLiteral("CTagAncestorsDialog.html"), individual);
            // Exec returns the answerer's code, and QDialog::Accepted is 1. The settings are read
            // after it because OK is what copies the panel back into them.
            QCOMPARE(dialog.Exec(), 1);
            QVERIFY(dialog.ButtonBox()->button(QDialogButtonBox::Help));
            QVERIFY(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
            generations = dialog.m_settings.generations;
            self = dialog.m_settings.includeSelf;
            other = dialog.m_settings.includeAncestorFamilies;
        } else {
            CDescendantsDialog dialog(QStringLiteral("CTagDescendantsDialog.html"), individual);
            QCOMPARE(dialog.Exec(), 1);
            generations = dialog.m_settings.generations;
            self = dialog.m_settings.includeSelf;
            other = dialog.m_settings.includeSpouses;
        }
        QCOMPARE(generations, 42);
        // Nothing in the answerer touches "Include self", so true for an individual comes from the
        // default settings and false for a family from the enabling rule.
        QCOMPARE(self, individual);
        QVERIFY(!other);
    }

    // Both record-tab dialogs: two group boxes, the selection on top, the
    // title and the help page, the LDS switch handed to the tabs panel; OK
    // reads both panels back.
    void recordTabsDialogs_data()
    {
        // The two switches are crossed, so two rows cover both dialogs as well as both states of
        // lds, though not each combination.
        QTest::addColumn<bool>("ancestors");
        QTest::addColumn<bool>("lds");
        QTest::newRow("ancestors") << true << false;
        QTest::newRow("descendants") << false << true;
    }
    void recordTabsDialogs()
    {
        QFETCH(bool, ancestors);
        QFETCH(bool, lds);
        std::unique_ptr<CCmnDialogEx> dialog;
        CRecordTabsPanel *tabs = nullptr;
        CCmnSpinBox *generations = nullptr;
        if (ancestors) {
            auto *own = new CAncestorsRecordTabsDialog(true, lds);
            // Every tab starts undecided, so after OK the mask shows exactly which boxes were
            // touched. It is set before Exec so that the dialog starts from it.
            own->m_recordTabs.SetAllIndeterminate();
            tabs = own->RecordTabsPanel();
            generations = own->SelectionPanel()->GenerationsSpinBox();
            dialog.reset(own);
        } else {
            auto *own = new CDescendantsRecordTabsDialog(true, lds);
            own->m_recordTabs.SetAllIndeterminate();
            tabs = own->RecordTabsPanel();
            generations = own->SelectionPanel()->GenerationsSpinBox();
            dialog.reset(own);
        }
        QCOMPARE(dialog->windowTitle(),
                 ancestors ? QStringLiteral("Set Ancestors Record Tabs") : QStringLiteral("Set Descendants Record Tabs"));
        QCOMPARE(dialog->m_helpPageName, ancestors ? QStringLiteral("CAncestorsRecordTabsDialog.html")
                                                   : QStringLiteral("CDescendantsRecordTabsDialog.html"));
        QVERIFY(tabs->IsTriState());
        QCOMPARE(tabs->CheckBoxes().at(5)->isEnabled(), lds);
        // The list follows the object tree and not screen positions, so index 0 is the group box
        // that comes first among the children.
        const QList<QGroupBox *> groups = dialog->findChildren<QGroupBox *>();
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0)->title(), ancestors ? QStringLiteral("Select Ancestors") : QStringLiteral("Select Descendants"));
        QCOMPARE(groups.at(1)->title(), QStringLiteral("Record Tabs"));
        QVERIFY(groups.at(0)->isAncestorOf(generations));
        QVERIFY(groups.at(1)->isAncestorOf(tabs->CheckBoxes().first()));
        QVERIFY(dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));

        // The captured pointers lead to widgets inside the dialog, which the unique_ptr keeps
        // alive until after Exec. Box 11 is set to checked and all others are left undecided.
        CmnSetDialogAnswerer([&](QDialog &) {
            generations->setValue(3);
            tabs->CheckBoxes().at(11)->setCheckState(Qt::Checked);
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog->Exec(), 1);
        QVERIFY(dialog->ButtonBox()->button(QDialogButtonBox::Help));
        if (ancestors) {
            auto *own = static_cast<CAncestorsRecordTabsDialog *>(dialog.get());
            QCOMPARE(own->m_settings.generations, 3);
            // Box 11 stands for bit 11, and 1 << 11 is 2048. Deciding that one tab clears its bit
            // and leaves the other 31 set, giving 0xFFFFF7FF. The cast keeps both sides of the
            // comparison unsigned and 32 bits wide.
            QCOMPARE(own->m_recordTabs.indeterminateMask, ~quint32(2048));
            QVERIFY(own->m_recordTabs.flags & 2048);
        } else {
            auto *own = static_cast<CDescendantsRecordTabsDialog *>(dialog.get());
            QCOMPARE(own->m_settings.generations, 3);
            QCOMPARE(own->m_recordTabs.indeterminateMask, ~quint32(2048));
            QVERIFY(own->m_recordTabs.flags & 2048);
        }
    }

    void recordsAffected_data()
    {
        // Only 1 takes the singular; 0 is plural like 2. The last row shows that 1234 is written
        // without a thousands separator.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "0 records were affected";
        QTest::newRow("one") << 1 << "1 record was affected";
        QTest::newRow("two") << 2 << "2 records were affected";
        QTest::newRow("many") << 1234 << "1234 records were affected";
    }
    void recordsAffected()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        // Has to exist before the call, as it collects the title, text and icon of the box that
        // ShowRecordsAffected raises.
        MessageBoxRecorder boxes;
        QWidget parent;
        ShowRecordsAffected(&parent, count);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, text);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Rootmere"));
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Information);
    }
};

// The moc include after this is needed because a class with Q_OBJECT is declared in a .cpp file
// and its meta-object code must be compiled along with it.
RM_TEST(TestAncestorSelection);
#include "tst_ancestorselection.moc"
