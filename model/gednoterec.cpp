#include "model/gednoterec.h"

#include "gedcom/gedtags.h"

CGedNoteRec::CGedNoteRec(CGedDocument *document, CGedNode *node)
    : CGedRec(document, node, GedRecType::Note), text(GedNodeTidiedLines(node))
{
    userReferences.ReadUserReferences(unparsed);
    GedClaim(recordId, unparsed, GedTag::RIN);
    citations.ReadSourceCitations(unparsed);
    GedClaim(changeDate, unparsed, GedTag::CHAN);
}
