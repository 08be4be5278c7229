#pragma once
#include "gedcom/gedaddress.h"
#include "model/gedrec.h"

// The HEAD record: who wrote the file, when, in which GEDCOM form and
// character set.
class CGedHeadRec : public CGedRec
{
public:
    CGedHeadRec(CGedDocument *document, CGedNode *node);
    CGedHeadRec(const CGedHeadRec &other) = default;
    CGedRec *Clone() const override { return new CGedHeadRec(*this); }
    void ApplyExportOp(int op) override;

    // Names, references and attachments (bodies in pages/).
    QString Title(int style) const override;
    QString RenderRecordPage() override;
    // The record's data as field rows (body in render/records).
    void BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                        const CGedMarkerList &marks) const override;
    QString RenderReference(int style, quint32 flags, const QString &label, const QString &suffix,
                            const CmnHtmlAttributes &params, const CmnHtmlAttributes &anchorAttributes) const override;
    void WalkStructures(const CGedPath &path, CGedMarkerSet &set) const override;

    // SOUR: the approved system id, with its version, product name,
    // business (CORP with its address) and data source.
    TGedOwnedPtr<CGedValue> sourceSystem;
    CGedNode *sourceSystemNode = nullptr;
    CGedNodeList sourceSystemUnparsed;
    TGedOwnedPtr<CGedValue> sourceVersion;
    TGedOwnedPtr<CGedValue> sourceProductName;
    TGedOwnedPtr<CGedValue> businessName;
    CGedNode *businessNode = nullptr;
    CGedNodeList businessUnparsed;
    TGedOwnedPtr<CGedAddress> businessAddress;
    TGedOwnedPtr<CGedValue> sourceDataName;
    CGedNode *sourceDataNode = nullptr;
    CGedNodeList sourceDataUnparsed;
    TGedOwnedPtr<CGedExactDateField> sourceDataDate;
    TGedOwnedPtr<CGedLinesValue> sourceDataCopyright;

    TGedOwnedPtr<CGedValue> destination;
    TGedOwnedPtr<CGedExactDateField> transmissionDate;
    CGedNode *transmissionDateNode = nullptr;
    CGedNodeList transmissionDateUnparsed;
    TGedOwnedPtr<CGedTimeField> transmissionTime;
    TGedOwnedPtr<CGedRecordLink> submitter;
    TGedOwnedPtr<CGedRecordLink> submission;
    TGedOwnedPtr<CGedValue> fileName;
    TGedOwnedPtr<CGedValue> copyright;
    CGedNode *gedcomNode = nullptr;
    CGedNodeList gedcomUnparsed;
    TGedOwnedPtr<CGedValue> gedcomVersion;
    TGedOwnedPtr<CGedValue> gedcomForm;
    TGedOwnedPtr<CGedValue> characterSet;
    CGedNode *characterSetNode = nullptr;
    CGedNodeList characterSetUnparsed;
    TGedOwnedPtr<CGedValue> characterSetVersion;
    TGedOwnedPtr<CGedValue> language;
    CGedNode *placeNode = nullptr;
    CGedNodeList placeUnparsed;
    TGedOwnedPtr<CGedValue> placeForm;
    TGedOwnedPtr<CGedLinesValue> note;
};
