/*
 * Warns about a file name extension that does not fit a filter, and offers to open a file that has
 * been written. Both use the common message box functions with an empty title.
 */
#include "ui/cmnfileprompts.h"

#include "foundation/cmnfilehelpers.h"
#include "ui/cmnmessagebox.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool CmnCheckFileNameExtension(const QString &extension, const QString &filter, QWidget *parent)
{
    // The helper answers with the text of the problem; an empty text means the extension fits.
    const QString problem = CmnFileNameExtensionProblem(extension, filter);
    if (problem.isEmpty())
        return true;
    // An empty title gives the product name.
    CmnShowMessage(QMessageBox::Warning, parent, QString(), problem);
    return false;
}

void CmnOfferToOpenFile(QWidget *parent, const QString &path, int rememberedAnswerId, const QPoint &position)
{
    // Without a file on disk there is nothing to view, so no question appears.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    CmnMessageBoxOptions options;
    options.rememberedAnswerId = rememberedAnswerId;
    options.position = position;
    const QString question = QStringLiteral("Would you like to view the file you just created?");
    // An id above 0 brings a box with a Cancel button as well; No and Cancel both leave the file
    // unopened.
    const int answer = rememberedAnswerId > 0
                           ? CmnAskYesNoCancel(QMessageBox::Question, 1, parent, QString(), question, options)
                           : CmnAskYesNo(QMessageBox::Question, 1, parent, QString(), question, options);
    if (answer == QMessageBox::Yes)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
