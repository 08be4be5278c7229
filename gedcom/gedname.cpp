#include "gedcom/gedname.h"

#include "gedcom/gedtags.h"

CGedPersonalNamePieces &CGedPersonalNamePieces::SetFromNodes(QList<CGedNode *> &nodes)
{
    GedClaim(prefix, nodes, GedTag::NPFX);
    GedClaim(given, nodes, GedTag::GIVN);
    GedClaim(nickname, nodes, GedTag::NICK);
    GedClaim(surnamePrefix, nodes, GedTag::SPFX);
    GedClaim(surname, nodes, GedTag::SURN);
    GedClaim(suffix, nodes, GedTag::NSFX);
    citations.ReadSourceCitations(nodes);
    notes.ReadNoteStructures(nodes);
    return *this;
}

void CGedPersonalNamePieces::SetGivenAndSurname(const QString &givenName, const QString &surnameText)
{
    given.reset(new CGedValue(givenName, nullptr));
    surname.reset(new CGedValue(surnameText, nullptr));
}

namespace {

// Reads a FONE or ROMN variant of a name: its value, its TYPE and its own
// pieces, which the main pieces never see.
CGedNode *ReadVariant(QList<CGedNode *> &unparsed, const QString &tag, TGedOwnedPtr<CGedValue> &value,
                      QList<CGedNode *> &variantUnparsed, TGedOwnedPtr<CGedValue> &type,
                      TGedOwnedPtr<CGedPersonalNamePieces> &pieces)
{
    CGedNode *node = GedClaim(value, unparsed, tag);
    if (node) {
        variantUnparsed = GedNodeChildren(node);
        GedClaim(type, variantUnparsed, GedTag::TYPE);
        pieces.reset(new CGedPersonalNamePieces(variantUnparsed));
    }
    return node;
}

} // namespace

CGedPersonalName &CGedPersonalName::SetFromNode(CGedNode *node)
{
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    value = GedNodeValue(node);
    GedClaim(type, unparsed, GedTag::TYPE);
    pieces.SetFromNodes(unparsed);
    phoneticNode = ReadVariant(unparsed, GedTag::FONE, phonetic, phoneticUnparsed, phoneticType, phoneticPieces);
    romanizedNode =
        ReadVariant(unparsed, GedTag::ROMN, romanized, romanizedUnparsed, romanizedType, romanizedPieces);
    ClearCache();
    return *this;
}

void CGedPersonalName::SetGivenAndSurname(const QString &given, const QString &surname)
{
    value = QStringLiteral("%1 /%2/").arg(given, surname);
    pieces.SetGivenAndSurname(given, surname);
    ClearCache();
}

void CGedPersonalName::ClearCache() const
{
    cachedSortKey.clear();
    for (CCacheSlot *slot : {&cachedFullName, &cachedIndexName, &cachedForenames, &cachedSurname,
                             &cachedFirstForename})
        *slot = CCacheSlot();
    cachedIndexSurnameText.clear();
    cachedIndexGivenText.clear();
    cachedIndexGivenStyle = 0;
    cachedIndexSurnameStyle = 0;
}
