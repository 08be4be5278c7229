#pragma once
// The file questions and warnings that need a message box.
#include <QPoint>
#include <QString>

class QWidget;

// True when the extension is one of the filter's; otherwise warns the user
// and returns false.
bool CmnCheckFileNameExtension(const QString &extension, const QString &filter, QWidget *parent);

// Asks whether to view a file just written, and opens it with the desktop's
// viewer on Yes. An id above 0 lets the user make the answer stick.
void CmnOfferToOpenFile(QWidget *parent, const QString &path, int rememberedAnswerId,
                        const QPoint &position = QPoint(-1, -1));
