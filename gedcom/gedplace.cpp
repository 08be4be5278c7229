#include "gedcom/gedplace.h"

#include "gedcom/gedtags.h"

namespace {

void TakeVariants(QList<CGedNode *> &unparsed, const QString &tag, QList<CGedNode *> &nodes, QStringList &values,
                  QStringList &types)
{
    const QList<CGedNode *> found = GedTakeAll(unparsed, tag);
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
    GedClaim(form, unparsed, GedTag::FORM);
    TakeVariants(unparsed, GedTag::FONE, phoneticNodes, phoneticValues, phoneticTypes);
    TakeVariants(unparsed, GedTag::ROMN, romanizedNodes, romanizedValues, romanizedTypes);
    mapNode = GedTakeFirst(unparsed, GedTag::MAP);
    if (mapNode) {
        mapUnparsed = GedNodeChildren(mapNode);
        GedClaim(latitude, mapUnparsed, GedTag::LATI);
        GedClaim(longitude, mapUnparsed, GedTag::LONG);
    }
    notes.ReadNoteStructures(unparsed);
    return *this;
}
