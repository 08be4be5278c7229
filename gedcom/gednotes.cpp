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
    // "@N1@" for a pointer, "=" and the text for a note written in place, so
    // an inline text "N1" never passes for the record N1.
    if (!xref.IsEmpty())
        return QLatin1Char('@') + xref.id + QLatin1Char('@');
    return QLatin1Char('=') + GedSignatureLines(lines);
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
