/*
 * Merges one set of rows into another, list by list, and joins inline items by group.
 */
#include "pages/gedfieldrows.h"

#include "foundation/cmntext.h"

CGedFieldRows &CGedFieldRows::operator+=(const CGedFieldRows &other)
{
    lines += other.lines;
    labels += other.labels;
    inlineItems += other.inlineItems;
    tableRows += other.tableRows;
    // columnCount is not merged either: the left side keeps its own.
    return *this;
}

QString CGedFieldRows::JoinInline(const QString &separator, const QString &groupSeparator) const
{
    return CmnJoinGroups(inlineItems, separator, groupSeparator.isEmpty() ? separator : groupSeparator);
}
