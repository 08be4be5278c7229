// Every page a user can reach, on files no one here wrote: the benchmark's
// crawl (rootmere-bench crawl, this build, so under the sanitizers a crash
// or a leak fails its run) over the built-in sample and three files of the
// shared corpus of different makers and character sets. No run may fault,
// no page may be an error page, an empty shell or hold a stand-in's marker
// that is not listed below.
#include "tests/support/testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// The stand-ins whose markers pages may still show. Each entry goes when
// its builder lands: a marker that is not listed fails the test.
const QSet<QString> kStandIns{};

// Markers met in any row, to name the list entries no page needs any more.
QSet<QString> g_met;

QString benchProgram()
{
#ifdef ROOTMERE_BENCH_PROGRAM
    return QStringLiteral(ROOTMERE_BENCH_PROGRAM);
#else
    return QString();
#endif
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What is wrong with the page at path, "" when nothing is.
QStringList pageFaults(const QString &path, const QString &page, QSet<QString> *markers)
{
    QStringList faults;
    static const QRegularExpression marker(QStringLiteral("\\[\\[not built: ([^\\]]*)\\]\\]"));
    for (auto it = marker.globalMatch(page); it.hasNext();)
        markers->insert(it.next().captured(1));
    // An index that has no entries shows none: its pane is empty (the
    // menus grey it, but the stand-in home page still links it).
    static const QRegularExpression emptyPane(QStringLiteral("<div id='i-tabpane'>\\s*</div>"));
    static const QRegularExpression indexPage(QStringLiteral("^/(STRING|DATE)-[A-Z]+$"));
    if (emptyPane.match(page).hasMatch() && !indexPage.match(path).hasMatch())
        faults.append(QStringLiteral("a page shell without a body"));
    static const QRegularExpression emptyBody(QStringLiteral("<body( [^>]*)?>\\s*</body>"));
    if (emptyBody.match(page).hasMatch() || !page.contains(QLatin1String("<body")))
        faults.append(QStringLiteral("an empty page"));
    return faults;
}

} // namespace

class TestCrawl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (benchProgram().isEmpty() || !QFile::exists(benchProgram()))
            QSKIP("rootmere-bench is not built (ROOTMERE_BENCH=OFF)");
    }

    void everyPage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("exportMode");
        const QString sample = QStringLiteral(":/rtm/inbuiltsample/kestrel.ged");
        QTest::newRow("sample") << sample << false;
        // Every tag of the standard, an ANSEL file from another program, and
        // UTF-16 with the high byte first.
        for (const char *name : {"allged.ged", "gramps-ansel-lf.ged", "555SAMPLE16BE.GED"})
            QTest::newRow(name) << QStringLiteral("gedcom/") + QLatin1String(name) << false;
        // The small one once more as the web export renders it.
        QTest::newRow("555SAMPLE16BE.GED, web export") << QStringLiteral("gedcom/555SAMPLE16BE.GED") << true;
    }
    void everyPage()
    {
        QFETCH(QString, file);
        QFETCH(bool, exportMode);
        if (!file.startsWith(QLatin1String(":/"))) {
            const QString shared = RmTest::sharedPath(file);
            if (shared.isEmpty())
                QSKIP(qPrintable(QStringLiteral("shared test data not found: ") + file));
            file = shared;
        }
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QStringList arguments{QStringLiteral("crawl"), file, QStringLiteral("--out"), out.path()};
        if (exportMode)
            arguments.append(QStringLiteral("--export"));
        QProcess crawl;
        crawl.start(benchProgram(), arguments);
        QVERIFY(crawl.waitForStarted(-1));
        QVERIFY(crawl.waitForFinished(-1));
        const QString errors = QString::fromLocal8Bit(crawl.readAllStandardError());
        const QByteArray output = crawl.readAllStandardOutput();
        // A sanitizer's report (a fault, a leak) ends the run with a failure.
        QVERIFY2(crawl.exitStatus() == QProcess::NormalExit && crawl.exitCode() == 0,
                 qPrintable(QStringLiteral("exit %1\n").arg(crawl.exitCode()) + errors.right(20000)));

        const QJsonObject result = QJsonDocument::fromJson(output.trimmed()).object();
        QVERIFY2(result.value(QStringLiteral("ok")).toBool(), output.constData());
        QVERIFY2(result.value(QStringLiteral("error_pages")).toInt(-1) == 0, output.constData());
        const int pages = result.value(QStringLiteral("pages")).toInt();
        QVERIFY2(pages > 10, output.constData());

        // index.tsv: "path TAB file name" per page.
        const QList<QByteArray> lines = readAll(out.filePath(QStringLiteral("index.tsv"))).split('\n');
        QStringList failures;
        QSet<QString> markers;
        QSet<QString> crawled;
        int read = 0;
        for (const QByteArray &line : lines) {
            const int tab = line.indexOf('\t');
            if (tab < 0)
                continue;
            const QString path = QString::fromUtf8(line.left(tab));
            const QString page = QString::fromUtf8(readAll(out.filePath(QString::fromUtf8(line.mid(tab + 1)))));
            ++read;
            crawled.insert(path);
            for (const QString &fault : pageFaults(path, page, &markers))
                failures.append(path + QStringLiteral(": ") + fault);
        }
        QCOMPARE(read, pages);

        // The slowest page of each page id: each names a crawled page, the
        // slowest of them is the slowest page overall, and record pages
        // count apart from their tabs.
        const QJsonObject byPage = result.value(QStringLiteral("slowest_by_page")).toObject();
        double slowestOfPages = -1;
        for (auto it = byPage.constBegin(); it != byPage.constEnd(); ++it) {
            const QJsonArray entry = it.value().toArray();
            QVERIFY2(entry.size() == 2 && crawled.contains(entry.at(0).toString()), qPrintable(it.key()));
            slowestOfPages = qMax(slowestOfPages, entry.at(1).toDouble(-1));
        }
        QCOMPARE(slowestOfPages, result.value(QStringLiteral("slowest_page_seconds")).toDouble());
        QVERIFY2(byPage.contains(QStringLiteral("REC")), output.constData());
        const QStringList pageKeys = byPage.keys();
        const bool tabKey = std::any_of(pageKeys.cbegin(), pageKeys.cend(),
                                        [](const QString &key) { return key.startsWith(QLatin1String("REC/")); });
        QCOMPARE(tabKey, result.value(QStringLiteral("record_tab_pages")).toInt() > 0);
        g_met.unite(markers);
        for (const QString &name : qAsConst(markers)) {
            if (!kStandIns.contains(name))
                failures.append(QStringLiteral("a stand-in's marker: [[not built: %1]]").arg(name));
        }
        failures.sort();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 40).join(QLatin1Char('\n'))));
    }

    void cleanupTestCase()
    {
        QStringList gone;
        for (const QString &name : kStandIns) {
            if (!g_met.contains(name))
                gone.append(name);
        }
        gone.sort();
        if (!gone.isEmpty())
            qInfo("no page crawled here shows the marker of (once built, drop them from kStandIns): %s",
                  qPrintable(gone.join(QStringLiteral(", "))));
    }
};

RM_TEST(TestCrawl);
#include "tst_crawl.moc"
