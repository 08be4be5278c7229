#pragma once
#include "gedcom/gedchangedate.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "model/gedderivedcache.h"
#include "model/gedrec.h"

// A SOUR record: a source with the events it records and where it is kept.
class CGedSourRec : public CGedRec
{
public:
    CGedSourRec(CGedDocument *document, CGedNode *node);
    CGedSourRec(const CGedSourRec &other) = default;
    CGedRec *Clone() const override { return new CGedSourRec(*this); }
    void ApplyExportOp(int op) override;

    // Names, references and attachments (bodies in pages/).
    QString Title(int style) const override;
    QString RenderRecordPage() override;
    // The record's data as field rows (body in render/records).
    void BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                        const CGedMarkerList &marks) const override;
    // One table of the record's data (body in render/records).
    QString RenderOverview(quint32 refFlags, CGedRenderContext context) const override;
    void WalkStructures(const CGedPath &path, CGedMarkerSet &set) const override;
    void CollectAttachments(const CGedPath &path, CGedMarkerSet &set, quint32 flags) const override;

    // The recorded events by their event text; the repository citations by
    // repository id, those without an id last.
    const QList<const CGedSourceDataEvent *> &SortedDataEvents() const;
    const QList<const CGedRepositoryCitation *> &SortedRepositoryCitations() const;
    const QList<const CGedUserReference *> &SortedUserReferences() const;
    // The TITL lines trimmed and joined with single blanks; empty without
    // TITL.
    QString JoinedTitle() const;

    CGedNode *dataNode = nullptr;
    CGedNodeList dataUnparsed;
    TGedOwnedList<CGedSourceDataEvent> recordedEvents;
    TGedOwnedPtr<CGedValue> agency;
    // Present, possibly empty, whenever the record has a DATA line.
    TGedOwnedPtr<TGedOwnedList<CGedNoteStructure>> dataNotes;
    TGedOwnedPtr<CGedLinesValue> originator;
    TGedOwnedPtr<CGedLinesValue> title;
    TGedOwnedPtr<CGedValue> abbreviation;
    TGedOwnedPtr<CGedLinesValue> publicationFacts;
    TGedOwnedPtr<CGedLinesValue> text;
    TGedOwnedList<CGedRepositoryCitation> repositoryCitations;
    TGedOwnedList<CGedUserReference> userReferences;
    TGedOwnedPtr<CGedValue> recordId;
    TGedOwnedPtr<CGedChangeDateField> changeDate;
    TGedOwnedList<CGedNoteStructure> notes;
    TGedOwnedList<CGedMultimediaLink> multimediaLinks;

    mutable TGedLazyCache<CGedSourDerived> derived;
};
