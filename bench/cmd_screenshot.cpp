// rootmere-bench screenshot FILE OUTDIR [PAGE...]: the main window, shown on
// the display it is given (run it under xvfb-run), opens FILE as the program
// does, then opens each page address as a click on a link would, and saves a
// picture of the window after each page has loaded: the home page first, then
// one per PAGE ("/STRING-NAME", "/REC_bid_I1_", ...). FILE ":sample" opens the
// compiled-in sample. One JSON line per picture: the address, whether the
// page loaded, the seconds until it did, and the picture's file.
#include "bench/benchsupport.h"

#include "app/mainwindow.h"
#include "app/mywebview.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnupdatecheck.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QJsonObject>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <cstdio>

namespace {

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

// Lets the window system draw what the view painted before reading pixels.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
}

// The pixels on the screen where a display is attached; the widget's own
// rendering where there is none (the offscreen platform has no pixels).
QPixmap picture(QWidget &window)
{
    QScreen *screen = window.windowHandle() ? window.windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (screen && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        const QPixmap grabbed = screen->grabWindow(window.winId());
        if (!grabbed.isNull())
            return grabbed;
    }
    return window.grab();
}

// "/REC_bid_I1_tab_pedigree_" -> "REC_bid_I1_tab_pedigree".
QString pictureName(int number, const QString &page)
{
    QString name = page;
    for (QChar &c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    }
    while (name.startsWith(QLatin1Char('_')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('_')))
        name.chop(1);
    return QStringLiteral("%1-%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(name.isEmpty() ? QStringLiteral("home") : name);
}

int runScreenshot(const QStringList &args)
{
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: rootmere-bench screenshot FILE|:sample OUTDIR [PAGE...]\n");
        return 2;
    }
    const QString file = args.at(0);
    const QString outDir = args.at(1);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "%s: cannot create the folder\n", qPrintable(outDir));
        return 1;
    }
    // Load warnings are answered as a user would, with OK.
    QTemporaryDir settingsDir;
    if (!RmBench::IsolateWindowRun(settingsDir))
        return 2;

    CMainWindow window;
    window.resize(1280, 900);
    window.show();
    bool ok = false;
    waitForLoad(window.WebView(), 60, &ok);

    int status = 0;
    const auto shoot = [&](int number, const QString &page, bool loaded, double seconds) {
        settle();
        const QString path = QDir(outDir).filePath(pictureName(number, page));
        const bool saved = picture(window).save(path);
        QJsonObject result;
        result.insert(QStringLiteral("command"), QStringLiteral("screenshot"));
        result.insert(QStringLiteral("file"), file);
        result.insert(QStringLiteral("page"), page.isEmpty() ? QStringLiteral("/index") : page);
        result.insert(QStringLiteral("ok"), loaded && saved);
        result.insert(QStringLiteral("seconds"), seconds);
        result.insert(QStringLiteral("picture"), path);
        // The title the window system shows, with the modified mark resolved.
        result.insert(QStringLiteral("title"),
                      window.windowHandle() ? window.windowHandle()->title() : window.windowTitle());
        RmBench::printJson(result);
        if (!loaded || !saved)
            status = 1;
    };

    double start = RmBench::nowSeconds();
    const bool sample = file == QLatin1String(":sample");
    const bool opened = sample ? (window.OpenSampleAction()->trigger(), window.Document() != nullptr)
                               : window.OpenFile(file, 0);
    bool pageOk = false;
    const bool arrived = opened && waitForLoad(window.WebView(), 600, &pageOk);
    shoot(0, QString(), arrived && pageOk, RmBench::nowSeconds() - start);
    if (!opened) {
        CmnSetMessageBoxAnswerer();
        return 1;
    }

    int number = 1;
    for (QString page : args.mid(2)) {
        if (!page.startsWith(QLatin1Char('/')))
            page.prepend(QLatin1Char('/'));
        start = RmBench::nowSeconds();
        window.WebView()->load(QUrl(QStringLiteral("myp://myp") + page));
        pageOk = false;
        const bool done = waitForLoad(window.WebView(), 600, &pageOk);
        shoot(number++, page, done && pageOk, RmBench::nowSeconds() - start);
    }
    CmnSetMessageBoxAnswerer();
    return status;
}

} // namespace

RM_BENCH_COMMAND("screenshot",
                 "screenshot FILE|:sample OUTDIR [PAGE...]  the shown main window opens FILE, then each page address; "
                 "a picture of the window after each load",
                 runScreenshot);
