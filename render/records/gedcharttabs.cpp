// Chart tabs and the standard tabs of the record pages.
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedrendercontext.h"
#include "pages/gedstandin.h"

QString CGedFamRec::RenderPedigreeTab(quint32 refFlags, CGedRenderContext context) const
{
    // The family's box lists its children: one line each, and room for two
    // lines more.
    CPedChartSettings settings = document->pedChartSettings;
    settings.rootBoxGeometry.interior.setHeight(Children().size() * 1.2 + 2);
    return document->BuildPedigreeChart(refFlags, context, this, this, settings);
}

QString CGedIndiRec::RenderPedigreeTab(quint32 refFlags, CGedRenderContext context) const
{
    return document->BuildPedigreeChart(refFlags, context, this, ComputeParentFamilies(),
                                        document->pedChartSettings);
}

QString CGedFamRec::RenderFamilyChartTab(quint32 refFlags, CGedRenderContext context) const
{
    return document->BuildFamilyChart(refFlags, context, nullptr, nullptr,
                                      QList<const CGedFamRec *>{this},
                                      document->familyChartSettings);
}

QString CGedIndiRec::RenderFamilyChartAsChild(quint32 refFlags, CGedRenderContext context) const
{
    const CGedFamRec *parents = ComputeParentFamilies();
    if (!parents)
        return QString();
    return document->BuildFamilyChart(refFlags, context, this, nullptr, QList<const CGedFamRec *>{parents},
                                      document->familyChartSettings);
}

QString CGedIndiRec::RenderFamilyChartsAsSpouse(quint32 refFlags, CGedRenderContext context, bool combined) const
{
    QList<const CGedFamRec *> families;
    for (const CGedSpouseFamilyEntry &entry : SpouseFamilyLinks())
        families.append(entry.first);
    if (combined)
        return document->BuildFamilyChart(refFlags, context, this, this, families, document->familyChartSettings);
    QString charts;
    for (const CGedFamRec *family : families) {
        charts += document->BuildFamilyChart(refFlags, context, this, this, QList<const CGedFamRec *>{family},
                                             document->familyChartSettings);
    }
    return charts;
}

QString CGedFamRec::BuildDescendantChartTab(quint32 refFlags, CGedRenderContext context) const
{
    if (const CGedIndiRec *root = Husband())
        return document->BuildDescendantChart(refFlags, context, root, Wife(), document->descChartSettings);
    if (const CGedIndiRec *root = Wife())
        return document->BuildDescendantChart(refFlags, context, root, nullptr, document->descChartSettings);
    return QString();
}

QString CGedIndiRec::BuildDescendantChartTab(quint32 refFlags, CGedRenderContext context) const
{
    return document->BuildDescendantChart(refFlags, context, this, nullptr, document->descChartSettings);
}

QString CGedRec::RenderStandardTab(quint32, CGedRenderContext, const QString &) const
{
    return GedNotBuilt("CGedRec::RenderStandardTab");
}
