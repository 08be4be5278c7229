// Where a person has no birth family, the pedigree and the "as a child"
// family chart draw the family the pedigree rules name next: the adoptive
// family, then the foster and sealing families; a birth family, when there
// is one, comes first.
#include "tests/render/charttestsupport.h"
#include "tests/support/pagesupport.h"

using namespace RmChartTest;

class TestAdoptedCharts : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        document = LoadChartFixture(QStringLiteral("adopted.ged"));
        QVERIFY(document);
    }
    void cleanup() { document.reset(); }

    void parentsDrawn_data()
    {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        QTest::newRow("adopted before fostered") << "I1" << "F1" << QStringList{"Adam KEEPER", "Eve KEEPER"}
                                                 << QStringList{"Fred FOSTER"};
        QTest::newRow("fostered only") << "I5" << "F2" << QStringList{"Fred FOSTER"} << QStringList{"Adam KEEPER"};
        QTest::newRow("birth family first") << "I7" << "F4" << QStringList{"Bea BIRTH"}
                                            << QStringList{"Adam KEEPER", "Eve KEEPER"};
    }
    void parentsDrawn()
    {
        QFETCH(QString, person);
        QFETCH(QString, family);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        CGedIndiRec *individual = Indi(*document, person);
        QCOMPARE(individual->PrimaryParentFamily(), Fam(*document, family));
        QVERIFY(individual->HasTab(QStringLiteral("pedigree")));
        QVERIFY(individual->HasTab(QStringLiteral("famchild")));
        for (const char *tab : {"pedigree", "famchild"}) {
            const QString page =
                RmTest::RenderPath(*document, QStringLiteral("/REC_bid_%1_tab_%2_").arg(person, QLatin1String(tab)));
            const Chart chart(page.mid(page.indexOf(QLatin1String("<html"))));
            QCOMPARE(chart.page.error, QString());
            for (const QString &name : shown)
                QVERIFY2(chart.Find(name), qPrintable(QLatin1String(tab) + QStringLiteral(": ") + name));
            for (const QString &name : notShown)
                QVERIFY2(!chart.Find(name), qPrintable(QLatin1String(tab) + QStringLiteral(": ") + name));
        }
    }

    // The adoptive father's own parents follow in the pedigree.
    void adoptiveGrandparents()
    {
        const QString page = RmTest::RenderPath(*document, QStringLiteral("/REC_bid_I1_tab_pedigree_"));
        const Chart chart(page.mid(page.indexOf(QLatin1String("<html"))));
        QVERIFY(chart.Find(QStringLiteral("Old KEEPER")));
    }

    // The birth family stays the natural family wherever the narratives
    // and the birth estimate ask for it.
    void naturalFamilyUnchanged()
    {
        QVERIFY(!Indi(*document, QStringLiteral("I1"))->ComputeParentFamilies());
        QCOMPARE(Indi(*document, QStringLiteral("I7"))->ComputeParentFamilies(), Fam(*document, QStringLiteral("F4")));
    }

private:
    std::unique_ptr<CGedDocument> document;
};

RM_TEST(TestAdoptedCharts);
#include "tst_adoptedcharts.moc"
