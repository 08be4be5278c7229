/*
 * Checks how typed or stored text becomes a CCmnDate, from single tokens up to whole dates. The
 * lower tests cover year tokens, day tokens and month names; above them stand the GEDCOM parser,
 * which works on blank-separated tokens, and ParseInputDate, which follows a user's pattern.
 * Patterns have optional groups in brackets, which CmnExpandOptionalGroups turns into plain
 * alternatives. Two-digit years depend on the current date, so the tests that read them fix today
 * first and cleanup takes that back.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnclock.h"
#include "foundation/cmndate.h"
#include "foundation/cmndateparse.h"

#include <QRegularExpression>
#include <QSet>

namespace {
// The setter carries a day that is too large into the next month, so the assert does not catch
// one. Expected dates must therefore name days that exist, or a row would compare against a
// different date.
CCmnDate ymd(int calendar, int day, int month, int year)
{
    CCmnDate date;
    date.SetFromYMD(calendar, day, month, year);
    Q_ASSERT(date.IsSet());
    return date;
}
} // namespace

class TestCmnDateParse : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row, also after a failed one, so a date fixed for one row
    // cannot reach the next.
    void cleanup() { CmnSetTodayOverride(); }

    void gedcomDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<CCmnDate>("expected");
        // The number of tokens the parser took, counting the escape. It is 0 when no date was
        // read, so a caller can tell how far to move on.
        QTest::addColumn<int>("used");

        const CCmnDate none;
        QTest::newRow("day month year") << "15 JAN 1900" << 0 << ymd(1, 15, 1, 1900) << 3;
        QTest::newRow("month year, lower case") << "jan 1900" << 0 << ymd(1, 0, 1, 1900) << 2;
        QTest::newRow("year") << "1900" << 0 << ymd(1, 0, 0, 1900) << 1;
        QTest::newRow("month day year") << "JAN 15 1900" << 0 << ymd(1, 15, 1, 1900) << 3;
        QTest::newRow("long month name") << "JANUARY 1900" << 0 << ymd(1, 0, 1, 1900) << 2;
        // Read from the left, 15 JAN has no year after the month, so 15 itself is taken as a year
        // and JAN is left unread, giving a count of 1.
        QTest::newRow("day month: the year 15") << "15 JAN" << 0 << ymd(1, 0, 0, 15) << 1;
        // A day after the month is a day: without a year the date is not
        // complete, and no date of the year 15.
        QTest::newRow("month day without year") << "JAN 15" << 0 << none << 0;
        // The era settles what the 5 means: with BC after it, it is a year, not a day as in the
        // row above.
        QTest::newRow("month, B.C. year apart") << "MAY 5 BC" << 0 << ymd(1, 0, 5, -5) << 3;
        QTest::newRow("month alone") << "JAN" << 0 << none << 0;
        QTest::newRow("day 0") << "0 JAN 1900" << 0 << none << 0;
        QTest::newRow("dual year") << "1750/51" << 0 << ymd(2, 0, 0, 1751) << 1;
        QTest::newRow("dual day") << "15 FEB 1750/51" << 0 << ymd(2, 15, 2, 1751) << 3;
        QTest::newRow("dual year one digit") << "1750/5" << 0 << none << 0;
        QTest::newRow("B.C. year") << "44B.C." << 0 << ymd(1, 0, 0, -44) << 1;
        // GEDCOM writes the era apart from its year.
        QTest::newRow("B.C. apart") << "44 B.C." << 0 << ymd(1, 0, 0, -44) << 2;
        QTest::newRow("BC apart, day") << "15 MAR 44 BC" << 0 << ymd(1, 15, 3, -44) << 4;
        // The era does not combine with a dual year, so B.C. stays unread and the count is 1.
        QTest::newRow("B.C. apart, dual year") << "1750/51 B.C." << 0 << ymd(2, 0, 0, 1751) << 1;
        QTest::newRow("B.C. day") << "15 MAR 44BC" << 0 << ymd(1, 15, 3, -44) << 3;
        QTest::newRow("hebrew") << "@#DHEBREW@ 1 TSH 5760" << 0 << ymd(3, 1, 1, 5760) << 4;
        QTest::newRow("hebrew month") << "@#DHEBREW@ ADR 5780" << 0 << ymd(3, 0, 6, 5780) << 3;
        // The French escape contains a blank and so splits into two tokens, @#DFRENCH and R@. With
        // day, month and year that makes 5. Without R@ the escape is not recognised and nothing is
        // read.
        QTest::newRow("french") << "@#DFRENCH R@ 1 VEND 1" << 0 << ymd(4, 1, 1, 1) << 5;
        QTest::newRow("french complementary days") << "@#DFRENCH R@ COMP 3" << 0 << ymd(4, 0, 13, 3) << 4;
        QTest::newRow("french escape cut short") << "@#DFRENCH 1 VEND 1" << 0 << none << 0;
        QTest::newRow("julian") << "@#DJULIAN@ 29 FEB 1700" << 0 << ymd(5, 29, 2, 1700) << 4;
        QTest::newRow("gregorian escape") << "@#DGREGORIAN@ 1900" << 0 << ymd(1, 0, 0, 1900) << 2;
        QTest::newRow("roman escape") << "@#DROMAN@ 1900" << 0 << none << 0;
        QTest::newRow("unknown escape") << "@#DUNKNOWN@ 15 JAN 1900" << 0 << none << 0;
        // A day the month has not is no date (the setter alone would carry
        // it into the next month).
        QTest::newRow("31 Feb") << "31 FEB 1900" << 0 << none << 0;
        QTest::newRow("29 Feb of a common year") << "29 FEB 1900" << 0 << none << 0;
        QTest::newRow("29 Feb of a leap year") << "29 FEB 2000" << 0 << ymd(1, 29, 2, 2000) << 3;
        QTest::newRow("31 Apr, month first") << "APR 31 1900" << 0 << none << 0;
        // Cheshvan has 29 or 30 days depending on the year, so the check of the day needs the year
        // as well as the month.
        QTest::newRow("hebrew 30 Cheshvan of a short year") << "@#DHEBREW@ 30 CSH 5761" << 0 << none << 0;
        QTest::newRow("extra blanks and words") << "  15  JAN   1900 ABT" << 0 << ymd(1, 15, 1, 1900) << 3;
        QTest::newRow("empty") << "" << 0 << none << 0;
        // The tokens are BET, 1900, AND, 1910, so index 3 points at the second year and one token
        // is used. Index 2 in the next row is one past the last token.
        QTest::newRow("from index") << "BET 1900 AND 1910" << 3 << ymd(1, 0, 0, 1910) << 1;
        QTest::newRow("index past end") << "BET 1900" << 2 << none << 0;
        // This year fits an int but not the room a CCmnDate has for its day numbers, so it has to
        // be refused rather than cut. The next row does not even fit an int.
        QTest::newRow("year beyond the day bits") << "2000000" << 0 << none << 0;
        QTest::newRow("year overflowing int") << "99999999999" << 0 << none << 0;
        QTest::newRow("french year out of range") << "@#DFRENCH R@ 15" << 0 << none << 0;
    }

    void gedcomDates()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(CCmnDate, expected);
        QFETCH(int, used);
        CCmnDate date;
        // ParseGedcomDate takes no start index, so just the rows that start at the first token can
        // go through it.
        if (start == 0) {
            QCOMPARE(date.ParseGedcomDate(text), expected);
        }
        // Starting at -1 shows that the parser also sets the count when it fails, since those rows
        // expect 0.
        int count = -1;
        // The token parser gets its words ready-made: here they are upper-cased, and runs of
        // blanks are dropped so that no empty token shifts the indexes.
        date.ParseGedcomDateTokens(text.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts), start, &count);
        QCOMPARE(date, expected);
        QCOMPARE(count, used);
    }

    void yearTokens_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("dual");
        // What CmnParseYearToken returns for the same token. It differs from the Gregorian parser
        // in the dual rows, where it gives 0 because it does not take a slash.
        QTest::addColumn<int>("plainYear");
        QTest::newRow("plain") << "1900" << 1900 << false << 1900;
        QTest::newRow("B.C.") << "44B.C." << -44 << false << -44;
        QTest::newRow("BC") << "44BC" << -44 << false << -44;
        QTest::newRow("B.C") << "44B.C" << -44 << false << -44;
        // The era must be complete and nothing may follow it: BC, B.C and B.C. are taken, while
        // BCE and a lone B spoil the whole token. A result of 0 can mean failure because no
        // calendar year is numbered 0.
        QTest::newRow("BCE") << "44BCE" << 0 << false << 0;
        QTest::newRow("B alone") << "44B" << 0 << false << 0;
        QTest::newRow("dual") << "1750/51" << 1751 << true << 0;
        // After the slash exactly two digits are needed and reading stops there, so the X does no
        // harm. With just one digit before the X, as in 1750/5X, the token fails.
        QTest::newRow("dual, rest not read") << "1750/51X" << 1751 << true << 0;
        QTest::newRow("dual one digit") << "1750/5" << 0 << false << 0;
        QTest::newRow("dual letter") << "1750/5X" << 0 << false << 0;
        QTest::newRow("letter inside") << "19A0" << 0 << false << 0;
        QTest::newRow("empty") << "" << 0 << false << 0;
        QTest::newRow("zero") << "0" << 0 << false << 0;
        QTest::newRow("too many digits") << "99999999999" << 0 << false << 0;
        // These are the Arabic-Indic digits for 1900. QChar::isDigit accepts them, so the parser
        // has to compare with the ASCII digits 0 to 9 itself.
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0661\u0669\u0660\u0660") << 0 << false << 0;
    }

    void yearTokens()
    {
        QFETCH(QString, token);
        QFETCH(int, year);
        QFETCH(bool, dual);
        QFETCH(int, plainYear);
        // Starts as the opposite of the expected value, so a parser that leaves the flag unset
        // fails the row, including rows where no year is read.
        bool isDual = !dual;
        QCOMPARE(CmnParseGregorianYearToken(token, &isDual), year);
        QCOMPARE(isDual, dual);
        QCOMPARE(CmnParseYearToken(token), plainYear);
    }

    void dayTokens_data()
    {
        // A day token has one or two digits and a value from 1 to 31; anything else gives 0. The
        // length of the month is not known at this level, so 31 passes here, and 31 FEB is refused
        // later by the date parser.
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("day");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("01") << "01" << 1;
        QTest::newRow("31") << "31" << 31;
        QTest::newRow("32") << "32" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("three digits") << "001" << 0;
        QTest::newRow("letter") << "1A" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void dayTokens()
    {
        QFETCH(QString, token);
        QFETCH(int, day);
        QCOMPARE(CmnParseDayToken(token), day);
    }

    // Every month code of every calendar reads as its own month.
    void everyMonthCode_data()
    {
        QTest::addColumn<int>("calendar");
        QTest::addColumn<QString>("escape");
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("codes"); // months 1, 2, ...
        const QStringList gregorian{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        QTest::newRow("gregorian") << 1 << "" << 1900 << gregorian;
        QTest::newRow("julian") << 5 << "@#DJULIAN@ " << 1700 << gregorian;
        // The year must be a Hebrew leap year, as 5760 is, because ADS, the second Adar, exists
        // only in leap years.
        QTest::newRow("hebrew") << 3 << "@#DHEBREW@ " << 5760
                                << QStringList{"TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS",
                                               "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"};
        QTest::newRow("french") << 4 << "@#DFRENCH R@ " << 3
                                << QStringList{"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                                               "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
    }
    void everyMonthCode()
    {
        QFETCH(int, calendar);
        QFETCH(QString, escape);
        QFETCH(int, year);
        QFETCH(QStringList, codes);
        // The position in the list is the month number, so the codes must stay in calendar order.
        for (int month = 1; month <= codes.size(); ++month) {
            CCmnDate date;
            // The two-argument arg fills %1 and %2 in one pass and leaves %3 for the year. Without
            // a day the result is a whole month, hence day 0 in the comparison.
            date.ParseGedcomDate(QStringLiteral("%1%2 %3").arg(escape, codes.at(month - 1)).arg(year));
            QVERIFY2(date == ymd(calendar, 0, month, year), qPrintable(codes.at(month - 1)));
            // The blank after %1 doubles the one that ends an escape, or leads the text when there
            // is none. The parser skips extra blanks, so both forms read alike.
            date.ParseGedcomDate(QStringLiteral("%1 1 %2 %3").arg(escape, codes.at(month - 1)).arg(year));
            QVERIFY2(date == ymd(calendar, 1, month, year), qPrintable(codes.at(month - 1)));
        }
    }

    void monthNames_data()
    {
        QTest::addColumn<int>("calendar");
        QTest::addColumn<QString>("text");
        // With wholeToken the text must equal the name; without it, the Gregorian and French
        // functions match just the start, so DECXYZ reads as month 12. Hebrew compares the whole
        // token either way.
        QTest::addColumn<bool>("wholeToken");
        // Chooses the table of long names instead of the codes. The two do not mix: SEP is no long
        // name, and JANUARY is no code when the whole token must match.
        QTest::addColumn<bool>("longNames");
        QTest::addColumn<int>("month");
        QTest::newRow("greg prefix of long name") << 1 << "JANUARY" << false << false << 1;
        QTest::newRow("greg prefix of anything") << 1 << "DECXYZ" << false << false << 12;
        QTest::newRow("greg too short") << 1 << "JA" << false << false << 0;
        QTest::newRow("greg whole code") << 1 << "JAN" << true << false << 1;
        QTest::newRow("greg long as code") << 1 << "JANUARY" << true << false << 0;
        QTest::newRow("greg long") << 1 << "SEPTEMBER" << true << true << 9;
        QTest::newRow("greg code as long") << 1 << "SEP" << true << true << 0;
        QTest::newRow("greg digit first") << 1 << "1JAN" << false << false << 0;
        QTest::newRow("greg lower case") << 1 << "jan" << false << false << 0;
        QTest::newRow("greg empty") << 1 << "" << false << false << 0;
        QTest::newRow("french prefix") << 4 << "VENDEMIAIRE" << false << false << 1;
        // French codes have four letters, so VEN is too short, where three letters are enough for
        // a Gregorian month.
        QTest::newRow("french short prefix") << 4 << "VEN" << false << false << 0;
        QTest::newRow("french long") << 4 << "JOURCOMPLEMENTAIRS" << true << true << 13;
        QTest::newRow("hebrew code") << 3 << "ADS" << false << false << 7;
        QTest::newRow("hebrew always whole") << 3 << "ADSX" << false << false << 0;
        QTest::newRow("hebrew long") << 3 << "ADARSHENI" << true << true << 7;
        QTest::newRow("hebrew code as long") << 3 << "TSH" << true << true << 0;
        // The last month of each calendar, and names as they are displayed
        // rather than written in GEDCOM.
        QTest::newRow("greg last long") << 1 << "DECEMBER" << true << true << 12;
        QTest::newRow("hebrew last") << 3 << "ELL" << true << false << 13;
        QTest::newRow("hebrew display case") << 3 << "Tsh" << true << false << 0;
        QTest::newRow("french last") << 4 << "COMP" << true << false << 13;
        // Long names are matched in capitals and without blanks, so the displayed form of this
        // name has to be converted before it is looked up.
        QTest::newRow("french long with space") << 4 << "JOUR COMPLEMENTAIRS" << true << true << 0;
        QTest::newRow("french display long") << 4 << "Vendemiaire" << true << true << 0;
    }

    void monthNames()
    {
        QFETCH(int, calendar);
        QFETCH(QString, text);
        QFETCH(bool, wholeToken);
        QFETCH(bool, longNames);
        QFETCH(int, month);
        int found = -1;
        // Calendars other than 3 and 4 share the Gregorian names.
        if (calendar == 3)
            found = CmnHebrewMonthFromName(text, wholeToken, longNames);
        else if (calendar == 4)
            found = CmnFrenchMonthFromName(text, wholeToken, longNames);
        else
            found = CmnGregorianMonthFromName(text, wholeToken, longNames);
        QCOMPARE(found, month);
    }

    // The formats the date boxes offer: whatever layout a user picks, it is
    // there with every separator, either year length and in either order, a
    // month-name layout also with the names in capitals, and the layout a
    // locale starts with is among them. Each is offered once and reads back
    // what it shows.
    void inputPatternsAndFormats()
    {
        const QStringList &formats = CmnDateInputFormats();
        // A set drops duplicates, so equal sizes mean no format is offered twice.
        QCOMPARE(QSet<QString>(formats.begin(), formats.end()).size(), formats.size());
        for (const QString &pattern : CmnDateInputPatterns())
            QVERIFY2(formats.contains(pattern), qPrintable(pattern));
        for (const QString &shortFormat : {QStringLiteral("M/d/yy"), QStringLiteral("dd.MM.yyyy")})
            QVERIFY(formats.contains(CmnDateFormatForShortFormat(shortFormat)));

        // The back reference \2 demands the same separator in both places. For [mm/[dd/]]yyyy the
        // captures are mm, /, dd and yyyy; the day-first expression captures the day before the
        // month, so the two indexes are swapped below.
        static const QRegularExpression monthFirst(QStringLiteral("^\\[([mM]+)(.)\\[(d+)\\2\\]\\](y+)$"));
        static const QRegularExpression dayFirst(QStringLiteral("^\\[\\[(d+)(.)\\]([mM]+)\\2\\](y+)$"));
        for (const QString &format : formats) {
            QRegularExpressionMatch m = monthFirst.match(format);
            const bool isMonthFirst = m.hasMatch();
            if (!isMonthFirst)
                m = dayFirst.match(format);
            QVERIFY2(m.hasMatch(), qPrintable(format));
            const QString month = m.captured(isMonthFirst ? 1 : 3);
            const QString day = m.captured(isMonthFirst ? 3 : 1);
            const QString separator = m.captured(2);
            const QString year = m.captured(4);
            const auto layout = [](bool first, const QString &mo, const QString &sep, const QString &da,
                                   const QString &ye) {
                return first ? QStringLiteral("[%1%2[%3%2]]%4").arg(mo, sep, da, ye)
                             : QStringLiteral("[[%3%2]%1%2]%4").arg(mo, sep, da, ye);
            };
            // Each format is checked against the formats that differ from it in one property.
            // Since that holds for every format in the list, combinations are covered too: from
            // [mm/[dd/]]yyyy the day-first twin is required, and from that one its yy twin.
            QStringList twins{layout(!isMonthFirst, month, separator, day, year),
                              layout(isMonthFirst, month, separator, day, year.size() == 4 ? "yy" : "yyyy")};
            for (const char *other : {"/", ":", "-", " "})
                twins << layout(isMonthFirst, month, QLatin1String(other), day, year);
            // Three or more letters mean a month name, which is offered in both cases because
            // capitals in the code change the text. Month numbers must use lower case.
            if (month.size() >= 3)
                twins << layout(isMonthFirst, month.toUpper(), separator, day, year)
                      << layout(isMonthFirst, month.toLower(), separator, day, year);
            else
                QCOMPARE(month, month.toLower()); // numbers have no capitals
            for (const QString &twin : qAsConst(twins))
                QVERIFY2(formats.contains(twin), qPrintable(format + QStringLiteral(" without ") + twin));
        }

        // Every offered format reads back what it shows for an exact day.
        CmnSetTodayOverride(QDate(2026, 1, 15));
        // The day works with both year lengths: shown as 99 and read with today in 2026, it is
        // beyond 26 and so becomes 1999 again. Day 5 and month 3 differ, so a format that swaps
        // them on reading is noticed.
        const CCmnDate day = ymd(1, 5, 3, 1999);
        for (const QString &format : formats) {
            CCmnDate read;
            // Format and ParseInputDate get the same pattern, so month names in capitals have to
            // be readable too. QFAIL leaves the function at the first format that does not come
            // back.
            if (read.ParseInputDate(day.Format(format, 1), format, 1) != day)
                QFAIL(qPrintable(format + QStringLiteral(" shows ") + day.Format(format, 1)));
        }
    }

    void expandOptionalGroups_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("alternatives");
        // Alternatives come longest first. Nested groups give three forms rather than four,
        // because leaving out the outer group also leaves out the inner one.
        QTest::newRow("month first") << "[mm/[dd/]]yyyy" << QStringList{"mm/dd/yyyy", "mm/yyyy", "yyyy"};
        QTest::newRow("day first") << "[[dd/]mm/]yyyy" << QStringList{"dd/mm/yyyy", "mm/yyyy", "yyyy"};
        QTest::newRow("no group") << "yyyy/mm/dd" << QStringList{"yyyy/mm/dd"};
        // Independent groups give every combination, with the first group changing slowest: b is
        // kept for abcde and abce, then dropped for acde and ace.
        QTest::newRow("two groups") << "a[b]c[d]e" << QStringList{"abcde", "abce", "acde", "ace"};
        // An unclosed group counts as running to the end of the pattern, and both forms are
        // listed. Format treats the same pattern differently and simply drops the group.
        QTest::newRow("unclosed group") << "yyyy[/mm" << QStringList{"yyyy/mm", "yyyy"};
    }

    void expandOptionalGroups()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, alternatives);
        // The function appends to the list it is given, so an entry already there must still be
        // first afterwards.
        QStringList list{"kept"};
        CmnExpandOptionalGroups(format, list);
        QCOMPARE(list, QStringList{"kept"} + alternatives);
    }

    void inputDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("calendar");
        QTest::addColumn<CCmnDate>("expected");

        const QString dayFirst = QStringLiteral("[[dd/]mm/]yyyy");
        const CCmnDate none;
        QTest::newRow("day") << "15/01/1900" << dayFirst << 1 << ymd(1, 15, 1, 1900);
        // The number of letters in a code is no minimum for typed digits: 1 is accepted for mm.
        // The text fits the alternative mm/yyyy, so the day stays open.
        QTest::newRow("month") << "1/1900" << dayFirst << 1 << ymd(1, 0, 1, 1900);
        QTest::newRow("year") << "1900" << dayFirst << 1 << ymd(1, 0, 0, 1900);
        QTest::newRow("blanks around") << "  15/01/1900 " << dayFirst << 1 << ymd(1, 15, 1, 1900);
        QTest::newRow("wrong separator") << "15-01-1900" << dayFirst << 1 << none;
        QTest::newRow("year missing") << "15/1/" << dayFirst << 1 << none;
        QTest::newRow("month 13") << "15/13/1900" << dayFirst << 1 << none;
        QTest::newRow("month first") << "01/15/1900" << "[mm/[dd/]]yyyy" << 1 << ymd(1, 15, 1, 1900);
        QTest::newRow("short name") << "15/Jan/1900" << "[[dd/]mmm/]yyyy" << 1 << ymd(1, 15, 1, 1900);
        QTest::newRow("short name lower") << "15/jan/1900" << "[[dd/]mmm/]yyyy" << 1 << ymd(1, 15, 1, 1900);
        // The length of the code selects the kind of name: mmm takes just the short one and mmmm
        // the long one. Upper or lower case does not matter, in the text or in the code.
        QTest::newRow("long name under mmm") << "15/January/1900" << "[[dd/]mmm/]yyyy" << 1 << none;
        QTest::newRow("long name") << "15/January/1900" << "[[dd/]mmmm/]yyyy" << 1 << ymd(1, 15, 1, 1900);
        QTest::newRow("upper-case format codes") << "15/JANUARY/1900" << "[[dd/]MMMM/]yyyy" << 1 << ymd(1, 15, 1, 1900);
        // A two-digit year belongs to this century up to the current year and to the last century
        // beyond it. With today in 2026, 26 gives 2026 and 27 gives 1927.
        QTest::newRow("yy this year") << "15/01/26" << "dd/mm/yy" << 1 << ymd(1, 15, 1, 2026);
        QTest::newRow("yy next year is last century") << "15/01/27" << "dd/mm/yy" << 1 << ymd(1, 15, 1, 1927);
        QTest::newRow("yy 00") << "15/01/00" << "dd/mm/yy" << 1 << none;
        // A yyyy code also takes two digits, and 00 then means 2000, although the yy code refuses
        // it. Three digits fit neither length.
        QTest::newRow("yyyy with two digits 00") << "15/01/00" << "dd/mm/yyyy" << 1 << ymd(1, 15, 1, 2000);
        QTest::newRow("yyyy with three digits") << "15/01/190" << "dd/mm/yyyy" << 1 << none;
        QTest::newRow("yyyy 0000") << "15/01/0000" << "dd/mm/yyyy" << 1 << none;
        QTest::newRow("about box pattern") << "2026/01/15" << "yyyy/mm/dd" << 1 << ymd(1, 15, 1, 2026);
        // A blank in the pattern stands for one or more blanks in the text, but at least one is
        // required, so 1501 does not split into day and month.
        QTest::newRow("blank separators") << "15   01 1900" << "[[dd ]mm ]yyyy" << 1 << ymd(1, 15, 1, 1900);
        QTest::newRow("blank separator needs a blank") << "1501 1900" << "[[dd ]mm ]yyyy" << 1 << none;
        // Blanks around another separator in the pattern are optional in the text.
        QTest::newRow("blanks around separators") << "15/01/1900" << "dd / mm / yyyy" << 1 << ymd(1, 15, 1, 1900);
        QTest::newRow("day without month") << "15 1900" << "dd yyyy" << 1 << none;
        QTest::newRow("unknown code") << "15/01/1900" << "qq/mm/yyyy" << 1 << none;
        QTest::newRow("empty format") << "1900" << "" << 1 << none;
        QTest::newRow("empty text") << "" << dayFirst << 1 << none;
        QTest::newRow("hebrew numbers") << "1/1/5760" << "[[d/]m/]yyyy" << 3 << ymd(3, 1, 1, 5760);
        QTest::newRow("hebrew month name") << "1/Tsh/5760" << "[[d/]mmm/]yyyy" << 3 << ymd(3, 1, 1, 5760);
        // Month numbers are checked against the chosen calendar, so 13 is a month here but not in
        // the Gregorian row above. The day-first pattern finds two numbers and reads them as month
        // and year.
        QTest::newRow("hebrew Elul is month 13") << "13/5760" << dayFirst << 3 << ymd(3, 0, 13, 5760);
        QTest::newRow("french") << "1/1/0001" << "[[d/]m/]yyyy" << 4 << ymd(4, 1, 1, 1);
        QTest::newRow("french long name") << "2/Brumaire/0003" << "[[d/]mmmm/]yyyy" << 4 << ymd(4, 2, 2, 3);
        QTest::newRow("julian") << "29/02/1700" << dayFirst << 5 << ymd(5, 29, 2, 1700);
        // In the dual calendar a plain 1751 is taken as the later year, the one shown as 1750/51.
        QTest::newRow("dual calendar") << "1751" << dayFirst << 2 << ymd(2, 0, 0, 1751);
    }

    void inputDates()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(int, calendar);
        QFETCH(CCmnDate, expected);
        // The yy rows are written for the year 2026 and would change their result with the real
        // date.
        CmnSetTodayOverride(QDate(2026, 6, 1));
        CCmnDate date = ymd(1, 1, 1, 1800); // parsing must empty it first
        QCOMPARE(date.ParseInputDate(text, format, calendar), expected);
    }
};

RM_TEST(TestCmnDateParse);
#include "tst_cmndateparse.moc"
