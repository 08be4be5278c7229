// Stand-ins of the render context's row operations until the page framework
// builds them: every row they are asked for is one text row holding the
// marker, so a page shows at once that its rows are still missing.
#include "model/gedreferencelist.h"
#include "pages/gedfieldrows.h"
#include "pages/gedrendercontext.h"
#include "pages/gedstandin.h"

namespace {

void notBuiltRow(CGedFieldRows &rows, const char *name)
{
    rows.lines.append(GedNotBuilt(name));
    rows.inlineItems.append(GedNotBuilt(name));
}

} // namespace

void CGedMarkerList::Take(CGedMarkerList &other)
{
    marks = other.marks;
    sorted = other.sorted;
    other.marks.clear();
    other.sorted = false;
}

CGedRenderContext CGedRenderContext::Descend(const QString &, const QString &) const
{
    return *this;
}

QString CGedRenderContext::Caption(const QString &) const
{
    return GedNotBuilt("CGedRenderContext::Caption");
}

void CGedRenderContext::AddFieldRow(CGedFieldRows &rows, const QString &, const QString &, const QString &,
                                    const CGedMarkerList &) const
{
    notBuiltRow(rows, "CGedRenderContext::AddFieldRow");
}

void CGedRenderContext::AddTextRow(CGedFieldRows &rows, const QString &, const QString &,
                                   const CGedMarkerList &) const
{
    notBuiltRow(rows, "CGedRenderContext::AddTextRow");
}

void CGedRenderContext::AddCitationFootnoteRow(CGedFieldRows &rows, const CGedMarkerList &marks) const
{
    if (!marks.IsEmpty())
        notBuiltRow(rows, "CGedRenderContext::AddCitationFootnoteRow");
}

void CGedRenderContext::AddSeparatorRow(CGedFieldRows &) const
{
}

QString CGedRenderContext::FormatMultiLineValue(const QStringList &, bool) const
{
    return GedNotBuilt("CGedRenderContext::FormatMultiLineValue");
}

QString CGedRenderContext::JoinValueLines(const QStringList &, bool) const
{
    return GedNotBuilt("CGedRenderContext::JoinValueLines");
}
