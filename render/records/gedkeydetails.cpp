// The key details tables of individuals and families.
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedrendercontext.h"
#include "pages/gedstandin.h"

QString CGedIndiRec::RenderKeyDetails(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedIndiRec::RenderKeyDetails");
}

QString CGedFamRec::RenderKeyDetails(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedFamRec::RenderKeyDetails");
}
