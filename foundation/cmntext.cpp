/*
 * Turns numbers into text and shortens, recases, splits and joins texts, using free functions that
 * return their results by value and leave their arguments unchanged. Some build on others:
 * percentages and megabyte sizes go through CmnDoubleToText, counted nouns through
 * CmnFormatThousands, and a single text is abbreviated as a list of one. The list functions differ
 * mainly in how they treat empty entries, so they are not interchangeable.
 */
#include "foundation/cmntext.h"

#include <algorithm>
#include <cstring>

// QString::number never consults the locale, which is what generated text needs.

QString CmnIntToText(int value)
{
    return QString::number(value);
}

QString CmnInt64ToText(qint64 value)
{
    return QString::number(value);
}

QString CmnDoubleToText(double value, int decimals)
{
    return QString::number(value, 'f', decimals < 0 ? 3 : decimals);
}

QString CmnPercentText(double fraction, int decimals)
{
    // The default of 2 is settled here, because a negative count passed on would mean 3 decimals;
    // 0.1234 gives "12.34%".
    return CmnDoubleToText(fraction * 100.0, decimals < 0 ? 2 : decimals) + QLatin1Char('%');
}

QString CmnFormatThousands(qint64 value)
{
    if (value < 1000)
        return QString::number(value);
    // Each call writes the last three digits and leaves the rest to the recursion. The zero
    // padding makes 1005 come out as "1,005" and not "1,5".
    return CmnFormatThousands(value / 1000) + QLatin1Char(',')
        + QString::number(value % 1000).rightJustified(3, QLatin1Char('0'));
}

QString CmnCountText(qint64 count, const QString &singular, const QString &plural)
{
    const QString &noun = (count != 1 && !plural.isEmpty()) ? plural : singular;
    return CmnFormatThousands(count) + QLatin1Char(' ') + noun;
}

QString CmnZeroPad(int value, int width)
{
    // The width is a minimum: 1234 at width 2 stays "1234".
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString CmnByteSizeText(qint64 bytes)
{
    const qint64 mega = Q_INT64_C(1) << 20;
    if (bytes >= mega)
        return CmnDoubleToText(double(bytes) / double(mega), 2) + QLatin1String("Mb");
    // Integer division drops the remainder, so 2047 bytes still reads "1Kb", while megabytes keep
    // two decimals.
    if (bytes >= 1024)
        return CmnInt64ToText(bytes / 1024) + QLatin1String("Kb");
    if (bytes == 1)
        return QStringLiteral("1 byte");
    return QString::number(bytes) + QLatin1String(" bytes");
}

QString CmnNumberToLetters(int value)
{
    // Each band pairs a letter with a number of one more digit than the band
    // before, so labels stay short for the common small counts.
    struct Band {
        int first;
        int span; // numbers per letter
        int offset; // the number written for the band's first entry per letter
    };
    // A band covers 26 letters times its span, which fixes where the next one starts: 27 + 26 * 9
    // = 261 and 261 + 26 * 90 = 2601. The upper limit tested below follows in the same way, as
    // 26001 + 26 * 9000 - 1 = 260000, so these numbers must change together.
    static const Band bands[] = {
        {27, 9, 1}, {261, 90, 10}, {2601, 900, 100}, {26001, 9000, 1000},
    };
    if (value < 1 || value > 260000)
        return QString();
    if (value <= 26)
        return QString(QChar(ushort('a' + value - 1)));
    const Band *band = bands;
    // The table ascends, so the last band that starts at or below the value is the right one.
    for (const Band &b : bands) {
        if (value >= b.first)
            band = &b;
    }
    // For 300 the band starts at 261 and rel is 39: 39 / 90 picks 'a' and 39 % 90 + 10 is 49,
    // giving "a49".
    const int rel = value - band->first;
    return QChar(ushort('a' + rel / band->span)) + QString::number(rel % band->span + band->offset);
}

QString CmnRomanNumeral(int value)
{
    if (value <= 0)
        return QString();
    static const char *const pieces[4][10] = {
        {"", "m", "mm", "mmm", "m(v)", "(v)", "(v)m", "(v)mm", "(v)mmm", "m(x)"},
        {"", "c", "cc", "ccc", "cd", "d", "dc", "dcc", "dccc", "cm"},
        {"", "x", "xx", "xxx", "xl", "l", "lx", "lxx", "lxxx", "xc"},
        {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"},
    };
    // Only the last four digits count, so 10000 gives an empty text. 1994 splits into 1, 9, 9 and
    // 4 and reads "mcmxciv".
    const int n = value % 10000;
    const int digits[4] = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
    QString text;
    for (int place = 0; place < 4; ++place)
        text += QLatin1String(pieces[place][digits[place]]);
    return text;
}

QString CmnNumberedLabel(const QString &label, int count, int index)
{
    // The index counts from 0 and the label from 1.
    if (count > 1)
        return label + QStringLiteral(" #%1").arg(index + 1);
    return label;
}

QString CmnAbbreviateTextList(const QStringList &lines, int words, int characters)
{
    const QString text = lines.isEmpty() ? QString() : lines.first();
    const int length = text.size();
    bool cut = lines.size() > 1;
    bool stoppedEarly = false;
    QString result;
    QString word;
    int wordCount = 0;
    int charCount = 0;
    // The loop goes one step past the last character, so the final word is ended like the others
    // without white space after it.
    for (int i = 0; i <= length; ++i) {
        if (i < length && !text.at(i).isSpace()) {
            word += text.at(i);
            continue;
        }
        // Every white-space character ends a word, an empty one too.
        const int n = std::min(int(word.size()), characters - charCount);
        // n is the part of the word that the character budget still allows: with 7 characters,
        // "hello world" takes 5 and then 2, giving "hello wo...". When n is 0, no separating space
        // is added either.
        if (n > 0) {
            if (!result.isEmpty())
                result += QLatin1Char(' ');
            result += word.leftRef(n);
            charCount += n;
        }
        if (n < word.size()) {
            cut = true;
            stoppedEarly = i < length;
            break;
        }
        ++wordCount;
        // Reaching the word limit exactly at the end of the text is not a cut: "one two" as the
        // sole entry, with two words allowed, gets no "...".
        if (wordCount >= words) {
            stoppedEarly = i < length;
            break;
        }
        word.clear();
    }
    if (stoppedEarly || cut)
        result += QLatin1String("...");
    return result;
}

QString CmnAbbreviateText(const QString &text, int words, int characters)
{
    return CmnAbbreviateTextList(QStringList{text}, words, characters);
}

bool CmnEqualsIgnoreCase(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QChar CmnFirstLetter(const QString &text)
{
    for (const QChar c : text) {
        if (c.isLetter())
            return c;
    }
    return QChar();
}

QString CmnCapitalizeFirst(const QString &text)
{
    if (text.isEmpty() || !text.at(0).isLower())
        return text;
    QString result = text;
    result[0] = text.at(0).toUpper();
    return result;
}

QString CmnTitleCase(const QString &text)
{
    QString result = text;
    bool inWord = false;
    for (QChar &c : result) {
        // An apostrophe or grave accent continues a word but cannot start one: the b of "o'brien"
        // is lowered, while the t of "'tis" is capitalised.
        if (inWord) {
            c = c.toLower();
            inWord = c.isLetterOrNumber() || c == QLatin1Char('\'') || c == QLatin1Char('`');
        } else {
            c = c.toUpper();
            inWord = c.isLetterOrNumber();
        }
    }
    return result;
}

bool CmnIsVowel(QChar c)
{
    // Upper-casing keeps accents, so accented letters do not count as vowels.
    const ushort u = c.toUpper().unicode();
    return u == 'A' || u == 'E' || u == 'I' || u == 'O' || u == 'U';
}

QString CmnStripEllipsis(const QString &text)
{
    if (text.endsWith(QLatin1String("...")))
        return text.left(text.size() - 3);
    return text;
}

QString CmnStripFinalPeriod(const QString &text)
{
    // Only one period goes, and white space in front of it stays: "End.. " becomes "End.".
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    if (end > 0 && text.at(end - 1) == QLatin1Char('.'))
        --end;
    return text.left(end);
}

int CmnFindCharPair(const QString &text, QChar first, QChar second)
{
    // Comparing i + 1 with the size keeps the second index in range and skips the loop for texts
    // shorter than two characters.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == first && text.at(i + 1) == second)
            return i;
    }
    return -1;
}

QString CmnNormaliseCodecName(const QString &codecName)
{
    // The comparison is case-sensitive, so "utf-16" passes through unchanged.
    if (codecName == QLatin1String("UNICODE") || codecName == QLatin1String("UTF-16"))
        return QStringLiteral("UTF-16LE");
    return codecName;
}

QByteArray CmnByteOrderMark(const QString &codecName)
{
    if (codecName == QLatin1String("UTF-8"))
        return QByteArray("\xEF\xBB\xBF", 3);
    if (codecName == QLatin1String("UTF-16BE"))
        return QByteArray("\xFE\xFF", 2);
    // Plain "UTF-16" gets the little-endian mark, in line with the name CmnNormaliseCodecName
    // gives it.
    if (codecName == QLatin1String("UTF-16LE") || codecName == QLatin1String("UTF-16"))
        return QByteArray("\xFF\xFE", 2);
    return QByteArray();
}

QString CmnLineEndText(CmnLineEnd kind)
{
    switch (kind) {
    case CmnLineEnd::CR:
        return QStringLiteral("\r");
    case CmnLineEnd::CRLF:
        return QStringLiteral("\r\n");
    case CmnLineEnd::LF:
        break;
    }
    // LF and a value outside the enumeration both end up here.
    return QStringLiteral("\n");
}

QString CmnBytesToHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QByteArray CmnHexToBytes(const QString &hex)
{
    // Only texts this program wrote are read back, so digits are not checked;
    // anything else still gives bytes, just meaningless ones.
    const auto digit = [](QChar c) {
        // Codes above 96 are taken as lower-case letters ('a', 97, gives 10), codes up to 64 as
        // digits ('0', 48, gives 0) and those between as capitals ('A', 65, gives 10). "4a" thus
        // becomes 16 * 4 + 10 = 74.
        const int code = c.unicode();
        if (code > 96)
            return code - 87;
        if (code <= 64)
            return code - 48;
        return code - 55;
    };
    QByteArray bytes;
    const int count = hex.size() / 2;
    bytes.reserve(count);
    for (int k = 0; k < count; ++k)
        bytes.append(char((16 * digit(hex.at(2 * k)) + digit(hex.at(2 * k + 1))) & 0xFF));
    return bytes;
}

QStringList CmnTidyLines(const QStringList &lines, int lineMode, int emptyLineMode)
{
    QStringList result;
    result.reserve(lines.size());
    for (const QString &line : lines) {
        // A mode outside 1 to 5 acts like 0. Empty lines skip the trimming and never gain a
        // period.
        if (line.isEmpty() || lineMode <= 0 || lineMode > 5) {
            result.append(line);
            continue;
        }
        int start = 0;
        int end = line.size();
        if (lineMode == 1 || lineMode >= 4) {
            while (start < end && line.at(start).isSpace())
                ++start;
        }
        if (lineMode >= 2) {
            while (end > start && line.at(end - 1).isSpace())
                --end;
        }
        QString tidied = line.mid(start, end - start);
        // A line of white space alone is empty after trimming and gets no period, so the
        // empty-line pass below can still drop it.
        if ((lineMode == 3 || lineMode == 5) && !tidied.isEmpty() && !tidied.endsWith(QLatin1Char('.')))
            tidied += QLatin1Char('.');
        result.append(tidied);
    }
    if (emptyLineMode == 1 || emptyLineMode == 2) {
        int first = 0;
        int last = result.size();
        while (first < last && result.at(first).isEmpty())
            ++first;
        while (last > first && result.at(last - 1).isEmpty())
            --last;
        result = result.mid(first, last - first);
        // A null QString compares equal to an empty one, so this removes both kinds.
        if (emptyLineMode == 2)
            result.removeAll(QString());
    }
    return result;
}

QString CmnJoinList(const QStringList &list, const QString &separator, bool space)
{
    QString result;
    const bool stripSeparator = separator.size() == 1;
    for (int i = 0; i < list.size(); ++i) {
        const QString &entry = list.at(i);
        if (entry.isEmpty())
            continue;
        if (i > 0) {
            result += separator;
            if (space)
                result += QLatin1Char(' ');
        }
        // Stripping avoids a doubled separator: with ",", the entries "a," and "b" give "a,b".
        if (stripSeparator) {
            int end = entry.size();
            while (end > 0 && entry.at(end - 1) == separator.at(0))
                --end;
            result += entry.leftRef(end);
        } else {
            result += entry;
        }
    }
    return result;
}

QString CmnJoinNonEmpty(const QStringList &list, const QString &separator)
{
    QString result;
    for (int i = 0; i < list.size(); ++i) {
        if (i == 0) {
            result = list.at(0);
        } else if (!list.at(i).isEmpty()) {
            result += separator;
            result += list.at(i);
        }
    }
    return result;
}

QString CmnJoinGroups(const QStringList &list, const QString &inner, const QString &outer)
{
    QString result;
    bool inGroup = false;
    bool firstGroup = true;
    for (const QString &entry : list) {
        // The outer separator is written when the next group opens, not when one closes, so a
        // single empty entry at the end leaves nothing behind. The entries "a", "b", "" and "c"
        // with ", " and "; " give "a, b; c".
        if (!inGroup) {
            if (!firstGroup)
                result += outer;
            result += entry;
            firstGroup = false;
            inGroup = true;
        } else if (entry.isEmpty()) {
            inGroup = false;
        } else {
            result += inner;
            result += entry;
        }
    }
    return result;
}

QString CmnJoinNameParts(const QString &first, const QString &middle, const QString &last)
{
    if (first.isEmpty() && last.isEmpty())
        return middle;
    QString result = first;
    if (!first.isEmpty() && !middle.isEmpty())
        result += QLatin1String(", ");
    result += middle;
    if (!last.isEmpty()) {
        // With only a last part, the result is still empty here and must not start with a space.
        if (!result.isEmpty())
            result += QLatin1Char(' ');
        result += last;
    }
    return result;
}

QStringList CmnSplitAtCommas(const QString &text)
{
    QStringList pieces = text.split(QLatin1Char(','));
    // The split returns at least one piece, so last() is valid even for an empty text, which ends
    // up as an empty list. Only one piece is removed: "a,," gives "a" and "".
    if (pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

QStringList CmnSplitAsciiAtCommas(const char *text)
{
    // strlen needs a real string, so null is answered first, with an empty list.
    if (!text)
        return QStringList();
    QStringList pieces = CmnSplitAtCommas(QString::fromLatin1(text, int(std::strlen(text))));
    for (QString &piece : pieces)
        piece.truncate(9);
    return pieces;
}
