/*
 * Checks how the export settings records pass through an INI store: the keys and texts a store
 * pass writes, what a load takes from the store, and what it takes from the defaults record. A
 * record goes through IniStores::Store into a fresh file and comes back through IniStores::Load.
 * Most tests then compare two records by the key and text maps that stored() makes of them, so a
 * lost, renamed or added key shows up as well as a wrong value. The changed...() builders supply
 * records that differ from the factory values, since a field left at its factory value could not
 * show that it was really loaded. initTestCase has to run first, because it sets the global date
 * format that the factory CSV format is expected to carry.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnappdescriptor.h"
#include "settings/exportgedcomsettings.h"
#include "settings/exportsettings.h"
#include "settings/exportweboptions.h"
#include "tests/settings/settingsstore.h"

using namespace RmTest;

namespace {

using Raw = QMap<QString, QString>;

// Takes GEDCOM date text, such as "15 MAR 1955". This is not the form the store writes, which
// looks like "1 Jan 1980".
CCmnDate gedcomDate(const QString &text)
{
    CCmnDate date;
    date.ParseGedcomDate(text);
    return date;
}

// A record with a value other than the factory one in every field.
CExportIndividuals changedIndividuals()
{
    CExportIndividuals r;
    r.includetaggedonly = true;
    r.excludebornonorafter = true;
    r.excludebornonorafterdate = gedcomDate(QStringLiteral("15 MAR 1955"));
    // The missing-date option has to be off while smart detection below is on. With both on, a
    // load switches smart detection off, and the round trip of this record would no longer compare
    // equal. The privatize pair further down is set the same way for the same reason.
    r.excludewhenbirthdateunknown = false;
    r.usesmartbirthdatedetectionwhenexcluding = true;
    r.donotexcludeifdeathknown = false;
    r.privatizebornonorafter = true;
    r.privatizebornonorafterdate = gedcomDate(QStringLiteral("2 FEB 1902"));
    r.privatizewhenbirthdateunknown = false;
    r.usesmartbirthdatedetectionwhenprivatizing = true;
    r.donotprivatizeifdeathknown = false;
    r.privatizedescendants = true;
    r.excludedescendants = true;
    r.privatizespouses = true;
    r.excludespouses = true;
    r.privatizemethod = 4;
    return r;
}

// Flips the flags instead of assigning them, so the result differs from the factory record
// whatever its values are. With today's factory values that turns col_pod on and the other twelve
// flags off.
CExportCSVFields changedCsvFields()
{
    CExportCSVFields r;
    for (bool *flag : {&r.col_id, &r.col_name, &r.col_dob, &r.col_pob, &r.col_dod, &r.col_pod,
                       &r.col_famasspouse_spouseid, &r.col_famasspouse_spousename, &r.col_famasspouse_dom,
                       &r.col_famasspouse_pom, &r.col_children, &r.allspouses, &r.splitnames})
        *flag = !*flag;
    // The factory numbers are 3, 2 and 4. The new ones differ from those and from each other, so a
    // value loaded from a neighbour's key is noticed.
    r.caseconversion_forenames = 1;
    r.caseconversion_surnames = 0;
    r.caseconversion_placenames = 2;
    return r;
}

// The factory format has no quote character (NUL) and a TAB separator, so both characters change
// here too. The date format differs from the one initTestCase makes the global default.
CExportCSVFormat changedCsvFormat()
{
    CExportCSVFormat r;
    r.dateformat = QStringLiteral("[[d/]m/]yyyy");
    r.lineending = QStringLiteral("CRLF");
    r.codec = QStringLiteral("ISO-8859-1");
    r.writebom = false;
    r.headerline = false;
    r.quote = QLatin1Char('"');
    r.separator = QLatin1Char(';');
    r.escapeliteralquotes = true;
    return r;
}

// The factory record has alldata on, the three other flags off and events at 1, so these five
// assignments move every stored key away from its factory text.
CExportWebFields changedWebFields()
{
    CExportWebFields r;
    r.alldata = false;
    r.notestructures = true;
    r.sourcecitations = true;
    r.multimedialinks = true;
    r.events = 2;
    return r;
}

// The file paths are all different, so an insert file loaded from another one's key cannot pass
// unnoticed. The body attributes contain quotes and an equals sign, which have a meaning in INI
// syntax and must survive being escaped and read back.
CExportWebOptions changedWebOptions()
{
    CExportWebOptions r;
    r.extn = QStringLiteral(".html");
    r.lineending = QStringLiteral("CR");
    r.copylocalfiles = false;
    r.selfContained = true;
    r.includeScreenMenu = false;
    r.showtaggedrecords = false;
    r.title = QStringLiteral("Our family");
    r.bodyAttributes = QStringLiteral("class=\"x\"");
    r.headInsertFile = QStringLiteral("/h/head.txt");
    r.bodyStartInsertFile = QStringLiteral("/h/start.txt");
    r.bodyEndInsertFile = QStringLiteral("/h/end.txt");
    r.indexContentInsertFile = QStringLiteral("/h/index.txt");
    r.nonIndexContentInsertFile = QStringLiteral("/h/other.txt");
    r.webexporteidtype = QStringLiteral("TAG");
    r.webexporteidtag = QStringLiteral("_UID");
    return r;
}

// What a store pass of the record writes, key by key.
template <class Record>
Raw stored(IniStores &stores, const Record &record)
{
    // A new file for each call keeps keys of an earlier record out of the map, so two results can
    // be compared as whole maps.
    const QString file = stores.New();
    IniStores::Store(file, QStringLiteral("g"), record);
    return IniStores::Raw(file, QStringLiteral("g"));
}

// A record stored, loaded back over factory values and stored again writes
// the same keys and texts.
template <class Record>
void verifyRoundTrip(IniStores &stores, const Record &record)
{
    // Pass a record that differs from the factory one in every field. A field the load does not
    // read would stay at its factory value, and the final comparison can only reveal that if the
    // stored value was a different one.
    const QString file = stores.New();
    IniStores::Store(file, QStringLiteral("g"), record);
    const Record loaded = IniStores::Load(file, QStringLiteral("g"), Record());
    // Comparing the stored maps needs no equality operator on the record. A failing QCOMPARE
    // returns from this helper only: the test is marked as failed, but the calling test function
    // goes on with its next line.
    QCOMPARE(stored(stores, loaded), stored(stores, record));
}

} // namespace

// The tests share m_stores but ask it for a new path whenever they write, so none of them sees the
// keys of another.
class TestExportSettings : public QObject
{
    Q_OBJECT

    IniStores m_stores;

private slots:
    // Qt Test calls this before the first test function and runs none of them if it fails, so the
    // tests need not check the temporary folder again.
    void initTestCase()
    {
        QVERIFY(m_stores.IsValid());
        // Must be set before a factory CExportCSVFormat is built; factoryValues expects exactly
        // this text as its date format.
        CmnDefaultDateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    }

    // Factory values, as the store pass writes them under their keys.
    void factoryValues()
    {
        // The expected map is compared as a whole, so the order of the entries does not matter,
        // but a missing or an additional key fails the test. A new field in a record therefore
        // needs its line here.
        QCOMPARE(stored(m_stores, CExportIndividuals()),
                 (Raw{{"includetaggedonly", "false"},
                      {"excludebornonorafter", "false"},
                      {"excludebornonorafterdate", "1 Jan 1980"},
                      {"excludewhenbirthdateunknown", "true"},
                      {"usesmartbirthdatedetectionwhenexcluding", "false"},
                      {"donotexcludeifdeathknown", "true"},
                      {"privatizebornonorafter", "false"},
                      {"privatizebornonorafterdate", "1 Jan 1900"},
                      {"privatizewhenbirthdateunknown", "true"},
                      {"usesmartbirthdatedetectionwhenprivatizing", "false"},
                      {"donotprivatizeifdeathknown", "true"},
                      {"privatizedescendants", "false"},
                      {"excludedescendants", "false"},
                      {"privatizespouses", "false"},
                      {"excludespouses", "false"},
                      {"privatizemethod", "0"}}));
        // The death place is the one column that is off in the factory record.
        QCOMPARE(stored(m_stores, CExportCSVFields()),
                 (Raw{{"col_id", "true"},
                      {"col_name", "true"},
                      {"col_dob", "true"},
                      {"col_pob", "true"},
                      {"col_dod", "true"},
                      {"col_pod", "false"},
                      {"col_famasspouse_spouseid", "true"},
                      {"col_famasspouse_spousename", "true"},
                      {"col_famasspouse_dom", "true"},
                      {"col_famasspouse_pom", "true"},
                      {"col_children", "true"},
                      {"allspouses", "true"},
                      {"splitnames", "true"},
                      {"caseconversion_forenames", "3"},
                      {"caseconversion_surnames", "2"},
                      {"caseconversion_placenames", "4"}}));
        // The two characters are checked on the record itself, as QChar values.
        const CExportCSVFormat format;
        QCOMPARE(format.dateformat, QStringLiteral("[[dd/]mm/]yyyy"));
        QCOMPARE(format.quote, QChar());
        QCOMPARE(format.separator, QChar('\t'));
        // The text a single character is stored as is not fixed by this test, so both keys are
        // taken out before the remaining six are compared.
        Raw formatRaw = stored(m_stores, format);
        formatRaw.remove("quote");
        formatRaw.remove("separator");
        QCOMPARE(formatRaw, (Raw{{"dateformat", "[[dd/]mm/]yyyy"},
                                 {"lineending", "LOCALE"},
                                 {"codec", "LOCALE"},
                                 {"writebom", "true"},
                                 {"headerline", "true"},
                                 {"escapeliteralquotes", "false"}}));
        QCOMPARE(stored(m_stores, CExportWebFields()), (Raw{{"alldata", "true"},
                                                            {"notestructures", "false"},
                                                            {"sourcecitations", "false"},
                                                            {"multimedialinks", "false"},
                                                            {"events", "1"}}));
        // The keys are all lower case even where the field is not: selfContained is stored as
        // "selfcontained". Empty texts get a key as well, which is what lets a load tell a text
        // stored empty from one that is missing.
        QCOMPARE(stored(m_stores, CExportWebOptions()), (Raw{{"extn", ".htm"},
                                                             {"lineending", "LOCALE"},
                                                             {"copylocalfiles", "true"},
                                                             {"selfcontained", "false"},
                                                             {"includescreenmenu", "true"},
                                                             {"showtaggedrecords", "true"},
                                                             {"title", ""},
                                                             {"bodyattributes", ""},
                                                             {"headinsertfile", ""},
                                                             {"bodystartinsertfile", ""},
                                                             {"bodyendinsertfile", ""},
                                                             {"indexcontentinsertfile", ""},
                                                             {"nonindexcontentinsertfile", ""},
                                                             {"webexporteidtype", "NONE"},
                                                             {"webexporteidtag", ""}}));
    }

    // A store without the groups loads every record with its factory values.
    void emptyStoreLoadsFactoryValues()
    {
        // New() only makes up a path. Nothing is written to it, so the load finds no keys at all.
        const QString file = m_stores.New();
        // Loads over a changed record instead of a factory one. A field the load skipped would
        // keep its changed value: privatizemethod starts as 4 and has to end as 0. The record type
        // comes from the argument, so one lambda serves all five records.
        const auto load = [&file](auto start) {
            using Record = decltype(start);
            return IniStores::Load(file, QStringLiteral("g"), Record(), start);
        };
        QCOMPARE(stored(m_stores, load(changedIndividuals())), stored(m_stores, CExportIndividuals()));
        QCOMPARE(stored(m_stores, load(changedCsvFields())), stored(m_stores, CExportCSVFields()));
        QCOMPARE(stored(m_stores, load(changedCsvFormat())), stored(m_stores, CExportCSVFormat()));
        QCOMPARE(stored(m_stores, load(changedWebFields())), stored(m_stores, CExportWebFields()));
        QCOMPARE(stored(m_stores, load(changedWebOptions())), stored(m_stores, CExportWebOptions()));
        // Looks at the loaded characters directly as well, because the comparison above sees only
        // their stored texts.
        const CExportCSVFormat format = load(changedCsvFormat());
        QCOMPARE(format.quote, QChar());
        QCOMPARE(format.separator, QChar('\t'));
    }

    // Values other than the factory ones in every field come back through
    // a real store. (Both smart options on with their missing-date options
    // off is a combination the load keeps.)
    void otherValuesComeBack()
    {
        verifyRoundTrip(m_stores, changedIndividuals());
        verifyRoundTrip(m_stores, changedCsvFields());
        verifyRoundTrip(m_stores, changedCsvFormat());
        verifyRoundTrip(m_stores, changedWebFields());
        verifyRoundTrip(m_stores, changedWebOptions());

        // The round trips compare stored text with stored text, so an error that store and load
        // have in common could cancel out. These lines look at fields of the loaded record itself.
        const QString file = m_stores.New();
        IniStores::Store(file, QStringLiteral("g"), changedIndividuals());
        const CExportIndividuals loaded = IniStores::Load(file, QStringLiteral("g"), CExportIndividuals());
        QCOMPARE(loaded.excludebornonorafterdate.FirstDay(),
                 changedIndividuals().excludebornonorafterdate.FirstDay());
        // Stays on only because the record has the matching missing-date option off.
        QVERIFY(loaded.usesmartbirthdatedetectionwhenprivatizing);
        QCOMPARE(loaded.privatizemethod, 4);
    }

    // Single characters come back as stored, NUL and TAB included; an empty
    // text stays empty rather than taking the default.
    void charactersAndEmptyTextsComeBack_data()
    {
        QTest::addColumn<QChar>("quote");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        // QChar() is the NUL character, which stands for "no quote" in the factory format. The
        // text is a null QString; it may come back as an empty one, since QString compares the two
        // as equal.
        QTest::newRow("NUL quote, TAB separator, empty codec") << QChar() << QChar('\t') << QString();
        QTest::newRow("quote and comma") << QChar('"') << QChar(',') << QStringLiteral("UTF-8");
        // The text is a single blank, which would be lost if the store or the load trimmed its
        // values.
        QTest::newRow("apostrophe and semicolon") << QChar('\'') << QChar(';') << QStringLiteral(" ");
        // Both characters lie above 0xFF, so they would not survive being stored as one byte.
        QTest::newRow("non-Latin-1") << QChar(0x201C) << QChar(0x2502) << QStringLiteral("x");
    }
    // Puts the row's text into four fields whose factory values are not empty ("LOCALE" twice,
    // ".htm" and "NONE"). If a load took an empty text for a missing one, the factory text would
    // come back and the comparison would fail.
    void charactersAndEmptyTextsComeBack()
    {
        QFETCH(QChar, quote);
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        CExportCSVFormat format;
        format.quote = quote;
        format.separator = separator;
        format.codec = text;
        format.lineending = text;
        CExportWebOptions options;
        options.extn = text;
        options.webexporteidtype = text;
        // Both records go into the same file. Each has a "lineending" key, and the separate groups
        // keep the two apart.
        const QString file = m_stores.New();
        IniStores::Store(file, QStringLiteral("csv"), format);
        IniStores::Store(file, QStringLiteral("web"), options);

        const CExportCSVFormat loaded = IniStores::Load(file, QStringLiteral("csv"), CExportCSVFormat());
        QCOMPARE(loaded.quote, quote);
        QCOMPARE(loaded.separator, separator);
        QCOMPARE(loaded.codec, text);
        QCOMPARE(loaded.lineending, text);
        const CExportWebOptions web = IniStores::Load(file, QStringLiteral("web"), CExportWebOptions());
        QCOMPARE(web.extn, text);
        QCOMPARE(web.webexporteidtype, text);
    }

    // After a load the missing-date option wins over smart detection in
    // each group; a store writes both as they are.
    void loadKeepsOneMissingDateTreatment_data()
    {
        // The expected result is "smart and not missing", so "both on" is the one row in which the
        // load changes a value.
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<bool>("loadedSmart");
        QTest::newRow("both on") << true << true << false;
        QTest::newRow("missing-date only") << true << false << false;
        QTest::newRow("smart only") << false << true << true;
        QTest::newRow("neither") << false << false << false;
    }
    void loadKeepsOneMissingDateTreatment()
    {
        QFETCH(bool, missing);
        QFETCH(bool, smart);
        QFETCH(bool, loadedSmart);
        CExportIndividuals record;
        record.excludewhenbirthdateunknown = missing;
        record.usesmartbirthdatedetectionwhenexcluding = smart;
        record.privatizewhenbirthdateunknown = missing;
        record.usesmartbirthdatedetectionwhenprivatizing = smart;
        // First half: the store pass does not settle the conflict. With both options on, both keys
        // are written as "true".
        const Raw raw = stored(m_stores, record);
        QCOMPARE(raw.value("usesmartbirthdatedetectionwhenexcluding"), QVariant(smart).toString());
        QCOMPARE(raw.value("usesmartbirthdatedetectionwhenprivatizing"), QVariant(smart).toString());

        const QString file = m_stores.New();
        IniStores::Store(file, QStringLiteral("g"), record);
        const CExportIndividuals loaded = IniStores::Load(file, QStringLiteral("g"), CExportIndividuals());
        // Second half: the missing-date options come back unchanged in every row, and only smart
        // detection gives way.
        QCOMPARE(loaded.excludewhenbirthdateunknown, missing);
        QCOMPARE(loaded.privatizewhenbirthdateunknown, missing);
        QCOMPARE(loaded.usesmartbirthdatedetectionwhenexcluding, loadedSmart);
        QCOMPARE(loaded.usesmartbirthdatedetectionwhenprivatizing, loadedSmart);
    }

    // A stored cut-off date that does not parse loads unset; an empty one
    // too. A missing one takes the defaults record's date.
    void cutOffDatesLoad_data()
    {
        // The ini column holds the lines that follow the "[g]" header. The year is compared only
        // in rows where the date is expected to be set, so the zeros are placeholders.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("set");
        QTest::addColumn<int>("year");
        QTest::newRow("day") << QByteArray("excludebornonorafterdate=2 Mar 1971\n") << true << 1971;
        QTest::newRow("year only") << QByteArray("excludebornonorafterdate=1966\n") << true << 1966;
        QTest::newRow("unreadable") << QByteArray("excludebornonorafterdate=soon\n") << false << 0;
        QTest::newRow("empty") << QByteArray("excludebornonorafterdate=\n") << false << 0;
        // Writes a different key, so the group exists but has no date in it. The year is then that
        // of the factory date, 1 Jan 1980.
        QTest::newRow("missing") << QByteArray("excludebornonorafter=true\n") << true << 1980;
    }
    void cutOffDatesLoad()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, set);
        QFETCH(int, year);
        const QString file = m_stores.WithText("[g]\n" + ini);
        const CExportIndividuals loaded = IniStores::Load(file, QStringLiteral("g"), CExportIndividuals());
        QCOMPARE(loaded.excludebornonorafterdate.IsSet(), set);
        // Takes the year from the last four characters, which works for "2 Mar 1971" and for a
        // date that has only a year.
        if (set)
            QCOMPARE(loaded.excludebornonorafterdate.ToText(CCmnDate::Gregorian).right(4), QString::number(year));
        // No row stores this second date, so it must come from the defaults record even when the
        // first one is present, empty or unreadable.
        QCOMPARE(loaded.privatizebornonorafterdate.ToText(CCmnDate::Gregorian), QStringLiteral("1 Jan 1900"));
    }

    // The preparation's data choice reads the same five fields from either
    // record, each from its own field.
    void dataFieldsOfEitherRecord_data()
    {
        // One row for each of the five fields; the number picks the case in the switch of the
        // test.
        QTest::addColumn<int>("field");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void dataFieldsOfEitherRecord()
    {
        QFETCH(int, field);
        const auto same = [](const CExportDataFields &a, const CExportDataFields &b) {
            return a.allData == b.allData && a.noteStructures == b.noteStructures
                   && a.sourceCitations == b.sourceCitations && a.multimediaLinks == b.multimediaLinks
                   && a.events == b.events;
        };
        // Establishes the starting point: both factory records and a default CExportDataFields
        // give the same five values. The switch below can therefore change one field and leave the
        // rest to agree.
        QVERIFY(same(ExportDataFields(CExportGEDCOMFields()), ExportDataFields(CExportWebFields())));
        QVERIFY(same(ExportDataFields(CExportWebFields()), CExportDataFields()));

        CExportGEDCOMFields gedcom;
        CExportWebFields web;
        CExportDataFields expected;
        // Sets one field in both sources and in the expected result, always to a value other than
        // the factory one. If the conversion read a neighbouring field, the changed value would be
        // missing or would turn up in the wrong place.
        switch (field) {
        case 0: gedcom.includealldata = web.alldata = expected.allData = false; break;
        case 1: gedcom.includenotestructures = web.notestructures = expected.noteStructures = true; break;
        case 2: gedcom.includesourcecitations = web.sourcecitations = expected.sourceCitations = true; break;
        case 3: gedcom.includemultimedialinks = web.multimedialinks = expected.multimediaLinks = true; break;
        default: gedcom.includeevents = web.events = expected.events = 2; break;
        }
        // A GEDCOM option outside the five shared fields, which must have no influence on the
        // result.
        gedcom.caseconversion_forenames = 3;
        QVERIFY(same(ExportDataFields(gedcom), expected));
        QVERIFY(same(ExportDataFields(web), expected));
    }
};

// The class is defined in this source file, so its moc output has to be included here, after the
// class definition.
RM_TEST(TestExportSettings);
#include "tst_exportsettings.moc"
