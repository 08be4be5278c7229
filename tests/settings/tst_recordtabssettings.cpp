/*
 * Checks how the two 32-bit masks of a record-tabs settings object are changed, written to an ini
 * group and read back. The data-driven tests take their rows from the matching _data slot, which
 * Qt Test runs first. Stored text is inspected raw as well as through a load, so an error made the
 * same way in both directions still shows.
 */
#include "tests/support/testsupport.h"

#include "settings/recordtabssettings.h"
#include "tests/settings/settingsstore.h"

class TestRecordTabsSettings : public QObject
{
    Q_OBJECT

    RmTest::IniStores m_stores;

    static CRecordTabsSettings tabs(quint32 flags, quint32 indet)
    {
        CRecordTabsSettings settings;
        settings.flags = flags;
        settings.indeterminateMask = indet;
        return settings;
    }

private slots:
    // A failure here makes Qt Test skip the remaining test functions, so none runs without a
    // usable store.
    void initTestCase() { QVERIFY(m_stores.IsValid()); }

    // Every bit is left to the program-wide choice; the own flags stay.
    void setAllIndeterminateKeepsTheFlags()
    {
        CRecordTabsSettings settings = tabs(0x1234, 0x10);
        settings.SetAllIndeterminate();
        QCOMPARE(settings.indeterminateMask, 0xFFFFFFFFu);
        QCOMPARE(settings.flags, 0x1234u);
    }

    // Both masks come back bit for bit, the bits above the tabs included,
    // under exactly the keys "flags" and "indet".
    void masksRoundTrip_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint32>("indet");
        QTest::newRow("all bits") << 0xFFFFFFFFu << 0xFFFFFFFFu;
        // As a signed int, 0x80000000 would be negative; the decimal text must be 2147483648.
        QTest::newRow("high bits only") << 0xFFFFE000u << 0x80000000u;
        QTest::newRow("nothing") << 0u << 0u;
        QTest::newRow("tab bits") << 0x1FFFu << 0x1555u;
    }
    void masksRoundTrip()
    {
        QFETCH(quint32, flags);
        QFETCH(quint32, indet);
        const QString file = m_stores.New();
        RmTest::IniStores::Store(file, "globalrecordtabs", tabs(flags, indet));
        const QMap<QString, QString> raw = RmTest::IniStores::Raw(file, "globalrecordtabs");
        // QMap returns its keys in ascending order, so the expected list must stay alphabetical.
        QCOMPARE(raw.keys(), (QStringList{"flags", "indet"}));
        QCOMPARE(raw.value("flags"), QString::number(flags));
        QCOMPARE(raw.value("indet"), QString::number(indet));
        const CRecordTabsSettings loaded = RmTest::IniStores::Load(file, "globalrecordtabs", CRecordTabsSettings());
        QCOMPARE(loaded.flags, flags);
        QCOMPARE(loaded.indeterminateMask, indet);
    }

    // A missing key takes the defaults record's value; a present one is read
    // as written, the whole 32-bit range included.
    void missingKeyTakesTheDefaultsRecord_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint32>("indet");
        // Group "t" is absent here, so both masks fall back to the defaults 5 and 6.
        QTest::newRow("empty group") << QByteArray("[other]\nx=1\n") << 5u << 6u;
        QTest::newRow("flags only") << QByteArray("[t]\nflags=4294967295\n") << 0xFFFFFFFFu << 6u;
        QTest::newRow("indet only") << QByteArray("[t]\nindet=4096\n") << 5u << 4096u;
        QTest::newRow("both") << QByteArray("[t]\nflags=0\nindet=0\n") << 0u << 0u;
    }
    void missingKeyTakesTheDefaultsRecord()
    {
        QFETCH(QByteArray, ini);
        QFETCH(quint32, flags);
        QFETCH(quint32, indet);
        // The target starts at 847 and 0, unlike the defaults 5 and 6, so a field that the load
        // leaves untouched is not mistaken for one that took its default.
        const CRecordTabsSettings loaded =
            RmTest::IniStores::Load(m_stores.WithText(ini), "t", tabs(5, 6), tabs(847, 0));
        QCOMPARE(loaded.flags, flags);
        QCOMPARE(loaded.indeterminateMask, indet);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a source file.
RM_TEST(TestRecordTabsSettings);
#include "tst_recordtabssettings.moc"
