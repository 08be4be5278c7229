#pragma once
// The tabs of one record page while it is built: parallel lists of tab ids,
// titles (already escaped) and whether each tab has content, and the id of
// the tab on display.
#include <QList>
#include <QString>
#include <QStringList>

class CGedRecordTabList
{
public:
    // The title of the selected tab; empty when no tab has its id.
    QString SelectedTitle() const;

    QStringList ids;
    QStringList titles;
    QList<bool> hasContent;
    QString selected;
};
