#pragma once
// The one way the program asks the user for a file name, so tests can answer
// without a modal file dialog.
#include <QString>

#include <functional>

class QWidget;

struct CmnFileDialogRequest
{
    bool save = false;
    QWidget *parent = nullptr;
    QString caption;
    QString folder;
    QString filter;
    QString *selectedFilter = nullptr;
    // A folder rather than a file: caption and start folder only.
    bool directory = false;
};

// The chosen file, empty when the user cancelled.
QString CmnChooseOpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                              const QString &filter, QString *selectedFilter = nullptr);
QString CmnChooseSaveFileName(QWidget *parent, const QString &caption, const QString &folder,
                              const QString &filter, QString *selectedFilter = nullptr);

// The chosen existing folder (folders only shown), empty when the user
// cancelled.
QString CmnChooseDirectory(QWidget *parent, const QString &caption, const QString &folder);

// Test seam: while set, the chooser answers every request instead of a file
// dialog. An empty function restores the dialogs.
using CmnFileDialogChooser = std::function<QString(const CmnFileDialogRequest &request)>;
void CmnSetFileDialogChooser(CmnFileDialogChooser chooser = CmnFileDialogChooser());
