#pragma once
#include "gedcom/gedchangedate.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gedname.h"
#include "gedcom/gednotes.h"
#include "model/gedrec.h"

// An INDI record: one person's names, sex, events, attributes, LDS
// ordinances and links to families and other people.
class CGedIndiRec : public CGedRec
{
public:
    CGedIndiRec(CGedDocument *document, CGedNode *node);
    CGedIndiRec(const CGedIndiRec &other) = default;
    CGedRec *Clone() const override { return new CGedIndiRec(*this); }

    // Export preparation's marks.
    bool privatize = false;
    bool descendantWalkVisited = false;
    bool secondWalkVisited = false;

    TGedOwnedPtr<CGedValue> restriction;
    TGedOwnedList<CGedPersonalName> names;
    TGedOwnedPtr<CGedValue> sex;
    TGedOwnedList<CGedIndiEventDetail> events;
    TGedOwnedList<CGedIndiAttribute> attributes;
    TGedOwnedList<CGedLdsOrdinance> ldsOrdinances;
    TGedOwnedList<CGedChildFamilyLink> childFamilyLinks;
    TGedOwnedList<CGedSpouseFamilyLink> spouseFamilyLinks;
    QList<CGedRecordLink> submitters;
    TGedOwnedList<CGedAssociation> associations;
    QList<CGedRecordLink> aliases;
    QList<CGedRecordLink> ancestorInterests;
    QList<CGedRecordLink> descendantInterests;
    TGedOwnedPtr<CGedValue> permanentRecordFileNumber;
    TGedOwnedPtr<CGedValue> ancestralFileNumber;
    TGedOwnedList<CGedUserReference> userReferences;
    TGedOwnedPtr<CGedValue> recordId;
    TGedOwnedPtr<CGedChangeDateField> changeDate;
    TGedOwnedList<CGedNoteStructure> notes;
    TGedOwnedList<CGedSourceCitation> citations;
    TGedOwnedList<CGedMultimediaLink> multimediaLinks;
};
