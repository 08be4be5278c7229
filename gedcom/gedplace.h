#pragma once
#include "gedcom/gednotes.h"
#include "gedcom/gedrareparts.h"
#include "gedcom/gedvalues.h"

// The parts of a place that few places have.
struct CGedPlaceRareParts
{
    TGedOwnedPtr<CGedValue> form;
    // One entry per FONE line in file order; the three lists run in parallel
    // (a variant without TYPE has the empty type).
    QList<CGedNode *> phoneticNodes;
    QStringList phoneticValues;
    QStringList phoneticTypes;
    QList<CGedNode *> romanizedNodes;
    QStringList romanizedValues;
    QStringList romanizedTypes;
    CGedNode *mapNode = nullptr;
    QList<CGedNode *> mapUnparsed;
    TGedOwnedPtr<CGedValue> latitude;
    TGedOwnedPtr<CGedValue> longitude;
};

// A PLACE_STRUCTURE: the place name with its jurisdiction FORM, any number
// of phonetic (FONE) and romanised (ROMN) variants, and a MAP position.
class CGedPlace
{
public:
    CGedPlace() = default;
    explicit CGedPlace(CGedNode *node) { SetFromNode(node); }

    CGedPlace &SetFromNode(CGedNode *node);
    void WalkStructures(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set) const;
    void CollectAttachments(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set,
                            quint32 flags) const;
    // The place name with its comma-separated parts trimmed, the empty ones
    // dropped and one final period removed; no letter case applied (body in
    // render/records).
    QString NormalizedName() const;
    // The place name, its form, variants, map position and notes as field
    // rows (body in render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    QString tag;
    QList<CGedNode *> unparsed;
    QString name;
    TGedOwnedList<CGedNoteStructure> notes;
    // The form, the variants and the map position.
    TGedRareParts<CGedPlaceRareParts> rare;
};

// An event's PLAC: the place and the PLAC line.
using CGedPlaceField = TGedStructField<CGedPlace>;
