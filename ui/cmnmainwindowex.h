#pragma once
// The framework's document main window: the standard File and Help actions,
// the File menu built from what a derived window hands it, the current file
// and the window title, the open, save, save-as and close flows (through
// virtual operations the derived window overrides), the five most recent
// files, the window's size and place between runs, the Help menu and About
// box, and the quiet check for a newer version.
#include "ui/cmnwidgets.h"
#include "ui/cmnwidgethelpers.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QNetworkAccessManager>
#include <QString>

class QAction;
class QCloseEvent;
class QListWidget;
class QMenu;
class QNetworkReply;

// The framework's plain main window.
class CCmnMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CCmnMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
};

// An open command besides the Open action; the start window offers each one
// with a non-empty choice text.
struct CmnExtraOpenAction
{
    QAction *action = nullptr;
    QString choiceText;
};

class CCmnMainWindowEx : public CCmnMainWindow, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    enum { RecentFileCount = 5 };

    CCmnMainWindowEx();
    ~CCmnMainWindowEx() override;

    // ---- Operations a derived window overrides --------------------------
    virtual void LoadSettings();
    // The run function calls it when the event loop ended normally.
    virtual void StoreSettings();
    virtual bool NewFile();
    // flags is the derived window's; the file dialog, drops and recent files pass 0.
    virtual bool OpenFile(const QString &path, int flags);
    virtual void CloseFile();
    virtual bool HasDocument() const;
    // Saves under the path when its extension is the descriptor's
    // new-document one; otherwise (after a message, unless flags bit 0 asks
    // for quiet or the name has no extension) runs Save As.
    virtual bool SaveFile(const QString &path, int flags);
    virtual bool WriteFile(const QString &path);
    // After a successful save, or when an unmodified document is closed.
    virtual void FileSaved(const QString &path);
    // Sets *modified; false cancels the close.
    virtual bool QueryModified(bool *modified);
    virtual void FileNameChanged();
    // The open-file dialog, when there is an Open action.
    virtual void RequestOpen();
    virtual bool SaveFileAs();
    // Whether the window may close; a modified document is saved quietly.
    virtual bool QueryClose();
    virtual QString AboutAppendixText() const;
    // Enables the file actions that need a document.
    virtual void UpdateActions();
    virtual QString AboutCredits() const;

    // ---- Building the window ---------------------------------------------
    // The Open action; an empty filter means the descriptor's.
    void CreateFileOpenAction(const QString &text, const QString &statusTip, const QString &caption,
                              const QString &filter);
    // The "&File" menu, made on the first call.
    QMenu *FileMenu();
    // Ends the File menu: the recent files (when there is an Open action) and Exit.
    void AddRecentFilesToFileMenu();
    void BuildHelpMenu();
    // Restores the stored geometry and tool-bar state, or maximises the
    // window when nothing is stored.
    void RestoreWindowState();
    // Refills each component menu with its fixed items.
    void RebuildComponentMenus();

    // The current file; a title names the window instead of the file.
    void SetCurrentFile(const QString &path, const QString &title = QString());
    QString CurrentFilePath() const { return m_currentFilePath; }
    QString CurrentFileExtension() const { return m_currentFileExtension; }

    // ---- Recent files ("mainwindow/mru", newest first) -------------------
    QString MostRecentFile() const;
    // Also forgets an open choice used before (the file is now the newest).
    void AddToRecentFiles(const QString &path);
    void UpdateRecentFileActions();
    // An extra open choice (the built-in sample, say) that opened the
    // document the user has now: it stands as what was used most recently
    // until a file is added to the recent files ("mainwindow/mruchoice",
    // the choice text). A derived window calls it once the choice opened.
    void SetMostRecentChoice(const QAction *action);
    // That choice's action; null when a file was opened since, or never.
    QAction *MostRecentChoice() const;

    // ---- About box and update notice -------------------------------------
    QString AboutTitle() const;
    QString AboutText() const;
    // The notice about a newer version that the fetched update-info file
    // gives; empty when there is nothing to tell.
    QString BuildUpdateNotice() const;
    // The update-info download still running; null when idle.
    QNetworkReply *PendingUpdateReply() const { return m_updateReply; }
    QString UpdateInfoText() const { return m_updateInfoText; }

    const QList<CmnExtraOpenAction> &ExtraOpenActions() const { return m_extraOpenActions; }
    QAction *OpenAction() const { return m_openAction; }
    QAction *ExitAction() const { return m_exitAction; }
    QAction *RecentFileAction(int i) const { return m_recentFileActions[i]; }

public slots:
    void Action_App_FileNew_Triggered();
    void Action_App_FileOpen_Triggered();
    void Action_App_CloseFile_Triggered();
    void Action_App_SaveFile_Triggered();
    void Action_App_SaveAsFile_Triggered();
    void Slot_FileName_Dropped(const QString &path);
    void Action_OpenMRU();
    void Action_App_About_Triggered();
    void Action_App_HelpIndex_Triggered();
    void Action_App_HelpFAQ_Triggered();
    void Action_App_HelpSupport_Triggered();
    void Action_App_HelpUserGuidePDF_Triggered();
    void Action_App_HelpReleaseNotes_Triggered();
    void Action_App_HelpRevisionHistory_Triggered();
    void Action_CopyMessages_Triggered();
    void Action_SaveMessages_Triggered();
    void Slot_DownloadUpdateInfoFile_httpFinished();

protected:
    void closeEvent(QCloseEvent *event) override;

    QMenu *m_fileMenu = nullptr;
    QMap<QString, QMenu *> m_componentMenus;
    QMap<QString, QList<CmnMenuEntry>> m_componentMenuItems;
    QMenu *m_helpMenu = nullptr;
    QAction *m_newAction = nullptr;
    QAction *m_openAction = nullptr;
    QList<CmnExtraOpenAction> m_extraOpenActions;
    QAction *m_closeAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    // Actions enabled only while a document is open.
    QList<QAction *> m_documentActions1;
    QList<QAction *> m_documentActions2;
    QAction *m_exitAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_helpIndexAction = nullptr;
    QAction *m_supportAction = nullptr;
    QAction *m_faqAction = nullptr;
    QAction *m_userGuideAction = nullptr;
    QAction *m_releaseNotesAction = nullptr;
    QAction *m_revisionHistoryAction = nullptr;
    QAction *m_recentFileActions[RecentFileCount] = {};
    QAction *m_recentFilesSeparator = nullptr;
    QString m_openCaption;
    QString m_openFilter;
    QString m_saveAsCaption;
    QString m_saveAsFilter;
    QString m_currentFilePath;
    QString m_currentFileExtension;
    QListWidget *m_messageList = nullptr;
    QNetworkAccessManager m_networkAccessManager;
    QNetworkReply *m_updateReply = nullptr;
    QString m_updateInfoText;
    // When set, Save As asks for confirmation first.
    QString m_saveAsWarningText;
    int m_saveAsWarningId = 0;

private:
    void CreateHelpActions();
    void ScheduleUpdateCheck();
    QStringList MessageLines() const;
};

// The years of the About box's copyright line: the build year alone when it
// is the first year, else "first-build". The build date is "yyyy/mm/dd".
QString CmnCopyrightYears(const QString &buildDate, int firstYear);

// The About box's build line: the build date, the Qt version the program was
// built with ("/" and the running one when they differ) and the web engine's.
QString CmnAboutBuildLine(const QString &buildDate, const QString &builtQtVersion, const QString &runningQtVersion,
                          const QString &webEngineVersion);
