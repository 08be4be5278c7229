#pragma once
// The photo control a dialog can embed: the user picks a picture file, sees
// it, and adjusts brightness, contrast and gamma, mirrors it and turns it by
// quarter turns, each change shown at once. `CCmnPicCtrl` works on widgets
// its owner creates; `CCmnPicForm` is a ready-made form with all of them.
#include "ui/cmnpicture.h"
#include "ui/cmnwidgets.h"

class QAbstractButton;
class QGridLayout;

// The framework's texts for the control.
QString CmnPicClickToSelectText(); // "Click to select\na photo"
QString CmnPicRemovePhotoText();   // "Remove Photo"
QString CmnPicAddPhotoText();      // "Add Photo"
QString CmnPicSelectPhotoText();   // "Select Photo"

// Shows the picture scaled down to fit, or why it could not be loaded, with
// the file name under it; with neither picture nor message, a placeholder.
// A click asks for a picture (SignalClicked).
class CCmnPicPreview : public CCmnFrame
{
    Q_OBJECT
public:
    explicit CCmnPicPreview(QWidget *parent = nullptr);

    void SetPixmap(const QPixmap &pixmap);
    const QPixmap &Pixmap() const { return m_pixmap; }
    void SetMessage(const QString &message);
    const QString &Message() const { return m_message; }
    void SetName(const QString &name);
    const QString &Name() const { return m_name; }
    void SetPlaceholder(const QString &text);
    const QString &Placeholder() const { return m_placeholder; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void SignalClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    QPixmap m_scaled; // m_pixmap at the size last drawn
    QString m_message;
    QString m_name;
    QString m_placeholder;
};

// The widgets a picture control works on. Every one is optional except the
// preview; the select button (and the preview) start Select when clicked.
struct CCmnPicCtrlWidgets
{
    QWidget *parent = nullptr; // parent of the control's file dialog and messages
    CCmnPicPreview *preview = nullptr;
    QAbstractButton *selectButton = nullptr;
    QAbstractButton *removeButton = nullptr;
    QLabel *brightnessLabel = nullptr;
    QSlider *brightnessSlider = nullptr;
    QLabel *contrastLabel = nullptr;
    QSlider *contrastSlider = nullptr;
    QLabel *gammaLabel = nullptr;
    QSlider *gammaSlider = nullptr;
    QCheckBox *flipVertCheckBox = nullptr;
    QCheckBox *flipHorzCheckBox = nullptr;
    QComboBox *rotateComboBox = nullptr;
    QLabel *rotateLabel = nullptr;
};

class CCmnPicCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    // Edits the picture in place; the caption titles the file dialog and the
    // warning. Connects the widgets' signals to its slots; it does not fill
    // the widgets: the owner calls UpdatePreview and UpdateControls.
    CCmnPicCtrl(const CCmnPicCtrlWidgets &widgets, CCmnPicture *picture, const QString &caption,
                QObject *parent = nullptr);

    // Loads the picture and shows it (or its message) with its file name;
    // Remove is enabled exactly when there is a picture.
    void UpdatePreview();
    // Loads the picture and sets the adjustment widgets to its values,
    // enabled exactly when there is a picture.
    void UpdateControls();

    CCmnPicture *Picture() const { return m_picture; }
    const QString &Caption() const { return m_caption; }
    const CCmnPicCtrlWidgets &Widgets() const { return m_widgets; }

protected slots:
    void Slot_clicked_Select();
    void Slot_clicked_Remove();
    void Slot_valueChanged_Brightness(int nValue);
    void Slot_valueChanged_Contrast(int nValue);
    void Slot_valueChanged_Gamma(int nValue);
    void Slot_stateChanged_CheckBox_FlipVert(int nState);
    void Slot_stateChanged_CheckBox_FlipHorz(int nState);
    void Slot_currentIndexChanged_Rotate(int nItem);

private:
    void FlagChanged(bool *flag, const QCheckBox *checkBox);

    CCmnPicCtrlWidgets m_widgets;
    CCmnPicture *m_picture;
    QString m_caption;
};

// A form with every widget of the control: the preview with Select and
// Remove under it, and beside them three labelled sliders, two mirror boxes
// and the quarter-turn list.
class CCmnPicForm : public CCmnWidget
{
    Q_OBJECT
public:
    // Edits the picture in place and shows it at once. An empty caption
    // becomes "Select Photo".
    explicit CCmnPicForm(CCmnPicture *picture, QWidget *parent = nullptr, const QString &caption = QString());

    // Shows the picture again after its owner changed it.
    void Refresh();

    CCmnPicCtrl *Ctrl() const { return m_ctrl; }
    CCmnPicPreview *Preview() const { return m_preview; }
    CCmnPushButton *SelectButton() const { return m_selectButton; }
    CCmnPushButton *RemoveButton() const { return m_removeButton; }
    CCmnLabel *BrightnessLabel() const { return m_brightnessLabel; }
    CCmnSlider *BrightnessSlider() const { return m_brightnessSlider; }
    CCmnLabel *ContrastLabel() const { return m_contrastLabel; }
    CCmnSlider *ContrastSlider() const { return m_contrastSlider; }
    CCmnLabel *GammaLabel() const { return m_gammaLabel; }
    CCmnSlider *GammaSlider() const { return m_gammaSlider; }
    CCmnCheckBox *FlipVertCheckBox() const { return m_flipVertCheckBox; }
    CCmnCheckBox *FlipHorzCheckBox() const { return m_flipHorzCheckBox; }
    CCmnLabel *RotateLabel() const { return m_rotateLabel; }
    CCmnComboBox *RotateComboBox() const { return m_rotateComboBox; }

private:
    CCmnSlider *AddSliderRow(QGridLayout *grid, int row, const QString &text, int minimum, int maximum,
                             CCmnLabel **label);

    CCmnPicPreview *m_preview;
    CCmnPushButton *m_selectButton;
    CCmnPushButton *m_removeButton;
    CCmnLabel *m_brightnessLabel = nullptr;
    CCmnSlider *m_brightnessSlider;
    CCmnLabel *m_contrastLabel = nullptr;
    CCmnSlider *m_contrastSlider;
    CCmnLabel *m_gammaLabel = nullptr;
    CCmnSlider *m_gammaSlider;
    CCmnCheckBox *m_flipVertCheckBox;
    CCmnCheckBox *m_flipHorzCheckBox;
    CCmnLabel *m_rotateLabel;
    CCmnComboBox *m_rotateComboBox;
    CCmnPicCtrl *m_ctrl;
};
