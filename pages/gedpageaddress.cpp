/*
 * Writes lists of key and value pairs as the parameter text of a page string, reads such text
 * back, edits the lists, and sets up the document for the page a path names. Writing and reading
 * depend on each other: pieces are percent-encoded before the separators or lengths are added, and
 * decoded only after the text has been split. ParsePagePath takes the page id up to the first
 * underscore, has the rest decoded, and then looks up the record named by the "id" parameter.
 */
#include "pages/gedpageaddress.h"

#include "gedcom/gedvalues.h"
#include "model/gedfamrec.h"
#include "model/geddocument.h"
#include "model/gedindirec.h"
#include "model/gedmodelhelpers.h"

#include <QUrl>

#include <algorithm>

namespace {

// Reserved key: a pair with it is written after "#" and not among the parameters.
const QLatin1String kFragmentKey("frag");

QString encodePiece(const QString &text)
{
    // A plain id or word is left as it is: percent-encoding keeps exactly
    // these characters, and a link is made for every record a page names.
    const auto unreserved = [](QChar c) {
        const ushort u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '.'
            || u == '_' || u == '~';
    };
    if (std::all_of(text.cbegin(), text.cend(), unreserved))
        return text;
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Turns each "%" and two hexadecimal digits back into its byte and reads the
// bytes as UTF-8. A "%" that starts no such escape (a hand-typed address)
// stays as it is, where QUrl::fromPercentEncoding would swallow the two
// characters after it.
QString decodePiece(const QString &text)
{
    // The common plain id is kept as it is, without a round trip through
    // UTF-8.
    if (!text.contains(QLatin1Char('%')))
        return text;
    // Bytes are collected first and converted together, because one character may take several
    // escapes: "%C3%A9" is two bytes but the single letter "é".
    QByteArray bytes;
    bytes.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Both digits must lie inside the text, so the "%" in "50%" or in a final "%4" is kept as
        // a character.
        if (c == QLatin1Char('%') && i + 2 < text.size() && hexValue(text.at(i + 1)) >= 0
            && hexValue(text.at(i + 2)) >= 0) {
            // "%5F" gives 5 * 16 + 15 = 95, the underscore.
            bytes.append(char(hexValue(text.at(i + 1)) * 16 + hexValue(text.at(i + 2))));
            i += 2;
        } else if (c.unicode() < 0x80) {
            bytes.append(char(c.unicode()));
        } else {
            // Already decoded text: keep the character, whole.
            int length = 1;
            // The two halves of a surrogate pair must be converted together, since neither half
            // alone is a character UTF-8 can express.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                length = 2;
            bytes.append(text.mid(i, length).toUtf8());
            i += length - 1;
        }
    }
    return QString::fromUtf8(bytes);
}

void appendDecodedPairs(CmnHtmlAttributes &out, const QStringList &pieces)
{
    // A last piece without a partner is dropped. The b form relies on this: "id_I1_" splits into
    // "id", "I1" and an empty piece after the closing underscore.
    for (int i = 0; i + 1 < pieces.size(); i += 2)
        out.append(qMakePair(decodePiece(pieces.at(i)), decodePiece(pieces.at(i + 1))));
}

bool isAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept digits of other scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The length-prefixed strings of an a-form text, read from position 1 until
// the first fault.
QStringList readLengthPrefixed(const QString &text)
{
    QStringList pieces;
    const int size = text.size();
    // Position 0 holds the form letter. In "a2_id2_I1" the length 2 at position 1 yields "id" from
    // position 3, and the next length, at position 5, yields "I1".
    int position = 1;
    while (position < size) {
        int end = position;
        while (end < size && isAsciiDigit(text.at(end)))
            ++end;
        if (end == position)
            break;
        bool fits = false;
        const int declared = text.mid(position, end - position).toInt(&fits);
        const qint64 length = fits ? declared : 0;
        if (end >= size || text.at(end) != QLatin1Char('_'))
            break;
        // Computed in 64 bits, so a huge declared length cannot overflow the sum before it is
        // compared with the size.
        const qint64 start = qint64(end) + 1;
        if (start + length > size)
            break;
        pieces.append(text.mid(int(start), int(length)));
        position = int(start + length);
    }
    return pieces;
}

} // namespace

void DecodePageParams(CmnHtmlAttributes &out, const QString &text)
{
    out.clear();
    if (text.isEmpty())
        return;
    // The letter is still part of the text: the b branch cuts it off, while readLengthPrefixed
    // steps over it itself. With another letter the list stays empty.
    const QChar form = text.at(0);
    if (form == QLatin1Char('b'))
        appendDecodedPairs(out, text.mid(1).split(QLatin1Char('_'), Qt::KeepEmptyParts));
    else if (form == QLatin1Char('a'))
        appendDecodedPairs(out, readLengthPrefixed(text));
}

QString EncodePageParams(const CmnHtmlAttributes &params)
{
    // Most links carry one pair, already in order.
    CmnHtmlAttributes sorted = params;
    // Sorting gives the same page string for the same pairs, whatever order the caller added them
    // in.
    if (sorted.size() > 1)
        std::stable_sort(sorted.begin(), sorted.end());
    // Percent-encoding leaves "_" as it is, so the choice of form can be made
    // on the plain texts.
    bool lengthPrefixed = false;
    // In the b form an underscore inside a key or value would be taken for a separator, so a
    // single one switches the whole text to lengths. The fragment is not split and does not count.
    for (const auto &pair : qAsConst(sorted)) {
        if (pair.first != kFragmentKey
            && (pair.first.contains(QLatin1Char('_')) || pair.second.contains(QLatin1Char('_')))) {
            lengthPrefixed = true;
            break;
        }
    }
    QString text;
    QString fragment;
    for (const auto &pair : qAsConst(sorted)) {
        if (pair.first == kFragmentKey) {
            // Held back until the parameters are complete, since it has to stand last. If there
            // are several fragment pairs, the last one wins.
            fragment = QLatin1Char('#') + encodePiece(pair.second);
            continue;
        }
        const QString key = encodePiece(pair.first);
        const QString value = encodePiece(pair.second);
        // The prefix is written with the first real pair, so a list holding just a fragment gives
        // "#" and the fragment, without "_b".
        if (text.isEmpty()) {
            text.reserve(key.size() + value.size() + 24);
            text += lengthPrefixed ? QLatin1String("_a") : QLatin1String("_b");
        }
        if (lengthPrefixed) {
            // Lengths count the encoded text, because the reader cuts the pieces out before
            // decoding them: "é" counts as 6. The pair "id", "I_1" becomes "_a2_id3_I_1".
            text += QString::number(key.size());
            text += QLatin1Char('_');
            text += key;
            text += QString::number(value.size());
            text += QLatin1Char('_');
            text += value;
        } else {
            // The pair "id", "I1" becomes "_bid_I1_".
            text += key;
            text += QLatin1Char('_');
            text += value;
            text += QLatin1Char('_');
        }
    }
    text += fragment;
    return text;
}

QString ScreenPageUrl(const QString &pageString)
{
    return QStringLiteral("myp://myp/") + pageString;
}

void AppendAttribute(CmnHtmlAttributes &list, const QString &name, const QString &value)
{
    list.append(qMakePair(name, value));
}

CmnHtmlAttributes &SetPageParam(CmnHtmlAttributes &list, const QString &key, const QString &value)
{
    for (auto &pair : list) {
        if (pair.first == key) {
            pair.second = value;
            return list;
        }
    }
    list.append(qMakePair(key, value));
    return list;
}

CmnHtmlAttributes &SetPageFragment(CmnHtmlAttributes &list, const QString &anchor)
{
    return SetPageParam(list, kFragmentKey, anchor);
}

CmnHtmlAttributes &RemovePageParam(CmnHtmlAttributes &list, const QString &key)
{
    RemovePageParamCount(list, key);
    return list;
}

int RemovePageParamCount(CmnHtmlAttributes &list, const QString &key)
{
    const auto end = std::remove_if(list.begin(), list.end(),
                                    [&key](const QPair<QString, QString> &pair) { return pair.first == key; });
    // Counted before the erase, which makes the iterator invalid.
    const int removed = int(list.end() - end);
    list.erase(end, list.end());
    return removed;
}

// Both false returns come before the first assignment, so a rejected path leaves the previous
// page's state as it was.
bool CGedDocument::ParsePagePath(const QString &path)
{
    GED_ASSERT_OWNER_THREAD(this);
    if (path.isEmpty() || path.at(0) != QLatin1Char('/'))
        return false;
    const QString page = path.mid(1);
    if (page == QLatin1String("CSS"))
        return false;
    pageId = page;
    pageString = page;
    // The first underscore ends the page id, so an id must not contain one. "/REC_bid_I1_" gives
    // the page id "REC" and the parameter text "bid_I1_".
    const int underscore = page.indexOf(QLatin1Char('_'));
    if (underscore < 0) {
        pageParams.clear();
    } else {
        DecodePageParams(pageParams, page.mid(underscore + 1));
        pageId.truncate(underscore);
    }
    // Needs the parameters decoded above, as the id may have been percent-encoded.
    currentRecord = FindRecord(PageParamValue(pageParams, QStringLiteral("id")), 0);
    // Without a record the type is 0 and both typed pointers become null. The static casts rest on
    // the type bits alone.
    const int type = currentRecord ? currentRecord->Type() : 0;
    currentIndi = (type & GedRecType::Indi) ? static_cast<CGedIndiRec *>(currentRecord) : nullptr;
    currentFam = (type & GedRecType::Fam) ? static_cast<CGedFamRec *>(currentRecord) : nullptr;
    // From here on, counter, flags and phrase generator are reset, so nothing carries over from
    // the page before.
    elementIdCounter = 0;
    reportPage = false;
    selfContainedReport = false;
    phraseGenerator.SeedForPage();
    return true;
}
