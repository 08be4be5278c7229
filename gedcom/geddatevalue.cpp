/*
 * Turns the texts of dates, ages and times into values and writes them back as text. A date is
 * upper-cased and cut into tokens, which ReadAll walks with one index, trying the qualifiers in
 * turn and filling kind, first, second and phrase. Parse accepts that result if no token is left
 * over, and otherwise keeps the text as a phrase. The three date formatters share BuildText, which
 * chooses its wording by kind. An age is packed into one integer beside its kind, and a time is
 * collected by a small state machine and then checked for range.
 */
#include "gedcom/geddatevalue.h"

#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

QStringList SplitAtSpaces(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The same split into a list kept from call to call: a large file has a
// date on every other event, and a token string whose storage is not shared
// any more is refilled in place rather than allocated again.
const QStringList &SplitAtSpacesReusing(const QString &text, QStringList &tokens)
{
    const QChar *s = text.constData();
    const int n = text.size();
    int count = 0;
    int i = 0;
    while (i < n) {
        while (i < n && s[i] == QLatin1Char(' '))
            ++i;
        if (i >= n)
            break;
        const int start = i;
        while (i < n && s[i] != QLatin1Char(' '))
            ++i;
        // A slot left from an earlier call is resized and overwritten; the list grows when this
        // text has more words than it has slots.
        if (count < tokens.size()) {
            QString &token = tokens[count];
            token.resize(i - start);
            std::copy(s + start, s + i, token.data());
        } else {
            tokens.append(QString(s + start, i - start));
        }
        ++count;
    }
    // Words of a longer earlier text have to go, because ReadAll takes the size of the list as the
    // number of words.
    while (tokens.size() > count)
        tokens.removeLast();
    return tokens;
}

bool IsOneOf(const QString &token, const char *a, const char *b, const char *c)
{
    return token == QLatin1String(a) || token == QLatin1String(b) || token == QLatin1String(c);
}

// Reads one date (with its optional calendar escape) at token i; `next`
// becomes the index after it. False when no date could be read.
bool DateAt(const QStringList &tokens, int i, CCmnDate &date, int &next)
{
    int used = 0;
    date = CCmnDate();
    date.ParseGedcomDateTokens(tokens, i, &used);
    // The index i is a copy, so callers may pass the same variable as start and as next. The start
    // can equal the size of the list, as for a lone BEF, and the date parser has to cope with
    // that.
    next = i + used;
    return date.FirstDay() != 0;
}

// Reads the phrase in parentheses that starts at token next, in the case it
// was written, and moves next past it. False when token next opens none.
bool ReadPhrase(const QString &text, const QStringList &tokens, int &next, QString &phrase)
{
    const int count = tokens.size();
    if (next >= count || !tokens.at(next).startsWith(QLatin1Char('(')))
        return false;
    // The tokens are in upper case, so the phrase is fetched by index from a new split of the text
    // as written. The index means the same word in both lists only if their sizes agree.
    const QStringList written = SplitAtSpaces(text);
    if (written.size() != count)
        return false;
    phrase = written.at(next).mid(1);
    ++next;
    if (!phrase.isEmpty() && phrase.endsWith(QLatin1Char(')'))) {
        phrase.chop(1);
        return true;
    }
    // The phrase runs to the first token that ends in a closing parenthesis, or to the last token
    // if none does: (about harvest time) is read as three tokens and joined again with single
    // blanks.
    while (next < count) {
        QString token = written.at(next);
        ++next;
        const bool closes = token.endsWith(QLatin1Char(')'));
        if (closes)
            token.chop(1);
        if (!phrase.isEmpty())
            phrase += QLatin1Char(' ');
        phrase += token;
        if (closes)
            break;
    }
    return true;
}

} // namespace

CGedDateValue &CGedDateValue::Parse(const QString &text)
{
    *this = CGedDateValue();
    // ReadAll fills the members as it goes, so a failure can leave a kind or a first date behind.
    // That is why the object is blanked a second time before the phrase is stored. Blank text does
    // not fail: it has no tokens, and kind stays Empty.
    if (!ReadAll(text)) {
        // A date the file did not complete, or one no calendar has (10 JAN,
        // 31 FEB 2001, 434 or 6), is no date of some other year: it is
        // shown as written and takes no place among the dated values.
        *this = CGedDateValue();
        phrase = text.trimmed();
        if (!phrase.isEmpty())
            kind = PhraseOnly;
    }
    return *this;
}

bool CGedDateValue::ReadAll(const QString &text)
{
    // One list per thread is reused, and tokens refers to it, so nothing called during the walk
    // may refill it. ReadPhrase makes its own split for that reason.
    thread_local QStringList scratch;
    const QStringList &tokens = SplitAtSpacesReusing(text.toUpper(), scratch);
    const int count = tokens.size();
    int next = 0;

    // FROM ... and/or TO ...
    if (count > 0 && tokens.at(0) == QLatin1String("FROM")) {
        if (!DateAt(tokens, 1, first, next))
            return false;
        kind = From;
    }
    // TO either opens the text, with next still 0, or follows a FROM date. In FROM 1900 TO 1910
    // the first date ends at index 2, where TO stands, and the second is read from index 3.
    if (next < count && tokens.at(next) == QLatin1String("TO")) {
        CCmnDate date;
        if (!DateAt(tokens, next + 1, date, next))
            return false;
        if (kind == From) {
            kind = FromTo;
            second = date;
        } else {
            kind = To;
            first = date;
        }
    }

    // Further qualifiers are tried while kind is Empty, so they do not combine with a period: FROM
    // 1900 ABT 1905 leaves ABT unread and ends up as a phrase.
    if (kind == Empty && next < count) {
        const QString &token = tokens.at(next);
        if (IsOneOf(token, "BEF", "BEF.", "BEFORE") || IsOneOf(token, "AFT", "AFT.", "AFTER")) {
            if (!DateAt(tokens, next + 1, first, next))
                return false;
            kind = token.startsWith(QLatin1String("BEF")) ? Before : After;
        } else if (IsOneOf(token, "BET", "BET.", "BETWEEN")) {
            // The joining word is checked at s, the index after the first date. In BET 1900 AND
            // 1905 that is index 2, and the second date starts at index 3.
            int s = 0;
            if (!DateAt(tokens, next + 1, first, s))
                return false;
            if (s >= count || !IsOneOf(tokens.at(s), "AND", "-", "&"))
                return false;
            if (!DateAt(tokens, s + 1, second, next))
                return false;
            kind = Between;
        }
    }

    if (kind == Empty && next < count) {
        const QString &token = tokens.at(next);
        // The kind is held back in a local until the date has been read, so an approximate
        // qualifier without a date fails with kind still Empty.
        int approximate = Empty;
        if (IsOneOf(token, "ABT", "ABT.", "ABOUT"))
            approximate = About;
        else if (IsOneOf(token, "CAL", "CAL.", "CALCULATED"))
            approximate = Calculated;
        else if (IsOneOf(token, "EST", "EST.", "ESTIMATED"))
            approximate = Estimated;
        if (approximate != Empty) {
            if (!DateAt(tokens, next + 1, first, next))
                return false;
            kind = approximate;
        }
    }

    if (kind == Empty && next < count && IsOneOf(tokens.at(next), "INT", "INT.", "INTERPRETED")) {
        if (!DateAt(tokens, next + 1, first, next))
            return false;
        kind = Interpreted;
    }

    // The result is ignored because a phrase is optional. This one call serves a phrase after a
    // qualified date, one before a plain date, and one that stands alone.
    ReadPhrase(text, tokens, next, phrase);

    if (kind == Empty && next < count) {
        if (!DateAt(tokens, next, first, next))
            return false;
        kind = Single;
        // A phrase may follow the date as well as stand before it.
        if (phrase.isEmpty())
            ReadPhrase(text, tokens, next, phrase);
    }
    // Reached with kind Empty when the text was a phrase and nothing else, as in (unknown).
    if (kind == Empty && !phrase.isEmpty())
        kind = PhraseOnly;
    // Words left over mean the date was not read as the file wrote it.
    if (next < count)
        return false;

    // Two dates are present for Between and FromTo alone. They are put in order, so BET 1905 AND
    // 1900 ends with 1900 in first.
    if (first.FirstDay() != 0 && second.FirstDay() != 0 && second < first)
        qSwap(first, second);
    return true;
}

bool CGedDateValue::operator<(const CGedDateValue &other) const
{
    // Values that cannot be compared go after those that can and count as equal among themselves.
    // Without the two checks in this order, sorting would get contradictory answers for such a
    // pair.
    if (!IsComparable())
        return false;
    if (!other.IsComparable())
        return true;
    return first < other.first;
}

namespace {

enum class DateStyle { Pattern, Default, Inline };

QString DateText(const CCmnDate &date, DateStyle style, const QString &pattern, int calendar)
{
    if (style == DateStyle::Default)
        return date.ToText(calendar);
    return style == DateStyle::Inline ? date.FormatInline(pattern, calendar) : date.Format(pattern, calendar);
}

QString BuildText(const CGedDateValue &v, DateStyle style, const QString &pattern, int calendar)
{
    const QString space = QStringLiteral(" ");
    const QString d1 = DateText(v.first, style, pattern, calendar);
    // Inline text is meant to stand inside a sentence, so its words start in lower case, and some
    // kinds put their remark behind the date instead of before it.
    const bool running = style == DateStyle::Inline;
    QString text;
    switch (v.kind) {
    case CGedDateValue::Single:
        text = running ? v.first.ToPhrase(pattern, calendar) : d1;
        break;
    case CGedDateValue::From:
        text = (running ? QStringLiteral("from") : QStringLiteral("From")) + space + d1;
        break;
    case CGedDateValue::To:
        text = (running ? QStringLiteral("until") : QStringLiteral("To")) + space + d1;
        break;
    case CGedDateValue::FromTo:
        text = (running ? QStringLiteral("from") : QStringLiteral("From")) + space + d1 + space
            + (running ? QStringLiteral("to") : QStringLiteral("To")) + space
            + DateText(v.second, style, pattern, calendar);
        break;
    case CGedDateValue::Before:
        text = (running ? QStringLiteral("before") : QStringLiteral("Before")) + space + d1;
        break;
    case CGedDateValue::After:
        text = (running ? QStringLiteral("after") : QStringLiteral("After")) + space + d1;
        break;
    case CGedDateValue::Between:
        text = (running ? QStringLiteral("between") : QStringLiteral("Between")) + space + d1 + space
            + QStringLiteral("and") + space + DateText(v.second, style, pattern, calendar);
        break;
    case CGedDateValue::About:
        text = (running ? QStringLiteral("about") : QStringLiteral("About")) + space + d1;
        break;
    case CGedDateValue::Calculated:
        text = running ? v.first.ToPhrase(pattern, calendar) + QStringLiteral(" (appx)")
                       : QStringLiteral("Calculated as ") + d1;
        break;
    case CGedDateValue::Estimated:
        text = running ? v.first.ToPhrase(pattern, calendar) + QStringLiteral(" (est)")
                       : QStringLiteral("Estimated as ") + d1;
        break;
    case CGedDateValue::Interpreted:
        text = running ? v.first.ToPhrase(pattern, calendar) + QStringLiteral(" (interpreted)")
                       : QStringLiteral("Interpreted as ") + d1;
        break;
    // This returns at once, since the phrase is the whole text here; falling through to the end
    // would append it a second time in parentheses.
    case CGedDateValue::PhraseOnly:
        return v.phrase;
    default:
        return QStringLiteral("?");
    }
    if (!v.phrase.isEmpty())
        text += QStringLiteral(" (") + v.phrase + QLatin1Char(')');
    return text;
}

} // namespace

QString CGedDateValue::Format(const QString &pattern, int calendar) const
{
    return BuildText(*this, DateStyle::Pattern, pattern, calendar);
}

QString CGedDateValue::ToText(int calendar) const
{
    return BuildText(*this, DateStyle::Default, QString(), calendar);
}

QString CGedDateValue::FormatInline(const QString &pattern, int calendar) const
{
    return BuildText(*this, DateStyle::Inline, pattern, calendar);
}

// The year the date is shown with: a year written in another calendar is
// not filed under the next one it runs into.
int CGedDateValue::Year(int calendar) const
{
    // A span is filed under its later date: BET 1900 AND 1905 gives 1905. A value without a date
    // gives 0.
    if (second.FirstDay() != 0)
        return second.FirstYear(calendar);
    if (first.FirstDay() != 0)
        return first.FirstYear(calendar);
    return 0;
}

CGedExactDate::CGedExactDate(const QString &text)
{
    date.ParseGedcomDate(text);
    // A text that does not come down to one exact day is dropped entirely, so no partial date is
    // kept.
    if (!date.IsExact())
        date = CCmnDate();
}

QString CGedExactDate::Format(const QString &pattern, int calendar) const
{
    return date.Format(pattern, calendar);
}

namespace {

// A number of an AGE token. Text that is no number reads as 0, as GEDCOM
// writers put odd prefixes there (<5Y); a number too large for the packed
// form, or a negative one, is out of range.
bool AgeNumber(const QString &text, long long &number)
{
    bool ok = false;
    number = text.toLongLong(&ok);
    if (!ok) {
        bool allDigits = !text.isEmpty();
        for (QChar c : text)
            allDigits = allDigits && c.isDigit();
        number = 0;
        return !allDigits; // an all-digit text that does not fit is too large
    }
    return number >= 0;
}

} // namespace

CGedAge &CGedAge::Parse(const QString &text)
{
    // Value and kind are set together at the end, so a return from the token loop leaves an age of
    // kind NoAge with value 0.
    value = 0;
    kind = NoAge;
    const QString upper = text.toUpper();
    if (upper == QLatin1String("STILLBORN")) {
        kind = Stillborn;
        return *this;
    }
    if (upper == QLatin1String("INFANT")) {
        // In the packed form 100000 stands for one year, so INFANT carries the value of 1 year and
        // CHILD, with 800000, that of 8 years. The kind tells them from counted years.
        value = 100000;
        kind = Infant;
        return *this;
    }
    if (upper == QLatin1String("CHILD")) {
        value = 800000;
        kind = Child;
        return *this;
    }

    QList<QChar> units;
    QList<long long> numbers;
    const QStringList tokens = SplitAtSpaces(upper);
    for (const QString &token : tokens) {
        if (units.size() == 3)
            break;
        if (token.size() == 1)
            return *this;
        long long number = 0;
        if (!AgeNumber(token.left(token.size() - 1), number))
            return *this;
        // The last character of a token is its unit and the rest its number, so 12D gives D and
        // 12.
        units.append(token.at(token.size() - 1));
        numbers.append(number);
    }

    long long y = 0, m = 0, d = 0;
    int newKind = NoAge;
    // The units have to match the pattern in number and order: 5Y 3M fits YM, while 3M 5Y fits
    // nothing and stays NoAge.
    auto unitsAre = [&](const char *pattern) {
        if (units.size() != int(qstrlen(pattern)))
            return false;
        for (int i = 0; i < units.size(); ++i)
            if (units.at(i) != QLatin1Char(pattern[i]))
                return false;
        return true;
    };
    if (units.size() == 3) {
        if (unitsAre("YMD")) {
            y = numbers[0], m = numbers[1], d = numbers[2];
            newKind = YearsMonthsDays;
        }
    } else if (units.size() == 2) {
        if (unitsAre("YM")) {
            y = numbers[0], m = numbers[1];
            newKind = YearsMonths;
        } else if (unitsAre("YD")) {
            y = numbers[0], d = numbers[1];
            newKind = YearsDays;
        } else if (unitsAre("MD")) {
            m = numbers[0], d = numbers[1];
            newKind = MonthsDays;
        }
    } else if (units.size() == 1) {
        const QString &token = tokens.first();
        if (unitsAre("Y")) {
            y = numbers[0];
            newKind = Years;
        } else if (unitsAre("M")) {
            m = numbers[0];
            newKind = Months;
        } else if (unitsAre("D")) {
            d = numbers[0];
            // The loop above has cut a token such as 42 into number 4 and unit 2, so the whole
            // token is read again here to get 42.
            newKind = Days;
        } else if (units.first().isDigit()) {
            // A bare number is a number of years.
            if (!AgeNumber(token, y))
                return *this;
            newKind = Years;
        }
    }
    // Years are bounded before they are packed: the product itself must not
    // overflow.
    if (newKind == NoAge || m >= 100 || d >= 1000 || y > INT_MAX / 100000)
        return *this;
    // Days take the lowest three decimal digits, months the next two, and years the rest, which is
    // why months stay below 100 and days below 1000. For example 5Y 3M 12D packs to 503012.
    const long long packed = y * 100000 + m * 1000 + d;
    // The bound on the years, 21474, is not enough alone: 21474Y 84M packs to 2147484000, which is
    // above INT_MAX.
    if (packed > INT_MAX)
        return *this;
    value = int(packed);
    kind = newKind;
    return *this;
}

QString CGedAge::Format() const
{
    const QString y = QString::number(YearPart());
    const QString m = QString::number(MonthPart());
    const QString d = QString::number(DayPart());
    // The kind decides which units are written, not their values: 5Y and 5Y 0M both pack to 500000
    // but come back as 5y and 5y 0m.
    switch (kind) {
    case YearsMonthsDays:
        return QStringLiteral("%1y %2m %3d").arg(y, m, d);
    case Years:
        return y + QLatin1Char('y');
    case Months:
        return m + QLatin1Char('m');
    case Days:
        return d + QLatin1Char('d');
    case YearsMonths:
        return QStringLiteral("%1y %2m").arg(y, m);
    case YearsDays:
        return QStringLiteral("%1y %2d").arg(y, d);
    case MonthsDays:
        return QStringLiteral("%1m %2d").arg(m, d);
    case Child:
        return QStringLiteral("CHILD");
    case Infant:
        return QStringLiteral("INFANT");
    case Stillborn:
        return QStringLiteral("STILLBORN");
    default:
        return QStringLiteral("??");
    }
}

namespace {

// A clock field: empty text is 0; digits that do not fit give -1, which no
// range check accepts.
int ClockNumber(const QString &text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : -1;
}

} // namespace

CGedTime &CGedTime::Parse(const QString &text)
{
    *this = CGedTime();
    enum { InHours, InMinutes, InSeconds, InFraction } state = InHours;
    QString h, m, s, fraction;
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        given = true;
        // Digits go to the current field, and a colon or, after the seconds, a point opens the
        // next one. For 7:05:30.5 the fields become 7, 05, 30 and 5.
        switch (state) {
        case InHours:
            if (c.isDigit())
                h += c;
            else if (c == QLatin1Char(':'))
                state = InMinutes;
            break;
        case InMinutes:
            if (c.isDigit())
                m += c;
            else if (c == QLatin1Char(':'))
                state = InSeconds;
            break;
        case InSeconds:
            if (c.isDigit())
                s += c;
            else if (c == QLatin1Char('.'))
                state = InFraction;
            break;
        case InFraction:
            // Other characters are kept here too, so that the check below notices them and leaves
            // the hundredths at 0.
            fraction += c;
            break;
        }
    }

    hours = ClockNumber(h);
    minutes = ClockNumber(m);
    seconds = ClockNumber(s);
    // The fraction is a decimal fraction of a second: ".5" is half a second,
    // ".25" a quarter; digits beyond hundredths are cut off.
    hundredths = 0;
    if (!s.isEmpty()) {
        bool digits = !fraction.isEmpty();
        for (QChar c : fraction)
            digits = digits && c.isDigit();
        // The added zero makes a single digit count as tenths: 5 becomes 50, while 25 becomes 250
        // and is cut back to 25.
        if (digits)
            hundredths = (fraction + QStringLiteral("0")).left(2).toInt();
    }
    // One field out of range discards the whole time, including given, so Format returns an empty
    // text instead of a partly read clock.
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
        *this = CGedTime();
    }
    return *this;
}

QString CGedTime::Format() const
{
    if (!given)
        return QString();
    QString text = QString::asprintf("%02d:%02d", hours, minutes);
    // Zero seconds are left out unless hundredths follow, which need them in front: 7:05:00 is
    // written 07:05, and 7:05:00.5 is written 07:05:00.50.
    if (seconds != 0 || hundredths != 0)
        text += QString::asprintf(":%02d", seconds);
    if (hundredths != 0)
        text += QString::asprintf(".%02d", hundredths);
    return text;
}
