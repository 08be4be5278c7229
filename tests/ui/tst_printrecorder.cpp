/*
 * Checks that the printer, while in preview mode, records what is painted on it as one QPicture
 * per page and writes no file, and that it prints normally once the mode is off. A pass runs in a
 * fixed order: SetPreviewMode(true), painting, SetPreviewMode(false), then PreviewPages(). The
 * recorded pages are replayed onto images at various scales and resolutions, and their pixels are
 * compared.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnpagerecorder.h"
#include "ui/cmnprint.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

namespace {

// Paints `pages` pages, each filled with its own grey and marked with a
// black square, the pen set once before the first page.
void paintPages(QPrinter *printer, int pages)
{
    QPainter painter(printer);
    // Set once and not repeated, so later pages show the red line only if the pen carries over
    // newPage().
    painter.setPen(QPen(Qt::red, 40));
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer->newPage();
        // Grey levels 0, 60, 120 and so on tell the pages apart. Five pages are the limit, as a
        // sixth would ask for 300, above 255.
        painter.fillRect(QRect(0, 0, 400, 400), QColor(page * 60, page * 60, page * 60));
        // Clear of the square, which ends at 399: with a pen 40 units wide the line covers about
        // rows 480 to 519.
        painter.drawLine(500, 500, 1500, 500);
    }
}

// The picture replayed onto white at its own coordinates, or scaled.
QImage replay(const QPicture *picture, const QSize &size, double scale = 1.0, int dotsPerInch = 96)
{
    QImage image(size, QImage::Format_ARGB32);
    // Dots per metre: 96 / 0.0254 rounds to 3780. Playback of a QPicture can depend on the
    // target's resolution, so the image states its own and the tests vary it.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    CmnDrawPagePicture(&painter, QPointF(0, 0), *picture);
    return image;
}

// The first and last columns of the row that are not white.
QPair<int, int> inkedColumns(const QImage &image, int row)
{
    // Both stay -1 for a row without ink. The last column is inclusive, and gaps between the two
    // go unnoticed.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, row) != QColor(Qt::white)) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return qMakePair(first, last);
}

} // namespace

class TestPrintRecorder : public QObject
{
    Q_OBJECT

private slots:
    void recordsOnePicturePerPageAndWritesNothing_data()
    {
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << 1;
        QTest::newRow("three pages") << 3;
    }

    void recordsOnePicturePerPageAndWritesNothing()
    {
        QFETCH(int, pages);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
        CCmnPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Taken before preview mode starts, to compare with what the printer reports while it
        // records.
        const QRect pageBefore = printer.pageLayout().paintRectPixels(printer.resolution());

        printer.SetPreviewMode(true);
        QVERIFY(printer.IsPreviewMode());
        // The owner sees the printer's own page while recording.
        QCOMPARE(printer.width(), pageBefore.width());
        QCOMPARE(printer.resolution(), 1200);
        paintPages(&printer, pages);
        printer.SetPreviewMode(false);

        const QList<const QPicture *> recorded = printer.PreviewPages();
        // Stops the test on a wrong count, before recorded.at(page) could run past the end.
        QCOMPARE(recorded.size(), pages);
        QVERIFY(!QFile::exists(pdf));
        for (int page = 0; page < pages; ++page) {
            // Large enough for both sample points: (200, 200) in the square and (1000, 500) in the
            // middle of the line.
            const QImage image = replay(recorded.at(page), QSize(2000, 1000));
            const int grey = page * 60;
            QCOMPARE(image.pixelColor(200, 200), QColor(grey, grey, grey));
            // The pen set before the first page holds on every page.
            QCOMPARE(image.pixelColor(1000, 500), QColor(Qt::red));
        }
    }

    void aNewPassReplacesTheOldPagesAndPrintingStillWorks()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
        CCmnPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);

        printer.SetPreviewMode(true);
        paintPages(&printer, 3);
        printer.SetPreviewMode(false);
        printer.SetPreviewMode(true);
        paintPages(&printer, 2);
        printer.SetPreviewMode(false);
        // Two, not five: the second pass drops the three pages of the first.
        QCOMPARE(printer.PreviewPages().size(), 2);

        // Out of preview mode the printer prints as before.
        paintPages(&printer, 2);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // The character after /Page keeps the page tree's /Type /Pages entry out of the count.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 2);
    }

    void aPageReplaysAtItsRecordedSize_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("dotsPerInch");
        QTest::newRow("1:1 on a screen-like image") << 1.0 << 96;
        QTest::newRow("a quarter on a 300 dpi image") << 0.25 << 300;
        QTest::newRow("a tenth on a 72 dpi image") << 0.1 << 72;
    }

    void aPageReplaysAtItsRecordedSize()
    {
        QFETCH(double, scale);
        QFETCH(int, dotsPerInch);
        CCmnPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.SetPreviewMode(true);
        {
            // The painter ends with this block, before preview mode is switched off.
            QPainter painter(&printer);
            painter.fillRect(QRect(1000, 0, 2000, 4000), Qt::black);
        }
        printer.SetPreviewMode(false);
        // The image shrinks with the scale: at 0.25 it is 1000 x 250, and the black runs from
        // column 250 to 3000 x 0.25 - 1 = 749. Row 10 lies inside the rectangle at all three
        // scales.
        const QImage image = replay(printer.PreviewPages().first(), QSize(4000, 1000) * scale, scale, dotsPerInch);
        // Black from 1000 to 2999 recorded units, whatever the image's resolution.
        QCOMPARE(inkedColumns(image, 10), qMakePair(qRound(1000 * scale), qRound(3000 * scale) - 1));
    }

    void newPageOutsideAPassFails()
    {
        CCmnPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.SetPreviewMode(true);
        // No painter has begun, so there is no page to end; the call reports failure and no empty
        // page is recorded.
        QVERIFY(!printer.newPage());
        printer.SetPreviewMode(false);
        QVERIFY(printer.PreviewPages().isEmpty());
    }
};

RM_TEST(TestPrintRecorder);
#include "tst_printrecorder.moc"
