#pragma once
// Every dated happening of a file: individual events and attributes, family
// events and LDS ordinances share the event detail read by CGedEventDetail.
// The classes have no virtual operations; lists hold each kind by its own
// type, and the tag tells an element's kind.
#include "gedcom/gedaddress.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "gedcom/gedplace.h"
#include "gedcom/gedrareparts.h"
#include "gedcom/gedvalues.h"

// The parts of an event that few events have.
struct CGedEventRareParts
{
    // The FAMC under the event (the family of a birth or an adoption), with
    // the ADOP line read from below it.
    TGedOwnedPtr<CGedRecordLink> familyLink;
    CGedNode *familyNode = nullptr;
    QList<CGedNode *> familyUnparsed;
    TGedOwnedPtr<CGedValue> adoptedBy;
    TGedOwnedPtr<CGedAddress> address;
    TGedOwnedPtr<CGedValue> agency;
    TGedOwnedPtr<CGedValue> religion;
    TGedOwnedPtr<CGedValue> cause;
    TGedOwnedPtr<CGedValue> restriction;
};

class CGedEventDetail
{
public:
    CGedEventDetail() = default;
    explicit CGedEventDetail(CGedNode *node) { SetFromNode(node); }

    CGedEventDetail &SetFromNode(CGedNode *node);
    // The walk into a marker set and the collection of the attachments
    // that sit directly on the event (bodies in pages/).
    void WalkStructures(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set) const;
    void CollectAttachments(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set,
                            quint32 flags) const;
    // The event as field rows in the context's form: its value or phrase,
    // its details, then its notes, citations and multimedia links (bodies
    // of the event renderers in render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    QString tag;
    QList<CGedNode *> unparsed;
    // BIRT Y gives "Y"; an EVEN line gives its descriptor.
    QString value;
    TGedOwnedPtr<CGedValue> type;
    TGedOwnedPtr<CGedDateField> date;
    TGedOwnedPtr<CGedPlaceField> place;
    TGedOwnedList<CGedNoteStructure> notes;
    TGedOwnedList<CGedSourceCitation> citations;
    TGedOwnedList<CGedMultimediaLink> multimediaLinks;
    // The family link, address, agency, religion, cause and restriction.
    TGedRareParts<CGedEventRareParts> rare;
    // Set by the list that reads the element, and for the sex flags by the
    // individual record from its SEX line once its events are read.
    bool isFamilyEvent = false;
    bool isSubjectMale = false;
    bool isSubjectFemale = false;
    bool isAttribute = false;
};

class CGedIndiEventDetail : public CGedEventDetail
{
public:
    CGedIndiEventDetail() = default;
    explicit CGedIndiEventDetail(CGedNode *node) { SetFromNode(node); }

    CGedIndiEventDetail &SetFromNode(CGedNode *node);
    // The event's rows, then its AGE.
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    TGedOwnedPtr<CGedAgeField> age;
};

class CGedIndiAttribute : public CGedIndiEventDetail
{
public:
    CGedIndiAttribute() = default;
    explicit CGedIndiAttribute(CGedNode *node) { SetFromNode(node); }

    CGedIndiAttribute &SetFromNode(CGedNode *node);
    // As an event's rows; the value keeps all its lines.
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    // The attribute's whole value (an OCCU may run over CONT lines), tidied.
    QStringList valueLines;
};

// A family event: the spouses' ages stand under HUSB and WIFE; the event
// itself has no AGE.
class CGedFamEventDetail : public CGedEventDetail
{
public:
    CGedFamEventDetail() = default;
    explicit CGedFamEventDetail(CGedNode *node) { SetFromNode(node); }

    CGedFamEventDetail &SetFromNode(CGedNode *node);
    // The event's rows, then the husband's and the wife's age.
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    CGedNode *husbandNode = nullptr;
    QList<CGedNode *> husbandUnparsed;
    TGedOwnedPtr<CGedAgeField> husbandAge;
    CGedNode *wifeNode = nullptr;
    QList<CGedNode *> wifeUnparsed;
    TGedOwnedPtr<CGedAgeField> wifeAge;
};

// An LDS ordinance (BAPL, CONL, ENDL, SLGC) or spouse sealing (SLGS).
class CGedLdsOrdinance : public CGedEventDetail
{
public:
    CGedLdsOrdinance() = default;
    explicit CGedLdsOrdinance(CGedNode *node) { SetFromNode(node); }

    CGedLdsOrdinance &SetFromNode(CGedNode *node);
    // The event's rows, then temple, status and status date.
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    TGedOwnedPtr<CGedValue> temple;
    TGedOwnedPtr<CGedValue> status;
    CGedNode *statusNode = nullptr;
    QList<CGedNode *> statusUnparsed;
    // The DATE under STAT, kept only when it names exactly one day.
    TGedOwnedPtr<CGedExactDateField> statusDate;
};
