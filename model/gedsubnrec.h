#pragma once
#include "gedcom/gedchangedate.h"
#include "gedcom/gednotes.h"
#include "model/gedrec.h"

// A SUBN record: an LDS submission's details.
class CGedSubnRec : public CGedRec
{
public:
    CGedSubnRec(CGedDocument *document, CGedNode *node);
    CGedSubnRec(const CGedSubnRec &other) = default;
    CGedRec *Clone() const override { return new CGedSubnRec(*this); }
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

    TGedOwnedPtr<CGedRecordLink> submitter;
    TGedOwnedPtr<CGedValue> familyFileName;
    TGedOwnedPtr<CGedValue> templeCode;
    TGedOwnedPtr<CGedValue> ancestorGenerations;
    TGedOwnedPtr<CGedValue> descendantGenerations;
    TGedOwnedPtr<CGedValue> ordinanceProcessFlag;
    TGedOwnedPtr<CGedValue> recordId;
    TGedOwnedList<CGedNoteStructure> notes;
    TGedOwnedPtr<CGedChangeDateField> changeDate;
};
