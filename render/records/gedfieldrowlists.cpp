/*
 * Builds field rows for lists of record structures and for single addresses, change dates and
 * places, and gathers their attachments beforehand. The order is the same wherever an item is
 * collected: its attachments go to the context's markers, the marker list is built from them, and
 * the item then makes its rows with those marks. The structure path used for collecting must match
 * the one the rows are made under. Without markers, collection is skipped and the marks stay
 * empty.
 */
#include "render/records/gedfieldrowlists.h"

#include "foundation/cmnhtmltable.h"
#include "gedcom/gedchangedate.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedname.h"
#include "model/gedrec.h"
#include "pages/gedattachmentwalk.h"
#include "render/records/gedfieldrowsupport.h"
#include "render/records/gedrowcollect.h"

#include <optional>

using namespace GedRenderFlags;
using namespace GedRefFlags;

// ---- Collection before an item ---------------------------------------------

namespace {

// Collects under the context's present path, so the caller must have descended to the item first.
// The reference flags are passed on to the item.
template <class T>
void collectOwn(const T &item, const CGedRenderContext &context)
{
    if (context.markers)
        item.CollectAttachments(context.document, context.pathElements, *context.markers, context.refFlags);
}

// For items that point to a record, where the attachments belong to that record. Nothing is
// collected unless the flag for its kind is on: with MultimediaRecords off, a multimedia link adds
// nothing here.
void collectLinkedRecord(const CGedXref &xref, quint32 bit, const CGedRenderContext &context)
{
    if (!context.markers || !(context.refFlags & bit))
        return;
    // A cross-reference that resolves to no record is passed over without a trace.
    if (const CGedRec *record = GedResolveXref(xref, context.document))
        record->CollectAttachments(context.pathElements, *context.markers, context.refFlags);
}

} // namespace

void GedCollectItemAttachments(const CGedAssociation &item, const CGedRenderContext &context)
{
    collectOwn(item, context);
}

void GedCollectItemAttachments(const CGedChildFamilyLink &item, const CGedRenderContext &context)
{
    collectOwn(item, context);
}

void GedCollectItemAttachments(const CGedSpouseFamilyLink &item, const CGedRenderContext &context)
{
    collectOwn(item, context);
}

// Collects straight from the note list, one step below the citation's path under "Note", and only
// when notes are shown as footnotes.
void GedCollectItemAttachments(const CGedRepositoryCitation &item, const CGedRenderContext &context)
{
    // A repository citation has notes only.
    if (context.markers && (context.refFlags & NoteFootnotes) && !item.notes.isEmpty())
        CollectNoteStructures(item.notes, context.document, ExtendPath(context.pathElements, QStringLiteral("Note")),
                              *context.markers);
}

void GedCollectItemAttachments(const CGedPersonalName &item, const CGedRenderContext &context)
{
    collectOwn(item, context);
}

void GedCollectItemAttachments(const CGedEventDetail &item, const CGedRenderContext &context)
{
    collectOwn(item, context);
}

void GedCollectItemAttachments(const CGedSourceCitation &item, const CGedRenderContext &context)
{
    collectOwn(item, context);
}

// Only the linked record is collected, under its own flag; the link itself adds nothing here. Note
// structures below work the same way with NoteRecords.
void GedCollectItemAttachments(const CGedMultimediaLink &item, const CGedRenderContext &context)
{
    collectLinkedRecord(item.xref, MultimediaRecords, context);
}

void GedCollectItemAttachments(const CGedNoteStructure &item, const CGedRenderContext &context)
{
    collectLinkedRecord(item.xref, NoteRecords, context);
}

// ---- Lists ---------------------------------------------------------------------

namespace {

// Joins the rows of all items in list order. With perEvent set, each item's rows stand under a
// path step of its own; otherwise they stand directly under the caller's context. An empty list
// gives empty rows.
template <bool perEvent, class T>
CGedFieldRows buildList(const TGedOwnedList<T> &list, const CGedRenderContext &context)
{
    CGedFieldRows rows;
    const bool tagForm = context.flags & GedcomTags;
    for (const T &item : list) {
        CGedRenderContext itemContext = context;
        // Decided at compile time, because item.tag need not exist in the other item types; an
        // ordinary if would demand it of them all.
        if constexpr (perEvent) {
            const QString title = GedEventTitle(context.document, item.tag);
            // The row label follows the form, but the structure path takes the title in both: in
            // the tag form a birth is labelled BIRT, while its attachments are still placed under
            // the event's title.
            itemContext = context.Descend(tagForm ? item.tag : title, title);
        }
        // Lives as long as the item's rows are made.
        std::optional<CmnHtmlAlternatingClass> itemClasses;
        // A nested alternation is made only for two-column HTML. In other forms the item goes on
        // using the caller's alternation directly, if there is one.
        if (itemContext.rowClasses && (itemContext.flags & Html) && (itemContext.flags & TwoColumn)) {
            itemClasses.emplace(itemContext.rowClasses->ForRow());
            itemContext.rowClasses = &*itemClasses;
        }
        CGedMarkerList marks;
        if (itemContext.markers) {
            // Takes itemContext, not context: for events its path includes the event's title, and
            // with the caller's context the attachments would be placed at the level of the list.
            GedCollectItemAttachments(item, itemContext);
            marks = itemContext.markers->BuildMarkerList(itemContext.document);
        }
        rows += item.BuildFieldRows(itemContext, marks);
    }
    return rows;
}

} // namespace

// The false here and in the next lists means that items add no path step, so their rows carry just
// the labels they write themselves.
CGedFieldRows BuildAssociationListRows(const TGedOwnedList<CGedAssociation> &list, const CGedRenderContext &context)
{
    return buildList<false>(list, context);
}

CGedFieldRows BuildChildFamilyLinkListRows(const TGedOwnedList<CGedChildFamilyLink> &list,
                                           const CGedRenderContext &context)
{
    return buildList<false>(list, context);
}

CGedFieldRows BuildMultimediaFileListRows(const TGedOwnedList<CGedMultimediaFile> &list,
                                          const CGedRenderContext &context)
{
    return buildList<false>(list, context);
}

CGedFieldRows BuildMultimediaLinkListRows(const TGedOwnedList<CGedMultimediaLink> &list,
                                          const CGedRenderContext &context)
{
    return buildList<false>(list, context);
}

CGedFieldRows BuildNoteListRows(const TGedOwnedList<CGedNoteStructure> &list, const CGedRenderContext &context)
{
    return buildList<false>(list, context);
}

CGedFieldRows BuildPersonalNameListRows(const TGedOwnedList<CGedPersonalName> &list,
                                        const CGedRenderContext &context)
{
    return buildList<false>(list, context);
}

CGedFieldRows BuildSourceCitationListRows(const TGedOwnedList<CGedSourceCitation> &list,
                                          const CGedRenderContext &context)
{
    return buildList<false>(list, context);
}

CGedFieldRows BuildSourceDataEventListRows(const TGedOwnedList<CGedSourceDataEvent> &list,
                                           const CGedRenderContext &context)
{
    return buildList<false>(list, context);
}

CGedFieldRows BuildRepositoryCitationListRows(const TGedOwnedList<CGedRepositoryCitation> &list,
                                              const CGedRenderContext &context)
{
    return buildList<false>(list, context);
}

CGedFieldRows BuildSpouseFamilyLinkListRows(const TGedOwnedList<CGedSpouseFamilyLink> &list,
                                            const CGedRenderContext &context)
{
    return buildList<false>(list, context);
}

CGedFieldRows BuildUserReferenceListRows(const TGedOwnedList<CGedUserReference> &list,
                                         const CGedRenderContext &context)
{
    return buildList<false>(list, context);
}

// From here on the lists are of events, and true puts each item under its own tag or title. That
// keeps two events with the same fields apart, such as the dates of a marriage and a divorce.
CGedFieldRows BuildFamilyEventListRows(const TGedOwnedList<CGedFamEventDetail> &list,
                                       const CGedRenderContext &context)
{
    return buildList<true>(list, context);
}

CGedFieldRows BuildAttributeListRows(const TGedOwnedList<CGedIndiAttribute> &list, const CGedRenderContext &context)
{
    return buildList<true>(list, context);
}

CGedFieldRows BuildIndividualEventListRows(const TGedOwnedList<CGedIndiEventDetail> &list,
                                           const CGedRenderContext &context)
{
    return buildList<true>(list, context);
}

CGedFieldRows BuildLdsOrdinanceListRows(const TGedOwnedList<CGedLdsOrdinance> &list,
                                        const CGedRenderContext &context)
{
    return buildList<true>(list, context);
}

// ---- Context operations ---------------------------------------------------------

namespace {

// The structure path below a context operation's element; an empty element
// adds none, as Descend adds none.
CGedPath elementPath(const CGedPath &path, const QString &element)
{
    return element.isEmpty() ? path : ExtendPath(path, element);
}

} // namespace

// Appends to the caller's rows, which during an event are the ones its writer is filling; the
// address thus lands between the event's other details in the order of the calls.
void CGedRenderContext::BuildAddressRows(CGedFieldRows &rows, const CGedAddress &address, const QString &label,
                                         const QString &element) const
{
    // An address has no attachments: its marks are whatever is pending.
    const CGedMarkerList marks = GedPendingMarks(*this);
    rows += address.BuildFieldRows(Descend(label, element), marks);
}

void CGedRenderContext::BuildChangeDateRows(CGedFieldRows &rows, const CGedChangeDate &changeDate,
                                            const QString &label, const QString &element) const
{
    CGedMarkerList marks;
    if (markers) {
        // The path is extended by hand because collecting happens before Descend makes the lower
        // context. Both must be given the same element, or the marks would belong to a different
        // place than the rows.
        changeDate.CollectAttachments(document, elementPath(pathElements, element), *markers, refFlags);
        marks = markers->BuildMarkerList(document);
    }
    rows += changeDate.BuildFieldRows(Descend(label, element), marks);
}

// Works as for change dates: the place's own attachments are collected first, so its rows carry
// their marks. Events call this for both forms with the element "Place" and differ only in the
// label.
void CGedRenderContext::BuildPlaceRows(CGedFieldRows &rows, const CGedPlace &place, const QString &label,
                                       const QString &element) const
{
    CGedMarkerList marks;
    if (markers) {
        place.CollectAttachments(document, elementPath(pathElements, element), *markers, refFlags);
        marks = markers->BuildMarkerList(document);
    }
    rows += place.BuildFieldRows(Descend(label, element), marks);
}
