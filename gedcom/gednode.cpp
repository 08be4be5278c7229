#include "gedcom/gednode.h"

#include "foundation/cmnasan.h"
#include "gedcom/gedtags.h"

#include <QByteArray>
#include <QtGlobal>
#include <QHash>
#include <QTextCodec>

#include <atomic>
#include <mutex>
#include <new>
#include <vector>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

// Everything a node needs only when it has an xref, CONT lines or CONC
// pieces, a raw first line that cannot be made from the decoded one, or a tag
// beyond the table of tags. The join lists are empty while no line has a CONC
// piece, else they run parallel to the value lines (one per line, first line
// included, empty for a line without CONC).
struct CGedNode::CExtra
{
    QString xref;
    QString rawXref; // as read, before decoding (set by KeepRawValues)
    QVector<QString> lines;    // value lines from the second on
    QVector<QVector<int>> joins;
    QVector<QString> rawLines; // raw value lines from the second on
    QVector<QVector<int>> rawJoins;
    QString rawFirst; // the raw first line when m_rawApart
    QString tag;      // when the table of tags had no number left
};

// Reused across a whole DecodeValues walk so that lines are turned into bytes
// without an allocation each.
// Reused across a whole DecodeValues walk: the byte buffer saves an
// allocation per line, and the cache decodes each shared value string once
// (the parser hands out one string per distinct value), so equal values stay
// one string after decoding too. The cache holds the raw string as well,
// which keeps its address from being reused while the walk runs.
struct CGedNode::CDecodeScratch
{
    struct CDecoded
    {
        QString raw;
        QString decoded;
        int replaced; // characters the codec could not read
        quint8 rawCodec; // see SetDecodedFirstLine
    };
    QByteArray bytes;
    QHash<const QChar *, CDecoded> decoded;
    int replaced = 0;
    quint8 rawCodec = 0; // the codec's number in the list of raw codecs, 0 if none
};

namespace {
// The table of tags. Numbers are handed out under the lock; names are read
// without it from chunks that, once made, never move. A thread reads only
// numbers that reached it through a lock or a thread's start or end, which
// also carry the name written before.
const int kTagChunkBits = 8;
const int kTagChunkSize = 1 << kTagChunkBits;
std::atomic<const QString *> g_tagChunks[(kGedTagUnnumbered + kTagChunkSize) / kTagChunkSize];

std::mutex &tagMutex()
{
    static std::mutex *const mutex = new std::mutex;
    return *mutex;
}

// Codecs whose encoding gives raw lines back from decoded ones, numbered
// from 1 so that a node keeps a byte instead of the line.
const int kRawCodecs = 255;
std::atomic<QTextCodec *> g_rawCodecs[kRawCodecs + 1];

quint8 rawCodecNumber(QTextCodec *codec)
{
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    for (int i = 1; i <= kRawCodecs; ++i) {
        QTextCodec *known = g_rawCodecs[i].load(std::memory_order_acquire);
        if (known == codec)
            return quint8(i);
        if (!known) {
            g_rawCodecs[i].store(codec, std::memory_order_release);
            return quint8(i);
        }
    }
    return 0;
}

const QVector<int> &noJoins()
{
    static const QVector<int> none;
    return none;
}

const QString &noLine()
{
    static const QString none;
    return none;
}

// Lines of printable ASCII decode to themselves in a codec that passes ASCII
// through; skipping them keeps the raw and decoded lines sharing one string.
bool isPlainAscii(const QString &line)
{
    for (const QChar ch : line) {
        const ushort c = ch.unicode();
        if ((c < 0x20 && c != '\t') || c > 0x7E)
            return false;
    }
    return true;
}

// True when the codec reads printable ASCII bytes as themselves (UTF-8, the
// 8-bit sets, ANSEL); false for UTF-16 and shifting encodings. Probed in both
// orders so a sequence that would switch a stateful codec shows up.
bool passesAsciiThrough(const QTextCodec *codec)
{
    QByteArray probe;
    for (int c = 0x20; c < 0x7F; ++c)
        probe.append(char(c));
    for (int c = 0x7E; c >= 0x20; --c)
        probe.append(char(c));
    const QString decoded = codec->toUnicode(probe);
    if (decoded.size() != probe.size())
        return false;
    for (int i = 0; i < probe.size(); ++i)
        if (decoded.at(i).unicode() != uchar(probe.at(i)))
            return false;
    return true;
}

void toLowBytes(const QString &text, int from, int to, QByteArray &bytes)
{
    bytes.resize(to - from);
    char *out = bytes.data();
    const QChar *in = text.constData();
    for (int i = from; i < to; ++i)
        *out++ = char(in[i].unicode() & 0xFF);
}

// How many characters of bytes the codec could not read. Asked only when the
// text holds a replacement character: a codec reports what it replaced only
// through a converter state, and one that carries an unfinished sequence to
// the next call would keep it back.
int replacedCount(QTextCodec *codec, const QByteArray &bytes, int length, const QString &decoded)
{
    if (!decoded.contains(QChar(QChar::ReplacementCharacter)))
        return 0;
    QTextCodec::ConverterState state;
    codec->toUnicode(bytes.constData(), length, &state);
    return state.invalidChars + (state.remainingChars > 0 ? 1 : 0);
}

// The span of a value that the model reads as a pointer: the trimmed value
// between its at signs, or false.
bool pointerSpan(const QString &line, int *first, int *last)
{
    int from = 0;
    int to = line.size();
    while (from < to && line.at(from).isSpace())
        ++from;
    while (to > from && line.at(to - 1).isSpace())
        --to;
    if (to - from <= 2 || line.at(from) != QLatin1Char('@') || line.at(to - 1) != QLatin1Char('@'))
        return false;
    *first = from + 1;
    *last = to - 1;
    return true;
}

// An id read as bytes, decoded so that different bytes never give one id:
// the decoded text when it gives the bytes back exactly, else the bytes
// with each one beyond ASCII written as U+FFFD and two hex digits. No
// decoded id holds U+FFFD, so the two forms never meet. A record's id and
// every pointer to it go through here alike.
QString decodeId(QTextCodec *codec, const QString &id, QByteArray &bytes)
{
    toLowBytes(id, 0, id.size(), bytes);
    const QString decoded = codec->toUnicode(bytes.constData(), bytes.size());
    if (!decoded.contains(QChar(QChar::ReplacementCharacter)) && codec->fromUnicode(decoded) == bytes)
        return decoded;
    QString escaped;
    escaped.reserve(3 * bytes.size());
    for (const char byte : qAsConst(bytes)) {
        const uchar code = uchar(byte);
        if (code < 0x80) {
            escaped += QLatin1Char(char(code));
        } else {
            escaped += QChar(QChar::ReplacementCharacter);
            escaped += QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return escaped;
}

// Decodes one value line in place; joins are the CONC positions (possibly
// empty) and are moved to the decoded text. A whole value that the model
// reads as a pointer has its id decoded as ids are. Returns how many
// characters the codec could not read.
int decodeLine(QTextCodec *codec, QString &line, QVector<int> *joins, QByteArray &bytes)
{
    int first = 0;
    int last = 0;
    if ((!joins || joins->isEmpty()) && pointerSpan(line, &first, &last)) {
        QString decoded = line;
        decoded.replace(first, last - first, decodeId(codec, line.mid(first, last - first), bytes));
        line = decoded;
        return 0;
    }

    const int length = line.size();
    toLowBytes(line, 0, length, bytes);
    QString decoded = codec->toUnicode(bytes.constData(), length);
    const int replaced = replacedCount(codec, bytes, length, decoded);

    if (joins && !joins->isEmpty()) {
        // Feed the pieces to one stateful decoder; what it has produced when
        // a piece begins is that piece's position in the decoded line. A
        // character split by the boundary is produced with the later piece.
        QTextCodec::ConverterState state;
        QVector<int> moved;
        moved.reserve(joins->size());
        int start = 0;
        int produced = 0;
        for (int position : qAsConst(*joins)) {
            const int end = qBound(start, position, length);
            produced += codec->toUnicode(bytes.constData() + start, end - start, &state).size();
            moved.append(qMin(produced, decoded.size()));
            start = end;
        }
        *joins = moved;
    }
    if (decoded != line)
        line = decoded;
    return replaced;
}
} // namespace

namespace {
// Hands out node-sized slots from 2 MB blocks and keeps freed slots for
// reuse; the blocks are never given back, so a closed file's nodes serve the
// next file. Where the system allows, the blocks use huge pages, which spares
// the many small page faults of first touching the memory of a large tree.
//
// A large file is parsed on several threads at once, so each thread carves
// its slots from a block of its own and keeps the slots it frees in batches
// of its own; the shared lists are locked only to hand over a whole block or
// a whole batch. A node may be freed on another thread than the one that
// made it.
//
// The sanitizer builds use this same pool, so what they test is what ships.
// Every byte of a block that is not a live node is kept poisoned for
// AddressSanitizer: a node used after its delete, or memory past the last
// node handed out, is reported as it would be for a heap block. A node that
// is never deleted is no leak to LeakSanitizer, though: its block stays
// reachable from the pool.
class CNodePool
{
public:
    explicit CNodePool(std::size_t slotSize)
        : m_slotSize((slotSize + alignof(CGedNode) - 1) / alignof(CGedNode) * alignof(CGedNode))
    {
    }

    void *Allocate(std::size_t size)
    {
        if (size > m_slotSize)
            return ::operator new(size);
        CThreadCache &cache = threadCache();
        if (!cache.free.head && cache.room.end - cache.room.cursor < std::ptrdiff_t(m_slotSize)
            && !TakeBatch(cache.free))
            TakeRoom(cache.room);
        if (FreeSlot *slot = cache.free.head) {
            CmnAsanUnpoison(slot, m_slotSize);
            cache.free.head = slot->next;
            --cache.free.count;
            return slot;
        }
        void *slot = cache.room.cursor;
        cache.room.cursor += m_slotSize;
        CmnAsanUnpoison(slot, m_slotSize);
        return slot;
    }

    void Free(void *pointer, std::size_t size)
    {
        if (!pointer)
            return;
        if (size > m_slotSize) {
            ::operator delete(pointer);
            return;
        }
        CThreadCache &cache = threadCache();
        auto *slot = static_cast<FreeSlot *>(pointer);
        slot->next = cache.free.head;
        cache.free.head = slot;
        ++cache.free.count;
        CmnAsanPoison(slot, m_slotSize);
        if (cache.free.count >= kBatchSlots) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_batches.push_back(cache.free);
            cache.free = CBatch();
        }
    }

private:
    struct FreeSlot
    {
        FreeSlot *next;
    };
    // Freed slots, linked through their first bytes.
    struct CBatch
    {
        FreeSlot *head = nullptr;
        int count = 0;
    };
    // The room left in a block: [cursor, end).
    struct CRoom
    {
        char *cursor = nullptr;
        char *end = nullptr;
    };
    // What one thread holds back from the shared lists. Plain data, so that
    // it stays usable however late in the thread's end a node is freed.
    struct CThreadCache
    {
        CRoom room;
        CBatch free;
        bool handBackAtEnd = false;
    };
    // Hands the cache back to the pool when its thread ends.
    struct CHandBack
    {
        CNodePool *pool;
        CThreadCache *cache;
        ~CHandBack() { pool->HandBack(*cache); }
    };
    static constexpr std::size_t kBlockBytes = 2u << 20;
    static constexpr int kBatchSlots = 4096;

    CThreadCache &threadCache()
    {
        static thread_local CThreadCache cache;
        if (!cache.handBackAtEnd) {
            cache.handBackAtEnd = true;
            static thread_local CHandBack handBack{this, &cache};
            (void)handBack;
        }
        return cache;
    }

    bool TakeBatch(CBatch &free)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_batches.empty())
            return false;
        free = m_batches.back();
        m_batches.pop_back();
        return true;
    }

    // Fresh room for the thread: the unused end of a block another thread
    // gave back, else a new block.
    void TakeRoom(CRoom &room)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (room.end - room.cursor >= std::ptrdiff_t(m_slotSize))
            return;
        if (!m_rooms.empty()) {
            room = m_rooms.back();
            m_rooms.pop_back();
            return;
        }
        // Aligned to its own size so that a block is exactly the huge pages
        // it asks for.
        void *block = ::operator new(kBlockBytes, std::align_val_t(kBlockBytes));
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
        madvise(block, kBlockBytes, MADV_HUGEPAGE); // merely a wish: without huge pages all works the same
#endif
        CmnAsanPoison(block, kBlockBytes);
        m_blocks.push_back(block);
        room.cursor = static_cast<char *>(block);
        room.end = room.cursor + kBlockBytes;
    }

    void HandBack(CThreadCache &cache)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (cache.free.head)
            m_batches.push_back(cache.free);
        if (cache.room.end - cache.room.cursor >= std::ptrdiff_t(m_slotSize))
            m_rooms.push_back(cache.room);
        cache.free = CBatch();
        cache.room = CRoom();
    }

    const std::size_t m_slotSize;
    std::mutex m_mutex;
    std::vector<CBatch> m_batches;
    std::vector<CRoom> m_rooms;
    std::vector<void *> m_blocks;
};

CNodePool &nodePool()
{
    // Never destroyed: nodes may still be deleted while statics go away.
    static CNodePool *const pool = new CNodePool(sizeof(CGedNode));
    return *pool;
}
} // namespace

void *CGedNode::operator new(std::size_t size)
{
    return nodePool().Allocate(size);
}

void CGedNode::operator delete(void *pointer, std::size_t size) noexcept
{
    nodePool().Free(pointer, size);
}

quint16 GedTagNumber(const QString &tag)
{
    if (tag.isEmpty())
        return 0;
    static QHash<QString, quint16> *const numbers = new QHash<QString, quint16>;
    std::lock_guard<std::mutex> lock(tagMutex());
    const auto found = numbers->constFind(tag);
    if (found != numbers->constEnd())
        return *found;
    const int number = numbers->size() + 1;
    if (number >= kGedTagUnnumbered)
        return kGedTagUnnumbered;
    std::atomic<const QString *> &chunk = g_tagChunks[number >> kTagChunkBits];
    QString *names = const_cast<QString *>(chunk.load(std::memory_order_relaxed));
    if (!names) {
        names = new QString[kTagChunkSize];
        chunk.store(names, std::memory_order_release);
    }
    names[number & (kTagChunkSize - 1)] = tag;
    numbers->insert(tag, quint16(number));
    return quint16(number);
}

const QString &GedTagName(quint16 number)
{
    const QString *names = g_tagChunks[number >> kTagChunkBits].load(std::memory_order_acquire);
    return names ? names[number & (kTagChunkSize - 1)] : noLine();
}

CGedNode::CGedNode()
    : m_hasValue(false), m_hasRaw(false), m_rawApart(false), m_used(false), m_nonStandard(false),
      m_valueNeedsTrim(false)
{
}

CGedNode::CGedNode(const QString &tag)
    : CGedNode()
{
    SetTag(tag, GedTagNumber(tag));
}

CGedNode::CGedNode(const QString &tag, const QString &xref, const QString &value)
    : CGedNode(tag, GedTagNumber(tag), xref, value)
{
}

CGedNode::CGedNode(const QString &tag, quint16 tagNumber, const QString &xref, const QString &value)
    : CGedNode()
{
    SetTag(tag, tagNumber);
    m_value = value;
    m_hasValue = true;
    NoteFirstLineChanged();
    if (!xref.isEmpty())
        Extra().xref = xref;
}

void CGedNode::SetTag(const QString &tag, quint16 number)
{
    m_tag = number;
    if (number == kGedTagUnnumbered)
        Extra().tag = tag;
}

const QString &CGedNode::UnnumberedTag() const
{
    return m_extra->tag;
}

const QString &CGedNode::Xref() const
{
    return m_extra ? m_extra->xref : noLine();
}

const QString &CGedNode::RawXref() const
{
    return m_extra ? m_extra->rawXref : noLine();
}

CGedNode::~CGedNode()
{
    qDeleteAll(m_children);
}

CGedNode::CExtra &CGedNode::Extra()
{
    if (!m_extra)
        m_extra.reset(new CExtra);
    return *m_extra;
}

int CGedNode::ValueLineCount() const
{
    if (!m_hasValue)
        return 0;
    return 1 + (m_extra ? m_extra->lines.size() : 0);
}

const QString &CGedNode::ValueLine(int index) const
{
    if (index == 0)
        return m_hasValue ? m_value : noLine();
    if (m_extra && index > 0 && index <= m_extra->lines.size())
        return m_extra->lines.at(index - 1);
    return noLine();
}

QStringList CGedNode::ValueLines() const
{
    QStringList lines;
    const int count = ValueLineCount();
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(ValueLine(i));
    return lines;
}

const QVector<int> &CGedNode::JoinPositions(int index) const
{
    if (m_extra && index >= 0 && index < m_extra->joins.size())
        return m_extra->joins.at(index);
    return noJoins();
}

int CGedNode::RawValueLineCount() const
{
    if (!m_hasRaw)
        return 0;
    return 1 + (m_extra ? m_extra->rawLines.size() : 0);
}

QString CGedNode::RawValueLine(int index) const
{
    if (index == 0) {
        if (!m_hasRaw)
            return QString();
        if (m_rawApart)
            return m_extra->rawFirst;
        if (m_rawCodec)
            return QString::fromLatin1(g_rawCodecs[m_rawCodec].load(std::memory_order_acquire)->fromUnicode(m_value));
        return m_value;
    }
    if (m_extra && index > 0 && index <= m_extra->rawLines.size())
        return m_extra->rawLines.at(index - 1);
    return QString();
}

void CGedNode::KeepRawFirstLine()
{
    if (!m_hasRaw || m_rawApart)
        return;
    QString raw = RawValueLine(0);
    Extra().rawFirst = std::move(raw);
    m_rawApart = true;
    m_rawCodec = 0;
}

void CGedNode::SetDecodedFirstLine(const QString &decoded, quint8 rawCodec)
{
    if (m_hasRaw && !m_rawApart && !m_rawCodec) {
        if (rawCodec)
            m_rawCodec = rawCodec;
        else
            KeepRawFirstLine();
    } else {
        KeepRawFirstLine();
    }
    m_value = decoded;
    NoteFirstLineChanged();
}

QStringList CGedNode::RawValueLines() const
{
    QStringList lines;
    const int count = RawValueLineCount();
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(RawValueLine(i));
    return lines;
}

const QVector<int> &CGedNode::RawJoinPositions(int index) const
{
    if (m_extra && index >= 0 && index < m_extra->rawJoins.size())
        return m_extra->rawJoins.at(index);
    return noJoins();
}

void CGedNode::AddValue(const QString &text, bool join)
{
    if (!join || !m_hasValue) {
        // A new line: the text itself for CONT, an empty line to join to for
        // a CONC that arrives before the node has any value line.
        const QString &first = join ? noLine() : text;
        if (!m_hasValue) {
            KeepRawFirstLine();
            m_value = first;
            m_hasValue = true;
            NoteFirstLineChanged();
        } else {
            CExtra &extra = Extra();
            extra.lines.append(first);
            if (!extra.joins.isEmpty())
                extra.joins.append(QVector<int>());
        }
        if (!join)
            return;
    }
    CExtra &extra = Extra();
    if (extra.joins.isEmpty())
        extra.joins.resize(ValueLineCount());
    const bool firstLine = extra.lines.isEmpty();
    if (firstLine)
        KeepRawFirstLine();
    QString &last = firstLine ? m_value : extra.lines.last();
    extra.joins.last().append(last.size());
    last += text;
    if (firstLine)
        NoteFirstLineChanged();
}

void CGedNode::AddChild(CGedNode *child)
{
    m_children.append(child);
}

void CGedNode::AddChildren(CGedNode *const *children, int count)
{
    if (count <= 0)
        return;
    m_children.reserve(m_children.size() + count);
    for (int i = 0; i < count; ++i)
        m_children.append(children[i]);
}

CGedNodeList CGedNode::ChildrenWithTag(const QString &tag) const
{
    return NodesWithTag(m_children, tag);
}

CGedNode *CGedNode::FindChild(const QString &tag) const
{
    return FindNodeByTag(m_children, tag);
}


QString CGedNode::Value() const
{
    if (!m_hasValue)
        return QString();
    return m_valueNeedsTrim ? m_value.trimmed() : m_value;
}

void CGedNode::SetUsed(bool used, bool recursive)
{
    m_used = used;
    if (recursive)
        for (CGedNode *child : qAsConst(m_children))
            child->SetUsed(used, true);
}

void CGedNode::MarkNonStandardTags(bool inherited)
{
    m_nonStandard = (!inherited && m_tag != 0) ? !GedTag::IsStandard(Tag()) : inherited;
    for (CGedNode *child : qAsConst(m_children))
        child->MarkNonStandardTags(m_nonStandard);
}

void CGedNode::KeepRawValues()
{
    // The first raw line is the value line itself until decoding changes
    // it; the rest are plain copies, shared until decoding changes a line.
    m_hasRaw = m_hasValue;
    m_rawApart = false;
    m_rawCodec = 0;
    if (m_extra) {
        // A line joined from CONC pieces grew piece by piece and holds room
        // it will not use again; a file's notes are a good share of it.
        for (int i = 0; i < m_extra->joins.size(); ++i) {
            if (m_extra->joins.at(i).isEmpty())
                continue;
            if (i == 0)
                m_value.squeeze();
            else
                m_extra->lines[i - 1].squeeze();
        }
        m_extra->rawFirst.clear();
        m_extra->rawXref = m_extra->xref;
        m_extra->rawLines = m_extra->lines;
        m_extra->rawJoins = m_extra->joins;
    }
    for (CGedNode *child : qAsConst(m_children))
        child->KeepRawValues();
}

int CGedNode::DecodeValues(QTextCodec *codec)
{
    if (!codec)
        return 0;
    CDecodeScratch scratch;
    scratch.rawCodec = rawCodecNumber(codec);
    DecodeTree(codec, passesAsciiThrough(codec), scratch);
    return scratch.replaced;
}

void CGedNode::DecodeTree(QTextCodec *codec, bool asciiTransparent, CDecodeScratch &scratch)
{
    const auto needsDecoding = [asciiTransparent](const QString &line) {
        return !line.isEmpty() && !(asciiTransparent && isPlainAscii(line));
    };
    if (m_extra && needsDecoding(m_extra->xref))
        m_extra->xref = decodeId(codec, m_extra->xref, scratch.bytes);
    // The raw line can be made from the decoded one when encoding gives
    // the bytes back exactly.
    const auto rawCodecFor = [codec, &scratch](const QString &raw, const QString &decoded) {
        return scratch.rawCodec && QString::fromLatin1(codec->fromUnicode(decoded)) == raw ? scratch.rawCodec
                                                                                           : quint8(0);
    };
    if (m_hasValue) {
        if (m_extra && (!m_extra->lines.isEmpty() || !m_extra->joins.isEmpty())) {
            const int count = ValueLineCount();
            for (int i = 0; i < count; ++i) {
                const QString &current = i == 0 ? m_value : qAsConst(m_extra->lines).at(i - 1);
                if (!needsDecoding(current))
                    continue;
                QVector<int> *joins = m_extra->joins.isEmpty() ? nullptr : &m_extra->joins[i];
                if (i > 0) {
                    scratch.replaced += decodeLine(codec, m_extra->lines[i - 1], joins, scratch.bytes);
                    continue;
                }
                QString line = m_value;
                scratch.replaced += decodeLine(codec, line, joins, scratch.bytes);
                if (!line.isSharedWith(m_value))
                    SetDecodedFirstLine(line, rawCodecFor(m_value, line));
            }
        } else if (needsDecoding(m_value)) {
            auto cached = scratch.decoded.find(m_value.constData());
            if (cached == scratch.decoded.end()) {
                const QString raw = m_value;
                QString line = raw;
                const int replaced = decodeLine(codec, line, nullptr, scratch.bytes);
                cached = scratch.decoded.insert(
                    raw.constData(), CDecodeScratch::CDecoded{raw, line, replaced, rawCodecFor(raw, line)});
            }
            if (!cached->decoded.isSharedWith(m_value))
                SetDecodedFirstLine(cached->decoded, cached->rawCodec);
            scratch.replaced += cached->replaced;
        }
    }
    for (CGedNode *child : qAsConst(m_children))
        child->DecodeTree(codec, asciiTransparent, scratch);
}

CGedNode *FindNodeByTag(const CGedNodeList &list, const QString &tag)
{
    for (CGedNode *node : list)
        if (GedSameTag(node->Tag(), tag))
            return node;
    return nullptr;
}

CGedNodeList NodesWithTag(const CGedNodeList &list, const QString &tag)
{
    CGedNodeList found;
    for (CGedNode *node : list)
        if (GedSameTag(node->Tag(), tag))
            found.append(node);
    return found;
}

CGedNodeList NodesWithTagIn(const CGedNodeList &list, const QStringList &tags)
{
    CGedNodeList found;
    for (CGedNode *node : list)
        if (tags.contains(node->Tag()))
            found.append(node);
    return found;
}

void RemoveNodes(CGedNodeList &list, const CGedNodeList &removed)
{
    for (CGedNode *node : removed)
        list.removeOne(node);
}
