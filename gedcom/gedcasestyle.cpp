/*
 * Changes the letter case of a text according to a style number. Lower, upper and title case treat
 * the text as a whole, while the place style splits it at commas and blanks, decides for each word
 * between capitals and title case, and joins the pieces again. The list of codes it checks against
 * is sorted on first use and stays unchanged afterwards.
 */
#include "gedcom/gedcasestyle.h"

#include "foundation/cmntext.h"

#include <algorithm>

namespace {

// Codes that smart place formatting keeps in upper case: the United States
// postal codes, then common country codes. Duplicates are harmless.
const char *const kPlaceCodes[] = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN", "IA",
    "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM",
    "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA",
    "WV", "WI", "WY", "GU", "PR", "VI", "US", "USA", "UK", "AU", "AT", "NL", "BE", "CA", "CH", "DE",
    "DK", "ES", "FI", "FR", "GB", "IE", "IT", "NO", "NZ", "PL", "PT", "SE"};

const QStringList &sortedPlaceCodes()
{
    static const QStringList codes = [] {
        QStringList list;
        for (const char *code : kPlaceCodes)
            list.append(QLatin1String(code));
        std::sort(list.begin(), list.end());
        return list;
    }();
    return codes;
}

bool isPlaceCode(const QString &key)
{
    const QStringList &codes = sortedPlaceCodes();
    // The binary search depends on the list being sorted by the same QString comparison; a code
    // added to the table needs no particular place there.
    const auto it = std::lower_bound(codes.begin(), codes.end(), key);
    return it != codes.end() && *it == key;
}

QString smartPlaceWord(const QString &word)
{
    QString key;
    key.reserve(word.size());
    // Letters alone form the key, in upper case, so n.y. gives NY and 642au gives AU; a word of
    // digits gives an empty key.
    for (const QChar c : word) {
        if (c.isLetter())
            key.append(c.toUpper());
    }
    // A code is upper-cased where it stands: the word keeps every character
    // it has (N.Y., Co., 642AU), only their case changes.
    if (!key.isEmpty() && isPlaceCode(key))
        return word.toUpper();
    return CmnTitleCase(word);
}

QString smartPlace(const QString &text)
{
    QString result;
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString &part : parts) {
        QStringList words = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (QString &word : words)
            word = smartPlaceWord(word);
        // An empty part further along still adds its separator, so a,,b keeps both commas.
        if (!result.isEmpty())
            result += QLatin1String(", ");
        result += words.join(QLatin1Char(' '));
    }
    return result;
}

} // namespace

QString ApplyCaseStyle(int style, const QString &text)
{
    switch (style) {
    case GedCaseStyle::Lower:
        return text.toLower();
    case GedCaseStyle::Upper:
        return text.toUpper();
    case GedCaseStyle::Title:
        return CmnTitleCase(text);
    case GedCaseStyle::SmartPlace:
        return smartPlace(text);
    default:
        return text;
    }
}
