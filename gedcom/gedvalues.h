#pragma once
// What every GEDCOM structure value shares: the cross-reference reader, the
// field holders pairing a parsed value with its source line, the owning
// containers that deep-copy structures, the claiming helpers, the tag lists
// and the list builders.
#include "gedcom/geddatevalue.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>

class CGedNode;
// The structures' walks into a marker set (WalkStructures) and collections of
// their own attachments (CollectAttachments) have their bodies with the page
// framework, in pages/.
class CGedDocument;
class CGedMarkerSet;
struct CGedPathElement;

// Record kinds as bits: a record's type, and the kinds a cross-reference may
// name (masks combine them).
namespace GedRecType {
constexpr int Head = 1;
constexpr int Fam = 2;
constexpr int Indi = 4;
constexpr int Note = 8;
constexpr int Sour = 16;
constexpr int Obje = 32;
constexpr int Repo = 64;
constexpr int Subm = 128;
constexpr int Subn = 256;
} // namespace GedRecType

// A cross-reference id (without the at signs) and the record types it may name.
class CGedXref
{
public:
    CGedXref() = default;
    CGedXref(const QString &theId, int theMask) : id(theId), mask(theMask) {}

    // "@I1@" gives id "I1" with the mask; anything else gives an empty id and
    // mask 0, so the caller reads the structure in its inline form.
    CGedXref &Parse(const QString &value, int mask);
    bool IsEmpty() const { return id.isEmpty(); }

    QString id;
    int mask = 0;
};

// ---- Node access shared by the structure parsers -------------------------

// The node's tag.
QString GedNodeTag(const CGedNode *node);
// The node's first value line, trimmed; empty when there is none.
QString GedNodeValue(const CGedNode *node);
// The node's first value line as stored (not trimmed); empty when none.
QString GedFirstValueLine(const CGedNode *node);
// All value lines of the node, as stored.
QStringList GedNodeLines(const CGedNode *node);
// A copy of the node's child list.
QList<CGedNode *> GedNodeChildren(const CGedNode *node);
// The first child with the tag, or null.
CGedNode *GedNodeChild(const CGedNode *node, const QString &tag);
// Trailing white space off every line, empty lines at both ends dropped.
QStringList GedTidyLines(const QStringList &lines);
// A node's value lines, tidied.
QStringList GedNodeTidiedLines(const CGedNode *node);

// Removes and returns the first node with the tag (null when there is none);
// later nodes with the same tag stay where they are.
CGedNode *GedTakeFirst(QList<CGedNode *> &nodes, const QString &tag);
// Removes and returns every node with the tag, in order.
QList<CGedNode *> GedTakeAll(QList<CGedNode *> &nodes, const QString &tag);
// Removes and returns every node whose tag is in the list, in node order.
QList<CGedNode *> GedTakeAllIn(QList<CGedNode *> &nodes, const QStringList &tags);

// Pieces of the signatures that group equal attachments. Two different
// attachments must never share a signature, so a composite signature is a run
// of fields, each with backslash and ";" escaped by a backslash and ended by
// ";" (no field can run into the next), and a text keeps its line breaks.
QString GedSignatureField(const QString &text);
QString GedSignatureLines(const QStringList &lines);

// ---- Field holders: a value and the line it came from --------------------

class CGedValue
{
public:
    CGedValue() = default;
    CGedValue(const QString &theValue, CGedNode *theNode) : value(theValue), node(theNode) {}
    explicit CGedValue(CGedNode *node);

    QString value;
    CGedNode *node = nullptr;
};

class CGedLinesValue
{
public:
    CGedLinesValue() = default;
    CGedLinesValue(const QStringList &theValue, CGedNode *theNode) : value(theValue), node(theNode) {}
    explicit CGedLinesValue(CGedNode *node);

    QStringList value;
    CGedNode *node = nullptr;
};

class CGedRecordLink
{
public:
    CGedRecordLink() = default;
    CGedRecordLink(const CGedXref &theValue, CGedNode *theNode) : value(theValue), node(theNode) {}
    CGedRecordLink(CGedNode *node, int mask);

    QString Signature() const { return value.id; }

    CGedXref value;
    CGedNode *node = nullptr;
};

class CGedDateField
{
public:
    CGedDateField() = default;
    CGedDateField(const CGedDateValue &theValue, CGedNode *theNode) : value(theValue), node(theNode) {}
    explicit CGedDateField(CGedNode *node);

    CGedDateValue value;
    CGedNode *node = nullptr;
};

class CGedExactDateField
{
public:
    CGedExactDateField() = default;
    CGedExactDateField(const CGedExactDate &theValue, CGedNode *theNode) : value(theValue), node(theNode) {}
    explicit CGedExactDateField(CGedNode *node);

    CGedExactDate value;
    CGedNode *node = nullptr;
};

class CGedAgeField
{
public:
    CGedAgeField() = default;
    CGedAgeField(const CGedAge &theValue, CGedNode *theNode) : value(theValue), node(theNode) {}
    explicit CGedAgeField(CGedNode *node);

    CGedAge value;
    CGedNode *node = nullptr;
};

class CGedTimeField
{
public:
    CGedTimeField() = default;
    CGedTimeField(const CGedTime &theValue, CGedNode *theNode) : value(theValue), node(theNode) {}
    explicit CGedTimeField(CGedNode *node);

    CGedTime value;
    CGedNode *node = nullptr;
};

// Holder of a structure read from its own line (a record's CHAN, an event's
// PLAC): T must be constructible from the node.
//   using CGedChangeDateField = TGedStructField<CGedChangeDate>;
//   using CGedPlaceField = TGedStructField<CGedPlace>;
template <class T>
class TGedStructField
{
public:
    TGedStructField() = default;
    TGedStructField(const T &theValue, CGedNode *theNode) : value(theValue), node(theNode) {}
    explicit TGedStructField(CGedNode *theNode) : value(theNode), node(theNode) {}

    T value;
    CGedNode *node = nullptr;
};

// ---- Owning containers ----------------------------------------------------

// One optional heap value owned by its holder; copies are deep.
template <class T>
class TGedOwnedPtr
{
public:
    TGedOwnedPtr() = default;
    explicit TGedOwnedPtr(T *value) : m_value(value) {}
    TGedOwnedPtr(const TGedOwnedPtr &other) : m_value(other.m_value ? new T(*other.m_value) : nullptr) {}
    TGedOwnedPtr(TGedOwnedPtr &&other) noexcept : m_value(std::exchange(other.m_value, nullptr)) {}
    ~TGedOwnedPtr() { delete m_value; }

    TGedOwnedPtr &operator=(const TGedOwnedPtr &other)
    {
        if (this != &other)
            reset(other.m_value ? new T(*other.m_value) : nullptr);
        return *this;
    }
    TGedOwnedPtr &operator=(TGedOwnedPtr &&other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.m_value, nullptr));
        return *this;
    }

    T *data() const { return m_value; }
    T *operator->() const { return m_value; }
    T &operator*() const { return *m_value; }
    bool isNull() const { return m_value == nullptr; }
    explicit operator bool() const { return m_value != nullptr; }

    // Takes ownership of the value and frees the one held before.
    void reset(T *value = nullptr)
    {
        T *old = m_value;
        m_value = value;
        delete old;
    }
    // Gives up ownership.
    T *take() { return std::exchange(m_value, nullptr); }

private:
    T *m_value = nullptr;
};

// Claims the first child with the tag into a holder constructed from the node.
template <class H>
CGedNode *GedClaim(TGedOwnedPtr<H> &field, QList<CGedNode *> &nodes, const QString &tag)
{
    CGedNode *node = GedTakeFirst(nodes, tag);
    if (node)
        field.reset(new H(node));
    return node;
}

// Claims the first child with the tag as a record link with the mask.
CGedNode *GedClaimLink(TGedOwnedPtr<CGedRecordLink> &field, QList<CGedNode *> &nodes, const QString &tag,
                       int mask);

// Built-in tag lists; each is split once, on first use.
const QStringList &InitAssociationTags();
const QStringList &InitChildFamilyLinkTags();
const QStringList &InitFamilyEventTags();
const QStringList &InitIndiAttributeTags();
const QStringList &InitIndiEventTags();
const QStringList &InitLdsOrdinanceTags();
const QStringList &InitLdsSealingTags();
const QStringList &InitDummyTags();
const QStringList &InitMultimediaLinkTags();
const QStringList &InitNoteStructureTags();
const QStringList &InitPersonalNameTags();
const QStringList &InitSourceCitationTags();
const QStringList &InitSourceDataEventTags();
const QStringList &InitRepositoryCitationTags();
const QStringList &InitSpouseFamilyLinkTags();
const QStringList &InitUserReferenceTags();

// An ordered list of owned elements, each paired with the line it was read
// from (null for elements the program made). Copies are deep and name the
// same lines; nodes are never owned.
template <class T>
class TGedOwnedList
{
public:
    using Pair = QPair<T *, CGedNode *>;

    class const_iterator
    {
    public:
        explicit const_iterator(typename QVector<Pair>::const_iterator it) : m_it(it) {}
        const T &operator*() const { return *m_it->first; }
        const T *operator->() const { return m_it->first; }
        const_iterator &operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator!=(const const_iterator &other) const { return m_it != other.m_it; }
        bool operator==(const const_iterator &other) const { return m_it == other.m_it; }

    private:
        typename QVector<Pair>::const_iterator m_it;
    };

    TGedOwnedList() = default;
    TGedOwnedList(const TGedOwnedList &other) { CopyFrom(other); }
    TGedOwnedList(TGedOwnedList &&other) noexcept : m_items(std::move(other.m_items)) { other.m_items.clear(); }
    ~TGedOwnedList() { clear(); }

    TGedOwnedList &operator=(const TGedOwnedList &other)
    {
        if (this != &other) {
            clear();
            CopyFrom(other);
        }
        return *this;
    }
    TGedOwnedList &operator=(TGedOwnedList &&other) noexcept
    {
        if (this != &other) {
            clear();
            m_items = std::move(other.m_items);
            other.m_items.clear();
        }
        return *this;
    }

    int count() const { return m_items.size(); }
    int size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const T &at(int i) const { return *m_items.at(i).first; }
    T &operator[](int i) { return *m_items[i].first; }
    const T &operator[](int i) const { return *m_items.at(i).first; }
    CGedNode *nodeAt(int i) const { return m_items.at(i).second; }
    const QVector<Pair> &pairs() const { return m_items; }
    const_iterator begin() const { return const_iterator(m_items.constBegin()); }
    const_iterator end() const { return const_iterator(m_items.constEnd()); }

    // Takes ownership of the element.
    void append(T *element, CGedNode *node) { m_items.append(Pair(element, node)); }
    void clear()
    {
        for (const Pair &pair : qAsConst(m_items))
            delete pair.first;
        m_items.clear();
    }
    // Removes the element at i and gives up its ownership.
    T *takeAt(int i) { return m_items.takeAt(i).first; }

    // Reads every node of the owner's list whose tag is one of the tags into
    // a new element (appended after those held), and removes those nodes from
    // the owner's list. `prepare` runs on each element after it is parsed.
    template <class Prepare>
    TGedOwnedList &ReadTagged(QList<CGedNode *> &nodes, const QStringList &tags, Prepare prepare)
    {
        const QList<CGedNode *> selected = GedTakeAllIn(nodes, tags);
        if (selected.isEmpty())
            return *this;
        m_items.reserve(m_items.size() + selected.size());
        for (CGedNode *node : selected) {
            T *element = new T;
            element->SetFromNode(node);
            prepare(*element);
            append(element, node);
        }
        return *this;
    }
    TGedOwnedList &ReadTagged(QList<CGedNode *> &nodes, const QStringList &tags)
    {
        return ReadTagged(nodes, tags, [](T &) {});
    }

    TGedOwnedList &ReadAssociations(QList<CGedNode *> &nodes) { return ReadTagged(nodes, InitAssociationTags()); }
    TGedOwnedList &ReadChildFamilyLinks(QList<CGedNode *> &nodes)
    {
        return ReadTagged(nodes, InitChildFamilyLinkTags());
    }
    TGedOwnedList &ReadFamilyEvents(QList<CGedNode *> &nodes)
    {
        return ReadTagged(nodes, InitFamilyEventTags(), [](T &e) { e.isFamilyEvent = true; });
    }
    TGedOwnedList &ReadIndiAttributes(QList<CGedNode *> &nodes)
    {
        return ReadTagged(nodes, InitIndiAttributeTags(), [](T &e) { e.isAttribute = true; });
    }
    TGedOwnedList &ReadIndiEvents(QList<CGedNode *> &nodes) { return ReadTagged(nodes, InitIndiEventTags()); }
    TGedOwnedList &ReadLdsOrdinances(QList<CGedNode *> &nodes) { return ReadTagged(nodes, InitLdsOrdinanceTags()); }
    TGedOwnedList &ReadLdsSealings(QList<CGedNode *> &nodes) { return ReadTagged(nodes, InitLdsSealingTags()); }
    TGedOwnedList &ReadMultimediaLinks(QList<CGedNode *> &nodes)
    {
        return ReadTagged(nodes, InitMultimediaLinkTags());
    }
    TGedOwnedList &ReadNoteStructures(QList<CGedNode *> &nodes) { return ReadTagged(nodes, InitNoteStructureTags()); }
    TGedOwnedList &ReadPersonalNames(QList<CGedNode *> &nodes) { return ReadTagged(nodes, InitPersonalNameTags()); }
    TGedOwnedList &ReadSourceCitations(QList<CGedNode *> &nodes)
    {
        return ReadTagged(nodes, InitSourceCitationTags());
    }
    TGedOwnedList &ReadSourceDataEvents(QList<CGedNode *> &nodes)
    {
        return ReadTagged(nodes, InitSourceDataEventTags());
    }
    TGedOwnedList &ReadRepositoryCitations(QList<CGedNode *> &nodes)
    {
        return ReadTagged(nodes, InitRepositoryCitationTags());
    }
    TGedOwnedList &ReadSpouseFamilyLinks(QList<CGedNode *> &nodes)
    {
        return ReadTagged(nodes, InitSpouseFamilyLinkTags());
    }
    TGedOwnedList &ReadUserReferences(QList<CGedNode *> &nodes) { return ReadTagged(nodes, InitUserReferenceTags()); }

private:
    void CopyFrom(const TGedOwnedList &other)
    {
        m_items.reserve(other.m_items.size());
        for (const Pair &pair : other.m_items)
            m_items.append(Pair(new T(*pair.first), pair.second));
    }

    QVector<Pair> m_items;
};
