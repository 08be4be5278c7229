#include "foundation/cmndatedisplay.h"

#include "foundation/cmndate.h"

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

QString CmnExpandDisplayCode(const QString &code, int year, int month, int day, bool dual, bool monthKnown,
                             bool dayKnown, const QString &shortName, const QString &longName)
{
    // Day codes are case-sensitive: "DD" is not a day.
    if (code == QLatin1String("dd"))
        return dayKnown ? twoDigits(day) : QString();
    if (code == QLatin1String("d"))
        return dayKnown ? QString::number(day) : QString();
    const QString lower = code.toLower();
    const bool allLower = lower == code;
    if (lower == QLatin1String("mm"))
        return monthKnown ? twoDigits(month) : QString();
    if (lower == QLatin1String("m"))
        return monthKnown ? QString::number(month) : QString();
    if (lower == QLatin1String("mmm"))
        return monthKnown ? (allLower ? shortName : shortName.toUpper()) : QString();
    if (lower == QLatin1String("mmmm"))
        return monthKnown ? (allLower ? longName : longName.toUpper()) : QString();
    if (lower == QLatin1String("yy"))
        return CmnYearText(year, 2, dual);
    if (lower == QLatin1String("yyyy"))
        return CmnYearText(year, 4, dual);
    return QString();
}

QString CmnExpandDisplayPattern(const QString &pattern, int year, int month, int day, bool dual,
                                bool monthKnown, bool dayKnown, const QString &shortName,
                                const QString &longName, bool inGroup)
{
    const auto expandCode = [&](const QString &code) {
        return CmnExpandDisplayCode(code, year, month, day, dual, monthKnown, dayKnown, shortName, longName);
    };
    QString out;
    QString group;
    QString pending;
    int depth = 0;
    bool suppress = false;
    // Inside a group, the separators after a first code with no text go too.
    bool armed = inGroup;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('[')) {
            if (depth == 0) {
                out += expandCode(pending);
                pending.clear();
            } else {
                group += c;
            }
            ++depth;
        } else if (depth > 0) {
            if (c == QLatin1Char(']') && --depth == 0) {
                out += CmnExpandDisplayPattern(group, year, month, day, dual, monthKnown, dayKnown, shortName,
                                               longName, true);
                group.clear();
            } else {
                group += c;
            }
        } else if (c.isLetter()) {
            pending += c;
            suppress = false;
        } else if (pending.isEmpty()) {
            if (!suppress)
                out += c;
        } else {
            const QString text = expandCode(pending);
            pending.clear();
            out += text;
            suppress = text.isEmpty() && armed;
            armed = false;
            if (!suppress)
                out += c;
        }
    }
    if (!pending.isEmpty())
        out += expandCode(pending);
    return out;
}

QString CCmnDate::ToText(int calendar) const
{
    if (IsEmpty())
        return QString();
    int year, month, day;
    CmnDayNumberToCalendar(calendar, int(LastDay()), year, month, day);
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

QString CCmnDate::Format(const QString &pattern, int calendar) const
{
    if (IsEmpty() || pattern.isEmpty())
        return QString();
    int year, month, day;
    CmnDayNumberToCalendar(calendar, int(LastDay()), year, month, day);
    if (year == 0)
        return QString();
    const bool monthKnown = LastDay() - FirstDay() < 100;
    QString shortName, longName;
    if (monthKnown)
        CmnMonthNames(calendar, month, shortName, longName);
    return CmnExpandDisplayPattern(pattern, year, month, day, calendar == GregorianDual, monthKnown, IsExact(),
                                   shortName, longName, false);
}

QString CCmnDate::ToPhrase(const QString &pattern, int calendar) const
{
    return (IsExact() ? QStringLiteral("on ") : QStringLiteral("in ")) + Format(pattern, calendar);
}
