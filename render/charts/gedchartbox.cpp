// Chart boxes, their content, the arrow boxes and the chart container.
#include "render/charts/gedchartbox.h"

#include "foundation/cmnchartlines.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedreferencelist.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedrendercontext.h"
#include "pages/gedrenderservices.h"

namespace {

CmnHtmlAttributes styleAttribute(const QString &style)
{
    return CmnHtmlAttributes{qMakePair(QStringLiteral("style"), style)};
}

// The trailing semicolon lets calls follow one another, and lets other declarations be added after
// them, without a separator in between.
void appendEm(QString &css, const char *property, double value)
{
    css += QLatin1String(property);
    css += QLatin1Char(':');
    css += CmnCssNumber(value);
    css += QLatin1String("em;");
}

// The same single declaration as a string of its own, for styles put together with plus signs as
// in RenderChartContainer.
QString emDeclaration(const char *property, double value)
{
    QString css;
    appendEm(css, property, value);
    return css;
}

// Reference flags of a name in a box: linked, nothing else asked for.
const quint32 kBoxNameFlags = 1;
// Of an arrow: no tagged-record icon, no in-page anchor, and nothing at all
// when no link can be made.
const quint32 kArrowFlags = 0x38;

// The footnote marks of whatever was collected into the context's set since
// the marks were last taken.
QString takeMarks(const CGedRenderContext &context)
{
    // The markers pointer is dereferenced here without a test, so callers check context.markers
    // first. Calling this straight after a CollectAttachments puts the marks next to the text they
    // belong to.
    return CGedFootnoteMarks::ToHtml(context.markers->BuildMarkerList(context.document));
}

} // namespace

// Builds from the inside out: the content, then the optional centring table, then the optional
// font div, and last the positioned div that carries the geometry and the look.
QString CChartBoxStyle::HtmlChartBox(const QRectF &box, double padding, double borderWidth, bool centre,
                                     const QString &content) const
{
    QString inner = content;
    // A table cell does the vertical centring. The font is inherited again at table, row and cell
    // so that the one set on the div around them reaches the text.
    if (centre) {
        inner = CmnHtmlTableEx(
            styleAttribute(QStringLiteral(
                "width:100%;height:100%;border-collapse:collapse;border-width:0px;font:inherit;")),
            CmnHtmlTrEx(styleAttribute(QStringLiteral("font:inherit;")),
                        CmnHtmlTdEx(styleAttribute(QStringLiteral(
                                        "vertical-align:middle;text-align:center;font:inherit;")),
                                    inner)));
    }
    if (!font.isEmpty())
        inner = CmnHtmlDivEx(styleAttribute(QLatin1String("font:") + font + QLatin1Char(';')), inner);

    // Turns the outer size into the content size that CSS expects. With padding 0.5 and border 0.1
    // the inset is 1.2, so a box 12 wide is written with width 10.8. The box has to be larger than
    // the inset, since CSS rejects a negative width.
    const double inset = 2 * (padding + borderWidth);
    QString style;
    style.reserve(256);
    appendEm(style, "left", box.left());
    appendEm(style, "top", box.top());
    appendEm(style, "width", box.width() - inset);
    appendEm(style, "height", box.height() - inset);
    appendEm(style, "padding", padding);
    appendEm(style, "border-width", borderWidth);
    style += border.ToCss();
    style += colours.ToCss();
    // Content too large for the box is cut at its edge instead of running over neighbouring boxes.
    style += QLatin1String("overflow:hidden;position:absolute;");
    // In a style attribute the later of two equal properties wins, so these declarations can
    // override the geometry and look written above.
    style += extraCss;
    return CmnHtmlDivEx(styleAttribute(style), inner);
}

QString GedChartNavigationBox(CGedDocument *document, const CGedRec *target, const QString &tabId,
                              const QString &arrowIcon, const QRectF &rect, const CmnHtmlAttributes &extraParams)
{
    // A null target is treated like one without the tab, so callers can append the result without
    // testing it.
    if (!target || !target->HasTab(tabId))
        return QString();
    CmnHtmlAttributes params{qMakePair(QStringLiteral("tab"), tabId)};
    params += extraParams;
    // The element id is asked for only once the arrow is known to be wanted.
    const CmnHtmlAttributes attributes{qMakePair(QStringLiteral("id"), document->NextElementId())};
    const QString link = target->RenderReference(2, kArrowFlags, arrowIcon, QString(), params, attributes);
    // With no padding and no border the content area is the whole of rect, and the arrow sits in
    // its middle.
    return CChartBoxStyle().HtmlChartBox(rect, 0, 0, true, link);
}

void GedApplyChartFootnoteRule(bool footnotesEnabled, quint32 &refFlags, CGedRenderContext &context)
{
    quint32 cleared = 0x10; // multimedia
    // With footnotes off the mask is 0x111, so flags 0x113 become 0x002; with footnotes on it is
    // 0x10 and they become 0x103.
    if (!footnotesEnabled)
        cleared |= 0x1 | 0x100; // notes, source citations
    // Both words are changed because the descendant chart renders the root's box with refFlags and
    // the other boxes with the context's flags.
    refFlags &= ~cleared;
    context.refFlags &= ~cleared;
}

QSizeF GedChartBoxOuterSize(const CChartBoxGeometry &geometry)
{
    // The counterpart of the subtraction in HtmlChartBox, and it has to use the same padding and
    // border. An interior of 10 by 2 with padding 0.25 and border 0.05 gives 10.6 by 2.6.
    const double inset = 2 * (geometry.padding + geometry.borderThickness);
    return QSizeF(geometry.interior.width() + inset, geometry.interior.height() + inset);
}

QString CGedDocument::RenderChartContainer(const QString &content, const QSizeF &size, const QString &font,
                                           const QString &extraCss)
{
    // Up to three divs around a chart that may run to megabytes: the tags
    // are put around the content once rather than each copying it.
    QStringList openTags{CmnHtmlOpenTag(
        CmnHtmlAttributes{qMakePair(QStringLiteral("class"), QStringLiteral("c-chart")),
                          qMakePair(QStringLiteral("style"), QStringLiteral("clear: both; page-break-inside: avoid;"))},
        QStringLiteral("div"))};
    QString wrapperCss = font.isEmpty() ? QString() : QLatin1String("font:") + font + QLatin1Char(';');
    wrapperCss += extraCss;
    if (!wrapperCss.isEmpty())
        openTags.append(CmnHtmlOpenTag(styleAttribute(wrapperCss), QStringLiteral("div")));
    // The innermost div is the positioned one, so box coordinates count from its corner. Its size
    // is written out because absolutely positioned children add nothing to their parent's height,
    // and the text after the chart would otherwise run under it.
    openTags.append(CmnHtmlOpenTag(styleAttribute(QLatin1String("position:relative;") + emDeclaration("width", size.width())
                                                  + emDeclaration("height", size.height())
                                                  + QLatin1String("border-width:0px;")),
                                   QStringLiteral("div")));
    // Each div is followed by one blank, as the element builders write it.
    const QString closeTag = CmnHtmlCloseTag(QStringLiteral("div")) + QLatin1Char(' ');

    QString chart;
    chart.reserve(content.size() + 400);
    for (const QString &tag : openTags)
        chart += tag;
    chart += content;
    // Closes as many divs as were opened: two, or three with the font and extra CSS wrapper.
    for (int i = 0; i < openTags.size(); ++i)
        chart += closeTag;
    return chart;
}

// Stacks the name, the life span and the optional birth place as lines, with footnote marks
// directly after the name and after the place. A context without markers gives the same lines
// without those marks.
QString CGedIndiRec::RenderChartBoxContent(const CGedRenderContext &context, const CChartBoxDetails &details) const
{
    QString text = RenderReference(2, kBoxNameFlags, QString(), QString(), CmnHtmlAttributes(), CmnHtmlAttributes());
    if (context.markers) {
        CollectAttachments(context.pathElements, *context.markers, context.refFlags);
        text += takeMarks(context);
    }

    QStringList pathLabels;
    for (const CGedPathElement &element : context.pathElements)
        pathLabels.append(element.label);
    AppendWithLineBreak(text, LifeSpanHtml(details.includeLifeSpan, pathLabels, context.markers,
                                           int(context.refFlags)));

    if (details.includeBirthPlace) {
        // Receives the event the place was taken from, so the marks after the place are that
        // event's own. It may stay null, and then no marks are added.
        const CGedEventDetail *event = nullptr;
        const QString place = LifeStartPlace(document->Settings().miscStyles.placeNameCaseConversion, false, &event);
        if (!place.isEmpty()) {
            AppendWithLineBreak(text, CmnHtmlEscape(place));
            if (event && context.markers) {
                event->CollectAttachments(document, context.pathElements, *context.markers, context.refFlags);
                text += takeMarks(context);
            }
        }
    }

    if (!details.includeThumbnail)
        return text;
    // QString::number writes a decimal point whatever the locale, as CSS needs: a width of 4
    // becomes "4.0em".
    const QString thumbnail =
        RenderFirstThumbnail(QString::number(details.thumbnailWidthEm, 'f', 1) + QLatin1String("em"));
    if (thumbnail.isEmpty())
        return text;
    return CmnHtmlTable(CmnHtmlTr(CmnHtmlTd(text) + CmnHtmlTd(CmnHtmlNbsp(1)) + CmnHtmlTd(thumbnail)));
}

// The default for record kinds that have no chart box. Individuals and families override it.
QString CGedRec::RenderChartBox(quint32, const CGedRenderContext &, const CChartBoxDetails &) const
{
    return QString();
}

QString CGedIndiRec::RenderChartBox(quint32 refFlags, const CGedRenderContext &context,
                                    const CChartBoxDetails &details) const
{
    // The caller's context is const, so the flags for this one box are set in a copy.
    CGedRenderContext subjectContext = context;
    subjectContext.refFlags = refFlags;
    return RenderChartBoxContent(subjectContext, details);
}

// A family's box lists its children by name, one to a line, and is empty when there are none. The
// flags and details passed in are not used.
QString CGedFamRec::RenderChartBox(quint32, const CGedRenderContext &context, const CChartBoxDetails &) const
{
    QString text;
    for (const CGedIndiRec *child : Children()) {
        QString childText =
            child->RenderReference(2, kBoxNameFlags, QString(), QString(), CmnHtmlAttributes(), CmnHtmlAttributes());
        if (context.markers) {
            // The path is copied for each child, so the "Child" element added for one does not
            // pile up on the next.
            CGedPath path = context.pathElements;
            AppendPathElement(path, QStringLiteral("Child"));
            child->CollectAttachments(path, *context.markers, context.refFlags);
            childText += takeMarks(context);
        }
        AppendWithLineBreak(text, childText);
    }
    return text;
}
