#include "gedcom/gedansel.h"

#include "foundation/cmncodecs.h"

#include <algorithm>

namespace {

struct AnselLetterParts
{
    ushort letter;
    ushort first;  // mark written first
    ushort second; // mark written second, 0 if none
    ushort base;
};

struct AnselComposition
{
    ushort base;
    ushort lowMark;  // the smaller of the two marks, or the only one
    ushort highMark; // the larger, 0 if none
    ushort letter;
};

struct AnselFallback
{
    ushort character;
    ushort replacement;
};

#include "gedcom/gedanseltable.inc"

// Bytes 0x80-0xFF to UTF-16. The ANSEL graphic characters and marks as the
// MARC-8 mapping has them, ß at 0xCF, every unassigned byte as Latin-1.
const ushort kHighBytes[128] = {
    // 0x80-0x9F: unassigned
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087,
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,
    // 0xA0-0xAF
    0x00A0, 0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9,
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0x00AF,
    // 0xB0-0xBF
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,
    0x0131, 0x00A3, 0x00F0, 0x00BB, 0x01A1, 0x01B0, 0x00BE, 0x00BF,
    // 0xC0-0xCF
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00DF,
    // 0xD0-0xDF: unassigned
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    // 0xE0-0xEF: combining marks
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,
    // 0xF0-0xFF: combining marks, then unassigned
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,
    0x031C, 0x032E, 0xFE22, 0xFE23, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// The first byte whose character the writer puts out directly; the bytes
// below it (besides ASCII) only ever decode as Latin-1.
const int kFirstAnselByte = 0xA1;

bool isAssignedHighByte(int byte)
{
    switch (byte) {
    case 0xAF: case 0xBB: case 0xBE: case 0xBF:
        return false;
    default:
        return (byte >= 0xA1 && byte <= 0xC6) || byte == 0xCF || (byte >= 0xE0 && byte <= 0xFB);
    }
}

// The decoded units that are marks: U+0300..U+0333 by bit, and the four
// half marks.
const quint64 kMarkBits = (1ull << 0x09) | (1ull << 0x00) | (1ull << 0x01) | (1ull << 0x02)
    | (1ull << 0x03) | (1ull << 0x04) | (1ull << 0x06) | (1ull << 0x07) | (1ull << 0x08)
    | (1ull << 0x0C) | (1ull << 0x0A) | (1ull << 0x15) | (1ull << 0x0B) | (1ull << 0x10)
    | (1ull << 0x27) | (1ull << 0x28) | (1ull << 0x23) | (1ull << 0x24) | (1ull << 0x25)
    | (1ull << 0x33) | (1ull << 0x32) | (1ull << 0x26) | (1ull << 0x1C) | (1ull << 0x2E);

inline bool isMark(ushort unit)
{
    if (unit >= 0x0300 && unit <= 0x0333)
        return (kMarkBits >> (unit - 0x0300)) & 1;
    return unit >= 0xFE20 && unit <= 0xFE23;
}

// The spacing character that stands for a mark left without a letter, or the
// mark itself when it has none.
ushort spacingForm(ushort mark)
{
    switch (mark) {
    case 0x0300: return 0x0060;
    case 0x0301: return 0x00B4;
    case 0x0302: return 0x005E;
    case 0x0303: return 0x007E;
    case 0x0304: return 0x00AF;
    case 0x0306: return 0x02D8;
    case 0x0307: return 0x02D9;
    case 0x0308: return 0x00A8;
    case 0x030C: return 0x02C7;
    case 0x030A: return 0x02DA;
    case 0x030B: return 0x02DD;
    case 0x0327: return 0x00B8;
    case 0x0328: return 0x02DB;
    case 0x0333: return 0x2017;
    default: return mark;
    }
}

// The letter composed of base and one or two marks (in either order), or 0.
ushort composedLetter(ushort base, ushort markA, ushort markB)
{
    const ushort low = (markB && markB < markA) ? markB : markA;
    const ushort high = (markB && markB < markA) ? markA : markB;
    const AnselComposition *end = kAnselCompositions + sizeof(kAnselCompositions) / sizeof(kAnselCompositions[0]);
    const auto key = [](const AnselComposition &c) { return (quint64(c.base) << 32) | (quint64(c.lowMark) << 16) | c.highMark; };
    const quint64 wanted = (quint64(base) << 32) | (quint64(low) << 16) | high;
    const AnselComposition *found = std::lower_bound(kAnselCompositions, end, wanted,
        [&key](const AnselComposition &c, quint64 value) { return key(c) < value; });
    return (found != end && key(*found) == wanted) ? found->letter : 0;
}

const AnselLetterParts *letterParts(ushort letter)
{
    const AnselLetterParts *end = kAnselLetterParts + sizeof(kAnselLetterParts) / sizeof(kAnselLetterParts[0]);
    const AnselLetterParts *found = std::lower_bound(kAnselLetterParts, end, letter,
        [](const AnselLetterParts &p, ushort value) { return p.letter < value; });
    return (found != end && found->letter == letter) ? found : nullptr;
}

ushort fallbackFor(ushort character)
{
    const AnselFallback *end = kAnselFallbacks + sizeof(kAnselFallbacks) / sizeof(kAnselFallbacks[0]);
    const AnselFallback *found = std::lower_bound(kAnselFallbacks, end, character,
        [](const AnselFallback &f, ushort value) { return f.character < value; });
    return (found != end && found->character == character) ? found->replacement : 0;
}

// The byte for a character that ANSEL holds directly (a graphic character or
// a mark), or 0.
uchar directByte(ushort unit)
{
    static const QHash<ushort, uchar> table = [] {
        QHash<ushort, uchar> map;
        for (int byte = kFirstAnselByte; byte <= 0xFF; ++byte)
            if (isAssignedHighByte(byte))
                map.insert(kHighBytes[byte - 0x80], uchar(byte));
        return map;
    }();
    return table.value(unit, 0);
}

// Writes one part of a character. Returns false when ANSEL cannot hold it at
// all (nothing written).
bool writePart(ushort part, QByteArray &out)
{
    if (part < 0x80) {
        if (part != 0) // NUL has no place in GEDCOM text
            out.append(char(part));
        return true;
    }
    if (const uchar byte = directByte(part)) {
        out.append(char(byte));
        return true;
    }
    switch (part) {
    // Marks ANSEL lacks, written as the nearest one it has.
    case 0x030F: out.append(char(0xE1)); return true; // double grave: grave
    case 0x0311: out.append(char(0xE3)); return true; // inverted breve: circumflex
    case 0x032D: out.append(char(0xF9)); return true; // circumflex below: breve below
    case 0x203E: out.append(char(0xF6)); return true; // overline: low line
    // Base letters ANSEL lacks.
    case 0x017F: out.append('f'); return true;
    case 0x01B7: out.append('Z'); return true;
    case 0x0292: out.append('z'); return true;
    case 0x01F1: out.append("DZ"); return true;
    case 0x01F3: out.append("dz"); return true;
    default:
        break;
    }
    // Spacing diacritics: the mark over a space.
    uchar mark = 0;
    switch (part) {
    case 0x00A8: case 0x0385: mark = 0xE8; break;
    case 0x00AF: mark = 0xE5; break;
    case 0x00B4: mark = 0xE2; break;
    case 0x00B8: case 0x037A: mark = 0xF0; break;
    case 0x02C7: mark = 0xE9; break;
    case 0x02D8: mark = 0xE6; break;
    case 0x02D9: case 0x1FBD: mark = 0xE7; break;
    case 0x02DA: mark = 0xEA; break;
    case 0x02DB: mark = 0xF1; break;
    case 0x02DD: mark = 0xEE; break;
    case 0x2017: mark = 0xF5; break;
    case 0x1FC0: mark = 0xE4; break;
    default: return false;
    }
    out.append(char(mark));
    out.append(' ');
    return true;
}

// Writes a letter of the letter table as its marks and base. Returns false
// when a mark was lost (the horn and the tilde below have no ANSEL form).
bool writeLetter(const AnselLetterParts &parts, QByteArray &out)
{
    bool whole = true;
    if (parts.first)
        whole = writePart(parts.first, out) && whole;
    if (parts.second)
        whole = writePart(parts.second, out) && whole;
    return writePart(parts.base, out) && whole;
}

// The letter of the letter table that a letter followed by the combining
// marks at marks (count of them) makes, and how many marks it takes; 0 when
// none. Decomposed text (as some systems write it) is composed this way
// before it is written, so each mark comes out before its letter.
ushort composeFollowing(ushort unit, const QChar *marks, int count, int *taken)
{
    const auto markAt = [marks, count](int index) -> ushort {
        return index < count && QChar::category(marks[index].unicode()) == QChar::Mark_NonSpacing
                   ? marks[index].unicode()
                   : 0;
    };
    const ushort first = markAt(0);
    if (!first)
        return 0;
    ushort base = unit;
    ushort own = 0; // a mark the letter already carries
    if (const AnselLetterParts *parts = letterParts(unit)) {
        if (parts->second)
            return 0;
        base = parts->base;
        own = parts->first;
    }
    if (!own) {
        if (const ushort second = markAt(1)) {
            if (const ushort letter = composedLetter(base, first, second)) {
                *taken = 2;
                return letter;
            }
        }
    }
    const ushort letter = own ? composedLetter(base, own, first) : composedLetter(base, first, 0);
    *taken = letter ? 1 : 0;
    return letter;
}

// Writes one character. Returns false when it could not be written whole.
bool writeCharacter(ushort unit, QByteArray &out)
{
    if (unit < 0x80) {
        if (unit != 0)
            out.append(char(unit));
        return true;
    }
    // O and U with horn have bytes of their own; never split them.
    if (const uchar byte = directByte(unit)) {
        out.append(char(byte));
        return true;
    }
    if (const AnselLetterParts *parts = letterParts(unit))
        return writeLetter(*parts, out);
    if (writePart(unit, out))
        return true;
    if (const ushort replacement = fallbackFor(unit)) {
        if (const AnselLetterParts *parts = letterParts(replacement))
            writeLetter(*parts, out);
        else if (!writePart(replacement, out))
            out.append('?');
        return false;
    }
    out.append('?');
    return false;
}

} // namespace

// ---------------------------------------------------------------------------

CCmnAnselCodec::CCmnAnselCodec() = default;
CCmnAnselCodec::~CCmnAnselCodec() = default;

QByteArray CCmnAnselCodec::name() const
{
    return QByteArrayLiteral("ANSEL");
}

QList<QByteArray> CCmnAnselCodec::aliases() const
{
    return QList<QByteArray>();
}

int CCmnAnselCodec::mibEnum() const
{
    return 2000;
}

QString CCmnAnselCodec::convertToUnicode(const char *in, int length, ConverterState *state) const
{
    // Marks held back by the previous call of a stateful decode.
    const int pending = state ? int(qMin<uint>(state->state_data[0], 2)) : 0;
    if (!in || length <= 0)
        return QString();

    const uchar *bytes = reinterpret_cast<const uchar *>(in);
    if (pending == 0) {
        bool ascii = true;
        for (int i = 0; i < length && ascii; ++i)
            ascii = bytes[i] < 0x80;
        if (ascii)
            return QString::fromLatin1(in, length);
    }

    // Compose in place in the result: units are read at i and written at k,
    // and k never passes i.
    const int n = pending + length;
    QString result(n, Qt::Uninitialized);
    ushort *units = reinterpret_cast<ushort *>(result.data());
    for (int p = 0; p < pending; ++p)
        units[p] = ushort(state->state_data[1 + p]);
    for (int b = 0; b < length; ++b)
        units[pending + b] = bytes[b] < 0x80 ? bytes[b] : kHighBytes[bytes[b] - 0x80];

    int k = 0;
    int i = 0;
    int held = 0;
    while (i < n) {
        const ushort c0 = units[i];
        if (isMark(c0)) {
            const ushort c1 = i + 1 < n ? units[i + 1] : 0;
            const bool c1IsMark = isMark(c1);
            if (state && (i + 1 >= n || (c1IsMark && i + 2 >= n))) {
                // What this mark becomes depends on bytes not seen yet.
                held = n - i;
                break;
            }
            if (ushort letter = composedLetter(c1, c0, 0)) {
                units[k++] = letter;
                i += 2;
                continue;
            }
            if (c1 == 0x20 && spacingForm(c0) != c0) {
                // A mark over a space is how a spacing mark is written: the
                // space is part of it.
                units[k++] = c0;
                i += 2;
                continue;
            }
            if (c1IsMark && i + 2 < n) {
                if (ushort letter = composedLetter(units[i + 2], c0, c1)) {
                    units[k++] = letter;
                    i += 3;
                    continue;
                }
            }
        }
        units[k++] = c0;
        ++i;
    }
    if (state) {
        state->state_data[0] = uint(held);
        for (int p = 0; p < 2; ++p)
            state->state_data[1 + p] = p < held ? units[i + p] : 0;
        state->remainingChars = held;
    }
    for (int w = 0; w < k; ++w)
        units[w] = spacingForm(units[w]);
    result.truncate(k);
    return result;
}

QByteArray CCmnAnselCodec::convertFromUnicode(const QChar *in, int length, ConverterState *state) const
{
    QByteArray out;
    if (state)
        state->remainingChars = 0;
    if (!in || length <= 0)
        return out;
    out.reserve(2 * length);
    int invalid = 0;
    for (int i = 0; i < length; ++i) {
        const ushort unit = in[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < length && in[i + 1].isLowSurrogate()) {
            // Nothing beyond the first plane has an ANSEL form.
            out.append('?');
            ++invalid;
            ++i;
            continue;
        }
        int taken = 0;
        if (const ushort letter = composeFollowing(unit, in + i + 1, length - i - 1, &taken)) {
            if (!writeCharacter(letter, out))
                ++invalid;
            i += taken;
            continue;
        }
        if (!writeCharacter(unit, out))
            ++invalid;
    }
    if (state)
        state->invalidChars += invalid;
    return out;
}

// ---------------------------------------------------------------------------

CCmnAsciiCodec::CCmnAsciiCodec() = default;
CCmnAsciiCodec::~CCmnAsciiCodec() = default;

QByteArray CCmnAsciiCodec::name() const
{
    return QByteArrayLiteral("ASCII");
}

QList<QByteArray> CCmnAsciiCodec::aliases() const
{
    return QList<QByteArray>();
}

int CCmnAsciiCodec::mibEnum() const
{
    return 2001;
}

QString CCmnAsciiCodec::convertToUnicode(const char *in, int length, ConverterState *) const
{
    if (!in || length <= 0)
        return QString();
    return QString::fromLatin1(in, length);
}

QByteArray CCmnAsciiCodec::convertFromUnicode(const QChar *in, int length, ConverterState *state) const
{
    if (state)
        state->remainingChars = 0;
    QByteArray out;
    if (!in || length <= 0)
        return out;
    out.resize(length);
    char *bytes = out.data();
    int invalid = 0;
    for (int i = 0; i < length; ++i) {
        const ushort unit = in[i].unicode();
        if (unit > 0xFF) {
            bytes[i] = '?';
            ++invalid;
        } else {
            bytes[i] = char(unit);
        }
    }
    if (state)
        state->invalidChars += invalid;
    return out;
}

// ---------------------------------------------------------------------------

CCmnAnselCodec *CmnAnselCodec()
{
    static CCmnAnselCodec *const codec = [] {
        auto *created = new CCmnAnselCodec; // the platform's codec list owns it
        CmnRegisterCodec(created);
        return created;
    }();
    return codec;
}

CCmnAsciiCodec *CmnAsciiCodec()
{
    static CCmnAsciiCodec *const codec = [] {
        auto *created = new CCmnAsciiCodec;
        CmnRegisterCodec(created);
        return created;
    }();
    return codec;
}

namespace {
// Registers both codecs before main in every program that links this file, so
// a look-up by name never sees the platform's "ASCII" first.
const bool s_codecsRegistered = (CmnAnselCodec(), CmnAsciiCodec(), true);
} // namespace
