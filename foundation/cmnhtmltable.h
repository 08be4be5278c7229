#pragma once
// Tables of the record and index pages: row classes that alternate, label
// cells spanning a block of rows, and lists of pairs laid out in column groups.
#include "foundation/cmnhtml.h"

#include <memory>

// Hands out the class attribute of table rows, alternating between two
// classes, the first class first.
//
// An alternator made shared has all its copies (and the alternators ForRow
// makes from them) advance one common toggle, so rows made through any of
// them alternate one by one. The common state is held jointly by the copies,
// so it lives as long as any of them.
class CmnHtmlAlternatingClass
{
public:
    CmnHtmlAlternatingClass(const QString &firstClass, const QString &secondClass, bool shared = false);

    // The attributes of the row to come, without advancing.
    CmnHtmlAttributes Current() const;
    // The attributes of the row to come; the alternation advances.
    CmnHtmlAttributes Next();
    // An alternator for the rows of one item. For a shared alternator, one
    // that keeps advancing the common toggle; otherwise one fixed on the
    // current class, and this alternator advances once.
    CmnHtmlAlternatingClass ForRow();

private:
    struct State {
        bool toggle = true;
        CmnHtmlAttributes first;
        CmnHtmlAttributes second;
    };
    CmnHtmlAlternatingClass() = default;
    State &governing() { return m_master ? *m_master : m_own; }
    const State &governing() const { return m_master ? *m_master : m_own; }

    State m_own;
    std::shared_ptr<State> m_master;
};

// The rows of a table under construction, each the cells of one row without
// the tr element, and the number of columns they fill.
struct CmnHtmlRowBlock {
    QStringList rows;
    int columnCount = 0;

    CmnHtmlRowBlock() = default;
    CmnHtmlRowBlock(const QStringList &initialRows, int initialColumnCount)
        : rows(initialRows), columnCount(initialColumnCount)
    {
    }

    // Puts a label cell in front: it spans every row of the block, or, when
    // the block has no rows yet, forms a row of its own across all columns.
    CmnHtmlRowBlock &PrependCell(const CmnHtmlAttributes &attributes, const QString &content);
};

// Each row text wrapped in tr, all inside a table element.
QString CmnHtmlTableOfRows(const QStringList &rows, const CmnHtmlAttributes &tableAttributes);

using CmnHtmlPair = QPair<QString, QString>;
using CmnHtmlPairList = QVector<CmnHtmlPair>;

// The pairs laid out left to right in 2 to 16 column groups of (name, value)
// cells, optionally numbered. Texts are HTML and inserted unchanged. The
// header row is left out when both header texts are empty; a list without
// pairs gives an empty table.
QString CmnHtmlPairColumnsTableEx(const CmnHtmlAttributes &tableAttributes, const CmnHtmlAttributes &rowAttributes,
                                  const CmnHtmlAttributes &headerCellAttributes,
                                  const CmnHtmlAttributes &dataCellAttributes, const CmnHtmlPair &header,
                                  const CmnHtmlPairList &pairs, int columns, bool numbered);
QString CmnHtmlPairColumnsTable(const CmnHtmlPair &header, const CmnHtmlPairList &pairs, int columns, bool numbered);
