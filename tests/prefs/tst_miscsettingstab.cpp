/*
 * These tests check the miscellaneous settings tab: its grid, its life span lists, and how its
 * controls write to the record. runTab() puts the tab over a copy of a record, applies an optional
 * edit and returns the field values before and after. Comparing those two sets shows that an
 * untouched tab changes nothing, that each control changes one field, and that extents out of
 * range are pulled in. The layout test builds the tab without a dialog and therefore calls
 * CreateControls() itself.
 */
#include "tests/support/testsupport.h"

#include "tests/prefs/panelsupport.h"

#include "prefs/miscsettingstab.h"

using namespace RmTest;

namespace {

const QString kPage = QStringLiteral("CMiscPreferencesTab.html");

// The tab in a tab dialog over the record, run through the dialog answerer.
RecordRun runTab(CMiscSettings settings, const std::function<void(CMiscSettingsTab &)> &edit = {})
{
    // The record arrives by value and the tab edits that local copy, so callers see the outcome
    // only through the returned RecordRun.
    return runRecordTab<CMiscSettingsTab>(
        &settings, [](CMiscSettings *edited) { return new CMiscSettingsTab(edited); }, edit);
}

// Joins each row's text and data with a slash, as in "None/NONE", so that one list comparison
// covers texts, data and order together.
QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i) + QLatin1Char('/') + combo->itemData(i).toString();
    return items;
}

} // namespace

class TestMiscSettingsTab : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test and data row, so neither a dialog answerer nor the key-naming help
    // texts carry over into the next one.
    void cleanup()
    {
        CmnSetDialogAnswerer();
        CmnWhatsThisTable().clear();
    }

    void gridRows()
    {
        useKeyNamingWhatsThisTexts(kPage);
        CMiscSettings settings;
        CMiscSettingsTab tab(&settings);
        // Has to be set before CreateControls() makes the labels, as the expected texts below
        // carry no mnemonic marks.
        tab.m_assignMnemonics = false;
        // Called by hand because no dialog runs the tab here. The grid and the control accessors
        // are read only after it.
        tab.CreateControls();
        QCOMPARE(tab.m_helpPageName, kPage);
        // The two thumbnail rows share the key ThumbnailResizeExtents although the record stores
        // the small and large extents under separate keys, so rows 5 and 6 differ only in their
        // label.
        QCOMPARE(
            describeGrid(tab.Grid()),
            QStringList({"0,0: 'Affix individual index entries with:'>IncludeLifeSpanInIndexTargets",
                         "0,1: combo{IncludeLifeSpanInIndexTargets}",
                         "1,0: 'Affix individual names with:'>IncludeLifeSpanInRecordNames",
                         "1,1: combo{IncludeLifeSpanInRecordNames}",
                         "2,0: 'Alternate GEDCOM events (to BIRT) to use when determining the birth "
                         "date:'>LifeStartAlternateEvents",
                         "2,1: edit{LifeStartAlternateEvents}",
                         "3,0: 'Alternate GEDCOM events (to DEAT) to use when determining the death "
                         "date:'>LifeEndAlternateEvents",
                         "3,1: edit{LifeEndAlternateEvents}",
                         "4,0: 'Alternate GEDCOM events (to MARR) to use when determining the date of a "
                         "marriage:'>FamilyStartAlternateEvents",
                         "4,1: edit{FamilyStartAlternateEvents}",
                         "5,0: 'Small thumbnail resize extent:'>ThumbnailResizeExtents",
                         "5,1: (spin{ThumbnailResizeExtents}, ~)",
                         "6,0: 'Large thumbnail resize extent:'>ThumbnailResizeExtents",
                         "6,1: (spin{ThumbnailResizeExtents}, ~)",
                         "7,0+2: check'Enable LDS specific features'{EnableLdsSpecifics}",
                         "8,0+2: check'Include hierarchical placename entries in place name "
                         "indexes'{IncludeHierarchicalPlacenameIndexEntries}",
                         "9,0+2: check'Display full personal name structures'{DisplayFullPersonalNameStructures}"}));
        QCOMPARE(tab.PageLayout()->count(), 2);
        // The second item has the stretch factor, so it takes the spare space and the grid keeps
        // its size.
        QCOMPARE(tab.PageLayout()->stretch(1), 1);
        // The same limits decide the results in extentsClamped(); a change here has to be carried
        // over to its rows.
        for (const QSpinBox *box : {tab.SmallExtentSpinBox(), tab.LargeExtentSpinBox()}) {
            QCOMPARE(box->minimum(), 0);
            QCOMPARE(box->maximum(), 2000);
        }
    }

    // Both text sets, the style names as data, the row being the style.
    void lifeSpanLists()
    {
        QWidget parent;
        CCmnComboBox *plain = CreateLifeSpanComboBox(false, &parent);
        CCmnComboBox *named = CreateLifeSpanComboBox(true, &parent);
        // The lists are plain pointers that this test never deletes, so they rely on the parent
        // widget to free them.
        QCOMPARE(plain->parent(), static_cast<QObject *>(&parent));
        // The row number is what the record stores: NONE is 0, CONCISE 1, FULL 2, BIRTHYEAR 3 and
        // DEATHYEAR 4. Reordering the rows would change the meaning of saved settings.
        QCOMPARE(itemsOf(plain), QStringList({"None/NONE", "Concise Life Span (YYYY-YYYY)/CONCISE",
                                              "Full Life Span (b. <date> d. <date>)/FULL",
                                              "Year of Birth (YYYY)/BIRTHYEAR", "Year of Death (YYYY)/DEATHYEAR"}));
        // Data and order must match the plain list, since both texts stand for the same styles;
        // only the wording differs.
        QCOMPARE(itemsOf(named),
                 QStringList({"Name Only/NONE", "Name + Concise Life Span (YYYY-YYYY)/CONCISE",
                              "Name + Full Life Span (b. <date> d. <date>)/FULL",
                              "Name + Year of Birth (YYYY)/BIRTHYEAR", "Name + Year of Death (YYYY)/DEATHYEAR"}));
    }

    void untouchedOkKeepsEveryField_data()
    {
        QTest::addColumn<bool>("odd");
        QTest::newRow("factory") << false;
        QTest::newRow("odd values") << true;
    }
    void untouchedOkKeepsEveryField()
    {
        QFETCH(bool, odd);
        CMiscSettings settings;
        // Styles 7 and -1 match no row of the lists, which run from 0 to 4, and must still survive
        // OK. The extents sit exactly on the limits 0 and 2000, where clamping must not alter
        // them.
        if (odd)
            settings = loadedRecord<CMiscSettings>({{"includelifespaninindextargets", 7},
                                                    {"includelifespaninrecordnames", -1},
                                                    {"lifestartalternateevents", ""},
                                                    {"lifeendalternateevents", "BURI, XYZZ"},
                                                    {"smallthumbnailpixelextent", 0},
                                                    {"largethumbnailpixelextent", 2000},
                                                    {"enableldsspecifics", true},
                                                    {"includehierarchicalplacenameindexentries", false}});
        const RecordRun run = runTab(settings);
        // Confirms which record was run: 7 proves that the odd values were loaded, and 1 is the
        // factory style, CONCISE.
        QCOMPARE(run.before.value("includelifespaninindextargets"), QString(odd ? "7" : "1"));
        QCOMPARE(fieldDifferences(run.before, run.after), QStringList());
    }

    void eachControlEditsItsField_data()
    {
        // The number selects a case of the switch in eachControlEditsItsField(), so the rows and
        // the cases have to be kept in step.
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The new value must differ from the factory one, or no difference would be reported and
        // the row would fail. Here style 1 becomes 4.
        QTest::newRow("index entries life span") << 0 << "includelifespaninindextargets"
                                                 << "4";
        QTest::newRow("record names life span") << 1 << "includelifespaninrecordnames"
                                                << "0";
        QTest::newRow("birth alternates") << 2 << "lifestartalternateevents"
                                          << "CHR, BAPM";
        QTest::newRow("death alternates") << 3 << "lifeendalternateevents"
                                          << "BURI";
        QTest::newRow("marriage alternates") << 4 << "familystartalternateevents"
                                             << "";
        QTest::newRow("small extent") << 5 << "smallthumbnailpixelextent"
                                      << "150";
        QTest::newRow("large extent") << 6 << "largethumbnailpixelextent"
                                      << "0";
        QTest::newRow("LDS") << 7 << "enableldsspecifics"
                             << "true";
        QTest::newRow("hierarchical places") << 8 << "includehierarchicalplacenameindexentries"
                                             << "false";
        QTest::newRow("full names") << 9 << "displayfullpersonalnamestructures"
                                    << "false";
    }
    void eachControlEditsItsField()
    {
        QFETCH(int, control);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const RecordRun run = runTab(CMiscSettings(), [&](CMiscSettingsTab &tab) {
            switch (control) {
            case 0:
                // The index list is picked from by its plain texts, without the "Name + " prefix.
                // This text is in row 4, hence the expected "4".
                chooseText(tab.IndexTargetsLifeSpanComboBox(), QStringLiteral("Year of Death (YYYY)"));
                break;
            case 1:
                chooseText(tab.RecordNamesLifeSpanComboBox(), QStringLiteral("None"));
                break;
            case 2:
                // Blanks at the ends are dropped and the one after the comma stays, so "  CHR,
                // BAPM " is stored as "CHR, BAPM".
                typeText(tab.LifeStartEventsLineEdit(), QStringLiteral("  CHR, BAPM "));
                break;
            case 3:
                typeText(tab.LifeEndEventsLineEdit(), QStringLiteral("BURI   "));
                break;
            case 4:
                // An emptied box is stored as empty text and not replaced by the default events;
                // the expected line ends right after the arrow.
                tab.FamilyStartEventsLineEdit()->clear();
                break;
            case 5:
                tab.SmallExtentSpinBox()->setValue(150);
                break;
            case 6:
                // Zero is the lowest value the box accepts, so it must be stored as it is.
                tab.LargeExtentSpinBox()->setValue(0);
                break;
            case 7:
                // This box starts unticked, so the click turns it on, while the next two start
                // ticked and are turned off.
                tab.LdsCheckBox()->click();
                break;
            case 8:
                tab.HierarchicalPlacesCheckBox()->click();
                break;
            default:
                tab.FullNameStructuresCheckBox()->click();
                break;
            }
        });
        // Exactly one entry is allowed, for example "includelifespaninindextargets: 1 -> 4", so
        // side effects on other fields fail too.
        QCOMPARE(fieldDifferences(run.before, run.after),
                 QStringList({key + ": " + run.before.value(key) + " -> " + value}));
    }

    // An extent out of 0 to 2000 shows and is stored at the nearest end.
    void extentsClamped_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("result");
        QTest::newRow("small 5000") << "smallthumbnailpixelextent" << 5000 << 2000;
        QTest::newRow("large -5") << "largethumbnailpixelextent" << -5 << 0;
        // One past the limit, to catch a range that is off by one.
        QTest::newRow("large 2001") << "largethumbnailpixelextent" << 2001 << 2000;
    }
    void extentsClamped()
    {
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(int, result);
        QList<int> shown;
        const RecordRun run = runTab(loadedRecord<CMiscSettings>({{key, stored}}), [&](CMiscSettingsTab &tab) {
            // Read inside the edit hook, while the tab still exists. Both boxes are noted because
            // the row names only a record key and not a box.
            shown << tab.SmallExtentSpinBox()->value() << tab.LargeExtentSpinBox()->value();
        });
        QVERIFY(shown.contains(result));
        // The value before the run is still the one out of range, such as 5000, so it is the tab
        // and not the loading that brings it down to 2000.
        QCOMPARE(fieldDifferences(run.before, run.after),
                 QStringList({key + QStringLiteral(": %1 -> %2").arg(stored).arg(result)}));
    }
};

RM_TEST(TestMiscSettingsTab);
#include "tst_miscsettingstab.moc"
