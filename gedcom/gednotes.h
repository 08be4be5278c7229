#pragma once
#include "gedcom/gedvalues.h"

class CGedFieldRows;
class CGedMarkerList;
class CGedRenderContext;

// A NOTE: a pointer to a note record, or the note text itself. The lines below
// the NOTE line are not read.
class CGedNoteStructure
{
public:
    CGedNoteStructure() = default;
    explicit CGedNoteStructure(CGedNode *node) { SetFromNode(node); }

    CGedNoteStructure &SetFromNode(CGedNode *node);
    // The note itself is added first.
    void WalkStructures(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set) const;

    // Equal for equal notes, different for different ones: the record
    // pointed at, or the text.
    QString Signature() const;
    // The note as field rows in the context's form (body in render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    QString tag;
    CGedXref xref;
    QStringList lines;
};

// A REFN user reference number with its TYPE.
class CGedUserReference
{
public:
    CGedUserReference() = default;
    explicit CGedUserReference(CGedNode *node) { SetFromNode(node); }

    CGedUserReference &SetFromNode(CGedNode *node);
    // The number and its type as field rows (body in render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    QString tag;
    QList<CGedNode *> unparsed;
    QString value;
    TGedOwnedPtr<CGedValue> type;
};
