#pragma once
#include "gedcom/gedaddress.h"
#include "gedcom/gedchangedate.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "model/gedrec.h"

// A SUBM record: who contributed the data.
class CGedSubmRec : public CGedRec
{
public:
    CGedSubmRec(CGedDocument *document, CGedNode *node);
    CGedSubmRec(const CGedSubmRec &other) = default;
    CGedRec *Clone() const override { return new CGedSubmRec(*this); }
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

    TGedOwnedPtr<CGedValue> name;
    CGedAddress address;
    TGedOwnedList<CGedMultimediaLink> multimediaLinks;
    // The LANG values trimmed, empty ones left out; the nodes are all LANG
    // lines.
    QStringList languages;
    CGedNodeList languageNodes;
    TGedOwnedPtr<CGedValue> permanentRecordFileNumber;
    TGedOwnedPtr<CGedValue> recordId;
    TGedOwnedList<CGedNoteStructure> notes;
    TGedOwnedPtr<CGedChangeDateField> changeDate;
};
