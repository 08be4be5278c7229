#pragma once
// The framework's print preview: the owner paints a print run onto a printer
// in preview mode, and every recorded page is shown as a sheet of paper with
// a drop shadow, laid out one page at a time, in facing pairs, or all pages
// in a grid. The view tracks the page the user looks at and fits or zooms.
#include "ui/cmnwidgets.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPageLayout>

class CCmnPrinter;
class QPicture;
class QPrinter;

// The nearest integer, halves rounded up (toward positive infinity).
int CmnRound(double value);

// Fits the target (scene coordinates) in the view: zoom mode 1 to the
// view's width, scrolled to the target's top when `scrollToTop`; 2 the whole
// target, a scroll step then being one target high; 0 the whole target too.
void CmnFitViewToTarget(QGraphicsView *view, const QRectF &target, int zoomMode, bool scrollToTop);

class CCmnGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit CCmnGraphicsScene(QObject *parent = nullptr) : QGraphicsScene(parent) {}
};

class CCmnGraphicsView : public QGraphicsView, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnGraphicsView(QWidget *parent = nullptr) : QGraphicsView(parent) {}
};

// Tells its owner whenever it gets a new size or is shown, so the owner can
// fit the drawing again.
class CCmnPrintPreviewGraphicsView : public CCmnGraphicsView
{
    Q_OBJECT
public:
    explicit CCmnPrintPreviewGraphicsView(QWidget *parent = nullptr) : CCmnGraphicsView(parent) {}

signals:
    void resized();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

// One recorded page as a sheet of paper: white paper with a shadow to the
// right and below, the page drawn at its place on the paper, and the margins
// outside the printable area washed out.
class CCmnPrintPreviewWidgetPageItem : public QGraphicsItem
{
public:
    // The picture is not owned and may be absent (blank paper).
    CCmnPrintPreviewWidgetPageItem(int pageNumber, const QPicture *picture, const QSize &paperSize,
                                   const QRect &pageRect);
    ~CCmnPrintPreviewWidgetPageItem() override;

    QRectF boundingRect() const override { return m_boundingRect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    int PageNumber() const { return m_pageNumber; }
    const QPicture *Picture() const { return m_picture; }

private:
    int m_pageNumber;
    const QPicture *m_picture;
    QSize m_paperSize;
    QRect m_pageRect;
    QRectF m_boundingRect;
};

class CCmnPrintPreviewWidgetEx : public CCmnWidget
{
    Q_OBJECT
public:
    enum ViewMode { SinglePageView = 0, FacingPagesView = 1, AllPagesView = 2 };
    enum ZoomMode { CustomZoom = 0, FitToWidth = 1, FitInView = 2 };

    // The printer is not owned; it must outlive the widget.
    CCmnPrintPreviewWidgetEx(CCmnPrinter *printer, QWidget *parent = nullptr,
                             Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCmnPrintPreviewWidgetEx() override;

    void SetDocumentTitle(const QString &title) { m_documentTitle = title; }
    const QString &DocumentTitle() const { return m_documentTitle; }

    void setVisible(bool visible) override;

    // Records a fresh print run and shows its pages.
    void GeneratePreview();
    void SetCurrentPage(int page);
    void SetViewMode(int mode);
    // 1 fit to width, 2 fit page.
    void SetZoomMode(int mode);
    void ZoomIn();
    void ZoomOut();
    // 1.0 shows the page at its printed size.
    void SetZoomFactor(double factor);
    void SetOrientation(QPageLayout::Orientation orientation);
    // The page that shows most in the view (the smaller number on a tie).
    int CurrentPageFromView() const;
    void Fit(bool forced);

    int CurrentPage() const { return m_currentPage; }
    int PageCount() const { return m_pageItems.size(); }
    double ZoomFactor() const { return m_zoomFactor; }
    int ZoomMode() const { return m_zoomMode; }
    int ViewMode() const { return m_viewMode; }
    bool Fitting() const { return m_fitting; }
    QPrinter *Printer() const;
    CCmnPrintPreviewGraphicsView *View() const { return m_view; }
    CCmnGraphicsScene *Scene() const { return m_scene; }
    const QList<CCmnPrintPreviewWidgetPageItem *> &PageItems() const { return m_pageItems; }

    bool Initialized() const { return m_initialized; }
    // The owner that generates the first preview itself marks it done.
    void SetInitialized(bool on) { m_initialized = on; }

signals:
    void paintRequested(QPrinter *printer);
    void previewChanged();

public slots:
    // The real print run: the owner paints onto the printer as it is.
    void print();
    void Slot_resized_GraphicsView();
    void Slot_valueChanged_ScrollBar();

private:
    void populateScene();
    void layoutPages();
    void computeZoomFactor();

    CCmnPrintPreviewGraphicsView *m_view;
    CCmnGraphicsScene *m_scene;
    int m_currentPage = 1;
    QList<const QPicture *> m_pages;
    QList<CCmnPrintPreviewWidgetPageItem *> m_pageItems;
    int m_viewMode = SinglePageView;
    int m_zoomMode = FitInView;
    double m_zoomFactor = 1.0;
    CCmnPrinter *m_printer;
    bool m_initialized = false;
    bool m_fitting = true;
    QString m_documentTitle;
};
