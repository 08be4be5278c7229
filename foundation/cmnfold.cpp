#include "foundation/cmnfold.h"

#include <array>

namespace {

constexpr ushort kFoldFirst = 0x0080;
constexpr ushort kFoldLast = 0x017F;
constexpr ushort kSkipFirst = 0x02B0;
constexpr ushort kSkipLast = 0x036F;

// What U+0080 .. U+017F fold to, sixteen code points per line; "_" marks a
// character that is kept as it is. Ligatures fold to their first letter.
constexpr char kFoldRows[] =
    "________________" // U+0080
    "________________" // U+0090
    "_!c_oY|___a<____" // U+00A0
    "_+23'u_._1o>___?" // U+00B0
    "AAAAAAACEEEEIIII" // U+00C0
    "DNOOOOOxOUUUUYPs" // U+00D0
    "aaaaaaaceeeeiiii" // U+00E0
    "onooooo_ouuuuypy" // U+00F0
    "AaAaAaCcCcCcCcDd" // U+0100
    "DdEeEeEeEeEeGgGg" // U+0110
    "GgGgHhHhIiIiIiIi" // U+0120
    "IiIiJjKkKLlLlLlL" // U+0130
    "lLlNnNnNnnNnOoOo" // U+0140
    "OoOoRrRrRrSsSsSs" // U+0150
    "SsTtTtTtUuUuUuUu" // U+0160
    "UuUuWwYyYZzZzZzs"; // U+0170
static_assert(sizeof(kFoldRows) == 256 + 1, "one entry per code point U+0080 to U+017F");

using FoldTable = std::array<ushort, 256>;

FoldTable buildFoldTable()
{
    FoldTable table{};
    for (int i = 0; i < 256; ++i)
        table[i] = kFoldRows[i] == '_' ? ushort(kFoldFirst + i) : ushort(kFoldRows[i]);
    return table;
}

const FoldTable &foldTable()
{
    static const FoldTable table = buildFoldTable();
    return table;
}

inline bool isSkipped(ushort u)
{
    return u >= kSkipFirst && u <= kSkipLast;
}

inline ushort fold(const FoldTable &table, ushort u)
{
    return (u >= kFoldFirst && u <= kFoldLast) ? table[u - kFoldFirst] : u;
}

inline ushort upper(ushort u)
{
    // Plain letters need no trip through the Unicode tables.
    if (u < 0x80)
        return (u >= 'a' && u <= 'z') ? ushort(u - ('a' - 'A')) : u;
    return QChar(u).toUpper().unicode();
}

} // namespace

int CmnCompareFolded(const QString &a, const QString &b, bool caseSensitive)
{
    const FoldTable &table = foldTable();
    const QChar *pa = a.constData();
    const QChar *pb = b.constData();
    const int na = a.size();
    const int nb = b.size();
    int i = 0;
    int j = 0;
    while (i < na && j < nb) {
        ushort c = pa[i].unicode();
        ushort d = pb[j].unicode();
        if (isSkipped(c)) {
            ++i;
            continue;
        }
        if (isSkipped(d)) {
            ++j;
            continue;
        }
        c = fold(table, c);
        d = fold(table, d);
        if (!caseSensitive) {
            c = upper(c);
            d = upper(d);
        }
        if (c != d)
            return c < d ? -1 : 1;
        ++i;
        ++j;
    }
    // Marks left over after the other text ended are not skipped: they make
    // their text the longer one.
    if (i == na)
        return j == nb ? 0 : -1;
    return 1;
}

QString CmnFoldedKey(const QString &text, bool caseSensitive)
{
    const FoldTable &table = foldTable();
    QString key(text.size(), Qt::Uninitialized);
    QChar *out = key.data();
    int length = 0;
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if (isSkipped(u))
            continue;
        const ushort folded = fold(table, u);
        out[length++] = QChar(caseSensitive ? folded : upper(folded));
    }
    key.truncate(length);
    return key;
}

QChar CmnFoldedInitial(const QString &text, bool caseSensitive)
{
    const FoldTable &table = foldTable();
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if (isSkipped(u))
            continue;
        const ushort folded = fold(table, u);
        return QChar(caseSensitive ? folded : upper(folded));
    }
    return QChar();
}
