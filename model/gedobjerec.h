#pragma once
#include "gedcom/gedchangedate.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "model/gedderivedcache.h"
#include "model/gedrec.h"

// An OBJE record: multimedia files with their forms and titles.
class CGedObjeRec : public CGedRec
{
public:
    CGedObjeRec(CGedDocument *document, CGedNode *node);
    CGedObjeRec(const CGedObjeRec &other) = default;
    CGedRec *Clone() const override { return new CGedObjeRec(*this); }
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
    void AddToGallery(const QList<CGedPathElement> &links, CGedGallery &target) const override;
    QString RenderFirstThumbnail(int extent) const override;

    // The REFN structures by their values.
    const QList<const CGedUserReference *> &SortedUserReferences() const;

    // One entry per FILE line, paired with it: FORM, its TYPE and TITL are
    // read from below FILE. The older layout (FORM and TITL beside FILE, or
    // BLOB) is not read and stays unparsed.
    TGedOwnedList<CGedMultimediaFile> files;
    CGedNodeList fileNodes;
    TGedOwnedList<CGedUserReference> userReferences;
    TGedOwnedPtr<CGedValue> recordId;
    TGedOwnedList<CGedNoteStructure> notes;
    TGedOwnedList<CGedSourceCitation> citations;
    TGedOwnedPtr<CGedChangeDateField> changeDate;

    mutable TGedFreshOnCopy<TGedCachedList<const CGedUserReference *>> sortedUserReferences;
};
