// print-preview [PAGES]: the framework's print preview over a print run of
// PAGES (default 200) A4 pages of a chart-like drawing: the recording pass
// with the page items built, the overview layout of all pages, and one page
// saved as a 300 dpi PNG. Memory grows with the recorded drawing commands,
// not with page bitmaps.
#include "bench/benchsupport.h"

#include "ui/cmnpagerecorder.h"
#include "ui/cmnprint.h"
#include "ui/cmnprintfile.h"
#include "ui/cmnprintpreviewwidget.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Boxes joined by lines with a name and dates in each, as a chart page has.
void paintChart(QPrinter *printer, int pages)
{
    QPainter painter(printer);
    const QRect page = painter.window();
    const int boxWidth = page.width() / 5;
    const int boxHeight = page.height() / 16;
    QFont font = painter.font();
    font.setPointSize(9);
    painter.setFont(font);
    for (int number = 0; number < pages; ++number) {
        if (number > 0)
            printer->newPage();
        painter.setPen(QPen(Qt::black, 4));
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 4; ++column) {
                const QRect box(column * boxWidth * 5 / 4, row * boxHeight * 2, boxWidth, boxHeight);
                painter.fillRect(box, QColor(230, 240, 255));
                painter.drawRect(box);
                painter.drawText(box.adjusted(20, 20, -20, -20), Qt::AlignLeft | Qt::AlignTop,
                                 QStringLiteral("Person %1.%2.%3\nb. 1 Jan 18%4")
                                     .arg(number + 1)
                                     .arg(row)
                                     .arg(column)
                                     .arg(10 + row * 4 + column));
                if (row > 0)
                    painter.drawLine(box.center().x(), box.top(), box.center().x(), box.top() - boxHeight);
            }
        }
        painter.drawText(page.adjusted(0, 0, 0, -20), Qt::AlignBottom | Qt::AlignHCenter,
                         QStringLiteral("Page %1 of %2").arg(number + 1).arg(pages));
    }
}

int run(const QStringList &args)
{
    const int pages = args.isEmpty() ? 200 : std::max(1, args.first().toInt());

    CCmnPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    CCmnPrintPreviewWidgetEx preview(&printer);
    preview.resize(1000, 800);
    QObject::connect(&preview, &CCmnPrintPreviewWidgetEx::paintRequested,
                     [pages](QPrinter *target) { paintChart(target, pages); });

    double start = RmBench::nowSeconds();
    preview.GeneratePreview();
    const double recordSeconds = RmBench::nowSeconds() - start;

    start = RmBench::nowSeconds();
    preview.SetViewMode(CCmnPrintPreviewWidgetEx::AllPagesView);
    const double layoutSeconds = RmBench::nowSeconds() - start;

    // One page at 300 dpi: the recorded picture replayed at a quarter of
    // the printer's 1200 dpi.
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("page.png"));
    start = RmBench::nowSeconds();
    bool saved = false;
    const QList<const QPicture *> recorded = printer.PreviewPages();
    if (!recorded.isEmpty()) {
        const double scale = 300.0 / printer.resolution();
        const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
        const QRect pageRect = printer.pageLayout().paintRectPixels(printer.resolution());
        QImage image(qRound(paper.width() * scale), qRound(paper.height() * scale),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        image.setDotsPerMeterX(qRound(300 / 0.0254));
        image.setDotsPerMeterY(qRound(300 / 0.0254));
        {
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            painter.scale(scale, scale);
            CmnDrawPagePicture(&painter, pageRect.topLeft(), *recorded.first());
        }
        // The quality the save-image dialog offers by default.
        saved = CmnSaveImageFile(image, png, 75);
    }
    const double pngSeconds = RmBench::nowSeconds() - start;

    QJsonObject out;
    out.insert(QStringLiteral("command"), QStringLiteral("print-preview"));
    out.insert(QStringLiteral("pages"), pages);
    out.insert(QStringLiteral("recorded_pages"), preview.PageCount());
    out.insert(QStringLiteral("record_seconds"), recordSeconds);
    out.insert(QStringLiteral("layout_seconds"), layoutSeconds);
    out.insert(QStringLiteral("png_seconds"), pngSeconds);
    out.insert(QStringLiteral("png_bytes"), saved ? double(QFileInfo(png).size()) : 0.0);
    out.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
    RmBench::printJson(out);
    return saved && preview.PageCount() == pages ? 0 : 1;
}

} // namespace

RM_BENCH_COMMAND("print-preview", "print-preview [PAGES]   record, lay out and save print preview pages", run);
