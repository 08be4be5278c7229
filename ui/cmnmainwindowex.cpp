/*
 * Runs the life of one document in a main window: slots behind menu actions, dialogs and drops
 * lead into virtual operations whose base bodies mostly do nothing, so a derived window supplies
 * the real work. Saving moves between SaveFile and SaveFileAs until a file is written, a write
 * fails or the user gives up, and closing goes through the same path. The derived window has to
 * create its actions before the File menu is first asked for. The constructor also starts a
 * background download of version information, which shares a single reply pointer with its slot
 * and the destructor.
 */
#include "ui/cmnmainwindowex.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmndate.h"
#include "foundation/cmnfilehelpers.h"
#include "foundation/cmnhighlight.h"
#include "foundation/cmnhtml.h"
#include "ui/cmnfiledialog.h"
#include "ui/cmnfileprompts.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnmessagesdialog.h"
#include "ui/cmnupdatecheck.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

namespace {

QString productName()
{
    return CmnGetAppDescriptor().displayName;
}

QString saveExtension()
{
    return CmnGetAppDescriptor().saveExtension;
}

bool isSaveExtension(const QString &extension)
{
    // The empty test matters when the descriptor has no save extension: two empty strings would
    // compare equal, and a file name without an extension would pass. Both sides are held without
    // the dot.
    return !extension.isEmpty() && extension.compare(saveExtension(), Qt::CaseInsensitive) == 0;
}

} // namespace

CCmnMainWindow::CCmnMainWindow(QWidget *parent, Qt::WindowFlags flags) : QMainWindow(parent, flags) {}

CCmnMainWindowEx::CCmnMainWindowEx() : CCmnMainWindow(nullptr, Qt::WindowFlags())
{
    m_exitAction = new QAction(QStringLiteral("Exit"), this);
    m_exitAction->setStatusTip(QStringLiteral("Exit %1").arg(productName()));
    m_exitAction->setShortcuts(QKeySequence::Quit);
    // Exit goes through close(), and so through closeEvent and QueryClose, like the window's own
    // close button.
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);

    CreateHelpActions();

    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    // The actions stay hidden until there is a file to show.
    for (QAction *&action : m_recentFileActions) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &CCmnMainWindowEx::Action_OpenMRU);
    }

    CmnRegisterDateMetaType();
    qRegisterMetaType<CCmnHighlight>("CCmnHighlight");

    ScheduleUpdateCheck();
}

CCmnMainWindowEx::~CCmnMainWindowEx()
{
    // A download still running ends here without reaching the slot.
    if (m_updateReply) {
        // Disconnecting comes first because abort() emits finished, which would otherwise call the
        // slot on a window being destroyed. The reply itself belongs to the network manager and
        // goes with it.
        m_updateReply->disconnect(this);
        m_updateReply->abort();
        m_updateReply = nullptr;
    }
}

// ---- Base bodies of the virtual operations ---------------------------------

void CCmnMainWindowEx::LoadSettings() {}

void CCmnMainWindowEx::StoreSettings() {}

bool CCmnMainWindowEx::NewFile()
{
    return true;
}

bool CCmnMainWindowEx::OpenFile(const QString &path, int flags)
{
    Q_UNUSED(path);
    Q_UNUSED(flags);
    return false;
}

void CCmnMainWindowEx::CloseFile() {}

// With this base answer the document parts stay idle: QueryClose and SaveFileAs return true at
// once, and UpdateActions disables what needs a document.
bool CCmnMainWindowEx::HasDocument() const
{
    return false;
}

bool CCmnMainWindowEx::SaveFile(const QString &path, int flags)
{
    const QString extension = CmnFileExtension(path).toLower();
    if (isSaveExtension(extension)) {
        // A failed write returns false without offering Save As. On success FileSaved runs before
        // UpdateActions, so the actions reflect whatever an override changed there. This method
        // leaves m_currentFilePath as it is, even after Save As.
        const bool written = WriteFile(path);
        if (written) {
            FileSaved(path);
            UpdateActions();
        }
        return written;
    }
    if (!(flags & 1) && !extension.isEmpty())
        CmnShowMessage(QMessageBox::Information, this, QString(),
                       QStringLiteral("<p>You must use the file extension '%1' when saving.</p>")
                           .arg(CmnHtmlEscape(saveExtension())));
    // SaveFileAs calls back here with flags 0, so a chosen name with another extension that passes
    // its filter check brings the message and then the dialog again.
    return SaveFileAs();
}

// SaveFile takes true as proof that the document is on disk, so a window that holds documents must
// override this.
bool CCmnMainWindowEx::WriteFile(const QString &path)
{
    Q_UNUSED(path);
    return true;
}

void CCmnMainWindowEx::FileSaved(const QString &path)
{
    Q_UNUSED(path);
}

bool CCmnMainWindowEx::QueryModified(bool *modified)
{
    *modified = false;
    return true;
}

void CCmnMainWindowEx::FileNameChanged() {}

void CCmnMainWindowEx::RequestOpen()
{
    if (m_openAction)
        Action_App_FileOpen_Triggered();
}

bool CCmnMainWindowEx::SaveFileAs()
{
    // Nothing to save counts as success, so false tells the caller that the user cancelled or the
    // save failed.
    if (!HasDocument())
        return true;
    QString name = CmnChooseSaveFileName(this, m_saveAsCaption, QString(), m_saveAsFilter);
    if (name.isEmpty())
        return false;
    // Only the part after the last dot counts: "report" gains the save extension, while
    // "report.v2" already has the suffix "v2" and is left alone.
    if (QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + saveExtension();
    if (!CmnCheckFileNameExtension(QFileInfo(name).suffix(), m_saveAsFilter, this))
        return false;
    return SaveFile(name, 0);
}

bool CCmnMainWindowEx::QueryClose()
{
    if (!HasDocument())
        return true;
    bool modified = false;
    if (!QueryModified(&modified))
        return false;
    // The save result decides the close: a failed write or a cancelled Save As keeps the window
    // open. An untitled document has an empty path, so it lands in the Save As dialog without a
    // message.
    if (modified)
        return SaveFile(m_currentFilePath, 1);
    // An unmodified document also ends in FileSaved, so an override can't assume that something
    // was just written.
    FileSaved(m_currentFilePath);
    return true;
}

QString CCmnMainWindowEx::AboutAppendixText() const
{
    return QString();
}

void CCmnMainWindowEx::UpdateActions()
{
    const bool document = HasDocument();
    if (m_closeAction)
        m_closeAction->setEnabled(document);
    // A document opened from a file in another format can only be saved through Save As. This
    // reads the extension that SetCurrentFile stores, and SetCurrentFile doesn't call
    // UpdateActions itself.
    if (m_saveAction)
        m_saveAction->setEnabled(document && isSaveExtension(m_currentFileExtension));
    if (m_saveAsAction)
        m_saveAsAction->setEnabled(document);
    for (QAction *action : qAsConst(m_documentActions1))
        action->setEnabled(document);
    for (QAction *action : qAsConst(m_documentActions2))
        action->setEnabled(document);
}

QString CCmnMainWindowEx::AboutCredits() const
{
    return QString();
}

// ---- Building the window ---------------------------------------------------

void CCmnMainWindowEx::CreateFileOpenAction(const QString &text, const QString &statusTip, const QString &caption,
                                            const QString &filter)
{
    m_openAction = new QAction(text, this);
    m_openAction->setShortcuts(QKeySequence::Open);
    m_openAction->setStatusTip(statusTip);
    connect(m_openAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_FileOpen_Triggered);
    m_openCaption = caption;
    m_openFilter = filter.isEmpty() ? CmnGetAppDescriptor().fileFilter : filter;
}

QMenu *CCmnMainWindowEx::FileMenu()
{
    // The menu is filled once, from the actions that exist at that moment. An action set after the
    // first call has to be added by hand.
    if (m_fileMenu)
        return m_fileMenu;
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    if (m_newAction)
        m_fileMenu->addAction(m_newAction);
    if (m_openAction)
        m_fileMenu->addAction(m_openAction);
    for (const CmnExtraOpenAction &extra : qAsConst(m_extraOpenActions)) {
        if (extra.action)
            m_fileMenu->addAction(extra.action);
    }
    if (m_saveAction || m_saveAsAction || !m_documentActions1.isEmpty()) {
        // A separator goes in only when something stands above it, so the menu never starts with
        // one.
        if (!m_fileMenu->isEmpty())
            m_fileMenu->addSeparator();
        if (m_saveAction)
            m_fileMenu->addAction(m_saveAction);
        if (m_saveAsAction)
            m_fileMenu->addAction(m_saveAsAction);
        m_fileMenu->addActions(m_documentActions1);
    }
    if (!m_documentActions2.isEmpty()) {
        if (!m_fileMenu->isEmpty())
            m_fileMenu->addSeparator();
        m_fileMenu->addActions(m_documentActions2);
    }
    if (m_closeAction) {
        if (!m_fileMenu->isEmpty())
            m_fileMenu->addSeparator();
        m_fileMenu->addAction(m_closeAction);
    }
    return m_fileMenu;
}

void CCmnMainWindowEx::RebuildComponentMenus()
{
    for (auto it = m_componentMenus.cbegin(); it != m_componentMenus.cend(); ++it) {
        if (!it.value())
            continue;
        it.value()->clear();
        // A menu whose key has no item list gets an empty list, since value() returns a default
        // for an unknown key.
        CmnAddMenuItems(it.value(), m_componentMenuItems.value(it.key()), false);
    }
}

void CCmnMainWindowEx::SetCurrentFile(const QString &path, const QString &title)
{
    m_currentFilePath = path;
    m_currentFileExtension = CmnFileExtension(path).toLower();
    if (!title.isEmpty()) {
        setWindowFilePath(QString());
        setWindowTitle(productName() + QStringLiteral(" - ") + title);
    } else {
        QString name = path;
        // The placeholder is for the title alone: m_currentFilePath stays empty, which is how a
        // later save knows to ask for a name.
        if (path.isEmpty() && HasDocument() && !saveExtension().isEmpty())
            name = QStringLiteral("untitled.") + saveExtension();
        if (name.isEmpty()) {
            setWindowFilePath(QString());
            setWindowTitle(productName());
        } else {
            // The platform shows the file's name. Clearing the title blanks
            // what the platform shows, and Qt sets it from the path only when
            // the path changes: the same file opened again needs the path set
            // afresh.
            setWindowTitle(QString());
            if (windowFilePath() == name)
                setWindowFilePath(QString());
            setWindowFilePath(name);
        }
    }
    // Called last, so an override sees the new path, extension and title.
    FileNameChanged();
}

// ---- Slots of the file actions ---------------------------------------------

void CCmnMainWindowEx::Action_App_FileNew_Triggered()
{
    NewFile();
}

void CCmnMainWindowEx::Action_App_FileOpen_Triggered()
{
    const QString path = CmnChooseOpenFileName(this, m_openCaption, QString(), m_openFilter);
    if (!path.isEmpty())
        OpenFile(path, 0);
}

void CCmnMainWindowEx::Action_App_CloseFile_Triggered()
{
    CloseFile();
}

void CCmnMainWindowEx::Action_App_SaveFile_Triggered()
{
    // The same condition that enables Save in UpdateActions, tested again because the slot can be
    // called without the action.
    if (HasDocument() && !saveExtension().isEmpty() && isSaveExtension(m_currentFileExtension))
        SaveFile(m_currentFilePath, 0);
}

void CCmnMainWindowEx::Action_App_SaveAsFile_Triggered()
{
    // The question is asked only while plain Save is available too, that is, when Save As is a
    // choice and not the one way to save.
    if (m_saveAction && m_saveAction->isEnabled() && !m_saveAsWarningText.isEmpty()) {
        CmnMessageBoxOptions options;
        options.rememberedAnswerId = m_saveAsWarningId;
        const QString confirmation =
            QStringLiteral("<p>Only click OK if you are sure you wish to proceed with 'Save As'.</p>");
        const int answer = CmnAskOkCancel(QMessageBox::Question, true, this, QString(),
                                          m_saveAsWarningText + confirmation, options);
        if (answer != QMessageBox::Ok)
            return;
    }
    SaveFileAs();
}

void CCmnMainWindowEx::Slot_FileName_Dropped(const QString &path)
{
    if (!path.isEmpty())
        OpenFile(path, 0);
}

void CCmnMainWindowEx::closeEvent(QCloseEvent *event)
{
    if (!QueryClose()) {
        // Ignoring the event keeps the window open, and its geometry isn't stored.
        event->ignore();
        return;
    }
    QSettings settings;
    settings.setValue(QStringLiteral("mainwindow/geometry"), saveGeometry());
    // The 0 is a state version: restoreState refuses the data unless it is given the same number.
    settings.setValue(QStringLiteral("mainwindow/windowstate"), saveState(0));
    CCmnMainWindow::closeEvent(event);
}

// ---- Message list ----------------------------------------------------------

QStringList CCmnMainWindowEx::MessageLines() const
{
    QStringList lines;
    if (m_messageList) {
        for (int row = 0; row < m_messageList->count(); ++row)
            lines.append(m_messageList->item(row)->text());
    }
    return lines;
}

void CCmnMainWindowEx::Action_CopyMessages_Triggered()
{
    CmnCopyMessageLines(MessageLines());
}

void CCmnMainWindowEx::Action_SaveMessages_Triggered()
{
    CmnSaveMessageLines(this, QString(), MessageLines());
}

// ---- Update check ----------------------------------------------------------

void CCmnMainWindowEx::ScheduleUpdateCheck()
{
    // An empty or unusable address turns the check off: nothing is scheduled.
    const QUrl url = CmnUpdateInfoFetchUrl(CmnUpdateInfoAddress());
    if (url.isEmpty() || !CmnUpdateCheckDue())
        return;
    QNetworkRequest request(url);
    // Redirects are followed only where they keep https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // get() returns at once and finished arrives later through the event loop, so connecting
    // afterwards misses nothing.
    m_updateReply = m_networkAccessManager.get(request);
    connect(m_updateReply, &QNetworkReply::finished, this,
            &CCmnMainWindowEx::Slot_DownloadUpdateInfoFile_httpFinished);
}

void CCmnMainWindowEx::Slot_DownloadUpdateInfoFile_httpFinished()
{
    if (!m_updateReply)
        return;
    QNetworkReply *reply = m_updateReply;
    // Cleared before the result is read, so PendingUpdateReply reports idle and the destructor
    // leaves this reply alone. On an error the stored text stays as it was.
    m_updateReply = nullptr;
    if (reply->error() == QNetworkReply::NoError)
        m_updateInfoText = QString::fromUtf8(reply->readAll());
    // The reply is the sender of the running signal, so its deletion waits for the event loop.
    reply->deleteLater();
}

QString CCmnMainWindowEx::BuildUpdateNotice() const
{
    // The text is still empty while the download runs or after it failed.
    return CmnBuildUpdateNotice(m_updateInfoText, CmnGetAppDescriptor().fullVersion);
}
