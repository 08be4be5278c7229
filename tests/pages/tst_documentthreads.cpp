// A loaded document handed to another thread builds its pages there as it
// does on the thread that loaded it; a document loaded on another thread
// belongs to that thread until it hands it on; and a build with thread
// checks (the sanitizer test build) reports a thread that touches a
// document it does not own.
#include "model/geddocument.h"
#include "model/gedthreadcheck.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"
#include "tests/support/testsupport.h"

#include <QThread>

#include <memory>
#include <mutex>

namespace {

const QString kSamplePath = QStringLiteral(":/rtm/inbuiltsample/kestrel.ged");
// The home page, a person with something on every tab, a family, the
// summary table, an index and the whole-file lists.
const QStringList kPaths = {
    QStringLiteral("/index"),           QStringLiteral("/REC_bid_I75_"),
    QStringLiteral("/REC_bid_I75_tab_pedigree_"), QStringLiteral("/REC_bid_I75_tab_chronology_"),
    QStringLiteral("/REC_bid_F1_"),     QStringLiteral("/INDISUMMARY-ALL"),
    QStringLiteral("/STRING-NAME"),     QStringLiteral("/ALLNOTESTRUCTURES"),
    QStringLiteral("/GALLERY"),         QStringLiteral("/CSS")};

std::mutex g_failuresMutex;
QStringList g_failures;

void countFailure(const char *where)
{
    std::lock_guard<std::mutex> lock(g_failuresMutex);
    g_failures.append(QString::fromLatin1(where));
}

QStringList failures()
{
    std::lock_guard<std::mutex> lock(g_failuresMutex);
    return g_failures;
}

std::unique_ptr<CGedDocument> loadSample()
{
    auto document = std::make_unique<CGedDocument>();
    RmTest::EditSettings(*document)->isBuiltInSample = true;
    const QString error = document->Load(kSamplePath, 0, nullptr);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    RmTest::EditSettings(*document)->recordTabs.flags = 8191;
    return document;
}

QStringList renderAll(CGedDocument &document)
{
    QStringList pages;
    for (const QString &path : kPaths)
        pages.append(RmTest::RenderPath(document, path));
    return pages;
}

// Runs work on a thread of its own and waits for it.
template <class Work>
void onOtherThread(Work work, CGedDocument *handedTo = nullptr)
{
    std::unique_ptr<QThread> thread(QThread::create(work));
    if (handedTo)
        handedTo->HandOverTo(thread.get());
    thread->start();
    thread->wait();
}

} // namespace

class TestDocumentThreads : public QObject
{
    Q_OBJECT

    GedThreadCheckFailure m_previous = nullptr;

private slots:
    void init()
    {
        g_failures.clear();
        m_previous = GedSetThreadCheckFailure(&countFailure);
    }
    void cleanup() { GedSetThreadCheckFailure(m_previous); }

    void pagesBuildOnTheThreadTheDocumentIsHandedTo()
    {
        auto here = loadSample();
        const QStringList expected = renderAll(*here);
        for (const QString &page : expected)
            QVERIFY(page.size() > 1000);

        auto handed = loadSample();
        QThread *const main = QThread::currentThread();
        QStringList built;
        bool ownedThere = false;
        CGedDocument *document = handed.get();
        onOtherThread(
            [&]() {
                ownedThere = document->IsOwnerThread();
                built = renderAll(*document);
                document->HandOverTo(main);
            },
            document);
        QVERIFY(ownedThere);
        QVERIFY(handed->IsOwnerThread());
        QCOMPARE(built.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(built.at(i) == expected.at(i), qPrintable(kPaths.at(i)));
        // Back here, the caches the other thread filled serve the same pages.
        QCOMPARE(renderAll(*handed), expected);
        QCOMPARE(failures(), QStringList());
    }

    // A document belongs to the thread that loaded it, whichever made it.
    void theLoadingThreadOwnsTheDocument()
    {
        CGedDocument document;
        QVERIFY(document.IsOwnerThread());
        QThread *const main = QThread::currentThread();
        QString error;
        bool ownedThere = false;
        onOtherThread([&]() {
            error = document.Load(kSamplePath, 0, nullptr);
            ownedThere = document.IsOwnerThread();
            document.HandOverTo(main);
        });
        QCOMPARE(error, QString());
        QVERIFY(ownedThere);
        QVERIFY(document.IsOwnerThread());
        QVERIFY(RmTest::RenderPath(document, QStringLiteral("/REC_bid_I75_")).contains(QLatin1String("I75")));
        QCOMPARE(failures(), QStringList());
    }

    void aThreadThatDoesNotOwnTheDocumentIsReported()
    {
        if (!GedThreadChecksBuilt)
            QSKIP("this build compiles the thread checks away");
        auto document = loadSample();
        onOtherThread([&]() { RmTest::RenderPath(*document, QStringLiteral("/REC_bid_I75_")); });
        const QStringList seen = failures();
        QVERIFY(!seen.isEmpty());
        QVERIFY2(seen.first().contains(QLatin1String("ParsePagePath")), qPrintable(seen.first()));
        QVERIFY(seen.join(QLatin1Char(' ')).contains(QLatin1String("RenderPage")));

        // The owner itself passes every check.
        g_failures.clear();
        renderAll(*document);
        QCOMPARE(failures(), QStringList());
    }
};

RM_TEST(TestDocumentThreads);
#include "tst_documentthreads.moc"
