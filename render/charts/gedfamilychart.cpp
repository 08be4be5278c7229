// The family chart: a couple side by side, their children below in one row,
// or in two staggered rows when there are many.
#include "foundation/cmnchartlines.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedrendercontext.h"
#include "render/charts/gedchartbox.h"

#include <algorithm>

namespace {

// The arrow boxes' size.
const QSizeF kNavigation(2.5, 2.5);

// The "chartnav" page parameter as a family index: anything but a decimal
// number that fits an int reads as 0, and so does an index outside the list.
int familyIndex(const CmnHtmlAttributes &params, int familyCount)
{
    // With three families "2" gives 2, while "3", "-1" and "abc" give 0. The result is also 0 for
    // an empty list, so the caller must rule that out before using it as an index.
    bool ok = false;
    const int index = PageParamValue(params, QStringLiteral("chartnav")).toInt(&ok, 10);
    return ok && index >= 0 && index < familyCount ? index : 0;
}

} // namespace

// The arrow box is as wide as rect and stands directly on its upper edge. Its height of 2.5 equals
// kNavigation.height(), the space the chart keeps free above the partners: a partner box with its
// top at 3.5 has its arrow from 1 to 3.5.
QString CGedDocument::BuildFamilyChartUpLink(const CGedIndiRec *partner, const QRectF &rect)
{
    return GedChartNavigationBox(this, partner, QStringLiteral("famchild"), HtmlUpArrowIcon(),
                                 QRectF(rect.left(), rect.top() - 2.5, rect.width(), 2.5));
}

// Shows one of the families, chosen by the page parameter. All rectangles are computed first, in
// one coordinate space with its origin at the chart's top left corner; connectors, boxes and
// arrows are then written from them in that order. A change to the geometry must therefore keep
// size large enough for everything placed.
QString CGedDocument::BuildFamilyChart(quint32 refFlags, const CGedRenderContext &context,
                                       const CGedIndiRec *highlighted, const CGedIndiRec *navigating,
                                       const QList<const CGedFamRec *> &families, const CFamilyChartSettings &settings)
{
    // familyIndex() answers 0 even for an empty list, and families.at(0) needs an entry.
    if (families.isEmpty())
        return QString();
    // The boxes are rendered with this copy, so the footnote rule leaves the caller's context
    // untouched.
    CGedRenderContext boxContext = context;
    GedApplyChartFootnoteRule(settings.footnotesEnabled, refFlags, boxContext);

    const int count = families.size();
    const int index = familyIndex(pageParams, count);
    const CGedFamRec *family = families.at(index);
    const QList<CGedIndiRec *> &children = family->Children();
    const int c = children.size();
    const CGedIndiRec *husband = family->Husband();
    const CGedIndiRec *wife = family->Wife();

    // Geometry.
    const QSizeF partnerSize = GedChartBoxOuterSize(settings.parentBoxGeometry);
    const QSizeF childSize = GedChartBoxOuterSize(settings.childBoxGeometry);
    const QSizeF margin = settings.margin;
    const QSizeF childrenGap = settings.childrenGap;
    const QSizeF parentsGap = settings.parentsGap;
    // The distance between the left edges of neighbours in one row: boxes 10 wide with a gap of 1
    // give 11.
    const double step = childrenGap.width() + childSize.width();
    // A number of children equal to the limit still fits one row.
    const bool twoRows = c > settings.maxSingleRowChildren;

    double childrenWidth;
    if (!twoRows) {
        // Three children of width 10 with gaps of 1 take 2 + 30 = 32. Without children the result
        // is minus one gap, which the maximum taken below overrides.
        childrenWidth = (c - 1) * childrenGap.width() + c * childSize.width();
    } else if (c % 2) {
        // The lower row has one child more and sets the width: of seven children four stand below,
        // giving 3 + 40 = 43. The upper three, shifted by half a step, end at 37.5 and so lie
        // within it.
        const int k = c / 2;
        childrenWidth = k * childrenGap.width() + (k + 1) * childSize.width();
    } else {
        // Both rows are equally long, but the upper one is shifted by half a step and sticks out
        // to the right: six children take 2.5 * 11 + 10 = 37.5.
        const int k = c / 2;
        childrenWidth = (k - 0.5) * step + childSize.width();
    }
    // Includes an arrow's width on either side, so the sideways arrows stay inside the body even
    // when the children's row is narrower.
    const double partnersWidth = 2 * partnerSize.width() + parentsGap.width() + 2 * kNavigation.width();
    const double bodyWidth = std::max(childrenWidth, partnersWidth);

    // Places the middle of the gap between the partners at the middle of the body. With a margin
    // of 1, a body of 43, a gap of 4 and boxes 12 wide, the husband starts at 1 + 21.5 - 2 - 12 =
    // 8.5 and the wife at 24.5. The top leaves room for the upward arrows.
    const QRectF husbandBox(QPointF(margin.width() + bodyWidth / 2 - parentsGap.width() / 2 - partnerSize.width(),
                                    margin.height() + kNavigation.height()),
                            partnerSize);
    const QRectF wifeBox(QPointF(husbandBox.left() + partnerSize.width() + parentsGap.width(), husbandBox.top()),
                         partnerSize);
    // The top left corner of the children's area, centred under the partners when it is the
    // narrower part. With two rows its y is the top of the upper row.
    const QPointF origin(margin.width() + (bodyWidth - childrenWidth) / 2,
                         husbandBox.top() + partnerSize.height() + parentsGap.height());
    QVector<QRectF> childBoxes;
    childBoxes.reserve(c);
    // The boxes are appended in the order of the children, as the loops below use one index for
    // both lists.
    for (int i = 0; i < c; ++i) {
        if (!twoRows) {
            childBoxes.append(QRectF(QPointF(origin.x() + i * step, origin.y()), childSize));
        } else if (i % 2 == 0) {
            // Children at even indexes go to the lower row, those at odd indexes to the upper row
            // half a step further right. Their order thus still runs from left to right: with a
            // step of 11 the first three start at 0, 5.5 and 11.
            childBoxes.append(QRectF(
                QPointF(origin.x() + (i / 2) * step, origin.y() + childrenGap.height() + childSize.height()),
                childSize));
        } else {
            childBoxes.append(QRectF(QPointF(origin.x() + (i / 2) * step + step / 2, origin.y()), childSize));
        }
    }
    // origin.y() already covers the top margin, the upward arrows, the partners and the gap below
    // them. One row of child height is counted even without children, and the navigation height
    // leaves room for the downward arrows.
    const QSizeF size(bodyWidth + 2 * margin.width(),
                      origin.y() + margin.height() + childSize.height()
                          + (twoRows ? childrenGap.height() + childSize.height() : 0) + kNavigation.height()
                          + margin.height());

    // Connectors.
    const double thickness = settings.connectorThickness;
    const QString &colour = settings.connectorColor;
    QString html;
    // Without children there is no first box to pass, so a rectangle of child size stands in and
    // the last argument is false; for an only child it is true.
    if (c == 0) {
        html += CmnHtmlCssFamilyConnector(size, husbandBox, wifeBox, QRectF(origin, childSize), thickness, colour,
                                          0.33, false);
    } else if (c == 1) {
        html += CmnHtmlCssFamilyConnector(size, husbandBox, wifeBox, childBoxes.first(), thickness, colour, 0.33,
                                          true);
    } else {
        html += CmnHtmlCssFamilyChildrenConnector(size, husbandBox, wifeBox, childBoxes, thickness, colour, 0.33,
                                                  0.66);
    }

    // Boxes.
    const CChartBoxStyle highlightStyle(settings.highlightBorder, settings.highlightColours);
    const CChartBoxStyle maleStyle(settings.maleBorder, settings.maleColours);
    const CChartBoxStyle femaleStyle(settings.femaleBorder, settings.femaleColours);
    const CChartBoxStyle unknownStyle(settings.unknownSexBorder, settings.unknownSexColours);
    // A missing partner still gets a box, in its own style and without content. The null test
    // before the comparison matters: if highlighted is null too, the empty box would otherwise be
    // drawn as the highlighted person. The colours follow the partner's place in the family, not
    // the recorded sex.
    auto partnerBox = [&](const CGedIndiRec *partner, const QRectF &box, const CChartBoxStyle &ownStyle) {
        const QString content =
            partner ? partner->RenderChartBoxContent(boxContext, settings.parentsDetails) : QString();
        const CChartBoxStyle &style = partner && partner == highlighted ? highlightStyle : ownStyle;
        return style.HtmlChartBox(box, settings.parentBoxGeometry.padding,
                                  settings.parentBoxGeometry.borderThickness, true, content);
    };
    html += partnerBox(husband, husbandBox, maleStyle);
    html += partnerBox(wife, wifeBox, femaleStyle);
    for (int i = 0; i < c; ++i) {
        const CGedIndiRec *child = children.at(i);
        // Highlighting takes precedence over sex, and a child who is neither male nor female gets
        // the fourth style.
        const CChartBoxStyle &style = child == highlighted ? highlightStyle
            : child->IsMale()                              ? maleStyle
            : child->IsFemale()                            ? femaleStyle
                                                           : unknownStyle;
        html += style.HtmlChartBox(childBoxes.at(i), settings.childBoxGeometry.padding,
                                   settings.childBoxGeometry.borderThickness, true,
                                   child->RenderChartBoxContent(boxContext, settings.childrenDetails));
    }

    // Arrows: up to the partners' own parents, sideways between the
    // navigating person's marriages, down to the children's families.
    if (husband && husband->PrimaryParentFamily())
        html += BuildFamilyChartUpLink(husband, husbandBox);
    if (wife && wife->PrimaryParentFamily())
        html += BuildFamilyChartUpLink(wife, wifeBox);
    // The sideways arrows lead to the navigating person's "famspouse" tab, so they need that
    // person, the tab and more than one family.
    if (count > 1 && navigating && navigating->HasTab(QStringLiteral("famspouse"))) {
        // Of three families the first has only the right arrow, the last only the left one, and
        // the middle one has both.
        if (index < count - 1) {
            html += GedChartNavigationBox(
                this, navigating, QStringLiteral("famspouse"), HtmlRightArrowIcon(),
                QRectF(wifeBox.right(), wifeBox.top(), kNavigation.width(), wifeBox.height()),
                MakePageParams(QStringLiteral("chartnav"), QString::number(index + 1)));
        }
        // From index 1 the arrow leads back to index 0, which familyIndex() also gives when there
        // is no number to read.
        if (index > 0) {
            // The first family's address is the tab's own, without "chartnav".
            const CmnHtmlAttributes params = index > 1
                ? MakePageParams(QStringLiteral("chartnav"), QString::number(index - 1))
                : CmnHtmlAttributes();
            html += GedChartNavigationBox(
                this, navigating, QStringLiteral("famspouse"), HtmlLeftArrowIcon(),
                QRectF(husbandBox.left() - kNavigation.width(), husbandBox.top(), kNavigation.width(),
                       husbandBox.height()),
                params);
        }
    }
    for (int i = 0; i < c; ++i) {
        const CGedIndiRec *child = children.at(i);
        // Only children with a family of their own have something to lead to.
        if (child->SpouseFamilyLinks().isEmpty())
            continue;
        // In two rows an upper child's arrow lies in the gap between the rows, so it stays clear
        // of the lower boxes only if childrenGap.height() is at least 2.5.
        const QRectF &box = childBoxes.at(i);
        html += GedChartNavigationBox(this, child, QStringLiteral("famspouse"), HtmlDownArrowIcon(),
                                      QRectF(box.left(), box.bottom(), box.width(), kNavigation.height()));
    }

    return RenderChartContainer(html, size, ResolveFont(settings.font, 0.9), settings.extraCss);
}
