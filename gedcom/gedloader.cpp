// Reading a GEDCOM file's bytes into a node tree.
#include "gedcom/gedloader.h"

#include "foundation/cmncodecs.h"
#include "foundation/cmnhugeheap.h"
#include "gedcom/gedansel.h"
#include "gedcom/gedlineparser.h"
#include "gedcom/gednode.h"
#include "gedcom/gedreadsplit.h"
#include "gedcom/gedtags.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCodec>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#if defined(Q_OS_LINUX)
#include <sched.h>
#endif

namespace {
const char *const kUtf8 = "UTF-8";
const char *const kUtf16Be = "UTF-16BE";
const char *const kUtf16Le = "UTF-16LE";

// Decoded text is parsed piece by piece, so a large UTF file never exists
// twice in memory.
const int kDecodeChunk = 1 << 20;

// From this size on, reading a file touches enough fresh memory for huge
// pages to pay.
const int kHugeHeapBytes = 4 << 20;

bool startsWith(const QByteArray &bytes, const char *prefix, int length)
{
    return bytes.size() >= length && memcmp(bytes.constData(), prefix, size_t(length)) == 0;
}

// A codec that turns every byte into the character of the same code: an
// 8-bit file read that way is already decoded.
bool isLatin1(const QTextCodec *codec)
{
    return codec->mibEnum() == 4 || codec->mibEnum() == 2001;
}

// Settles the low-level encoding from the first bytes; returns how many
// byte-order-mark bytes to skip.
int detectLowLevelEncoding(const QByteArray &bytes, CGedLoadFacts &facts)
{
    facts.lowLevelEncoding.clear();
    facts.byteOrderMarkSeen = false;
    if (startsWith(bytes, "\x30\x20", 2)) {
        facts.encodingMessage = QStringLiteral("File appears to be 8 bit without any Byte Order Mark.");
        return 0;
    }
    if (startsWith(bytes, "\x00\x30", 2)) {
        facts.lowLevelEncoding = QLatin1String(kUtf16Be);
        facts.encodingMessage = QStringLiteral("File appears to be 16 bit (big endian) without any Byte Order Mark; "
                                           "assuming low level encoded as UTF-16.");
        return 0;
    }
    if (startsWith(bytes, "\xFE\xFF", 2)) {
        facts.lowLevelEncoding = QLatin1String(kUtf16Be);
        facts.byteOrderMarkSeen = true;
        facts.encodingMessage =
            QStringLiteral("16 bit (big endian) Byte Order Mark found, using UTF-16 low level encoding.");
        return 2;
    }
    if (startsWith(bytes, "\x30\x00", 2)) {
        facts.lowLevelEncoding = QLatin1String(kUtf16Le);
        facts.encodingMessage = QStringLiteral("File appears to be 16 bit (little endian) without any Byte Order "
                                           "Mark; assuming low level encoded as UTF-16.");
        return 0;
    }
    if (startsWith(bytes, "\xFF\xFE", 2)) {
        facts.lowLevelEncoding = QLatin1String(kUtf16Le);
        facts.byteOrderMarkSeen = true;
        facts.encodingMessage =
            QStringLiteral("16 bit (little endian) Byte Order Mark found, using UTF-16 low level encoding.");
        return 2;
    }
    if (startsWith(bytes, "\xEF\xBB\xBF", 3)) {
        facts.lowLevelEncoding = QLatin1String(kUtf8);
        facts.byteOrderMarkSeen = true;
        facts.encodingMessage = QStringLiteral("8 bit Byte Order Mark found, using UTF-8 low level encoding.");
        return 3;
    }
    return 0;
}

// Lines that could not be read, over all the parts of a file.
struct CSkippedLines
{
    int count = 0;
    int first = 0; // its line number in the file; 0 when none

    // Adds the lines a part that starts after linesBefore lines skipped,
    // the first of them at partFirst counted from the part's start.
    void Add(int partCount, int partFirst, int linesBefore)
    {
        if (partCount == 0)
            return;
        if (count == 0)
            first = linesBefore + partFirst;
        count += partCount;
    }
    void Add(const CGedLineParser &parser, int linesBefore)
    {
        Add(parser.SkippedLines(), parser.FirstSkippedLine(), linesBefore);
    }
};

template <class Char, class LineFn>
// Hands the complete lines of text to parseLine, each with its line number
// (lineEnds, the line ends read so far, counts on from call to call; a CR LF
// pair is one end); returns how many characters were used (the rest is an
// unfinished line, kept for the next piece).
int parseText(const Char *text, int size, bool atEnd, QString &lineEnding, int &lineEnds, LineFn parseLine)
{
    int lineStart = 0;
    for (int i = 0; i < size; ++i) {
        const auto c = text[i];
        if (c != Char('\n') && c != Char('\r'))
            continue;
        if (i + 1 == size && !atEnd)
            break; // what follows decides a CR LF pair; wait for it
        if (lineEnding.isEmpty() && i + 1 < size) {
            if (c == Char('\n'))
                lineEnding = QStringLiteral("LF");
            else if (text[i + 1] == Char('\n'))
                lineEnding = QStringLiteral("CRLF");
            else
                lineEnding = QStringLiteral("CR");
        }
        if (i > lineStart)
            parseLine(text + lineStart, i - lineStart, lineEnds + 1);
        if (!(c == Char('\r') && i + 1 < size && text[i + 1] == Char('\n')))
            ++lineEnds;
        lineStart = i + 1;
    }
    if (!atEnd)
        return lineStart;
    if (size > lineStart)
        parseLine(text + lineStart, size - lineStart, lineEnds + 1);
    return size;
}

// How a large 8-bit file may be split (see GedSetReadSplit).
std::atomic<int> g_splitThreads{0};
thread_local int g_lastReadParts = 1;
std::atomic<int> g_minPartBytes{1 << 20};

// The cores this process may run on (fewer than the machine's when it is
// pinned to some of them).
int usableCores()
{
#if defined(Q_OS_LINUX)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
#endif
    return qMax(1, int(std::thread::hardware_concurrency()));
}

// Files seen hold about one distinct short value per 100 to 150 bytes;
// sizing a parser's pool for that up front spares the rebuilds as it fills,
// and ends at the size it would have grown to anyway.
void reserveValuesFor(CGedLineParser &parser, int bytes)
{
    parser.ReserveValues(bytes / 128);
}

inline bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The line ending named after the first line end that has a character after
// it; what parseText settles when it reads the whole text at once.
QString firstLineEnding(const char *data, int size)
{
    for (int i = 0; i + 1 < size; ++i) {
        if (!isLineEnd(data[i]))
            continue;
        if (data[i] == '\n')
            return QStringLiteral("LF");
        return data[i + 1] == '\n' ? QStringLiteral("CRLF") : QStringLiteral("CR");
    }
    return QString();
}

// Where the 8-bit text may be cut into parts, each read by a parser of its
// own: only before a line the grammar accepts at level 0. From such a line
// on the parse state depends on nothing read before it, and the lines after
// a level-0 line that is skipped stay with the part before it, as they
// would in one parse. Returns the starts of the parts, the first being 0.
std::vector<int> partStarts(const char *data, int size, int parts)
{
    std::vector<int> starts{0};
    QString line;
    for (int part = 1; part < parts; ++part) {
        int at = qMax(int(qint64(size) * part / parts), starts.back() + 1);
        while (at < size) {
            // The start of the next line that holds something.
            while (at < size && !(isLineEnd(data[at - 1]) && !isLineEnd(data[at])))
                ++at;
            if (at >= size)
                break;
            int end = at;
            while (end < size && !isLineEnd(data[end]))
                ++end;
            // Only a line that starts with white space or the digit 0 can
            // be a level-0 line; the grammar judges those.
            const uchar first = uchar(data[at]);
            if (first != '0' && first > ' ' && first != 0x85 && first != 0xA0) {
                at = end;
                continue;
            }
            line.resize(end - at);
            ushort *out = reinterpret_cast<ushort *>(line.data());
            for (int i = at; i < end; ++i)
                *out++ = uchar(data[i]);
            if (GedIsTopLevelLine(QStringView(line)))
                break;
            at = end;
        }
        if (at >= size)
            break;
        starts.push_back(at);
    }
    return starts;
}

// The part's root hands its level-0 lines on: its list is emptied in place,
// so that deleting the part's root deletes none of them.
CGedNodeList takeChildren(CGedNode &node)
{
    CGedNodeList children;
    children.swap(const_cast<CGedNodeList &>(node.Children()));
    return children;
}

// Parses 8-bit text: each byte becomes the character of the same code.
// Returns the number of line ends read.
int parseLatin1(const char *data, int size, QString &lineEnding, CGedLineParser &parser)
{
    QString line;
    int count = 0;
    int lineEnds = 0;
    parseText(data, size, true, lineEnding, lineEnds,
              [&parser, &line, &count](const char *text, int length, int lineNumber) {
                  if ((count++ & 4095) == 0)
                      CmnAdviseHugeHeap();
                  line.resize(length);
                  ushort *out = reinterpret_cast<ushort *>(line.data());
                  for (int i = 0; i < length; ++i)
                      out[i] = uchar(text[i]);
                  parser.ParseLine(QStringView(line), lineNumber);
              });
    return lineEnds;
}

// Parses 8-bit text in parts on several threads. Each part but the last
// goes into a tree of its own; the last is read by the caller's parser into
// root, which so ends in the state one parse of the whole text leaves it
// in. The level-0 lines of all parts are then put below root in file order.
// Returns the number of parts (1: the text was parsed in one piece).
int parseLatin1Parts(const char *data, int size, QString &lineEnding, CGedLineParser &parser, CGedNode *root,
                     CSkippedLines &skipped)
{
    const int wanted = GedReadThreadsFor(size);
    const std::vector<int> starts = wanted > 1 ? partStarts(data, size, wanted) : std::vector<int>{0};
    const int parts = int(starts.size());
    if (parts == 1) {
        reserveValuesFor(parser, size);
        parseLatin1(data, size, lineEnding, parser);
        skipped.Add(parser, 0);
        return 1;
    }
    if (lineEnding.isEmpty())
        lineEnding = firstLineEnding(data, size);

    // Each part counts its lines and the lines it skipped from its own
    // start; a part starts where a line does, so the counts add up.
    struct CPartCounts
    {
        int lineEnds = 0;
        int skipped = 0;
        int firstSkipped = 0;
    };
    std::vector<CGedNodeList> partNodes(size_t(parts - 1));
    std::vector<CPartCounts> counts(static_cast<size_t>(parts));
    const auto parsePart = [&](int part) {
        const int from = starts[size_t(part)];
        const int length = starts[size_t(part) + 1] - from;
        CGedNode partRoot;
        CGedLineParser partParser;
        partParser.Start(&partRoot);
        reserveValuesFor(partParser, length);
        QString settled = lineEnding; // already known; keeps the part from guessing
        CPartCounts &partCounts = counts[size_t(part)];
        partCounts.lineEnds = parseLatin1(data + from, length, settled, partParser);
        partCounts.skipped = partParser.SkippedLines();
        partCounts.firstSkipped = partParser.FirstSkippedLine();
        partParser.Finish();
        partNodes[size_t(part)] = takeChildren(partRoot);
    };
    std::vector<std::thread> workers;
    workers.reserve(size_t(parts - 1));
    for (int part = 0; part + 1 < parts; ++part)
        workers.emplace_back(parsePart, part);
    reserveValuesFor(parser, size - starts.back());
    QString settled = lineEnding;
    parseLatin1(data + starts.back(), size - starts.back(), settled, parser);
    parser.Flush();
    for (std::thread &worker : workers)
        worker.join();

    int linesBefore = 0;
    for (int part = 0; part + 1 < parts; ++part) {
        const CPartCounts &partCounts = counts[size_t(part)];
        skipped.Add(partCounts.skipped, partCounts.firstSkipped, linesBefore);
        linesBefore += partCounts.lineEnds;
    }
    skipped.Add(parser, linesBefore);

    partNodes.push_back(takeChildren(*root));
    std::vector<CGedNode *> joined;
    for (const CGedNodeList &nodes : partNodes)
        joined.insert(joined.end(), nodes.begin(), nodes.end());
    root->AddChildren(joined.data(), int(joined.size()));
    return parts;
}

// Splits the bytes after the mark into lines and parses them.
QString parseBytes(const QByteArray &bytes, int start, CGedLoadFacts &facts, CGedLineParser &parser,
                   CGedNode *root, int &parts, CSkippedLines &skipped)
{
    const char *data = bytes.constData() + start;
    const int size = bytes.size() - start;

    if (facts.lowLevelEncoding.isEmpty()) {
        // 8-bit: each byte becomes the character of the same code, the real
        // character set being settled once the header has been read.
        parts = parseLatin1Parts(data, size, facts.lineEnding, parser, root, skipped);
        return QString();
    }
    reserveValuesFor(parser, size);

    QTextCodec *codec = GedCodecForName(facts.lowLevelEncoding);
    if (!codec)
        return QStringLiteral("Unable to convert character set %1").arg(facts.lowLevelEncoding);
    const auto parseView = [&parser](const QChar *text, int length, int lineNumber) {
        parser.ParseLine(QStringView(text, length), lineNumber);
    };
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QString pending;
    int lineEnds = 0;
    for (int offset = 0; offset < size; offset += kDecodeChunk) {
        const int length = qMin(kDecodeChunk, size - offset);
        CmnAdviseHugeHeap();
        pending += codec->toUnicode(data + offset, length, &state);
        const bool atEnd = offset + length >= size;
        const int used =
            parseText(pending.constData(), pending.size(), atEnd, facts.lineEnding, lineEnds, parseView);
        pending.remove(0, used);
    }
    skipped.Add(parser, 0);
    return QString();
}

// Whether bytes hold a character beyond ASCII and every byte above 0x7F
// belongs to a well-formed UTF-8 sequence (no overlong form, no surrogate,
// nothing beyond U+10FFFF).
bool holdsOnlyUtf8(const char *data, int size)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data);
    bool multiByte = false;
    for (int i = 0; i < size;) {
        const uchar lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        uchar low = 0x80, high = 0xBF; // the range of the first continuation byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (size - i < length || bytes[i + 1] < low || bytes[i + 1] > high)
            return false;
        for (int k = 2; k < length; ++k)
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF)
                return false;
        multiByte = true;
        i += length;
    }
    return multiByte;
}

// Runs work(from, to) over ranges of the root's children, on up to threads
// threads at once.
template <class Work>
void forTopLevelRanges(const CGedNode *root, int threads, Work work)
{
    const int count = root->Children().size();
    threads = qMin(threads, count);
    if (threads <= 1) {
        work(0, count);
        return;
    }
    std::vector<std::thread> workers;
    workers.reserve(size_t(threads - 1));
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(work, int(qint64(count) * t / threads), int(qint64(count) * (t + 1) / threads));
    work(0, int(count / threads));
    for (std::thread &worker : workers)
        worker.join();
}

// Codecs known to keep no state of their own between calls, which may decode
// on several threads at once.
bool decodesOnAnyThread(QTextCodec *codec)
{
    return codec->mibEnum() == 106 || codec == CmnAnselCodec() || codec == CmnAsciiCodec();
}

// Decodes every value of the tree with codec; returns how many characters
// it could not read.
int decodeTree(CGedNode *root, QTextCodec *codec, int threads)
{
    if (threads <= 1 || !decodesOnAnyThread(codec))
        return root->DecodeValues(codec);
    // Each range is decoded as the children of a stand-in root of its own,
    // so that a value its records share is decoded once, as in one walk.
    std::atomic<int> replaced{0};
    const CGedNodeList &children = root->Children();
    forTopLevelRanges(root, threads, [&](int from, int to) {
        if (to <= from)
            return;
        CGedNode group;
        group.AddChildren(&children.at(from), to - from);
        replaced += group.DecodeValues(codec);
        takeChildren(group); // the nodes stay the root's
    });
    return replaced;
}

// Maps HEAD.CHAR to a codec and decodes the values with it. utf8Only tells
// whether the bytes of an 8-bit file are all UTF-8, for a header that names
// no character set.
QString settleCharacterSet(CGedNode *root, CGedNode *head, bool utf8Only, CGedLoadFacts &facts,
                           QStringList &warnings, int threads)
{
    const CGedNode *charNode = head->FindChild(GedTag::CHAR);
    const QString value = charNode ? charNode->Value().toUpper() : QString();
    facts.headerCharsetValue = value;

    QString name;
    bool fromTable = true;
    if (value == QLatin1String("ANSEL"))
        name = QStringLiteral("ANSEL");
    else if (value == QLatin1String("MACINTOSH") || value == QLatin1String("APPLE ROMAN")
             || value == QLatin1String("APPLE"))
        name = QStringLiteral("Apple Roman");
    else if (value == QLatin1String("ASCII"))
        name = QStringLiteral("ASCII");
    else if (value == QLatin1String("UTF-8") || value == QLatin1String("UTF8"))
        name = QLatin1String(kUtf8);
    else if (value == QLatin1String("UTF-16BE") || value == QLatin1String("UTF16BE"))
        name = QLatin1String(kUtf16Be);
    else if (value == QLatin1String("UTF-16LE") || value == QLatin1String("UTF16LE"))
        name = QLatin1String(kUtf16Le);
    else if (value == QLatin1String("ANSI") || value == QLatin1String("WINDOWS")
             || value == QLatin1String("IBM WINDOWS"))
        name = QStringLiteral("Windows-1252");
    else if (!value.isEmpty() && value != QLatin1String("UNICODE") && GedCodecForName(value))
        name = value; // UNICODE names no byte order; the file's own encoding tells
    else
        fromTable = false;

    const QString &lowLevel = facts.lowLevelEncoding;
    if (!fromTable) {
        name = lowLevel.isEmpty() ? QStringLiteral("ASCII") : lowLevel;
        if (value.isEmpty()) {
            // Without a word from the header, letters written in UTF-8 are
            // UTF-8: read as Latin-1 each would turn into two or three.
            if (lowLevel.isEmpty() && utf8Only)
                name = QLatin1String(kUtf8);
            facts.encodingMessage += QStringLiteral(" No character set given in GEDCOM header; %1 assumed.").arg(name);
        } else if (value == QLatin1String("UNICODE")) {
            if (lowLevel.isEmpty()) {
                // A file that starts "0 " is no UTF-16 file: reading its
                // bytes in pairs would garble every line.
                warnings.append(QStringLiteral("File was detected as being 8 bit encoded but this is inconsistent "
                                               "with the character set given in the GEDCOM header (UNICODE)."));
                facts.encodingMessage += QStringLiteral(" Character set given as UNICODE in GEDCOM header, but the "
                                                        "file is 8 bit; %1 assumed.")
                                             .arg(name);
            } else {
                facts.encodingMessage += QStringLiteral(" Character set given as UNICODE in GEDCOM header.");
            }
        } else {
            facts.encodingMessage += QStringLiteral(" Unknown character set '%1' given in GEDCOM header; %2 assumed.")
                                     .arg(value, name);
        }
    } else {
        // A file that starts "0 " is no UTF-16 file, whatever its header says.
        const bool claimsUtf16 = name.startsWith(QLatin1String("UTF-16"), Qt::CaseInsensitive);
        if ((!lowLevel.isEmpty() && lowLevel != name) || (lowLevel.isEmpty() && claimsUtf16)) {
            warnings.append(QStringLiteral("File was detected as being %1 encoded but this is inconsistent with the "
                                           "character set given in the GEDCOM header (%2).")
                                .arg(lowLevel.isEmpty() ? QStringLiteral("8 bit") : lowLevel, name));
        }
        if (value == name.toUpper())
            facts.encodingMessage += QStringLiteral(" Character set given as '%1' in GEDCOM header.").arg(name);
        else
            facts.encodingMessage += QStringLiteral(" Character set given as '%1' (%2) in GEDCOM header.").arg(value, name);
        if (lowLevel.isEmpty() && claimsUtf16)
            name = QStringLiteral("ASCII");
    }
    facts.headerCharsetName = name;

    // Only an 8-bit file is decoded again, header and records alike with the
    // declared set. A UTF file keeps its own decoding even where the header
    // disagrees: the characters are already right, and decoding their low
    // bytes again would garble every one beyond ASCII.
    if (!lowLevel.isEmpty())
        return QString();
    QTextCodec *codec = GedCodecForName(name);
    if (codec && !isLatin1(codec)) {
        const int replaced = decodeTree(root, codec, threads);
        if (replaced > 0)
            warnings.append(QStringLiteral("%1 characters of the file are not valid %2; each is shown as \"\uFFFD\".")
                                .arg(replaced)
                                .arg(name));
    }
    return QString();
}

} // namespace

QTextCodec *GedCodecForName(const QString &name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("LOCALE"))
        return QTextCodec::codecForLocale();
    if (upper == QLatin1String("ANSEL"))
        return CmnAnselCodec();
    if (upper == QLatin1String("ASCII"))
        return CmnAsciiCodec();
    if (name.isEmpty())
        return nullptr;
    return CmnFindCodec(name.toLatin1());
}

void CGedLoadFacts::SetPath(const QString &path)
{
    filePath = path;
    // Relative media paths are taken from the file's own folder, wherever
    // the program was started.
    const QString absolute = QFileInfo(QDir::fromNativeSeparators(path)).absolutePath();
    if (!absolute.isEmpty())
        folder = absolute.endsWith(QLatin1Char('/')) ? absolute : absolute + QLatin1Char('/');
}

void GedSetReadSplit(int threads, int minPartBytes)
{
    g_splitThreads = qMax(0, threads);
    g_minPartBytes = qMax(1, minPartBytes);
}

int GedLastReadParts()
{
    return g_lastReadParts;
}

int GedReadThreadsFor(qint64 size)
{
    const int threads = g_splitThreads > 0 ? g_splitThreads.load() : usableCores();
    const qint64 parts = size / g_minPartBytes;
    return int(qBound(qint64(1), qMin(qint64(threads), parts), qint64(64)));
}

QString GedReadTree(QByteArray bytes, CGedLineParser &parser, CGedNode *root, CGedLoadFacts &facts,
                    QStringList &warnings)
{
    g_lastReadParts = 1;
    if (bytes.size() < 2)
        return QStringLiteral("File appears truncated");
    facts.fileSize = bytes.size();
    int parts = 1;
    if (bytes.size() >= kHugeHeapBytes) {
        CmnPrepareHugeHeap();
        CmnAdviseHugeHeap();
    }

    const int start = detectLowLevelEncoding(bytes, facts);
    CSkippedLines skipped;
    const QString error = parseBytes(bytes, start, facts, parser, root, parts, skipped);
    g_lastReadParts = parts;
    parser.Finish();
    if (!error.isEmpty())
        return error;
    // A line the grammar cannot read is skipped, never lost in silence.
    if (skipped.count == 1)
        warnings.append(QStringLiteral("1 line could not be read: line %1.").arg(skipped.first));
    else if (skipped.count > 1)
        warnings.append(QStringLiteral("%1 lines could not be read; the first at line %2.")
                            .arg(skipped.count)
                            .arg(skipped.first));
    CGedNode *head = root->FindChild(GedTag::HEAD);
    if (!head)
        return QStringLiteral("Missing GEDCOM header");
    // Only an 8-bit file whose header names no character set is read by
    // what its bytes look like.
    const bool utf8Only = facts.lowLevelEncoding.isEmpty() && !head->FindChild(GedTag::CHAR)
                          && holdsOnlyUtf8(bytes.constData() + start, bytes.size() - start);
    // Everything from here on works on the nodes; for a large file the bytes
    // are a good share of the peak memory.
    bytes = QByteArray();

    // The root holds no value of its own: keeping its children's is keeping
    // the tree's.
    const CGedNodeList &children = root->Children();
    forTopLevelRanges(root, parts, [&children](int from, int to) {
        for (int i = from; i < to; ++i)
            children.at(i)->KeepRawValues();
    });
    return settleCharacterSet(root, head, utf8Only, facts, warnings, parts);
}
