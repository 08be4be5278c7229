#include "model/geddocument.h"
#include "pages/gedstandin.h"

QString CGedDocument::RenderPage()
{
    // Stand-in until the dispatcher is built: a page that names the request
    // it could not answer yet.
    const QString head = CmnHtmlHead(CmnHtmlTitle(CmnHtmlEscape(Title())));
    return CmnHtmlHtml(head + CmnHtmlBodyEx(CmnHtmlAttributes(), GedNotBuiltPage("RenderPage")));
}

QString CGedDocument::StyleSheetForPath(const QString &path)
{
    if (path != QLatin1String("/CSS"))
        return QString();
    return GedNotBuilt("StyleSheetForPath");
}
