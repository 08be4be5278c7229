// Letter-case styles and the place hierarchy of the place indexes.
#include "model/gedcasestyle.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/testsupport.h"
#include "ui/cmnwidgets.h"

// Checks how place and name texts are recased by a style number, how a place is broken into its
// index entries, and that the style combo box lists its choices in the order of those numbers. The
// first two tests are driven by their _data() tables; the last stands alone. Recasing works on a
// bare text, while the place hierarchy is asked of a record, because it depends on a setting of
// the record's document.
class TestGedCaseStyle : public QObject
{
    Q_OBJECT

private slots:
    void applyCaseStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("none keeps") << 0 << "mary-JANE" << "mary-JANE";
        QTest::newRow("lower") << 1 << "Émile ZOLA" << "émile zola";
        QTest::newRow("upper") << 2 << "émile zola" << "ÉMILE ZOLA";
        // In title case a letter after a blank or a hyphen becomes a capital, but not one after an
        // apostrophe, and the remaining letters are lowered, so capitals inside a name are lost.
        QTest::newRow("title hyphen") << 3 << "mary-jane smith" << "Mary-Jane Smith";
        QTest::newRow("title apostrophe") << 3 << "o'brien" << "O'brien";
        QTest::newRow("title lowers the rest") << 3 << "MCDONALD" << "Mcdonald";
        QTest::newRow("title full stop") << 3 << "st. louis" << "St. Louis";
        QTest::newRow("title number") << 3 << "3rd" << "3rd";
        // A number outside 0 to 4 leaves the text as it is, just like style 0.
        QTest::newRow("out of range high") << 5 << "new york, ny" << "new york, ny";
        QTest::newRow("out of range low") << -1 << "new york, ny" << "new york, ny";

        QTest::newRow("smart codes") << 4 << "new york, ny, usa" << "New York, NY, USA";
        QTest::newRow("smart no blank after comma") << 4 << "paris,france" << "Paris, France";
        QTest::newRow("smart stray blanks") << 4 << "springfield ,  il " << "Springfield, IL";
        // A word taken for a code is written in capitals without its full stops. The match looks
        // at the word alone and not at its meaning, hence "CO Cork" here and "IN The" in the next
        // row.
        QTest::newRow("smart code loses its stop") << 4 << "co. cork, ireland" << "CO Cork, Ireland";
        QTest::newRow("smart ordinary word as code") << 4 << "st mary in the fields" << "St Mary IN The Fields";
        QTest::newRow("smart dotted code") << 4 << "albany, N.Y." << "Albany, NY";
        // The separator goes in once there is text before it. An empty middle or last part
        // therefore still leaves its ", " behind, while an empty first part leaves nothing.
        QTest::newRow("smart empty middle part") << 4 << "A,,B" << "A, , B";
        QTest::newRow("smart empty first part") << 4 << ",B" << "B";
        QTest::newRow("smart trailing comma") << 4 << "Boston," << "Boston, ";
        QTest::newRow("smart empty") << 4 << "" << "";
        QTest::newRow("smart number") << 4 << "10 downing street" << "10 Downing Street";
    }
    void applyCaseStyle()
    {
        QFETCH(int, style);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ApplyCaseStyle(style, text), expected);
    }

    void placeHierarchy_data()
    {
        QTest::addColumn<bool>("hierarchical");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("levels") << true << "Springfield, Sangamon, Illinois, USA"
                                << QStringList{"Springfield, Sangamon, Illinois, USA", "Sangamon, Illinois, USA",
                                               "Illinois, USA", "USA"};
        // Unlike the smart style, which keeps the gap as "A, , B", the hierarchy drops an empty
        // level before it builds the entries.
        QTest::newRow("empty level skipped") << true << "A, , B" << QStringList{"A, B", "B"};
        QTest::newRow("untrimmed parts") << true << "  A ,B  " << QStringList{"A, B", "B"};
        QTest::newRow("empty place") << true << "" << QStringList{};
        QTest::newRow("only commas") << true << " , ,," << QStringList{};
        QTest::newRow("off") << false << " Springfield, USA " << QStringList{"Springfield, USA"};
        // With the setting off there is one entry for any of these places, even an empty one; with
        // it on, an empty place gives an empty list.
        QTest::newRow("off empty") << false << "" << QStringList{""};
    }
    void placeHierarchy()
    {
        QFETCH(bool, hierarchical);
        QFETCH(QString, place);
        QFETCH(QStringList, expected);
        auto document = RmTest::DocumentOf(QStringLiteral("0 @I1@ INDI"));
        document->miscSettings.hierarchicalPlaceIndexEntries = hierarchical;
        const CGedRec *record = document->FindRecord(QStringLiteral("I1"), 0);
        QVERIFY(record);
        QCOMPARE(record->PlaceHierarchy(place), expected);
    }

    void comboBoxOffersTheStylesInOrder()
    {
        // Made without a parent widget, so no Qt parent will delete the box and the smart pointer
        // has to.
        std::unique_ptr<CCmnComboBox> box(CreateCaseStyleComboBox(nullptr));
        QCOMPARE(box->count(), 5);
        // The position in this list is the style number ApplyCaseStyle() takes: 1 lowers, 4 is the
        // smart style. Moving an entry would break that match.
        const QStringList data{"NONE", "LOWERCASE", "UPPERCASE", "TITLECASE", "PLACENAMETITLECASE"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(box->itemData(i).toString(), data.at(i));
        QCOMPARE(box->itemText(4), QStringLiteral("Smart Placename Formatting"));
        QCOMPARE(box->currentIndex(), 0);
    }
};

RM_TEST(TestGedCaseStyle);
#include "tst_gedcasestyle.moc"
