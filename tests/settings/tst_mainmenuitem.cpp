/*
 * Checks the main menu items, the ordered list that holds them and the lookup tables of index
 * style names. Single items go through an INI store as the other settings records do, while whole
 * lists go through the list's own Serialize, which also deals with the order of the elements. The
 * default list m_defaults is filled once in initTestCase and serves both as the expected result
 * and as the source of values a store lacks; tests that change a list work on a copy. The style
 * tests pin the names, display names and numbers together: text styles have the numbers 0 to 7 and
 * date styles go on from 8 to 41. Much of this is data that stored settings refer to by name, so a
 * changed key or style name here means old stores are read differently.
 */
#include "tests/support/testsupport.h"

#include "settings/mainmenuitem.h"
#include "tests/settings/settingsstore.h"

namespace {

// The twenty-nine flat keys of an item.
const QStringList kKeys = {
    "enabled", "id", "title", "includeinscreenjumpbar", "jumpbartitle", "style", "hascounts",
    "includesmissingstemsinsimplejumptables", "targetsbeneathentries", "nnumcolumns", "targetsingular",
    "targetplural", "entrysingular", "entryplural", "colid", "colthumbnails", "collink", "coldob", "colpob",
    "coldod", "colspouse", "coldom", "colpom", "colchildren", "hasallspouses", "hassplitnames",
    "hasreverseordersorting", "otheritemsingular", "otheritemplural"};

// An item whose every field differs from the factory value; the variant
// tells two such items apart in every text and number.
CMainMenuItem otherItem(int variant)
{
    // A factory item to move away from. Flipping its flags gives a different value whatever the
    // factory one is, but it also means that two variants agree in all their flags and differ only
    // in texts and numbers.
    const CMainMenuItem f;
    const QString v = QString::number(variant);
    CMainMenuItem item;
    item.enabled = !f.enabled;
    item.id = "ID-" + v;
    item.title = "Title " + v;
    item.includeInScreenJumpBar = !f.includeInScreenJumpBar;
    item.jumpBarTitle = "Jump " + v;
    // A reference into the item, so the assignments below fill the item itself. The summary
    // columns further down are handled the same way.
    CIndexOptions &o = item.indexOptions;
    o.styleName = "STYLE" + v;
    o.hasCounts = !f.indexOptions.hasCounts;
    o.includeMissingStems = !f.indexOptions.includeMissingStems;
    o.targetsBeneathEntries = !f.indexOptions.targetsBeneathEntries;
    // The factory count is 3, so variant 1 has 4 columns and variant 2 has 5. Variant 0 would
    // equal the factory value and be useless to the tests.
    o.numColumns = f.indexOptions.numColumns + variant;
    o.targetSingular = "target " + v;
    o.targetPlural = "targets " + v;
    o.entrySingular = "entry " + v;
    o.entryPlural = "entries " + v;
    CSummaryColumns &c = item.summaryColumns;
    const CSummaryColumns &fc = f.summaryColumns;
    c.colId = !fc.colId;
    c.colThumbnails = !fc.colThumbnails;
    c.colLink = !fc.colLink;
    c.colDob = !fc.colDob;
    c.colPob = !fc.colPob;
    c.colDod = !fc.colDod;
    c.colSpouse = !fc.colSpouse;
    c.colDom = !fc.colDom;
    c.colPom = !fc.colPom;
    c.colChildren = !fc.colChildren;
    c.hasAllSpouses = !fc.hasAllSpouses;
    c.hasSplitNames = !fc.hasSplitNames;
    c.hasReverseOrderSorting = !fc.hasReverseOrderSorting;
    item.otherItemSingular = "thing " + v;
    item.otherItemPlural = "things " + v;
    return item;
}

// Gives null if the list has no such key or the element is of another type. The element can be
// changed although the list is const, and tests use that to edit a record in place. Those that use
// the result unchecked pass keys of the default list.
CMainMenuItemStackElt *elementOf(const CCmnStackEltList &list, const QString &key)
{
    return dynamic_cast<CMainMenuItemStackElt *>(list.FindByKey(key));
}

// Returns a reference into the list's element, so it must not be used after the list is refilled
// or destroyed. For an unknown key it returns a factory item, which makes a comparison fail
// instead of crashing the test.
const CMainMenuItem &itemOf(const CCmnStackEltList &list, const QString &key)
{
    // Static, so that the reference returned for an unknown key stays valid after the call.
    static const CMainMenuItem none;
    const CMainMenuItemStackElt *element = elementOf(list, key);
    return element ? element->record : none;
}

// The keys come in list order, so comparing two results checks the order of the elements as well
// as which ones are there.
QStringList keysOf(const CCmnStackEltList &list)
{
    QStringList keys;
    for (const CCmnStackElt *element : list.elements)
        keys << element->key;
    return keys;
}

// The live list as the main window starts it: a clone of the defaults,
// loaded from the store's "mainmenuitems" group.
void loadLive(const QString &file, CCmnStackEltList *live, const CCmnStackEltList &defaults)
{
    *live = defaults;
    // The elements come from the copy made above, and the load only fills and reorders them; a
    // group in the store that matches no element adds none. The defaults are passed again because
    // the load takes the value of a missing key from the element with the same key there.
    live->Serialize(RmTest::IniStores::Accessor(false, file, "mainmenuitems"), defaults);
}

using Columns = QList<bool>; // colthumbnails, collink, colchildren

} // namespace

// Tests of single items use the shared helpers of IniStores. Tests of the list use loadLive or
// call Serialize on the list themselves.
class TestMainMenuItem : public QObject
{
    Q_OBJECT

    RmTest::IniStores m_stores;
    // Shared by all tests and filled once, so treat it as read-only: a change made in one test
    // would alter what later ones expect.
    CCmnStackEltList m_defaults;

private slots:
    // Qt Test runs this before the other functions. Without the filled default list, the lookups
    // by key below would find nothing.
    void initTestCase()
    {
        QVERIFY(m_stores.IsValid());
        FillDefaultMainMenuItems(&m_defaults);
    }

    // The quick-links title starts as the title.
    void constructorWithIdAndTitle()
    {
        // With false as the third argument, both the enabled flag and the jump bar flag are
        // expected to be off.
        const CMainMenuItem item("DATE-ALL", "All dates", false);
        QCOMPARE(item.id, QStringLiteral("DATE-ALL"));
        QCOMPARE(item.title, QStringLiteral("All dates"));
        QCOMPARE(item.jumpBarTitle, QStringLiteral("All dates"));
        QVERIFY(!item.enabled);
        QVERIFY(!item.includeInScreenJumpBar);
    }

    // Every field comes back as stored, from twenty-nine flat keys.
    void storeAndLoadKeepEveryField()
    {
        const CMainMenuItem item = otherItem(1);
        const QString file = m_stores.New();
        RmTest::IniStores::Store(file, "mainmenuitems/x", item);
        const QMap<QString, QString> raw = RmTest::IniStores::Raw(file, "mainmenuitems/x");
        // QMap returns its keys sorted, so the key list is sorted before the two are compared.
        // Equality here means that no key is missing, none is extra and none sits in a nested
        // group, because a nested key would contain a slash.
        QStringList sorted = kKeys;
        sorted.sort();
        QCOMPARE(raw.keys(), sorted);
        QCOMPARE(raw.value("style"), QStringLiteral("STYLE1"));
        // A few stored texts are checked by hand, since store and load could agree with each other
        // on a wrong form. The 4 is the factory count of 3 plus variant 1.
        QCOMPARE(raw.value("nnumcolumns"), QStringLiteral("4"));
        QCOMPARE(raw.value("coldob"), QStringLiteral("false"));
        QCOMPARE(raw.value("otheritemplural"), QStringLiteral("things 1"));
        // Loads over a factory item, from which the stored one differs in every field, so a key
        // that is not read leaves a visible difference.
        QVERIFY(RmTest::IniStores::Load(file, "mainmenuitems/x", CMainMenuItem()) == item);
    }

    // A key the group lacks takes the defaults record's value.
    void missingKeyTakesTheDefaultsRecord_data()
    {
        // One row per key, so a failure names the key concerned.
        QTest::addColumn<QString>("key");
        for (const QString &key : kKeys)
            QTest::newRow(qPrintable(key)) << key;
    }
    void missingKeyTakesTheDefaultsRecord()
    {
        QFETCH(QString, key);
        // Variant 1 is stored and variant 2 supplies the defaults. For "nnumcolumns" the stored 4
        // is removed, the defaults say 5 and the factory value is 3, so only 5 is right. For a
        // flag both variants hold the same value, which still differs from the factory one.
        m_stores.VerifyMissingKeyTakesDefault(key, otherItem(1), otherItem(2));
    }

    // Texts stored empty stay empty, not the default element's text.
    void storedEmptyTextStaysEmpty_data()
    {
        QTest::addColumn<QString>("key");
        for (const char *key : {"title", "jumpbartitle", "style", "targetsingular", "targetplural", "entrysingular",
                                "entryplural", "otheritemsingular", "otheritemplural"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void storedEmptyTextStaysEmpty()
    {
        QFETCH(QString, key);
        // In an INI file of QSettings a backslash in a key separates groups, so this line is the
        // key inside group "x" of "mainmenuitems". It is the only key in the file; all the other
        // fields have to come from the defaults.
        const QString file = m_stores.WithText("[mainmenuitems]\nx\\" + key.toLatin1() + "=\n");
        const CMainMenuItem defaults = otherItem(1);
        const CMainMenuItem loaded = RmTest::IniStores::Load(file, "mainmenuitems/x", defaults);
        // The loaded item and the defaults are stored in one file under "x" and "y". The expected
        // map is that of the defaults with the tested key emptied.
        const QString storedAgain = m_stores.New();
        RmTest::IniStores::Store(storedAgain, "x", loaded);
        const QMap<QString, QString> raw = RmTest::IniStores::Raw(storedAgain, "x");
        QCOMPARE(raw.value(key), QString());
        RmTest::IniStores::Store(storedAgain, "y", defaults);
        QMap<QString, QString> expectedRaw = RmTest::IniStores::Raw(storedAgain, "y");
        expectedRaw[key] = QString();
        // Comparing the whole maps also proves that the emptied key was written; the check of the
        // single value above would accept a missing key too.
        QCOMPARE(raw, expectedRaw);
    }

    // A summary item keeps index options it does not use, and an index item
    // summary columns, through a store and a load of the whole list.
    void unusedOptionsSurvive()
    {
        // A copy of the list has elements of its own, so the edits below leave m_defaults alone.
        CCmnStackEltList live(m_defaults);
        CIndexOptions options = otherItem(1).indexOptions;
        CSummaryColumns columns = otherItem(1).summaryColumns;
        // Each element gets the options its page type has no use for: index options for a summary,
        // summary columns for an index, and both for the file structure page, which is neither. A
        // store that left out unused options would lose them.
        elementOf(live, "indisummaryall")->record.indexOptions = options;
        elementOf(live, "masterindex")->record.summaryColumns = columns;
        elementOf(live, "gedcomfilestructure")->record.indexOptions = options;
        elementOf(live, "gedcomfilestructure")->record.summaryColumns = columns;

        const QString file = m_stores.New();
        live.Serialize(RmTest::IniStores::Accessor(true, file, "mainmenuitems"), m_defaults);
        CCmnStackEltList loaded;
        loadLive(file, &loaded, m_defaults);
        QVERIFY(itemOf(loaded, "indisummaryall").indexOptions == options);
        QVERIFY(itemOf(loaded, "masterindex").summaryColumns == columns);
        QVERIFY(itemOf(loaded, "gedcomfilestructure") == itemOf(live, "gedcomfilestructure"));
        // The master index was given new summary columns only, so its index options must still be
        // the default ones.
        QVERIFY(itemOf(loaded, "masterindex").indexOptions == itemOf(m_defaults, "masterindex").indexOptions);
    }

    // ---- the default items ----

    void defaultItems_data()
    {
        // The columns are streamed in exactly this order. Values that are the same for every item,
        // such as the enabled flag, have no column and are checked in the test itself.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("inJumpBar");
        QTest::addColumn<QString>("jumpBarTitle");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("nouns"); // target s/p, entry s/p, other s/p
        QTest::addColumn<Columns>("summary");   // colthumbnails, collink, colchildren

        const QStringList none = {"", "", "", "", "", ""};
        const Columns plain = {false, false, false};
        // These three helpers fill the six nouns, so that a row names just the ones in which it
        // differs. Individuals and plain entries are what an index lists; the "other" nouns belong
        // to pages that are not an index.
        const auto indi = [](const char *entry, const char *entries) {
            return QStringList{"individual", "individuals", entry, entries, "", ""};
        };
        const auto entry = [](const char *e, const char *es) {
            return QStringList{"entry", "entries", e, es, "", ""};
        };
        const auto other = [](const char *s, const char *p) { return QStringList{"", "", "", "", s, p}; };
        const char *place = "distinct place name";
        const char *places = "distinct place names";

        // The position is counted up as rows are added, so the order of the rows is the expected
        // order of the list. A row inserted in the middle moves every later position by one. The
        // helper returns the row so that the caller can go on streaming into it.
        int n = 0;
        const auto row = [&n](const char *key) -> QTestData & { return QTest::newRow(key) << n++; };
        row("masterindex") << "Index of Individuals by Name" << "STRING-NAME" << "Master Index" << true
                           << "Master Index" << "STRINGDOUBLELEVELTYPEA" << 3
                           << indi("distinct surname", "distinct surnames") << plain;
        // Written out in full because it differs from the summaries further down: it is shown in
        // the jump bar, and its title there is not the page title.
        row("indisummaryall") << "Summary, All Individuals" << "INDISUMMARY-ALL" << "All Individuals at a Glance"
                              << true << "At A Glance" << "" << 3 << none << Columns{true, true, false};
        // The three place indexes have two columns, while all other items have three.
        row("birthplaceindex") << "Birth Place Index" << "STRING-BIRTHPLACE" << "Index of Birth Place Names" << false
                               << "Index of Birth Place Names" << "STRINGDOUBLELEVELTYPEA" << 2 << entry(place, places)
                               << plain;
        row("marriageplaceindex") << "Marriage Place Index" << "STRING-MARRIAGEPLACE"
                                  << "Index of Marriage Place Names" << false << "Index of Marriage Place Names"
                                  << "STRINGDOUBLELEVELTYPEA" << 2 << entry(place, places) << plain;
        row("allplacenameindex") << "Index of All Places" << "STRING-ALLPLACES" << "Index of All Place Names" << false
                                 << "Index of All Place Names" << "STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE" << 2
                                 << entry(place, places) << plain;
        row("birthindex") << "Birth Date Index" << "DATE-BIRTH" << "Index of Births by Date" << true << "Births"
                          << "DATESINGLELEVEL_WITHJUMPTABLEFORDECADE" << 3 << indi("distinct date", "distinct dates")
                          << plain;
        row("deathindex") << "Death Date Index" << "DATE-DEATH" << "Index of Deaths by Date" << true << "Deaths"
                          << "DATESINGLELEVEL_WITHJUMPTABLEFORDECADE" << 3 << indi("distinct date", "distinct dates")
                          << plain;
        row("marriagedateindex") << "Marriage Date Index" << "DATE-MARRIAGE" << "Index of Marriages by Date" << true
                                 << "Marriages" << "DATESINGLELEVEL_WITHJUMPTABLEFORDECADE" << 3
                                 << entry("distinct date", "distinct dates") << plain;
        row("alldateindex") << "Master Date Index" << "DATE-ALL" << "Index of All Dates" << false
                            << "Index of All Dates" << "DATESINGLELEVEL_WITHJUMPTABLEFORCENTURYANDDECADE" << 3
                            << entry("distinct date", "distinct dates") << plain;
        row("gallery") << "Gallery of All Photos" << "GALLERY" << "Gallery" << true << "Gallery" << "" << 3
                       << other("photo", "photos") << plain;
        row("allnotestructures") << "All Notes" << "ALLNOTESTRUCTURES" << "All Notes" << false << "All Notes" << ""
                                 << 3 << other("note entry", "note entries") << plain;
        row("allsourcecitations") << "All Citations" << "ALLSOURCECITATIONS" << "All Citations" << false
                                  << "All Citations" << "" << 3 << other("citation", "citations") << plain;
        row("allmultimedialinks") << "All Multimedia" << "ALLMULTIMEDIALINKS" << "All Multimedia" << false
                                  << "All Multimedia" << "" << 3 << other("multimedia", "multimedia") << plain;
        row("gedcomfilestructure") << "GEDCOM File Structure" << "GEDCOMINDEX" << "GEDCOM File Structure" << false
                                   << "GEDCOM File Structure" << "" << 3 << none << plain;
        // For the summaries that are not in the jump bar. They use their title as the jump bar
        // title as well, have no index style and no nouns, and differ only in the names and the
        // three column flags.
        const auto summary = [&](const char *key, const char *name, const char *id, const char *title,
                                 const Columns &columns) {
            row(key) << name << id << title << false << title << "" << 3 << none << columns;
        };
        summary("indisummarywithphotos", "Summary, with Photos", "INDISUMMARY-WITHGALLERY",
                "All Individuals with Photos", {true, true, false});
        summary("indisummarywithmultimedialinks", "Summary, with Multimedia", "INDISUMMARY-WITHMULTIMEDIALINKS",
                "All Individuals with Multimedia Links", {true, true, false});
        summary("indisummarywithsourcecitations", "Summary, with Citations", "INDISUMMARY-WITHSOURCECITATIONS",
                "All Individuals with Citations", {false, true, false});
        summary("indisummarywithnotestructures", "Summary, with Notes", "INDISUMMARY-WITHNOTESTRUCTURES",
                "All Individuals with Notes", {false, true, false});
        summary("indisummarywithdescendantscharts", "Summary, with Descendant Charts",
                "INDISUMMARY-WITHDESCENDANTSCHARTS", "All Individuals with Descendant Charts", {false, true, false});
        summary("indisummarywithpedigreecharts", "Summary, with Pedigree Charts", "INDISUMMARY-WITHPEDIGREECHARTS",
                "All Individuals with Pedigree Charts", {false, true, false});
        // Family charts and issue, the last two rows, are the summaries that show children; only
        // the first of them also has the link column.
        summary("indisummarywithfamilycharts", "Summary, with Family Charts", "INDISUMMARY-WITHFAMILYCHARTS",
                "All Individuals with Family Charts", {false, true, true});
        summary("indisummarywithissue", "Summary, with Issue", "INDISUMMARY-WITHISSUE", "All Individuals with Issue",
                {false, false, true});
    }
    void defaultItems()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(QString, title);
        QFETCH(bool, inJumpBar);
        QFETCH(QString, jumpBarTitle);
        QFETCH(QString, style);
        QFETCH(int, columns);
        QFETCH(QStringList, nouns);
        QFETCH(Columns, summary);

        // Checked in every row before the list is accessed by position. It matches the 14 items
        // written out in the data function plus the 8 added through its summary helper.
        QCOMPARE(m_defaults.size(), 22);
        const auto *element = dynamic_cast<const CMainMenuItemStackElt *>(m_defaults.at(position));
        QVERIFY(element);
        // The row's tag is the element's key, which is also the name of its group in the store.
        QCOMPARE(element->key, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(element->name, name);
        // The stored order index starts out equal to the place in the list, and the sorting after
        // a load relies on it for elements without a stored index.
        QCOMPARE(element->orderIndex, position);
        QCOMPARE(element->helpPage, QStringLiteral("CMainMenuPreferencesTab.html"));

        const CMainMenuItem &item = element->record;
        QVERIFY(item.enabled);
        QCOMPARE(item.id, id);
        QCOMPARE(item.title, title);
        QCOMPARE(item.includeInScreenJumpBar, inJumpBar);
        QCOMPARE(item.jumpBarTitle, jumpBarTitle);

        const CIndexOptions &o = item.indexOptions;
        QCOMPARE(o.styleName, style);
        QCOMPARE(o.numColumns, columns);
        QCOMPARE(o.targetSingular, nouns[0]);
        QCOMPARE(o.targetPlural, nouns[1]);
        QCOMPARE(o.entrySingular, nouns[2]);
        QCOMPARE(o.entryPlural, nouns[3]);
        QCOMPARE(item.otherItemSingular, nouns[4]);
        QCOMPARE(item.otherItemPlural, nouns[5]);
        // These three flags are on for all items, even those that are not an index.
        QVERIFY(o.hasCounts);
        QVERIFY(o.includeMissingStems);
        QVERIFY(o.targetsBeneathEntries);

        const CSummaryColumns &c = item.summaryColumns;
        QCOMPARE(c.colThumbnails, summary[0]);
        QCOMPARE(c.colLink, summary[1]);
        QCOMPARE(c.colChildren, summary[2]);
        // Apart from the three flags taken from the row, all items share the same summary columns:
        // birth date, birth place and spouse are on, while ID, death date, marriage date and
        // marriage place are off.
        QVERIFY(!c.colId);
        QVERIFY(c.colDob);
        QVERIFY(c.colPob);
        QVERIFY(!c.colDod);
        QVERIFY(c.colSpouse);
        QVERIFY(!c.colDom);
        QVERIFY(!c.colPom);
        QVERIFY(c.hasAllSpouses);
        QVERIFY(c.hasSplitNames);
        QVERIFY(c.hasReverseOrderSorting);
    }

    // Filling a used list starts it afresh: reorderable, nothing left over.
    void fillingReplacesTheList()
    {
        // Starts with a list that holds one element under a key the defaults use as well. If
        // filling kept or merged existing elements, the old title or a second "gallery" key would
        // be left over.
        CCmnStackEltList list;
        list.Append(new CMainMenuItemStackElt("x.html", "Old", CMainMenuItem("GALLERY", "Old", true)));
        // The constructor takes the help page, the name and the item, so the key has to be set
        // separately.
        list.at(0)->key = "gallery";
        // Any value other than -1 will do; it shows that filling also clears the current position.
        list.currentIndex = 5;
        FillDefaultMainMenuItems(&list);
        QVERIFY(list.reorderable);
        QCOMPARE(list.currentIndex, -1);
        QCOMPARE(keysOf(list), keysOf(m_defaults));
        QCOMPARE(itemOf(list, "gallery").title, QStringLiteral("Gallery"));
    }

    // With nothing stored, the live list is the default list in its order,
    // and storing it writes the factory values back.
    void firstRunLiveListEqualsTheDefaults()
    {
        // The path is new and nothing has been written to it, so the whole list has to come from
        // the defaults.
        const QString empty = m_stores.New();
        CCmnStackEltList live;
        loadLive(empty, &live, m_defaults);
        QVERIFY(live.reorderable);
        QCOMPARE(keysOf(live), keysOf(m_defaults));
        for (int i = 0; i < live.size(); ++i) {
            const auto *got = dynamic_cast<const CMainMenuItemStackElt *>(live.at(i));
            const auto *want = dynamic_cast<const CMainMenuItemStackElt *>(m_defaults.at(i));
            // The element must be a different object from the default one. If the two lists shared
            // elements, loading the live list would overwrite the defaults.
            QVERIFY(got && got != want);
            QCOMPARE(got->orderIndex, i);
            QCOMPARE(got->name, want->name);
            QCOMPARE(got->helpPage, want->helpPage);
            QVERIFY2(got->record == want->record, qPrintable(got->key));
        }

        const QString stored = m_stores.New();
        live.Serialize(RmTest::IniStores::Accessor(true, stored, "mainmenuitems"), m_defaults);
        const QMap<QString, QString> raw = RmTest::IniStores::Raw(stored, "mainmenuitems");
        // Each of the 22 elements writes the 29 keys of its item and "_eltindex" for its place in
        // the list, which makes 660 keys.
        QCOMPARE(raw.size(), 22 * 30);
        QCOMPARE(raw.value("masterindex/title"), QStringLiteral("Master Index"));
        // The keys are relative to the list's group, with a slash before the last part. This
        // element is the last one, so its index is 21.
        QCOMPARE(raw.value("indisummarywithissue/_eltindex"), QStringLiteral("21"));
        QCOMPARE(raw.value("allplacenameindex/nnumcolumns"), QStringLiteral("2"));
    }

    // A store written by hand: items in another order, missing keys, empty
    // texts, an item the program does not know, an item with no index.
    void handWrittenStore()
    {
        // The double backslashes are single ones in the file, where they separate the element's
        // group from the key. Most elements have no lines here and "deathindex" has no index, so
        // the load has to mix stored and factory values within one list.
        const QString file = m_stores.WithText("[mainmenuitems]\n"
                                               "gallery\\_eltindex=0\n"
                                               "gallery\\title=\n"
                                               "gallery\\otheritemplural=pictures\n"
                                               "masterindex\\_eltindex=2\n"
                                               "masterindex\\enabled=false\n"
                                               "masterindex\\style=STRINGTRIPLELEVEL\n"
                                               "birthplaceindex\\_eltindex=1\n"
                                               "birthplaceindex\\targetsingular=\n"
                                               "birthindex\\_eltindex=1\n"
                                               "birthindex\\nnumcolumns=5\n"
                                               "retiredentry\\_eltindex=0\n"
                                               "retiredentry\\title=Old Page\n"
                                               "deathindex\\title=\"Deaths, Newest First\"\n");
        CCmnStackEltList live;
        loadLive(file, &live, m_defaults);

        // Stored indexes first; equal ones keep the factory order; the
        // unknown group adds nothing.
        QCOMPARE(live.size(), 22);
        // The gallery comes first with a stored 0. The summary has nothing stored and keeps its
        // factory index 1, which it shares with the stored 1 of the birth place and birth indexes;
        // these three stay in factory order. The master index has moved from 0 to 2 and comes
        // fifth.
        QCOMPARE(keysOf(live).mid(0, 5),
                 (QStringList{"gallery", "indisummaryall", "birthplaceindex", "birthindex", "masterindex"}));
        QVERIFY(!live.FindByKey("retiredentry"));

        // Missing and empty keys are told apart within one element: the title is stored empty and
        // stays so, the jump bar title and the singular noun are missing and come from the
        // defaults, and the plural is the stored one.
        const CMainMenuItem &gallery = itemOf(live, "gallery");
        QCOMPARE(gallery.title, QString());
        QCOMPARE(gallery.jumpBarTitle, QStringLiteral("Gallery"));
        QCOMPARE(gallery.otherItemSingular, QStringLiteral("photo"));
        QCOMPARE(gallery.otherItemPlural, QStringLiteral("pictures"));

        const CMainMenuItem &master = itemOf(live, "masterindex");
        QVERIFY(!master.enabled);
        QCOMPARE(master.title, QStringLiteral("Master Index"));
        QCOMPARE(master.indexOptions.styleName, QStringLiteral("STRINGTRIPLELEVEL"));

        // The same for the nested index options: the empty singular is kept, while the plural and
        // the column count come from this element's own default, with 2 columns instead of the
        // usual 3.
        QCOMPARE(itemOf(live, "birthplaceindex").indexOptions.targetSingular, QString());
        QCOMPARE(itemOf(live, "birthplaceindex").indexOptions.targetPlural, QStringLiteral("entries"));
        QCOMPARE(itemOf(live, "birthplaceindex").indexOptions.numColumns, 2);
        QCOMPARE(itemOf(live, "birthindex").indexOptions.numColumns, 5);
        // The text is quoted in the file because QSettings would read an unquoted comma as the
        // separator of a list.
        QCOMPARE(itemOf(live, "deathindex").title, QStringLiteral("Deaths, Newest First"));
        // Without a stored index the element keeps its factory place, which is 6.
        QCOMPARE(elementOf(live, "deathindex")->orderIndex, 6);
    }

    // A group lacking "nnumcolumns" takes its namesake's: 2 for the place
    // indexes, 3 for the others.
    void missingColumnsFollowTheDefaultElement_data()
    {
        // Place indexes and others are mixed on purpose. A single fallback number for all elements
        // would fail either the rows with 2 or those with 3.
        QTest::addColumn<int>("columns");
        QTest::newRow("masterindex") << 3;
        QTest::newRow("birthplaceindex") << 2;
        QTest::newRow("marriageplaceindex") << 2;
        QTest::newRow("allplacenameindex") << 2;
        QTest::newRow("birthindex") << 3;
        QTest::newRow("alldateindex") << 3;
    }
    void missingColumnsFollowTheDefaultElement()
    {
        QFETCH(int, columns);
        const QByteArray key = QTest::currentDataTag();
        // The group exists and holds other keys but not the column count. The row's tag supplies
        // the group name.
        const QString file = m_stores.WithText("[mainmenuitems]\n" + key + "\\_eltindex=0\n" + key
                                               + "\\title=Mine\n" + key + "\\hascounts=false\n");
        CCmnStackEltList live;
        loadLive(file, &live, m_defaults);
        // Start every element away from its factory count, so only the
        // namesake can give the value back.
        for (CCmnStackElt *element : live.elements)
            static_cast<CMainMenuItemStackElt *>(element)->record.indexOptions.numColumns = 9;
        // Loads into the list as it is, without a fresh copy of the defaults, since a copy would
        // bring the right counts along. A load that left the missing key alone would now show 9.
        live.Serialize(RmTest::IniStores::Accessor(false, file, "mainmenuitems"), m_defaults);
        const CMainMenuItem &item = itemOf(live, QString::fromLatin1(key));
        // The title and the flag show that the group really was read, so the column count is
        // missing from a group that was found.
        QCOMPARE(item.title, QStringLiteral("Mine"));
        QVERIFY(!item.indexOptions.hasCounts);
        QCOMPARE(item.indexOptions.numColumns, columns);
    }

    // A clone carries name, key, order index, item and help page.
    void cloneCopiesEverything()
    {
        // Key and order index are not constructor arguments, so a clone made only from the
        // constructor's values would lack them. That is why both are set to something unusual
        // here.
        CMainMenuItemStackElt element("Help.html", "Name", otherItem(1));
        element.key = "k";
        element.orderIndex = 4;
        // The caller owns the clone, and the unique_ptr deletes it at the end of the test.
        std::unique_ptr<CCmnStackElt> clone(element.Clone());
        // Also proves that the clone is of the derived type; a plain base element would have lost
        // the item.
        const auto *copy = dynamic_cast<const CMainMenuItemStackElt *>(clone.get());
        QVERIFY(copy);
        QCOMPARE(copy->helpPage, QStringLiteral("Help.html"));
        QCOMPARE(copy->name, QStringLiteral("Name"));
        QCOMPARE(copy->key, QStringLiteral("k"));
        QCOMPARE(copy->orderIndex, 4);
        QVERIFY(copy->record == otherItem(1));
    }

    // ---- index styles ----

    void stringStyles_data()
    {
        // A style's number is its place in the table below, from 0 to 7. The order of the entries
        // is therefore part of what is tested.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("displayName");
        const char *const names[][2] = {
            {"STRINGSINGLELEVEL", "1 Level"},
            {"STRINGSINGLELEVEL_WITHJUMPTABLEFORSTEM", "1 Level, Letter Jumps"},
            {"STRINGSINGLELEVEL_WITHJUMPTABLEFORSTEMANDENTRY", "1 Level, Letter & Entry Jumps"},
            {"STRINGSINGLELEVEL_WITHJUMPTABLEFORENTRY", "1 Level, Entry Jumps"},
            {"STRINGDOUBLELEVELTYPEA", "2 Level, Type A"},
            {"STRINGDOUBLELEVELTYPEB", "2 Level, Type B"},
            {"STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE", "2 Level, Type B, Jumps"},
            {"STRINGTRIPLELEVEL", "3 Level"},
        };
        int number = 0;
        for (const auto &pair : names)
            QTest::newRow(pair[0]) << number++ << QString::fromLatin1(pair[1]);
    }
    void stringStyles()
    {
        QFETCH(int, number);
        QFETCH(QString, displayName);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        QStringList names, displayNames;
        // The two lists run in parallel: the same position holds the name and the display text of
        // one style.
        StringIndexStyleNames(&names, &displayNames);
        QCOMPARE(names.size(), 8);
        QCOMPARE(displayNames.size(), 8);
        QCOMPARE(names.at(number), name);
        QCOMPARE(displayNames.at(number), displayName);
        QCOMPARE(StringIndexStyleFromName(name), number);
        QVERIFY(IsStringIndexStyleName(name));
        // The two kinds of names do not overlap. Looking up a text style as a date style gives 40,
        // the number of the default date style, and no error value.
        QVERIFY(!IsDateIndexStyleName(name));
        QCOMPARE(DateIndexStyleFromName(name), 40);
    }

    void dateStyles_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("displayName");
        const auto row = [](int number, const char *name, const char *displayName) {
            QTest::newRow(name) << number << QString::fromLatin1(displayName);
        };
        // Adds an ascending style and its descending twin. The twin has the same display text with
        // ", Oldest Last" at the end.
        const auto pair = [&row](int up, const char *upName, int down, const char *downName, const char *display) {
            row(up, upName, display);
            // The text that qPrintable points to lives until the end of this statement. That is
            // long enough, because the row helper copies it into a QString.
            row(down, downName, qPrintable(QString::fromLatin1(display) + ", Oldest Last"));
        };
        // The numbers of the twins do not follow one rule. The first six pairs are 6 apart (8 and
        // 14, 13 and 19), the next eight are neighbours, and the last three are 3 apart (36 and
        // 39). So both numbers are given for each pair.
        pair(8, "DATESINGLELEVEL", 14, "DATESINGLELEVEL_DESCENDING", "1 Level");
        pair(9, "DATESINGLELEVEL_WITHJUMPTABLEFORYEAR", 15, "DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORYEAR",
             "1 Level, Year Jumps");
        pair(10, "DATESINGLELEVEL_WITHJUMPTABLEFORDECADE", 16, "DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORDECADE",
             "1 Level, Decade Jumps");
        pair(11, "DATESINGLELEVEL_WITHJUMPTABLEFORDECADEANDYEAR", 17,
             "DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORDECADEANDYEAR", "1 Level, Decade & Year Jumps");
        pair(12, "DATESINGLELEVEL_WITHJUMPTABLEFORCENTURYANDDECADE", 18,
             "DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORCENTURYANDDECADE", "1 Level, Century & Decade Jumps");
        pair(13, "DATESINGLELEVEL_WITHJUMPTABLEFORCENTURYANDYEAR", 19,
             "DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORCENTURYANDYEAR", "1 Level, Century & Year Jumps");
        pair(20, "DATEDOUBLELEVEL_YEARPERPAGE_CENTURYCOLS", 21, "DATEDOUBLELEVEL_YEARPERPAGE_CENTURYCOLS_DESCENDING",
             "2 Level, Year per Page, Column per Century");
        pair(22, "DATEDOUBLELEVEL_YEARPERPAGE_DECADEROWS", 23, "DATEDOUBLELEVEL_YEARPERPAGE_DECADEROWS_DESCENDING",
             "2 Level, Year per Page, Decade per Row");
        pair(24, "DATEDOUBLELEVEL_YEARPERPAGE_YEARLIST", 25, "DATEDOUBLELEVEL_YEARPERPAGE_YEARLIST_DESCENDING",
             "2 Level, Year per Page");
        pair(26, "DATEDOUBLELEVEL_DECADEPERPAGE_DECADELIST", 27, "DATEDOUBLELEVEL_DECADEPERPAGE_DECADELIST_DESCENDING",
             "2 Level, Decade per Page");
        pair(28, "DATEDOUBLELEVEL_DECADEPERPAGE_DECADELIST_WITHJUMPTABLEFORYEAR", 29,
             "DATEDOUBLELEVEL_DECADEPERPAGE_DECADELIST_DESCENDING_WITHJUMPTABLEFORYEAR",
             "2 Level, Decade per Page, Year Jumps");
        pair(30, "DATEDOUBLELEVEL_DECADEPERPAGE_CENTURYROWS", 31,
             "DATEDOUBLELEVEL_DECADEPERPAGE_CENTURYROWS_DESCENDING", "2 Level, Decade per Page, Row per Century");
        pair(32, "DATEDOUBLELEVEL_DECADEPERPAGE_CENTURYROWS_WITHJUMPTABLEFORYEAR", 33,
             "DATEDOUBLELEVEL_DECADEPERPAGE_CENTURYROWS_DESCENDING_WITHJUMPTABLEFORYEAR",
             "2 Level, Decade per Page, Row per Century, Year Jumps");
        pair(34, "DATEDOUBLELEVEL_CENTURYPERPAGE", 35, "DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING",
             "2 Level, Century per Page");
        // From here on the twins are 3 apart again: 36 to 38 are ascending and 39 to 41
        // descending.
        pair(36, "DATEDOUBLELEVEL_CENTURYPERPAGE_WITHJUMPTABLEFORYEAR", 39,
             "DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORYEAR", "2 Level, Century per Page, Year Jumps");
        pair(37, "DATEDOUBLELEVEL_CENTURYPERPAGE_WITHJUMPTABLEFORDECADE", 40,
             "DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADE",
             "2 Level, Century per Page, Decade Jumps");
        pair(38, "DATEDOUBLELEVEL_CENTURYPERPAGE_WITHJUMPTABLEFORDECADEANDYEAR", 41,
             "DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADEANDYEAR",
             "2 Level, Century per Page, Decade & Year Jumps");
    }
    void dateStyles()
    {
        QFETCH(int, number);
        QFETCH(QString, displayName);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        QStringList names, displayNames;
        DateIndexStyleNames(&names, &displayNames);
        // The 17 pairs of the data function make up the 34 names.
        QCOMPARE(names.size(), 34);
        QCOMPARE(displayNames.size(), 34);
        // Date styles are numbered on from the eight text styles, so the first one, number 8, is
        // at position 0 of the list and the last one, 41, at position 33.
        QCOMPARE(names.at(number - 8), name);
        QCOMPARE(displayNames.at(number - 8), displayName);
        QCOMPARE(DateIndexStyleFromName(name), number);
        QVERIFY(IsDateIndexStyleName(name));
        QVERIFY(!IsStringIndexStyleName(name));
        // The other way round, a date name looked up as a text style gives the text fallback, 6.
        QCOMPARE(StringIndexStyleFromName(name), 6);
    }

    // Anything but an exact name of the kind falls back.
    void fallbacks_data()
    {
        // Both lookups run on each name, so a row also shows that a name of one kind means nothing
        // to the other. The comparison is exact: case, a trailing blank or a missing end is enough
        // to get the fallback.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stringStyle");
        QTest::addColumn<int>("dateStyle");
        QTest::newRow("empty") << QString() << 6 << 40;
        QTest::newRow("lower case string name") << "stringtriplelevel" << 6 << 40;
        QTest::newRow("lower case date name") << "datesinglelevel" << 6 << 40;
        QTest::newRow("trailing blank") << "STRINGTRIPLELEVEL " << 6 << 40;
        QTest::newRow("prefix of a name") << "DATESINGLELEVEL_WITHJUMPTABLEFOR" << 6 << 40;
        QTest::newRow("display name") << "3 Level" << 6 << 40;
        // The result is 40 whether the name was found or not, so this row cannot tell the two
        // apart. The next one can: 41 is returned only for a real match.
        QTest::newRow("date fallback's own name")
            << "DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADE" << 6 << 40;
        QTest::newRow("last date style")
            << "DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADEANDYEAR" << 6 << 41;
        QTest::newRow("string fallback's own name") << "STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE" << 6 << 40;
        // Zero is a valid style number, so callers must not take it to mean "not found".
        QTest::newRow("first string style") << "STRINGSINGLELEVEL" << 0 << 40;
    }
    void fallbacks()
    {
        QFETCH(QString, name);
        QFETCH(int, stringStyle);
        QFETCH(int, dateStyle);
        QCOMPARE(StringIndexStyleFromName(name), stringStyle);
        QCOMPARE(DateIndexStyleFromName(name), dateStyle);
    }

    // The default names are the fallbacks' own.
    void defaultStyleNames()
    {
        // These texts have to name the styles 6 and 40 that the lookups fall back to; otherwise a
        // missing name and the default name would lead to different styles.
        QCOMPARE(DefaultStringIndexStyleName(), QStringLiteral("STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE"));
        QCOMPARE(DefaultDateIndexStyleName(),
                 QStringLiteral("DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADE"));
        QVERIFY(IsStringIndexStyleName(DefaultStringIndexStyleName()));
        QVERIFY(IsDateIndexStyleName(DefaultDateIndexStyleName()));
        // An empty name is not a valid one, although the lookups return a number for it. Only
        // these two functions can tell an unknown name from the name of the fallback style.
        QVERIFY(!IsStringIndexStyleName(QString()));
        QVERIFY(!IsDateIndexStyleName(QString()));
    }

    // An index page is recognised by how its ID starts: "STRING-" or "DATE-", in upper case and
    // with the dash. What follows does not matter and may be empty.
    void isIndexPage_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("index");
        QTest::newRow("string") << "STRING-NAME" << true;
        QTest::newRow("date") << "DATE-ALL" << true;
        QTest::newRow("bare date prefix") << "DATE-" << true;
        QTest::newRow("no dash") << "STRINGNAME" << false;
        QTest::newRow("lower case") << "date-all" << false;
        QTest::newRow("summary") << "INDISUMMARY-ALL" << false;
        // Ends in "INDEX" but does not have one of the two prefixes, so the word itself does not
        // count.
        QTest::newRow("structure") << "GEDCOMINDEX" << false;
        // The prefix has to be at the very start; finding it further inside is not enough.
        QTest::newRow("prefix inside") << "X-DATE-ALL" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isIndexPage()
    {
        QFETCH(QString, id);
        QFETCH(bool, index);
        QCOMPARE(IsIndexPage(id), index);
    }
};

RM_TEST(TestMainMenuItem);
#include "tst_mainmenuitem.moc"
