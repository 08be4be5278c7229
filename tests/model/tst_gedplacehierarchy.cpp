/*
 * Checks how a place text becomes index entries: one for each level from the full place up to the
 * broadest, or a single trimmed text when the setting is off. The setting belongs to the document,
 * so each row builds its own one-record document and changes the setting before asking the record.
 */
#include "model/geddocument.h"
#include "model/gedrec.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/testsupport.h"
#include "tests/support/settingsedit.h"

class TestGedPlaceHierarchy : public QObject
{
    Q_OBJECT

private slots:
    void placeHierarchy_data()
    {
        QTest::addColumn<bool>("hierarchical");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("levels") << true << "Springfield, Sangamon, Illinois, USA"
                                << QStringList{"Springfield, Sangamon, Illinois, USA", "Sangamon, Illinois, USA",
                                               "Illinois, USA", "USA"};
        // Parts are trimmed, empty ones dropped and the rest joined again with ", ", so no entry
        // starts with a comma or repeats another.
        QTest::newRow("empty level skipped") << true << "A, , B" << QStringList{"A, B", "B"};
        QTest::newRow("untrimmed parts") << true << "  A ,B  " << QStringList{"A, B", "B"};
        QTest::newRow("empty place") << true << "" << QStringList{};
        QTest::newRow("only commas") << true << " , ,," << QStringList{};
        QTest::newRow("off") << false << " Springfield, USA " << QStringList{"Springfield, USA"};
        // With the setting off an empty place still gives one entry, an empty one; with it on the
        // list is empty.
        QTest::newRow("off empty") << false << "" << QStringList{""};
    }
    void placeHierarchy()
    {
        QFETCH(bool, hierarchical);
        QFETCH(QString, place);
        QFETCH(QStringList, expected);
        auto document = RmTest::DocumentOf(QStringLiteral("0 @I1@ INDI"));
        RmTest::EditSettings(*document)->miscSettings.hierarchicalPlaceIndexEntries = hierarchical;
        const CGedRec *record = document->FindRecord(QStringLiteral("I1"), 0);
        QVERIFY(record);
        QCOMPARE(record->PlaceHierarchy(place), expected);
    }
};

RM_TEST(TestGedPlaceHierarchy);
#include "tst_gedplacehierarchy.moc"
