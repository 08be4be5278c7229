// rootmere-bench open FILE...: the main window, offscreen, opens each file as
// the program does (the menu's Open ends in the same call), and the home page
// is waited for until the view reports it loaded. The window works on a
// settings store of its own in a temporary folder, so the user's settings
// and recent files stay untouched, and the update check stays off.
#include "bench/benchsupport.h"

#include "app/mainwindow.h"
#include "app/mywebview.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnupdatecheck.h"

#include <QEventLoop>
#include <QJsonObject>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>

#include <cstdio>

namespace {

// Waits for the view's next finished load, at most `seconds`; false on time-out.
bool waitForLoad(CMyWebView *view, int seconds, bool *ok)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(view, &QWebView::loadFinished, &loop, [&](bool success) {
        finished = true;
        *ok = success;
        loop.quit();
    });
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return finished;
}

int runOpen(const QStringList &args)
{
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: rootmere-bench open FILE...\n");
        return 2;
    }
    // Load warnings are answered as a user would, with OK.
    QTemporaryDir settingsDir;
    if (!RmBench::IsolateWindowRun(settingsDir))
        return 2;

    int status = 0;
    for (const QString &path : args) {
        CMainWindow window;
        bool ok = false;
        // The welcome page first, so its load is not taken for the file's.
        waitForLoad(window.WebView(), 60, &ok);

        const double start = RmBench::nowSeconds();
        const bool opened = window.OpenFile(path, 0);
        const double loaded = RmBench::nowSeconds();
        bool pageOk = false;
        const bool arrived = opened && waitForLoad(window.WebView(), 600, &pageOk);
        const double shown = RmBench::nowSeconds();

        QJsonObject result;
        result.insert(QStringLiteral("command"), QStringLiteral("open"));
        result.insert(QStringLiteral("file"), path);
        result.insert(QStringLiteral("ok"), opened && arrived && pageOk);
        result.insert(QStringLiteral("load_s"), loaded - start);
        result.insert(QStringLiteral("first_page_s"), arrived ? shown - loaded : -1.0);
        result.insert(QStringLiteral("page_bytes"), window.WebView()->page()->mainFrame()->toHtml().size());
        result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
        RmBench::printJson(result);
        if (!opened || !arrived || !pageOk)
            status = 1;
    }
    CmnSetMessageBoxAnswerer();
    return status;
}

} // namespace

RM_BENCH_COMMAND("open", "open FILE...                  the main window opens each file; load and first-page seconds",
                 runOpen);
