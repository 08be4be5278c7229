/*
 * Shows the program's messages and questions, remembers ticked answers and keeps the wait cursor
 * out of the way of open boxes. The functions that can remember first look for a stored answer,
 * then build a CCmnMessageBoxEx, run it through CmnExecMessageBox and read the clicked button to
 * decide what to return and store. The box only refers to its options record, so each function
 * keeps a local copy that is declared before the box and outlives it. The answerer and the wait
 * cursor counts are process-wide state held in function-local statics.
 */
#include "ui/cmnmessagebox.h"

#include "foundation/cmnappdescriptor.h"
#include "ui/cmnsystemsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include <initializer_list>
#include <vector>

namespace {

// An empty function, the initial state, means that boxes run modally.
CmnMessageBoxAnswerer &answerer()
{
    static CmnMessageBoxAnswerer theAnswerer;
    return theAnswerer;
}

QString dontDisplayAgainText()
{
    return QStringLiteral("Don't display this message again");
}

QString dontAskAgainText()
{
    return QStringLiteral("Don't ask next time");
}

// Gives 0 when no button was clicked. Buttons added with a caption and a role have no standard
// value and give 0 too, which is why CmnAskWithButtons compares button pointers instead.
int clickedStandardButton(const QMessageBox &box)
{
    QAbstractButton *clicked = box.clickedButton();
    return clicked ? int(box.standardButton(clicked)) : 0;
}

// Steps shared by the remembering functions: a remembered answer among
// `skipOn` is returned without a box (true); otherwise a box with an id gets
// the function's own check-box text unless the caller gave one.
bool rememberedAnswer(CmnMessageBoxOptions &options, std::initializer_list<int> skipOn, const QString &checkBoxText,
                      int *answer)
{
    // Without an id the options stay as they are, so a check box appears only if the caller
    // supplied its text.
    const int id = options.rememberedAnswerId;
    if (id <= 0)
        return false;
    // A stored answer outside `skipOn` does not count: CmnAskOkCancel, for example, accepts only
    // OK and shows its box for any other stored value.
    const int remembered = CmnGetSystemSettings().DontAskAgainResult(id);
    for (int skip : skipOn) {
        if (remembered == skip) {
            *answer = remembered;
            return true;
        }
    }
    // Has to happen before the box is built, because the constructor decides from this text
    // whether there is a check box at all.
    if (options.checkBoxText.isEmpty())
        options.checkBoxText = checkBoxText;
    return false;
}

// An answer of 0 means no usable button and is not stored. Callers return before this point on a
// cancelled box, so a ticked check box has no effect together with Cancel.
void rememberIfTicked(const CCmnMessageBoxEx &box, int answer)
{
    const int id = box.Options().rememberedAnswerId;
    if (id > 0 && answer != 0 && box.IsDontAskAgainChecked())
        CmnGetSystemSettings().SetDontAskAgainResult(id, answer);
}

void setInformativeText(CCmnMessageBoxEx &box)
{
    if (!box.Options().informativeText.isEmpty())
        box.setInformativeText(box.Options().informativeText);
}

// Clearing the lowest set bit leaves zero only for a single flag. Yes|No is 0x14000 and lies
// within the range, but 0x14000 & 0x13FFF is 0x10000, so it is refused. Zero already fails the
// lower bound.
bool isSingleStandardButton(int value)
{
    return value >= QMessageBox::FirstButton && value <= QMessageBox::LastButton && (value & (value - 1)) == 0;
}

// The wait cursor shows while someone waits and no box is open.
struct WaitCursorState
{
    int waitCount = 0;
    // A count and not a flag, since one box can open another; the cursor comes back only when the
    // last one has closed.
    int suspensionCount = 0;
    bool Showing() const { return waitCount > 0 && suspensionCount == 0; }
};

WaitCursorState &waitCursor()
{
    static WaitCursorState state;
    return state;
}

// Applies a change to the counts and touches Qt's override cursor stack only when visibility
// flips, so there is at most one entry on it. For example, 0 to 1 waits pushes the cursor, 1 to 2
// does nothing, opening a box pops it, closing the box pushes it again, and the step back to 0
// pops it.
void changeWaitCursor(const std::function<void(WaitCursorState &)> &change)
{
    WaitCursorState &state = waitCursor();
    const bool before = state.Showing();
    change(state);
    const bool after = state.Showing();
    // The counts change even without a GUI application; only the cursor calls, which need one, are
    // left out.
    if (before == after || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    if (after)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

CCmnMessageBox::CCmnMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                               QWidget *parent, Qt::WindowFlags flags, const QString &checkBoxText)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
    // An empty text means no check box, and IsDontAskAgainChecked then answers false.
    if (!checkBoxText.isEmpty())
        setCheckBox(new QCheckBox(checkBoxText, this));
}

bool CCmnMessageBox::IsDontAskAgainChecked() const
{
    return checkBox() && checkBox()->isChecked();
}

QString CCmnMessageBox::standardButtonText(StandardButton button) const
{
    if (!isSingleStandardButton(int(button)))
        return QString();
    // A stock button box knows the captions of the platform's theme.
    QDialogButtonBox stock;
    // The cast relies on QMessageBox and QDialogButtonBox using the same numbers for their
    // standard buttons. The button belongs to the local box, so its text is copied out before both
    // are destroyed.
    QPushButton *stockButton = stock.addButton(QDialogButtonBox::StandardButton(int(button)));
    return stockButton ? stockButton->text() : QString();
}

// `m_options` is a reference and not a copy: it binds to the caller's record, which must live as
// long as the box, or to the default `m_ownOptions` when the pointer is null. The check box text
// is read once, here; later changes to the record do not create a check box.
CCmnMessageBoxEx::CCmnMessageBoxEx(Icon icon, const QString &title, const QString &text,
                                   const CmnMessageBoxOptions *options, StandardButtons buttons, QWidget *parent,
                                   Qt::WindowFlags flags)
    : CCmnMessageBox(icon, title.isEmpty() ? CmnGetAppDescriptor().displayName : title, text, buttons, parent, flags,
                     options ? options->checkBoxText : QString()),
      m_options(options ? *options : m_ownOptions)
{
    // Texts are always rich text: an escaped file name without any markup
    // ("Tom &amp; Jerry.ged") must not show its entities.
    setTextFormat(Qt::RichText);
}

void CCmnMessageBoxEx::showEvent(QShowEvent *event)
{
    // The stock box settles its size as it is shown; placing it before would
    // centre a box of another size.
    CCmnMessageBox::showEvent(event);
    m_placement.Restore(this);
}

// Reads modality, position and icon from the box's options, so these take effect here and not in
// the constructor. Callers mostly ignore the returned modal result and ask the box for its clicked
// button.
int CmnExecMessageBox(CCmnMessageBoxEx &box)
{
    const CmnMessageBoxOptions &options = box.Options();
    // Both coordinates have to be zero or more, so (0, 0) is a real position while the default
    // (-1, -1) is none.
    const bool positioned = options.position.x() >= 0 && options.position.y() >= 0;
    // The condition groups as (positioned or bit 0) before the choice is made. A box without a
    // parent has no window to be modal to and keeps its own modality setting.
    if (box.parentWidget())
        box.setWindowModality(positioned || (options.flags & 1) ? Qt::ApplicationModal : Qt::WindowModal);

    // Must be set before the box is shown, because showEvent is what applies it.
    CmnWindowGeometry placement;
    placement.SetAnchor(CmnWindowGeometry::AnchorCentre, options.position);
    box.SetPlacement(placement);

    if (!options.iconPixmap.isNull())
        box.setIconPixmap(options.iconPixmap);

    int result = 0;
    // Lifted before the box appears and paired with the resume below, so the user gets the normal
    // cursor to answer with even in the middle of long work.
    CmnSuspendWaitCursor();
    if (answerer()) {
        box.show();
        // Clicking the real button makes the box record it as after a modal run, so the callers'
        // clickedButton checks work the same on both paths. With a null answer nothing is
        // recorded, and the questions then return Cancel or No.
        if (QAbstractButton *button = answerer()(box))
            button->click();
        box.hide();
        result = box.result();
    } else {
        result = box.exec();
    }
    CmnResumeWaitCursor();
    return result;
}

void CmnShowMessage(int icon, QWidget *parent, const QString &title, const QString &text,
                    const CmnMessageBoxOptions &givenOptions)
{
    // A copy, because rememberedAnswer may fill in the check box text and the caller's record is
    // const.
    CmnMessageBoxOptions options = givenOptions;
    int remembered = 0;
    if (rememberedAnswer(options, {QMessageBox::Ok}, dontDisplayAgainText(), &remembered))
        return;
    CCmnMessageBoxEx box(QMessageBox::Icon(icon), title, text, &options, QMessageBox::Ok, parent);
    setInformativeText(box);
    box.setDefaultButton(QMessageBox::Ok);
    CmnExecMessageBox(box);
    if (clickedStandardButton(box) == QMessageBox::Ok)
        rememberIfTicked(box, QMessageBox::Ok);
}

// A stored OK returns at once without a box. Whichever button is the default for Enter, Escape is
// tied to Cancel.
int CmnAskOkCancel(int icon, bool defaultCancel, QWidget *parent, const QString &title, const QString &text,
                   const CmnMessageBoxOptions &givenOptions)
{
    CmnMessageBoxOptions options = givenOptions;
    int remembered = 0;
    if (rememberedAnswer(options, {QMessageBox::Ok}, dontAskAgainText(), &remembered))
        return remembered;
    CCmnMessageBoxEx box(QMessageBox::Icon(icon), title, text, &options, QMessageBox::Ok | QMessageBox::Cancel,
                         parent);
    setInformativeText(box);
    box.setDefaultButton(defaultCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    CmnExecMessageBox(box);
    // Covers Cancel as well as no click at all; returning here also skips the storing step.
    if (clickedStandardButton(box) != QMessageBox::Ok)
        return QMessageBox::Cancel;
    rememberIfTicked(box, QMessageBox::Ok);
    return QMessageBox::Ok;
}

int CmnAskWithButtons(int icon, QWidget *parent, const QString &title, const QString &text,
                      const CmnMessageBoxOptions &givenOptions, const CmnMessageBoxButton *button1,
                      const CmnMessageBoxButton *button2, const CmnMessageBoxButton *button3,
                      const CmnMessageBoxButton *button4, const CmnMessageBoxButton *button5)
{
    CmnMessageBoxOptions options = givenOptions;
    int remembered = 0;
    if (rememberedAnswer(options, {QMessageBox::Yes, QMessageBox::No}, dontAskAgainText(), &remembered))
        return remembered;
    // Starts without standard buttons. Those added below are known to Qt only by caption and role,
    // so the `added` list is what links each one back to its value.
    CCmnMessageBoxEx box(QMessageBox::Icon(icon), title, text, &options, QMessageBox::NoButton, parent);
    setInformativeText(box);

    struct Added
    {
        QAbstractButton *button;
        const CmnMessageBoxButton *definition;
    };
    std::vector<Added> added;
    for (const CmnMessageBoxButton *definition : {button1, button2, button3, button4, button5}) {
        if (!definition)
            continue;
        // A definition can name just a value and get the platform's caption for it; a value that
        // is no single standard button gives an empty caption here.
        const QString caption = definition->caption.isEmpty()
                                    ? box.standardButtonText(QMessageBox::StandardButton(definition->value))
                                    : definition->caption;
        added.push_back({box.addButton(caption, definition->role), definition});
    }

    QAbstractButton *defaultButton = nullptr;
    QAbstractButton *cancelling = nullptr;
    // Takes the cancelling part only if no button has the value Cancel. With just Yes and No,
    // pressing No therefore returns Cancel and is not stored; with Yes, No and Cancel it returns
    // No.
    QAbstractButton *firstNo = nullptr;
    for (const Added &entry : added) {
        if (!defaultButton && entry.definition->isDefault)
            defaultButton = entry.button;
        if (!cancelling && entry.definition->value == QMessageBox::Cancel)
            cancelling = entry.button;
        if (!firstNo && entry.definition->value == QMessageBox::No)
            firstNo = entry.button;
    }
    // When no definition is marked as default, the first button given becomes it. If several are
    // marked, the loop above has kept the first.
    if (!defaultButton && !added.empty())
        defaultButton = added.front().button;
    if (QPushButton *push = qobject_cast<QPushButton *>(defaultButton))
        box.setDefaultButton(push);
    // Escape goes to a Cancel button; without one the stock box picks its own.
    if (cancelling)
        box.setEscapeButton(cancelling);
    else
        cancelling = firstNo;

    CmnExecMessageBox(box);
    QAbstractButton *clicked = box.clickedButton();
    // No click and the cancelling button are treated alike, and both leave before anything is
    // remembered.
    if (!clicked || clicked == cancelling)
        return QMessageBox::Cancel;
    int result = 0;
    for (const Added &entry : added) {
        if (entry.button == clicked) {
            result = entry.definition->value;
            break;
        }
    }
    rememberIfTicked(box, result);
    return result;
}

int CmnAskYesNoCancel(int icon, int defaultChoice, QWidget *parent, const QString &title, const QString &text,
                      const CmnMessageBoxOptions &givenOptions)
{
    CmnMessageBoxOptions options = givenOptions;
    int remembered = 0;
    if (rememberedAnswer(options, {QMessageBox::Yes, QMessageBox::No}, dontAskAgainText(), &remembered))
        return remembered;
    CCmnMessageBoxEx box(QMessageBox::Icon(icon), title, text, &options,
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    setInformativeText(box);
    box.setDefaultButton(defaultChoice == 0   ? QMessageBox::Yes
                         : defaultChoice == 1 ? QMessageBox::No
                                              : QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    CmnExecMessageBox(box);
    const int result = clickedStandardButton(box);
    // Catches Cancel and the 0 of a box closed without a click, so only Yes and No go on to be
    // remembered.
    if (result != QMessageBox::Yes && result != QMessageBox::No)
        return QMessageBox::Cancel;
    rememberIfTicked(box, result);
    return result;
}

// Skips rememberedAnswer, so the default check box text is not filled in and an id in the options
// has no effect.
int CmnAskYesNo(int icon, bool defaultNo, QWidget *parent, const QString &title, const QString &text,
                const CmnMessageBoxOptions &givenOptions)
{
    const CmnMessageBoxOptions options = givenOptions;
    CCmnMessageBoxEx box(QMessageBox::Icon(icon), title, text, &options, QMessageBox::Yes | QMessageBox::No, parent);
    setInformativeText(box);
    box.setDefaultButton(defaultNo ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    CmnExecMessageBox(box);
    const int result = clickedStandardButton(box);
    return result == QMessageBox::Yes ? result : int(QMessageBox::No);
}

// The count stops at zero, so a surplus release cannot swallow a later request: at 0, a -1 leaves
// 0 and the next +1 shows the cursor.
void CmnWaitCursor(int delta)
{
    changeWaitCursor([delta](WaitCursorState &state) { state.waitCount = qMax(0, state.waitCount + delta); });
}

// Leaves the wait count alone, so work that starts or ends while a box is open is still counted
// and decides what the matching resume shows.
void CmnSuspendWaitCursor()
{
    changeWaitCursor([](WaitCursorState &state) { ++state.suspensionCount; });
}

void CmnResumeWaitCursor()
{
    changeWaitCursor([](WaitCursorState &state) { state.suspensionCount = qMax(0, state.suspensionCount - 1); });
}

// Replaces any earlier answerer and stays in force for the whole process until the next call.
void CmnSetMessageBoxAnswerer(CmnMessageBoxAnswerer newAnswerer)
{
    answerer() = std::move(newAnswerer);
}
