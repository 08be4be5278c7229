#pragma once
// Asks for the size and quality of a drawing saved as an image: width and
// height in a chosen unit with an optional locked aspect ratio, the
// resolution in dots per inch, and the quality the image writer uses.
#include "ui/cmndialog.h"

class CCmnComboBox;
class CCmnLabel;
class CCmnLineEdit;
class CCmnSlider;

enum {
    eCmnImageParamsQuality = 1,     // the quality slider and its text
    eCmnImageParamsFixedUnits = 2,  // the units cannot be changed
    eCmnImageParamsFixedAspect = 4, // the aspect-ratio lock cannot be changed
    eCmnImageParamsPdf = 16         // titled for a PDF file
};

// The unit codes of the dialog, as QPrinter::Unit numbers them.
enum { CmnImageUnitMillimeter = 0, CmnImageUnitPoint = 1, CmnImageUnitInch = 2, CmnImageUnitPixel = 6 };

// A length converted from one image unit to another through inches; pixels
// count `dotsPerInch` to the inch.
double CmnConvertImageLength(int targetUnit, double value, int sourceUnit, int dotsPerInch);

class CCmnSaveImageParamsDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CCmnSaveImageParamsDialog(int flags, QWidget *parent = nullptr);

    // Fills in what the caller left unset, then runs; the caller reads the
    // parameters after a result of 1.
    int Exec() override;
    bool Transfer(CCmnTransferContext &context) override;

    int m_flags;
    bool m_lockAspectRatio = true;
    double m_aspectRatio = 1.0; // width / height
    double m_width = -1.0;      // in m_unit; 0.001 or less: not set
    double m_height = -1.0;
    int m_unit = CmnImageUnitPixel;
    int m_resolution = 300; // dots per inch
    int m_quality = 75;     // 0 to 100
    // The unit the width and height fields are written in.
    int m_previousUnit = CmnImageUnitPixel;

    CCmnLineEdit *WidthEdit() const { return m_widthEdit; }
    CCmnLineEdit *HeightEdit() const { return m_heightEdit; }
    CCmnLineEdit *ResolutionEdit() const { return m_resolutionEdit; }
    CCmnComboBox *WidthUnitCombo() const { return m_widthUnits; }
    CCmnComboBox *HeightUnitCombo() const { return m_heightUnits; }
    CCmnCheckBox *LockCheckBox() const { return m_lockCheckBox; }
    CCmnLabel *ResolutionText() const { return m_resolutionText; }
    CCmnSlider *QualitySlider() const { return m_slider; }
    CCmnLabel *QualityText() const { return m_qualityText; }

public slots:
    void Slot_currentIndexChanged_WidthUnits(int index);
    void Slot_currentIndexChanged_HeightUnits(int index);
    void Slot_stateChanged_CheckBox_LockAspectRatio(int state);
    void Slot_textChanged_Width(const QString &text);
    void Slot_textChanged_Height(const QString &text);
    void Slot_textChanged_Resolution(const QString &text);
    void Slot_valueChanged_Slider(int value);

private:
    void normalise();
    void heightFromWidth();
    void widthFromHeight();
    void convertToCurrentUnit(bool force);
    void updateResolutionText();
    void updateQualityText();

    CCmnLabel *m_widthLabel;
    CCmnLabel *m_heightLabel;
    CCmnLabel *m_resolutionLabel;
    CCmnLineEdit *m_widthEdit;
    CCmnComboBox *m_widthUnits;
    CCmnCheckBox *m_lockCheckBox;
    CCmnLineEdit *m_heightEdit;
    CCmnComboBox *m_heightUnits;
    CCmnLineEdit *m_resolutionEdit;
    CCmnLabel *m_resolutionText;
    CCmnSlider *m_slider = nullptr;
    CCmnLabel *m_qualityText = nullptr;
};
