// Estimated birth dates from the person's own dates, relatives and facts.
#include "tests/model/gedtestdocument.h"
#include "tests/support/testsupport.h"

// Checks the birth date worked out for a person: taken from an own birth or baptism, or else
// reckoned from children, parents, siblings or dated facts. Qt calls estimate_data() first and
// then estimate() for each row, matching the columns by name. A row holds a small GEDCOM text, its
// lines parted by semicolons, in which I1 is the person asked about. Year and uncertainty belong
// together: both add up along a chain of relatives, and between children and parents the smaller
// uncertainty decides.
class TestGedBirthEstimate : public QObject
{
    Q_OBJECT

private slots:
    void estimate_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<int>("year"); // of the estimate's last day; 0: no estimate
        QTest::addColumn<int>("uncertainty");

        QTest::newRow("own birth") << "0 @I1@ INDI;1 BIRT;2 DATE 3 MAR 1850" << 1850 << 0;
        // The width of the range adds no uncertainty: the answer is its end, 1810, still with 0.
        QTest::newRow("own birth range takes its end") << "0 @I1@ INDI;1 BIRT;2 DATE BET 1800 AND 1810" << 1810 << 0;
        QTest::newRow("baptism stands in for birth") << "0 @I1@ INDI;1 CHR;2 DATE 1851" << 1851 << 0;

        // Starts with a separator so that the FAMS line continues the I1 record, whatever lines a
        // row puts before it. F1 names no husband or wife, so I1's SEX line decides between the
        // results: the year is 1850 less 13 either way, the uncertainty 37 for F and 63 otherwise.
        const QString daughter = ";1 FAMS @F1@;0 @F1@ FAM;1 CHIL @I2@;0 @I2@ INDI;1 BIRT;2 DATE 1850";
        QTest::newRow("mother of a daughter") << "0 @I1@ INDI;1 SEX F" + daughter << 1837 << 37;
        QTest::newRow("father of a daughter") << "0 @I1@ INDI;1 SEX M" + daughter << 1837 << 63;
        QTest::newRow("unknown sex counts as male") << "0 @I1@ INDI" + daughter << 1837 << 63;
        // The 1845 child is listed second, so the date decides and not the place in the family:
        // 1845 less 13 is 1832.
        QTest::newRow("eldest child wins")
            << "0 @I1@ INDI;1 SEX F;1 FAMS @F1@;0 @F1@ FAM;1 CHIL @I2@;1 CHIL @I3@;"
               "0 @I2@ INDI;1 BIRT;2 DATE 1850;0 @I3@ INDI;1 BIRT;2 DATE 1845"
            << 1832 << 37;
        // Two steps, each taking off 13 and adding 37: 1900 gives I2 1887 with 37, which gives I1
        // 1874 with 74.
        QTest::newRow("grandchild") << "0 @I1@ INDI;1 SEX F;1 FAMS @F1@;0 @F1@ FAM;1 CHIL @I2@;"
                                       "0 @I2@ INDI;1 SEX F;1 FAMS @F2@;0 @F2@ FAM;1 CHIL @I3@;"
                                       "0 @I3@ INDI;1 BIRT;2 DATE 1900"
                                    << 1874 << 74;

        // The father's own birth 1800; the mother's only through her father
        // (1760): 1875 with 63 beats 1884 with 100.
        QTest::newRow("parents, worked example")
            << "0 @I1@ INDI;1 FAMC @F1@;0 @F1@ FAM;1 HUSB @I2@;1 WIFE @I3@;1 CHIL @I1@;"
               "0 @I2@ INDI;1 BIRT;2 DATE 1800;0 @I3@ INDI;1 FAMC @F2@;"
               "0 @F2@ FAM;1 HUSB @I4@;1 CHIL @I3@;0 @I4@ INDI;1 BIRT;2 DATE 1760"
            << 1875 << 63;
        // I3 has no SEX line; standing as WIFE makes her the mother. Her 1800 plus 49 gives 1849
        // with 37, where a father's 1800 plus 75 gives 1875 with 63.
        QTest::newRow("mother") << "0 @I1@ INDI;1 FAMC @F1@;0 @F1@ FAM;1 WIFE @I3@;1 CHIL @I1@;"
                                   "0 @I3@ INDI;1 BIRT;2 DATE 1800"
                                << 1849 << 37;
        // The PEDI line under I1's own FAMC link shuts the family out, though I2 is dated. The
        // uncertainty -1 keeps "no estimate" apart from the 0 of an own date.
        QTest::newRow("adoptive parents are no parents")
            << "0 @I1@ INDI;1 FAMC @F1@;2 PEDI adopted;0 @F1@ FAM;1 HUSB @I2@;1 CHIL @I1@;"
               "0 @I2@ INDI;1 BIRT;2 DATE 1800"
            << 0 << -1;
        // Children 1837 with 63 and parents 1825 with 63: a tie goes to
        // the children.
        QTest::newRow("tie goes to the children")
            << "0 @I1@ INDI;1 SEX M;1 FAMC @F0@;1 FAMS @F1@;0 @F1@ FAM;1 CHIL @I2@;0 @I2@ INDI;1 BIRT;2 DATE 1850;"
               "0 @F0@ FAM;1 HUSB @I9@;1 CHIL @I1@;0 @I9@ INDI;1 BIRT;2 DATE 1750"
            << 1837 << 63;
        // The children give 1837 with 63, the mother 1800 plus 49 with 37, so here the parents'
        // side is taken.
        QTest::newRow("less uncertain parents win")
            << "0 @I1@ INDI;1 SEX M;1 FAMC @F0@;1 FAMS @F1@;0 @F1@ FAM;1 CHIL @I2@;0 @I2@ INDI;1 BIRT;2 DATE 1850;"
               "0 @F0@ FAM;1 WIFE @I9@;1 CHIL @I1@;0 @I9@ INDI;1 BIRT;2 DATE 1800"
            << 1849 << 37;

        // The father known through his mother (37 + 63), the mother through
        // her father (63 + 37): equally uncertain, so the later date wins,
        // whichever side gives it.
        const auto grandparents = [](const char *fathersMother, const char *mothersFather) {
            // %1 is the birth year of the father's mother I4, %2 that of the mother's father I5.
            // With 1700 and 1710 the father's side gives 1700 + 49 + 75 = 1824, the mother's 1710
            // + 75 + 49 = 1834.
            return QStringLiteral("0 @I1@ INDI;1 FAMC @F1@;0 @F1@ FAM;1 HUSB @I2@;1 WIFE @I3@;1 CHIL @I1@;"
                                  "0 @I2@ INDI;1 FAMC @F2@;0 @F2@ FAM;1 WIFE @I4@;1 CHIL @I2@;"
                                  "0 @I4@ INDI;1 BIRT;2 DATE %1;"
                                  "0 @I3@ INDI;1 FAMC @F3@;0 @F3@ FAM;1 HUSB @I5@;1 CHIL @I3@;"
                                  "0 @I5@ INDI;1 BIRT;2 DATE %2")
                .arg(QLatin1String(fathersMother), QLatin1String(mothersFather));
        };
        QTest::newRow("tie of the sides, mother later") << grandparents("1700", "1710") << 1834 << 100;
        QTest::newRow("tie of the sides, father later") << grandparents("1710", "1700") << 1834 << 100;

        // The census stands second in the record but has the earlier date, so it counts before the
        // burial; the undated OCCU is passed over.
        QTest::newRow("first dated fact") << "0 @I1@ INDI;1 BURI;2 DATE 1870;1 CENS;2 DATE 1851;1 OCCU Miller"
                                          << 1851 << 0;

        // I1's parents I10 and I11, without dates of their own.
        const QString parents = "0 @I1@ INDI;1 FAMC @F1@;0 @I11@ INDI;1 FAMS @F1@;"
                                "0 @F1@ FAM;1 HUSB @I10@;1 WIFE @I11@;1 CHIL @I1@;";
        // The parents text ends inside the F1 record, so the CHIL line added here gives F1 a
        // second child. I2's 1820 plus 37 is 1857, with the same 37 as uncertainty.
        QTest::newRow("elder full sister")
            << parents + "1 CHIL @I2@;0 @I10@ INDI;1 FAMS @F1@;0 @I2@ INDI;1 FAMC @F1@;1 BIRT;2 DATE 1820"
            << 1857 << 37;
        // I3 shares I10 with I1 but not I11, so 63 takes the place of 37: 1815 plus 63 is 1878.
        QTest::newRow("half-brother through the father")
            << parents + "0 @I10@ INDI;1 FAMS @F1@;1 FAMS @F2@;0 @F2@ FAM;1 HUSB @I10@;1 WIFE @I12@;1 CHIL @I3@;"
                         "0 @I12@ INDI;1 FAMS @F2@;0 @I3@ INDI;1 FAMC @F2@;1 BIRT;2 DATE 1815"
            << 1878 << 63;

        QTest::newRow("nothing dated") << "0 @I1@ INDI;1 NAME A /B/;1 DEAT" << 0 << -1;
        // Through faulty links the person is his own grandfather.
        QTest::newRow("own grandfather")
            << "0 @I1@ INDI;1 FAMC @F1@;1 FAMS @F2@;0 @F1@ FAM;1 HUSB @I2@;1 CHIL @I1@;"
               "0 @I2@ INDI;1 FAMC @F2@;1 FAMS @F1@;0 @F2@ FAM;1 HUSB @I1@;1 CHIL @I2@"
            << 0 << -1;
        // His son's birth gives 1787, the same son as his father 1875, both
        // with 63: the children's side wins the tie.
        QTest::newRow("own grandfather with a dated son")
            << "0 @I1@ INDI;1 FAMC @F1@;1 FAMS @F2@;0 @F1@ FAM;1 HUSB @I2@;1 CHIL @I1@;"
               "0 @I2@ INDI;1 BIRT;2 DATE 1800;1 FAMC @F2@;1 FAMS @F1@;0 @F2@ FAM;1 HUSB @I1@;1 CHIL @I2@"
            << 1787 << 63;
    }
    void estimate()
    {
        QFETCH(QString, records);
        QFETCH(int, year);
        QFETCH(int, uncertainty);
        auto document = RmTest::DocumentOfLines(records);
        const CGedIndiRec *person = RmTest::Indi(*document, QStringLiteral("I1"));
        QVERIFY(person);
        const CGedBirthEstimate &estimate = person->ComputeBirthEstimate();
        QCOMPARE(estimate.uncertainty, uncertainty);
        const CCmnDate date = person->EstimatedBirthDate();
        QCOMPARE(date.IsSet() ? date.LastYear(CCmnDate::Gregorian) : 0, year);
    }
};

RM_TEST(TestGedBirthEstimate);
#include "tst_gedbirthestimate.moc"
