// A large 8-bit file is read in parts on several threads. However the parts
// fall, the document must be the one a single parse gives: the same tree,
// line by line, the same records in the same order, the same load facts,
// warnings and errors, and the same export bytes.
#include "tests/support/testsupport.h"

#include "gedcom/gedloader.h"
#include "gedcom/gednode.h"
#include "gedcom/gedreadsplit.h"
#include "model/geddocument.h"
#include "model/gedrec.h"
#include "settings/exportgedcomsettings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <memory>

namespace {
struct CLoaded
{
    std::unique_ptr<CGedDocument> document;
    QString error;
    QString warnings;
};

// Loads bytes with the file split into at most threads parts, as small as
// the split allows.
CLoaded load(const QByteArray &bytes, int threads)
{
    GedSetReadSplit(threads, 1);
    CLoaded loaded;
    loaded.document = std::make_unique<CGedDocument>();
    loaded.warnings = QStringLiteral("untouched");
    loaded.error = loaded.document->LoadData(bytes, QStringLiteral("/data/input.ged"), &loaded.warnings);
    GedSetReadSplit(0, 1 << 20);
    return loaded;
}

QString joins(const QVector<int> &positions)
{
    QStringList texts;
    for (int position : positions)
        texts << QString::number(position);
    return texts.join(QLatin1Char(','));
}

// One line of text per node, depth first: everything a node holds.
void describeTree(const CGedNode *node, int depth, QStringList &lines)
{
    QStringList fields{QString::number(depth), node->Tag(), node->Xref(), node->RawXref(),
                       node->IsUsed() ? QStringLiteral("used") : QStringLiteral("unused"),
                       node->IsNonStandard() ? QStringLiteral("nonstd") : QStringLiteral("std")};
    for (int i = 0; i < node->ValueLineCount(); ++i)
        fields << QStringLiteral("v:") + node->ValueLine(i) << QStringLiteral("j:") + joins(node->JoinPositions(i));
    for (int i = 0; i < node->RawValueLineCount(); ++i)
        fields << QStringLiteral("r:") + node->RawValueLine(i)
               << QStringLiteral("rj:") + joins(node->RawJoinPositions(i));
    lines << fields.join(QLatin1Char('|'));
    for (const CGedNode *child : node->Children())
        describeTree(child, depth + 1, lines);
}

QByteArray exported(const CGedDocument &document, const QString &codec)
{
    CExportGEDCOMFormat format;
    format.codec = codec;
    format.lineending = QStringLiteral("PRESERVE");
    format.exportunexpectedtags = true;
    format.exportnonstandardtags = true;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const CGedExportOutcome outcome = document.WriteGedcom(&buffer, CExportGEDCOMFields(), format);
    return outcome.error.toUtf8() + '\n' + buffer.data();
}

void compareLoads(const CLoaded &single, const CLoaded &split)
{
    QCOMPARE(split.error, single.error);
    QCOMPARE(split.warnings, single.warnings);
    const CGedLoadFacts &a = single.document->LoadFacts();
    const CGedLoadFacts &b = split.document->LoadFacts();
    QCOMPARE(b.fileSize, a.fileSize);
    QCOMPARE(b.lowLevelEncoding, a.lowLevelEncoding);
    QCOMPARE(b.byteOrderMarkSeen, a.byteOrderMarkSeen);
    QCOMPARE(b.lineEnding, a.lineEnding);
    QCOMPARE(b.headerCharsetValue, a.headerCharsetValue);
    QCOMPARE(b.headerCharsetName, a.headerCharsetName);
    QCOMPARE(b.encodingMessage, a.encodingMessage);
    QCOMPARE(b.versionText, a.versionText);

    QStringList singleTree, splitTree;
    if (single.document->RootNode())
        describeTree(single.document->RootNode(), 0, singleTree);
    if (split.document->RootNode())
        describeTree(split.document->RootNode(), 0, splitTree);
    QCOMPARE(splitTree.size(), singleTree.size());
    for (int i = 0; i < singleTree.size(); ++i)
        QCOMPARE(splitTree.at(i), singleTree.at(i));

    QCOMPARE(split.document->DuplicateCount(), single.document->DuplicateCount());
    const QVector<CGedRec *> &singleRecords = single.document->Records();
    const QVector<CGedRec *> &splitRecords = split.document->Records();
    QCOMPARE(splitRecords.size(), singleRecords.size());
    for (int i = 0; i < singleRecords.size(); ++i) {
        QCOMPARE(splitRecords.at(i)->Type(), singleRecords.at(i)->Type());
        QCOMPARE(split.document->RecordKey(splitRecords.at(i)), single.document->RecordKey(singleRecords.at(i)));
        QCOMPARE(splitRecords.at(i)->Xref(), singleRecords.at(i)->Xref());
        // Counted on the loading threads, each record's attachment kinds.
        QCOMPARE(split.document->LoadedAttachmentKinds(i), single.document->LoadedAttachmentKinds(i));
    }
    if (single.error.isEmpty()) {
        for (const QString &codec : {QStringLiteral("PRESERVE"), QStringLiteral("UTF-8"), QStringLiteral("ANSEL")})
            QCOMPARE(exported(*split.document, codec), exported(*single.document, codec));
    }
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Part counts whose cuts land in many different places of a small file.
const int kThreadCounts[] = {2, 3, 5, 8, 13, 64};
} // namespace

class TestGedReadSplit : public QObject
{
    Q_OBJECT

private slots:
    void sharedFiles_data()
    {
        QTest::addColumn<QString>("path");
        const QString root = RmTest::sharedPath(QStringLiteral("gedcom"));
        if (root.isEmpty())
            QSKIP("shared test data not found");
        for (const QString &folder : {root, root + QStringLiteral("/malformed")})
            for (const QString &name : QDir(folder).entryList({QStringLiteral("*.ged"), QStringLiteral("*.GED")},
                                                              QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(QDir(root).relativeFilePath(folder + QLatin1Char('/') + name)))
                    << folder + QLatin1Char('/') + name;
        const QDir fuzz(RmTest::dataPath(QStringLiteral("fuzz/loader")));
        for (const QString &name : fuzz.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(QStringLiteral("fuzz/") + name)) << fuzz.filePath(name);
    }

    // Every file of the shared corpus, field by field.
    void sharedFiles()
    {
        QFETCH(QString, path);
        const QByteArray bytes = readFile(path);
        const CLoaded single = load(bytes, 1);
        QCOMPARE(GedLastReadParts(), 1);
        // Cut into as many parts as it allows, then into a few large ones.
        for (int threads : {64, 3}) {
            const CLoaded split = load(bytes, threads);
            compareLoads(single, split);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("read in up to %1 parts").arg(threads)));
            if (GedLastReadParts() == 1)
                break; // a UTF file is read in one piece
        }
    }

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("parts"); // how many parts a split into 8 must give

        QByteArray records;
        for (int i = 1; i <= 40; ++i)
            records += "0 @I" + QByteArray::number(i) + "@ INDI\n1 NAME A" + QByteArray::number(i)
                       + " /B/\n1 NOTE n\n2 CONT c\n2 CONC d\n";
        const QByteArray head = "0 HEAD\n1 CHAR ANSEL\n1 GEDC\n2 VERS 5.5\n";

        QTest::newRow("empty") << QByteArray() << 1;
        QTest::newRow("one byte") << QByteArray("0") << 1;
        QTest::newRow("no line end") << QByteArray("0 HEAD") << 1;

        // Level-0 lines the grammar skips: none of them may start a part,
        // and the lines below them go with them.
        QByteArray malformed = head;
        const char *const bad[] = {"0 @I90 INDI\n1 NAME Lost /One/\n",
                                   "0  INDI\n1 NAME Lost /Two/\n2 CONT more\n",
                                   "0INDI\n1 CONC joined\n",
                                   "0 @I91@INDI\n1 SEX F\n",
                                   "0 @I92@ \n1 SEX M\n",
                                   "000 INDI\n1 SEX M\n",
                                   "0\n1 CONT x\n",
                                   "stray text\n1 CONT after stray\n",
                                   "0 @I93@ /INDI\n"};
        for (int i = 0; i < 40; ++i)
            malformed += "0 @I" + QByteArray::number(i + 1) + "@ INDI\n1 NAME A /B/\n1 NOTE x\n2 CONC y\n"
                         + bad[i % int(sizeof bad / sizeof *bad)];
        malformed += "0 TRLR\n";
        QTest::newRow("malformed level-0 lines") << malformed << 8;

        // Cuts that may fall inside a line end of two characters, blank
        // lines, white space before the level, and a last line without end.
        QByteArray endings = head;
        endings.replace('\n', "\r\n");
        for (int i = 1; i <= 30; ++i)
            endings += (i % 3 == 0 ? "\r\n\r\n \t0 @F" : "0 @F") + QByteArray::number(i) + "@ FAM\r1 HUSB @I1@\r\n"
                       + (i % 2 ? "\n\n" : "\r\r");
        endings += "0 @F99@ FAM";
        QTest::newRow("line ends and blanks") << endings << 8;

        // Level-0 continuation lines are ordinary nodes; a CONT at level 1
        // right after them continues them.
        QByteArray continued = head;
        for (int i = 1; i <= 30; ++i)
            continued += "0 CONT level zero " + QByteArray::number(i) + "\n1 CONT goes on\n0 CONC\n1 CONC x\n";
        QTest::newRow("level-0 continuation tags") << continued << 8;

        // Duplicates: the earlier tag of the record order, then the earlier
        // line, keeps an id, whichever part each stands in.
        QByteArray duplicates = head;
        for (int i = 1; i <= 30; ++i)
            duplicates += "0 @X" + QByteArray::number(i % 7) + "@ " + (i % 2 ? "INDI" : "FAM") + "\n1 NOTE "
                          + QByteArray::number(i) + "\n0 @@ NOTE empty id " + QByteArray::number(i) + "\n";
        duplicates += "0 @?3@ NOTE looks like a made key\n";
        QTest::newRow("duplicates and made keys") << duplicates << 8;

        // One huge record: the only cut is before the trailer.
        QByteArray huge = head + "0 @I1@ INDI\n";
        for (int i = 0; i < 3000; ++i)
            huge += "1 NOTE line " + QByteArray::number(i) + "\n2 CONT more\n";
        huge += "0 TRLR\n";
        QTest::newRow("one huge record") << huge << 2;
        // No level-0 line after the header.
        QByteArray headerOnly = head;
        for (int i = 0; i < 3000; ++i)
            headerOnly += "1 NOTE line " + QByteArray::number(i) + "\n";
        QTest::newRow("no level-0 line after HEAD") << headerOnly << 1;
        // Without a header the load fails the same way, split or not.
        QTest::newRow("missing header") << QByteArray(records).replace("1 NOTE n", "1 NOTE \xE9") << 8;
        // Bytes beyond ASCII decoded by the header's character set, values
        // shared between parts, and a character set the header leaves out.
        QByteArray latin = "0 HEAD\n1 CHAR ANSI\n" + records;
        latin.replace("1 NOTE n", "1 NOTE caf\xE9 \x80");
        QTest::newRow("8-bit values") << latin << 8;
        QByteArray utf8 = "0 HEAD\n" + records;
        utf8.replace("1 NOTE n", "1 NOTE caf\xC3\xA9");
        QTest::newRow("UTF-8 without a word from the header") << utf8 << 8;
    }

    // The bad inputs of a split: same result as one parse, and no cut where
    // the grammar allows none.
    void badInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, parts);
        const CLoaded single = load(bytes, 1);
        for (int threads : kThreadCounts) {
            const CLoaded split = load(bytes, threads);
            compareLoads(single, split);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("read in up to %1 parts").arg(threads)));
            if (threads == 8 && bytes.size() >= 2)
                QCOMPARE(GedLastReadParts(), parts);
        }
    }
};

RM_TEST(TestGedReadSplit);
#include "tst_gedreadsplit.moc"
