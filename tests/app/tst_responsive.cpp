#include "tests/support/testsupport.h"

#include "tests/app/mainwindowsupport.h"

#include "app/mynetwork.h"
#include "app/pagebuilder.h"
#include "model/geddocument.h"
#include "model/gedmodelhelpers.h"
#include "model/gedrec.h"
#include "model/gedthreadcheck.h"
#include "pages/gedpageaddress.h"

#include <QMenu>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebHistory>

#include <atomic>

using namespace RmTest;

namespace {

QUrl recordPage(const QString &id)
{
    return QUrl(ScreenPageUrl(QStringLiteral("REC") + EncodePageParams(MakePageParams(QStringLiteral("id"), id))));
}

std::atomic<int> g_threadCheckFailures{0};

void countThreadCheckFailure(const char *where)
{
    qWarning("document touched by a thread that does not own it: %s", where);
    ++g_threadCheckFailures;
}

// Makes the page of one address wait on the builder's thread until the test
// lets it go, and says (queued, on the test's thread) when it has started.
class SlowPage : public QObject
{
    Q_OBJECT
public:
    explicit SlowPage(const QString &path) : m_path(path)
    {
        CPageBuilder::SetBuildHook([this](const QString &built) {
            if (built != m_path)
                return;
            QMetaObject::invokeMethod(this, "SignalStarted", Qt::QueuedConnection);
            m_release.acquire();
        });
    }
    ~SlowPage() override
    {
        Release();
        CPageBuilder::SetBuildHook({});
    }
    void Release()
    {
        if (!m_released.exchange(true))
            m_release.release();
    }

signals:
    void SignalStarted();

private:
    QString m_path;
    QSemaphore m_release;
    std::atomic<bool> m_released{false};
};

} // namespace

class TestResponsive : public QObject
{
    Q_OBJECT

    GedThreadCheckFailure m_previousHandler = nullptr;

private slots:
    void initTestCase()
    {
        ResetProgramState();
        m_previousHandler = GedSetThreadCheckFailure(&countThreadCheckFailure);
    }
    void cleanupTestCase()
    {
        GedSetThreadCheckFailure(m_previousHandler);
        ResetProgramState();
    }

    // While a page is being built (here held up by the test) the window's
    // event loop runs, its menus open and name the record still on display;
    // a newer request wins over the one in hand, whose page never shows; and
    // Back and Forward land on the pages that were shown.
    void windowStaysAliveWhileAPageIsBuilt()
    {
        MessageBoxRecorder boxes;
        g_threadCheckFailures = 0;
        CMainWindow window;
        QWebView *view = window.WebView();
        QVERIFY(WaitForLoad(view));
        QVERIFY(window.OpenFile(dataPath(QStringLiteral("app/family.ged")), 0));
        QVERIFY(WaitForLoad(view));
        QVERIFY(LoadAndWait(view, recordPage(QStringLiteral("I1"))));
        QVERIFY(window.TagAction()->text().contains(QStringLiteral("Walter")));

        QList<QUrl> finishedPages;
        connect(window.NetworkManager(), &QNetworkAccessManager::finished, this, [&](QNetworkReply *reply) {
            finishedPages.append(reply->url());
        });

        const QUrl slow = recordPage(QStringLiteral("I2"));
        const QUrl quick = recordPage(QStringLiteral("I3"));
        SlowPage slowPage(slow.path(QUrl::FullyEncoded));
        QSignalSpy started(&slowPage, &SlowPage::SignalStarted);
        QSignalSpy loads(view, &QWebView::loadFinished);
        view->load(slow);
        QVERIFY(started.wait(10000));
        QVERIFY(window.PageBuilder()->IsBuilding());

        // The event loop runs: a timer fires, the view repaints, the Record
        // menu opens and still names the person on display.
        QTimer tick;
        tick.setSingleShot(true);
        QSignalSpy ticked(&tick, &QTimer::timeout);
        tick.start(0);
        QVERIFY(ticked.wait(5000));
        view->repaint();
        window.RecordMenu()->popup(window.mapToGlobal(QPoint(10, 10)));
        QVERIFY(window.RecordMenu()->isVisible());
        QVERIFY(window.TagAction()->text().contains(QStringLiteral("Walter")));
        window.UpdateRecordActions();
        QVERIFY(window.TagAction()->text().contains(QStringLiteral("Walter")));
        window.RecordMenu()->hide();

        // A newer request while the slow page is in hand.
        view->load(quick);
        QTimer queued;
        queued.setSingleShot(true);
        QSignalSpy queuedTick(&queued, &QTimer::timeout);
        queued.start(0);
        QVERIFY(queuedTick.wait(5000));
        QVERIFY(window.PageBuilder()->IsBuilding());
        slowPage.Release();

        while (loads.isEmpty() || view->url() != quick)
            QVERIFY(loads.wait(10000));
        QVERIFY(loads.last().first().toBool());
        QVERIFY(view->title().contains(QStringLiteral("Nora")));
        QVERIFY(window.TagAction()->text().contains(QStringLiteral("Nora")));
        // The slow page was dropped: it never finished as a reply, and
        // whatever still ran leaves the newer page on display.
        QVERIFY(!finishedPages.contains(slow));
        QTimer settle;
        settle.setSingleShot(true);
        QSignalSpy settled(&settle, &QTimer::timeout);
        settle.start(0);
        QVERIFY(settled.wait(5000));
        QCOMPARE(view->url(), quick);
        QVERIFY(view->title().contains(QStringLiteral("Nora")));

        // The dropped page never entered the history.
        QSignalSpy steps(view, &QWebView::loadFinished);
        view->back();
        QVERIFY(steps.wait(10000));
        QCOMPARE(view->url(), recordPage(QStringLiteral("I1")));
        QVERIFY(window.TagAction()->text().contains(QStringLiteral("Walter")));
        view->forward();
        QVERIFY(steps.wait(10000));
        QCOMPARE(view->url(), quick);
        QVERIFY(window.TagAction()->text().contains(QStringLiteral("Nora")));
        QVERIFY(view->title().contains(QStringLiteral("Nora")));

        QCOMPARE(g_threadCheckFailures.load(), 0);
    }

    // A command reclaims the document from the page builder: it waits for
    // the page in hand, and no queued page starts while the command (or a
    // dialog it shows) runs.
    void commandHoldsTheDocument()
    {
        MessageBoxRecorder boxes;
        g_threadCheckFailures = 0;
        // A copy: tagging writes the tags beside the file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("family.ged"));
        QVERIFY(QFile::copy(dataPath(QStringLiteral("app/family.ged")), path));
        CMainWindow window;
        QWebView *view = window.WebView();
        QVERIFY(WaitForLoad(view));
        QVERIFY(window.OpenFile(path, 0));
        QVERIFY(WaitForLoad(view));
        QVERIFY(LoadAndWait(view, recordPage(QStringLiteral("I3"))));
        CPageBuilder *builder = window.PageBuilder();

        QSignalSpy loads(view, &QWebView::loadFinished);
        {
            CPageBuilder::Hold hold(builder);
            view->load(recordPage(QStringLiteral("I1")));
            // The event loop runs (as a dialog's would), yet the page waits.
            QTimer tick;
            tick.setSingleShot(true);
            QSignalSpy ticked(&tick, &QTimer::timeout);
            tick.start(0);
            QVERIFY(ticked.wait(5000));
            QVERIFY(!builder->IsBuilding());
            QCOMPARE(builder->QueuedCount(), 1);
            // The document is the window's meanwhile.
            QVERIFY(window.Document()->IsOwnerThread());
        }
        QVERIFY(loads.wait(10000));
        QCOMPARE(view->url(), recordPage(QStringLiteral("I1")));

        // Tagging the record on display, as the menu does.
        window.TagAction()->trigger();
        QVERIFY(window.Document()->FindRecord(QStringLiteral("I1"), 0)->IsTagged());
        QCOMPARE(g_threadCheckFailures.load(), 0);
    }
};

RM_TEST(TestResponsive);
#include "tst_responsive.moc"
