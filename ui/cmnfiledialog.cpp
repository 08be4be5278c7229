/*
 * Turns each question for a file or folder into one request record and answers it in a single
 * place, either by the installed chooser or by Qt's static file dialogs. The public functions only
 * fill in the record, so a chooser gets the same details as a dialog would.
 */
#include "ui/cmnfiledialog.h"

#include <QFileDialog>

namespace {

CmnFileDialogChooser &chooser()
{
    static CmnFileDialogChooser theChooser;
    return theChooser;
}

QString choose(const CmnFileDialogRequest &request)
{
    // The chooser's answer goes back unchanged, so an empty text from it reads as a cancel.
    if (chooser())
        return chooser()(request);
    // Tested before save: a folder request never reaches the file dialogs, whatever its save flag
    // says.
    if (request.directory)
        return QFileDialog::getExistingDirectory(request.parent, request.caption, request.folder,
                                                 QFileDialog::ShowDirsOnly);
    if (request.save)
        return QFileDialog::getSaveFileName(request.parent, request.caption, request.folder, request.filter,
                                            request.selectedFilter);
    return QFileDialog::getOpenFileName(request.parent, request.caption, request.folder, request.filter,
                                        request.selectedFilter);
}

} // namespace

QString CmnChooseOpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                              const QString &filter, QString *selectedFilter)
{
    // The values follow the order of the struct's fields, so reordering those would shift them;
    // directory, the last one, keeps its default of false.
    return choose(CmnFileDialogRequest{false, parent, caption, folder, filter, selectedFilter});
}

QString CmnChooseSaveFileName(QWidget *parent, const QString &caption, const QString &folder,
                              const QString &filter, QString *selectedFilter)
{
    return choose(CmnFileDialogRequest{true, parent, caption, folder, filter, selectedFilter});
}

QString CmnChooseDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    CmnFileDialogRequest request;
    request.parent = parent;
    request.caption = caption;
    request.folder = folder;
    request.directory = true;
    return choose(request);
}

void CmnSetFileDialogChooser(CmnFileDialogChooser newChooser)
{
    chooser() = std::move(newChooser);
}
