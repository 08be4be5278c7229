// Event, attribute, LDS and chronology tables of the record pages.
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedrendercontext.h"
#include "pages/gedstandin.h"

QString CGedFamRec::RenderChronologyTable(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedFamRec::RenderChronologyTable");
}

QString CGedIndiRec::RenderChronologyTable(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedIndiRec::RenderChronologyTable");
}

QString CGedFamRec::RenderEventsTable(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedFamRec::RenderEventsTable");
}

QString CGedIndiRec::RenderEventsTable(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedIndiRec::RenderEventsTable");
}

QString CGedIndiRec::RenderAttributesTable(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedIndiRec::RenderAttributesTable");
}

QString CGedFamRec::RenderLdsSealingsTable(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedFamRec::RenderLdsSealingsTable");
}

QString CGedIndiRec::RenderLdsOrdinancesTable(quint32, CGedRenderContext) const
{
    return GedNotBuilt("CGedIndiRec::RenderLdsOrdinancesTable");
}
