/*
 * Takes the program from showing its main window to the end of its event loop. A document named on
 * the command line settles the start; otherwise a loop tries the start window, then the last
 * choice or file, then the open dialog. The flag opened ends that loop, autoOpen records that the
 * start window was cancelled, and retry asks for another pass after a file failed. Failed files
 * are remembered across passes, so the same one is not tried twice. After the event loop come the
 * update notice and the storing of settings.
 */
#include "app/cmnrunapplication.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnhtml.h"
#include "foundation/cmntext.h"
#include "foundation/cmnwhatsthis.h"
#include "ui/cmnchoicedialogs.h"
#include "ui/cmnmainwindowex.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnupdatecheck.h"

#include <QAction>
#include <QApplication>

namespace {

// The part of a path after its last folder separator, either kind.
QString fileNameOf(const QString &path)
{
    // Without a separator both searches give -1, so the whole text is returned. A path that ends
    // in a separator gives an empty name, which the start window checks for.
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

// A file name on a button: "&" is shown, not taken as a mnemonic.
QString buttonText(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Goes by the ending alone, ignoring case, and does not look whether the file exists. The listed
// extensions carry no dot: "ged" matches "Smith.GED". Any other argument leaves the start to the
// loop below.
bool namesDocument(const QString &argument)
{
    for (const QString &extension : CmnGetAppDescriptor().fileExtensions) {
        if (argument.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

int CmnRunApplication(QApplication &application, CCmnMainWindowEx *window)
{
    return CmnRunApplication(application, window, QCoreApplication::arguments());
}

int CmnRunApplication(QApplication &application, CCmnMainWindowEx *window, const QStringList &arguments)
{
    const CCmnAppDescriptor &descriptor = CmnGetAppDescriptor();
    CCmnSystemSettings &system = CmnGetSystemSettings();

    window->show();
    CmnLoadWhatsThisTable(QStringLiteral(":/WhatsThisDefs.txt"));

    bool opened = false;
    // Only the first argument is looked at; a failed file still counts as
    // the user's choice, so nothing else is tried.
    if (arguments.size() > 1 && namesDocument(arguments.at(1))) {
        window->OpenFile(arguments.at(1), 0);
        opened = true;
    }

    bool autoOpen = true;
    bool retry = false;
    // Files that failed to open in this start: the start window neither
    // offers nor preselects one again.
    QStringList failedFiles;
    // A "continue" in a do-while loop jumps to the condition at the bottom, so retry has to be set
    // before each one; otherwise the loop would end there.
    do {
        retry = false;
        if (opened)
            break;

        // A stored result of 0 means the question is still asked. The check box below stores Ok to
        // silence it, and a failed automatic open sets it back to 0.
        if (descriptor.showStartWindow && system.DontAskAgainResult(CmnStartWindowPromptId) == 0) {
            const QString lastFile = window->MostRecentFile();
            const QString lastName = fileNameOf(lastFile);
            const bool offerLast = !lastFile.isEmpty() && !lastName.isEmpty() && !failedFiles.contains(lastFile);

            CCmnEnumRadioSelectDialog dialog(window);
            dialog.setWindowTitle(QStringLiteral("%1 - Welcome").arg(descriptor.displayName));
            dialog.m_headerText = QStringLiteral("<p>Welcome to %1.</p><p>How would you like to start?</p>")
                                      .arg(CmnHtmlEscape(descriptor.displayName));
            dialog.m_checkBoxText = QStringLiteral("Don't show this window in future");

            int lastValue = -1;
            if (offerLast) {
                // Each choice's value is its position in the list when it is added. With a last
                // file the values are 0 for that file, 1 for opening another and 2 onwards for the
                // extra entries; without one they start at 0 for opening and 1 for the extras.
                lastValue = dialog.m_choices.size();
                dialog.m_choices.append(
                    qMakePair(QStringLiteral("Open the file you used last [%1]").arg(buttonText(lastName)), lastValue));
            }
            QString openText;
            if (offerLast)
                openText = QStringLiteral("Open a different %1");
            else if (!descriptor.documentNoun.isEmpty() && CmnIsVowel(descriptor.documentNoun.at(0)))
                openText = QStringLiteral("Open an %1");
            else
                openText = QStringLiteral("Open a %1");
            const int openValue = dialog.m_choices.size();
            dialog.m_choices.append(qMakePair(openText.arg(descriptor.documentNoun), openValue));
            QList<QAction *> entryActions; // by value minus the first entry's value
            const int firstEntryValue = dialog.m_choices.size();
            for (const CmnExtraOpenAction &entry : window->ExtraOpenActions()) {
                if (entry.choiceText.isEmpty())
                    continue;
                // The action and its choice are added together, after entries without text are
                // skipped, so the two lists stay in step. If the first entry has no text, the
                // second one gets index 0 and the value firstEntryValue.
                entryActions.append(entry.action);
                dialog.m_choices.append(qMakePair(entry.choiceText, dialog.m_choices.size()));
            }
            // What the user opened last comes first: a choice such as the
            // sample when it was used after every file.
            const int recentEntry = entryActions.indexOf(window->MostRecentChoice());
            // The second test matters when an entry has a null action: indexOf() would match it
            // with a null recent choice and preselect it wrongly.
            if (recentEntry >= 0 && window->MostRecentChoice())
                dialog.m_selectedValue = firstEntryValue + recentEntry;
            else if (offerLast)
                dialog.m_selectedValue = lastValue;
            else if (!entryActions.isEmpty())
                dialog.m_selectedValue = firstEntryValue;
            else
                dialog.m_selectedValue = openValue;

            if (dialog.Exec() == 1) {
                const int chosen = dialog.m_selectedValue;
                // lastValue stays -1 when no last file is offered, and offerLast is tested as
                // well.
                if (chosen == lastValue && offerLast) {
                    if (!window->OpenFile(lastFile, 0)) {
                        // The start window comes back, built afresh.
                        failedFiles.append(lastFile);
                        retry = true;
                        continue;
                    }
                } else if (chosen >= firstEntryValue && chosen - firstEntryValue < entryActions.size()) {
                    if (QAction *action = entryActions.at(chosen - firstEntryValue))
                        action->trigger();
                } else {
                    window->RequestOpen();
                }
                // Reached for every accepted choice except a last file that failed. The outcome of
                // an action or of the open dialog is not looked at; the start counts as settled.
                opened = true;
                // The check box is honoured only here, so cancelling the window or picking a file
                // that fails leaves it in use for the next start.
                if (dialog.m_checkBoxValue) {
                    system.SetDontAskAgainResult(CmnStartWindowPromptId, QMessageBox::Ok);
                    // The message holds only for programs that reopen the last file, since for
                    // others silencing the window brings no automatic open.
                    if (descriptor.reopenLastFile)
                        CmnShowMessage(
                            QMessageBox::Information, window, descriptor.displayName,
                            QStringLiteral("<p>From now on, whenever you run %1 it will always try to open the %2 "
                                           "you used most recently.</p><p>Use the <b>File</b> menu to open a "
                                           "different %3.</p>")
                                .arg(CmnHtmlEscape(descriptor.displayName), CmnHtmlEscape(descriptor.documentNoun),
                                     CmnHtmlEscape(descriptor.fileNoun)));
                }
            } else {
                autoOpen = false;
            }
            if (opened)
                break;
        }

        // The user cancelled the start window, so nothing is opened on their behalf and the main
        // window stays empty.
        if (!autoOpen)
            break;

        // What was used last may be a choice of the start window that is
        // no file (the sample): it is opened again the same way.
        if (QAction *choice = descriptor.reopenLastFile ? window->MostRecentChoice() : nullptr) {
            choice->trigger();
            opened = true;
            break;
        }
        const QString lastFile = window->MostRecentFile();
        // For a last file that has gone missing while the start window is silenced, the first pass
        // fails here and clears the stored answer. The second pass then shows the start window
        // without that file.
        if (descriptor.reopenLastFile && !lastFile.isEmpty() && !failedFiles.contains(lastFile)) {
            if (window->OpenFile(lastFile, 0)) {
                opened = true;
                break;
            }
            failedFiles.append(lastFile);
            if (descriptor.showStartWindow) {
                // The user asked not to see the start window, but the file it
                // stood for is gone: ask again.
                system.SetDontAskAgainResult(CmnStartWindowPromptId, 0);
                retry = true;
                continue;
            }
        }
        // Comes last, when there was nothing to reopen, or when the file failed and the program
        // has no start window to return to.
        if (descriptor.openDialogAtStart)
            window->RequestOpen();
    } while (retry);

    const int result = application.exec();

    const QString notice = window->BuildUpdateNotice();
    if (!notice.isEmpty()) {
        CmnMessageBoxOptions options;
        options.flags = 1;
        options.rememberedAnswerId = CmnUpdateNoticePromptId;
        options.checkBoxText = QStringLiteral("Don't show me messages about updates in future");
        // The event loop is over by now, so the box gets no parent window.
        CmnShowMessage(QMessageBox::Information, nullptr, descriptor.displayName + QStringLiteral(" Update"), notice,
                       options);
    }

    if (result == 0)
        window->StoreSettings();
    return result;
}
