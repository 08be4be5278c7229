// The home page.
#include "app/mainmenuitem.h"
#include "app/report.h"
#include "model/geddocument.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedpagedispatch.h"
#include "pages/gedstandin.h"

QString CGedDocument::HtmlHomePage()
{
    // Stand-in: until the home page is built, it still leads to every page a
    // user reaches from it, the enabled main-menu entries and the reports on
    // the menu, so every page can be visited.
    QString items;
    for (const CCmnStackElt *element : qAsConst(mainMenuItems.elements)) {
        const CMainMenuItem *item = MainMenuItemOf(element);
        if (item && item->enabled)
            items += CmnHtmlLi(HtmlPageLink(item->id, CmnHtmlEscape(item->title)));
    }
    for (int number = 0; number < reports.size(); ++number) {
        const CReport *report = ReportOf(reports.at(number));
        if (report && report->includeOnMenu)
            items += CmnHtmlLi(HtmlPageParamsLink(QStringLiteral("REPORT"),
                                                  MakePageParams(QStringLiteral("report"), QString::number(number)),
                                                  CmnHtmlEscape(report->title)));
    }
    QString body = CmnHtmlP(GedNotBuilt("CGedDocument::HtmlHomePage"));
    if (!items.isEmpty())
        body += CmnHtmlUl(items);
    return RenderPageShell(QString(), QString(), QString(), body);
}
