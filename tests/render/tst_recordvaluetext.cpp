// Display texts of single values: dates, ages, times and exact dates as
// HTML, NAME values in letter-case styles, tidied place names and first
// address lines.
#include "gedcom/gedaddress.h"
#include "gedcom/gedcasestyle.h"
#include "gedcom/geddatevalue.h"
#include "gedcom/gedplace.h"
#include "render/records/gedvaluetext.h"
#include "tests/support/testsupport.h"

namespace {

// Brackets enclose the parts that are left out when the date lacks them, so one pattern serves "1
// January 1900", "March 1900" and plain "1900".
const QString kPattern = QStringLiteral("[[d ]mmmm ]yyyy");

} // namespace

// Each pair of slots feeds raw GEDCOM text, or a value object made from it, to one formatter and
// compares the exact result. No document is loaded, so the rows depend only on the value classes
// and the formatting functions.
class TestRecordValueText : public QObject
{
    Q_OBJECT

private slots:
    void dateWords_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("html");
        QTest::newRow("simple") << "1 JAN 1900" << "1 January 1900";
        QTest::newRow("from") << "FROM 1900" << "From 1900";
        QTest::newRow("to") << "TO MAR 1900" << "To March 1900";
        QTest::newRow("from to") << "FROM 1900 TO 1910" << "From 1900 To 1910";
        QTest::newRow("before") << "BEF 1900" << "Before 1900";
        QTest::newRow("after") << "AFT 1900" << "After 1900";
        QTest::newRow("about") << "ABT 1900" << "About 1900";
        QTest::newRow("calculated") << "CAL 1900" << "Calculated as 1900";
        QTest::newRow("estimated") << "EST 1900" << "Estimated as 1900";
        // The phrase is user text and goes into HTML, so its markup characters are escaped while
        // the parentheses stay. In a value that is a phrase alone, as two rows below, the
        // parentheses go.
        QTest::newRow("interpreted with phrase") << "INT 1900 (from the <register> & more)"
                                                 << "Interpreted as 1900 (from the &lt;register&gt; &amp; more)";
        QTest::newRow("between") << "BET 1900 AND 1910" << "Between 1900 and 1910";
        QTest::newRow("text only keeps no parentheses") << "(in <spring>)" << "in &lt;spring&gt;";
        QTest::newRow("empty") << "" << "?";
    }

    void dateWords()
    {
        QFETCH(QString, value);
        QFETCH(QString, html);
        QCOMPARE(CGedDateValue(value).ToHtml(kPattern, CCmnDate::Gregorian), html);
    }

    void ageWords_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("html");
        QTest::newRow("years months days") << "25y 3m 2d" << "25y 3m 2d";
        QTest::newRow("years") << "25y" << "25y";
        QTest::newRow("months") << "3m" << "3m";
        QTest::newRow("days") << "2d" << "2d";
        QTest::newRow("years months") << "25y 3m" << "25y 3m";
        QTest::newRow("years days") << "25y 2d" << "25y 2d";
        QTest::newRow("months days") << "3m 2d" << "3m 2d";
        QTest::newRow("child") << "CHILD" << "CHILD";
        // The keyword is recognised in any letter case and written in capitals.
        QTest::newRow("infant in any case") << "infant" << "INFANT";
        QTest::newRow("stillborn") << "STILLBORN" << "STILLBORN";
        QTest::newRow("empty") << "" << "??";
    }

    void ageWords()
    {
        QFETCH(QString, value);
        QFETCH(QString, html);
        QCOMPARE(CGedAge(value).ToHtml(), html);
    }

    void times_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("html");
        // The hour is filled up to two digits, and seconds that were not given are not added.
        QTest::newRow("hours and minutes") << "9:05" << "09:05";
        QTest::newRow("seconds") << "13:45:07" << "13:45:07";
        // The fraction is a decimal part, not a count of hundredths: ".5" is half a second and
        // comes out as ".50".
        QTest::newRow("half a second") << "13:45:07.5" << "13:45:07.50";
        // Seconds of zero are still written when a fraction follows them, since the fraction could
        // not stand behind the minutes.
        QTest::newRow("hundredths without seconds") << "13:45:00.25" << "13:45:00.25";
        QTest::newRow("outside the clock") << "24:00" << "";
        QTest::newRow("not given") << "" << "";
    }

    void times()
    {
        QFETCH(QString, value);
        QFETCH(QString, html);
        QCOMPARE(TimeValueToHtml(CGedTime(value)), html);
    }

    void exactDates()
    {
        // An exact date takes only a plain day. "ABT 2020" gives nothing here, although the date
        // value class above writes "ABT 1900" as "About 1900".
        QCOMPARE(ExactDateToHtml(CGedExactDate(QStringLiteral("2 FEB 2020")), kPattern, CCmnDate::Gregorian),
                 QStringLiteral("2 February 2020"));
        QCOMPARE(ExactDateToHtml(CGedExactDate(QStringLiteral("ABT 2020")), kPattern, CCmnDate::Gregorian), QString());
    }

    void nameValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("forenameStyle");
        QTest::addColumn<int>("surnameStyle");
        QTest::addColumn<QString>("text");
        // The rows must stream the type their column was declared with, which is int, so the
        // enumerators are copied into ints first.
        const int none = GedCaseStyle::None, upper = GedCaseStyle::Upper, lower = GedCaseStyle::Lower;
        QTest::newRow("suffix takes the surname's case") << "John /Smith/ Jr." << none << upper << "John SMITH JR.";
        QTest::newRow("surname alone") << "/Smith/" << none << upper << "SMITH";
        QTest::newRow("forename alone") << "John" << none << upper << "John";
        QTest::newRow("one slash") << "John /Smith" << none << upper << "John SMITH";
        QTest::newRow("empty") << "" << none << upper << "";
        QTest::newRow("blanks around the parts") << "  John  / Smith /  " << none << upper << "John SMITH";
        // The empty surname between the slashes leaves no second blank, and the suffix still
        // follows the surname's style.
        QTest::newRow("suffix without surname") << "John // Jr." << none << upper << "John JR.";
        QTest::newRow("forename style") << "john /Smith/" << upper << lower << "JOHN smith";
    }

    void nameValues()
    {
        QFETCH(QString, value);
        QFETCH(int, forenameStyle);
        QFETCH(int, surnameStyle);
        QFETCH(QString, text);
        QCOMPARE(FormatNameValue(value, forenameStyle, surnameStyle), text);
    }

    void normalizedPlaceNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("normalized");
        // Empty parts between commas are dropped, each part is trimmed and joined again with ", ",
        // and one closing period is taken off. Of two periods the first stays, as in the next row.
        QTest::newRow("parts tidied") << " Leeds ,, Yorkshire , England. " << "Leeds, Yorkshire, England";
        QTest::newRow("one period only") << "Main St.." << "Main St.";
        QTest::newRow("a lone comma") << "," << "";
        QTest::newRow("blanks only") << "   " << "";
        QTest::newRow("letter case kept") << "leeds,YORKSHIRE" << "leeds, YORKSHIRE";
    }

    void normalizedPlaceNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, normalized);
        CGedPlace place;
        place.name = name;
        QCOMPARE(place.NormalizedName(), normalized);
    }

    void firstAddressLines_data()
    {
        QTest::addColumn<QStringList>("addr");
        QTest::addColumn<bool>("hasAddr");
        QTest::addColumn<QString>("adr1");
        QTest::addColumn<bool>("hasAdr1");
        QTest::addColumn<QString>("line");
        QTest::newRow("first ADDR line, period off") << QStringList{"12 High St.", "Leeds"} << true << "" << false
                                                     << "12 High St";
        QTest::newRow("ADDR before ADR1") << QStringList{"12 High St"} << true << "Flat 2" << true << "12 High St";
        QTest::newRow("ADR1 without ADDR") << QStringList() << false << "Flat 2" << true << "Flat 2";
        // An ADDR that is present but has no lines counts like a missing one, so ADR1 is used.
        QTest::newRow("ADDR without lines falls back") << QStringList() << true << "Flat 2" << true << "Flat 2";
        QTest::newRow("neither") << QStringList() << false << "" << false << "";
        QTest::newRow("one period only") << QStringList{"Main St.."} << true << "" << false << "Main St.";
        QTest::newRow("blanks only") << QStringList{"   "} << true << "" << false << "";
    }

    void firstAddressLines()
    {
        QFETCH(QStringList, addr);
        QFETCH(bool, hasAddr);
        QFETCH(QString, adr1);
        QFETCH(bool, hasAdr1);
        QFETCH(QString, line);
        CGedAddress address;
        // The pointers are set only when the row says so, which keeps a missing field apart from
        // one that is present but empty. The address owns the values handed to it.
        if (hasAddr)
            address.addr.reset(new CGedLinesValue(addr, nullptr));
        if (hasAdr1)
            address.adr1.reset(new CGedValue(adr1, nullptr));
        QCOMPARE(address.FirstLine(), line);
    }
};

RM_TEST(TestRecordValueText);
#include "tst_recordvaluetext.moc"
