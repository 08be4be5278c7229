#include "model/gedreporec.h"

#include "gedcom/gedtags.h"

CGedRepoRec::CGedRepoRec(CGedDocument *document, CGedNode *node)
    : CGedRec(document, node, GedRecType::Repo)
{
    GedClaim(name, unparsed, GedTag::NAME);
    address.SetFromNodes(unparsed);
    notes.ReadNoteStructures(unparsed);
    userReferences.ReadUserReferences(unparsed);
    GedClaim(recordId, unparsed, GedTag::RIN);
    GedClaim(changeDate, unparsed, GedTag::CHAN);
}
