// The shell around every visible page: the on-screen menu and the content
// block with the headings and the tab pane.
#include "model/geddocument.h"
#include "model/gedgallery.h"
#include "model/gedindex.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedpagedispatch.h"
#include "pages/gedrenderservices.h"
#include "pages/gedstandin.h"
#include "settings/mainmenuitem.h"

namespace {

CmnHtmlAttributes idAttribute(const char *id)
{
    return CmnHtmlAttributes{{QStringLiteral("id"), QLatin1String(id)}};
}

} // namespace

QString GedNotBuiltPage(CGedDocument *document, const char *name)
{
    return document->RenderPageShell(QString(), QString(), QString(), CmnHtmlP(GedNotBuilt(name)));
}

int CGedDocument::ScreenMenuEntryState(const QString &id)
{
    const auto known = menuEntryStates.constFind(id);
    if (known != menuEntryStates.constEnd())
        return known.value();
    int state = 0;
    if (IsStringIndexPage(id) || IsDateIndexPage(id)) {
        state = IndexEntryState(id);
    } else if (IsIndiSummaryPage(id)) {
        int kind = 0;
        if (ParseSummaryFilter(id.mid(12), &kind))
            state = HasSummaryListEntries(kind) ? 2 : 1;
    } else if (id == QLatin1String("GEDCOMINDEX")) {
        state = 2;
    } else {
        state = CollectionEntryState(id);
    }
    menuEntryStates.insert(id, state);
    return state;
}

QString CGedDocument::RenderPageShell(const QString &heading, const QString &subtitle, const QString &beforeTabs,
                                      QString body)
{
    QString menu;
    if (!webExport || (!webExportOptions.selfContained && webExportOptions.includeScreenMenu)) {
        QStringList entries;
        if (pageId != QLatin1String("index"))
            entries.append(HtmlPageLink(QStringLiteral("index"), CmnHtmlEscape(QStringLiteral("Main Menu"))));
        for (const CCmnStackElt *element : qAsConst(Settings().mainMenuItems.elements)) {
            const CMainMenuItem *item = MainMenuItemOf(element);
            // An entry without a title would be an invisible link that the
            // middle dots still count: a stray separator. It gets none.
            if (!item || !item->includeInScreenJumpBar || item->jumpBarTitle.isEmpty())
                continue;
            const QString &id = item->id;
            const int state = ScreenMenuEntryState(id);
            const QString text = CmnHtmlEscape(item->jumpBarTitle);
            if (state == 1)
                entries.append(HtmlDisabledSpan(text));
            else if (state == 2)
                entries.append(HtmlPageLink(id, text));
        }
        if (!entries.isEmpty())
            menu = CmnHtmlDivEx(idAttribute("i-scrnmenu"), CmnHtmlMiddotList(entries));
    }

    // The shell is written around the body in place: a large body would
    // otherwise be copied once for each element around it.
    QString opening = CmnHtmlOpenTag(idAttribute("i-container"), QStringLiteral("div"));
    opening += menu;
    opening += CmnHtmlOpenTag(idAttribute("i-content"), QStringLiteral("div"));
    if (!heading.isEmpty()) {
        opening += CmnHtmlDivEx(idAttribute("i-hdg-s"), CmnHtmlH1(heading));
        QString printed = heading;
        if (!subtitle.isEmpty())
            printed += QStringLiteral(" - ") + subtitle;
        opening += CmnHtmlDivEx(idAttribute("i-hdg-p"), CmnHtmlH1(printed));
    }
    if (webExport) {
        const QString startPage = QStringLiteral("index") + webExportOptions.extn;
        const auto assigned = preassignedPageNames.constFind(pageString);
        const bool isStart = assigned != preassignedPageNames.constEnd() && assigned.value() == startPage;
        opening += isStart ? indexContentInsert : nonIndexContentInsert;
    }
    opening += beforeTabs;
    opening += CmnHtmlOpenTag(idAttribute("i-tabpane"), QStringLiteral("div"));
    body.prepend(opening);
    body += QLatin1String("</div> </div> </div> ");
    return body;
}
