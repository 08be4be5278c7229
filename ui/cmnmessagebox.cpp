#include "ui/cmnmessagebox.h"
#include "foundation/cmnappdescriptor.h"

#include "ui/cmnwidgethelpers.h"
#include "ui/cmnsystemsettings.h"

#include <QCheckBox>
#include <QGuiApplication>

namespace {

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

int clickedStandardButton(const QMessageBox &box)
{
    QAbstractButton *clicked = box.clickedButton();
    return clicked ? int(box.standardButton(clicked)) : 0;
}

} // namespace

CCmnMessageBox::CCmnMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                               QWidget *parent, Qt::WindowFlags flags, const QString &checkBoxText)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
    if (!checkBoxText.isEmpty())
        setCheckBox(new QCheckBox(checkBoxText, this));
}

bool CCmnMessageBox::IsDontAskAgainChecked() const
{
    return checkBox() && checkBox()->isChecked();
}

CCmnMessageBoxEx::CCmnMessageBoxEx(Icon icon, const QString &title, const QString &text,
                                   const CmnMessageBoxOptions *options, StandardButtons buttons, QWidget *parent,
                                   Qt::WindowFlags flags)
    : CCmnMessageBox(icon, title.isEmpty() ? CmnGetAppDescriptor().displayName : title, text, buttons, parent, flags,
                     options ? options->checkBoxText : QString()),
      m_options(options ? *options : m_ownOptions)
{
}

int CmnExecMessageBox(CCmnMessageBoxEx &box)
{
    const CmnMessageBoxOptions &options = box.Options();
    const bool placed = options.position.x() >= 0 && options.position.y() >= 0;
    if (box.parentWidget()) {
        const bool appModal = placed || (options.flags & 1);
        box.setWindowModality(appModal ? Qt::ApplicationModal : Qt::WindowModal);
    }
    if (placed) {
        box.adjustSize();
        QRect rect(QPoint(), box.size());
        rect.moveCenter(options.position);
        box.move(CmnFitRectInto(rect, CmnDesktopAvailableRect()).topLeft());
    }
    if (!options.iconPixmap.isNull())
        box.setIconPixmap(options.iconPixmap);

    if (answerer()) {
        if (QAbstractButton *button = answerer()(box))
            button->click();
        return box.result();
    }
    return box.exec();
}

void CmnShowMessage(int icon, QWidget *parent, const QString &title, const QString &text,
                    const CmnMessageBoxOptions &givenOptions)
{
    CmnMessageBoxOptions options = givenOptions;
    const int id = options.rememberedAnswerId;
    if (id > 0) {
        if (CmnGetSystemSettings().DontAskAgainResult(id) == QMessageBox::Ok)
            return;
        if (options.checkBoxText.isEmpty())
            options.checkBoxText = dontDisplayAgainText();
    }
    CCmnMessageBoxEx box(QMessageBox::Icon(icon), title, text, &options, QMessageBox::Ok, parent);
    if (!options.informativeText.isEmpty())
        box.setInformativeText(options.informativeText);
    box.setDefaultButton(QMessageBox::Ok);
    CmnExecMessageBox(box);
    if (id > 0 && box.IsDontAskAgainChecked() && clickedStandardButton(box) == QMessageBox::Ok)
        CmnGetSystemSettings().SetDontAskAgainResult(id, QMessageBox::Ok);
}

int CmnAskYesNo(int icon, int defaultChoice, QWidget *parent, const QString &title, const QString &text,
                const CmnMessageBoxOptions &givenOptions)
{
    const CmnMessageBoxOptions options = givenOptions;
    CCmnMessageBoxEx box(QMessageBox::Icon(icon), title, text, &options, QMessageBox::Yes | QMessageBox::No, parent);
    if (!options.informativeText.isEmpty())
        box.setInformativeText(options.informativeText);
    box.setDefaultButton(defaultChoice == 0 ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    CmnExecMessageBox(box);
    const int result = clickedStandardButton(box);
    return result != 0 ? result : int(QMessageBox::No);
}

int CmnAskYesNoCancel(int icon, int defaultChoice, QWidget *parent, const QString &title, const QString &text,
                      const CmnMessageBoxOptions &givenOptions)
{
    CmnMessageBoxOptions options = givenOptions;
    const int id = options.rememberedAnswerId;
    if (id > 0) {
        const int remembered = CmnGetSystemSettings().DontAskAgainResult(id);
        if (remembered == QMessageBox::Yes || remembered == QMessageBox::No)
            return remembered;
        if (options.checkBoxText.isEmpty())
            options.checkBoxText = dontAskAgainText();
    }
    CCmnMessageBoxEx box(QMessageBox::Icon(icon), title, text, &options,
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    if (!options.informativeText.isEmpty())
        box.setInformativeText(options.informativeText);
    box.setDefaultButton(defaultChoice == 0   ? QMessageBox::Yes
                         : defaultChoice == 1 ? QMessageBox::No
                                              : QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    CmnExecMessageBox(box);
    int result = clickedStandardButton(box);
    if (result != QMessageBox::Yes && result != QMessageBox::No)
        return QMessageBox::Cancel;
    if (id > 0 && box.IsDontAskAgainChecked())
        CmnGetSystemSettings().SetDontAskAgainResult(id, result);
    return result;
}

void CmnSetMessageBoxAnswerer(CmnMessageBoxAnswerer newAnswerer)
{
    answerer() = std::move(newAnswerer);
}
