// Derived data of individuals and families: sex, links and their orders,
// natural parents, key dates and places, life spans and the sorted lists.
#include "gedcom/gedlinks.h"
#include "model/gedrecordlinks.h"
#include "model/gedsortpredicates.h"
#include "model/gedsourrec.h"
#include "model/gedsubmrec.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/testsupport.h"
#include "tests/support/settingsedit.h"

#include <algorithm>

using RmTest::DocumentOfLines;
using RmTest::Fam;
using RmTest::IdsOf;
using RmTest::Indi;

namespace {

// "TAG year" of a key date and its event, "-" for none.
QString KeyDateText(const CGedDateValue &value, const CGedEventDetail *event)
{
    // An event that comes back without a usable date gets a text of its own. It matches no row, so
    // a lookup that hands out such an event fails the test instead of passing as "-".
    if (!value.IsComparable())
        return event ? QStringLiteral("no date but an event") : QStringLiteral("-");
    return QStringLiteral("%1 %2").arg(event ? event->tag : QStringLiteral("?")).arg(value.Year(CCmnDate::Gregorian));
}

template <class List>
QString TagsOf(const List &facts)
{
    // Works for any list of pointers to something with a tag, so the same helper serves facts of
    // different classes. An empty list gives an empty text.
    QStringList tags;
    for (const auto *fact : facts)
        tags.append(fact->tag);
    return tags.join(QLatin1Char(','));
}

} // namespace

// Checks what individuals and families work out from their raw records: sex, links to families,
// natural parents, key dates and places, life spans and sorted lists. Most tests build a small
// document from lines parted by semicolons, change its settings where needed and then ask a
// record. Several results depend on the settings, so these are set before the first question,
// except in the tests that change them afterwards to see that old answers are dropped.
class TestGedDerived : public QObject
{
    Q_OBJECT

private slots:
    void sex_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("sex");

        QTest::newRow("M") << "1 SEX M" << "M";
        QTest::newRow("lower-case f") << "1 SEX f" << "F";
        // Just the single letter counts, in either case; a whole word is treated like an unknown
        // sex, so neither IsMale() nor IsFemale() holds.
        QTest::newRow("word") << "1 SEX Male" << "-";
        QTest::newRow("U") << "1 SEX U" << "-";
        QTest::newRow("empty") << "1 SEX" << "-";
        QTest::newRow("none") << "1 NAME A" << "-";
    }
    void sex()
    {
        QFETCH(QString, lines);
        QFETCH(QString, sex);
        auto document = DocumentOfLines("0 @I1@ INDI;" + lines);
        const CGedIndiRec *person = Indi(*document, "I1");
        // Neither may hold, but never both; the comparison below asks IsMale() first and would
        // hide a person who is both.
        QVERIFY(!(person->IsMale() && person->IsFemale()));
        QCOMPARE(person->IsMale() ? "M" : person->IsFemale() ? "F" : "-", sex);
    }

    // F1 is married in 1800 and F2 in 1810, so the links sort F1, F2.
    void naturalParents_data()
    {
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("natural");
        QTest::addColumn<QString>("headings"); // per link: family=heading=pedigree word

        // The links stand in the record as F2, F1 but come out as F1, F2, by marriage date. The
        // adopted link cannot be the natural one, so the plain link is.
        QTest::newRow("adopted and plain") << "1 FAMC @F2@;1 FAMC @F1@;2 PEDI adopted" << "F2"
                                           << "F1=Adoptive Parents=Adopted|F2=Birth Parents=";
        // With a single link the heading is plain "Parents"; "Birth Parents" appears when there
        // are other families to tell it from.
        QTest::newRow("one birth link") << "1 FAMC @F1@;2 PEDI BIRTH" << "F1" << "F1=Parents=";
        // Both links say birth, in different case. The later one is taken, and the other is headed
        // as "Other Parents" with its value, though its pedigree word stays empty as for any birth
        // link.
        QTest::newRow("later birth link wins") << "1 FAMC @F1@;2 PEDI birth;1 FAMC @F2@;2 PEDI BIRTH" << "F2"
                                               << "F1=Other Parents ('birth')=|F2=Birth Parents=";
        // First means first in sorted order: F2 leads in the record, but F1 has the earlier
        // marriage and is chosen. Values other than the known ones are shown in quotes.
        QTest::newRow("first other value") << "1 FAMC @F2@;2 PEDI guardian;1 FAMC @F1@;2 PEDI step" << "F1"
                                           << "F1=Birth Parents='step'|F2=Other Parents ('guardian')='guardian'";
        QTest::newRow("plain link beats other value")
            << "1 FAMC @F1@;2 PEDI step;1 FAMC @F2@" << "F2"
            << "F1=Other Parents ('step')='step'|F2=Birth Parents=";
        QTest::newRow("only adopted") << "1 FAMC @F1@;2 PEDI ADOPTED" << "" << "F1=Adoptive Parents=Adopted";
        QTest::newRow("foster and sealing") << "1 FAMC @F1@;2 PEDI Foster;1 FAMC @F2@;2 PEDI sealing" << ""
                                            << "F1=Foster Parents=Fostered|F2=Sealing Parents=Sealed";
        // I2 exists but is no family, and F9 does not exist. Both links vanish, leaving no natural
        // family and no headings.
        QTest::newRow("link to an individual dropped") << "1 FAMC @I2@;1 FAMC @F9@" << "" << "";
    }
    void naturalParents()
    {
        QFETCH(QString, links);
        QFETCH(QString, natural);
        QFETCH(QString, headings);
        // The row's lines continue the I1 record, and the separator after them closes it. Both
        // families list I1 as a child in every row, so the differences between rows come from I1's
        // own FAMC links.
        auto document = DocumentOfLines("0 @I1@ INDI;" + links +
                                        ";0 @I2@ INDI;0 @F1@ FAM;1 CHIL @I1@;1 MARR;2 DATE 1800;"
                                        "0 @F2@ FAM;1 CHIL @I1@;1 MARR;2 DATE 1810");
        const CGedIndiRec *person = Indi(*document, "I1");
        // May be null, as when the links are all adoptive, foster or sealing ones; the rows write
        // that as an empty id.
        const CGedFamRec *family = person->ComputeParentFamilies();
        QCOMPARE(family ? family->Xref() : QString(), natural);
        QStringList texts;
        for (const CGedChildFamilyEntry &entry : person->ChildFamilyLinks())
            texts.append(QStringList{entry.first->Xref(), person->ParentsHeading(entry.first, entry.second),
                                     entry.first->ChildPedigreeWord(person)}
                             .join(QLatin1Char('=')));
        QCOMPARE(texts.join(QLatin1Char('|')), headings);
    }

    // Key dates: lenient | strict, each "TAG year" of the chosen event.
    void keyDates_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("alternates");
        QTest::addColumn<bool>("lds");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("death");

        const QString start = "CHR,BAPM,BAPL";
        QTest::newRow("birth and death") << "1 BIRT;2 DATE 1820;1 DEAT;2 DATE 1890" << start << false
                                         << "BIRT 1820|BIRT 1820" << "DEAT 1890|DEAT 1890";
        // Strict accepts the birth itself and nothing else, hence "-" on the right. Lenient goes
        // through the listed alternates and takes the earliest, 1819, not the first in the record
        // or in the setting.
        QTest::newRow("earliest listed event") << "1 CHR;2 DATE 1820;1 BAPM;2 DATE 1819" << start << false
                                               << "BAPM 1819|-" << "-|-";
        QTest::newRow("text-only birth") << "1 BIRT;2 DATE (unknown);1 CHR;2 DATE 1820" << start << false
                                         << "CHR 1820|-" << "-|-";
        // A birth without a date does not block the alternates, and the strict search does not
        // hand out the dateless event either: "-" stands for no date and no event.
        QTest::newRow("birth without date") << "1 BIRT;2 PLAC X;1 CHR;2 DATE 1820" << start << false
                                            << "CHR 1820|-" << "-|-";
        // The alternates are not compared with the birth at all. Once the birth has a date, 1810
        // stands although the christening says 1800.
        QTest::newRow("main beats earlier alternate") << "1 CHR;2 DATE 1800;1 BIRT;2 DATE 1810" << start << false
                                                      << "BIRT 1810|BIRT 1810" << "-|-";
        // The setting is split at the commas without trimming, so the second entry is " BAPM" with
        // its blank and equals no tag.
        QTest::newRow("blank after comma never matches") << "1 BAPM;2 DATE 1819" << "CHR, BAPM" << false
                                                         << "-|-" << "-|-";
        QTest::newRow("burial for death") << "1 BURI;2 DATE 1901;1 CREM;2 DATE 1900" << start << false
                                          << "-|-" << "CREM 1900|-";
        // The ordinance needs both conditions, LDS data switched on and BAPL in the list; each of
        // the next two rows takes one of them away.
        QTest::newRow("baptism ordinance with LDS data")
            << "1 BAPL;2 DATE 1830;1 OCCU Smith" << start << true << "BAPL 1830|-" << "-|-";
        QTest::newRow("baptism ordinance without LDS data")
            << "1 BAPL;2 DATE 1830" << start << false << "-|-" << "-|-";
        QTest::newRow("baptism ordinance not listed") << "1 BAPL;2 DATE 1830" << "CHR" << true << "-|-" << "-|-";
    }
    void keyDates()
    {
        QFETCH(QString, events);
        QFETCH(QString, alternates);
        QFETCH(bool, lds);
        QFETCH(QString, birth);
        QFETCH(QString, death);
        auto document = DocumentOfLines("0 @I1@ INDI;" + events);
        RmTest::EditSettings(*document)->miscSettings.lifeStartAlternateEvents = alternates;
        RmTest::EditSettings(*document)->miscSettings.enableLdsSpecifics = lds;
        const CGedIndiRec *person = Indi(*document, "I1");
        const CGedEventDetail *lenientEvent = nullptr;
        const CGedEventDetail *strictEvent = nullptr;
        // The first argument is the strict flag. The event comes back through the pointer, so that
        // the tag shows which event supplied the date.
        const CGedDateValue lenient = person->LifeStartDate(false, &lenientEvent);
        const CGedDateValue strict = person->LifeStartDate(true, &strictEvent);
        QCOMPARE(KeyDateText(lenient, lenientEvent) + "|" + KeyDateText(strict, strictEvent), birth);
        // The event pointers are reused and still hold the results for birth. A search that finds
        // nothing must set them to null; otherwise a row expecting "-" for death would read as an
        // event without a date.
        const CGedDateValue end = person->LifeEndDate(false, &lenientEvent);
        const CGedDateValue strictEnd = person->LifeEndDate(true, &strictEvent);
        QCOMPARE(KeyDateText(end, lenientEvent) + "|" + KeyDateText(strictEnd, strictEvent), death);
    }

    void familyStart_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("place"); // lenient | strict, style 4

        QTest::newRow("marriage") << "1 MARR;2 DATE 1850;2 PLAC leeds, uk" << "MARR 1850|MARR 1850"
                                  << "Leeds, UK|Leeds, UK";
        // Date and place are searched separately. The marriage has a place but no date, so the
        // lenient date falls back on the banns of 1849 while the place stays Hull, not York.
        QTest::newRow("banns for marriage") << "1 MARB;2 DATE 1849;2 PLAC york;1 MARR;2 PLAC hull"
                                            << "MARB 1849|-" << "Hull|Hull";
        // The reverse case: the marriage supplies the date but has no place, so the place comes
        // from the engagement. Strict keeps to the marriage and gives an empty place.
        QTest::newRow("place and date from different events")
            << "1 ENGA;2 PLAC york;2 DATE 1848;1 MARR;2 DATE 1850" << "MARR 1850|MARR 1850" << "York|";
        // A PLAC line without a value counts as no place, and the search goes on to the next
        // event.
        QTest::newRow("empty place skipped") << "1 MARR;2 PLAC ;2 DATE 1850;1 MARL;2 PLAC ely"
                                             << "MARR 1850|MARR 1850" << "Ely|";
    }
    void familyStart()
    {
        QFETCH(QString, events);
        QFETCH(QString, date);
        QFETCH(QString, place);
        auto document = DocumentOfLines("0 @F1@ FAM;" + events);
        const CGedFamRec *family = Fam(*document, "F1");
        const CGedEventDetail *lenientEvent = nullptr;
        const CGedEventDetail *strictEvent = nullptr;
        const CGedDateValue lenient = family->FamilyStartDate(false, &lenientEvent);
        const CGedDateValue strict = family->FamilyStartDate(true, &strictEvent);
        QCOMPARE(KeyDateText(lenient, lenientEvent) + "|" + KeyDateText(strict, strictEvent), date);
        QCOMPARE(family->FamilyStartPlace(4, false) + "|" + family->FamilyStartPlace(4, true), place);
    }

    void keyPlacesFollowStyleAndSettings()
    {
        // The birth has a date but no place, so the place search has to move on to the alternates.
        // Neither of these has a date, which shows that a place can be taken from an undated
        // event.
        auto document = DocumentOfLines("0 @I1@ INDI;1 BIRT;2 DATE 1820;1 CHR;2 PLAC york;1 BAPM;2 PLAC ely");
        const CGedIndiRec *person = Indi(*document, "I1");
        const CGedEventDetail *event = nullptr;
        QCOMPARE(person->LifeStartPlace(3, false, &event), QStringLiteral("York"));
        QCOMPARE(event->tag, QStringLiteral("CHR"));
        QCOMPARE(person->LifeStartPlace(2, false), QStringLiteral("YORK"));
        // The pointer still holds the christening from the call above, so the null check that
        // follows proves that a search without result clears it.
        QCOMPARE(person->LifeStartPlace(2, true, &event), QString());
        QVERIFY(!event);
        // A new settings snapshot reaches every derived value: handing it
        // over drops what the old one gave.
        RmTest::EditSettings(*document)->miscSettings.lifeStartAlternateEvents = QStringLiteral("BAPM");
        QCOMPARE(person->LifeStartPlace(2, false), QStringLiteral("ELY"));
    }

    void datesFollowSettingsAfterReset()
    {
        auto document = DocumentOfLines("0 @I1@ INDI;1 CHR;2 DATE 1820;1 BAPL;2 DATE 1810");
        CGedIndiRec *person = Indi(*document, "I1");
        const CGedEventDetail *event = nullptr;
        CGedDateValue date = person->LifeStartDate(false, &event);
        // The ordinance is earlier, 1810, but LDS data is not switched on yet, so it is missing
        // both here and from the sorted facts. Asking now also makes the record work out answers
        // that the new settings must then replace.
        QCOMPARE(KeyDateText(date, event), QStringLiteral("CHR 1820"));
        QCOMPARE(TagsOf(person->SortedFacts()), QStringLiteral("CHR"));
        CGedDocumentSettings settings = document->Settings();
        settings.miscSettings.lifeStartAlternateEvents = QStringLiteral("BAPL");
        settings.miscSettings.enableLdsSpecifics = true;
        // The copy is altered first and handed over whole, so both changes take effect together.
        // From here on BAPL is the one listed alternate, and it sorts before CHR by its date.
        document->SetSettings(settings);
        date = person->LifeStartDate(false, &event);
        QCOMPARE(KeyDateText(date, event), QStringLiteral("BAPL 1810"));
        QCOMPARE(TagsOf(person->SortedFacts()), QStringLiteral("BAPL,CHR"));
    }

    void lifeSpan_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("spans"); // concise | full | birth year | death year

        // The year of death is taken from the end of the range, 1895, while the full style writes
        // the range out.
        QTest::newRow("both") << "1 BIRT;2 DATE 1820;1 DEAT;2 DATE BET 1890 AND 1895"
                              << "1820-1895|b. 1820 d. Between 1890 and 1895|1820|1895";
        QTest::newRow("death only") << "1 DEAT;2 DATE 1890" << "-1890|d. 1890||1890";
        QTest::newRow("birth only") << "1 BIRT;2 DATE 1820" << "1820-|b. 1820|1820|";
        // The christening and the burial stand in for birth and death, and the full style still
        // labels them "b." and "d.".
        QTest::newRow("alternates") << "1 CHR;2 DATE 1821;1 BURI;2 DATE 1880" << "1821-1880|b. 1821 d. 1880|1821|1880";
        QTest::newRow("none") << "1 DEAT Y" << "|||";
    }
    void lifeSpan()
    {
        QFETCH(QString, events);
        QFETCH(QString, spans);
        auto document = DocumentOfLines("0 @I1@ INDI;" + events);
        // The optional parts in brackets let a date with just a year print as that year, which the
        // texts expected from the full style rely on.
        RmTest::EditSettings(*document)->miscStyles.dateFormat = QStringLiteral("[[dd/]mm/]yyyy");
        const CGedIndiRec *person = Indi(*document, "I1");
        QCOMPARE(QStringList({person->LifeSpan(1), person->LifeSpan(2), person->LifeSpan(3), person->LifeSpan(4)})
                     .join(QLatin1Char('|')),
                 spans);
        // The styles run from 1 to 4; the numbers on either side give an empty text.
        QCOMPARE(person->LifeSpan(0), QString());
        QCOMPARE(person->LifeSpan(5), QString());
        // Each style is made on its own when first asked, in any order.
        auto again = DocumentOfLines("0 @I1@ INDI;" + events);
        RmTest::EditSettings(*again)->miscStyles.dateFormat = document->Settings().miscStyles.dateFormat;
        const CGedIndiRec *same = Indi(*again, "I1");
        const QStringList byStyle = spans.split(QLatin1Char('|'));
        // The values are picked in the same changed order, 4, 2, 3, 1, so that a style depending
        // on an earlier call would show up as a mismatch.
        QCOMPARE(QStringList({same->LifeSpan(4), same->LifeSpan(2), same->LifeSpan(3), same->LifeSpan(1)}),
                 QStringList({byStyle.at(3), byStyle.at(1), byStyle.at(2), byStyle.at(0)}));
    }

    // The life span in HTML carries the footnote marks of its dating events,
    // the kinds the flags ask for, collected under the path given.
    void lifeSpanHtmlMarks()
    {
        auto document = DocumentOfLines("0 @I1@ INDI;1 BIRT;2 DATE 1820;2 NOTE born at home;1 DEAT;2 DATE 1890;"
                                        "2 SOUR @S1@;0 @S1@ SOUR");
        const CGedIndiRec *person = Indi(*document, "I1");
        document->pageId = QStringLiteral("REC");
        CGedMarkerSet markers;
        // With no flags the HTML equals the plain text and the set stays empty. That also matters
        // for the next call, whose marks have to begin at 1.
        QCOMPARE(person->LifeSpanHtml(1, QStringList(), &markers, 0), person->LifeSpan(1));
        QCOMPARE(markers.notes.entries.size() + markers.citations.entries.size(), 0);

        const QString html = person->LifeSpanHtml(1, {QStringLiteral("Summary")}, &markers, 0x101);
        // The note hangs on the birth and the citation on the death, so each mark stands behind
        // the year of its own event. The two kinds are numbered apart, notes as 1 and citations as
        // i, and the links carry the page id set above.
        QCOMPARE(html, QStringLiteral("1820<sup><span class='c-fj-n'><a href='myp://myp/REC#n1'>1</a></span></sup>-"
                                      "1890<sup><span class='c-fj-s'><a href='myp://myp/REC#c1'>i</a></span></sup>"));
        // The path given by the caller comes first, and the kind of entry is added at its end.
        QCOMPARE(markers.notes.entries.first().path.first().label, QStringLiteral("Summary"));
        QCOMPARE(markers.notes.entries.first().path.last().label, QStringLiteral("Note"));
        // Without a marker set there are no marks.
        QCOMPARE(person->LifeSpanHtml(1, QStringList(), nullptr, 0x101), person->LifeSpan(1));
    }

    // A birth in another calendar gives the year it begins in (a Julian
    // year 1700 ends in January 1701 by the Gregorian reckoning).
    void lifeSpanFirstYear()
    {
        auto document = DocumentOfLines("0 @I1@ INDI;1 BIRT;2 DATE @#DJULIAN@ 1700");
        const CGedIndiRec *person = Indi(*document, "I1");
        // By the Gregorian reckoning this date runs from January 1700 into January 1701. Taking
        // its last year, as is done for a death range, would give 1701 here.
        QCOMPARE(person->LifeSpan(3), QStringLiteral("1700"));
        QCOMPARE(person->LifeSpanHtml(3, QStringList(), nullptr, 0), QStringLiteral("1700"));
    }

    void nameWithLifeSpan_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("text");

        QTest::newRow("none") << 0 << "1 BIRT;2 DATE 1820" << "Ann";
        QTest::newRow("concise") << 1 << "1 BIRT;2 DATE 1820" << "Ann, 1820-";
        QTest::newRow("concise without dates") << 1 << "1 SEX F" << "Ann";
        // The life span is empty in this style because there is no death. The comma is added
        // together with a life span, so none is left hanging after the name.
        QTest::newRow("death year without death") << 4 << "1 BIRT;2 DATE 1820" << "Ann";
    }
    void nameWithLifeSpan()
    {
        QFETCH(int, style);
        QFETCH(QString, events);
        QFETCH(QString, text);
        auto document = DocumentOfLines("0 @I1@ INDI;" + events);
        RmTest::EditSettings(*document)->miscSettings.lifeSpanInIndexTargets = style;
        QCOMPARE(Indi(*document, "I1")->NameWithLifeSpan("Ann"), text);
    }

    void familyLinksAndChildrenInDateOrder()
    {
        auto document = DocumentOfLines(
            "0 @I1@ INDI;1 FAMS @F1@;1 FAMS @F2@;1 FAMS @F9@;1 FAMS @F3@;1 FAMS @F2@;"
            "0 @F1@ FAM;1 HUSB @I1@;1 CHIL @I3@;1 CHIL @I4@;1 CHIL @I5@;1 CHIL @X1@;"
            "0 @F2@ FAM;1 MARR;2 DATE 1850;0 @F3@ FAM;1 ENGA;2 DATE 1840;"
            "0 @I3@ INDI;1 BIRT;2 DATE 1850;0 @I4@ INDI;0 @I5@ INDI;1 CHR;2 DATE 1845");
        const CGedIndiRec *person = Indi(*document, "I1");
        QStringList families;
        for (const CGedSpouseFamilyEntry &entry : person->SpouseFamilyLinks())
            families.append(entry.first->Xref());
        // F3 leads with its engagement of 1840, then F2 of 1850, and the undated F1 comes last. F9
        // does not exist and is dropped, while the doubled link to F2 is kept twice.
        QCOMPARE(families.join(','), QStringLiteral("F3,F2,F2,F1"));
        // I5 has just a christening, but 1845 puts it before the birth of 1850; I4 without a date
        // goes last, and the unknown X1 is left out.
        QCOMPARE(IdsOf(Fam(*document, "F1")->Children()), QStringLiteral("I5,I3,I4"));
        QVERIFY(person->HasIssue());
    }

    void hasIssue_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<bool>("issue");

        QTest::newRow("child") << "0 @I1@ INDI;1 FAMS @F1@;0 @F1@ FAM;1 CHIL @I2@;0 @I2@ INDI" << true;
        // A stated number of children is not enough, nor is a link to a child that is not in the
        // document: a child record has to be found.
        QTest::newRow("only a count") << "0 @I1@ INDI;1 FAMS @F1@;0 @F1@ FAM;1 NCHI 3" << false;
        QTest::newRow("unknown child") << "0 @I1@ INDI;1 FAMS @F1@;0 @F1@ FAM;1 CHIL @I7@" << false;
        // The search starts from the person's own FAMS links. I1 has none, so being named as
        // husband in F1 does not count.
        QTest::newRow("child of a family not own") << "0 @I1@ INDI;0 @F1@ FAM;1 HUSB @I1@;1 CHIL @I1@" << false;
    }
    void hasIssue()
    {
        QFETCH(QString, records);
        QFETCH(bool, issue);
        auto document = DocumentOfLines(records);
        QCOMPARE(Indi(*document, "I1")->HasIssue(), issue);
    }

    void partners()
    {
        auto document = DocumentOfLines("0 @F1@ FAM;1 HUSB @I1@;1 WIFE @F2@;0 @F2@ FAM;1 HUSB @I9@;0 @I1@ INDI");
        const CGedFamRec *first = Fam(*document, "F1");
        // The WIFE link leads to a family record, which is no partner, so the result is null, just
        // as for the missing I9 below.
        QCOMPARE(IdsOf(QList<const CGedRec *>{first->Husband(), first->Wife()}), QStringLiteral("I1,null"));
        QVERIFY(!Fam(*document, "F2")->Husband());
        // The name is used when there is a partner and the name is not empty; if either is
        // lacking, the last argument takes its place.
        QCOMPARE(CGedFamRec::PartnerText(first->Husband(), "", "?"), QStringLiteral("?"));
        QCOMPARE(CGedFamRec::PartnerText(nullptr, "John", "?"), QStringLiteral("?"));
        QCOMPARE(CGedFamRec::PartnerText(first->Husband(), "John", "?"), QStringLiteral("John"));
    }

    void sortedFacts_data()
    {
        QTest::addColumn<QString>("facts");
        QTest::addColumn<QString>("order");

        QTest::newRow("undated last") << "1 BIRT;2 DATE 1820;1 DEAT;1 RESI;2 DATE ABT 1850" << "BIRT,RESI,DEAT";
        // Sorting goes by the start of the range, so 1800 comes before 1805, although the range
        // ends in 1810.
        QTest::newRow("range by its start") << "1 CHR;2 DATE 1805;1 BIRT;2 DATE BET 1800 AND 1810" << "BIRT,CHR";
        QTest::newRow("text-only last") << "1 BURI;2 DATE (after the war);1 DEAT;2 DATE 1900" << "DEAT,BURI";
        // The ordinance has the earlier date but is not listed while LDS data is off;
        // datesFollowSettingsAfterReset() shows it appear once that is switched on.
        QTest::newRow("ordinances left out") << "1 BAPL;2 DATE 1700;1 OCCU;2 DATE 1800" << "OCCU";
    }
    void sortedFacts()
    {
        QFETCH(QString, facts);
        QFETCH(QString, order);
        auto document = DocumentOfLines("0 @I1@ INDI;" + facts);
        QCOMPARE(TagsOf(Indi(*document, "I1")->SortedFacts()), order);
    }

    void sortedTextLists()
    {
        auto document = DocumentOfLines(
            "0 @I1@ INDI;1 ASSO @I2@;2 RELA godfather;1 ASSO @I3@;1 ASSO @I4@;2 RELA Friend;"
            "1 REFN b12;1 REFN A7;1 REFN a3;1 ALIA @I3@;1 ALIA @I2@;1 ALIA @I3@;1 ALIA @F1@;"
            "1 SUBM @U1@;1 SUBM @U2@;1 SUBM @U3@;1 SUBM @U9@;1 ANCI @U2@;1 DESI @U3@;1 DESI @U1@;"
            "0 @I2@ INDI;1 NAME Ann /Zed/;0 @I3@ INDI;1 NAME Bo /Ash/;0 @F1@ FAM;"
            "0 @U1@ SUBM;1 NAME zed;0 @U2@ SUBM;0 @U3@ SUBM;1 NAME Émile;"
            "0 @S1@ SOUR;1 DATA;2 EVEN MARR;2 EVEN birt, deat;1 REPO @R2@;1 REPO;1 REPO @r10@");
        const CGedIndiRec *person = Indi(*document, "I1");
        QStringList relations;
        for (const CGedAssociation *association : person->SortedAssociations())
            relations.append(association->relation ? association->relation->value : QStringLiteral("-"));
        // Upper and lower case are not told apart, and the association without a relation goes
        // last.
        QCOMPARE(relations.join(','), QStringLiteral("Friend,godfather,-"));
        QStringList references;
        for (const CGedUserReference *reference : person->SortedUserReferences())
            references.append(reference->value);
        QCOMPARE(references.join(','), QStringLiteral("a3,A7,b12"));
        // Sorted by name, Ash before Zed. The link given twice stays twice, and the one to the
        // family F1 is dropped.
        QCOMPARE(IdsOf(person->Aliases()), QStringLiteral("I3,I3,I2"));
        // Émile comes before zed, which plain character codes would not give, since É lies beyond
        // z. U2 has no name and goes last; U9 does not exist and is left out.
        QCOMPARE(IdsOf(person->Submitters()), QStringLiteral("U3,U1,U2"));
        QCOMPARE(IdsOf(person->AncestorInterests()), QStringLiteral("U2"));
        QCOMPARE(IdsOf(person->DescendantInterests()), QStringLiteral("U3,U1"));

        const auto *source = dynamic_cast<const CGedSourRec *>(document->FindRecord("S1", 0));
        QStringList events;
        for (const CGedSourceDataEvent *event : source->SortedDataEvents())
            events.append(event->events);
        QCOMPARE(events.join('|'), QStringLiteral("birt, deat|MARR"));
        QStringList repositories;
        for (const CGedRepositoryCitation *citation : source->SortedRepositoryCitations())
            repositories.append(citation->xref.id.isEmpty() ? QStringLiteral("-") : citation->xref.id);
        // The ids sort as text without regard to case, so r10 precedes R2. Neither repository
        // exists in the document, yet both stay listed, because the citations are sorted and not
        // the records; the one without an id goes last.
        QCOMPARE(repositories.join(','), QStringLiteral("r10,R2,-"));
    }

    // Individuals by sort name, families by their partners (a husband
    // compared with a wife where one family has only the one and the other
    // only the other), the other records grouped by tag and, within a tag,
    // in the order of the record table: never by where they sit in memory.
    void recordKindOrder_data()
    {
        QTest::addColumn<bool>("reversed"); // the list handed to the sort
        QTest::newRow("table order") << false;
        QTest::newRow("reversed") << true;
    }
    void recordKindOrder()
    {
        QFETCH(bool, reversed);
        auto document = DocumentOfLines(
            "0 @S1@ SOUR;0 @N2@ NOTE;0 @N1@ NOTE;0 @F3@ FAM;1 HUSB @I3@;1 WIFE @I2@;0 @F2@ FAM;1 HUSB @I2@;"
            "0 @F1@ FAM;1 WIFE @I1@;0 @O1@ OBJE;0 @I3@ INDI;1 NAME Zoe /Zed/;0 @I2@ INDI;1 NAME Mary /Mott/;"
            "0 @I1@ INDI;1 NAME Adam /Abel/");
        QList<const CGedRec *> records;
        for (const CGedRec *record : document->Records())
            records.append(record);
        if (reversed)
            std::reverse(records.begin(), records.end());
        // std::sort does not keep equal entries in place, so the predicate has to settle the table
        // order itself. That is why the notes come out as N2, N1 even from the reversed list.
        std::sort(records.begin(), records.end(), LessByRecordKind);
        // F1 has just a wife, Abel, and F2 just a husband, Mott, so these two are compared across
        // and F1 comes first; F3 follows with its husband Zed. The other records are grouped in
        // the order NOTE, OBJE, SOUR.
        QCOMPARE(IdsOf(records), QStringLiteral("I1,I2,I3,F1,F2,F3,N2,N1,O1,S1"));
    }

    void findRecordValue()
    {
        auto document = DocumentOfLines("0 @I1@ INDI;0 @I2@ INDI");
        const QMap<QString, QString> anchors{{"I1", "a1"}};
        QString out = "kept";
        QVERIFY(!FindRecordValue(anchors, Indi(*document, "I2"), out));
        // A miss leaves the output untouched, so a caller can put a default there beforehand and
        // must look at the return value to tell the cases apart.
        QCOMPARE(out, QStringLiteral("kept"));
        QVERIFY(FindRecordValue(anchors, Indi(*document, "I1"), out));
        QCOMPARE(out, QStringLiteral("a1"));
    }

    // I1's child I2 has I1 again as a child: the walk ends, marking each
    // descendant once, and leaves the unrelated I4 alone.
    void markDescendantsEndsOnLoops()
    {
        auto document = DocumentOfLines("0 @I1@ INDI;1 FAMS @F1@;0 @F1@ FAM;1 CHIL @I2@;"
                                        "0 @I2@ INDI;1 FAMS @F2@;0 @F2@ FAM;1 CHIL @I1@;1 CHIL @I3@;"
                                        "0 @I3@ INDI;0 @I4@ INDI");
        // From I2 the walk reaches I1 and I3 through F2, and from I1 it comes back to I2 through
        // F1. Without a stop at records already marked it would go round for ever.
        Indi(*document, "I2")->MarkDescendants();
        QStringList marked;
        for (const QString id : {"I1", "I2", "I3", "I4"})
            if (Indi(*document, id)->privatize)
                marked.append(id);
        QCOMPARE(marked.join(','), QStringLiteral("I1,I2,I3"));
    }

    // A copy's lists point at its own structures and its own document's
    // records, never at the record it was copied from.
    void copiesStartAfresh()
    {
        auto document = DocumentOfLines("0 @I1@ INDI;1 BIRT;2 DATE 1820;1 FAMS @F1@;0 @F1@ FAM;1 HUSB @I1@");
        const CGedIndiRec *person = Indi(*document, "I1");
        // Both lists are asked for before the copy is made, so that the original already holds
        // them and a copy that took them over would be caught below.
        QCOMPARE(person->SortedEvents().size(), 1);
        QCOMPARE(person->SpouseFamilyLinks().size(), 1);
        // The clone belongs to no document, so nothing else deletes it and the smart pointer owns
        // it.
        std::unique_ptr<CGedIndiRec> copy(static_cast<CGedIndiRec *>(person->Clone()));
        QCOMPARE(copy->SortedEvents().size(), 1);
        // Compares addresses, not contents: an entry pointing into the original would show the
        // same event but dangle once the original is gone.
        QCOMPARE(copy->SortedEvents().first(), &copy->events.at(0));
        // Belonging to no document, the copy resolves no links.
        QVERIFY(copy->SpouseFamilyLinks().isEmpty());
    }
};

RM_TEST(TestGedDerived);
#include "tst_gedderived.moc"
