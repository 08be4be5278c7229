/*
 * Checks that each settings record loads from and stores to an INI store under exactly the
 * expected keys and values. Tables of expected keys are built per group name, and a matching pass
 * loads the record from one store file, copies it and writes it to another. Most of the tests
 * follow that path: prepare a numbered store file, run the pass once or twice, then compare the
 * result with the table. The others look at single fields, at kind defaults or at the raw INI
 * text. A group therefore has to be known to the group list, the table lookup and the pass lookup
 * alike.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnlocale.h"
#include "foundation/cmnsettingsaccessor.h"
#include "settings/documentsettings.h"
#include "settings/prefsettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// One stored key of a record, as the settings store holds it: the key below
// the record's group, its kind and its factory value as stored text.
//   b bool, i int, d double, s text, c colour ("#rrggbb"), f date pattern
struct Key
{
    // Sub-groups are part of the name, separated by slashes, as in
    // "rootboxgeometry/interior/width".
    QString name;
    // The letter selects both the test value in otherValue and the comparison in sameStored. A
    // letter that neither function names is handled as plain text.
    char type;
    QString value;
};
using Keys = QList<Key>;

// Each list is one text with commas, not a string list, and is compared character by character.
// Reordering the codes therefore counts as a changed factory value.
const QString kFamilyEvents = QStringLiteral("ANUL,CENS,DIV,DIVF,ENGA,MARB,MARC,MARR,MARL,MARS,RESI,EVEN");
const QString kIndividualEvents = QStringLiteral(
    "BIRT,CHR,DEAT,BURI,CREM,ADOP,BAPM,BARM,BASM,BLES,CHRA,CONF,FCOM,ORDN,NATU,EMIG,IMMI,CENS,PROB,WILL,GRAD,RETI,EVEN");
const QString kIndividualAttributes = QStringLiteral("CAST,DSCR,EDUC,IDNO,NATI,NCHI,NMR,OCCU,PROP,RELI,RESI,SSN,TITL,FACT");
const QString kLdsOrdinances = QStringLiteral("BAPL,CONL,ENDL,SLGC");

// ---- the factory tables, key by key ----------------------------------------

void addSize(Keys &keys, const QString &key, const char *width, const char *height)
{
    keys << Key{key + "/width", 'd', width} << Key{key + "/height", 'd', height};
}
// Chart colours have kind 's', not 'c', so they are compared as exact text: "#0341F1" has to come
// back in upper case. The extra CSS is empty from the factory, yet its key must still be written.
void addColours(Keys &keys, const QString &key, const char *text, const char *background)
{
    keys << Key{key + "/text", 's', text} << Key{key + "/background", 's', background}
         << Key{key + "/extracss", 's', ""};
}
void addBorder(Keys &keys, const QString &key, const char *color)
{
    keys << Key{key + "/style", 's', "solid"} << Key{key + "/color", 's', color};
}
// Adds four keys. For "rootboxgeometry" with "18" and "8" these are rootboxgeometry/interior/width
// 18, rootboxgeometry/interior/height 8, rootboxgeometry/padding 0.2 and
// rootboxgeometry/borderthickness 0.15. Padding and border thickness are the same for every chart
// box, so a box with other values needs its own entries.
void addGeometry(Keys &keys, const QString &key, const char *width, const char *height)
{
    addSize(keys, key + "/interior", width, height);
    keys << Key{key + "/padding", 'd', "0.2"} << Key{key + "/borderthickness", 'd', "0.15"};
}
void addDetails(Keys &keys, const QString &key)
{
    keys << Key{key + "/includelifespan", 'i', "1"} << Key{key + "/includebirthplace", 'b', "true"}
         << Key{key + "/includethumbnail", 'b', "true"} << Key{key + "/thumbnailwidthem", 'd', "4"};
}

// The 17 keys that all three chart groups share. Each chart table starts from a copy of this list
// and appends its own keys, so a key added here is expected in all three groups. The order of the
// entries is free, because verifyStored sorts the names before comparing them.
Keys chartCommon()
{
    Keys keys;
    addSize(keys, "margin", "0.5", "0.5");
    keys << Key{"connectorthickness", 'd', "0.5"} << Key{"connectorcolor", 's', "#dddddd"};
    addColours(keys, "malecolours", "#0341F1", "#A2BAFE");
    addBorder(keys, "maleborder", "#0341F1");
    addColours(keys, "femalecolours", "#F30303", "#FEACAC");
    addBorder(keys, "femaleborder", "#F30303");
    keys << Key{"font", 's', "auto"} << Key{"extracss", 's', "text-align:center;"}
         << Key{"footnotesenabled", 'b', "true"};
    return keys;
}

// Adds 19 keys to the 17 common ones, so the stored group must hold exactly 36.
Keys pedChart()
{
    Keys keys = chartCommon();
    addSize(keys, "boxgap", "1.5", "1.5");
    addColours(keys, "rootcolours", "#633D3E", "#EFE5E5");
    addBorder(keys, "rootborder", "#633D3E");
    addGeometry(keys, "ancestorboxgeometry", "18", "8");
    addGeometry(keys, "rootboxgeometry", "18", "8");
    addDetails(keys, "details");
    return keys;
}

Keys descChart()
{
    Keys keys = chartCommon();
    addSize(keys, "descendantgap", "3", "1.5");
    addSize(keys, "spousegap", "1", "1");
    addGeometry(keys, "descendantboxgeometry", "15", "11");
    addGeometry(keys, "spouseboxgeometry", "15", "11");
    addColours(keys, "unknownsexcolours", "#000000", "#FFF6BD");
    addBorder(keys, "unknownsexborder", "#000000");
    addColours(keys, "spousecolours", "#3F6838", "#CBE2C8");
    addBorder(keys, "spouseborder", "#3F6838");
    addColours(keys, "subjectcolours", "#633D3E", "#EFE5E5");
    addBorder(keys, "subjectborder", "#633D3E");
    addColours(keys, "duplicatecolours", "#8B19D3", "#EFDDFB");
    addBorder(keys, "duplicateborder", "#8B19D3");
    // The same four detail keys appear under two prefixes, so a record that mixed up the two
    // sub-records would show up only where their values differ; the factory values are equal here.
    addDetails(keys, "indispouse");
    addDetails(keys, "indidescendant");
    keys << Key{"maxgens", 'i', "3"} << Key{"includesspouses", 'b', "true"}
         << Key{"includesspouseswithnoissue", 'b', "true"};
    return keys;
}

Keys familyChart()
{
    Keys keys = chartCommon();
    addGeometry(keys, "parentboxgeometry", "24", "8");
    addGeometry(keys, "childboxgeometry", "13", "12");
    addSize(keys, "parentsgap", "3", "5");
    addSize(keys, "childrengap", "2", "4");
    keys << Key{"maxsinglerowchildren", 'i', "4"};
    addColours(keys, "unknownsexcolours", "#000000", "#FFF6BD");
    addBorder(keys, "unknownsexborder", "#000000");
    addColours(keys, "highlightcolours", "#633D3E", "#EFE5E5");
    addBorder(keys, "highlightborder", "#633D3E");
    addDetails(keys, "parentsdetails");
    addDetails(keys, "childrendetails");
    return keys;
}

Keys indiChron()
{
    return {{"includeseventsfromfamiliesasachild", 's', kFamilyEvents},
            {"includeseventsfromfamiliesasaspouse", 's', kFamilyEvents},
            {"includeschildevents", 's', kIndividualEvents},
            {"includeschildattributes", 's', kIndividualAttributes},
            {"includeschildldsindividualordinances", 's', kLdsOrdinances},
            {"includeschildren", 'b', "true"},
            {"includesspouseevents", 's', kIndividualEvents},
            {"includesspouseattributes", 's', kIndividualAttributes},
            {"includesspouseldsindividualordinances", 's', kLdsOrdinances}};
}

// The spouse and child keys have the same names and values as in indiChron, but the two tables
// belong to different groups and are checked separately.
Keys famChron()
{
    return {{"includesspouseevents", 's', kIndividualEvents},
            {"includesspouseattributes", 's', kIndividualAttributes},
            {"includesspouseldsindividualordinances", 's', kLdsOrdinances},
            {"includeschildevents", 's', kIndividualEvents},
            {"includeschildattributes", 's', kIndividualAttributes},
            {"includeschildldsindividualordinances", 's', kLdsOrdinances},
            {"includeschildren", 'b', "true"}};
}

Keys miscStyles()
{
    // The default pattern is read when the table is built, not at program start. It is a global
    // that dateFormatLoad changes for a while, so the expected value is right only if that test
    // puts the old pattern back.
    return {{"dateformat", 'f', CmnDefaultDateFormat},
            {"basefont", 's', "10pt Verdana, Helvetica, Arial, sans-serif"},
            {"forenamecaseconversion", 'i', "0"},
            {"surnamecaseconversion", 'i', "2"},
            {"placenamecaseconversion", 'i', "4"},
            {"multimediaitemdetailsthumbnailwidth", 's', "7em"},
            {"gallerycolumns", 'i', "4"},
            {"gallerythumbnailwidth", 's', "10em"},
            {"gallerylinkedmultimediaitemsthumbnailwidth", 's', "4.5em"},
            {"gallerycaptionstotheright", 'b', "true"},
            {"enablealternatingtablebackgrounds", 'b', "true"},
            {"detailstabincludestable", 'b', "true"},
            {"detailstabincludesnarrative", 'b', "true"},
            {"detailstabincludesphoto", 'b', "true"},
            {"detailstabphotowidth", 's', "20em"},
            {"detailstabincludeschildnarrative", 'b', "true"},
            {"detailstabincludeschildphoto", 'b', "true"},
            {"detailstabchildphotowidth", 's', "10em"},
            {"forenamesingular", 's', "Forename"},
            {"forenameplural", 's', "Forenames"},
            {"surnamesingular", 's', "Surname"},
            {"surnameplural", 's', "Surnames"},
            {"centredpagewidth", 's', "80.0em"}};
}

Keys miscColours()
{
    // These colours have kind 'c': they pass through a colour value and are stored in lower case,
    // unlike the chart colours, which stay text.
    return {{"linknormal", 'c', "#000080"},
            {"linkvisited", 'c', "#808080"},
            {"linkfocus", 'c', "#008000"},
            {"linkhover", 'c', "#ff0000"},
            {"linkactive", 'c', "#ffff00"}};
}

Keys miscSettings()
{
    return {{"includelifespaninindextargets", 'i', "1"},
            {"includelifespaninrecordnames", 'i', "2"},
            {"enableldsspecifics", 'b', "false"},
            {"includehierarchicalplacenameindexentries", 'b', "true"},
            {"lifestartalternateevents", 's', "CHR,BAPM,BAPL"},
            {"lifeendalternateevents", 's', "BURI,CREM"},
            {"familystartalternateevents", 's', "MARB,MARL,MARC,ENGA"},
            {"displayfullpersonalnamestructures", 'b', "true"},
            {"smallthumbnailpixelextent", 'i', "100"},
            {"largethumbnailpixelextent", 'i', "200"}};
}

// The arguments are stored text, not numbers, and cover what differs between the three kinds.
// Indirect record links and the footnote mark colour are the same for all of them. The levels must
// agree with the rows of kindDefaults_data: notes, for example, pass "1", "2", "2" here and have
// the levels 1, 2, 2 there.
Keys refsStyles(const char *record, const char *field, const char *footnote, const char *embedRecords,
                const char *numbering)
{
    return {{"kindrecordlevel", 'i', record},        {"kindfieldlevel", 'i', field},
            {"kindfootnotelevel", 'i', footnote},    {"embedindirectrecords", 'b', embedRecords},
            {"embedindirectrecordlinks", 'b', "true"}, {"footnotenumbering", 'i', numbering},
            {"footnotereftextcolor", 'c', "#000000"}};
}

Keys expectedKeys(const QString &group)
{
    if (group == "pedchartsettings")
        return pedChart();
    if (group == "descchartsettings")
        return descChart();
    if (group == "familychartsettings")
        return familyChart();
    if (group == "indichronsettings")
        return indiChron();
    if (group == "famchronsettings")
        return famChron();
    if (group == "miscstyles")
        return miscStyles();
    if (group == "misccolours")
        return miscColours();
    if (group == "miscsettings")
        return miscSettings();
    if (group == "notestructurestyles")
        return refsStyles("1", "2", "2", "true", "0");
    if (group == "multimedialinkstyles")
        return refsStyles("0", "0", "0", "true", "3");
    if (group == "sourcecitationstyles")
        return refsStyles("2", "2", "2", "false", "1");
    // qFatal ends the whole test program, so a group that is added to kGroups without a table
    // stops the run at once instead of being compared with an empty table.
    qFatal("no table for group %s", qPrintable(group));
    return {};
}

// ---- running a record through the store ------------------------------------

// Loads a record from one accessor and stores it through another. The stored
// record is a copy of a copy of the loaded one, so a field a copy drops shows
// as a lost value.
using Pass = std::function<void(const CCmnSettingsAccessor &from, const CCmnSettingsAccessor &to)>;

// Builds the pass for one record type. The defaults are captured by value, so the returned
// function stays usable after the caller's object is gone. They are a parameter because the three
// reference style groups share one type and differ only in their defaults; the other groups use a
// default-constructed record.
template <class Record>
Pass passOf(Record defaults = Record())
{
    return [defaults](const CCmnSettingsAccessor &from, const CCmnSettingsAccessor &to) {
        Record loaded;
        // The same Serialize call serves both directions; the accessor decides whether it loads or
        // stores. Here the defaults supply the value of a key that the store lacks.
        loaded.Serialize(from, defaults);
        // The copy constructor and the assignment operator are both exercised, so a field
        // forgotten in either one reaches the second store with a wrong value.
        const Record copied(loaded);
        Record assigned;
        assigned = copied;
        assigned.Serialize(to, defaults);
    };
}

CRefsStyles refsDefaults(int kind)
{
    CRefsStyles styles;
    styles.SetKindDefaults(kind);
    return styles;
}

// Has to name the same groups as expectedKeys, with the record type that belongs to each table.
// The reference style groups pass a prepared record, from which the template type is deduced.
Pass passFor(const QString &group)
{
    if (group == "pedchartsettings")
        return passOf<CPedChartSettings>();
    if (group == "descchartsettings")
        return passOf<CDescChartSettings>();
    if (group == "familychartsettings")
        return passOf<CFamilyChartSettings>();
    if (group == "indichronsettings")
        return passOf<CIndiChronSettings>();
    if (group == "famchronsettings")
        return passOf<CFamChronSettings>();
    if (group == "miscstyles")
        return passOf<CMiscStyles>();
    if (group == "misccolours")
        return passOf<CMiscColors>();
    if (group == "miscsettings")
        return passOf<CMiscSettings>();
    if (group == "notestructurestyles")
        return passOf(refsDefaults(CRefsStyles::Notes));
    if (group == "multimedialinkstyles")
        return passOf(refsDefaults(CRefsStyles::Multimedia));
    if (group == "sourcecitationstyles")
        return passOf(refsDefaults(CRefsStyles::Citations));
    qFatal("no record for group %s", qPrintable(group));
    return {};
}

// The data rows of the tests that run over every record come from this list. A group missing here
// is skipped silently by them, while one missing in expectedKeys or passFor aborts the run.
const QStringList kGroups = {"pedchartsettings",    "descchartsettings",    "familychartsettings",
                             "indichronsettings",   "famchronsettings",     "miscstyles",
                             "misccolours",         "miscsettings",         "notestructurestyles",
                             "multimedialinkstyles", "sourcecitationstyles"};

// A value of the key's kind that differs from its factory value; a colour
// is written in upper case, and comes back in lower case.
QString otherValue(const Key &key)
{
    // The results differ from the factory value for every kind: "4" becomes "7", "true" becomes
    // "false" and an empty text becomes "x ". A date pattern cannot take the "x " prefix, since an
    // unknown pattern is replaced by the default on loading, so a known one is used.
    switch (key.type) {
    case 'b':
        return key.value == "true" ? "false" : "true";
    case 'i':
        return QString::number(key.value.toInt() + 3);
    case 'd':
        // Seventeen significant digits are enough to read back the identical double. The factory
        // value 0.5 becomes roughly 0.65, and sameStored can then compare with == and needs no
        // tolerance.
        return QString::number(key.value.toDouble() + 0.15, 'g', 17);
    case 'c':
        return "#A1B2C3";
    case 'f':
        return "[[d/]MMM/]yyyy";
    default:
        return "x " + key.value;
    }
}

bool sameStored(const Key &key, const QString &expected, const QString &stored)
{
    // Doubles are compared as numbers because their text may differ: the 17-digit text written by
    // a test may come back in a shorter form. Colours are expected in lower case, so "#A1B2C3"
    // matches only "#a1b2c3". Everything else must match exactly, including case and spaces.
    if (key.type == 'd')
        return stored.toDouble() == expected.toDouble();
    if (key.type == 'c')
        return stored == expected.toLower();
    return stored == expected;
}

} // namespace

// Each slot with a partner ending in _data runs once per row of that partner. The tests share only
// the temporary directory and the file counter, so they do not depend on each other's stores.
class TestPrefSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Increased before use, so the first file is store1.ini. No number is used twice, and so no
    // test finds keys left by another one. newStore only makes up the path; a file that does not
    // exist yet reads as an empty store.
    int m_count = 0;

    // A store in a file of its own.
    QString newStore() { return m_dir.filePath(QStringLiteral("store%1.ini").arg(++m_count)); }
    // Every call opens a QSettings object of its own. QSettings writes pending changes to the file
    // when it is destroyed, so the last shared pointer has to go before the file is read directly.
    // The INI format is named explicitly, which keeps the tests away from the platform's own
    // settings store.
    static std::shared_ptr<QSettings> open(const QString &file)
    {
        return std::make_shared<QSettings>(file, QSettings::IniFormat);
    }
    // The flag selects the direction: false loads from the file, true stores into it. The accessor
    // is placed inside the group, so the record works with key names relative to it.
    static CCmnSettingsAccessor accessor(bool store, const QString &file, const QString &group)
    {
        return CCmnSettingsAccessor(store, open(file)).Child(group);
    }
    // Loads the group from one store file and stores it into a new one.
    QString loadThenStore(const QString &group, const QString &from)
    {
        const QString to = newStore();
        // Both accessors are temporaries that end with this statement, which lets their settings
        // objects write out before the path is returned. iniTextNamesGroupsAndKeys relies on this
        // when it reads the file as text.
        passFor(group)(accessor(false, from, group), accessor(true, to, group));
        return to;
    }
    static void writeRaw(const QString &file, const QString &group, const QList<QPair<QString, QString>> &values)
    {
        // The local pointer closes the store on return, so the values are in place before the
        // record is loaded. Values go in as text whatever the key's kind, just as they are read
        // from an INI file.
        auto settings = open(file);
        for (const auto &value : values)
            settings->setValue(group + "/" + value.first, value.second);
    }
    // Every key of the group holds what the table says, and there is no other key.
    static void verifyStored(const QString &file, const QString &group, const Keys &keys,
                             const QHash<QString, QString> &changed = {})
    {
        // QFAIL and QCOMPARE return only from this helper, not from the test that calls it. The
        // tests therefore call it as their last step; code placed after it would still run
        // following a failure.
        auto settings = open(file);
        settings->beginGroup(group);
        QStringList stored = settings->allKeys();
        QStringList names;
        for (const Key &key : keys) {
            names << key.name;
            // A changed value takes precedence over the factory value, even if it is empty. A null
            // text in the hash still counts as an entry, and it compares equal to an empty stored
            // text.
            const QString expected = changed.value(key.name, key.value);
            const QString value = settings->value(key.name).toString();
            if (!sameStored(key, expected, value))
                QFAIL(qPrintable(QStringLiteral("%1/%2: stored \"%3\", expected \"%4\"")
                                     .arg(group, key.name, value, expected)));
        }
        // The loop above cannot detect extra keys, nor a missing key whose expected value is
        // empty, because a missing key also reads as empty text. Comparing the sorted name lists
        // catches both, and also a name listed twice in a table.
        stored.sort();
        names.sort();
        QCOMPARE(stored, names);
    }

    // Data of the tests that run over every record.
    static void groups_data()
    {
        QTest::addColumn<QString>("group");
        for (const QString &group : kGroups)
            QTest::newRow(qPrintable(group)) << group;
    }

private slots:
    void initTestCase()
    {
        // If initTestCase fails, Qt Test runs none of the other tests. Without the directory no
        // store could be written, and with an empty default pattern the miscstyles table would
        // expect an empty date format, which loading does not keep.
        QVERIFY(m_dir.isValid());
        QVERIFY(!CmnDefaultDateFormat.isEmpty());
    }

    // A store without the group loads the factory values, which store back as
    // the tables give them, under exactly the table's keys.
    void emptyStoreGivesFactoryValues_data() { groups_data(); }
    void emptyStoreGivesFactoryValues()
    {
        QFETCH(QString, group);
        // The source is a new path without a file, so every value has to come from the defaults.
        // Storing must then write all keys, including those that equal their defaults.
        const QString stored = loadThenStore(group, newStore());
        verifyStored(stored, group, expectedKeys(group));
    }

    // Every key stored with a value other than its factory one survives a load,
    // two copies, a store, a second load and a second store.
    void everyKeyRoundTrips_data() { groups_data(); }
    void everyKeyRoundTrips()
    {
        QFETCH(QString, group);
        const Keys keys = expectedKeys(group);
        QHash<QString, QString> changed;
        QList<QPair<QString, QString>> raw;
        for (const Key &key : keys) {
            // The changed values serve twice: as the text written to the first file and as the
            // expectation for the last one. A colour goes in as "#A1B2C3" and is expected as
            // "#a1b2c3".
            changed.insert(key.name, otherValue(key));
            raw.append({key.name, otherValue(key)});
        }
        const QString start = newStore();
        writeRaw(start, group, raw);
        const QString once = loadThenStore(group, start);
        // The second pass starts from text that the records wrote themselves, so it also shows
        // whether their own output can be read back without a change.
        const QString twice = loadThenStore(group, once);
        verifyStored(twice, group, keys, changed);
    }

    // A text the user cleared stays cleared; the other keys keep their
    // factory values.
    void storedEmptyTextStaysEmpty_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::newRow("base font") << "miscstyles" << "basefont";
        QTest::newRow("noun") << "miscstyles" << "surnamesingular";
        QTest::newRow("page width") << "miscstyles" << "centredpagewidth";
        QTest::newRow("chart box colour") << "descchartsettings" << "malecolours/text";
        QTest::newRow("chart border") << "pedchartsettings" << "rootborder/style";
        QTest::newRow("connector colour") << "familychartsettings" << "connectorcolor";
        QTest::newRow("chart font") << "pedchartsettings" << "font";
        QTest::newRow("individual chronology list") << "indichronsettings" << "includeschildevents";
        QTest::newRow("family chronology list") << "famchronsettings" << "includesspouseldsindividualordinances";
        QTest::newRow("alternate events") << "miscsettings" << "lifestartalternateevents";
        // The link and footnote mark colours are colour values and not text. An empty entry has to
        // load as an invalid colour and be stored as empty text again, not as black or as the
        // factory colour.
        QTest::newRow("link colour") << "misccolours" << "linkhover";
        QTest::newRow("footnote mark colour") << "notestructurestyles" << "footnotereftextcolor";
    }
    void storedEmptyTextStaysEmpty()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        const QString start = newStore();
        // Only this one key is in the file, so a load that treats an empty value like a missing
        // key would bring back the factory value and fail the check.
        writeRaw(start, group, {{key, QString()}});
        verifyStored(loadThenStore(group, start), group, expectedKeys(group), {{key, QString()}});
    }

    // Values no panel would store load as stored and store back unchanged;
    // the pages deal with them.
    void outOfRangeValuesKept_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("life-span style") << "descchartsettings" << "indispouse/includelifespan" << "7";
        QTest::newRow("display kind") << "sourcecitationstyles" << "kindfieldlevel" << "9";
        QTest::newRow("numbering") << "notestructurestyles" << "footnotenumbering" << "-4";
        QTest::newRow("gallery columns") << "miscstyles" << "gallerycolumns" << "0";
        QTest::newRow("generations") << "descchartsettings" << "maxgens" << "500";
        QTest::newRow("children per row") << "familychartsettings" << "maxsinglerowchildren" << "-1";
        QTest::newRow("negative interior") << "pedchartsettings" << "rootboxgeometry/interior/width" << "-3.5";
        QTest::newRow("negative gap") << "familychartsettings" << "childrengap/height" << "-0.25";
        QTest::newRow("negative thumbnail") << "pedchartsettings" << "details/thumbnailwidthem" << "-1";
    }
    void outOfRangeValuesKept()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString start = newStore();
        // The single key is written without the rest of the group, so the check also shows that an
        // odd value does not disturb the defaults of the other keys.
        writeRaw(start, group, {{key, value}});
        verifyStored(loadThenStore(group, start), group, expectedKeys(group), {{key, value}});
    }

    // The settings file itself: groups, sub-groups and key names as other
    // builds of the program read them.
    void iniTextNamesGroupsAndKeys_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("line");
        // QSettings turns the first part of a key into the section name and writes further slashes
        // as backslashes. The key descchartsettings/descendantboxgeometry/interior/width thus
        // becomes this line under [descchartsettings]. A whole number stored as a double appears
        // without decimals.
        QTest::newRow("box size") << "descchartsettings" << "descendantboxgeometry\\interior\\width=15";
        QTest::newRow("box colour") << "descchartsettings" << "malecolours\\text=#0341F1";
        QTest::newRow("details") << "pedchartsettings" << "details\\thumbnailwidthem=4";
        QTest::newRow("fraction") << "familychartsettings" << "childboxgeometry\\borderthickness=0.15";
        QTest::newRow("chart size") << "familychartsettings" << "parentsgap\\height=5";
        QTest::newRow("chronology flag") << "famchronsettings" << "includeschildren=true";
        QTest::newRow("link colour") << "misccolours" << "linknormal=#000080";
        QTest::newRow("mark colour") << "sourcecitationstyles" << "footnotereftextcolor=#000000";
        QTest::newRow("em width") << "miscstyles" << "centredpagewidth=80.0em";
    }
    void iniTextNamesGroupsAndKeys()
    {
        QFETCH(QString, group);
        QFETCH(QString, line);
        const QString stored = loadThenStore(group, newStore());
        QFile file(stored);
        // Text mode turns the line ends of the platform into plain newlines, so that whole lines
        // can be compared.
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        const int header = lines.indexOf("[" + group + "]");
        QVERIFY2(header >= 0, qPrintable(lines.join('\n')));
        int end = header + 1;
        while (end < lines.size() && !lines.at(end).startsWith('['))
            ++end;
        QVERIFY2(lines.mid(header + 1, end - header - 1).contains(line), qPrintable(lines.join('\n')));
    }

    void kindDefaults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("levels"); // record, field, footnote
        QTest::addColumn<bool>("embedRecords");
        QTest::addColumn<int>("numbering");
        QTest::newRow("notes") << 0 << QList<int>{1, 2, 2} << true << int(CRefsStyles::ARABIC);
        QTest::newRow("multimedia") << 1 << QList<int>{0, 0, 0} << true << int(CRefsStyles::ALPHABETICLOWER);
        QTest::newRow("citations") << 2 << QList<int>{2, 2, 2} << false << int(CRefsStyles::ROMANLOWER);
        // A number outside the known kinds, whether too large or negative, has to give the same
        // values as notes.
        QTest::newRow("unknown kind") << 7 << QList<int>{1, 2, 2} << true << int(CRefsStyles::ARABIC);
        QTest::newRow("negative kind") << -1 << QList<int>{1, 2, 2} << true << int(CRefsStyles::ARABIC);
    }
    void kindDefaults()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, levels);
        // Start from a record unlike every kind's values: nothing may be left over.
        CRefsStyles styles;
        styles.kindRecordLevel = styles.kindFieldLevel = styles.kindFootnoteLevel = 5;
        styles.embedIndirectRecords = !kind;
        styles.embedIndirectRecordLinks = false;
        styles.footnoteRefTextColor = Qt::green;
        styles.footnoteNumbering = 9;
        styles.SetKindDefaults(kind);
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE((QList<int>{styles.kindRecordLevel, styles.kindFieldLevel, styles.kindFootnoteLevel}), levels);
        QTEST(styles.embedIndirectRecords, "embedRecords");
        QCOMPARE(styles.embedIndirectRecordLinks, true);
        QCOMPARE(styles.footnoteRefTextColor, QColor(Qt::black));
        QTEST(styles.footnoteNumbering, "numbering");
    }

    void markColourSurvivesRestart_data()
    {
        QTest::addColumn<QString>("stored"); // "-": no key
        QTest::addColumn<QColor>("expected");
        QTest::newRow("red") << "#ff0000" << QColor(Qt::red);
        QTest::newRow("no key") << "-" << QColor(Qt::black);
        // A missing key gives black, while an existing but empty one gives an invalid colour. The
        // "-" marker exists because an empty text in the row already stands for a stored value.
        QTest::newRow("cleared") << "" << QColor();
    }
    void markColourSurvivesRestart()
    {
        QFETCH(QString, stored);
        const QString file = newStore();
        if (stored != "-")
            writeRaw(file, "notestructurestyles", {{"footnotereftextcolor", stored}});
        CRefsStyles live;
        // Loads straight into the record without a pass, so the colour is checked as an object and
        // not through its stored text.
        live.Serialize(accessor(false, file, "notestructurestyles"), refsDefaults(CRefsStyles::Notes));
        QTEST(live.footnoteRefTextColor, "expected");
    }

    // Pages built without a main window look as a first start does.
    void newDocumentHoldsKindDefaults_data()
    {
        QTest::addColumn<QString>("group");
        QTest::newRow("notes") << "notestructurestyles";
        QTest::newRow("multimedia") << "multimedialinkstyles";
        QTest::newRow("citations") << "sourcecitationstyles";
    }
    void newDocumentHoldsKindDefaults()
    {
        QFETCH(QString, group);
        const CGedDocumentSettings snapshot;
        // Serialize works on a copy because the snapshot is const. The last branch takes every
        // other group name, so a new row for a fourth group would be checked against the citation
        // styles unless a branch is added.
        CRefsStyles styles = group == "notestructurestyles"    ? snapshot.noteRefsStyles
                             : group == "multimedialinkstyles" ? snapshot.multimediaRefsStyles
                                                               : snapshot.citationRefsStyles;
        const QString file = newStore();
        styles.Serialize(accessor(true, file, group), CRefsStyles());
        verifyStored(file, group, expectedKeys(group));
    }

    // A date pattern that would blank every date loads as the default
    // pattern of the locale; a known pattern is kept exactly.
    void dateFormatLoad_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored"); // "-": no key
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty, month first") << "en_US" << "" << "[mm/[dd/]]yyyy";
        // The default pattern follows the order of the locale: month first for en_US, day first
        // for de_DE. A known pattern with another order or separator, as in the last row, is left
        // alone.
        QTest::newRow("empty, day first") << "de_DE" << "" << "[[dd/]mm/]yyyy";
        QTest::newRow("unknown") << "en_GB" << "xyz" << "[[dd/]mm/]yyyy";
        QTest::newRow("unknown, month first") << "en_US" << "xyz" << "[mm/[dd/]]yyyy";
        QTest::newRow("wrong case") << "en_US" << "[[DD/]mm/]yyyy" << "[mm/[dd/]]yyyy";
        QTest::newRow("missing") << "de_DE" << "-" << "[[dd/]mm/]yyyy";
        QTest::newRow("known") << "en_US" << "[[d/]MMM/]yyyy" << "[[d/]MMM/]yyyy";
        QTest::newRow("known, other separator") << "de_DE" << "[mmmm-[d-]]yy" << "[mmmm-[d-]]yy";
    }
    void dateFormatLoad()
    {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        // As start-up does: the default pattern follows the system locale.
        const QString saved = CmnDefaultDateFormat;
        const QLocale pinned(locale);
        // The override has to be in place before the next line asks for the system locale. It is
        // given the address of a local object, so it must be taken back before this function
        // returns.
        CmnSetSystemLocaleOverride(&pinned);
        CmnDefaultDateFormat = CmnDateFormatForShortFormat(CmnSystemLocale().dateFormat(QLocale::ShortFormat));

        const QString file = newStore();
        if (stored != "-")
            writeRaw(file, "miscstyles", {{"dateformat", stored}});
        CMiscStyles live;
        // A marker that no row expects. If loading left the field untouched, "before" would remain
        // and the comparison would fail.
        live.dateFormat = QStringLiteral("before");
        live.Serialize(accessor(false, file, "miscstyles"), CMiscStyles());
        const QString loaded = live.dateFormat;

        // The globals are restored before the comparison, because QTEST returns from the function
        // on failure. Done afterwards, a failing row would leave its locale and pattern behind for
        // the following rows.
        CmnDefaultDateFormat = saved;
        CmnSetSystemLocaleOverride();
        QTEST(loaded, "expected");
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so the generated moc
// code has to be included after it.
RM_TEST(TestPrefSettings);
#include "tst_prefsettings.moc"
