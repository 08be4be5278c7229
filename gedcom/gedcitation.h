#pragma once
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "gedcom/gedrareparts.h"

// The parts of a citation that few citations have.
struct CGedCitationRareParts
{
    TGedOwnedPtr<CGedValue> event;
    QList<CGedNode *> eventUnparsed;
    TGedOwnedPtr<CGedValue> role;
    TGedOwnedPtr<CGedValue> data;
    QList<CGedNode *> dataUnparsed;
    TGedOwnedPtr<CGedDateField> dataDate;
    TGedOwnedPtr<CGedLinesValue> dataText;
    // An inline citation's description and TEXT.
    TGedOwnedPtr<QStringList> description;
    TGedOwnedPtr<CGedLinesValue> text;
};

// A SOUR citation: a pointer to a source record with its page, event and data
// details, or an inline description whose text is the citation itself.
class CGedSourceCitation
{
public:
    CGedSourceCitation() = default;
    explicit CGedSourceCitation(CGedNode *node) { SetFromNode(node); }

    CGedSourceCitation &SetFromNode(CGedNode *node);
    // The citation itself is added first.
    void WalkStructures(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set) const;
    void CollectAttachments(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set,
                            quint32 flags) const;

    bool IsInline() const { return xref.IsEmpty(); }

    // Equal citations share a signature and so one footnote; different
    // citations never do.
    QString Signature() const;
    // The citation as field rows in the context's form (body in
    // render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    QString tag;
    QList<CGedNode *> unparsed;
    CGedXref xref;
    TGedOwnedPtr<CGedValue> page;
    TGedOwnedList<CGedMultimediaLink> multimediaLinks;
    TGedOwnedList<CGedNoteStructure> notes;
    TGedOwnedPtr<CGedValue> quality;
    // The event, its role, the data and an inline citation's texts.
    TGedRareParts<CGedCitationRareParts> rare;
};

// One EVEN entry under a source record's DATA: the events recorded, their
// period and jurisdiction.
class CGedSourceDataEvent
{
public:
    CGedSourceDataEvent() = default;
    explicit CGedSourceDataEvent(CGedNode *node) { SetFromNode(node); }

    CGedSourceDataEvent &SetFromNode(CGedNode *node);
    // Events recorded, date period and place as field rows (body in
    // render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    QString tag;
    QList<CGedNode *> unparsed;
    QString events;
    TGedOwnedPtr<CGedDateField> date;
    TGedOwnedPtr<CGedValue> place;
};

// A REPO citation of a source record, with its call numbers.
class CGedRepositoryCitation
{
public:
    CGedRepositoryCitation() = default;
    explicit CGedRepositoryCitation(CGedNode *node) { SetFromNode(node); }

    CGedRepositoryCitation &SetFromNode(CGedNode *node);
    void WalkStructures(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set) const;
    // The repository's reference, its notes and the call numbers as field
    // rows (body in render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    QString tag;
    QList<CGedNode *> unparsed;
    CGedXref xref;
    TGedOwnedList<CGedNoteStructure> notes;
    // One entry per CALN line, in file order; the three lists run in parallel.
    QList<CGedNode *> callNumberNodes;
    QStringList callNumbers;
    QStringList callNumberMedia;
};
