/*
 * Fills the record's fields by passing the one unparsed list through a claim per tag, then a
 * reader for notes.
 */
#include "model/gedsubnrec.h"

#include "gedcom/gedtags.h"

CGedSubnRec::CGedSubnRec(CGedDocument *theDocument, CGedNode *theNode)
    : CGedRec(theDocument, theNode, GedRecType::Subn)
{
    // The submitter is a link to another record, so its claim also names the record type, Subm.
    GedClaimLink(submitter, unparsed, GedTag::SUBM, GedRecType::Subm);
    GedClaim(familyFileName, unparsed, GedTag::FAMF);
    GedClaim(templeCode, unparsed, GedTag::TEMP);
    GedClaim(ancestorGenerations, unparsed, GedTag::ANCE);
    GedClaim(descendantGenerations, unparsed, GedTag::DESC);
    GedClaim(ordinanceProcessFlag, unparsed, GedTag::ORDI);
    GedClaim(recordId, unparsed, GedTag::RIN);
    notes.ReadNoteStructures(unparsed);
    GedClaim(changeDate, unparsed, GedTag::CHAN);
}
