/*
 * Checks the System tab, which edits two records at once: the program's CSystemSettings and the
 * framework's CCmnSystemSettings. runTab opens the tab in a dialog with known starting values,
 * lets a callback work the controls, and returns both records for comparison. The tests then look
 * at each half separately, so that an edit to one record that leaks into the other shows up.
 * gridRows builds the tab without a dialog, since it examines just the layout.
 */
#include "tests/support/testsupport.h"

#include "tests/prefs/panelsupport.h"

#include "prefs/systemsettingstab.h"
#include "ui/cmnsystemsettings.h"

using namespace RmTest;

namespace {

const QString kPage = QStringLiteral("CSystemSettingsTab.html");

// The tab in a tab dialog over copies of both records, run through the
// dialog answerer: what the dialog left in the program's record, and the
// framework's record before and after.
struct TabRun : RecordRun
{
    // The tab edits this copy in place during the run, so after the dialog has closed it holds the
    // outcome.
    CSystemSettings settings;
};

TabRun runTab(int persistTags, const std::function<void(CSystemSettingsTab &)> &edit = {})
{
    TabRun run;
    run.settings.persistTags = persistTags;
    CCmnSystemSettings cmnSettings;
    // Fixed starting values, which frameworkRowsStillWork names as the old side of its expected
    // differences.
    cmnSettings.inputDateFormat = QStringLiteral("[[dd/]mmm/]yyyy");
    cmnSettings.measurementUnits = 1;
    // Only the base part is assigned. run.settings has been edited through its pointer by then,
    // and assigning a whole TabRun would overwrite it.
    static_cast<RecordRun &>(run) = runRecordTab<CSystemSettingsTab>(
        &cmnSettings, [&](CCmnSystemSettings *edited) { return new CSystemSettingsTab(&run.settings, edited); },
        edit);
    return run;
}

} // namespace

class TestProgramSystemTab : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        CmnSetDialogAnswerer();
        CmnWhatsThisTable().clear();
    }

    // The framework's three rows, then "Store tags:"; every What's This
    // text comes from this tab's own help page.
    void gridRows()
    {
        useKeyNamingWhatsThisTexts(kPage);
        CSystemSettings settings;
        CCmnSystemSettings cmnSettings;
        CSystemSettingsTab tab(&settings, &cmnSettings);
        tab.m_assignMnemonics = false;
        tab.CreateControls();
        QCOMPARE(tab.m_helpPageName, kPage);
        QCOMPARE(describeGrid(tab.Grid()),
                 QStringList({"0,0: 'Date format:'>DateFormat", "0,1: combo{DateFormat}",
                              "1,0: 'Measurement units:'>MeasurementUnit", "1,1: combo{MeasurementUnit}",
                              "2,1: CCmnPushButton{ResetMessagePrompts}", "3,0: 'Store tags:'>PersistTags",
                              "3,1: combo{PersistTags}"}));
        QCOMPARE(tab.PageLayout()->count(), 2);
        // The second layout item takes the spare height, which keeps the rows together at the top.
        QCOMPARE(tab.PageLayout()->stretch(1), 1);
        QCOMPARE(tab.PersistTagsComboBox()->count(), 3);
        QStringList items;
        for (int i = 0; i < 3; ++i) {
            items << tab.PersistTagsComboBox()->itemText(i);
            // Without item data the row number itself is the stored value: 0, 1 or 2.
            QVERIFY(!tab.PersistTagsComboBox()->itemData(i).isValid());
        }
        QCOMPARE(items, QStringList({"None", "System", "Sidecar Files"}));
    }

    void storeTags_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("pick"); // empty: untouched
        QTest::addColumn<int>("result");
        QTest::newRow("sidecar files, untouched") << 2 << "" << 2;
        QTest::newRow("none, untouched") << 0 << "" << 0;
        QTest::newRow("unknown value kept") << 5 << "" << 5;
        QTest::newRow("negative value kept") << -1 << "" << -1;
        QTest::newRow("none picked") << 2 << "None" << 0;
        QTest::newRow("system picked") << 2 << "System" << 1;
        QTest::newRow("unknown value, then a pick") << 5 << "Sidecar Files" << 2;
    }
    void storeTags()
    {
        QFETCH(int, stored);
        QFETCH(QString, pick);
        // -2 is neither a row nor the -1 of an empty selection, so the check below fails if the
        // callback does not run.
        int shown = -2;
        const TabRun run = runTab(stored, [&](CSystemSettingsTab &tab) {
            shown = tab.PersistTagsComboBox()->currentIndex();
            if (!pick.isEmpty())
                chooseText(tab.PersistTagsComboBox(), pick);
        });
        QCOMPARE(run.result, int(QDialog::Accepted));
        // A stored 2 selects row 2, while 5 and -1 match no row and leave the list without a
        // selection.
        QCOMPARE(shown, stored >= 0 && stored <= 2 ? stored : -1);
        // QTEST compares with the data column "result", the expected tag setting. run.result above
        // is the dialog's own code.
        QTEST(run.settings.persistTags, "result");
        // The framework's half is read back after it, untouched.
        QCOMPARE(fieldDifferences(run.before, run.after), QStringList());
    }

    // The framework's controls still edit the framework's record.
    void frameworkRowsStillWork()
    {
        const TabRun run = runTab(2, [](CSystemSettingsTab &tab) {
            chooseText(tab.UnitComboBox(), tab.UnitComboBox()->itemText(2));
            tab.DateFormatComboBox()->setCurrentIndex(0);
        });
        QCOMPARE(run.settings.persistTags, 2);
        QCOMPARE(fieldDifferences(run.before, run.after),
                 QStringList({"inputdateformat: [[dd/]mmm/]yyyy -> [mm/[dd/]]yyyy", "measurementunits: 1 -> 2"}));
    }
};

RM_TEST(TestProgramSystemTab);
#include "tst_programsystemtab.moc"
