#pragma once
// The framework's printer and print dialog, and the two print commands built
// on them: print through the platform's print dialog, and Qt's print preview.
// Each command makes its own printer, so nothing carries over from one command
// to the next. Paper output is PDF or a real printer (no PostScript in Qt 5).
#include "ui/cmnwidgets.h"

#include <QPrintDialog>
#include <QPrinter>

#include <functional>
#include <memory>

class CCmnPageRecorderEngine;
class QPageSetupDialog;
class QPicture;
class QPrintPreviewDialog;
class QPrinterInfo;

// The printer object every print path creates; who creates it deletes it.
//
// In preview mode whatever is painted on the printer is recorded, one
// picture per page, with the printer's own paper, page rectangle and
// resolution; nothing is written or sent to a printer. Qt 5 has no public
// preview mode (and QPrinter::setEngines would delete the printer's own
// engine and its settings with it), so the printer hands a recording engine
// to painters itself while the mode is on.
class CCmnPrinter : public QPrinter
{
public:
    explicit CCmnPrinter(PrinterMode mode = ScreenResolution);
    CCmnPrinter(const QPrinterInfo &printer, PrinterMode mode);
    ~CCmnPrinter() override;

    // Switch on before a paint pass and off after it; the pages of the pass
    // stay available until the next pass or the printer's end.
    void SetPreviewMode(bool on);
    bool IsPreviewMode() const { return m_previewMode; }
    // The pages the last preview pass recorded, owned by the printer.
    QList<const QPicture *> PreviewPages() const;

    QPaintEngine *paintEngine() const override;
    bool newPage() override;

private:
    std::unique_ptr<CCmnPageRecorderEngine> m_recorder;
    bool m_previewMode = false;
};

// The platform print dialog; stamps the printer with the product name as its
// creator as soon as it is made, so a cancelled dialog leaves it stamped too.
// The dialog never owns the printer.
class CCmnPrintDialog : public QPrintDialog, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    CCmnPrintDialog(QPrinter *printer, QWidget *parent = nullptr);

    // QDialog::Accepted (1) means print. Answered by the test seam when one
    // is set.
    int exec() override;
};

// Prints through the print dialog: a high-resolution printer, the dialog
// titled `title` over it, and on acceptance `render` onto the printer. Returns
// true when something was handed to the printer.
bool CmnPrint(QWidget *parent, const QString &title, const std::function<void(QPrinter *)> &render);

// Qt's print preview over a screen-resolution printer named `documentName`;
// `render` paints every preview pass.
void CmnPrintPreview(QWidget *parent, const QString &documentName, const std::function<void(QPrinter *)> &render);

// Runs Qt's preview dialog modally, or hands it to the test seam.
int CmnExecPrintPreviewDialog(QPrintPreviewDialog &dialog);

// Test seams: while set, the print dialog and the preview dialog are not run;
// the answerer gets the dialog (its printer may be set up, for instance to
// write a PDF file, and a preview pass may be run) and returns the dialog
// result. An empty function restores the modal dialogs.
using CmnPrintDialogAnswerer = std::function<int(QPrintDialog &dialog)>;
void CmnSetPrintDialogAnswerer(CmnPrintDialogAnswerer answerer = CmnPrintDialogAnswerer());
using CmnPrintPreviewAnswerer = std::function<int(QPrintPreviewDialog &dialog)>;
void CmnSetPrintPreviewAnswerer(CmnPrintPreviewAnswerer answerer = CmnPrintPreviewAnswerer());

// Runs Qt's page set-up dialog modally, or hands it to its test seam, which
// works as the print dialog's: the answerer may change the dialog's printer
// and returns the dialog result.
int CmnExecPageSetupDialog(QPageSetupDialog &dialog);
using CmnPageSetupDialogAnswerer = std::function<int(QPageSetupDialog &dialog)>;
void CmnSetPageSetupDialogAnswerer(CmnPageSetupDialogAnswerer answerer = CmnPageSetupDialogAnswerer());
