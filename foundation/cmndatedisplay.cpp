#include "foundation/cmndatedisplay.h"

#include "foundation/cmndate.h"

#include <algorithm>
#include <limits>

const char *const CmnBeforeChristMarker = "B.C.";

namespace {

const char *const kGregorianShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char *const kGregorianLong[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
const char *const kHebrewShort[] = {"Tsh", "Csh", "Ksl", "Tvt", "Shv", "Adr", "Ads",
                                    "Nsn", "Iyr", "Svn", "Tmz", "Aav", "Ell"};
const char *const kHebrewLong[] = {"Tishri", "Cheshvan", "Kislev", "Tevet", "Shevat", "Adar", "AdarSheni",
                                   "Nisan",  "Iyar",     "Sivan",  "Tammuz", "Av",    "Elul"};
const char *const kFrenchShort[] = {"Vend", "Brum", "Frim", "Nivo", "Pluv", "Vent", "Germ",
                                    "Flor", "Prai", "Mess", "Ther", "Fruc", "Comp"};
const char *const kFrenchLong[] = {"Vendemiaire", "Brumaire", "Frimaire",  "Nivose",   "Pluviose",
                                   "Ventose",     "Germinal", "Floreal",   "Prairial", "Messidor",
                                   "Thermindor",  "Fructidor", "Jour Complementairs"};

template <int N>
QString monthName(int month, const char *const (&names)[N])
{
    if (month == 0)
        return QString();
    if (month < 1 || month > N)
        return QStringLiteral("?");
    return QLatin1String(names[month - 1]);
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0')).right(2);
}

} // namespace

QString CmnGregorianMonthName(int month, bool longName)
{
    return longName ? monthName(month, kGregorianLong) : monthName(month, kGregorianShort);
}

QString CmnJulianMonthName(int month, bool longName)
{
    return CmnGregorianMonthName(month, longName);
}

QString CmnHebrewMonthName(int month, bool longName)
{
    return longName ? monthName(month, kHebrewLong) : monthName(month, kHebrewShort);
}

QString CmnFrenchMonthName(int month, bool longName)
{
    return longName ? monthName(month, kFrenchLong) : monthName(month, kFrenchShort);
}

void CmnMonthNames(int calendar, int month, QString &shortName, QString &longName)
{
    QString (*name)(int, bool) = CmnGregorianMonthName;
    if (calendar == CCmnDate::Hebrew)
        name = CmnHebrewMonthName;
    else if (calendar == CCmnDate::French)
        name = CmnFrenchMonthName;
    else if (calendar == CCmnDate::Julian)
        name = CmnJulianMonthName;
    shortName = name(month, false);
    longName = name(month, true);
}

QString CmnYearText(int year, int digits, bool dual)
{
    if (year < 0) {
        // A dual year has no B.C. form the parser could read back, so B.C.
        // years are always written plainly.
        const int magnitude = year == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -year;
        return CmnYearText(magnitude, digits, false) + QLatin1String(CmnBeforeChristMarker);
    }
    if (dual) {
        const int tail = year % 100;
        return QString::number(year - 1) + QLatin1Char('/') + (tail < 10 ? QStringLiteral("0") : QString())
            + QString::number(tail);
    }
    const QString number = QString::number(year);
    if (year >= 1000)
        return digits == 4 ? number : number.right(digits);
    return number.rightJustified(4, QLatin1Char('0')).right(digits);
}

const char *const CmnBeforeChristWord = "BC";

QString CmnProseYearText(int year, bool dual)
{
    if (year < 0) {
        const int magnitude = year == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -year;
        return QString::number(magnitude) + QLatin1Char(' ') + QLatin1String(CmnBeforeChristWord);
    }
    if (dual)
        return CmnYearText(year, 4, true);
    return QString::number(year);
}

namespace {

// What the codes of one pattern expand from.
struct CDisplayFields
{
    int year;
    int month;
    int day;
    bool dual;
    bool monthKnown;
    bool dayKnown;
    const QString &shortName;
    const QString &longName;
    // Running text: a year is a year there ("in 952", "in 44 B.C."), not a
    // column of four digits.
    bool prose = false;
};

// The letters of a code all one letter in either case: "mmm", "MmM".
bool codeIsRunOf(const QChar *code, int size, char lower)
{
    const ushort upper = ushort(lower - 'a' + 'A');
    for (int i = 0; i < size; ++i) {
        const ushort u = code[i].unicode();
        if (u != ushort(lower) && u != upper)
            return false;
    }
    return true;
}

void appendTwoDigits(QString &out, int value)
{
    if (value >= 0 && value <= 99) {
        out += QLatin1Char(char('0' + value / 10));
        out += QLatin1Char(char('0' + value % 10));
        return;
    }
    out += twoDigits(value);
}

// The text of one code written onto the end of out. Dates are formatted by
// the hundred thousand for the date indexes, so a code is read where it
// stands in the pattern instead of being copied out.
void appendCode(QString &out, const QChar *code, int size, const CDisplayFields &f)
{
    // Day codes are case-sensitive: "DD" is not a day.
    if (size == 2 && code[0] == QLatin1Char('d') && code[1] == QLatin1Char('d')) {
        if (f.dayKnown)
            appendTwoDigits(out, f.day);
        return;
    }
    if (size == 1 && code[0] == QLatin1Char('d')) {
        if (f.dayKnown)
            out += QString::number(f.day);
        return;
    }
    // Only "m" and "M" lower-case to "m", only "y" and "Y" to "y".
    if (size >= 1 && size <= 4 && codeIsRunOf(code, size, 'm')) {
        if (!f.monthKnown)
            return;
        if (size == 2) {
            appendTwoDigits(out, f.month);
        } else if (size == 1) {
            out += QString::number(f.month);
        } else {
            const bool allLower = std::all_of(code, code + size, [](QChar c) { return c == QLatin1Char('m'); });
            const QString &name = size == 3 ? f.shortName : f.longName;
            out += allLower ? name : name.toUpper();
        }
        return;
    }
    if ((size == 2 || size == 4) && codeIsRunOf(code, size, 'y'))
        out += f.prose && f.year < 1000 ? CmnProseYearText(f.year, f.dual) : CmnYearText(f.year, size, f.dual);
}

// Expands pattern[0, size) onto the end of out.
void appendExpanded(QString &out, const QChar *pattern, int size, const CDisplayFields &f, bool inGroup)
{
    // The code being read and the group being read are runs of the
    // pattern: a code ends at the first non-letter, a group at its
    // matching "]".
    int pendingStart = 0;
    int pendingSize = 0;
    int groupStart = 0;
    int depth = 0;
    bool suppress = false;
    // Inside a group, the separators after a first code with no text go too.
    bool armed = inGroup;
    for (int i = 0; i < size; ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('[')) {
            if (depth == 0) {
                appendCode(out, pattern + pendingStart, pendingSize, f);
                pendingSize = 0;
                groupStart = i + 1;
            }
            ++depth;
        } else if (depth > 0) {
            if (c == QLatin1Char(']') && --depth == 0)
                appendExpanded(out, pattern + groupStart, i - groupStart, f, true);
        } else if (c.isLetter()) {
            if (pendingSize == 0)
                pendingStart = i;
            ++pendingSize;
            suppress = false;
        } else if (pendingSize == 0) {
            if (!suppress)
                out += c;
        } else {
            const int before = out.size();
            appendCode(out, pattern + pendingStart, pendingSize, f);
            pendingSize = 0;
            suppress = out.size() == before && armed;
            armed = false;
            if (!suppress)
                out += c;
        }
    }
    if (pendingSize > 0)
        appendCode(out, pattern + pendingStart, pendingSize, f);
}

} // namespace

QString CmnExpandDisplayCode(const QString &code, int year, int month, int day, bool dual, bool monthKnown,
                             bool dayKnown, const QString &shortName, const QString &longName)
{
    QString out;
    appendCode(out, code.constData(), code.size(),
               CDisplayFields{year, month, day, dual, monthKnown, dayKnown, shortName, longName});
    return out;
}

QString CmnExpandDisplayPattern(const QString &pattern, int year, int month, int day, bool dual,
                                bool monthKnown, bool dayKnown, const QString &shortName,
                                const QString &longName, bool inGroup)
{
    QString out;
    out.reserve(pattern.size() + 16);
    appendExpanded(out, pattern.constData(), pattern.size(),
                   CDisplayFields{year, month, day, dual, monthKnown, dayKnown, shortName, longName}, inGroup);
    return out;
}

// A month or a year written in another calendar spans two of the calendar
// shown (Julian May 1692 runs into June): it is shown by its first day, the
// month and year the file gives wherever the calendars agree on them.
QString CCmnDate::ToText(int calendar) const
{
    if (IsEmpty())
        return QString();
    int year, month, day;
    CmnDayNumberToCalendar(calendar, int(FirstDay()), year, month, day);
    if (year == 0)
        return QString(); // the day lies outside the calendar asked for
    const QString yearText = CmnYearText(year, 4, calendar == GregorianDual);
    if (LastDay() - FirstDay() >= 100)
        return yearText;
    QString shortName, longName;
    CmnMonthNames(calendar, month, shortName, longName);
    if (IsExact())
        return QString::number(day) + QLatin1Char(' ') + shortName + QLatin1Char(' ') + yearText;
    return shortName + QLatin1Char(' ') + yearText;
}

namespace {

// Format and FormatInline: the first day in the calendar (see ToText),
// expanded through the pattern.
QString formatDate(const CCmnDate &date, const QString &pattern, int calendar, bool prose)
{
    if (date.IsEmpty() || pattern.isEmpty())
        return QString();
    int year, month, day;
    CmnDayNumberToCalendar(calendar, int(date.FirstDay()), year, month, day);
    if (year == 0)
        return QString();
    const bool monthKnown = date.LastDay() - date.FirstDay() < 100;
    QString shortName, longName;
    if (monthKnown)
        CmnMonthNames(calendar, month, shortName, longName);
    QString out;
    out.reserve(pattern.size() + 16);
    CDisplayFields fields{year,      month,    day, calendar == CCmnDate::GregorianDual, monthKnown, date.IsExact(),
                          shortName, longName, prose};
    appendExpanded(out, pattern.constData(), pattern.size(), fields, false);
    return out;
}

} // namespace

QString CCmnDate::Format(const QString &pattern, int calendar) const
{
    return formatDate(*this, pattern, calendar, false);
}

QString CCmnDate::FormatInline(const QString &pattern, int calendar) const
{
    return formatDate(*this, pattern, calendar, true);
}

QString CCmnDate::ToPhrase(const QString &pattern, int calendar) const
{
    return (IsExact() ? QStringLiteral("on ") : QStringLiteral("in ")) + FormatInline(pattern, calendar);
}
