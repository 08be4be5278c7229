// Notes, citations and multimedia links as field rows.
#include "gedcom/gedcitation.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "pages/gedfieldrows.h"
#include "pages/gedrendercontext.h"
#include "pages/gedstandin.h"

namespace {

CGedFieldRows notBuiltRows(const char *name)
{
    CGedFieldRows rows;
    rows.lines.append(GedNotBuilt(name));
    rows.inlineItems.append(GedNotBuilt(name));
    return rows;
}

} // namespace

CGedFieldRows CGedMultimediaLink::BuildFieldRows(CGedRenderContext, const CGedMarkerList &) const
{
    return notBuiltRows("CGedMultimediaLink::BuildFieldRows");
}

CGedFieldRows CGedNoteStructure::BuildFieldRows(CGedRenderContext, const CGedMarkerList &) const
{
    return notBuiltRows("CGedNoteStructure::BuildFieldRows");
}

CGedFieldRows CGedSourceCitation::BuildFieldRows(CGedRenderContext, const CGedMarkerList &) const
{
    return notBuiltRows("CGedSourceCitation::BuildFieldRows");
}
