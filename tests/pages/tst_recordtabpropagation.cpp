// One choice of record tabs given to a line of ancestors or descendants:
// which records change, how many, and that loops and pedigree collapse in
// a file end the walk quickly.
#include "tests/support/testsupport.h"

#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/pagesupport.h"

namespace {

CRecordTabsSettings chosenTabs()
{
    CRecordTabsSettings mask;
    mask.flags = 4 + 1024;
    mask.indeterminateMask = 64;
    return mask;
}

// The records whose mask is the chosen one, in table order.
QString changedRecords(const CGedDocument &document)
{
    QStringList ids;
    for (const CGedRec *record : document.Records()) {
        if (record->recordTabs == chosenTabs())
            ids.append(record->Xref());
    }
    return ids.join(QLatin1Char(','));
}

std::unique_ptr<CGedDocument> loadModelFixture(const QString &name)
{
    QFile file(RmTest::dataPath(QStringLiteral("model/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto document = std::make_unique<CGedDocument>();
    RmTest::BindPageRequest(*document);
    if (!document->LoadData(file.readAll(), file.fileName(), nullptr).isEmpty())
        return nullptr;
    return document;
}

// One walk by its name: "ancestors" or "descendants" of an individual or a
// family, with the option on or off.
int walk(CGedDocument &document, const QString &start, const QString &direction, int generations, bool option)
{
    CGedRec *record = document.FindRecord(start, 0);
    const bool ancestors = direction == QLatin1String("ancestors");
    if (auto *individual = dynamic_cast<CGedIndiRec *>(record)) {
        return ancestors ? individual->SetAncestorRecordTabs(generations, option, chosenTabs())
                         : individual->SetDescendantRecordTabs(generations, option, chosenTabs());
    }
    auto *family = dynamic_cast<CGedFamRec *>(record);
    if (!family)
        return -1;
    return ancestors ? family->SetAncestorRecordTabs(generations, option, chosenTabs())
                     : family->SetDescendantRecordTabs(generations, option, chosenTabs());
}

} // namespace

class TestRecordTabPropagation : public QObject
{
    Q_OBJECT
private slots:
    // Adam (I1) and Eve (I2) have Cain (I3) and the adopted Abel (I8) in
    // F1; Adam and Zillah (I6) have Seth (I7) in F3; Cain and Ada (I4)
    // have Enoch (I5) in F2; F4 has the child I9 and no partners.
    void walks_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("generations");
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("changed");

        QTest::newRow("ancestors, 0 generations") << "I5" << "ancestors" << 0 << true << "";
        QTest::newRow("ancestors, parents") << "I5" << "ancestors" << 1 << false << "I3,I4";
        QTest::newRow("ancestors, grandparents") << "I5" << "ancestors" << 2 << false << "I1,I2,I3,I4";
        QTest::newRow("ancestors, more generations than the file") << "I5" << "ancestors" << 10 << false
                                                                    << "I1,I2,I3,I4";
        // With families: each ancestor's partners, spouse families and all
        // their children, the start individual, siblings and half-siblings
        // included.
        QTest::newRow("ancestors with families, parents") << "I5" << "ancestors" << 1 << true << "F2,I3,I4,I5";
        QTest::newRow("ancestors with families")
            << "I5" << "ancestors" << 2 << true << "F1,F2,F3,I1,I2,I3,I4,I5,I6,I7,I8";
        QTest::newRow("adopted only: no parents") << "I8" << "ancestors" << 5 << true << "";
        QTest::newRow("no parents at all") << "I1" << "ancestors" << 5 << true << "";

        QTest::newRow("descendants, 0 generations") << "I1" << "descendants" << 0 << true << "";
        // Spouse families and children; partners only with the option.
        QTest::newRow("descendants, children") << "I1" << "descendants" << 1 << false << "F1,F3,I3,I7,I8";
        QTest::newRow("descendants, children with spouses") << "I1" << "descendants" << 1 << true
                                                            << "F1,F3,I2,I3,I6,I7,I8";
        QTest::newRow("descendants, grandchildren") << "I1" << "descendants" << 2 << false
                                                    << "F1,F2,F3,I3,I5,I7,I8";
        QTest::newRow("descendants, grandchildren with spouses")
            << "I1" << "descendants" << 2 << true << "F1,F2,F3,I2,I3,I4,I5,I6,I7,I8";
        QTest::newRow("descendants of someone without family") << "I5" << "descendants" << 3 << true << "";

        QTest::newRow("family ancestors, 0 generations: the family") << "F2" << "ancestors" << 0 << true << "F2";
        QTest::newRow("family ancestors, partners") << "F2" << "ancestors" << 1 << false << "F2,I3,I4";
        QTest::newRow("family ancestors, grandparents") << "F2" << "ancestors" << 2 << false
                                                        << "F2,I1,I2,I3,I4";
        QTest::newRow("family without partners, ancestors") << "F4" << "ancestors" << 3 << true << "F4";
        // The family and its children, whatever the generations.
        QTest::newRow("family descendants, 0 generations") << "F1" << "descendants" << 0 << true << "F1,I3,I8";
        QTest::newRow("family descendants, 1 generation") << "F1" << "descendants" << 1 << true << "F1,I3,I8";
        QTest::newRow("family descendants, 2 generations") << "F1" << "descendants" << 2 << false
                                                           << "F1,F2,I3,I5,I8";
        QTest::newRow("family descendants, 2 generations with spouses")
            << "F1" << "descendants" << 2 << true << "F1,F2,I3,I4,I5,I8";
    }
    void walks()
    {
        QFETCH(QString, start);
        QFETCH(QString, direction);
        QFETCH(int, generations);
        QFETCH(bool, option);
        QFETCH(QString, changed);
        auto document = RmTest::LoadPageFixture(QStringLiteral("recordtabs.ged"));
        QVERIFY(document);
        const int count = walk(*document, start, direction, generations, option);
        QCOMPARE(changedRecords(*document), changed);
        QCOMPARE(count, changed.isEmpty() ? 0 : changed.count(QLatin1Char(',')) + 1);
        // Every record met now has the mask: the same walk changes nothing.
        QCOMPARE(walk(*document, start, direction, generations, option), 0);
        QCOMPARE(changedRecords(*document), changed);
    }

    // A record that already has the mask is not counted, but the walk goes
    // on through it.
    void alreadySetIsNotCounted()
    {
        auto document = RmTest::LoadPageFixture(QStringLiteral("recordtabs.ged"));
        QVERIFY(document);
        document->FindRecord(QStringLiteral("I3"), 0)->SetRecordTabs(chosenTabs());
        QCOMPARE(walk(*document, QStringLiteral("I5"), QStringLiteral("ancestors"), 2, false), 3);
        QCOMPARE(changedRecords(*document), QStringLiteral("I1,I2,I3,I4"));
    }

    // The recursive steps, started at a depth, reach generations - depth
    // levels and set the individual itself.
    void stepsFromADepth()
    {
        auto document = RmTest::LoadPageFixture(QStringLiteral("recordtabs.ged"));
        QVERIFY(document);
        CGedIndiRec *cain = RmTest::Indi(*document, QStringLiteral("I3"));
        QCOMPARE(cain->SetAncestorRecordTabsFrom(2, 2, false, chosenTabs()), 0);
        QCOMPARE(cain->SetAncestorRecordTabsFrom(1, 2, false, chosenTabs()), 1);
        QCOMPARE(changedRecords(*document), QStringLiteral("I3"));
        QCOMPARE(cain->SetDescendantRecordTabsFrom(1, 2, false, chosenTabs()), 2);
        QCOMPARE(changedRecords(*document), QStringLiteral("F2,I3,I5"));
    }

    // A man recorded as his own grandfather: the walks end, each record
    // counted once.
    void ownGrandfather_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("changed");
        QTest::newRow("ancestors") << "ancestors" << false << "I1,I2,I3,I4";
        QTest::newRow("ancestors with families") << "ancestors" << true << "F1,F2,I1,I2,I3,I4";
        QTest::newRow("descendants") << "descendants" << false << "F1,F2,I1,I2";
        QTest::newRow("descendants with spouses") << "descendants" << true << "F1,F2,I1,I2,I3,I4";
    }
    void ownGrandfather()
    {
        QFETCH(QString, direction);
        QFETCH(bool, option);
        QFETCH(QString, changed);
        auto document = loadModelFixture(QStringLiteral("owngrandfather.ged"));
        QVERIFY(document);
        QCOMPARE(walk(*document, QStringLiteral("I1"), direction, 99, option), changed.count(QLatin1Char(',')) + 1);
        QCOMPARE(changedRecords(*document), changed);
    }

    // Sixty generations in which a son and a daughter of each couple marry:
    // 2^60 paths, 120 people. Every ancestor is counted once.
    void pedigreeCollapse()
    {
        auto document = loadModelFixture(QStringLiteral("collapse.ged"));
        QVERIFY(document);
        QCOMPARE(walk(*document, QStringLiteral("M59"), QStringLiteral("ancestors"), 99, false), 118);
        QCOMPARE(walk(*document, QStringLiteral("M59"), QStringLiteral("ancestors"), 99, true), 61);
        QCOMPARE(walk(*document, QStringLiteral("M59"), QStringLiteral("ancestors"), 99, true), 0);

        auto fresh = loadModelFixture(QStringLiteral("collapse.ged"));
        QVERIFY(fresh);
        // The families F0 to F59, everyone below the first couple, and the
        // first couple's wife as a spouse.
        QCOMPARE(walk(*fresh, QStringLiteral("M0"), QStringLiteral("descendants"), 99, true), 60 + 118 + 1);
        QCOMPARE(walk(*fresh, QStringLiteral("F0"), QStringLiteral("descendants"), 99, false), 0);
    }
};

RM_TEST(TestRecordTabPropagation);
#include "tst_recordtabpropagation.moc"
