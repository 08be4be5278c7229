/*
 * Runs a dialog in which width, height and unit stay in step while the user types. Exec()
 * completes the parameters, Transfer() moves them between members and widgets, and the slots work
 * on the field texts, leaving the size members alone. m_previousUnit names the unit those texts
 * are in, so it has to change together with them. One slot setting another field would start a
 * chain of updates; each slot therefore returns while slots are blocked and blocks them while it
 * works.
 */
#include "ui/cmnsaveimageparams.h"

#include "foundation/cmntext.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QIntValidator>

#include <memory>

namespace {

// The smallest dimension that counts as set.
const double unsetLimit = 0.001;

// Brings a length to inches, the common step of the conversions. A resolution below 1 counts as 1,
// which keeps the division by it defined, and a unit without its own case is taken as inches.
double inchesFrom(double value, int unit, int dotsPerInch)
{
    switch (unit) {
    case CmnImageUnitMillimeter:
        return value / 25.4;
    case CmnImageUnitPoint:
        return value / 72.0;
    case CmnImageUnitPixel:
        return value / (dotsPerInch >= 1 ? dotsPerInch : 1);
    default:
        return value;
    }
}

// Whole pixels, rounded; kept within int so typed nonsense stays harmless.
int wholePixels(double value)
{
    // Adding 0.5 before the cut to int rounds values from zero up: 682.67 becomes 683.17 and then
    // 683. The limits of 2.0e9 lie within int's range of about 2.147e9.
    return int(qBound(-2.0e9, value + 0.5, 2.0e9));
}

// Pixels as whole numbers, the other units with three decimals.
QString lengthText(double value, int unit)
{
    if (unit == CmnImageUnitPixel)
        return CmnIntToText(wholePixels(value));
    return CmnDoubleToText(value, 3);
}

double fieldValue(const QLineEdit *edit, bool *ok = nullptr)
{
    bool read = false;
    const double value = edit->text().trimmed().toDouble(&read);
    if (ok)
        *ok = read;
    return read ? value : 0.0;
}

} // namespace

// For example 1024 pixels at 300 dpi are 1024 / 300 = 3.4133 inches, and times 25.4 that makes
// 86.699 millimetres.
double CmnConvertImageLength(int targetUnit, double value, int sourceUnit, int dotsPerInch)
{
    const double inches = inchesFrom(value, sourceUnit, dotsPerInch);
    switch (targetUnit) {
    case CmnImageUnitMillimeter:
        return inches * 25.4;
    case CmnImageUnitPoint:
        return inches * 72.0;
    case CmnImageUnitPixel:
        return inches * dotsPerInch;
    default:
        return inches;
    }
}

CCmnSaveImageParamsDialog::CCmnSaveImageParamsDialog(int flags, QWidget *parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags), m_flags(flags)
{
    setWindowTitle((flags & eCmnImageParamsPdf) ? QStringLiteral("PDF File Parameters")
                                                : QStringLiteral("Image File Parameters"));

    auto makeField = [this] {
        auto *edit = new CCmnLineEdit;
        edit->SetMinChars(8);
        edit->SetMaxChars(8);
        return edit;
    };
    auto makeUnits = [] {
        auto *combo = new CCmnComboBox;
        // The item data carries the unit code, so the order of the list is free and the codes may
        // have gaps.
        combo->addItem(QStringLiteral("Pixels"), int(CmnImageUnitPixel));
        combo->addItem(QStringLiteral("Points"), int(CmnImageUnitPoint));
        combo->addItem(QStringLiteral("Millimeters"), int(CmnImageUnitMillimeter));
        combo->addItem(QStringLiteral("Inches"), int(CmnImageUnitInch));
        return combo;
    };

    m_widthEdit = makeField();
    m_heightEdit = makeField();
    m_resolutionEdit = makeField();
    auto *sizeValidator = new QDoubleValidator(10.0, 10000.0, 2, this);
    m_widthEdit->setValidator(sizeValidator);
    m_heightEdit->setValidator(sizeValidator);
    m_resolutionEdit->setValidator(new QIntValidator(72, 1200, this));
    m_widthUnits = makeUnits();
    m_heightUnits = makeUnits();
    m_lockCheckBox = new CCmnCheckBox(QStringLiteral("Lock aspect ratio"));
    m_resolutionText = new CCmnLabel(QStringLiteral("dpi"));

    m_widthLabel = new CCmnLabel(QStringLiteral("Width:"));
    m_widthLabel->setBuddy(m_widthEdit);
    m_heightLabel = new CCmnLabel(QStringLiteral("Height:"));
    m_heightLabel->setBuddy(m_heightEdit);
    m_resolutionLabel = new CCmnLabel(QStringLiteral("Resolution:"));
    m_resolutionLabel->setBuddy(m_resolutionEdit);

    const int boxFlags = CmnLayoutHorizontal | CmnLayoutAddStretch;
    auto *grid = new QGridLayout;
    grid->addWidget(m_widthLabel, 0, 0);
    grid->addLayout(CmnCreateBoxLayout(boxFlags, {m_widthEdit, m_widthUnits, m_lockCheckBox}), 0, 1);
    grid->addWidget(m_heightLabel, 1, 0);
    grid->addLayout(CmnCreateBoxLayout(boxFlags, {m_heightEdit, m_heightUnits}), 1, 1);
    grid->addWidget(m_resolutionLabel, 2, 0);
    grid->addLayout(CmnCreateBoxLayout(boxFlags, {m_resolutionEdit, m_resolutionText}), 2, 1);
    // Without this flag m_slider and m_qualityText stay null, and the code that uses them later
    // tests m_slider.
    if (flags & eCmnImageParamsQuality) {
        m_slider = new CCmnSlider(Qt::Horizontal);
        m_slider->setRange(0, 100);
        m_slider->setPageStep(25);
        m_slider->setSingleStep(5);
        auto *qualityLabel = new CCmnLabel(QStringLiteral("Quality:"));
        qualityLabel->setBuddy(m_slider);
        m_qualityText = new CCmnLabel;
        grid->addWidget(qualityLabel, 3, 0);
        grid->addWidget(m_slider, 3, 1);
        grid->addWidget(m_qualityText, 4, 1);
    }
    MainLayout()->addLayout(grid);

    if (flags & eCmnImageParamsFixedUnits) {
        m_widthUnits->setEnabled(false);
        m_heightUnits->setEnabled(false);
    }
    if (flags & eCmnImageParamsFixedAspect)
        m_lockCheckBox->setEnabled(false);

    // Connected last, so filling the combos and building the fields does not reach the slots.
    connect(m_widthEdit, &QLineEdit::textChanged, this, &CCmnSaveImageParamsDialog::Slot_textChanged_Width);
    connect(m_heightEdit, &QLineEdit::textChanged, this, &CCmnSaveImageParamsDialog::Slot_textChanged_Height);
    connect(m_resolutionEdit, &QLineEdit::textChanged, this, &CCmnSaveImageParamsDialog::Slot_textChanged_Resolution);
    connect(m_widthUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnSaveImageParamsDialog::Slot_currentIndexChanged_WidthUnits);
    connect(m_heightUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnSaveImageParamsDialog::Slot_currentIndexChanged_HeightUnits);
    connect(m_lockCheckBox, &QCheckBox::stateChanged, this,
            &CCmnSaveImageParamsDialog::Slot_stateChanged_CheckBox_LockAspectRatio);
    if (m_slider)
        connect(m_slider, &QSlider::valueChanged, this, &CCmnSaveImageParamsDialog::Slot_valueChanged_Slider);
}

int CCmnSaveImageParamsDialog::Exec()
{
    // The loading pass of Transfer() needs both dimensions and m_previousUnit set, so this goes
    // first.
    normalise();
    return CCmnDialogEx::Exec();
}

// Completes a size from whatever is set. A missing side follows from the other through the ratio
// when locked, else it is made equal. With both sides set, a lock keeps the width and recomputes
// the height, while without it the ratio is taken from the sides. A width of 1024 with a locked
// ratio of 1.5 gives a height of 682.67.
void CCmnSaveImageParamsDialog::normalise()
{
    // A ratio that cannot be divided by is no ratio at all.
    if (m_aspectRatio <= unsetLimit)
        m_aspectRatio = 1.0;
    const bool widthSet = m_width > unsetLimit;
    const bool heightSet = m_height > unsetLimit;
    // With no size at all the caller's unit and ratio are replaced too, since 1024 by 768 is meant
    // in pixels.
    if (!widthSet && !heightSet) {
        m_width = 1024.0;
        m_height = 768.0;
        m_unit = CmnImageUnitPixel;
        m_aspectRatio = 1024.0 / 768.0;
    } else if (!heightSet) {
        if (m_lockAspectRatio) {
            m_height = m_width / m_aspectRatio;
        } else {
            m_height = m_width;
            m_aspectRatio = 1.0;
        }
    } else if (!widthSet) {
        if (m_lockAspectRatio) {
            m_width = m_height * m_aspectRatio;
        } else {
            m_width = m_height;
            m_aspectRatio = 1.0;
        }
    } else if (m_lockAspectRatio) {
        m_height = m_width / m_aspectRatio;
    } else {
        m_aspectRatio = m_width / (m_height < 1.0 ? 1.0 : m_height);
    }
    // The branches above may have set a new ratio, for instance 0.01 / 100 = 0.0001, that is too
    // small to divide by later.
    if (m_aspectRatio <= unsetLimit)
        m_aspectRatio = 1.0;
    m_previousUnit = m_unit;
}

bool CCmnSaveImageParamsDialog::Transfer(CCmnTransferContext &context)
{
    // Filling the fields must not set off the slots that keep them in step.
    std::unique_ptr<CCmnSlotBlocker> blocker;
    // Held through a pointer so that the blocking, once begun, lasts to the end of the function,
    // the base class's transfer included.
    if (context.IsLoading())
        blocker = std::make_unique<CCmnSlotBlocker>(this);

    if (!context.TransferCheckBox(m_lockAspectRatio, m_lockCheckBox))
        return false;
    if (!context.TransferReal(m_width, m_widthEdit, CCmnTransferContext::Required, m_width, 1.0, 10000.0,
                              m_widthLabel->text(), -1))
        return false;
    int unit = m_unit;
    if (!context.TransferComboBox(unit, m_widthUnits, CCmnTransferContext::ByData))
        return false;
    m_unit = unit;
    if (!context.TransferReal(m_height, m_heightEdit, CCmnTransferContext::Required, m_height, 1.0, 10000.0,
                              m_heightLabel->text(), -1))
        return false;
    if (!context.TransferInt(m_resolution, m_resolutionEdit, CCmnTransferContext::Required, m_resolution, 72, 1200,
                             m_resolutionLabel->text()))
        return false;
    if (m_slider && !context.TransferSlider(m_quality, m_slider))
        return false;
    if (context.IsLoading()) {
        // There is one unit for both sides; the height's combo mirrors the width's and is not
        // transferred itself.
        m_heightUnits->setCurrentIndex(m_widthUnits->currentIndex());
        updateResolutionText();
        updateQualityText();
        // Forced, because the unit has not changed since normalise() and the call would otherwise
        // return at once. It rewrites both texts in the format of the unit, so 682.667 pixels
        // become 683.
        convertToCurrentUnit(true);
    }
    return CCmnDialogEx::Transfer(context);
}

// The caller has to block the slots, or setText() would reach Slot_textChanged_Height and change
// the width in turn. A width that cannot be read leaves the height as it is, so clearing the field
// to retype it does not wipe the height.
void CCmnSaveImageParamsDialog::heightFromWidth()
{
    bool ok = false;
    const double width = fieldValue(m_widthEdit, &ok);
    if (!ok)
        return;
    m_heightEdit->setText(lengthText(width / m_aspectRatio, CmnComboCurrentData(m_widthUnits)));
}

void CCmnSaveImageParamsDialog::widthFromHeight()
{
    bool ok = false;
    const double height = fieldValue(m_heightEdit, &ok);
    if (!ok)
        return;
    m_widthEdit->setText(lengthText(m_aspectRatio * height, CmnComboCurrentData(m_widthUnits)));
}

void CCmnSaveImageParamsDialog::convertToCurrentUnit(bool force)
{
    const int unit = CmnComboCurrentData(m_widthUnits);
    if (!force && unit == m_previousUnit)
        return;
    bool ok = false;
    int dotsPerInch = m_resolutionEdit->text().toInt(&ok, 10);
    if (!ok)
        dotsPerInch = 0;
    const double width = CmnConvertImageLength(unit, fieldValue(m_widthEdit), m_previousUnit, dotsPerInch);
    // A locked height comes from the unrounded new width, so repeated unit changes do not pull the
    // sides away from the ratio. A forced call converts the height on its own.
    const double height = (force || !m_lockCheckBox->isChecked())
                              ? CmnConvertImageLength(unit, fieldValue(m_heightEdit), m_previousUnit, dotsPerInch)
                              : width / m_aspectRatio;
    m_widthEdit->setText(lengthText(width, unit));
    m_heightEdit->setText(lengthText(height, unit));
    // Changed after the conversions, which still need the old unit.
    m_previousUnit = unit;
    updateResolutionText();
}

void CCmnSaveImageParamsDialog::updateResolutionText()
{
    const int unit = CmnComboCurrentData(m_widthUnits);
    if (unit == CmnImageUnitPixel) {
        m_resolutionText->setText(QStringLiteral("dpi"));
        return;
    }
    bool ok = false;
    int dotsPerInch = m_resolutionEdit->text().toInt(&ok, 10);
    if (!ok)
        dotsPerInch = 0;
    // The unit is not pixels here, so the last argument has no effect; 8.5 by 11 inches at 300 dpi
    // give 2550 by 3300.
    const int width = wholePixels(dotsPerInch * inchesFrom(fieldValue(m_widthEdit), unit, dotsPerInch));
    const int height = wholePixels(dotsPerInch * inchesFrom(fieldValue(m_heightEdit), unit, dotsPerInch));
    m_resolutionText->setText(
        QStringLiteral("dpi (%1 x %2 pixels)").arg(CmnFormatThousands(width), CmnFormatThousands(height)));
}

void CCmnSaveImageParamsDialog::updateQualityText()
{
    if (!m_slider)
        return;
    const int quality = m_slider->value();
    if (quality == 0)
        m_qualityText->setText(QStringLiteral("Minimum image quality (smallest file size)"));
    else if (quality == 100)
        m_qualityText->setText(QStringLiteral("Maximum image quality (largest file size)"));
    else if (quality == 75)
        m_qualityText->setText(QStringLiteral("Default image quality"));
    else
        m_qualityText->setText(QStringLiteral("%1% image quality").arg(quality));
}

void CCmnSaveImageParamsDialog::Slot_currentIndexChanged_WidthUnits(int index)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // The conversion reads the width's combo alone, so both combos are brought to one index; the
    // blocker keeps this from calling the other slot.
    m_heightUnits->setCurrentIndex(index);
    convertToCurrentUnit(false);
}

void CCmnSaveImageParamsDialog::Slot_currentIndexChanged_HeightUnits(int index)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    m_widthUnits->setCurrentIndex(index);
    convertToCurrentUnit(false);
}

void CCmnSaveImageParamsDialog::Slot_stateChanged_CheckBox_LockAspectRatio(int state)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // Ticking the lock brings back m_aspectRatio rather than the ratio of the sizes now typed; the
    // width stays and the height gives way. Unticking changes no field.
    if (state == Qt::Checked) {
        heightFromWidth();
        updateResolutionText();
    }
}

void CCmnSaveImageParamsDialog::Slot_textChanged_Width(const QString &)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    if (m_lockCheckBox->isChecked())
        heightFromWidth();
    updateResolutionText();
}

void CCmnSaveImageParamsDialog::Slot_textChanged_Height(const QString &)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    if (m_lockCheckBox->isChecked())
        widthFromHeight();
    updateResolutionText();
}

void CCmnSaveImageParamsDialog::Slot_textChanged_Resolution(const QString &)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // A new resolution leaves the typed sizes alone; what changes is the pixel count they amount
    // to.
    updateResolutionText();
}

void CCmnSaveImageParamsDialog::Slot_valueChanged_Slider(int)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    updateQualityText();
}
