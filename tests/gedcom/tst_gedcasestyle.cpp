// Letter-case styles of names and places.
#include "gedcom/gedcasestyle.h"
#include "tests/support/testsupport.h"

class TestGedCaseStyle : public QObject
{
    Q_OBJECT

private slots:
    void applyCaseStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // The style goes in as a plain number, so values with no style behind them can be tried as
        // well: 5 and -1 give the text back unchanged, just as 0 does.
        QTest::newRow("none keeps") << 0 << "mary-JANE" << "mary-JANE";
        QTest::newRow("lower") << 1 << "Émile ZOLA" << "émile zola";
        QTest::newRow("upper") << 2 << "émile zola" << "ÉMILE ZOLA";
        QTest::newRow("title hyphen") << 3 << "mary-jane smith" << "Mary-Jane Smith";
        // Title style capitalises the letter after a blank or a hyphen but not the one after an
        // apostrophe, and it lowers the rest of the word.
        QTest::newRow("title apostrophe") << 3 << "o'brien" << "O'brien";
        QTest::newRow("title lowers the rest") << 3 << "MCDONALD" << "Mcdonald";
        QTest::newRow("title full stop") << 3 << "st. louis" << "St. Louis";
        QTest::newRow("title number") << 3 << "3rd" << "3rd";
        QTest::newRow("out of range high") << 5 << "new york, ny" << "new york, ny";
        QTest::newRow("out of range low") << -1 << "new york, ny" << "new york, ny";

        // Style 4 capitalises words as style 3 does, but writes a code such as ny or usa wholly in
        // capitals. It also settles the blanks around commas: none before, one after.
        QTest::newRow("smart codes") << 4 << "new york, ny, usa" << "New York, NY, USA";
        QTest::newRow("smart no blank after comma") << 4 << "paris,france" << "Paris, France";
        QTest::newRow("smart stray blanks") << 4 << "springfield ,  il " << "Springfield, IL";
        // A code is upper-cased where it stands; no character is lost.
        QTest::newRow("smart code keeps its stop") << 4 << "co. cork, ireland" << "CO. Cork, Ireland";
        QTest::newRow("smart code keeps its digits") << 4 << "642AU in Ireland" << "642AU IN Ireland";
        QTest::newRow("smart ordinary word as code") << 4 << "st mary in the fields" << "St Mary IN The Fields";
        QTest::newRow("smart dotted code") << 4 << "albany, n.y." << "Albany, N.Y.";
        // An empty part between two commas is kept, while an empty first part goes together with
        // its comma. A trailing comma stays and is followed by a blank.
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
};

RM_TEST(TestGedCaseStyle);
#include "tst_gedcasestyle.moc"
