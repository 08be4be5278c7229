#include "app/mywebview.h"

#include "foundation/cmnfilehelpers.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QWebPage>

CMyWebView::CMyWebView(QWidget *parent) : CCmnWebView(parent)
{
    connect(page(), &QWebPage::selectionChanged, this, &CMyWebView::Slot_discardSelection_page);
    setAcceptDrops(true);
}

void CMyWebView::Slot_discardSelection_page()
{
    // Searching for nothing is how the engine drops a selection.
    if (!selectedText().isEmpty())
        findText(QString(), QWebPage::FindFlags());
}

void CMyWebView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        Slot_discardSelection_page();
    CCmnWebView::mouseReleaseEvent(event);
}

void CMyWebView::contextMenuEvent(QContextMenuEvent *event)
{
    // No menu; the event is taken so no parent offers one either.
    event->accept();
}

void CMyWebView::dragEnterEvent(QDragEnterEvent *event)
{
    CmnFileDragEnter(event);
}

void CMyWebView::dragMoveEvent(QDragMoveEvent *event)
{
    CmnFileDragMove(event);
}

void CMyWebView::dragLeaveEvent(QDragLeaveEvent *event)
{
    CmnFileDragLeave(event);
}

void CMyWebView::dropEvent(QDropEvent *event)
{
    // The page never receives the drop: a file dropped into a page would
    // replace it with the file's raw text.
    const QString path = CmnFileDrop(event);
    if (!path.isEmpty())
        emit SignalFileNameDropped(path);
}
