/*
 * Fills the typed members of a REPO record from its list of unparsed child nodes, one call per
 * kind of data.
 */
#include "model/gedreporec.h"

#include "gedcom/gedtags.h"

CGedRepoRec::CGedRepoRec(CGedDocument *theDocument, CGedNode *theNode)
    : CGedRec(theDocument, theNode, GedRecType::Repo)
{
    GedClaim(name, unparsed, GedTag::NAME);
    address.SetFromNodes(unparsed);
    notes.ReadNoteStructures(unparsed);
    userReferences.ReadUserReferences(unparsed);
    GedClaim(recordId, unparsed, GedTag::RIN);
    GedClaim(changeDate, unparsed, GedTag::CHAN);
}
