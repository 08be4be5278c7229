/*
 * Runs the print, preview and page set-up dialogs, letting an installed answerer stand in for
 * each, and supplies a printer that can divert painting to a page recorder. The answerers live in
 * function-local statics, so one that is set serves all later dialogs until it is replaced. The
 * two print commands keep printer and dialog on the stack; the caller's function paints while both
 * still exist.
 */
#include "ui/cmnprint.h"

#include "ui/cmnpagerecorder.h"
#include "ui/cmnwidgethelpers.h"

#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

namespace {

CmnPrintDialogAnswerer &printAnswerer()
{
    static CmnPrintDialogAnswerer answerer;
    return answerer;
}

CmnPrintPreviewAnswerer &previewAnswerer()
{
    static CmnPrintPreviewAnswerer answerer;
    return answerer;
}

CmnPageSetupDialogAnswerer &pageSetupAnswerer()
{
    static CmnPageSetupDialogAnswerer answerer;
    return answerer;
}

} // namespace

CCmnPrinter::CCmnPrinter(PrinterMode mode) : QPrinter(mode) {}

CCmnPrinter::CCmnPrinter(const QPrinterInfo &printer, PrinterMode mode) : QPrinter(printer, mode) {}

CCmnPrinter::~CCmnPrinter() = default;

void CCmnPrinter::SetPreviewMode(bool on)
{
    // The recorder is made at the first switch-on and kept when the mode goes off, which keeps its
    // pages readable. paintEngine() and newPage() use it unchecked in preview mode, so it has to
    // exist before the flag is set.
    if (on && !m_recorder)
        m_recorder = std::make_unique<CCmnPageRecorderEngine>();
    m_previewMode = on;
}

QList<const QPicture *> CCmnPrinter::PreviewPages() const
{
    return m_recorder ? m_recorder->Pages() : QList<const QPicture *>();
}

QPaintEngine *CCmnPrinter::paintEngine() const
{
    if (m_previewMode)
        return m_recorder.get();
    return QPrinter::paintEngine();
}

bool CCmnPrinter::newPage()
{
    // Without a painter active on the recorder the page break is refused.
    if (m_previewMode)
        return m_recorder->isActive() && m_recorder->NewPage();
    return QPrinter::newPage();
}

CCmnPrintDialog::CCmnPrintDialog(QPrinter *printer, QWidget *parent) : QPrintDialog(printer, parent)
{
    CmnSetPrinterCreator(printer);
}

int CCmnPrintDialog::exec()
{
    if (!printAnswerer())
        return QPrintDialog::exec();
    // The answerer sets the printer up itself; accept() would copy the
    // dialog's untouched widgets over it.
    const int result = printAnswerer()(*this);
    // No modal loop ran, so the result is stored by hand for result() to agree with the returned
    // value.
    setResult(result);
    return result;
}

bool CmnPrint(QWidget *parent, const QString &title, const std::function<void(QPrinter *)> &render)
{
    CCmnPrinter printer(QPrinter::HighResolution);
    bool printed = false;
    {
        CCmnPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(title);
        // An accepted dialog with an empty function prints nothing and gives false.
        if (dialog.exec() == QDialog::Accepted && render) {
            render(&printer);
            printed = true;
        }
    } // the dialog goes before its printer
    return printed;
}

void CmnPrintPreview(QWidget *parent, const QString &documentName, const std::function<void(QPrinter *)> &render)
{
    CCmnPrinter printer(QPrinter::ScreenResolution);
    CmnSetPrinterCreator(&printer);
    printer.setDocName(documentName);
    QPrintPreviewDialog dialog(&printer, parent);
    // Holding the caller's function by reference works because the connection ends with the
    // dialog, inside this call.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&render](QPrinter *target) {
        if (render)
            render(target);
    });
    CmnExecPrintPreviewDialog(dialog);
}

int CmnExecPrintPreviewDialog(QPrintPreviewDialog &dialog)
{
    if (previewAnswerer()) {
        const int result = previewAnswerer()(dialog);
        dialog.setResult(result);
        return result;
    }
    return dialog.exec();
}

void CmnSetPrintDialogAnswerer(CmnPrintDialogAnswerer answerer)
{
    printAnswerer() = std::move(answerer);
}

void CmnSetPrintPreviewAnswerer(CmnPrintPreviewAnswerer answerer)
{
    previewAnswerer() = std::move(answerer);
}

int CmnExecPageSetupDialog(QPageSetupDialog &dialog)
{
    if (pageSetupAnswerer()) {
        const int result = pageSetupAnswerer()(dialog);
        dialog.setResult(result);
        return result;
    }
    return dialog.exec();
}

void CmnSetPageSetupDialogAnswerer(CmnPageSetupDialogAnswerer answerer)
{
    pageSetupAnswerer() = std::move(answerer);
}
