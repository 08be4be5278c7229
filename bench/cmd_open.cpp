// rootmere-bench open FILE... [--page PAGE]...: the main window, offscreen,
// opens each file as the program does (the menu's Open ends in the same
// call), and the home page is waited for until the view reports it loaded;
// then each PAGE (a page string, "INDISUMMARY-ALL") is shown in turn. The
// window works on a settings store of its own in a temporary folder, so the
// user's settings and recent files stay untouched, and the update check
// stays off. A timer ticking every few milliseconds measures how long the
// window's event loop went without running: max_event_gap_ms from the start
// of loading to the home page shown, max_event_gap_page_ms from the end of
// loading (while the home page is built), and per PAGE, for the whole of
// it and until its bytes reached the view (the rest is the view's own
// parsing and layout, on the window's thread).
#include "bench/benchsupport.h"

#include "app/mainwindow.h"
#include "app/mywebview.h"
#include "app/pagebuilder.h"
#include "pages/gedpageaddress.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnupdatecheck.h"

#include <QEventLoop>
#include <QJsonArray>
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

// The longest stretch without a tick of the window's event loop since the
// last Restart, the stretch still open included.
class CEventGapMeter
{
public:
    CEventGapMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    }
    void Restart(double now)
    {
        m_last = now;
        m_longest = 0;
        m_timer.start();
    }
    double LongestMs(double now) const { return 1000.0 * qMax(m_longest, now - m_last); }

private:
    void Tick()
    {
        const double now = RmBench::nowSeconds();
        m_longest = qMax(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    double m_last = 0;
    double m_longest = 0;
};

int runOpen(const QStringList &arguments)
{
    QStringList args;
    QStringList pages;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--page") && i + 1 < arguments.size())
            pages.append(arguments.at(++i));
        else
            args.append(arguments.at(i));
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: rootmere-bench open FILE... [--page PAGE]...\n");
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

        CEventGapMeter wholeGap;
        CEventGapMeter pageGap;
        const double start = RmBench::nowSeconds();
        wholeGap.Restart(start);
        const bool opened = window.OpenFile(path, 0);
        const double loaded = RmBench::nowSeconds();
        pageGap.Restart(loaded);
        bool pageOk = false;
        const bool arrived = opened && waitForLoad(window.WebView(), 600, &pageOk);
        const double shown = RmBench::nowSeconds();
        const double longestGap = wholeGap.LongestMs(shown);
        const double longestPageGap = pageGap.LongestMs(shown);

        QJsonArray pageResults;
        bool pagesOk = true;
        for (const QString &page : qAsConst(pages)) {
            CEventGapMeter gap;
            // When the page's bytes were handed to the view: the build is
            // over (the page comes first, its style sheet after), and what
            // follows is the view's own parsing and layout.
            double built = -1;
            double gapWhileBuilt = -1;
            const QMetaObject::Connection arrival =
                QObject::connect(window.PageBuilder(), &CPageBuilder::SignalDocumentHome, [&] {
                    if (built < 0) {
                        built = RmBench::nowSeconds();
                        gapWhileBuilt = gap.LongestMs(built);
                    }
                });
            const double asked = RmBench::nowSeconds();
            gap.Restart(asked);
            window.WebView()->load(QUrl(ScreenPageUrl(page)));
            bool shownOk = false;
            const bool came = waitForLoad(window.WebView(), 600, &shownOk);
            const double done = RmBench::nowSeconds();
            QObject::disconnect(arrival);
            QJsonObject one;
            one.insert(QStringLiteral("page"), page);
            one.insert(QStringLiteral("ok"), came && shownOk);
            one.insert(QStringLiteral("seconds"), came ? done - asked : -1.0);
            one.insert(QStringLiteral("max_event_gap_ms"), gap.LongestMs(done));
            one.insert(QStringLiteral("built_s"), built < 0 ? -1.0 : built - asked);
            one.insert(QStringLiteral("max_event_gap_build_ms"), gapWhileBuilt);
            pageResults.append(one);
            pagesOk = pagesOk && came && shownOk;
        }

        QJsonObject result;
        result.insert(QStringLiteral("command"), QStringLiteral("open"));
        result.insert(QStringLiteral("file"), path);
        result.insert(QStringLiteral("ok"), opened && arrived && pageOk);
        result.insert(QStringLiteral("load_s"), loaded - start);
        result.insert(QStringLiteral("first_page_s"), arrived ? shown - loaded : -1.0);
        result.insert(QStringLiteral("page_bytes"), window.WebView()->page()->mainFrame()->toHtml().size());
        result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
        result.insert(QStringLiteral("max_event_gap_ms"), longestGap);
        result.insert(QStringLiteral("max_event_gap_page_ms"), longestPageGap);
        if (!pages.isEmpty())
            result.insert(QStringLiteral("pages"), pageResults);
        RmBench::printJson(result);
        if (!opened || !arrived || !pageOk || !pagesOk)
            status = 1;
    }
    CmnSetMessageBoxAnswerer();
    return status;
}

} // namespace

RM_BENCH_COMMAND("open", "open FILE... [--page PAGE]... the main window opens each file; load and first-page seconds, longest event-loop gaps",
                 runOpen);
