#pragma once
// The framework's message boxes: every user message and question goes through
// these functions. A box given a remembered-answer id offers a check box; a
// ticked answer is kept in the system settings and returned later without
// showing anything. Texts are rich text: callers escape what comes from a file.
//
// The same place holds the process-wide wait cursor, which every box lifts
// while it is open.
#include "ui/cmnwidgets.h"
#include "ui/cmnwindowgeometry.h"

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
    QPixmap iconPixmap;         // not null: replaces the standard icon
};

// One caller-defined button of CmnAskWithButtons.
struct CmnMessageBoxButton
{
    QString caption; // empty: the standard caption of the value
    int value = 0;   // the standard button returned when it is pressed
    QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
    bool isDefault = false;
};

// A stock message box with an optional check box under its text.
class CCmnMessageBox : public QMessageBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    CCmnMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                   QWidget *parent, Qt::WindowFlags flags, const QString &checkBoxText = QString());

    bool IsDontAskAgainChecked() const;
    // The caption a stock button of that standard value shows; empty for a
    // value that is no single standard button.
    QString standardButtonText(StandardButton button) const;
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

    // Where the box goes when it is shown, once it has taken its final size.
    void SetPlacement(const CmnWindowGeometry &placement) { m_placement = placement; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    CmnMessageBoxOptions m_ownOptions;
    const CmnMessageBoxOptions &m_options;
    CmnWindowGeometry m_placement;
};

// Runs a built box modally (modality, placement, icon, wait cursor lifted)
// and gives the modal result.
int CmnExecMessageBox(CCmnMessageBoxEx &box);

// OK only; with a remembered-answer id, a ticked "Don't display this message
// again" silences later calls with that id.
void CmnShowMessage(int icon, QWidget *parent, const QString &title, const QString &text,
                    const CmnMessageBoxOptions &options = CmnMessageBoxOptions());
// OK and Cancel; Escape or closing gives Cancel. Only a ticked OK is
// remembered, and only a remembered OK skips the box.
int CmnAskOkCancel(int icon, bool defaultCancel, QWidget *parent, const QString &title, const QString &text,
                   const CmnMessageBoxOptions &options = CmnMessageBoxOptions());
// The caller's buttons (absent ones left out) in argument order. The first
// Cancel-valued button, else the first No-valued one, cancels: it gives
// Cancel and is never remembered. Any other ticked answer is remembered; a
// remembered Yes or No skips the box.
int CmnAskWithButtons(int icon, QWidget *parent, const QString &title, const QString &text,
                      const CmnMessageBoxOptions &options, const CmnMessageBoxButton *button1,
                      const CmnMessageBoxButton *button2 = nullptr, const CmnMessageBoxButton *button3 = nullptr,
                      const CmnMessageBoxButton *button4 = nullptr, const CmnMessageBoxButton *button5 = nullptr);
// Yes, No and Cancel; default choice 0 Yes, 1 No, otherwise Cancel. A ticked
// Yes or No is remembered under the options' id.
int CmnAskYesNoCancel(int icon, int defaultChoice, QWidget *parent, const QString &title, const QString &text,
                      const CmnMessageBoxOptions &options = CmnMessageBoxOptions());
// Yes and No; Escape or closing gives No. Never reads or writes a remembered
// answer; shows a check box only when the options carry its text.
int CmnAskYesNo(int icon, bool defaultNo, QWidget *parent, const QString &title, const QString &text,
                const CmnMessageBoxOptions &options = CmnMessageBoxOptions());

// Long work brackets itself with CmnWaitCursor(+1) and (-1): the wait cursor
// shows while the count is above zero and no box is open. An unmatched -1
// never takes the count below zero.
void CmnWaitCursor(int delta);
// The wait cursor for the life of a scope, whichever way it is left.
class CCmnWaitCursorScope
{
public:
    CCmnWaitCursorScope() { CmnWaitCursor(+1); }
    ~CCmnWaitCursorScope() { CmnWaitCursor(-1); }
    CCmnWaitCursorScope(const CCmnWaitCursorScope &) = delete;
    CCmnWaitCursorScope &operator=(const CCmnWaitCursorScope &) = delete;
};
// A modal box opens: the normal cursor until the matching resume.
void CmnSuspendWaitCursor();
void CmnResumeWaitCursor();

// Test seam: while set, boxes are shown but not run modally; the answerer gets
// the shown box (it may tick its check box or press keys on it) and returns
// the button to click, or null to click none. An empty function restores
// modal boxes.
using CmnMessageBoxAnswerer = std::function<QAbstractButton *(QMessageBox &box)>;
void CmnSetMessageBoxAnswerer(CmnMessageBoxAnswerer answerer = CmnMessageBoxAnswerer());
