/*
 * Sorts the child nodes of a SOUR record into typed members. What hangs below DATA is read from
 * its own list, which keeps the notes there apart from the record's own.
 */
#include "model/gedsourrec.h"

#include "gedcom/gedtags.h"

CGedSourRec::CGedSourRec(CGedDocument *theDocument, CGedNode *theNode)
    : CGedRec(theDocument, theNode, GedRecType::Sour)
{
    // The assignment in the condition is intended: without a DATA node the block is skipped and
    // dataNotes stays null.
    if ((dataNode = TakeWithChildren(unparsed, GedTag::DATA, dataUnparsed))) {
        recordedEvents.ReadSourceDataEvents(dataUnparsed);
        GedClaim(agency, dataUnparsed, GedTag::AGNC);
        dataNotes.reset(new TGedOwnedList<CGedNoteStructure>);
        dataNotes->ReadNoteStructures(dataUnparsed);
    }
    GedClaim(originator, unparsed, GedTag::AUTH);
    GedClaim(title, unparsed, GedTag::TITL);
    GedClaim(abbreviation, unparsed, GedTag::ABBR);
    GedClaim(publicationFacts, unparsed, GedTag::PUBL);
    GedClaim(text, unparsed, GedTag::TEXT);
    repositoryCitations.ReadRepositoryCitations(unparsed);
    userReferences.ReadUserReferences(unparsed);
    GedClaim(recordId, unparsed, GedTag::RIN);
    GedClaim(changeDate, unparsed, GedTag::CHAN);
    notes.ReadNoteStructures(unparsed);
    multimediaLinks.ReadMultimediaLinks(unparsed);
}
