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
#include <QList>
#include <QMap>
#include <QString>

class CGedDocument;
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

    // In the order added.
    QList<CGedReferenceEntry> entries;
    // How many entries from the front have been turned into footnote marks.
    int markedCount = 0;
    // Non-empty keys to group indexes.
    QMap<QString, int> groupByKey;
    // In order of first appearance; each lists its entries in the order
    // added.
    QList<QList<int>> groups;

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
    CGedReferenceList crossReferences;
    // Set once the attachments of the collected attachments have been added.
    bool nestedCollected = false;
    // Put before every footnote anchor id made from this set, so one page can
    // hold several footnote blocks.
    QString idPrefix;

    // The footnote marks of what was collected since the previous call
    // (body in pages/).
    CGedMarkerList BuildMarkerList(CGedDocument *document);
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

    QList<CMark> marks;
    // True while marks is known to be in sort-key order.
    bool sorted = false;
};
