// The caches a record makes on first use: empty until asked for, one cache
// however many threads ask at once, and a copy that starts empty.
#include "tests/support/testsupport.h"

#include "model/gedlazycache.h"

#include <QStringList>

#include <thread>
#include <vector>

class TestGedLazyCache : public QObject
{
    Q_OBJECT

private slots:
    void madeOnFirstUse()
    {
        TGedLazyCache<QStringList> cache;
        QVERIFY(!cache.Exists());
        cache->append(QStringLiteral("a"));
        QVERIFY(cache.Exists());
        QCOMPARE(*cache, QStringList{QStringLiteral("a")});

        const TGedLazyCache<QStringList> copy(cache);
        QVERIFY(!copy.Exists());
        TGedLazyCache<QStringList> assigned;
        assigned->append(QStringLiteral("b"));
        assigned = cache;
        QVERIFY(!assigned.Exists());
        QVERIFY(assigned->isEmpty());
        QCOMPARE(cache->size(), 1); // the original keeps its cache

        cache.Reset();
        QVERIFY(!cache.Exists());
        QVERIFY(cache->isEmpty());
    }

    // Records are read on several threads; a cache asked for by all of them
    // at once is one cache, and none is lost or leaked.
    void oneCacheAcrossThreads()
    {
        for (int round = 0; round < 20; ++round) {
            const TGedLazyCache<QStringList> cache;
            std::vector<const QStringList *> seen(8, nullptr);
            std::vector<std::thread> threads;
            for (size_t i = 0; i < seen.size(); ++i)
                threads.emplace_back([&cache, &seen, i]() { seen[i] = &cache.Get(); });
            for (std::thread &thread : threads)
                thread.join();
            for (const QStringList *list : seen)
                QCOMPARE(list, &cache.Get());
        }
    }
};

RM_TEST(TestGedLazyCache);
#include "tst_gedlazycache.moc"
