#pragma once
#include "gedcom/gedaddress.h"
#include "gedcom/gedchangedate.h"
#include "gedcom/gednotes.h"
#include "model/gedderivedcache.h"
#include "model/gedrec.h"

// A REPO record: where sources are kept.
class CGedRepoRec : public CGedRec
{
public:
    CGedRepoRec(CGedDocument *document, CGedNode *node);
    CGedRepoRec(const CGedRepoRec &other) = default;
    CGedRec *Clone() const override { return new CGedRepoRec(*this); }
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

    // The REFN structures by their values.
    const QList<const CGedUserReference *> &SortedUserReferences() const;

    TGedOwnedPtr<CGedValue> name;
    CGedAddress address;
    TGedOwnedList<CGedNoteStructure> notes;
    TGedOwnedList<CGedUserReference> userReferences;
    TGedOwnedPtr<CGedValue> recordId;
    TGedOwnedPtr<CGedChangeDateField> changeDate;

    mutable TGedFreshOnCopy<TGedCachedList<const CGedUserReference *>> sortedUserReferences;
};
