// The home page counts the entries and distinct keys of the name, place and
// date indexes without building them. Over every file of the corpus and the
// fixtures, under settings that change which entries are filed and under
// which keys, those counts must be the built indexes' own, and the home page
// must come out byte for byte the same whether the indexes were built first
// or not.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedindex.h"
#include "pages/gedpagedispatch.h"
#include "settings/mainmenuitem.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

namespace {

enum Settings { Factory, EveryTab, NoTabs, FlatUpperCasePlaces, NoLifeSpans, DeathYearSpans };

void apply(CGedDocument &document, int settings)
{
    switch (settings) {
    case EveryTab:
        RmTest::EditSettings(document)->recordTabs.flags = 8191;
        RmTest::EditSettings(document)->miscSettings.enableLdsSpecifics = true;
        break;
    case NoTabs:
        RmTest::EditSettings(document)->recordTabs.flags = 0;
        break;
    case FlatUpperCasePlaces:
        // Whole places only, in another case style: "Ely, Cambs" and "ELY,
        // CAMBS" are one key, and no jurisdiction gets a key of its own.
        RmTest::EditSettings(document)->miscSettings.hierarchicalPlaceIndexEntries = false;
        RmTest::EditSettings(document)->miscStyles.placeNameCaseConversion = 1;
        RmTest::EditSettings(document)->miscSettings.enableLdsSpecifics = true;
        break;
    case NoLifeSpans:
        // An entry without a name then has no display text and is dropped.
        RmTest::EditSettings(document)->miscSettings.lifeSpanInIndexTargets = 0;
        break;
    case DeathYearSpans:
        // Only the dead have a span: a surname alone is kept for them and
        // dropped for the living.
        RmTest::EditSettings(document)->miscSettings.lifeSpanInIndexTargets = 4;
        break;
    default:
        break;
    }
}

QList<const CMainMenuItem *> indexItems(const CGedDocument &document)
{
    QList<const CMainMenuItem *> items;
    for (const CCmnStackElt *element : document.Settings().mainMenuItems.elements) {
        const CMainMenuItem *item = MainMenuItemOf(element);
        if (item && item->enabled
            && (item->id.startsWith(QLatin1String("DATE-")) || item->id.startsWith(QLatin1String("STRING-"))))
            items.append(item);
    }
    return items;
}

bool anyIndexBuilt(const CGedDocument &document)
{
    return document.Derived().nameIndex || document.Derived().birthDateIndex || document.Derived().allDatesIndex || document.Derived().deathDateIndex
           || document.Derived().marriageDateIndex || document.Derived().birthPlaceIndex || document.Derived().marriagePlaceIndex
           || document.Derived().allPlacesIndex;
}

// "STRING-NAME 12/5" for each index item, in menu order.
QString figuresOf(CGedDocument &document, bool build)
{
    QStringList figures;
    for (const CMainMenuItem *item : indexItems(document)) {
        QString title;
        CGedIndexCount count;
        if (build) {
            const CGedIndex *index = item->id.startsWith(QLatin1String("DATE-"))
                                         ? static_cast<const CGedIndex *>(document.DateIndex(*item))
                                         : document.StringIndex(*item);
            if (index) {
                title = index->title;
                count = CGedIndexCount{index->total, index->BucketCount()};
            }
        } else if (!document.IndexFigures(*item, &title, &count)) {
            continue;
        }
        figures.append(QStringLiteral("%1 \"%2\" %3/%4").arg(item->id, title).arg(count.total).arg(count.distinct));
    }
    return figures.join(QStringLiteral("; "));
}

} // namespace

class TestHomeIndexCounts : public QObject
{
    Q_OBJECT
private slots:
    void countsMatchTheBuild_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("settings");
        const QStringList files = RmTest::corpusAndFixtureFiles();
        QVERIFY2(files.size() > 20, "the fixtures were not found");
        const struct
        {
            const char *name;
            Settings settings;
        } cases[] = {{"factory", Factory},
                     {"every tab", EveryTab},
                     {"no tabs", NoTabs},
                     {"flat upper-case places", FlatUpperCasePlaces},
                     {"no life spans", NoLifeSpans},
                     {"death-year life spans", DeathYearSpans}};
        for (const QString &path : files) {
            const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            for (const auto &row : cases)
                QTest::newRow(qPrintable(name + QStringLiteral(", ") + QLatin1String(row.name)))
                    << path << int(row.settings);
        }
    }
    void countsMatchTheBuild()
    {
        QFETCH(QString, path);
        QFETCH(int, settings);

        CGedDocument counted;
        RmTest::BindPageRequest(counted);
        if (!counted.Load(path, 0, nullptr).isEmpty())
            QSKIP("the file does not load");
        apply(counted, settings);
        const QString countedHome = counted.HtmlHomePage();
        QVERIFY2(!anyIndexBuilt(counted), "the home page built an index");
        const QString cheap = figuresOf(counted, false);
        QVERIFY(!anyIndexBuilt(counted));

        CGedDocument built;
        RmTest::BindPageRequest(built);
        QCOMPARE(built.Load(path, 0, nullptr), QString());
        apply(built, settings);
        const QString full = figuresOf(built, true);
        QCOMPARE(cheap, full);
        QCOMPARE(built.HtmlHomePage(), countedHome);

        // An index built after counting shows its own figures, the same.
        QCOMPARE(figuresOf(counted, true), full);
        QCOMPARE(counted.HtmlHomePage(), countedHome);
    }

    // The home page counts the indexes not yet built in one go; those built
    // before keep their own figures, and the rest come out as the build's.
    void countsBesideBuiltIndexes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("settings");
        QTest::newRow("sample") << QStringLiteral(":/rtm/inbuiltsample/kestrel.ged") << int(Factory);
        QTest::newRow("royal92, every tab") << RmTest::sharedPath(QStringLiteral("gedcom/royal92.ged"))
                                            << int(EveryTab);
    }
    void countsBesideBuiltIndexes()
    {
        QFETCH(QString, path);
        QFETCH(int, settings);
        if (path.isEmpty())
            QSKIP("the shared GEDCOM files are not beside the source folder");
        CGedDocument reference;
        RmTest::BindPageRequest(reference);
        QCOMPARE(reference.Load(path, 0, nullptr), QString());
        apply(reference, settings);
        const QString full = figuresOf(reference, true);
        const QString home = reference.HtmlHomePage();

        const int itemCount = indexItems(reference).size();
        QCOMPARE(itemCount, 8);
        // Each index alone built first, and each alone left to count.
        for (int chosen = 0; chosen < itemCount; ++chosen) {
            for (const bool chosenBuilt : {true, false}) {
                CGedDocument document;
                RmTest::BindPageRequest(document);
                QCOMPARE(document.Load(path, 0, nullptr), QString());
                apply(document, settings);
                for (int i = 0; i < itemCount; ++i) {
                    if ((i == chosen) != chosenBuilt)
                        continue;
                    const CMainMenuItem *item = indexItems(document).at(i);
                    if (item->id.startsWith(QLatin1String("DATE-")))
                        QVERIFY(document.DateIndex(*item));
                    else
                        QVERIFY(document.StringIndex(*item));
                }
                QCOMPARE(document.HtmlHomePage(), home);
                QCOMPARE(figuresOf(document, false), full);
            }
        }
    }

    // The counts follow the settings: a reset drops them with the indexes.
    void countsResetWithTheDerivedData()
    {
        CGedDocument document;
        RmTest::BindPageRequest(document);
        QCOMPARE(document.Load(QStringLiteral(":/rtm/inbuiltsample/kestrel.ged"), 0, nullptr), QString());
        const QString hierarchical = figuresOf(document, false);
        QVERIFY(!document.Derived().indexCounts.isEmpty());
        RmTest::EditSettings(document)->miscSettings.hierarchicalPlaceIndexEntries = false;
        document.ResetDerivedData();
        QVERIFY(document.Derived().indexCounts.isEmpty());
        const QString flat = figuresOf(document, false);
        QVERIFY2(flat != hierarchical, qPrintable(flat));
        QCOMPARE(flat, figuresOf(document, true));
    }
};

RM_TEST(TestHomeIndexCounts);
#include "tst_homeindexcounts.moc"
