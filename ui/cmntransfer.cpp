/*
 * Copies values between settings variables and Qt widgets, the context's direction deciding which
 * way each call goes. Where a widget may not show its value exactly, the load branch keeps the
 * value and the shown state in a dynamic property on the widget, and the store branch hands that
 * value back while the shown state is the same. A load must therefore come before the store on the
 * same widget, though the two passes may use different contexts. Rejected entries go through the
 * failure or question helpers, which first lead the user to the widget and then compose the
 * message, and whose result becomes the result of the transfer.
 */
#include "ui/cmntransfer.h"

#include "foundation/cmndate.h"
#include "foundation/cmndateparse.h"
#include "foundation/cmnhtml.h"
#include "foundation/cmntext.h"
#include "ui/cmncolorpopup.h"
#include "ui/cmndialog.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnpixmappopup.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmntabdialog.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include <cmath>
#include <limits>

namespace {

// What a control was loaded with, and what it showed right after: the value
// and the control's shown state as text.
const char *const loadedProperty = "_cmn_transfer_loaded";

// The pair lives on the widget because the context that stores need not be the one that loaded. A
// widget holds just one pair: another load replaces it, so one widget cannot serve two remembered
// values at a time.
void rememberLoad(QObject *control, const QVariant &loaded, const QString &shown)
{
    control->setProperty(loadedProperty, QVariantList{loaded, shown});
}

// The value the control was loaded with, when it still shows what it showed
// then: the user did not touch it, so the setting stays as it was.
bool untouched(const QObject *control, const QString &shownNow, QVariant *loaded)
{
    // A widget that was never loaded has no such property; the list is then empty and the widget
    // counts as touched, so its current state is read.
    const QVariantList pair = control->property(loadedProperty).toList();
    if (pair.size() != 2 || pair.at(1).toString() != shownNow)
        return false;
    *loaded = pair.at(0);
    // Only the shown state is compared, not whether an edit took place: a value changed and then
    // changed back also counts as untouched. The output is written only on this path.
    return true;
}

// 17 significant digits are enough to tell any two different doubles apart, so equal texts mean
// equal numbers.
QString exactText(double value)
{
    return QString::number(value, 'g', 17);
}

// Puts the value in for %1 and turns "%%1" into "%1", which the label fills
// later: "Minimum value %1 expected in the '%%1' box" gives
// "Minimum value 5 expected in the '%1' box".
QString fillPlaceholder(const QString &text, const QString &value)
{
    // One pass over the text, never looking at what it has inserted: a value that itself contains
    // %1 stays as it is. Each pass turns a doubled percent sign into a single one, which is why a
    // text filled twice needs %%1 for its second value.
    QString result;
    result.reserve(text.size() + value.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if (next == QLatin1Char('%')) {
                result += QLatin1Char('%');
                ++i;
                continue;
            }
            if (next == QLatin1Char('1')) {
                result += value;
                ++i;
                continue;
            }
        }
        // A percent sign followed by anything else, or standing last, is copied unchanged.
        result += c;
    }
    return result;
}

// A label as the user reads it: without its mnemonic mark, escaped for the
// rich-text message box.
QString plainLabel(const QString &label)
{
    // A doubled ampersand stands for a real one and a single one is dropped: "Save && &Quit"
    // becomes "Save & Quit" before the escaping. Escaping has to come last, since it puts in
    // ampersands of its own.
    QString plain;
    for (int i = 0; i < label.size(); ++i) {
        if (label.at(i) == QLatin1Char('&')) {
            if (i + 1 < label.size() && label.at(i + 1) == QLatin1Char('&')) {
                plain += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        plain += label.at(i);
    }
    return CmnHtmlEscape(plain);
}

QString lineEditText(const QLineEdit *edit, int flags)
{
    QString text = edit->text();
    if (flags & CCmnTransferContext::Trim)
        text = text.trimmed();
    return text;
}

void selectAllWhenAsked(QLineEdit *edit, int flags)
{
    if (flags & CCmnTransferContext::SelectAll)
        edit->selectAll();
}

// What a colour button shows, to tell whether the user changed it.
QString colorShown(const CCmnColorButton *button)
{
    const QColor color = button->Color();
    // An invalid QColor would be named like black, so no colour gets an empty text to keep the two
    // apart. The alpha is part of the name, so a change of opacity alone counts as a change.
    return color.isValid() ? color.name(QColor::HexArgb) : QString();
}

} // namespace

CCmnTransferContext::CCmnTransferContext(int theDirection) : direction((unsigned char)theDirection)
{
}

CCmnTransferContext::CCmnTransferContext(int theDirection, CCmnDialogEx *theDialog)
    : direction((unsigned char)theDirection), dialog(theDialog)
{
}

CCmnTransferContext::CCmnTransferContext(int theDirection, CCmnTabDialog *theTabDialog, QWidget *theTabPage)
    : direction((unsigned char)theDirection), tabDialog(theTabDialog), tabPage(theTabPage)
{
}

// Optional wins over Required: with both set, no check fails.
bool CCmnTransferContext::Relaxed(int flags) const
{
    return lenient || (flags & Optional);
}

// The result is null when none of the four is set, so callers have to cope with a message that has
// no parent.
QWidget *CCmnTransferContext::MessageParent() const
{
    if (messageParent)
        return messageParent;
    if (dialog)
        return dialog;
    if (panelHost)
        return panelHost;
    return tabDialog;
}

void CCmnTransferContext::BringToFront(QWidget *control)
{
    // The page and the row come first: a control on a hidden page cannot
    // take the focus, and switching pages moves the focus away from it.
    if (tabDialog && tabPage)
        tabDialog->SetCurrentPage(tabPage);
    // A row of -1 means there is no stack element. The upper bound matters as well, because an
    // index outside the list would leave it without a current row.
    if (stackList && stackRow >= 0 && stackRow < stackList->count())
        stackList->setCurrentRow(stackRow);
    if (control)
        control->setFocus(Qt::OtherFocusReason);
}

// Only the label is escaped here. The other texts go in as rich text, so a caller that puts user
// input into them has to escape it first.
QString CCmnTransferContext::ComposeMessage(const QString &hereText, const QString &boxText, const QString &label,
                                            const QString &note)
{
    QString message = QStringLiteral("<p>");
    // An empty box text selects the here text even when there is a label; the path questions in
    // TransferLineEdit depend on this.
    if (label.isEmpty() || boxText.isEmpty())
        message += hereText;
    else
        message += fillPlaceholder(boxText, plainLabel(label));
    message += QStringLiteral("</p>");
    // A note that already starts with a paragraph tag is taken as it is, so it does not end up in
    // a nested paragraph.
    if (!note.isEmpty())
        message += note.startsWith(QLatin1String("<p>")) ? note : QStringLiteral("<p>") + note + QStringLiteral("</p>");
    return message;
}

bool CCmnTransferContext::Fail(const QString &hereText, const QString &boxText, const QString &label,
                               const QString &note, QWidget *control)
{
    // Done before the message appears, so the user sees the control in question behind the box.
    BringToFront(control);
    CmnShowMessage(QMessageBox::Warning, MessageParent(), QString(), ComposeMessage(hereText, boxText, label, note));
    return false;
}

bool CCmnTransferContext::FailLineEdit(const QString &hereText, const QString &boxText, const QString &label,
                                       const QString &note, QLineEdit *edit)
{
    BringToFront(edit);
    // Selected before the message is shown, so that typing afterwards replaces the rejected entry.
    edit->selectAll();
    return Fail(hereText, boxText, label, note, edit);
}

// The answer becomes the result of the transfer: Yes lets the pass go on with the questioned
// value, anything else stops it like a failed check, but without a further warning.
bool CCmnTransferContext::AskContinue(const QString &hereText, const QString &boxText, const QString &label,
                                      const QString &note, QWidget *control)
{
    BringToFront(control);
    QWidget *parent = MessageParent();
    const QString question = ComposeMessage(hereText, boxText, label, note) +
                             QStringLiteral("<p>Do you wish to continue anyway?</p>");
    // The parent may be null; the title is then empty.
    return CmnAskYesNo(QMessageBox::Question, true, parent, parent ? parent->window()->windowTitle() : QString(),
                       question) == QMessageBox::Yes;
}

bool CCmnTransferContext::AskContinueLineEdit(const QString &hereText, const QString &boxText, const QString &label,
                                              const QString &note, QLineEdit *edit)
{
    BringToFront(edit);
    edit->selectAll();
    return AskContinue(hereText, boxText, label, note, edit);
}

// A two-state button shows its value exactly, so there is nothing to remember for the store pass.
bool CCmnTransferContext::TransferCheckBox(bool &value, QAbstractButton *button)
{
    if (IsLoading())
        button->setChecked(value);
    else
        value = button->isChecked();
    return true;
}

bool CCmnTransferContext::TransferGroupBox(bool &value, QGroupBox *group)
{
    if (IsLoading())
        group->setChecked(value);
    else
        value = group->isChecked();
    return true;
}

bool CCmnTransferContext::TransferRadioPair(bool &value, QAbstractButton *first, QAbstractButton *second)
{
    if (IsStoring()) {
        // Only the second button is read, so a pair with neither button checked gives false.
        value = second->isChecked();
        return true;
    }
    // The checked one first: an exclusive button cannot be unchecked alone.
    QAbstractButton *on = value ? second : first;
    QAbstractButton *off = value ? first : second;
    on->setChecked(true);
    // For an exclusive pair the line before has already unchecked this one; the call matters when
    // the buttons are not exclusive.
    off->setChecked(false);
    return true;
}

// With a range of 1 to 10, a setting of 25 is shown as 10, and 10 is also what gets remembered, so
// storing gives 10 even if the user changes nothing.
bool CCmnTransferContext::TransferSpinBox(int &value, QSpinBox *spinBox)
{
    if (IsLoading()) {
        spinBox->setValue(value);
        // A number beyond the range comes back as the box shows it, clamped.
        rememberLoad(spinBox, spinBox->value(), QString::number(spinBox->value()));
        return true;
    }
    QVariant loaded;
    value = untouched(spinBox, QString::number(spinBox->value()), &loaded) ? loaded.toInt() : spinBox->value();
    return true;
}

bool CCmnTransferContext::TransferSlider(int &value, QAbstractSlider *slider)
{
    if (IsLoading()) {
        slider->setValue(value);
        // Unlike in TransferSpinBox, the original value is remembered, not the clamped one: 150 on
        // a slider from 0 to 100 stands at 100 but comes back as 150 unless the slider is moved.
        rememberLoad(slider, value, QString::number(slider->value()));
        return true;
    }
    QVariant loaded;
    value = untouched(slider, QString::number(slider->value()), &loaded) ? loaded.toInt() : slider->value();
    return true;
}

bool CCmnTransferContext::TransferDoubleSpinBox(double &value, QDoubleSpinBox *spinBox, int decimals)
{
    if (IsLoading()) {
        // The decimals must be set before the value, because the spin box rounds a value to its
        // decimals when it is set.
        if (decimals >= 0)
            spinBox->setDecimals(decimals);
        spinBox->setValue(value);
        // More decimals than the box shows are kept; a number beyond the
        // range comes back clamped.
        const bool inRange = value >= spinBox->minimum() && value <= spinBox->maximum();
        // With two decimals, 1.23456 is shown as 1.23. The text of 1.23 is kept as the shown state
        // and 1.23456 as the loaded value, so an untouched box returns all the digits.
        rememberLoad(spinBox, inRange ? value : spinBox->value(), exactText(spinBox->value()));
        return true;
    }
    QVariant loaded;
    value = untouched(spinBox, exactText(spinBox->value()), &loaded) ? loaded.toDouble() : spinBox->value();
    return true;
}

// The box's text as it is stored: such texts go into CSS ("12.5em"), so the
// number keeps its decimal point where the box shows the user's decimal comma.
static QString storedSpinBoxText(const QDoubleSpinBox *spinBox)
{
    // The fixed format avoids exponents and pads to the box's decimals: 12.5 with two decimals and
    // the suffix "em" gives "12.50em".
    return spinBox->prefix() + QString::number(spinBox->value(), 'f', spinBox->decimals()) + spinBox->suffix();
}

bool CCmnTransferContext::TransferDoubleSpinBoxText(QString &value, QDoubleSpinBox *spinBox)
{
    if (IsLoading()) {
        // The suffix is cut off by its length, without comparing it: "12.5em" with the suffix "em"
        // leaves "12.5". A text shorter than the suffix leaves nothing, which is not a number.
        const QString number = value.left(qMax(0, value.size() - spinBox->suffix().size()));
        bool isNumber = false;
        const double read = number.trimmed().toDouble(&isNumber);
        // A failed conversion yields 0, so a text such as "normal" sets the box to 0, or to the
        // nearest value in its range. The text itself is remembered and returned if the box is
        // left alone.
        spinBox->setValue(read);
        // A number beyond the range comes back as the box shows it, clamped;
        // any other text (more decimals, no number at all) as it was.
        const bool clamped = isNumber && (read < spinBox->minimum() || read > spinBox->maximum());
        rememberLoad(spinBox, clamped ? storedSpinBoxText(spinBox) : value, spinBox->text());
        return true;
    }
    QVariant loaded;
    value = untouched(spinBox, spinBox->text(), &loaded) ? loaded.toString() : storedSpinBoxText(spinBox);
    return true;
}

// A value without a matching row survives as long as the user leaves the combo alone. With item
// data 1, 2 and 3, a setting of 7 shows the first row and is stored as 7 again; picking the third
// row stores 3.
bool CCmnTransferContext::TransferComboBox(int &value, QComboBox *combo, int flags)
{
    const bool byData = flags & ByData;
    if (IsLoading()) {
        if (byData) {
            int index = combo->findData(value, Qt::UserRole, Qt::MatchExactly);
            if (index < 0)
                index = 0;
            // An empty combo has no first row to fall back on, so its index is left alone.
            if (index < combo->count())
                combo->setCurrentIndex(index);
        } else {
            combo->setCurrentIndex(value);
        }
        // The index is read back from the combo, because an unknown value or a number out of range
        // does not end up as the row asked for.
        rememberLoad(combo, value, QString::number(combo->currentIndex()));
        return true;
    }
    QVariant loaded;
    // Once touched, a combo used by data that has no current item stores 0.
    if (untouched(combo, QString::number(combo->currentIndex()), &loaded))
        value = loaded.toInt();
    else if (!byData)
        value = combo->currentIndex();
    else
        value = combo->currentIndex() >= 0 ? combo->currentData(Qt::UserRole).toInt() : 0;
    return true;
}

bool CCmnTransferContext::TransferComboBoxText(QString &value, QComboBox *combo, int flags, const QString &label)
{
    if (IsLoading()) {
        if (flags & ByData) {
            // Unknown data leaves no row selected here, whereas TransferComboBox falls back to the
            // first row.
            combo->setCurrentIndex(combo->findData(value, Qt::UserRole, Qt::MatchExactly));
        } else {
            // A text not in the list goes into the edit field of an editable combo. A combo that
            // is not editable keeps its current row, and the text comes back from the remembered
            // pair.
            const int index = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0) {
                combo->setCurrentIndex(index);
            } else if (combo->isEditable()) {
                combo->setEditText(value);
                if ((flags & SelectAll) && combo->lineEdit())
                    combo->lineEdit()->selectAll();
            }
        }
        // Index and text are both needed: typing can change the text while the index stays, and
        // two rows may carry the same text.
        rememberLoad(combo, value, QString::number(combo->currentIndex()) + QLatin1Char(':') + combo->currentText());
        return true;
    }

    QVariant loaded;
    if (untouched(combo, QString::number(combo->currentIndex()) + QLatin1Char(':') + combo->currentText(), &loaded)) {
        // An untouched text is returned as loaded, neither trimmed nor checked.
        value = loaded.toString();
        return true;
    }
    if (flags & ByData) {
        value = combo->currentIndex() >= 0 ? combo->currentData(Qt::UserRole).toString() : QString();
        return true;
    }
    value = combo->currentText();
    if (flags & Trim)
        value = value.trimmed();
    // Blanks alone count as an entry unless Trim is set too.
    if ((flags & Required) && value.isEmpty() && !Relaxed(flags))
        return Fail(QStringLiteral("This box may not be empty"), QStringLiteral("The '%1' box must be filled in"),
                    label, QString(), combo);
    return true;
}

bool CCmnTransferContext::TransferColorButton(QColor &value, CCmnColorButton *button)
{
    if (IsLoading()) {
        // A button without a default entry ignores an unset colour and
        // keeps showing its own; the setting stays unset unless the user
        // picks a colour.
        button->SetColor(value);
        rememberLoad(button, QVariant::fromValue(value), colorShown(button));
        return true;
    }
    QVariant loaded;
    value = untouched(button, colorShown(button), &loaded) ? loaded.value<QColor>() : button->Color();
    return true;
}

// Untouched, a name comes back in its own spelling: "red" stays "red". After a change the colour
// is written as hexadecimal digits without its alpha.
bool CCmnTransferContext::TransferColorButtonName(QString &value, CCmnColorButton *button)
{
    if (IsLoading()) {
        button->SetColor(value.isEmpty() ? QColor() : QColor(value));
        rememberLoad(button, value, colorShown(button));
        return true;
    }
    QVariant loaded;
    if (untouched(button, colorShown(button), &loaded)) {
        value = loaded.toString();
        return true;
    }
    const QColor color = button->Color();
    value = color.isValid() ? color.name() : QString();
    return true;
}

bool CCmnTransferContext::TransferPixmapButton(QString &value, CCmnPixmapButton *button)
{
    if (IsLoading()) {
        button->SetFilename(value);
        // The name is read back from the button, which need not have accepted the one it was
        // given.
        rememberLoad(button, value, button->Filename());
        return true;
    }
    QVariant loaded;
    value = untouched(button, button->Filename(), &loaded) ? loaded.toString() : button->Filename();
    return true;
}

bool CCmnTransferContext::TransferChar(QChar &value, QLineEdit *edit, int flags, const QString &label)
{
    if (IsLoading()) {
        QString text;
        // A special character is shown as its two-character escape only with the matching flag.
        // Other characters below code 32 leave the box empty.
        if (value.isNull())
            text.clear();
        else if (value == QLatin1Char('\r') && (flags & EscapeReturn))
            text = QStringLiteral("\\r");
        else if (value == QLatin1Char('\n') && (flags & EscapeLineFeed))
            text = QStringLiteral("\\n");
        else if (value == QLatin1Char('\t') && (flags & EscapeTab))
            text = QStringLiteral("\\t");
        else if (value.unicode() >= 32)
            text = value;
        edit->setText(text);
        selectAllWhenAsked(edit, flags);
        return true;
    }

    // Trim turns a lone space into an empty entry, so a field that should accept a space must not
    // set that flag.
    const QString text = lineEditText(edit, flags);
    // The escapes are compared before the length is checked, because each is two characters long
    // and would be refused as more than one.
    if ((flags & EscapeReturn) && text == QLatin1String("\\r")) {
        value = QLatin1Char('\r');
        return true;
    }
    if ((flags & EscapeLineFeed) && text == QLatin1String("\\n")) {
        value = QLatin1Char('\n');
        return true;
    }
    if ((flags & EscapeTab) && text == QLatin1String("\\t")) {
        value = QLatin1Char('\t');
        return true;
    }
    const QString requiredHere = QStringLiteral("A single character is required here");
    const QString requiredBox = QStringLiteral("A single character is required in the '%1' box");
    if (text.isEmpty()) {
        if (!(flags & Required) || Relaxed(flags)) {
            value = QChar();
            return true;
        }
        return FailLineEdit(requiredHere, requiredBox, label, QString(), edit);
    }
    // The size counts UTF-16 units, so a character that needs two of them is refused like two
    // characters. A relaxed pass keeps the first unit: "abc" gives "a".
    if (text.size() == 1 || Relaxed(flags)) {
        value = text.at(0);
        return true;
    }
    if (flags & Required)
        return FailLineEdit(requiredHere, requiredBox, label, QString(), edit);
    return FailLineEdit(QStringLiteral("At most a single character is required here"),
                        QStringLiteral("At most a single character is required in the '%1' box"), label, QString(),
                        edit);
}

bool CCmnTransferContext::TransferLineEdit(QString &value, QLineEdit *edit, int flags, const QString &label)
{
    if (IsLoading()) {
        edit->setText((flags & NativeSeparators) ? QDir::toNativeSeparators(value) : value);
        selectAllWhenAsked(edit, flags);
        return true;
    }

    QString text = lineEditText(edit, flags);
    if (flags & NativeSeparators)
        text = QDir::fromNativeSeparators(text);
    // Written before the checks, so the value already holds the new text when a check fails or the
    // user declines to go on.
    value = text;
    if (text.isEmpty()) {
        // An empty entry that is not required passes here, even with ExistingFile or
        // ExistingFolder set.
        if (!(flags & Required) || Relaxed(flags))
            return true;
        if (flags & ExistingFile)
            return FailLineEdit(QStringLiteral("A file name is required here"),
                                QStringLiteral("A file name is required in the '%1' box"), label, QString(), edit);
        if (flags & ExistingFolder)
            return FailLineEdit(QStringLiteral("A folder name is required here"),
                                QStringLiteral("A folder name is required in the '%1' box"), label, QString(), edit);
        return FailLineEdit(QStringLiteral("This box may not be empty"),
                            QStringLiteral("The '%1' box must be filled in"), label, QString(), edit);
    }
    // A relaxed pass ends before the disk is looked at.
    if (Relaxed(flags))
        return true;

    // The entered path goes into a rich-text box.
    const QString path = CmnHtmlEscape(text);
    // A relative path is looked up from the program's current directory.
    const QFileInfo info(text);
    // A path of the wrong kind or a missing one leads to a question, not a refusal, so the user
    // can keep a path that does not exist yet. If both path flags are set, only the file check
    // runs.
    if (flags & ExistingFile) {
        if (info.isDir())
            return AskContinueLineEdit(QStringLiteral("%1 is a folder, but a file name is expected").arg(path),
                                       QString(), label, QString(), edit);
        if (info.isFile())
            return true;
        // Something can exist and be neither a folder nor a regular file, such as a device.
        if (info.exists())
            return AskContinueLineEdit(QStringLiteral("%1 exists but is not a file").arg(path), QString(), label,
                                       QString(), edit);
        return AskContinueLineEdit(QStringLiteral("File %1 not found (or cannot be accessed)").arg(path), QString(),
                                   label, QString(), edit);
    }
    if (flags & ExistingFolder) {
        if (info.isFile())
            return AskContinueLineEdit(QStringLiteral("%1 is a file, but a folder name is expected").arg(path),
                                       QString(), label, QString(), edit);
        if (info.isDir())
            return true;
        if (info.exists())
            return AskContinueLineEdit(QStringLiteral("%1 exists but is not a folder").arg(path), QString(), label,
                                       QString(), edit);
        return AskContinueLineEdit(QStringLiteral("Folder %1 not found (or cannot be accessed)").arg(path),
                                   QString(), label, QString(), edit);
    }
    return true;
}

bool CCmnTransferContext::TransferInt(int &value, QLineEdit *edit, int flags, int defaultValue, int minimum,
                                      int maximum, const QString &label)
{
    if (IsLoading()) {
        edit->setText(CmnInt64ToText(value));
        selectAllWhenAsked(edit, flags);
        return true;
    }

    bool ok = false;
    // Read as 64 bits, so that a number too big for an int is still recognised as one. A number
    // beyond 64 bits counts as unreadable.
    const qint64 read = edit->text().trimmed().toLongLong(&ok, 10);
    if (!ok) {
        if (!(flags & Required) || Relaxed(flags)) {
            // The default is taken as given; the limits are not applied to it.
            value = defaultValue;
            return true;
        }
        return FailLineEdit(QStringLiteral("A value is required here"),
                            QStringLiteral("A value is required in the '%1' box"), label, QString(), edit);
    }
    // 3000000000 becomes 2147483647 here and is then checked against the limits like any other
    // number.
    const int number = int(qBound<qint64>(std::numeric_limits<int>::min(), read, std::numeric_limits<int>::max()));
    if (!Relaxed(flags)) {
        // A minimum below the maximum turns both checks on. Equal limits, such as 0 and 0, mean no
        // limits, and the two flags turn on one side alone: a minimum of 5 and a maximum of 0 with
        // CheckMinimum refuses 4 and accepts 1000.
        if ((minimum < maximum || (flags & CheckMinimum)) && number < minimum) {
            const QString limit = CmnInt64ToText(minimum);
            return FailLineEdit(fillPlaceholder(QStringLiteral("Minimum value %1 expected here"), limit),
                                fillPlaceholder(QStringLiteral("Minimum value %1 expected in the '%%1' box"), limit),
                                label, QString(), edit);
        }
        // With limits of 1 and 100 and the label "&Size", an entry of 250 is refused with "Maximum
        // value 100 expected in the 'Size' box".
        if ((minimum < maximum || (flags & CheckMaximum)) && number > maximum) {
            const QString limit = CmnInt64ToText(maximum);
            return FailLineEdit(fillPlaceholder(QStringLiteral("Maximum value %1 expected here"), limit),
                                fillPlaceholder(QStringLiteral("Maximum value %1 expected in the '%%1' box"), limit),
                                label, QString(), edit);
        }
    }
    // Reached only when the checks have passed, so a refused number leaves the caller's value as
    // it was.
    value = number;
    return true;
}

bool CCmnTransferContext::TransferReal(double &value, QLineEdit *edit, int flags, double defaultValue,
                                       double minimum, double maximum, const QString &label, int decimals)
{
    if (IsLoading()) {
        edit->setText(CmnDoubleToText(value, decimals));
        // The text may show fewer digits than the value has, so the exact number is kept beside
        // it.
        rememberLoad(edit, value, edit->text());
        selectAllWhenAsked(edit, flags);
        return true;
    }

    QVariant loaded;
    bool ok = true;
    double read = 0;
    // An untouched field uses the exact loaded number instead of parsing its text, but still goes
    // through the checks below.
    if (untouched(edit, edit->text(), &loaded))
        read = loaded.toDouble();
    else
        read = edit->text().trimmed().toDouble(&ok);
    // "nan", "inf" and "-inf" parse, but they are no amount any field asks
    // for, and no limit check would stop them.
    if (!ok || !std::isfinite(read)) {
        if (!(flags & Required) || Relaxed(flags)) {
            value = defaultValue;
            return true;
        }
        return FailLineEdit(QStringLiteral("A value is required here"),
                            QStringLiteral("A value is required in the '%1' box"), label, QString(), edit);
    }
    // Unlike in TransferInt, the number is written before the limits are checked, so after a
    // failure the value already holds the refused number.
    value = read;
    if (Relaxed(flags))
        return true;
    // The limits are switched on as in TransferInt: both when the maximum is above the minimum,
    // otherwise one by one through the flags.
    if ((maximum > minimum || (flags & CheckMinimum)) && value < minimum) {
        const QString limit = CmnDoubleToText(minimum, decimals);
        return FailLineEdit(fillPlaceholder(QStringLiteral("Please enter at least %1 in this box"), limit),
                            fillPlaceholder(QStringLiteral("Please enter at least %1 in the '%%1' box"), limit), label,
                            QString(), edit);
    }
    if ((maximum > minimum || (flags & CheckMaximum)) && value > maximum) {
        const QString limit = CmnDoubleToText(maximum, decimals);
        return FailLineEdit(fillPlaceholder(QStringLiteral("Please enter at most %1 in this box"), limit),
                            fillPlaceholder(QStringLiteral("Please enter at most %1 in the '%%1' box"), limit), label,
                            QString(), edit);
    }
    return true;
}

bool CCmnTransferContext::TransferDate(CCmnDate &value, QLineEdit *edit, int flags, const QString &inputFormat,
                                       const QString &label)
{
    const QString format = inputFormat.isEmpty() ? CmnGetSystemSettings().inputDateFormat : inputFormat;
    if (IsLoading()) {
        edit->setText(value.IsSet() ? value.Format(format, CCmnDate::Gregorian) : QString());
        selectAllWhenAsked(edit, flags);
        return true;
    }

    const QString text = edit->text().trimmed();
    // Parsed into a date of its own, so that an unreadable entry does not overwrite the caller's
    // value.
    CCmnDate parsed;
    parsed.ParseInputDate(text, format, CCmnDate::Gregorian);
    if (parsed.IsSet()) {
        value = parsed;
        return true;
    }
    // Without Required only an empty entry is let through; a text that is not a date is still
    // refused.
    if (Relaxed(flags) || (!(flags & Required) && text.isEmpty()))
        return true;

    // Today's date in the expected format serves as the example, so the message shows exactly what
    // may be typed.
    const QString example = CCmnDate::Today().Format(format, CCmnDate::Gregorian);
    // The hint about the setting is given only when the format came from the settings, since
    // changing them has no effect on a format passed in by the caller.
    QString note;
    if (inputFormat.isEmpty())
        note = QStringLiteral("NOTE: To change the date input format use %1. The current date format is '%2'")
                   .arg(CmnDateFormatSettingText(), CmnHtmlEscape(CmnDateFormatWithoutBrackets(format)));
    return FailLineEdit(
        fillPlaceholder(QStringLiteral("Please enter a correctly formatted date, e.g. '%1'"), example),
        fillPlaceholder(QStringLiteral("Please enter a correctly formatted date, e.g. '%1', in the '%%1' box"), example),
        label, note, edit);
}
