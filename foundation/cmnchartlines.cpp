/*
 * Draws chart connectors as strings of absolutely positioned div bars. Each connector function
 * works out centre lines from the box rectangles, then has a Pen turn them into bars, which all
 * pass through one helper that writes the style. Since a bar is placed by its top-left corner, the
 * connectors subtract half the thickness to centre it on its line. Lengths are stretched so that
 * bars overlap at corners and run one thickness into the boxes, which leaves no gaps at the
 * joints.
 */
#include "foundation/cmnchartlines.h"

#include "foundation/cmnhtml.h"

#include <algorithm>
#include <charconv>
#include <iterator>

// Rounded from the exact binary value, ties to even, as printf rounds:
// QString::number rounds a tie away from zero (1000.125 to "1000.13").
QString CmnCssNumber(double value)
{
    // Six significant digits with sign and exponent, such as "-1.23457e-308", fit easily. to_chars
    // writes no terminating zero, so the length comes from the returned pointer.
    char text[32];
    const std::to_chars_result written =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, 6);
    return QString::fromLatin1(text, int(written.ptr - text));
}

namespace {

QString em(double value)
{
    return CmnCssNumber(value);
}

// CSS right and bottom count from the container's far edges, so the size is given by what is left
// over. In a 40 by 20 container, a bar at (5, 3) that is 10 wide and 0.2 high gets right 25 and
// bottom 16.8.
QString bar(const QSizeF &container, double x, double y, double width, double height, const QString &colour)
{
    const QString style = QLatin1String("left:") + em(x) + QLatin1String("em;top:") + em(y)
        + QLatin1String("em;right:") + em(container.width() - x - width) + QLatin1String("em;bottom:")
        + em(container.height() - y - height) + QLatin1String("em;border-width:0px;background-color:") + colour
        + QLatin1String(";padding:0px;position:absolute;");
    return CmnHtmlDivEx(CmnHtmlAttributes{qMakePair(QStringLiteral("style"), style)}, QString());
}

// What the connectors draw with: bars of one thickness and colour.
struct Pen {
    QSizeF container;
    double w;
    QString colour;

    QString h(double x, double y, double length) const { return bar(container, x, y, length, w, colour); }
    QString v(double x, double y, double length) const { return bar(container, x, y, w, length, colour); }
};

double centreX(const QRectF &r)
{
    return r.left() + r.width() / 2;
}

double centreY(const QRectF &r)
{
    return r.top() + r.height() / 2;
}

double bottomY(const QRectF &r)
{
    return r.top() + r.height();
}

} // namespace

QString CmnHtmlCssHLine(const QSizeF &container, const QPointF &topLeft, double length, double thickness,
                        const QString &colour)
{
    return bar(container, topLeft.x(), topLeft.y(), length, thickness, colour);
}

QString CmnHtmlCssVLine(const QSizeF &container, const QPointF &topLeft, double length, double thickness,
                        const QString &colour)
{
    return bar(container, topLeft.x(), topLeft.y(), thickness, length, colour);
}

// A is expected to the left of B, or the joining bar's length comes out too short or negative. Its
// height is measured from A's bottom edge: with A ending at 4, C starting at 8 and f 0.5 it lies
// at 6. The drop starts midway between A and B, not at C's own centre, so C should be centred
// below that point.
QString CmnHtmlCssFamilyConnector(const QSizeF &container, const QRectF &a, const QRectF &b, const QRectF &c,
                                  double w, const QString &colour, double f, bool child)
{
    const Pen pen{container, w, colour};
    const double h = w / 2;
    const QPointF pa(centreX(a), bottomY(a));
    const QPointF pb(centreX(b), bottomY(b));
    const QPointF pc(centreX(c), c.top());
    const double y1 = pa.y() + (pc.y() - pa.y()) * f;
    // Starts w inside the box and ends at the joining bar's lower edge. With bottom 4, y1 6 and w
    // 0.2 it runs from 3.8 for 2.3, to 6.1.
    QString out = pen.v(pa.x() - h, pa.y() - w, (y1 - pa.y()) + w + h);
    out += pen.v(pb.x() - h, pb.y() - w, (y1 - pb.y()) + w + h);
    out += pen.h(pa.x() - h, y1 - h, (pb.x() - pa.x()) + w);
    if (child)
        out += pen.v(pa.x() + (pb.x() - pa.x()) / 2 - h, y1 - h, (pc.y() - y1) + w + h);
    return out;
}

QString CmnHtmlCssFamilyChildrenConnector(const QSizeF &container, const QRectF &a, const QRectF &b,
                                          const QVector<QRectF> &children, double w, const QString &colour,
                                          double f1, double f2)
{
    const Pen pen{container, w, colour};
    const double h = w / 2;
    const QPointF pa(centreX(a), bottomY(a));
    const QPointF pb(centreX(b), bottomY(b));
    const double m = pa.x() + (pb.x() - pa.x()) / 2;
    double t = children.isEmpty() ? 0 : children.first().top();
    // Starting both ends at the parents' midpoint keeps the children's bar joined to the drop even
    // when every child lies to one side. With m 15 and one child centred at 25, the bar spans 15
    // to 25.
    double xmin = m;
    double xmax = m;
    for (const QRectF &child : children) {
        t = std::min(t, child.top());
        xmin = std::min(xmin, centreX(child));
        xmax = std::max(xmax, centreX(child));
    }
    // Both heights are fractions of the way from A's bottom to the highest child's top, so f1
    // should not exceed f2, or the drop between the bars loses its length.
    const double y1 = pa.y() + (t - pa.y()) * f1;
    const double y2 = pa.y() + (t - pa.y()) * f2;
    QString out = pen.v(pa.x() - h, pa.y() - w, (y1 - pa.y()) + w + h);
    out += pen.v(pb.x() - h, pb.y() - w, (y1 - pb.y()) + w + h);
    out += pen.h(pa.x() - h, y1 - h, (pb.x() - pa.x()) + w);
    out += pen.v(m - h, y1 - h, (y2 - y1) + w);
    out += pen.h(xmin - h, y2 - h, (xmax - xmin) + w);
    for (const QRectF &child : children) {
        const double cx = centreX(child);
        out += pen.v(cx - h, y2 - h, (child.top() - y2) + w + h);
    }
    return out;
}

// Draws a stub out of P, an upright at sx and a branch to each child. The leftmost child sets sx:
// with P's right edge at 10, that child at 14 and f 0.5, the upright stands at 12.
QString CmnHtmlCssForkConnector(const QSizeF &container, const QRectF &p, const QVector<QRectF> &children,
                                double w, const QString &colour, double f)
{
    const Pen pen{container, w, colour};
    const double h = w / 2;
    double lmin = 0;
    double ymin = 0;
    double ymax = 0;
    if (!children.isEmpty()) {
        lmin = children.first().left();
        ymin = ymax = centreY(children.first());
    }
    for (const QRectF &child : children) {
        lmin = std::min(lmin, child.left());
        ymin = std::min(ymin, centreY(child));
        ymax = std::max(ymax, centreY(child));
    }
    const double r = p.left() + p.width();
    const double mid = centreY(p);
    // Pulled in by half a thickness so that a line centred on either limit stays within the box's
    // height.
    const double upper = p.top() + h;
    const double lower = bottomY(p) - h;
    const double sx = r + (lmin - r) * f;

    // Attach at a child's height when one lies within the box's height, so
    // that line runs straight; otherwise at the middle of the box's edge.
    double y0 = mid;
    double y1 = ymin;
    double y2 = ymax;
    // When all children lie below or above the box, the upright is extended to the middle, where
    // the stub meets it. For a box from 0 to 4 and w 0.2, children centred at 6 and 10 give an
    // upright from 2 to 10; centres 3 and 10 move the stub to 3 instead.
    if (ymin > lower) {
        y1 = mid;
    } else if (ymin >= upper) {
        y0 = ymin;
    } else if (ymax < upper) {
        y2 = mid;
    } else if (ymax <= lower) {
        y0 = ymax;
    }
    QString out = pen.h(r - w, y0 - h, (sx - r) + w + h);
    out += pen.v(sx - h, y1 - h, (y2 - y1) + w);
    for (const QRectF &child : children)
        out += pen.h(sx - h, centreY(child) - h, (child.left() - sx) + w + h);
    return out;
}

QString CmnHtmlCssTreeConnector(const QSizeF &container, const QRectF &p, const QVector<QRectF> &children,
                                double w, const QString &colour, double f)
{
    const Pen pen{container, w, colour};
    const double h = w / 2;
    double lmin = children.isEmpty() ? 0 : children.first().left();
    double ymax = 0;
    for (const QRectF &child : children) {
        lmin = std::min(lmin, child.left());
        ymax = std::max(ymax, centreY(child));
    }
    // A fraction of the way from P's left edge to the leftmost child: 2 and 6 with f 0.25 give 3.
    const double sx = p.left() + (lmin - p.left()) * f;
    const double y0 = bottomY(p);
    // Ends half a thickness below the lowest child's centre, flush with the lower edge of its
    // branch.
    QString out = pen.v(sx - h, y0 - w, (ymax - y0) + w + h);
    for (const QRectF &child : children)
        out += pen.h(sx - h, centreY(child) - h, (child.left() - sx) + w + h);
    return out;
}

QString CmnHtmlCssPedigreeConnector(const QSizeF &container, const QRectF &a, const QRectF &b, const QRectF &c,
                                    double w, const QString &colour, double f, bool child)
{
    const Pen pen{container, w, colour};
    const double h = w / 2;
    const QPointF pa(a.left(), centreY(a));
    const QPointF pb(b.left(), centreY(b));
    const QPointF pc(c.left() + c.width(), centreY(c));
    // Measured from C's right edge towards A's left edge; B's branch takes its length from its own
    // left edge, so the two parents need not line up.
    const double sx = pc.x() + (pa.x() - pc.x()) * f;
    QString out = pen.h(sx - h, pa.y() - h, (pa.x() - sx) + w + h);
    out += pen.h(sx - h, pb.y() - h, (pb.x() - sx) + w + h);
    out += pen.v(sx - h, pa.y() - h, (pb.y() - pa.y()) + w);
    if (child)
        out += pen.h(pc.x() - w, pc.y() - h, (sx - pc.x()) + w + h);
    return out;
}
