#include "gedcom/gedlinks.h"

#include "gedcom/gedtags.h"

CGedAssociation &CGedAssociation::SetFromNode(CGedNode *node)
{
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    // The mask stays INDI whatever a TYPE line says: TYPE is left unread.
    xref.Parse(GedNodeValue(node), GedXrefMask::Indi);
    GedClaim(relation, unparsed, GedTag::RELA);
    citations.ReadSourceCitations(unparsed);
    notes.ReadNoteStructures(unparsed);
    return *this;
}

CGedChildFamilyLink &CGedChildFamilyLink::SetFromNode(CGedNode *node)
{
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    xref.Parse(GedNodeValue(node), GedXrefMask::Fam);
    GedClaim(pedigree, unparsed, GedTag::PEDI);
    GedClaim(status, unparsed, GedTag::STAT);
    notes.ReadNoteStructures(unparsed);
    return *this;
}

CGedSpouseFamilyLink &CGedSpouseFamilyLink::SetFromNode(CGedNode *node)
{
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    xref.Parse(GedNodeValue(node), GedXrefMask::Fam);
    notes.ReadNoteStructures(unparsed);
    return *this;
}
