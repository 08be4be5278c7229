#pragma once
// The framework date: a run of consecutive days held as the Julian day numbers
// of its first and last day, so dates written in any calendar compare by plain
// number comparison, plus the calendar the date was written in.
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QDataStream;

class CCmnDate
{
public:
    enum Calendar {
        NoCalendar = 0, // not set (a default-constructed date)
        Gregorian = 1,
        GregorianDual = 2, // Gregorian, written with a dual year such as 1750/51
        Hebrew = 3,
        French = 4, // French republican
        Julian = 5
    };

    // The largest day number the last-day word can hold; the bits above it carry
    // the calendar.
    static constexpr quint32 MaxDayNumber = 0x0FFFFFFFu;

    CCmnDate() = default;
    // A date with exactly these words, unchecked: for code that keeps dates in
    // their raw form (sort keys, caches) and hands them back.
    static CCmnDate FromWords(quint32 first, quint32 lastWord)
    {
        CCmnDate date;
        date.m_first = first;
        date.m_lastWord = lastWord;
        return date;
    }

    // Raw words, for code that sorts, hashes or stores dates.
    quint32 FirstDay() const { return m_first; }
    quint32 LastDay() const { return m_lastWord & MaxDayNumber; }
    quint32 LastDayWord() const { return m_lastWord; }
    int CalendarKind() const { return int(m_lastWord >> 28); }

    // "Empty" is decided by the first day alone: an emptied date may keep its
    // calendar bits.
    bool IsEmpty() const { return m_first == 0; }
    bool IsSet() const { return m_first != 0; }
    bool IsExact() const { return m_first != 0 && m_first == LastDay(); }

    // Swaps reversed ends; a date with either end missing becomes empty (the
    // calendar bits stay).
    void Normalize();
    // Empties the date, calendar bits included.
    void Clear() { m_first = m_lastWord = 0; }

    // Setters: day 0 asks for the whole month, month 0 for the whole year (the
    // day is then not looked at). On failure the date is left empty.
    bool SetGregorian(int day, int month, int year, bool dual = false);
    bool SetJulian(int day, int month, int year);
    bool SetHebrew(int day, int month, int year);
    bool SetFrench(int day, int month, int year);
    // Dispatches on the calendar (3 Hebrew, 4 French, 5 Julian, otherwise
    // Gregorian, dual for 2).
    CCmnDate &SetFromYMD(int calendar, int day, int month, int year);

    // Accessors convert into the calendar asked for (3 Hebrew, 4 French,
    // 5 Julian, anything else Gregorian); the stored calendar is not consulted.
    int FirstYear(int calendar) const;
    int LastYear(int calendar) const;
    // The month of the first day, 0 when empty or when the run spans 100 days or more.
    int Month(int calendar) const;
    // The day of the month, only for an exact date.
    int ExactDayOfMonth(int calendar) const;

    // Widen, in the stored calendar, to the whole month or year of the first day.
    CCmnDate &WholeMonth();
    CCmnDate &WholeYear();
    // Shifts both ends by n years of 365.25 days; the ends stay within the
    // representable day numbers (never below day 1).
    CCmnDate &AddYears(int n);

    // Today's local date as an exact Gregorian day.
    static CCmnDate Today();

    // Every empty date sorts after every set date; otherwise by first day,
    // then by last day.
    bool operator<(const CCmnDate &other) const;
    bool operator>(const CCmnDate &other) const;
    bool operator==(const CCmnDate &other) const
    {
        return m_first == other.m_first && m_lastWord == other.m_lastWord;
    }
    bool operator!=(const CCmnDate &other) const { return !(*this == other); }

    // GEDCOM date text: an optional calendar escape, then day month year,
    // month day year, month year or year. Tokens after the date are ignored.
    CCmnDate &ParseGedcomDate(const QString &text);
    // The same over upper-case tokens from index i; *used receives how many
    // tokens the date took.
    CCmnDate &ParseGedcomDateTokens(const QStringList &tokens, int i, int *used = nullptr);
    bool ParseGregorianTokens(const QStringList &tokens, int i, int *used = nullptr);
    bool ParseJulianTokens(const QStringList &tokens, int i, int *used = nullptr);
    bool ParseHebrewTokens(const QStringList &tokens, int i, int *used = nullptr);
    bool ParseFrenchTokens(const QStringList &tokens, int i, int *used = nullptr);

    // Typed input in a format such as "[[dd/]mm/]yyyy"; the optional groups
    // are tried taken before left out.
    CCmnDate &ParseInputDate(const QString &text, const QString &format, int calendar);
    // Typed input against one pattern without brackets.
    CCmnDate &MatchInputPattern(const QString &text, const QString &pattern, int calendar);

    // "15 Jan 1900", "Jan 1900" or "1900", by the precision the date carries.
    QString ToText(int calendar) const;
    // Text from a display pattern whose optional groups shrink with precision.
    QString Format(const QString &pattern, int calendar) const;
    // Format for running text: years below 1000 unpadded, B.C. apart.
    QString FormatInline(const QString &pattern, int calendar) const;
    // "on " for an exact date, else "in ", then FormatInline.
    QString ToPhrase(const QString &pattern, int calendar) const;

private:
    friend QDataStream &operator>>(QDataStream &stream, CCmnDate &date);

    bool SetRun(qint64 first, qint64 last, int calendar);

    quint32 m_first = 0;
    quint32 m_lastWord = 0;
};

Q_DECLARE_METATYPE(CCmnDate)

// One tag byte (3 empty, 2 exact, 0 any other run) then the words it needs, in
// the stream's byte order. A bad tag or inconsistent words fail the read with
// ReadCorruptData and leave the date unchanged.
QDataStream &operator<<(QDataStream &stream, const CCmnDate &date);
QDataStream &operator>>(QDataStream &stream, CCmnDate &date);

// Registers the type and its stream operators under the name "CCmnDate", so a
// date can travel inside a QVariant and through QSettings.
void CmnRegisterDateMetaType();

// Calendar conversions. Day numbers are astronomical Julian day numbers; 0
// stands for an invalid day, and results that would not fit the 28 bits of
// the last-day word are invalid too.
int CmnGregorianToDayNumber(int year, int month, int day);
int CmnJulianToDayNumber(int year, int month, int day);
int CmnHebrewToDayNumber(int year, int month, int day);
int CmnFrenchToDayNumber(int year, int month, int day);
// Out-of-range day numbers give year, month and day 0.
void CmnDayNumberToGregorian(int dayNumber, int &year, int &month, int &day);
void CmnDayNumberToJulian(int dayNumber, int &year, int &month, int &day);
void CmnDayNumberToHebrew(int dayNumber, int &year, int &month, int &day);
void CmnDayNumberToFrench(int dayNumber, int &year, int &month, int &day);
// By calendar number: 3 Hebrew, 4 French, 5 Julian, otherwise Gregorian.
void CmnDayNumberToCalendar(int calendar, int dayNumber, int &year, int &month, int &day);

// Days in a month; 0 for a month the calendar does not have. Leap years are
// tested on the year as written (4 B.C. is -4).
int CmnGregorianMonthLength(int month, int year);
int CmnJulianMonthLength(int month, int year);
int CmnFrenchMonthLength(int month, int year);

// Hebrew calendar internals. Days here count from day 0 of the Hebrew day
// count (Julian day number 347997); time is in parts, 1080 to the hour.
struct CmnHebrewMolad {
    qint64 cycle = 0;    // 19-year cycle
    int yearInCycle = 0; // 0-18
    qint64 day = 0;      // day of the molad
    qint64 parts = 0;    // parts into that day
};
// The day of 1 Tishri for a molad of Tishri, after the postponement rules.
qint64 CmnHebrewTishri1(int yearInCycle, qint64 moladDay, qint64 moladParts);
// The day of 1 Tishri of a year (1 or later), and the molad it came from.
qint64 CmnHebrewStartOfYear(int year, CmnHebrewMolad *molad = nullptr);
// The molad of the Tishri that starts the year holding (or following) a day.
CmnHebrewMolad CmnHebrewTishriMolad(qint64 day);
