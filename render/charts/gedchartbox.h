#pragma once
// What the pedigree, descendant and family charts share: the look of one
// box, the HTML of a box at its place, the small arrow boxes that lead to
// another chart, and the rule that keeps footnote marks out of the boxes.
//
// Every chart is a relatively positioned container of absolutely positioned
// div elements. A box's rectangle is its outer size in em (border and padding
// included), measured from the container's top left corner; since the page
// uses the CSS content box, the box writes its width and height less twice
// its padding and border.
#include "foundation/cmnhtml.h"
#include "settings/chartsettings.h"

#include <QRectF>
#include <QString>

class CGedDocument;
class CGedRec;
class CGedRenderContext;

// The look of one box. A default-constructed style writes nothing but the
// geometry: the style of the arrow boxes and of the legend's caption.
class CChartBoxStyle
{
public:
    CChartBoxStyle() = default;
    CChartBoxStyle(const CChartBoxBorder &borderStyle, const CChartBoxColors &colourStyle)
        : border(borderStyle), colours(colourStyle)
    {
    }

    // One box: a div whose style places it at box (outer size, em) with the
    // padding and border width given (em); content is HTML, centred both
    // ways in a one-cell table when centre is set.
    QString HtmlChartBox(const QRectF &box, double padding, double borderWidth, bool centre,
                         const QString &content) const;

    CChartBoxBorder border;
    CChartBoxColors colours;
    // Declarations appended last to the box's style.
    QString extraCss;
    // A CSS font value; when set the content is wrapped in a div with it.
    QString font;
};

// The arrow box that leads to another chart: the target's reference (with
// the arrow icon as its text, a fresh "np" element id and the "tab" page
// parameter, then extraParams) in an unstyled box at rect. Empty when the
// target's tab has no content, so no arrow leads to an empty chart.
QString GedChartNavigationBox(CGedDocument *document, const CGedRec *target, const QString &tabId,
                              const QString &arrowIcon, const QRectF &rect,
                              const CmnHtmlAttributes &extraParams = CmnHtmlAttributes());

// Notes and source citations show footnote marks in chart boxes only while
// the chart's settings allow it; multimedia marks never do (a box has no room
// for a camera beside every name). Clears the bits in both words.
void GedApplyChartFootnoteRule(bool footnotesEnabled, quint32 &refFlags, CGedRenderContext &context);

// The outer size of a box kind: interior plus twice padding and border.
QSizeF GedChartBoxOuterSize(const CChartBoxGeometry &geometry);
