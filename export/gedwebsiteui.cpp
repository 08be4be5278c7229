/*
 * Puts a web export's questions and progress either to a person or to a script. In the window
 * class the questions become message boxes, and one progress dialog lives from StartProgress to
 * EndProgress, its events run inside Progress. The scripted class shows nothing: it logs each
 * question, replies from its answer lists and counts progress calls. In both, a true result from
 * Progress tells the caller to stop, so the caller has to keep calling it and test what it
 * returns.
 */
#include "export/gedwebsiteui.h"

#include "ui/cmnhelplocation.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnwidgets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>

namespace {

template <typename T>
T nextAnswer(QList<T> &answers, const T &fallback)
{
    // With {true, false}, the first call gives true and each later one false, because the last
    // answer is left in the list. The fallback serves only a list that was emptied by its owner.
    if (answers.isEmpty())
        return fallback;
    return answers.size() > 1 ? answers.takeFirst() : answers.first();
}

// Events run at most this often while pages are written: often enough for
// the dialog to repaint and its button to answer, seldom enough to cost
// nothing beside the pages.
constexpr qint64 kEventIntervalMs = 30;

} // namespace

CWindowWebExportUi::CWindowWebExportUi(QWidget *parent) : m_parent(parent) {}

CWindowWebExportUi::~CWindowWebExportUi()
{
    EndProgress();
}

bool CWindowWebExportUi::AskProceed(const QString &title, const QString &text)
{
    return CmnAskYesNo(QMessageBox::Question, true, m_parent, title, text) == QMessageBox::Yes;
}

bool CWindowWebExportUi::AskSize(const QString &title, const QString &text)
{
    // Help is no decision, so the question comes back after the help page opens; only another
    // button ends the loop.
    for (;;) {
        CmnMessageBoxOptions options;
        const CmnMessageBoxButton yes{QString(), QMessageBox::Yes, QMessageBox::YesRole, true};
        const CmnMessageBoxButton no{QString(), QMessageBox::No, QMessageBox::NoRole, false};
        const CmnMessageBoxButton help{QString(), QMessageBox::Help, QMessageBox::HelpRole, false};
        const int answer = CmnAskWithButtons(QMessageBox::Question, m_parent, title, text, options, &yes, &no, &help);
        if (answer != QMessageBox::Help)
            return answer == QMessageBox::Yes;
        CmnOpenHelpPage(m_parent, QStringLiteral("exportweb.html"));
    }
}

CWebExportUi::MissingAnswer CWindowWebExportUi::AskMissingPicture(const QString &title, const QString &text)
{
    const CmnMessageBoxButton all{QString(), QMessageBox::YesToAll, QMessageBox::YesRole, false};
    const CmnMessageBoxButton yes{QString(), QMessageBox::Yes, QMessageBox::YesRole, true};
    const CmnMessageBoxButton no{QString(), QMessageBox::No, QMessageBox::NoRole, false};
    const int answer =
        CmnAskWithButtons(QMessageBox::Question, m_parent, title, text, CmnMessageBoxOptions(), &all, &yes, &no);
    if (answer == QMessageBox::YesToAll)
        return MissingYesToAll;
    // Whatever is neither of the two yes answers counts as MissingNo, which stops the export.
    return answer == QMessageBox::Yes ? MissingYes : MissingNo;
}

bool CWindowWebExportUi::AskOpenBrowser(const QString &title, const QString &text)
{
    return CmnAskYesNo(QMessageBox::Question, false, m_parent, title, text) == QMessageBox::Yes;
}

void CWindowWebExportUi::StartProgress(const QString &title, const QString &label, const QString &buttonText,
                                       int maximum)
{
    // A second start without an end would otherwise leave the first dialog behind.
    EndProgress();
    m_progress = new CCmnProgressDialog(label, buttonText, 0, maximum, m_parent);
    m_progress->setWindowTitle(title);
    m_progress->setWindowModality(Qt::WindowModal);
    // Zero switches off QProgressDialog's usual delay, so the dialog shows even for a short
    // export.
    m_progress->setMinimumDuration(0);
    m_progress->setValue(0);
    m_lastEvents = QDateTime::currentMSecsSinceEpoch();
}

void CWindowWebExportUi::SetProgressRange(int maximum, const QString &buttonText)
{
    if (!m_progress)
        return;
    m_progress->setMaximum(maximum);
    m_progress->setCancelButtonText(buttonText);
}

bool CWindowWebExportUi::Progress(int value)
{
    if (!m_progress)
        return false;
    // Calls that come sooner than the interval skip the repaint and the events, so a press of the
    // button is noticed at the next call that runs them.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_lastEvents >= kEventIntervalMs) {
        m_lastEvents = now;
        m_progress->setValue(value);
        QCoreApplication::processEvents();
    }
    return m_progress->wasCanceled();
}

void CWindowWebExportUi::EndProgress()
{
    // Deleting null does nothing, so this may run twice, as it does when the destructor follows a
    // normal end.
    delete m_progress;
    m_progress = nullptr;
}

bool CScriptedWebExportUi::AskProceed(const QString &, const QString &text)
{
    asked.append(QStringLiteral("proceed: ") + text);
    return nextAnswer(proceedAnswers, true);
}

bool CScriptedWebExportUi::AskSize(const QString &, const QString &text)
{
    asked.append(QStringLiteral("size: ") + text);
    return nextAnswer(sizeAnswers, true);
}

CWebExportUi::MissingAnswer CScriptedWebExportUi::AskMissingPicture(const QString &, const QString &text)
{
    asked.append(QStringLiteral("missing: ") + text);
    return nextAnswer(missingAnswers, MissingYes);
}

bool CScriptedWebExportUi::AskOpenBrowser(const QString &, const QString &text)
{
    asked.append(QStringLiteral("browser: ") + text);
    return nextAnswer(browserAnswers, false);
}

void CScriptedWebExportUi::StartProgress(const QString &, const QString &label, const QString &, int max)
{
    progressLabels.append(label);
    maximum = max;
    progressOpen = true;
}

void CScriptedWebExportUi::SetProgressRange(int max, const QString &)
{
    maximum = max;
}

bool CScriptedWebExportUi::Progress(int)
{
    ++progressCalls;
    // With abortAtProgress 3, calls 1 and 2 give false, and call 3 and those after it true.
    // StartProgress does not reset the count.
    return abortAtProgress > 0 && progressCalls >= abortAtProgress;
}

void CScriptedWebExportUi::EndProgress()
{
    progressOpen = false;
}
