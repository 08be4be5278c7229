// Chart tabs and the standard tabs of the record pages.
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedrendercontext.h"
#include "pages/gedstandin.h"

QString CGedFamRec::RenderPedigreeTab(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedFamRec::RenderPedigreeTab");
}

QString CGedIndiRec::RenderPedigreeTab(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedIndiRec::RenderPedigreeTab");
}

QString CGedFamRec::RenderFamilyChartTab(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedFamRec::RenderFamilyChartTab");
}

QString CGedIndiRec::RenderFamilyChartAsChild(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedIndiRec::RenderFamilyChartAsChild");
}

QString CGedIndiRec::RenderFamilyChartsAsSpouse(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedIndiRec::RenderFamilyChartsAsSpouse");
}

QString CGedFamRec::BuildDescendantChartTab(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedFamRec::BuildDescendantChartTab");
}

QString CGedIndiRec::BuildDescendantChartTab(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedIndiRec::BuildDescendantChartTab");
}

QString CGedRec::RenderStandardTab(quint32, CGedRenderContext, const QString &) const
{
    return GedNotBuilt("CGedRec::RenderStandardTab");
}
