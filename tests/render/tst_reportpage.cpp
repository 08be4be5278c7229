// The report page: whom each report type lists, in which order, under which
// numbers and generation headings; the flag words; the page around the
// sections (missing subject, "None found", in-page anchors, footnotes); the
// person sections (compact form, headings, the children table, the
// elements); and every report type over real files.
#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedpagedispatch.h"
#include "render/charts/gedreportpage.h"
#include "settings/report.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/pagesupport.h"
#include "tests/support/pagetext.h"
#include "tests/support/settingsedit.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

namespace {

// Gives null after printing the loader's message, so tests check the pointer before they use it.
// Load itself reports success by an empty error text.
std::unique_ptr<CGedDocument> load(const QString &path)
{
    auto document = std::make_unique<CGedDocument>();
    const QString error = document->Load(path, 0, nullptr);
    if (!error.isEmpty()) {
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
        return nullptr;
    }
    return document;
}

// Makes a new document on each call, so a test may change tags, settings, reports or export
// options without affecting another. The three tagged persons are the ones a report of type=1
// lists.
std::unique_ptr<CGedDocument> family4gen()
{
    auto document = load(RmTest::dataPath(QStringLiteral("family4gen.ged")));
    // As family4gen.rootmere tags them.
    for (const char *id : {"I3", "I12", "I37"})
        document->tagSet.insert(QLatin1String(id), true);
    return document;
}

// A report given as "key=value" settings over a new report's defaults.
CReport reportOf(const QString &settings)
{
    // Pairs are applied from left to right onto the defaults, so a later pair wins over an earlier
    // one with the same key. Tests use this to append a row's settings to a common beginning.
    CReport report;
    for (const QString &pair : settings.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = pair.section(QLatin1Char('='), 0, 0);
        const QString value = pair.section(QLatin1Char('='), 1);
        // Both readings are made for every pair, and the matching key picks the one it needs. A
        // switch is on only for exactly "1"; a value such as "I11" gives 0 as a number, which only
        // matters if the key takes a number.
        const int number = value.toInt();
        const bool on = value == QLatin1String("1");
        if (key == QLatin1String("id"))
            report.id = value;
        else if (key == QLatin1String("type"))
            report.type = number;
        else if (key == QLatin1String("ordering"))
            report.ordering = number;
        else if (key == QLatin1String("anc"))
            report.ancestorNumbering = number;
        else if (key == QLatin1String("desc"))
            report.descendantNumbering = number;
        else if (key == QLatin1String("other"))
            report.otherNumbering = number;
        else if (key == QLatin1String("ngens"))
            report.generations = number;
        else if (key == QLatin1String("kind"))
            report.narrativeKind = number;
        else if (key == QLatin1String("footnotes"))
            report.footnotesKind = number;
        else if (key == QLatin1String("thumb"))
            report.includeThumbnail = on;
        else if (key == QLatin1String("details"))
            report.includeDetails = on;
        else if (key == QLatin1String("chron"))
            report.includesChronology = on;
        else if (key == QLatin1String("events"))
            report.includesEvents = on;
        else if (key == QLatin1String("attrs"))
            report.includesAttributes = on;
        else if (key == QLatin1String("lds"))
            report.includeLdsOrdinances = on;
        else if (key == QLatin1String("aschild"))
            report.includeFamilyAsAChildChart = on;
        else if (key == QLatin1String("asspouse"))
            report.includeFamiliesAsASpouseCharts = on;
        else if (key == QLatin1String("pedigree"))
            report.includePedigreeChart = on;
        else if (key == QLatin1String("descchart"))
            report.includeDescendantChart = on;
        else
            qWarning("unknown report setting %s", qPrintable(key));
    }
    return report;
}

// The lookup asks for individuals only, which makes the static_cast correct. An id such as I999
// finds no one, and the list built for that subject is empty.
CGedIndiRec *subjectOf(const CGedDocument &document, const CReport &report)
{
    return static_cast<CGedIndiRec *>(document.FindRecord(report.id, GedRecType::Indi));
}

// "[1] I11:1 [2] I3:2 I8:3": each listing's id and number, a generation
// heading as its number in brackets before the listing it stands on.
QString describe(const CGedReportPersonList &list)
{
    QStringList parts;
    for (const CGedReportEntry &entry : list.entries) {
        // A heading reads "Generation 3", and the part after the first blank is kept, giving
        // "[3]".
        if (!entry.heading.isEmpty())
            parts.append(QLatin1Char('[') + entry.heading.section(QLatin1Char(' '), 1) + QLatin1Char(']'));
        // The number is looked up by person, not by entry, so someone listed twice shows the same
        // number both times. Without numbering the colon stays with nothing behind it, as in
        // "I11:".
        parts.append(entry.person->Xref() + QLatin1Char(':') + list.NumberOf(entry.person));
    }
    return parts.join(QLatin1Char(' '));
}

// The whole page as the page reply gives it for the document's only report.
QString reportPage(CGedDocument &document, const CReport &report)
{
    // The report replaces the document's whole list, so it always has index 0, the number in the
    // path below.
    document.SetReports({report});
    return RmTest::RenderPath(document, QStringLiteral("/REPORT_breport_0_"));
}

// The pieces of a page a reader tells apart.
QStringList textsOf(const RmTest::PageText &page, const QString &tag)
{
    QStringList texts;
    for (int index : page.ByTag(tag))
        texts.append(page[index].text);
    return texts;
}

// Small family: a child and his parents, the father without a date.
const char kUndated[] = "0 @I1@ INDI;1 NAME Child /Dale/;1 BIRT;2 DATE 1830;1 FAMC @F1@;"
                        "0 @I2@ INDI;1 NAME Father /Dale/;1 SEX M;1 FAMS @F1@;"
                        "0 @I3@ INDI;1 NAME Mother /Ash/;1 SEX F;1 BIRT;2 DATE 1800;1 FAMS @F1@;"
                        "0 @F1@ FAM;1 HUSB @I2@;1 WIFE @I3@;1 CHIL @I1@";

} // namespace

// The tests work on two levels. Some call the list builder, the numbering functions and the flag
// functions directly and compare compact texts; the others render the page through its path and
// read it back as parsed markup. Each test makes its own document, because rendering leaves mode
// flags on the document that some of the tests examine.
class TestReportPage : public QObject
{
    Q_OBJECT

private slots:
    void personList_data();
    void personList();
    void unlinkedIndividualsInOrder_data();
    void unlinkedIndividualsInOrder();
    void deepAndLoopingAncestryStaysBounded_data();
    void deepAndLoopingAncestryStaysBounded();
    void descendantReachedTwiceIsWalkedOnce();
    void ahnentafelNumbersNeverOverflow_data();
    void ahnentafelNumbersNeverOverflow();
    void childCodes_data();
    void childCodes();
    void narrativeFlagWords_data();
    void narrativeFlagWords();
    void referenceFlagWords_data();
    void referenceFlagWords();
    void missingSubject();
    void noneFound_data();
    void noneFound();
    void reportNumberOutOfRange_data();
    void reportNumberOutOfRange();
    void anchorsLeadToListedPersons();
    void singlePersonKeepsRecordLinks();
    void singlePageExport_data();
    void singlePageExport();
    void compactSections();
    void normalSectionsHeadingsAndChildren();
    void childrenTableNumbers_data();
    void childrenTableNumbers();
    void elements_data();
    void elements();
    void footnotes_data();
    void footnotes();
    void samePageEveryBuild();
    void sampleReportsShowTheirPeople_data();
    void sampleReportsShowTheirPeople();
    void everyReportTypeOverRealFiles_data();
    void everyReportTypeOverRealFiles();
};

void TestReportPage::personList_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("expected");

    // Ancestors, generation by generation; headings only above one
    // generation.
    QTest::newRow("ancestors, Ahnentafel") << "type=2 id=I11 ngens=4 anc=2" << "[1] I11:1 [2] I3:2 I8:3 [3] I1:4 I2:5";
    // The subject's own generation counts, so two generations reach the parents and one lists the
    // subject alone, without a heading.
    QTest::newRow("ancestors, two generations") << "type=2 id=I11 ngens=2 anc=2" << "[1] I11:1 [2] I3:2 I8:3";
    QTest::newRow("ancestors, the subject alone") << "type=2 id=I11 ngens=1 anc=2" << "I11:1";
    // Simple numbers count the listings. They agree with the Ahnentafel numbers here only because
    // the missing ancestors, I8's parents with 6 and 7, would come at the end.
    QTest::newRow("ancestors, simple") << "type=2 id=I11 ngens=4 anc=1" << "[1] I11:1 [2] I3:2 I8:3 [3] I1:4 I2:5";
    QTest::newRow("ancestors, none") << "type=3 id=I11 ngens=4 anc=0" << "[1] I11: [2] I3: I8: [3] I1: I2:";
    // Only natural parents: an adopted child has no ancestors here.
    QTest::newRow("ancestors, adopted") << "type=2 id=I13 ngens=4" << "[1] I13:1";
    // Sorting moves the headings with their persons; numbers stay.
    QTest::newRow("ancestors by name") << "type=2 id=I11 ngens=3 ordering=1"
                                       << "[1] I11:1 [2] I3:2 [3] I1:4 I2:5 I8:3";
    // I1 had opened the third generation before the sort, so "[3]" now leads the list and I1 keeps
    // its number 4.
    QTest::newRow("ancestors by birth") << "type=2 id=I11 ngens=3 ordering=2"
                                        << "[3] I1:4 I2:5 [2] I3:2 I8:3 [1] I11:1";
    QTest::newRow("ancestors by birth, reversed") << "type=2 id=I11 ngens=3 ordering=3"
                                                  << "[1] I11:1 I8:3 [2] I3:2 I2:5 [3] I1:4";
    // Ahnentafel numbers express the line of ancestry and are kept through a sort, while simple
    // numbers are given by the final place. I1, the eldest, is 4 in the rows above and 1 here.
    QTest::newRow("ancestors by birth, simple numbers after sorting")
        << "type=2 id=I11 ngens=3 ordering=2 anc=1" << "[3] I1:1 I2:2 [2] I3:3 I8:4 [1] I11:5";

    // Descendants over spouse families in start-date order; a person's
    // children are counted even in the last generation.
    QTest::newRow("descendants, register") << "type=4 id=I1 ngens=2 desc=2"
                                           << "[1] I1:1 [2] I3:2 I4:3 I5:4 I6: I7:";
    // Record numbering gives everyone a number and marks those with children by "+". Register
    // numbering, in the row above, numbers only those with children, so I6 and I7 have none there
    // and are 5 and 6 here.
    QTest::newRow("descendants, record") << "type=4 id=I1 ngens=2 desc=3"
                                         << "[1] I1:+1 [2] I3:+2 I4:+3 I5:+4 I6:5 I7:6";
    QTest::newRow("descendants, simple") << "type=4 id=I1 ngens=2 desc=1" << "[1] I1:1 [2] I3:2 I4:3 I5:4 I6:5 I7:6";
    QTest::newRow("descendants, none") << "type=4 id=I5 ngens=1 desc=0" << "I5:";
    // Twelve children of one family and one of a later family.
    QTest::newRow("descendants, Henry")
        << "type=4 id=I3 ngens=2 desc=4"
        << "[1] I3:1 [2] I11:11 I12:12 I13:13 I14:14 I15:15 I16:16 I17:17 I18:18 I19:19 I20:1X I21:1A I22:1B "
           "I23:1C";
    // Both Henry forms append the child's counter to the parent's code and differ from the tenth
    // child on: "1X" and "1A" there, "1(10)" and "1(11)" here. The counter runs on over the
    // families, so the later family's child is the thirteenth.
    QTest::newRow("descendants, modified Henry")
        << "type=4 id=I3 ngens=2 desc=5"
        << "[1] I3:1 [2] I11:11 I12:12 I13:13 I14:14 I15:15 I16:16 I17:17 I18:18 I19:19 I20:1(10) I21:1(11) "
           "I22:1(12) I23:1(13)";
    QTest::newRow("descendants, d'Aboville")
        << "type=4 id=I4 ngens=3 desc=6" << "[1] I4:1 [2] I25:1.1 I26:1.2 [3] I34:1.1.1 I35:1.1.2";
    // Each generation has its own letter, the subject "a", the children "b" and so on, followed by
    // the counter among the parent's children. I37 is a.b1.c1.d1, the first child of a first child
    // of a first child.
    QTest::newRow("descendants, de Villiers/Pama")
        << "type=4 id=I4 ngens=4 desc=7"
        << "[1] I4:a [2] I25:a.b1 I26:a.b2 [3] I34:a.b1.c1 I35:a.b1.c2 [4] I37:a.b1.c1.d1 I38:a.b1.c1.d2";
    QTest::newRow("descendants by birth, reversed") << "type=4 id=I4 ngens=2 ordering=3 desc=6"
                                                    << "I26:1.2 [2] I25:1.1 [1] I4:1";

    // Everyone: by name whether automatic or asked for.
    QTest::newRow("tagged, automatic") << "type=1 other=1 ordering=0" << "I12:1 I37:2 I3:3";
    // Numbering and ordering are independent of each other: with other=0 the order by name is the
    // same and only the numbers are gone.
    QTest::newRow("tagged, by name") << "type=1 other=0 ordering=1" << "I12: I37: I3:";
    QTest::newRow("tagged, by birth") << "type=1 other=1 ordering=2" << "I3:1 I12:2 I37:3";
    // Tagged persons are listed without regard to the subject, and simple numbers follow the
    // reversed order, so the youngest, I37, is 1.
    QTest::newRow("tagged, subject ignored") << "type=1 id=I1 other=1 ordering=3" << "I37:1 I12:2 I3:3";

    // A missing subject and a type outside the known range both give an empty list; what the page
    // then shows is tested further down.
    QTest::newRow("ancestors without subject") << "type=2 id=I999" << "";
    QTest::newRow("unknown type") << "type=7 id=I1" << "";
    QTest::newRow("negative type") << "type=-1 id=I1" << "";
}

void TestReportPage::personList()
{
    QFETCH(QString, settings);
    QFETCH(QString, expected);
    const auto document = family4gen();
    QVERIFY(document);
    const CReport report = reportOf(settings);
    QCOMPARE(describe(BuildReportPersonList(document.get(), report, subjectOf(*document, report))), expected);
}

void TestReportPage::unlinkedIndividualsInOrder_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("expected");
    // The table's individuals; by name for both automatic and by name.
    QTest::newRow("all, automatic") << "type=0 ordering=0 other=1" << "I3:1 I1:2 I2:3";
    QTest::newRow("all, by name") << "type=0 ordering=1 other=1" << "I3:1 I1:2 I2:3";
    // The undated father last, and first when reversed.
    QTest::newRow("all, by birth") << "type=0 ordering=2 other=1" << "I3:1 I1:2 I2:3";
    // Reversing turns the whole order round, the undated father included, who moves from the last
    // place to the first.
    QTest::newRow("all, by birth reversed") << "type=0 ordering=3 other=1" << "I2:1 I1:2 I3:3";
    // I3 stands before both headings. "[2]" stays with I2, who had opened the second generation
    // before the sort moved him to the end.
    QTest::newRow("ancestors by birth") << "type=2 id=I1 ordering=2" << "I3:3 [1] I1:1 [2] I2:2";
    QTest::newRow("ancestors by birth reversed") << "type=2 id=I1 ordering=3" << "[2] I2:2 [1] I1:1 I3:3";
}

void TestReportPage::unlinkedIndividualsInOrder()
{
    QFETCH(QString, settings);
    QFETCH(QString, expected);
    // The test's GEDCOM lines stand in one string, parted by semicolons, and become a document
    // without a file.
    const auto document = RmTest::DocumentOfLines(QLatin1String(kUndated));
    const CReport report = reportOf(settings);
    // By name "Ash" comes before the two Dales.
    QCOMPARE(describe(BuildReportPersonList(document.get(), report, subjectOf(*document, report))), expected);
}

void TestReportPage::deepAndLoopingAncestryStaysBounded_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("listings");
    QTest::addColumn<QString>("head");
    // An empty tail fits any ending. The short lists use it because their head already holds every
    // listing.
    QTest::addColumn<QString>("tail");

    // The father of his own father: listed again with his first number, his
    // parents not walked a second time.
    QTest::newRow("own grandfather, ancestors")
        << "model/owngrandfather.ged" << "type=2 id=I1 ngens=99" << 5 << "[1] I1:1 [2] I2:2 I3:3 [3] I1:1 I4:5"
        << "";
    // The walk down meets the subject again as his own grandchild, lists him with his first number
    // and goes no further, which leaves three listings in spite of the 99 generations allowed.
    QTest::newRow("own grandfather, descendants")
        << "model/owngrandfather.ged" << "type=4 id=I1 ngens=99 desc=6" << 3 << "[1] I1:1 [2] I2:1.1 [3] I1:1" << "";
    // Sixty generations in which brother and sister marry: every generation
    // after the second lists its two ancestors twice, and the Ahnentafel
    // numbers of the eldest ones pass 2^59 exactly.
    QTest::newRow("collapse, ancestors")
        << "model/collapse.ged" << "type=2 id=M59 ngens=99" << 1 + 2 + 4 * 58
        << "[1] M59:1 [2] M58:2 W58:3 [3] M57:4 W57:5 M57:4 W57:5 [4] M56:8 W56:9 M56:8 W56:9"
        << "[60] M0:576460752303423488 W0:576460752303423489 M0:576460752303423488 W0:576460752303423489";
    // One subject, two parents and four listings in each of the 58 generations above them make
    // 235. Both parents list the same pair, but that pair is walked only once, so the count stays
    // at four instead of doubling with every generation.
    QTest::newRow("collapse, ancestors with children")
        << "model/collapse.ged" << "type=3 id=M59 ngens=99 kind=1" << 1 + 2 + 4 * 58 << "[1] M59:1 [2] M58:2 W58:3"
        << "W0:576460752303423489";
    // The same shape downwards: brother and sister each list their common children, which gives
    // four per generation. The last generation has no children and so no numbers under Register
    // numbering.
    QTest::newRow("collapse, descendants")
        << "model/collapse.ged" << "type=4 id=M0 ngens=99 desc=2" << 1 + 2 + 4 * 58
        << "[1] M0:1 [2] M1:2 W1:3 [3] M2:4 W2:5 M2:4 W2:5" << "[60] M59: W59: M59: W59:";
}

void TestReportPage::deepAndLoopingAncestryStaysBounded()
{
    QFETCH(QString, file);
    QFETCH(QString, settings);
    QFETCH(int, listings);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    const auto document = load(RmTest::dataPath(file));
    QVERIFY(document);
    const CReport report = reportOf(settings);
    const CGedReportPersonList list = BuildReportPersonList(document.get(), report, subjectOf(*document, report));
    QCOMPARE(list.entries.size(), listings);
    const QString described = describe(list);
    // Only the first or last 300 characters go into the failure message, since a list of 235
    // listings would bury the difference.
    QVERIFY2(described.startsWith(head), qPrintable(described.left(300)));
    QVERIFY2(described.endsWith(tail), qPrintable(described.right(300)));
    // And the page of it is built.
    QVERIFY(reportPage(*document, report).contains(QLatin1String("id='i-tabpane'")));
}

void TestReportPage::descendantReachedTwiceIsWalkedOnce()
{
    // Walter (I34) descends from both Thomas and Mary, whose children
    // married: listed under both parents with his first number, his own
    // children listed once.
    const auto document = family4gen();
    const CReport report = reportOf(QStringLiteral("type=4 id=I1 ngens=5 desc=6"));
    const CGedReportPersonList list = BuildReportPersonList(document.get(), report, subjectOf(*document, report));
    QStringList ids;
    for (const CGedReportEntry &entry : list.entries)
        ids.append(entry.person->Xref());
    // The second listing is a repetition of the entry alone. If the walk went on from it, I37 and
    // I38 would be counted twice as well.
    QCOMPARE(ids.count(QStringLiteral("I34")), 2);
    QCOMPARE(ids.count(QStringLiteral("I37")), 1);
    QCOMPARE(ids.count(QStringLiteral("I38")), 1);
    // Through I25, whose number is 1.2.1, he would be 1.2.1.1. The line through the subject's
    // first child is numbered first, and that number is kept and passed on to his own children.
    QCOMPARE(list.NumberOf(RmTest::Indi(*document, QStringLiteral("I34"))), QStringLiteral("1.1.2.1"));
    QCOMPARE(list.NumberOf(RmTest::Indi(*document, QStringLiteral("I25"))), QStringLiteral("1.2.1"));
    QCOMPARE(list.NumberOf(RmTest::Indi(*document, QStringLiteral("I37"))), QStringLiteral("1.1.2.1.1"));
    QCOMPARE(list.NumberOf(RmTest::Indi(*document, QStringLiteral("I39"))), QStringLiteral("1.3.4.1"));
    // The page has one element for each in-page anchor.
    const QString page = reportPage(*document, report);
    const QStringList idValues = RmTest::AttributeValues(page, QStringLiteral("id"));
    // A set drops repeated values, so equal sizes mean that no id occurs twice, although I34 has
    // two listings on this page. The other page tests check their ids in the same way.
    QCOMPARE(QSet<QString>(idValues.begin(), idValues.end()).size(), idValues.size());
}

// The numbers are decimal texts, since they grow by one binary digit per generation and soon pass
// every built-in integer. A father has twice the person's number, a mother one more.
void TestReportPage::ahnentafelNumbersNeverOverflow_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("father");
    QTest::addColumn<QString>("mother");
    QTest::newRow("subject") << "1" << "2" << "3";
    QTest::newRow("carry") << "5" << "10" << "11";
    // Doubling a 9 carries into the next digit and the carry goes on through the whole number: 99
    // gives 198 and gains a digit in front.
    QTest::newRow("carry through") << "99" << "198" << "199";
    // The subject's number still fits a signed 64-bit integer, but its double, 2^63, is the first
    // value that does not. The next row passes the unsigned range too.
    QTest::newRow("2^62") << "4611686018427387904" << "9223372036854775808" << "9223372036854775809";
    QTest::newRow("2^64 - 1") << "18446744073709551615" << "36893488147419103230" << "36893488147419103231";
    // The generation that starts with 2^98 is the deepest one when 99 generations are asked for,
    // the greatest depth these tests use.
    QTest::newRow("generation 99") << "316912650057057350374175801344" << "633825300114114700748351602688"
                                   << "633825300114114700748351602689";
}

void TestReportPage::ahnentafelNumbersNeverOverflow()
{
    QFETCH(QString, number);
    QFETCH(QString, father);
    QFETCH(QString, mother);
    QCOMPARE(AhnentafelFather(number), father);
    QCOMPARE(AhnentafelMother(number), mother);
}

void TestReportPage::childCodes_data()
{
    QTest::addColumn<int>("numbering");
    QTest::addColumn<QString>("parent");
    // This is the parent's generation, counted from 1. Only de Villiers/Pama needs it: a parent in
    // generation 1 gives a child the letter "b", one in generation 2 the letter "c".
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("code");
    QTest::newRow("Henry 9") << 4 << "1" << 1 << 9 << "19";
    QTest::newRow("Henry 10") << 4 << "1" << 1 << 10 << "1X";
    // The tenth child has the letter "X", and from the eleventh the letters start at "A", so the
    // code is the character 54 places above the counter: 11 gives 65, "A".
    QTest::newRow("Henry 11") << 4 << "12" << 2 << 11 << "12A";
    // The letters run on through the character table past "Z".
    QTest::newRow("Henry 36") << 4 << "1" << 1 << 36 << "1Z";
    QTest::newRow("Henry 37") << 4 << "1" << 1 << 37 << "1[";
    // By the same step 43 gives 97, the character "a", so capitals and small letters are different
    // children.
    QTest::newRow("Henry 43") << 4 << "1" << 1 << 43 << "1a";
    QTest::newRow("modified Henry 9") << 5 << "1" << 1 << 9 << "19";
    QTest::newRow("modified Henry 10") << 5 << "13" << 2 << 10 << "13(10)";
    QTest::newRow("d'Aboville") << 6 << "1.3" << 2 << 2 << "1.3.2";
    QTest::newRow("d'Aboville 12") << 6 << "1" << 1 << 12 << "1.12";
    QTest::newRow("de Villiers/Pama") << 7 << "a" << 1 << 3 << "a.b3";
    QTest::newRow("de Villiers/Pama, third generation") << 7 << "a.b3" << 2 << 1 << "a.b3.c1";
    // Register and simple numbers run through the whole list and cannot be made from the parent's
    // code, so there is no code to give.
    QTest::newRow("register") << 2 << "" << 1 << 1 << "";
    QTest::newRow("simple") << 1 << "" << 1 << 1 << "";
}

void TestReportPage::childCodes()
{
    QFETCH(int, numbering);
    QFETCH(QString, parent);
    QFETCH(int, generation);
    QFETCH(int, k);
    QFETCH(QString, code);
    QCOMPARE(ReportChildCode(numbering, parent, generation, k), code);
}

void TestReportPage::narrativeFlagWords_data()
{
    // Each row sets all seven narrative switches, so that the whole word can be expected. The sums
    // in the last column keep the fixed part of a kind apart from what the switches add.
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("spouse");
    QTest::addColumn<bool>("parents");
    QTest::addColumn<bool>("events");
    QTest::addColumn<bool>("childSummary");
    QTest::addColumn<bool>("single");
    QTest::addColumn<bool>("familyLinks");
    QTest::addColumn<bool>("individualLinks");
    QTest::addColumn<uint>("word");

    // Without a narrative the spouse, parents, events, child summary and paragraph switches have
    // no effect, although all of them are on.
    QTest::newRow("none") << "kind=0 type=2" << true << true << true << true << true << false << false << 0x100000u;
    QTest::newRow("compact") << "kind=1 type=2" << true << true << true << true << true << false << false
                             << 0x182000u;
    // The word loses 0x2000 against the row above, the same value that the normal narrative adds
    // with its spouse information.
    QTest::newRow("compact, no spouses") << "kind=1 type=4" << false << true << true << true << false << false
                                         << false << 0x180000u;
    // The 0x200000 comes with the child summary for ancestors here and for tagged persons below.
    // Types 3 and 4, as in the next two rows, do not get it even with the switch on; their
    // sections have a children table.
    QTest::newRow("normal, ancestors") << "kind=2 type=2" << true << true << true << true << false << false << false
                                       << (0x1010C0u | 0x2000 | 0x4100 | 0x28800 | 0x10000 | 0x200000);
    QTest::newRow("normal, with children") << "kind=2 type=3" << true << true << true << true << false << false
                                           << false << (0x1010C0u | 0x2000 | 0x4100 | 0x28800 | 0x10000);
    QTest::newRow("normal, descendants") << "kind=2 type=4" << true << true << true << true << false << false
                                         << false << (0x1010C0u | 0x2000 | 0x4100 | 0x28800 | 0x10000);
    // With the four content switches off only the fixed part stays, and the three switches that
    // are on add 0x1, 0x8 and 0x10.
    QTest::newRow("normal, everyone, bare") << "kind=2 type=0" << false << false << false << false << true << true
                                            << true << (0x1010C0u | 0x1 | 0x8 | 0x10);
    QTest::newRow("all") << "kind=3 type=1" << true << true << true << true << true << false << false
                         << (0x13F9C2u | 0x1 | 0x200000);
    QTest::newRow("all, descendants") << "kind=3 type=4" << false << false << false << false << false << true
                                      << false << (0x13F9C2u | 0x8);
    // A kind outside the known ones gets no narrative content, but the two record link switches
    // still add their 0x8 and 0x10.
    QTest::newRow("unknown kind") << "kind=9 type=2" << true << true << true << true << true << true << true
                                  << (0x100000u | 0x8 | 0x10);
}

void TestReportPage::narrativeFlagWords()
{
    QFETCH(QString, settings);
    QFETCH(bool, spouse);
    QFETCH(bool, parents);
    QFETCH(bool, events);
    QFETCH(bool, childSummary);
    QFETCH(bool, single);
    QFETCH(bool, familyLinks);
    QFETCH(bool, individualLinks);
    QFETCH(uint, word);
    CReport report = reportOf(settings);
    report.narrativeIncludesSpouseInfo = spouse;
    report.narrativeIncludesParentInfo = parents;
    report.narrativeIncludesEvents = events;
    report.narrativeIncludesChildSummary = childSummary;
    report.singleParagraphNarrative = single;
    report.narrativeIncludesFamilyRecordLinks = familyLinks;
    report.narrativeIncludesIndividualRecordLinks = individualLinks;
    // Comparing as hexadecimal text makes a failure show the words in the form the data rows use,
    // so a differing bit can be read off.
    QCOMPARE(QString::number(ReportNarrativeFlags(report), 16), QString::number(word, 16));
}

void TestReportPage::referenceFlagWords_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("recordLevel");
    QTest::addColumn<int>("fieldLevel");
    // The note bits (0x1 footnotes, 0x2 embedded) of the sections' and the
    // narratives' words.
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("narrative");
    // The styles are copied into ints because the columns they are streamed into were declared as
    // int.
    const int embedded = CRefsStyles::ShowEmbedded;
    const int footnotes = CRefsStyles::ShowAsFootnotes;
    const int hidden = CRefsStyles::NotShown;
    // Sections never embed a record's notes: footnotes where fields make
    // footnotes of notes, else none; the normal and full narratives keep
    // them embedded.
    QTest::newRow("embedded, fields footnotes") << "kind=2" << embedded << footnotes << 0x1 << 0x2;
    QTest::newRow("embedded, fields hidden") << "kind=3" << embedded << hidden << 0x0 << 0x2;
    QTest::newRow("embedded, fields embedded") << "kind=2" << embedded << embedded << 0x0 << 0x2;
    // Details alone, without a narrative, do not let the narrative word embed the notes: it ends
    // with footnotes like the sections' word.
    QTest::newRow("embedded, details") << "kind=0 details=1" << embedded << footnotes << 0x1 << 0x1;
    QTest::newRow("footnotes, fields hidden") << "kind=2" << footnotes << hidden << 0x1 << 0x1;
    // Without embedding the record level already makes footnotes.
    QTest::newRow("compact") << "kind=1" << embedded << footnotes << 0x1 << 0x1;
    QTest::newRow("compact, fields hidden") << "kind=1" << embedded << hidden << 0x0 << 0x0;
}

void TestReportPage::referenceFlagWords()
{
    QFETCH(QString, settings);
    QFETCH(int, recordLevel);
    QFETCH(int, fieldLevel);
    QFETCH(int, section);
    QFETCH(int, narrative);
    CGedDocument document;
    // Only the styles of notes are changed, so only the two lowest bits of the words are compared
    // with the row's values. The document needs no records, since the words come from settings and
    // the report.
    RmTest::EditSettings(document)->noteRefsStyles.kindRecordLevel = recordLevel;
    RmTest::EditSettings(document)->noteRefsStyles.kindFieldLevel = fieldLevel;
    const CReport report = reportOf(settings);
    const CGedReportFlags onScreen = ReportFlagWords(&document, report, false);
    QCOMPARE(int(onScreen.sectionRefs & 0x3), section);
    QCOMPARE(int(onScreen.narrativeRefs & 0x3), narrative);
    // On screen the narratives and the field level link indirect records;
    // a self-contained page embeds them everywhere.
    const bool keep = report.includeDetails || report.narrativeKind >= 2;
    // The expected word is built from the document's own field level word, with the keep rule
    // repeated above, so the test pins what the report adds to it and not the document's settings.
    QCOMPARE(onScreen.fieldRefs, document.FieldLevelRefFlags(keep) | 0x444);
    // Masking and comparing with the whole mask asks for all three bits at once; a plain test for
    // non-zero would pass with one of them.
    QCOMPARE(onScreen.narrativeRefs & 0x444, 0x444u);
    QCOMPARE(onScreen.footnoteRefs, document.FootnoteLevelRefFlags());
    const CGedReportFlags singlePage = ReportFlagWords(&document, report, true);
    QCOMPARE(singlePage.fieldRefs, document.FieldLevelRefFlags(keep) | 0x888);
    QCOMPARE(singlePage.footnoteRefs, document.FootnoteLevelRefFlags() | 0x888);
    // The sections' word differs from the one on screen only by the embedding bits, so the choice
    // between footnotes and no notes stays the same on a self-contained page.
    QCOMPARE(singlePage.sectionRefs, onScreen.sectionRefs | 0x888);
    QCOMPARE(singlePage.narrativeRefs & 0x888, 0x888u);
    QCOMPARE(int(singlePage.sectionRefs & 0x3), section);
}

void TestReportPage::missingSubject()
{
    const auto document = family4gen();
    // These three types start from a subject. Types 0 and 1 list people without one and so cannot
    // run into this message.
    for (int type : {2, 3, 4}) {
        CReport report = reportOf(QStringLiteral("id=I999"));
        report.type = type;
        // The message is checked twice: as the bare body the document returns, and below inside
        // the full page, where the pane must be missing as well.
        QCOMPARE(document->HtmlReportPage(report, nullptr), CmnHtmlP(QStringLiteral("cannot locate individual")));
        // No menu and no heading around it.
        const QString page = reportPage(*document, report);
        QVERIFY(page.contains(QLatin1String("<p>cannot locate individual</p>")));
        QVERIFY(!page.contains(QLatin1String("id='i-tabpane'")));
        QVERIFY(!page.contains(QLatin1String("<h1")));
    }
}

void TestReportPage::noneFound_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("untag");
    QTest::newRow("no one tagged") << "type=1" << true;
    // Here the subject exists but the type lists no one. The page keeps its frame and pane and
    // says so inside, unlike the page for a missing subject, which has no pane.
    QTest::newRow("unknown type with subject") << "type=5 id=I1" << false;
    // An empty list must not bring a footnote block either: the text of the pane has to be the two
    // words alone.
    QTest::newRow("unknown type, per-person footnotes") << "type=5 id=I1 footnotes=1" << false;
}

void TestReportPage::noneFound()
{
    QFETCH(QString, settings);
    QFETCH(bool, untag);
    const auto document = family4gen();
    // Clearing the tags takes away the three persons family4gen tags, the only ones a report of
    // type=1 could list.
    if (untag)
        document->tagSet.clear();
    const QString page = reportPage(*document, reportOf(settings));
    // Parsing starts at the html element, so whatever the page reply puts before it is not read as
    // markup. The other page tests cut the page in the same way.
    RmTest::PageText text(page.mid(page.indexOf(QLatin1String("<html"))));
    QCOMPARE(text.error, QString());
    const QList<int> panes = text.ById(QStringLiteral("i-tabpane"));
    QCOMPARE(panes.size(), 1);
    QCOMPARE(text[panes.first()].text.trimmed(), QStringLiteral("None found"));
}

void TestReportPage::reportNumberOutOfRange_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("shown");
    QTest::newRow("0") << "/REPORT_breport_0_" << true;
    // A valid int, but far beyond the one report in the document, so no pane is shown.
    QTest::newRow("int maximum") << "/REPORT_breport_2147483647_" << false;
    // This is 2^32. Cut down to 32 bits it would become 0 and show the first report, so the number
    // has to be refused and not shortened.
    QTest::newRow("past the int range") << "/REPORT_breport_4294967296_" << false;
    QTest::newRow("far past") << "/REPORT_breport_99999999999999999999999_" << false;
    // More digits than a 64-bit integer holds, and negative: neither an overflow nor a number
    // below the list may lead to a report.
    QTest::newRow("far below") << "/REPORT_breport_-99999999999999999999999_" << false;
}

void TestReportPage::reportNumberOutOfRange()
{
    QFETCH(QString, path);
    QFETCH(bool, shown);
    const auto document = family4gen();
    const CReport report = reportOf(QStringLiteral("type=2 id=I11"));
    document->SetReports({report});
    const QString page = RmTest::RenderPath(*document, path);
    QCOMPARE(page.contains(QLatin1String("id='i-tabpane'")), shown);
}

void TestReportPage::anchorsLeadToListedPersons()
{
    const auto document = family4gen();
    const CReport report = reportOf(QStringLiteral("type=2 id=I11 ngens=3 kind=2"));
    const QString page = reportPage(*document, report);
    RmTest::PageText text(page.mid(page.indexOf(QLatin1String("<html"))));
    QCOMPARE(text.error, QString());
    // Each listing's heading carries its anchor.
    const QStringList ids = {"I11", "I3", "I8", "I1", "I2"};
    const QList<int> headings = text.ByTag(QStringLiteral("h3"));
    QCOMPARE(headings.size(), ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        // Anchors are named after the place in the list, "r0" for the subject and "r1" for the
        // first parent, so the order of the ids above has to be the listing order.
        const QList<int> spans = text.ById(QStringLiteral("r%1").arg(i));
        QCOMPARE(spans.size(), 1);
        // The anchor has to lie inside the heading at the same place, so a link to it leads to the
        // person's name and not merely somewhere into the section.
        QCOMPARE(text.Ancestor(spans.first(), QStringLiteral("h3")), headings.at(i));
        QVERIFY(text[headings.at(i)].text.contains(
            RmTest::Indi(*document, ids.at(i))->FullName(document->Settings().miscStyles.forenameCaseConversion,
                                                         document->Settings().miscStyles.surnameCaseConversion)));
    }
    // John's parents and Thomas's father, named in the prose, are reached on
    // this page; nothing leads to a record page.
    QSet<QString> fragments;
    for (const QString &link : RmTest::InProgramLinks(page)) {
        // While the report is shown as a page of several persons, names link within the page; a
        // single link with a record address would lead out of it.
        QVERIFY2(!link.contains(QLatin1String("REC")), qPrintable(link));
        if (link.contains(QLatin1Char('#')))
            fragments.insert(link.section(QLatin1Char('#'), 1));
    }
    QVERIFY(fragments.contains(QStringLiteral("r1")));
    QVERIFY(fragments.contains(QStringLiteral("r2")));
    QVERIFY(fragments.contains(QStringLiteral("r3")));
    // Rendering leaves this mode set on the document, where later links are made by it. Parsing
    // the path of the next page clears it.
    QVERIFY(document->reportPage);
    // The next page ends the mode.
    QVERIFY(document->ParsePagePath(QStringLiteral("/index")));
    QVERIFY(!document->reportPage);
}

void TestReportPage::singlePersonKeepsRecordLinks()
{
    const auto document = family4gen();
    // One generation gives one listing, and a list of one person does not enter the report page
    // mode, so names keep their links to record pages.
    const QString page = reportPage(*document, reportOf(QStringLiteral("type=4 id=I1 ngens=1 kind=2")));
    QVERIFY(!document->reportPage);
    RmTest::PageText text(page.mid(page.indexOf(QLatin1String("<html"))));
    QCOMPARE(text.error, QString());
    // No person heading, no anchors: the page title names the report.
    QVERIFY(text.ByTag(QStringLiteral("h3")).isEmpty());
    QVERIFY(text.ById(QStringLiteral("r0")).isEmpty());
    // The children's prose names their mother, linked to her record page.
    QVERIFY(RmTest::InProgramLinks(page).contains(QStringLiteral("myp://myp/REC_bid_I2_")));
}

void TestReportPage::singlePageExport_data()
{
    QTest::addColumn<bool>("webExport");
    QTest::addColumn<bool>("selfContained");
    QTest::addColumn<bool>("singlePage");
    QTest::newRow("on screen") << false << true << false;
    QTest::newRow("web site") << true << false << false;
    QTest::newRow("one self-contained page") << true << true << true;
}

// Only a self-contained web page of the report enters single-page mode, and
// the next page leaves it.
void TestReportPage::singlePageExport()
{
    QFETCH(bool, webExport);
    QFETCH(bool, selfContained);
    QFETCH(bool, singlePage);
    const auto document = family4gen();
    // Both options must be set before the page is rendered, because the mode is chosen while the
    // page is made.
    document->webExport = webExport;
    document->webExportOptions.selfContained = selfContained;
    reportPage(*document, reportOf(QStringLiteral("type=2 id=I11 ngens=2")));
    // The mode can be read here because it stays on the document after rendering, until the next
    // path is parsed.
    QCOMPARE(document->selfContainedReport, singlePage);
    QVERIFY(document->ParsePagePath(QStringLiteral("/index")));
    QVERIFY(!document->selfContainedReport);
}

void TestReportPage::compactSections()
{
    const auto document = family4gen();
    // Chronology, details and the picture are asked for on purpose: the compact form leaves them
    // out, which the checks for missing headings below rely on.
    const QString page = reportPage(*document, reportOf(QStringLiteral("type=4 id=I3 ngens=2 desc=4 kind=1 "
                                                                        "chron=1 details=1 thumb=1")));
    RmTest::PageText text(page.mid(page.indexOf(QLatin1String("<html"))));
    QCOMPARE(text.error, QString());
    // A missing pane gives -1 in place of an index, and the check after it stops the test before
    // the index is used.
    const int pane = text.ById(QStringLiteral("i-tabpane")).value(0, -1);
    QVERIFY(pane >= 0);
    // Per person one paragraph, led by the number, and Thomas's children
    // table; no person heading, details, picture or elements.
    QVERIFY(text.Descendants(pane, QStringLiteral("h3")).isEmpty());
    QVERIFY(text.Descendants(pane, QStringLiteral("h4")).isEmpty());
    QVERIFY(!page.contains(QLatin1String("Children of")));
    QVERIFY(!page.contains(QLatin1String("not built")));
    QStringList leads;
    // Only direct children of the pane are read, so the paragraphs inside the children tables do
    // not count as persons. The first word of each is the number with its period, such as "1X.".
    for (int index : text.Children(pane)) {
        const RmTest::PageElement &element = text[index];
        if (element.tag == QLatin1String("p"))
            leads.append(element.text.section(QLatin1Char(' '), 0, 0));
    }
    QCOMPARE(leads.join(QLatin1Char(' ')),
             QStringLiteral("1. 11. 12. 13. 14. 15. 16. 17. 18. 19. 1X. 1A. 1B. 1C."));
    // Thomas's thirteen children, and Edward's two.
    const QList<int> tables = text.Children(pane, QStringLiteral("table"));
    // Edward's children lie beyond the two generations listed, yet his own table shows them: a
    // table depends on the person having children, not on those children being listed.
    QCOMPARE(tables.size(), 2);
    QCOMPARE(text.Descendants(tables.first(), QStringLiteral("tr")).size(), 13);
    QCOMPARE(text.Descendants(tables.last(), QStringLiteral("tr")).size(), 2);
    // Thomas's paragraph sits on his children's table.
    const QList<int> paragraphs = text.Children(pane, QStringLiteral("p"));
    QCOMPARE(text[paragraphs.first()].Style(QStringLiteral("margin-bottom")), QStringLiteral("0"));
    // The second paragraph belongs to a child without children of his own. No table follows it, so
    // it has no margin of its own.
    QCOMPARE(text[paragraphs.at(1)].Style(QStringLiteral("margin-bottom")), QString());
    QVERIFY(text[paragraphs.first()].text.contains(QLatin1String("b.")));
}

void TestReportPage::normalSectionsHeadingsAndChildren()
{
    const auto document = family4gen();
    const QString page = reportPage(*document, reportOf(QStringLiteral("type=4 id=I1 ngens=2 desc=2 kind=2")));
    RmTest::PageText text(page.mid(page.indexOf(QLatin1String("<html"))));
    QCOMPARE(text.error, QString());
    QCOMPARE(textsOf(text, QStringLiteral("h2")), QStringList({"Generation 1", "Generation 2"}));
    const CGedIndiRec *william = RmTest::Indi(*document, QStringLiteral("I1"));
    const QString name = william->FullName(document->Settings().miscStyles.forenameCaseConversion,
                                           document->Settings().miscStyles.surnameCaseConversion);
    const QStringList headings = textsOf(text, QStringLiteral("h3"));
    // The subject and his five children. Their order is I1, I3, I4, I5, I6, I7, which makes index
    // 4 below Alice's heading.
    QCOMPARE(headings.size(), 6);
    QCOMPARE(headings.first(), QStringLiteral("1. ") + name);
    // Alice (I6) has no children, so no number under Register numbering.
    QVERIFY(!headings.at(4).contains(QLatin1Char('.')));
    // The name is escaped because it is searched for in the raw page and not in parsed text.
    QVERIFY(page.contains(CmnHtmlEscape(QStringLiteral("Children of %1:").arg(name))));
    // No one here has events beyond birth and death: their empty events
    // paragraphs leave no empty element.
    for (int index : text.ByTag(QStringLiteral("p")))
        QVERIFY(!text[index].text.trimmed().isEmpty());
    // William's prose comes before his children.
    const int prose = page.indexOf(QLatin1String("Children of"));
    // The search goes backwards from the children's caption to the nearest opening paragraph,
    // which must lie after the first heading.
    QVERIFY(page.lastIndexOf(QLatin1String("<p>"), prose) > page.indexOf(QLatin1String("<h3")));
}

void TestReportPage::childrenTableNumbers_data()
{
    QTest::addColumn<QString>("settings");
    // One item per table row: the person's number, a bar and the roman counter, with '' for an
    // empty cell.
    QTest::addColumn<QString>("firstCells");

    // Thomas's children across his three families: the next ancestor
    // carries his Ahnentafel number, every child a roman counter.
    QTest::newRow("ancestors with children") << "type=3 id=I11 ngens=2 kind=2"
                                             << "1.|i ''|ii ''|iii ''|iv ''|v ''|vi ''|vii ''|viii ''|ix ''|x ''|xi "
                                                "''|xii ''|xiii";
    // Two counts run side by side: the list numbers go on from the subject's 1 to 14, while the
    // roman counter starts anew at i for his children. The "+" marks the one child who has
    // children.
    QTest::newRow("descendants, record") << "type=4 id=I3 ngens=2 desc=3 kind=2"
                                         << "2.|i +3.|ii 4.|iii 5.|iv 6.|v 7.|vi 8.|vii 9.|viii 10.|ix 11.|x 12.|xi "
                                            "13.|xii 14.|xiii";
    // The compact table leaves the roman counter out, and its codes are the same as in the list.
    QTest::newRow("descendants, Henry, compact") << "type=4 id=I3 ngens=2 desc=4 kind=1"
                                                 << "11.|'' 12.|'' 13.|'' 14.|'' 15.|'' 16.|'' 17.|'' 18.|'' 19.|'' "
                                                    "1X.|'' 1A.|'' 1B.|'' 1C.|''";
    // Children beyond the generations asked for have no number.
    QTest::newRow("descendants, register, one generation") << "type=4 id=I3 ngens=1 desc=2 kind=2"
                                                           << "''|i ''|ii ''|iii ''|iv ''|v ''|vi ''|vii ''|viii "
                                                              "''|ix ''|x ''|xi ''|xii ''|xiii";
}

void TestReportPage::childrenTableNumbers()
{
    QFETCH(QString, settings);
    QFETCH(QString, firstCells);
    const auto document = family4gen();
    const QString page = reportPage(*document, reportOf(settings));
    RmTest::PageText text(page.mid(page.indexOf(QLatin1String("<html"))));
    QCOMPARE(text.error, QString());
    // The first table of the page is Thomas's (the first with children).
    const QList<int> tables = text.ByTag(QStringLiteral("table"));
    QVERIFY(!tables.isEmpty());
    QStringList rows;
    for (int row : text.Descendants(tables.first(), QStringLiteral("tr"))) {
        const QList<int> cells = text.Children(row, QStringLiteral("td"));
        // The count is checked before the cells are read by index, since at() needs all four to be
        // there.
        QCOMPARE(cells.size(), 4);
        const auto shown = [&](int cell) {
            const QString value = text[cells.at(cell)].text;
            return value.isEmpty() ? QStringLiteral("''") : value;
        };
        rows.append(shown(0) + QLatin1Char('|') + shown(1));
        QCOMPARE(text[cells.at(0)].Style(QStringLiteral("width")), QStringLiteral("4em"));
        // Each child's own paragraph.
        QVERIFY(!text[cells.at(3)].text.trimmed().isEmpty());
    }
    QCOMPARE(rows.join(QLatin1Char(' ')), firstCells);
}

void TestReportPage::elements_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("lds");
    QTest::addColumn<QStringList>("captions");

    // Captions serve to tell elements apart, so a single element has none.
    QTest::newRow("chronology alone") << "kind=0 chron=1" << false << QStringList();
    // The narrative counts as an element and so brings the chronology its caption, but it gets no
    // caption itself.
    QTest::newRow("chronology and narrative") << "kind=2 chron=1" << false << QStringList{"Chronology"};
    QTest::newRow("chronology and events")
        << "kind=0 chron=1 events=1" << false << QStringList{"Chronology", "Events"};
    // The LDS element counts only while LDS specifics are on.
    QTest::newRow("LDS off") << "kind=0 chron=1 lds=1" << false << QStringList();
    // The same settings as in the row above, with the setting on: the ordinances now count, which
    // makes two elements and gives both a caption.
    QTest::newRow("LDS on") << "kind=0 chron=1 lds=1" << true
                            << QStringList{"Chronology", "LDS Individual Ordinances"};
    // The expected list also fixes the order of the elements on the page, from the chronology to
    // the descendants chart.
    QTest::newRow("everything")
        << "kind=3 chron=1 events=1 attrs=1 lds=1 aschild=1 asspouse=1 pedigree=1 descchart=1" << true
        << QStringList{"Chronology",        "Events",          "Attributes",        "LDS Individual Ordinances",
                       "Family Chart (As A Child)", "Family Chart(s) (As A Spouse)", "Pedigree Chart",
                       "Descendants Chart"};
}

void TestReportPage::elements()
{
    QFETCH(QString, settings);
    QFETCH(bool, lds);
    QFETCH(QStringList, captions);
    const auto document = family4gen();
    RmTest::EditSettings(*document)->miscSettings.enableLdsSpecifics = lds;
    // With one generation there is only one person, so every h4 on the page belongs to his
    // elements. The row's settings are appended and override the common ones.
    const QString page = reportPage(*document, reportOf(QStringLiteral("type=4 id=I1 ngens=1 ") + settings));
    RmTest::PageText text(page.mid(page.indexOf(QLatin1String("<html"))));
    QCOMPARE(text.error, QString());
    QCOMPARE(textsOf(text, QStringLiteral("h4")), captions);
    for (int index : text.ByTag(QStringLiteral("h4")))
        QCOMPARE(text[index].Style(QStringLiteral("clear")), QStringLiteral("both"));
    // With the setting off, the letters must not turn up anywhere on the page, neither as a
    // caption nor in a list of elements.
    if (!lds)
        QVERIFY(!page.contains(QLatin1String("LDS")));
}

void TestReportPage::footnotes_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("none") << 0;
    QTest::newRow("per person") << 1;
    QTest::newRow("combined") << 2;
}

void TestReportPage::footnotes()
{
    QFETCH(int, kind);
    CGedDocument document;
    QCOMPARE(document.Load(QStringLiteral(":/rtm/inbuiltsample/kestrel.ged"), 0, nullptr), QString());
    CReport report = reportOf(QStringLiteral("type=2 id=I50 ngens=3 kind=3 thumb=0"));
    report.footnotesKind = kind;
    const QString page = reportPage(document, report);
    RmTest::PageText text(page.mid(page.indexOf(QLatin1String("<html"))));
    QCOMPARE(text.error, QString());
    const QStringList persons = textsOf(text, QStringLiteral("h3"));
    // Several persons are needed to tell footnotes after each person from one block at the end.
    QVERIFY(persons.size() > 2);
    // The heading level tells the two forms apart: h4 for a block within a person's section, h2
    // for the combined block of the whole report.
    const QStringList small = textsOf(text, QStringLiteral("h4"));
    const QStringList large = textsOf(text, QStringLiteral("h2"));
    const QStringList idValues = RmTest::AttributeValues(page, QStringLiteral("id"));
    QCOMPARE(QSet<QString>(idValues.begin(), idValues.end()).size(), idValues.size());
    switch (kind) {
    case 0:
        QVERIFY(!small.contains(QStringLiteral("Citations")));
        QVERIFY(!large.contains(QStringLiteral("Citations")));
        // The search for marks begins at the pane, so the class names in the part of the page
        // before it do not count.
        QVERIFY(!page.mid(page.indexOf(QLatin1String("id='i-tabpane'"))).contains(QLatin1String("c-fj-")));
        break;
    case 1: {
        // Several blocks, each after its person, their ids told apart.
        QVERIFY(small.count(QStringLiteral("Citations")) > 1);
        QVERIFY(!large.contains(QStringLiteral("Citations")));
        QSet<QString> prefixes;
        // A footnote's id in a person's block is the anchor name, an underscore, then c, n or m
        // with a number, such as "r0_c1". The captured part before the letter tells the persons
        // apart, so equal numbers in two blocks still give different ids.
        static const QRegularExpression footnoteId(QStringLiteral("^(r[0-9]+_)[cnm][0-9]+$"));
        for (const QString &id : idValues) {
            const auto match = footnoteId.match(id);
            if (match.hasMatch())
                prefixes.insert(match.captured(1));
        }
        QVERIFY(prefixes.size() > 1);
        const int firstBlock = page.indexOf(QLatin1String("<h4>Citations</h4>"));
        QVERIFY(firstBlock > page.indexOf(QLatin1String("id='r0'")));
        // The second search starts one character after the first h3 and so finds the second
        // person's heading. The first block has to stand before it, inside the first person's
        // section.
        QVERIFY(firstBlock < page.indexOf(QLatin1String("<h3"), page.indexOf(QLatin1String("<h3")) + 1));
        break;
    }
    default:
        // One block after the last person.
        QCOMPARE(large.count(QStringLiteral("Citations")), 1);
        QVERIFY(!small.contains(QStringLiteral("Citations")));
        // The combined block has to come after the last person's heading, hence the search for the
        // last h3.
        QVERIFY(page.indexOf(QLatin1String("<h2>Citations</h2>")) > page.lastIndexOf(QLatin1String("<h3")));
        break;
    }
}

void TestReportPage::samePageEveryBuild()
{
    CGedDocument document;
    QCOMPARE(document.Load(QStringLiteral(":/rtm/inbuiltsample/kestrel.ged"), 0, nullptr), QString());
    document.SetReports(SampleReports());
    for (int number = 0; number < document.Settings().reports.size(); ++number) {
        const QString path = QStringLiteral("/REPORT_breport_%1_").arg(number);
        const QString first = RmTest::RenderPath(document, path);
        QVERIFY(first.contains(QLatin1String("id='i-tabpane'")));
        // The second rendering starts from what the first left on the document, its mode flags and
        // any collected footnotes included. An equal page shows that none of it leaks into the
        // next build.
        QCOMPARE(RmTest::RenderPath(document, path), first);
    }
}

// The built-in sample gives the subjects of its reports the relatives those
// reports are about: Edmund Lyle four generations of forebears and of
// descendants, Anne Kestrel a pedigree on both sides.
void TestReportPage::sampleReportsShowTheirPeople_data()
{
    QTest::addColumn<int>("number");    // from 1, as on the Report menu
    QTest::addColumn<int>("listed");    // at least this many listings
    QTest::addColumn<int>("headings");  // generation headings, -1 for any
    QTest::addColumn<QStringList>("names"); // each on the page
    const QStringList parents{"Richard", "Margery"};
    QTest::newRow("1 ancestors, all details")
        << 1 << 9 << 4 << QStringList{"Richard", "Margery", "John", "Agnes", "William", "Alice", "Robert", "Joan"};
    QTest::newRow("2 ancestors, compact") << 2 << 9 << 4 << QStringList{"Robert", "Joan"};
    // A chart report lists just its subject and draws the relatives in the chart, so the list is
    // short and the names are looked for on the page.
    QTest::newRow("3 descendant chart") << 3 << 1 << -1 << QStringList{"Judith"};
    QTest::newRow("5 family as a child") << 5 << 1 << -1 << (parents + QStringList{"Susanna"});
    QTest::newRow("6 immediate family") << 6 << 2 << -1 << QStringList{"Judith"};
    QTest::newRow("7 descendants") << 7 << 12 << 4 << QStringList{"Judith", "Thomas", "Mercy", "William"};
    QTest::newRow("8 pedigree of Anne Kestrel") << 8 << 1 << -1
                                                << QStringList{"Thomas", "Hannah", "Ambrose", "Judith", "Samuel", "Mary"};
    QTest::newRow("11 all details and charts") << 11 << 1 << -1 << parents;
}

void TestReportPage::sampleReportsShowTheirPeople()
{
    QFETCH(int, number);
    QFETCH(int, listed);
    QFETCH(int, headings);
    QFETCH(QStringList, names);
    CGedDocument document;
    QCOMPARE(document.Load(QStringLiteral(":/rtm/inbuiltsample/kestrel.ged"), 0, nullptr), QString());
    document.SetReports(SampleReports());
    // The rows count from 1 and the list from 0; the page path further down needs the same step.
    const CReport report = ReportsOf(document.Settings().reports).at(number - 1);
    auto *subject = static_cast<CGedIndiRec *>(document.FindRecord(report.id, GedRecType::Indi));
    QVERIFY(subject);

    const CGedReportPersonList list = BuildReportPersonList(&document, report, subject);
    // The number is a lower limit, so the sample may gain relatives without breaking the row.
    QVERIFY2(list.entries.size() >= listed, qPrintable(QString::number(list.entries.size())));
    if (headings >= 0) {
        QStringList seen;
        for (const CGedReportEntry &entry : list.entries) {
            if (!entry.heading.isEmpty())
                seen << entry.heading;
        }
        QCOMPARE(seen.size(), headings);
    }
    const QString page = RmTest::RenderPath(document, QStringLiteral("/REPORT_breport_%1_").arg(number - 1));
    for (const QString &name : names)
        QVERIFY2(page.contains(name), qPrintable(name));
}

void TestReportPage::everyReportTypeOverRealFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("sample") << QStringLiteral(":/rtm/inbuiltsample/kestrel.ged");
    QTest::newRow("family4gen") << RmTest::dataPath(QStringLiteral("family4gen.ged"));
    QTest::newRow("facts") << RmTest::dataPath(QStringLiteral("charts/facts.ged"));
    QTest::newRow("names_places") << RmTest::dataPath(QStringLiteral("names_places.ged"));
    // Without the shared folder only the four rows above run, which is a smaller test and not a
    // failure.
    const QString shared = RmTest::sharedPath(QStringLiteral("gedcom"));
    if (shared.isEmpty())
        return;
    // A directory listing does not go into subfolders, so the malformed files are named as a
    // folder of their own. The folder's name in the row name keeps files of equal name apart.
    for (const QString &folder : {shared, shared + QStringLiteral("/malformed")}) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.ged"), QStringLiteral("*.GED")}, QDir::Files))
            QTest::newRow(qPrintable(dir.dirName() + QLatin1Char('/') + name)) << dir.filePath(name);
    }
}

// Every report type, deep, with every element and footnote kind, from the
// first and the last individual of the file: each page builds, reads as
// markup and holds each id once.
void TestReportPage::everyReportTypeOverRealFiles()
{
    QFETCH(QString, path);
    CGedDocument document;
    // Some of the malformed files may be refused by the loader. They are skipped, since this test
    // is about pages of files that do load.
    if (!document.Load(path, 0, nullptr).isEmpty())
        QSKIP("the file does not load");
    RmTest::EditSettings(document)->miscSettings.enableLdsSpecifics = true;
    QString first;
    QString last;
    for (const CGedRec *record : document.Records()) {
        // The last one is overwritten at each individual, so after the loop the two ids are the
        // ends of the file's order. With a single individual they are the same.
        if (record->Type() == GedRecType::Indi) {
            if (first.isEmpty())
                first = record->Xref();
            last = record->Xref();
        }
    }
    // Tagging the two gives the type=1 report people to list.
    document.tagSet.insert(first, true);
    document.tagSet.insert(last, true);
    const bool large = document.Records().size() > 1000;
    // Together the settings cover types 0 to 4, narrative kinds 1 to 3 and several numberings,
    // with 99 generations so that the walk goes as deep as the file allows. The costly extras are
    // all asked for in the type=1 report, which has at most two persons.
    const QStringList reports = {
        // Everyone: compact on a large file, where a full narrative of every
        // person is the bench's work, not a test's.
        QStringLiteral("type=0 other=1 footnotes=1 kind=%1").arg(large ? 1 : 2),
        QStringLiteral("type=1 ordering=2 kind=3 chron=1 events=1 attrs=1 lds=1 aschild=1 asspouse=1 pedigree=1 "
                       "descchart=1 details=1"),
        QStringLiteral("type=2 id=%1 ngens=99 kind=3 footnotes=1 chron=1 aschild=1").arg(last),
        QStringLiteral("type=3 id=%1 ngens=99 kind=1 ordering=1").arg(last),
        QStringLiteral("type=4 id=%1 ngens=99 desc=4 kind=2 footnotes=0 asspouse=1").arg(first),
        QStringLiteral("type=4 id=%1 ngens=99 desc=7 kind=1 ordering=3").arg(first),
        QStringLiteral("type=4 id=%1 ngens=99 desc=3 kind=3").arg(last),
    };
    for (const QString &settings : reports) {
        const CReport report = reportOf(settings);
        // All reports run one after another on the same document, so each page is also built on
        // the state its predecessor left.
        const QString page = reportPage(document, report);
        // The closing tag shows that the page was built to its end. The settings go into each
        // failure message, because one data row covers seven reports.
        QVERIFY2(page.contains(QLatin1String("</html>")), qPrintable(settings));
        RmTest::PageText text(page.mid(page.indexOf(QLatin1String("<html"))));
        QVERIFY2(text.error.isEmpty(), qPrintable(settings + QStringLiteral(": ") + text.error));
        const QStringList idValues = RmTest::AttributeValues(page, QStringLiteral("id"));
        QVERIFY2(QSet<QString>(idValues.begin(), idValues.end()).size() == idValues.size(), qPrintable(settings));
    }
}

RM_TEST(TestReportPage);
#include "tst_reportpage.moc"
