// The overview tabs of the record pages.
#include "model/gedrec.h"
#include "pages/gedrendercontext.h"
#include "pages/gedstandin.h"

QString CGedRec::RenderOverview(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedRec::RenderOverview");
}
