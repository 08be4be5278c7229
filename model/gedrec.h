#pragma once
// What every record of a document shares: its type bit, its level-0 line and
// the lines below it that no member took, its own choice of page tabs and the
// attachment and gallery caches. The nine record classes derive from CGedRec
// directly.
#include "foundation/cmnhtml.h"
#include "gedcom/gednode.h"
#include "gedcom/gedvalues.h"
#include "model/gedgallery.h"
#include "model/gedlazycache.h"
#include "model/gedreferencelist.h"
#include "settings/recordtabssettings.h"

#include <QList>
#include <QString>
#include <QStringList>

class CChartBoxDetails;
class CGedDateIndex;
class CGedDateValue;
class CGedDocument;
class CGedFieldRows;
class CGedIndiRec;
class CGedMarkerList;
class CGedNodeVisitor;
class CGedRecordTabList;
class CGedRenderContext;
class CGedStringIndex;
class CIndexTarget;

// Record type bits; each record has exactly one, masks combine them.

class CGedRec
{
public:
    CGedRec(CGedDocument *document, CGedNode *node, int type);
    // The copy belongs to no document until its copier sets one; the caches
    // start empty.
    CGedRec(const CGedRec &other);
    CGedRec &operator=(const CGedRec &) = delete;
    virtual ~CGedRec();

    // A heap copy made by the class's own copy constructor.
    virtual CGedRec *Clone() const = 0;

    // ---- Names, references and attachments (bodies in pages/) -------------

    // The record's name as plain text in a title style: 0 the name with life
    // span, 1 the index form with life span, 2 and 3 the same without, 4 the
    // word for the record kind, 5 the cross-reference id. "?" unless a class
    // knows better.
    virtual QString Title(int style) const;
    // The HTML that stands wherever a page mentions the record: label (HTML;
    // empty for the escaped title in the style) linked to the record's page,
    // then the suffix (HTML). Flags: 0x2 brackets the whole, 0x4 adds the
    // kind link ("[Details]"), 0x8 drops a label that would not be a link,
    // 0x10 no in-page anchor in report mode, 0x20 no tagged-record icon,
    // 0x40 (families) the kind link after the partners. params are added to
    // the link's page parameters, anchorAttributes to its a element.
    virtual QString RenderReference(int style, quint32 flags, const QString &label, const QString &suffix,
                                    const CmnHtmlAttributes &params, const CmnHtmlAttributes &anchorAttributes) const;
    // Adds every note, citation and multimedia link of the record (and in
    // cross-reference mode every link to another record) to set, each under
    // path extended by the labels of the steps that reach it.
    virtual void WalkStructures(const CGedPath &path, CGedMarkerSet &set) const = 0;
    // Adds the attachments that sit directly on the record, the kinds the
    // reference display flags ask for; nothing unless a class has any.
    virtual void CollectAttachments(const CGedPath &path, CGedMarkerSet &set, quint32 flags) const;
    // One change of an export's preparation (an ExportOp code, model/
    // gedexportops.h) applied to the record and every structure it owns that
    // holds links. Only a document copy made for an export is ever changed.
    virtual void ApplyExportOp(int op) = 0;
    // The record's own attachments, walked into a set on first use and kept
    // until the derived data are reset (body in pages/).
    CGedMarkerSet &AttachmentMarkers() const;
    // The pictures of the record's own multimedia attachments, numbered;
    // built on first use and kept until the derived data are reset (body in
    // pages/).
    const CGedGallery &Gallery() const;
    // Adds the record's own picture files to a gallery under links; nothing
    // unless the record is a multimedia object.
    virtual void AddToGallery(const QList<CGedPathElement> &links, CGedGallery &target) const;
    // The thumbnail of the record's first picture file at a pixel extent;
    // empty unless the record is a multimedia object with a file.
    virtual QString RenderFirstThumbnail(int extent) const;
    // Sort and display texts as an index target; empty for records that are
    // no index targets.
    virtual QString IndexSortText() const;
    virtual QString IndexText() const;
    virtual bool IsTaggable() const;
    virtual void SetTagged(bool tagged);
    virtual bool IsTagged() const;
    // Forgets what depends on display settings; rebuilt on first use.
    virtual void ResetDerivedData();
    // The order of records of one class; by place in the record table
    // unless a class knows better, so every run gives the same order.
    virtual bool LessThan(const CGedRec *other) const;
    // The content of a chart's subject box (bodies in render/charts/): ""
    // unless a class knows better.
    virtual QString RenderChartBox(quint32 refFlags, const CGedRenderContext &context,
                                   const CChartBoxDetails &details) const;
    // Hands the record's lines to the visitor in the fixed order of its
    // record kind, structure by structure, the lines no member took last.
    // The result is that of the final EndStructure and is not used.
    virtual int AcceptVisitor(CGedNodeVisitor *visitor);
    // The record's entries for an index kind (GedIndexKind) as parallel
    // lists; every target is a new object handed to the caller. Only
    // individuals and families have entries.
    virtual void DateIndexEntries(int kind, QList<CGedDateValue> &dates, QStringList &displayTexts,
                                  QStringList &sortKeys, QList<CIndexTarget *> &targets);
    virtual void StringIndexEntries(int kind, QStringList &keys, QStringList &displayTexts, QStringList &sortKeys,
                                    QList<CIndexTarget *> &targets);

    // The index texts of a place, from the whole place down to its last
    // jurisdiction ("A, B, C", "B, C", "C"), or the place alone when the
    // document does not index place hierarchies.
    QStringList PlaceHierarchy(const QString &place) const;

    // Takes a new choice of page tabs; false when it equals the current one.
    bool SetRecordTabs(const CRecordTabsSettings &tabs);

    // ---- Page tabs (bodies in pages/) -------------------------------------

    // Whether a tab bit (1 chronology ... 4096 links) is on for this record:
    // the record's own choice, or the document's where the record leaves the
    // bit undecided.
    bool RecordTabFlag(quint32 bit) const;
    // Whether the record page offers the tab: "overview" and ids without a
    // bit always, the LDS tabs never while LDS specifics are off, the others
    // by their bit.
    bool IsTabEnabled(const QString &tabId) const;
    // Whether the record has something to show on an offered tab; the
    // record's attachment and gallery caches are filled on first use.
    virtual bool HasTab(const QString &tabId) const;
    // Of the attachment tabs asked (bits 64 gallery, 128 multimedia links,
    // 256 citations, 512 notes), those HasTab would answer true for; one
    // walk of the record's structures answers all four, where asking each
    // would walk once per tab.
    virtual quint32 AttachmentTabs(quint32 asked) const;
    // Appends the enabled tabs every record page ends with, gallery to
    // fields.
    void AddGenericTabs(CGedRecordTabList &tabs);
    // False for the tabs that are themselves lists of attachments, lines or
    // links, which need no footnotes under them.
    static bool TabHasFootnotes(const QString &tabId);
    // Readies the page's footnotes: with footnotes on, context collects into
    // markers and the record's own attachments become the heading's marks.
    // Gives the record-level and footnote-level reference flags (0 with
    // footnotes off).
    void PrepareRecordFootnotes(bool footnotes, bool embedding, CGedMarkerSet &markers, CGedRenderContext &context,
                                quint32 *recordFlags, quint32 *footnoteFlags, QString *headingMarks);
    // Whether the record belongs to a summary kind: 0 all, 1 gallery,
    // 2 multimedia, 3 citations, 4 notes (each: the tab has content),
    // 5 to 8 answered by individuals and families; anything else false.
    virtual bool MatchesSummaryFilter(int kind) const;

    // ---- Page content (bodies in render/records) ---------------------------

    // The record's whole page, shell included (body in pages/); each class
    // has its own, the base's is empty.
    virtual QString RenderRecordPage();

    // The body of the "overview" tab, given the record-level reference flags:
    // here the record's field rows in one table; individuals, families and
    // the other kinds of record have their own.
    virtual QString RenderOverview(quint32 refFlags, CGedRenderContext context) const;
    // The "Children" heading and one numbered row per child with its
    // narrative (and picture, where the document's styles ask for it);
    // empty for no children.
    QString RenderChildrenList(const QList<CGedIndiRec *> &children, CGedRenderContext context) const;
    // The individual's first picture at a CSS width in a floated div;
    // empty for any other record or without a picture. The flags and the
    // context are not used.
    QString RenderPhoto(quint32 refFlags, CGedRenderContext context, const QString &width, bool floatRight,
                        bool clearBoth) const;
    // What the overview shows when its options leave it empty.
    static QString RenderOverviewDisabledMessage();
    // The body of a generic tab or of "gedcomxrefs", by tab id.
    QString RenderStandardTab(quint32 refFlags, CGedRenderContext context, const QString &tabId) const;
    // The record's whole data as field rows, appended to rows: refFlags for
    // the record's own attachments, marks those of the record as a whole.
    virtual void BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                                const CGedMarkerList &marks) const;

    // The id of the level-0 line (empty for a record without one).
    const QString &Xref() const { return node->Xref(); }
    int Type() const { return type; }

    CRecordTabsSettings recordTabs;
    CGedDocument *document;
    // The level-0 line; the tree belongs to the document.
    CGedNode *node;
    int type;
    // The record's place in its document's record table (-1 outside it);
    // a copy keeps the place of the record it was copied from.
    int tablePosition = -1;
    bool exportMark = false;
    // Caches of AttachmentMarkers and Gallery, which const pages read too.
    mutable TGedLazyCache<CGedMarkerSet> attachmentMarkers;
    mutable bool markersBuilt = false;
    mutable bool galleryBuilt = false;
    mutable CGedGallery gallery;
    // The level-1 lines no member took, in file order.
    CGedNodeList unparsed;

protected:
    // Claims every line with the tag as a link with the mask, in order.
    static QList<CGedRecordLink> TakeLinks(CGedNodeList &nodes, const QString &tag, int mask);
    // Claims the first line with the tag; its children become the line's own
    // list to claim from.
    static CGedNode *TakeWithChildren(CGedNodeList &nodes, const QString &tag, CGedNodeList &children);
};

// The record a cross-reference names: null for an empty id, an unknown id, or
// a record whose type is outside a non-zero mask.
CGedRec *GedResolveXref(const CGedXref &xref, const CGedDocument *document);
