/*
 * Drives the print preview widget through a real printer object and compares the resulting page
 * items, layout, zoom and current page with worked-out values. Preview ties the parts together:
 * showing the widget makes it emit paintRequested, PageOwner paints its pages on the printer it
 * receives, and the recorded pages come back as items in the widget's scene. Data functions feed
 * the test of the same name row by row. Page count, margins and title have to be set before the
 * widget is shown or printed, since the painting pass happens then.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnprint.h"
#include "ui/cmnprintpreviewwidget.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Paints a number of pages, each filled black a little beyond its printable
// area, as a drawing that runs into the margins.
class PageOwner : public QObject
{
    Q_OBJECT
public:
    int pages = 0;
    int passes = 0;
    QStringList documentNames;
public slots:
    // Counts the pass and notes the document name before the early exit, so a pass with no pages
    // still leaves a trace. newPage() runs only between pages, so n pages take n - 1 calls.
    void paint(QPrinter *printer)
    {
        ++passes;
        documentNames << printer->docName();
        // Leaves before a QPainter begins on the printer, because an active painter would already
        // start a page.
        if (pages == 0)
            return;
        QPainter painter(printer);
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                printer->newPage();
            // Reaches 200 units past the window on all four sides, which puts ink in the margins
            // for aPageLooksLikePaper() to sample.
            painter.fillRect(painter.window().adjusted(-200, -200, 200, 200), Qt::black);
        }
    }
};

// Printer, page owner and widget wired up for one test. The widget is given a pointer to the
// printer, so the printer is declared first: members are built in this order and destroyed in
// reverse.
struct Preview
{
    CCmnPrinter printer{QPrinter::ScreenResolution};
    PageOwner owner;
    CCmnPrintPreviewWidgetEx widget{&printer};

    explicit Preview(int pages, QPageLayout::Orientation orientation = QPageLayout::Portrait)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageOrientation(orientation);
        owner.pages = pages;
        QObject::connect(&widget, &CCmnPrintPreviewWidgetEx::paintRequested, &owner, &PageOwner::paint);
        widget.resize(500, 400);
    }

    // Column and row of each page's sheet.
    QList<QPoint> cells() const
    {
        QList<QPoint> result;
        const QList<CCmnPrintPreviewWidgetPageItem *> &items = widget.PageItems();
        // The first item's sheet serves as the grid unit, so this needs at least one page and
        // sheets of one size. An item at x = 900 with a sheet 880 wide gives 1.02, rounded to
        // column 1.
        const QRectF sheet = items.first()->boundingRect();
        for (const CCmnPrintPreviewWidgetPageItem *item : items)
            result << QPoint(qRound(item->pos().x() / sheet.width()), qRound(item->pos().y() / sheet.height()));
        return result;
    }
};

} // namespace

class TestPrintPreviewWidget : public QObject
{
    Q_OBJECT

private slots:
    void cmnRound_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        // Halves go up, towards positive infinity, as in floor(value + 0.5): -2.5 gives
        // floor(-2.0) = -2, while -2.6 gives floor(-2.1) = -3.
        QTest::newRow("2.5") << 2.5 << 3;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-2.6") << -2.6 << -3;
        QTest::newRow("0.49") << 0.49 << 0;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-3") << -3.0 << -3;
    }

    void cmnRound()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(CmnRound(value), rounded);
    }

    void layouts_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<QPoint>>("cells");
        // Fills cells row by row from index first, which leaves the cells before it empty. grid(2,
        // 3, 1) runs i = 1, 2, 3 and gives (1, 0), (0, 1), (1, 1), so page 1 sits on the right.
        const auto grid = [](int columns, int count, int first = 0) {
            QList<QPoint> cells;
            for (int i = first; i < count + first; ++i)
                cells << QPoint(i % columns, i / columns);
            return cells;
        };
        // Modes and orientations are cast to int because QTest checks the streamed type against
        // the column's type at run time.
        QTest::newRow("7 pages, all, portrait: 4 x 2")
            << 7 << int(QPageLayout::Portrait) << int(CCmnPrintPreviewWidgetEx::AllPagesView) << grid(4, 7);
        QTest::newRow("7 pages, all, landscape: 2 x 4")
            << 7 << int(QPageLayout::Landscape) << int(CCmnPrintPreviewWidgetEx::AllPagesView) << grid(2, 7);
        QTest::newRow("1 page, all: odd column count raised")
            << 1 << int(QPageLayout::Portrait) << int(CCmnPrintPreviewWidgetEx::AllPagesView) << grid(2, 1);
        QTest::newRow("3 pages, facing: page 1 on the right")
            << 3 << int(QPageLayout::Portrait) << int(CCmnPrintPreviewWidgetEx::FacingPagesView) << grid(2, 3, 1);
        QTest::newRow("3 pages, single: one column")
            << 3 << int(QPageLayout::Portrait) << int(CCmnPrintPreviewWidgetEx::SinglePageView) << grid(1, 3);
    }

    void layouts()
    {
        QFETCH(int, pages);
        QFETCH(int, orientation);
        QFETCH(int, mode);
        QFETCH(QList<QPoint>, cells);
        Preview preview(pages, QPageLayout::Orientation(orientation));
        preview.widget.show();
        // Showing the widget has run exactly one pass, so the page items exist before the mode is
        // switched.
        QCOMPARE(preview.owner.passes, 1);
        QCOMPARE(preview.widget.PageCount(), pages);
        preview.widget.SetViewMode(mode);
        QCOMPARE(preview.cells(), cells);
        // A QGraphicsScene left to itself only ever grows its rectangle, so after a change of
        // layout it has to be set to the items' bounds, or the old extent would stay scrollable.
        QCOMPARE(preview.widget.Scene()->sceneRect(), preview.widget.Scene()->itemsBoundingRect());
    }

    void pageItemsCarryThePrintersPaper()
    {
        Preview preview(2);
        preview.widget.show();
        const QList<CCmnPrintPreviewWidgetPageItem *> &items = preview.widget.PageItems();
        QCOMPARE(items.at(0)->PageNumber(), 1);
        QCOMPARE(items.at(1)->PageNumber(), 2);
        // Pointers are compared: the item shows the printer's own recorded picture, not a copy.
        QCOMPARE(items.at(1)->Picture(), preview.printer.PreviewPages().at(1));
        const QRect paper = preview.printer.pageLayout().fullRectPixels(preview.printer.resolution());
        // Room around the paper, by integer division: paper of 800 x 1100 pixels gives 1100 / 25 =
        // 44, so the item spans 888 x 1188 from (-44, -44).
        const int border = qMax(paper.width(), paper.height()) / 25;
        QCOMPARE(items.at(0)->boundingRect(),
                 QRectF(-border, -border, paper.width() + 2 * border, paper.height() + 2 * border));
    }

    // Paints the item into an image by hand, without a view, and samples four points: paper
    // centre, margin, shadow and background.
    void aPageLooksLikePaper()
    {
        Preview preview(1);
        // Wide margins, so the washed-out band is easy to find.
        preview.printer.setPageMargins(QMarginsF(72, 72, 72, 72), QPageLayout::Point);
        // The margins must be in place by now, as this call records the page.
        preview.widget.show();
        CCmnPrintPreviewWidgetPageItem *item = preview.widget.PageItems().first();
        const QRectF bounds = item->boundingRect();
        QImage image(bounds.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::gray);
        {
            // The enclosing block ends the painter before the pixels are read.
            QPainter painter(&image);
            // The item's rectangle starts at negative coordinates, so the shift brings its top
            // left corner to image pixel (0, 0) and the paper's corner to the origin computed
            // below.
            painter.translate(-bounds.topLeft());
            QStyleOptionGraphicsItem option;
            option.exposedRect = bounds;
            item->paint(&painter, &option, nullptr);
        }
        const QPoint origin = (-bounds.topLeft()).toPoint();
        const QRect paper = preview.printer.pageLayout().fullRectPixels(preview.printer.resolution());
        // The page's own black drawing inside the printable area.
        QCOMPARE(image.pixelColor(origin + paper.center()), QColor(Qt::black));
        // The margin band: the drawing washed out, light but not white.
        const QColor margin = image.pixelColor(origin + QPoint(20, paper.height() / 2));
        // Bounded on both sides: black at full strength would fall below 150, and a margin without
        // any drawing would be pure white at 255.
        QVERIFY2(margin.lightness() > 150 && margin.lightness() < 255, qPrintable(margin.name()));
        // A shadow just right of the paper, darker than the background.
        const QColor shadow = image.pixelColor(origin + QPoint(paper.width() + 1, paper.height() / 2));
        QVERIFY2(shadow.lightness() < QColor(Qt::gray).lightness(), qPrintable(shadow.name()));
        // Outside the shadow the background shows through.
        QCOMPARE(image.pixelColor(origin + QPoint(paper.width() / 2, -5)), QColor(Qt::gray));
    }

    void noPagesLayNothingOut()
    {
        Preview preview(0);
        // Attached before show(), so that the signal of the first pass is counted.
        QSignalSpy changed(&preview.widget, &CCmnPrintPreviewWidgetEx::previewChanged);
        preview.widget.show();
        QCOMPARE(preview.owner.passes, 1);
        QCOMPARE(preview.widget.PageCount(), 0);
        QCOMPARE(preview.widget.CurrentPage(), 1);
        QVERIFY(preview.widget.Scene()->items().isEmpty());
        // Nothing was fitted.
        QCOMPARE(preview.widget.ZoomFactor(), 1.0);
        QVERIFY(preview.widget.View()->transform().isIdentity());
        QCOMPARE(changed.count(), 1);
        preview.widget.SetViewMode(CCmnPrintPreviewWidgetEx::AllPagesView);
        // With no pages even page 1 is out of range; this call and the mode change have to cope
        // with an empty item list.
        preview.widget.SetCurrentPage(1);
        QCOMPARE(preview.widget.CurrentPage(), 1);
    }

    void zoomInTwiceAndOutTwice()
    {
        Preview preview(2);
        preview.widget.show();
        const double start = preview.widget.ZoomFactor();
        QVERIFY(start > 0.0);
        preview.widget.ZoomIn();
        preview.widget.ZoomIn();
        // Each step multiplies by 1.1, so two give 1.21. Zooming out has to divide by 1.1 to
        // return to the start, as multiplying by 0.9 twice would end at about 0.98 of it.
        QVERIFY(qAbs(preview.widget.ZoomFactor() - start * 1.21) < 1e-9);
        QCOMPARE(preview.widget.ZoomMode(), int(CCmnPrintPreviewWidgetEx::CustomZoom));
        QVERIFY(!preview.widget.Fitting());
        preview.widget.ZoomOut();
        preview.widget.ZoomOut();
        QVERIFY(qAbs(preview.widget.ZoomFactor() - start) < 1e-12);
    }

    void zoomFactorIsThePrintedSize()
    {
        Preview preview(1);
        preview.widget.show();
        preview.widget.SetZoomFactor(1.0);
        // One printer inch takes one screen inch.
        const double scale = preview.widget.View()->transform().m11();
        // The view's scale turns printer dots into screen pixels: scale = zoom x screen dpi /
        // printer dpi. With 96 for the screen and 1200 for the printer, zoom 1.0 would mean 0.08.
        QVERIFY(qAbs(scale * preview.printer.logicalDpiY() - preview.widget.logicalDpiY()) < 1e-9);
        preview.widget.SetZoomMode(CCmnPrintPreviewWidgetEx::FitToWidth);
        const double fitted = preview.widget.View()->transform().m11();
        // The same relation solved for the zoom factor after a fit. The ratio is taken in float
        // here, hence the wider tolerance.
        QVERIFY(qAbs(preview.widget.ZoomFactor()
                     - fitted * float(preview.printer.logicalDpiY()) / float(preview.widget.logicalDpiY()))
                < 1e-6);
    }

    void scrollingFollowsThePageExceptInAllPagesMode()
    {
        Preview preview(5);
        preview.widget.show();
        preview.widget.SetZoomMode(CCmnPrintPreviewWidgetEx::FitToWidth);
        QCOMPARE(preview.widget.CurrentPage(), 1);
        QScrollBar *bar = preview.widget.View()->verticalScrollBar();
        // Scrolled to the very end, the view shows the last page, and the current page follows
        // without a call to SetCurrentPage().
        bar->setValue(bar->maximum());
        QCOMPARE(preview.widget.CurrentPage(), 5);

        preview.widget.SetViewMode(CCmnPrintPreviewWidgetEx::AllPagesView);
        // Enlarged so that the pages overflow the view and the bar has a range to move in.
        preview.widget.SetZoomFactor(2.0);
        const int current = preview.widget.CurrentPage();
        // setValue() signals only a change, so two different positions make sure that at least one
        // scroll takes place.
        bar->setValue(bar->minimum());
        bar->setValue(bar->maximum() / 2);
        QCOMPARE(preview.widget.CurrentPage(), current);
    }

    void setCurrentPageMovesTheView()
    {
        Preview preview(4);
        preview.widget.show();
        preview.widget.SetCurrentPage(3);
        QCOMPARE(preview.widget.CurrentPage(), 3);
        // CurrentPage() alone could be just a stored number; CurrentPageFromView() confirms that
        // the view has moved too.
        QCOMPARE(preview.widget.CurrentPageFromView(), 3);
        // Numbers outside 1 to 4 are ignored and not clamped: 9 does not become 4, nor does 0
        // become 1.
        preview.widget.SetCurrentPage(9);
        QCOMPARE(preview.widget.CurrentPage(), 3);
        preview.widget.SetCurrentPage(0);
        QCOMPARE(preview.widget.CurrentPage(), 3);
    }

    void orientationRegenerates()
    {
        Preview preview(2);
        preview.widget.show();
        // Taken by value, as the items are looked up afresh after the second pass.
        const QSizeF portrait = preview.widget.PageItems().first()->boundingRect().size();
        preview.widget.SetOrientation(QPageLayout::Landscape);
        QCOMPARE(preview.owner.passes, 2);
        QCOMPARE(preview.printer.pageLayout().orientation(), QPageLayout::Landscape);
        // The border comes from the longer side, which turning the paper does not change, so width
        // and height swap exactly.
        QCOMPARE(preview.widget.PageItems().first()->boundingRect().size(), portrait.transposed());
    }

    void printNamesTheDocument_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("documentName");
        // A title is put behind a fixed prefix; an empty one leaves the name the printer already
        // has, here the "before" set by the test.
        QTest::newRow("with a title") << "Smith family" << "Rootmere - Smith family";
        QTest::newRow("without") << "" << "before";
    }

    void printNamesTheDocument()
    {
        QFETCH(QString, title);
        QFETCH(QString, documentName);
        // Declared before the preview, so the folder outlives the printer that writes into it.
        QTemporaryDir folder;
        Preview preview(1);
        preview.printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        preview.printer.setDocName(QStringLiteral("before"));
        preview.widget.SetDocumentTitle(title);
        preview.widget.print();
        // The widget is never shown here, so the one entry comes from print(), and the name was in
        // place before painting began.
        QCOMPARE(preview.owner.documentNames, QStringList{documentName});
        QVERIFY(!preview.printer.IsPreviewMode());
    }
};

RM_TEST(TestPrintPreviewWidget);
#include "tst_printpreviewwidget.moc"
