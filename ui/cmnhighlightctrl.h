#pragma once
// Editors of a text highlight (bold, italic, underline, text colour, hatched
// background, a small picture beside the text): a sample that shows a text
// in a highlight, the dialog that edits every part of one, and a combo-box
// control that picks a preset or opens the dialog for a custom highlight.
#include "foundation/cmnhighlight.h"
#include "ui/cmndialog.h"
#include "ui/cmnwidgets.h"

class CCmnColorButton;
class CCmnPixmapButton;
class QGridLayout;

// Dialog flags: what the dialog leaves out, and how the sample is drawn.
enum {
    CmnHighlightDecorationFirst = 0x1, // the picture before the text, else after it
    CmnHighlightNoDecoration = 0x2,
    CmnHighlightNoHatch = 0x4, // neither hatch style nor hatch colour
    CmnHighlightNoTextColor = 0x8,
    CmnHighlightNoTextStyle = 0x10,
    CmnHighlightNoSample = 0x20,
};

// A framed text drawn in a highlight: hatched background, styled and
// coloured text, the picture before or after it, the whole centred.
class CCmnHighlightSampleWidget : public CCmnFrame
{
    Q_OBJECT
public:
    CCmnHighlightSampleWidget(bool decorationFirst, const QString &text, QWidget *parent = nullptr,
                              Qt::WindowFlags flags = Qt::WindowFlags());

    // Repaints only when the highlight differs from the one shown.
    void SetHighlight(const CCmnHighlight &highlight);
    const CCmnHighlight &Highlight() const { return m_highlight; }
    const QString &Text() const { return m_text; }
    bool DecorationFirst() const { return m_decorationFirst; }

    // Room for the text half again as wide and a small icon, in the
    // widget's own font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_decorationFirst;
    QString m_text;
    CCmnHighlight m_highlight;
};

// "Highlighting": every part of one highlight, each row left out by its
// flag, and a sample that follows the controls as they change.
class CCmnHighlightDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    // An empty sample text is "Sample".
    CCmnHighlightDialog(int flags, const QString &sampleText, QWidget *parent = nullptr);

    // The highlight edited; set it before Exec, read it after OK.
    CCmnHighlight m_highlight;

    int Flags() const { return m_flags; }
    // Each control is null when its row is left out (or before Exec built
    // the dialog).
    CCmnCheckBox *BoldBox() const { return m_bold; }
    CCmnCheckBox *ItalicBox() const { return m_italic; }
    CCmnCheckBox *UnderlineBox() const { return m_underline; }
    CCmnColorButton *TextColorButton() const { return m_textColor; }
    CCmnComboBox *HatchStyleCombo() const { return m_hatchStyle; }
    CCmnColorButton *HatchColorButton() const { return m_hatchColor; }
    QLabel *HatchColorLabel() const { return m_hatchColorLabel; }
    CCmnPixmapButton *DecorationButton() const { return m_decoration; }
    CCmnHighlightSampleWidget *SampleWidget() const { return m_sample; }

    void AddControls(QBoxLayout *layout) override;
    bool Transfer(CCmnTransferContext &context) override;

public slots:
    void Slot_stateChanged_CheckBox_Bold(int state);
    void Slot_stateChanged_CheckBox_Italic(int state);
    void Slot_stateChanged_CheckBox_Underline(int state);
    void Slot_valueChanged_ColorButton_TextColor(const QColor &color);
    void Slot_currentIndexChanged_ComboBox_HatchStyle(int index);
    void Slot_valueChanged_ColorButton_HatchColor(const QColor &color);
    void Slot_valueChanged_PixmapButton_Decoration(const QString &fileName);

private:
    // The edited highlight with the parts of the present controls as they
    // stand now.
    CCmnHighlight ShownHighlight() const;
    void UpdateSample();
    void EnableHatchColor(int hatchStyle);

    int m_flags;
    QString m_sampleText;
    QLabel *m_textStyleLabel = nullptr;
    CCmnCheckBox *m_bold = nullptr;
    CCmnCheckBox *m_italic = nullptr;
    CCmnCheckBox *m_underline = nullptr;
    QLabel *m_textColorLabel = nullptr;
    CCmnColorButton *m_textColor = nullptr;
    QLabel *m_hatchStyleLabel = nullptr;
    CCmnComboBox *m_hatchStyle = nullptr;
    QLabel *m_hatchColorLabel = nullptr;
    CCmnColorButton *m_hatchColor = nullptr;
    QLabel *m_decorationLabel = nullptr;
    CCmnPixmapButton *m_decoration = nullptr;
    CCmnHighlightSampleWidget *m_sample = nullptr;
};

// Picks a highlight with a combo box: rows 0 to 6 are the presets "None",
// "Bold", "Italic", "Underline", "Red", "Green" and "Blue"; any other row
// opens the highlight dialog on the current highlight. An editable combo box
// then shows the highlight's preset name ("Custom" for any other), and the
// sample, when there is one, shows the highlight.
class CCmnHighlightCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    // Fills the combo box with the presets and "Custom..." when it is empty.
    // The dialog gets the flags, the sample text and the dialog parent.
    CCmnHighlightCtrl(CCmnComboBox *combo, CCmnHighlightSampleWidget *sample, int dialogFlags,
                      const QString &sampleText, QWidget *dialogParent, QObject *parent = nullptr);

    const CCmnHighlight &Highlight() const { return m_highlight; }
    // Shows the highlight in the combo box and the sample.
    void SetHighlight(const CCmnHighlight &highlight);

    CCmnComboBox *ComboBox() const { return m_combo; }
    CCmnHighlightSampleWidget *SampleWidget() const { return m_sample; }

public slots:
    void Slot_activated_ComboBox(int index);

private:
    void ShowHighlight();

    int m_dialogFlags;
    QString m_sampleText;
    QWidget *m_dialogParent;
    CCmnComboBox *m_combo;
    CCmnHighlightSampleWidget *m_sample;
    CCmnHighlight m_highlight;
};
