#pragma once
// A small print dialog for when printer and paper were chosen elsewhere: it
// shows them and asks only for the number of copies.
#include "ui/cmndialog.h"

class CCmnLabel;
class CCmnSpinBox;
class QPageSize;
class QPrinter;

// The name of a page size as the paper lists show it ("A4", "Custom"),
// with the dimensions when asked ("A4 (210 x 297mm)").
QString CmnPageSizeText(const QPageSize &pageSize, bool withDimensions);

class CCmnScenePrintDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    // The printer is not owned.
    CCmnScenePrintDialog(QPrinter *printer, QWidget *parent = nullptr);

    bool Transfer(CCmnTransferContext &context) override;
    // On OK the printer's copy count becomes the copies chosen.
    int Exec() override;

    int m_copies = 1;

    CCmnLabel *PrinterNameLabel() const { return m_printerName; }
    CCmnLabel *PaperSizeLabel() const { return m_paperSize; }
    CCmnSpinBox *CopiesSpinBox() const { return m_copiesSpinBox; }
    QPrinter *Printer() const { return m_printer; }

private:
    QPrinter *m_printer;
    CCmnLabel *m_printerName;
    CCmnLabel *m_paperSize;
    CCmnSpinBox *m_copiesSpinBox;
};
