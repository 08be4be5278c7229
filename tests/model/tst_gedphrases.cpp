// Event phrase maps and the wording generator.
#include "gedcom/gedvalues.h"
#include "model/geddocument.h"
#include "model/gedphrases.h"
#include "tests/support/testsupport.h"

// Covers the two halves of event wording: the maps from tag to phrase, checked by row and for
// completeness, and the number generator that picks among phrase variants, checked by exact
// numbers and by comparing generators that must stay in step.
class TestGedPhrases : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void everyFactHasACaption();
    void generatorFromPageSeed();
    void singleVariantDoesNotStep();
    void documentWordingIsRepeatable();
};

void TestGedPhrases::lookup_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lowerCase");
    QTest::addColumn<QString>("known");
    QTest::addColumn<QString>("negative");
    QTest::addColumn<QString>("partnered");

    // An empty string in a column means that the tag has no such phrase.
    QTest::newRow("birth has no known or negative phrase")
        << "BIRT" << "Birth" << "birth" << "" << "" << "";
    QTest::newRow("individual event") << "WILL" << "Making of Will" << "making of will"
                                      << "is known to have made a Will" << "is known to have not made a Will" << "";
    QTest::newRow("naturalisation in correct English")
        << "NATU" << "Naturalisation" << "naturalisation" << "is known to have been naturalized"
        << "is known to have not become naturalized" << "";
    // CENS can stand on an individual and on a family, but the maps hold one phrase for each tag.
    // The plural "were recorded" is what both get.
    QTest::newRow("census uses the family forms")
        << "CENS" << "Census" << "census" << "were recorded in a census but no further details are known"
        << "were not recorded in a census" << "census with";
    QTest::newRow("other event") << "EVEN" << "Other Event" << "other event" << "" << "" << "other event with";
    // An attribute such as this one has a caption and running-text words but no known or negative
    // phrase.
    QTest::newRow("attribute") << "NMR" << "Number of Marriages" << "number of marriages" << "" << "" << "";
    QTest::newRow("residence") << "RESI" << "Residence" << "residence" << "" << "" << "residence with";
    QTest::newRow("family event") << "DIVF" << "Divorce Filed" << "divorce filed"
                                  << "filed for divorce but no further details are known"
                                  << "did not file for divorce" << "divorce filed against";
    // Lower case applies to the ordinary words alone: "Confirmation" changes, "LDS" does not.
    QTest::newRow("LDS ordinance keeps its capitals")
        << "CONL" << "LDS Confirmation" << "LDS confirmation"
        << "is known to have been confirmed into the LDS church but no details are known"
        << "was not confirmed into the LDS church" << "";
    QTest::newRow("spouse sealing") << "SLGS" << "LDS Spouse Sealing" << "LDS spouse sealing"
                                    << "are known to have celebrated their LDS spouse sealing but no further "
                                       "details are known"
                                    << "did not celebrate their LDS spouse sealing" << "LDS spouse sealing with";
    // A tag without an entry gives empty strings in all five lookups rather than an error.
    QTest::newRow("unknown tag") << "_MILT" << "" << "" << "" << "" << "";
    // The lookup does not fold case, so a caller must pass the tag in upper case.
    QTest::newRow("keys are upper case") << "birt" << "" << "" << "" << "" << "";
    QTest::newRow("empty tag") << "" << "" << "" << "" << "" << "";
}

void TestGedPhrases::lookup()
{
    QFETCH(QString, tag);
    QFETCH(QString, title);
    QFETCH(QString, lowerCase);
    QFETCH(QString, known);
    QFETCH(QString, negative);
    QFETCH(QString, partnered);

    // Through a document, as the page builders read them.
    const CGedDocument document;
    // A document that has loaded nothing already has its phrases.
    const CGedEventPhrases &phrases = document.phrases;
    QCOMPARE(phrases.Title(tag), title);
    QCOMPARE(phrases.LowerCase(tag), lowerCase);
    QCOMPARE(phrases.Known(tag), known);
    QCOMPARE(phrases.Negative(tag), negative);
    QCOMPARE(phrases.Partnered(tag), partnered);
}

// Every event, attribute and ordinance a record reads from a file has a
// caption and running-text words, and no caption waits for a tag nobody
// reads. An event that can be recorded as having happened can be recorded as
// not having happened too.
void TestGedPhrases::everyFactHasACaption()
{
    QStringList read = InitIndiEventTags() + InitIndiAttributeTags() + InitFamilyEventTags() + InitLdsOrdinanceTags()
                       + InitLdsSealingTags();
    // A tag may stand in more than one of the lists, as individual and family events overlap.
    // Duplicates must go and the rest be sorted, or the comparison with the map keys below would
    // fail.
    read.removeDuplicates();
    read.sort();
    const CGedEventPhrases phrases;
    for (const QString &tag : qAsConst(read)) {
        QVERIFY2(!phrases.Title(tag).isEmpty(), qPrintable(tag));
        QVERIFY2(!phrases.LowerCase(tag).isEmpty(), qPrintable(tag));
        // Either both phrases exist or neither does; BIRT, for one, has neither.
        QCOMPARE(phrases.Known(tag).isEmpty(), phrases.Negative(tag).isEmpty());
    }
    // Comparing the whole key lists works in both directions: it also catches a caption for a tag
    // that is not read, which the loop above cannot see.
    QCOMPARE(phrases.titles.keys(), read);
    QCOMPARE(phrases.lowerCase.keys(), read);
}

void TestGedPhrases::generatorFromPageSeed()
{
    CGedPhraseGenerator generator;
    generator.SeedForPage();
    // The result fits the two state values checked next: the low 16 bits of z, 6690, moved up 16
    // bits, plus w, gives 438435840 + 177732000 = 616167840. Any change to the seed or the step
    // changes these numbers, and with them the wording picked.
    QCOMPARE(generator.Next(), 616167840u);
    QCOMPARE(generator.z, 45619746u);
    QCOMPARE(generator.w, 177732000u);

    generator.SeedForPage();
    const QStringList three{"a", "b", "c"};
    // The first number after seeding, 616167840, leaves 0 when divided by 3, which picks "a".
    QCOMPARE(generator.Pick(three), QString("a"));
    // The second step gives 523881623 after 32-bit overflow, and the remainder by 3 is 2. Pick and
    // PickIndex thus draw from the same sequence.
    QCOMPARE(generator.PickIndex(3), 2);
    QCOMPARE(generator.z, 247323306u);
    QCOMPARE(generator.w, 1150274711u);
    // The same seed gives the same wording again.
    generator.SeedForPage();
    QCOMPARE(generator.PickIndex(3), 0);
}

void TestGedPhrases::singleVariantDoesNotStep()
{
    // Two generators start from the same seed, and only one is asked for choices that are no
    // choice. They must stay equal, so a phrase with a single variant does not shift the wording
    // that follows it.
    CGedPhraseGenerator withSingle;
    withSingle.SeedForPage();
    CGedPhraseGenerator without;
    without.SeedForPage();

    QCOMPARE(withSingle.Pick({"only"}), QString("only"));
    // A count of zero gives index 0 and must not reach a division by the count.
    QCOMPARE(withSingle.PickIndex(0), 0);
    QCOMPARE(withSingle.w, without.w);
    QCOMPARE(withSingle.z, without.z);
    // Equal state should mean equal picks from here on; the mixed counts confirm it through the
    // public call.
    for (int n : {3, 7, 2, 5})
        QCOMPARE(withSingle.PickIndex(n), without.PickIndex(n));
}

// Prose built from a request's own generator reads the same in every run
// and in every request.
void TestGedPhrases::documentWordingIsRepeatable()
{
    const CGedPageRequest first;
    const CGedPageRequest second;
    // The requests are const, so their generators are copied and the copies stepped. SeedForPage
    // is not called here: the equal start has to come from the requests themselves.
    CGedPhraseGenerator a = first.phraseGenerator;
    CGedPhraseGenerator b = second.phraseGenerator;
    for (int n : {2, 3, 5, 7, 11})
        QCOMPARE(a.PickIndex(n), b.PickIndex(n));
}

RM_TEST(TestGedPhrases);
#include "tst_gedphrases.moc"
