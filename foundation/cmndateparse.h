#pragma once
// Reading dates from GEDCOM tokens and from typed input; the parse operations
// themselves are members of CCmnDate (foundation/cmndate.h).
#include <QString>
#include <QStringList>

// A day token: one or two digits with a value 1-31, else 0.
int CmnParseDayToken(const QString &token);
// A Gregorian year token: digits, optionally "B.C."/"BC"/"B.C" (negative
// result) or a dual year "1750/51" (the later year, *dual set). 0 when the
// token is no year or is out of range.
int CmnParseGregorianYearToken(const QString &token, bool *dual = nullptr);
// The same without dual years, for the other calendars.
int CmnParseYearToken(const QString &token);

// Month numbers from upper-case names; 0 when none matches. Without
// wholeToken only the leading code length is compared (JANUARY reads as JAN);
// long names are compared only with wholeToken and longNames.
int CmnGregorianMonthFromName(const QString &text, bool wholeToken, bool longNames);
int CmnFrenchMonthFromName(const QString &text, bool wholeToken, bool longNames);
int CmnHebrewMonthFromName(const QString &text, bool wholeToken, bool longNames);

// The 96 input patterns and the 160 input formats offered to the user.
const QStringList &CmnDateInputPatterns();
const QStringList &CmnDateInputFormats();
// The format with every "[" and "]" removed, as shown to the user.
QString CmnDateFormatWithoutBrackets(const QString &format);
// Appends every alternative of a format's optional groups, each group taken
// before it is left out: "[mm/[dd/]]yyyy" gives mm/dd/yyyy, mm/yyyy, yyyy.
void CmnExpandOptionalGroups(const QString &format, QStringList &list);
