// The pieces every index page is built from: the column layouts, the count
// after an entry, the targets of an entry, the navigation bar and the
// reading of "nav" tokens.
#include "render/indexes/gedindexrender.h"

#include "foundation/cmnhtml.h"
#include "foundation/cmndatedisplay.h"
#include "foundation/cmntext.h"
#include "model/geddocument.h"
#include "model/gedindex.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedpageaddress.h"

#include <algorithm>
#include <climits>

namespace {
const QString kTr = QStringLiteral("tr");
const QString kTd = QStringLiteral("td");
const QString kTable = QStringLiteral("table");

// The layouts write straight into one text, so a page of a hundred thousand
// entries is never copied while its table grows. Elements are written as
// the element builders write them: a blank after each closing tag.
void openElement(QString &out, const QString &tag, const CmnHtmlAttributes &attributes = CmnHtmlAttributes())
{
    out += CmnHtmlOpenTag(attributes, tag);
}

void closeElement(QString &out, const QString &tag)
{
    out += QLatin1String("</");
    out += tag;
    out += QLatin1String("> ");
}

CmnHtmlAttributes colspan(const QString &span)
{
    return CmnHtmlAttributes{{QStringLiteral("colspan"), span}};
}

const CmnHtmlAttributes &headingRowAttributes()
{
    static const CmnHtmlAttributes attributes{
        {QStringLiteral("style"), QStringLiteral("border-bottom: thin solid black;")}};
    return attributes;
}

// A run of lines that stays in one column, counted as weight display lines.
struct CBlock
{
    int end; // one past its last line
    int weight;
};

// Closes a column before a block once the column already holds more than
// perColumn lines. Gives the first line of each column.
QVector<int> fillColumns(const QVector<CBlock> &blocks, int perColumn)
{
    QVector<int> starts;
    int running = 0;
    int start = 0;
    for (const CBlock &block : blocks) {
        if (starts.isEmpty() || running > perColumn) {
            starts.append(start);
            running = 0;
        }
        running += block.weight;
        start = block.end;
    }
    return starts;
}

// The outer table around the columns: column tables side by side, a rule
// and some space between two of them. writeColumn appends the rows of lines
// [first, end) of one column.
template <class WriteColumn>
void appendOuterTable(QString &out, const QVector<int> &starts, int lineCount, int sizeHint, WriteColumn writeColumn)
{
    static const CmnHtmlAttributes outerAttributes{
        {QStringLiteral("class"), QStringLiteral("c-outer")},
        {QStringLiteral("style"), QStringLiteral("border-collapse: collapse;")},
        {QStringLiteral("cellspacing"), QStringLiteral("0")},
        {QStringLiteral("cellpadding"), QStringLiteral("0")}};
    static const CmnHtmlAttributes dividerAttributes{
        {QStringLiteral("style"), QStringLiteral("border-right: thin solid black;")}};
    static const CmnHtmlAttributes columnAttributes{{QStringLiteral("style"), QStringLiteral("vertical-align: top;")}};
    static const CmnHtmlAttributes innerAttributes{{QStringLiteral("class"), QStringLiteral("c-inner")}};
    out.reserve(out.size() + sizeHint + 200 * starts.size() + 200);
    openElement(out, kTable, outerAttributes);
    openElement(out, kTr);
    for (int column = 0; column < starts.size(); ++column) {
        if (column > 0) {
            out += CmnHtmlTdEx(dividerAttributes, CmnHtmlNbsp(3));
            out += CmnHtmlTd(CmnHtmlNbsp(3));
        }
        openElement(out, kTd, columnAttributes);
        openElement(out, kTable, innerAttributes);
        const int end = column + 1 < starts.size() ? starts.at(column + 1) : lineCount;
        writeColumn(out, starts.at(column), end);
        closeElement(out, kTable);
        closeElement(out, kTd);
    }
    closeElement(out, kTr);
    closeElement(out, kTable);
}

// A one-cell row; the spacer row above a heading that does not open its
// column, then the underlined heading row.
void appendHeadingRows(QString &out, bool firstInColumn, const CmnHtmlAttributes &cellAttributes,
                       const QString &content)
{
    if (!firstInColumn)
        out += CmnHtmlTr(CmnHtmlTdEx(cellAttributes, CmnHtmlNbsp(1)));
    out += CmnHtmlTrEx(headingRowAttributes(), CmnHtmlTdEx(cellAttributes, content));
}
} // namespace

// ---- Columns ----------------------------------------------------------------

int CGedIndexPage::ColumnCount(int lines) const
{
    const int most = numColumns;
    const auto clamp = [most](int c) { return std::max(std::min(c, most), 1); };
    int columns = clamp(int((qint64(lines) + 34) / 35));
    if (lines / columns < 20)
        columns = clamp(int((qint64(lines) + 19) / 20));
    return columns;
}

QString CGedIndexPage::RenderColumnsWithDividers(CGedDocument *document, const QList<CGedIndexEntryCells> &cells) const
{
    QString out;
    AppendColumnsWithDividers(*this, document, out, cells);
    return out;
}

namespace {
// Lines a cell takes below its entry: its targets. Each named entry gives
// a target span, never an empty text.
int targetLines(const CGedIndexEntryCells &cell)
{
    if (cell.entries)
        return cell.entries->size();
    return int(std::count_if(cell.targets.cbegin(), cell.targets.cend(),
                             [](const QString &target) { return !target.isEmpty(); }));
}
} // namespace

void AppendColumnsWithDividers(const CGedIndexPage &page, CGedDocument *document, QString &out,
                               const QList<CGedIndexEntryCells> &cells)
{
    if (cells.isEmpty())
        return;
    // An entry without targets (a heading) belongs to the block of the entry
    // after it.
    QVector<CBlock> blocks;
    int pending = 0;
    qint64 total = 0;
    qint64 sizeHint = 0;
    for (int i = 0; i < cells.size(); ++i) {
        const CGedIndexEntryCells &cell = cells.at(i);
        sizeHint += cell.entry.size() + 120;
        if (cell.entries) {
            // About what a target with its link and life span takes.
            sizeHint += qint64(cell.entries->size()) * 170;
        } else {
            for (const QString &target : cell.targets)
                sizeHint += target.size() + 5;
        }
        if (cell.entries ? cell.entries->isEmpty() : cell.targets.isEmpty()) {
            ++pending;
            continue;
        }
        blocks.append(CBlock{i + 1, int(cell.entries ? cell.entries->size() : cell.targets.size()) + pending});
        total += blocks.last().weight;
        pending = 0;
    }
    if (pending > 0) {
        blocks.append(CBlock{int(cells.size()), pending});
        total += pending;
    }
    const int lines = int(std::min<qint64>(total, INT_MAX - 100));
    const int columns = page.ColumnCount(lines);
    const int perColumn = (lines + columns - 1) / columns;
    const QVector<int> starts = fillColumns(blocks, perColumn);

    const QString span = page.targetsBeneathEntries ? QStringLiteral("2") : QStringLiteral("3");
    const CmnHtmlAttributes spanAttributes = colspan(span);
    const bool beneath = page.targetsBeneathEntries;
    const QString lineBreak = CmnHtmlBr();
    // The fixed pieces of a row, made once: appending a text copies it,
    // appending Latin-1 converts it again each time.
    static const QString targetOpen = QStringLiteral("<span class='c-ic-mti'>");
    static const QString spanClose = QStringLiteral("</span>");
    static const QString rowOpen = QStringLiteral("<tr><td>");
    static const QString entryToTargets = QStringLiteral("</td> <td>&nbsp;</td> <td>");
    static const QString rowClose = QStringLiteral("</td> </tr> ");
    CIndexTargetCache cache;
    // The rows are written piece by piece, as the element builders would
    // write them, so a long index makes no text per row.
    const auto appendTargets = [&](QString &text, const CGedIndexEntryCells &cell) {
        bool first = true;
        if (cell.entries) {
            for (const CGedIndexEntry &entry : *cell.entries) {
                if (!first)
                    text += lineBreak;
                text += targetOpen;
                if (entry.target)
                    entry.target->AppendHtml(text, document, entry.displayText, &cache);
                text += spanClose;
                first = false;
            }
            return;
        }
        for (const QString &target : cell.targets) {
            if (target.isEmpty())
                continue;
            if (!first)
                text += lineBreak;
            text += target;
            first = false;
        }
    };
    const int hint = int(std::min<qint64>(sizeHint, INT_MAX / 4));
    appendOuterTable(out, starts, cells.size(), hint, [&](QString &rows, int first, int end) {
        for (int i = first; i < end; ++i) {
            const CGedIndexEntryCells &cell = cells.at(i);
            if (targetLines(cell) == 0) {
                appendHeadingRows(rows, i == first, spanAttributes, cell.entry);
            } else if (beneath) {
                rows += QLatin1String("<tr><td colspan='2'>");
                rows += cell.entry;
                rows += QLatin1String("</td> </tr> <tr><td>&nbsp;</td> <td>");
                appendTargets(rows, cell);
                rows += QLatin1String("</td> </tr> ");
            } else {
                rows += rowOpen;
                rows += cell.entry;
                rows += entryToTargets;
                appendTargets(rows, cell);
                rows += rowClose;
            }
        }
    });
}

QString CGedIndexPage::RenderColumns(CGedDocument *, const QList<CGedIndexListItem> &items) const
{
    if (items.isEmpty())
        return QString();
    QVector<CBlock> blocks;
    int pending = 0;
    int total = 0;
    int sizeHint = 0;
    for (int i = 0; i < items.size(); ++i) {
        sizeHint += items.at(i).html.size() + 40;
        if (items.at(i).heading) {
            ++pending;
            continue;
        }
        blocks.append(CBlock{i + 1, pending + 1});
        total += pending + 1;
        pending = 0;
    }
    if (pending > 0) {
        blocks.append(CBlock{int(items.size()), pending});
        total += pending;
    }
    const int columns = ColumnCount(total);
    const QVector<int> starts = fillColumns(blocks, (total + columns - 1) / columns);
    QString out;
    appendOuterTable(out, starts, items.size(), sizeHint, [&](QString &rows, int first, int end) {
        for (int i = first; i < end; ++i) {
            const CGedIndexListItem &item = items.at(i);
            if (item.heading)
                appendHeadingRows(rows, i == first, CmnHtmlAttributes(), item.html);
            else
                rows += CmnHtmlTr(CmnHtmlTd(item.html));
        }
    });
    return out;
}

QString CGedIndexPage::RenderColumnsVariant(CGedDocument *, const QStringList &items) const
{
    if (items.isEmpty())
        return QString();
    const int count = items.size();
    const int columns = ColumnCount(count);
    const int perColumn = (count + columns - 1) / columns;
    QVector<int> starts;
    int inColumn = 0;
    int sizeHint = 0;
    for (int i = 0; i < count; ++i) {
        sizeHint += items.at(i).size() + 20;
        if (starts.isEmpty() || inColumn > perColumn) {
            starts.append(i);
            inColumn = 0;
        }
        ++inColumn;
    }
    QString out;
    appendOuterTable(out, starts, count, sizeHint, [&](QString &rows, int first, int end) {
        for (int i = first; i < end; ++i)
            rows += CmnHtmlTr(CmnHtmlTd(items.at(i)));
    });
    return out;
}

// ---- Counts, targets and the bar ---------------------------------------------

QString CGedIndexPage::RenderCount(int count)
{
    return HtmlClassSpan(QStringLiteral("c-ic-count"),
                         CmnHtmlEscape(QStringLiteral("(%1)").arg(count)));
}

QStringList CGedIndexPage::RenderTargetItems(CGedDocument *document, const QVector<CGedIndexEntry> &entries)
{
    QStringList items;
    items.reserve(entries.size());
    for (const CGedIndexEntry &entry : entries) {
        const QString target = entry.target ? entry.target->RenderHtml(document, entry.displayText) : QString();
        QString item;
        item.reserve(target.size() + 32);
        item += QLatin1String("<span class='c-ic-mti'>");
        item += target;
        item += QLatin1String("</span>");
        items.append(item);
    }
    return items;
}

QString CGedIndexPage::RenderNavBar(CGedDocument *document, const QStringList &titles, const QStringList &tokens)
{
    QString bar;
    for (int i = 0; i < titles.size(); ++i) {
        QString item = titles.at(i);
        // A level without a caption (the places' no-value entry) leaves no
        // separator standing alone.
        if (item.isEmpty())
            continue;
        if (i + 1 < titles.size()) {
            CmnHtmlAttributes params = document->Request().pageParams;
            const QString token = tokens.value(i);
            if (token.isEmpty())
                RemovePageParam(params, QStringLiteral("nav"));
            else
                SetPageParam(params, QStringLiteral("nav"), token);
            item = document->HtmlPageParamsLink(document->Request().pageId, params, item);
        }
        if (!bar.isEmpty())
            bar += NavBarSeparator();
        bar += item;
    }
    return bar;
}

QString CGedIndexPage::NavBarSeparator()
{
    return QStringLiteral(" &middot; ");
}

// ---- Free helpers ---------------------------------------------------------------

bool TakeNavToken(QString &token, QChar letter, int *number)
{
    if (token.isEmpty() || token.at(0) != letter)
        return false;
    int end = 1;
    qint64 value = 0;
    while (end < token.size() && token.at(end) >= QLatin1Char('0') && token.at(end) <= QLatin1Char('9')) {
        value = std::min<qint64>(value * 10 + (token.at(end).unicode() - '0'), INT_MAX);
        ++end;
    }
    token.remove(0, end);
    *number = int(value);
    return true;
}

QString IndexRangeSeparator()
{
    return QStringLiteral(" - ");
}

QString HtmlSpace()
{
    return CmnHtmlEscape(QStringLiteral(" "));
}

namespace {

// Years before year 1 keep their era: the group of -1100 to -1091 reads
// "1100-1091 BC", never "-1100s".
QString beforeChristSpan(int firstYear, int span)
{
    return QStringLiteral("%1-%2 ").arg(CmnIntToText(-firstYear), CmnIntToText(-(firstYear + span - 1)))
           + QLatin1String(CmnBeforeChristWord);
}

} // namespace

QString HtmlCenturyCell(int firstYear)
{
    return HtmlClassSpan(QStringLiteral("c-ic-c"),
                         CmnHtmlNobr(CmnHtmlEscape(firstYear < 0 ? beforeChristSpan(firstYear, 100)
                                                                 : CmnIntToText(firstYear) + QStringLiteral("-99"))));
}

QString HtmlDecadeCell(int firstYear)
{
    return HtmlClassSpan(QStringLiteral("c-ic-d"),
                         CmnHtmlNobr(CmnHtmlEscape(firstYear < 0 ? beforeChristSpan(firstYear, 10)
                                                                 : CmnIntToText(firstYear) + QLatin1Char('s'))));
}

QString HtmlYearCell(int firstYear)
{
    // A B.C. year keeps its era (44 BC), not a minus sign.
    return HtmlClassSpan(QStringLiteral("c-ic-y"),
                         CmnHtmlEscape(firstYear < 0 ? CmnProseYearText(firstYear, false) : CmnIntToText(firstYear)));
}
