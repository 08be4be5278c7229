/*
 * Reads the header record's lines into typed fields while the object is constructed. Each
 * structure with subordinate lines is taken first, and its fields are then claimed from that
 * structure's own list rather than from the record's. Fields of an absent structure stay null.
 */
#include "model/gedheadrec.h"

#include "gedcom/gedtags.h"

CGedHeadRec::CGedHeadRec(CGedDocument *theDocument, CGedNode *theNode)
    : CGedRec(theDocument, theNode, GedRecType::Head)
{
    if ((sourceSystemNode = TakeWithChildren(unparsed, GedTag::SOUR, sourceSystemUnparsed))) {
        sourceSystem.reset(new CGedValue(sourceSystemNode));
        // The same tag can occur under several parents: VERS here is the source system's, while
        // GEDC and CHAR have their own, so the list passed decides which one is meant.
        GedClaim(sourceVersion, sourceSystemUnparsed, GedTag::VERS);
        GedClaim(sourceProductName, sourceSystemUnparsed, GedTag::NAME);
        if ((businessNode = TakeWithChildren(sourceSystemUnparsed, GedTag::CORP, businessUnparsed))) {
            businessName.reset(new CGedValue(businessNode));
            // The address is built from the list of CORP's children, so CORP has to be taken
            // first.
            businessAddress.reset(new CGedAddress(businessUnparsed));
        }
        // DATA is looked for among the children of SOUR, so without SOUR there is neither business
        // nor data source.
        if ((sourceDataNode = TakeWithChildren(sourceSystemUnparsed, GedTag::DATA, sourceDataUnparsed))) {
            sourceDataName.reset(new CGedValue(sourceDataNode));
            GedClaim(sourceDataDate, sourceDataUnparsed, GedTag::DATE);
            GedClaim(sourceDataCopyright, sourceDataUnparsed, GedTag::COPR);
        }
    }
    GedClaim(destination, unparsed, GedTag::DEST);
    if ((transmissionDateNode = TakeWithChildren(unparsed, GedTag::DATE, transmissionDateUnparsed))) {
        transmissionDate.reset(new CGedExactDateField(transmissionDateNode));
        GedClaim(transmissionTime, transmissionDateUnparsed, GedTag::TIME);
    }
    GedClaimLink(submitter, unparsed, GedTag::SUBM, GedRecType::Subm);
    GedClaimLink(submission, unparsed, GedTag::SUBN, GedRecType::Subn);
    GedClaim(fileName, unparsed, GedTag::FILE);
    GedClaim(copyright, unparsed, GedTag::COPR);
    if ((gedcomNode = TakeWithChildren(unparsed, GedTag::GEDC, gedcomUnparsed))) {
        GedClaim(gedcomVersion, gedcomUnparsed, GedTag::VERS);
        GedClaim(gedcomForm, gedcomUnparsed, GedTag::FORM);
    }
    if ((characterSetNode = TakeWithChildren(unparsed, GedTag::CHAR, characterSetUnparsed))) {
        characterSet.reset(new CGedValue(characterSetNode));
        GedClaim(characterSetVersion, characterSetUnparsed, GedTag::VERS);
    }
    GedClaim(language, unparsed, GedTag::LANG);
    // Only the FORM below PLAC gets a typed field; PLAC itself is kept just as a node.
    if ((placeNode = TakeWithChildren(unparsed, GedTag::PLAC, placeUnparsed)))
        GedClaim(placeForm, placeUnparsed, GedTag::FORM);
    GedClaim(note, unparsed, GedTag::NOTE);
}
