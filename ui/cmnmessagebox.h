#pragma once
// The framework's message boxes: every user message and yes/no question goes
// through these functions. A box given a remembered-answer id offers a check
// box; a ticked answer is kept in the system settings and returned later
// without showing anything.
#include "ui/cmnwidgets.h"

#include <QMessageBox>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <functional>

class QCheckBox;

struct CmnMessageBoxOptions
{
    int flags = 0; // bit 0: application modal
    QString informativeText;
    int rememberedAnswerId = 0; // 0 or less: nothing is remembered
    QString checkBoxText;       // empty: the function's own text
    QPoint position{-1, -1};    // both >= 0: centred there, application modal
    QPixmap iconPixmap;
};

// A stock message box with an optional check box under its text.
class CCmnMessageBox : public QMessageBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    CCmnMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                   QWidget *parent, Qt::WindowFlags flags, const QString &checkBoxText = QString());

    bool IsDontAskAgainChecked() const;
};

// A message box built from an options record; an empty title becomes the
// product name.
class CCmnMessageBoxEx : public CCmnMessageBox
{
    Q_OBJECT
public:
    CCmnMessageBoxEx(Icon icon, const QString &title, const QString &text, const CmnMessageBoxOptions *options,
                     StandardButtons buttons, QWidget *parent,
                     Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    const CmnMessageBoxOptions &Options() const { return m_options; }

private:
    CmnMessageBoxOptions m_ownOptions;
    const CmnMessageBoxOptions &m_options;
};

// Runs a built box modally (placement, modality, icon) and gives the modal result.
int CmnExecMessageBox(CCmnMessageBoxEx &box);

// OK only; with a remembered-answer id, a ticked "Don't display this message
// again" silences later calls with that id.
void CmnShowMessage(int icon, QWidget *parent, const QString &title, const QString &text,
                    const CmnMessageBoxOptions &options = CmnMessageBoxOptions());
// Yes and No; default choice 0 = Yes, otherwise No. Never remembers.
int CmnAskYesNo(int icon, int defaultChoice, QWidget *parent, const QString &title, const QString &text,
                const CmnMessageBoxOptions &options = CmnMessageBoxOptions());
// Yes, No and Cancel; default choice 0 Yes, 1 No, otherwise Cancel. A ticked
// Yes or No is remembered under the options' id.
int CmnAskYesNoCancel(int icon, int defaultChoice, QWidget *parent, const QString &title, const QString &text,
                      const CmnMessageBoxOptions &options = CmnMessageBoxOptions());

// Test seam: while set, boxes are not run modally; the answerer gets the built
// box (it may tick its check box) and returns the button to click, or null to
// close the box without a button. An empty function restores modal boxes.
using CmnMessageBoxAnswerer = std::function<QAbstractButton *(QMessageBox &box)>;
void CmnSetMessageBoxAnswerer(CmnMessageBoxAnswerer answerer = CmnMessageBoxAnswerer());
