// An individual's name texts: those of the first NAME, fixed texts without one.
#include "tests/model/gedtestdocument.h"
#include "tests/support/testsupport.h"

// Each data row loads a one-person document and compares the person's six name texts, joined into
// one string. The second test covers letter case styles and a name changed after the texts were
// first read.
class TestGedIndiNames : public QObject
{
    Q_OBJECT

private slots:
    void individualTexts_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("texts"); // full | index | forenames | first | surname | sort

        // The sort text tells the first two cases apart: "~" when there is no NAME line, "~?" when
        // the line is there but empty.
        QTest::newRow("no NAME") << "0 @I1@ INDI\n1 SEX M" << "Unnamed Person|?|?|?|?|~";
        QTest::newRow("empty NAME") << "0 @I1@ INDI\n1 NAME" << "Unnamed Person|?||||~?";
        // The second NAME must leave no trace. "J." still counts as the forenames, but an initial
        // gives no first forename, so the fourth field is empty.
        QTest::newRow("first NAME counts")
            << "0 @I1@ INDI\n1 NAME J. /Smith/\n1 NAME John /Smyth/" << "J. Smith|Smith, J.|J.||Smith|SMITH,J.";
    }
    void individualTexts()
    {
        QFETCH(QString, record);
        QFETCH(QString, texts);
        auto document = RmTest::DocumentOf(record);
        const CGedIndiRec *person = RmTest::Indi(*document, QStringLiteral("I1"));
        QVERIFY(person);
        // The order here must match the order of the fields in the "texts" column.
        const QStringList forms{person->FullName(0, 0), person->IndexName(0, 0), person->Forenames(0),
                                person->FirstForename(0), person->Surname(0), person->SortName()};
        QCOMPARE(forms.join(QLatin1Char('|')), texts);
    }

    void individualTextsFollowStylesAndReset()
    {
        auto document = RmTest::DocumentOf(QStringLiteral("0 @I1@ INDI\n1 NAME anne /lee/"));
        CGedIndiRec *person = RmTest::Indi(*document, QStringLiteral("I1"));
        // The second argument styles the surname: 2 turns "lee" into "LEE" while the forename, at
        // 0, stays as written.
        QCOMPARE(person->FullName(0, 2), QStringLiteral("anne LEE"));
        QCOMPARE(person->FullName(3, 3), QStringLiteral("Anne Lee"));
        // A changed name shows after the reset that follows it.
        person->names[0].SetGivenAndSurname(QStringLiteral("Living"), QStringLiteral("Lee"));
        document->ResetDerivedData();
        QCOMPARE(person->FullName(3, 3), QStringLiteral("Living Lee"));
    }
};

RM_TEST(TestGedIndiNames);
#include "tst_gedindinames.moc"
