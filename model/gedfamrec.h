#pragma once
#include "gedcom/gedchangedate.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "model/gedrec.h"

// A FAM record: the partners, the children and the family's events.
class CGedFamRec : public CGedRec
{
public:
    CGedFamRec(CGedDocument *document, CGedNode *node);
    CGedFamRec(const CGedFamRec &other) = default;
    CGedRec *Clone() const override { return new CGedFamRec(*this); }

    TGedOwnedPtr<CGedValue> restriction;
    TGedOwnedList<CGedFamEventDetail> events;
    TGedOwnedPtr<CGedRecordLink> husband;
    TGedOwnedPtr<CGedRecordLink> wife;
    QList<CGedRecordLink> children;
    TGedOwnedPtr<CGedValue> numberOfChildren;
    QList<CGedRecordLink> submitters;
    TGedOwnedList<CGedLdsOrdinance> sealings;
    TGedOwnedList<CGedUserReference> userReferences;
    TGedOwnedPtr<CGedValue> recordId;
    TGedOwnedPtr<CGedChangeDateField> changeDate;
    TGedOwnedList<CGedNoteStructure> notes;
    TGedOwnedList<CGedSourceCitation> citations;
    TGedOwnedList<CGedMultimediaLink> multimediaLinks;
};
