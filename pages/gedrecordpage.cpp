// Record pages: the heading, the strip of the tabs a record offers, the body
// of the selected tab and the footnotes under it.
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsourrec.h"
#include "model/gedsubmrec.h"
#include "model/gedsubnrec.h"
#include "pages/gedrecordtablist.h"
#include "pages/gedrecordtabs.h"
#include "pages/gedrendercontext.h"
#include "pages/gedrenderservices.h"

#include <functional>

namespace {

// The footnote block under a record page: headed lists, multimedia first.
const quint32 kFootnoteBlockOptions = 4;

// What a tab renders: its HTML, and whether it is a table, which says
// "None" rather than showing nothing.
struct CTabBody
{
    QString html;
    bool table = false;
};

using TabBodyFunction = std::function<CTabBody(const QString &selected, quint32 recordFlags,
                                               const CGedRenderContext &context)>;
using FootnoteSwitch = std::function<bool(const QString &selected)>;

CTabBody table(const QString &html)
{
    return CTabBody{html, true};
}

CTabBody chart(const QString &html)
{
    return CTabBody{html, false};
}

void addTab(CGedRec *record, CGedRecordTabList &tabs, const char *id, const QString &title)
{
    const QString tabId = QLatin1String(id);
    if (!record->IsTabEnabled(tabId))
        return;
    tabs.ids.append(tabId);
    tabs.titles.append(CmnHtmlEscape(title));
    tabs.hasContent.append(record->HasTab(tabId));
}

void addTab(CGedRec *record, CGedRecordTabList &tabs, const char *id, const char *title)
{
    addTab(record, tabs, id, QLatin1String(title));
}

bool selectedIs(const QString &selected, std::initializer_list<const char *> ids)
{
    for (const char *id : ids) {
        if (selected == QLatin1String(id))
            return true;
    }
    return false;
}

// Every record page, from its tab list (in strip order) on: the strip, the
// footnote switch for the selected tab, the heading with the record's own
// footnote marks, the tab body and the footnote block, all in the shell.
QString renderRecordPage(CGedRec *record, CGedRecordTabList &tabs, const QString &heading,
                         const FootnoteSwitch &footnotesFor, const TabBodyFunction &body)
{
    CGedDocument *document = record->document;
    const QString strip = HtmlTabStrip(tabs, document);
    const QString &selected = tabs.selected;

    const bool footnotes = footnotesFor(selected);
    // Attachments may stand in the overview itself when it shows them in a
    // table or in its narrative.
    const bool embedding = footnotes && selected == QLatin1String("overview")
                           && (document->Settings().miscStyles.detailsTabIncludesTable
                               || document->Settings().miscStyles.detailsTabIncludesNarrative);

    CGedRenderContext context;
    context.document = document;
    CGedMarkerSet markers;
    quint32 recordFlags = 0;
    quint32 footnoteFlags = 0;
    QString headingMarks;
    record->PrepareRecordFootnotes(footnotes, embedding, markers, context, &recordFlags, &footnoteFlags,
                                   &headingMarks);

    QString pane;
    if (record->HasTab(selected)) {
        const CTabBody tab = body(selected, recordFlags, context);
        pane = (tab.table && tab.html.isEmpty()) ? CmnHtmlP(CmnHtmlEscapeCString("None")) : tab.html;
    }
    if (footnotes) {
        markers.CollectNestedAttachments(document, kFootnoteBlockOptions, footnoteFlags);
        pane += markers.RenderFootnotes(document, kFootnoteBlockOptions, footnoteFlags);
    }
    return document->RenderPageShell(heading + headingMarks, tabs.SelectedTitle(), strip, pane);
}

// "Note Record: %1" and its kin: the escaped heading with the record's
// title in style 2.
QString kindHeading(const CGedRec *record, const char *format)
{
    return CmnHtmlEscape(QString::fromLatin1(format).arg(record->Title(2)));
}

// The page of the records that offer the overview and the generic tabs
// alone, besides the links (which the header does not offer).
QString renderPlainRecordPage(CGedRec *record, const QString &heading, bool withLinks)
{
    CGedRecordTabList tabs;
    addTab(record, tabs, "overview", "Overview");
    record->AddGenericTabs(tabs);
    if (withLinks)
        addTab(record, tabs, "gedcomxrefs", "Links");
    return renderRecordPage(
        record, tabs, heading, [](const QString &selected) { return CGedRec::TabHasFootnotes(selected); },
        [record](const QString &selected, quint32 recordFlags, const CGedRenderContext &context) {
            if (selected == QLatin1String("overview"))
                return chart(record->RenderOverview(recordFlags, context));
            return chart(record->RenderStandardTab(recordFlags, context, selected));
        });
}

} // namespace

QString CGedRec::RenderRecordPage()
{
    return QString();
}

void CGedRec::PrepareRecordFootnotes(bool footnotes, bool embedding, CGedMarkerSet &markers,
                                     CGedRenderContext &context, quint32 *recordFlags, quint32 *footnoteFlags,
                                     QString *headingMarks)
{
    markers.enabled = true;
    markers.collectCrossReferences = false;
    if (!footnotes) {
        *recordFlags = 0;
        context.refFlags = 0;
        *footnoteFlags = 0;
        headingMarks->clear();
        return;
    }
    context.markers = &markers;
    *recordFlags = document->RecordLevelRefFlags(embedding);
    context.refFlags = document->FieldLevelRefFlags(embedding);
    *footnoteFlags = document->FootnoteLevelRefFlags();
    CollectAttachments(CGedPath(), markers, *recordFlags);
    *headingMarks = CGedFootnoteMarks::ToHtml(markers.BuildMarkerList(document));
}

QString CGedFamRec::RenderRecordPage()
{
    CGedRecordTabList tabs;
    addTab(this, tabs, "overview", "Overview");
    addTab(this, tabs, "chronology", "Chronology");
    addTab(this, tabs, "pedigree", "Pedigree");
    addTab(this, tabs, "famchart", "Family Chart");
    addTab(this, tabs, "descchart", "Descendants Chart");
    addTab(this, tabs, "events", "Events");
    addTab(this, tabs, "ldsspousesealings", "LDS Spouse Sealings");
    AddGenericTabs(tabs);
    addTab(this, tabs, "gedcomxrefs", "Links");

    const auto footnotesFor = [this](const QString &selected) {
        if (selectedIs(selected, {"overview", "chronology", "events", "ldsspousesealings"}))
            return true;
        if (selected == QLatin1String("famchart"))
            return document->Settings().familyChartSettings.footnotesEnabled;
        if (selected == QLatin1String("pedigree"))
            return document->Settings().pedChartSettings.footnotesEnabled;
        if (selected == QLatin1String("descchart"))
            return document->Settings().descChartSettings.footnotesEnabled;
        return TabHasFootnotes(selected);
    };
    const auto body = [this](const QString &selected, quint32 recordFlags, const CGedRenderContext &context) {
        if (selected == QLatin1String("overview"))
            return chart(RenderOverview(recordFlags, context));
        if (selected == QLatin1String("chronology"))
            return table(RenderChronologyTable(recordFlags, context));
        if (selected == QLatin1String("events"))
            return table(RenderEventsTable(recordFlags, context));
        if (selected == QLatin1String("ldsspousesealings"))
            return table(RenderLdsSealingsTable(recordFlags, context));
        if (selected == QLatin1String("pedigree"))
            return chart(RenderPedigreeTab(recordFlags, context));
        if (selected == QLatin1String("famchart"))
            return chart(RenderFamilyChartTab(recordFlags, context));
        if (selected == QLatin1String("descchart"))
            return chart(BuildDescendantChartTab(recordFlags, context));
        return chart(RenderStandardTab(recordFlags, context, selected));
    };
    return renderRecordPage(this, tabs, kindHeading(this, "Family Record: %1"), footnotesFor, body);
}

QString CGedIndiRec::RenderRecordPage()
{
    CGedRecordTabList tabs;
    addTab(this, tabs, "overview", "Overview");
    addTab(this, tabs, "chronology", "Chronology");
    addTab(this, tabs, "famchild", "Parents");
    addTab(this, tabs, "famspouse", SpouseFamilyLinks().size() > 1 ? "Families" : "Family");
    addTab(this, tabs, "pedigree", "Pedigree");
    addTab(this, tabs, "descchart", "Descendants");
    addTab(this, tabs, "events", "Events");
    addTab(this, tabs, "attributes", "Attributes");
    addTab(this, tabs, "ldsindividualordinances", "LDS Individual Ordinances");
    AddGenericTabs(tabs);
    addTab(this, tabs, "gedcomxrefs", "Links");

    const auto footnotesFor = [this](const QString &selected) {
        if (selectedIs(selected, {"overview", "chronology", "events", "attributes", "ldsindividualordinances"}))
            return true;
        if (selectedIs(selected, {"famchild", "famspouse"}))
            return document->Settings().familyChartSettings.footnotesEnabled;
        if (selected == QLatin1String("pedigree"))
            return document->Settings().pedChartSettings.footnotesEnabled;
        if (selected == QLatin1String("descchart"))
            return document->Settings().descChartSettings.footnotesEnabled;
        return TabHasFootnotes(selected);
    };
    const auto body = [this](const QString &selected, quint32 recordFlags, const CGedRenderContext &context) {
        if (selected == QLatin1String("overview"))
            return chart(RenderOverview(recordFlags, context));
        if (selected == QLatin1String("chronology"))
            return table(RenderChronologyTable(recordFlags, context));
        if (selected == QLatin1String("events"))
            return table(RenderEventsTable(recordFlags, context));
        if (selected == QLatin1String("attributes"))
            return table(RenderAttributesTable(recordFlags, context));
        if (selected == QLatin1String("ldsindividualordinances"))
            return table(RenderLdsOrdinancesTable(recordFlags, context));
        if (selected == QLatin1String("famchild"))
            return chart(RenderFamilyChartAsChild(recordFlags, context));
        if (selected == QLatin1String("famspouse"))
            return chart(RenderFamilyChartsAsSpouse(recordFlags, context, true));
        if (selected == QLatin1String("pedigree"))
            return chart(RenderPedigreeTab(recordFlags, context));
        if (selected == QLatin1String("descchart"))
            return chart(BuildDescendantChartTab(recordFlags, context));
        return chart(RenderStandardTab(recordFlags, context, selected));
    };
    QString heading = CmnHtmlEscape(Title(0));
    if (IsTagged())
        heading = document->HtmlWithTaggedIcon(heading);
    return renderRecordPage(this, tabs, heading, footnotesFor, body);
}

QString CGedHeadRec::RenderRecordPage()
{
    return renderPlainRecordPage(this, CmnHtmlEscape(Title(2)), false);
}

QString CGedNoteRec::RenderRecordPage()
{
    return renderPlainRecordPage(this, kindHeading(this, "Note Record: %1"), true);
}

QString CGedObjeRec::RenderRecordPage()
{
    return renderPlainRecordPage(this, kindHeading(this, "Multimedia Record: %1"), true);
}

QString CGedRepoRec::RenderRecordPage()
{
    return renderPlainRecordPage(this, kindHeading(this, "Source Repository Record: %1"), true);
}

QString CGedSourRec::RenderRecordPage()
{
    return renderPlainRecordPage(this, kindHeading(this, "Source Record: %1"), true);
}

QString CGedSubmRec::RenderRecordPage()
{
    return renderPlainRecordPage(this, kindHeading(this, "Submitter Record: %1"), true);
}

QString CGedSubnRec::RenderRecordPage()
{
    return renderPlainRecordPage(this, kindHeading(this, "Submission Record: %1"), true);
}
