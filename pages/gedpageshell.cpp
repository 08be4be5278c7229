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
    const auto known = m_derived.menuEntryStates.constFind(id);
    if (known != m_derived.menuEntryStates.constEnd())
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
    m_derived.menuEntryStates.insert(id, state);
    return state;
}

QString CGedDocument::RenderPageShell(const QString &heading, const QString &subtitle, const QString &beforeTabs,
                                      QString body)
{
    QString menu;
    const CGedPageRequest &request = Request();
    const CGedWebExportState *webExport = request.webExport;
    if (!webExport || (!webExport->options.selfContained && webExport->options.includeScreenMenu)) {
        QStringList entries;
        if (request.pageId != QLatin1String("index"))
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
        const QString startPage = QStringLiteral("index") + webExport->options.extn;
        const auto assigned = webExport->preassignedPageNames.constFind(request.pageString);
        const bool isStart = assigned != webExport->preassignedPageNames.constEnd() && assigned.value() == startPage;
        opening += isStart ? webExport->indexContentInsert : webExport->nonIndexContentInsert;
    }
    opening += beforeTabs;
    opening += CmnHtmlOpenTag(idAttribute("i-tabpane"), QStringLiteral("div"));
    const QLatin1String closing("</div> </div> </div> ");
    if (body.isDetached()) {
        body.reserve(body.size() + opening.size() + closing.size());
        body.prepend(opening);
        body += closing;
        return body;
    }
    // A body a cache keeps too would be copied once to prepend and again to
    // grow: one copy of the right size instead.
    QString page;
    page.reserve(opening.size() + body.size() + closing.size());
    page += opening;
    page += body;
    page += closing;
    return page;
}
