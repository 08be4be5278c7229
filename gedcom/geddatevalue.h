#pragma once
#include "foundation/cmndate.h"

#include <QString>

// A GEDCOM DATE value: a qualifier, up to two dates (each possibly written in
// another calendar) and the free-text phrase written in parentheses.
class CGedDateValue
{
public:
    enum Kind {
        Empty = 0,
        Single = 1,
        From = 2,
        To = 3,
        FromTo = 4,
        Before = 5,
        After = 6,
        Between = 7,
        About = 8,
        Calculated = 9,
        Estimated = 10,
        Interpreted = 11,
        PhraseOnly = 12
    };

    CGedDateValue() = default;
    explicit CGedDateValue(const QString &text) { Parse(text); }

    // Replaces the whole value by the reading of a DATE text. Blank text
    // gives the empty value; text that is not read whole as a date with its
    // phrase is kept as written, as a phrase alone.
    CGedDateValue &Parse(const QString &text);

    // Dated values sort by their first date; values without a date (empty or
    // phrase only) come after every dated one and have no order among them.
    bool operator<(const CGedDateValue &other) const;

    // True when the value carries a date that can be sorted or indexed.
    bool IsComparable() const { return kind != Empty && kind != PhraseOnly; }

    // Capitalised display text, dates shown through a display pattern.
    QString Format(const QString &pattern, int calendar) const;
    // Capitalised display text, dates in their default text form.
    QString ToText(int calendar) const;
    // The display text escaped for HTML (body in render/records).
    QString ToHtml(const QString &pattern, int calendar) const;
    // Lower-case running text for narratives.
    QString FormatInline(const QString &pattern, int calendar) const;
    // The year of the later date named (second date when set, else first),
    // as that date is shown; 0 when there is no date.
    int Year(int calendar) const;

    CCmnDate first;
    CCmnDate second;
    int kind = Empty;
    QString phrase;

private:
    // Parses text into the cleared value; false when words are left that
    // the grammar does not read.
    bool ReadAll(const QString &text);
};

// The DATE of a header, change record or LDS status: exactly one day or nothing.
class CGedExactDate
{
public:
    CGedExactDate() = default;
    explicit CGedExactDate(const QString &text);

    QString Format(const QString &pattern, int calendar) const;

    CCmnDate date;
};

// A GEDCOM AGE value, packed as years * 100000 + months * 1000 + days.
class CGedAge
{
public:
    enum Kind {
        NoAge = 0, // nothing readable (not "None": X11 defines it as a macro)
        YearsMonthsDays = 1,
        Years = 2,
        Months = 3,
        Days = 4,
        YearsMonths = 5,
        YearsDays = 6,
        MonthsDays = 7,
        Child = 8,
        Infant = 9,
        Stillborn = 10
    };

    CGedAge() = default;
    explicit CGedAge(const QString &text) { Parse(text); }

    CGedAge &Parse(const QString &text);
    QString Format() const;
    // Format escaped for HTML (body in render/records).
    QString ToHtml() const;

    int YearPart() const { return value / 100000; }
    int MonthPart() const { return (value / 1000) % 100; }
    int DayPart() const { return value % 1000; }

    int value = 0;
    int kind = NoAge;
};

// A GEDCOM TIME value (hh:mm[:ss[.fraction]]).
class CGedTime
{
public:
    CGedTime() = default;
    explicit CGedTime(const QString &text) { Parse(text); }

    // A time outside the clock (24:00, 12:60, 12:30:75) is not given: the
    // value stays cleared rather than showing a made-up midnight.
    CGedTime &Parse(const QString &text);
    // Empty when not given, else hh:mm with seconds and hundredths as needed.
    QString Format() const;

    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
    bool given = false;
};
