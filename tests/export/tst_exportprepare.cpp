/*
 * Checks what is left of a family document once a copy of it has been prepared for CSV, GEDCOM or
 * web export: who is removed, who is stripped to a bare name, and which linked records survive
 * pruning. The rule tests build a small document from semicolon-separated lines, prepare a clone
 * and compare ids, flags or lines with the expected ones. Tags, reports and record settings belong
 * to the document, so they have to be set before it is cloned. The privacy tests at the end
 * instead load a file with known texts and search the prepared copy, the written files and whole
 * web sites for them.
 */
#include "tests/support/testsupport.h"

#include "export/exportprepare.h"
#include "export/gedexportfile.h"
#include "export/gedwebsiteui.h"
#include "export/gedwebsitewriter.h"
#include "foundation/cmnclock.h"
#include "model/gedexportops.h"
#include "model/gedheadrec.h"
#include "pages/gedpageaddress.h"
#include "settings/exportgedcomsettings.h"
#include "settings/exportsettings.h"
#include "settings/exportweboptions.h"
#include "settings/report.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/settingsedit.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>

using namespace RmTest;

namespace {

// The outcome of parsing is not reported here: an empty or unreadable text simply gives a date
// that cannot serve as a cut-off. missingCutOffStops depends on that, passing "" and "someday"
// through this function.
CCmnDate gedcomDate(const QString &text)
{
    CCmnDate date;
    date.ParseGedcomDate(text);
    return date;
}

// The ids of the copy's records of a kind, comma-separated.
QString idsOfType(const CGedDocument &document, int type)
{
    QStringList ids;
    for (const CGedRec *record : document.Records()) {
        // A record without an id is listed as "-", so it still counts in a comparison instead of
        // leaving an empty place between two commas.
        if (record->Type() == type)
            ids.append(record->Xref().isEmpty() ? QStringLiteral("-") : record->Xref());
    }
    return ids.join(QLatin1Char(','));
}

QString privatizedIds(const CGedDocument &document)
{
    QStringList ids;
    for (const CGedRec *record : document.Records()) {
        // The type has to be tested first, since the flag belongs to CGedIndiRec and the
        // static_cast is valid for individuals alone.
        if (record->Type() == GedRecType::Indi && static_cast<const CGedIndiRec *>(record)->privatize)
            ids.append(record->Xref());
    }
    return ids.join(QLatin1Char(','));
}

// Turns on the date rule and sets its date, nothing else. The missing-date, smart-detection and
// death-known options keep their defaults until a test sets them on the returned value.
CExportIndividuals excludeFrom(const QString &date)
{
    CExportIndividuals settings;
    settings.excludebornonorafter = true;
    settings.excludebornonorafterdate = gedcomDate(date);
    return settings;
}

CExportIndividuals privatizeFrom(const QString &date)
{
    CExportIndividuals settings;
    settings.privatizebornonorafter = true;
    settings.privatizebornonorafterdate = gedcomDate(date);
    return settings;
}

// Prepares a copy for a CSV export (filter and pruning only); the copy
// must prepare without an error.
std::unique_ptr<CGedDocument> prepared(const CGedDocument &document, const CExportIndividuals &settings,
                                       CExportPreparation *outcome = nullptr)
{
    // Working on a clone lets a caller prepare the same document several times under different
    // settings, as birthDateTest does for excluding and then privatizing.
    std::unique_ptr<CGedDocument> copy(document.Clone());
    const QString error = PrepareCSVExport(copy.get(), settings, outcome);
    // QVERIFY and QCOMPARE leave a function by a bare return, so they cannot be used in one that
    // returns a value. A failure is therefore logged and the copy handed back as it is, for the
    // caller's own comparisons to judge.
    if (!error.isEmpty())
        qWarning("preparing failed: %s", qPrintable(error));
    return copy;
}

// Tells whether preparing left an exportMark set on a record or on the header. The header is asked
// separately and may be null, in which case the records decide alone.
bool anyMarked(const CGedDocument &document)
{
    for (const CGedRec *record : document.Records()) {
        if (record->exportMark)
            return true;
    }
    return document.Header() && document.Header()->exportMark;
}

// The texts of privacy.ged that a row's prepared copy must not hold, and
// those every row keeps (privacy-tokens.txt).
void privacyTokens(const QString &row, QStringList *hidden, QStringList *kept)
{
    QFile tokensFile(dataPath(QStringLiteral("export/privacy-tokens.txt")));
    // A failed check returns from this helper only and the calling test runs on, with lists that
    // may be empty. The callers therefore check that hidden holds something before they rely on
    // it.
    QVERIFY(tokensFile.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QString &line : QString::fromUtf8(tokensFile.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        // A line is a text, a tab and then either "-" or a comma-separated list of rows. The list
        // is split and whole names compared, so a text listed for "privatize-spouses" is not taken
        // as hidden for "privatize". A text whose list lacks the current row goes into neither
        // list and is not checked for that row.
        const QStringList fields = line.split('\t');
        QCOMPARE(fields.size(), 2);
        if (fields.at(1) == QLatin1String("-"))
            kept->append(fields.at(0));
        else if (fields.at(1).split(',').contains(row))
            hidden->append(fields.at(0));
    }
}

// The individuals filter of a privacy row; the "tagged" row tags I1, I2
// and I3 of the document.
CExportIndividuals privacySettings(const QString &row, CGedDocument &document)
{
    // Besides returning the settings, this may write tags into the document, so it has to be
    // called before the document is cloned.
    CExportIndividuals settings;
    const QString cutOff = QStringLiteral("01 JAN 1950");
    if (row == QLatin1String("exclude"))
        settings = excludeFrom(cutOff);
    else if (row != QLatin1String("tagged") && row != QLatin1String("no-attachments") && row != QLatin1String("none"))
        settings = privatizeFrom(cutOff);
    // The two "exclude-" rows for relatives still start from the privatizing cut-off set above:
    // the person born after it is privatized, and the spouses or descendants of that person are
    // what gets excluded.
    settings.privatizespouses = row == QLatin1String("privatize-spouses");
    settings.excludespouses = row == QLatin1String("exclude-spouses");
    settings.privatizedescendants = row == QLatin1String("privatize-descendants");
    settings.excludedescendants = row == QLatin1String("exclude-descendants");
    if (row == QLatin1String("tagged")) {
        settings.includetaggedonly = true;
        for (const char *id : {"I1", "I2", "I3"})
            document.tagSet.insert(QLatin1String(id), true);
    }
    return settings;
}

// These names are matched as text, both in privacySettings and in the token file. A new name that
// privacySettings does not know gets the plain privatizing cut-off. The row "none" is not listed
// because nothing is hidden for it; privacySite_data adds it by itself.
const char *const kPrivacyRows[] = {"exclude", "privatize", "privatize-spouses", "exclude-spouses",
                                    "privatize-descendants", "exclude-descendants", "tagged", "no-attachments"};

} // namespace

// Qt Test runs the private slots as tests and calls a slot once for each row of the slot of the
// same name ending in _data. A failed check ends the current row, and the next row starts afresh
// with a document of its own.
class TestExportPrepare : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, also when a check has failed and
    // left the function early. The day pinned by possiblyLivingInFull thus need not be undone
    // there.
    void cleanup() { CmnSetTodayOverride(); }

    // Born on or after the cut-off day, a range by its end; without a birth
    // date the missing-date option decides, or smart detection, which fails
    // closed.
    void birthDateTest_data()
    {
        QTest::addColumn<QString>("person");
        // The values are added up: 5 is missing-date on together with not if death known, and
        // leaves smart detection off.
        QTest::addColumn<int>("options"); // 1 missing-date on, 2 smart, 4 not if death known
        QTest::addColumn<bool>("excluded");
        // This continues the lines of I1, which is why it begins with a semicolon, and then adds a
        // father born in 1900. From him a birth year for I1 can be estimated that lies well before
        // the 1980 cut-off.
        const QString parents = ";1 FAMC @F1@;0 @I2@ INDI;1 BIRT;2 DATE 1900;1 DEAT;2 DATE 1950;1 FAMS @F1@;"
                                "0 @F1@ FAM;1 HUSB @I2@;1 CHIL @I1@";
        // The cut-off day itself is included: 1 January 1980 is caught, while 31 December 1979
        // three rows below is not.
        QTest::newRow("the cut-off day") << "1 BIRT;2 DATE 01 JAN 1980" << 5 << true;
        QTest::newRow("the cut-off year") << "1 BIRT;2 DATE 1980" << 5 << true;
        QTest::newRow("a range ending after") << "1 BIRT;2 DATE BET 1970 AND 1985" << 5 << true;
        QTest::newRow("the day before") << "1 BIRT;2 DATE 31 DEC 1979" << 5 << false;
        // Whoever may have been born on or after the cut-off day is caught.
        QTest::newRow("after a year before") << "1 BIRT;2 DATE AFT 1970" << 5 << true;
        // With no end given the period may run past 1980, so it is caught; the same start with an
        // end in 1985 is caught by that end, and a period ending in 1970 is not.
        QTest::newRow("from a year before") << "1 BIRT;2 DATE FROM 1970" << 5 << true;
        QTest::newRow("a period ending after") << "1 BIRT;2 DATE FROM 1970 TO 1985" << 5 << true;
        QTest::newRow("a period ending before") << "1 BIRT;2 DATE FROM 1960 TO 1970" << 5 << false;
        QTest::newRow("a range ending before") << "1 BIRT;2 DATE BET 1960 AND 1970" << 5 << false;
        // Someone born before 1985 may have been born in 1984, which is after the cut-off. Before
        // 1970 leaves no such chance.
        QTest::newRow("before a later year") << "1 BIRT;2 DATE BEF 1985" << 5 << true;
        QTest::newRow("before an earlier year") << "1 BIRT;2 DATE BEF 1970" << 5 << false;
        QTest::newRow("until an earlier year") << "1 BIRT;2 DATE TO 1970" << 5 << false;
        QTest::newRow("christened, no birth") << "1 CHR;2 DATE 1990" << 5 << true;
        QTest::newRow("death known") << "1 BIRT;2 DATE 1990;1 DEAT;2 DATE 2001" << 5 << false;
        // The same person as in the row above, now with value 1 instead of 5. Without the
        // death-known rule the birth in 1990 decides again.
        QTest::newRow("death known, rule off") << "1 BIRT;2 DATE 1990;1 DEAT;2 DATE 2001" << 1 << true;
        QTest::newRow("no date, missing-date on") << "1 NAME A /B/" << 1 << true;
        QTest::newRow("no date, missing-date off") << "1 NAME A /B/" << 0 << false;
        QTest::newRow("smart, no estimate") << "1 NAME A /B/" << 2 << true;
        // This row and the next use the same family. Smart detection estimates a birth before 1980
        // from the father and keeps I1, whereas the missing-date option looks at the absent date
        // alone and excludes I1.
        QTest::newRow("smart, estimate before") << "1 NAME A /B/" + parents << 2 << false;
        QTest::newRow("missing-date, estimate before") << "1 NAME A /B/" + parents << 1 << true;
    }
    void birthDateTest()
    {
        QFETCH(QString, person);
        QFETCH(int, options);
        QFETCH(bool, excluded);
        const auto document = DocumentOfLines("0 @I1@ INDI;" + person);
        CExportIndividuals settings = excludeFrom(QStringLiteral("01 JAN 1980"));
        // Each option is one bit of the number, turned into a bool: for 5, 5 & 1 is 1, 5 & 2 is 0
        // and 5 & 4 is 4, so the first and third options are on.
        settings.excludewhenbirthdateunknown = options & 1;
        settings.usesmartbirthdatedetectionwhenexcluding = options & 2;
        settings.donotexcludeifdeathknown = options & 4;
        const auto copy = prepared(*document, settings);
        QCOMPARE(copy->FindRecord(QStringLiteral("I1"), 0) == nullptr, excluded);

        // The same test decides privatizing.
        CExportIndividuals privatizing = privatizeFrom(QStringLiteral("01 JAN 1980"));
        privatizing.privatizewhenbirthdateunknown = options & 1;
        privatizing.usesmartbirthdatedetectionwhenprivatizing = options & 2;
        privatizing.donotprivatizeifdeathknown = options & 4;
        const auto privatized = prepared(*document, privatizing);
        // A privatized person stays in the copy, so the flag is compared here, where the exclusion
        // above was seen by the record being gone.
        QCOMPARE(Indi(*privatized, "I1")->privatize, excluded);
    }

    // The new name by method; a privatized individual keeps nothing but it,
    // its sex and its links to its parents' family.
    void privatizedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("nameLines");
        const QString jean = "1 NAME jean paul marie /Dupont/";
        // Three forenames are needed to tell the methods apart: 0 puts a fixed word in their
        // place, 1 keeps the first initial, 2 every initial, 3 the first forename, 4 the first
        // forename and the other initials, and 5 the name as it was. The surname stays in each
        // case.
        QTest::newRow("0") << jean << 0 << "1 NAME Privatized /Dupont/;2 GIVN Privatized;2 SURN Dupont";
        QTest::newRow("1") << jean << 1 << "1 NAME J /Dupont/;2 GIVN J;2 SURN Dupont";
        QTest::newRow("2") << jean << 2 << "1 NAME JPM /Dupont/;2 GIVN JPM;2 SURN Dupont";
        QTest::newRow("3") << jean << 3 << "1 NAME jean /Dupont/;2 GIVN jean;2 SURN Dupont";
        QTest::newRow("4") << jean << 4 << "1 NAME jean PM /Dupont/;2 GIVN jean PM;2 SURN Dupont";
        QTest::newRow("5") << jean << 5 << "1 NAME jean paul marie /Dupont/;2 GIVN jean paul marie;2 SURN Dupont";
        // A method outside 0 to 5 has to fall back to the fixed word of method 0, not to the full
        // name.
        QTest::newRow("out of range") << jean << 9 << "1 NAME Privatized /Dupont/;2 GIVN Privatized;2 SURN Dupont";
        // Without a NAME line there is no forename for method 3 to keep and no surname either, so
        // the fixed word and a question mark stand in.
        QTest::newRow("no NAME") << "" << 3 << "1 NAME Privatized /?/;2 GIVN Privatized;2 SURN ?";
        // The first forename, "3", has no letter, so the whole forename part is replaced and the
        // "x" after it goes too.
        QTest::newRow("forename without a letter") << "1 NAME 3 x /Lee/" << 4
                                                   << "1 NAME Privatized /Lee/;2 GIVN Privatized;2 SURN Lee";
        // Here the first forename is usable. The "-" gives no initial and is passed over, and "bo"
        // gives a capital B, hence "ann B".
        QTest::newRow("a later forename without a letter") << "1 NAME ann - bo /Lee/" << 4
                                                           << "1 NAME ann B /Lee/;2 GIVN ann B;2 SURN Lee";
    }
    void privatizedNames()
    {
        QFETCH(QString, name);
        QFETCH(int, method);
        QFETCH(QString, nameLines);
        // I1 carries many kinds of lines at once, among them custom tags, a note under the name
        // and one under the parents' link, so that any kind slipping through shows in the
        // comparison. I2 and I3 are born in 1900 and 1901, which leaves I1, born in 1990, as the
        // one person the 1950 cut-off catches.
        const auto document = DocumentOfLines(
            "0 @I1@ INDI;1 RESN locked;" + (name.isEmpty() ? QString() : name + ";2 NOTE name note;")
            + "1 SEX M;1 BIRT;2 DATE 1990;2 PLAC Town;1 OCCU Baker;1 FAMC @F1@;2 PEDI birth;2 NOTE link note;"
              "1 FAMS @F2@;1 ALIA @I2@;1 _EMAIL me@example.org;1 _CUSTOM x;2 _DEEP y;1 REFN 7;1 RIN 8;"
              "1 CHAN;2 DATE 1 JAN 2000;1 NOTE private;1 SOUR inline;1 OBJE;2 FILE a.jpg;"
              "0 @I2@ INDI;1 BIRT;2 DATE 1900;0 @I3@ INDI;1 BIRT;2 DATE 1901;1 FAMS @F1@;"
              "0 @F1@ FAM;1 HUSB @I3@;1 CHIL @I1@;1 MARR;2 PLAC Church;"
              "0 @F2@ FAM;1 HUSB @I1@;1 WIFE @I2@;1 MARR;2 PLAC Chapel;1 _STORY secret;1 NOTE family note;"
              "1 SOUR @S1@;1 NCHI 3;0 @S1@ SOUR;1 TITL Register");
        CExportIndividuals settings = privatizeFrom(QStringLiteral("1950"));
        settings.privatizemethod = method;
        const auto copy = prepared(*document, settings);
        QCOMPARE(privatizedIds(*copy), QStringLiteral("I1"));
        // F1 keeps its marriage, as I1 is just a child there and the partner I3 is not privatized.
        // F2, where I1 is a partner, is cut down to its links. I1 loses the link to F2 although F2
        // still names I1, and S1 goes because only the removed citation reached it. The expected
        // order is that of RecordLines, with families before individuals and MARR before HUSB, not
        // that of the input.
        QCOMPARE(RecordLines(*copy),
                 "0 @F1@ FAM;1 MARR;2 PLAC Church;1 HUSB @I3@;1 CHIL @I1@;0 @F2@ FAM;1 HUSB @I1@;1 WIFE @I2@;"
                 "0 @I1@ INDI;" + nameLines
                     + ";1 SEX M;1 FAMC @F1@;2 PEDI birth;0 @I2@ INDI;1 BIRT;2 DATE 1900;0 @I3@ INDI;1 BIRT;"
                       "2 DATE 1901;1 FAMS @F1@");
        // The open document keeps every line.
        QVERIFY(RecordLines(*document).contains(QLatin1String("1 _STORY secret")));
        // RecordLines writes the at sign doubled, as GEDCOM does for one that is part of a text.
        // The input above has it once.
        QVERIFY(RecordLines(*document).contains(QLatin1String("1 _EMAIL me@@example.org")));
    }

    // Spouses and descendants of privatized individuals follow them;
    // exclusion wins; an individual excluded by date still spreads.
    void relativesFollow_data()
    {
        QTest::addColumn<int>("relatives"); // 1 privatize spouses, 2 exclude spouses, 4 privatize descendants,
                                            // 8 exclude descendants
        QTest::addColumn<bool>("excludeToo");
        QTest::addColumn<QString>("individuals");
        QTest::addColumn<QString>("privatized");
        QTest::newRow("none") << 0 << false << "G,P,S,C,D,X" << "P";
        QTest::newRow("spouses privatized") << 1 << false << "G,P,S,C,D,X" << "P,S";
        // Excluding spouses removes S, while P, whose birth date set this off, stays in the copy
        // as privatized.
        QTest::newRow("spouses excluded") << 2 << false << "G,P,C,D,X" << "P";
        QTest::newRow("spouses: exclusion wins") << 3 << false << "G,P,C,D,X" << "P";
        // Descendants are followed through every generation, from the child C on to the grandchild
        // D. P's father G is an ancestor and S a partner, so both are left alone.
        QTest::newRow("descendants privatized") << 4 << false << "G,P,S,C,D,X" << "P,C,D";
        QTest::newRow("descendants excluded") << 8 << false << "G,P,S,X" << "P";
        QTest::newRow("descendants: exclusion wins") << 12 << false << "G,P,S,X" << "P";
        // The value 5 privatizes spouses and descendants. P meets both cut-offs and is removed,
        // yet S, C and D must still be privatized, so the relatives have to be found while P's
        // links are still there.
        QTest::newRow("excluded by date, still spreading") << 5 << true << "G,S,C,D,X" << "S,C,D";
    }
    void relativesFollow()
    {
        QFETCH(int, relatives);
        QFETCH(bool, excludeToo);
        QFETCH(QString, individuals);
        QFETCH(QString, privatized);
        // G (dead) is P's father; P (born 1960) and S (dead) are partners
        // with child C (dead) and grandchild D (dead); X is unrelated.
        const auto document = DocumentOfLines(
            "0 @G@ INDI;1 BIRT;2 DATE 1900;1 DEAT;2 DATE 1980;1 FAMS @F0@;"
            "0 @P@ INDI;1 BIRT;2 DATE 1960;1 FAMC @F0@;1 FAMS @F1@;"
            "0 @S@ INDI;1 BIRT;2 DATE 1920;1 DEAT;2 DATE 1990;1 FAMS @F1@;"
            "0 @C@ INDI;1 BIRT;2 DATE 1930;1 DEAT;2 DATE 1999;1 FAMC @F1@;1 FAMS @F2@;"
            "0 @D@ INDI;1 BIRT;2 DATE 1940;1 DEAT;2 DATE 2000;1 FAMC @F2@;"
            "0 @X@ INDI;1 BIRT;2 DATE 1901;1 DEAT;2 DATE 1970;"
            "0 @F0@ FAM;1 HUSB @G@;1 CHIL @P@;0 @F1@ FAM;1 HUSB @P@;1 WIFE @S@;1 CHIL @C@;"
            "0 @F2@ FAM;1 HUSB @C@;1 CHIL @D@");
        // P is the one person born after 1950. C and D are given births in 1930 and 1940, earlier
        // than their parent's, so that they can be reached through kinship and not through their
        // own dates.
        CExportIndividuals settings = privatizeFrom(QStringLiteral("1950"));
        settings.privatizespouses = relatives & 1;
        settings.excludespouses = relatives & 2;
        settings.privatizedescendants = relatives & 4;
        settings.excludedescendants = relatives & 8;
        if (excludeToo) {
            settings.excludebornonorafter = true;
            settings.excludebornonorafterdate = gedcomDate(QStringLiteral("1950"));
        }
        const auto copy = prepared(*document, settings);
        QCOMPARE(idsOfType(*copy, GedRecType::Indi), individuals);
        QCOMPARE(privatizedIds(*copy), privatized);
        // Removing people must also remove the links to them in families and other records, or the
        // copy would point at ids it no longer has.
        QCOMPARE(CountDanglingPointers(*copy), 0);
        // The marks are working flags of the preparation; one left set could be taken for a result
        // the next time they are used.
        QVERIFY(!anyMarked(*copy));
    }

    // A family stays while a partner stays, or a child with no partner
    // left; it is privatized with a kept privatized partner or child, and
    // when its partners were all excluded.
    void families_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("families");
        QTest::addColumn<QString>("familyLines");
        // Both partners are born after the 1980 exclusion cut-off used in families(), so rows that
        // start with these lines lose both of them.
        const QString parents = "0 @A@ INDI;1 BIRT;2 DATE 1990;1 FAMS @F1@;0 @B@ INDI;1 BIRT;2 DATE 1991;1 FAMS @F1@;";
        QTest::newRow("no partner, no child: gone with the defaults")
            << "0 @F1@ FAM;1 MARR;2 PLAC Hall" << "" << "";
        QTest::newRow("no partner, a child: stays as it is")
            << "0 @F1@ FAM;1 CHIL @C@;1 MARR;2 PLAC Hall;0 @C@ INDI;1 BIRT;2 DATE 1900;1 FAMC @F1@" << "F1"
            << "0 @F1@ FAM;1 MARR;2 PLAC Hall;1 CHIL @C@";
        // Born in 1960, C lies between the two cut-offs, and so is privatized and kept. The family
        // then loses its marriage but not its link to C.
        QTest::newRow("no partner, a privatized child: privatized")
            << "0 @F1@ FAM;1 CHIL @C@;1 MARR;2 PLAC Hall;0 @C@ INDI;1 BIRT;2 DATE 1960;1 FAMC @F1@" << "F1"
            << "0 @F1@ FAM;1 CHIL @C@";
        // C is born in 1900 and stays in full. The marriage tells of the two excluded partners,
        // though, so it goes, unlike in the second row, where there was no partner to begin with.
        QTest::newRow("partners excluded, a child left: privatized")
            << parents + "0 @F1@ FAM;1 HUSB @A@;1 WIFE @B@;1 CHIL @C@;1 MARR;2 PLAC Hall;"
                         "0 @C@ INDI;1 BIRT;2 DATE 1900;1 FAMC @F1@"
            << "F1" << "0 @F1@ FAM;1 CHIL @C@";
        QTest::newRow("partners excluded, no child: gone")
            << parents + "0 @F1@ FAM;1 HUSB @A@;1 WIFE @B@;1 MARR;2 PLAC Hall" << "" << "";
    }
    void families()
    {
        QFETCH(QString, records);
        QFETCH(QString, families);
        QFETCH(QString, familyLines);
        const auto document = DocumentOfLines(records);
        // Two cut-offs apply at once: born from 1980 on means excluded, from 1950 to 1979
        // privatized, and earlier neither.
        CExportIndividuals settings = excludeFrom(QStringLiteral("1980"));
        settings.privatizebornonorafter = true;
        settings.privatizebornonorafterdate = gedcomDate(QStringLiteral("1950"));
        const auto copy = prepared(*document, settings);
        QCOMPARE(idsOfType(*copy, GedRecType::Fam), families);
        const QStringList all = RecordLines(*copy).split(';');
        QStringList lines;
        // Cuts the lines of F1 out of the whole text. When the family is gone indexOf gives -1,
        // the loop does not run and the joined text is empty, which is what the rows for a
        // vanished family expect.
        for (int i = all.indexOf(QStringLiteral("0 @F1@ FAM")); i >= 0 && i < all.size(); ++i) {
            // The next level 0 line starts another record. The test for an empty list lets the
            // first such line, that of F1 itself, through.
            if (!lines.isEmpty() && all.at(i).startsWith(QLatin1String("0 ")))
                break;
            lines.append(all.at(i));
        }
        QCOMPARE(lines.join(';'), familyLines);
    }

    // Tagged only keeps the tagged individuals, or everybody when nobody is
    // tagged; the web export's copy loses its tags when they are not shown.
    void taggedOnly()
    {
        const auto document = DocumentOfLines("0 @I1@ INDI;0 @I2@ INDI;0 @I3@ INDI");
        CExportIndividuals settings;
        settings.includetaggedonly = true;
        // Nobody is tagged yet, so the filter has to let everybody through rather than give an
        // empty export.
        QCOMPARE(idsOfType(*prepared(*document, settings), GedRecType::Indi), QStringLiteral("I1,I2,I3"));
        // Tagging happens on the open document. The copy made above is unaffected, and the next
        // one takes the tag over when it is cloned.
        document->tagSet.insert(QStringLiteral("I2"), true);
        const auto copy = prepared(*document, settings);
        QCOMPARE(idsOfType(*copy, GedRecType::Indi), QStringLiteral("I2"));
        QCOMPARE(copy->TaggedRecordIds(), QStringList{"I2"});

        std::unique_ptr<CGedDocument> web(document->Clone());
        CExportWebOptions options;
        options.showtaggedrecords = false;
        QCOMPARE(PrepareWebExport(web.get(), CExportIndividuals(), CExportWebFields(), options), QString());
        QVERIFY(!web->HasTaggedRecords());
        // Clearing the tags for the web site must touch the copy alone and leave the user's tags
        // in place.
        QVERIFY(document->HasTaggedRecords());
    }

    // Pruning keeps what individuals, families, the header, submitters and
    // submissions reach, whatever the order of the records.
    void pruning_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<bool>("notes");
        QTest::addColumn<QString>("kept");
        // Records come in the table's order, by kind and then as in the
        // file: S1 is swept before the note that reaches S2, or after it.
        const QString chain = "0 @I1@ INDI;1 SOUR @S1@;0 @N1@ NOTE n;1 SOUR @S2@;0 @R1@ REPO;";
        // The chain runs from I1 to S1, N1, S2 and R1. R1 stands before S2 in the table, so a
        // single pass over the records would miss it: the marking has to go on until nothing new
        // is reached.
        QTest::newRow("a repository at the end of a chain, sources in one order")
            << chain + "0 @S1@ SOUR;1 NOTE @N1@;0 @S2@ SOUR;1 REPO @R1@" << true << "I1,N1,R1,S1,S2";
        QTest::newRow("a repository at the end of a chain, sources in the other")
            << chain + "0 @S2@ SOUR;1 REPO @R1@;0 @S1@ SOUR;1 NOTE @N1@" << true << "I1,N1,R1,S2,S1";
        // Being pointed at is not enough. M1 links to N1, but nothing links to M1, so neither may
        // stay.
        QTest::newRow("a note linked only from an unlinked object")
            << "0 @M1@ OBJE;1 FILE a.jpg;1 NOTE @N1@;0 @N1@ NOTE n;0 @I1@ INDI" << true << "I1";
        // The link from I1 to the note has to be taken out before pruning. If pruning came first,
        // N1 and through it S1 would still count as reached.
        QTest::newRow("notes off: a source linked only from notes")
            << "0 @N1@ NOTE n;1 SOUR @S1@;0 @S1@ SOUR;0 @I1@ INDI;1 NOTE @N1@" << false << "I1";
        // Lines before the first level 0 line belong to the header. I9 and M9 do not exist, so the
        // lines naming them are dropped, while the citation under _MILT is followed and keeps S1.
        QTest::newRow("what unread lines point at stays; unread lines pointing at nothing go")
            << "1 _HME @I9@;0 @I1@ INDI;1 _PHOTO @M9@;1 _MILT;2 SOUR @S1@;0 @S1@ SOUR" << true << "I1,S1";
        // The loose note is filed under the made-up key "?1".
        QTest::newRow("a pointer naming the key of a record without an id")
            << "0 @I1@ INDI;1 NOTE @?1@;1 _X @?1@;0 NOTE loose text" << true << "I1";
        // Reached from the header, U1 stays and brings its picture M1 along. Nothing points at M2,
        // so it goes. No individual is needed for this.
        QTest::newRow("the header's submitter and its picture")
            << "1 SUBM @U1@;0 @U1@ SUBM;1 OBJE @M1@;0 @M1@ OBJE;1 FILE a.jpg;0 @M2@ OBJE" << true << "M1,U1";
    }
    void pruning()
    {
        QFETCH(QString, records);
        QFETCH(bool, notes);
        QFETCH(QString, kept);
        const auto document = DocumentOfLines(records);
        std::unique_ptr<CGedDocument> copy(document->Clone());
        CExportGEDCOMFields fields;
        // The single switches decide once all data is off, so a row without notes has to turn off
        // both this and the notes switch. The other kinds are turned on to keep them out of the
        // result.
        fields.includealldata = notes;
        fields.includenotestructures = notes;
        fields.includesourcecitations = true;
        fields.includemultimedialinks = true;
        fields.includeevents = CExportGEDCOMFields::EventsAll;
        QCOMPARE(PrepareGEDCOMExport(copy.get(), CExportIndividuals(), fields), QString());
        QCOMPARE(IdsOf(copy->Records()), kept);
        QCOMPARE(CountDanglingPointers(*copy), 0);
        QVERIFY(!anyMarked(*copy));
    }

    // The data choice: with all data off, only the kinds switched on stay;
    // events choice 2 keeps every event.
    void fieldOptions()
    {
        const auto document = DocumentOfLines(
            "0 @I1@ INDI;1 BIRT;2 NOTE bn;2 SOUR @S1@;1 OCCU Baker;1 NOTE @N1@;1 OBJE @M1@;"
            "0 @N1@ NOTE n;0 @S1@ SOUR;1 REPO @R1@;0 @R1@ REPO;0 @M1@ OBJE;1 FILE a.jpg");
        std::unique_ptr<CGedDocument> copy(document->Clone());
        CExportWebFields fields;
        fields.alldata = false;
        fields.sourcecitations = true;
        fields.events = 2;
        QCOMPARE(PrepareWebExport(copy.get(), CExportIndividuals(), fields, CExportWebOptions()), QString());
        // The note under the birth, the linked note and the picture are gone, and with them the
        // records N1 and M1, which nothing else reaches. R1 has no switch of its own here and
        // stays because the kept source S1 points at it.
        QCOMPARE(RecordLines(*copy), QStringLiteral("0 @I1@ INDI;1 BIRT;2 SOUR @S1@;1 OCCU Baker;0 @R1@ REPO;"
                                                    "0 @S1@ SOUR;1 REPO @R1@"));
    }

    // A cut-off option that is on without a usable date stops the
    // preparation, naming the option, before the copy changes.
    void missingCutOffStops_data()
    {
        QTest::addColumn<bool>("exclude");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("option");
        QTest::newRow("exclude, unset") << true << "" << "Exclude all individuals born on or after";
        QTest::newRow("exclude, unreadable") << true << "someday" << "Exclude all individuals born on or after";
        QTest::newRow("privatize, unset") << false << "" << "Privatize all individuals born on or after";
    }
    void missingCutOffStops()
    {
        QFETCH(bool, exclude);
        QFETCH(QString, date);
        QFETCH(QString, option);
        // N1 is there as a witness. Nothing links to it, so pruning would remove it, and I1 is
        // born late enough to be caught by a date rule. Finding both afterwards shows that the
        // copy was not touched.
        const auto document = DocumentOfLines("0 @I1@ INDI;1 BIRT;2 DATE 2000;0 @N1@ NOTE unlinked");
        CExportIndividuals settings = exclude ? excludeFrom(date) : privatizeFrom(date);
        // The three kinds of export have separate entry points, and each must refuse the settings.
        // Each gets a fresh clone, so a change made by one cannot hide behind another.
        for (int kind = 0; kind < 3; ++kind) {
            std::unique_ptr<CGedDocument> copy(document->Clone());
            const QString error =
                kind == 0   ? PrepareCSVExport(copy.get(), settings)
                : kind == 1 ? PrepareGEDCOMExport(copy.get(), settings, CExportGEDCOMFields())
                            : PrepareWebExport(copy.get(), settings, CExportWebFields(), CExportWebOptions());
            QVERIFY2(error.contains(option), qPrintable(error));
            QCOMPARE(IdsOf(copy->Records()), QStringLiteral("I1,N1"));
        }
    }

    // The people the export would show in full who may be living.
    void possiblyLivingInFull()
    {
        // The ages below depend on the current day, so it is pinned. Someone born in 1920 is then
        // about 106 and someone born in 1900 about 126, on either side of the limit of 110.
        CmnSetTodayOverride(QDate(2026, 6, 1));
        const auto document = DocumentOfLines(
            "0 @A@ INDI;1 BIRT;2 DATE 1920;"            // under 110: counted
            "0 @B@ INDI;1 BIRT;2 DATE 1900;"            // 126: not
            "0 @C@ INDI;1 BIRT;2 DATE 1990;1 BURI;"     // buried: not
            "0 @D@ INDI;1 NAME No /Dates/;"             // nothing known: counted
            "0 @E@ INDI;1 BIRT;2 DATE 1995;1 DEAT Y;"   // dead: not
            "0 @F@ INDI;1 BIRT;2 DATE AFT 1800;"        // perhaps born lately: counted
            "0 @G@ INDI;1 BIRT;2 DATE BET 1800 AND 1900;" // at most 126: not
            "0 @P@ INDI;1 BIRT;2 DATE 1996");           // privatized: not
        CExportIndividuals settings = privatizeFrom(QStringLiteral("1996"));
        // With this off D, who has no dates, is not privatized and stays among those shown in
        // full.
        settings.privatizewhenbirthdateunknown = false;
        const auto copy = prepared(*document, settings);
        // F is caught together with P because "after 1800" has no upper end and may reach 1996. C
        // and E, born in 1990 and 1995, fall just short of the cut-off.
        QCOMPARE(privatizedIds(*copy), QStringLiteral("F,P"));
        const auto shown = prepared(*document, CExportIndividuals());
        // In the filtered copy A and D are counted; F would be, but is privatized. In the
        // unfiltered copy F and P come on top, which gives 4.
        QCOMPARE(CountPossiblyLivingInFull(*copy, CmnToday()), 2);
        QCOMPARE(CountPossiblyLivingInFull(*shown, CmnToday()), 4);
    }

    // Every file of the corpus prepares, with everything switched on, to a
    // copy whose pointers all resolve and whose flags are clear, and the
    // open document does not change.
    void corpusPrepares_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &path : corpusAndFixtureFiles())
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
    void corpusPrepares()
    {
        QFETCH(QString, path);
        CGedDocument document;
        // Load returns a text when it fails and an empty one when it succeeds. A file that cannot
        // be loaded has nothing to prepare, so it is skipped instead of counting as a failure.
        if (!document.Load(path, 0, nullptr).isEmpty())
            QSKIP("the file does not load");
        const QString before = RecordLines(document);
        // The rules overlap on purpose: births from 1930 on are privatized, those from 2000 on are
        // excluded, and spouses and descendants follow. Large trees thus lose people in many
        // places, which puts the pointer check below to work.
        CExportIndividuals settings = privatizeFrom(QStringLiteral("01 JAN 1930"));
        settings.excludebornonorafter = true;
        settings.excludebornonorafterdate = gedcomDate(QStringLiteral("2000"));
        settings.privatizespouses = true;
        settings.excludedescendants = true;
        settings.usesmartbirthdatedetectionwhenprivatizing = true;
        settings.privatizewhenbirthdateunknown = false;
        CExportGEDCOMFields fields;
        fields.includealldata = false;
        fields.includesourcecitations = true;
        std::unique_ptr<CGedDocument> copy(document.Clone());
        QCOMPARE(PrepareGEDCOMExport(copy.get(), settings, fields), QString());
        QCOMPARE(CountDanglingPointers(*copy), 0);
        QVERIFY(!anyMarked(*copy));
        // The copy is destroyed before the document is compared, so the check also notices damage
        // done by freeing something the two might share.
        copy.reset();
        QCOMPARE(RecordLines(document), before);
    }

    // No text of an excluded or privatized person, nor a dropped note,
    // citation or picture, is left anywhere in the prepared copy.
    void privacy_data()
    {
        QTest::addColumn<QString>("row");
        for (const char *row : kPrivacyRows)
            QTest::newRow(row) << QString::fromLatin1(row);
    }
    void privacy()
    {
        QFETCH(QString, row);
        CGedDocument document;
        QCOMPARE(document.Load(dataPath(QStringLiteral("export/privacy.ged")), 0, nullptr), QString());
        QStringList hidden;
        QStringList kept;
        privacyTokens(row, &hidden, &kept);
        // An empty list would let the searches below pass without looking for anything, for
        // instance when the token file could not be opened or a row name does not occur in it.
        QVERIFY(!hidden.isEmpty());

        // This has to come before the clone, because the "tagged" row puts its tags into the
        // document.
        const CExportIndividuals settings = privacySettings(row, document);
        CExportGEDCOMFields fields;
        if (row == QLatin1String("no-attachments")) {
            fields.includealldata = false;
            fields.includeevents = CExportGEDCOMFields::EventsAll;
        }
        std::unique_ptr<CGedDocument> copy(document.Clone());
        QCOMPARE(PrepareGEDCOMExport(copy.get(), settings, fields), QString());

        // The titles in styles 0 to 5 are searched as well as the lines, so a name that survives
        // in a title but no longer in a line is still found.
        QStringList texts = RecordLines(*copy).split(';');
        for (const CGedRec *record : copy->Records()) {
            for (int style = 0; style <= 5; ++style)
                texts.append(record->Title(style));
        }
        // Text and tokens are compared in lower case, so a name written in capitals counts as
        // found.
        const QString all = texts.join('\n').toLower();
        for (const QString &token : qAsConst(hidden))
            QVERIFY2(!all.contains(token.toLower()), qPrintable(token));
        for (const QString &token : qAsConst(kept))
            QVERIFY2(all.contains(token.toLower()), qPrintable(token));
        QCOMPARE(CountDanglingPointers(*copy), 0);

        // The files themselves, decoded as written: the GEDCOM file with
        // every unread line asked for, and the CSV of a copy prepared for it.
        QTemporaryDir dir;
        // One path serves every export below, and each writes over the last. A file must therefore
        // be checked straight after it is written.
        const QString path = dir.filePath(QStringLiteral("out"));
        auto fileText = [&](const QString &codec) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            QTextCodec::ConverterState state;
            const QByteArray bytes = file.readAll();
            // Decoding comes first because a search of the raw bytes could miss a text: in
            // UTF-16LE every plain letter is followed by a zero byte.
            return copy->CodecForName(codec)->toUnicode(bytes.constData(), bytes.size(), &state).toLower();
        };
        // A failed check leaves the lambda but not the test, so the loops go on. The failure is
        // recorded all the same, and the message names the format and codec it came from.
        auto checkFile = [&](const QString &what, const QString &codec) {
            const QString text = fileText(codec);
            for (const QString &token : qAsConst(hidden))
                QVERIFY2(!text.contains(token.toLower()), qPrintable(what + ": " + token));
            for (const QString &token : qAsConst(kept))
                QVERIFY2(text.contains(token.toLower()), qPrintable(what + " lost " + token));
        };
        for (const char *codec : {"UTF-8", "ANSEL", "UTF-16LE"}) {
            CExportGEDCOMFormat format;
            format.codec = QLatin1String(codec);
            format.exportunexpectedtags = true;
            format.exportnonstandardtags = true;
            // The same fields are passed here as to the preparation, so the writer and the
            // prepared copy agree on which data are wanted.
            QCOMPARE(ExportGedcom(nullptr, *copy, path, fields, format, false), QString());
            checkFile(QStringLiteral("GEDCOM %1").arg(codec), format.codec);
        }
        // The CSV check starts again from the open document, since the first copy went through the
        // GEDCOM preparation. That copy is from here on used just to look up codecs in fileText.
        std::unique_ptr<CGedDocument> csvCopy(document.Clone());
        QCOMPARE(PrepareCSVExport(csvCopy.get(), settings), QString());
        for (const char *codec : {"UTF-8", "UTF-16LE"}) {
            // A null QChar and a double quote are both tried, as quoting changes how the columns
            // are written but must not change which texts are found.
            for (const QChar quote : {QChar(), QChar(QLatin1Char('"'))}) {
                CExportCSVFormat format;
                format.codec = QLatin1String(codec);
                format.quote = quote;
                QCOMPARE(ExportCSV(nullptr, *csvCopy, path, CExportCSVFields(), format, false), QString());
                // The kept texts are a birth place and a surname, both columns.
                checkFile(QStringLiteral("CSV %1 %2").arg(codec, quote), format.codec);
            }
        }
    }

    // The web site of each privacy row, whole and as one "All Individuals"
    // report, with each file-name basis: no hidden text in any file or file
    // name (every record tab on, the GEDCOM text among them), and no copy or
    // thumbnail of the hidden person's pictures, the only ones in the file.
    // The row "none" shows that the test sees both when nothing hides them.
    void privacySite_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("report");
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QString>("tag");
        // With "none" in front there are nine rows, each as a site and as a report and with three
        // bases for file names, which gives 54 data rows.
        QStringList rows{QStringLiteral("none")};
        for (const char *row : kPrivacyRows)
            rows.append(QLatin1String(row));
        // The first value is the kind of basis and the second the tag it reads. The id basis needs
        // no tag, and privacySite uses the empty tag to tell it from the others.
        const QList<QPair<QString, QString>> bases{{QStringLiteral("XREFID"), QString()},
                                                   {QStringLiteral("TAG"), QStringLiteral("NAME")},
                                                   {QStringLiteral("TAG"), QStringLiteral("_UID")}};
        for (const QString &row : qAsConst(rows)) {
            for (const bool report : {false, true}) {
                for (const auto &basis : bases) {
                    const QString name = QStringLiteral("%1, %2, %3")
                                             .arg(row, report ? QStringLiteral("report") : QStringLiteral("site"),
                                                  basis.second.isEmpty() ? QStringLiteral("id") : basis.second);
                    QTest::newRow(qPrintable(name)) << row << report << basis.first << basis.second;
                }
            }
        }
    }
    void privacySite()
    {
        QFETCH(QString, row);
        QFETCH(bool, report);
        QFETCH(QString, basis);
        QFETCH(QString, tag);
        QTemporaryDir source;
        const QString gedcom = source.filePath(QStringLiteral("privacy.ged"));
        // The file is copied to a folder of its own so that pictures can be placed beside it
        // without writing into the test data.
        QVERIFY(QFile::copy(dataPath(QStringLiteral("export/privacy.ged")), gedcom));
        for (const char *picture : {"zeph.jpg", "zeph2.jpg"}) {
            // A real image has to exist under the name, or the export would have nothing to copy
            // or shrink and the check for missing pictures would prove nothing.
            QImage image(24, 16, QImage::Format_RGB32);
            image.fill(Qt::darkRed);
            QVERIFY(image.save(source.filePath(QLatin1String(picture)), "JPG"));
        }
        CGedDocument document;
        QCOMPARE(document.Load(gedcom, 0, nullptr), QString());
        QStringList hidden;
        QStringList kept;
        privacyTokens(row, &hidden, &kept);
        const CExportIndividuals settings = privacySettings(row, document);
        // 8191 is 2 to the power of 13 less 1, so the thirteen lowest bits are set. Like the
        // report below, this goes into the document before it is cloned, for the copy to take it
        // over.
        RmTest::EditSettings(document)->recordTabs.flags = 8191;
        CReport everyone;
        everyone.type = CReport::AllIndividuals;
        // With the automatic title off, the text below is used as it stands, and it is also what
        // the finished site is later searched for.
        everyone.autoTitle = false;
        everyone.title = QStringLiteral("All Individuals");
        document.SetReports({everyone});
        CExportWebFields fields;
        if (row == QLatin1String("no-attachments")) {
            fields.alldata = false;
            fields.events = CExportDataFields::EventsAll;
        }
        CExportWebOptions options;
        options.webexporteidtype = basis;
        options.webexporteidtag = tag;

        // Tags, tab flags and the report have all been set by now. Anything changed in the
        // document after this point would not reach the site.
        std::unique_ptr<CGedDocument> copy(document.Clone());
        QCOMPARE(PrepareWebExport(copy.get(), settings, fields, options), QString());
        QTemporaryDir out;
        const QString site = out.filePath(QStringLiteral("site"));
        CScriptedWebExportUi ui;
        // The report is the first and sole one in the document, so its index in the page address
        // is 0.
        const QString start =
            report ? QStringLiteral("REPORT") + EncodePageParams({{QStringLiteral("report"), QStringLiteral("0")}})
                   : QStringLiteral("index");
        QCOMPARE(ExportWebSite(copy.get(), site, options, start, ui), QString());

        QString names;
        QString texts;
        QStringList pictures;
        // Matches names such as "i12.jpg" or "t3.jpg". The digit right after the letter keeps out
        // "index" and other page names that begin with i or t.
        static const QRegularExpression picture(QStringLiteral("^[it][0-9]+\\."));
        // Hidden files and subfolders are included, so nothing the export writes below the site
        // folder escapes the search.
        QDirIterator it(site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            names += it.fileName().toLower() + QLatin1Char('\n');
            if (picture.match(it.fileName()).hasMatch())
                pictures.append(it.fileName());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            texts += QString::fromUtf8(file.readAll()).toLower();
        }
        // Shows that pages were written at all. Without this an empty site would pass the searches
        // for absent texts.
        QVERIFY(texts.contains(QLatin1String("all individuals")));
        // The control case: the private name, a note and pictures must be found when nothing hides
        // them, which proves that the searches used for the other rows can find them. It returns
        // early because its hidden list has nothing to check.
        if (row == QLatin1String("none")) {
            QVERIFY(texts.contains(QLatin1String("zephyrine")));
            QVERIFY(texts.contains(QLatin1String("zephyrnoterecord")));
            QVERIFY2(!pictures.isEmpty(), qPrintable(names));
            // File names carry the name in a full site with a tag as basis. With ids as basis, or
            // for a single report, they need not, so nothing is asked of them.
            if (!report && !tag.isEmpty())
                QVERIFY2(names.contains(QLatin1String("rzephyrine")), qPrintable(names));
            return;
        }
        QVERIFY(!hidden.isEmpty());
        for (const QString &token : qAsConst(hidden)) {
            QVERIFY2(!names.contains(token.toLower()), qPrintable(QStringLiteral("file name: ") + token));
            QVERIFY2(!texts.contains(token.toLower()), qPrintable(token));
        }
        // The file's pictures belong to the hidden person alone, so one image or thumbnail left in
        // the site is already a failure; the message lists the files found.
        QVERIFY2(pictures.isEmpty(), qPrintable(pictures.join(QLatin1Char(' '))));
        // The kept texts guard the other side: a preparation that removed too much would pass
        // every check above and fail here.
        for (const QString &token : qAsConst(kept))
            QVERIFY2(texts.contains(token.toLower()), qPrintable(QStringLiteral("lost ") + token));
    }
};

// The class is defined in a source file, so the moc output for its Q_OBJECT macro has to be
// included below, after the definition.
RM_TEST(TestExportPrepare);
#include "tst_exportprepare.moc"
