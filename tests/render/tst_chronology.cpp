// Chronology lists: which facts of a person or family and of their relatives
// enter, under which captions, in which order, and when they are rebuilt.
#include "model/gedchronitem.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "tests/model/gedtestdocument.h"
#include "tests/render/narrativetestsupport.h"
#include "tests/support/pagesupport.h"
#include "tests/support/testsupport.h"

// Loads small GEDCOM documents, for the larger part variants of one three-generation family, asks
// a person or family for its chronology and compares it with literal rows. In the two table-driven
// tests a row carries the records and a settings string; the string is applied to the document
// before the list is built, and rowsOf turns the items into text. The other tests cover links,
// escaping, the reuse of a built list and repeatability. BuildChronology hands out a list that the
// record keeps, so a test must hold its document for as long as it reads the items.
class TestChronology : public QObject
{
    Q_OBJECT

private slots:
    void individualList_data();
    void individualList();
    void familyList_data();
    void familyList();
    void referencesWithoutLinks();
    void captionsLinkTheirRecords();
    void dateTextIsEscaped();
    void resetRebuildsWithNewSettings();
    void sameListEveryBuild();
};

namespace {

// John and Mary with their son Tom; John's parents' family has a dated
// marriage, John and Mary's an undated divorce.
const char kFamily[] = "0 @I1@ INDI;1 NAME John /Smith/;1 SEX M;1 BIRT;2 DATE 1850;1 OCCU Farmer;2 DATE 1870;"
                       "1 FAMC @F0@;1 FAMS @F1@;"
                       "0 @I2@ INDI;1 NAME Mary /Brown/;1 SEX F;1 BIRT;2 DATE 1852;1 DEAT;2 DATE 1900;1 FAMS @F1@;"
                       "0 @I3@ INDI;1 NAME Tom /Smith/;1 SEX M;1 BIRT;2 DATE 1875;1 FAMC @F1@;"
                       "0 @I4@ INDI;1 NAME William /Smith/;1 SEX M;1 FAMS @F0@;"
                       "0 @F0@ FAM;1 HUSB @I4@;1 CHIL @I1@;1 MARR;2 DATE 1849;"
                       "0 @F1@ FAM;1 HUSB @I1@;1 WIFE @I2@;1 CHIL @I3@;1 MARR;2 DATE 1872;1 DIV Y";

// Settings changes, "key=value" joined by "|": the tag lists by short key,
// "children" and "lds" as 0 or 1, "none" clears every list and the
// children items.
template <class Settings>
void applyChronologySettings(CGedDocumentSettings &snapshot, Settings &settings, const QString &changes)
{
    // Changes apply from left to right and later ones win, so "none" has to stand first:
    // "none|cevents=BIRT" clears everything and then selects births, while the reverse order would
    // lose the births. An empty string yields no parts and leaves the document's settings as they
    // are.
    for (const QString &change : changes.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString key = change.section(QLatin1Char('='), 0, 0);
        const QString value = change.section(QLatin1Char('='), 1);
        if (key == QLatin1String("none")) {
            // The assignment drops what the document had, and the clears after it empty the lists
            // whatever a new Settings starts with, so rows with "none" do not depend on defaults.
            settings = Settings();
            settings.includesChildEvents.clear();
            settings.includesChildAttributes.clear();
            settings.includesChildLdsIndividualOrdinances.clear();
            settings.includesSpouseEvents.clear();
            settings.includesSpouseAttributes.clear();
            settings.includesSpouseLdsIndividualOrdinances.clear();
            settings.includesChildren = false;
        } else if (key == QLatin1String("cevents")) {
            settings.includesChildEvents = value;
        } else if (key == QLatin1String("clds")) {
            settings.includesChildLdsIndividualOrdinances = value;
        } else if (key == QLatin1String("sevents")) {
            settings.includesSpouseEvents = value;
        } else if (key == QLatin1String("children")) {
            settings.includesChildren = value == QLatin1String("1");
        } else if (key == QLatin1String("lds")) {
            // This switch lies outside the chronology settings, in a part of the snapshot for the
            // whole document, which is why the function takes the snapshot as well as the settings
            // inside it.
            snapshot.miscSettings.enableLdsSpecifics = value == QLatin1String("1");
        }
    }
}

// Reads the settings string in two passes: the shared function takes the keys that persons and
// families have in common, the loop here the two lists of family events. A key unknown to both
// passes is ignored without a failure, so a misspelt one leaves the settings unchanged.
void applyIndividualSettings(CGedDocument &document, const QString &changes)
{
    CGedDocumentSettings snapshot = document.Settings();
    CIndiChronSettings &settings = snapshot.indiChronSettings;
    // The shared pass has to run first. Its "none" replaces the whole settings object, so with the
    // passes swapped "none|achild=MARR" would set the list and then lose it again.
    applyChronologySettings(snapshot, settings, changes);
    for (const QString &change : changes.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString key = change.section(QLatin1Char('='), 0, 0);
        const QString value = change.section(QLatin1Char('='), 1);
        if (key == QLatin1String("none")) {
            settings.includesEventsFromFamiliesAsAChild.clear();
            settings.includesEventsFromFamiliesAsASpouse.clear();
        } else if (key == QLatin1String("achild")) {
            settings.includesEventsFromFamiliesAsAChild = value;
        } else if (key == QLatin1String("aspouse")) {
            settings.includesEventsFromFamiliesAsASpouse = value;
        }
    }
    document.SetSettings(snapshot);
}

void applyFamilySettings(CGedDocument &document, const QString &changes)
{
    CGedDocumentSettings snapshot = document.Settings();
    applyChronologySettings(snapshot, snapshot.famChronSettings, changes);
    document.SetSettings(snapshot);
}

// "date|kind" per item, the kind as a reader sees it.
template <class Item>
QStringList rowsOf(const QList<Item> &items, const CGedDocument &document)
{
    // An undated item gives a row that starts with the bar, such as "|Event". PlainText reduces
    // both parts to what is read, so these rows say nothing about links or escaping, which have
    // tests of their own.
    QStringList rows;
    for (const Item &item : items)
        rows.append(RmTest::PlainText(item.DateText(&document)) + QLatin1Char('|')
                    + RmTest::PlainText(item.KindText(&document)));
    return rows;
}

} // namespace

void TestChronology::individualList_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("expected");

    const QString family = QLatin1String(kFamily);
    // The empty settings string keeps the document's own settings, so this row also pins down what
    // they select. Tom's birth and the Father item share 1875 and keep the order in which they
    // were added; the undated divorce comes after the dated items.
    QTest::newRow("own facts and every kind of relative, dated first, equal dates in building order")
        << family << "" << "I1"
        << QStringList{"1849|Family Event As Child [Parents]",
                       "1850|Event",
                       "1852|Spouse Event [Spouse]",
                       "1870|Attribute",
                       "1872|Family Event As Spouse [Family]",
                       "1875|Child Event As Father [Tom SMITH]",
                       "1875|Father [Family]",
                       "1900|Spouse Event [Spouse]",
                       "|Family Event As Spouse [Family]"};
    QTest::newRow("a mother's view")
        << family << "achild=|aspouse=" << "I2"
        << QStringList{"1850|Spouse Event [Spouse]", "1852|Event", "1870|Spouse Attribute [Spouse]",
                       "1875|Child Event As Mother [Tom SMITH]", "1875|Mother [Family]", "1900|Event"};

    // A second marriage: captions name the partner of each family.
    QString secondMarriage = QLatin1String(kFamily);
    // The search text runs on into the start of Mary's record because "1 FAMS @F1@;" also stands
    // in Mary's own record, followed there by Tom's. This way John alone gets the second family.
    secondMarriage.replace(QLatin1String("1 FAMS @F1@;0 @I2@"), QLatin1String("1 FAMS @F1@;1 FAMS @F2@;0 @I2@"));
    secondMarriage += QLatin1String(";0 @I5@ INDI;1 NAME Ann /Jones/;1 SEX F;1 FAMS @F2@;"
                                    "0 @F2@ FAM;1 HUSB @I1@;1 WIFE @I5@;1 MARR;2 DATE 1880");
    // With "sevents=BIRT" Mary's birth of 1852 enters but her death of 1900 does not. Ann has no
    // facts, so her name appears only as the partner in the marriage of 1880.
    QTest::newRow("two spouse families name the partners")
        << secondMarriage << "achild=|sevents=BIRT" << "I1"
        << QStringList{"1850|Event",
                       "1852|Spouse Event [Spouse - Mary BROWN]",
                       "1870|Attribute",
                       "1872|Family Event As Spouse [Family] (Spouse Mary BROWN)",
                       "1875|Child Event As Father [Tom SMITH - Mother Mary BROWN]",
                       "1875|Father [Family - Mother Mary BROWN]",
                       "1880|Family Event As Spouse [Family] (Spouse Ann JONES)",
                       "|Family Event As Spouse [Family] (Spouse Mary BROWN)"};

    QString twoParentFamilies = QLatin1String(kFamily);
    twoParentFamilies.replace(QLatin1String("1 FAMC @F0@;"), QLatin1String("1 FAMC @F0@;1 FAMC @F5@;2 PEDI adopted;"));
    twoParentFamilies += QLatin1String(";0 @I6@ INDI;1 NAME George /Green/;1 SEX M;1 FAMS @F5@;"
                                       "0 @F5@ FAM;1 HUSB @I6@;1 CHIL @I1@;1 MARR;2 DATE 1845");
    // "none" clears what comes from relatives; John's own birth and occupation stay. Neither
    // parent family has a wife, hence "Unknown" as the second name, and the PEDI line tells the
    // adoptive parents from the birth parents.
    QTest::newRow("two parent families name the families")
        << twoParentFamilies << "none|achild=MARR" << "I1"
        << QStringList{"1845|Family Event As Child [Adoptive Parents - George GREEN x Unknown]",
                       "1849|Family Event As Child [Birth Parents - William SMITH x Unknown]", "1850|Event",
                       "1870|Attribute"};

    QString adoptedSon = QLatin1String(kFamily);
    adoptedSon.replace(QLatin1String("1 FAMC @F1@;"), QLatin1String("1 FAMC @F1@;2 PEDI adopted;"));
    QTest::newRow("a child's pedigree word")
        << adoptedSon << "none|cevents=BIRT|children=1" << "I1"
        << QStringList{"1850|Event", "1870|Attribute", "1875|Child Event As Father (Adopted) [Tom SMITH]",
                       "1875|Father (Adopted) [Family]"};

    // Mended: a natural comma-and-blank list names every tag in it.
    QString tomDeath = QLatin1String(kFamily);
    tomDeath.replace(QLatin1String("2 DATE 1875;"), QLatin1String("2 DATE 1875;1 DEAT;2 DATE 1950;"));
    // The settings value has a blank before BIRT and another after the comma. Both of Tom's facts
    // are expected, so each tag has to be compared without its surrounding blanks.
    QTest::newRow("tag lists are trimmed")
        << tomDeath << "none|cevents= BIRT, DEAT" << "I1"
        << QStringList{"1850|Event", "1870|Attribute", "1875|Child Event As Father [Tom SMITH]",
                       "1950|Child Event As Father [Tom SMITH]"};

    // The marriage of 1900 and the child exist in the records, so the empty result comes from the
    // cleared settings, not from a lack of relatives' facts.
    QTest::newRow("nothing chosen and nothing of its own")
        << QStringLiteral("0 @I1@ INDI;1 NAME Lone /Person/;1 FAMS @F1@;0 @I2@ INDI;1 FAMC @F1@;"
                          "0 @F1@ FAM;1 HUSB @I1@;1 CHIL @I2@;1 MARR;2 DATE 1900")
        << "none" << "I1" << QStringList{};

    QString ldsFacts = QLatin1String(kFamily);
    ldsFacts.replace(QLatin1String("1 OCCU Farmer;"), QLatin1String("1 BAPL;2 DATE 1858;1 OCCU Farmer;"));
    ldsFacts.replace(QLatin1String("2 DATE 1875;"), QLatin1String("2 DATE 1875;1 CONL;2 DATE 1883;"));
    // John's own ordinance of 1858 is left out although a person's own facts need no tag list: the
    // document-wide switch alone holds it back.
    QTest::newRow("LDS ordinances left out while LDS specifics are off")
        << ldsFacts << "none|lds=0|cevents=BIRT" << "I1"
        << QStringList{"1850|Event", "1870|Attribute", "1875|Child Event As Father [Tom SMITH]"};
    QTest::newRow("LDS ordinances with LDS specifics on")
        << ldsFacts << "none|lds=1|cevents=BIRT|clds=CONL" << "I1"
        << QStringList{"1850|Event", "1858|LDS Individual Ordinance", "1870|Attribute",
                       "1875|Child Event As Father [Tom SMITH]",
                       "1883|Child LDS Individual Ordinance As Father [Tom SMITH]"};

    QString christenedOnly = QLatin1String(kFamily);
    // Tom keeps a birth without a date and gains a christening of 1876. The Father item then
    // stands at 1876, and no child event appears because "none" left the event list empty.
    christenedOnly.replace(QLatin1String("1 BIRT;2 DATE 1875;"), QLatin1String("1 BIRT;1 CHR;2 DATE 1876;"));
    QTest::newRow("a child item takes the child's life-start date")
        << christenedOnly << "none|children=1" << "I1"
        << QStringList{"1850|Event", "1870|Attribute", "1876|Father [Family]"};
}

void TestChronology::individualList()
{
    QFETCH(QString, records);
    QFETCH(QString, settings);
    QFETCH(QString, id);
    QFETCH(QStringList, expected);

    auto document = RmTest::DocumentOfLines(records);
    applyIndividualSettings(*document, settings);
    const CGedIndiRec *person = RmTest::Indi(*document, id);
    // QVERIFY leaves the test on failure, so a wrong id in a row ends here and the null pointer is
    // not used below.
    QVERIFY(person);
    QCOMPARE(rowsOf(person->BuildChronology(), *document), expected);
}

void TestChronology::familyList_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("own events, partners and children")
        << QString::fromLatin1(kFamily) << ""
        << QStringList{"1850|Spouse Event [Husband]", "1852|Spouse Event [Wife]",  "1870|Spouse Attribute [Husband]",
                       "1872|Event",                  "1875|Child Event [Tom SMITH]", "1875|This Family",
                       "1900|Spouse Event [Wife]",    "|Event"};

    QString noHusband = QLatin1String(kFamily);
    // John's record still points to F1 with FAMS; only the family's HUSB line goes. His facts of
    // 1850 and 1870 are not expected any more, so the partners have to come from the family
    // record.
    noHusband.replace(QLatin1String("1 HUSB @I1@;1 WIFE @I2@;"), QLatin1String("1 WIFE @I2@;"));
    QTest::newRow("a family without husband") << noHusband << "children=0|cevents="
                                              << QStringList{"1852|Spouse Event [Wife]", "1872|Event",
                                                             "1900|Spouse Event [Wife]", "|Event"};

    QString adopted = QLatin1String(kFamily);
    adopted.replace(QLatin1String("1 FAMC @F1@;"), QLatin1String("1 FAMC @F1@;2 PEDI adopted;"));
    QTest::newRow("an adopted child") << adopted << "none|cevents=BIRT|children=1"
                                      << QStringList{"1872|Event", "1875|Child Event [Tom SMITH (Adopted)]",
                                                     "1875|This Family (Adopted)", "|Event"};

    QString sealed = QLatin1String(kFamily);
    sealed.replace(QLatin1String("1 DIV Y"), QLatin1String("1 DIV Y;1 SLGS;2 DATE 1890"));
    // The sealing enters by the switch alone, with no list naming it, and is sorted by its date
    // like the marriage, before the undated divorce.
    QTest::newRow("sealings only with LDS specifics on")
        << sealed << "none|lds=1" << QStringList{"1872|Event", "1890|LDS Spouse Sealing", "|Event"};
    QTest::newRow("no sealings with LDS specifics off") << sealed << "none|lds=0" << QStringList{"1872|Event", "|Event"};
}

void TestChronology::familyList()
{
    QFETCH(QString, records);
    QFETCH(QString, settings);
    QFETCH(QStringList, expected);

    auto document = RmTest::DocumentOfLines(records);
    applyFamilySettings(*document, settings);
    const CGedFamRec *family = RmTest::Fam(*document, QStringLiteral("F1"));
    QVERIFY(family);
    QCOMPARE(rowsOf(family->BuildChronology(), *document), expected);
}

// On a self-contained report page a reference that cannot link gives
// nothing, and the caption keeps its plain words.
void TestChronology::referencesWithoutLinks()
{
    auto document = RmTest::DocumentOfLines(QString::fromLatin1(kFamily));
    document->reportPage = true;
    document->selfContainedReport = true;
    const CGedIndiRec *john = RmTest::Indi(*document, QStringLiteral("I1"));
    // "[Parents]", "[Spouse]" and "[Family]" go together with their brackets, while "[Tom SMITH]"
    // stays: the child's name remains as plain text.
    QCOMPARE(rowsOf(john->BuildChronology(), *document),
             (QStringList{"1849|Family Event As Child", "1850|Event", "1852|Spouse Event", "1870|Attribute",
                          "1872|Family Event As Spouse", "1875|Child Event As Father [Tom SMITH]", "1875|Father",
                          "1900|Spouse Event", "|Family Event As Spouse"}));
}

void TestChronology::captionsLinkTheirRecords()
{
    auto document = RmTest::DocumentOfLines(QString::fromLatin1(kFamily));
    const CGedIndiRec *john = RmTest::Indi(*document, QStringLiteral("I1"));
    // The positions below are those of the first individual row: 0 is the parents' marriage, 2
    // Mary's birth, 5 Tom's birth and 6 the Father item. A change to the order or to the default
    // lists moves them.
    const QList<CGedIndiChronItem> &items = john->BuildChronology();
    QCOMPARE(RmTest::AttributeValues(items.at(0).caption, QStringLiteral("href")),
             QStringList{QStringLiteral("myp://myp/REC_bid_F0_")});
    QCOMPARE(RmTest::AttributeValues(items.at(2).caption, QStringLiteral("href")),
             QStringList{QStringLiteral("myp://myp/REC_bid_I2_")});
    // The spouse's fact is marked as the spouse's.
    QVERIFY(items.at(2).relativeIsSpouse);
    QCOMPARE(items.at(2).relative, RmTest::Indi(*document, QStringLiteral("I2")));
    QCOMPARE(items.at(5).relative, RmTest::Indi(*document, QStringLiteral("I3")));
    QVERIFY(!items.at(5).relativeIsSpouse);
    // The two items of 1875 carry Tom in different fields: his birth has him as relative, the
    // Father item as individual with no relative at all.
    QCOMPARE(items.at(6).individual, RmTest::Indi(*document, QStringLiteral("I3")));
    QVERIFY(!items.at(6).relative);
}

void TestChronology::dateTextIsEscaped()
{
    auto document = RmTest::DocumentOfLines(
        QStringLiteral("0 @I1@ INDI;1 BIRT;2 DATE ABT 1850;1 DEAT;2 DATE (after <1900> & before 1910)"));
    const QList<CGedIndiChronItem> &items = RmTest::Indi(*document, QStringLiteral("I1"))->BuildChronology();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).DateText(document.get()), QStringLiteral("About 1850"));
    // The raw text is compared here, without PlainText, which would hide whether "<" and "&" were
    // escaped. The parentheses around the phrase are GEDCOM syntax and do not appear in the
    // output.
    QCOMPARE(items.at(1).DateText(document.get()), QStringLiteral("after &lt;1900&gt; &amp; before 1910"));
}

// A list once built is kept; a new settings snapshot drops it, and the next
// build follows the settings then current.
void TestChronology::resetRebuildsWithNewSettings()
{
    auto document = RmTest::DocumentOfLines(QString::fromLatin1(kFamily));
    const CGedIndiRec *john = RmTest::Indi(*document, QStringLiteral("I1"));
    const QList<CGedIndiChronItem> *built = &john->BuildChronology();
    QCOMPARE(built->size(), 9);
    QCOMPARE(&john->BuildChronology(), built); // kept, not built again
    CGedDocumentSettings settings = document->Settings();
    settings.indiChronSettings.includesChildren = false;
    settings.indiChronSettings.includesSpouseEvents.clear();
    // From here on the pointer "built" must not be read, because the list it points to is dropped.
    document->SetSettings(settings);
    // Six of the nine items remain. Mary's birth and death go with the spouse events, the Father
    // item with includesChildren; Tom's birth stays, because child events are chosen by a list of
    // their own.
    QCOMPARE(rowsOf(john->BuildChronology(), *document),
             (QStringList{"1849|Family Event As Child [Parents]", "1850|Event", "1870|Attribute",
                          "1872|Family Event As Spouse [Family]", "1875|Child Event As Father [Tom SMITH]",
                          "|Family Event As Spouse [Family]"}));
}

void TestChronology::sameListEveryBuild()
{
    const QString path = RmTest::dataPath(QStringLiteral("charts/facts.ged"));
    QStringList first;
    for (int run = 0; run < 2; ++run) {
        CGedDocument document;
        QVERIFY(document.Load(path, 0, nullptr).isEmpty());
        QStringList all;
        for (const CGedRec *record : document.Records()) {
            if (const auto *person = dynamic_cast<const CGedIndiRec *>(record))
                all += rowsOf(person->BuildChronology(), document);
            else if (const auto *family = dynamic_cast<const CGedFamRec *>(record))
                all += rowsOf(family->BuildChronology(), document);
        }
        if (run == 0)
            first = all;
        else
            QCOMPARE(all, first);
    }
    // Two empty results would compare equal, so the size makes sure that lists with real content
    // were compared.
    QVERIFY(first.size() > 50);
}

RM_TEST(TestChronology);
#include "tst_chronology.moc"
