/*
 * Fills an individual's record from its INDI node: the constructor passes the same unparsed lines
 * to one reader after another, then stamps the sex on the events, attributes and ordinances. The
 * stamping must stay last, as it needs both the sex and the filled lists.
 */
#include "model/gedindirec.h"

#include "gedcom/gedtags.h"

namespace {
// A template because the three lists hold different element types, which need only share these two
// flags.
template <class T>
void markSubject(TGedOwnedList<T> &list, bool male, bool female)
{
    for (int i = 0; i < list.size(); ++i) {
        list[i].isSubjectMale = male;
        list[i].isSubjectFemale = female;
    }
}
} // namespace

CGedIndiRec::CGedIndiRec(CGedDocument *theDocument, CGedNode *theNode)
    : CGedRec(theDocument, theNode, GedRecType::Indi)
{
    GedClaim(restriction, unparsed, GedTag::RESN);
    names.ReadPersonalNames(unparsed);
    GedClaim(sex, unparsed, GedTag::SEX);
    events.ReadIndiEvents(unparsed);
    attributes.ReadIndiAttributes(unparsed);
    ldsOrdinances.ReadLdsOrdinances(unparsed);
    childFamilyLinks.ReadChildFamilyLinks(unparsed);
    spouseFamilyLinks.ReadSpouseFamilyLinks(unparsed);
    submitters = TakeLinks(unparsed, GedTag::SUBM, GedRecType::Subm);
    associations.ReadAssociations(unparsed);
    aliases = TakeLinks(unparsed, GedTag::ALIA, GedRecType::Indi);
    // ANCI and DESI point to submitters interested in more research, hence Subm here but Indi for
    // ALIA.
    ancestorInterests = TakeLinks(unparsed, GedTag::ANCI, GedRecType::Subm);
    descendantInterests = TakeLinks(unparsed, GedTag::DESI, GedRecType::Subm);
    GedClaim(permanentRecordFileNumber, unparsed, GedTag::RFN);
    GedClaim(ancestralFileNumber, unparsed, GedTag::AFN);
    userReferences.ReadUserReferences(unparsed);
    GedClaim(recordId, unparsed, GedTag::RIN);
    GedClaim(changeDate, unparsed, GedTag::CHAN);
    notes.ReadNoteStructures(unparsed);
    citations.ReadSourceCitations(unparsed);
    multimediaLinks.ReadMultimediaLinks(unparsed);

    // Event phrases and narratives speak of "he" or "she".
    const QString sexValue = sex ? sex->value.toUpper() : QString();
    const bool male = sexValue == QLatin1String("M");
    const bool female = sexValue == QLatin1String("F");
    // A value of "m" counts as "M"; with "U" or no SEX line both tests fail and the flags keep
    // their initial values.
    if (male || female) {
        markSubject(events, male, female);
        markSubject(attributes, male, female);
        markSubject(ldsOrdinances, male, female);
    }
}
