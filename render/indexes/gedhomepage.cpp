// The home page: the reports on the menu, then every enabled main-menu item
// with a count of what its page lists.
#include "foundation/cmnhtml.h"
#include "foundation/cmnhtmltable.h"
#include "foundation/cmntext.h"
#include "model/geddocument.h"
#include "model/gedgallery.h"
#include "model/gedindex.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedpagedispatch.h"
#include "pages/gedrenderservices.h"
#include "render/indexes/gedindexrender.h"
#include "render/indexes/gedsummary.h"
#include "settings/mainmenuitem.h"
#include "settings/report.h"

namespace {

// Builds the home page as one table of two-cell rows, reports first and menu items after them.
// HtmlHomePage goes through the menu items twice: once to learn which collections need counting,
// and again, after CountCollections, to write rows from those counts. The row helpers return a
// list, not a single text, so that an item can add no row at all. Index rows get their figures
// from IndexFigures, and summary rows take theirs from the size of the summary list.
const QString kItemClass = QStringLiteral("c-hpi");
const QString kDescriptionClass = QStringLiteral("c-hpid");

// Both arguments are finished HTML, so callers escape their plain text before they get here.
QString rowOf(const QString &item, const QString &description)
{
    return HtmlCellPairWithAttrs(CmnHtmlAttributes(), item, description);
}

// The row of an item with nothing to show: its title and "None found",
// greyed, with no link.
QString noneFoundRow(const QString &title, const QString &noneFound)
{
    return rowOf(HtmlDisabledSpan(HtmlClassSpan(kItemClass, CmnHtmlEscape(title))),
                 HtmlDisabledSpan(HtmlClassSpan(kDescriptionClass, CmnHtmlEscape(noneFound))));
}

} // namespace

QStringList RenderHomeIndexItem(CGedDocument *document, const QString &id, const QString &title, int total, int distinct,
                                              const QString &totalSingular, const QString &totalPlural,
                                              const QString &distinctSingular, const QString &distinctPlural)
{
    // Only the total decides whether there is anything to show; distinct is not looked at when it
    // is zero.
    if (total == 0)
        return {noneFoundRow(title, document->Settings().captions.noneFound)};
    QString count = CmnCountText(total, totalSingular, totalPlural);
    // The second count appears only when it tells something new: a total of 5 with 3 distinct adds
    // the 3 in brackets, while 5 and 5 shows one count.
    if (distinct != total)
        count += QStringLiteral(" (") + CmnCountText(distinct, distinctSingular, distinctPlural) + QLatin1Char(')');
    return {rowOf(HtmlClassSpan(kItemClass, document->HtmlPageLink(id, CmnHtmlEscape(title))),
                  HtmlClassSpan(kDescriptionClass, CmnHtmlEscape(count)))};
}

QStringList RenderHomeSummaryItem(CGedDocument *document, const CMainMenuItem &item)
{
    int kind = 0;
    // An id that names no known summary filter adds no row, not even a greyed one. On success the
    // call fills kind, which the steps below rely on.
    if (!ParseSummaryFilter(SummaryFilterName(item.id), &kind))
        return {};
    // The count is the size of the list itself, so SummaryList runs here for each enabled summary
    // item, unlike the index rows, which ask for figures alone.
    const int count = document->SummaryList(kind).size();
    if (count > 0) {
        // The caption is a pattern: it needs a place marker such as %1, or the number does not
        // appear in the text.
        const QString found = document->Settings().captions.found.arg(CmnFormatThousands(count));
        return {rowOf(HtmlClassSpan(kItemClass, document->HtmlPageLink(item.id, CmnHtmlEscape(item.title))),
                      HtmlClassSpan(kDescriptionClass, CmnHtmlEscape(found)))};
    }
    // The chart lists are left out when empty: a file without families has
    // no charts worth mentioning.
    if (kind == GedSummaryKind::WithDescendantsCharts || kind == GedSummaryKind::WithPedigreeCharts
        || kind == GedSummaryKind::WithFamilyCharts)
        return {};
    return {noneFoundRow(item.title, document->Settings().captions.noneFound)};
}

QStringList RenderHomeCountItem(CGedDocument *document, const CMainMenuItem &item, int count)
{
    // A negative count is treated like zero and gives the greyed row without a link.
    if (count <= 0)
        return {noneFoundRow(item.title, document->Settings().captions.noneFound)};
    return {rowOf(HtmlClassSpan(kItemClass, document->HtmlPageLink(item.id, CmnHtmlEscape(item.title))),
                  HtmlClassSpan(kDescriptionClass,
                                CmnHtmlEscape(CmnCountText(count, item.otherItemSingular, item.otherItemPlural))))};
}

QString CGedDocument::HtmlHomePage()
{
    const CGedDocumentSettings &settings = Settings();
    QStringList rows;

    // Reports first. Their link names the report's place in the whole list,
    // the skipped ones counted too.
    for (int position = 0; position < settings.reports.size(); ++position) {
        // The result is tested for null before use, so an element that yields no report is passed
        // over, like a report kept off the menu.
        const CReport *report = ReportOf(settings.reports.at(position));
        if (!report || !report->includeOnMenu)
            continue;
        // The two report types for all individuals need no starting record. Any other type is
        // listed only while its id still finds an individual in this document.
        if (report->type != CReport::AllIndividuals && report->type != CReport::AllTaggedIndividuals
            && !FindRecord(report->id, GedRecType::Indi))
            continue;
        const QString title = report->title.trimmed();
        // A blank title would leave a link with no text to click, so the report is passed over.
        if (title.isEmpty())
            continue;
        QString linkText = title;
        QString description;
        // Only the first separator splits: "Ancestors - four - five" gives the link "Ancestors"
        // and the description "four - five". The 3 added below is the length of the separator. As
        // the title is already trimmed, the separator can't stand at its very start, so the link
        // text is never empty.
        const int split = title.indexOf(QLatin1String(" - "));
        if (split >= 0) {
            linkText = title.left(split).trimmed();
            description = title.mid(split + 3).trimmed();
        }
        // The position goes into the link as a plain index into settings.reports, so a link made
        // earlier can open another report once the list is reordered.
        rows.append(rowOf(HtmlClassSpan(kItemClass, HtmlPageParamsLink(QStringLiteral("REPORT"),
                                                                       MakePageParams(QStringLiteral("report"),
                                                                                      CmnIntToText(position)),
                                                                       CmnHtmlEscape(linkText))),
                          HtmlClassSpan(kDescriptionClass, CmnHtmlEscape(description))));
    }

    // The collections the rows count share one walk over the records; their
    // bodies wait for their own pages.
    bool needed[3] = {false, false, false};
    for (const CCmnStackElt *element : qAsConst(settings.mainMenuItems.elements)) {
        // The same null and enabled tests stand in the second loop; keep them alike, or a row
        // could be written from a count that was not asked for.
        const CMainMenuItem *item = MainMenuItemOf(element);
        if (!item || !item->enabled)
            continue;
        const QString &id = item->id;
        needed[0] = needed[0] || id == QLatin1String("ALLNOTESTRUCTURES");
        needed[1] = needed[1] || id == QLatin1String("ALLSOURCECITATIONS");
        // The multimedia list and the gallery share the third flag, so either item alone is enough
        // to have both counted.
        needed[2] = needed[2] || id == QLatin1String("ALLMULTIMEDIALINKS") || id == QLatin1String("GALLERY");
    }
    // Must come before the second loop, which reads notesPage.count, citationsPage.count,
    // multimediaPage.count and galleryCount.
    CountCollections(needed[0], needed[1], needed[2]);

    // Then the enabled menu items.
    for (const CCmnStackElt *element : qAsConst(settings.mainMenuItems.elements)) {
        const CMainMenuItem *item = MainMenuItemOf(element);
        if (!item || !item->enabled)
            continue;
        const QString &id = item->id;
        const CIndexOptions &options = item->indexOptions;
        // These ids are matched by prefix, so a new index of either family needs no branch here.
        // An id that fits no branch of this chain adds no row.
        if (id.startsWith(QLatin1String("STRING-")) || id.startsWith(QLatin1String("DATE-"))) {
            // The counts alone: an index is built when its own page asks.
            QString title;
            CGedIndexCount count;
            // The title shown comes from IndexFigures, not from item->title. When the call fails,
            // the item is left out.
            if (IndexFigures(*item, &title, &count))
                rows += RenderHomeIndexItem(this, id, title, count.total, count.distinct, options.targetSingular,
                                            options.targetPlural, options.entrySingular, options.entryPlural);
        } else if (id.startsWith(QLatin1String("INDISUMMARY-"))) {
            rows += RenderHomeSummaryItem(this, *item);
        } else if (id == QLatin1String("ALLNOTESTRUCTURES")) {
            rows += RenderHomeCountItem(this, *item, notesPage.count);
        } else if (id == QLatin1String("ALLSOURCECITATIONS")) {
            rows += RenderHomeCountItem(this, *item, citationsPage.count);
        } else if (id == QLatin1String("ALLMULTIMEDIALINKS")) {
            rows += RenderHomeCountItem(this, *item, multimediaPage.count);
        } else if (id == QLatin1String("GALLERY")) {
            // Reads the number left by CountCollections and not the gallery's own size, so the
            // home page does not call BuildAllMultimediaLinks.
            rows += RenderHomeCountItem(this, *item, galleryCount);
        } else if (id == QLatin1String("GEDCOMINDEX")) {
            // This item has no count, so one cell spans the row in place of the usual pair.
            rows.append(HtmlSpanCellWithAttrs(CmnHtmlAttributes(),
                                              HtmlClassSpan(kItemClass, HtmlPageLink(id, CmnHtmlEscape(item->title)))));
        }
    }

    QString body = CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-homepage")}},
                                CmnHtmlTableOfRows(rows, CmnHtmlAttributes()));
    // The local file's name and size belong on screen only.
    if (!settings.isBuiltInSample && !webExport) {
        // Both values go in through a single arg call, which replaces the markers in one pass.
        // With two chained calls, a path containing "%2" would have the size written into it.
        // Escaping comes last and so covers the path as well.
        body += CmnHtmlP(CmnHtmlEscape(QStringLiteral("Displaying GEDCOM file '%1' (%2 bytes).")
                                           .arg(FilePath(), QString::number(FileSize()))));
    }
    return RenderPageShell(CmnHtmlEscapeCString("Main Menu"), QString(), QString(), body);
}
