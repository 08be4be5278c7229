/*
 * Keeps one shared string per distinct text in a hash table. Both forms of Intern, and Add, end in
 * Lookup, which makes room first, then probes from the slot the hash selects until it meets the
 * text or a free slot, which it fills. Grow and Reserve enlarge the table through Rehash, which
 * places the entries anew by their stored hashes. The capacity has to stay a power of two, because
 * the slot is found by masking the hash with capacity - 1.
 */
#include "gedcom/gedstringpool.h"

#include "foundation/cmnhugeheap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

// Open addressing with linear probing; the table is kept at most half full.
struct CGedStringPool::CSlot
{
    QString text; // null when the slot is free
    uint hash = 0;
    int number = -1;
};

namespace {
// Letters outside a to z keep their code, so texts that differ in the case of an accented letter
// stay distinct.
inline ushort foldAscii(ushort c)
{
    return (c >= 'a' && c <= 'z') ? ushort(c - ('a' - 'A')) : c;
}

// Folding (tags, a few characters): FNV-1a over the folded form. Otherwise
// four UTF-16 units at a time, since values run to dozens of characters.
inline uint textHash(const QChar *data, int size, bool fold)
{
    if (fold) {
        uint hash = 2166136261u;
        for (int i = 0; i < size; ++i)
            hash = (hash ^ foldAscii(data[i].unicode())) * 16777619u;
        return hash;
    }
    quint64 hash = quint64(size) * 0x9E3779B97F4A7C15ull;
    int i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 word;
        // Copied rather than read through a cast pointer, since QChar data need not be aligned for
        // a 64-bit read.
        std::memcpy(&word, data + i, sizeof word);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        // Brings high bits down, as the table's mask looks at the low bits alone.
        hash ^= hash >> 29;
    }
    for (; i < size; ++i)
        hash = (hash ^ data[i].unicode()) * 0xC4CEB9FE1A85EC53ull;
    hash ^= hash >> 32;
    return uint(hash);
}

// With fold set only the incoming text is folded; the stored one is compared as it stands and must
// already be upper case. This also binds strings passed to Add.
inline bool sameText(const QString &stored, const QChar *data, int size, bool fold)
{
    if (stored.size() != size)
        return false;
    const QChar *s = stored.constData();
    if (!fold)
        return std::equal(s, s + size, data);
    for (int i = 0; i < size; ++i)
        if (s[i].unicode() != foldAscii(data[i].unicode()))
            return false;
    return true;
}
} // namespace

CGedStringPool::CGedStringPool(bool upperCase)
    : m_upperCase(upperCase)
{
}

namespace {
// The table of a large file runs to megabytes, nearly all of it touched at
// once; its memory asks for huge pages before it is first written.
template <class Slot>
Slot *newSlots(int count)
{
    const std::size_t bytes = sizeof(Slot) * std::size_t(count);
    void *memory = ::operator new(bytes);
    CmnAdviseHugeBlock(memory, bytes);
    Slot *table = static_cast<Slot *>(memory);
    // The slots' member initialisers give a null text and number -1, so the new table starts out
    // entirely free.
    std::uninitialized_default_construct_n(table, count);
    return table;
}

// The counterpart of newSlots: the memory came from a plain operator new, so the slots are
// destroyed by hand before it is released.
template <class Slot>
void deleteSlots(Slot *table, int count)
{
    if (!table)
        return;
    std::destroy_n(table, count);
    ::operator delete(table);
}
} // namespace

CGedStringPool::~CGedStringPool()
{
    deleteSlots(m_slots, m_capacity);
}

void CGedStringPool::Clear()
{
    deleteSlots(m_slots, m_capacity);
    m_slots = nullptr;
    m_capacity = 0;
    m_count = 0;
}

void CGedStringPool::Reserve(int count)
{
    // The table is kept at most half full and its size a power of two.
    int capacity = m_capacity ? m_capacity : 256;
    // For 1000 strings, 256 doubles to 2048, the first size whose half (1024) is enough. A smaller
    // request never shrinks the table.
    while (capacity / 2 < count && capacity < (1 << 29))
        capacity *= 2;
    if (capacity > m_capacity)
        Rehash(capacity);
}

void CGedStringPool::Grow()
{
    Rehash(m_capacity ? m_capacity * 2 : 256);
}

void CGedStringPool::Rehash(int capacity)
{
    CSlot *old = m_slots;
    const int oldCapacity = m_capacity;
    m_capacity = capacity;
    m_slots = newSlots<CSlot>(m_capacity);
    const uint mask = uint(m_capacity - 1);
    for (int i = 0; i < oldCapacity; ++i) {
        if (old[i].text.isNull())
            continue;
        // The entries are known to be distinct, so a free slot is sought without comparing texts.
        uint at = old[i].hash & mask;
        while (!m_slots[at].text.isNull())
            at = (at + 1) & mask;
        m_slots[at].text = std::move(old[i].text);
        m_slots[at].hash = old[i].hash;
        m_slots[at].number = old[i].number;
    }
    deleteSlots(old, oldCapacity);
}

QString CGedStringPool::Intern(QStringView text)
{
    return Lookup(text, nullptr, nullptr);
}

QString CGedStringPool::Intern(QStringView text, int **number)
{
    return Lookup(text, nullptr, number);
}

QString CGedStringPool::Lookup(QStringView text, const QString *existing, int **number)
{
    const QChar *data = text.data();
    const int size = int(text.size());
    // An empty text cannot be stored, as a null string marks a free slot; number is left
    // untouched.
    if (size == 0)
        return QString();
    // Done before the slot is computed, since growing changes the mask. A table of 256 holds 128
    // strings, and the next call doubles it, even for a text already present. The free half
    // ensures that the probe below ends.
    if ((m_count + 1) * 2 > m_capacity)
        Grow();

    const uint hash = textHash(data, size, m_upperCase);
    const uint mask = uint(m_capacity - 1);
    uint at = hash & mask;
    while (!m_slots[at].text.isNull()) {
        if (m_slots[at].hash == hash && sameText(m_slots[at].text, data, size, m_upperCase)) {
            if (number)
                *number = &m_slots[at].number;
            return m_slots[at].text;
        }
        at = (at + 1) & mask;
    }
    QString stored;
    if (existing) {
        stored = *existing;
    } else if (m_upperCase) {
        stored.resize(size);
        QChar *out = stored.data();
        for (int i = 0; i < size; ++i)
            out[i] = QChar(foldAscii(data[i].unicode()));
    } else {
        stored = text.toString();
    }
    m_slots[at].text = stored;
    m_slots[at].hash = hash;
    if (number)
        *number = &m_slots[at].number;
    ++m_count;
    return stored;
}
