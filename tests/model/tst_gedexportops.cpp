/*
 * Checks the steps that prepare a copy of a document for export. Small documents are built from
 * lines joined by semicolons and cloned, the steps run on the clone, and its records are written
 * back as text and compared with the expected lines. Three of the tests also look at the original
 * afterwards, because clone and original share their lines and an edit that wrote through them
 * would show there. The remaining test marks records as removal candidates and checks which marks
 * one step takes off again.
 */
#include "tests/support/testsupport.h"

#include "model/gedexportops.h"
#include "model/gedheadrec.h"
#include "tests/model/gedtestdocument.h"

using namespace RmTest;

class TestGedExportOps : public QObject
{
    Q_OBJECT

private slots:
    // Each row: records, the record kinds removed first, the operations in
    // order, and the copy's records as written afterwards (in the table's
    // order: by kind, then as in the file).
    void operations_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QList<int>>("ops");
        QTest::addColumn<QString>("expected");

        const QString notes = "0 @I1@ INDI;1 NOTE inline text;1 NOTE @N1@;0 @N1@ NOTE record text";
        // With N1 removed, the pointer to it leads to no record and goes; the inline note carries
        // its own text and stays.
        QTest::newRow("an inline note outlives its records (6)")
            << notes << "NOTE" << QList<int>{ExportOpDropDanglingLinks} << "0 @I1@ INDI;1 NOTE inline text";
        // Nothing is removed first here. The step strips the NOTE lines below a record, in both
        // forms, but leaves the NOTE record itself.
        QTest::newRow("dropping notes takes inline ones too (1)")
            << notes << "" << QList<int>{ExportOpDropNotes} << "0 @I1@ INDI;0 @N1@ NOTE record text";

        // FAMC has no value and F9 has no record, and both links go. S9 is missing as well, while
        // the other SOUR line holds words instead of an id and so is no dangling link.
        QTest::newRow("a family link without id goes (9), an inline citation stays (6, 9)")
            << "0 @I1@ INDI;1 FAMC;1 FAMS @F9@;1 SOUR inline words;1 SOUR @S9@"
            << "" << QList<int>{ExportOpDropDanglingLinks, ExportOpDropDanglingPointers}
            << "0 @I1@ INDI;1 SOUR inline words";

        // BURI goes although it has a date, and BIRT stays with only a place: what lies below the
        // tag does not count. HUSB is no event, so it survives, written after the events.
        QTest::newRow("vital events by tag alone (5)")
            << "0 @I1@ INDI;1 BIRT;2 PLAC Here;1 BURI;2 DATE 1 JAN 1900;1 OCCU Smith;1 BAPL;1 DEAT Y;"
               "0 @F1@ FAM;1 HUSB @I1@;1 ENGA;2 DATE 1890;1 DIV;1 MARR;1 SLGS"
            << "" << QList<int>{ExportOpKeepVitalEvents}
            << "0 @F1@ FAM;1 ENGA;2 DATE 1890;1 MARR;1 HUSB @I1@;0 @I1@ INDI;1 BIRT;2 PLAC Here;1 DEAT Y";
        QTest::newRow("no events (4)")
            << "0 @I1@ INDI;1 NAME A /B/;1 BIRT;1 RESI;2 PLAC There;1 ENDL;0 @F1@ FAM;1 MARR;1 SLGS"
            << "" << QList<int>{ExportOpDropEvents} << "0 @F1@ FAM;0 @I1@ INDI;1 NAME A /B/";

        QTest::newRow("a partner that is gone is cleared, children that stay stay (9)")
            << "0 @F1@ FAM;1 HUSB @I9@;1 WIFE @I2@;1 CHIL @I3@;1 CHIL @I8@;0 @I2@ INDI;0 @I3@ INDI"
            << "" << QList<int>{ExportOpDropDanglingPointers}
            << "0 @F1@ FAM;1 WIFE @I2@;1 CHIL @I3@;0 @I2@ INDI;0 @I3@ INDI";

        // A citation goes with all that hangs below it, such as the note under the inline one in
        // BIRT. S1 itself is still written, because only the citing lines are taken.
        QTest::newRow("citations go at every level, inline and pointer (2)")
            << "0 @I1@ INDI;1 NAME A /B/;2 SOUR @S1@;1 BIRT;2 SOUR inline;3 NOTE n;1 ASSO @I1@;2 RELA Self;"
               "2 SOUR @S1@;1 SOUR @S1@;2 PAGE 3;0 @S1@ SOUR;1 TITL T;0 @N1@ NOTE x;1 SOUR @S1@"
            << "" << QList<int>{ExportOpDropCitations}
            << "0 @I1@ INDI;1 NAME A /B/;1 BIRT;1 ASSO @I1@;2 RELA Self;0 @N1@ NOTE x;0 @S1@ SOUR;1 TITL T";

        QTest::newRow("multimedia goes, embedded and pointer (3)")
            << "0 @I1@ INDI;1 OBJE;2 FILE a.jpg;1 OBJE @M1@;1 BIRT;2 OBJE @M1@;0 @M1@ OBJE;1 FILE b.jpg"
            << "" << QList<int>{ExportOpDropMultimedia} << "0 @I1@ INDI;1 BIRT;0 @M1@ OBJE;1 FILE b.jpg";

        // R9 has no record, so its line goes. The REPO line without a value is kept with its CALN
        // line, unlike the empty FAMC above.
        QTest::newRow("a source's repository that is gone goes, an inline one stays (6)")
            << "0 @S1@ SOUR;1 REPO @R9@;1 REPO;2 CALN 12;1 REPO @R1@;0 @R1@ REPO;1 NAME Archive"
            << "" << QList<int>{ExportOpDropDanglingLinks}
            << "0 @R1@ REPO;1 NAME Archive;0 @S1@ SOUR;1 REPO;2 CALN 12;1 REPO @R1@";
    }
    void operations()
    {
        QFETCH(QString, records);
        QFETCH(QString, removed);
        QFETCH(QList<int>, ops);
        QFETCH(QString, expected);
        const auto document = DocumentOfLines(records);
        // Taken before the clone exists, so that the last comparison can tell whether work on the
        // copy reached the original.
        const QString before = RecordLines(*document);
        std::unique_ptr<CGedDocument> copy(document->Clone());
        // An empty cell means no removal. Removal has to come first, as a link dangles only once
        // its record is gone: with N1 still present, the pointer to it would stay.
        if (!removed.isEmpty())
            copy->RemoveRecordsOfType(removed);
        for (int op : ops)
            copy->ApplyExportOp(op);
        QCOMPARE(RecordLines(*copy), expected);
        // The open document, which shares the lines, is as it was.
        QCOMPARE(RecordLines(*document), before);
    }

    // The header's submitter and submission go when their records are gone.
    void headerPointers()
    {
        // The level 1 lines ahead of the first record become the header's two pointers. B1 points
        // to U1 as well, so it loses that line once U1 is gone.
        const auto document = DocumentOfLines("1 SUBM @U1@;1 SUBN @B1@;0 @U1@ SUBM;1 NAME Me;0 @B1@ SUBN;1 SUBM @U1@");
        std::unique_ptr<CGedDocument> copy(document->Clone());
        // With both records present the step must leave both pointers alone, which shows that the
        // later change comes from the removal.
        copy->ApplyExportOp(ExportOpDropDanglingPointers);
        QVERIFY(copy->Header()->submitter);
        QVERIFY(copy->Header()->submission);
        copy->RemoveRecordsOfType(QStringLiteral("SUBM"));
        copy->ApplyExportOp(ExportOpDropDanglingPointers);
        QVERIFY(!copy->Header()->submitter);
        QVERIFY(copy->Header()->submission);
        QCOMPARE(RecordLines(*copy), QStringLiteral("0 @B1@ SUBN"));
        // Clearing the submitter in the clone's header must leave the original's header as it was.
        QVERIFY(document->Header()->submitter);
    }

    // Records go by identity: one without an id too, each id leaving the
    // tag set; the records that stay keep finding their keys.
    void deleteRecords()
    {
        const auto document = DocumentOfLines("0 @I1@ INDI;0 INDI;1 NAME No /Id/;0 @I2@ INDI;0 @I3@ INDI");
        // Tagged before cloning, so the copy starts with both ids and the deletion has to take I2
        // out.
        document->tagSet.insert(QStringLiteral("I2"), true);
        document->tagSet.insert(QStringLiteral("I3"), true);
        std::unique_ptr<CGedDocument> copy(document->Clone());
        QCOMPARE(copy->Records().size(), 4);
        // The records come in file order, so position 1 is the INDI without an id, which no lookup
        // by id could name.
        CGedRec *anonymous = copy->Records().at(1);
        QVERIFY(anonymous->Xref().isEmpty());
        copy->DeleteRecords({anonymous, Indi(*copy, "I2")});
        QCOMPARE(IdsOf(copy->Records()), QStringLiteral("I1,I3"));
        QCOMPARE(copy->TaggedRecordIds(), QStringList{"I3"});
        QCOMPARE(copy->RecordKey(Indi(*copy, "I3")), QStringLiteral("I3"));
        QCOMPARE(copy->FindRecord(QStringLiteral("I2"), 0), nullptr);
        // The open document keeps all four, tagged as before.
        QCOMPARE(document->Records().size(), 4);
        QCOMPARE(document->TaggedRecordIds().size(), 2);

        copy->RemoveRecordsOfType(QStringLiteral("INDI"));
        QVERIFY(copy->Records().isEmpty());
    }

    // A removal candidate among NOTE, REPO and SOUR records vouches for
    // nothing; a multimedia record unmarks what it links to whatever its
    // own flag.
    void unmarkLinkedRecords_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("stillMarked");
        // The links are S1 to R1, N1 and M1; M1 to N2 and S2; N3 to S3. As S1 is marked itself,
        // its links save nothing and all four marks stay.
        QTest::newRow("source marked") << "S1,R1,N1,M1" << "M1,N1,R1,S1";
        // S1 is clear now, so R1 and N1, which it links to, lose their marks.
        QTest::newRow("source clear") << "R1,N1" << "";
        // M1 itself is linked from the clear S1.
        QTest::newRow("object marked") << "M1,N2,S2" << "";
        QTest::newRow("note marked") << "N3,S3" << "N3,S3";
    }
    void unmarkLinkedRecords()
    {
        QFETCH(QString, marked);
        QFETCH(QString, stillMarked);
        const auto document = DocumentOfLines(
            "0 @S1@ SOUR;1 REPO @R1@;1 NOTE @N1@;1 OBJE @M1@;0 @R1@ REPO;0 @N1@ NOTE a;0 @M1@ OBJE;1 NOTE @N2@;"
            "1 SOUR @S2@;0 @N2@ NOTE b;0 @S2@ SOUR;0 @N3@ NOTE c;1 SOUR @S3@;0 @S3@ SOUR");
        std::unique_ptr<CGedDocument> copy(document->Clone());
        // With 0 as the second argument the lookup is not tied to one kind; the ids belong to
        // four.
        for (const QString &id : marked.split(','))
            copy->FindRecord(id, 0)->exportMark = true;
        copy->ApplyExportOp(ExportOpUnmarkLinkedRecords);
        // Gathered in the copy's own order, by kind, which is why marking S1,R1,N1,M1 gives
        // M1,N1,R1,S1.
        QStringList left;
        for (const CGedRec *record : copy->Records()) {
            if (record->exportMark)
                left.append(record->Xref());
        }
        QCOMPARE(left.join(','), stillMarked);
    }
};

RM_TEST(TestGedExportOps);
#include "tst_gedexportops.moc"
