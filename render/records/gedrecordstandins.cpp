// Record content that the report sections call and that is still to be
// written; each body moves to its own file when it is built.
#include "model/gedindirec.h"
#include "model/gedrec.h"
#include "pages/gedrendercontext.h"
#include "pages/gedstandin.h"

QString CGedIndiRec::RenderKeyDetails(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedIndiRec::RenderKeyDetails");
}

QString CGedRec::RenderPhoto(quint32, CGedRenderContext, const QString &, bool, bool) const
{
    return GedNotBuilt("CGedRec::RenderPhoto");
}
