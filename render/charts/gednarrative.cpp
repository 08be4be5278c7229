// Narrative prose about individuals.
#include "model/gedindirec.h"
#include "pages/gedrendercontext.h"
#include "pages/gedstandin.h"

QStringList &CGedIndiRec::BuildNarrative(QStringList &result, quint32, quint32, CGedRenderContext) const
{
    result.append(GedNotBuilt("CGedIndiRec::BuildNarrative"));
    return result;
}
