// The field rows of whole records.
#include "model/gedrec.h"
#include "pages/gedfieldrows.h"
#include "pages/gedrendercontext.h"
#include "pages/gedstandin.h"

void CGedRec::BuildFieldRows(CGedFieldRows &rows, quint32, CGedRenderContext, const CGedMarkerList &) const
{
    rows.lines.append(GedNotBuilt("CGedRec::BuildFieldRows"));
    rows.inlineItems.append(GedNotBuilt("CGedRec::BuildFieldRows"));
}
