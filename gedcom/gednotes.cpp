#include "gedcom/gednotes.h"

#include "gedcom/gedtags.h"

CGedNoteStructure &CGedNoteStructure::SetFromNode(CGedNode *node)
{
    *this = CGedNoteStructure();
    tag = GedNodeTag(node);
    xref.Parse(GedNodeValue(node), GedRecType::Note);
    if (xref.IsEmpty())
        lines = GedNodeTidiedLines(node);
    return *this;
}

QString CGedNoteStructure::Signature() const
{
    return xref.IsEmpty() ? GedJoinSignatureLines(lines) : xref.id;
}

CGedUserReference &CGedUserReference::SetFromNode(CGedNode *node)
{
    *this = CGedUserReference();
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    value = GedNodeValue(node);
    GedClaim(type, unparsed, GedTag::TYPE);
    return *this;
}
