/*
 * Shows the printer's name and paper size and lets the user set the copies alone. Transfer() fills
 * the labels on loading and carries m_copies to and from the spin box; Exec() hands the result to
 * the printer once the dialog is accepted. The printer has to outlive the dialog, which keeps a
 * bare pointer to it.
 */
#include "ui/cmnsceneprintdialog.h"

#include "ui/cmntransfer.h"
#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPageSize>
#include <QPrinter>

QString CmnPageSizeText(const QPageSize &pageSize, bool withDimensions)
{
    const QPageSize::PageSizeId id = pageSize.id();
    if (id <= QPageSize::Custom)
        return CmnPaperSizeName(int(id), withDimensions);
    // Sizes Qt 5 added after the classic list are named by Qt.
    QString text = QPageSize::name(id);
    if (withDimensions) {
        const QSizeF size = QPageSize::definitionSize(id);
        const QPageSize::Unit unit = QPageSize::definitionUnits(id);
        const QString unitName = unit == QPageSize::Inch ? QStringLiteral("in") : QStringLiteral("mm");
        // The 'g' format drops trailing zeros, so a definition of 17 by 22 inches is written as "
        // (17 x 22in)".
        text += QStringLiteral(" (%1 x %2%3)")
                    .arg(QString::number(size.width(), 'g', 6), QString::number(size.height(), 'g', 6), unitName);
    }
    return text;
}

CCmnScenePrintDialog::CCmnScenePrintDialog(QPrinter *printer, QWidget *parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags), m_printer(printer)
{
    setWindowTitle(QStringLiteral("Print"));

    auto *grid = new QGridLayout;
    m_printerName = new CCmnLabel;
    m_paperSize = new CCmnLabel;
    m_copiesSpinBox = new CCmnSpinBox;
    m_copiesSpinBox->setRange(1, 99);
    m_copiesSpinBox->setSingleStep(1);
    auto *copiesLabel = new CCmnLabel(QStringLiteral("#Copies:"));
    copiesLabel->setBuddy(m_copiesSpinBox);

    grid->addWidget(new CCmnLabel(QStringLiteral("Printer:")), 0, 0);
    grid->addWidget(m_printerName, 0, 1);
    grid->addWidget(new CCmnLabel(QStringLiteral("Paper size:")), 1, 0);
    grid->addWidget(m_paperSize, 1, 1);
    grid->addWidget(copiesLabel, 2, 0);
    grid->addWidget(m_copiesSpinBox, 2, 1);
    MainLayout()->addLayout(grid);
}

bool CCmnScenePrintDialog::Transfer(CCmnTransferContext &context)
{
    if (context.IsLoading()) {
        // The labels are for show, so they have no part when values are read back.
        m_printerName->setText(m_printer->printerName());
        m_paperSize->setText(CmnPageSizeText(m_printer->pageLayout().pageSize(), true));
    }
    if (!context.TransferSpinBox(m_copies, m_copiesSpinBox))
        return false;
    return CCmnDialogEx::Transfer(context);
}

int CCmnScenePrintDialog::Exec()
{
    // The count starts from m_copies and is not read from the printer; after a cancel the printer
    // keeps the count it had.
    const int result = CCmnDialogEx::Exec();
    if (result == QDialog::Accepted)
        m_printer->setCopyCount(m_copies);
    return result;
}
