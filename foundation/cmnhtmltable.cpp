/*
 * Builds table markup as text in two separate ways. Rows can be collected as bare cell text, given
 * spanning label cells through a row block and then wrapped into a table, with class attributes
 * taken from an alternator. Lists of pairs skip that path: one function computes the grid, fills
 * it row by row and returns the finished table.
 */
#include "foundation/cmnhtmltable.h"

#include "foundation/cmntext.h"

#include <algorithm>

CmnHtmlAlternatingClass::CmnHtmlAlternatingClass(const QString &firstClass, const QString &secondClass, bool shared)
{
    // m_own is filled even for a shared alternator, because the master starts as a copy of it;
    // from then on governing() picks the master.
    m_own.first.append(qMakePair(QStringLiteral("class"), firstClass));
    m_own.second.append(qMakePair(QStringLiteral("class"), secondClass));
    if (shared)
        m_master = std::make_shared<State>(m_own);
}

CmnHtmlAttributes CmnHtmlAlternatingClass::Current() const
{
    const State &state = governing();
    return state.toggle ? state.first : state.second;
}

CmnHtmlAttributes CmnHtmlAlternatingClass::Next()
{
    State &state = governing();
    CmnHtmlAttributes attributes = state.toggle ? state.first : state.second;
    state.toggle = !state.toggle;
    return attributes;
}

CmnHtmlAlternatingClass CmnHtmlAlternatingClass::ForRow()
{
    CmnHtmlAlternatingClass row;
    if (m_master) {
        row.m_master = m_master;
        return row;
    }
    // Both classes are set to the current one, so the row alternator can advance without its class
    // changing.
    row.m_own.toggle = m_own.toggle;
    row.m_own.first = Current();
    row.m_own.second = row.m_own.first;
    m_own.toggle = !m_own.toggle;
    return row;
}

CmnHtmlRowBlock &CmnHtmlRowBlock::PrependCell(const CmnHtmlAttributes &attributes, const QString &content)
{
    // Counted first, since the colspan below must include the new column: an empty block of 3
    // columns gets a cell with colspan 4.
    ++columnCount;
    if (rows.isEmpty()) {
        CmnHtmlAttributes spanning = attributes;
        spanning.append(qMakePair(QStringLiteral("colspan"), CmnIntToText(columnCount)));
        rows.append(CmnHtmlTdEx(spanning, content));
    } else if (rows.size() == 1) {
        rows[0] = CmnHtmlTdEx(attributes, content) + rows.at(0);
    } else {
        CmnHtmlAttributes spanning = attributes;
        // The cell goes into the first row alone; its rowspan reserves the column in the rows
        // below. Of several labels, the one prepended last stands leftmost.
        spanning.append(qMakePair(QStringLiteral("rowspan"), CmnIntToText(rows.size())));
        rows[0] = CmnHtmlTdEx(spanning, content) + rows.at(0);
    }
    return *this;
}

QString CmnHtmlTableOfRows(const QStringList &rows, const CmnHtmlAttributes &tableAttributes)
{
    QString inner;
    for (const QString &row : rows)
        inner += CmnHtmlTr(row);
    return CmnHtmlTableEx(tableAttributes, inner);
}

QString CmnHtmlPairColumnsTableEx(const CmnHtmlAttributes &tableAttributes, const CmnHtmlAttributes &rowAttributes,
                                  const CmnHtmlAttributes &headerCellAttributes,
                                  const CmnHtmlAttributes &dataCellAttributes, const CmnHtmlPair &header,
                                  const CmnHtmlPairList &pairs, int columns, bool numbered)
{
    const QString table = QStringLiteral("table");
    if (pairs.isEmpty())
        return CmnHtmlElement(tableAttributes, table, QString());

    const QString tr = QStringLiteral("tr");
    const QString th = QStringLiteral("th");
    const QString td = QStringLiteral("td");
    const int pairCount = pairs.size();
    // Clamped to 2 to 16, then to the number of pairs, so a single pair gives one group. The early
    // return for an empty list keeps this above zero for the division below.
    const int groups = std::min(std::max(std::min(columns, 16), 2), pairCount);

    QString rowsText;
    if (!header.first.isEmpty() || !header.second.isEmpty()) {
        QString cells;
        for (int g = 0; g < groups; ++g) {
            if (numbered)
                cells += CmnHtmlElement(headerCellAttributes, th, CmnHtmlEscapeChar('#'));
            cells += CmnHtmlElement(headerCellAttributes, th, header.first);
            cells += CmnHtmlElement(headerCellAttributes, th, header.second);
        }
        rowsText += CmnHtmlElement(rowAttributes, tr, cells);
    }

    // Rounded up: 7 pairs in 3 groups give (7 + 2) / 3 = 3 rows, the last with pair 7 and two
    // groups of empty cells that keep it as wide as the others.
    const int rowCount = (pairCount + groups - 1) / groups;
    for (int k = 0; k < rowCount; ++k) {
        QString cells;
        for (int g = 0; g < groups; ++g) {
            const int index = k * groups + g;
            const bool exists = index < pairCount;
            if (numbered)
                cells += CmnHtmlElement(dataCellAttributes, td, exists ? CmnHtmlEscape(CmnIntToText(index + 1)) : QString());
            cells += CmnHtmlElement(dataCellAttributes, td, exists ? pairs.at(index).first : QString());
            cells += CmnHtmlElement(dataCellAttributes, td, exists ? pairs.at(index).second : QString());
        }
        rowsText += CmnHtmlElement(rowAttributes, tr, cells);
    }
    return CmnHtmlElement(tableAttributes, table, rowsText);
}

QString CmnHtmlPairColumnsTable(const CmnHtmlPair &header, const CmnHtmlPairList &pairs, int columns, bool numbered)
{
    return CmnHtmlPairColumnsTableEx(CmnHtmlAttributes(), CmnHtmlAttributes(), CmnHtmlAttributes(),
                                     CmnHtmlAttributes(), header, pairs, columns, numbered);
}
