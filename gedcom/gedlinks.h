#pragma once
// The links an individual record holds to other records: ASSO to an
// associated person, FAMC to the family it is a child of, FAMS to a family it
// is a spouse in.
#include "gedcom/gedcitation.h"
#include "gedcom/gednotes.h"
#include "gedcom/gedvalues.h"

class CGedFieldRows;
class CGedMarkerList;
class CGedRenderContext;

class CGedAssociation
{
public:
    CGedAssociation() = default;
    explicit CGedAssociation(CGedNode *node) { SetFromNode(node); }

    CGedAssociation &SetFromNode(CGedNode *node);
    void WalkStructures(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set) const;
    void CollectAttachments(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set,
                            quint32 flags) const;
    // The link as field rows: the linked record's reference, then the
    // structure's own values and attachments (body in render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    QString tag;
    QList<CGedNode *> unparsed;
    CGedXref xref;
    TGedOwnedPtr<CGedValue> relation;
    TGedOwnedList<CGedSourceCitation> citations;
    TGedOwnedList<CGedNoteStructure> notes;
};

class CGedChildFamilyLink
{
public:
    CGedChildFamilyLink() = default;
    explicit CGedChildFamilyLink(CGedNode *node) { SetFromNode(node); }

    CGedChildFamilyLink &SetFromNode(CGedNode *node);
    void WalkStructures(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set) const;
    void CollectAttachments(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set,
                            quint32 flags) const;

    // Texts by the PEDI value: "Adopted" and "Adoptive Parents", "Fostered"
    // and "Foster Parents", ...; empty without PEDI.
    QString PedigreeWord() const;
    QString ParentsHeading() const;
    // The link as field rows: the family's reference, pedigree, status and
    // notes (body in render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    QString tag;
    QList<CGedNode *> unparsed;
    CGedXref xref;
    TGedOwnedPtr<CGedValue> pedigree;
    TGedOwnedPtr<CGedValue> status;
    TGedOwnedList<CGedNoteStructure> notes;
};

class CGedSpouseFamilyLink
{
public:
    CGedSpouseFamilyLink() = default;
    explicit CGedSpouseFamilyLink(CGedNode *node) { SetFromNode(node); }

    CGedSpouseFamilyLink &SetFromNode(CGedNode *node);
    void WalkStructures(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set) const;
    void CollectAttachments(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set,
                            quint32 flags) const;
    // The link as field rows: the linked record's reference, then the
    // structure's own values and attachments (body in render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    QString tag;
    QList<CGedNode *> unparsed;
    CGedXref xref;
    TGedOwnedList<CGedNoteStructure> notes;
};
