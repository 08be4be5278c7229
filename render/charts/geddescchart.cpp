// The descendant chart.
#include "render/charts/geddescchart.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnchartlines.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedrendercontext.h"
#include "render/charts/gedchartbox.h"

#include <QHash>

#include <algorithm>

namespace {

// The arrow boxes' size.
const QSizeF kNavigation(2.5, 2.5);
// A legend box.
const QSizeF kLegend(12, 2.5);
// The highest "maxgens" the settings panel offers.
const int kMaxGenerations = 20;

// NextColour takes the number of entries from the array itself, so colours can be added or removed
// without changing anything else.
const char *const kPalette[] = {
    "#FF7575", "#4985D6", "#6CA870", "#FF86E3", "#5FFEF7", "#A827FE", "#4BFE78", "#CDD11B",
    "#FFBBBB", "#8EB4E6", "#A6CAA9", "#FFACEC", "#B5FFFC", "#D698FE", "#A3FEBA", "#EEF093",
    "#FFDFDF", "#BAD0EF", "#DBEADC", "#FFDFF8", "#E1FFFE", "#E8C6FF", "#E3FBE9", "#FFFFB5",
    "#FFF2F2", "#E0EAF8", "#F3F8F4", "#FFEEFB", "#F2FFFE", "#F9EEFF", "#EAFFEF", "#FCFCE9",
};

// Shifts a box down by dy, or up if it is negative, and keeps its left edge and size.
QRectF moved(const QRectF &box, double dy)
{
    return box.translated(0, dy);
}

// The indexes are positions in layout.entries, and the boxes come back in the same order. This has
// to run after the layout is finished, because placing later boxes can still move earlier ones.
QVector<QRectF> boxesOf(const CDescChartLayout &layout, const QList<int> &indexes)
{
    QVector<QRectF> boxes;
    boxes.reserve(indexes.size());
    for (int index : indexes)
        boxes.append(layout.entries[size_t(index)]->box);
    return boxes;
}

CChartBoxStyle sexStyle(const CDescChartSettings &settings, const CGedIndiRec *individual)
{
    if (individual->IsMale())
        return CChartBoxStyle(settings.maleBorder, settings.maleColours);
    if (individual->IsFemale())
        return CChartBoxStyle(settings.femaleBorder, settings.femaleColours);
    return CChartBoxStyle(settings.unknownSexBorder, settings.unknownSexColours);
}

// Hatched, tinted with the individual's own colour.
CChartBoxStyle duplicateStyle(const CDescChartSettings &settings, const QString &background)
{
    // The image repeats over the background colour, so the hatching and the person's tint show
    // together.
    CChartBoxColors colours;
    colours.background = background;
    colours.extraCss = QStringLiteral("background-image: url(%1);background-repeat:repeat;")
                           .arg(CmnGetAppDescriptor().ResourceUrl(QStringLiteral("greyhatch.png")));
    return CChartBoxStyle(settings.duplicateBorder, colours);
}

} // namespace

// ---- Layout ------------------------------------------------------------------

CDescChartLayout::CDescChartLayout(const CDescChartSettings &chartSettings)
    : settings(&chartSettings),
      spouseSize(GedChartBoxOuterSize(chartSettings.spouseBoxGeometry)),
      descendantSize(GedChartBoxOuterSize(chartSettings.descendantBoxGeometry)),
      m_maxGenerations(qBound(0, chartSettings.maxGens, kMaxGenerations))
{
    // Entry 0 is a placeholder that serves as the anchor of the root. It has no individual and no
    // box of its own, so loops that draw or count people start at 1.
    entries.push_back(std::make_unique<CDescChartEntry>());
    // One set for each generation from 0 to the maximum: a limit of 3 needs 4 sets.
    m_expanded.resize(m_maxGenerations + 1);
}

// One individual's whole subtree is placed before the next individual, so the next one starts
// below whatever the earlier one added to the column.
void CDescChartLayout::Place(int generation, int anchor, const QList<const CGedIndiRec *> &individuals,
                             const CGedIndiRec *partnerFilter, double minimumTop)
{
    for (const CGedIndiRec *individual : individuals)
        PlaceOne(generation, anchor, individual, partnerFilter, minimumTop);
}

// Places the person's box, then for each family the spouse's box and, by recursion, the children
// one column to the right. Last it moves the parent down if the children could not start level
// with it. columnBottoms holds the lower edge of the last box in each generation and keeps boxes
// in a column from overlapping.
void CDescChartLayout::PlaceOne(int generation, int anchor, const CGedIndiRec *individual,
                                const CGedIndiRec *partnerFilter, double minimumTop)
{
    // The layout keeps only a pointer to the settings, so they have to outlive it.
    const CDescChartSettings &s = *settings;

    double top;
    // A column is opened when its generation is first reached. The recursion goes one generation
    // deeper at a time, so the list is never shorter than generation. The first box starts at the
    // margin, without a gap above it.
    if (columnBottoms.size() == generation) {
        columnBottoms.append(s.margin.height());
        top = s.margin.height();
    } else {
        top = columnBottoms[generation] + s.descendantGap.height();
    }
    // Keeps a child from being placed higher than the box it hangs from.
    top = std::max(top, minimumTop);
    // Spouse boxes are indented by the gap, so the column has to hold the indent and the box. A
    // spouse width of 12 and a gap of 2 need 14, which wins over a descendant width of 13.
    const double columnWidth = s.includesSpouses
        ? std::max(spouseSize.width() + s.spouseGap.width(), descendantSize.width())
        : descendantSize.width();
    // The arrow's width is kept free to the left of the first column. With margin 1, gap 3 and
    // column width 14, generation 0 starts at 3.5 and generation 2 at 3.5 + 2 * 17 = 37.5.
    const double left =
        s.margin.width() + kNavigation.width() + generation * (s.descendantGap.width() + columnWidth);

    // Boxes refer to each other by index, which stays valid while the recursion adds entries.
    const int self = int(entries.size());
    auto entry = std::make_unique<CDescChartEntry>();
    entry->individual = individual;
    entry->box = QRectF(QPointF(left, top), descendantSize);
    entry->generation = generation;
    // Read before the entry is moved into the list, since the local pointer is null afterwards.
    columnBottoms[generation] = entry->box.bottom();
    entries.push_back(std::move(entry));
    // The anchor is the spouse's box if one is drawn, otherwise the parent's, and entry 0 for the
    // root. The connectors are drawn from these lists.
    entries[size_t(anchor)]->children.append(self);

    // A second box of the same person in this generation stands alone: his
    // families are already drawn beside the first.
    if (m_expanded[generation].contains(individual))
        return;
    // Recorded per generation, so a person who turns up in another generation is expanded there
    // again. The generation limit is what ends the recursion.
    m_expanded[generation].insert(individual);

    const QList<CGedSpouseFamilyEntry> &families = individual->SpouseFamilyLinks();
    for (int familyIndex = 0; familyIndex < families.size(); ++familyIndex) {
        const CGedFamRec *family = families.at(familyIndex).first;
        const CGedIndiRec *partner = nullptr;
        if (family->Husband() == individual)
            partner = family->Wife();
        else if (family->Wife() == individual)
            partner = family->Husband();
        // Only the root is placed with a filter; the calls for children pass null and so take in
        // all their families.
        if (partnerFilter && partner != partnerFilter)
            continue;
        const QList<CGedIndiRec *> &children = family->Children();
        // Means children that will be drawn, not children that exist: in the last generation it is
        // false for everyone.
        const bool hasIssue = !children.isEmpty() && generation < m_maxGenerations;

        int spouse = -1;
        if (s.includesSpouses && partner) {
            // Because hasIssue is false in the last generation, this setting also decides whether
            // spouses appear there, even those who have children.
            if (!hasIssue && !s.includesSpousesWithNoIssue)
                continue;
            spouse = int(entries.size());
            auto spouseEntry = std::make_unique<CDescChartEntry>();
            spouseEntry->individual = partner;
            // The column's bottom is the person's own box or the previous spouse's, since the
            // children placed in between lie in columns further right. The spouse therefore goes
            // directly below, indented by the gap.
            spouseEntry->box = QRectF(QPointF(entries[size_t(self)]->box.left() + s.spouseGap.width(),
                                              columnBottoms[generation] + s.spouseGap.height()),
                                      spouseSize);
            spouseEntry->generation = generation;
            spouseEntry->isSpouse = true;
            columnBottoms[generation] = spouseEntry->box.bottom();
            entries.push_back(std::move(spouseEntry));
            entries[size_t(self)]->spouses.append(spouse);
        }
        if (!hasIssue)
            continue;

        const int familyAnchor = spouse >= 0 ? spouse : self;
        // The first child is the next entry to be added, so its index is known before the
        // recursion.
        const size_t firstChild = entries.size();
        Place(generation + 1, familyAnchor, QList<const CGedIndiRec *>(children.begin(), children.end()), nullptr,
              entries[size_t(familyAnchor)]->box.top());

        // Children that had to go lower pull their parent's box down to them.
        const double d = entries[firstChild]->box.top() - entries[size_t(familyAnchor)]->box.top();
        // If the anchor is at 10 and the first child had to go to 16, d is 6 and the anchor moves
        // to 16. Without a spouse box only the first family may move the person; a later one would
        // pull him away from what is already placed for the earlier families.
        if (d > 0 && (spouse >= 0 || familyIndex == 0)) {
            CDescChartEntry &moving = *entries[size_t(familyAnchor)];
            moving.box = moved(moving.box, d);
            // The column's bottom follows the moved box, otherwise the next box in this generation
            // would be placed over it.
            columnBottoms[generation] = moving.box.bottom();
            // The person moves by the same distance as the first spouse, so the gap between them
            // is kept. Later spouses move alone.
            if (spouse >= 0 && familyIndex == 0)
                entries[size_t(self)]->box = moved(entries[size_t(self)]->box, d);
        }
    }
}

// ---- Palette -----------------------------------------------------------------

QString CDescChartPalette::NextColour()
{
    // The counter runs from 1, so the first call returns entry 0. Once the palette is used up,
    // further people share white.
    ++m_counter;
    if (m_counter > int(sizeof kPalette / sizeof *kPalette))
        return QStringLiteral("#ffffff");
    return QLatin1String(kPalette[m_counter - 1]);
}

// ---- Chart -------------------------------------------------------------------

QString CGedDocument::BuildDescendantChart(quint32 refFlags, const CGedRenderContext &context,
                                           const CGedIndiRec *root, const CGedIndiRec *partner,
                                           const CDescChartSettings &settings)
{
    if (!root)
        return QString();
    // The footnote rule writes to the context, so it is given a copy and the caller's stays as it
    // was.
    CGedRenderContext boxContext = context;
    GedApplyChartFootnoteRule(settings.footnotesEnabled, refFlags, boxContext);

    CDescChartLayout layout(settings);
    // The root hangs from the placeholder at index 0. The partner, if given, limits the chart to
    // the root's families with that person.
    layout.Place(0, 0, QList<const CGedIndiRec *>{root}, partner, 0);
    const int maxGenerations = layout.MaxGenerations();

    // The placeholder's box is empty and lies at the origin, so including it does not change the
    // extent.
    double right = 0;
    double bottom = 0;
    for (const auto &entry : layout.entries) {
        right = std::max(right, entry->box.right());
        bottom = std::max(bottom, entry->box.bottom());
    }
    const QSizeF gap = settings.descendantGap;
    // A minimum width, so that a chart of only a few boxes still has room for the legend. With a
    // gap of 1 it is 6 + 84 = 90, or 5 + 72 = 77 without spouses.
    const double legendWidth = settings.includesSpouses ? 6 * gap.width() + 7 * kLegend.width()
                                                        : 5 * gap.width() + 6 * kLegend.width();
    // The arrow's width is added on the right for the arrows of the last generation. The height
    // adds two gaps, two legend rows, the 0.5 between them and the margin: a bottom of 40 with gap
    // and margin 1 gives 40 + 2 + 5 + 0.5 + 1 = 48.5.
    const QSizeF size(std::max(kNavigation.width() + right, legendWidth) + settings.margin.width(),
                      bottom + 2 * gap.height() + 2 * kLegend.height() + 0.5 + settings.margin.height());

    const size_t count = layout.entries.size();
    // About a kilobyte a box: growing the text step by step would copy a
    // large chart many times over.
    QString html;
    // The cap keeps the product within int for a very large chart. It limits only the space set
    // aside; longer text still grows.
    html.reserve(int(std::min<size_t>(count * 1024, 1u << 28)));
    // The connectors are written before the boxes, so the boxes are painted over them where they
    // meet.
    for (size_t i = 1; i < count; ++i) {
        const CDescChartEntry &entry = *layout.entries[i];
        if (!entry.children.isEmpty()) {
            html += CmnHtmlCssForkConnector(size, entry.box, boxesOf(layout, entry.children),
                                            settings.connectorThickness, settings.connectorColor, 0.5);
        }
        if (!entry.spouses.isEmpty()) {
            html += CmnHtmlCssTreeConnector(size, entry.box, boxesOf(layout, entry.spouses),
                                            settings.connectorThickness, settings.connectorColor, 0.5);
        }
    }

    // Counted over the whole chart before drawing, because the first box of a repeated person has
    // to be marked as well as the later ones.
    QHash<const CGedIndiRec *, int> occurrences;
    for (size_t i = 1; i < count; ++i)
        ++occurrences[layout.entries[i]->individual];
    // A person gets a colour at the first of his boxes and keeps it, so equal colours point to the
    // same person as long as the palette lasts.
    QHash<const CGedIndiRec *, QString> duplicateColours;
    CDescChartPalette palette;

    for (size_t i = 1; i < count; ++i) {
        const CDescChartEntry &entry = *layout.entries[i];
        const CGedIndiRec *individual = entry.individual;
        // The root is the first box placed, directly after the placeholder.
        const bool isRoot = i == 1;

        QString content;
        CChartBoxStyle style;
        if (entry.isSpouse) {
            content = individual->RenderChartBoxContent(boxContext, settings.indiSpouse);
            style = individual == partner ? CChartBoxStyle(settings.subjectBorder, settings.subjectColours)
                                          : CChartBoxStyle(settings.spouseBorder, settings.spouseColours);
        } else {
            // The box content takes its flags from the context, so the root's own flags go into a
            // copy and do not reach the other boxes.
            CGedRenderContext descendantContext = boxContext;
            if (isRoot)
                descendantContext.refFlags = refFlags;
            content = individual->RenderChartBoxContent(descendantContext, settings.indiDescendant);
            style = isRoot ? CChartBoxStyle(settings.subjectBorder, settings.subjectColours)
                           : sexStyle(settings, individual);
        }

        // The root and the spouses beside it get an arrow to the chart of their father, or of
        // their mother when no father is recorded.
        if (entry.generation == 0) {
            const CGedFamRec *parents = individual->PrimaryParentFamily();
            const CGedIndiRec *parent = parents ? parents->Husband() : nullptr;
            if (!parent && parents)
                parent = parents->Wife();
            if (parent) {
                // Takes the spouse's indent off again, so the arrows line up at the left edge of
                // the column. With the column at 3.5 and an indent of 2 the spouse's box starts at
                // 5.5, and its arrow, like the root's, runs from 1 to 3.5.
                const double edge = entry.box.left() - (entry.isSpouse ? settings.spouseGap.width() : 0);
                html += GedChartNavigationBox(
                    this, parent, QStringLiteral("descchart"), HtmlLeftArrowIcon(),
                    QRectF(edge - kNavigation.width(), entry.box.top(), kNavigation.width(), entry.box.height()));
            }
        } else if (entry.generation == maxGenerations) {
            // In the last generation the arrow leads on to the person's own descendant chart.
            // Spouses drawn there get one too.
            html += GedChartNavigationBox(
                this, individual, QStringLiteral("descchart"), HtmlRightArrowIcon(),
                QRectF(entry.box.right(), entry.box.top(), kNavigation.width(), entry.box.height()));
        }

        // Replaces whatever style was chosen above, the subject's included, so a root or partner
        // who occurs twice is shown hatched.
        if (occurrences.value(individual) > 1) {
            auto colour = duplicateColours.find(individual);
            if (colour == duplicateColours.end())
                colour = duplicateColours.insert(individual, palette.NextColour());
            style = duplicateStyle(settings, colour.value());
        }

        // Has to be the geometry from which the layout worked out the box's size, otherwise the
        // width and height left after padding and border would not be the interior asked for.
        const CChartBoxGeometry &geometry =
            entry.isSpouse ? settings.spouseBoxGeometry : settings.descendantBoxGeometry;
        html += style.HtmlChartBox(entry.box, geometry.padding, geometry.borderThickness, true, content);
    }

    // The legend: what each box style means, in two rows under the chart.
    const CChartBoxGeometry &legendGeometry = settings.descendantBoxGeometry;
    // Legend boxes have one fixed outer size, and only their padding and border come from the
    // descendant geometry.
    auto legendBox = [&](const CChartBoxStyle &style, double left, double top, const QString &content) {
        return style.HtmlChartBox(QRectF(QPointF(left, top), kLegend), legendGeometry.padding,
                                  legendGeometry.borderThickness, true, content);
    };
    const double step = gap.width() + kLegend.width();
    double left = settings.margin.width();
    double top = bottom + 2 * gap.height();
    // The default style draws neither border nor colour, so the caption stands as plain text at
    // the head of the row.
    html += legendBox(CChartBoxStyle(), left, top, HtmlLabel(QStringLiteral("Legend")));
    left += step;
    html += legendBox(CChartBoxStyle(settings.subjectBorder, settings.subjectColours), left, top,
                      CmnHtmlEscape(QStringLiteral("Subject")));
    // The sample is left out together with the spouses, matching the smaller minimum width above.
    if (settings.includesSpouses) {
        left += step;
        html += legendBox(CChartBoxStyle(settings.spouseBorder, settings.spouseColours), left, top,
                          CmnHtmlEscape(QStringLiteral("Spouse")));
    }
    // The second row starts one step in, under "Subject", and leaves the place below the caption
    // empty.
    left = settings.margin.width() + step;
    top += 0.5 + kLegend.height();
    html += legendBox(CChartBoxStyle(settings.maleBorder, settings.maleColours), left, top,
                      CmnHtmlEscape(QStringLiteral("Male")));
    left += step;
    html += legendBox(CChartBoxStyle(settings.femaleBorder, settings.femaleColours), left, top,
                      CmnHtmlEscape(QStringLiteral("Female")));
    left += step;
    html += legendBox(CChartBoxStyle(settings.unknownSexBorder, settings.unknownSexColours), left, top,
                      CmnHtmlEscape(QStringLiteral("Gender Unknown")));
    left += step;
    // Shown on white, since the real duplicates each have a tint of their own and the hatching is
    // what they have in common.
    html += legendBox(duplicateStyle(settings, QStringLiteral("#ffffff")), left, top,
                      CmnHtmlEscape(QStringLiteral("Duplicate")));

    return RenderChartContainer(html, size, ResolveFont(settings.font, 0.9), settings.extraCss);
}
