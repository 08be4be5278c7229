// rootmere-bench export-command on the built-in sample: the window's real
// command writes the output, and each run prints one JSON line with the
// figures of its steps.
#include "tests/support/testsupport.h"

#include "tests/bench/benchprogram.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using RmTest::BenchProgram;

class TestExportCommand : public QObject
{
    Q_OBJECT
private slots:
    // A skip here skips the whole class. The path is empty when the build defines no benchmark
    // program, and a defined path may still name a file that was not built.
    void initTestCase()
    {
        if (BenchProgram().isEmpty() || !QFile::exists(BenchProgram()))
            QSKIP("rootmere-bench is not built (ROOTMERE_BENCH=OFF)");
    }

    void sample_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("written"); // a file the output must hold or be
        // An empty last column means the output is a single file; otherwise the output is a folder
        // that must hold the named file.
        QTest::newRow("csv") << "csv" << "out.csv" << QStringList() << "";
        QTest::newRow("gedcom, two runs") << "gedcom" << "out.ged" << QStringList{"--runs", "2"} << "";
        QTest::newRow("site") << "site" << "site" << QStringList() << "index.htm";
        QTest::newRow("page") << "page" << "page" << QStringList{"selfcontained=true"} << "index.htm";
    }
    void sample()
    {
        QFETCH(QString, kind);
        QFETCH(QString, output);
        QFETCH(QStringList, options);
        QFETCH(QString, written);
        QTemporaryDir parent;
        const QString out = parent.filePath(output);
        QProcess run;
        run.start(BenchProgram(), QStringList{QStringLiteral("export-command"), kind, QStringLiteral(":sample"), out}
                                      + options);
        QVERIFY(run.waitForStarted(-1));
        QVERIFY(run.waitForFinished(-1));
        // Reading empties the process's buffer, so the bytes are kept for both the failure message
        // and the JSON checks.
        const QByteArray stdOut = run.readAllStandardOutput();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(stdOut + run.readAllStandardError()).right(20000)));
        // Looks at whether the option is there, not at its value: a row with another number of
        // runs needs this line changed too.
        const int runs = options.contains(QStringLiteral("--runs")) ? 2 : 1;
        // Trimming drops the final line end, which would otherwise add an empty entry: two lines
        // would split into three.
        const QList<QByteArray> lines = stdOut.trimmed().split('\n');
        QCOMPARE(lines.size(), runs);
        for (const QByteArray &line : lines) {
            const QJsonObject result = QJsonDocument::fromJson(line).object();
            QVERIFY2(result.value(QStringLiteral("ok")).toBool(), line.constData());
            for (const char *key : {"copy_seconds", "prepare_seconds", "write_seconds", "seconds"}) {
                // A missing key reads as -1 and so fails the check below.
                const double seconds = result.value(QLatin1String(key)).toDouble(-1);
                QVERIFY2(seconds >= 0, key);
                // No step may take longer than the whole run; for "seconds" itself the two sides
                // are equal.
                QVERIFY2(seconds <= result.value(QStringLiteral("seconds")).toDouble(), key);
            }
            // A missing figure reads as 0 here, so these three checks also prove that the keys
            // exist.
            QVERIFY(result.value(QStringLiteral("open_rss_kb")).toDouble() > 0);
            QVERIFY(result.value(QStringLiteral("peak_rss_kb")).toDouble() > 0);
            QVERIFY(result.value(QStringLiteral("bytes")).toDouble() > 0);
        }
        if (written.isEmpty()) {
            QFile file(out);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            // TRLR is the record that closes a GEDCOM file, so finding it shows that the writing
            // got to the end.
            if (kind == QLatin1String("gedcom"))
                QVERIFY(text.contains("0 TRLR"));
            else // a ".csv" name: a comma between columns
                QVERIFY(text.count('\n') > 10 && text.contains(','));
        } else {
            QVERIFY(QDir(out).exists(written));
            const int pages = QDir(out).entryList(QStringList{QStringLiteral("*.htm")}, QDir::Files).size();
            // The export of one page must leave a single .htm file, where the site, which has the
            // same index.htm, must hold more than ten.
            if (kind == QLatin1String("page"))
                QCOMPARE(pages, 1);
            else
                QVERIFY(pages > 10);
        }
    }
};

RM_TEST(TestExportCommand);
#include "tst_exportcommand.moc"
