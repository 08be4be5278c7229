// Notes, citations and multimedia links as field rows.
//
// Stand-ins until the structures' own rows are built: each registers what
// its structure has of its own in the context's marker set, as the real
// rows will, and adds one text row holding its marker and the marks (the
// fact's and those of what it registered), so footnotes nest and number as
// they will then.
#include "gedcom/gedcitation.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "model/gedreferencelist.h"
#include "pages/gedfieldrows.h"
#include "pages/gedrendercontext.h"
#include "pages/gedstandin.h"

namespace {

CGedFieldRows notBuiltRows(const char *name, const CGedRenderContext &context, const CGedMarkerList &marks)
{
    CGedMarkerList all = marks;
    if (context.markers)
        all += context.markers->BuildMarkerList(context.document);
    CGedFieldRows rows;
    context.AddTextRow(rows, GedNotBuilt(name), QString(), all);
    return rows;
}

} // namespace

CGedFieldRows CGedMultimediaLink::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    // A link has no attachments of its own.
    return notBuiltRows("CGedMultimediaLink::BuildFieldRows", context, marks);
}

CGedFieldRows CGedNoteStructure::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    // A note has no attachments of its own.
    return notBuiltRows("CGedNoteStructure::BuildFieldRows", context, marks);
}

CGedFieldRows CGedSourceCitation::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    if (context.markers)
        CollectAttachments(context.document, context.pathElements, *context.markers, context.refFlags);
    return notBuiltRows("CGedSourceCitation::BuildFieldRows", context, marks);
}
