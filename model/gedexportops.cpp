// The export operations on structures and records, and the removal of
// records from a document copy.
#include "model/gedexportops.h"

#include "gedcom/gedtags.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsourrec.h"
#include "model/gedsubmrec.h"
#include "model/gedsubnrec.h"

#include <QSet>

namespace {

// True when the xref finds a record in the given document. The answer depends on the records
// present at the time of the call, so one pointer can pass before a removal and fail after it.
bool resolves(const CGedXref &xref, const CGedDocument *document)
{
    return GedResolveXref(xref, document) != nullptr;
}

// Removes the entries keep() refuses, destroying them, in one pass.
template <class T, class Keep>
void removeUnless(TGedOwnedList<T> &list, Keep keep)
{
    // The index moves only past an entry that stays, because takeAt shifts the rest down. With [a,
    // b, c] and b refused, b is taken at index 1, c slides into index 1 and is tested next. The
    // list gives up ownership in takeAt, so the entry is deleted here.
    for (int i = 0; i < list.size();) {
        if (keep(list.at(i)))
            ++i;
        else
            delete list.takeAt(i);
    }
}

// Inline entries (no id) stay; pointers stay while they resolve.
template <class T>
void dropDanglingPointers(TGedOwnedList<T> &list, const CGedDocument *document)
{
    // The empty test comes first, so an inline entry is kept without a lookup.
    removeUnless(list, [document](const T &entry) { return entry.xref.IsEmpty() || resolves(entry.xref, document); });
}

// Entries that are nothing but a pointer stay only while it resolves.
template <class T>
void dropUnresolved(TGedOwnedList<T> &list, const CGedDocument *document)
{
    // There is no exemption for an empty xref here, because such an entry has no inline content to
    // save.
    removeUnless(list, [document](const T &entry) { return resolves(entry.xref, document); });
}

// Clears the removal mark on each record the list points to. The list itself is untouched; the
// write lands on the target record, even though the list and the document are both passed as
// const. Entries that resolve to nothing are skipped.
template <class T>
void unmarkTargets(const TGedOwnedList<T> &list, const CGedDocument *document)
{
    for (const T &entry : list) {
        if (CGedRec *target = GedResolveXref(entry.xref, document))
            target->exportMark = false;
    }
}

// A single pointer goes when it is empty or does not resolve.
void clearUnresolved(TGedOwnedPtr<CGedRecordLink> &link, const CGedDocument *document)
{
    // The null test must come first, since link->value is read through the pointer.
    if (link && !resolves(link->value, document))
        link.reset();
}

// Passes the op down to every entry; overload resolution on the entry type picks the ApplyExportOp
// that runs. An empty list does nothing, so callers can clear a list and still walk it.
template <class T>
void eachElement(TGedOwnedList<T> &list, const CGedDocument *document, int op)
{
    for (int i = 0; i < list.size(); ++i)
        ApplyExportOp(list[i], document, op);
}

// Events kept by code 5: an event stays or goes by its tag alone.
template <class T>
void keepEventsTagged(TGedOwnedList<T> &events, const QStringList &tags)
{
    // The tag must match exactly, including case; an event's date, place or sources play no part.
    removeUnless(events, [&tags](const T &event) { return tags.contains(event.tag); });
}

// The change date is optional, and only the notes below it are affected by an op.
void changeDateOp(TGedOwnedPtr<CGedChangeDateField> &field, const CGedDocument *document, int op)
{
    if (field)
        ApplyExportOp(field->value, document, op);
}

} // namespace

// ---- Link lists -------------------------------------------------------------

void DropDanglingLinks(TGedOwnedList<CGedNoteStructure> &list, const CGedDocument *document)
{
    dropDanglingPointers(list, document);
}

void DropDanglingLinks(TGedOwnedList<CGedSourceCitation> &list, const CGedDocument *document)
{
    dropDanglingPointers(list, document);
}

void DropDanglingLinks(TGedOwnedList<CGedMultimediaLink> &list, const CGedDocument *document)
{
    dropDanglingPointers(list, document);
}

void DropDanglingLinks(TGedOwnedList<CGedRepositoryCitation> &list, const CGedDocument *document)
{
    dropDanglingPointers(list, document);
}

// An association without a resolvable target says nothing, so it takes the strict rule, as the two
// family link lists below do. Its notes and citations are destroyed with it.
void DropDanglingLinks(TGedOwnedList<CGedAssociation> &list, const CGedDocument *document)
{
    dropUnresolved(list, document);
}

void DropDanglingLinks(TGedOwnedList<CGedChildFamilyLink> &list, const CGedDocument *document)
{
    dropUnresolved(list, document);
}

void DropDanglingLinks(TGedOwnedList<CGedSpouseFamilyLink> &list, const CGedDocument *document)
{
    dropUnresolved(list, document);
}

void DropDanglingLinks(QList<CGedRecordLink> &list, const CGedDocument *document)
{
    // remove_if moves the links that stay to the front in their old order and returns the new end;
    // erase then cuts off the leftover tail. These are plain values, not owned pointers, so
    // removeUnless does not fit.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [document](const CGedRecordLink &link) { return !resolves(link.value, document); }),
               list.end());
}

void UnmarkLinkTargets(const TGedOwnedList<CGedNoteStructure> &list, const CGedDocument *document)
{
    unmarkTargets(list, document);
}

void UnmarkLinkTargets(const TGedOwnedList<CGedSourceCitation> &list, const CGedDocument *document)
{
    unmarkTargets(list, document);
}

void UnmarkLinkTargets(const TGedOwnedList<CGedMultimediaLink> &list, const CGedDocument *document)
{
    unmarkTargets(list, document);
}

void UnmarkLinkTargets(const TGedOwnedList<CGedRepositoryCitation> &list, const CGedDocument *document)
{
    unmarkTargets(list, document);
}

// ---- Structure lists ---------------------------------------------------------

namespace {

// A list of links that one code drops whole, code 6 drops where dangling
// and code 7 unmarks the targets of.
template <class T>
void linkListOp(TGedOwnedList<T> &list, const CGedDocument *document, int op, int dropAll)
{
    // At most one branch runs, and any other op leaves the list as it is. For a citation list,
    // dropAll is ExportOpDropCitations, so ExportOpDropNotes passes by here and acts only on the
    // notes inside each citation.
    if (op == dropAll)
        list.clear();
    else if (op == ExportOpDropDanglingLinks)
        DropDanglingLinks(list, document);
    else if (op == ExportOpUnmarkLinkedRecords)
        UnmarkLinkTargets(list, document);
}

} // namespace

// Notes are an end point of the walk: the op works on the list and goes no deeper into its
// entries. Multimedia links below behave the same way.
void ApplyExportOpToNotes(TGedOwnedList<CGedNoteStructure> &notes, const CGedDocument *document, int op)
{
    linkListOp(notes, document, op, ExportOpDropNotes);
}

void ApplyExportOpToMultimedia(TGedOwnedList<CGedMultimediaLink> &links, const CGedDocument *document, int op)
{
    linkListOp(links, document, op, ExportOpDropMultimedia);
}

void ApplyExportOpToCitations(TGedOwnedList<CGedSourceCitation> &citations, const CGedDocument *document, int op)
{
    // The list is thinned before the descent, so only surviving citations are walked. The descent
    // is still needed, because citations carry notes and multimedia links of their own.
    linkListOp(citations, document, op, ExportOpDropCitations);
    eachElement(citations, document, op);
}

void ApplyExportOpToNames(TGedOwnedList<CGedPersonalName> &names, const CGedDocument *document, int op)
{
    eachElement(names, document, op);
}

void ApplyExportOpToAssociations(TGedOwnedList<CGedAssociation> &associations, const CGedDocument *document, int op)
{
    // Associations are dropped under ExportOpDropDanglingPointers, not under
    // ExportOpDropDanglingLinks as notes, citations and multimedia are. Under the latter the
    // association stays and only the notes and citations below it are checked. The family link
    // lists follow the same split.
    if (op == ExportOpDropDanglingPointers)
        DropDanglingLinks(associations, document);
    eachElement(associations, document, op);
}

void ApplyExportOpToChildFamilyLinks(TGedOwnedList<CGedChildFamilyLink> &links, const CGedDocument *document, int op)
{
    if (op == ExportOpDropDanglingPointers)
        DropDanglingLinks(links, document);
    eachElement(links, document, op);
}

void ApplyExportOpToLinkNotes(TGedOwnedList<CGedSpouseFamilyLink> &links, const CGedDocument *document, int op)
{
    if (op == ExportOpDropDanglingPointers)
        DropDanglingLinks(links, document);
    eachElement(links, document, op);
}

void ApplyExportOpToLinkNotes(TGedOwnedList<CGedRepositoryCitation> &citations, const CGedDocument *document,
                              int op)
{
    if (op == ExportOpDropDanglingPointers)
        DropDanglingLinks(citations, document);
    eachElement(citations, document, op);
}

// ---- Structures ----------------------------------------------------------------

void ApplyExportOp(CGedSourceCitation &citation, const CGedDocument *document, int op)
{
    ApplyExportOpToNotes(citation.notes, document, op);
    ApplyExportOpToMultimedia(citation.multimediaLinks, document, op);
}

void ApplyExportOp(CGedEventDetail &event, const CGedDocument *document, int op)
{
    ApplyExportOpToNotes(event.notes, document, op);
    ApplyExportOpToMultimedia(event.multimediaLinks, document, op);
    // Existence is tested before anything in the rare parts is read, and Edit() is called only
    // when there is a pointer to cut, so other events are left alone.
    if (op == ExportOpDropDanglingPointers && event.rare.Exists() && event.rare->familyLink
        && !resolves(event.rare->familyLink->value, document)) {
        // The FAMC line goes with everything below it.
        CGedEventRareParts &parts = event.rare.Edit();
        // These four go together: resetting only the pointer would leave its node, unparsed lines
        // and adoption detail with no family to belong to.
        parts.familyLink.reset();
        parts.familyNode = nullptr;
        parts.familyUnparsed.clear();
        parts.adoptedBy.reset();
    }
    if (event.place)
        ApplyExportOp(event.place->value, document, op);
    ApplyExportOpToCitations(event.citations, document, op);
}

void ApplyExportOp(CGedPlace &place, const CGedDocument *document, int op)
{
    ApplyExportOpToNotes(place.notes, document, op);
}

void ApplyExportOp(CGedPersonalNamePieces &pieces, const CGedDocument *document, int op)
{
    ApplyExportOpToNotes(pieces.notes, document, op);
    ApplyExportOpToCitations(pieces.citations, document, op);
}

void ApplyExportOp(CGedPersonalName &name, const CGedDocument *document, int op)
{
    ApplyExportOp(name.pieces, document, op);
    // The phonetic and romanized forms have their own pieces, each with its own notes and
    // citations, so each needs the same walk as the main name.
    if (name.rare.Exists()) {
        CGedNameRareParts &parts = name.rare.Edit();
        if (parts.phoneticPieces)
            ApplyExportOp(*parts.phoneticPieces, document, op);
        if (parts.romanizedPieces)
            ApplyExportOp(*parts.romanizedPieces, document, op);
    }
    // Comes after the pieces have been changed, and runs for every op, so nothing cached from the
    // earlier state outlives the call.
    name.ClearCache();
}

void ApplyExportOp(CGedAssociation &association, const CGedDocument *document, int op)
{
    ApplyExportOpToNotes(association.notes, document, op);
    ApplyExportOpToCitations(association.citations, document, op);
}

void ApplyExportOp(CGedChildFamilyLink &link, const CGedDocument *document, int op)
{
    ApplyExportOpToNotes(link.notes, document, op);
}

void ApplyExportOp(CGedSpouseFamilyLink &link, const CGedDocument *document, int op)
{
    ApplyExportOpToNotes(link.notes, document, op);
}

void ApplyExportOp(CGedRepositoryCitation &citation, const CGedDocument *document, int op)
{
    ApplyExportOpToNotes(citation.notes, document, op);
}

void ApplyExportOp(CGedChangeDate &change, const CGedDocument *document, int op)
{
    ApplyExportOpToNotes(change.notes, document, op);
}

// ---- Records ---------------------------------------------------------------------

void CGedHeadRec::ApplyExportOp(int op)
{
    // Lookups use the record's own document member. Clone() points it at the copy, for the header
    // and for each record, so an op on a copy resolves against the copy's records.
    if (op == ExportOpDropDanglingPointers) {
        clearUnresolved(submitter, document);
        clearUnresolved(submission, document);
    } else if (op == ExportOpResetDerivedData) {
        ResetDerivedData();
    }
}

void CGedFamRec::ApplyExportOp(int op)
{
    static const QStringList vitalEvents{GedTag::MARR, GedTag::MARB, GedTag::MARL, GedTag::MARC, GedTag::ENGA};
    // The switch handles what belongs to the family itself; every case then breaks to the shared
    // walk below, which carries the same op into the nested structures. After ExportOpDropEvents
    // that walk finds the event and sealing lists empty.
    switch (op) {
    case ExportOpDropEvents:
        events.clear();
        sealings.clear();
        ClearDerivedData();
        break;
    case ExportOpKeepVitalEvents:
        // MARR stays, for example, while DIV goes because it is not in the list. Sealings have no
        // such filter and are dropped whole.
        keepEventsTagged(events, vitalEvents);
        sealings.clear();
        ClearDerivedData();
        break;
    case ExportOpResetDerivedData:
        ClearDerivedData();
        break;
    case ExportOpDropDanglingPointers:
        clearUnresolved(husband, document);
        clearUnresolved(wife, document);
        DropDanglingLinks(children, document);
        DropDanglingLinks(submitters, document);
        break;
    default:
        break;
    }
    ApplyExportOpToNotes(notes, document, op);
    ApplyExportOpToMultimedia(multimediaLinks, document, op);
    eachElement(events, document, op);
    eachElement(sealings, document, op);
    changeDateOp(changeDate, document, op);
    ApplyExportOpToCitations(citations, document, op);
}

void CGedIndiRec::ApplyExportOp(int op)
{
    static const QStringList vitalEvents{GedTag::BIRT, GedTag::DEAT};
    switch (op) {
    case ExportOpDropEvents:
    case ExportOpKeepVitalEvents:
        // Both event ops share this case, since attributes, ordinances and derived data go either
        // way; only the treatment of events differs. With ExportOpKeepVitalEvents, BIRT and DEAT
        // stay and any other event tag is dropped.
        if (op == ExportOpDropEvents)
            events.clear();
        else
            keepEventsTagged(events, vitalEvents);
        attributes.clear();
        ldsOrdinances.clear();
        ClearDerivedData();
        break;
    case ExportOpResetDerivedData:
        ClearDerivedData();
        break;
    case ExportOpDropDanglingPointers:
        DropDanglingLinks(submitters, document);
        DropDanglingLinks(aliases, document);
        DropDanglingLinks(ancestorInterests, document);
        DropDanglingLinks(descendantInterests, document);
        break;
    default:
        break;
    }
    ApplyExportOpToNotes(notes, document, op);
    ApplyExportOpToMultimedia(multimediaLinks, document, op);
    ApplyExportOpToNames(names, document, op);
    eachElement(events, document, op);
    eachElement(attributes, document, op);
    eachElement(ldsOrdinances, document, op);
    // Family links and associations are missing from the switch above because these helpers drop
    // the dangling ones themselves before walking the rest.
    ApplyExportOpToChildFamilyLinks(childFamilyLinks, document, op);
    ApplyExportOpToLinkNotes(spouseFamilyLinks, document, op);
    ApplyExportOpToAssociations(associations, document, op);
    changeDateOp(changeDate, document, op);
    ApplyExportOpToCitations(citations, document, op);
}

void CGedNoteRec::ApplyExportOp(int op)
{
    // A removal candidate vouches for nothing it links to.
    if (op == ExportOpUnmarkLinkedRecords && exportMark)
        return;
    if (op == ExportOpResetDerivedData)
        ResetDerivedData();
    ApplyExportOpToCitations(citations, document, op);
    changeDateOp(changeDate, document, op);
}

void CGedObjeRec::ApplyExportOp(int op)
{
    if (op == ExportOpResetDerivedData)
        ResetDerivedData();
    ApplyExportOpToNotes(notes, document, op);
    ApplyExportOpToCitations(citations, document, op);
    changeDateOp(changeDate, document, op);
}

void CGedRepoRec::ApplyExportOp(int op)
{
    // A repository that is itself marked for removal must not keep alive the notes it links to.
    if (op == ExportOpUnmarkLinkedRecords && exportMark)
        return;
    if (op == ExportOpResetDerivedData)
        ResetDerivedData();
    ApplyExportOpToNotes(notes, document, op);
    changeDateOp(changeDate, document, op);
}

void CGedSourRec::ApplyExportOp(int op)
{
    if (op == ExportOpUnmarkLinkedRecords && exportMark)
        return;
    // The source holds a separate derived member besides the data that ResetDerivedData() covers,
    // so both are cleared.
    if (op == ExportOpResetDerivedData) {
        derived.Reset();
        ResetDerivedData();
    }
    ApplyExportOpToNotes(notes, document, op);
    // A second, optional note list; without this call its notes would escape every op.
    if (dataNotes)
        ApplyExportOpToNotes(*dataNotes, document, op);
    // Repository citations have no code that drops them whole, so they do not go through
    // linkListOp and these two ops are handled here. ApplyExportOpToLinkNotes below covers
    // ExportOpDropDanglingPointers and the notes inside each citation.
    if (op == ExportOpDropDanglingLinks)
        DropDanglingLinks(repositoryCitations, document);
    else if (op == ExportOpUnmarkLinkedRecords)
        UnmarkLinkTargets(repositoryCitations, document);
    ApplyExportOpToMultimedia(multimediaLinks, document, op);
    ApplyExportOpToLinkNotes(repositoryCitations, document, op);
    changeDateOp(changeDate, document, op);
}

void CGedSubmRec::ApplyExportOp(int op)
{
    if (op == ExportOpResetDerivedData)
        ResetDerivedData();
    ApplyExportOpToMultimedia(multimediaLinks, document, op);
    ApplyExportOpToNotes(notes, document, op);
    changeDateOp(changeDate, document, op);
}

void CGedSubnRec::ApplyExportOp(int op)
{
    // Only the submitter is a bare pointer here; notes and the change date are walked for every
    // op.
    if (op == ExportOpResetDerivedData)
        ResetDerivedData();
    else if (op == ExportOpDropDanglingPointers)
        clearUnresolved(submitter, document);
    ApplyExportOpToNotes(notes, document, op);
    changeDateOp(changeDate, document, op);
}

// ---- The document ----------------------------------------------------------------

void CGedDocument::ApplyExportOp(int op)
{
    // An export op changes records; the loader's tallies no longer hold.
    m_attachmentKinds.clear();
    // A document may have no header.
    if (m_header)
        m_header->ApplyExportOp(op);
    // One pass in record order, which matters for ExportOpUnmarkLinkedRecords: a marked note at
    // position 3 returns early, and if the record at position 8 then unmarks it, the note's own
    // links are followed only when the op is run again.
    for (CGedRec *record : qAsConst(m_records))
        record->ApplyExportOp(op);
    // The document's own derived data is reset after that of its records.
    if (op == ExportOpResetDerivedData)
        ResetDerivedData();
}

void CGedDocument::RemoveRecordsOfType(const QString &tag)
{
    // The matches are collected first because DeleteRecords rewrites m_records and could not run
    // inside a loop over it. Records without a node have no tag to compare and are passed over.
    QList<CGedRec *> selected;
    for (CGedRec *record : qAsConst(m_records)) {
        if (record->node && record->node->Tag() == tag)
            selected.append(record);
    }
    DeleteRecords(selected);
}

void CGedDocument::DeleteRecords(const QList<CGedRec *> &records)
{
    if (records.isEmpty())
        return;
    // The set makes each membership test cheap and folds repeated pointers into one, so no record
    // is deleted twice. Null entries and the header are left out.
    QSet<CGedRec *> doomed;
    doomed.reserve(records.size());
    for (CGedRec *record : records) {
        if (record && record != m_header)
            doomed.insert(record);
    }
    // One pass over the table, whatever the number of records removed; the
    // records stay in their order and keep finding their keys.
    int kept = 0;
    QList<CGedRec *> removed;
    for (int i = 0; i < m_records.size(); ++i) {
        CGedRec *record = m_records.at(i);
        if (doomed.contains(record)) {
            // The key and the xref must be taken out while the record still exists and before its
            // key slot is overwritten.
            m_recordTable.remove(m_recordKeys.at(i));
            tagSet.remove(record->Xref());
            removed.append(record);
            continue;
        }
        // Since kept never exceeds i, a write lands only on a slot already read. Removing B from
        // [A, B, C, D] moves C to slot 1 and D to slot 2, and the resize to 3 drops the stale last
        // slot. Keys move in step, and tablePosition must equal the new index.
        m_records[kept] = record;
        m_recordKeys[kept] = m_recordKeys.at(i);
        record->tablePosition = kept;
        ++kept;
    }
    m_records.resize(kept);
    m_recordKeys.resize(kept);
    // None of the requested records is in this document, so nothing changed and nothing is
    // deleted.
    if (removed.isEmpty())
        return;
    // Cached links of the records that stay may name the ones going.
    ApplyExportOp(ExportOpResetDerivedData);
    // Deletion comes last, so the reset above runs while the removed records are still valid
    // memory. Pointers held by the caller dangle from here on.
    qDeleteAll(removed);
}
