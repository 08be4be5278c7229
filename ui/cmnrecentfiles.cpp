// The main window base's recent-files list and its window state between runs.
// Both live in the application's settings store, read afresh each time.
#include "ui/cmnmainwindowex.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

const char kRecentFilesKey[] = "mainwindow/mru";
const char kRecentChoiceKey[] = "mainwindow/mruchoice";

QStringList storedRecentFiles()
{
    return QSettings().value(QLatin1String(kRecentFilesKey)).toStringList();
}

} // namespace

QString CCmnMainWindowEx::MostRecentFile() const
{
    return storedRecentFiles().value(0);
}

void CCmnMainWindowEx::AddToRecentFiles(const QString &path)
{
    if (path.isEmpty())
        return;
    QStringList files = storedRecentFiles();
    // Compared exactly: paths differing only in letter case stay two entries.
    files.removeAll(path);
    // With the old entry gone first, reopening a listed file moves it to the front instead of
    // taking a second place.
    files.prepend(path);
    while (files.size() > RecentFileCount)
        files.removeLast();
    QSettings settings;
    settings.setValue(QLatin1String(kRecentFilesKey), files);
    // A file opened now outdates the stored choice, so MostRecentChoice() gives null until a new
    // choice is stored.
    settings.remove(QLatin1String(kRecentChoiceKey));
    UpdateRecentFileActions();
}

// Keeps the choice by its text, since an action pointer means nothing in the next run. An action
// that is null, unlisted or without text leaves the stored choice as it was.
void CCmnMainWindowEx::SetMostRecentChoice(const QAction *action)
{
    for (const CmnExtraOpenAction &entry : m_extraOpenActions) {
        if (action && entry.action == action && !entry.choiceText.isEmpty()) {
            QSettings().setValue(QLatin1String(kRecentChoiceKey), entry.choiceText);
            return;
        }
    }
}

QAction *CCmnMainWindowEx::MostRecentChoice() const
{
    const QString text = QSettings().value(QLatin1String(kRecentChoiceKey)).toString();
    if (text.isEmpty())
        return nullptr;
    for (const CmnExtraOpenAction &entry : m_extraOpenActions) {
        if (entry.choiceText == text)
            return entry.action;
    }
    return nullptr;
}

void CCmnMainWindowEx::UpdateRecentFileActions()
{
    const QStringList files = storedRecentFiles();
    const int shown = qMin(files.size(), int(RecentFileCount));
    for (int i = 0; i < RecentFileCount; ++i) {
        QAction *action = m_recentFileActions[i];
        if (i < shown) {
            // A "&" in a file name is shown, not taken as a mnemonic.
            QString name = QFileInfo(files.at(i)).fileName();
            name.replace(QLatin1Char('&'), QLatin1String("&&"));
            // The name is filled in last, so a "%1" inside a file name is left alone. The first
            // entry for a&b.txt reads "&1 a&&b.txt".
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
            // Action_OpenMRU() takes the full path from here, as the text shows the bare name.
            action->setData(files.at(i));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    // Null when the File menu was empty or there is no open action.
    if (m_recentFilesSeparator)
        m_recentFilesSeparator->setVisible(shown > 0);
}

// Appends in place, so the menu's other entries have to be there before this call; the exit action
// then ends up last.
void CCmnMainWindowEx::AddRecentFilesToFileMenu()
{
    QMenu *menu = FileMenu();
    if (m_openAction) {
        if (!menu->isEmpty())
            m_recentFilesSeparator = menu->addSeparator();
        for (QAction *action : m_recentFileActions)
            menu->addAction(action);
        UpdateRecentFileActions();
    }
    menu->addSeparator();
    menu->addAction(m_exitAction);
}

void CCmnMainWindowEx::Action_OpenMRU()
{
    // Outside the delivery of a signal sender() is null, and nothing is opened.
    const QAction *action = qobject_cast<const QAction *>(sender());
    if (!action)
        return;
    const QString path = action->data().toString();
    if (!path.isEmpty())
        OpenFile(path, 0);
}

void CCmnMainWindowEx::RestoreWindowState()
{
    QSettings settings;
    const QByteArray state = settings.value(QStringLiteral("mainwindow/windowstate")).toByteArray();
    if (state.isEmpty()) {
        showMaximized();
        return;
    }
    // Geometry goes first, as the toolbar and dock layout in state is fitted to the window's size.
    restoreGeometry(settings.value(QStringLiteral("mainwindow/geometry")).toByteArray());
    restoreState(state, 0);
}
