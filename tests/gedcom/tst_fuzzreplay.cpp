// Every input the fuzzers once broke the program with, run again through the
// same entry points, so the fixes stay guarded without fuzzing.
#include "tests/support/testsupport.h"

#include "tests/fuzz/fuzzentry.h"

#include <QDir>
#include <QFile>

class TestFuzzReplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RmFuzz::Prepare(); }

    // A folder that names no target would never be replayed.
    void everyFolderNamesATarget()
    {
        const QDir root(RmTest::dataPath(QStringLiteral("fuzz")));
        QVERIFY(root.exists());
        for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY2(RmFuzz::EntryFor(qPrintable(folder)), qPrintable(folder));
    }

    void replay_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        const QDir root(RmTest::dataPath(QStringLiteral("fuzz")));
        for (const RmFuzz::Target *target = RmFuzz::Targets(); target->name; ++target) {
            const QString name = QString::fromLatin1(target->name);
            const QDir folder(root.filePath(name));
            for (const QString &file : folder.entryList(QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(name + QLatin1Char('/') + file)) << name << folder.filePath(file);
        }
    }

    // A broken invariant aborts inside the entry, failing this test with the
    // entry's message; a sanitizer report fails it the same way.
    void replay()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        RmFuzz::EntryFor(qPrintable(target))(reinterpret_cast<const uint8_t *>(bytes.constData()),
                                             size_t(bytes.size()));
    }
};

RM_TEST(TestFuzzReplay);
#include "tst_fuzzreplay.moc"
