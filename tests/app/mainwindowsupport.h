#pragma once
// Scaffolding of the main-window tests: a clean program state per test, the
// message boxes a test met, and waiting for the page view.
#include "app/mainwindow.h"
#include "app/mywebview.h"
#include "ui/cmndialog.h"
#include "ui/cmnfiledialog.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnprint.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnupdatecheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QWebFrame>
#include <QWebPage>

namespace RmTest {

// A message box as the test saw it.
struct ShownBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool hasParent = false;
    bool modal = false;
};

// Answers every message box with OK (ticking its check box when asked to)
// and keeps what each one said.
class MessageBoxRecorder
{
public:
    explicit MessageBoxRecorder(bool tick = false)
    {
        CmnSetMessageBoxAnswerer([this, tick](QMessageBox &box) -> QAbstractButton * {
            ShownBox shown;
            shown.title = box.windowTitle();
            shown.text = box.text();
            shown.icon = box.icon();
            shown.hasParent = box.parentWidget() != nullptr;
            shown.modal = box.windowModality() == Qt::ApplicationModal;
            boxes.append(shown);
            if (onShow)
                onShow(box);
            if (tick && box.checkBox())
                box.checkBox()->setChecked(true);
            return box.button(QMessageBox::Ok);
        });
    }
    ~MessageBoxRecorder() { CmnSetMessageBoxAnswerer(); }
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    QList<ShownBox> boxes;
    std::function<void(QMessageBox &)> onShow;
};

// Empties the settings store and the remembered answers, and keeps the
// update check off, as a first start on a machine without a network.
inline void ResetProgramState()
{
    QSettings().clear();
    CCmnSystemSettings &system = CmnGetSystemSettings();
    system.rememberedAnswers.clear();
    system.SetNamedString(CmnUpdateInfoAddressKey(), QString());
    CmnSetMessageBoxAnswerer();
    CmnSetDialogAnswerer();
    CmnSetFileDialogChooser();
    CmnSetPrintDialogAnswerer();
    CmnSetPrintPreviewAnswerer();
}

// Waits for the view's next finished load (bounded; the event loop runs
// meanwhile). False when none came.
inline bool WaitForLoad(QWebView *view, bool *ok = nullptr)
{
    QSignalSpy finished(view, &QWebView::loadFinished);
    if (!finished.wait(30000))
        return false;
    if (ok)
        *ok = finished.first().first().toBool();
    return true;
}

// Loads an address and waits for it.
inline bool LoadAndWait(QWebView *view, const QUrl &url)
{
    QSignalSpy finished(view, &QWebView::loadFinished);
    view->load(url);
    return finished.wait(30000) && finished.first().first().toBool();
}

inline QString PageText(QWebView *view)
{
    return view->page()->mainFrame()->toPlainText();
}

inline QString PageHtml(QWebView *view)
{
    return view->page()->mainFrame()->toHtml();
}

inline QString SamplePath()
{
    return QStringLiteral(":/rtm/inbuiltsample/kestrel.ged");
}

} // namespace RmTest
