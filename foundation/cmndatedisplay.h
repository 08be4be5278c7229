#pragma once
// Display names and texts of dates; ToText, Format and ToPhrase are members of
// CCmnDate (foundation/cmndate.h).
#include <QString>

// Display month names: "" for month 0, "?" for a month the calendar lacks.
QString CmnGregorianMonthName(int month, bool longName);
QString CmnJulianMonthName(int month, bool longName);
QString CmnHebrewMonthName(int month, bool longName);
QString CmnFrenchMonthName(int month, bool longName);
// Both names of a month by calendar (3 Hebrew, 4 French, 5 Julian, otherwise
// Gregorian).
void CmnMonthNames(int calendar, int month, QString &shortName, QString &longName);

// The marker written after the digits of a B.C. year ("44B.C."); the GEDCOM
// year parser reads it back.
extern const char *const CmnBeforeChristMarker;

// A year as two or four digits (1900, 0044, 05), or dual (1750/51). B.C. years
// are their absolute value's digits followed by the B.C. marker.
QString CmnYearText(int year, int digits, bool dual);
// The era as running text and labels write it, apart from the number and
// without stops, so that it never doubles a sentence's full stop.
extern const char *const CmnBeforeChristWord;
// A year as running text reads it: the number unpadded (952), a B.C. year
// with its era apart (44 BC), a dual year as CmnYearText writes it.
QString CmnProseYearText(int year, bool dual);

// Expands a display pattern: codes are runs of letters, "[" and "]" enclose
// an optional group whose separators vanish after a code with no text.
QString CmnExpandDisplayPattern(const QString &pattern, int year, int month, int day, bool dual,
                                bool monthKnown, bool dayKnown, const QString &shortName,
                                const QString &longName, bool inGroup);
// The text of one display code; unknown codes give nothing.
QString CmnExpandDisplayCode(const QString &code, int year, int month, int day, bool dual,
                             bool monthKnown, bool dayKnown, const QString &shortName,
                             const QString &longName);
