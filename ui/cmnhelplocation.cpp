/*
 * Finds the help pages and the user guide relative to one folder, the program's own or an
 * override, and opens them with the desktop's handler. Paths are put together afresh at each call,
 * so a changed override takes effect at once.
 */
#include "ui/cmnhelplocation.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
QString &applicationDirOverride()
{
    static QString path;
    return path;
}
} // namespace

QString CmnApplicationDirPath()
{
    if (!applicationDirOverride().isEmpty())
        return applicationDirOverride();
    return QCoreApplication::applicationDirPath();
}

void CmnSetApplicationDirPathOverride(const QString &path)
{
    applicationDirOverride() = path;
}

QString CmnHelpFolderPath()
{
    return CmnApplicationDirPath() + QStringLiteral("/help/");
}

QString CmnHelpFolderUrl()
{
    return QUrl::fromLocalFile(CmnHelpFolderPath()).toString();
}

bool CmnHelpPageExists(const QString &pageName)
{
    // An empty name would test the help folder itself. The name is looked up as a plain file name,
    // so it must come without an "#anchor".
    return !pageName.isEmpty() && QFileInfo::exists(CmnHelpFolderPath() + pageName);
}

bool CmnUserGuideExists()
{
    return QFileInfo::exists(CmnApplicationDirPath() + QStringLiteral("/userguide.pdf"));
}

void CmnOpenHelpPage(QWidget *widget, const QString &pageName)
{
    Q_UNUSED(widget);
    if (pageName.isEmpty())
        return;
    const QString folder = CmnHelpFolderUrl();
    if (folder.isEmpty())
        return;
    // Parsed leniently, so "page.html#anchor" keeps its anchor.
    QDesktopServices::openUrl(QUrl(folder + pageName, QUrl::TolerantMode));
}

void CmnOpenUserGuide()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(CmnApplicationDirPath() + QStringLiteral("/userguide.pdf")));
}
