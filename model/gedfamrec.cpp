/*
 * Builds a family record from its GEDCOM node: each step takes the lines it understands out of the
 * shared unparsed list into a field, and lines that no step takes stay there.
 */
#include "model/gedfamrec.h"

#include "gedcom/gedtags.h"

CGedFamRec::CGedFamRec(CGedDocument *theDocument, CGedNode *theNode)
    : CGedRec(theDocument, theNode, GedRecType::Fam)
{
    GedClaim(restriction, unparsed, GedTag::RESN);
    events.ReadFamilyEvents(unparsed);
    GedClaimLink(husband, unparsed, GedTag::HUSB, GedRecType::Indi);
    GedClaimLink(wife, unparsed, GedTag::WIFE, GedRecType::Indi);
    // Only the pointers are stored here; Children() resolves and sorts them on request.
    children = TakeLinks(unparsed, GedTag::CHIL, GedRecType::Indi);
    GedClaim(numberOfChildren, unparsed, GedTag::NCHI);
    submitters = TakeLinks(unparsed, GedTag::SUBM, GedRecType::Subm);
    sealings.ReadLdsSealings(unparsed);
    userReferences.ReadUserReferences(unparsed);
    GedClaim(recordId, unparsed, GedTag::RIN);
    GedClaim(changeDate, unparsed, GedTag::CHAN);
    notes.ReadNoteStructures(unparsed);
    citations.ReadSourceCitations(unparsed);
    multimediaLinks.ReadMultimediaLinks(unparsed);
}
