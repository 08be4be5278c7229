#pragma once
// Page margins of a printed drawing: the printer's own, none at all (full
// page), or four lengths the user gives in the measurement unit chosen in
// the system settings.
#include "ui/cmndialog.h"
#include "ui/cmnwidgets.h"

class CCmnLabel;
class CCmnTransferContext;
class QDoubleSpinBox;

// A length in one of the system settings' measurement units (0 inches,
// 1 centimetres, 2 millimetres).
struct CmnLength
{
    int unit = 0;
    double value = 0.0;

    // The same length in another unit; the unit becomes that unit.
    void ConvertTo(int targetUnit);
    // The length in device dots at that many dots per inch.
    double InDots(double dotsPerInch) const;
};

struct CmnPrintMargins
{
    // The printer's own margins apply.
    bool usePrinterDefaults = true;
    // The printer prints on the whole sheet (full-page mode).
    bool fullPage = false;
    CmnLength left{2, 10.0};
    CmnLength top{2, 10.0};
    CmnLength right{2, 10.0};
    CmnLength bottom{2, 10.0};
};

// A double spin box for a length; its range, step, decimals and unit suffix
// are set by CmnTransferLength the first time it is filled.
class CCmnMetricWidget : public CCmnDoubleSpinBox
{
    Q_OBJECT
public:
    explicit CCmnMetricWidget(QWidget *parent = nullptr) : CCmnDoubleSpinBox(parent) {}
};

// Exchanges a length with a spin box in the user's measurement unit: filling
// converts the length to that unit (and sets the spin box up for it the first
// time); reading back leaves the length in that unit.
bool CmnTransferLength(QDoubleSpinBox *spinBox, CCmnTransferContext &context, CmnLength &length);

class CCmnPrintMarginsDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CCmnPrintMarginsDialog(const CmnPrintMargins &margins, QWidget *parent = nullptr);

    bool Transfer(CCmnTransferContext &context) override;

    // The dialog's copy; the caller takes it back after an accepted Exec.
    CmnPrintMargins m_margins;

    CCmnCheckBox *UseDefaultCheckBox() const { return m_useDefault; }
    CCmnCheckBox *FullPageCheckBox() const { return m_fullPage; }
    // Left, right, top and bottom, in the order of the rows.
    const QList<CCmnMetricWidget *> &SpinBoxes() const { return m_spinBoxes; }
    const QList<CCmnLabel *> &Labels() const { return m_labels; }

public slots:
    void Slot_stateChanged_CheckBox_UseDefault(int state);
    void Slot_stateChanged_CheckBox_UseFullPage(int state);

private:
    void updateEnabling();

    CCmnCheckBox *m_useDefault;
    CCmnCheckBox *m_fullPage;
    QList<CCmnLabel *> m_labels;
    QList<CCmnMetricWidget *> m_spinBoxes;
};
