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
    if (chooser())
        return chooser()(request);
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
    return choose(CmnFileDialogRequest{false, parent, caption, folder, filter, selectedFilter});
}

QString CmnChooseSaveFileName(QWidget *parent, const QString &caption, const QString &folder,
                              const QString &filter, QString *selectedFilter)
{
    return choose(CmnFileDialogRequest{true, parent, caption, folder, filter, selectedFilter});
}

void CmnSetFileDialogChooser(CmnFileDialogChooser newChooser)
{
    chooser() = std::move(newChooser);
}
