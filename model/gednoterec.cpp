/*
 * Fills a note record's fields from the node's tidied text and from the lines held in unparsed.
 */
#include "model/gednoterec.h"

#include "gedcom/gedtags.h"

CGedNoteRec::CGedNoteRec(CGedDocument *theDocument, CGedNode *theNode)
    : CGedRec(theDocument, theNode, GedRecType::Note), text(GedNodeTidiedLines(theNode))
{
    userReferences.ReadUserReferences(unparsed);
    GedClaim(recordId, unparsed, GedTag::RIN);
    citations.ReadSourceCitations(unparsed);
    GedClaim(changeDate, unparsed, GedTag::CHAN);
}
