#pragma once
#include "gedcom/gedaddress.h"
#include "gedcom/gedchangedate.h"
#include "gedcom/gednotes.h"
#include "model/gedrec.h"

// A REPO record: where sources are kept.
class CGedRepoRec : public CGedRec
{
public:
    CGedRepoRec(CGedDocument *document, CGedNode *node);
    CGedRepoRec(const CGedRepoRec &other) = default;
    CGedRec *Clone() const override { return new CGedRepoRec(*this); }

    TGedOwnedPtr<CGedValue> name;
    CGedAddress address;
    TGedOwnedList<CGedNoteStructure> notes;
    TGedOwnedList<CGedUserReference> userReferences;
    TGedOwnedPtr<CGedValue> recordId;
    TGedOwnedPtr<CGedChangeDateField> changeDate;
};
