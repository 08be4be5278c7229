/*
 * Turns a recorded print run into sheets in a graphics scene and keeps the current page, zoom
 * factor and fit state in step with what the view shows. GeneratePreview drives the cycle: it
 * drops the old sheets, lets the owner paint while the printer is in preview mode, then builds,
 * lays out and fits the new ones. Scene units are printer pixels, so zoom is the view's scale
 * corrected by the two resolutions. While m_fitting is true, a resize or a new run scales the view
 * again; manual zooming clears it. Scrolling feeds back into the current page, and previewChanged
 * reports such changes to the owner.
 */
#include "ui/cmnprintpreviewwidget.h"

#include "foundation/cmnappdescriptor.h"
#include "ui/cmnpagerecorder.h"
#include "ui/cmnprint.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPicture>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>

#include <cmath>

// A cast to int cuts toward zero, so negative values are first measured from a whole number below
// them. For -2.5, below is -3 and the rest is int(-2.5 + 3 + 0.5) = 1, giving -2; for -2.6 the
// rest is int(0.9) = 0, giving -3.
int CmnRound(double value)
{
    if (value >= 0.0)
        return int(value + 0.5);
    const int below = int(value - 1.0);
    return below + int(value - below + 0.5);
}

void CmnFitViewToTarget(QGraphicsView *view, const QRectF &target, int zoomMode, bool scrollToTop)
{
    if (zoomMode == CCmnPrintPreviewWidgetEx::FitToWidth) {
        // The target must have a width above zero. A viewport 800 pixels wide and a target of 1000
        // units give a scale of 0.8, which replaces the earlier transform instead of multiplying
        // it.
        const qreal scale = view->viewport()->width() / target.width();
        view->setTransform(QTransform::fromScale(scale, scale));
        if (scrollToTop) {
            // Moving the currently visible rectangle, not the target, keeps its size and
            // horizontal place and changes just the top edge.
            QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
            visible.moveTop(target.top());
            view->ensureVisible(visible, 50, 50);
        }
        return;
    }
    view->fitInView(target, Qt::KeepAspectRatio);
    if (zoomMode == CCmnPrintPreviewWidgetEx::FitInView) {
        // Sheets are stacked one bounding height apart, so a step of the target's scaled height
        // moves by exactly one row when the target is a page or a pair.
        const int step = CmnRound(view->transform().mapRect(target).height());
        view->verticalScrollBar()->setSingleStep(step);
        view->verticalScrollBar()->setPageStep(step);
    }
}

void CCmnPrintPreviewGraphicsView::resizeEvent(QResizeEvent *event)
{
    // The base class handles the event first, so the owner's fit, run from the signal, works on a
    // view that has already taken in its new size.
    CCmnGraphicsView::resizeEvent(event);
    emit resized();
}

void CCmnPrintPreviewGraphicsView::showEvent(QShowEvent *event)
{
    CCmnGraphicsView::showEvent(event);
    emit resized();
}

CCmnPrintPreviewWidgetPageItem::CCmnPrintPreviewWidgetPageItem(int pageNumber, const QPicture *picture,
                                                               const QSize &paperSize, const QRect &pageRect)
    : m_pageNumber(pageNumber), m_picture(picture), m_paperSize(paperSize), m_pageRect(pageRect)
{
    // The border leaves room for the shadow and makes the gap between neighbouring sheets. Paper
    // of 800 by 1000 gets 40 on each side, so its bounding rectangle starts at (-40, -40) and
    // measures 880 by 1080.
    const int border = qMax(paperSize.width(), paperSize.height()) / 25;
    m_boundingRect = QRectF(QPointF(-border, -border),
                            QSizeF(paperSize.width() + 2 * border, paperSize.height() + 2 * border));
    // The rendered sheet is kept as a pixmap, so scrolling need not replay the picture; a change
    // of scale renders it again.
    setCacheMode(DeviceCoordinateCache);
}

CCmnPrintPreviewWidgetPageItem::~CCmnPrintPreviewWidgetPageItem() = default;

void CCmnPrintPreviewWidgetPageItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QRectF paperRect(0, 0, m_paperSize.width(), m_paperSize.height());
    painter->setClipRect(option->exposedRect);
    // The shadow is one hundredth of the paper's width and must stay narrower than the border set
    // in the constructor, or it would fall outside the bounding rectangle.
    const qreal shadow = paperRect.width() / 100;

    const QColor dark(0, 0, 0, 255);
    const QColor clear(0, 0, 0, 0);
    const QRectF right(paperRect.topRight() + QPointF(0, shadow), paperRect.bottomRight() + QPointF(shadow, 0));
    QLinearGradient rightGradient(right.topLeft(), right.topRight());
    rightGradient.setColorAt(0.0, dark);
    rightGradient.setColorAt(1.0, clear);
    painter->fillRect(right, QBrush(rightGradient));

    const QRectF bottom(paperRect.bottomLeft() + QPointF(shadow, 0), paperRect.bottomRight() + QPointF(0, shadow));
    QLinearGradient bottomGradient(bottom.topLeft(), bottom.bottomLeft());
    bottomGradient.setColorAt(0.0, dark);
    bottomGradient.setColorAt(1.0, clear);
    painter->fillRect(bottom, QBrush(bottomGradient));

    // The side strips stop at the paper's corner, and a radial gradient joins them there without a
    // hard edge.
    const QRectF corner(paperRect.bottomRight(), paperRect.bottomRight() + QPointF(shadow, shadow));
    QRadialGradient cornerGradient(corner.topLeft(), shadow, corner.topLeft());
    cornerGradient.setColorAt(0.0, dark);
    cornerGradient.setColorAt(1.0, clear);
    painter->fillRect(corner, QBrush(cornerGradient));

    // This replaces the wider clip used for the shadow, so page content reaching past the paper is
    // cut off at its edge.
    painter->setClipRect(paperRect & option->exposedRect);
    painter->fillRect(paperRect, Qt::white);
    if (!m_picture)
        return;
    CmnDrawPagePicture(painter, m_pageRect.topLeft(), *m_picture);

    // Only the band between the paper's edge and the printable area.
    QPainterPath margins;
    margins.addRect(paperRect);
    // The path's default odd-even fill leaves this inner rectangle open. As the fill comes after
    // the picture, content in the margins shows through faintly.
    margins.addRect(m_pageRect);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 180));
    painter->drawPath(margins);
}

CCmnPrintPreviewWidgetEx::CCmnPrintPreviewWidgetEx(CCmnPrinter *printer, QWidget *parent, Qt::WindowFlags flags)
    : CCmnWidget(parent), m_printer(printer)
{
    if (flags)
        setWindowFlags(flags);
    m_view = new CCmnPrintPreviewGraphicsView;
    // Items receive no mouse input, so dragging scrolls the view.
    m_view->setInteractive(false);
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CCmnPrintPreviewWidgetEx::Slot_valueChanged_ScrollBar);
    connect(m_view, &CCmnPrintPreviewGraphicsView::resized, this, &CCmnPrintPreviewWidgetEx::Slot_resized_GraphicsView);

    m_scene = new CCmnGraphicsScene(m_view);
    m_scene->setBackgroundBrush(Qt::gray);
    m_view->setScene(m_scene);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setLayout(layout);
}

CCmnPrintPreviewWidgetEx::~CCmnPrintPreviewWidgetEx()
{
    // The items hold the printer's pictures; they go first.
    qDeleteAll(m_pageItems);
    m_pageItems.clear();
}

QPrinter *CCmnPrintPreviewWidgetEx::Printer() const
{
    return m_printer;
}

void CCmnPrintPreviewWidgetEx::setVisible(bool visible)
{
    // The first show records the run before the widget appears, unless the owner has called
    // SetInitialized. The view may not have its final size yet; its show event triggers another
    // fit.
    if (visible && !m_initialized) {
        m_initialized = true;
        GeneratePreview();
        m_view->updateGeometry();
    }
    CCmnWidget::setVisible(visible);
}

// GeneratePreview switches preview mode off again after its pass, so the same signal here leads to
// real output. An empty title leaves the printer's document name as it was.
void CCmnPrintPreviewWidgetEx::print()
{
    if (!m_documentTitle.isEmpty())
        m_printer->setDocName(CmnGetAppDescriptor().displayName + QStringLiteral(" - ") + m_documentTitle);
    emit paintRequested(m_printer);
}

void CCmnPrintPreviewWidgetEx::GeneratePreview()
{
    // The items go before the pass: it replaces the pictures they draw.
    for (CCmnPrintPreviewWidgetPageItem *item : qAsConst(m_pageItems)) {
        m_scene->removeItem(item);
        delete item;
    }
    m_pageItems.clear();

    m_printer->SetPreviewMode(true);
    // The owner must paint before this emit returns, so its slot needs a direct connection; a
    // queued one would run after preview mode has ended.
    emit paintRequested(m_printer);
    m_printer->SetPreviewMode(false);
    m_pages = m_printer->PreviewPages();

    populateScene();
    layoutPages();
    // A shorter run pulls the page back: page 7 becomes 4 when four pages remain. With no pages it
    // stays 1, which Fit and SetCurrentPage reject against the empty list.
    m_currentPage = qMax(1, qMin(m_currentPage, m_pageItems.size()));
    if (m_fitting)
        Fit(false);
    emit previewChanged();
}

void CCmnPrintPreviewWidgetEx::populateScene()
{
    const int resolution = m_printer->resolution();
    const QSize paperSize = m_printer->pageLayout().fullRectPixels(resolution).size();
    const QRect pageRect = m_printer->pageRect(QPrinter::DevicePixel).toRect();
    int number = 0;
    for (const QPicture *picture : qAsConst(m_pages)) {
        // Page numbers start at 1, so page n is found at index n - 1 of m_pageItems.
        auto *item = new CCmnPrintPreviewWidgetPageItem(++number, picture, paperSize, pageRect);
        m_scene->addItem(item);
        m_pageItems.append(item);
    }
}

void CCmnPrintPreviewWidgetEx::layoutPages()
{
    const int count = m_pageItems.size();
    if (count == 0)
        return;
    int cells = count;
    int columns = 1;
    if (m_viewMode == AllPagesView) {
        const double root = std::sqrt(double(count));
        // Five portrait pages give ceil(2.24) = 3 columns, made even as 4, in 2 rows. Five
        // landscape pages give floor(2.24) = 2 columns in 3 rows.
        columns = m_printer->pageLayout().orientation() == QPageLayout::Portrait ? int(std::ceil(root))
                                                                                   : int(std::floor(root));
        columns += columns % 2;
    } else if (m_viewMode == FacingPagesView) {
        columns = 2;
        // The extra cell is the empty place left of page 1, which puts even pages on the left and
        // odd ones on the right. Five pages take 6 cells, so 3 rows.
        cells = count + 1;
    }
    const int rows = (cells + columns - 1) / columns;
    const QRectF first = m_pageItems.first()->boundingRect();
    const qreal width = first.width();
    const qreal height = first.height();

    int page = 0;
    for (int row = 0; row < rows && page < count; ++row) {
        for (int column = 0; column < columns && page < count; ++column) {
            if (m_viewMode == FacingPagesView && row == 0 && column == 0)
                continue;
            m_pageItems.at(page++)->setPos(column * width, row * height);
        }
    }
    m_scene->setSceneRect(m_scene->itemsBoundingRect());
}

int CCmnPrintPreviewWidgetEx::CurrentPageFromView() const
{
    const QRect viewRect = m_view->viewport()->rect();
    qint64 largest = 0;
    // With no sheet in sight the current page stands.
    int page = m_currentPage;
    const QList<QGraphicsItem *> seen = m_view->items(viewRect);
    for (QGraphicsItem *graphicsItem : seen) {
        const auto *item = dynamic_cast<CCmnPrintPreviewWidgetPageItem *>(graphicsItem);
        if (!item)
            continue;
        const QRect overlap = m_view->mapFromScene(item->sceneBoundingRect()).boundingRect() & viewRect;
        const qint64 area = qint64(overlap.width()) * qint64(overlap.height());
        if (area > largest || (area == largest && item->PageNumber() < page)) {
            largest = area;
            page = item->PageNumber();
        }
    }
    return page;
}

void CCmnPrintPreviewWidgetEx::computeZoomFactor()
{
    // At a printer resolution of 600 and a screen resolution of 96, a scale of 0.16 gives 0.16 *
    // 6.25 = 1.0. SetZoomFactor applies the inverse ratio.
    const float ratio = float(m_printer->logicalDpiY()) / float(logicalDpiY());
    m_zoomFactor = m_view->transform().m11() * ratio;
    emit previewChanged();
}

// Unforced calls come from resizing, new runs and view-mode changes and keep the current page. A
// forced call from SetZoomMode may move to the page that shows most, or return early with the zoom
// unchanged when the current page is already wholly visible in page-fit mode.
void CCmnPrintPreviewWidgetEx::Fit(bool forced)
{
    if (m_currentPage < 1 || m_currentPage > m_pageItems.size())
        return;
    if (!forced && !m_fitting)
        return;
    if (forced && m_fitting) {
        if (m_zoomMode == FitInView) {
            const QList<QGraphicsItem *> whole =
                m_view->items(m_view->viewport()->rect(), Qt::ContainsItemBoundingRect);
            if (whole.contains(m_pageItems.at(m_currentPage - 1)))
                return;
        }
        m_currentPage = CurrentPageFromView();
    }

    QRectF target = m_pageItems.at(m_currentPage - 1)->sceneBoundingRect();
    if (m_viewMode == FacingPagesView) {
        // The target is widened to two cells even where the partner is missing, as beside page 1,
        // so each pair gets the same scale.
        const qreal width = target.width();
        if (m_currentPage % 2 == 0)
            target.setRight(target.right() + width);
        else
            target.setLeft(target.left() - width);
    } else if (m_viewMode == AllPagesView) {
        target = m_scene->itemsBoundingRect();
    }

    CmnFitViewToTarget(m_view, target, m_zoomMode, forced && m_fitting);
    computeZoomFactor();
}

void CCmnPrintPreviewWidgetEx::SetCurrentPage(int page)
{
    if (page < 1 || page > m_pageItems.size() || page == m_currentPage)
        return;
    const int previous = m_currentPage;
    // Stored before scrolling, because the scroll bar slot compares the page in view with it and
    // would otherwise report a change.
    m_currentPage = page;
    if (previous < 1 || previous > m_pageItems.size())
        return;
    CCmnPrintPreviewWidgetPageItem *item = m_pageItems.at(page - 1);
    if (m_zoomMode == FitInView) {
        m_view->centerOn(item);
    } else {
        // Scroll bar values are scaled scene coordinates, so the mapped position can be used
        // directly, less 10 pixels to keep a little space before the paper.
        const QPointF position = m_view->transform().map(item->pos());
        m_view->verticalScrollBar()->setValue(int(position.y()) - 10);
        m_view->horizontalScrollBar()->setValue(int(position.x()) - 10);
    }
}

void CCmnPrintPreviewWidgetEx::SetViewMode(int mode)
{
    m_viewMode = mode;
    layoutPages();
    if (m_viewMode == AllPagesView) {
        m_view->fitInView(m_scene->itemsBoundingRect(), Qt::KeepAspectRatio);
        // The grid is fitted once; a later resize leaves its scale alone until a fit is asked for.
        m_fitting = false;
        m_zoomMode = CustomZoom;
        computeZoomFactor();
    } else {
        m_fitting = true;
        // After the grid view the zoom mode is still CustomZoom, which fits the whole target but
        // leaves the scroll steps as they are.
        Fit(false);
    }
}

void CCmnPrintPreviewWidgetEx::SetZoomMode(int mode)
{
    m_fitting = true;
    m_zoomMode = mode;
    Fit(true);
}

void CCmnPrintPreviewWidgetEx::ZoomIn()
{
    m_fitting = false;
    m_zoomMode = CustomZoom;
    m_zoomFactor *= 1.1;
    m_view->scale(1.1, 1.1);
}

void CCmnPrintPreviewWidgetEx::ZoomOut()
{
    // This is 1 / 1.1, so one step in and one step out return to the same zoom.
    const double factor = 0.9090909090909091;
    m_fitting = false;
    m_zoomMode = CustomZoom;
    m_zoomFactor *= factor;
    m_view->scale(factor, factor);
}

void CCmnPrintPreviewWidgetEx::SetZoomFactor(double factor)
{
    m_fitting = false;
    m_zoomMode = CustomZoom;
    m_zoomFactor = factor;
    m_view->resetTransform();
    const double scale = factor * (double(logicalDpiY()) / double(m_printer->logicalDpiY()));
    m_view->scale(scale, scale);
}

void CCmnPrintPreviewWidgetEx::SetOrientation(QPageLayout::Orientation orientation)
{
    m_printer->setPageOrientation(orientation);
    // The paper size has changed, so the owner has to paint the run again before the sheets can be
    // rebuilt.
    GeneratePreview();
}

void CCmnPrintPreviewWidgetEx::Slot_resized_GraphicsView()
{
    Fit(false);
}

void CCmnPrintPreviewWidgetEx::Slot_valueChanged_ScrollBar()
{
    // In the grid, scrolling does not choose a page, so the current one is kept for the return to
    // another view mode.
    if (m_viewMode == AllPagesView)
        return;
    const int page = CurrentPageFromView();
    if (page != m_currentPage) {
        m_currentPage = page;
        emit previewChanged();
    }
}
