/*
 * Stores ancestor and descendant selection records in INI files and loads them back, comparing by
 * value. Each round-trip test writes a record built by a helper, reads the raw group to pin its
 * keys and text, then loads it again. The data-driven test skips storing: it writes INI text by
 * hand and loads it over a defaults record, which shows where a missing value comes from.
 */
#include "tests/support/testsupport.h"

#include "settings/selectionsettings.h"
#include "tests/settings/settingsstore.h"

namespace {

CAncestorsSettings ancestors(int generations, bool self, bool families)
{
    CAncestorsSettings settings;
    settings.generations = generations;
    settings.includeSelf = self;
    settings.includeAncestorFamilies = families;
    return settings;
}

CDescendantsSettings descendants(int generations, bool self, bool spouses)
{
    CDescendantsSettings settings;
    settings.generations = generations;
    settings.includeSelf = self;
    settings.includeSpouses = spouses;
    return settings;
}

} // namespace

class TestSelectionSettings : public QObject
{
    Q_OBJECT

    RmTest::IniStores m_stores;

private slots:
    // Qt Test runs no test function when this check fails, so the others use m_stores without
    // testing it again.
    void initTestCase() { QVERIFY(m_stores.IsValid()); }

    // Non-factory values come back, under exactly the three keys.
    void ancestorsRoundTrip()
    {
        const QString file = m_stores.New();
        RmTest::IniStores::Store(file, "ancestors", ancestors(99, false, false));
        const QMap<QString, QString> raw = RmTest::IniStores::Raw(file, "ancestors");
        // The whole map is compared, so an extra or renamed key fails as well as a wrong value.
        QCOMPARE(raw, (QMap<QString, QString>{
                          {"gens", "99"}, {"includeself", "false"}, {"includeancestorfamilies", "false"}}));
        QVERIFY(RmTest::IniStores::Load(file, "ancestors", CAncestorsSettings()) == ancestors(99, false, false));
    }

    void descendantsRoundTrip()
    {
        const QString file = m_stores.New();
        RmTest::IniStores::Store(file, "descendants", descendants(1, false, false));
        const QMap<QString, QString> raw = RmTest::IniStores::Raw(file, "descendants");
        QCOMPARE(raw, (QMap<QString, QString>{{"gens", "1"}, {"includeself", "false"}, {"includespouses", "false"}}));
        QVERIFY(RmTest::IniStores::Load(file, "descendants", CDescendantsSettings()) == descendants(1, false, false));
    }

    // Each key the group lacks takes the defaults record's value.
    void missingKeysTakeTheDefaultsRecord_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("generations");
        QTest::addColumn<bool>("self");
        // Stands for includeAncestorFamilies in one record and for includeSpouses in the other.
        QTest::addColumn<bool>("other");
        QTest::newRow("no group") << QByteArray() << 20 << false << false;
        QTest::newRow("gens only") << QByteArray("gens=3\n") << 3 << false << false;
        QTest::newRow("self only") << QByteArray("includeself=true\n") << 20 << true << false;
        // Both keys go into both groups, and each record must pick up just its own.
        QTest::newRow("families or spouses only")
            << QByteArray("includeancestorfamilies=true\nincludespouses=true\n") << 20 << false << true;
    }
    void missingKeysTakeTheDefaultsRecord()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, generations);
        QFETCH(bool, self);
        QFETCH(bool, other);
        // Each non-empty text ends in a newline, so the second header starts its own line. With
        // empty text both headers stay, with no keys below them.
        const QString file = m_stores.WithText("[ancestors]\n" + ini + "[descendants]\n" + ini);
        // With "gens=3" the base of 20, false, false becomes 3, false, false: one value read, two
        // kept.
        QVERIFY(RmTest::IniStores::Load(file, "ancestors", ancestors(20, false, false))
                == ancestors(generations, self, other));
        QVERIFY(RmTest::IniStores::Load(file, "descendants", descendants(20, false, false))
                == descendants(generations, self, other));
    }
};

RM_TEST(TestSelectionSettings);
#include "tst_selectionsettings.moc"
