#pragma once
// The rows a record or structure renderer fills: plain-text rows (with their
// captions in the two-column text form), HTML table rows and inline HTML
// items. Renderers merge them upward with +=.
#include <QList>
#include <QString>
#include <QStringList>

class CGedFieldRows
{
public:
    CGedFieldRows &operator+=(const CGedFieldRows &other);

    // The inline items joined: an empty item ends a group; items of a group
    // are joined by separator, groups by groupSeparator (by separator when
    // groupSeparator is empty).
    QString JoinInline(const QString &separator, const QString &groupSeparator) const;

    // Plain-text rows; in the two-column text form the value column.
    QStringList lines;
    // The caption column of the two-column text form, parallel to lines.
    QStringList labels;
    // Two-column HTML: each entry one or two table cells.
    QStringList tableRows;
    int columnCount = 2;
    // HTML items of the inline form.
    QStringList inlineItems;
    // Kept for the record content renderers; merging leaves it alone.
    QList<int> numbers;
};
