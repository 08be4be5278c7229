// The pieces of narrative prose: subjects and the generator behind their
// choice, date, address and place clauses, birth verbs, ordinals, counts,
// parents and children.
#include "gedcom/gedevent.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "render/charts/gednarrativephrases.h"
#include "tests/model/gedtestdocument.h"
#include "tests/render/narrativetestsupport.h"
#include "tests/support/settingsedit.h"
#include "tests/support/testsupport.h"

#include <QRegularExpression>

// Checks the builders of narrative phrases against exact expected strings. Where records are
// needed, a test writes a few GEDCOM lines, has RmTest turn them into a document, looks the
// records up by id and hands them to the builder, with a render context where one is taken. No
// document is shared between rows, so one row's records cannot affect the next. The subject tests
// also run the document's phrase generator beside an expected sequence, which pins down how many
// steps a pick takes as well as the word it yields.
class TestNarrativePhrases : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: it runs personSubjects_data first and then calls
    // personSubjects once per row. Renaming one of a pair without the other cuts the test off from
    // its rows.
    void personSubjects_data();
    void personSubjects();
    void picksStepTheGeneratorOnlyWithAChoice();
    void coupleSubjects_data();
    void coupleSubjects();
    void datePhrase_data();
    void datePhrase();
    void clauses_data();
    void clauses();
    void birthVerbs_data();
    void birthVerbs();
    void ordinals_data();
    void ordinals();
    void childOrdinals_data();
    void childOrdinals();
    void childrenCounts_data();
    void childrenCounts();
    void parentsClause_data();
    void parentsClause();
    void childrenSentences_data();
    void childrenSentences();
    void referenceFlagsReduced_data();
    void referenceFlagsReduced();
};

namespace {

// Square brackets mark parts that go when the date lacks them: with this format 3 MAY 1850 reads
// "3 May 1850" and a bare 1850 reads "1850".
const QString kDayMonthYear = QStringLiteral("[[d ]mmm ]yyyy");

// A document of one child per letter of sexes ("M", "F", anything else
// unknown), I1, I2, ... in order.
std::unique_ptr<CGedDocument> childrenOf(const QString &sexes)
{
    QString records;
    for (int i = 0; i < sexes.size(); ++i) {
        // Ids count from 1 while the index counts from 0; listOf looks the children up by the same
        // ids. The semicolons separate GEDCOM lines.
        records += QStringLiteral("0 @I%1@ INDI;1 NAME Child%1 /Test/;").arg(i + 1);
        // Any other letter leaves the SEX line out, so "MU" gives I1 a sex of M and I2 none at
        // all.
        if (sexes.at(i) == QLatin1Char('M') || sexes.at(i) == QLatin1Char('F'))
            records += QStringLiteral("1 SEX %1;").arg(sexes.at(i));
    }
    // With no children the text would be empty, so a single NOTE record stands in and the document
    // still has something to read.
    return RmTest::DocumentOfLines(records.isEmpty() ? QStringLiteral("0 @X@ NOTE none") : records);
}

// Fetches I1 to I<count> in birth-list order, as the ordinal tests depend on position. The list
// holds plain pointers, so callers keep the document alive for as long as they use it; a count of
// 0 gives an empty list.
QList<CGedIndiRec *> listOf(const CGedDocument &document, int count)
{
    QList<CGedIndiRec *> list;
    for (int i = 1; i <= count; ++i)
        list.append(RmTest::Indi(document, QStringLiteral("I%1").arg(i)));
    return list;
}

// Sets the document and leaves every other field at its default. The pointer is borrowed: the
// caller keeps the document and must let it outlive the context.
CGedRenderContext contextOf(CGedDocument *document)
{
    CGedRenderContext context;
    context.document = document;
    return context;
}

} // namespace

void TestNarrativePhrases::personSubjects_data()
{
    QTest::addColumn<QString>("person");
    QTest::addColumn<int>("forenameStyle");
    QTest::addColumn<QString>("name");
    // The order inside both lists matters, because a pick takes a variant by index: start variants
    // put the name before the pronoun, inner variants the pronoun before the name.
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("inner");

    QTest::newRow("a man") << "1 NAME John William /Smith/;1 SEX M" << 0 << "John" << QStringList{"John", "He"}
                           << QStringList{"he", "John"};
    QTest::newRow("a woman") << "1 NAME Mary /Brown/;1 SEX F" << 0 << "Mary" << QStringList{"Mary", "She"}
                             << QStringList{"she", "Mary"};
    QTest::newRow("sex unknown reads as a man") << "1 NAME Pat /Doe/" << 0 << "Pat" << QStringList{"Pat", "He"}
                                                << QStringList{"he", "Pat"};
    QTest::newRow("forename in upper case") << "1 NAME John /Smith/;1 SEX M" << 2 << "JOHN"
                                            << QStringList{"JOHN", "He"} << QStringList{"he", "JOHN"};
    // A missing NAME and a NAME without forename differ. Here "?" serves as the name and is also
    // offered as a variant, while in the next row the placeholder name stays out of both lists and
    // only the pronoun is left.
    QTest::newRow("no NAME at all") << "1 SEX F" << 0 << "?" << QStringList{"?", "She"} << QStringList{"she", "?"};
    QTest::newRow("a NAME without forename, only the pronoun")
        << "1 NAME /Smith/;1 SEX M" << 2 << "UNNAMED PERSON" << QStringList{"He"} << QStringList{"he"};
    // The name field keeps the raw text and only the variants are escaped, so the variants can go
    // into HTML as they are but the name cannot.
    QTest::newRow("the name is escaped") << "1 NAME A&B /Smith/" << 0 << "A&B" << QStringList{"A&amp;B", "He"}
                                         << QStringList{"he", "A&amp;B"};
}

void TestNarrativePhrases::personSubjects()
{
    QFETCH(QString, person);
    QFETCH(int, forenameStyle);
    QFETCH(QString, name);
    QFETCH(QStringList, start);
    QFETCH(QStringList, inner);

    auto document = RmTest::DocumentOfLines(QStringLiteral("0 @I1@ INDI;") + person);
    // The case conversion has to be set before the subject is constructed, since the strings are
    // compared as the constructor left them.
    RmTest::EditSettings(*document)->miscStyles.forenameCaseConversion = forenameStyle;
    const CGedIndiNarrativeSubject subject(RmTest::Indi(*document, QStringLiteral("I1")));
    QCOMPARE(subject.name, name);
    QCOMPARE(subject.startVariants, start);
    QCOMPARE(subject.innerVariants, inner);
}

void TestNarrativePhrases::picksStepTheGeneratorOnlyWithAChoice()
{
    auto document = RmTest::DocumentOfLines(
        QStringLiteral("0 @I1@ INDI;1 NAME John /Smith/;1 SEX M;0 @I2@ INDI;1 NAME /Smith/;1 SEX F"));
    const CGedIndiNarrativeSubject john(RmTest::Indi(*document, QStringLiteral("I1")));
    // This person has a surname only, so each of her lists holds a single pronoun and there is
    // nothing to choose.
    const CGedIndiNarrativeSubject unnamed(RmTest::Indi(*document, QStringLiteral("I2")));

    // Puts the generator at its page start, where the expected sequence also begins. Any draw
    // between this line and the loop would shift every later comparison.
    document->phraseGenerator.SeedForPage();
    RmTest::ExpectedDraws expected;
    QStringList picked;
    QStringList wanted;
    for (int i = 0; i < 12; ++i) {
        // Every third pick is an inner one, at i = 2, 5, 8 and 11. Both kinds of pick must
        // therefore draw from one common sequence, in call order.
        const bool inner = i % 3 == 2;
        picked.append(inner ? john.PickInnerSubject() : john.PickSubject());
        wanted.append(inner ? john.innerVariants.at(expected.Pick(2)) : john.startVariants.at(expected.Pick(2)));
        // A pick without a choice leaves the sequence where it is.
        QCOMPARE(unnamed.PickSubject(), QStringLiteral("She"));
        // Both calls on the unnamed subject come between John's picks, so a draw made here would
        // put his next pick out of step with the expected one.
        QCOMPARE(unnamed.PickInnerSubject(), QStringLiteral("she"));
    }
    QCOMPARE(picked, wanted);
    // Guards against a sequence that yields one index throughout. "He" can only come from a start
    // pick, whereas "John" is in both lists.
    QVERIFY(picked.contains(QStringLiteral("John")));
    QVERIFY(picked.contains(QStringLiteral("He")));
    // Comparing the state as well as the words catches an extra draw after the last pick, or one
    // that happened to give the same word.
    QCOMPARE(document->phraseGenerator.w, expected.w);
    QCOMPARE(document->phraseGenerator.z, expected.z);
}

void TestNarrativePhrases::coupleSubjects_data()
{
    QTest::addColumn<QString>("partners");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("possessive");

    QTest::newRow("both") << "1 HUSB @H@;1 WIFE @W@" << "John and Mary" << "John and Mary's";
    // A missing partner is worded from the side of the one who is there: "his wife" or "her
    // husband".
    QTest::newRow("husband only") << "1 HUSB @H@" << "John and his wife" << "John and his wife's";
    QTest::newRow("wife only") << "1 WIFE @W@" << "Mary and her husband" << "Mary and her husband's";
    // A wife whose NAME has no forename is told just like a missing wife.
    QTest::newRow("wife without forename") << "1 HUSB @H@;1 WIFE @N@" << "John and his wife" << "John and his wife's";
    QTest::newRow("neither") << "" << "They" << "Their";
    // The ids point to no record in the document, which reads the same as a family without
    // partners.
    QTest::newRow("unknown partners") << "1 HUSB @X9@;1 WIFE @X8@" << "They" << "Their";
}

void TestNarrativePhrases::coupleSubjects()
{
    QFETCH(QString, partners);
    QFETCH(QString, subject);
    QFETCH(QString, possessive);

    // The family record stands last so that the HUSB and WIFE lines appended from the row belong
    // to it.
    auto document = RmTest::DocumentOfLines(
        QStringLiteral("0 @H@ INDI;1 NAME John /Smith/;1 SEX M;0 @W@ INDI;1 NAME Mary /Brown/;1 SEX F;"
                       "0 @N@ INDI;1 NAME /Jones/;1 SEX F;0 @F1@ FAM;")
        + partners);
    const CGedFamNarrativeSubject couple(RmTest::Fam(*document, QStringLiteral("F1")));
    QCOMPARE(couple.jointSubject, subject);
    QCOMPARE(couple.jointPossessive, possessive);
    // The plural pronoun is the second variant even when the joint subject is already "They", so
    // the neither row holds "They" twice.
    QCOMPARE(couple.subjectVariants, (QStringList{subject, QStringLiteral("They")}));
    QCOMPARE(couple.possessiveVariants, (QStringList{possessive, QStringLiteral("Their")}));

    // Two variants even when they read the same: every pick is a step.
    document->phraseGenerator.SeedForPage();
    RmTest::ExpectedDraws expected;
    // Two picks in each of four rounds make eight draws, the possessive first. The expected draws
    // must be taken in that same order.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(couple.PickPossessive(), couple.possessiveVariants.at(expected.Pick(2)));
        QCOMPARE(couple.PickSubject(), couple.subjectVariants.at(expected.Pick(2)));
    }
}

void TestNarrativePhrases::datePhrase_data()
{
    QTest::addColumn<QString>("date");
    // Rows write 0u rather than 0 because Qt Test requires the streamed value to have exactly the
    // column's type.
    QTest::addColumn<uint>("flags");
    QTest::addColumn<bool>("capitalise");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a day") << "3 MAY 1850" << 0u << false << "on 3 May 1850";
    QTest::newRow("a day, capitalised") << "3 MAY 1850" << 0u << true << "On 3 May 1850";
    QTest::newRow("a year") << "1850" << 0u << false << "in 1850";
    QTest::newRow("about") << "ABT 1850" << 0u << true << "About 1850";
    QTest::newRow("between") << "BET 1850 AND 1860" << 0u << false << "between 1850 and 1860";
    // The terse flag drops the preposition and gives the display form. That form keeps its own
    // capital: "About 1850" comes out although capitalise is false.
    QTest::newRow("terse: the display form") << "3 MAY 1850" << 0x80000u << false << "3 May 1850";
    QTest::newRow("terse: about") << "ABT 1850" << 0x80000u << false << "About 1850";
    // A date phrase loses its parentheses and has its text escaped; the capital is put on the
    // first letter of the phrase itself.
    QTest::newRow("phrase escaped") << "(before <1900>)" << 0u << true << "Before &lt;1900&gt;";
    QTest::newRow("no date") << "" << 0u << true << "";
}

void TestNarrativePhrases::datePhrase()
{
    QFETCH(QString, date);
    QFETCH(uint, flags);
    QFETCH(bool, capitalise);
    QFETCH(QString, expected);

    // An empty document is enough, since the date is passed in directly and the document supplies
    // only the settings.
    CGedDocument document;
    RmTest::EditSettings(document)->miscStyles.dateFormat = kDayMonthYear;
    QCOMPARE(NarrativeDatePhrase(flags, contextOf(&document), CGedDateValue(date), capitalise), expected);
}

void TestNarrativePhrases::clauses_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QString>("eventClause");
    QTest::addColumn<QString>("leadingClause");

    // The comma belongs between address and place and appears only when both are there. The
    // leading clause moves the date to the front and keeps the lead in lower case behind it.
    QTest::newRow("date, address and place")
        << "1 BIRT;2 DATE 3 MAY 1850;2 PLAC Leeds;2 ADDR 12 High Street" << 0u
        << "was born on 3 May 1850 at 12 High Street, in Leeds" << "On 3 May 1850 he was born at 12 High Street, in Leeds";
    QTest::newRow("terse words") << "1 BIRT;2 DATE 3 MAY 1850;2 PLAC Leeds;2 ADDR 12 High Street" << 0x80000u
                                 << "was born 3 May 1850 12 High Street, Leeds"
                                 << "3 May 1850 he was born 12 High Street, Leeds";
    // Without a date the lead comes first in the leading clause, so "he was born" becomes "He was
    // born".
    QTest::newRow("place only: the lead opens the sentence")
        << "1 BIRT;2 PLAC Leeds" << 0u << "was born in Leeds" << "He was born in Leeds";
    QTest::newRow("address only") << "1 BIRT;2 ADDR 12 High Street" << 0u << "was born at 12 High Street"
                                  << "He was born at 12 High Street";
    QTest::newRow("nothing but the lead") << "1 BIRT Y" << 0u << "was born" << "He was born";
    QTest::newRow("a date of kind 0 adds nothing") << "1 BIRT;2 DATE;2 PLAC York" << 0u
                                                   << "was born in York" << "He was born in York";
    // A date the file did not complete is told as written.
    QTest::newRow("a date not read") << "1 BIRT;2 DATE 10 JAN;2 PLAC York" << 0u << "was born 10 JAN in York"
                                     << "10 JAN he was born in York";
    QTest::newRow("place name in the place style") << "1 BIRT;2 PLAC leeds" << 0u << "was born in Leeds"
                                                   << "He was born in Leeds";
    QTest::newRow("escaped words") << "1 BIRT;2 PLAC A<B;2 ADDR 1 & 2 Lane" << 0u
                                   << "was born at 1 &amp; 2 Lane, in A&lt;B" << "He was born at 1 &amp; 2 Lane, in A&lt;B";
}

void TestNarrativePhrases::clauses()
{
    QFETCH(QString, event);
    QFETCH(uint, flags);
    QFETCH(QString, eventClause);
    QFETCH(QString, leadingClause);

    auto document = RmTest::DocumentOfLines(QStringLiteral("0 @I1@ INDI;") + event);
    RmTest::EditSettings(*document)->miscStyles.dateFormat = kDayMonthYear;
    const CGedIndiRec *person = RmTest::Indi(*document, QStringLiteral("I1"));
    // QCOMPARE leaves the test on failure, so at(0) is never reached with an empty event list.
    QCOMPARE(person->events.size(), 1);
    const CGedEventDetail &birth = person->events.at(0);
    const CGedRenderContext context = contextOf(document.get());
    QCOMPARE(NarrativeEventClause(flags, context, QStringLiteral("was born"), birth), eventClause);
    QCOMPARE(NarrativeLeadingClause(flags, context, QStringLiteral("he was born"), birth), leadingClause);
}

void TestNarrativePhrases::birthVerbs_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("longForm");
    QTest::addColumn<QString>("shortForm");

    QTest::newRow("BIRT") << "BIRT" << "was born" << "b.";
    QTest::newRow("CHR") << "CHR" << "was christened" << "ch.";
    QTest::newRow("BAPM") << "BAPM" << "was baptized" << "bap.";
    // The two baptism tags differ in the long form only; both shorten to "bap.".
    QTest::newRow("BAPL") << "BAPL" << "was baptized into the LDS church" << "bap.";
    // An unlisted tag gives an empty string in both forms, which callers can test for.
    QTest::newRow("other") << "BLES" << "" << "";
    QTest::newRow("tags compare exactly") << "birt" << "" << "";
}

void TestNarrativePhrases::birthVerbs()
{
    QFETCH(QString, tag);
    QFETCH(QString, longForm);
    QFETCH(QString, shortForm);
    QCOMPARE(BirthVerbPhrase(tag, false), longForm);
    QCOMPARE(BirthVerbPhrase(tag, true), shortForm);
}

void TestNarrativePhrases::ordinals_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    // The last digit alone does not decide the suffix: 11, 12 and 13 take "th", and so do 111 and
    // 112. In 1002 the last two digits are 02, so it ends in "nd".
    const QList<QPair<int, const char *>> cases = {{1, "1st"},    {2, "2nd"},    {3, "3rd"},    {4, "4th"},
                                                   {11, "11th"},  {12, "12th"},  {13, "13th"},  {21, "21st"},
                                                   {22, "22nd"},  {23, "23rd"},  {31, "31st"},  {101, "101st"},
                                                   {111, "111th"}, {112, "112th"}, {1002, "1002nd"}};
    for (const auto &c : cases)
        QTest::newRow(c.second) << c.first << QString::fromLatin1(c.second);
}

void TestNarrativePhrases::ordinals()
{
    QFETCH(int, number);
    QFETCH(QString, expected);
    QCOMPARE(NarrativeOrdinal(number), expected);
}

void TestNarrativePhrases::childOrdinals_data()
{
    QTest::addColumn<QString>("sexes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("only child") << "M" << QStringList{"only child"};
    // Being the sole child of a sex goes before position, so the first child here is "daughter"
    // and not "eldest child". Of the two sons the first is "eldest son" and the other falls back
    // to his place in the whole list, "3rd child".
    QTest::newRow("daughter, son, son") << "FMM" << QStringList{"daughter", "eldest son", "3rd child"};
    QTest::newRow("three daughters") << "FFF" << QStringList{"eldest child", "2nd child", "3rd child"};
    QTest::newRow("son and daughter") << "MF" << QStringList{"son", "daughter"};
    // First place in the family goes before first of a sex: with three sons, the first is "eldest
    // child" and not "eldest son".
    QTest::newRow("sons and a daughter") << "MMFM"
                                         << QStringList{"eldest child", "2nd child", "daughter", "4th child"};
    QTest::newRow("daughters after a son") << "MFF" << QStringList{"son", "eldest daughter", "3rd child"};
    // The two unknowns form one group, so neither is the sole one of its kind, while the only male
    // is still "son".
    QTest::newRow("sex unknown counts as not male")
        << "UMU" << QStringList{"eldest child", "son", "3rd child"};
    // Long enough to take the position past the teens, where 11th to 13th and 21st to 23rd need
    // different suffixes.
    QTest::newRow("21st to 23rd") << QString(23, QLatin1Char('F'))
                                  << (QStringList() << "eldest child" << "2nd child" << "3rd child" << "4th child"
                                                    << "5th child" << "6th child" << "7th child" << "8th child"
                                                    << "9th child" << "10th child" << "11th child" << "12th child"
                                                    << "13th child" << "14th child" << "15th child" << "16th child"
                                                    << "17th child" << "18th child" << "19th child" << "20th child"
                                                    << "21st child" << "22nd child" << "23rd child");
}

void TestNarrativePhrases::childOrdinals()
{
    QFETCH(QString, sexes);
    QFETCH(QStringList, expected);

    auto document = childrenOf(sexes);
    const QList<CGedIndiRec *> siblings = listOf(*document, sexes.size());
    QStringList phrases;
    // Each child is looked at against the full list, itself included, because the wording depends
    // on the counts per sex as well as on its position.
    for (const CGedIndiRec *child : siblings)
        phrases.append(ChildOrdinalPhrase(child, siblings));
    QCOMPARE(phrases, expected);
}

void TestNarrativePhrases::childrenCounts_data()
{
    QTest::addColumn<QString>("sexes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << "" << "no children";
    QTest::newRow("one son") << "M" << "one son";
    QTest::newRow("one daughter") << "F" << "one daughter";
    QTest::newRow("three daughters") << "FFF" << "3 daughters";
    // Unknown sex is a kind of its own here, unlike in the ordinals, where it is grouped with the
    // daughters.
    QTest::newRow("son and unknown") << "MU" << "one son and one child of unknown sex";
    // Kinds come as sons, daughters, unknown, whatever the birth order, and "and" joins them all.
    // One is written as a word and larger counts as digits: MUFM has two M, one F and one U.
    QTest::newRow("all three kinds") << "MUFM" << "2 sons and one daughter and one child of unknown sex";
    QTest::newRow("unknown only") << "UU" << "2 children of unknown sex";
    QTest::newRow("daughter and unknowns") << "UFU" << "one daughter and 2 children of unknown sex";
}

void TestNarrativePhrases::childrenCounts()
{
    QFETCH(QString, sexes);
    QFETCH(QString, expected);
    auto document = childrenOf(sexes);
    QCOMPARE(ChildrenCountPhrase(listOf(*document, sexes.size())), expected);
}

void TestNarrativePhrases::parentsClause_data()
{
    QTest::addColumn<QString>("father");
    QTest::addColumn<QString>("mother");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("spans");

    QTest::newRow("both") << "H" << "W" << 0u << "William SMITH and Sarah TAYLOR" << 2;
    QTest::newRow("father") << "H" << "" << 0u << "William SMITH" << 1;
    QTest::newRow("mother") << "" << "W" << 0u << "Sarah TAYLOR" << 1;
    QTest::newRow("none") << "" << "" << 0u << "" << 0;
    // The flag adds a [Details] link behind each name, yet the number of links stays at one per
    // parent, since the name itself is then no longer linked.
    QTest::newRow("reference form adds the kind link")
        << "H" << "W" << 0x10u << "William SMITH [Details] and Sarah TAYLOR [Details]" << 2;
}

void TestNarrativePhrases::parentsClause()
{
    QFETCH(QString, father);
    QFETCH(QString, mother);
    QFETCH(uint, flags);
    QFETCH(QString, text);
    QFETCH(int, spans);

    auto document = RmTest::DocumentOfLines(
        QStringLiteral("0 @H@ INDI;1 NAME William /Smith/;1 SEX M;0 @W@ INDI;1 NAME Sarah /Taylor/;1 SEX F"));
    // An absent parent is passed as a null pointer, and two of them must give an empty clause.
    const QString html = BuildParentsClause(flags, contextOf(document.get()),
                                            father.isEmpty() ? nullptr : RmTest::Indi(*document, father),
                                            mother.isEmpty() ? nullptr : RmTest::Indi(*document, mother));
    // The text is compared without its markup, so the spans and links have to be counted
    // separately on the HTML.
    QCOMPARE(RmTest::PlainText(html), text);
    QCOMPARE(html.count(QStringLiteral("<span class='c-nar-parent'>")), spans);
    // One link per parent: its name, or with the kind link that alone.
    QCOMPARE(html.count(QStringLiteral("<a ")), spans);
}

void TestNarrativePhrases::childrenSentences_data()
{
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QString>("expected");

    // With a lead and several children, each sentence opens with the lead and the child's ordinal
    // phrase, worked out from the list given.
    QTest::newRow("a son and a daughter")
        << "His" << "S,D" << "His son John Henry was born in 1850 in Leeds. His daughter Mary was christened in 1852.";
    // A single child drops the lead even though one was passed, so "Their only child" is not
    // written.
    QTest::newRow("one child: no lead") << "Their" << "S" << "John Henry was born in 1850 in Leeds.";
    QTest::newRow("no lead given") << "" << "S,D" << "John Henry was born in 1850 in Leeds. Mary was christened in 1852.";
    // Without a life-start event no verb, but still a sentence.
    QTest::newRow("a child without a life-start event gets no verb")
        << "Their" << "U,D" << "Their eldest child Tom. Their 2nd child Mary was christened in 1852.";
}

void TestNarrativePhrases::childrenSentences()
{
    QFETCH(QString, lead);
    QFETCH(QString, ids);
    QFETCH(QString, expected);

    // Mary's birth has no details and Tom's has only a place. Neither is told: Mary's sentence
    // goes on to her dated christening, and Tom's ends after his name.
    auto document = RmTest::DocumentOfLines(
        QStringLiteral("0 @S@ INDI;1 NAME John Henry /Smith/;1 SEX M;1 BIRT;2 DATE 1850;2 PLAC Leeds;"
                       "0 @D@ INDI;1 NAME Mary /Smith/;1 SEX F;1 BIRT Y;1 CHR;2 DATE 1852;"
                       "0 @U@ INDI;1 NAME Tom /Smith/;1 BIRT;2 PLAC York"));
    QList<CGedIndiRec *> children;
    for (const QString &id : ids.split(QLatin1Char(',')))
        children.append(RmTest::Indi(*document, id));
    const QString html = BuildChildrenSentences(0, contextOf(document.get()), lead, children);
    QCOMPARE(RmTest::PlainText(html), expected);
    // Each child links to its page under its forenames.
    QCOMPARE(html.count(QStringLiteral("<a ")), children.size());
}

// Prose collects footnotes but embeds nothing: multimedia and links to
// attached records go, embedded citations become footnotes.
void TestNarrativePhrases::referenceFlagsReduced_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<uint>("referenceFlags");
    // The display flags can hold fewer bits than the reference flags, so the two results are
    // listed apart. In the citations row 0x002 stays in the first and is gone from the second,
    // while in the row of embedded notes it stays in both.
    QTest::addColumn<uint>("displayFlags");

    QTest::newRow("footnotes of every kind") << 0x111u << 0x101u << 0x101u;
    QTest::newRow("embedded notes stay") << 0x00Bu << 0x00Bu << 0x00Bu;
    // 0x4CC is made up of 0x400, 0x080, 0x040, 0x008 and 0x004; only 0x080 and 0x008 are kept,
    // which gives 0x088.
    QTest::newRow("record links go") << 0x4CCu << 0x088u << 0x088u;
    // Here a bit is exchanged and not just cleared: 0x200 goes and 0x100 takes its place.
    QTest::newRow("embedded citations") << 0x202u << 0x102u << 0x100u;
    QTest::newRow("everything") << 0xFFFu << 0x98Bu << 0x100u;
    QTest::newRow("nothing") << 0u << 0u << 0u;
}

void TestNarrativePhrases::referenceFlagsReduced()
{
    QFETCH(uint, flags);
    QFETCH(uint, referenceFlags);
    QFETCH(uint, displayFlags);

    QCOMPARE(uint(NarrativeReferenceFlags(flags)), referenceFlags);
    CGedRenderContext context;
    context.refFlags = flags;
    // 0x4 is a bit that the reduction clears from refFlags. Finding it unchanged in flags shows
    // that only the reference flags are reduced, and the path must come through the copy as well.
    context.flags = 0x4;
    context.path = QStringLiteral("Birth");
    const CGedRenderContext reduced = NarrativeContext(context);
    QCOMPARE(uint(reduced.refFlags), displayFlags);
    QCOMPARE(reduced.flags, context.flags);
    QCOMPARE(reduced.path, context.path);
}

// The class with its Q_OBJECT is declared in a source file, so the moc output has to be included
// here after it, or the meta-object code would be missing at link time.
RM_TEST(TestNarrativePhrases);
#include "tst_narrativephrases.moc"
