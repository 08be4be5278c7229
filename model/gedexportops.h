#pragma once
// The changes an export's preparation makes to the records of a document
// copy. Each change is one operation code passed to every record
// (CGedRec::ApplyExportOp), which passes it on to every structure it owns
// that holds links, so one call reaches every link of the document.
#include "gedcom/gedchangedate.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gedname.h"
#include "gedcom/gednotes.h"
#include "gedcom/gedplace.h"

class CGedDocument;

// Operation codes.
enum ExportOp : int {
    // Every note structure goes, inline text and pointers alike.
    ExportOpDropNotes = 1,
    // Every source citation goes, inline and pointer, at every level.
    ExportOpDropCitations = 2,
    // Every multimedia link goes, embedded objects and pointers alike.
    ExportOpDropMultimedia = 3,
    // Every event, attribute and LDS ordinance or sealing goes.
    ExportOpDropEvents = 4,
    // Only an individual's BIRT and DEAT and a family's marriage-related
    // events stay.
    ExportOpKeepVitalEvents = 5,
    // Note structures, citations, multimedia links and repository citations
    // whose pointer does not resolve go.
    ExportOpDropDanglingLinks = 6,
    // Records that a note structure, citation, multimedia link or repository
    // citation points to lose their work flag (exportMark).
    ExportOpUnmarkLinkedRecords = 7,
    // Every cached derived value goes, to be computed again from the data.
    ExportOpResetDerivedData = 8,
    // Every other pointer that does not resolve is cleared or removed.
    ExportOpDropDanglingPointers = 9
};

// Removes, in place, the entries whose pointer does not resolve. Note
// structures, citations, multimedia links and repository citations without
// an id are inline and stay; associations and family links without an id go.
void DropDanglingLinks(TGedOwnedList<CGedNoteStructure> &list, const CGedDocument *document);
void DropDanglingLinks(TGedOwnedList<CGedSourceCitation> &list, const CGedDocument *document);
void DropDanglingLinks(TGedOwnedList<CGedMultimediaLink> &list, const CGedDocument *document);
void DropDanglingLinks(TGedOwnedList<CGedRepositoryCitation> &list, const CGedDocument *document);
void DropDanglingLinks(TGedOwnedList<CGedAssociation> &list, const CGedDocument *document);
void DropDanglingLinks(TGedOwnedList<CGedChildFamilyLink> &list, const CGedDocument *document);
void DropDanglingLinks(TGedOwnedList<CGedSpouseFamilyLink> &list, const CGedDocument *document);
// Plain pointer lists (CHIL, SUBM, ALIA, ANCI, DESI): the same rule as
// associations.
void DropDanglingLinks(QList<CGedRecordLink> &list, const CGedDocument *document);

// Clears the work flag of every record an entry points to; entries without
// an id or with a pointer that does not resolve are passed over.
void UnmarkLinkTargets(const TGedOwnedList<CGedNoteStructure> &list, const CGedDocument *document);
void UnmarkLinkTargets(const TGedOwnedList<CGedSourceCitation> &list, const CGedDocument *document);
void UnmarkLinkTargets(const TGedOwnedList<CGedMultimediaLink> &list, const CGedDocument *document);
void UnmarkLinkTargets(const TGedOwnedList<CGedRepositoryCitation> &list, const CGedDocument *document);

// The operation on one structure and what it owns.
void ApplyExportOp(CGedSourceCitation &citation, const CGedDocument *document, int op);
void ApplyExportOp(CGedEventDetail &event, const CGedDocument *document, int op);
void ApplyExportOp(CGedPlace &place, const CGedDocument *document, int op);
void ApplyExportOp(CGedPersonalNamePieces &pieces, const CGedDocument *document, int op);
void ApplyExportOp(CGedPersonalName &name, const CGedDocument *document, int op);
void ApplyExportOp(CGedAssociation &association, const CGedDocument *document, int op);
void ApplyExportOp(CGedChildFamilyLink &link, const CGedDocument *document, int op);
void ApplyExportOp(CGedSpouseFamilyLink &link, const CGedDocument *document, int op);
void ApplyExportOp(CGedRepositoryCitation &citation, const CGedDocument *document, int op);
void ApplyExportOp(CGedChangeDate &change, const CGedDocument *document, int op);

// A list of citations: for ExportOpDropCitations the whole list goes, for
// the link codes its dangling entries go or its targets are unmarked; then
// each remaining citation takes the operation.
void ApplyExportOpToCitations(TGedOwnedList<CGedSourceCitation> &citations, const CGedDocument *document, int op);
// The same for the other structure lists: each element takes the
// operation (for ExportOpDropDanglingPointers the family links and
// associations whose pointer does not resolve go first).
void ApplyExportOpToNames(TGedOwnedList<CGedPersonalName> &names, const CGedDocument *document, int op);
void ApplyExportOpToAssociations(TGedOwnedList<CGedAssociation> &associations, const CGedDocument *document,
                                 int op);
void ApplyExportOpToChildFamilyLinks(TGedOwnedList<CGedChildFamilyLink> &links, const CGedDocument *document,
                                     int op);
void ApplyExportOpToLinkNotes(TGedOwnedList<CGedSpouseFamilyLink> &links, const CGedDocument *document, int op);
void ApplyExportOpToLinkNotes(TGedOwnedList<CGedRepositoryCitation> &citations, const CGedDocument *document,
                              int op);

// What the notes, citations and multimedia lists of any owner do for the
// codes that touch them: dropped wholesale (1, 2, 3), dangling entries
// dropped (6) or targets unmarked (7).
void ApplyExportOpToNotes(TGedOwnedList<CGedNoteStructure> &notes, const CGedDocument *document, int op);
void ApplyExportOpToMultimedia(TGedOwnedList<CGedMultimediaLink> &links, const CGedDocument *document, int op);
