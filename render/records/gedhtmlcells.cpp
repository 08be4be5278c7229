// HTML cells of the detail tables, and footnote marks.
#include "pages/gedrenderservices.h"
#include "pages/gedstandin.h"

QString HtmlCellPairWithAttrs(const CmnHtmlAttributes &, const QString &, const QString &)
{
    return GedNotBuilt("HtmlCellPairWithAttrs");
}

QString HtmlSpanCellWithAttrs(const CmnHtmlAttributes &, const QString &)
{
    return GedNotBuilt("HtmlSpanCellWithAttrs");
}

QString CGedFootnoteMarks::ToHtml(const CGedMarkerList &)
{
    return GedNotBuilt("CGedFootnoteMarks::ToHtml");
}
