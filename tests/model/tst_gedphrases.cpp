// Event phrase maps and the wording generator.
#include "model/geddocument.h"
#include "model/gedphrases.h"
#include "tests/support/testsupport.h"

class TestGedPhrases : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void mapSizes();
    void generatorFromPageSeed();
    void singleVariantDoesNotStep();
    void documentSeeds();
};

void TestGedPhrases::lookup_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lowerCase");
    QTest::addColumn<QString>("known");
    QTest::addColumn<QString>("negative");
    QTest::addColumn<QString>("partnered");

    QTest::newRow("birth has no known or negative phrase")
        << "BIRT" << "Birth" << "birth" << "" << "" << "";
    QTest::newRow("individual event") << "WILL" << "Making of Will" << "making of will"
                                      << "is known to have made a Will" << "is known to have not made a Will" << "";
    QTest::newRow("census uses the family forms")
        << "CENS" << "Census" << "census" << "were recorded in a census but no further details are known"
        << "were not recorded in a census" << "census with";
    QTest::newRow("other event") << "EVEN" << "Other Event" << "other event" << "" << "" << "other event with";
    QTest::newRow("attribute") << "NMR" << "Number of Marriages" << "number of marriages" << "" << "" << "";
    QTest::newRow("residence") << "RESI" << "Residence" << "residence" << "" << "" << "residence with";
    QTest::newRow("family event") << "DIVF" << "Divorce Filed" << "divorce filed"
                                  << "filed for divorce but no further details are known"
                                  << "did not file for divorce" << "divorce filed against";
    QTest::newRow("LDS ordinance keeps its capitals")
        << "CONL" << "LDS Confirmation" << "LDS confirmation"
        << "is known to have been confirmed into the LDS church but no details are known"
        << "was not confirmed into the LDS church" << "";
    QTest::newRow("spouse sealing") << "SLGS" << "LDS Spouse Sealing" << "LDS spouse sealing"
                                    << "are known to have celebrated their LDS spouse sealing but no further "
                                       "details are known"
                                    << "did not celebrate their LDS spouse sealing" << "LDS spouse sealing with";
    QTest::newRow("unknown tag") << "_MILT" << "" << "" << "" << "" << "";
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
    const CGedEventPhrases &phrases = document.phrases;
    QCOMPARE(phrases.Title(tag), title);
    QCOMPARE(phrases.LowerCase(tag), lowerCase);
    QCOMPARE(phrases.Known(tag), known);
    QCOMPARE(phrases.Negative(tag), negative);
    QCOMPARE(phrases.Partnered(tag), partnered);
}

// Every one of the 51 tags has a caption; the other maps hold only the tags
// that have such a wording.
void TestGedPhrases::mapSizes()
{
    const CGedEventPhrases phrases;
    QCOMPARE(phrases.titles.size(), 51);
    QCOMPARE(phrases.lowerCase.size(), 51);
    QCOMPARE(phrases.known.size(), 35);
    QCOMPARE(phrases.negative.size(), 35);
    QCOMPARE(phrases.partnered.size(), 13);
    QCOMPARE(phrases.lowerCase.keys(), phrases.titles.keys());
    for (auto it = phrases.titles.cbegin(); it != phrases.titles.cend(); ++it) {
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
        QCOMPARE(it.key(), it.key().toUpper());
    }
}

void TestGedPhrases::generatorFromPageSeed()
{
    CGedPhraseGenerator generator;
    generator.SeedForPage();
    QCOMPARE(generator.Next(), 616167840u);
    QCOMPARE(generator.z, 45619746u);
    QCOMPARE(generator.w, 177732000u);

    generator.SeedForPage();
    const QStringList three{"a", "b", "c"};
    QCOMPARE(generator.Pick(three), QString("a"));
    QCOMPARE(generator.PickIndex(3), 2);
    QCOMPARE(generator.z, 247323306u);
    QCOMPARE(generator.w, 1150274711u);
    // The same seed gives the same wording again.
    generator.SeedForPage();
    QCOMPARE(generator.PickIndex(3), 0);
}

void TestGedPhrases::singleVariantDoesNotStep()
{
    CGedPhraseGenerator withSingle;
    withSingle.SeedForPage();
    CGedPhraseGenerator without;
    without.SeedForPage();

    QCOMPARE(withSingle.Pick({"only"}), QString("only"));
    QCOMPARE(withSingle.PickIndex(0), 0);
    QCOMPARE(withSingle.w, without.w);
    QCOMPARE(withSingle.z, without.z);
    for (int n : {3, 7, 2, 5})
        QCOMPARE(withSingle.PickIndex(n), without.PickIndex(n));
}

void TestGedPhrases::documentSeeds()
{
    const CGedDocument document;
    QCOMPARE(document.phraseGenerator.w, 9874u);
    QCOMPARE(document.phraseGenerator.z, 987u);
}

RM_TEST(TestGedPhrases);
#include "tst_gedphrases.moc"
