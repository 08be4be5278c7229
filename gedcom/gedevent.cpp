/*
 * Reads the tag, value and subordinate lines of an event node into typed fields. The base reader
 * fills unparsed with the node's children, and each later step picks out the tags it knows, so
 * what stays there is what no step read. The derived readers run the base reader first and then
 * claim their own extra tags from the same list.
 */
#include "gedcom/gedevent.h"

#include "gedcom/gedtags.h"

CGedEventDetail &CGedEventDetail::SetFromNode(CGedNode *node)
{
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    value = GedNodeValue(node);
    GedClaim(type, unparsed, GedTag::TYPE);
    GedClaim(date, unparsed, GedTag::DATE);
    GedClaim(place, unparsed, GedTag::PLAC);
    // Contact lines without an ADDR are no address of the event: they stay
    // unread rather than make up an empty address.
    if (GedNodeChild(node, GedTag::ADDR))
        rare.Edit().address.reset(new CGedAddress(unparsed));
    GedClaimRare(rare, &CGedEventRareParts::agency, unparsed, GedTag::AGNC);
    GedClaimRare(rare, &CGedEventRareParts::religion, unparsed, GedTag::RELI);
    GedClaimRare(rare, &CGedEventRareParts::cause, unparsed, GedTag::CAUS);
    GedClaimRare(rare, &CGedEventRareParts::restriction, unparsed, GedTag::RESN);
    // Only an event with a FAMC edits the rare parts here. The children of FAMC get their own
    // list, so ADOP is looked for below FAMC and not among the event's lines.
    if (CGedNode *familyNode = GedTakeFirst(unparsed, GedTag::FAMC)) {
        CGedEventRareParts &parts = rare.Edit();
        parts.familyNode = familyNode;
        parts.familyLink.reset(new CGedRecordLink(familyNode, GedRecType::Fam));
        parts.familyUnparsed = GedNodeChildren(familyNode);
        GedClaim(parts.adoptedBy, parts.familyUnparsed, GedTag::ADOP);
    }
    notes.ReadNoteStructures(unparsed);
    citations.ReadSourceCitations(unparsed);
    multimediaLinks.ReadMultimediaLinks(unparsed);
    return *this;
}

CGedIndiEventDetail &CGedIndiEventDetail::SetFromNode(CGedNode *node)
{
    // Must come first: it assigns unparsed, so running it after the claim below would put the AGE
    // line back.
    CGedEventDetail::SetFromNode(node);
    GedClaim(age, unparsed, GedTag::AGE);
    return *this;
}

CGedIndiAttribute &CGedIndiAttribute::SetFromNode(CGedNode *node)
{
    CGedIndiEventDetail::SetFromNode(node);
    valueLines = GedNodeTidiedLines(node);
    return *this;
}

namespace {

// HUSB or WIFE under a family event: the line and the spouse's AGE below it.
CGedNode *ReadSpouse(QList<CGedNode *> &unparsed, const QString &tag, QList<CGedNode *> &spouseUnparsed,
                     TGedOwnedPtr<CGedAgeField> &age)
{
    // Without such a line this returns null and leaves spouseUnparsed and age untouched.
    CGedNode *node = GedTakeFirst(unparsed, tag);
    if (node) {
        spouseUnparsed = GedNodeChildren(node);
        GedClaim(age, spouseUnparsed, GedTag::AGE);
    }
    return node;
}

} // namespace

CGedFamEventDetail &CGedFamEventDetail::SetFromNode(CGedNode *node)
{
    CGedEventDetail::SetFromNode(node);
    husbandNode = ReadSpouse(unparsed, GedTag::HUSB, husbandUnparsed, husbandAge);
    wifeNode = ReadSpouse(unparsed, GedTag::WIFE, wifeUnparsed, wifeAge);
    return *this;
}

CGedLdsOrdinance &CGedLdsOrdinance::SetFromNode(CGedNode *node)
{
    CGedEventDetail::SetFromNode(node);
    GedClaim(temple, unparsed, GedTag::TEMP);
    statusNode = GedClaim(status, unparsed, GedTag::STAT);
    if (statusNode) {
        statusUnparsed = GedNodeChildren(statusNode);
        // Searches below STAT only: with BAPL at level 1, a level 2 DATE is the ordinance's own,
        // claimed by the base reader, and a level 3 DATE under STAT is this one.
        GedClaim(statusDate, statusUnparsed, GedTag::DATE);
    }
    return *this;
}
