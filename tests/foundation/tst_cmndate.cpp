/*
 * Checks the conversions between day numbers and the Gregorian, Julian, Hebrew and French
 * calendars, then the CCmnDate period built on them, and last its stream and variant forms. A date
 * is two words: the first day number, and the last day number with the calendar kind from bit 28
 * up. Slots ending in _data fill a table, and Qt Test runs the slot of the same name once for each
 * row. The rows build dates either through the setters or straight from words, where a state is
 * wanted that the setters don't produce. The override of today's date is shared state and is reset
 * after each test.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnclock.h"
#include "foundation/cmndate.h"

#include <QDataStream>
#include <climits>

namespace {

// Puts the words in unchanged, with none of the setters' checks, so a test can make a reversed run
// or a date without a calendar. For example, rawDate(5, 7 | (1u << 28)) covers days 5 to 7 in
// calendar 1, Gregorian.
CCmnDate rawDate(quint32 first, quint32 lastWord)
{
    return CCmnDate::FromWords(first, lastWord);
}

int toDayNumber(int calendar, int year, int month, int day)
{
    switch (calendar) {
    case CCmnDate::Hebrew: return CmnHebrewToDayNumber(year, month, day);
    case CCmnDate::French: return CmnFrenchToDayNumber(year, month, day);
    case CCmnDate::Julian: return CmnJulianToDayNumber(year, month, day);
    default: return CmnGregorianToDayNumber(year, month, day);
    }
}

// The stream version is pinned so that the bytes don't depend on the default of the Qt release in
// use. Big-endian, the default argument, is also QDataStream's own default.
QByteArray streamBytes(const CCmnDate &date, QDataStream::ByteOrder order = QDataStream::BigEndian)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out.setByteOrder(order);
    out << date;
    return bytes;
}

// The Hebrew month after m in a year with or without Adar Sheni.
int nextHebrewMonth(int month, bool leap)
{
    // Month 7 is Adar Sheni and exists only in leap years, so a common year steps from 6 to 8:
    // 5780 goes 6, 8 while 5782 goes 6, 7, 8. Month 13 wraps to 1 in both.
    if (month == 6 && !leap)
        return 8;
    return month == 13 ? 1 : month + 1;
}

} // namespace

class TestCmnDate : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also when one fails, so the
    // date fixed in today() can't carry over into another test.
    void cleanup() { CmnSetTodayOverride(); }

    void conversions_data()
    {
        QTest::addColumn<int>("calendar");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("dayNumber");
        // False where the day number can't lead back to the same year, month and day: the input
        // was refused with 0, lies on day 0, or spilled into the next month.
        QTest::addColumn<bool>("roundTrip");

        const int G = CCmnDate::Gregorian, J = CCmnDate::Julian, H = CCmnDate::Hebrew, F = CCmnDate::French;
        QTest::newRow("greg 2000-01-01") << G << 2000 << 1 << 1 << 2451545 << true;
        QTest::newRow("greg 1792-09-22") << G << 1792 << 9 << 22 << 2375840 << true;
        QTest::newRow("greg first day") << G << -4714 << 11 << 25 << 1 << true;
        // Day 0 is a real day here, but 0 is also the result for a refused date, so the usable
        // range begins at day 1.
        QTest::newRow("greg before day 1") << G << -4714 << 11 << 24 << 0 << false;
        QTest::newRow("greg 1 Jan 1 BC") << G << -1 << 1 << 1 << 1721060 << true;
        // Years have no 0: -1 is 1 BC, and 31 December of -1 (1721425) is followed directly by 1
        // January of 1 (1721426).
        QTest::newRow("greg 31 Dec 1 BC") << G << -1 << 12 << 31 << 1721425 << true;
        QTest::newRow("greg 1 Jan 1") << G << 1 << 1 << 1 << 1721426 << true;
        // 1 BC counts as a leap year. From 1 January, 1721060, the 31 days of January and 28 more
        // days give 1721119.
        QTest::newRow("greg 29 Feb 1 BC") << G << -1 << 2 << 29 << 1721119 << true;
        // Days up to 31 are accepted in any month and counted on from the first: 1 February is
        // 2415052, plus 30 is 2415082, which is 3 March. It therefore reads back as another date.
        QTest::newRow("greg 31 Feb 1900 spills") << G << 1900 << 2 << 31 << 2415082 << false;
        QTest::newRow("greg year 0") << G << 0 << 1 << 1 << 0 << false;
        QTest::newRow("greg month 13") << G << 1900 << 13 << 1 << 0 << false;
        QTest::newRow("greg day 32") << G << 1900 << 1 << 32 << 0 << false;
        // A day number has to fit in 28 bits, at most 268435455. A million years of about 365.24
        // days come to some 365 million, so the result is 0.
        QTest::newRow("greg beyond 28 bits") << G << 1000000 << 1 << 1 << 0 << false;
        // A year this large times 365 doesn't fit in an int, so the range has to be settled
        // without relying on an int product. The INT_MIN and the other INT_MAX rows hold the same
        // rule.
        QTest::newRow("greg INT_MAX") << G << INT_MAX << 12 << 31 << 0 << false;
        QTest::newRow("greg INT_MIN") << G << INT_MIN << 1 << 1 << 0 << false;
        QTest::newRow("julian 2000-01-01") << J << 2000 << 1 << 1 << 2451558 << true;
        QTest::newRow("julian 29 Feb 1700") << J << 1700 << 2 << 29 << 2342042 << true;
        QTest::newRow("julian first day") << J << -4713 << 1 << 2 << 1 << true;
        QTest::newRow("julian before day 1") << J << -4713 << 1 << 1 << 0 << false;
        QTest::newRow("julian INT_MAX") << J << INT_MAX << 1 << 1 << 0 << false;
        QTest::newRow("hebrew 1 Tishri 5760") << H << 5760 << 1 << 1 << 2451433 << true;
        QTest::newRow("hebrew 1 Tishri 5761") << H << 5761 << 1 << 1 << 2451818 << true;
        // Hebrew months are counted from Tishri as 1, with 7 kept for Adar Sheni even in common
        // years. Nisan is thus always month 8, and Elul month 13.
        QTest::newRow("hebrew 15 Nisan 5784") << H << 5784 << 8 << 15 << 2460424 << true;
        QTest::newRow("hebrew 1 Tishri 5785") << H << 5785 << 1 << 1 << 2460587 << true;
        QTest::newRow("hebrew 1 Adar 5780") << H << 5780 << 6 << 1 << 2458906 << true;
        QTest::newRow("hebrew 1 Adar I 5782") << H << 5782 << 6 << 1 << 2459613 << true;
        QTest::newRow("hebrew year 0") << H << 0 << 1 << 1 << 0 << false;
        QTest::newRow("hebrew month 14") << H << 5780 << 14 << 1 << 0 << false;
        QTest::newRow("hebrew day 31") << H << 5780 << 1 << 31 << 0 << false;
        QTest::newRow("hebrew INT_MAX") << H << INT_MAX << 1 << 1 << 0 << false;
        QTest::newRow("french 1 Vend I") << F << 1 << 1 << 1 << 2375840 << true;
        // The French range is closed: fourteen years of 365 days plus leap days in III, VII and XI
        // make 5113 days, so it runs from 2375840 to 2380952 and year XV is refused.
        QTest::newRow("french last comp XIV") << F << 14 << 13 << 5 << 2380952 << true;
        QTest::newRow("french year XV") << F << 15 << 1 << 1 << 0 << false;
        QTest::newRow("french month 14") << F << 3 << 14 << 1 << 0 << false;
    }

    void conversions()
    {
        QFETCH(int, calendar);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, dayNumber);
        QFETCH(bool, roundTrip);
        QCOMPARE(toDayNumber(calendar, year, month, day), dayNumber);
        if (roundTrip) {
            // None of the starting values matches a full expected date, so an output parameter
            // that was never written is noticed.
            int y = -1, m = -1, d = -1;
            CmnDayNumberToCalendar(calendar, dayNumber, y, m, d);
            QCOMPARE(QVector<int>({y, m, d}), QVector<int>({year, month, day}));
        }
    }

    void outOfRangeDayNumbersGiveZeros_data()
    {
        QTest::addColumn<int>("calendar");
        QTest::addColumn<int>("dayNumber");
        QTest::newRow("greg 0") << int(CCmnDate::Gregorian) << 0;
        QTest::newRow("greg negative") << int(CCmnDate::Gregorian) << -5;
        QTest::newRow("julian 0") << int(CCmnDate::Julian) << 0;
        QTest::newRow("hebrew before epoch") << int(CCmnDate::Hebrew) << 347997;
        QTest::newRow("french day before") << int(CCmnDate::French) << 2375839;
        QTest::newRow("french day after") << int(CCmnDate::French) << 2380953;
    }

    void outOfRangeDayNumbersGiveZeros()
    {
        QFETCH(int, calendar);
        QFETCH(int, dayNumber);
        // Starting from -1 shows that the zeros are really written for a day outside the calendar,
        // and not just left over from the caller.
        int y = -1, m = -1, d = -1;
        CmnDayNumberToCalendar(calendar, dayNumber, y, m, d);
        QCOMPARE(QVector<int>({y, m, d}), QVector<int>({0, 0, 0}));
    }

    // Every day converts back to itself, and the next day is the calendar's
    // next day: this catches a month or year boundary off by one anywhere.
    void calendarsWalkDayByDay_data()
    {
        QTest::addColumn<int>("calendar");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("french whole range") << int(CCmnDate::French) << 2375840 << 2380952;
        QTest::newRow("hebrew first years") << int(CCmnDate::Hebrew) << 347998 << 360000;
        QTest::newRow("hebrew modern") << int(CCmnDate::Hebrew) << 2400000 << 2480000;
        QTest::newRow("gregorian around 1 AD") << int(CCmnDate::Gregorian) << 1700000 << 1740000;
        QTest::newRow("gregorian modern") << int(CCmnDate::Gregorian) << 2400000 << 2480000;
        QTest::newRow("julian around 1 AD") << int(CCmnDate::Julian) << 1700000 << 1740000;
        // The highest storable day numbers are where an overflow in the conversion would show. A
        // Hebrew year has at most 385 days, so 800 days contain at least two year starts and hence
        // one full year to measure.
        const int top = int(CCmnDate::MaxDayNumber);
        QTest::newRow("gregorian at the top") << int(CCmnDate::Gregorian) << top - 800 << top;
        QTest::newRow("julian at the top") << int(CCmnDate::Julian) << top - 800 << top;
        QTest::newRow("hebrew at the top") << int(CCmnDate::Hebrew) << top - 800 << top;
    }

    void calendarsWalkDayByDay()
    {
        QFETCH(int, calendar);
        QFETCH(int, from);
        QFETCH(int, to);
        int py = 0, pm = 0, pd = 0;
        int yearStart = 0;
        for (int n = from; n <= to; ++n) {
            int y, m, d;
            CmnDayNumberToCalendar(calendar, n, y, m, d);
            // The round trip ties the two directions together but would miss an error made in
            // both; the comparison with the previous day below covers the sequence as well.
            if (toDayNumber(calendar, y, m, d) != n)
                QFAIL(qPrintable(QStringLiteral("day %1 -> %2/%3/%4 does not convert back").arg(n).arg(y).arg(m).arg(d)));
            if (n > from) {
                bool next = (y == py && m == pm && d == pd + 1);
                if (!next && d == 1) {
                    if (calendar == CCmnDate::Hebrew) {
                        // The leap year is recognised by its length, independent of the month
                        // numbers under test. Common years have 353 to 355 days and leap years 383
                        // to 385, so 360 separates them.
                        const bool leap = CmnHebrewStartOfYear(py + 1) - CmnHebrewStartOfYear(py) > 360;
                        const int expected = nextHebrewMonth(pm, leap);
                        // The year may rise only when the month wraps to Tishri; any other month
                        // change has to stay within the same year.
                        next = m == expected && y == (expected == 1 ? py + 1 : py);
                    } else {
                        // The French calendar has a thirteenth month for the complementary days,
                        // the two others end at 12. The year step also accepts -1 followed by 1,
                        // as there is no year 0.
                        const int last = calendar == CCmnDate::French ? 13 : 12;
                        next = (m == pm + 1 && y == py) || (pm == last && m == 1 && (y == py + 1 || (py == -1 && y == 1)));
                    }
                }
                if (!next)
                    QFAIL(qPrintable(QStringLiteral("day %1 is %2/%3/%4 after %5/%6/%7")
                                         .arg(n).arg(y).arg(m).arg(d).arg(py).arg(pm).arg(pd)));
            }
            if (calendar == CCmnDate::Hebrew && m == 1 && d == 1) {
                // Zero means that no 1 Tishri has been met yet. The year in which the range begins
                // is usually cut off, so measuring starts with the first full one.
                if (yearStart != 0) {
                    // The variable py still holds the year that has just ended, since it is
                    // updated at the end of the loop. Year 5760, for example, gives 2451818 -
                    // 2451433 = 385.
                    const int length = n - yearStart;
                    if (!QVector<int>({353, 354, 355, 383, 384, 385}).contains(length))
                        QFAIL(qPrintable(QStringLiteral("Hebrew year %1 has %2 days").arg(py).arg(length)));
                }
                yearStart = n;
            }
            py = y, pm = m, pd = d;
        }
    }

    void setters_data()
    {
        QTest::addColumn<int>("calendar");
        // Day 0 asks for the whole month and month 0 for the whole year. The columns follow the
        // argument order of SetFromYMD, day before month before year, the reverse of the
        // conversion table above.
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<uint>("first");
        QTest::addColumn<uint>("last");

        const int G = CCmnDate::Gregorian, D = CCmnDate::GregorianDual, J = CCmnDate::Julian,
                  H = CCmnDate::Hebrew, F = CCmnDate::French;
        // The span shows the month length: 2415052 to 2415079 is 28 days, as 1900 is no Gregorian
        // leap year, while February 2000 below spans 29.
        QTest::newRow("greg Feb 1900") << G << 0 << 2 << 1900 << 2415052u << 2415079u;
        QTest::newRow("greg Feb 2000") << G << 0 << 2 << 2000 << 2451576u << 2451604u;
        QTest::newRow("greg year 1900") << G << 0 << 0 << 1900 << 2415021u << 2415385u;
        QTest::newRow("greg year ignores day") << G << 17 << 0 << 1900 << 2415021u << 2415385u;
        QTest::newRow("greg 31 Feb 1900") << G << 31 << 2 << 1900 << 2415082u << 2415082u;
        QTest::newRow("greg Feb 1 BC ends 28th") << G << 0 << 2 << -1 << 1721091u << 1721118u;
        QTest::newRow("greg dual year") << D << 0 << 0 << 1751 << 2360600u << 2360964u;
        QTest::newRow("greg year 0") << G << 0 << 0 << 0 << 0u << 0u;
        QTest::newRow("greg month 13") << G << 0 << 13 << 1900 << 0u << 0u;
        QTest::newRow("greg year too large") << G << 0 << 0 << 800000 << 0u << 0u;
        // A whole year is refused when it begins before day 1, even though its later days could be
        // stored. The row for 4713 BC is the Julian case: its 1 January is day 0.
        QTest::newRow("greg first year partial") << G << 0 << 0 << -4714 << 0u << 0u;
        QTest::newRow("julian 1 Jan 2000") << J << 1 << 1 << 2000 << 2451558u << 2451558u;
        QTest::newRow("julian year 4713 BC") << J << 0 << 0 << -4713 << 0u << 0u;
        QTest::newRow("julian Feb 1700") << J << 0 << 2 << 1700 << 2342014u << 2342042u;
        QTest::newRow("french 1 Vend I") << F << 1 << 1 << 1 << 2375840u << 2375840u;
        QTest::newRow("french year XV") << F << 0 << 0 << 15 << 0u << 0u;
        // Year III is a leap year with six complementary days, 2376930 to 2376935; year IV has
        // five.
        QTest::newRow("french comp III") << F << 0 << 13 << 3 << 2376930u << 2376935u;
        QTest::newRow("french comp IV") << F << 0 << 13 << 4 << 2377296u << 2377300u;
        QTest::newRow("french year I") << F << 0 << 0 << 1 << 2375840u << 2376204u;
        QTest::newRow("hebrew 1 Tishri 5760") << H << 1 << 1 << 5760 << 2451433u << 2451433u;
        QTest::newRow("hebrew year 5760") << H << 0 << 0 << 5760 << 2451433u << 2451817u;
        QTest::newRow("hebrew Adar 5780 common") << H << 0 << 6 << 5780 << 2458906u << 2458934u;
        QTest::newRow("hebrew Adar Sheni 5780 common") << H << 0 << 7 << 5780 << 2458906u << 2458934u;
        QTest::newRow("hebrew Adar I 5782 leap") << H << 0 << 6 << 5782 << 2459613u << 2459642u;
        QTest::newRow("hebrew Elul 5760") << H << 0 << 13 << 5760 << 2451789u << 2451817u;
        QTest::newRow("hebrew year 0") << H << 0 << 0 << 0 << 0u << 0u;
        QTest::newRow("hebrew month 14") << H << 0 << 14 << 5780 << 0u << 0u;
        QTest::newRow("hebrew huge year") << H << 0 << 0 << INT_MAX << 0u << 0u;
    }

    void setters()
    {
        QFETCH(int, calendar);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(uint, first);
        QFETCH(uint, last);
        CCmnDate date = rawDate(5, 7 | (1u << 28)); // a set date: setters must empty it first
        date.SetFromYMD(calendar, day, month, year);
        QCOMPARE(date.FirstDay(), first);
        QCOMPARE(date.LastDay(), last);
        // A refused date ends up fully empty, its calendar included. Two equal zeros don't count
        // as an exact day either, hence the extra condition in the next check.
        QCOMPARE(date.CalendarKind(), first ? calendar : 0);
        QCOMPARE(date.IsExact(), first != 0 && first == last);
    }

    void accessors_data()
    {
        QTest::addColumn<CCmnDate>("date");
        QTest::addColumn<int>("calendar");
        QTest::addColumn<QVector<int>>("expected"); // first year, last year, month, exact day

        CCmnDate day, run, longRun, year1900, hebrewDay;
        day.SetGregorian(5, 3, 1900);
        run = rawDate(CmnGregorianToDayNumber(1900, 1, 20), CmnGregorianToDayNumber(1900, 3, 10));
        longRun = rawDate(CmnGregorianToDayNumber(1900, 1, 1), CmnGregorianToDayNumber(1900, 4, 11));
        year1900.SetGregorian(0, 0, 1900);
        hebrewDay.SetHebrew(1, 1, 5760);
        QTest::newRow("empty") << CCmnDate() << 1 << QVector<int>{0, 0, 0, 0};
        QTest::newRow("exact day") << day << 1 << QVector<int>{1900, 1900, 3, 5};
        // In 1900 the Julian calendar was 12 days behind before its own 29 February, so 5 March
        // becomes 21 February. The month and day come from the calendar asked for, not from the
        // one stored.
        QTest::newRow("exact day in julian") << day << 5 << QVector<int>{1900, 1900, 2, 21};
        // For a short run the month is that of its first day, here January, though the run ends in
        // March. The longer run below gives 0. Neither has an exact day.
        QTest::newRow("run of 50 days: first month") << run << 1 << QVector<int>{1900, 1900, 1, 0};
        QTest::newRow("run of 100 days: no month") << longRun << 1 << QVector<int>{1900, 1900, 0, 0};
        // The first and last year are converted separately from the two ends, so one Gregorian
        // year touches two Hebrew ones.
        QTest::newRow("year in hebrew") << year1900 << 3 << QVector<int>{5660, 5661, 0, 0};
        QTest::newRow("hebrew day in gregorian") << hebrewDay << 1 << QVector<int>{1999, 1999, 9, 11};
        // Calendar 0 is read as Gregorian; it doesn't mean the date's own calendar, which is
        // Hebrew here.
        QTest::newRow("hebrew day, stored calendar ignored") << hebrewDay << 0 << QVector<int>{1999, 1999, 9, 11};
        QTest::newRow("outside french range") << day << 4 << QVector<int>{0, 0, 0, 0};
    }

    void accessors()
    {
        QFETCH(CCmnDate, date);
        QFETCH(int, calendar);
        QFETCH(QVector<int>, expected);
        QCOMPARE(QVector<int>({date.FirstYear(calendar), date.LastYear(calendar), date.Month(calendar),
                               date.ExactDayOfMonth(calendar)}),
                 expected);
    }

    void wholeMonthAndYear_data()
    {
        QTest::addColumn<CCmnDate>("date");
        QTest::addColumn<CCmnDate>("month");
        QTest::addColumn<CCmnDate>("year");

        // The expected values come from the setters, so a failure in setters() should be looked at
        // before one here. Note the order of arguments: calendar, day, month, year.
        const auto ymd = [](int calendar, int d, int m, int y) { return CCmnDate().SetFromYMD(calendar, d, m, y); };
        QTest::newRow("gregorian") << ymd(1, 15, 2, 1900) << ymd(1, 0, 2, 1900) << ymd(1, 0, 0, 1900);
        QTest::newRow("dual stays dual") << ymd(2, 15, 2, 1751) << ymd(2, 0, 2, 1751) << ymd(2, 0, 0, 1751);
        QTest::newRow("julian") << ymd(5, 29, 2, 1700) << ymd(5, 0, 2, 1700) << ymd(5, 0, 0, 1700);
        QTest::newRow("hebrew common Adar") << ymd(3, 12, 6, 5780) << ymd(3, 0, 6, 5780) << ymd(3, 0, 0, 5780);
        QTest::newRow("hebrew Cheshvan") << ymd(3, 3, 2, 5785) << ymd(3, 0, 2, 5785) << ymd(3, 0, 0, 5785);
        QTest::newRow("french comp") << ymd(4, 2, 13, 3) << ymd(4, 0, 13, 3) << ymd(4, 0, 0, 3);
        const int n = CmnGregorianToDayNumber(1900, 2, 15);
        // These words have no calendar bits. Widening needs a calendar to find the month's limits,
        // so it takes Gregorian, and the result carries that kind.
        QTest::newRow("no calendar becomes gregorian") << rawDate(n, n) << ymd(1, 0, 2, 1900) << ymd(1, 0, 0, 1900);
        QTest::newRow("empty stays empty") << CCmnDate() << CCmnDate() << CCmnDate();
    }

    void wholeMonthAndYear()
    {
        QFETCH(CCmnDate, date);
        QFETCH(CCmnDate, month);
        QFETCH(CCmnDate, year);
        CCmnDate widened = date;
        QCOMPARE(widened.WholeMonth(), month);
        // Starting again from the original day makes WholeYear widen that day, and not the month
        // left by the previous call.
        widened = date;
        QCOMPARE(widened.WholeYear(), year);
    }

    void addYears_data()
    {
        QTest::addColumn<CCmnDate>("date");
        QTest::addColumn<int>("years");
        QTest::addColumn<CCmnDate>("expected");

        const quint32 hebrew = quint32(CCmnDate::Hebrew) << 28;
        const quint32 max = CCmnDate::MaxDayNumber;
        QTest::newRow("empty stays empty") << CCmnDate() << -1 << CCmnDate();
        // A year is a shift of 365 days, not a calendar step: 2451545 - 365 = 2451180, and the
        // last day moves by the same amount. The calendar bits are kept.
        QTest::newRow("minus one year") << rawDate(2451545, 2451600 | hebrew) << -1 << rawDate(2451180, 2451235 | hebrew);
        // Four years add one leap day, 4 * 365 + 1 = 1461, so 1000 becomes 2461. Three years below
        // add none: 5000 - 1095 = 3905.
        QTest::newRow("four years") << rawDate(1000, 1000) << 4 << rawDate(2461, 2461);
        QTest::newRow("minus three years") << rawDate(5000, 5000) << -3 << rawDate(3905, 3905);
        // Each end is limited by itself, so a run can get shorter: 100 - 365 is raised to 1, while
        // 800 - 365 = 435 stays.
        QTest::newRow("never below day 1") << rawDate(100, 800 | hebrew) << -1 << rawDate(1, 435 | hebrew);
        // A last day beyond the maximum would run into the calendar bits above it, so both ends
        // stop at the maximum and Hebrew survives.
        QTest::newRow("never beyond the day bits") << rawDate(max - 10, max | hebrew) << 1 << rawDate(max, max | hebrew);
        QTest::newRow("huge shift") << rawDate(2451545, 2451545) << INT_MIN << rawDate(1, 1);
    }

    void addYears()
    {
        QFETCH(CCmnDate, date);
        QFETCH(int, years);
        QFETCH(CCmnDate, expected);
        QCOMPARE(date.AddYears(years), expected);
    }

    void normalize_data()
    {
        QTest::addColumn<CCmnDate>("date");
        QTest::addColumn<CCmnDate>("expected");
        const quint32 julian = quint32(CCmnDate::Julian) << 28;
        QTest::newRow("ordered") << rawDate(10, 20 | julian) << rawDate(10, 20 | julian);
        // Only the day numbers change places. The calendar belongs to the last word and has to
        // stay there.
        QTest::newRow("reversed") << rawDate(20, 10 | julian) << rawDate(10, 20 | julian);
        // A last day of 0 clears the first day too; it isn't swapped in as a run from 0 to 20. The
        // calendar bits remain.
        QTest::newRow("missing last") << rawDate(20, julian) << rawDate(0, julian);
    }

    void normalize()
    {
        QFETCH(CCmnDate, date);
        QFETCH(CCmnDate, expected);
        date.Normalize();
        QCOMPARE(date, expected);
    }

    void order()
    {
        CCmnDate jan1, january, late;
        jan1.SetGregorian(1, 1, 1900);
        january.SetGregorian(0, 1, 1900);
        late.SetGregorian(1, 1, 9999);
        // Ascending; an empty date comes after every set date.
        const QVector<CCmnDate> sorted = {jan1, january, late, CCmnDate()};
        // Comparing each pair in both directions, and each date with itself, also shows that the
        // order is strict. The first two dates begin on the same day, and the one that ends
        // earlier comes first.
        for (int a = 0; a < sorted.size(); ++a) {
            for (int b = 0; b < sorted.size(); ++b) {
                const bool bothEmpty = sorted[a].IsEmpty() && sorted[b].IsEmpty();
                QCOMPARE(sorted[a] < sorted[b], !bothEmpty && a < b);
                QCOMPARE(sorted[a] > sorted[b], !bothEmpty && a > b);
            }
        }
        // The calendar bits do not take part in the order.
        QVERIFY(!(rawDate(5, 6 | (5u << 28)) < rawDate(5, 6 | (1u << 28))));
        // Neither date is less than the other in either direction, so they rank as equal although
        // their calendars differ.
        QVERIFY(!(rawDate(5, 6 | (1u << 28)) < rawDate(5, 6 | (5u << 28))));
    }

    void today()
    {
        CmnSetTodayOverride(QDate(2026, 1, 15));
        const CCmnDate today = CCmnDate::Today();
        // From 1 January 2000, day 2451545, there are 26 * 365 + 7 leap days = 9497 days to 1
        // January 2026, and 14 more to the 15th.
        QCOMPARE(today.FirstDay(), 2461056u);
        QVERIFY(today.IsExact());
        QCOMPARE(today.CalendarKind(), int(CCmnDate::Gregorian));
    }

    void streamForm_data()
    {
        QTest::addColumn<CCmnDate>("date");
        QTest::addColumn<QByteArray>("bigEndian");
        QTest::addColumn<QByteArray>("littleEndian");
        CCmnDate exact, year;
        exact.SetHebrew(1, 1, 5760); // day 2451433 = 0x2567E9, calendar 3
        year.SetGregorian(0, 0, 1900); // 2415021 = 0x24D9AD .. 2415385 = 0x24DB19
        // The first byte tells the form: 03 is an empty date with nothing after it, 02 an exact
        // day with one word, 00 a run with two words.
        QTest::newRow("empty") << CCmnDate() << QByteArray::fromHex("03") << QByteArray::fromHex("03");
        // The single word carries the calendar in its top four bits, 3 above day 0x2567E9. The
        // byte order turns the word around but leaves the leading tag byte in place.
        QTest::newRow("exact") << exact << QByteArray::fromHex("02302567e9") << QByteArray::fromHex("02e9672530");
        QTest::newRow("run") << year << QByteArray::fromHex("000024d9ad1024db19")
                             << QByteArray::fromHex("00add9240019db2410");
    }

    void streamForm()
    {
        QFETCH(CCmnDate, date);
        QFETCH(QByteArray, bigEndian);
        QFETCH(QByteArray, littleEndian);
        QCOMPARE(streamBytes(date), bigEndian);
        QCOMPARE(streamBytes(date, QDataStream::LittleEndian), littleEndian);

        QDataStream in(littleEndian);
        in.setVersion(QDataStream::Qt_5_15);
        in.setByteOrder(QDataStream::LittleEndian);
        // The target is a set date, so reading the empty form has to clear it. The atEnd() check
        // below shows that each form consumes exactly the bytes it wrote.
        CCmnDate read = rawDate(1, 2);
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(read, date);
        QVERIFY(in.atEnd());
    }

    void streamReadFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        const int corrupt = QDataStream::ReadCorruptData, pastEnd = QDataStream::ReadPastEnd;
        QTest::newRow("tag 1") << QByteArray::fromHex("01000000050000000a") << corrupt;
        QTest::newRow("tag 9") << QByteArray::fromHex("09") << corrupt;
        QTest::newRow("no bytes") << QByteArray() << pastEnd;
        QTest::newRow("exact cut short") << QByteArray::fromHex("020000") << pastEnd;
        QTest::newRow("run cut short") << QByteArray::fromHex("0000000005") << pastEnd;
        // The words are well formed but describe days 10 to 9. The reader reports this as corrupt
        // and doesn't put the days in order as Normalize() would.
        QTest::newRow("run ends before start") << QByteArray::fromHex("000000000a00000009") << corrupt;
        QTest::newRow("start without end") << QByteArray::fromHex("000000000a10000000") << corrupt;
        // The top four bits give calendar 6, while the kinds used here go up to 5, Julian.
        QTest::newRow("unknown calendar") << QByteArray::fromHex("0260000005") << corrupt;
    }

    void streamReadFailures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_15);
        const CCmnDate before = rawDate(5, 10 | (1u << 28));
        CCmnDate date = before;
        in >> date;
        QCOMPARE(int(in.status()), status);
        // A failed read must leave the target as it was, so the words have to be read and checked
        // before anything is assigned.
        QCOMPARE(date, before);
    }

    void streamKeepsEarlierError()
    {
        QDataStream in(QByteArray::fromHex("01"));
        in.setVersion(QDataStream::Qt_5_15);
        // QDataStream keeps the first error that is set. The tag 01 would by itself give
        // ReadCorruptData, but the earlier ReadPastEnd has to remain visible to the caller.
        in.setStatus(QDataStream::ReadPastEnd);
        CCmnDate date;
        in >> date;
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    }

    void metaTypeTravelsInVariant()
    {
        // This has to run before the variant is streamed: QVariant finds the stream operators of a
        // custom type through the meta-type registration.
        CmnRegisterDateMetaType();
        QCOMPARE(QMetaType::type("CCmnDate"), qMetaTypeId<CCmnDate>());

        CCmnDate date;
        date.SetGregorian(15, 2, 1751, true);
        const QVariant variant = QVariant::fromValue(date);
        QCOMPARE(QByteArray(variant.typeName()), QByteArray("CCmnDate"));

        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_15);
            // For a custom type the variant writes the type's name into the stream and looks it up
            // again when reading, so renaming the type would make stored variants unreadable.
            out << variant;
        }
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_15);
        QVariant back;
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(back.value<CCmnDate>(), date);
        // The fourth argument of SetGregorian, true, asked for dual dating. This check makes sure
        // that the kind comes back as GregorianDual and not as plain Gregorian.
        QCOMPARE(back.value<CCmnDate>().CalendarKind(), int(CCmnDate::GregorianDual));
    }
};

RM_TEST(TestCmnDate);
#include "tst_cmndate.moc"
