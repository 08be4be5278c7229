#pragma once
#include "gedcom/gednotes.h"
#include "gedcom/gedvalues.h"

// A CHAN structure: when the record was last changed. The TIME belongs under
// the DATE line, not beside it.
class CGedChangeDate
{
public:
    CGedChangeDate() = default;
    explicit CGedChangeDate(CGedNode *node) { SetFromNode(node); }

    CGedChangeDate &SetFromNode(CGedNode *node);
    void WalkStructures(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set) const;
    void CollectAttachments(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set,
                            quint32 flags) const;
    // Date, time and notes as field rows (body in render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    QString tag;
    QList<CGedNode *> unparsed;
    // Holds the DATE line even when its value is not exactly one day.
    TGedOwnedPtr<CGedExactDateField> date;
    QList<CGedNode *> dateUnparsed;
    TGedOwnedPtr<CGedTimeField> time;
    TGedOwnedList<CGedNoteStructure> notes;
};

// A record's CHAN: the change date and the CHAN line.
using CGedChangeDateField = TGedStructField<CGedChangeDate>;
