/*
 * Makes the texts under which a name is shown and sorted. Each method first looks in the name's
 * cache, then takes the pieces that have text, falls back to the matching part of the split NAME
 * value, and stores the result with its letter-case styles. The methods differ in which pieces
 * switch off the fallback, where the suffix goes and whether the surname prefix stays with the
 * surname. They rely on the cache being cleared whenever the name changes, since a cached text is
 * not checked against the value.
 */
#include "gedcom/gednamedisplay.h"

#include "gedcom/gedname.h"
#include "gedcom/gedcasestyle.h"

void SplitNameValue(const QString &value, QString &given, QString &surname, QString &suffix)
{
    const int firstSlash = value.indexOf(QLatin1Char('/'));
    if (firstSlash < 0) {
        given = value.trimmed();
        surname.clear();
        suffix.clear();
        return;
    }
    // The given part is written before the value is read again, so the value must not be the same
    // string as one of the outputs.
    given = value.left(firstSlash).trimmed();
    const int secondSlash = value.indexOf(QLatin1Char('/'), firstSlash + 1);
    // An unclosed surname runs to the end: "John /Smith" gives "John", "Smith" and no suffix.
    if (secondSlash < 0) {
        surname = value.mid(firstSlash + 1).trimmed();
        suffix.clear();
        return;
    }
    // For "John /Smith/ Jr." the slashes are at 5 and 11, so this takes 11 - 5 - 1 = 5 characters
    // from position 6.
    surname = value.mid(firstSlash + 1, secondSlash - firstSlash - 1).trimmed();
    suffix = value.mid(secondSlash + 1).trimmed();
}

bool CGedPersonalNamePieces::HasAnyPiece() const
{
    return prefix || given || nickname || surnamePrefix || surname || suffix;
}

namespace {

// A piece counts when it was written with a non-empty value.
bool present(const TGedOwnedPtr<CGedValue> &piece)
{
    // A piece written without text is treated like a missing one, so the NAME value can still
    // supply that part.
    return piece && !piece->value.isEmpty();
}

// Appends a part after one blank, the blank only when there is text before it.
void appendSpaced(QString &text, const QString &part)
{
    // Returning early keeps a missing part from leaving a stray blank at the end.
    if (part.isEmpty())
        return;
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    text += part;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

struct NameParts
{
    explicit NameParts(const QString &value) { SplitNameValue(value, given, surname, suffix); }
    QString given, surname, suffix;
};

// ", " and the suffix piece, or else the NAME value's suffix part.
void appendSuffixAfterComma(QString &text, const CGedPersonalNamePieces &pieces, const NameParts &parts)
{
    // The piece wins over the value's suffix, so a file that writes "Jr." in both places shows it
    // once.
    if (present(pieces.suffix))
        text += QLatin1String(", ") + pieces.suffix->value;
    else if (!parts.suffix.isEmpty())
        text += QLatin1String(", ") + parts.suffix;
}

// Prefix, given names and quoted nickname, each styled, as the index forms
// show them.
QString styledGivenPieces(const CGedPersonalNamePieces &pieces, int style)
{
    QString text;
    if (present(pieces.prefix))
        text = ApplyCaseStyle(style, pieces.prefix->value);
    if (present(pieces.given))
        appendSpaced(text, ApplyCaseStyle(style, pieces.given->value));
    // The quotes are added after styling. Prefix "Dr.", given "John" and nickname "Jack" become
    // Dr. John "Jack".
    if (present(pieces.nickname))
        appendSpaced(text, quoted(ApplyCaseStyle(style, pieces.nickname->value)));
    return text;
}

// The surname piece with its prefix, and optionally its suffix.
QString surnameFromPieces(const CGedPersonalNamePieces &pieces, int style, bool withSuffix)
{
    QString text;
    if (present(pieces.surnamePrefix))
        text = pieces.surnamePrefix->value;
    // The surname piece is read without a test, so callers must check present(pieces.surname)
    // first. Only the surname itself is styled: "van" and "Berg" in upper case give "van BERG".
    appendSpaced(text, ApplyCaseStyle(style, pieces.surname->value));
    if (withSuffix && present(pieces.suffix))
        appendSpaced(text, pieces.suffix->value);
    return text;
}

bool slotValid(const CGedPersonalName::CCacheSlot &slot, int style, int surnameStyle)
{
    // An empty text counts as not cached. That keeps a fresh slot, whose styles are 0, from
    // passing as a result for style 0; a name whose text really is empty is worked out again on
    // each call.
    return !slot.text.isEmpty() && slot.style == style && slot.surnameStyle == surnameStyle;
}

} // namespace

QString CGedPersonalName::SortKey() const
{
    // No styles to compare here, and a finished key is never empty because a missing surname is
    // replaced by "~?".
    if (!Cache().sortKey.isEmpty())
        return Cache().sortKey;
    const NameParts parts(value);
    QString given;
    if (present(pieces.prefix) || present(pieces.given)) {
        if (present(pieces.prefix))
            given = pieces.prefix->value;
        if (present(pieces.given))
            appendSpaced(given, pieces.given->value);
        // The suffix belongs to the given side, so it separates only names that agree up to there:
        // GIVN "John", SURN "Smith" and a suffix "Jr." give "SMITH,JOHN, JR.".
        appendSuffixAfterComma(given, pieces, parts);
    } else {
        given = parts.given;
    }
    given = given.trimmed();

    // Left unstyled because the whole key is upper-cased at the end. The surname prefix leads, so
    // "van" and "Berg" sort as "VAN BERG".
    QString surname = present(pieces.surname) ? surnameFromPieces(pieces, GedCaseStyle::None, false)
                                              : parts.surname;
    surname = surname.trimmed();

    // The tilde has a higher code than the letters A to Z, so in a comparison by character code
    // names without a surname follow those starting with these letters.
    QString key = surname.isEmpty() ? QStringLiteral("~?") : surname;
    if (!given.isEmpty())
        key += QLatin1Char(',') + given;
    Cache().sortKey = ApplyCaseStyle(GedCaseStyle::Upper, key);
    return Cache().sortKey;
}

QString CGedPersonalName::FullName(int givenStyle, int surnameStyle) const
{
    if (slotValid(Cache().fullName, givenStyle, surnameStyle))
        return Cache().fullName.text;
    const NameParts parts(value);
    QString given = parts.given;
    // A nickname alone does not replace the value's given part: "John /Smith/" with NICK "Jack"
    // gives John "Jack" Smith.
    if (present(pieces.prefix) || present(pieces.given)) {
        given.clear();
        if (present(pieces.prefix))
            given = pieces.prefix->value;
        if (present(pieces.given))
            appendSpaced(given, pieces.given->value);
    }
    if (present(pieces.nickname))
        appendSpaced(given, quoted(pieces.nickname->value));
    given = ApplyCaseStyle(givenStyle, given.trimmed());

    QString surname;
    if (present(pieces.surname)) {
        // Here the suffix follows the surname after a blank, "John Smith Jr.", whereas the index
        // forms put it after the given names behind a comma.
        surname = surnameFromPieces(pieces, surnameStyle, true);
    } else {
        surname = ApplyCaseStyle(surnameStyle, parts.surname);
        appendSpaced(surname, parts.suffix);
    }
    appendSpaced(given, surname.trimmed());
    Cache().fullName = {given, givenStyle, surnameStyle};
    return given;
}

QString CGedPersonalName::IndexName(int givenStyle, int surnameStyle) const
{
    if (slotValid(Cache().indexName, givenStyle, surnameStyle))
        return Cache().indexName.text;
    const NameParts parts(value);
    QString given;
    if (present(pieces.prefix) || present(pieces.given) || present(pieces.nickname)) {
        given = styledGivenPieces(pieces, givenStyle);
        // Comes after the styling, so the suffix keeps the case it was written in. With GIVN
        // "John", SURN "Smith" and suffix "Jr." the result is "Smith, John, Jr.".
        appendSuffixAfterComma(given, pieces, parts);
    } else {
        given = ApplyCaseStyle(givenStyle, parts.given);
    }
    given = given.trimmed();

    QString surname = present(pieces.surname) ? surnameFromPieces(pieces, surnameStyle, false)
                                              : ApplyCaseStyle(surnameStyle, parts.surname);
    surname = surname.trimmed();

    // A missing surname shows as "?", without the tilde that the sort key needs for its order.
    QString text = surname.isEmpty() ? QStringLiteral("?") : surname;
    if (!given.isEmpty())
        text += QLatin1String(", ") + given;
    Cache().indexName = {text, givenStyle, surnameStyle};
    return text;
}

QString CGedPersonalName::Forenames(int style) const
{
    // Texts with a single style store and compare 0 as the surname style; both places must use the
    // same number or the slot never matches.
    if (slotValid(Cache().forenames, style, 0))
        return Cache().forenames.text;
    QString given;
    // A prefix alone does not count as forenames: with only NPFX written, the value's given part
    // is used and the prefix is left out.
    if (present(pieces.given) || present(pieces.nickname)) {
        if (present(pieces.prefix))
            given = pieces.prefix->value;
        if (present(pieces.given))
            appendSpaced(given, pieces.given->value);
        if (present(pieces.nickname))
            appendSpaced(given, quoted(pieces.nickname->value));
    } else {
        given = NameParts(value).given;
    }
    const QString text = ApplyCaseStyle(style, given.trimmed());
    Cache().forenames = {text, style, 0};
    return text;
}

QString CGedPersonalName::FirstForename(int style) const
{
    if (slotValid(Cache().firstForename, style, 0))
        return Cache().firstForename.text;
    QString candidate;
    // A nickname is taken whole, without the cut at the first blank or dot made below.
    if (present(pieces.nickname)) {
        candidate = pieces.nickname->value;
    } else {
        // The first word of the given names, so "John Henry" and "J. Henry"
        // give "John" and an initial.
        candidate = present(pieces.given) ? pieces.given->value : NameParts(value).given;
        int cut = -1;
        for (int i = 0; i < candidate.size() && cut < 0; ++i) {
            if (candidate.at(i) == QLatin1Char(' ') || candidate.at(i) == QLatin1Char('.'))
                cut = i;
        }
        if (cut >= 0)
            candidate.truncate(cut);
    }
    // "J. Henry" is cut at position 1 to "J", which is too short and gives an empty text, while
    // "John Henry" is cut at 4 and gives "John".
    const QString text = candidate.size() >= 2 ? ApplyCaseStyle(style, candidate.trimmed()) : QString();
    Cache().firstForename = {text, style, 0};
    return text;
}

QString CGedPersonalName::Surname(int style) const
{
    if (slotValid(Cache().surname, style, 0))
        return Cache().surname.text;
    QString text;
    if (present(pieces.surname)) {
        // The suffix is part of this text, as in "Smith Jr.", with or without a surname piece.
        text = surnameFromPieces(pieces, style, true);
    } else {
        const NameParts parts(value);
        text = ApplyCaseStyle(style, parts.surname);
        appendSpaced(text, parts.suffix);
    }
    text = text.trimmed();
    Cache().surname = {text, style, 0};
    return text;
}

void CGedPersonalName::AppendNameIndexTexts(QStringList &surnames, QStringList &givenNames, QStringList &sortKeys,
                                            int givenStyle, int surnameStyle) const
{
    // One non-empty text is enough to show that the pair was filled, so a name without a surname
    // is still found in the cache.
    const bool cached = (!Cache().indexSurnameText.isEmpty() || !Cache().indexGivenText.isEmpty())
        && Cache().indexGivenStyle == givenStyle && Cache().indexSurnameStyle == surnameStyle;
    if (!cached) {
        const NameParts parts(value);
        QString given;
        if (present(pieces.given) || present(pieces.nickname)) {
            given = styledGivenPieces(pieces, givenStyle);
            // The surname prefix moves behind the given names so that the surname column holds the
            // bare surname: "Jan", "van" and "Berg" give "Berg" and "Jan van".
            if (present(pieces.surnamePrefix))
                appendSpaced(given, pieces.surnamePrefix->value);
            appendSuffixAfterComma(given, pieces, parts);
        } else {
            given = ApplyCaseStyle(givenStyle, parts.given);
        }
        const QString surname = present(pieces.surname) ? pieces.surname->value : parts.surname;
        // Already styled part by part above, unlike the surname, which is styled as it is stored.
        Cache().indexGivenText = given.trimmed();
        Cache().indexSurnameText = ApplyCaseStyle(surnameStyle, surname.trimmed());
        Cache().indexGivenStyle = givenStyle;
        Cache().indexSurnameStyle = surnameStyle;
    }
    // Each list gains exactly one entry, even an empty one, so lists of equal length stay parallel
    // and one index finds the same name in all three.
    surnames.append(Cache().indexSurnameText);
    givenNames.append(Cache().indexGivenText);
    sortKeys.append(SortKey());
}
