/*
 * Drives the print and print-preview commands with lambdas in place of a user. A test installs an
 * answerer and calls CmnPrint or CmnPrintPreview; the answerer receives the dialog, notes what it
 * holds, may change its printer, and returns the dialog result. The test then judges by those
 * notes, by what the render callback did and, in one case, by the PDF written to a temporary
 * folder. Answerers refer to a test's local variables, so they are reset after it.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnprint.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebView>

namespace {

// What a print dialog showed its user.
struct SeenPrinter
{
    QString title;
    QString creator;
    QString outputFileName;
    QString printerName;
    int copyCount = 0;
    int orientation = -1;
    int colorMode = -1;
    int duplex = -1;
    QPageSize pageSize;

    // Copies the values out at once, because an answerer goes on to change the same printer after
    // taking its notes.
    explicit SeenPrinter(const QPrintDialog &dialog)
        : title(dialog.windowTitle())
    {
        const QPrinter *printer = dialog.printer();
        creator = printer->creator();
        outputFileName = printer->outputFileName();
        printerName = printer->printerName();
        copyCount = printer->copyCount();
        orientation = int(printer->pageLayout().orientation());
        colorMode = int(printer->colorMode());
        duplex = int(printer->duplex());
        pageSize = printer->pageLayout().pageSize();
    }
    // Title and creator are left out, being no settings of the printer's output. isEquivalentTo
    // compares the dimensions of the page sizes and ignores their names.
    bool sameSettings(const SeenPrinter &other) const
    {
        return outputFileName == other.outputFileName && printerName == other.printerName
            && copyCount == other.copyCount && orientation == other.orientation && colorMode == other.colorMode
            && duplex == other.duplex && pageSize.isEquivalentTo(other.pageSize);
    }
};

// The PDF text form of a document-information string.
QByteArray pdfString(const QString &text)
{
    // Starts with the byte-order mark FE FF and goes on in UTF-16, high byte first: "Ro" gives FE
    // FF 00 52 00 6F between the parentheses. Nothing is escaped, so the text must hold no
    // parenthesis or backslash.
    QByteArray bytes("(\xfe\xff");
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes + ')';
}

bool loadPage(QWebView &view, const QString &html)
{
    // Has to exist before setHtml, which may finish loading before it returns; a spy made later
    // would miss that signal.
    QSignalSpy loaded(&view, &QWebView::loadFinished);
    view.setHtml(html);
    // wait() succeeds on a new signal alone, so a load already recorded is tested first. Otherwise
    // the call would sit out its ten seconds and fail.
    return !loaded.isEmpty() || loaded.wait(10000);
}

} // namespace

class TestPrint : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Also runs after a failed test, so no lambda is left behind that refers to variables of a
        // finished test.
        CmnSetPrintDialogAnswerer();
        CmnSetPrintPreviewAnswerer();
    }

    void webPageToPdf()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
        QWebView view;
        QVERIFY(loadPage(view, QStringLiteral("<html><head><title>Page</title></head>"
                                              "<body><h1>Printed page</h1><p>Some text.</p></body></html>")));

        QList<SeenPrinter> seen;
        CmnSetPrintDialogAnswerer([&](QPrintDialog &dialog) {
            seen.append(SeenPrinter(dialog));
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog.printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        int rendered = 0;
        QVERIFY(CmnPrint(&view, QStringLiteral("Print"), [&](QPrinter *printer) {
            ++rendered;
            // A failed comparison returns from the lambda alone, yet the test still counts as
            // failed.
            QCOMPARE(printer->resolution(), QPrinter(QPrinter::HighResolution).resolution());
            view.page()->mainFrame()->print(printer);
        }));
        QCOMPARE(rendered, 1);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().title, QStringLiteral("Print"));

        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.size() > 1000);
        QVERIFY(bytes.contains("/Creator " + pdfString(QStringLiteral("Rootmere"))));
    }

    void cancelledDialogPrintsNothing()
    {
        QString creator;
        CmnSetPrintDialogAnswerer([&](QPrintDialog &dialog) {
            creator = dialog.printer()->creator();
            return int(QDialog::Rejected);
        });
        bool rendered = false;
        QVERIFY(!CmnPrint(nullptr, QStringLiteral("Print"), [&](QPrinter *) { rendered = true; }));
        QVERIFY(!rendered);
        // Stamped when the dialog was made, whatever the user answers.
        QCOMPARE(creator, QStringLiteral("Rootmere"));
    }

    void eachCommandStartsAfresh()
    {
        QTemporaryDir folder;
        QList<SeenPrinter> seen;
        CmnSetPrintDialogAnswerer([&](QPrintDialog &dialog) {
            seen.append(SeenPrinter(dialog));
            QPrinter *printer = dialog.printer();
            printer->setCopyCount(3);
            printer->setPageOrientation(QPageLayout::Landscape);
            printer->setColorMode(QPrinter::GrayScale);
            printer->setPageSize(QPageSize(QPageSize::A5));
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(folder.filePath(QStringLiteral("first.pdf")));
            return int(QDialog::Rejected);
        });
        // A null renderer will do here, as the rejected dialog leaves nothing to render. The
        // changes made during the first call must not show in the second.
        CmnPrint(nullptr, QStringLiteral("Print"), nullptr);
        CmnPrint(nullptr, QStringLiteral("Print"), nullptr);
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen.at(1).sameSettings(seen.at(0)));
        QCOMPARE(seen.at(1).copyCount, 1);
        QCOMPARE(seen.at(1).orientation, int(QPageLayout::Portrait));
        QVERIFY(seen.at(1).outputFileName != folder.filePath(QStringLiteral("first.pdf")));
    }

    void previewRendersThePage()
    {
        QWebView view;
        QVERIFY(loadPage(view, QStringLiteral("<html><head><title>Smith family</title></head>"
                                              "<body><p>Preview me.</p></body></html>")));
        // Stays -1 if the answerer does not run or finds no preview widget, and the last check
        // then fails.
        int pages = -1;
        CmnSetPrintPreviewAnswerer([&](QPrintPreviewDialog &dialog) {
            QPrintPreviewWidget *preview = dialog.findChild<QPrintPreviewWidget *>();
            if (preview) {
                // Generates the pages now, so that the count does not depend on the dialog having
                // been painted.
                preview->updatePreview();
                pages = preview->pageCount();
            }
            return int(QDialog::Rejected);
        });
        QStringList seen;
        CmnPrintPreview(&view, view.title(), [&](QPrinter *printer) {
            // A list, because a preview may ask for its pages more than once; the test looks at
            // the first request.
            seen.append(printer->creator() + QLatin1Char('|') + printer->docName());
            view.print(printer);
        });
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.first(), QStringLiteral("Rootmere|Smith family"));
        QVERIFY(pages >= 1);
    }
};

RM_TEST(TestPrint);
#include "tst_print.moc"
