// The pedigree chart: the subject on the left, then parents, grandparents and
// great-grandparents in columns to the right.
#include "foundation/cmnchartlines.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedrendercontext.h"
#include "render/charts/gedchartbox.h"

namespace {

// The arrow boxes' size.
const QSizeF kNavigation(2.5, 2.5);

const CGedIndiRec *father(const CGedIndiRec *person)
{
    // Null passes straight through: a missing person, a person without a primary parent family and
    // a family without a husband all give null, so the ancestor grid can be filled without checks.
    const CGedFamRec *parents = person ? person->PrimaryParentFamily() : nullptr;
    return parents ? parents->Husband() : nullptr;
}

const CGedIndiRec *mother(const CGedIndiRec *person)
{
    // Reads the same primary family as father(), so the two always name the partners of one
    // couple.
    const CGedFamRec *parents = person ? person->PrimaryParentFamily() : nullptr;
    return parents ? parents->Wife() : nullptr;
}

// Follows a "chartnav" path of F (father) and M (mother) steps, in either
// letter case, from the parents' family. True with the person reached and
// his parents' family when every step reaches a person who has one.
bool followPath(const QString &path, const CGedFamRec *start, const CGedIndiRec **person,
                const CGedFamRec **parents)
{
    // The first step reads start at once, so it must not be null. An empty path would succeed with
    // a null person; the caller rules out both cases. Path "FM" goes from the subject's parents to
    // the father, takes his parents' family, and ends at his mother with her parents' family.
    const CGedFamRec *family = start;
    const CGedIndiRec *reached = nullptr;
    for (const QChar letter : path) {
        const QChar step = letter.toUpper();
        if (step == QLatin1Char('F'))
            reached = family->Husband();
        else if (step == QLatin1Char('M'))
            reached = family->Wife();
        else
            return false;
        // Checked after the last step too: a path ending at a person without a parent family
        // fails, as a chart started there would have no ancestors to show. The outputs are written
        // only on success.
        family = reached ? reached->PrimaryParentFamily() : nullptr;
        if (!family)
            return false;
    }
    *person = reached;
    *parents = family;
    return true;
}

} // namespace

QString CGedDocument::RenderPedigreeLinkBox(const CGedIndiRec *individual, const QRectF &rect)
{
    return GedChartNavigationBox(this, individual, QStringLiteral("pedigree"), HtmlRightArrowIcon(), rect);
}

QString CGedDocument::BuildPedigreeChart(quint32 refFlags, const CGedRenderContext &context, const CGedRec *subject,
                                         const CGedFamRec *parents, const CPedChartSettings &settings)
{
    // The caller's context is const, so the footnote rule works on a copy, and every box below is
    // rendered with that copy.
    CGedRenderContext boxContext = context;
    GedApplyChartFootnoteRule(settings.footnotesEnabled, refFlags, boxContext);

    // The chart may start further up the tree.
    bool moved = false;
    if (parents) {
        const QString path = PageParamValue(pageParams, QStringLiteral("chartnav"));
        const CGedIndiRec *person = nullptr;
        const CGedFamRec *personParents = nullptr;
        // When the path fails, subject and parents stay as passed in and the chart starts at its
        // normal place.
        if (!path.isEmpty() && followPath(path, parents, &person, &personParents)) {
            subject = person;
            parents = personParents;
            moved = true;
        }
    }

    // Ancestors by position: Q0 F, Q1 M; G0 FF, G1 FM, G2 MF, G3 MM; P0 FFF,
    // P1 FFM, P2 FMF, P3 FMM, P4 MFF, P5 MFM, P6 MMF, P7 MMM.
    const CGedIndiRec *q[2] = {parents ? parents->Husband() : nullptr, parents ? parents->Wife() : nullptr};
    const CGedIndiRec *g[4] = {father(q[0]), mother(q[0]), father(q[1]), mother(q[1])};
    const CGedIndiRec *p[8];
    // The father of entry i goes to 2i and the mother to 2i + 1: i = 2 (MF) fills p[4] and p[5].
    // The box positions and the connectors below rely on the same pairing.
    for (int i = 0; i < 4; ++i) {
        p[2 * i] = father(g[i]);
        p[2 * i + 1] = mother(g[i]);
    }

    const QSizeF ancestorSize = GedChartBoxOuterSize(settings.ancestorBoxGeometry);
    // A cell is a box plus its gap, so stepping by whole cells keeps boxGap between neighbours in
    // both directions.
    const QSizeF ancestorCell = ancestorSize + settings.boxGap;
    const QSizeF subjectSize = moved ? ancestorSize : GedChartBoxOuterSize(settings.rootBoxGeometry);
    const QSizeF subjectCell = moved ? ancestorCell : subjectSize + settings.boxGap;
    const QSizeF margin = settings.margin;

    // The left edge of the great-grandparents' column; the other columns are measured leftwards
    // from it. With a subject, the terms cancel out so that the subject's box starts at the margin
    // plus the arrow width. Without one, both the arrow strip and the subject's cell are left out.
    const double x4 = subject ? margin.width() + kNavigation.width() + subjectCell.width() + 2 * ancestorCell.width()
                              : margin.width() + settings.boxGap.width() / 2 + 2 * ancestorCell.width();
    QRectF pBox[8];
    for (int i = 0; i < 8; ++i)
        pBox[i] = QRectF(QPointF(x4, margin.height() + i * ancestorCell.height()), ancestorSize);
    QRectF gBox[4];
    // All ancestor boxes have one height, so averaging two tops centres a child's box between its
    // parents. With top margin m and cell height h, pBox[0] and pBox[1] start at m and m + h,
    // gBox[0] at m + 0.5h, gBox[1] at m + 2.5h, and qBox[0] at m + 1.5h.
    for (int i = 0; i < 4; ++i) {
        gBox[i] = QRectF(QPointF(x4 - ancestorCell.width(), (pBox[2 * i].top() + pBox[2 * i + 1].top()) / 2),
                         ancestorSize);
    }
    QRectF qBox[2];
    for (int i = 0; i < 2; ++i) {
        qBox[i] = QRectF(QPointF(x4 - 2 * ancestorCell.width(), (gBox[2 * i].top() + gBox[2 * i + 1].top()) / 2),
                         ancestorSize);
    }
    // Centred between the top of the father's box and the bottom of the
    // mother's.
    const QRectF subjectBox(
        QPointF(qBox[0].left() - subjectCell.width(),
                qBox[0].top() + (qBox[1].bottom() - qBox[0].top() - subjectSize.height()) / 2),
        subjectSize);
    // The extra arrow width on the right holds the link boxes drawn beside the last column.
    const QSizeF size(pBox[7].right() + kNavigation.width() + margin.width(), pBox[7].bottom() + margin.height());

    const double thickness = settings.connectorThickness;
    const QString &colour = settings.connectorColor;
    // The last argument is true for the ancestor joins, whose child box is drawn in any case. The
    // subject's box exists only with a subject, so here the flag follows it.
    QString html = CmnHtmlCssPedigreeConnector(size, qBox[0], qBox[1], subjectBox, thickness, colour, 0.5,
                                               subject != nullptr);
    // Each call joins boxes 2i and 2i + 1 of one column to box i of the column on its left, for
    // example pBox[6] and pBox[7] to gBox[3].
    html += CmnHtmlCssPedigreeConnector(size, gBox[0], gBox[1], qBox[0], thickness, colour, 0.5, true);
    html += CmnHtmlCssPedigreeConnector(size, pBox[0], pBox[1], gBox[0], thickness, colour, 0.5, true);
    html += CmnHtmlCssPedigreeConnector(size, pBox[2], pBox[3], gBox[1], thickness, colour, 0.5, true);
    html += CmnHtmlCssPedigreeConnector(size, gBox[2], gBox[3], qBox[1], thickness, colour, 0.5, true);
    html += CmnHtmlCssPedigreeConnector(size, pBox[4], pBox[5], gBox[2], thickness, colour, 0.5, true);
    html += CmnHtmlCssPedigreeConnector(size, pBox[6], pBox[7], gBox[3], thickness, colour, 0.5, true);

    // Every position gets its box, empty or not: fathers first, then mothers.
    const CChartBoxStyle maleStyle(settings.maleBorder, settings.maleColours);
    const CChartBoxStyle femaleStyle(settings.femaleBorder, settings.femaleColours);
    const CChartBoxGeometry &ancestorGeometry = settings.ancestorBoxGeometry;
    // A missing ancestor still gets a frame, with empty content. The style comes from the
    // position, male for a husband's place and female for a wife's, not from the person's own
    // record.
    auto ancestorBox = [&](const CChartBoxStyle &style, const CGedIndiRec *person, const QRectF &box) {
        const QString content = person ? person->RenderChartBoxContent(boxContext, settings.details) : QString();
        return style.HtmlChartBox(box, ancestorGeometry.padding, ancestorGeometry.borderThickness, true, content);
    };
    html += ancestorBox(maleStyle, q[0], qBox[0]);
    html += ancestorBox(maleStyle, g[0], gBox[0]);
    html += ancestorBox(maleStyle, p[0], pBox[0]);
    html += ancestorBox(maleStyle, p[2], pBox[2]);
    html += ancestorBox(maleStyle, g[2], gBox[2]);
    html += ancestorBox(maleStyle, p[4], pBox[4]);
    html += ancestorBox(maleStyle, p[6], pBox[6]);
    html += ancestorBox(femaleStyle, q[1], qBox[1]);
    html += ancestorBox(femaleStyle, g[3], gBox[3]);
    html += ancestorBox(femaleStyle, p[7], pBox[7]);
    html += ancestorBox(femaleStyle, p[5], pBox[5]);
    html += ancestorBox(femaleStyle, g[1], gBox[1]);
    html += ancestorBox(femaleStyle, p[3], pBox[3]);
    html += ancestorBox(femaleStyle, p[1], pBox[1]);

    if (subject) {
        CChartBoxStyle style(settings.rootBorder, settings.rootColours);
        // Only after a move is subject known to be an individual, because followPath supplied it;
        // the cast below depends on that. Otherwise it is whatever record the caller passed.
        if (moved) {
            // The person reached is drawn as the ancestor he is.
            const CGedIndiRec *person = static_cast<const CGedIndiRec *>(subject);
            // A person who is neither female nor male keeps the root style.
            if (person->IsFemale())
                style = femaleStyle;
            else if (person->IsMale())
                style = maleStyle;
        }
        html += style.HtmlChartBox(subjectBox, settings.rootBoxGeometry.padding,
                                   settings.rootBoxGeometry.borderThickness, true,
                                   subject->RenderChartBox(refFlags, boxContext, settings.details));
    }

    // Only the last column gets arrows, since the chart stops there. An arrow needs a parent
    // family with at least one partner in it, so a family record that names neither leads nowhere
    // and is passed over.
    for (int i = 0; i < 8; ++i) {
        const CGedFamRec *ancestorParents = p[i] ? p[i]->PrimaryParentFamily() : nullptr;
        if (ancestorParents && (ancestorParents->Husband() || ancestorParents->Wife())) {
            html += RenderPedigreeLinkBox(
                p[i], QRectF(pBox[i].right(), pBox[i].top(), kNavigation.width(), pBox[i].height()));
        }
    }

    return RenderChartContainer(html, size, ResolveFont(settings.font, 0.9), settings.extraCss);
}
