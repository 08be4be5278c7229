#pragma once
#include <QString>

class QWidget;

// Where the help pages and the user guide live: the folder "help" and the
// file "userguide.pdf" beside the program.
QString CmnApplicationDirPath();
QString CmnHelpFolderPath(); // with a trailing "/"
QString CmnHelpFolderUrl();  // the help folder as a local-file URL text
bool CmnHelpPageExists(const QString &pageName);
bool CmnUserGuideExists();

// Opens a help page (a name such as "tagging.html", optionally followed by
// "#anchor") with the desktop's handler; nothing for an empty name.
void CmnOpenHelpPage(QWidget *widget, const QString &pageName);
void CmnOpenUserGuide();

// Test seam: makes CmnApplicationDirPath answer this folder; an empty text
// goes back to the program's own folder.
void CmnSetApplicationDirPathOverride(const QString &path = QString());
