#pragma once
// The page view in the middle of the main window. Beyond the framework's web
// view it takes a GEDCOM file dropped on it (and hands its path on instead of
// letting the page have it), keeps no text selection, and shows no context
// menu: the pages are the program's own and offer nothing to copy or inspect.
#include "ui/cmnwebview.h"

class CMyWebView : public CCmnWebView
{
    Q_OBJECT
public:
    explicit CMyWebView(QWidget *parent);

signals:
    // The local path of an accepted dropped file.
    void SignalFileNameDropped(const QString &strFileName);

public slots:
    void Slot_discardSelection_page();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
