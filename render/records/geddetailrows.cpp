/*
 * Turns a list of record structures into labelled table rows. The context members and free
 * functions below differ only in item type; they all hand their list to the template detailRows,
 * which walks it in order. For each item it collects the attachments, builds the marker list, asks
 * the item for its field rows and puts a label cell in front of them. The caller's context is
 * const and serves the whole list, so whatever changes per item goes into a copy.
 */
#include "render/records/geddetailrows.h"

#include "foundation/cmntext.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gedname.h"
#include "gedcom/gednotes.h"
#include "pages/gedfieldrows.h"
#include "pages/gedhtmlhelpers.h"
#include "render/records/gedrowcollect.h"

#include <optional>

namespace {

template <class T>
CmnHtmlRowBlock detailRows(const TGedOwnedList<T> &items, const CGedRenderContext &context, const QString &label)
{
    // An empty list returns this block without rows. The three columns are the label cell plus the
    // two of the item's own table.
    CmnHtmlRowBlock result(QStringList(), 3);
    const int count = items.size();
    for (int i = 0; i < count; ++i) {
        const T &item = items.at(i);
        // Read before ForRow is called below, so the label cell takes the class at which the
        // alternation stands when the item begins. Without an alternation the cell gets default
        // attributes.
        const CmnHtmlAttributes labelAttributes = context.rowClasses ? context.rowClasses->Current()
                                                                     : CmnHtmlAttributes();
        // A copy, because rowClasses is repointed for each item and the next item must start again
        // from the caller's alternation.
        CGedRenderContext itemContext = context;
        // Lives as long as the item's rows are made.
        std::optional<CmnHtmlAlternatingClass> itemClasses;
        if (context.rowClasses) {
            itemClasses.emplace(context.rowClasses->ForRow());
            itemContext.rowClasses = &*itemClasses;
        }
        CGedMarkerList marks;
        // Collection comes first, so that the marker list can take in what this item adds. Without
        // markers the item is built with an empty list.
        if (context.markers) {
            GedCollectItemAttachments(item, context);
            marks = context.markers->BuildMarkerList(context.document);
        }
        const CGedFieldRows rows = item.BuildFieldRows(itemContext, marks);
        CmnHtmlRowBlock block(rows.tableRows, rows.columnCount);
        block.PrependCell(labelAttributes, HtmlLabel(CmnNumberedLabel(label, count, i)));
        result.rows += block.rows;
    }
    return result;
}

} // namespace

CmnHtmlRowBlock CGedRenderContext::RenderAssociationRows(const TGedOwnedList<CGedAssociation> &items,
                                                         const QString &label) const
{
    return detailRows(items, *this, label);
}

CmnHtmlRowBlock CGedRenderContext::RenderSourceDataEventRows(const TGedOwnedList<CGedSourceDataEvent> &items,
                                                             const QString &label) const
{
    return detailRows(items, *this, label);
}

CmnHtmlRowBlock CGedRenderContext::RenderRepositoryCitationRows(const TGedOwnedList<CGedRepositoryCitation> &items,
                                                                const QString &label) const
{
    return detailRows(items, *this, label);
}

CmnHtmlRowBlock CGedRenderContext::RenderUserReferenceRows(const TGedOwnedList<CGedUserReference> &items,
                                                           const QString &label) const
{
    return detailRows(items, *this, label);
}

CmnHtmlRowBlock RenderMultimediaFileRows(const TGedOwnedList<CGedMultimediaFile> &items,
                                         const CGedRenderContext &context, const QString &label)
{
    return detailRows(items, context, label);
}

CmnHtmlRowBlock RenderMultimediaLinkRows(const TGedOwnedList<CGedMultimediaLink> &items,
                                         const CGedRenderContext &context, const QString &label)
{
    return detailRows(items, context, label);
}

CmnHtmlRowBlock RenderNoteRows(const TGedOwnedList<CGedNoteStructure> &items, const CGedRenderContext &context,
                               const QString &label)
{
    return detailRows(items, context, label);
}

CmnHtmlRowBlock RenderPersonalNameRows(const TGedOwnedList<CGedPersonalName> &items,
                                       const CGedRenderContext &context, const QString &label)
{
    return detailRows(items, context, label);
}

CmnHtmlRowBlock RenderSourceCitationRows(const TGedOwnedList<CGedSourceCitation> &items,
                                         const CGedRenderContext &context, const QString &label)
{
    return detailRows(items, context, label);
}
