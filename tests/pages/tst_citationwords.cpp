// The display words of a citation's QUAY and ROLE values.
#include "pages/gedcitationwords.h"
#include "tests/support/testsupport.h"

// Both functions are checked the same way: a known value gives its fixed words, and anything else
// comes back in quotes after "Unknown", exactly as written.
class TestCitationWords : public QObject
{
    Q_OBJECT

private slots:
    void certainty_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << "0" << "Unreliable";
        QTest::newRow("1") << "1" << "Questionable";
        QTest::newRow("2") << "2" << "Secondary Evidence";
        QTest::newRow("3") << "3" << "Primary Evidence";
        // Values are matched untrimmed, and the quotes make the stray blank visible.
        QTest::newRow("leading blank kept") << " 3" << "Unknown (' 3')";
        QTest::newRow("trailing blank kept") << "3 " << "Unknown ('3 ')";
        QTest::newRow("out of range") << "4" << "Unknown ('4')";
        // The match is on text, not on the number: read as an integer, "03" would be 3 and give
        // "Primary Evidence".
        QTest::newRow("two digits") << "03" << "Unknown ('03')";
        QTest::newRow("a word") << "good" << "Unknown ('good')";
        QTest::newRow("empty") << "" << "Unknown ('')";
        // Fails if the finished text goes through another arg() call, which would replace the
        // value's own %1.
        QTest::newRow("a placeholder is text") << "%1" << "Unknown ('%1')";
    }

    void certainty()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(CertaintyText(value), text);
    }

    void role_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("CHIL") << "CHIL" << "Child";
        QTest::newRow("HUSB") << "HUSB" << "Husband";
        QTest::newRow("WIFE") << "WIFE" << "Wife";
        QTest::newRow("MOTH") << "MOTH" << "Mother";
        QTest::newRow("FATH") << "FATH" << "Father";
        QTest::newRow("SPOU") << "SPOU" << "Spouse";
        // Role codes match in any case, but the words shown are fixed.
        QTest::newRow("lower case") << "wife" << "Wife";
        QTest::newRow("mixed case") << "Spou" << "Spouse";
        QTest::newRow("descriptor kept as written") << "(Witness)" << "Unknown ('(Witness)')";
        // Ignoring case must not alter the value itself: the fallback quotes "godparent", not
        // "GODPARENT".
        QTest::newRow("lower-case unknown not upper-cased") << "godparent" << "Unknown ('godparent')";
        QTest::newRow("blank not trimmed") << " WIFE" << "Unknown (' WIFE')";
        QTest::newRow("empty") << "" << "Unknown ('')";
    }

    void role()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(RoleInEventText(value), text);
    }
};

RM_TEST(TestCitationWords);
#include "tst_citationwords.moc"
