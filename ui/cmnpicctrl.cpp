/*
 * Lets the user pick a photo and adjust it. The form builds the widgets, the preview paints the
 * result, and the control stands between the widgets and a CCmnPicture, which holds the path and
 * settings. A user action runs a slot that changes the picture, and UpdatePreview then loads and
 * shows it. When the control itself fills the widgets it blocks its slots, or each value set would
 * come back as a user change. The control uses the picture without a null check, so there must be
 * one for as long as the control is in use.
 */
#include "ui/cmnpicctrl.h"

#include "foundation/cmnfilehelpers.h"
#include "foundation/cmnhtml.h"
#include "foundation/cmntextfile.h"
#include "ui/cmnfiledialog.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>
#include <QVBoxLayout>

QString CmnPicClickToSelectText()
{
    return QStringLiteral("Click to select\na photo");
}

QString CmnPicRemovePhotoText()
{
    return QStringLiteral("Remove Photo");
}

QString CmnPicAddPhotoText()
{
    return QStringLiteral("Add Photo");
}

QString CmnPicSelectPhotoText()
{
    return QStringLiteral("Select Photo");
}

namespace {

const char *const lastPicFolderName = "CmnLastPicFolder";

// This helper and the two below skip null widgets, so a page may leave out controls it does not
// want.
void setEnabled(QWidget *widget, bool enabled)
{
    if (widget)
        widget->setEnabled(enabled);
}

// setValue() emits valueChanged when the value differs, so the caller has to hold a slot blocker.
void setSlider(QSlider *slider, int value, bool enabled)
{
    if (!slider)
        return;
    slider->setValue(value);
    slider->setEnabled(enabled);
}

void setCheckBox(QCheckBox *checkBox, bool checked, bool enabled)
{
    if (!checkBox)
        return;
    checkBox->setChecked(checked);
    checkBox->setEnabled(enabled);
}

} // namespace

// ---------------------------------------------------------------- preview

CCmnPicPreview::CCmnPicPreview(QWidget *parent) : CCmnFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CCmnPicPreview::SetPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    // paintEvent compares the cached copy by size alone, so without this a new photo of the same
    // size would still show the old one.
    m_scaled = QPixmap();
    update();
}

void CCmnPicPreview::SetMessage(const QString &message)
{
    m_message = message;
    update();
}

void CCmnPicPreview::SetName(const QString &name)
{
    m_name = name;
    update();
}

void CCmnPicPreview::SetPlaceholder(const QString &text)
{
    m_placeholder = text;
    update();
}

QSize CCmnPicPreview::sizeHint() const
{
    // Follows the font: with an average character width of 7 the preview asks for 196 by 196
    // pixels, and for at least 112 by 112.
    const int side = fontMetrics().averageCharWidth() * 28;
    return QSize(side, side);
}

QSize CCmnPicPreview::minimumSizeHint() const
{
    const int side = fontMetrics().averageCharWidth() * 16;
    return QSize(side, side);
}

void CCmnPicPreview::paintEvent(QPaintEvent *event)
{
    CCmnFrame::paintEvent(event);
    QPainter painter(this);
    const int margin = fontMetrics().averageCharWidth();
    QRect area = contentsRect().adjusted(margin, margin, -margin, -margin);
    if (area.isEmpty())
        return;

    // The name takes one text line at the bottom. bottom() is the last row inside the rectangle,
    // hence the + 1: with a bottom of 99 and a font height of 16 the name fills rows 84 to 99.
    // With a margin of 7 the photo area then ends at row 81.
    if (!m_name.isEmpty()) {
        QRect nameRect = area;
        nameRect.setTop(area.bottom() - fontMetrics().height() + 1);
        area.setBottom(nameRect.top() - margin / 2);
        painter.setPen(palette().color(QPalette::WindowText));
        const QString shown = fontMetrics().elidedText(m_name, Qt::ElideMiddle, nameRect.width());
        painter.drawText(nameRect, Qt::AlignCenter, shown);
    }
    // Taking off the name line can use up a small preview, so the area is tested again.
    if (area.isEmpty())
        return;

    if (!m_pixmap.isNull()) {
        // Shrunk to fit, never enlarged; scaled once per size, since a photo
        // may be far larger than the preview.
        QSize size = m_pixmap.size();
        // A photo of 4000 by 3000 in an area of 200 by 200 becomes 200 by 150; one of 100 by 80
        // stays as it is.
        if (size.width() > area.width() || size.height() > area.height())
            size.scale(area.size(), Qt::KeepAspectRatio);
        // The size already has the right proportions, so the ratio is ignored here: the copy gets
        // exactly this size and the next paint finds it in the cache. A photo that fits is used
        // without scaling.
        if (m_scaled.size() != size)
            m_scaled = size == m_pixmap.size() ? m_pixmap
                                               : m_pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QRect target(QPoint(0, 0), m_scaled.size());
        target.moveCenter(area.center());
        painter.drawPixmap(target, m_scaled);
        return;
    }

    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A message from the picture goes before the placeholder, which is drawn in the disabled
    // colour as a hint.
    if (!m_message.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(area), m_message, option);
    } else if (!m_placeholder.isEmpty()) {
        painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
        painter.drawText(QRectF(area), m_placeholder, option);
    }
}

void CCmnPicPreview::mouseReleaseEvent(QMouseEvent *event)
{
    // The button must be released inside the preview, so dragging off it before letting go cancels
    // the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit SignalClicked();
    CCmnFrame::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- control

CCmnPicCtrl::CCmnPicCtrl(const CCmnPicCtrlWidgets &widgets, CCmnPicture *picture, const QString &caption,
                         QObject *parent)
    : CCmnCtrl(parent), m_widgets(widgets), m_picture(picture), m_caption(caption)
{
    // Each widget may be missing, so each is tested before connecting. The preview and the select
    // button share a slot, so clicking either opens the file dialog.
    const CCmnPicCtrlWidgets &w = m_widgets;
    if (w.preview)
        connect(w.preview, &CCmnPicPreview::SignalClicked, this, &CCmnPicCtrl::Slot_clicked_Select);
    if (w.selectButton)
        connect(w.selectButton, &QAbstractButton::clicked, this, &CCmnPicCtrl::Slot_clicked_Select);
    if (w.removeButton)
        connect(w.removeButton, &QAbstractButton::clicked, this, &CCmnPicCtrl::Slot_clicked_Remove);
    if (w.brightnessSlider)
        connect(w.brightnessSlider, &QSlider::valueChanged, this, &CCmnPicCtrl::Slot_valueChanged_Brightness);
    if (w.contrastSlider)
        connect(w.contrastSlider, &QSlider::valueChanged, this, &CCmnPicCtrl::Slot_valueChanged_Contrast);
    if (w.gammaSlider)
        connect(w.gammaSlider, &QSlider::valueChanged, this, &CCmnPicCtrl::Slot_valueChanged_Gamma);
    if (w.flipVertCheckBox)
        connect(w.flipVertCheckBox, &QCheckBox::stateChanged, this, &CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipVert);
    if (w.flipHorzCheckBox)
        connect(w.flipHorzCheckBox, &QCheckBox::stateChanged, this, &CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipHorz);
    if (w.rotateComboBox)
        connect(w.rotateComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnPicCtrl::Slot_currentIndexChanged_Rotate);
}

void CCmnPicCtrl::UpdatePreview()
{
    // Comes first because pixmap and message are read right below, and FlagChanged, for one,
    // leaves both empty.
    m_picture->Load();
    if (m_widgets.preview) {
        m_widgets.preview->SetPixmap(m_picture->pixmap);
        m_widgets.preview->SetMessage(m_picture->message);
        // A path that is no file path gives an empty name, and the preview then leaves its name
        // line out.
        m_widgets.preview->SetName(CmnIsFilePath(m_picture->path) ? QFileInfo(m_picture->path).fileName()
                                                                  : QString());
    }
    // Depends on the pixmap and not on the path, so a picture that has only a message cannot be
    // removed with this button.
    setEnabled(m_widgets.removeButton, !m_picture->pixmap.isNull());
}

void CCmnPicCtrl::UpdateControls()
{
    m_picture->Load();
    const bool enabled = !m_picture->pixmap.isNull();
    // Filling the widgets is no user change.
    CCmnSlotBlocker blocker(this);
    setEnabled(m_widgets.brightnessLabel, enabled);
    setEnabled(m_widgets.contrastLabel, enabled);
    setEnabled(m_widgets.gammaLabel, enabled);
    setEnabled(m_widgets.rotateLabel, enabled);
    setSlider(m_widgets.brightnessSlider, m_picture->brightness, enabled);
    setSlider(m_widgets.contrastSlider, m_picture->contrast, enabled);
    setSlider(m_widgets.gammaSlider, m_picture->gamma, enabled);
    setCheckBox(m_widgets.flipVertCheckBox, m_picture->flipVertical, enabled);
    setCheckBox(m_widgets.flipHorzCheckBox, m_picture->flipHorizontal, enabled);
    if (m_widgets.rotateComboBox) {
        // The rotation doubles as the row number: 1 selects "90° right" and 3 selects "90° left".
        m_widgets.rotateComboBox->setCurrentIndex(m_picture->rotation);
        m_widgets.rotateComboBox->setEnabled(enabled);
    }
}

void CCmnPicCtrl::Slot_clicked_Select()
{
    if (SlotsBlocked())
        return;
    QString folder = CmnGetSystemSettings().NamedString(QLatin1String(lastPicFolderName));
    if (folder.isEmpty())
        folder = CmnDefaultDocumentsFolder();
    const QString chosen = CmnChooseOpenFileName(m_widgets.parent, m_caption, folder, CmnImageReadFilter());
    // Empty when the user cancels; the present photo stays.
    if (chosen.isEmpty())
        return;
    const CmnMappedPath mapped = CmnMapStoredPath(chosen);
    const QFileInfo info(mapped.localPath);
    // A path that is no existing file ends here without a message.
    if (!info.isFile())
        return;
    // Stored before the image is read, so the next dialog opens in this folder even if the file
    // turns out to be unreadable.
    CmnGetSystemSettings().SetNamedString(QLatin1String(lastPicFolderName), info.absolutePath());

    QFile file(mapped.localPath);
    // A trial read, whose result is only tested for null. A file that cannot be opened and one
    // that is no image end in the same message, and the picture is still untouched at that point.
    const QImage image =
        file.open(QIODevice::ReadOnly) ? QImage::fromData(file.readAll()) : QImage();
    if (image.isNull()) {
        // The box shows rich text; the path is the user's own, shown as typed.
        CmnShowMessage(QMessageBox::Warning, m_widgets.parent, m_caption,
                       CmnHtmlEscape(mapped.DisplayText(QStringLiteral("Failed to load"))));
        return;
    }

    CCmnSlotBlocker blocker(this);
    // The picture gets the path as chosen; the mapped one served for the checks and the trial read
    // above.
    m_picture->SetPath(chosen);
    UpdatePreview();
    UpdateControls();
}

void CCmnPicCtrl::Slot_clicked_Remove()
{
    if (SlotsBlocked())
        return;
    // Stays in force to the end of the function, so putting the widgets back to what the picture
    // holds after Reset() does not run the change slots.
    CCmnSlotBlocker blocker(this);
    m_picture->Reset();
    UpdatePreview();
    UpdateControls();
}

// As in the other slider slots, only the preview is renewed, since the slider already shows its
// new value.
void CCmnPicCtrl::Slot_valueChanged_Brightness(int nValue)
{
    if (SlotsBlocked())
        return;
    m_picture->SetBrightness(nValue);
    UpdatePreview();
}

void CCmnPicCtrl::Slot_valueChanged_Contrast(int nValue)
{
    if (SlotsBlocked())
        return;
    m_picture->SetContrast(nValue);
    UpdatePreview();
}

void CCmnPicCtrl::Slot_valueChanged_Gamma(int nValue)
{
    if (SlotsBlocked())
        return;
    m_picture->SetGamma(nValue);
    UpdatePreview();
}

// Writes straight into the picture's flag through the pointer, with a missing check box counting
// as not checked. It is shared by both mirror slots, which ignore the state number they receive.
void CCmnPicCtrl::FlagChanged(bool *flag, const QCheckBox *checkBox)
{
    if (SlotsBlocked())
        return;
    const bool checked = checkBox && checkBox->isChecked();
    if (checked != *flag) {
        *flag = checked;
        // No setter of the picture is called for a flag, so the outdated pixmap and message are
        // dropped here, before UpdatePreview calls Load().
        m_picture->pixmap = QPixmap();
        m_picture->message.clear();
    }
    UpdatePreview();
}

void CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipVert(int)
{
    FlagChanged(&m_picture->flipVertical, m_widgets.flipVertCheckBox);
}

void CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipHorz(int)
{
    FlagChanged(&m_picture->flipHorizontal, m_widgets.flipHorzCheckBox);
}

void CCmnPicCtrl::Slot_currentIndexChanged_Rotate(int)
{
    if (SlotsBlocked())
        return;
    // The row is the number of clockwise quarter turns, so "90° left" is stored as 3. Without a
    // combo box the rotation is 0.
    m_picture->SetRotation(m_widgets.rotateComboBox ? m_widgets.rotateComboBox->currentIndex() : 0);
    UpdatePreview();
}

// ---------------------------------------------------------------- form

CCmnPicForm::CCmnPicForm(CCmnPicture *picture, QWidget *parent, const QString &caption) : CCmnWidget(parent)
{
    m_preview = new CCmnPicPreview(this);
    m_preview->SetPlaceholder(CmnPicClickToSelectText());
    m_selectButton = new CCmnPushButton(CmnPicAddPhotoText(), this);
    m_removeButton = new CCmnPushButton(CmnPicRemovePhotoText(), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_selectButton);
    buttons->addWidget(m_removeButton);
    auto *left = new QVBoxLayout;
    left->addWidget(m_preview, 1);
    left->addLayout(buttons);

    auto *grid = new QGridLayout;
    m_brightnessSlider = AddSliderRow(grid, 0, QStringLiteral("Brightness:"), CCmnPicture::MinBrightness,
                                      CCmnPicture::MaxBrightness, &m_brightnessLabel);
    m_contrastSlider = AddSliderRow(grid, 1, QStringLiteral("Contrast:"), CCmnPicture::MinContrast,
                                    CCmnPicture::MaxContrast, &m_contrastLabel);
    m_gammaSlider = AddSliderRow(grid, 2, QStringLiteral("Gamma:"), CCmnPicture::MinGamma, CCmnPicture::MaxGamma,
                                 &m_gammaLabel);
    m_flipHorzCheckBox = new CCmnCheckBox(QStringLiteral("Mirror horizontally"), this);
    m_flipVertCheckBox = new CCmnCheckBox(QStringLiteral("Mirror vertically"), this);
    grid->addWidget(m_flipHorzCheckBox, 3, 0, 1, 2);
    grid->addWidget(m_flipVertCheckBox, 4, 0, 1, 2);
    m_rotateLabel = new CCmnLabel(QStringLiteral("Rotate:"), this);
    m_rotateComboBox = new CCmnComboBox(this);
    // One row per quarter turn clockwise, in order.
    m_rotateComboBox->addItems({QStringLiteral("None"), QStringLiteral("90\u00b0 right"), QStringLiteral("180\u00b0"),
                                QStringLiteral("90\u00b0 left")});
    m_rotateLabel->setBuddy(m_rotateComboBox);
    grid->addWidget(m_rotateLabel, 5, 0);
    grid->addWidget(m_rotateComboBox, 5, 1, Qt::AlignLeft);
    // Row 6 is empty and takes the spare height, which keeps the rows above together at the top;
    // column 1 takes the spare width for the sliders.
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 1);
    layout->addLayout(grid, 1);

    // Filled in completely before the control is made, because its constructor connects just the
    // widgets it finds set.
    CCmnPicCtrlWidgets widgets;
    widgets.parent = this;
    widgets.preview = m_preview;
    widgets.selectButton = m_selectButton;
    widgets.removeButton = m_removeButton;
    widgets.brightnessLabel = m_brightnessLabel;
    widgets.brightnessSlider = m_brightnessSlider;
    widgets.contrastLabel = m_contrastLabel;
    widgets.contrastSlider = m_contrastSlider;
    widgets.gammaLabel = m_gammaLabel;
    widgets.gammaSlider = m_gammaSlider;
    widgets.flipVertCheckBox = m_flipVertCheckBox;
    widgets.flipHorzCheckBox = m_flipHorzCheckBox;
    widgets.rotateComboBox = m_rotateComboBox;
    widgets.rotateLabel = m_rotateLabel;
    // The control is a child of the form and is deleted with it. Without a caption its dialogs are
    // titled "Select Photo".
    m_ctrl = new CCmnPicCtrl(widgets, picture, caption.isEmpty() ? CmnPicSelectPhotoText() : caption, this);
    Refresh();
}

// Returns the slider and hands the label back through the last parameter, which must not be null.
CCmnSlider *CCmnPicForm::AddSliderRow(QGridLayout *grid, int row, const QString &text, int minimum, int maximum,
                                      CCmnLabel **label)
{
    *label = new CCmnLabel(text, this);
    auto *slider = new CCmnSlider(Qt::Horizontal, this);
    // Has to come before a value is set, because a slider limits values to its range: under Qt's
    // default of 0 to 99, a value of 120 would become 99.
    slider->setRange(minimum, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    (*label)->setBuddy(slider);
    grid->addWidget(*label, row, 0);
    grid->addWidget(slider, row, 1);
    return slider;
}

// Needs the control, so the constructor calls it last. Call it again after changing the picture
// from outside the form, as nothing here watches the picture for changes.
void CCmnPicForm::Refresh()
{
    m_ctrl->UpdatePreview();
    m_ctrl->UpdateControls();
}
