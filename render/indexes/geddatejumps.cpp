// The jump lists and tables above a date index page: items naming a
// century, decade or year with its count, leading to an anchor on the page
// ("frag") or to the group's own page ("nav").
#include "render/indexes/gedindexrender.h"

#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedpageaddress.h"

#include <algorithm>

namespace {
// Renders a date index's centuries, decades and years as jump lists and tables. The methods ending
// in All return nothing without groups, else pass a range over all positions, in page order, to
// the method of the same name without All. Those walk it through positionsOf; groupItem writes one
// group, and keyRunItems fills runs of finer groups where keys may be missing. A link's token is a
// letter (c, a or y) and the group's position in its list, and must agree with the anchors and nav
// values of the date index pages.
const int kRowsPerColumn = 25;

// The positions from first to last by step; none for an empty range
// (first - last == step) or one that runs the wrong way.
QVector<int> positionsOf(const CGedIndexPage::CRange &range)
{
    QVector<int> positions;
    // A step of 0 is refused because the loop could never end. The loop stops on equality, so last
    // must lie a whole number of steps from first: {4, 2, -1} gives 4, 3, 2.
    if (range.step == 0 || (range.step > 0 && range.first > range.last)
        || (range.step < 0 && range.first < range.last))
        return positions;
    for (int i = range.first;; i += range.step) {
        positions.append(i);
        if (i == range.last)
            break;
    }
    return positions;
}

// Position 12 of the years gives "y12". The position, not the year, identifies the group, so a
// token holds only while the list keeps its order.
QString token(QChar letter, int position)
{
    return letter + QString::number(position);
}

QString linkParamName(bool inPage)
{
    return inPage ? QStringLiteral("frag") : QStringLiteral("nav");
}

// A group's item: its label, linked when linkParam is not empty (that
// parameter set to the group's token), and its count.
QString groupItem(CGedDocument *document, const CGedDateIndexPage &page, const QString &linkParam,
                  const QString &groupToken, const QString &label, int count)
{
    QString item = HtmlClassSpan(QStringLiteral("c-ic-je"), label);
    if (!linkParam.isEmpty()) {
        // A copy of the request's parameters is changed, so the request stays as it is and the
        // link keeps the other parameters: a frag link on a century's page still carries that
        // page's nav value.
        CmnHtmlAttributes params = document->Request().pageParams;
        SetPageParam(params, linkParam, groupToken);
        item = document->HtmlPageParamsLink(document->Request().pageId, params, item);
    }
    // Appended after the link is closed, so the count is not part of the clickable text.
    if (page.hasCounts)
        AppendWithNbsp(item, CGedIndexPage::RenderCount(count));
    return HtmlClassSpan(QStringLiteral("c-ic-jea"), item);
}

// A group the index has no entry for: its label greyed, no link, no count.
QString placeholder(const QString &label)
{
    return HtmlClassSpan(QStringLiteral("c-ic-jea"), HtmlClassSpan(QStringLiteral("c-ic-je"), HtmlDisabledSpan(label)));
}

QString jumpList(const QStringList &items)
{
    if (items.isEmpty())
        return QString();
    return CmnHtmlDivEx(CmnHtmlAttributes{{QStringLiteral("id"), QStringLiteral("i-ix-jp")}},
                        CmnHtmlP(items.join(HtmlSpace())));
}

// The groups of a list whose keys run from firstKey to lastKey by span,
// ascending; a key without a group is a placeholder when the page shows
// missing groups, else left out. groups[firstGroup, endGroup) are the
// candidates, in ascending key order.
QStringList keyRunItems(CGedDocument *document, const CGedDateIndexPage &page, bool inPage,
                        const QVector<CGedIndexDateGroup> &groups, int firstGroup, int endGroup, QChar letter,
                        int firstKey, int lastKey, int span, QString (*label)(int))
{
    QStringList items;
    int group = firstGroup;
    // Keys and groups ascend together, so group never steps back. With groups 1850 and 1870 and a
    // span of 10, the run 1850 to 1870 gives a link, a placeholder or nothing for 1860, and a
    // link. Groups whose key falls between two steps are passed over, so firstKey must sit on the
    // span's grid. The 64-bit key keeps the last addition from overflowing when lastKey is near
    // the int limit.
    for (qint64 key = firstKey; key <= lastKey; key += span) {
        while (group < endGroup && groups.at(group).key < key)
            ++group;
        if (group < endGroup && groups.at(group).key == key) {
            items.append(groupItem(document, page, linkParamName(inPage), token(letter, group), label(int(key)),
                                   groups.at(group).targetCount));
        } else if (page.includeMissingStems && !(span == 1 && key == 0)) {
            // No placeholder for the year 0: the year before 1 is -1.
            items.append(placeholder(label(int(key))));
        }
    }
    return items;
}

// A table of rows: a group's label cell, then the items of its finer groups,
// each cell followed by one "&nbsp;".
QString rowsTable(const QStringList &rows)
{
    if (rows.isEmpty())
        return QString();
    return CmnHtmlDivEx(CmnHtmlAttributes{{QStringLiteral("id"), QStringLiteral("i-ix-jhtab")}},
                        CmnHtmlTable(rows.join(QString())));
}

CGedIndexPage::CRange allOf(int count, bool descending)
{
    // Three groups give {2, 0, -1} descending and {0, 2, +1} ascending.
    if (descending)
        return {count - 1, 0, -1};
    return {0, count - 1, +1};
}
} // namespace

// ---- Lists ----------------------------------------------------------------------

QString CGedDateIndexPage::RenderCenturyJumpList(CGedDocument *document, const CGedDateIndexNav &, bool inPage,
                                                 const CRange &range) const
{
    QStringList items;
    for (int c : positionsOf(range))
        items.append(groupItem(document, *this, linkParamName(inPage), token(QLatin1Char('c'), c),
                               HtmlCenturyCell(centuries.at(c).key), centuries.at(c).targetCount));
    return jumpList(items);
}

QString CGedDateIndexPage::RenderDecadeJumpList(CGedDocument *document, const CGedDateIndexNav &, bool inPage,
                                                const CRange &range) const
{
    // Decades go by the letter a; the page that reads the nav value looks for the same one.
    QStringList items;
    for (int d : positionsOf(range))
        items.append(groupItem(document, *this, linkParamName(inPage), token(QLatin1Char('a'), d),
                               HtmlDecadeCell(decades.at(d).key), decades.at(d).targetCount));
    return jumpList(items);
}

QString CGedDateIndexPage::RenderYearJumpList(CGedDocument *document, const CGedDateIndexNav &, bool inPage,
                                              const CRange &range) const
{
    // A decade's or century's own page passes just its years here, while RenderYearJumpListAll
    // passes the whole list; the tokens are positions in the whole list either way.
    QStringList items;
    for (int y : positionsOf(range))
        items.append(groupItem(document, *this, linkParamName(inPage), token(QLatin1Char('y'), y),
                               HtmlYearCell(years.at(y).key), years.at(y).targetCount));
    return jumpList(items);
}

// ---- Tables ---------------------------------------------------------------------

QString CGedDateIndexPage::RenderCenturyDecadeJumpTable(CGedDocument *document, const CGedDateIndexNav &,
                                                        bool inPage, const CRange &range) const
{
    QStringList rows;
    // Without in-page anchors the century label is plain text: such a top page leads to pages per
    // decade, so only the decade items link.
    const QString rowLink = inPage ? QStringLiteral("frag") : QString();
    for (int c : positionsOf(range)) {
        const CGedIndexDateGroup &century = centuries.at(c);
        QString cells = CmnHtmlTd(groupItem(document, *this, rowLink, token(QLatin1Char('c'), c),
                                            HtmlCenturyCell(century.key), century.targetCount));
        // Decades run upwards whatever the page's order, clipped to the
        // decades the index spans.
        const int firstKey = std::max(century.key, decades.first().key);
        // A century with key 1800 in an index whose decades span 1830 to 1960 runs from 1830 to
        // 1890, so no placeholders appear outside the index.
        const int lastKey = std::min(century.key + 90, decades.last().key);
        const QStringList items = keyRunItems(document, *this, inPage, decades, century.firstSubGroup,
                                              century.endSubGroup, QLatin1Char('a'), firstKey, lastKey, 10,
                                              HtmlDecadeCell);
        for (const QString &item : items)
            cells += CmnHtmlTd(item + CmnHtmlNbsp(1));
        rows.append(CmnHtmlTr(cells));
    }
    return rowsTable(rows);
}

QString CGedDateIndexPage::RenderDecadeYearJumpTable(CGedDocument *document, const CGedDateIndexNav &,
                                                     bool inPage, const CRange &range) const
{
    QStringList rows;
    // The top page of this table leads to pages per year, so a decade label links only to an
    // anchor on the same page.
    const QString rowLink = inPage ? QStringLiteral("frag") : QString();
    for (int d : positionsOf(range)) {
        const CGedIndexDateGroup &decade = decades.at(d);
        QString cells = CmnHtmlTd(groupItem(document, *this, rowLink, token(QLatin1Char('a'), d),
                                            HtmlDecadeCell(decade.key), decade.targetCount));
        const int firstKey = std::max(decade.key, years.first().key);
        const int lastKey = std::min(decade.key + 9, years.last().key);
        const QStringList items = keyRunItems(document, *this, inPage, years, decade.firstSubGroup,
                                              decade.endSubGroup, QLatin1Char('y'), firstKey, lastKey, 1,
                                              HtmlYearCell);
        for (const QString &item : items)
            cells += CmnHtmlTd(item + CmnHtmlNbsp(1));
        rows.append(CmnHtmlTr(cells));
    }
    return rowsTable(rows);
}

QString CGedDateIndexPage::RenderCenturyYearJumpTable(CGedDocument *document, const CGedDateIndexNav &nav,
                                                      bool inPage, const CRange &range) const
{
    const QVector<int> walk = positionsOf(range);
    // Returning early also keeps years.first() and years.last() below from being called when there
    // are no groups.
    if (walk.isEmpty())
        return QString();
    const QString headerLink = inPage ? QStringLiteral("frag") : QString();
    QStringList headers;
    QVector<QStringList> columns;
    for (int c : walk) {
        const CGedIndexDateGroup &century = centuries.at(c);
        headers.append(groupItem(document, *this, headerLink, token(QLatin1Char('c'), c),
                                 HtmlCenturyCell(century.key), century.targetCount));
        // Asked for ascending whatever the page's order, since keyRunItems needs its candidates in
        // ascending key order; the last position is inclusive, hence the + 1 below.
        const CRange yearRange = YearRangeOfCentury(false, c);
        QStringList items = keyRunItems(document, *this, inPage, years, yearRange.first, yearRange.last + 1,
                                        QLatin1Char('y'), std::max(century.key, years.first().key),
                                        std::min(century.key + 99, years.last().key), 1, HtmlYearCell);
        // Turning the finished items round reverses placeholders along with links, so gaps keep
        // their place between years.
        if (nav.descending)
            std::reverse(items.begin(), items.end());
        columns.append(items);
    }

    // Rounds up: 25 items need 1 column, 26 need 2 and a full century of 100 needs 4.
    const auto subColumns = [](const QStringList &items) {
        return int((items.size() + kRowsPerColumn - 1) / kRowsPerColumn);
    };
    QString headerRow;
    for (int i = 0; i < columns.size(); ++i) {
        // Must equal the cells each row writes for this century: its columns plus, except for the
        // last century, one divider. 60 items with another century to follow give 3 + 1 = 4.
        const int span = subColumns(columns.at(i)) + (i + 1 < columns.size() ? 1 : 0);
        headerRow += CmnHtmlThEx(CmnHtmlAttributes{{QStringLiteral("colspan"), QString::number(span)}}, headers.at(i));
    }
    QString rows = CmnHtmlTr(headerRow);
    for (int r = 0; r < kRowsPerColumn; ++r) {
        QString cells;
        bool any = false;
        for (int i = 0; i < columns.size(); ++i) {
            const QStringList &items = columns.at(i);
            for (int j = 0; j < subColumns(items); ++j) {
                // Items run down a column before the next one starts: row 2 of column 1, both
                // counted from 0, shows item 27.
                const int at = r + kRowsPerColumn * j;
                if (at < items.size()) {
                    cells += CmnHtmlTd(items.at(at));
                    any = true;
                } else {
                    // Filler keeps the cells of later centuries under their own headers.
                    cells += CmnHtmlTd(QString());
                }
            }
            if (i + 1 < columns.size())
                cells += CmnHtmlTd(CmnHtmlNbsp(2));
        }
        // Each century fills its first column from the top, so a row without an item means that
        // later rows have none; the row just built is dropped.
        if (!any)
            break;
        rows += CmnHtmlTr(cells);
    }
    return CmnHtmlDivEx(CmnHtmlAttributes{{QStringLiteral("id"), QStringLiteral("i-ix-jvtab")}}, CmnHtmlTable(rows));
}

// ---- Over all groups --------------------------------------------------------------

QString CGedDateIndexPage::RenderCenturyJumpListAll(CGedDocument *document, const CGedDateIndexNav &nav,
                                                    bool inPage) const
{
    if (centuries.isEmpty())
        return QString();
    return RenderCenturyJumpList(document, nav, inPage, allOf(centuries.size(), nav.descending));
}

QString CGedDateIndexPage::RenderDecadeJumpListAll(CGedDocument *document, const CGedDateIndexNav &nav,
                                                   bool inPage) const
{
    if (decades.isEmpty())
        return QString();
    return RenderDecadeJumpList(document, nav, inPage, allOf(decades.size(), nav.descending));
}

QString CGedDateIndexPage::RenderYearJumpListAll(CGedDocument *document, const CGedDateIndexNav &nav,
                                                 bool inPage) const
{
    if (years.isEmpty())
        return QString();
    return RenderYearJumpList(document, nav, inPage, allOf(years.size(), nav.descending));
}

QString CGedDateIndexPage::RenderCenturyDecadeJumpTableAll(CGedDocument *document, const CGedDateIndexNav &nav,
                                                           bool inPage) const
{
    if (centuries.isEmpty())
        return QString();
    // Descending turns round only the rows; the decades in each row still ascend.
    return RenderCenturyDecadeJumpTable(document, nav, inPage, allOf(centuries.size(), nav.descending));
}

QString CGedDateIndexPage::RenderDecadeYearJumpTableAll(CGedDocument *document, const CGedDateIndexNav &nav,
                                                        bool inPage) const
{
    if (decades.isEmpty())
        return QString();
    // Only the order of the decade rows follows the page; years ascend within a row.
    return RenderDecadeYearJumpTable(document, nav, inPage, allOf(decades.size(), nav.descending));
}

QString CGedDateIndexPage::RenderCenturyYearJumpTableAll(CGedDocument *document, const CGedDateIndexNav &nav,
                                                         bool inPage) const
{
    if (centuries.isEmpty())
        return QString();
    // The descending flag acts twice: here on the order of the centuries, and in
    // RenderCenturyYearJumpTable on the years within each. Both must agree, so the same nav is
    // passed on.
    return RenderCenturyYearJumpTable(document, nav, inPage, allOf(centuries.size(), nav.descending));
}
