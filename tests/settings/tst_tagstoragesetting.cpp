/*
 * Moves the tag storage choice between INI files and the global system settings record. For each
 * row a raw value is put in a file, loaded into the record, checked as number and as mode, then
 * stored into a second file. The lifetime test checks when the record is made, kept and replaced.
 * Both rely on init for a new file name and a deleted record.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnsettingsaccessor.h"
#include "settings/systemsettings.h"

#include <QTemporaryDir>

class TestTagStorageSetting : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Read by open() and group() at each call, so assigning a new path redirects everything that
    // follows.
    QString m_file;
    int m_count = 0;

    // Each temporary QSettings writes its pending changes when it is destroyed, so a value set
    // through one call is there for the next.
    std::shared_ptr<QSettings> open() const { return std::make_shared<QSettings>(m_file, QSettings::IniFormat); }
    CCmnSettingsAccessor group(bool store) const
    {
        return CCmnSettingsAccessor(store, open()).Child(QStringLiteral("systemsettings"));
    }

private slots:
    // Runs before each data row too, so no record loaded by one row reaches the next.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("store%1.ini").arg(++m_count));
        DeleteSystemSettings();
    }
    void cleanupTestCase() { DeleteSystemSettings(); }

    // Whatever is stored comes back out as stored, so a value the program
    // does not know is not lost; it is read as "None".
    void storedChoice_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: no key
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("mode");
        QTest::newRow("first start") << QVariant() << 2 << int(CSystemSettings::PersistSidecarFiles);
        QTest::newRow("none") << QVariant(0) << 0 << int(CSystemSettings::PersistNone);
        QTest::newRow("system") << QVariant(1) << 1 << int(CSystemSettings::PersistSystem);
        QTest::newRow("sidecar") << QVariant(2) << 2 << int(CSystemSettings::PersistSidecarFiles);
        // The number and the mode part here: persistTags keeps 7, while PersistTagsMode() answers
        // PersistNone.
        QTest::newRow("too large") << QVariant(7) << 7 << int(CSystemSettings::PersistNone);
        QTest::newRow("negative") << QVariant(-1) << -1 << int(CSystemSettings::PersistNone);
        QTest::newRow("no number") << QVariant(QStringLiteral("abc")) << 0 << int(CSystemSettings::PersistNone);
    }
    void storedChoice()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, loaded);
        // An invalid variant writes nothing, so the load meets a file without the key and the
        // record keeps its initial 2.
        if (stored.isValid())
            open()->setValue(QStringLiteral("systemsettings/persisttags"), stored);
        SerializeSystemSettings(group(false));
        QCOMPARE(GetSystemSettings()->persistTags, loaded);
        QTEST(int(GetSystemSettings()->PersistTagsMode()), "mode");

        // The second file starts without the key, so a value found there can come only from the
        // storing call, not from the setValue above.
        m_file = m_dir.filePath(QStringLiteral("store%1.ini").arg(++m_count));
        SerializeSystemSettings(group(true));
        QCOMPARE(open()->value(QStringLiteral("systemsettings/persisttags")).toInt(), loaded);
    }

    void globalRecordLifetime()
    {
        // Asked for before main created it: made then, never null.
        CSystemSettings *asked = GetSystemSettings();
        QVERIFY(asked);
        QCOMPARE(asked->persistTags, 2);

        CSystemSettings chosen;
        chosen.persistTags = 0;
        // The same address comes back, so setting changes the existing record in place and
        // pointers taken earlier see the new value.
        QCOMPARE(SetSystemSettings(chosen), asked);
        QCOMPARE(GetSystemSettings()->persistTags, 0);
        // Creating again keeps the record and what it holds.
        QCOMPARE(CreateSystemSettings(), asked);
        QCOMPARE(GetSystemSettings()->persistTags, 0);

        DeleteSystemSettings();
        DeleteSystemSettings(); // a second call does nothing
        QCOMPARE(GetSystemSettings()->persistTags, 2);
    }
};

RM_TEST(TestTagStorageSetting);
#include "tst_tagstoragesetting.moc"
