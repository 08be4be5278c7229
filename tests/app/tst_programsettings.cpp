/*
 * Checks that CProgramSettings writes each record to its own group of an INI store, reads it back
 * from there, and passes the right records on to a document. A table of GroupCase entries drives
 * the main test: one record is changed and stored, the raw text of its key is read, and a fresh
 * object loads the store and must show that change alone. The keys of the same table are the
 * groups a store is expected to hold. The other tests cover the home-page list, the defaults of
 * the reference styles and the snapshot made by DocumentSettings.
 */
#include "tests/support/testsupport.h"

#include "app/programsettings.h"
#include "settings/mainmenuitem.h"
#include "settings/report.h"
#include "tests/settings/settingsstore.h"

#include <functional>

using namespace RmTest;

namespace {

// The cast is unchecked, so the list must hold CMainMenuItemStackElt elements. The reference
// points into the element itself and lasts no longer than that element does.
const CMainMenuItem &itemAt(const CCmnStackEltList &list, int i)
{
    return static_cast<const CMainMenuItemStackElt *>(list.at(i))->record;
}

// One group's wiring: a value other than the factory one set in the live
// record, the key it lands under in the store, and how to read it back.
struct GroupCase
{
    // Must set a value that differs from the factory one; otherwise the check on a fresh object,
    // made before loading, fails.
    std::function<void(CProgramSettings &)> change;
    QString key;
    // The text form the INI file holds: "true" for a bool, "#123456" for a colour, the number for
    // an enumerator.
    QString stored;
    // Also run while other groups are under test, so it has to be false for the factory value.
    std::function<bool(const CProgramSettings &)> changed;
};

// Map keys are the group names, and storedGroups expects exactly these in a store, so a new group
// that holds values needs an entry here. The map is built anew on each call; take a local copy
// before using iterators.
QMap<QString, GroupCase> groupCases()
{
    QMap<QString, GroupCase> cases;
    cases.insert("ancestors", {[](CProgramSettings &s) { s.ancestorsSettings.generations = 5; }, "ancestors/gens", "5",
                               [](const CProgramSettings &s) { return s.ancestorsSettings.generations == 5; }});
    cases.insert("descendants", {[](CProgramSettings &s) { s.descendantsSettings.generations = 6; }, "descendants/gens",
                                 "6", [](const CProgramSettings &s) { return s.descendantsSettings.generations == 6; }});
    cases.insert("exportindividuals",
                 {[](CProgramSettings &s) { s.exportIndividuals.includetaggedonly = true; },
                  "exportindividuals/includetaggedonly", "true",
                  [](const CProgramSettings &s) { return s.exportIndividuals.includetaggedonly; }});
    cases.insert("exportcsvfields",
                 {[](CProgramSettings &s) { s.exportCsvFields.col_pod = true; }, "exportcsvfields/col_pod", "true",
                  [](const CProgramSettings &s) { return s.exportCsvFields.col_pod; }});
    // A semicolon can begin a comment in an INI file, so this row also shows that such a separator
    // comes back whole.
    cases.insert("exportcsvformat",
                 {[](CProgramSettings &s) { s.exportCsvFormat.separator = QLatin1Char(';'); },
                  "exportcsvformat/separator", ";",
                  [](const CProgramSettings &s) { return s.exportCsvFormat.separator == QLatin1Char(';'); }});
    cases.insert("exportwebfields",
                 {[](CProgramSettings &s) { s.exportWebFields.events = 2; }, "exportwebfields/events", "2",
                  [](const CProgramSettings &s) { return s.exportWebFields.events == 2; }});
    cases.insert("exportgedcomfields",
                 {[](CProgramSettings &s) { s.exportGedcomFields.caseconversion_surnames = 2; },
                  "exportgedcomfields/caseconversion_surnames", "2",
                  [](const CProgramSettings &s) { return s.exportGedcomFields.caseconversion_surnames == 2; }});
    cases.insert("exportgedcomformat",
                 {[](CProgramSettings &s) { s.exportGedcomFormat.lineending = QStringLiteral("CR"); },
                  "exportgedcomformat/lineending", "CR",
                  [](const CProgramSettings &s) { return s.exportGedcomFormat.lineending == QLatin1String("CR"); }});
    cases.insert("exportweboptions",
                 {[](CProgramSettings &s) { s.exportWebOptions.extn = QStringLiteral(".html"); },
                  "exportweboptions/extn", ".html",
                  [](const CProgramSettings &s) { return s.exportWebOptions.extn == QLatin1String(".html"); }});
    // The key has three parts: group, item key, field. Position 0 is expected to be "masterindex",
    // so a different first item in the factory list means a different key here.
    cases.insert("mainmenuitems",
                 {[](CProgramSettings &s) {
                      static_cast<CMainMenuItemStackElt *>(s.mainMenuItems.at(0))->record.title = QStringLiteral("Names");
                  },
                  "mainmenuitems/masterindex/title", "Names",
                  [](const CProgramSettings &s) {
                      return itemAt(s.mainMenuItems, 0).title == QLatin1String("Names");
                  }});
    cases.insert("globalrecordtabs", {[](CProgramSettings &s) { s.globalRecordTabs.flags = 3; },
                                      "globalrecordtabs/flags", "3",
                                      [](const CProgramSettings &s) { return s.globalRecordTabs.flags == 3; }});
    cases.insert("miscsettings", {[](CProgramSettings &s) { s.miscSettings.enableLdsSpecifics = true; },
                                  "miscsettings/enableldsspecifics", "true",
                                  [](const CProgramSettings &s) { return s.miscSettings.enableLdsSpecifics; }});
    cases.insert("miscstyles", {[](CProgramSettings &s) { s.miscStyles.galleryColumns = 7; },
                                "miscstyles/gallerycolumns", "7",
                                [](const CProgramSettings &s) { return s.miscStyles.galleryColumns == 7; }});
    // The change is made by enumerator name but the store holds its number, 1 here and 2 and 3 in
    // the next two rows. Renumbering CRefsStyles would alter the meaning of stored files, and
    // these rows would fail.
    cases.insert("notestructurestyles",
                 {[](CProgramSettings &s) { s.noteStructureStyles.footnoteNumbering = CRefsStyles::ROMANLOWER; },
                  "notestructurestyles/footnotenumbering", "1",
                  [](const CProgramSettings &s) { return s.noteStructureStyles.footnoteNumbering == 1; }});
    cases.insert("multimedialinkstyles",
                 {[](CProgramSettings &s) { s.multimediaLinkStyles.footnoteNumbering = CRefsStyles::ROMANUPPER; },
                  "multimedialinkstyles/footnotenumbering", "2",
                  [](const CProgramSettings &s) { return s.multimediaLinkStyles.footnoteNumbering == 2; }});
    cases.insert("sourcecitationstyles",
                 {[](CProgramSettings &s) { s.sourceCitationStyles.footnoteNumbering = CRefsStyles::ALPHABETICLOWER; },
                  "sourcecitationstyles/footnotenumbering", "3",
                  [](const CProgramSettings &s) { return s.sourceCitationStyles.footnoteNumbering == 3; }});
    cases.insert("colourscheme", {[](CProgramSettings &s) { s.colorScheme.id = QStringLiteral("SLATE"); },
                                  "colourscheme/id", "SLATE",
                                  [](const CProgramSettings &s) { return s.colorScheme.id == QLatin1String("SLATE"); }});
    cases.insert("misccolours", {[](CProgramSettings &s) { s.miscColors.linkHover = QColor(0x12, 0x34, 0x56); },
                                 "misccolours/linkhover", "#123456",
                                 [](const CProgramSettings &s) { return s.miscColors.linkHover == QColor(0x12, 0x34, 0x56); }});
    cases.insert("familychartsettings",
                 {[](CProgramSettings &s) { s.familyChartSettings.maxSingleRowChildren = 9; },
                  "familychartsettings/maxsinglerowchildren", "9",
                  [](const CProgramSettings &s) { return s.familyChartSettings.maxSingleRowChildren == 9; }});
    cases.insert("descchartsettings", {[](CProgramSettings &s) { s.descChartSettings.maxGens = 11; },
                                       "descchartsettings/maxgens", "11",
                                       [](const CProgramSettings &s) { return s.descChartSettings.maxGens == 11; }});
    cases.insert("pedchartsettings",
                 {[](CProgramSettings &s) { s.pedChartSettings.connectorColor = QStringLiteral("teal"); },
                  "pedchartsettings/connectorcolor", "teal",
                  [](const CProgramSettings &s) { return s.pedChartSettings.connectorColor == QLatin1String("teal"); }});
    cases.insert("indichronsettings",
                 {[](CProgramSettings &s) { s.indiChronSettings.includesChildEvents = QStringLiteral("BIRT"); },
                  "indichronsettings/includeschildevents", "BIRT",
                  [](const CProgramSettings &s) { return s.indiChronSettings.includesChildEvents == QLatin1String("BIRT"); }});
    cases.insert("famchronsettings",
                 {[](CProgramSettings &s) { s.famChronSettings.includesSpouseEvents = QStringLiteral("DEAT"); },
                  "famchronsettings/includesspouseevents", "DEAT",
                  [](const CProgramSettings &s) { return s.famChronSettings.includesSpouseEvents == QLatin1String("DEAT"); }});
    return cases;
}

} // namespace

// Each slot builds its own settings object, and those that need a store take a new file from
// IniStores, so the tests do not depend on their order.
class TestProgramSettings : public QObject
{
    Q_OBJECT

private slots:
    // The live home-page list starts as a copy of the factory list, which
    // is reorderable; rebuilding the factory list undoes any change to it.
    void mainMenuListsStartAsTheFactoryList()
    {
        CProgramSettings settings;
        // The number of factory items is written out here and in documentSettings; adding an item
        // means changing both.
        QCOMPARE(settings.defaultMainMenuItems.size(), 22);
        QVERIFY(settings.defaultMainMenuItems.reorderable);
        QCOMPARE(settings.mainMenuItems.size(), 22);
        for (int i = 0; i < 22; ++i) {
            QCOMPARE(settings.mainMenuItems.at(i)->key, settings.defaultMainMenuItems.at(i)->key);
            // The elements must be separate objects: a shared one would let an edit of the live
            // list change the factory list too.
            QVERIFY(settings.mainMenuItems.at(i) != settings.defaultMainMenuItems.at(i));
        }

        // Copied before the list is emptied, to compare with the rebuilt first item.
        const QString firstKey = settings.defaultMainMenuItems.at(0)->key;
        settings.defaultMainMenuItems.DeleteAll();
        settings.CreateDefaultMainMenuItems();
        QCOMPARE(settings.defaultMainMenuItems.size(), 22);
        QCOMPARE(settings.defaultMainMenuItems.at(0)->key, firstKey);
        QVERIFY(settings.defaultMainMenuItems.reorderable);
    }

    // Each record goes to its own group and comes back from it: a value
    // changed in one record lands under that group's key, and loading gives
    // it back to that record alone.
    void everyGroupGoesToItsOwnPlace_data()
    {
        // A row carries just the group name; the test fetches the matching GroupCase, with its
        // functions, from the table.
        QTest::addColumn<QString>("group");
        // keys() returns a list of its own, which the loop keeps alive, so it does not matter that
        // the temporary map is gone before the first pass.
        for (const QString &group : groupCases().keys())
            QTest::newRow(qPrintable(group)) << group;
    }
    void everyGroupGoesToItsOwnPlace()
    {
        QFETCH(QString, group);
        // value() would return a case with empty functions for an unknown name, and calling one
        // throws. The row names come from the same table, so each is found.
        const GroupCase check = groupCases().value(group);
        IniStores stores;
        const QString file = stores.New();

        CProgramSettings changed;
        check.change(changed);
        // Serialize works both ways: an accessor made with true stores, one made with false loads.
        changed.Serialize(CCmnSettingsAccessor(true, IniStores::Open(file)));
        // Reading the raw key matters because a wrong group or key used alike for storing and
        // loading would go unnoticed in a round trip.
        QCOMPARE(IniStores::Raw(file, QString()).value(check.key), check.stored);

        CProgramSettings loaded;
        // Shows that the change seen after loading came from the store and was not there from the
        // start.
        QVERIFY(!check.changed(loaded));
        loaded.Serialize(CCmnSettingsAccessor(false, IniStores::Open(file)));
        QVERIFY(check.changed(loaded));
        // Every other group loaded its factory values.
        const QMap<QString, GroupCase> cases = groupCases();
        // Two records mixed up in Serialize would show here, as a change in a group that nobody
        // touched.
        for (auto it = cases.cbegin(); it != cases.cend(); ++it) {
            if (it.key() != group)
                QVERIFY2(!it.value().changed(loaded), qPrintable(it.key()));
        }
    }

    // The groups a store gets: the twenty-three whose records hold values;
    // the one empty record ("miscadvsettings") leaves no group behind.
    void storedGroups()
    {
        IniStores stores;
        const QString file = stores.New();
        // Nothing is changed first, so this also shows that records with factory values are
        // written out.
        CProgramSettings().Serialize(CCmnSettingsAccessor(true, IniStores::Open(file)));
        // childGroups gives the top level alone: "mainmenuitems/masterindex" counts as
        // "mainmenuitems".
        QStringList groups = IniStores::Open(file)->childGroups();
        groups.sort();
        QStringList expected = groupCases().keys();
        expected.sort();
        QCOMPARE(groups, expected);
    }

    // A missing key of a reference style loads its own kind's factory value,
    // not the general one.
    void referenceStylesLoadTheirKindsDefaults()
    {
        IniStores stores;
        CProgramSettings settings;
        // The new store is empty, so each key is missing and the loaded values are the defaults
        // Serialize falls back on.
        settings.Serialize(CCmnSettingsAccessor(false, IniStores::Open(stores.New())));
        const CGedDocumentSettings factory;
        QCOMPARE(settings.noteStructureStyles.kindRecordLevel, factory.noteRefsStyles.kindRecordLevel);
        QCOMPARE(settings.multimediaLinkStyles.kindRecordLevel, factory.multimediaRefsStyles.kindRecordLevel);
        QCOMPARE(settings.sourceCitationStyles.kindRecordLevel, factory.citationRefsStyles.kindRecordLevel);
        // If the kinds had equal factory values, the comparisons above could not tell one kind's
        // defaults from another's. Notes and multimedia must differ in at least one of the two
        // levels.
        QVERIFY(factory.noteRefsStyles.kindRecordLevel != factory.multimediaRefsStyles.kindRecordLevel
                || factory.noteRefsStyles.kindFieldLevel != factory.multimediaRefsStyles.kindFieldLevel);
    }

    // The snapshot a document gets: every display record from the live
    // settings, the file's reports, captions and sample flag as they were.
    void documentSettings()
    {
        // One field stands for each display record. A record added to the snapshot needs a value
        // here and a check below.
        CProgramSettings settings;
        settings.globalRecordTabs.flags = 5;
        static_cast<CMainMenuItemStackElt *>(settings.mainMenuItems.at(1))->record.enabled = false;
        settings.colorScheme.id = QStringLiteral("DESERT");
        settings.miscColors.linkNormal = QColor(Qt::darkGreen);
        settings.miscStyles.galleryColumns = 6;
        settings.noteStructureStyles.footnoteNumbering = CRefsStyles::ROMANLOWER;
        settings.multimediaLinkStyles.footnoteNumbering = CRefsStyles::ROMANUPPER;
        settings.sourceCitationStyles.footnoteNumbering = CRefsStyles::ALPHABETICUPPER;
        settings.miscSettings.largeThumbnailPixelExtent = 321;
        settings.indiChronSettings.includesChildren = false;
        settings.famChronSettings.includesChildren = false;
        settings.familyChartSettings.maxSingleRowChildren = 3;
        settings.descChartSettings.maxGens = 2;
        settings.pedChartSettings.footnotesEnabled = false;

        CGedDocumentSettings file;
        CReport report;
        report.title = QStringLiteral("Mine");
        ReplaceReportList(&file.reports, {report});
        file.captions.gallery = QStringLiteral("Pictures");
        file.isBuiltInSample = true;
        file.miscStyles.galleryColumns = 2; // the live record wins

        // The argument supplies what belongs to the file; the display records in it are replaced
        // by the live ones, so galleryColumns ends as 6 and not 2.
        const CGedDocumentSettings snapshot = settings.DocumentSettings(file);
        QCOMPARE(snapshot.recordTabs.flags, 5u);
        QCOMPARE(snapshot.mainMenuItems.size(), 22);
        QVERIFY(!itemAt(snapshot.mainMenuItems, 1).enabled);
        // The snapshot has menu elements of its own, so later edits of the live list do not reach
        // the document.
        QVERIFY(snapshot.mainMenuItems.at(1) != settings.mainMenuItems.at(1));
        QCOMPARE(snapshot.colorScheme.id, QStringLiteral("DESERT"));
        QCOMPARE(snapshot.miscColors.linkNormal, QColor(Qt::darkGreen));
        QCOMPARE(snapshot.miscStyles.galleryColumns, 6);
        // The field is compared as an int, so the enumerator is cast to give QCOMPARE the same
        // type on both sides.
        QCOMPARE(snapshot.noteRefsStyles.footnoteNumbering, int(CRefsStyles::ROMANLOWER));
        QCOMPARE(snapshot.multimediaRefsStyles.footnoteNumbering, int(CRefsStyles::ROMANUPPER));
        QCOMPARE(snapshot.citationRefsStyles.footnoteNumbering, int(CRefsStyles::ALPHABETICUPPER));
        QCOMPARE(snapshot.miscSettings.largeThumbnailPixelExtent, 321);
        QVERIFY(!snapshot.indiChronSettings.includesChildren);
        QVERIFY(!snapshot.famChronSettings.includesChildren);
        QCOMPARE(snapshot.familyChartSettings.maxSingleRowChildren, 3);
        QCOMPARE(snapshot.descChartSettings.maxGens, 2);
        QVERIFY(!snapshot.pedChartSettings.footnotesEnabled);

        QCOMPARE(ReportsOf(snapshot.reports).size(), 1);
        QCOMPARE(ReportsOf(snapshot.reports).first().title, QStringLiteral("Mine"));
        QCOMPARE(snapshot.captions.gallery, QStringLiteral("Pictures"));
        QVERIFY(snapshot.isBuiltInSample);
    }
};

RM_TEST(TestProgramSettings);
#include "tst_programsettings.moc"
