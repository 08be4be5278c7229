// Individual and family narratives and their fact sentences: every part a
// flag word asks for, the compact form, ages, the family's events, and a
// narrative for every record of real files.
//
// Expected texts may hold choices the wording generator makes, resolved in
// reading order against the generator's sequence: "{A|B}" is a pick between
// two variants (A on an even draw), "{~A|B}" a fact's shape draw (A, the
// verb-first shape, on an odd draw); choices nest. "{@N:A|B}" takes the
// page's draw N (from 0) where the prose is made in another order than it
// reads.
#include "gedcom/gedevent.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedreferencelist.h"
#include "render/charts/gednarrativephrases.h"
#include "tests/model/gedtestdocument.h"
#include "tests/render/narrativetestsupport.h"
#include "tests/support/pagetext.h"
#include "tests/support/settingsedit.h"
#include "tests/support/testsupport.h"

#include <QDir>

// The tests share one pattern: seed the document's phrase generator, build a narrative for a flag
// word, strip the markup and compare the plain text. Expected texts with choices are resolved from
// an independent run of the same draw sequence, so a draw added, dropped or moved in the narrative
// code shows up as a changed wording further on.
class TestNarrative : public QObject
{
    Q_OBJECT

private slots:
    void individual_data();
    void individual();
    void ages_data();
    void ages();
    void factSentences_data();
    void factSentences();
    void factsFixture();
    void family_data();
    void family();
    void familyWithoutPartners();
    void partnersFactsEndTheRecursion();
    void sameNarrativeOnEveryBuild();
    void everyRecordOfRealFiles_data();
    void everyRecordOfRealFiles();
};

namespace {

// The brackets mark parts that are left out when a date lacks them: "3 MAY 1850" is told as "3 May
// 1850" and "1848" as "1848". The tests set this format themselves, so the expected texts do not
// hang on the default setting.
const QString kDayMonthYear = QStringLiteral("[[d ]mmm ]yyyy");

// The generator's first draws on a page.
QVector<quint32> pageDraws()
{
    // The table is fixed at 256 draws and resolve reads it with at(), which does not extend it. An
    // expected text that needs more choices than that needs a longer table.
    RmTest::ExpectedDraws draws;
    QVector<quint32> values;
    for (int i = 0; i < 256; ++i)
        values.append(draws.Next());
    return values;
}

// Resolves the choices of an expected text; next counts the draws used.
QString resolve(const QString &text, const QVector<quint32> &draws, int &next)
{
    // Plain characters are copied and each braced group is replaced by one of its two variants.
    // The braces must balance and each group needs a bar; a literal brace cannot be written in an
    // expected text.
    QString out;
    int i = 0;
    while (i < text.size()) {
        if (text.at(i) != QLatin1Char('{')) {
            out += text.at(i++);
            continue;
        }
        // The matching brace and the bar at the top level.
        int depth = 0;
        // Only the first bar at depth 1 divides the group, so the bars of nested choices are
        // passed over. In "{A|{B|C}}" the bar after A counts and the one between B and C is left
        // for the recursive call.
        int bar = -1;
        int end = i;
        for (; end < text.size(); ++end) {
            const QChar c = text.at(end);
            if (c == QLatin1Char('{'))
                ++depth;
            else if (c == QLatin1Char('}') && --depth == 0)
                break;
            else if (c == QLatin1Char('|') && depth == 1 && bar < 0)
                bar = end;
        }
        int start = i + 1;
        // The marks are read in a fixed order, first "~" and then "@", and start moves past each.
        // For the empty group "{~|}" start ends up on the bar, both variants have length zero, and
        // the group adds no text but still uses a draw.
        const bool shape = text.at(start) == QLatin1Char('~');
        if (shape)
            ++start;
        int index = -1;
        if (text.at(start) == QLatin1Char('@')) {
            // "{@1:John|He}" takes draw 1 and leaves next as it was. A text that mixes numbered
            // and plain groups must allow for that, since the plain ones go on counting as if the
            // numbered ones were not there.
            const int colon = text.indexOf(QLatin1Char(':'), start);
            index = text.mid(start + 1, colon - start - 1).toInt();
            start = colon + 1;
        } else {
            // The outer group takes its draw before its variant is resolved, so a choice nested
            // inside gets a later number.
            index = next++;
        }
        const quint32 draw = draws.at(index);
        // The two kinds of choice read the draw the opposite way round. For a draw of 7 a shape
        // group takes its first variant, while a plain group takes its second.
        const bool takeFirst = shape ? (draw & 1) : (draw % 2 == 0);
        // Only the variant taken is resolved further. Choices inside the rejected one use no
        // draws, just as wording that is not produced asks the generator for nothing.
        out += resolve(takeFirst ? text.mid(start, bar - start) : text.mid(bar + 1, end - bar - 1), draws, next);
        i = end + 1;
    }
    return out;
}

// One counter runs through all the texts, so the second paragraph goes on with the draws where the
// first stopped. Resolving each paragraph by itself would start again at draw 0 and give wrong
// variants.
QStringList resolveAll(const QStringList &texts)
{
    const QVector<quint32> draws = pageDraws();
    int next = 0;
    QStringList out;
    for (const QString &text : texts)
        out.append(resolve(text, draws, next));
    return out;
}

// Records are written as GEDCOM lines divided by semicolons. The date format is set before any
// narrative is built, since the sentences take their dates through it.
std::unique_ptr<CGedDocument> documentOf(const QString &records)
{
    auto document = RmTest::DocumentOfLines(records);
    RmTest::EditSettings(*document)->miscStyles.dateFormat = kDayMonthYear;
    return document;
}

// The context holds plain pointers and owns nothing, so the document and the marker set must
// outlive it. Without a second argument the narrative is built with no marker set.
CGedRenderContext contextOf(CGedDocument *document, CGedMarkerSet *markers = nullptr)
{
    CGedRenderContext context;
    context.document = document;
    context.markers = markers;
    return context;
}

// The id must name a person in the document, because the record found is used without a check. The
// paragraphs come back as markup; the callers strip it where they compare text.
QStringList narrativeOf(CGedDocument &document, const QString &id, quint32 flags)
{
    // Each build starts the sequence afresh, which is what makes draw 0 of an expected text the
    // first choice of this narrative. Without it the result would depend on what was built from
    // the document before.
    document.phraseGenerator.SeedForPage();
    QStringList paragraphs;
    RmTest::Indi(document, id)->BuildNarrative(paragraphs, flags, 0, contextOf(&document));
    return paragraphs;
}

// John, his parents William and Mary, his elder sister Tess and younger
// brother Tom; John's
// marriage to Ann with a son and a daughter.
const char kJohn[] = "0 @I1@ INDI;1 NAME John /Smith/;1 SEX M;1 BIRT;2 DATE 3 MAY 1850;2 PLAC Leeds;"
                     "1 FAMC @F1@;1 FAMS @F2@;"
                     "0 @I2@ INDI;1 NAME William /Smith/;1 SEX M;1 FAMS @F1@;"
                     "0 @I3@ INDI;1 NAME Mary /Jones/;1 SEX F;1 FAMS @F1@;"
                     "0 @I4@ INDI;1 NAME Tom /Smith/;1 SEX M;1 BIRT;2 DATE 1852;1 FAMC @F1@;"
                     "0 @I10@ INDI;1 NAME Tess /Smith/;1 SEX F;1 BIRT;2 DATE 1848;1 FAMC @F1@;"
                     "0 @I5@ INDI;1 NAME Ann /Brown/;1 SEX F;1 FAMS @F2@;"
                     "0 @I6@ INDI;1 NAME Harry /Smith/;1 SEX M;1 BIRT;2 DATE 1875;1 FAMC @F2@;"
                     "0 @I7@ INDI;1 NAME Lucy /Smith/;1 SEX F;1 CHR;2 DATE 1877;1 FAMC @F2@;"
                     "0 @F1@ FAM;1 HUSB @I2@;1 WIFE @I3@;1 CHIL @I1@;1 CHIL @I4@;1 CHIL @I10@;"
                     "0 @F2@ FAM;1 HUSB @I1@;1 WIFE @I5@;1 CHIL @I6@;1 CHIL @I7@;1 MARR;2 DATE 1 JUN 1872;2 PLAC York";

// The new lines go between John's birth and his family links. The text searched for must occur
// once only, as replace changes each match; Tom and Tess also have "1 FAMC @F1@;" but no FAMS line
// after it. The lines are passed without a closing semicolon, and further level 0 records have to
// be appended to the result instead.
QString withJohnLines(const QString &lines)
{
    QString records = QLatin1String(kJohn);
    return records.replace(QLatin1String("1 FAMC @F1@;1 FAMS @F2@;"), lines + QLatin1String(";1 FAMC @F1@;1 FAMS @F2@;"));
}

} // namespace

// Each row gives the records, a flag word and the paragraphs expected for I1. Rows that differ in
// few bits are best read as pairs: the word for the joined sentence holds both 0x40 and 0x100, and
// "birth alone" and "parents alone" keep one of them each.
void TestNarrative::individual_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QStringList>("paragraphs");

    const QString john = QLatin1String(kJohn);
    QTest::newRow("parents and birth joined by commas")
        << john << 0x141140u
        << QStringList{"John, eldest son of William SMITH and Mary JONES, was born on 3 May 1850 in Leeds."};
    // The empty string is a paragraph of its own that parts the personal clauses from the
    // families, so it counts in the comparison. Ann is told by the marriage clause, and the
    // children are only counted here.
    QTest::newRow("everything") << john << 0x2u
                                << QStringList{"John SMITH, eldest son of William SMITH and Mary JONES, was born on "
                                               "3 May 1850 in Leeds.",
                                               "",
                                               "On 1 Jun 1872 John married Ann BROWN. One son and one daughter "
                                               "given."};
    QTest::newRow("birth alone") << john << 0x101040u << QStringList{"John SMITH was born on 3 May 1850 in Leeds."};
    // Rank is counted within one sex: Tess, born in 1848, is older than John, but among the sons
    // his 1850 comes before Tom's 1852, which makes him the eldest son.
    QTest::newRow("parents alone")
        << john << 0x101100u << QStringList{"John SMITH was the eldest son of William SMITH and Mary JONES."};
    // Without a birth date John cannot be ranked among the sons, so he is placed among all the
    // children. Tess (1848) and Tom (1852) are dated and go ahead of him, which makes him the 3rd
    // child although the family record lists him first.
    QTest::newRow("both asked, no birth")
        << QString(john).replace(QLatin1String("1 BIRT;2 DATE 3 MAY 1850;2 PLAC Leeds;"), QString()) << 0x101140u
        << QStringList{"John SMITH was the 3rd child of William SMITH and Mary JONES."};
    QTest::newRow("family link after the parents")
        << john << 0x101108u << QStringList{"John SMITH was the eldest son of William SMITH and Mary JONES [Family]."};
    QTest::newRow("reference form") << john << 0x101010u << QStringList{"John SMITH [Details]."};
    QTest::newRow("names as links") << john << 0x001000u << QStringList{"John SMITH."};
    // A name written as a reference in that form ends in the kind link
    // already: it is written once.
    QTest::newRow("reference form, names as links") << john << 0x001010u << QStringList{"John SMITH [Details]."};
    // The burial's subject takes draw 0 and the death's draw 1, although the death reads first,
    // hence the numbered choices. The age is in completed years: from 3 May 1850 to 10 Jan 1920
    // the 70th birthday has not come, so it is 69.
    QTest::newRow("death, cause and burial")
        << withJohnLines("1 DEAT;2 DATE 10 JAN 1920;2 PLAC Leeds;2 CAUS Fever;1 BURI;2 DATE 14 JAN 1920;2 PLAC York")
        << 0x1410C0u
        << QStringList{"John was born on 3 May 1850 in Leeds. {@1:John|He} died on 10 Jan 1920 in Leeds aged 69. "
                       "Cause of death - Fever. {@0:John|He} was buried on 14 Jan 1920 in York."};
    // A cremation with no death record at all adds the remark that the death is not known. The
    // next rows hold the counterpart: any recorded death, even a bare Y, keeps that remark away.
    QTest::newRow("a burial without death")
        << withJohnLines("1 CREM;2 DATE 1920") << 0x141080u
        << QStringList{"John. {John|He} was cremated in 1920 (his death is not known)."};
    // A death the file records without a date is told where it happened,
    // as the spouse's narrative tells it, and a burial never makes a
    // recorded death unknown.
    QTest::newRow("a death without date")
        << withJohnLines("1 DEAT;2 PLAC Gunpowder, Maryland") << 0x141080u
        << QStringList{"John. {John|He} died in Gunpowder, Maryland."};
    // "DEAT Y" says that the death happened and no more, so the sentence ends after the verb, with
    // neither date nor age. The draws are again in reverse, the burial's first.
    QTest::newRow("a death known, and a burial")
        << withJohnLines("1 DEAT Y;1 BURI;2 PLAC York") << 0x141080u
        << QStringList{"John. {@1:John|He} died. {@0:John|He} was buried in York."};
    // Sentences tidy places and addresses: no empty parts, no final period
    // doubled by the sentence's own.
    QTest::newRow("places and addresses tidied")
        << withJohnLines("1 DEAT;2 DATE 1920;2 ADDR 12 High St.;2 PLAC  Leeds ,, Yorkshire. ") << 0x141080u
        << QStringList{"John. {John|He} died in 1920 at 12 High St, in Leeds, Yorkshire aged about 70."};
    // A family with no parent to name gives no sentence.
    QTest::newRow("other parent families")
        << QString(john).replace(QLatin1String("1 FAMS @F2@;"),
                                 QLatin1String("1 FAMS @F2@;1 FAMC @F9@;2 PEDI Adopted;1 FAMC @F8@;2 PEDI foster;"
                                               "1 FAMC @F7@;2 PEDI sealing;1 FAMC @F6@;2 PEDI unsure;1 FAMC @F5@;2 PEDI step;"))
               + ";0 @I9@ INDI;1 NAME George /Green/;1 SEX M;1 FAMS @F9@;1 FAMS @F8@;1 FAMS @F7@;1 FAMS @F5@;"
                 "0 @F9@ FAM;1 HUSB @I9@;0 @F8@ FAM;1 HUSB @I9@;0 @F7@ FAM;1 WIFE @I9@;0 @F6@ FAM;"
                 "0 @F5@ FAM;1 HUSB @I9@"
        << 0x141100u
        << QStringList{"John was the eldest son of William SMITH and Mary JONES. {John|He} was adopted by George GREEN. "
                       "{John|He} was fostered by George GREEN. {John|He} was sealed to George GREEN. {John|He} is "
                       "also associated with, for reasons unknown, George GREEN."};
    // Each further name makes a sentence with its own pick between forename and pronoun, so this
    // row uses draws 0 and 1. The main name uses none.
    QTest::newRow("other names")
        << withJohnLines("1 NAME Jack /Smith/;1 NAME Johnny /Smyth/") << 0x101004u
        << QStringList{"John SMITH.", "{John|He} was also known as Jack SMITH. {John|He} was also known as Johnny SMYTH."};
    QTest::newRow("only the first name without all names")
        << withJohnLines("1 NAME Jack /Smith/") << 0x101000u << QStringList{"John SMITH."};
    // A christening stands in for a missing birth, as with Lucy. The summary says "listed" here,
    // while the marriage clause in the "everything" row says "given".
    QTest::newRow("children summary and sentences")
        << john << 0x310000u
        << QStringList{"One son and one daughter listed. His son Harry was born in 1875. "
                       "His daughter Lucy was christened in 1877."};
    // A child told without a birth is still a sentence of its own.
    QTest::newRow("a child without a birth")
        << QString(john).replace(QLatin1String("1 BIRT;2 DATE 1875;"), QString()) << 0x310000u
        << QStringList{"One son and one daughter listed. His daughter Lucy was christened in 1877. His son Harry."};
    QTest::newRow("no children listed") << QStringLiteral("0 @I1@ INDI;1 NAME Pat /Doe/") << 0x10000u
                                        << QStringList{"No children listed."};
    // The word asks for more than John's record can fill: there is no death and no other fact to
    // tell, and neither leaves a sentence behind. The empty paragraph before the children summary
    // stays.
    QTest::newRow("the Overview tab's word")
        << withJohnLines("1 NAME Jack /Smith/") << 0x13D9CCu
        << QStringList{"John SMITH, eldest son of William SMITH and Mary JONES [Family], was born on 3 May 1850 in Leeds.",
                       "{John|He} was also known as Jack SMITH.", "", "One son and one daughter listed."};
    // This is the word of the "other names" row with 0x801 added. The names then follow in the
    // same paragraph, and since John has no further facts to tell, the part that comes out empty
    // must not leave a second blank.
    QTest::newRow("one paragraph, no double blanks")
        << withJohnLines("1 NAME Jack /Smith/") << 0x101805u
        << QStringList{"John SMITH. {John|He} was also known as Jack SMITH."};
    // A person with no NAME line at all is told as "?", unlike one whose NAME line is empty, who
    // becomes "Unnamed Person" in the rows below.
    QTest::newRow("a person without NAME")
        << QStringLiteral("0 @I1@ INDI;1 SEX F;1 BIRT;2 DATE 1900") << 0x1040u << QStringList{"? was born in 1900."};
    // An empty NAME names no one: the person is unnamed, never a bare ".".
    QTest::newRow("an empty NAME")
        << QStringLiteral("0 @I1@ INDI;1 NAME;1 SEX F;1 BIRT;2 DATE 1900") << 0x1040u
        << QStringList{"Unnamed Person was born in 1900."};
    // The second sentence has no braces because a person without a forename gets the pronoun and
    // no draw is made. The record gives no SEX, and the pronoun expected then is "He".
    QTest::newRow("an empty NAME, plain")
        << QStringLiteral("0 @I1@ INDI;1 NAME;1 NAME Ann /Lee/") << 0x101004u
        << QStringList{"Unnamed Person.", "He was also known as Ann LEE."};
    // The line for F3 is inserted ahead of the one for F2 in John's record, yet Ann is numbered
    // (1): the marriages come by date, 1872 before 1925, not in file order. Harry is listed as a
    // child in both families and is counted in each.
    QTest::newRow("compact: birth, death and families")
        << withJohnLines("1 DEAT;2 DATE 10 JAN 1920;2 PLAC Leeds;1 FAMS @F3@")
               + ";0 @I8@ INDI;1 NAME Kate /Hill/;1 SEX F;1 FAMS @F3@;0 @F3@ FAM;1 HUSB @I1@;1 WIFE @I8@;"
                 "1 MARR;2 DATE 1925;2 PLAC Hull;1 CHIL @I6@"
        << 0x182000u
        << QStringList{"John SMITH, b. 3 May 1850 Leeds; d. 10 Jan 1920 Leeds. Married (1) Ann BROWN 1 Jun 1872 York "
                       "- 2 children; (2) Kate HILL 1925 Hull - 1 child."};
    // A single marriage gets no number, and a family with no children gets no count. The place of
    // the christening follows its address after a comma.
    QTest::newRow("compact: a partner unknown, family links")
        << QStringLiteral("0 @I1@ INDI;1 NAME Pat /Doe/;1 CHR;2 DATE 1900;2 ADDR 1 Main St;2 PLAC Leeds;1 FAMS @F1@;"
                          "0 @F1@ FAM;1 HUSB @I1@")
        << 0x18200Au << QStringList{"Pat DOE, ch. 1900 1 Main St, Leeds. Married (name unknown) [Family]."};
    // Without a birth the "b." part is left out altogether, separator included, and the compact
    // form adds no age.
    QTest::newRow("compact: only a death date")
        << QStringLiteral("0 @I1@ INDI;1 NAME Pat /Doe/;1 DEAT;2 DATE 1900") << 0x180000u
        << QStringList{"Pat DOE, d. 1900."};
    // "DEAT Y" is told as "details unknown" here, where the full sentences say just that he died.
    QTest::newRow("compact: a death without details")
        << QStringLiteral("0 @I1@ INDI;1 NAME Pat /Doe/;1 BIRT;2 DATE 1850;1 DEAT Y") << 0x180000u
        << QStringList{"Pat DOE, b. 1850; d. details unknown."};
    // With nothing but a name the compact form still ends in its full stop.
    QTest::newRow("compact: by first forename, nothing known")
        << QStringLiteral("0 @I1@ INDI;1 NAME Pat /Doe/") << 0x1C0000u << QStringList{"Pat."};
}

void TestNarrative::individual()
{
    QFETCH(QString, records);
    QFETCH(uint, flags);
    QFETCH(QStringList, paragraphs);

    auto document = documentOf(records);
    const QStringList html = narrativeOf(*document, QStringLiteral("I1"), flags);
    // The draws for the expected text come from a sequence made apart from the document's
    // generator, so the two agree only if the narrative made its choices in the expected number
    // and order.
    QCOMPARE(RmTest::PlainTexts(html), resolveAll(paragraphs));
    for (const QString &paragraph : html) {
        // Blanks are checked on the markup itself, because two blanks may not be visible once the
        // text has been stripped. The paragraph is then wrapped in <p> and parsed, which catches
        // tags left open and characters left unescaped.
        QVERIFY2(!paragraph.contains(QLatin1String("  ")), qPrintable(paragraph));
        QVERIFY2(RmTest::PageText(QStringLiteral("<p>") + paragraph + QStringLiteral("</p>")).error.isEmpty(),
                 qPrintable(paragraph));
    }
}

// With two exact dates the age is the number of completed years; when either is a bare year, a
// month or a range, it is the difference of the years with "about" before it. Below three years
// the phrase is "as an infant", with no number and no "about".
void TestNarrative::ages_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("death");
    QTest::addColumn<QString>("age");

    QTest::newRow("a day short of three years") << "3 MAY 1850" << "2 MAY 1853" << "as an infant";
    QTest::newRow("three years to the day") << "3 MAY 1850" << "3 MAY 1853" << "aged 3";
    // 3 Apr 1900 is a month before the 50th birthday, so one is taken off the 50 that the years
    // alone give. The next row, a month after it, keeps the 50.
    QTest::newRow("a month short") << "3 MAY 1850" << "3 APR 1900" << "aged 49";
    QTest::newRow("a month over") << "3 MAY 1850" << "3 JUN 1900" << "aged 50";
    QTest::newRow("about a year of birth") << "ABT 1850" << "1900" << "aged about 50";
    QTest::newRow("a year of birth") << "1850" << "3 MAY 1900" << "aged about 50";
    // A range counts as inexact even when its ends are a day apart, so the age gets "about"
    // although the death date is exact.
    QTest::newRow("a range of birth") << "BET 3 MAY 1850 AND 4 MAY 1850" << "3 MAY 1900" << "aged about 50";
    QTest::newRow("a month of death") << "3 MAY 1850" << "MAY 1900" << "aged about 50";
    QTest::newRow("two approximate years") << "1850" << "1852" << "as an infant";
    // A birth date that is only a phrase cannot be compared, and the sentence then ends after the
    // death date.
    QTest::newRow("no comparable birth") << "(unknown)" << "3 MAY 1900" << "";
}

void TestNarrative::ages()
{
    QFETCH(QString, birth);
    QFETCH(QString, death);
    QFETCH(QString, age);

    // With a surname only, the subject is the pronoun and no draw is made, so the expected
    // sentence can be put together without resolving choices.
    auto document = documentOf(QStringLiteral("0 @I1@ INDI;1 NAME /Doe/;1 SEX M;1 BIRT;2 DATE %1;1 DEAT;2 DATE %2")
                                   .arg(birth, death));
    // The word asks for the death but not the birth. The birth is still read to work out the age,
    // though no clause tells it.
    const QStringList paragraphs = RmTest::PlainTexts(narrativeOf(*document, QStringLiteral("I1"), 0x101080u));
    QCOMPARE(paragraphs.size(), 1);
    // The date wording is taken from the same function the narrative uses, so this test pins down
    // the age alone. For the second row the text ends in "aged 3.".
    const QString deathClause = NarrativeDatePhrase(0, contextOf(document.get()), CGedDateValue(death), false);
    QString expected = QStringLiteral("DOE. He died ") + deathClause;
    if (!age.isEmpty())
        expected += QLatin1Char(' ') + age;
    QCOMPARE(paragraphs.first(), expected + QLatin1Char('.'));
}

// The facts are appended to a person who already has a birth in 1799. "{~|}" in an expected text
// stands for a fact that draws its shape but is not told, while an empty text stands for one that
// draws nothing.
void TestNarrative::factSentences_data()
{
    QTest::addColumn<QString>("facts");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QString>("paragraph");

    const uint events = 0x800;
    // Both values go in with a single arg call, so a percent sign in a verb could not be mistaken
    // for a place marker. For "retired" and "1830" the pair is "He retired in 1830." and "In 1830
    // he retired.".
    auto shapes = [](const QString &verb, const QString &date) {
        return QStringLiteral("{~He %1 in %2.|In %2 he %1.}").arg(verb, date);
    };
    // One row is made from each entry, all dated 1830. The value goes into the GEDCOM line, and
    // the verb is written out with that value already in it.
    const struct
    {
        const char *tag;
        const char *value;
        const char *verb;
    } told[] = {
        {"CHR", "", "was christened"},
        {"ADOP", "", "was adopted"},
        {"BAPM", "", "was baptized"},
        {"BARM", "", "celebrated becoming a Bar Mitzvah"},
        {"BASM", "", "celebrated becoming a Bat Mitzvah"},
        {"BLES", "", "was blessed"},
        {"CHRA", "", "was christened as an adult"},
        {"CONF", "", "was confirmed"},
        {"FCOM", "", "took first communion"},
        {"ORDN", "", "was ordained"},
        {"NATU", "", "was naturalized"},
        {"EMIG", "", "emigrated"},
        {"IMMI", "", "immigrated"},
        {"CENS", "", "was recorded in a census"},
        {"PROB", "", "had probate granted"},
        {"WILL", "", "made a Will"},
        {"GRAD", "", "graduated"},
        {"RETI", "", "retired"},
        {"BURI", "", "was buried"},
        {"CREM", "", "was cremated"},
        {"CAST", "Smith", "was associated with the caste Smith"},
        {"DSCR", "tall and dark", "was described as tall and dark"},
        {"EDUC", "Leeds Grammar School", "was educated at Leeds Grammar School"},
        {"IDNO", "42", "had identity number 42"},
        {"NATI", "English", "was English"},
        {"NCHI", "4", "had 4 children"},
        {"NMR", "1", "is recorded as being married once"},
        {"NMR", "2", "is recorded as being married 2 times"},
        {"OCCU", "Weaver", "was a Weaver"},
        {"PROP", "a mill", "owned a mill"},
        {"RELI", "Methodist", "was Methodist"},
        {"RESI", "", "resided"},
        {"SSN", "123-45-6789", "had Social Security Number 123-45-6789"},
        {"TITL", "Alderman", "held the title of Alderman"},
        {"FACT", "left-handed", "had/was 'left-handed'"},
    };
    // An empty value would leave "1 CHR ;2 DATE 1830", so the blank before the semicolon is taken
    // out. The value is part of the row name because NMR occurs twice, to cover "once" and "2
    // times".
    for (const auto &fact : told) {
        QString value = QLatin1String(fact.value);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(fact.tag, value)))
            << QStringLiteral("1 %1 %2;2 DATE 1830").arg(fact.tag, value).replace(QLatin1String(" ;"), QLatin1String(";"))
            << events << shapes(QLatin1String(fact.verb), QStringLiteral("1830"));
    }

    QTest::newRow("IDNO with TYPE") << "1 IDNO 12345;2 TYPE Army;2 DATE 1870" << events
                                    << shapes("had identity number 12345 (Army)", "1870");
    QTest::newRow("FACT with TYPE") << "1 FACT Tall;2 TYPE Height;2 DATE 1875" << events
                                    << shapes("had/was 'Tall' (Height)", "1875");
    // The continuation line is joined with a blank, so the value reads as part of one sentence and
    // not as two lines.
    QTest::newRow("an attribute value over several lines") << "1 OCCU Farmer;2 CONT and miller;2 DATE 1871" << events
                                                           << shapes("was a Farmer and miller", "1871");
    // The value must be escaped in the markup; after stripping it has to read just as the record
    // gives it, with "<tailor>" still there.
    QTest::newRow("an escaped value") << "1 OCCU Tinker & <tailor>;2 DATE 1871" << events
                                      << shapes("was a Tinker & <tailor>", "1871");
    // With no date there is nothing to put first, so both shapes give the same words. The draw is
    // made all the same.
    QTest::newRow("a place alone reads the same in both shapes")
        << "1 CHR;2 PLAC Leeds" << events << "{~He was christened in Leeds.|He was christened in Leeds.}";
    QTest::newRow("a death other than the death event, with its cause")
        << "1 DEAT;2 PLAC Leeds;2 CAUS Fever" << events << "{~He died (Fever) in Leeds.|He died (Fever) in Leeds.}";
    // A dated death is the person's death event and belongs to the death clause, so the facts
    // neither tell it nor draw for it. In the row above, a death without a date is told as an
    // ordinary fact, with its cause in brackets.
    QTest::newRow("the death event is not told here") << "1 DEAT;2 DATE 1900;2 PLAC Leeds" << events << "";
    QTest::newRow("a second birth") << "1 BIRT;2 DATE 1801" << events << shapes("was born", "1801");
    // Once the word holds 0x40, births belong to the birth clause and even a second one is left
    // out of the facts. The same goes for burial and cremation with 0x80 in the next row, where
    // two facts make two draws.
    QTest::newRow("a second birth under the birth clause") << "1 BIRT;2 DATE 1801"
                                                           << (events | 0x40) << "{~|}";
    QTest::newRow("burial and cremation under the death clause")
        << "1 BURI;2 DATE 1900;1 CREM;2 DATE 1901" << (events | 0x80) << "{~|}{~|}";
    // A lower-case "y" counts as well as "Y". The shape draw comes first and goes unused, since
    // this sentence has one form only.
    QTest::newRow("known without details") << "1 CHR y" << events
                                           << "{~|}He is known to have been christened but there is no further "
                                              "information.";
    QTest::newRow("naturalized without details") << "1 NATU Y" << events
                                                 << "{~|}He is known to have been naturalized but there is no "
                                                    "further information.";
    QTest::newRow("a Y without a known form") << "1 RESI Y" << events << "{~|}";
    // A value alone is not enough: without a date or place the occupation is not told.
    QTest::newRow("an attribute without details") << "1 OCCU Miner" << events << "{~|}";
    QTest::newRow("EVEN is never told") << "1 EVEN Voyage;2 TYPE Travel;2 DATE 1820" << events << "{~|}";
    QTest::newRow("an unknown tag") << "1 _MILT;2 DATE 1820" << events << "{~|}";
    // Here the unused draw matters. EVEN takes draw 0 without a sentence, so the Miner sentence is
    // shaped by draw 1 and the graduation by draw 2; skipping the draw for EVEN would shift both.
    QTest::newRow("one draw per fact, told or not")
        << "1 EVEN;2 DATE 1801;1 OCCU Miner;2 DATE 1802;1 GRAD;2 DATE 1803" << events
        << QString("{~|}") + shapes("was a Miner", "1802") + " " + shapes("graduated", "1803");
    QTest::newRow("LDS ordinances while LDS specifics are off") << "1 BAPL;2 DATE 1835" << events << "";
    // The parents come from the family record the adoption points to, and the word after ADOP is
    // repeated as written. The bracket follows the whole sentence in either shape, after two
    // blanks that belong to the expected text.
    QTest::newRow("adopted by both parents")
        << "1 ADOP;2 DATE 1850;2 FAMC @F9@;3 ADOP BOTH;1 FAMC @F9@;2 PEDI adopted;0 @H@ INDI;1 NAME George /Green/;"
           "1 FAMS @F9@;0 @W@ INDI;1 NAME Jane /Green/;1 FAMS @F9@;0 @F9@ FAM;1 HUSB @H@;1 WIFE @W@"
        << events
        << "{~He was adopted in 1850  (by George GREEN and Jane GREEN (BOTH)).|"
           "In 1850 he was adopted  (by George GREEN and Jane GREEN (BOTH)).}";
    // No record F9 exists here, so there are no names to give and only the ADOP word is left in
    // the brackets.
    QTest::newRow("adopted, the family unknown")
        << "1 ADOP;2 DATE 1850;2 FAMC @F9@;3 ADOP HUSB" << events
        << "{~He was adopted in 1850  ((HUSB)).|In 1850 he was adopted  ((HUSB)).}";
}

void TestNarrative::factSentences()
{
    QFETCH(QString, facts);
    QFETCH(uint, flags);
    QFETCH(QString, paragraph);

    // No forename: every subject is the pronoun, so only the shape draws
    // use the generator. The birth is the birth clause's, so a christening
    // is a fact of its own.
    auto document = documentOf(QStringLiteral("0 @I1@ INDI;1 NAME /Nobody/;1 SEX M;1 BIRT;2 DATE 1799;") + facts);
    const QStringList html = narrativeOf(*document, QStringLiteral("I1"), flags);
    // A paragraph comes back even when no fact is told; for the rows that expect an empty text it
    // has to be present and empty.
    QCOMPARE(html.size(), 1);
    QCOMPARE(RmTest::PlainText(html.first()), resolveAll({paragraph}).first());
}

// Facts of the shared fixture told in order, with LDS specifics on.
void TestNarrative::factsFixture()
{
    CGedDocument document;
    QVERIFY(document.Load(RmTest::dataPath(QStringLiteral("charts/facts.ged")), 0, nullptr).isEmpty());
    RmTest::EditSettings(document)->miscStyles.dateFormat = kDayMonthYear;
    // The LDS ordinances at the end of the verb list are told only with this setting on; with it
    // off they would yield neither a sentence nor a draw. Derived data is reset afterwards, so
    // that nothing worked out under the former settings is used.
    RmTest::EditSettings(document)->miscSettings.enableLdsSpecifics = true;
    document.ResetDerivedData();
    const QStringList paragraphs = RmTest::PlainTexts(narrativeOf(document, QStringLiteral("I11"), 0x8C0u));
    QCOMPARE(paragraphs.size(), 1);
    // Birth, death, burial and cremation are the clauses' own; every other
    // fact but EVEN is told, in date order.
    const QStringList verbs = {"was christened", "was adopted", "was baptized", "celebrated becoming a Bar Mitzvah",
                               "celebrated becoming a Bat Mitzvah", "was blessed", "was christened as an adult",
                               "was confirmed", "took first communion", "was ordained", "was naturalized",
                               "emigrated", "immigrated", "was recorded in a census", "had probate granted",
                               "made a Will", "graduated", "retired", "", "was associated with the caste Smith",
                               "was described as tall and dark", "was educated at Leeds Grammar School",
                               "had identity number 42", "was English", "had 4 children",
                               "is recorded as being married 3 times", "was a Weaver", "owned a mill",
                               "was Methodist", "resided", "had Social Security Number 123-45-6789",
                               "held the title of Alderman", "had/was 'left-handed'",
                               "was baptized into the LDS church", "was confirmed into the LDS church",
                               "was endowed in the LDS church", "was sealed in the LDS church"};
    // This second generator runs in step with the narrative's, one draw per fact. An odd draw
    // means the verb-first shape, the same rule that resolve applies to "~".
    RmTest::ExpectedDraws draws;
    QStringList sentences;
    // The facts of I11 are one year apart, so the year follows from the place in the list. The
    // empty verb is the 19th entry and stands for the EVEN of 1820: it moves both the draw and the
    // year on but adds no sentence, which puts the caste in 1821.
    int year = 1802;
    for (const QString &verb : verbs) {
        const bool verbFirst = draws.Next() & 1;
        if (!verb.isEmpty())
            sentences.append(verbFirst ? QStringLiteral("He %1 in %2.").arg(verb).arg(year)
                                       : QStringLiteral("In %2 he %1.").arg(verb).arg(year));
        ++year;
    }
    QCOMPARE(paragraphs.first(), sentences.join(QLatin1Char(' ')));
}

// The viewpoint is the person whose side the story is told from, and an empty partner is passed on
// as null. The words are taken in turn with draws from 0, as in the tests for individuals.
void TestNarrative::family_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("viewpoint");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QString>("paragraph");

    // From the fixture: two marriages (the first dated tells the date,
    // neither is told again), banns, annulment, divorce; NCHI 0 beside
    // two children.
    QTest::newRow("the family Overview tab's word")
        << "F1" << "I1" << "I2" << 0x430000u
        << "On 1 Jun 1872 John married Mary. They had no children. {John and Mary's|Their} marriage banns were read "
           "in Apr 1872 in Leeds. {John and Mary's|Their} marriage was annulled in 1890. {John and Mary|They} were "
           "divorced in 1895.";
    QTest::newRow("the partner by name, with links")
        << "F1" << "I1" << "I2" << 0x10008u << "On 1 Jun 1872 John married Mary BROWN. They had no children [Family].";
    // A child count that is not a number is repeated as the file has it, "3 or 4", instead of
    // being dropped or read as 3.
    QTest::newRow("a number of children that is not a number")
        << "F2" << "I1" << "I3" << 0x10000u
        << "{John|He} had a partner Ann JONES. They had 3 or 4 children.";
    QTest::newRow("known without details") << "F2" << "I1" << "I3" << 0x20000u
                                           << "{John|He} had a partner Ann JONES. {John and Ann|They} are known to have "
                                              "been engaged but there is no further information.";
    // Walter is not in the fixture file; the test adds him and the family F5 to the text before
    // loading. William is the one child of that family, hence "only child" and not "eldest son".
    QTest::newRow("the partner's parents")
        << "F0" << "I5" << "I4" << 0x4000u << "{Sarah|She} had a family with William SMITH, only child of "
                                              "Walter SMITH.";
    // The two parts of the word give first the count and then a sentence for each child. In the
    // child's sentence only the forename is used.
    QTest::newRow("children counted, children told")
        << "F3" << "I8" << "I9" << 0x210000u << "{George|He} had a family with Jane GREEN. One son given. Thomas "
                                                "was born in 1875 in Leeds.";
    QTest::newRow("a missing partner") << "F4" << "I10" << "" << 0x10000u
                                       << "{Robert|He} had a partner (name unknown). No children given.";
}

void TestNarrative::family()
{
    QFETCH(QString, family);
    QFETCH(QString, viewpoint);
    QFETCH(QString, partner);
    QFETCH(uint, flags);
    QFETCH(QString, paragraph);

    // The fixture is read as text, changed and loaded from memory, so the shared file stays as it
    // is for the other tests.
    CGedDocument document;
    QString fixture;
    {
        QFile file(RmTest::dataPath(QStringLiteral("charts/facts.ged")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        fixture = QString::fromUtf8(file.readAll());
    }
    // Two more families: Sarah's husband William, son of Walter, and a
    // family with one partner only.
    fixture.replace(QLatin1String("1 NAME William /Smith/\n"), QLatin1String("1 NAME William /Smith/\n1 FAMC @F5@\n"));
    // The new records replace the trailer line and bring it back at their end, because TRLR has to
    // close the file. A replace that finds nothing does so silently: if the fixture's wording
    // changed, the rows that use F4 and F5 would fail later and not here.
    fixture.replace(QLatin1String("0 TRLR"), QLatin1String("0 @I20@ INDI\n1 NAME Walter /Smith/\n1 SEX M\n1 FAMS @F5@\n"
                                                           "0 @F5@ FAM\n1 HUSB @I20@\n1 CHIL @I4@\n"
                                                           "0 @F4@ FAM\n1 HUSB @I10@\n0 TRLR"));
    QVERIFY(document.LoadData(fixture.toUtf8(), QStringLiteral("facts.ged"), nullptr).isEmpty());
    RmTest::EditSettings(document)->miscStyles.dateFormat = kDayMonthYear;
    document.phraseGenerator.SeedForPage();
    QStringList paragraphs;
    // F4 has one partner only, so its row passes null for the other person, which the narrative
    // has to tell as "name unknown".
    RmTest::Fam(document, family)
        ->BuildNarrative(paragraphs, flags, 0, contextOf(&document), RmTest::Indi(document, viewpoint),
                         partner.isEmpty() ? nullptr : RmTest::Indi(document, partner), QString(), QString());
    QCOMPARE(paragraphs.size(), 1);
    QCOMPARE(RmTest::PlainText(paragraphs.first()), resolveAll({paragraph}).first());
}

// A family with neither partner is told from the couple alone.
void TestNarrative::familyWithoutPartners()
{
    // With neither partner there is no one to begin a marriage sentence with, so the marriage of
    // 1899 does not appear and the couple is "They" throughout. That also leaves no forename to
    // choose, so the expected text has no braces.
    auto document = documentOf(QStringLiteral("0 @C@ INDI;1 NAME Kit /Doe/;1 BIRT;2 DATE 1900;1 FAMC @F1@;"
                                              "0 @F1@ FAM;1 CHIL @C@;1 NCHI 1;1 DIV;2 DATE 1910;1 MARR;2 DATE 1899"));
    document->phraseGenerator.SeedForPage();
    QStringList paragraphs;
    RmTest::Fam(*document, QStringLiteral("F1"))
        ->BuildNarrative(paragraphs, 0x630000, 0, contextOf(document.get()), nullptr, nullptr, QString(), QString());
    QCOMPARE(RmTest::PlainTexts(paragraphs),
             QStringList{QStringLiteral("They had one child. They were divorced in 1910. Kit was born in 1900.")});
}

// The family narrative tells a partner's facts through the partner's own
// narrative with a word that asks for no families, so the two never call
// each other again, however the families are linked.
void TestNarrative::partnersFactsEndTheRecursion()
{
    // In this file the family links lead back to the same people. If the two narratives did call
    // each other without end, the test would run out of stack instead of failing a comparison; so
    // it checks only that each person gets some text.
    CGedDocument document;
    QVERIFY(document.Load(RmTest::dataPath(QStringLiteral("model/owngrandfather.ged")), 0, nullptr).isEmpty());
    for (CGedRec *record : document.Records()) {
        if (const auto *person = dynamic_cast<const CGedIndiRec *>(record)) {
            QStringList paragraphs;
            person->BuildNarrative(paragraphs, 0x2, 0, contextOf(&document));
            QVERIFY(!paragraphs.isEmpty());
        }
    }
}

// The full narrative is built twice from one document. Between the two builds the test makes sure
// that the generator has moved on, since a narrative without choices would come out the same even
// if it were not seeded again.
void TestNarrative::sameNarrativeOnEveryBuild()
{
    CGedDocument document;
    QVERIFY(document.Load(RmTest::dataPath(QStringLiteral("charts/facts.ged")), 0, nullptr).isEmpty());
    const QStringList first = narrativeOf(document, QStringLiteral("I1"), 0x2);
    // The narrative made choices, so the same page is the same only because
    // every page starts the generator afresh.
    QVERIFY(document.phraseGenerator.w != quint32(CGedPhraseGenerator::PageSeedW));
    QCOMPARE(narrativeOf(document, QStringLiteral("I1"), 0x2), first);
}

void TestNarrative::everyRecordOfRealFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("facts") << RmTest::dataPath(QStringLiteral("charts/facts.ged"));
    QTest::newRow("owngrandfather") << RmTest::dataPath(QStringLiteral("model/owngrandfather.ged"));
    QTest::newRow("collapse") << RmTest::dataPath(QStringLiteral("model/collapse.ged"));
    QTest::newRow("sample") << QStringLiteral(":/rtm/inbuiltsample/kestrel.ged");
    // Without the shared folder only the four rows above are run. File names get their folder in
    // front, so a file of the same name in both folders can be told apart.
    const QString shared = RmTest::sharedPath(QStringLiteral("gedcom"));
    if (shared.isEmpty())
        return;
    for (const QString &folder : {shared, shared + QStringLiteral("/malformed")}) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.ged"), QStringLiteral("*.GED")}, QDir::Files))
            QTest::newRow(qPrintable(dir.dirName() + QLatin1Char('/') + name)) << dir.filePath(name);
    }
}

// Every narrative of every caller's flag word builds, reads as markup and
// comes out the same a second time.
void TestNarrative::everyRecordOfRealFiles()
{
    QFETCH(QString, path);
    CGedDocument document;
    // Some files are malformed on purpose, and one that is refused by the loader has no records to
    // tell. It is skipped, not counted as a failure.
    if (!document.Load(path, 0, nullptr).isEmpty())
        QSKIP("the file does not load");
    RmTest::EditSettings(document)->miscSettings.enableLdsSpecifics = true;
    const quint32 individualWords[] = {0x13D9CC, 0x19C0, 0x18C0, 0x801, 0x2, 0x3, 0x7FFFFF, 0x182008, 0x1D0000};
    // One marker set serves all the records and both runs, so the two runs have to agree even
    // though the second no longer starts with a fresh set.
    CGedMarkerSet markers;
    const CGedRenderContext context = contextOf(&document, &markers);
    // Reading every paragraph back costs more than building it; a large
    // file is read back for one record in twenty.
    const bool large = document.Records().size() > 200;
    int seen = 0;
    int built = 0;
    for (const CGedRec *record : document.Records()) {
        // The counter moves only for large files, where the records 0, 20, 40 and so on are
        // sampled. It counts records of every type, so a sampled one may turn out to be neither a
        // person nor a family.
        const bool sampled = !large || seen++ % 20 == 0;
        QList<QStringList> runs;
        for (int run = 0; run < 2; ++run) {
            // The generator is seeded once per run and not per word. The nine words of a person
            // share one sequence, so a word that drew differently the second time would also
            // change the texts after it.
            document.phraseGenerator.SeedForPage();
            QStringList all;
            if (const auto *person = dynamic_cast<const CGedIndiRec *>(record)) {
                for (quint32 word : individualWords) {
                    QStringList paragraphs;
                    all += person->BuildNarrative(paragraphs, word, 0x111, context);
                }
            } else if (const auto *family = dynamic_cast<const CGedFamRec *>(record)) {
                const CGedIndiRec *viewpoint = family->Husband() ? family->Husband() : family->Wife();
                // The wife is the partner only when there is a husband to tell the story from. In
                // a family with a wife alone she is the viewpoint already and would otherwise be
                // named as her own partner. A family with neither passes two nulls.
                const CGedIndiRec *partner = family->Husband() ? family->Wife() : nullptr;
                QStringList paragraphs;
                all += family->BuildNarrative(paragraphs, 0x430000, 0x111, context, viewpoint, partner, QString(),
                                              QString());
                all += family->BuildNarrative(paragraphs, 0x2, 0x111, context, viewpoint, partner, QString(),
                                              QString());
            } else {
                // Other record types have no narrative. Leaving the loop here keeps runs short of
                // two entries, and the check after the loop then passes the record over.
                break;
            }
            runs.append(all);
        }
        if (runs.size() < 2)
            continue;
        ++built;
        // The two runs are compared for every person and family; sampling saves only the slower
        // parsing below.
        QCOMPARE(runs.at(1), runs.at(0));
        if (!sampled)
            continue;
        for (const QString &paragraph : runs.at(0)) {
            const RmTest::PageText page(QStringLiteral("<p>") + paragraph + QStringLiteral("</p>"));
            QVERIFY2(page.error.isEmpty(), qPrintable(record->Xref() + QStringLiteral(": ") + paragraph));
        }
    }
    // A file that loads with records but has no person or family among them fails here, so a row
    // cannot pass without having built anything. A file without records is accepted.
    QVERIFY(built > 0 || document.Records().isEmpty());
}

RM_TEST(TestNarrative);
#include "tst_narrative.moc"
