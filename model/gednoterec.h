#pragma once
#include "gedcom/gedchangedate.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gednotes.h"
#include "model/gedderivedcache.h"
#include "model/gedrec.h"

// A NOTE record: a text that other records point at.
class CGedNoteRec : public CGedRec
{
public:
    CGedNoteRec(CGedDocument *document, CGedNode *node);
    CGedNoteRec(const CGedNoteRec &other) = default;
    CGedRec *Clone() const override { return new CGedNoteRec(*this); }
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

    // The REFN structures by their values.
    const QList<const CGedUserReference *> &SortedUserReferences() const;

    // The NOTE line's own value with its CONT and CONC lines, tidied.
    QStringList text;
    TGedOwnedList<CGedUserReference> userReferences;
    TGedOwnedPtr<CGedValue> recordId;
    TGedOwnedList<CGedSourceCitation> citations;
    TGedOwnedPtr<CGedChangeDateField> changeDate;

    mutable TGedFreshOnCopy<TGedCachedList<const CGedUserReference *>> sortedUserReferences;
};
