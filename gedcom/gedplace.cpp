/*
 * Fills a CGedPlace from its line by claiming the understood children out of a working list, so
 * that the children left in that list are the ones the model did not understand.
 */
#include "gedcom/gedplace.h"

#include "gedcom/gedtags.h"

namespace {

// The member pointers choose between the phonetic and the romanised lists. Each line found adds
// one entry to all three lists, which keeps them parallel.
void TakeVariants(QList<CGedNode *> &unparsed, const QString &tag, TGedRareParts<CGedPlaceRareParts> &rare,
                  QList<CGedNode *> CGedPlaceRareParts::*nodeList, QStringList CGedPlaceRareParts::*valueList,
                  QStringList CGedPlaceRareParts::*typeList)
{
    const QList<CGedNode *> found = GedTakeAll(unparsed, tag);
    // Leaving before Edit spares a place without variants the block of rare parts.
    if (found.isEmpty())
        return;
    CGedPlaceRareParts &parts = rare.Edit();
    QList<CGedNode *> &nodes = parts.*nodeList;
    QStringList &values = parts.*valueList;
    QStringList &types = parts.*typeList;
    for (CGedNode *node : found) {
        nodes.append(node);
        values.append(GedNodeValue(node));
        const CGedNode *type = GedNodeChild(node, GedTag::TYPE);
        types.append(type ? GedNodeValue(type) : QString());
    }
}

} // namespace

CGedPlace &CGedPlace::SetFromNode(CGedNode *node)
{
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    name = GedNodeValue(node);
    GedClaimRare(rare, &CGedPlaceRareParts::form, unparsed, GedTag::FORM);
    TakeVariants(unparsed, GedTag::FONE, rare, &CGedPlaceRareParts::phoneticNodes,
                 &CGedPlaceRareParts::phoneticValues, &CGedPlaceRareParts::phoneticTypes);
    TakeVariants(unparsed, GedTag::ROMN, rare, &CGedPlaceRareParts::romanizedNodes,
                 &CGedPlaceRareParts::romanizedValues, &CGedPlaceRareParts::romanizedTypes);
    // LATI and LONG are claimed from the MAP line's own children, so unknown lines below MAP stay
    // in mapUnparsed, apart from those of the place.
    if (CGedNode *mapNode = GedTakeFirst(unparsed, GedTag::MAP)) {
        CGedPlaceRareParts &parts = rare.Edit();
        parts.mapNode = mapNode;
        parts.mapUnparsed = GedNodeChildren(mapNode);
        GedClaim(parts.latitude, parts.mapUnparsed, GedTag::LATI);
        GedClaim(parts.longitude, parts.mapUnparsed, GedTag::LONG);
    }
    notes.ReadNoteStructures(unparsed);
    return *this;
}
