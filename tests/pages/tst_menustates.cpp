// The on-screen menu greys an entry whose page would list nothing and links
// the rest. It tells which without building the lists behind the entries;
// here every file of the corpus and the fixtures, under several tab
// settings, must give each entry the state the built lists give.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedgallery.h"
#include "model/gedindex.h"
#include "model/gedrec.h"
#include "pages/gedpagedispatch.h"
#include "pages/gedrenderservices.h"
#include "settings/mainmenuitem.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"


namespace {

// 1 greyed, 2 linked, 0 no entry: from the lists themselves, built whole.
int builtState(CGedDocument &document, const CMainMenuItem &item)
{
    const QString &id = item.id;
    const auto stateOf = [](bool empty) { return empty ? 1 : 2; };
    if (IsStringIndexPage(id)) {
        const CGedStringIndex *index = document.StringIndex(item);
        return index ? stateOf(index->total < 1) : 0;
    }
    if (IsDateIndexPage(id)) {
        const CGedDateIndex *index = document.DateIndex(item);
        return index ? stateOf(index->total < 1) : 0;
    }
    if (IsIndiSummaryPage(id)) {
        int kind = 0;
        if (!ParseSummaryFilter(id.mid(int(sizeof("INDISUMMARY-")) - 1), &kind))
            return 0;
        return stateOf(document.SummaryList(kind).isEmpty());
    }
    if (id == QLatin1String("ALLNOTESTRUCTURES")) {
        document.BuildAllNoteStructures();
        return stateOf(document.Derived().notesPage.count < 1);
    }
    if (id == QLatin1String("ALLSOURCECITATIONS")) {
        document.BuildAllSourceCitations();
        return stateOf(document.Derived().citationsPage.count < 1);
    }
    if (id == QLatin1String("ALLMULTIMEDIALINKS")) {
        document.BuildAllMultimediaLinks();
        return stateOf(document.Derived().multimediaPage.count < 1);
    }
    if (id == QLatin1String("GALLERY")) {
        document.BuildAllMultimediaLinks();
        return stateOf(document.Derived().gallery->IsEmpty());
    }
    return id == QLatin1String("GEDCOMINDEX") ? 2 : 0;
}

enum Tabs { FactoryTabs, EveryTab, NoTabs };

} // namespace

class TestMenuStates : public QObject
{
    Q_OBJECT
private slots:
    void cheapStatesMatchBuiltLists_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("tabs");
        const QStringList files = RmTest::corpusAndFixtureFiles();
        QVERIFY2(files.size() > 20, "the fixtures were not found");
        for (const QString &path : files) {
            const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            QTest::newRow(qPrintable(name + QStringLiteral(", factory tabs"))) << path << int(FactoryTabs);
            QTest::newRow(qPrintable(name + QStringLiteral(", every tab"))) << path << int(EveryTab);
            QTest::newRow(qPrintable(name + QStringLiteral(", no tabs"))) << path << int(NoTabs);
        }
    }
    void cheapStatesMatchBuiltLists()
    {
        QFETCH(QString, path);
        QFETCH(int, tabs);
        CGedDocument document;
        RmTest::BindPageRequest(document);
        if (!document.Load(path, 0, nullptr).isEmpty())
            QSKIP("the file does not load");
        if (tabs == EveryTab) {
            RmTest::EditSettings(document)->recordTabs.flags = 8191;
            RmTest::EditSettings(document)->miscSettings.enableLdsSpecifics = true;
        } else if (tabs == NoTabs) {
            RmTest::EditSettings(document)->recordTabs.flags = 0;
        }

        QList<const CMainMenuItem *> items;
        for (const CCmnStackElt *element : qAsConst(document.Settings().mainMenuItems.elements)) {
            if (const CMainMenuItem *item = MainMenuItemOf(element))
                items.append(item);
        }
        QVERIFY(items.size() >= 20);
        // Nothing is built before the menu asks.
        QHash<QString, int> cheap;
        for (const CMainMenuItem *item : qAsConst(items))
            cheap.insert(item->id, document.ScreenMenuEntryState(item->id));
        for (const CMainMenuItem *item : qAsConst(items)) {
            const int built = builtState(document, *item);
            QVERIFY2(cheap.value(item->id) == built,
                     qPrintable(QStringLiteral("%1: menu %2, built %3").arg(item->id).arg(cheap.value(item->id)).arg(built)));
            // Once built, the lists answer for themselves the same way.
            document.Derived().menuEntryStates.clear();
            QCOMPARE(document.ScreenMenuEntryState(item->id), built);
        }
    }

    // A record's own choice of tabs decides which summary lists hold it,
    // and so whether the menu greys them: both follow a change at once.
    void statesFollowRecordTabs()
    {
        CGedDocument document;
        QCOMPARE(document.Load(RmTest::dataPath(QStringLiteral("pages/menustates.ged")), 0, nullptr), QString());
        const QString familyCharts = QStringLiteral("INDISUMMARY-WITHFAMILYCHARTS");
        const QString multimedia = QStringLiteral("INDISUMMARY-WITHMULTIMEDIALINKS");
        QCOMPARE(document.ScreenMenuEntryState(familyCharts), 2);
        QCOMPARE(document.ScreenMenuEntryState(multimedia), 1);
        QCOMPARE(document.SummaryList(7).size(), 2);
        const auto choice = [](quint32 bit, bool on) {
            CRecordTabsSettings tabs;
            tabs.indeterminateMask = ~bit;
            tabs.flags = on ? bit : 0;
            return tabs;
        };
        // John and Mary leave the family charts; John's multimedia tab is on.
        for (const QString &id : {QStringLiteral("I1"), QStringLiteral("I2")})
            QVERIFY(document.FindRecord(id, 0)->SetRecordTabs(choice(2, false)));
        QCOMPARE(document.SummaryList(7).size(), 0);
        QCOMPARE(document.ScreenMenuEntryState(familyCharts), 1);
        QVERIFY(document.FindRecord(QStringLiteral("I1"), 0)->SetRecordTabs(choice(128, true)));
        QCOMPARE(document.ScreenMenuEntryState(multimedia), 2);
        QCOMPARE(document.SummaryList(2).size(), 1);
    }

    // A file with a little of everything and gaps: a picture-less
    // multimedia link (the multimedia page has an entry, the gallery none),
    // a note on a family only, a person without a name, no births.
    void mixedFixture_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("buildsNothing");
        QTest::newRow("multimedia") << "ALLMULTIMEDIALINKS" << 2 << true;
        // Multimedia without a picture: only the whole collection can tell
        // whether a nested attachment brings one.
        QTest::newRow("gallery") << "GALLERY" << 1 << false;
        QTest::newRow("notes") << "ALLNOTESTRUCTURES" << 2 << true;
        QTest::newRow("citations") << "ALLSOURCECITATIONS" << 1 << true;
        QTest::newRow("individuals with notes") << "INDISUMMARY-WITHNOTESTRUCTURES" << 1 << true;
        // The factory tabs leave the multimedia tab out.
        QTest::newRow("individuals with multimedia") << "INDISUMMARY-WITHMULTIMEDIALINKS" << 1 << true;
        QTest::newRow("individuals with photos") << "INDISUMMARY-WITHGALLERY" << 1 << true;
        QTest::newRow("individuals with family") << "INDISUMMARY-WITHFAMILYCHARTS" << 2 << true;
        QTest::newRow("birth dates") << "DATE-BIRTH" << 1 << true;
        QTest::newRow("death dates") << "DATE-DEATH" << 2 << true;
        QTest::newRow("marriage places") << "STRING-MARRIAGEPLACE" << 2 << true;
        QTest::newRow("unknown") << "STRING-NOSUCH" << 0 << true;
    }
    void mixedFixture()
    {
        QFETCH(QString, id);
        QFETCH(int, state);
        QFETCH(bool, buildsNothing);
        CGedDocument document;
        RmTest::BindPageRequest(document);
        QCOMPARE(document.Load(RmTest::dataPath(QStringLiteral("pages/menustates.ged")), 0, nullptr), QString());
        QCOMPARE(document.ScreenMenuEntryState(id), state);
        if (!buildsNothing)
            return;
        // Asking built nothing: the page builds its own list later.
        QVERIFY(!document.Derived().multimediaPage.built && !document.Derived().notesPage.built && !document.Derived().citationsPage.built);
        QVERIFY(!document.Derived().birthDateIndex && !document.Derived().deathDateIndex && !document.Derived().marriagePlaceIndex);
        QVERIFY(!document.Derived().summaryLists[0]);
    }

    // What the loader counted on its threads is what a walk of each record
    // meets, in every file, with LDS data hidden (as a file opens) and shown.
    void loadedTalliesMatchTheWalk_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &path : RmTest::corpusAndFixtureFiles())
            QTest::newRow(qPrintable(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1))) << path;
    }
    void loadedTalliesMatchTheWalk()
    {
        QFETCH(QString, path);
        CGedDocument document;
        if (!document.Load(path, 0, nullptr).isEmpty())
            QSKIP("the file does not load");
        const QVector<CGedRec *> &records = document.Records();
        for (const bool ldsOn : {false, true}) {
            RmTest::EditSettings(document)->miscSettings.enableLdsSpecifics = ldsOn;
            for (int i = 0; i < records.size(); ++i) {
                CGedMarkerSet walk;
                walk.pathless = true;
                walk.tallyOnly = true;
                records.at(i)->WalkStructures(CGedPath(), walk);
                QVERIFY2(document.LoadedAttachmentKinds(i) == int(walk.met.Kinds()),
                         qPrintable(QStringLiteral("%1, LDS %2").arg(records.at(i)->Xref()).arg(ldsOn)));
            }
        }
    }

    // The loader counts what each record holds once, as the settings then
    // stand; a note only under an LDS ordinance counts once LDS data are
    // shown, and a record removed takes its citation with it. Each change
    // must reach the menu, the whole-file pages and their counts.
    void loadedTalliesFollowChanges_data()
    {
        QTest::addColumn<bool>("ldsOn");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<int>("notesState");
        QTest::addColumn<int>("citationsState");
        QTest::newRow("as loaded") << false << QString() << 1 << 2;
        QTest::newRow("LDS data shown") << true << QString() << 2 << 2;
        QTest::newRow("the cited person removed") << false << QStringLiteral("I2") << 1 << 1;
        QTest::newRow("LDS shown, the cited person removed") << true << QStringLiteral("I2") << 2 << 1;
    }
    void loadedTalliesFollowChanges()
    {
        QFETCH(bool, ldsOn);
        QFETCH(QString, deleted);
        QFETCH(int, notesState);
        QFETCH(int, citationsState);
        for (const bool built : {false, true}) {
            CGedDocument document;
            RmTest::BindPageRequest(document);
            QCOMPARE(document.Load(RmTest::dataPath(QStringLiteral("pages/ldsattachments.ged")), 0, nullptr),
                     QString());
            if (ldsOn)
                RmTest::EditSettings(document)->miscSettings.enableLdsSpecifics = true;
            if (!deleted.isEmpty())
                document.DeleteRecords({document.FindRecord(deleted, 0)});
            const QString notes = QStringLiteral("ALLNOTESTRUCTURES");
            const QString citations = QStringLiteral("ALLSOURCECITATIONS");
            if (!built) {
                QCOMPARE(document.ScreenMenuEntryState(notes), notesState);
                QCOMPARE(document.ScreenMenuEntryState(citations), citationsState);
                document.CountCollections(true, true, false);
                QCOMPARE(document.Derived().notesPage.count, notesState - 1);
                QCOMPARE(document.Derived().citationsPage.count, citationsState - 1);
                continue;
            }
            QCOMPARE(document.AllNoteStructuresBody().contains(QLatin1String("Baptised in the old chapel")), ldsOn);
            QCOMPARE(document.AllSourceCitationsBody().contains(QLatin1String("Parish register")), deleted.isEmpty());
            QCOMPARE(document.Derived().notesPage.count, notesState - 1);
            QCOMPARE(document.Derived().citationsPage.count, citationsState - 1);
        }
    }
};

RM_TEST(TestMenuStates);
#include "tst_menustates.moc"
