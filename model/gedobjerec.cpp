/*
 * Fills a multimedia record: first its files with format, medium and title, then references,
 * notes, citations and change date.
 */
#include "model/gedobjerec.h"

#include "gedcom/gedtags.h"

CGedObjeRec::CGedObjeRec(CGedDocument *theDocument, CGedNode *theNode)
    : CGedRec(theDocument, theNode, GedRecType::Obje)
{
    fileNodes = GedTakeAll(unparsed, GedTag::FILE);
    for (CGedNode *fileNode : qAsConst(fileNodes)) {
        auto *file = new CGedMultimediaFile;
        file->SetFile(fileNode->Value());
        // The medium is looked up below FORM, so a FILE without FORM gets neither.
        if (CGedNode *form = fileNode->FindChild(GedTag::FORM)) {
            file->SetFormat(form->Value());
            if (CGedNode *medium = form->FindChild(GedTag::TYPE))
                file->SetMedium(medium->Value());
        }
        if (CGedNode *title = fileNode->FindChild(GedTag::TITL))
            file->SetTitle(title->Value());
        // Appended even without FORM or TITL, which keeps files and fileNodes matched index by
        // index.
        files.append(file, fileNode);
    }
    userReferences.ReadUserReferences(unparsed);
    GedClaim(recordId, unparsed, GedTag::RIN);
    notes.ReadNoteStructures(unparsed);
    citations.ReadSourceCitations(unparsed);
    GedClaim(changeDate, unparsed, GedTag::CHAN);
}
