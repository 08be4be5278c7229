/*
 * Converts between day numbers and Gregorian, Julian, French republican and Hebrew dates, and
 * builds, compares, shifts and streams the day runs of CCmnDate on top of that. A setter clears
 * the date, works out first and last day numbers and hands them to SetRun, which packs the
 * calendar above the last day. The conversions report an invalid day as 0 and SetRun refuses 0, so
 * failures need no separate channel. Accessors go the other way through CmnDayNumberToCalendar. A
 * Hebrew year is located by its molad, and its months are counted from the 1 Tishri on either
 * side.
 */
#include "foundation/cmndate.h"

#include "foundation/cmnclock.h"

#include <QDataStream>

#include <cmath>

namespace {

// All intermediates are 64-bit: a year typed or read from a file can be any
// int, and the molad arithmetic exceeds 32 bits anyway.
int checkedDayNumber(qint64 n)
{
    // The range test comes before the narrowing, so the cast to int cannot lose bits.
    return (n >= 1 && n <= qint64(CCmnDate::MaxDayNumber)) ? int(n) : 0;
}

// Shared by the Gregorian and Julian conversions: March-based year and month,
// with 1 B.C. as the proleptic year 0.
void marchBased(int year, int month, qint64 &y, qint64 &m)
{
    // Starting the year in March puts the leap day at its end, so January and February become
    // months 10 and 11 of the year before. Adding 4800, a multiple of 400, keeps the leap pattern
    // and makes y positive for the years the callers let through.
    y = qint64(year) + (year < 0 ? 4801 : 4800);
    if (month > 2) {
        m = month - 3;
    } else {
        m = month + 9;
        y -= 1;
    }
}

// Steps 3 to 5 of the day-number conversions, shared by Gregorian and Julian.
void finishFromDayOfYear(qint64 y, qint64 dayOfYear, int &year, int &month, int &day)
{
    // From March on, five months add up to 153 days and the pattern repeats, so scaling by five
    // finds the month with one division. Day 307 gives 1532, hence month 10 and day 1: 1 January
    // of the next civil year.
    const qint64 t = dayOfYear * 5 - 3;
    qint64 m = t / 153;
    day = int((t % 153) / 5 + 1);
    if (m < 10) {
        m += 3;
    } else {
        y += 1;
        m -= 9;
    }
    y -= 4800;
    // Written years have no 0, so 0 and everything below it move down by one: 0 becomes -1, which
    // is 1 B.C.
    if (y <= 0)
        y -= 1;
    year = int(y);
    month = int(m);
}

void zero(int &year, int &month, int &day)
{
    year = month = day = 0;
}

// ---- Hebrew calendar -------------------------------------------------------

constexpr qint64 kPartsPerDay = 25920;
constexpr qint64 kPartsPerMonth = 765433;
// Equals 235 times kPartsPerMonth, and 235 is the sum of kMonthsInYear; these values must stay in
// step.
constexpr qint64 kPartsPerCycle = 179876755;
// One day and 5604 parts, so the first molad falls on day 1, a Monday. That is why day % 7 gives 0
// for Sunday.
constexpr qint64 kFirstMolad = 31524;
constexpr qint64 kHebrewOffset = 347997;
constexpr qint64 kNoon = 19440;
constexpr qint64 kTuesdayLimit = 9924;
constexpr qint64 kMondayLimit = 16789;
// Hebrew years far beyond any day number the date can hold are refused before
// the arithmetic, so nothing can overflow even for INT_MAX.
constexpr int kMaxHebrewYear = 800000;

constexpr int kMonthsInYear[19] = {12, 12, 13, 12, 12, 13, 12, 13, 12, 12, 13, 12, 12, 13, 12, 12, 13, 12, 13};
// Running totals of kMonthsInYear: the third year of a cycle, index 2, starts after 12 + 12 = 24
// months.
constexpr int kMonthsBeforeYear[19] = {0, 12, 24, 37, 49, 61, 74, 86, 99, 111, 123, 136, 148, 160, 173, 185, 197, 210, 222};

void carryDays(CmnHebrewMolad &m)
{
    // Brings parts back below one day after months or cycles were added. CmnHebrewTishri1 compares
    // parts with times of day and depends on this.
    m.day += m.parts / kPartsPerDay;
    m.parts %= kPartsPerDay;
}

CmnHebrewMolad moladOfCycle(qint64 cycle)
{
    CmnHebrewMolad m;
    m.cycle = cycle;
    const qint64 total = kFirstMolad + cycle * kPartsPerCycle;
    m.day = total / kPartsPerDay;
    m.parts = total % kPartsPerDay;
    return m;
}

bool hebrewLeapInCycle(int yearInCycle)
{
    return kMonthsInYear[yearInCycle] == 13;
}

// Year numbers count from 1; year N has year-in-cycle (N - 1) mod 19.
int hebrewYearInCycle(qint64 year)
{
    // The second modulo keeps the index from going negative for years below 1, where it would miss
    // the month tables.
    return int(((year - 1) % 19 + 19) % 19);
}

} // namespace

// ---- Gregorian and Julian --------------------------------------------------

int CmnGregorianToDayNumber(int year, int month, int day)
{
    if (year == 0 || year < -4714 || month < 1 || month > 12 || day < 1 || day > 31)
        return 0;
    // 25 November 4714 B.C. is day number 1; anything earlier would collide with 0, the mark for
    // an invalid day.
    if (year == -4714 && (month < 11 || (month == 11 && day < 25)))
        return 0;
    qint64 y, m;
    marchBased(year, month, y, m);
    // Centuries, years within the century and March-based months are summed apart, each division
    // dropping the part of a leap day not yet reached. For 1 January 2000, y is 6799 and m is 10:
    // 2447124 + 36159 + 306 + 1 - 32045 = 2451545.
    const qint64 n = (y / 100) * 146097 / 4 + (y % 100) * 1461 / 4 + (m * 153 + 2) / 5 + day - 32045;
    return checkedDayNumber(n);
}

void CmnDayNumberToGregorian(int dayNumber, int &year, int &month, int &day)
{
    if (dayNumber <= 0)
        return zero(year, month, day);
    qint64 t = (qint64(dayNumber) + 32045) * 4 - 1;
    const qint64 century = t / 146097;
    // Counts in quarter days within the century. For day number 2451545 the remainder 145860
    // becomes 145863, which gives year 99 of the century and day 307.
    t = ((t % 146097) / 4) * 4 + 3;
    const qint64 y = century * 100 + t / 1461;
    const qint64 dayOfYear = (t % 1461) / 4 + 1;
    finishFromDayOfYear(y, dayOfYear, year, month, day);
}

int CmnJulianToDayNumber(int year, int month, int day)
{
    if (year == 0 || year < -4713 || month < 1 || month > 12 || day < 1 || day > 31)
        return 0;
    if (year == -4713 && month == 1 && day == 1)
        return 0;
    qint64 y, m;
    marchBased(year, month, y, m);
    const qint64 n = y * 1461 / 4 + (m * 153 + 2) / 5 + day - 32083;
    return checkedDayNumber(n);
}

void CmnDayNumberToJulian(int dayNumber, int &year, int &month, int &day)
{
    if (dayNumber <= 0)
        return zero(year, month, day);
    const qint64 t = (qint64(dayNumber) + 32083) * 4 - 1;
    finishFromDayOfYear(t / 1461, (t % 1461) / 4 + 1, year, month, day);
}

namespace {
int romanMonthLength(int month, bool leap)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return leap ? 29 : 28;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    // The setters pass this 0 on as a day of the month, which the conversions reject, so an
    // unknown month fails there.
    default:
        return 0;
    }
}
} // namespace

int CmnGregorianMonthLength(int month, int year)
{
    return romanMonthLength(month, year % 4 == 0 && (year % 100 != 0 || year % 400 == 0));
}

int CmnJulianMonthLength(int month, int year)
{
    return romanMonthLength(month, year % 4 == 0);
}

// ---- French republican -----------------------------------------------------

namespace {
constexpr int kFrenchFirstDay = 2375840; // 1 Vendemiaire I
constexpr int kFrenchLastDay = 2380952;  // 5th complementary day of XIV
} // namespace

int CmnFrenchToDayNumber(int year, int month, int day)
{
    if (year < 1 || year > 14 || month < 1 || month > 13 || day < 1 || day > 30)
        return 0;
    // The integer division gives years III, VII and XI their sixth complementary day: from year
    // III to IV the first term grows from 1095 to 1461, a step of 366.
    return year * 1461 / 4 + month * 30 + day + 2375444;
}

void CmnDayNumberToFrench(int dayNumber, int &year, int &month, int &day)
{
    if (dayNumber < kFrenchFirstDay || dayNumber > kFrenchLastDay)
        return zero(year, month, day);
    // The inverse, in quarter days: 2375840 gives 1463, so year 1 with remainder 2, which is day 0
    // of that year.
    const int t = dayNumber * 4 - 9501897;
    year = t / 1461;
    const int d = (t % 1461) / 4;
    month = d / 30 + 1;
    day = d % 30 + 1;
}

int CmnFrenchMonthLength(int month, int year)
{
    if (month >= 1 && month <= 12)
        return 30;
    if (month == 13)
        return (year + 1) % 4 == 0 ? 6 : 5;
    return 0;
}

// ---- Hebrew ----------------------------------------------------------------

qint64 CmnHebrewTishri1(int yearInCycle, qint64 moladDay, qint64 moladParts)
{
    const bool leap = hebrewLeapInCycle(yearInCycle);
    // Index 0 follows the last year of the previous cycle, which has 13 months.
    const bool afterLeap = yearInCycle == 0 || hebrewLeapInCycle(yearInCycle - 1);
    qint64 day = moladDay;
    int dow = int(day % 7);
    // The new year moves a day when the molad falls at noon or later, on a Tuesday from 9 hours
    // 204 parts in a 12-month year, or on a Monday from 15 hours 589 parts after a 13-month year.
    // The last two rules prevent years of 356 and 382 days.
    if (moladParts >= kNoon || (!leap && dow == 2 && moladParts >= kTuesdayLimit)
        || (afterLeap && dow == 1 && moladParts >= kMondayLimit)) {
        ++day;
        dow = (dow + 1) % 7;
    }
    // 1 Tishri may not fall on Sunday, Wednesday or Friday. This has to come second: a late
    // Tuesday molad first moves to Wednesday and from there to Thursday.
    if (dow == 0 || dow == 3 || dow == 5)
        ++day;
    return day;
}

qint64 CmnHebrewStartOfYear(int year, CmnHebrewMolad *molad)
{
    // For 5784 the cycle is 304 and the index 7, so 86 months are added to the cycle's molad. The
    // result is day 2112206, a Friday, which CmnHebrewTishri1 moves to 2112207.
    CmnHebrewMolad m = moladOfCycle((qint64(year) - 1) / 19);
    m.yearInCycle = hebrewYearInCycle(year);
    m.parts += kPartsPerMonth * kMonthsBeforeYear[m.yearInCycle];
    carryDays(m);
    if (molad)
        *molad = m;
    return CmnHebrewTishri1(m.yearInCycle, m.day, m.parts);
}

CmnHebrewMolad CmnHebrewTishriMolad(qint64 day)
{
    // A cycle is slightly shorter than 6940 days, so for late days this estimate can fall behind;
    // the loop below catches up.
    CmnHebrewMolad m = moladOfCycle((day + 310) / 6940);
    while (m.day < day - 6630) {
        ++m.cycle;
        m.parts += kPartsPerCycle;
        carryDays(m);
    }
    m.yearInCycle = 0;
    // Stops at the first Tishri whose molad is less than 74 days before the day, or after it. A
    // day early in the year thus gets the Tishri behind it and a later day the one ahead, so the
    // caller must compare with 1 Tishri to know which.
    while (m.yearInCycle < 18 && m.day <= day - 74) {
        m.parts += kPartsPerMonth * kMonthsInYear[m.yearInCycle];
        carryDays(m);
        ++m.yearInCycle;
    }
    return m;
}

int CmnHebrewToDayNumber(int year, int month, int day)
{
    if (year <= 0 || year > kMaxHebrewYear || day < 1 || day > 30)
        return 0;
    // Only Cheshvan and Kislev vary with the year's length. Months 1 to 3 are therefore counted
    // forward from this year's start and the others back from the next one.
    const qint64 s = CmnHebrewStartOfYear(year);
    const qint64 t = CmnHebrewStartOfYear(year + 1);
    const qint64 length = t - s;
    // The days of Adar: 30 + 29 in a leap year, 29 otherwise. In a common year months 6 and 7 both
    // come out as t + day - 207, the same days.
    const qint64 a = hebrewLeapInCycle(hebrewYearInCycle(year)) ? 59 : 29;
    qint64 d;
    switch (month) {
    case 1: d = s + day - 1; break;
    case 2: d = s + day + 29; break;
    // Cheshvan has 30 days only in years of 355 or 385 days, which puts 1 Kislev 60 days after 1
    // Tishri instead of 59.
    case 3: d = s + day + ((length == 355 || length == 385) ? 59 : 58); break;
    case 4: d = t + day - a - 237; break;
    case 5: d = t + day - a - 208; break;
    case 6: d = t + day - a - 178; break;
    case 7: d = t + day - 207; break;
    case 8: d = t + day - 178; break;
    case 9: d = t + day - 148; break;
    case 10: d = t + day - 119; break;
    case 11: d = t + day - 89; break;
    case 12: d = t + day - 60; break;
    case 13: d = t + day - 30; break;
    default: return 0;
    }
    return checkedDayNumber(d + kHebrewOffset);
}

void CmnDayNumberToHebrew(int dayNumber, int &year, int &month, int &day)
{
    if (dayNumber <= kHebrewOffset)
        return zero(year, month, day);
    const qint64 d = dayNumber - kHebrewOffset;
    CmnHebrewMolad m = CmnHebrewTishriMolad(d);
    qint64 t1 = CmnHebrewTishri1(m.yearInCycle, m.day, m.parts);
    qint64 t2 = 0;
    qint64 y;

    if (d >= t1) {
        y = m.cycle * 19 + m.yearInCycle + 1;
        if (d < t1 + 30) {
            year = int(y), month = 1, day = int(d - t1 + 1);
            return;
        }
        // Tishri has 30 days and Cheshvan at least 29, so these days need no year length. Only
        // past them is the next 1 Tishri worked out.
        if (d < t1 + 59) {
            year = int(y), month = 2, day = int(d - t1 - 29);
            return;
        }
        m.parts += kPartsPerMonth * kMonthsInYear[m.yearInCycle];
        carryDays(m);
        t2 = CmnHebrewTishri1((m.yearInCycle + 1) % 19, m.day, m.parts);
    } else {
        // The Tishri found lies after the day, so the day belongs to the year before it.
        y = m.cycle * 19 + m.yearInCycle;
        year = int(y);
        // Nisan to Elul have fixed lengths, 177 days together, and can be read straight back from
        // the next 1 Tishri.
        if (d >= t1 - 177) {
            static const struct { int back; int month; } spans[] = {
                {30, 13}, {60, 12}, {89, 11}, {119, 10}, {148, 9}};
            for (const auto &span : spans) {
                if (d > t1 - span.back) {
                    month = span.month;
                    day = int(d - t1 + span.back);
                    return;
                }
            }
            month = 8;
            day = int(d - t1 + 178);
            return;
        }
        const bool leap = hebrewLeapInCycle(hebrewYearInCycle(y));
        // The day within the last Adar, zero or negative when the date is earlier. In a leap year,
        // 210 days before 1 Tishri gives -3, and one step back makes it day 27 of month 6.
        qint64 dd = d - t1 + 207;
        int mm = leap ? 7 : 6;
        // Step back over Adar Sheni, Adar (I), Shevat into Tevet.
        while (dd <= 0 && mm > 4) {
            --mm;
            dd += (mm == 4) ? 29 : 30;
        }
        if (dd > 0) {
            month = mm;
            day = int(dd);
            return;
        }
        t2 = t1;
        // The previous Tishri molad is about 354 or 384 days back. Searching from 365 days back
        // puts it some 11 days ahead or 19 behind, and the search settles on it in both cases.
        const CmnHebrewMolad previous = CmnHebrewTishriMolad(m.day - 365);
        t1 = CmnHebrewTishri1(previous.yearInCycle, previous.day, previous.parts);
    }

    // Cheshvan or Kislev, whose lengths depend on the year's length.
    year = int(y);
    qint64 dd = d - t1 - 29;
    const bool longCheshvan = (t2 - t1 == 355 || t2 - t1 == 385);
    const int cheshvanLength = longCheshvan ? 30 : 29;
    if (dd <= cheshvanLength) {
        month = 2;
    } else {
        month = 3;
        dd -= cheshvanLength;
    }
    day = int(dd);
}

void CmnDayNumberToCalendar(int calendar, int dayNumber, int &year, int &month, int &day)
{
    switch (calendar) {
    case CCmnDate::Hebrew: return CmnDayNumberToHebrew(dayNumber, year, month, day);
    case CCmnDate::French: return CmnDayNumberToFrench(dayNumber, year, month, day);
    case CCmnDate::Julian: return CmnDayNumberToJulian(dayNumber, year, month, day);
    default: return CmnDayNumberToGregorian(dayNumber, year, month, day);
    }
}

// ---- CCmnDate ----------------------------------------------------------------

bool CCmnDate::SetRun(qint64 first, qint64 last, int calendar)
{
    // The one gate for all setters: a failed conversion arrives as 0, or as an end before the
    // start, and is refused without touching the words. The date is then empty because the setters
    // clear it first.
    if (first < 1 || last < first || last > qint64(MaxDayNumber))
        return false;
    m_first = quint32(first);
    m_lastWord = quint32(last) | (quint32(calendar) << 28);
    return true;
}

void CCmnDate::Normalize()
{
    // Kept aside because both the emptied and the swapped date must carry the same calendar as
    // before.
    const quint32 calendarBits = m_lastWord & ~MaxDayNumber;
    quint32 last = LastDay();
    if (m_first == 0 || last == 0) {
        m_first = 0;
        m_lastWord = calendarBits;
        return;
    }
    if (last < m_first) {
        std::swap(last, m_first);
        m_lastWord = last | calendarBits;
    }
}

bool CCmnDate::SetGregorian(int day, int month, int year, bool dual)
{
    Clear();
    const int calendar = dual ? GregorianDual : Gregorian;
    if (year == 0)
        return false;
    if (month == 0)
        return SetRun(CmnGregorianToDayNumber(year, 1, 1), CmnGregorianToDayNumber(year, 12, 31), calendar);
    if (day == 0)
        return SetRun(CmnGregorianToDayNumber(year, month, 1),
                      CmnGregorianToDayNumber(year, month, CmnGregorianMonthLength(month, year)), calendar);
    const int n = CmnGregorianToDayNumber(year, month, day);
    return SetRun(n, n, calendar);
}

bool CCmnDate::SetJulian(int day, int month, int year)
{
    Clear();
    if (year == 0)
        return false;
    if (month == 0) {
        if (year <= -4713)
            return false;
        return SetRun(CmnJulianToDayNumber(year, 1, 1), CmnJulianToDayNumber(year, 12, 31), Julian);
    }
    if (day == 0)
        return SetRun(CmnJulianToDayNumber(year, month, 1),
                      CmnJulianToDayNumber(year, month, CmnJulianMonthLength(month, year)), Julian);
    const int n = CmnJulianToDayNumber(year, month, day);
    return SetRun(n, n, Julian);
}

bool CCmnDate::SetFrench(int day, int month, int year)
{
    Clear();
    if (year == 0)
        return false;
    if (month == 0) {
        if (year < 1 || year > 14)
            return false;
        return SetRun(CmnFrenchToDayNumber(year, 1, 1),
                      CmnFrenchToDayNumber(year, 13, CmnFrenchMonthLength(13, year)), French);
    }
    if (day == 0)
        return SetRun(CmnFrenchToDayNumber(year, month, 1),
                      CmnFrenchToDayNumber(year, month, CmnFrenchMonthLength(month, year)), French);
    const int n = CmnFrenchToDayNumber(year, month, day);
    return SetRun(n, n, French);
}

bool CCmnDate::SetHebrew(int day, int month, int year)
{
    Clear();
    if (year <= 0 || year > kMaxHebrewYear)
        return false;
    if (month == 0) {
        const qint64 first = CmnHebrewStartOfYear(year) + kHebrewOffset;
        const qint64 last = CmnHebrewStartOfYear(year + 1) + kHebrewOffset - 1;
        return SetRun(first, last, Hebrew);
    }
    if (day != 0) {
        const int n = CmnHebrewToDayNumber(year, month, day);
        return SetRun(n, n, Hebrew);
    }
    const int first = CmnHebrewToDayNumber(year, month, 1);
    if (first == 0)
        return false;
    // The last day is found as the day before the next month starts, which covers the months of
    // varying length. In a common year month 6 has to skip to 8, since 7 names the same days and
    // would end the run before it began.
    qint64 last;
    if (month == 13)
        last = CmnHebrewStartOfYear(year + 1) + kHebrewOffset - 1;
    else if (month == 6)
        last = CmnHebrewToDayNumber(year, hebrewLeapInCycle(hebrewYearInCycle(year)) ? 7 : 8, 1) - 1;
    else
        last = CmnHebrewToDayNumber(year, month + 1, 1) - 1;
    return SetRun(first, last, Hebrew);
}

CCmnDate &CCmnDate::SetFromYMD(int calendar, int day, int month, int year)
{
    switch (calendar) {
    case Hebrew: SetHebrew(day, month, year); break;
    case French: SetFrench(day, month, year); break;
    case Julian: SetJulian(day, month, year); break;
    default: SetGregorian(day, month, year, calendar == GregorianDual); break;
    }
    return *this;
}

int CCmnDate::FirstYear(int calendar) const
{
    if (IsEmpty())
        return 0;
    int y, m, d;
    CmnDayNumberToCalendar(calendar, int(m_first), y, m, d);
    // This is 0 as well for a set date outside the calendar asked for, such as French before day
    // 2375840.
    return y;
}

int CCmnDate::LastYear(int calendar) const
{
    if (IsEmpty())
        return 0;
    int y, m, d;
    CmnDayNumberToCalendar(calendar, int(LastDay()), y, m, d);
    return y;
}

int CCmnDate::Month(int calendar) const
{
    // Whole months have at most 31 days and whole years at least 353 outside the French calendar,
    // 365 in it, so 100 days tells the two apart.
    if (IsEmpty() || LastDay() - m_first >= 100)
        return 0;
    int y, m, d;
    CmnDayNumberToCalendar(calendar, int(m_first), y, m, d);
    return m;
}

int CCmnDate::ExactDayOfMonth(int calendar) const
{
    if (!IsExact())
        return 0;
    int y, m, d;
    CmnDayNumberToCalendar(calendar, int(m_first), y, m, d);
    return d;
}

CCmnDate &CCmnDate::WholeMonth()
{
    if (IsEmpty())
        return *this;
    // Read first, because the setters clear the calendar bits. A date without a calendar comes
    // back as Gregorian, and a French date shifted out of its range becomes empty.
    const int calendar = CalendarKind();
    int y, m, d;
    CmnDayNumberToCalendar(calendar, int(m_first), y, m, d);
    return SetFromYMD(calendar, 0, m, y);
}

CCmnDate &CCmnDate::WholeYear()
{
    if (IsEmpty())
        return *this;
    const int calendar = CalendarKind();
    int y, m, d;
    CmnDayNumberToCalendar(calendar, int(m_first), y, m, d);
    return SetFromYMD(calendar, 0, 0, y);
}

CCmnDate &CCmnDate::AddYears(int n)
{
    if (IsEmpty())
        return *this;
    // Truncation makes n and -n exact opposites. One year is 365 days and four are 1461, so four
    // single steps move one day less than one step of four.
    const qint64 delta = qint64(std::trunc(double(n) * 365.25));
    const auto clampDay = [](qint64 day) {
        return quint32(qBound<qint64>(1, day, qint64(MaxDayNumber)));
    };
    m_first = clampDay(qint64(m_first) + delta);
    m_lastWord = clampDay(qint64(LastDay()) + delta) | (m_lastWord & ~MaxDayNumber);
    return *this;
}

CCmnDate CCmnDate::Today()
{
    const QDate today = CmnToday();
    CCmnDate date;
    date.SetGregorian(today.day(), today.month(), today.year(), false);
    return date;
}

bool CCmnDate::operator<(const CCmnDate &other) const
{
    if (IsEmpty())
        return false;
    if (other.IsEmpty())
        return true;
    // The calendar plays no part in the order: the same days in two calendars are neither less nor
    // greater, although operator== tells them apart.
    if (m_first != other.m_first)
        return m_first < other.m_first;
    return LastDay() < other.LastDay();
}

bool CCmnDate::operator>(const CCmnDate &other) const
{
    if (other.IsEmpty())
        return false;
    if (IsEmpty())
        return true;
    if (m_first != other.m_first)
        return m_first > other.m_first;
    return LastDay() > other.LastDay();
}

// ---- stream form -------------------------------------------------------------

namespace {
enum : quint8 { kTagRun = 0, kTagExact = 2, kTagEmpty = 3 };

void failRead(QDataStream &stream)
{
    // An earlier status, such as reading past the end, is kept as the first cause.
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
}
} // namespace

QDataStream &operator<<(QDataStream &stream, const CCmnDate &date)
{
    // An empty date is written as its tag alone, so leftover calendar bits do not survive. An
    // exact date needs only the last word, since its first day is the same number.
    if (date.IsEmpty())
        stream << quint8(kTagEmpty);
    else if (date.IsExact())
        stream << quint8(kTagExact) << date.LastDayWord();
    else
        stream << quint8(kTagRun) << date.FirstDay() << date.LastDayWord();
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CCmnDate &date)
{
    quint8 tag = 0;
    stream >> tag;
    if (stream.status() != QDataStream::Ok)
        return stream;
    // Reading goes into locals and the date is assigned only after the checks, so a failed read
    // leaves it as it was.
    quint32 first = 0;
    quint32 lastWord = 0;
    switch (tag) {
    case kTagEmpty:
        break;
    case kTagExact:
        stream >> lastWord;
        first = lastWord & CCmnDate::MaxDayNumber;
        break;
    case kTagRun:
        stream >> first >> lastWord;
        break;
    default:
        failRead(stream);
        return stream;
    }
    if (stream.status() != QDataStream::Ok)
        return stream;
    // Words that no date could have written (a run ending before it starts, a
    // start without an end, an unknown calendar) are refused rather than kept.
    const quint32 last = lastWord & CCmnDate::MaxDayNumber;
    if (first > last || (first == 0) != (last == 0) || (lastWord >> 28) > CCmnDate::Julian) {
        failRead(stream);
        return stream;
    }
    date.m_first = first;
    date.m_lastWord = lastWord;
    return stream;
}

void CmnRegisterDateMetaType()
{
    // Both calls are needed: the first makes the type known by name, the second lets a QVariant
    // holding it be streamed. They must run before such a value is saved or loaded.
    qRegisterMetaType<CCmnDate>("CCmnDate");
    qRegisterMetaTypeStreamOperators<CCmnDate>("CCmnDate");
}
