// rootmere-bench export-site on the built-in sample: one JSON line with the
// figures the benchmark reports, and a folder that holds what they count.
#include "tests/support/testsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString benchProgram()
{
#ifdef ROOTMERE_BENCH_PROGRAM
    return QStringLiteral(ROOTMERE_BENCH_PROGRAM);
#else
    return QString();
#endif
}

} // namespace

class TestExportSite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (benchProgram().isEmpty() || !QFile::exists(benchProgram()))
            QSKIP("rootmere-bench is not built (ROOTMERE_BENCH=OFF)");
    }

    void sample_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("index");
        QTest::newRow("defaults") << QStringList() << "index.htm";
        // The extension option also renames the index page, hence index.html in place of
        // index.htm.
        QTest::newRow("html, LF") << QStringList{"extn=.html", "lineending=LF"} << "index.html";
    }
    void sample()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, index);
        QTemporaryDir parent;
        // The folder does not exist yet when the program starts. It goes with its parent when the
        // test ends.
        const QString out = parent.filePath(QStringLiteral("site"));
        QProcess run;
        run.start(benchProgram(), QStringList{QStringLiteral("export-site"), QStringLiteral(":sample"), out} + options);
        QVERIFY(run.waitForStarted(-1));
        QVERIFY(run.waitForFinished(-1));
        const QByteArray output = run.readAllStandardOutput();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(output + run.readAllStandardError()).right(20000)));
        // Counted before trimming, so the output must be exactly one line with its line end.
        QCOMPARE(output.count('\n'), 1);
        const QJsonObject result = QJsonDocument::fromJson(output.trimmed()).object();
        // Presence is checked by itself because a missing key would read as 0 or false below, and
        // some of these figures are not looked at again.
        for (const char *key : {"ok", "message", "pages", "files", "bytes", "left_out_pictures", "prepare_seconds",
                                "seconds", "peak_rss_kb"})
            QVERIFY2(result.contains(QLatin1String(key)), key);
        QVERIFY(result.value(QStringLiteral("ok")).toBool());
        const QDir dir(out);
        // Hidden files are listed too, so that a file the program wrote but did not count shows up
        // as a difference. Subfolders are neither entered nor counted.
        const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden);
        qint64 bytes = 0;
        for (const QFileInfo &file : files)
            bytes += file.size();
        QCOMPARE(result.value(QStringLiteral("files")).toInt(), files.size());
        // JSON numbers are doubles, and toInt would give 0 for a size beyond the range of int.
        // Going through double keeps whole byte counts exact up to 2 to the power of 53.
        QCOMPARE(qint64(result.value(QStringLiteral("bytes")).toDouble()), bytes);
        QVERIFY(result.value(QStringLiteral("pages")).toInt() > 10);
        // The name depends on the row: with extn=.html an index.htm alone would fail.
        QVERIFY(dir.exists(index));
        QVERIFY(dir.exists(QStringLiteral("rootmere.css")));
        // The sample's pictures are written beside the pages.
        QVERIFY(!dir.entryList(QStringList{QStringLiteral("t*"), QStringLiteral("i*"), QStringLiteral("x*")}, QDir::Files).isEmpty());
    }
};

RM_TEST(TestExportSite);
#include "tst_exportsite.moc"
