// The summary kinds: a record belongs to a kind when its page would show
// content on the matching tab; issue is a matter of the children alone.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedindex.h"
#include "model/gedindirec.h"
#include "model/gedrec.h"
#include "render/indexes/gedsummary.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

namespace {

const quint32 kAllTabs = 8191;

// The records of the fixture that match a kind, in table order.
QString matching(CGedDocument &document, int kind)
{
    QStringList ids;
    for (CGedRec *record : document.Records()) {
        if (record->MatchesSummaryFilter(kind))
            ids.append(record->Xref());
    }
    return ids.join(QLatin1Char(','));
}

} // namespace

class TestSummaryFilter : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        document = RmTest::LoadPageFixture(QStringLiteral("recordtabs.ged"));
        QVERIFY(document);
        RmTest::EditSettings(*document)->recordTabs.flags = kAllTabs;
    }

    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("records");
        QTest::newRow("0: every record") << 0 << "F1,F2,F3,F4,I1,I2,I3,I4,I5,I6,I7,I8,I9,O1,N1,R1,S1,U1,B1";
        // Partners and children: the family of I9 has neither partner.
        QTest::newRow("5: descendants charts") << 5 << "F1,F2,F3,I1,I2,I3,I4,I6";
        // I8, adopted only, has the adoptive parents' charts.
        QTest::newRow("6: pedigree charts") << 6 << "F1,F2,F3,I3,I5,I7,I8,I9";
        QTest::newRow("7: family charts") << 7 << "F1,F2,F3,I1,I2,I3,I4,I5,I6,I7,I8,I9";
        QTest::newRow("8: issue") << 8 << "F1,F2,F3,F4,I1,I2,I3,I4,I6";
        QTest::newRow("negative") << -1 << "";
        QTest::newRow("9") << 9 << "";
        QTest::newRow("large") << 1000 << "";
    }
    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, records);
        QCOMPARE(matching(*document, kind), records);
    }

    // The attachment kinds follow the tabs' content: a sound file is a
    // multimedia link but no picture of the gallery; switching the gallery
    // off in the global mask empties its kind for every record that
    // follows that mask.
    void attachmentKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("withoutGallery");
        QTest::newRow("1: gallery") << 1 << "I1,I4" << "I4";
        QTest::newRow("2: multimedia links") << 2 << "I1,I2,I4" << "I1,I2,I4";
        QTest::newRow("3: citations") << 3 << "I2" << "I2";
        QTest::newRow("4: notes") << 4 << "I3" << "I3";
    }
    void attachmentKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, records);
        QFETCH(QString, withoutGallery);
        auto attachments = RmTest::DocumentOfLines(
            "0 @I1@ INDI;1 OBJE;2 FILE a.jpg;0 @I2@ INDI;1 OBJE;2 FILE a.wav;1 SOUR @S1@;0 @I3@ INDI;1 NOTE n;"
            "0 @I4@ INDI;1 OBJE;2 FILE b.png;0 @S1@ SOUR");
        RmTest::EditSettings(*attachments)->recordTabs.flags = kAllTabs;
        // I4 decides its gallery tab itself.
        CGedRec *own = attachments->FindRecord(QStringLiteral("I4"), 0);
        own->recordTabs.indeterminateMask &= ~quint32(64);
        own->recordTabs.flags |= 64;
        QCOMPARE(matching(*attachments, kind), records);
        RmTest::EditSettings(*attachments)->recordTabs.flags = kAllTabs & ~quint32(64);
        QCOMPARE(matching(*attachments, kind), withoutGallery);
    }

    // Before a record's own marker set is built the attachment kinds are
    // answered by counting what its structures hold; the answers must be
    // the ones the built set and gallery give, for every record of every
    // file, and asking must not build the set.
    void attachmentKindsWithoutTheMarkers_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &path : RmTest::corpusAndFixtureFiles())
            QTest::newRow(qPrintable(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1))) << path;
    }
    void attachmentKindsWithoutTheMarkers()
    {
        QFETCH(QString, path);
        CGedDocument file;
        if (!file.Load(path, 0, nullptr).isEmpty())
            QSKIP("the file does not load");
        RmTest::EditSettings(file)->recordTabs.flags = kAllTabs;
        int seen[5] = {0, 0, 0, 0, 0};
        for (CGedRec *record : file.Records()) {
            QVERIFY(!record->markersBuilt);
            bool cheap[5] = {false, false, false, false, false};
            for (const int kind : {2, 3, 4})
                cheap[kind] = record->MatchesSummaryFilter(kind);
            QVERIFY2(!record->markersBuilt, qPrintable(record->Xref()));
            cheap[1] = record->MatchesSummaryFilter(1);
            record->AttachmentMarkers();
            record->Gallery();
            for (int kind = 1; kind <= 4; ++kind) {
                QVERIFY2(record->MatchesSummaryFilter(kind) == cheap[kind],
                         qPrintable(QStringLiteral("%1, kind %2").arg(record->Xref()).arg(kind)));
                seen[kind] += cheap[kind] ? 1 : 0;
            }
        }
        // The sample has every kind, so the comparisons were not all of
        // empty records.
        if (path.startsWith(QLatin1Char(':'))) {
            for (int kind = 2; kind <= 4; ++kind)
                QVERIFY2(seen[kind] > 0, qPrintable(QString::number(kind)));
        }
    }

    // The lists answer the four attachment kinds of a person from one walk;
    // each list must hold exactly the individuals that answer their kind
    // alone, in file order.
    void listsAsEachIndividualAnswers_data() { attachmentKindsWithoutTheMarkers_data(); }
    void listsAsEachIndividualAnswers()
    {
        QFETCH(QString, path);
        for (const quint32 tabs : {kAllTabs, quint32(kAllTabs & ~(64u | 256u))}) {
            CGedDocument file;
            if (!file.Load(path, 0, nullptr).isEmpty())
                QSKIP("the file does not load");
            RmTest::EditSettings(file)->recordTabs.flags = tabs;
            QList<CGedIndiRec *> lists[GedSummaryKind::Count];
            for (int kind = 0; kind < GedSummaryKind::Count; ++kind)
                lists[kind] = file.SummaryList(kind);
            for (int kind = 0; kind < GedSummaryKind::Count; ++kind) {
                QList<CGedIndiRec *> expected;
                for (CGedRec *record : file.Records()) {
                    if (record->Type() == GedRecType::Indi && record->MatchesSummaryFilter(kind))
                        expected.append(static_cast<CGedIndiRec *>(record));
                }
                QVERIFY2(lists[kind] == expected, qPrintable(QStringLiteral("kind %1, tabs %2").arg(kind).arg(tabs)));
            }
        }
    }

    // An individual with children whose descendants tab is off has issue
    // but no descendants chart; a switched-off tab empties its kind.
    void tabsOff()
    {
        RmTest::EditSettings(*document)->recordTabs.flags = kAllTabs & ~quint32(8);
        CGedRec *adam = document->FindRecord(QStringLiteral("I1"), 0);
        QVERIFY(adam->MatchesSummaryFilter(8));
        QVERIFY(!adam->MatchesSummaryFilter(5));
        QCOMPARE(matching(*document, 5), QString());
        QCOMPARE(matching(*document, 8), QStringLiteral("F1,F2,F3,F4,I1,I2,I3,I4,I6"));
        // A record with its own choice keeps it.
        adam->recordTabs.indeterminateMask = 0;
        adam->recordTabs.flags = 8;
        QCOMPARE(matching(*document, 5), QStringLiteral("I1"));
        RmTest::EditSettings(*document)->recordTabs.flags = kAllTabs & ~quint32(2 + 4);
        QCOMPARE(matching(*document, 6), QString());
        QCOMPARE(matching(*document, 7), QString());
    }

    // The index collectors pass their filter to the records.
    void indexesFilter()
    {
        CGedStringIndex all(QStringLiteral("STRING-NAME"), 4, CIndexOptions(), QString());
        document->CollectStringIndex(0, 0, &all, 4);
        CGedStringIndex withIssue(QStringLiteral("STRING-NAME"), 4, CIndexOptions(), QString());
        document->CollectStringIndex(0, 8, &withIssue, 4);
        QCOMPARE(all.total, 9);
        QCOMPARE(withIssue.total, 5);
        CGedStringIndex none(QStringLiteral("STRING-NAME"), 4, CIndexOptions(), QString());
        document->CollectStringIndex(0, 9, &none, 4);
        QCOMPARE(none.total, 0);
    }

private:
    std::unique_ptr<CGedDocument> document;
};

RM_TEST(TestSummaryFilter);
#include "tst_summaryfilter.moc"
