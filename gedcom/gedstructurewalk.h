#pragma once
// The walks that hand a GEDCOM structure's lines to a node visitor in their
// fixed order: first line, the parts the model read, then the lines it did
// not understand. Records use them to re-emit themselves; the order here is
// the line order of every exported file.
#include "gedcom/gedaddress.h"
#include "gedcom/gedchangedate.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gedname.h"
#include "gedcom/gednodevisitor.h"
#include "gedcom/gednotes.h"
#include "gedcom/gedplace.h"
#include "gedcom/gedvalues.h"

// Each walk takes the level of the structure's first line. Holders without a
// source line (values the program made) hand over nothing unless said.

// The tree of a held value's line, when it has one.
template <class Holder>
void GedVisitTree(const TGedOwnedPtr<Holder> &value, int level, CGedNodeVisitor *visitor)
{
    if (value && value->node)
        visitor->VisitNodeTree(level, value->node);
}

// The tree of each link's line, in order.
void GedVisitTrees(const QList<CGedRecordLink> &links, int level, CGedNodeVisitor *visitor);
void GedVisitTrees(const QList<CGedNode *> &nodes, int level, CGedNodeVisitor *visitor);

// An address: ADDR and its parts at the level, then PHON, EMAIL, FAX and WWW
// lines at the same level.
void GedAcceptVisitor(const CGedAddress &address, int level, CGedNodeVisitor *visitor);
// A record's CHAN.
void GedAcceptVisitor(const TGedOwnedPtr<CGedChangeDateField> &changeDate, int level, CGedNodeVisitor *visitor);
// The detail lines of an event at the level of the event line + 1.
void GedAcceptVisitor(const CGedEventDetail &detail, int level, CGedNodeVisitor *visitor);
void GedAcceptVisitor(const CGedFamEventDetail &detail, int level, CGedNodeVisitor *visitor);
void GedAcceptVisitor(const CGedLdsOrdinance &ordinance, int level, CGedNodeVisitor *visitor);
// An event's PLAC line and its parts.
void GedAcceptVisitor(const CGedPlaceField &place, int level, CGedNodeVisitor *visitor);
// Name pieces, all at the level.
void GedAcceptVisitor(const CGedPersonalNamePieces &pieces, int level, CGedNodeVisitor *visitor);
// One multimedia link whose OBJE line is node.
void GedAcceptVisitor(const CGedMultimediaLink &link, CGedNode *node, int level, CGedNodeVisitor *visitor);

// List walks: each element from its source line, in file order.
void WriteAssociations(const TGedOwnedList<CGedAssociation> &list, int level, CGedNodeVisitor *visitor);
void WriteChildFamilyLinks(const TGedOwnedList<CGedChildFamilyLink> &list, int level, CGedNodeVisitor *visitor);
void WriteSpouseFamilyLinks(const TGedOwnedList<CGedSpouseFamilyLink> &list, int level,
                            CGedNodeVisitor *visitor);
void WriteFamilyEvents(const TGedOwnedList<CGedFamEventDetail> &list, int level, CGedNodeVisitor *visitor);
void WriteIndiEvents(const TGedOwnedList<CGedIndiEventDetail> &list, int level, CGedNodeVisitor *visitor);
void WriteIndiEvents(const TGedOwnedList<CGedIndiAttribute> &list, int level, CGedNodeVisitor *visitor);
void WriteLdsOrdinances(const TGedOwnedList<CGedLdsOrdinance> &list, int level, CGedNodeVisitor *visitor);
void WriteMultimediaLinks(const TGedOwnedList<CGedMultimediaLink> &list, int level, CGedNodeVisitor *visitor);
void WriteNodeList(const TGedOwnedList<CGedNoteStructure> &list, int level, CGedNodeVisitor *visitor);
// Names the program made (no source line) are written from their stored
// value and pieces.
void WritePersonalNames(const TGedOwnedList<CGedPersonalName> &list, int level, CGedNodeVisitor *visitor);
void WriteRepositoryCitations(const TGedOwnedList<CGedRepositoryCitation> &list, int level,
                              CGedNodeVisitor *visitor);
void WriteSourceCitations(const TGedOwnedList<CGedSourceCitation> &list, int level, CGedNodeVisitor *visitor);
void WriteSourceDataEvents(const TGedOwnedList<CGedSourceDataEvent> &list, int level, CGedNodeVisitor *visitor);
void WriteUserReferences(const TGedOwnedList<CGedUserReference> &list, int level, CGedNodeVisitor *visitor);
