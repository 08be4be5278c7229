#pragma once
// Two-way exchange between settings values and the controls that edit them.
// A dialog's, tab's or panel's Transfer is a list of calls on one context,
// one per control: a load pass (direction 0) fills the controls, a store pass
// (direction 1) reads them back and checks them. The first call that fails
// has already focused its control, brought its tab page or stack row to the
// front and shown one warning; the caller returns false at once, so the
// dialog stays open.
//
// A control the user did not touch gives back the value it was loaded with,
// exactly, even where the control cannot show that value (more decimals than
// a spin box has, a combo box without a row for it): opening a dialog and
// pressing OK never changes a setting. The one exception is a number beyond
// a spin box's range, which is shown and given back clamped to that range.
#include <QChar>
#include <QString>

class CCmnColorButton;
class CCmnDate;
class CCmnDialogEx;
class CCmnPixmapButton;
class CCmnTabDialog;
class QAbstractButton;
class QAbstractSlider;
class QCheckBox;
class QColor;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QWidget;

class CCmnTransferContext
{
public:
    enum Direction : unsigned char { Load = 0, Store = 1 };

    // Flag bits of the transfer calls.
    enum Flag {
        Required = 0x1,          // an empty (for numbers: unreadable) entry fails
        ByData = 0x2,            // a combo box's value is its current item's user data
        Trim = 0x4,              // the entered text is trimmed first
        EscapeLineFeed = 0x8,    // a line feed is shown and typed as \n
        EscapeReturn = 0x10,     // a carriage return is shown and typed as \r
        EscapeTab = 0x20,        // a tab is shown and typed as \t
        Optional = 0x40,         // no check fails for this control
        ExistingFile = 0x80,     // the text must name an existing file
        SelectAll = 0x200,       // all text is selected after loading
        CheckMinimum = 0x400,    // the minimum is checked even when not below the maximum
        CheckMaximum = 0x800,    // the maximum is checked even when not above the minimum
        ExistingFolder = 0x1000, // the text must name an existing folder
        NativeSeparators = 0x2000 // a path is shown with the platform's separators
    };

    explicit CCmnTransferContext(int direction);
    CCmnTransferContext(int direction, CCmnDialogEx *dialog);
    CCmnTransferContext(int direction, CCmnTabDialog *tabDialog, QWidget *tabPage);

    bool IsLoading() const { return direction == Load; }
    bool IsStoring() const { return direction != Load; }

    bool TransferCheckBox(bool &value, QAbstractButton *button);
    bool TransferGroupBox(bool &value, QGroupBox *group);
    // True: the second button is the checked one.
    bool TransferRadioPair(bool &value, QAbstractButton *first, QAbstractButton *second);
    template <class Word>
    bool TransferCheckBoxFlag(Word &flags, Word bit, QAbstractButton *button);
    // Partially checked: the bit is set in the indeterminate word.
    template <class Word>
    bool TransferTriStateFlag(Word &setWord, Word &indeterminateWord, Word bit, QCheckBox *box);
    bool TransferSpinBox(int &value, QSpinBox *spinBox);
    bool TransferSlider(int &value, QAbstractSlider *slider);
    // Decimals of 0 or more are given to the spin box before it is loaded.
    bool TransferDoubleSpinBox(double &value, QDoubleSpinBox *spinBox, int decimals = -1);
    // The spin box's whole text, suffix included, its number always written
    // with a decimal point (the text goes into CSS).
    bool TransferDoubleSpinBoxText(QString &value, QDoubleSpinBox *spinBox);
    // By index, or by item data with ByData.
    bool TransferComboBox(int &value, QComboBox *combo, int flags = 0);
    bool TransferComboBoxText(QString &value, QComboBox *combo, int flags = 0, const QString &label = QString());
    // An enumerated value through TransferComboBox; written only on success.
    template <class Enum>
    bool TransferComboBoxEnum(Enum &value, QComboBox *combo, int flags = 0);
    bool TransferChar(QChar &value, QLineEdit *edit, int flags = 0, const QString &label = QString());
    bool TransferLineEdit(QString &value, QLineEdit *edit, int flags = 0, const QString &label = QString());
    bool TransferInt(int &value, QLineEdit *edit, int flags, int defaultValue, int minimum, int maximum,
                     const QString &label = QString());
    bool TransferReal(double &value, QLineEdit *edit, int flags, double defaultValue, double minimum,
                      double maximum, const QString &label = QString(), int decimals = -1);
    // An empty input format means the user's input date format.
    bool TransferDate(CCmnDate &value, QLineEdit *edit, int flags = 0, const QString &inputFormat = QString(),
                      const QString &label = QString());

    // The button's colour; loading goes through the button's value setter.
    bool TransferColorButton(QColor &value, CCmnColorButton *button);
    // The colour as its "#rrggbb" text; empty for none.
    bool TransferColorButtonName(QString &value, CCmnColorButton *button);
    // The button's picture file name; loading goes through its value setter,
    // and a name outside the button's list comes back as it was.
    bool TransferPixmapButton(QString &value, CCmnPixmapButton *button);

    // "<p>" + text + "</p>", then the note as its own paragraph. The text is
    // the "box" text with the label put in for %1, or the "here" text when
    // there is no label or no "box" text.
    static QString ComposeMessage(const QString &hereText, const QString &boxText, const QString &label,
                                  const QString &note);
    // Brings the control to the user (tab page, stack row, focus) and shows
    // one warning; always false.
    bool Fail(const QString &hereText, const QString &boxText, const QString &label, const QString &note,
              QWidget *control);
    // As Fail, with all text of the line edit selected first.
    bool FailLineEdit(const QString &hereText, const QString &boxText, const QString &label, const QString &note,
                      QLineEdit *edit);
    // Brings the control to the user and asks whether to go on anyway; true
    // only for Yes.
    bool AskContinue(const QString &hereText, const QString &boxText, const QString &label, const QString &note,
                     QWidget *control);
    bool AskContinueLineEdit(const QString &hereText, const QString &boxText, const QString &label,
                             const QString &note, QLineEdit *edit);

    unsigned char direction = Load;
    // No check fails while set.
    bool lenient = false;
    // Where a message goes: the message parent, else the dialog, else the
    // panel host, else the tab dialog.
    QWidget *messageParent = nullptr;
    CCmnDialogEx *dialog = nullptr;
    // A failure brings this page of the tab dialog to the front.
    CCmnTabDialog *tabDialog = nullptr;
    QWidget *tabPage = nullptr;
    QWidget *panelHost = nullptr;
    // A failure makes this row of the stack list current (set by the stack
    // panel before each element's transfer).
    QListWidget *stackList = nullptr;
    int stackRow = -1;

private:
    // No check fails for a control with these flags in this pass.
    bool Relaxed(int flags) const;
    QWidget *MessageParent() const;
    void BringToFront(QWidget *control);
};

// An enumerated value exchanged with a combo box by item data.
template <class Enum>
bool CmnTransferComboBoxEnumByData(CCmnTransferContext &context, Enum &value, QComboBox *combo,
                                   const QString &label = QString())
{
    Q_UNUSED(label);
    return context.TransferComboBoxEnum(value, combo, CCmnTransferContext::ByData);
}

// Template bodies; QAbstractButton and QCheckBox are needed for them.
#include <QCheckBox>

template <class Word>
bool CCmnTransferContext::TransferCheckBoxFlag(Word &flags, Word bit, QAbstractButton *button)
{
    if (IsLoading())
        button->setChecked((flags & bit) != 0);
    else if (button->isChecked())
        flags |= bit;
    else
        flags &= ~bit;
    return true;
}

template <class Word>
bool CCmnTransferContext::TransferTriStateFlag(Word &setWord, Word &indeterminateWord, Word bit, QCheckBox *box)
{
    if (IsLoading()) {
        box->setCheckState((indeterminateWord & bit) ? Qt::PartiallyChecked
                           : (setWord & bit)         ? Qt::Checked
                                                     : Qt::Unchecked);
        return true;
    }
    const Qt::CheckState state = box->checkState();
    if (state == Qt::PartiallyChecked) {
        indeterminateWord |= bit;
        return true;
    }
    indeterminateWord &= ~bit;
    if (state == Qt::Checked)
        setWord |= bit;
    else
        setWord &= ~bit;
    return true;
}

template <class Enum>
bool CCmnTransferContext::TransferComboBoxEnum(Enum &value, QComboBox *combo, int flags)
{
    int number = int(value);
    if (!TransferComboBox(number, combo, flags))
        return false;
    value = Enum(number);
    return true;
}
