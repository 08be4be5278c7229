/*
 * Reads a NAME line by letting one part after another claim its lines from a shrinking list of
 * children, so that what is left at the end is what nothing here understood. The same piece reader
 * serves the name itself and its FONE and ROMN variants, each with a list of its own. Display
 * texts derived from a name are held in a lazily made cache, which must be dropped whenever the
 * value or the pieces change.
 */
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
void ReadVariant(QList<CGedNode *> &unparsed, const QString &tag, TGedRareParts<CGedNameRareParts> &rare,
                 CGedNode *CGedNameRareParts::*variantNode, TGedOwnedPtr<CGedValue> CGedNameRareParts::*value,
                 QList<CGedNode *> CGedNameRareParts::*variantUnparsed,
                 TGedOwnedPtr<CGedValue> CGedNameRareParts::*type,
                 TGedOwnedPtr<CGedPersonalNamePieces> CGedNameRareParts::*pieces)
{
    CGedNode *node = GedTakeFirst(unparsed, tag);
    if (!node)
        return;
    // Reached only when the line exists, so a name without this variant leaves its rare parts
    // untouched.
    CGedNameRareParts &parts = rare.Edit();
    parts.*variantNode = node;
    (parts.*value).reset(new CGedValue(node));
    // The variant's own children form a separate list: a GIVN under FONE goes to the phonetic
    // pieces, and lines that nobody claims stay here, not in the name's list.
    parts.*variantUnparsed = GedNodeChildren(node);
    GedClaim(parts.*type, parts.*variantUnparsed, GedTag::TYPE);
    (parts.*pieces).reset(new CGedPersonalNamePieces(parts.*variantUnparsed));
}

} // namespace

CGedPersonalName &CGedPersonalName::SetFromNode(CGedNode *node)
{
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    value = GedNodeValue(node);
    GedClaim(type, unparsed, GedTag::TYPE);
    pieces.SetFromNodes(unparsed);
    ReadVariant(unparsed, GedTag::FONE, rare, &CGedNameRareParts::phoneticNode, &CGedNameRareParts::phonetic,
                &CGedNameRareParts::phoneticUnparsed, &CGedNameRareParts::phoneticType,
                &CGedNameRareParts::phoneticPieces);
    ReadVariant(unparsed, GedTag::ROMN, rare, &CGedNameRareParts::romanizedNode, &CGedNameRareParts::romanized,
                &CGedNameRareParts::romanizedUnparsed, &CGedNameRareParts::romanizedType,
                &CGedNameRareParts::romanizedPieces);
    ClearCache();
    return *this;
}

void CGedPersonalName::SetGivenAndSurname(const QString &given, const QString &surname)
{
    // Gives "John /Smith/" for "John" and "Smith". Both texts go into one arg call, so a "%2"
    // inside the given name is not taken for a placeholder.
    value = QStringLiteral("%1 /%2/").arg(given, surname);
    // The display texts prefer pieces to the value, so changing the value alone would leave the
    // former name showing.
    pieces.SetGivenAndSurname(given, surname);
    ClearCache();
}

void CGedPersonalName::ClearCache() const
{
    m_cache.reset();
}

CGedPersonalName::CCache &CGedPersonalName::Cache() const
{
    // The reference returned stays valid only until ClearCache, which frees the object behind it.
    if (!m_cache)
        m_cache.reset(new CCache());
    return *m_cache;
}
