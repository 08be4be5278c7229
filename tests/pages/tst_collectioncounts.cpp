// The home page counts the whole-file notes, citations, multimedia links and
// gallery pictures without rendering their pages. Over every file of the
// corpus and the fixtures, under settings that change what is walked and
// what nested attachments are followed, those counts must be the ones the
// full build gives, and the home page must come out byte for byte the same
// whether the bodies were built first or not. The whole-file walk behind
// both adds only the kinds asked and skips what would add nothing; what it
// collects, and the bodies built from it, must not depend on that.
#include "tests/support/testsupport.h"

#include "model/gedgallery.h"
#include "model/geddocument.h"
#include "tests/support/settingsedit.h"


namespace {

enum Settings {
    Factory,
    EveryTab,
    NoTabs,
    LinkedRecordsFollowed,
    EmbeddedWithoutRecords,
    FootnotesWithoutRecords,
    NothingShown
};

// Every kind's footnote-level display and whether linked records are drawn
// in place: what a footnote's own rows collect on the way.
void setFootnoteLevel(CGedDocument &document, int level, bool records, bool recordLinks)
{
    CGedDocumentSettings settings = document.Settings();
    for (CRefsStyles *styles :
         {&settings.noteRefsStyles, &settings.multimediaRefsStyles, &settings.citationRefsStyles}) {
        styles->kindFootnoteLevel = level;
        styles->embedIndirectRecords = records;
        styles->embedIndirectRecordLinks = recordLinks;
    }
    document.SetSettings(settings);
}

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
    case LinkedRecordsFollowed:
        // The linked note and multimedia records' own attachments are
        // collected too, and the citations' sources with theirs.
    {
        CGedDocumentSettings edited = document.Settings();
        for (CRefsStyles *styles : {&edited.noteRefsStyles, &edited.multimediaRefsStyles, &edited.citationRefsStyles}) {
            styles->embedIndirectRecords = true;
            styles->embedIndirectRecordLinks = true;
        }
        document.SetSettings(edited);
        break;
    }
    case EmbeddedWithoutRecords:
        setFootnoteLevel(document, CRefsStyles::ShowEmbedded, false, true);
        break;
    case FootnotesWithoutRecords:
        setFootnoteLevel(document, CRefsStyles::ShowAsFootnotes, false, false);
        break;
    case NothingShown:
        setFootnoteLevel(document, CRefsStyles::NotShown, false, false);
        break;
    default:
        break;
    }
}

struct CCounts
{
    int notes = 0;
    int citations = 0;
    int multimedia = 0;
    int gallery = 0;
};

QString describe(const CCounts &counts)
{
    return QStringLiteral("notes %1, citations %2, multimedia %3, gallery %4")
        .arg(counts.notes)
        .arg(counts.citations)
        .arg(counts.multimedia)
        .arg(counts.gallery);
}

// Every entry of a list as the footnotes use it: the structure, its group
// and each element of its path; then the groups met again.
QStringList describeEntries(const CGedReferenceList &list)
{
    QStringList lines;
    for (const CGedReferenceEntry &entry : list.entries) {
        QString line = QStringLiteral("%1 g%2:").arg(quintptr(entry.structure)).arg(entry.group);
        for (const CGedPathElement &element : entry.path)
            line += QStringLiteral(" [%1|%2|%3|%4]").arg(element.label, element.text, element.html).arg(element.count);
        lines << line;
    }
    for (const int group : list.groupsMetAgain)
        lines << QStringLiteral("again g%1").arg(group);
    return lines;
}

bool anyBuilt(const CGedDocument &document)
{
    return document.notesPage.built || document.citationsPage.built || document.multimediaPage.built;
}

} // namespace

class TestCollectionCounts : public QObject
{
    Q_OBJECT
private slots:
    void countsMatchTheBuild_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("settings");
        const QStringList files = RmTest::corpusAndFixtureFiles();
        QVERIFY2(files.size() > 20, "the fixtures were not found");
        for (const QString &path : files) {
            const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            QTest::newRow(qPrintable(name + QStringLiteral(", factory"))) << path << int(Factory);
            QTest::newRow(qPrintable(name + QStringLiteral(", every tab"))) << path << int(EveryTab);
            QTest::newRow(qPrintable(name + QStringLiteral(", no tabs"))) << path << int(NoTabs);
            QTest::newRow(qPrintable(name + QStringLiteral(", linked records followed")))
                << path << int(LinkedRecordsFollowed);
            QTest::newRow(qPrintable(name + QStringLiteral(", embedded, records not followed")))
                << path << int(EmbeddedWithoutRecords);
            QTest::newRow(qPrintable(name + QStringLiteral(", footnotes, records not followed")))
                << path << int(FootnotesWithoutRecords);
            QTest::newRow(qPrintable(name + QStringLiteral(", nothing shown"))) << path << int(NothingShown);
        }
    }
    void countsMatchTheBuild()
    {
        QFETCH(QString, path);
        QFETCH(int, settings);

        CGedDocument counted;
        if (!counted.Load(path, 0, nullptr).isEmpty())
            QSKIP("the file does not load");
        apply(counted, settings);
        counted.CountCollections(true, true, true);
        QVERIFY(!anyBuilt(counted));
        const CCounts cheap{counted.notesPage.count, counted.citationsPage.count, counted.multimediaPage.count,
                            counted.galleryCount};
        const QString cheapHome = counted.HtmlHomePage();
        QVERIFY2(!anyBuilt(counted), "the home page rendered a collection body");

        CGedDocument built;
        QCOMPARE(built.Load(path, 0, nullptr), QString());
        apply(built, settings);
        built.BuildCollections(true, true, true);
        const CCounts full{built.notesPage.count, built.citationsPage.count, built.multimediaPage.count,
                           built.gallery->Size()};
        QVERIFY2(describe(cheap) == describe(full),
                 qPrintable(QStringLiteral("counted: %1; built: %2").arg(describe(cheap), describe(full))));
        QCOMPARE(built.galleryCount, full.gallery);
        QCOMPARE(built.HtmlHomePage(), cheapHome);

        // Building after counting keeps the counts.
        counted.BuildCollections(true, true, true);
        QVERIFY2(describe(cheap)
                     == describe({counted.notesPage.count, counted.citationsPage.count, counted.multimediaPage.count,
                                  counted.gallery->Size()}),
                 qPrintable(path));
    }

    // Attachments that only nested collection finds: a note record's
    // citation and its note, a multimedia record's citation, a source's
    // multimedia; links without a file are groups of their own, one per
    // place they hang. The same file without those links is counted from
    // the keys alone.
    void nestedAttachments_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("counts");
        QTest::newRow("keyed") << "nestedkeyed.ged" << "notes 6, citations 7, multimedia 4, gallery 4";
        QTest::newRow("without files") << "nestedattachments.ged" << "notes 6, citations 8, multimedia 11, gallery 4";
    }
    void nestedAttachments()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, counts);
        const QString path = RmTest::dataPath(QStringLiteral("pages/") + fixture);
        CGedDocument counted;
        QCOMPARE(counted.Load(path, 0, nullptr), QString());
        counted.CountCollections(true, true, true);
        QCOMPARE(describe({counted.notesPage.count, counted.citationsPage.count, counted.multimediaPage.count,
                           counted.galleryCount}),
                 counts);
    }

    // A cross-reference walk takes every record and structure with its
    // labels; the plain walk skips records and structures below which
    // nothing of the kinds asked hangs, and with one kind asked adds only
    // that kind. Both must meet the same attachments at the same places.
    void walkSkipsOnlyWhatAddsNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("settings");
        for (const QString &path : RmTest::corpusAndFixtureFiles()) {
            const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            QTest::newRow(qPrintable(name + QStringLiteral(", factory"))) << path << int(Factory);
            QTest::newRow(qPrintable(name + QStringLiteral(", every tab"))) << path << int(EveryTab);
        }
    }
    void walkSkipsOnlyWhatAddsNothing()
    {
        QFETCH(QString, path);
        QFETCH(int, settings);
        CGedDocument document;
        if (!document.Load(path, 0, nullptr).isEmpty())
            QSKIP("the file does not load");
        apply(document, settings);

        CGedMarkerSet everything;
        everything.collectCrossReferences = true;
        document.WalkAllRecords(everything);
        CGedMarkerSet all;
        document.WalkAllRecords(all);
        const struct
        {
            quint32 kind;
            CGedReferenceList CGedMarkerSet::*list;
        } kinds[] = {{CGedMarkerSet::CitationKind, &CGedMarkerSet::citations},
                     {CGedMarkerSet::MultimediaKind, &CGedMarkerSet::multimedia},
                     {CGedMarkerSet::NoteKind, &CGedMarkerSet::notes}};
        for (const auto &kind : kinds) {
            const QStringList expected = describeEntries(everything.*kind.list);
            QCOMPARE(describeEntries(all.*kind.list), expected);
            CGedMarkerSet one;
            one.kinds = kind.kind;
            document.WalkAllRecords(one);
            QCOMPARE(describeEntries(one.*kind.list), expected);
            for (const auto &other : kinds) {
                if (other.kind != kind.kind)
                    QVERIFY((one.*other.list).entries.isEmpty());
            }
        }
    }

    // A body built on its own walks for its kind alone; built with the
    // others, one walk serves all three. The bodies are the same.
    void bodiesAloneMatchBodiesTogether_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("settings");
        for (const QString &path : RmTest::corpusAndFixtureFiles()) {
            const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            QTest::newRow(qPrintable(name + QStringLiteral(", factory"))) << path << int(Factory);
            QTest::newRow(qPrintable(name + QStringLiteral(", linked records followed")))
                << path << int(LinkedRecordsFollowed);
        }
    }
    void bodiesAloneMatchBodiesTogether()
    {
        QFETCH(QString, path);
        QFETCH(int, settings);
        CGedDocument together;
        if (!together.Load(path, 0, nullptr).isEmpty())
            QSKIP("the file does not load");
        apply(together, settings);
        together.BuildCollections(true, true, true);
        const auto alone = [&](QString (CGedDocument::*body)()) {
            CGedDocument document;
            document.Load(path, 0, nullptr);
            apply(document, settings);
            return (document.*body)();
        };
        QCOMPARE(alone(&CGedDocument::AllNoteStructuresBody), together.AllNoteStructuresBody());
        QCOMPARE(alone(&CGedDocument::AllSourceCitationsBody), together.AllSourceCitationsBody());
        QCOMPARE(alone(&CGedDocument::AllMultimediaLinksBody), together.AllMultimediaLinksBody());
    }

    // The counts follow the settings: a reset drops them with the bodies,
    // and counting again walks anew.
    void countsResetWithTheDerivedData()
    {
        CGedDocument document;
        QCOMPARE(document.Load(QStringLiteral(":/rtm/inbuiltsample/kestrel.ged"), 0, nullptr), QString());
        document.CountCollections(true, true, true);
        QVERIFY(document.notesPage.counted && document.citationsPage.counted && document.multimediaPage.counted);
        document.ResetDerivedData();
        QVERIFY(!document.notesPage.counted && !document.citationsPage.counted && !document.multimediaPage.counted);
        // Only what is asked is counted.
        document.CountCollections(false, true, false);
        QVERIFY(!document.notesPage.counted && document.citationsPage.counted && !document.multimediaPage.counted);
        QVERIFY(!anyBuilt(document));
    }
};

RM_TEST(TestCollectionCounts);
#include "tst_collectioncounts.moc"
