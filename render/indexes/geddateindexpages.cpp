// The pages of a date index: every entry on one page, or one page per year,
// decade or century under a top page of jumps, in ascending or descending
// order.
#include "render/indexes/gedindexrender.h"

#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
#include "model/gedindex.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedpagereply.h"

namespace {
bool isDescendingStyle(int style)
{
    switch (style) {
    case 14: case 15: case 16: case 17: case 18: case 19:
    case 21: case 23: case 25: case 27: case 29: case 31: case 33:
    case 35: case 39: case 40: case 41:
        return true;
    default:
        return false;
    }
}

QString groupToken(QChar letter, int position)
{
    return letter + QString::number(position);
}

// The main list of a page: every entry line in the columns of the page,
// written onto the end of the body. The lines are let go at once: the page
// shell still has the body to copy.
void appendMainDiv(QString &body, const CGedDateIndexPage &page, CGedDocument *document,
                   QList<CGedIndexEntryCells> &cells)
{
    body += CmnHtmlOpenTag(CmnHtmlAttributes{{QStringLiteral("id"), QStringLiteral("i-ix-main")}},
                           QStringLiteral("div"));
    AppendColumnsWithDividers(page, document, body, cells);
    body += QLatin1String("</div> ");
    cells.clear();
}

// A group token of the nav value: its letter followed by a position of the
// group list; -1 when the value names no group.
int navGroup(const QString &navValue, QChar letter, int groupCount)
{
    QString rest = navValue;
    int position = -1;
    if (!TakeNavToken(rest, letter, &position) || position >= groupCount)
        return -1;
    return position;
}
} // namespace

QList<CGedIndexEntryCells> CGedDateIndexPage::BuildDateEntries(CGedDocument *document, int firstEntry, int endEntry,
                                                               const QString &idPrefix,
                                                               QStringList *pendingAnchors) const
{
    QList<CGedIndexEntryCells> cells;
    const QString &pattern = document->Settings().miscStyles.dateFormat;
    const QString prefix = CmnHtmlEscapeAttribute(idPrefix + QLatin1Char('e'));
    for (int a = firstEntry; a < endEntry; ++a) {
        const CGedIndexBucket *bucket = entries.at(a);
        // The date inside its id spans, the first pending anchor innermost,
        // inside the entry's class span: written in one go, outside in.
        const int anchors = pendingAnchors ? pendingAnchors->size() : 0;
        const QString &date = DateText(a, pattern);
        QString line;
        line.reserve(64 + prefix.size() + date.size() + 30 * anchors);
        line += QLatin1String("<span class='c-ic-mei'><span id='");
        line += prefix;
        line += QString::number(a);
        line += QLatin1String("'>");
        for (int k = anchors - 1; k >= 0; --k) {
            line += QLatin1String("<span id='");
            line += CmnHtmlEscapeAttribute(pendingAnchors->at(k));
            line += QLatin1String("'>");
        }
        line += date;
        for (int k = 0; k < anchors + 2; ++k)
            line += QLatin1String("</span>");
        if (pendingAnchors)
            pendingAnchors->clear();
        CGedIndexEntryCells cell;
        cell.entry = std::move(line);
        cell.entries = &bucket->entries;
        cells.append(std::move(cell));
    }
    return cells;
}

QString CGedDateIndexPage::HtmlDateIndex(CGedDocument *document) const
{
    CGedDateIndexNav nav;
    nav.bar.Add(CmnHtmlEscape(title), QString());
    nav.descending = isDescendingStyle(styleNumber);
    const bool down = nav.descending;
    const QString navValue = PageParamValue(document->pageParams, QStringLiteral("nav"));
    const int style = styleNumber;
    QString body;

    // The entries of a run of years, each year's first line anchored for
    // the jumps ("y" + position) along with whatever group was entered just
    // before it.
    QList<CGedIndexEntryCells> cells;
    QStringList pending;
    const auto addYears = [&](const CRange &range) {
        for (int y = range.first;; y += range.step) {
            const QString token = groupToken(QLatin1Char('y'), y);
            pending.append(token);
            cells += BuildDateEntries(document, years.at(y).firstEntry, years.at(y).endEntry, token, &pending);
            if (y == range.last)
                break;
        }
    };
    const auto addDecade = [&](int d) {
        pending.append(groupToken(QLatin1Char('a'), d));
        addYears(YearRangeOfDecade(down, d));
    };
    const auto addCentury = [&](int c) {
        const CRange decadeRange = DecadeRangeOfCentury(down, c);
        for (int d = decadeRange.first;; d += decadeRange.step) {
            addDecade(d);
            if (d == decadeRange.last)
                break;
        }
    };

    if (style < 20) {
        // Every entry on one page: the longest text a request writes, into
        // the storage the last long page left.
        body = TakeSparePageText();
        switch (style) {
        case 9: case 15: body += RenderYearJumpListAll(document, nav, true); break;
        case 10: case 16: body += RenderDecadeJumpListAll(document, nav, true); break;
        case 11: case 17: body += RenderDecadeYearJumpTableAll(document, nav, true); break;
        case 12: case 18: body += RenderCenturyDecadeJumpTableAll(document, nav, true); break;
        case 13: case 19: body += RenderCenturyYearJumpTableAll(document, nav, true); break;
        default: break;
        }
        if (!entries.isEmpty()) {
            const CRange centuryRange = CenturyRange(down);
            for (int c = centuryRange.first;; c += centuryRange.step) {
                pending.append(groupToken(QLatin1Char('c'), c));
                addCentury(c);
                if (c == centuryRange.last)
                    break;
            }
            appendMainDiv(body, *this, document, cells);
        }
    } else if (style <= 25) {
        const int y = navGroup(navValue, QLatin1Char('y'), years.size());
        if (y >= 0) {
            nav.bar.Add(HtmlYearCell(years.at(y).key), QString());
            cells = BuildDateEntries(document, years.at(y).firstEntry, years.at(y).endEntry, QString(), nullptr);
            appendMainDiv(body, *this, document, cells);
        } else if (style <= 21) {
            body = RenderCenturyYearJumpTableAll(document, nav, false);
        } else if (style <= 23) {
            body = RenderDecadeYearJumpTableAll(document, nav, false);
        } else {
            body = RenderYearJumpListAll(document, nav, false);
        }
    } else if (style <= 33) {
        const int d = navGroup(navValue, QLatin1Char('a'), decades.size());
        if (d >= 0) {
            nav.bar.Add(HtmlDecadeCell(decades.at(d).key), QString());
            if (style == 28 || style == 29 || style == 32 || style == 33)
                body = RenderYearJumpList(document, nav, true, YearRangeOfDecade(down, d));
            addYears(YearRangeOfDecade(down, d));
            appendMainDiv(body, *this, document, cells);
        } else if (style <= 29) {
            body = RenderDecadeJumpListAll(document, nav, false);
        } else {
            body = RenderCenturyDecadeJumpTableAll(document, nav, false);
        }
    } else {
        const int c = navGroup(navValue, QLatin1Char('c'), centuries.size());
        if (c >= 0) {
            nav.bar.Add(HtmlCenturyCell(centuries.at(c).key), QString());
            switch (style) {
            case 36: case 39: body = RenderYearJumpList(document, nav, true, YearRangeOfCentury(down, c)); break;
            case 37: case 40: body = RenderDecadeJumpList(document, nav, true, DecadeRangeOfCentury(down, c)); break;
            case 38: case 41:
                body = RenderDecadeYearJumpTable(document, nav, true, DecadeRangeOfCentury(down, c));
                break;
            default: break;
            }
            addCentury(c);
            appendMainDiv(body, *this, document, cells);
        } else {
            body = RenderCenturyJumpListAll(document, nav, false);
        }
    }
    return RenderIndexPage(document, nav.bar, std::move(body));
}
