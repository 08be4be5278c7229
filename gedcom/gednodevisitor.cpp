#include "gedcom/gednodevisitor.h"

#include "foundation/cmntext.h"
#include "gedcom/gednode.h"
#include "gedcom/gedcasestyle.h"
#include "gedcom/gednamedisplay.h"

#include <QIODevice>
#include <QTextCodec>

#include <algorithm>

namespace {

// ---- Line text ---------------------------------------------------------------

// Raw text is an 8-bit file's bytes, one per character, where a byte such as
// 0x85 or 0xA0 may be a letter of the file's character set: only ASCII blanks
// count as white space there.
bool isTrailingSpace(QChar c, bool raw)
{
    return raw ? (c == QLatin1Char(' ') || c == QLatin1Char('\t')) : c.isSpace();
}

int endWithoutTrailingSpace(const QString &text, bool raw)
{
    int end = text.size();
    while (end > 0 && isTrailingSpace(text.at(end - 1), raw))
        --end;
    return end;
}

bool isPointer(const QString &value)
{
    return value.size() > 2 && value.startsWith(QLatin1Char('@')) && value.endsWith(QLatin1Char('@'))
           && value.at(1) != QLatin1Char('#') && value.indexOf(QLatin1Char('@'), 1) == value.size() - 1;
}

} // namespace

QString GedEscapeAtSigns(const QString &value, bool wholeValue)
{
    if (!value.contains(QLatin1Char('@')) || (wholeValue && isPointer(value)))
        return value;
    QString out;
    out.reserve(value.size() + 4);
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('@')) {
            out += c;
            continue;
        }
        if (i + 1 < value.size() && value.at(i + 1) == QLatin1Char('#')) {
            const int close = value.indexOf(QLatin1Char('@'), i + 2);
            if (close > 0) {
                out += value.midRef(i, close - i + 1);
                i = close;
                continue;
            }
        }
        out += QLatin1String("@@");
    }
    return out;
}

// ---- Marker visitor ------------------------------------------------------------

void CGedNodeMarkerVisitor::VisitNode(int, CGedNode *node, const QString &)
{
    node->SetUsed(true, false);
}

void CGedNodeMarkerVisitor::VisitNodeTree(int, CGedNode *node, const QString &)
{
    // Only the line itself: a child the model does not read (a SOUR under a
    // NOTE, say) was not understood.
    node->SetUsed(true, false);
}

int CGedNodeMarkerVisitor::VisitUnparsedNodes(int, const QList<CGedNode *> &nodes)
{
    for (CGedNode *node : nodes)
        node->SetUsed(false, true);
    return nodes.size();
}

int CGedNodeMarkerVisitor::EndStructure(int)
{
    return 0;
}

QString CGedNodeMarkerVisitor::PlaceText(const QString &)
{
    return QString();
}

QString CGedNodeMarkerVisitor::NameText(const QString &)
{
    return QString();
}

QString CGedNodeMarkerVisitor::GivenNameText(const QString &)
{
    return QString();
}

QString CGedNodeMarkerVisitor::SurnameText(const QString &)
{
    return QString();
}

QString CGedNodeMarkerVisitor::CharacterSetText()
{
    return QString();
}

QString CGedNodeMarkerVisitor::AddedCharacterSetText()
{
    return QString();
}

bool CGedNodeMarkerVisitor::KeepCharacterSetVersion()
{
    return true;
}

// ---- Export visitor ------------------------------------------------------------

void CGedNodeExportVisitor::VisitNode(int level, CGedNode *node, const QString &value)
{
    WriteNode(level, node, false, indent, value.isEmpty() ? nullptr : &value);
}

void CGedNodeExportVisitor::VisitNodeTree(int level, CGedNode *node, const QString &value)
{
    WriteNode(level, node, true, indent, value.isEmpty() ? nullptr : &value);
}

int CGedNodeExportVisitor::VisitUnparsedNodes(int level, const QList<CGedNode *> &nodes)
{
    for (CGedNode *node : nodes)
        if (exportUnexpected || (exportNonStandard && node->IsNonStandard()))
            WriteNode(level, node, true, indent, nullptr);
    return nodes.size();
}

int CGedNodeExportVisitor::EndStructure(int)
{
    return 0;
}

QString CGedNodeExportVisitor::PlaceText(const QString &value)
{
    return placeStyle == 0 ? QString() : ApplyCaseStyle(placeStyle, value);
}

QString CGedNodeExportVisitor::NameText(const QString &value)
{
    if (givenNameStyle == 0 && surnameStyle == 0)
        return QString();
    QString given, surname, suffix;
    SplitNameValue(value, given, surname, suffix);
    QString out = ApplyCaseStyle(givenNameStyle, given);
    if (!out.isEmpty())
        out += QLatin1Char(' ');
    out += QLatin1Char('/') + ApplyCaseStyle(surnameStyle, surname) + QLatin1Char('/');
    if (!suffix.isEmpty())
        out += QLatin1Char(' ') + suffix;
    return out;
}

QString CGedNodeExportVisitor::GivenNameText(const QString &value)
{
    return givenNameStyle == 0 ? QString() : ApplyCaseStyle(givenNameStyle, value);
}

QString CGedNodeExportVisitor::SurnameText(const QString &value)
{
    return surnameStyle == 0 ? QString() : ApplyCaseStyle(surnameStyle, value);
}

QString CGedNodeExportVisitor::CharacterSetText()
{
    if (targetIsUtf16)
        return QStringLiteral("UNICODE");
    if (!preserve || targetIsUtf)
        return declaredCharacterSet;
    return QString();
}

// Every file written says what it is written in, so a reader (this one
// included) reads the letters as written; a kept character set names the
// one the file was read with.
QString CGedNodeExportVisitor::AddedCharacterSetText()
{
    return targetIsUtf16 ? QStringLiteral("UNICODE") : declaredCharacterSet;
}

bool CGedNodeExportVisitor::KeepCharacterSetVersion()
{
    return preserve && !targetIsUtf;
}

void CGedNodeExportVisitor::SetLineEnding(CmnLineEnd kind)
{
    lineEndingKind = kind;
    lineEndingText = CmnLineEndText(lineEndingKind);
}

void CGedNodeExportVisitor::SetDeclaredCharacterSet(const QString &name)
{
    declaredCharacterSet = name;
    targetIsUtf = name.startsWith(QLatin1String("UTF-"));
    targetIsUtf16 = name.startsWith(QLatin1String("UTF-16"));
}

namespace {
// Readers of an 8-bit file split the line into tag and value before any
// decoding, so every byte the codec writes for a tag character must read as
// a tag character again. A character it cannot write so becomes "_": a
// substitute such as "?" would end the tag early on reading ("INDI?" reads as
// INDI), turning an unknown line into a record.
QString writableTag(const QString &tag, QTextCodec *codec)
{
    QString tagText = tag;
    for (int i = 0; i < tagText.size(); ++i) {
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QByteArray bytes = codec->fromUnicode(tagText.constData() + i, 1, &state);
        bool readsBack = !bytes.isEmpty() && state.invalidChars == 0;
        for (const char byte : bytes) {
            const QChar c = QLatin1Char(byte);
            readsBack = readsBack && (c.isLetterOrNumber() || c == QLatin1Char('_'));
        }
        if (!readsBack)
            tagText[i] = QLatin1Char('_');
    }
    return tagText;
}

// Ids are what records are told apart and found by, so an id must come back
// from the file exactly as it went in: a substitute ("?", a base letter, a
// dropped NUL) could give two records one id, and a reader keeps only one of
// them. An id the file gives back exactly is written as it is. In any other
// id each character the file would not give back is written as "%" and four
// hex digits of its UTF-16 unit, and so is every "%"; an id that would read
// like such an escape is escaped in full too, which keeps the two forms
// apart. Definitions and pointers go through the same function, so every
// pointer still names its record.
const QChar kIdEscape = QLatin1Char('%');

bool isIdSpecial(QChar c)
{
    // A reader makes U+FFFD of bytes it cannot decode, and so never leaves
    // it in an id as it is.
    return c == QLatin1Char('@') || c == QChar(QChar::ReplacementCharacter) || c.category() == QChar::Other_Control;
}

bool isUpperHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// "%" and four upper-case hex digits somewhere in the id.
bool holdsEscape(const QString &id)
{
    for (int i = id.indexOf(kIdEscape); i >= 0 && i + 4 < id.size(); i = id.indexOf(kIdEscape, i + 1))
        if (std::all_of(id.constData() + i + 1, id.constData() + i + 5, isUpperHexDigit))
            return true;
    return false;
}

// Whether the codec writes the text so that a reader gets it back as it is:
// a reader decodes ids with the file's character set, as it does values.
bool writesExactly(const QChar *text, int size, QTextCodec *codec)
{
    if (!codec) {
        // Written as UTF-8, without a mark.
        return std::all_of(text, text + size, [](QChar c) { return c.unicode() < 0x80; });
    }
    QTextCodec::ConverterState out(QTextCodec::IgnoreHeader);
    const QByteArray bytes = codec->fromUnicode(text, size, &out);
    if (out.invalidChars != 0 || out.remainingChars != 0 || bytes.isEmpty())
        return false;
    QTextCodec::ConverterState in(QTextCodec::IgnoreHeader);
    return codec->toUnicode(bytes.constData(), bytes.size(), &in) == QString(text, size);
}

void appendIdEscape(QString &out, QChar c)
{
    out += kIdEscape;
    out += QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QString GedWritableXref(const QString &id, QTextCodec *codec)
{
    if (std::none_of(id.begin(), id.end(), isIdSpecial) && !holdsEscape(id)
        && writesExactly(id.constData(), id.size(), codec))
        return id;
    QString out;
    out.reserve(id.size() + 8);
    for (int i = 0; i < id.size(); ++i) {
        const QChar c = id.at(i);
        // A surrogate pair is one character to the codec.
        const int units = c.isHighSurrogate() && i + 1 < id.size() && id.at(i + 1).isLowSurrogate() ? 2 : 1;
        if (c != kIdEscape && !isIdSpecial(c) && writesExactly(id.constData() + i, units, codec)) {
            out += id.midRef(i, units);
        } else {
            for (int k = 0; k < units; ++k)
                appendIdEscape(out, id.at(i + k));
        }
        i += units - 1;
    }
    return out;
}

QString GedWritablePointer(const QString &value, QTextCodec *codec)
{
    // Where the model finds a pointer: the trimmed value between at signs.
    int first = 0;
    int last = value.size();
    while (first < last && value.at(first).isSpace())
        ++first;
    while (last > first && value.at(last - 1).isSpace())
        --last;
    if (last - first <= 2 || value.at(first) != QLatin1Char('@') || value.at(last - 1) != QLatin1Char('@'))
        return value;
    const QString id = value.mid(first + 1, last - first - 2);
    // No id holds an at sign, so such a value names no record.
    if (id.contains(QLatin1Char('@')))
        return value;
    return value.left(first) + QLatin1Char('@') + GedWritableXref(id, codec) + QLatin1Char('@') + value.mid(last);
}

void CGedNodeExportVisitor::WriteNode(int level, CGedNode *node, bool children, bool indentLines,
                                      const QString *replacement)
{
    const QString margin = indentLines ? QString(2 * level, QLatin1Char(' ')) : QString();
    QString prefix = QString::number(level);
    // An 8-bit input kept as it was is written from the bytes as read, so
    // nothing passes through a decoder and back.
    const bool encode = !preserve || targetIsUtf;
    const bool raw = !encode;
    if (!node->Xref().isEmpty())
        prefix += QLatin1String(" @") + (encode ? GedWritableXref(node->Xref(), codec) : node->RawXref())
                  + QLatin1Char('@');
    prefix += QLatin1Char(' ') + (codec && !targetIsUtf ? writableTag(node->Tag(), codec) : node->Tag());

    if (replacement) {
        // A replacement is text the program made, never bytes as read, so it
        // always goes through the codec (for a kept 8-bit input, its own).
        WriteLine(margin + prefix + QLatin1Char(' ') + GedEscapeAtSigns(*replacement, true), true);
    } else {
        const int count = raw ? node->RawValueLineCount() : node->ValueLineCount();
        if (count == 0)
            WriteLine(margin + prefix, encode);
        const QString continuation = (indentLines ? QStringLiteral(" ") : QString()) + QString::number(level + 1);
        const QString concPrefix = continuation + QLatin1String(" CONC");
        const QString contPrefix = continuation + QLatin1String(" CONT");
        QString linePrefix = prefix;
        for (int i = 0; i < count; ++i) {
            const QString &line = raw ? node->RawValueLine(i) : node->ValueLine(i);
            const QVector<int> &joins = raw ? node->RawJoinPositions(i) : node->JoinPositions(i);
            const bool wholeValue = count == 1 && joins.isEmpty();
            const int end = endWithoutTrailingSpace(line, raw);
            // One piece: the characters from..to, cut at the line's trailing
            // white space. A piece followed by more text keeps its own
            // trailing spaces, which a reader joins back verbatim.
            auto writePiece = [&](int from, int to) {
                const int stop = qMin(to, end);
                QString piece = from < stop ? line.mid(from, stop - from) : QString();
                if (wholeValue && encode)
                    piece = GedWritablePointer(piece, codec);
                QString text = margin + linePrefix;
                if (!piece.isEmpty())
                    text += QLatin1Char(' ') + GedEscapeAtSigns(piece, wholeValue);
                WriteLine(text, encode, to < end);
                linePrefix = concPrefix;
            };
            int start = 0;
            bool written = false;
            for (int position : joins) {
                // Pieces that hold only the line's trailing white space would
                // carry nothing a reader keeps.
                if (written && start >= end)
                    break;
                writePiece(start, position);
                written = true;
                start = position;
            }
            if (!written || start < end)
                writePiece(start, line.size());
            linePrefix = contPrefix;
        }
    }

    if (children)
        for (CGedNode *child : node->Children())
            WriteNode(level + 1, child, true, indentLines, nullptr);
}

void CGedNodeExportVisitor::WriteLine(const QString &line, bool encode, bool keepTrailing)
{
    if (writeError)
        return;
    QString text = keepTrailing ? line : line.left(endWithoutTrailingSpace(line, !encode));
    text += lineEndingText;
    QByteArray bytes;
    if (encode && codec) {
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        bytes = codec->fromUnicode(text.constData(), text.size(), &state);
        unencodableCount += state.invalidChars;
    } else if (encode) {
        bytes = text.toUtf8();
    } else {
        bytes.resize(text.size());
        for (int i = 0; i < text.size(); ++i)
            bytes[i] = char(text.at(i).unicode() & 0xFF);
    }
    if (bytes.isEmpty() || !device)
        return;
    if (device->write(bytes) != bytes.size())
        writeError = true;
}
