/*
 * Fills the typed members of a SUBM record from its unparsed child nodes.
 */
#include "model/gedsubmrec.h"

#include "gedcom/gedtags.h"

CGedSubmRec::CGedSubmRec(CGedDocument *theDocument, CGedNode *theNode)
    : CGedRec(theDocument, theNode, GedRecType::Subm)
{
    GedClaim(name, unparsed, GedTag::NAME);
    address.SetFromNodes(unparsed);
    multimediaLinks.ReadMultimediaLinks(unparsed);
    languageNodes = GedTakeAll(unparsed, GedTag::LANG);
    for (CGedNode *language : qAsConst(languageNodes)) {
        const QString value = language->Value();
        // Empty values are left out, so languages can be shorter than languageNodes and their
        // indexes need not match: three nodes, one empty, give two languages.
        if (!value.isEmpty())
            languages.append(value);
    }
    GedClaim(permanentRecordFileNumber, unparsed, GedTag::RFN);
    GedClaim(recordId, unparsed, GedTag::RIN);
    notes.ReadNoteStructures(unparsed);
    GedClaim(changeDate, unparsed, GedTag::CHAN);
}
