/*
 * Checks how a CCmnDate becomes text: the default form from ToText, pattern-driven text from
 * Format, the running-text phrase from ToPhrase, and the helpers CmnYearText and CmnMonthNames.
 * The two builders at the top make the dates, the _data functions put them in rows with the
 * expected text, and the slot of the same name compares one call per row. Rows name calendars by
 * number: 1 Gregorian, 2 dual, 3 Hebrew, 4 French, 5 Julian. One pair sends the text back through
 * ParseGedcomDate, so the display code and the parser have to change together.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmndate.h"
#include "foundation/cmndatedisplay.h"

namespace {
// The arguments run calendar, day, month, year, despite the name. Day 0 gives a date for a whole
// month, and day 0 with month 0 a whole year. Q_ASSERT is compiled out when QT_NO_DEBUG is
// defined, so rows must name dates the setter accepts.
CCmnDate ymd(int calendar, int day, int month, int year)
{
    CCmnDate date;
    date.SetFromYMD(calendar, day, month, year);
    Q_ASSERT(date.IsSet());
    return date;
}

// Builds a date from its first and last day directly, for spans that SetFromYMD does not produce.
// The last day must stay below 1 << 28, or the OR would mix with its own bits.
CCmnDate run(int firstDay, int lastDay)
{
    return CCmnDate::FromWords(quint32(firstDay), quint32(lastDay) | (1u << 28));
}
} // namespace

// Qt Test pairs slots by name: X_data runs first, then X once per row. Column names and types must
// match the QFETCH lines exactly, and a CCmnDate column needs that type to be known to Qt's
// meta-type system.
class TestCmnDateDisplay : public QObject
{
    Q_OBJECT
private slots:
    void yearText_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<QString>("text");
        QTest::newRow("four digits") << 1900 << 4 << false << "1900";
        QTest::newRow("two digits") << 1900 << 2 << false << "00";
        QTest::newRow("small, four") << 44 << 4 << false << "0044";
        QTest::newRow("small, two") << 44 << 2 << false << "44";
        QTest::newRow("tiny, two") << 5 << 2 << false << "05";
        // Four digits is a minimum width, so 12345 is not cut, while two digits keeps just the
        // last two: 12345 gives 45.
        QTest::newRow("five digits, four") << 12345 << 4 << false << "12345";
        QTest::newRow("five digits, two") << 12345 << 2 << false << "45";
        // A dual year is held as the later of its two years: 1751 is written as 1750, a slash and
        // the last two digits of 1751. The first part stays whole even when two digits are asked
        // for, as the next row shows.
        QTest::newRow("dual") << 1751 << 4 << true << "1750/51";
        QTest::newRow("dual pads the tail") << 1801 << 2 << true << "1800/01";
        QTest::newRow("B.C.") << -44 << 4 << false << "0044B.C.";
        QTest::newRow("B.C., two") << -44 << 2 << false << "44B.C.";
        QTest::newRow("B.C. is never dual") << -44 << 4 << true << "0044B.C.";
    }

    void yearText()
    {
        QFETCH(int, year);
        QFETCH(int, digits);
        QFETCH(bool, dual);
        QFETCH(QString, text);
        QCOMPARE(CmnYearText(year, digits, dual), text);
    }

    void monthNames_data()
    {
        QTest::addColumn<int>("calendar");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("longName");
        QTest::newRow("gregorian") << 1 << 1 << "Jan" << "January";
        QTest::newRow("julian") << 5 << 12 << "Dec" << "December";
        QTest::newRow("dual") << 2 << 5 << "May" << "May";
        QTest::newRow("hebrew") << 3 << 7 << "Ads" << "AdarSheni";
        QTest::newRow("hebrew 13") << 3 << 13 << "Ell" << "Elul";
        QTest::newRow("french 13") << 4 << 13 << "Comp" << "Jour Complementairs";
        // A month past the calendar's last one, or a negative one, gives a question mark. Month 0
        // stands for no month and gives empty names. Month 13 is valid for Hebrew and French but
        // not for Gregorian.
        QTest::newRow("gregorian 13") << 1 << 13 << "?" << "?";
        QTest::newRow("hebrew 14") << 3 << 14 << "?" << "?";
        QTest::newRow("negative") << 4 << -1 << "?" << "?";
        QTest::newRow("month 0") << 1 << 0 << "" << "";
    }

    void monthNames()
    {
        QFETCH(int, calendar);
        QFETCH(int, month);
        QFETCH(QString, shortName);
        QFETCH(QString, longName);
        // Both names start as "x" so that the month 0 row proves the function really writes empty
        // strings instead of leaving its arguments untouched.
        QString s = QStringLiteral("x"), l = QStringLiteral("x");
        CmnMonthNames(calendar, month, s, l);
        QCOMPARE(s, shortName);
        QCOMPARE(l, longName);
    }

    void toText_data()
    {
        QTest::addColumn<CCmnDate>("date");
        QTest::addColumn<int>("calendar");
        QTest::addColumn<QString>("text");
        QTest::newRow("exact") << ymd(1, 5, 3, 1900) << 1 << "5 Mar 1900";
        QTest::newRow("month") << ymd(1, 0, 3, 1900) << 1 << "Mar 1900";
        QTest::newRow("year") << ymd(1, 0, 0, 1900) << 1 << "1900";
        QTest::newRow("year 44") << ymd(1, 0, 0, 44) << 1 << "0044";
        // A run that spans months (a month of another calendar) is shown
        // by its first day, the month such a date is written in.
        QTest::newRow("run shows first day's month")
            << run(CmnGregorianToDayNumber(1900, 1, 20), CmnGregorianToDayNumber(1900, 3, 10)) << 1 << "Jan 1900";
        // Julian May 1692 runs from 11 May to 10 June in the Gregorian calendar, and its first day
        // decides the month shown.
        QTest::newRow("julian month in gregorian") << ymd(5, 0, 5, 1692) << 1 << "May 1692";
        QTest::newRow("julian year in gregorian") << ymd(5, 0, 0, 1692) << 1 << "1692";
        QTest::newRow("hebrew month in gregorian") << ymd(3, 0, 1, 5760) << 1 << "Sep 1999";
        QTest::newRow("dual year") << ymd(2, 0, 0, 1751) << 2 << "1750/51";
        // The day is the same in calendars 1 and 2; the calendar asked for decides how the year is
        // written, so 1751 here becomes 1750/51 in the next row.
        QTest::newRow("dual date asked as gregorian") << ymd(2, 15, 2, 1751) << 1 << "15 Feb 1751";
        QTest::newRow("gregorian date asked as dual") << ymd(1, 15, 2, 1751) << 2 << "15 Feb 1750/51";
        QTest::newRow("hebrew") << ymd(3, 1, 1, 5760) << 3 << "1 Tsh 5760";
        QTest::newRow("hebrew day in gregorian") << ymd(3, 1, 1, 5760) << 1 << "11 Sep 1999";
        QTest::newRow("french") << ymd(4, 1, 1, 1) << 4 << "1 Vend 0001";
        // The calendars drift from 10 to 11 days apart here: Julian 1700 has a 29 February, which
        // is Gregorian 11 March.
        QTest::newRow("julian") << ymd(1, 11, 3, 1700) << 5 << "29 Feb 1700";
        QTest::newRow("B.C. year") << ymd(1, 0, 0, -44) << 1 << "0044B.C.";
        QTest::newRow("outside the french calendar") << ymd(1, 5, 3, 1900) << 4 << "";
        QTest::newRow("empty") << CCmnDate() << 1 << "";
    }

    void toText()
    {
        QFETCH(CCmnDate, date);
        QFETCH(int, calendar);
        QFETCH(QString, text);
        QCOMPARE(date.ToText(calendar), text);
    }

    // Dates are stored as their default text and read back with the GEDCOM
    // parser, so the text of every kind of date must read back as that date.
    void toTextReadsBack_data()
    {
        // The display text does not say which calendar it is in, so Hebrew, French and Julian rows
        // carry a GEDCOM escape to put in front. Dual dates need none, because the slash in the
        // year marks them.
        QTest::addColumn<CCmnDate>("date");
        QTest::addColumn<QString>("escape");
        QTest::newRow("exact") << ymd(1, 5, 3, 1900) << "";
        QTest::newRow("month") << ymd(1, 0, 12, 2024) << "";
        QTest::newRow("year") << ymd(1, 0, 0, 1066) << "";
        QTest::newRow("small year") << ymd(1, 0, 0, 7) << "";
        QTest::newRow("dual day") << ymd(2, 15, 2, 1751) << "";
        QTest::newRow("dual year 1701") << ymd(2, 0, 0, 1701) << "";
        QTest::newRow("B.C. year") << ymd(1, 0, 0, -44) << "";
        QTest::newRow("B.C. day") << ymd(1, 15, 3, -44) << "";
        QTest::newRow("1 B.C.") << ymd(1, 0, 0, -1) << "";
        QTest::newRow("hebrew Adar Sheni") << ymd(3, 0, 7, 5782) << "@#DHEBREW@ ";
        QTest::newRow("french day") << ymd(4, 6, 13, 3) << "@#DFRENCH R@ ";
        QTest::newRow("julian day") << ymd(5, 29, 2, 1700) << "@#DJULIAN@ ";
    }

    void toTextReadsBack()
    {
        QFETCH(CCmnDate, date);
        QFETCH(QString, escape);
        // The text keeps its display case, such as Mar or Ads, and ParseGedcomDate has to accept
        // that.
        const QString text = escape + date.ToText(date.CalendarKind());
        CCmnDate read;
        QVERIFY2(read.ParseGedcomDate(text) == date, qPrintable(text));
    }

    void format_data()
    {
        QTest::addColumn<CCmnDate>("date");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("calendar");
        QTest::addColumn<QString>("text");
        const CCmnDate day = ymd(1, 5, 3, 1900), month = ymd(1, 0, 3, 1900), year = ymd(1, 0, 0, 1900);
        // A capital M anywhere in a month-name code puts the name in capitals, so MMM and Mmm both
        // give MAR.
        QTest::newRow("upper-case month name") << day << "[[dd/]MMM/]yyyy" << 1 << "05/MAR/1900";
        QTest::newRow("mixed-case code is upper") << day << "[[dd/]Mmm/]yyyy" << 1 << "05/MAR/1900";
        QTest::newRow("long name, day") << day << "[[d ]mmmm ]yyyy" << 1 << "5 March 1900";
        QTest::newRow("long name, month") << month << "[[d ]mmmm ]yyyy" << 1 << "March 1900";
        QTest::newRow("upper-case day code is no day") << day << "DD/mm/yyyy" << 1 << "/03/1900";
        QTest::newRow("day first, day") << day << "[[dd/]mm/]yyyy" << 1 << "05/03/1900";
        QTest::newRow("day first, month") << month << "[[dd/]mm/]yyyy" << 1 << "03/1900";
        // A bracketed group disappears when a code in it has no value. A year date has no month,
        // so the outer group goes and takes the nested day group with it, leaving 1900. Outside
        // brackets the separators stay, which is why dd/mm/yyyy gives //1900.
        QTest::newRow("day first, year") << year << "[[dd/]mm/]yyyy" << 1 << "1900";
        QTest::newRow("month first, day") << day << "[mm/[dd/]]yyyy" << 1 << "03/05/1900";
        QTest::newRow("month first, month") << month << "[mm/[dd/]]yyyy" << 1 << "03/1900";
        QTest::newRow("month first, year") << year << "[mm/[dd/]]yyyy" << 1 << "1900";
        QTest::newRow("no groups keep separators") << year << "dd/mm/yyyy" << 1 << "//1900";
        QTest::newRow("two-digit year") << day << "d.m.yy" << 1 << "5.3.00";
        QTest::newRow("unknown code drops its separator") << day << "[[qq/]mm/]yyyy" << 1 << "03/1900";
        QTest::newRow("unclosed group dropped") << day << "yyyy[/mm" << 1 << "1900";
        QTest::newRow("dual year") << ymd(2, 0, 0, 1751) << "[[d ]mmm ]yyyy" << 2 << "1750/51";
        QTest::newRow("julian month by its first day") << ymd(5, 0, 5, 1692) << "[[dd/]mm/]yyyy" << 1 << "05/1692";
        QTest::newRow("hebrew month") << ymd(3, 0, 6, 5780) << "[[d ]mmmm ]yyyy" << 3 << "Adar 5780";
        QTest::newRow("french day") << ymd(4, 2, 2, 3) << "[[dd-]MMM-]yyyy" << 4 << "02-BRUM-0003";
        QTest::newRow("empty pattern") << day << "" << 1 << "";
        QTest::newRow("empty date") << CCmnDate() << "[[dd/]mm/]yyyy" << 1 << "";
    }

    void format()
    {
        QFETCH(CCmnDate, date);
        QFETCH(QString, pattern);
        QFETCH(int, calendar);
        QFETCH(QString, text);
        QCOMPARE(date.Format(pattern, calendar), text);
    }

    void toPhrase_data()
    {
        QTest::addColumn<CCmnDate>("date");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("exact") << ymd(1, 5, 3, 1900) << "on 5 Mar 1900";
        QTest::newRow("month") << ymd(1, 0, 3, 1900) << "in Mar 1900";
        QTest::newRow("year") << ymd(1, 0, 0, 1900) << "in 1900";
        // A date that is not an exact day takes "in", and so does an empty one, which leaves the
        // trailing blank with nothing after it.
        QTest::newRow("empty") << CCmnDate() << "in ";
        // Running text reads a year as a year, whatever a table pads.
        QTest::newRow("year below 1000") << ymd(1, 0, 0, 952) << "in 952";
        QTest::newRow("day below 1000") << ymd(1, 3, 5, 952) << "on 3 May 952";
        // The phrase writes the era as a separate BC, unlike the B.C. that ToText joins to a
        // padded year.
        QTest::newRow("B.C. year") << ymd(1, 0, 0, -44) << "in 44 BC";
        QTest::newRow("julian month") << ymd(5, 0, 5, 1692) << "in May 1692";
    }

    void toPhrase()
    {
        QFETCH(CCmnDate, date);
        QFETCH(QString, phrase);
        QCOMPARE(date.ToPhrase(QStringLiteral("[[d ]mmm ]yyyy"), 1), phrase);
    }
};

RM_TEST(TestCmnDateDisplay);
#include "tst_cmndatedisplay.moc"
