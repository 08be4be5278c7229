/*
 * Edits page margins in a dialog and converts their lengths between measurement units and device
 * dots. Transfer() runs in both directions: loading converts each length to the user's unit and
 * fills the fields, and saving reads the numbers back in that same unit. The two check boxes
 * decide through updateEnabling() which of the other fields can be used.
 */
#include "ui/cmnprintmargins.h"

#include "ui/cmnsystemsettings.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgethelpers.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

enum { RowLeft = 0, RowRight = 1, RowTop = 2, RowBottom = 3 };

} // namespace

void CmnLength::ConvertTo(int targetUnit)
{
    // The value is converted while the old unit is still known; swapping these lines would convert
    // from the target unit to itself.
    value = CmnConvertLength(value, unit, targetUnit);
    unit = targetUnit;
}

double CmnLength::InDots(double dotsPerInch) const
{
    // Inches are the starting case, and a unit that is neither centimetres nor millimetres counts
    // as inches. At 300 dots per inch, 25.4 mm give 300 / 25.4 * 25.4 = 300 dots.
    double perUnit = dotsPerInch;
    if (unit == CmnUnitCentimeters)
        perUnit = dotsPerInch / 2.54;
    else if (unit == CmnUnitMillimeters)
        perUnit = dotsPerInch / 25.4;
    return perUnit * value;
}

bool CmnTransferLength(QDoubleSpinBox *spinBox, CCmnTransferContext &context, CmnLength &length)
{
    if (context.IsLoading()) {
        const int units = CmnGetSystemSettings().measurementUnits;
        // An empty suffix marks a spin box that has not been set up yet.
        if (spinBox->suffix().isEmpty())
            CmnSetupMetricSpinBox(spinBox, units, -1.0, -1.0, 0.0, 0);
        length.ConvertTo(units);
    }
    // Saving changes the number alone, so it relies on an earlier load having put the length in
    // the unit on display.
    return context.TransferDoubleSpinBox(length.value, spinBox);
}

CCmnPrintMarginsDialog::CCmnPrintMarginsDialog(const CmnPrintMargins &margins, QWidget *parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags), m_margins(margins)
{
    setWindowTitle(QStringLiteral("Margins"));
    m_helpPageName = QStringLiteral("CCmnPrintMarginsDialog.html");

    auto *grid = new QGridLayout;
    m_useDefault = new CCmnCheckBox(QStringLiteral("Use printer default margins"));
    SetWhatsThis(m_useDefault, QStringLiteral("UsePrinterDefaults"));
    connect(m_useDefault, &QCheckBox::stateChanged, this, &CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseDefault);
    grid->addWidget(m_useDefault, 0, 0, 1, 2);

    m_fullPage = new CCmnCheckBox(QStringLiteral("Full page"));
    SetWhatsThis(m_fullPage, QStringLiteral("UseFullPage"));
    connect(m_fullPage, &QCheckBox::stateChanged, this, &CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseFullPage);
    grid->addWidget(m_fullPage, 1, 0, 1, 2);

    // The order has to match the Row constants, by which Transfer() finds the spin boxes. Grid
    // rows 0 and 1 hold the check boxes, so "Left:" lands on row 2 and "Bottom:" on row 5.
    const QStringList texts{QStringLiteral("Left:"), QStringLiteral("Right:"), QStringLiteral("Top:"),
                            QStringLiteral("Bottom:")};
    for (int row = 0; row < texts.size(); ++row) {
        auto *label = new CCmnLabel(texts.at(row));
        auto *spinBox = new CCmnMetricWidget;
        label->setBuddy(spinBox);
        SetWhatsThis(spinBox, QStringLiteral("LeftRightTopBottom"));
        grid->addWidget(label, row + 2, 0);
        grid->addWidget(spinBox, row + 2, 1);
        m_labels.append(label);
        m_spinBoxes.append(spinBox);
    }
    MainLayout()->addLayout(grid);
    // Loading two unticked boxes changes no state and emits no signal, so the starting state is
    // set here.
    updateEnabling();
}

bool CCmnPrintMarginsDialog::Transfer(CCmnTransferContext &context)
{
    // The first exchange that fails ends the transfer, and the fields after it are not exchanged.
    if (!context.TransferCheckBox(m_margins.usePrinterDefaults, m_useDefault))
        return false;
    if (!context.TransferCheckBox(m_margins.fullPage, m_fullPage))
        return false;
    if (!CmnTransferLength(m_spinBoxes.at(RowLeft), context, m_margins.left))
        return false;
    if (!CmnTransferLength(m_spinBoxes.at(RowTop), context, m_margins.top))
        return false;
    if (!CmnTransferLength(m_spinBoxes.at(RowRight), context, m_margins.right))
        return false;
    if (!CmnTransferLength(m_spinBoxes.at(RowBottom), context, m_margins.bottom))
        return false;
    return CCmnDialogEx::Transfer(context);
}

void CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseDefault(int)
{
    updateEnabling();
}

void CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseFullPage(int)
{
    updateEnabling();
}

void CCmnPrintMarginsDialog::updateEnabling()
{
    const bool fullPage = m_fullPage->isChecked();
    // Full page outweighs the printer defaults: it greys out that box as well, whether ticked or
    // not. The lengths open up only with both boxes clear.
    const bool lengths = !fullPage && !m_useDefault->isChecked();
    m_useDefault->setEnabled(!fullPage);
    for (CCmnLabel *label : qAsConst(m_labels))
        label->setEnabled(lengths);
    for (CCmnMetricWidget *spinBox : qAsConst(m_spinBoxes))
        spinBox->setEnabled(lengths);
}
