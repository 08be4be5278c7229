/*
 * Turns text into CCmnDate values along two paths. GEDCOM text is upper-cased and split into
 * tokens, a calendar escape picks one of four parsers, and these all run parseTokens with a table
 * of calendar-specific functions. Typed text is tried against the alternatives of a format,
 * fullest first, until MatchInputPattern yields a set date. Both paths look months up in name
 * lists built on first use from the display functions, and both leave the date cleared when the
 * text does not fit. The token parsers compare upper-case text, so callers that pass tokens
 * directly must upper-case them first.
 */
#include "foundation/cmndateparse.h"

#include "foundation/cmnclock.h"
#include "foundation/cmndate.h"
#include "foundation/cmndatedisplay.h"

namespace {

// A calendar's month codes and the long names accepted in typed input. They
// are the display names, upper-cased and without spaces ("JOURCOMPLEMENTAIRS"),
// so the names are kept in one place.
struct MonthNames {
    // Both lists run in parallel: index 0 is month 1, so a position plus one is the month number.
    QVector<QString> codes;
    QVector<QString> longNames;
};

// Asks the display function for months 1, 2, 3 and so on until it answers "?". A display function
// passed here must give that answer for some month past its last, or the loop does not end.
MonthNames gedcomMonthNames(QString (*displayName)(int month, bool longName))
{
    MonthNames names;
    for (int month = 1;; ++month) {
        const QString code = displayName(month, false);
        if (code == QLatin1String("?")) // past the calendar's last month
            break;
        names.codes.append(code.toUpper());
        // MatchInputPattern ends a typed name at the first character that is no letter or digit,
        // so a name stored with a blank could not be matched.
        names.longNames.append(displayName(month, true).toUpper().remove(QLatin1Char(' ')));
    }
    return names;
}

const MonthNames &gregorianMonths()
{
    // Built on the first call and kept for the life of the program, so the references handed out
    // stay valid.
    static const MonthNames names = gedcomMonthNames(CmnGregorianMonthName);
    return names;
}

const MonthNames &hebrewMonths()
{
    static const MonthNames names = gedcomMonthNames(CmnHebrewMonthName);
    return names;
}

const MonthNames &frenchMonths()
{
    static const MonthNames names = gedcomMonthNames(CmnFrenchMonthName);
    return names;
}

// Exact, case-sensitive search that returns a month number counted from 1, which leaves 0 free to
// mean "no such month".
int lookUp(const QString &text, const QVector<QString> &names)
{
    for (int i = 0; i < names.size(); ++i) {
        if (text == names.at(i))
            return i + 1;
    }
    return 0;
}

// QChar::isDigit also accepts the digits of other scripts, for which subtracting '0' would give a
// wrong value.
bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Larger values cannot be a year of any representable date; refusing them
// early keeps the accumulation far from overflow.
constexpr qint64 kMaxYearValue = 9999999;

// Adds up digits from the left until a B or a slash settles the result: "1900" gives 1900, "44BC"
// gives -44 and "1750/51" gives 1751. Any other character makes the token 0, and so does an empty
// token. dual may be null; otherwise it is reset first, so an earlier true does not survive a
// failed parse.
int parseYear(const QString &token, bool allowDual, bool *dual)
{
    if (dual)
        *dual = false;
    qint64 value = 0;
    for (int i = 0; i < token.size(); ++i) {
        const QChar c = token.at(i);
        if (isAsciiDigit(c)) {
            value = value * 10 + (c.unicode() - '0');
            // Tested after every digit, so the value can reach at most 99999999 before it is
            // refused, which also fits the int returned.
            if (value > kMaxYearValue)
                return 0;
            continue;
        }
        if (c == QLatin1Char('B')) {
            const QStringRef rest = token.midRef(i);
            // The marker must be all that remains of the token: "44BCE" is refused, not read as 44
            // B.C.
            if (rest == QLatin1String("B.C.") || rest == QLatin1String("BC") || rest == QLatin1String("B.C"))
                return int(-value);
            return 0;
        }
        if (allowDual && c == QLatin1Char('/')) {
            // Only the presence of the two later digits is checked, not their value.
            if (i + 2 < token.size() && isAsciiDigit(token.at(i + 1)) && isAsciiDigit(token.at(i + 2))) {
                if (dual)
                    *dual = true;
                // Adding one to the first year instead of pasting in the two digits keeps the
                // century right: "1699/00" gives 1700.
                return int(value + 1);
            }
            return 0;
        }
        return 0;
    }
    return int(value);
}

// The calendar parsers differ only in how they read months and years and in
// the setter they call.
struct TokenCalendar {
    // Month number of a token, 0 when it names no month; parseTokens relies on that 0 to tell a
    // leading month from a leading day or year.
    int (*month)(const QString &);
    // Year and dual flag of a token.
    int (*year)(const QString &, bool *);
    // Returns whether the calendar accepted the values; day 0 or month 0 stands for a part that
    // was not given.
    bool (*set)(CCmnDate &, int day, int month, int year, bool dual);
    int calendar; // what the setter writes, to read a day back in
    // A number after the month is a day, not a year (the French republic
    // counted its years from 1, so there it is the year).
    bool dayAfterMonth;
};

// The era GEDCOM writes apart from its year ("44 B.C."), in the forms the
// year token itself accepts after its digits.
bool isEraToken(const QString &token)
{
    return token == QLatin1String("B.C.") || token == QLatin1String("BC") || token == QLatin1String("B.C");
}

// The year at token k, with the era token after it when there is one; taken
// receives how many tokens that was.
int yearAt(const TokenCalendar &cal, const QStringList &tokens, int k, bool *dual, int *taken)
{
    // Token k must exist, and dual must not be null, because the test below reads what the year
    // function stored there.
    int year = cal.year(tokens.at(k), dual);
    *taken = 1;
    // A year that is already negative is not negated again, so in "44BC BC" the second marker is
    // left unconsumed. A dual year takes no era either.
    if (year > 0 && !*dual && k + 1 < tokens.size() && isEraToken(tokens.at(k + 1))) {
        year = -year;
        *taken = 2;
    }
    return year;
}

// Accepts month day year, month year, day month year, or a year alone, starting at token i. Tokens
// after the date are ignored, and used tells the caller how many were read: "10 JAN 1900" gives 3,
// "10 JAN 44 BC" gives 4. On failure the date is cleared and used is 0. used may be null.
bool parseTokens(CCmnDate &date, const TokenCalendar &cal, const QStringList &tokens, int i, int *used)
{
    if (used)
        *used = 0;
    date.Clear();
    if (i < 0 || i >= tokens.size())
        return false;
    const auto has = [&](int k) { return k < tokens.size(); };
    // A day the month does not have (31 FEB) is no date: the setters would
    // carry it into the next month.
    const auto set = [&](int day, int month, int year, bool dual) {
        // The day is read back in the calendar it was set in, since the same date has another day
        // number elsewhere. Day 0 means no day was given, so there is nothing to compare.
        return cal.set(date, day, month, year, dual) && (day == 0 || date.ExactDayOfMonth(cal.calendar) == day);
    };
    int count = 0;
    int taken = 0;
    bool ok = false;
    bool dual = false;
    const int m = cal.month(tokens.at(i));
    if (m != 0) {
        if (!has(i + 1))
            return false;
        const int day = CmnParseDayToken(tokens.at(i + 1));
        // Month, day, year: "JAN 10 1900" takes the 10 as the day. In "JAN 1900" the second token
        // is too long for a day, so this step is skipped and 1900 is read as the year below.
        if (day != 0 && has(i + 2)) {
            const int year = yearAt(cal, tokens, i + 2, &dual, &taken);
            if (set(day, m, year, dual)) {
                ok = true;
                count = 2 + taken;
            }
        }
        // A day after the month is a day, not a year: "JAN 10" is a date
        // the file did not complete, not January of the year 10.
        if (!ok && (day == 0 || !cal.dayAfterMonth || (has(i + 2) && isEraToken(tokens.at(i + 2))))) {
            // Month and year without a day. "JAN 10 BC" also ends here, because the era after the
            // 10 shows it to be a year: -10, with three tokens used. In the French calendar a lone
            // 10 after the month is the year 10.
            const int year = yearAt(cal, tokens, i + 1, &dual, &taken);
            ok = set(0, m, year, dual);
            count = 1 + taken;
        }
    } else {
        const int day = CmnParseDayToken(tokens.at(i));
        // The check for a third token also guards the reads of tokens i + 1 and i + 2.
        const int month = has(i + 2) && day != 0 ? cal.month(tokens.at(i + 1)) : 0;
        if (month != 0) {
            const int year = yearAt(cal, tokens, i + 2, &dual, &taken);
            ok = set(day, month, year, dual);
            count = 2 + taken;
        } else {
            // A year alone, with its era if one follows: "44 B.C." gives -44 and uses two tokens.
            const int year = yearAt(cal, tokens, i, &dual, &taken);
            ok = set(0, 0, year, dual);
            count = taken;
        }
    }
    // A setter may already have stored a day carried into the next month when the read-back
    // refuses it, so the date has to be emptied here.
    if (!ok)
        date.Clear();
    if (ok && used)
        *used = count;
    return ok;
}

// Gives CmnParseYearToken the signature the table needs. It must reset the flag itself, because
// yearAt reads it after the call.
int plainYear(const QString &token, bool *dual)
{
    *dual = false;
    return CmnParseYearToken(token);
}

// The one calendar here whose year tokens may be dual. Month tokens are compared by their first
// three letters, so JANUARY passes for JAN.
const TokenCalendar kGregorianTokens = {
    [](const QString &t) { return CmnGregorianMonthFromName(t, false, false); },
    [](const QString &t, bool *dual) { return CmnParseGregorianYearToken(t, dual); },
    [](CCmnDate &d, int day, int month, int year, bool dual) { return d.SetGregorian(day, month, year, dual); },
    CCmnDate::Gregorian, true};
// Shares the Gregorian month names but refuses years with a slash, so the dual flag its setter
// ignores is false.
const TokenCalendar kJulianTokens = {
    [](const QString &t) { return CmnGregorianMonthFromName(t, false, false); }, plainYear,
    [](CCmnDate &d, int day, int month, int year, bool) { return d.SetJulian(day, month, year); },
    CCmnDate::Julian, true};
const TokenCalendar kHebrewTokens = {
    [](const QString &t) { return CmnHebrewMonthFromName(t, false, false); }, plainYear,
    [](CCmnDate &d, int day, int month, int year, bool) { return d.SetHebrew(day, month, year); },
    CCmnDate::Hebrew, true};
const TokenCalendar kFrenchTokens = {
    [](const QString &t) { return CmnFrenchMonthFromName(t, false, false); }, plainYear,
    [](CCmnDate &d, int day, int month, int year, bool) { return d.SetFrench(day, month, year); },
    CCmnDate::French, false};

} // namespace

// The limit of two characters is what lets parseTokens tell a day from a four-digit year. "05"
// gives 5, while "00", "32" and "010" give 0.
int CmnParseDayToken(const QString &token)
{
    if (token.isEmpty() || token.size() > 2)
        return 0;
    int value = 0;
    for (const QChar c : token) {
        if (!isAsciiDigit(c))
            return 0;
        value = value * 10 + (c.unicode() - '0');
    }
    return (value >= 1 && value <= 31) ? value : 0;
}

int CmnParseGregorianYearToken(const QString &token, bool *dual)
{
    return parseYear(token, true, dual);
}

int CmnParseYearToken(const QString &token)
{
    return parseYear(token, false, nullptr);
}

// Expects upper-case text. With wholeToken the match is exact, so JANUARY is then found only among
// the long names; without it longNames has no effect.
int CmnGregorianMonthFromName(const QString &text, bool wholeToken, bool longNames)
{
    if (text.isEmpty() || !text.at(0).isLetter())
        return 0;
    const MonthNames &names = gregorianMonths();
    if (!wholeToken)
        return lookUp(text.left(3), names.codes);
    return lookUp(text, longNames ? names.longNames : names.codes);
}

// Compares four leading letters where the Gregorian lookup compares three; a shorter text is
// compared as it stands.
int CmnFrenchMonthFromName(const QString &text, bool wholeToken, bool longNames)
{
    const MonthNames &names = frenchMonths();
    if (!wholeToken)
        return lookUp(text.left(4), names.codes);
    return lookUp(text, longNames ? names.longNames : names.codes);
}

int CmnHebrewMonthFromName(const QString &text, bool /*wholeToken*/, bool longNames)
{
    // Hebrew codes differ in more than their leading letters (ADR, ADS), so the
    // whole text is always compared.
    const MonthNames &names = hebrewMonths();
    return lookUp(text, longNames ? names.longNames : names.codes);
}

bool CCmnDate::ParseGregorianTokens(const QStringList &tokens, int i, int *used)
{
    return parseTokens(*this, kGregorianTokens, tokens, i, used);
}

bool CCmnDate::ParseJulianTokens(const QStringList &tokens, int i, int *used)
{
    return parseTokens(*this, kJulianTokens, tokens, i, used);
}

bool CCmnDate::ParseHebrewTokens(const QStringList &tokens, int i, int *used)
{
    return parseTokens(*this, kHebrewTokens, tokens, i, used);
}

bool CCmnDate::ParseFrenchTokens(const QStringList &tokens, int i, int *used)
{
    return parseTokens(*this, kFrenchTokens, tokens, i, used);
}

// The calendar escape at token i picks the parser; with no escape known here, the Gregorian one
// runs on token i itself. used counts the escape too: "@#DJULIAN@ 10 JAN 1700" gives 4. An index
// outside the list acts like an empty token and ends in a cleared date.
CCmnDate &CCmnDate::ParseGedcomDateTokens(const QStringList &tokens, int i, int *used)
{
    Clear();
    int count = 0;
    const QString token = (i >= 0 && i < tokens.size()) ? tokens.at(i) : QString();
    if (token == QLatin1String("@#DGREGORIAN@")) {
        ParseGregorianTokens(tokens, i + 1, &count);
        // A count of 0 means the parser failed; the escape is then not counted, so the caller
        // still sees 0.
        if (count)
            ++count;
    } else if (token == QLatin1String("@#DJULIAN@")) {
        ParseJulianTokens(tokens, i + 1, &count);
        if (count)
            ++count;
    } else if (token == QLatin1String("@#DHEBREW@")) {
        ParseHebrewTokens(tokens, i + 1, &count);
        if (count)
            ++count;
    } else if (token == QLatin1String("@#DFRENCH") && i + 1 < tokens.size()
               && tokens.at(i + 1) == QLatin1String("R@")) {
        // The escape "@#DFRENCH R@" holds a space, so splitting cuts it in two.
        ParseFrenchTokens(tokens, i + 2, &count);
        if (count)
            count += 2;
    } else {
        ParseGregorianTokens(tokens, i, &count);
    }
    Normalize();
    if (used)
        *used = count;
    return *this;
}

// Upper-casing is needed because escapes, month names and era markers are compared in upper case.
// Skipping empty parts keeps repeated blanks from producing empty tokens, which would shift the
// positions parseTokens relies on.
CCmnDate &CCmnDate::ParseGedcomDate(const QString &text)
{
    return ParseGedcomDateTokens(text.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts), 0);
}

// ---- input patterns and formats ----------------------------------------------

const QStringList &CmnDateInputPatterns()
{
    static QStringList patterns;
    if (patterns.isEmpty()) {
        static const char *const base[] = {
            "[mm/[dd/]]yyyy",   "[m/[d/]]yyyy",     "[mmm/[dd/]]yyyy",  "[mmm/[d/]]yyyy",
            "[mmmm/[dd/]]yyyy", "[mmmm/[d/]]yyyy",  "[mm/[dd/]]yy",     "[m/[d/]]yy",
            "[mmm/[dd/]]yy",    "[mmm/[d/]]yy",     "[mmmm/[dd/]]yy",   "[mmmm/[d/]]yy",
            "[[dd/]mm/]yyyy",   "[[d/]m/]yyyy",     "[[d/]mmm/]yyyy",   "[[dd/]mmm/]yyyy",
            "[[d/]mmmm/]yyyy",  "[[dd/]mmmm/]yyyy", "[[dd/]mm/]yy",     "[[d/]m/]yy",
            "[[d/]mmm/]yy",     "[[dd/]mmm/]yy",    "[[d/]mmmm/]yy",    "[[dd/]mmmm/]yy"};
        for (const char *pattern : base) {
            const QString text = QLatin1String(pattern);
            patterns << text;
            // Every base pattern is followed by its three variants, so 24 bases give 96 patterns.
            // The copy is needed because replace changes the string it is called on.
            for (const QChar separator : {QLatin1Char(':'), QLatin1Char('-'), QLatin1Char(' ')})
                patterns << QString(text).replace(QLatin1Char('/'), separator);
        }
    }
    return patterns;
}

// Adds an upper-case twin after each pattern with a month name: 64 of the 96 have one, which makes
// 160. The longer code must be tested first, since "mmmm" also contains "mmm" and would otherwise
// become "MMMm". Reading is unaffected, as ParseInputDate lower-cases the format.
const QStringList &CmnDateInputFormats()
{
    static QStringList formats;
    if (formats.isEmpty()) {
        for (const QString &pattern : CmnDateInputPatterns()) {
            formats << pattern;
            // Upper-case codes ask the display for upper-case month names.
            if (pattern.contains(QLatin1String("mmmm")))
                formats << QString(pattern).replace(QLatin1String("mmmm"), QLatin1String("MMMM"));
            else if (pattern.contains(QLatin1String("mmm")))
                formats << QString(pattern).replace(QLatin1String("mmm"), QLatin1String("MMM"));
        }
    }
    return formats;
}

QString CmnDateFormatWithoutBrackets(const QString &format)
{
    QString text = format;
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return text;
}

// Resolves the first group, then calls itself on the format with the group's content and on the
// format without it. Each call has at least one "[" fewer, so the recursion ends. The fuller form
// must come first, because ParseInputDate stops at the first alternative that matches.
void CmnExpandOptionalGroups(const QString &format, QStringList &list)
{
    const int open = format.indexOf(QLatin1Char('['));
    if (open < 0) {
        list << format;
        return;
    }
    const QString before = format.left(open);
    QString content;
    int depth = 0;
    for (int j = open; j < format.size(); ++j) {
        const QChar c = format.at(j);
        if (c == QLatin1Char('[')) {
            // Inner brackets stay in the content so that the recursive call can expand them:
            // "[mm/[dd/]]yyyy" first becomes "mm/[dd/]yyyy".
            if (depth > 0)
                content += c;
            ++depth;
        } else if (c == QLatin1Char(']')) {
            // Only the bracket that brings the depth back to 0 closes the group; inner ones are
            // copied.
            if (--depth == 0) {
                const QString after = format.mid(j + 1);
                CmnExpandOptionalGroups(before + content + after, list);
                CmnExpandOptionalGroups(before + after, list);
                return;
            }
            content += c;
        } else {
            content += c;
        }
    }
    // An unclosed group runs to the end of the format.
    CmnExpandOptionalGroups(before + content, list);
    CmnExpandOptionalGroups(before, list);
}

// "5/1900" with "[mm/[dd/]]yyyy" first fails as mm/dd/yyyy, where dd takes 19 and no slash
// follows, and then matches mm/yyyy as May 1900. Every attempt clears the date first, so nothing
// is left over from a failed one.
CCmnDate &CCmnDate::ParseInputDate(const QString &text, const QString &format, int calendar)
{
    Clear();
    QStringList alternatives;
    CmnExpandOptionalGroups(format.toLower(), alternatives);
    const QString typed = text.trimmed();
    for (const QString &alternative : alternatives) {
        if (MatchInputPattern(typed, alternative.trimmed(), calendar).IsSet())
            break;
    }
    return *this;
}

namespace {
// A piece of a pattern: with code set, text is a code such as "mm"; otherwise it is the separator
// to be typed.
struct PatternField {
    QString text;
    bool code;
};

// Codes are runs of letters and digits, separators the runs between them.
QVector<PatternField> splitPattern(const QString &pattern)
{
    QVector<PatternField> fields;
    for (const QChar c : pattern) {
        const bool code = c.isLetterOrNumber();
        // A new field starts where the kind of character changes, so codes and separators
        // alternate: "mm/yyyy" gives "mm", "/", "yyyy".
        if (fields.isEmpty() || fields.last().code != code)
            fields.append({QString(), code});
        QString &text = fields.last().text;
        if (!code && c == QLatin1Char(' ') && text.endsWith(QLatin1Char(' ')))
            continue;
        text += c;
    }
    // The last field is left out, so a separator that ends the pattern keeps its blanks.
    for (int k = 0; k + 1 < fields.size(); ++k) {
        PatternField &field = fields[k];
        if (field.code)
            continue;
        // Blanks around a separator inside the pattern are loose: only the
        // character itself must be typed, and a blank separator means "some blanks".
        field.text = field.text.trimmed();
        if (field.text.isEmpty())
            field.text = QStringLiteral(" ");
    }
    return fields;
}
} // namespace

// Moves p through the text field by field. Any mismatch returns at once with the date still
// cleared, as the date is set only by the last line, after the whole text has been matched.
// calendar selects the month names and is passed on to the setter.
CCmnDate &CCmnDate::MatchInputPattern(const QString &text, const QString &pattern, int calendar)
{
    Clear();
    if (pattern.isEmpty())
        return *this;
    const int size = text.size();
    int p = 0;
    int day = 0, month = 0, year = 0;
    // Also false past the end of the text; digitValue has no such check, so it must follow a
    // successful digitAt.
    const auto digitAt = [&](int k) { return k < size && isAsciiDigit(text.at(k)); };
    const auto digitValue = [&](int k) { return text.at(k).unicode() - '0'; };
    // One or two digits; 0 when there is no digit at p.
    const auto takeNumber = [&]() {
        if (!digitAt(p))
            return 0;
        // Takes at most two digits, so "1900" gives 19 and leaves "00" for the next field. The
        // result can be as high as 99.
        int value = digitValue(p++);
        if (digitAt(p))
            value = value * 10 + digitValue(p++);
        return value;
    };
    // The pivot moves with the current year: in 2030, 30 means 2030 and 31 means 1931.
    const auto twoDigitYear = [](int value) {
        return value > CmnToday().year() % 100 ? 1900 + value : 2000 + value;
    };

    for (const PatternField &field : splitPattern(pattern)) {
        const QString &f = field.text;
        if (!field.code) {
            for (const QChar c : f) {
                if (c == QLatin1Char(' ')) {
                    if (p >= size || text.at(p) != QLatin1Char(' '))
                        return *this;
                    // splitPattern has reduced a run of blanks to one, so a single pattern blank
                    // must use up all the typed ones.
                    while (p < size && text.at(p) == QLatin1Char(' '))
                        ++p;
                } else {
                    if (p >= size || text.at(p) != c)
                        return *this;
                    ++p;
                }
            }
        } else if (f == QLatin1String("dd") || f == QLatin1String("d")) {
            // 0 covers both a missing number and a typed "0" or "00".
            if ((day = takeNumber()) == 0)
                return *this;
        } else if (f == QLatin1String("mm") || f == QLatin1String("m")) {
            if ((month = takeNumber()) == 0)
                return *this;
        } else if (f == QLatin1String("mmm") || f == QLatin1String("mmmm")) {
            // The name runs to the next separator, digits included, so "JAN5" is looked up whole
            // and refused.
            int end = p;
            while (end < size && text.at(end).isLetterOrNumber())
                ++end;
            const QString name = text.mid(p, end - p).toUpper();
            // "mmm" accepts just the short codes and "mmmm" just the long names; JANUARY does not
            // match "mmm".
            const bool longNames = f.size() == 4;
            if (calendar == Hebrew)
                month = CmnHebrewMonthFromName(name, true, longNames);
            else if (calendar == French)
                month = CmnFrenchMonthFromName(name, true, longNames);
            else
                month = CmnGregorianMonthFromName(name, true, longNames);
            if (month == 0)
                return *this;
            p = end;
        } else if (f == QLatin1String("yy")) {
            if (!digitAt(p) || !digitAt(p + 1))
                return *this;
            const int value = digitValue(p) * 10 + digitValue(p + 1);
            p += 2;
            // "00" is refused under yy, though yyyy accepts the same two digits.
            if (value == 0)
                return *this;
            year = twoDigitYear(value);
        } else if (f == QLatin1String("yyyy")) {
            if (!digitAt(p) || !digitAt(p + 1))
                return *this;
            int value = digitValue(p) * 10 + digitValue(p + 1);
            p += 2;
            // Two digits get a century; four are taken as typed, so the year 44 must be entered as
            // 0044. Three digits are refused, and so is 0000.
            if (!digitAt(p)) {
                year = twoDigitYear(value); // "00" is 2000 here
            } else {
                value = value * 10 + digitValue(p++);
                if (!digitAt(p))
                    return *this;
                value = value * 10 + digitValue(p++);
                if (value == 0)
                    return *this;
                year = value;
            }
        } else {
            return *this;
        }
    }
    // Refuses text left over after the last field, a pattern that held no year, and a day without
    // a month.
    if (p != size || year == 0 || (day != 0 && month == 0))
        return *this;
    return SetFromYMD(calendar, day, month, year);
}
