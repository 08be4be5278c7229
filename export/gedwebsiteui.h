#pragma once
// What a web-site export asks the user and shows while it runs, apart from
// the work itself: the window answers with its message boxes and progress
// dialog, the benchmark and the tests with a script.
#include <QString>
#include <QStringList>

class QProgressDialog;
class QWidget;

class CWebExportUi
{
public:
    enum MissingAnswer { MissingYesToAll, MissingYes, MissingNo };

    virtual ~CWebExportUi() = default;
    // A file-name question (default No): true to go on.
    virtual bool AskProceed(const QString &title, const QString &text) = 0;
    // The size question: true for Yes.
    virtual bool AskSize(const QString &title, const QString &text) = 0;
    // A picture the file names that does not exist.
    virtual MissingAnswer AskMissingPicture(const QString &title, const QString &text) = 0;
    // The closing offer to open the site: true for Yes.
    virtual bool AskOpenBrowser(const QString &title, const QString &text) = 0;
    // The progress dialog: shown, then given a value (events run now and
    // then; true once the user pressed its button), then closed.
    virtual void StartProgress(const QString &title, const QString &label, const QString &buttonText,
                               int maximum) = 0;
    virtual void SetProgressRange(int maximum, const QString &buttonText) = 0;
    virtual bool Progress(int value) = 0;
    virtual void EndProgress() = 0;
};

// The window's answers: the message boxes and the window-modal progress
// dialog, events let run every few tens of milliseconds.
class CWindowWebExportUi : public CWebExportUi
{
public:
    explicit CWindowWebExportUi(QWidget *parent);
    ~CWindowWebExportUi() override;

    bool AskProceed(const QString &title, const QString &text) override;
    bool AskSize(const QString &title, const QString &text) override;
    MissingAnswer AskMissingPicture(const QString &title, const QString &text) override;
    bool AskOpenBrowser(const QString &title, const QString &text) override;
    void StartProgress(const QString &title, const QString &label, const QString &buttonText,
                       int maximum) override;
    void SetProgressRange(int maximum, const QString &buttonText) override;
    bool Progress(int value) override;
    void EndProgress() override;

private:
    QWidget *m_parent;
    QProgressDialog *m_progress = nullptr;
    qint64 m_lastEvents = 0;
};

// Scripted answers: each question takes the next answer of its list (the
// last one again when the list runs out), and every question asked is kept
// as "kind: text". abortAtProgress presses the progress button at that
// call (counted from 1); 0 never.
class CScriptedWebExportUi : public CWebExportUi
{
public:
    bool AskProceed(const QString &title, const QString &text) override;
    bool AskSize(const QString &title, const QString &text) override;
    MissingAnswer AskMissingPicture(const QString &title, const QString &text) override;
    bool AskOpenBrowser(const QString &title, const QString &text) override;
    void StartProgress(const QString &title, const QString &label, const QString &buttonText,
                       int maximum) override;
    void SetProgressRange(int maximum, const QString &buttonText) override;
    bool Progress(int value) override;
    void EndProgress() override;

    QList<bool> proceedAnswers{true};
    QList<bool> sizeAnswers{true};
    QList<MissingAnswer> missingAnswers{MissingYes};
    QList<bool> browserAnswers{false};
    int abortAtProgress = 0;

    QStringList asked;
    QStringList progressLabels;
    int progressCalls = 0;
    int maximum = 0;
    bool progressOpen = false;
};
