// One person's section of a report page: generation heading, numbered
// heading, key details and picture, prose with a table of the children, and
// the tables and charts the report asks for.
#include "foundation/cmnhtml.h"
#include "foundation/cmntext.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedrendercontext.h"
#include "render/charts/gedreportpage.h"
#include "settings/report.h"

#include <functional>

namespace {

// Builds the HTML of one report listing and appends it to the page body. AppendReportSection first
// settles what later steps share: the anchor, the narrative kind, whether a children table follows
// and the person's number. It then gathers prose and children table in a block of their own,
// because the compact form writes that block and stops, while the other kinds put heading, key
// details and picture in front of it. Optional tables and charts come last, driven by a local
// array.
const QString kClearedHeadingStyle = QStringLiteral("clear: both; padding-top: 0.5em;");
const QString kNoBottomMarginStyle = QStringLiteral("margin-bottom: 0;");
const QString kNumberCellStyle = QStringLiteral("text-align: right; width: 4em;");

CmnHtmlAttributes styleAttribute(const QString &style)
{
    return {{QStringLiteral("style"), style}};
}

// "12X." for a person numbered 12X, "" for one without a number.
QString numberLabel(const CGedReportPersonList &list, const CGedIndiRec *person)
{
    const QString number = list.NumberOf(person);
    return number.isEmpty() ? QString() : number + QLatin1Char('.');
}

// The narrative's paragraphs, the empty ones left out.
QStringList narrativeOf(const CGedIndiRec *person, quint32 narrativeFlags, quint32 refFlags,
                        const CGedRenderContext &context)
{
    QStringList paragraphs;
    person->BuildNarrative(paragraphs, narrativeFlags, refFlags, context);
    return paragraphs;
}

bool childrenAnywhere(const CGedIndiRec *person)
{
    for (const CGedSpouseFamilyEntry &family : person->SpouseFamilyLinks()) {
        if (!family.first->Children().isEmpty())
            return true;
    }
    return false;
}

// The children of every spouse family, one row each: the child's number in
// this report, a roman counter across all families where the numbering
// calls for one, and the child's prose.
QString childrenTable(const CGedIndiRec *person, const CGedReportPersonList &list, const CReport &report,
                      const CGedReportFlags &flags, const CGedRenderContext &context)
{
    // Where the numbering calls for no roman counter, its cell is still written but stays empty,
    // so every row has four cells.
    const bool roman = report.type == CReport::AncestorsWithChildren
                       || (report.type == CReport::Descendants
                           && (report.descendantNumbering == CReport::DescendantNumberingRegister
                               || report.descendantNumbering == CReport::DescendantNumberingRecord));
    // One paragraph of the child's birth, death and families, whatever the
    // report tells of its persons.
    const quint32 childFlags = (flags.narrative & 0xFFEC36F9u) | 0x41001u;
    // childFlags starts from the report's own word: the mask clears bits 1, 2, 8, 11, 14 to 17 and
    // 20, the OR sets bits 0, 12 and 18, and the remaining bits pass through unchanged.
    const CmnHtmlAttributes numberCell = styleAttribute(kNumberCellStyle);
    QString rows;
    // Declared outside the family loop so that it runs on from family to family: after three
    // children in the first, the next family opens with 4. Null children take no number.
    int counter = 1;
    for (const CGedSpouseFamilyEntry &family : person->SpouseFamilyLinks()) {
        for (const CGedIndiRec *child : family.first->Children()) {
            if (!child)
                continue;
            QString prose;
            for (const QString &paragraph : narrativeOf(child, childFlags, context.refFlags, context))
                AppendWithSpace(prose, paragraph);
            // The prose goes in as it is because it is already HTML, whereas the number and the
            // numeral are plain text and need escaping.
            rows += CmnHtmlTr(CmnHtmlTdEx(numberCell, CmnHtmlEscape(numberLabel(list, child)))
                              + CmnHtmlTdEx(numberCell, roman ? CmnHtmlEscape(CmnRomanNumeral(counter)) : QString())
                              + CmnHtmlTd(CmnHtmlNbsp(3)) + CmnHtmlTd(prose));
            ++counter;
        }
    }
    return CmnHtmlTableEx(styleAttribute(QStringLiteral("margin-bottom: 0.5em;")), rows);
}

// One optional table or chart. The builder runs only if the element is on, so a switched-off chart
// costs no rendering.
struct Element
{
    bool on;
    const char *caption;
    std::function<QString()> build;
};

} // namespace

void AppendReportSection(QString &body, const CGedReportPersonList &list, int entry, bool several,
                         const CReport &report, const CGedReportFlags &flags, const CGedRenderContext &context)
{
    // entry must be a valid position and its person non-null: neither is checked here, and the
    // person is dereferenced further down.
    const CGedReportEntry &listing = list.entries.at(entry);
    const CGedIndiRec *person = listing.person;
    CGedDocument *document = context.document;

    // Only the listing the page's anchor names carries it, so a person
    // listed twice gives the page one element with that id, not two.
    QString anchor;
    if (document->reportPage) {
        anchor = document->PageAnchorForRecord(person->Xref());
        // Suppose a person is listed at positions 2 and 7 and the page's anchor is "r2": entry 2
        // keeps it, entry 7 clears it.
        if (anchor != QStringLiteral("r%1").arg(entry))
            anchor.clear();
    }
    const auto withAnchor = [&anchor](const QString &html) {
        return anchor.isEmpty() ? html : HtmlIdSpan(anchor, html);
    };

    if (!listing.heading.isEmpty())
        body += CmnHtmlH2Ex(styleAttribute(kClearedHeadingStyle), CmnHtmlEscape(listing.heading));

    const int kind = report.narrativeKind;
    const bool compact = kind == CReport::NarrativeCompact;
    // Two report types have a children table, and only along with a narrative. The walk over the
    // families stands last, so the cheaper tests can spare it.
    const bool hasChildren = kind != CReport::NarrativeNone
                             && (report.type == CReport::AncestorsWithChildren
                                 || report.type == CReport::Descendants)
                             && childrenAnywhere(person);
    // In the compact form the person's paragraph stands directly above the children table and
    // gives up its bottom margin; otherwise the "Children of" line between them does so.
    const CmnHtmlAttributes paragraphAttributes = (hasChildren && compact) ? styleAttribute(kNoBottomMarginStyle)
                                                                           : CmnHtmlAttributes();
    const QString label = numberLabel(list, person);

    QString block;
    QString headingText;
    if (compact) {
        // Number and prose share one paragraph here, without a separate name heading, and bit 0 is
        // forced on in the narrative flags. Only the first narrative paragraph is used; if it is
        // missing or empty, the number stands alone.
        QString lead = withAnchor(CmnHtmlEscape(label));
        const QStringList paragraphs = narrativeOf(person, flags.narrative | 0x1, flags.narrativeRefs, context);
        if (!paragraphs.isEmpty() && !paragraphs.first().isEmpty()) {
            if (!lead.isEmpty())
                lead += QLatin1Char(' ');
            lead += paragraphs.first();
        }
        block = CmnHtmlPEx(paragraphAttributes, lead);
    } else {
        const QString name = person->FullName(document->Settings().miscStyles.forenameCaseConversion,
                                              document->Settings().miscStyles.surnameCaseConversion);
        // Escaping comes before the anchor span is added, or the span's own tags would be escaped
        // too. Number 12 gives "12. " ahead of the name.
        headingText = withAnchor(CmnHtmlEscape(label.isEmpty() ? name : label + QLatin1Char(' ') + name));
        if (kind != CReport::NarrativeNone) {
            // An empty paragraph (no events to tell, say) would only be an
            // empty element in the page and the printout.
            QStringList paragraphs = narrativeOf(person, flags.narrative, flags.narrativeRefs, context);
            paragraphs.removeAll(QString());
            for (int i = 0; i < paragraphs.size(); ++i) {
                block += i + 1 < paragraphs.size() ? CmnHtmlP(paragraphs.at(i))
                                                   : CmnHtmlPEx(paragraphAttributes, paragraphs.at(i));
            }
        }
    }

    if (hasChildren) {
        if (!compact) {
            const QString name = person->FullName(document->Settings().miscStyles.forenameCaseConversion,
                                                  document->Settings().miscStyles.surnameCaseConversion);
            block += CmnHtmlPEx(styleAttribute(kNoBottomMarginStyle),
                                CmnHtmlEscape(QStringLiteral("Children of %1:").arg(name)));
        }
        block += childrenTable(person, list, report, flags, context);
    }

    // The compact form ends here, so none of the detail, picture, table or chart settings below
    // affect it.
    if (compact) {
        body += block;
        return;
    }

    if (several)
        body += CmnHtmlH3Ex(styleAttribute(kClearedHeadingStyle), headingText);
    const quint32 refs = flags.sectionRefs;
    if (report.includeDetails)
        body += person->RenderKeyDetails(refs, context);
    if (report.includeThumbnail) {
        // One decimal, with a point in any locale, as CSS needs: 7.5 gives "7.5em", 8 gives
        // "8.0em".
        const QString width = QString::number(report.thumbnailWidth, 'f', 1) + QStringLiteral("em");
        body += person->RenderPhoto(refs, context, width, report.includeDetails, false);
    }
    if (!block.isEmpty()) {
        if (!body.isEmpty())
            body += QLatin1Char(' ');
        body += block;
    }

    // LDS ordinances are left out altogether, heading and all, while LDS
    // specifics are off.
    const bool lds = document->Settings().miscSettings.enableLdsSpecifics;
    // Array order is page order. The lambdas hold locals by reference and are called in the loop
    // below, while those still exist.
    const Element elements[] = {
        {report.includesChronology, "Chronology", [&] { return person->RenderChronologyTable(refs, context); }},
        {report.includesEvents, "Events", [&] { return person->RenderEventsTable(refs, context); }},
        {report.includesAttributes, "Attributes", [&] { return person->RenderAttributesTable(refs, context); }},
        {report.includeLdsOrdinances && lds, "LDS Individual Ordinances",
         [&] { return person->RenderLdsOrdinancesTable(refs, context); }},
        {report.includeFamilyAsAChildChart, "Family Chart (As A Child)",
         [&] { return person->RenderFamilyChartAsChild(refs, context); }},
        {report.includeFamiliesAsASpouseCharts, "Family Chart(s) (As A Spouse)",
         [&] { return person->RenderFamilyChartsAsSpouse(refs, context, false); }},
        {report.includePedigreeChart, "Pedigree Chart", [&] { return person->RenderPedigreeTab(refs, context); }},
        {report.includeDescendantChart, "Descendants Chart",
         [&] { return person->BuildDescendantChartTab(refs, context); }},
    };
    // The narrative counts as one element. With no narrative and events alone the count is 1 and
    // no caption is written; a narrative plus events makes 2, and "Events" appears above its
    // table.
    int count = kind != CReport::NarrativeNone ? 1 : 0;
    for (const Element &element : elements)
        count += element.on ? 1 : 0;
    for (const Element &element : elements) {
        if (!element.on)
            continue;
        if (count > 1)
            body += CmnHtmlH4Ex(styleAttribute(QStringLiteral("clear: both;")),
                                CmnHtmlEscape(QLatin1String(element.caption)));
        const QString html = element.build();
        // An element that is on but has nothing to show leaves a "None" paragraph instead of a
        // gap.
        body += html.isEmpty() ? CmnHtmlP(CmnHtmlEscape(QStringLiteral("None"))) : html;
    }
}
