/*
 * Fills an individual's three kinds of link from GEDCOM nodes and words the pedigree of a child
 * link. Each SetFromNode takes the node's tag and child list, parses its value as a reference to
 * the expected record type, then hands the list to the readers of the substructures. The two text
 * methods depend on the pedigree set there.
 */
#include "gedcom/gedlinks.h"

#include "gedcom/gedtags.h"

CGedAssociation &CGedAssociation::SetFromNode(CGedNode *node)
{
    tag = GedNodeTag(node);
    // Must be set before the calls below, which all work on this list.
    unparsed = GedNodeChildren(node);
    // The mask stays INDI whatever a TYPE line says: TYPE is left unread.
    xref.Parse(GedNodeValue(node), GedRecType::Indi);
    GedClaim(relation, unparsed, GedTag::RELA);
    citations.ReadSourceCitations(unparsed);
    notes.ReadNoteStructures(unparsed);
    return *this;
}

CGedChildFamilyLink &CGedChildFamilyLink::SetFromNode(CGedNode *node)
{
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    xref.Parse(GedNodeValue(node), GedRecType::Fam);
    GedClaim(pedigree, unparsed, GedTag::PEDI);
    GedClaim(status, unparsed, GedTag::STAT);
    notes.ReadNoteStructures(unparsed);
    return *this;
}

CGedSpouseFamilyLink &CGedSpouseFamilyLink::SetFromNode(CGedNode *node)
{
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    xref.Parse(GedNodeValue(node), GedRecType::Fam);
    notes.ReadNoteStructures(unparsed);
    return *this;
}

QString CGedChildFamilyLink::PedigreeWord() const
{
    if (!pedigree)
        return QString();
    // Upper case serves the comparison only, so "adopted" matches too.
    const QString upper = pedigree->value.toUpper();
    if (upper == QLatin1String("ADOPTED"))
        return QStringLiteral("Adopted");
    if (upper == QLatin1String("FOSTER"))
        return QStringLiteral("Fostered");
    if (upper == QLatin1String("SEALING"))
        return QStringLiteral("Sealed");
    // Gives the same empty text as a link without PEDI; callers cannot tell the two apart.
    if (upper == QLatin1String("BIRTH"))
        return QString();
    return QStringLiteral("'%1'").arg(pedigree->value);
}

QString CGedChildFamilyLink::ParentsHeading() const
{
    if (!pedigree)
        return QString();
    const QString upper = pedigree->value.toUpper();
    if (upper == QLatin1String("ADOPTED"))
        return QStringLiteral("Adoptive Parents");
    if (upper == QLatin1String("FOSTER"))
        return QStringLiteral("Foster Parents");
    if (upper == QLatin1String("SEALING"))
        return QStringLiteral("Sealing Parents");
    // Shows the value as spelled in the file: "step" gives "Other Parents ('step')".
    return QStringLiteral("Other Parents ('%1')").arg(pedigree->value);
}
