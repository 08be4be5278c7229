#pragma once
// What a page, a record or a single fact collects before anything is
// rendered: the notes, source citations and multimedia links that hang off it
// and, when asked, every pointer to another record. Each collected item
// remembers where it was met (a structure path) and what it is; items that
// name the same target share a group, and one group becomes one footnote, one
// "Attached To" list or one row of the Links tab.
//
// All of these are plain values: a copy is independent of its original. The
// structures the entries point at belong to the document's records.
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class CGedDocument;
class CGedGallery;
class CGedMarkerList;
class CGedMultimediaLink;
class CGedNoteStructure;
class CGedSourceCitation;
class CGedXref;

// One element of a structure path: where an attachment was met ("Birth",
// "Note", a record title), as a label, display text and HTML.
struct CGedPathElement
{
    // What "Attached To" lists and the Links tab group and sort by.
    QString label;
    QString text;
    QString html;
    // 1 in a path; in an "Attached To" list how often the label occurs.
    int count = 1;
};

using CGedPath = QList<CGedPathElement>;

// Appends {label, text or else label, html or else the escaped display text,
// count 1}; returns path.
CGedPath &AppendPathElement(CGedPath &path, const QString &label, const QString &text = QString(),
                            const QString &html = QString());
// The same defaults, but overwrites the last element; an empty path stays
// empty.
CGedPath &SetLastPathElement(CGedPath &path, const QString &label, const QString &text = QString(),
                             const QString &html = QString());
// A copy of path with one element appended; path itself is unchanged.
CGedPath ExtendPath(const CGedPath &path, const QString &label, const QString &text = QString(),
                    const QString &html = QString());
// A whole path as one element: labels and texts joined with ",", the HTML
// texts with ", " (empty ones skipped); without the last element when
// omitLast is set.
CGedPathElement JoinPathElements(const CGedPath &path, bool omitLast);
// Elements with the same label merged into the first of them with the
// counts summed, sorted by label in UTF-16 code-unit order.
CGedPath MergeAttachedToLabels(const CGedPath &labels);

// One collected item.
class CGedReferenceEntry
{
public:
    // A copy of the path where the item was met.
    CGedPath path;
    // The note, citation, multimedia link or cross-reference (by the list it
    // is in); not owned.
    const void *structure = nullptr;
    // Index into the list's groups.
    int group = -1;
};

class CGedReferenceList
{
public:
    // Empties the entries, the key map and the groups; nothing is marked.
    void Clear();

    // Add one entry each, keyed by the item's signature: entries with the
    // same key share a group; an entry with an empty key is a group of its
    // own and never found by key.
    void AddMultimediaLink(const CGedPath &path, const CGedMultimediaLink *link);
    void AddNoteStructure(const CGedPath &path, const CGedNoteStructure *note);
    void AddRecordLink(const CGedPath &path, const CGedXref *xref);
    void AddSourceCitation(const CGedPath &path, const CGedSourceCitation *citation);

    // The group of a key (entry indexes, in the order added), or null for an
    // empty key or one never added.
    const QList<int> *FindByKey(const QString &key) const;
    // The "Attached To" list of a group: one element per distinct joined
    // label text of the entries' paths (without each path's last element
    // when omitLast is set), counted, in UTF-16 code-unit order of that
    // text. Entries whose text is empty contribute nothing.
    CGedPath AttachedToLabels(const QList<int> &group, bool omitLast) const;

    // The footnote marks of the groups met since marks were last built, one
    // per group, and everything met so far counts as marked (bodies in
    // pages/).
    CGedMarkerList BuildMultimediaMarks(CGedDocument *document, const QString &idPrefix);
    CGedMarkerList BuildNoteMarks(CGedDocument *document, const QString &idPrefix);
    CGedMarkerList BuildCitationMarks(CGedDocument *document, const QString &idPrefix);
    // Everything met so far counts as marked, without building marks.
    void MarkAll();
    // Adds the files of each group of a multimedia list (its first link's,
    // or the linked record's) under the group's "Attached To" labels (body
    // in pages/).
    void AddToGallery(CGedDocument *document, CGedGallery &gallery) const;

    // In the order added.
    QList<CGedReferenceEntry> entries;
    // How many entries from the front have been turned into footnote marks.
    int markedCount = 0;
    // Non-empty keys to group indexes.
    QHash<QString, int> groupByKey;
    // In order of first appearance; each lists its entries in the order
    // added.
    QList<QList<int>> groups;
    // Meeting a structure again at the same place (the same path labels)
    // adds no second entry: a footnote would otherwise count the place
    // twice, and an attachment without key would get a second footnote. Its
    // group is met again instead, so the fact that met it still gets its
    // mark.
    QMultiHash<const void *, int> entriesByStructure;
    QList<int> groupsMetAgain;

private:
    void Add(const CGedPath &path, const void *structure, const QString &key);
};

// What a page, record or fact has collected. The order of the four lists is
// the order footnote marks are built in.
class CGedMarkerSet
{
public:
    // Notes, citations and multimedia links are added only while this is set;
    // a disabled set gives no footnote marks.
    bool enabled = true;
    CGedReferenceList citations;
    CGedReferenceList multimedia;
    CGedReferenceList notes;
    // Cross-reference mode: every link to another record is collected too.
    bool collectCrossReferences = false;
    // For walks that need no places: the walk hands its path on as it came,
    // neither extending nor relabelling it, so every entry gets the path the
    // walk began with. Which entries share a group still follows from their
    // keys alone.
    bool pathless = false;
    // The kinds a walk adds (or tallies); a structure of another kind is
    // still walked into, for what hangs below it, but neither keyed nor
    // added. The direct collection of attachments ignores this.
    enum : quint32 { CitationKind = 0x1, MultimediaKind = 0x2, NoteKind = 0x4, AllKinds = 0x7 };
    quint32 kinds = AllKinds;
    // For walks whose labels cost more than the walk: a structure below
    // which nothing would be added is not walked, so no label is made for
    // it. Never with cross references, which no tally counts.
    bool pruning = false;
    // For walks that only ask which kinds of attachment are there: what is
    // met is counted in `met`, by kind, and added to no list.
    bool tallyOnly = false;
    struct CTally
    {
        int citations = 0;
        int multimedia = 0;
        int notes = 0;
        // The kinds met at least once.
        quint32 Kinds() const
        {
            return (citations > 0 ? quint32(CitationKind) : 0u) | (multimedia > 0 ? quint32(MultimediaKind) : 0u)
                   | (notes > 0 ? quint32(NoteKind) : 0u);
        }
    } met;
    CGedReferenceList crossReferences;
    // Set once the attachments of the collected attachments have been added.
    bool nestedCollected = false;
    // Put before every footnote anchor id made from this set, so one page can
    // hold several footnote blocks.
    QString idPrefix;

    // Footnotes (bodies in pages/).

    // The marks of the attachments met since the previous call: citations,
    // then multimedia, then notes; none while the set is disabled.
    CGedMarkerList BuildMarkerList(CGedDocument *document);
    // Adds and numbers the attachments of the attachments (a citation's
    // notes, a linked record's own attachments, ...) until nothing new is
    // met, so every mark the footnote block draws has its footnote. With
    // countOnly only what is collected matters: the rows drawn on the way,
    // thrown away in any case, are drawn only where drawing them can
    // collect more.
    void CollectNestedAttachments(CGedDocument *document, quint32 options, quint32 refFlags, bool countOnly = false);
    // The footnote block: one section per kind with groups, in tables
    // first, then as headed lists.
    QString RenderFootnotes(CGedDocument *document, quint32 options, quint32 refFlags);
};

// The footnote marks of one fact.
class CGedMarkerList
{
public:
    struct CMark
    {
        QString sortKey;
        QString text;
        QString html;
    };

    // Appends one mark; the list is no longer known to be sorted.
    void Append(const QString &sortKey, const QString &text, const QString &html);
    // Appends every mark of other.
    CGedMarkerList &operator+=(const CGedMarkerList &other);
    // Takes other's marks and flag; other is left empty and unsorted.
    void Take(CGedMarkerList &other);
    // Sorts by key unless known to be sorted.
    void Sort();
    // The title texts, sorted, a repeated key once, joined with ", ".
    QString ToText();
    bool IsEmpty() const { return marks.isEmpty(); }

    QList<CMark> marks;
    // True while marks is known to be in sort-key order.
    bool sorted = false;
};

// The footnote marks of one fact as HTML (body in render/records).
class CGedFootnoteMarks
{
public:
    // Sorted by key once, a repeat of the previous key skipped, joined with
    // ", "; empty for no marks.
    static QString ToHtml(CGedMarkerList &marks);
    // The same for marks built for the call alone.
    static QString ToHtml(CGedMarkerList &&marks) { return ToHtml(marks); }
};
