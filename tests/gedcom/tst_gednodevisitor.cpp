/*
 * Parses short GEDCOM inputs into a document tree, runs the export or marker visitor over its
 * nodes and compares the bytes, flags or texts that result. Most tests follow one path: parseInto
 * builds and decodes the tree, setUpVisitor points a visitor at an in-memory device, WriteNode
 * fills it and outputLines splits the result. Codecs are looked up by name in both helpers, so
 * they have to be registered before the first test runs. The remaining tests ask the visitor
 * directly for replacement texts or make the device fail part way.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmncodecs.h"
#include "gedcom/gedansel.h"
#include "gedcom/gednode.h"
#include "gedcom/gednodevisitor.h"
#include "model/geddocument.h"

#include <QBuffer>
#include <QTextCodec>

namespace {

// Parses GEDCOM lines (8-bit text, one character per byte) into a document's
// tree, keeps the raw values and decodes them with the named codec.
void parseInto(CGedDocument &document, const QStringList &lines, const char *codecName = "UTF-8")
{
    // Resetting comes before the first line and finishing after the last, so the steps below work
    // on a complete tree.
    document.ResetParseState();
    for (const QString &line : lines)
        document.ParseLine(line);
    document.FinishParsing();
    // The copy has to be taken before decoding, while each character still stands for one byte of
    // the file. A preserving export depends on it: the lone E2 byte in the ANSEL row could not be
    // relied on to survive a decode and a new encode.
    document.RootNode()->KeepRawValues();
    document.RootNode()->DecodeValues(CmnFindCodec(codecName));
    document.RootNode()->MarkNonStandardTags(false);
}

// A device that takes only so many bytes, then fails every write.
class CLimitedDevice : public QBuffer
{
public:
    // The limit counts all bytes held by the buffer, not the bytes of one write.
    explicit CLimitedDevice(qint64 limit) : m_limit(limit) {}

protected:
    // Takes what still fits and reports that smaller count, so the caller first sees a short write
    // and only on the next attempt an error.
    qint64 writeData(const char *data, qint64 length) override
    {
        // With a limit of 15 and 12 bytes stored, a longer write gets 3 bytes in. The inner qMax
        // keeps the remaining room from going below zero.
        const qint64 taken = qMin(length, qMax<qint64>(0, m_limit - size()));
        if (taken == 0)
            return -1;
        return QBuffer::writeData(data, taken);
    }

private:
    qint64 m_limit;
};

// Reads the bytes as UTF-8 and splits at LF alone, so it fits only visitors set up with a UTF-8
// codec and the LF line ending.
QStringList outputLines(const QByteArray &bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // Text ending in LF splits into one empty string too many. Only that one goes, so an extra
    // blank line in the output still shows up as a difference; output with no bytes at all becomes
    // an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The visitor keeps the plain device pointer, so the device must be open and must outlive the
// writing.
void setUpVisitor(CGedNodeExportVisitor &visitor, QIODevice *device, const char *codecName, bool preserve = false)
{
    visitor.device = device;
    visitor.codec = CmnFindCodec(codecName);
    visitor.preserve = preserve;
    // The declared name is set apart from the codec, which lets a test replace it afterwards, as
    // the UTF-16 row of encoding does.
    visitor.SetDeclaredCharacterSet(QString::fromLatin1(codecName));
    visitor.SetLineEnding(CmnLineEnd::LF);
}

} // namespace

// Slots with a _data partner run once per row. Each run builds its own document, buffer and
// visitor, so no row depends on an earlier one.
class TestGedNodeVisitor : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the test functions, so a look-up of ANSEL by name
    // succeeds in all of them.
    void initTestCase()
    {
        CmnAnselCodec(); // registers the program's codecs
    }

    // The level column is the level to write at, independent of the input's own: a record read at
    // level 0 and written at level 1 has its continuations moved to level 2.
    void writeNode_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("indent");
        QTest::addColumn<QStringList>("expected");
        const QStringList note{"0 NOTE abc", "1 CONC def", "1 CONT gh"};
        QTest::newRow("conc and cont at level 1")
            << note << 1 << false << QStringList{"1 NOTE abc", "2 CONC def", "2 CONT gh"};
        // Indenting puts two blanks before a level-1 line. A child at level 2 would get four,
        // while its continuation lines get three.
        QTest::newRow("indented continuations one blank short of a child")
            << note << 1 << true << QStringList{"  1 NOTE abc", "   2 CONC def", "   2 CONT gh"};
        QTest::newRow("indented children") << QStringList{"0 @I1@ INDI", "1 NAME a /b/", "2 GIVN a"} << 0 << true
                                           << QStringList{"0 @I1@ INDI", "  1 NAME a /b/", "    2 GIVN a"};
        QTest::newRow("record line without value has no trailing blank")
            << QStringList{"0 @I1@ INDI"} << 0 << false << QStringList{"0 @I1@ INDI"};
        // The tree holds this as one value, abcdef, with two joins at position 3. Writing has to
        // give a line for each join, even where no text lies between them.
        QTest::newRow("empty middle piece kept")
            << QStringList{"0 NOTE abc", "1 CONC", "1 CONC def"} << 0 << false
            << QStringList{"0 NOTE abc", "1 CONC", "1 CONC def"};
        // Both joins sit at the end of abc with no text after them, so their lines are left out.
        // Such an input does not read back with the same join positions.
        QTest::newRow("empty pieces at the end carry nothing")
            << QStringList{"0 NOTE abc", "1 CONC", "1 CONC"} << 0 << false << QStringList{"0 NOTE abc"};
        // Blanks in front of a join are part of the running text and must survive, or words would
        // grow together on reading. Only the end of the whole value is trimmed: the last piece
        // loses its two blanks.
        QTest::newRow("a piece keeps its trailing blanks before more text")
            << QStringList{"0 NOTE abc  ", "1 CONC def ", "1 CONC ghi  "} << 0 << false
            << QStringList{"0 NOTE abc  ", "1 CONC def ", "1 CONC ghi"};
        // The first blank after the tag is the delimiter, so the piece holds two blanks and the
        // value is a, two blanks, b.
        QTest::newRow("blank-only piece between texts")
            << QStringList{"0 NOTE a", "1 CONC   ", "1 CONC b"} << 0 << false
            << QStringList{"0 NOTE a", "1 CONC   ", "1 CONC b"};
        QTest::newRow("empty own value before a conc piece")
            << QStringList{"0 NOTE", "1 CONC def"} << 0 << false << QStringList{"0 NOTE", "1 CONC def"};
        // Of the three blanks after the tag one is the delimiter and two belong to the value; the
        // two at the end are dropped.
        QTest::newRow("leading blanks of a value stay") << QStringList{"0 NOTE   x  "} << 0 << false
                                                         << QStringList{"0 NOTE   x"};
        QTest::newRow("at sign in text doubled") << QStringList{"0 NOTE mail a@@b.c", "1 CONT @@home"} << 0 << false
                                                 << QStringList{"0 NOTE mail a@@b.c", "1 CONT @@home"};
        // Here the at signs are syntax rather than text, so doubling them would break the link and
        // the calendar escape.
        QTest::newRow("pointer and date escape kept")
            << QStringList{"0 @F1@ FAM", "1 HUSB @I1@", "1 MARR", "2 DATE @#DJULIAN@ 1700"} << 0 << false
            << QStringList{"0 @F1@ FAM", "1 HUSB @I1@", "1 MARR", "2 DATE @#DJULIAN@ 1700"};
        QTest::newRow("pointer-looking text inside a longer note is text")
            << QStringList{"0 NOTE see @I1@ too"} << 0 << false << QStringList{"0 NOTE see @@I1@@ too"};
    }
    void writeNode()
    {
        QFETCH(QStringList, input);
        QFETCH(int, level);
        QFETCH(bool, indent);
        QFETCH(QStringList, expected);
        CGedDocument document;
        parseInto(document, input);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CGedNodeExportVisitor visitor;
        setUpVisitor(visitor, &buffer, "UTF-8");
        // The root stands for no line of its own, so the record to write is its first child.
        visitor.WriteNode(level, document.RootNode()->Children().first(), true, indent, nullptr);
        QCOMPARE(outputLines(buffer.data()), expected);
        QVERIFY(!visitor.writeError);
    }

    // Whatever the pieces, reading the written lines back gives the same
    // value lines and join positions.
    void writtenValuesReadBackTheSame_data()
    {
        QTest::addColumn<QStringList>("input");
        // The joined value is "one  two  three" with joins at 4 and 10, so blanks stand on both
        // sides of a join.
        QTest::newRow("conc with blanks") << QStringList{"0 NOTE one ", "1 CONC  two  ", "1 CONC three"};
        // Gives four value lines: an empty one, a@bc joined at 3, another empty one, and " d  e"
        // joined at 2 and 4.
        QTest::newRow("cont and conc mixed")
            << QStringList{"0 NOTE", "1 CONT a@@b", "1 CONC c", "1 CONT", "1 CONT  d", "1 CONC   ", "1 CONC e"};
        QTest::newRow("empty conc piece in the middle") << QStringList{"0 NOTE x", "1 CONC", "1 CONC y"};
    }
    void writtenValuesReadBackTheSame()
    {
        QFETCH(QStringList, input);
        CGedDocument first;
        parseInto(first, input);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CGedNodeExportVisitor visitor;
        setUpVisitor(visitor, &buffer, "UTF-8");
        CGedNode *written = first.RootNode()->Children().first();
        visitor.WriteNode(0, written, true, false, nullptr);
        CGedDocument second;
        // The parser helper wants one character per byte but gets decoded text here. The two agree
        // as long as the rows stay within ASCII.
        parseInto(second, outputLines(buffer.data()));
        CGedNode *read = second.RootNode()->Children().first();
        // Comparing the value lines first also proves their counts equal, so the loop below can
        // use the same index on both nodes.
        QCOMPARE(read->ValueLines(), written->ValueLines());
        for (int i = 0; i < written->ValueLineCount(); ++i)
            QCOMPARE(read->JoinPositions(i), written->JoinPositions(i));
    }

    void encoding_data()
    {
        QTest::addColumn<QByteArray>("fileLine"); // one 8-bit input line
        QTest::addColumn<QByteArray>("fileCodec");
        QTest::addColumn<QByteArray>("exportCodec");
        QTest::addColumn<bool>("preserve");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("unencodable");
        // In ANSEL the accent byte E2 comes before its letter, and the export gives the single
        // composed letter C3 A9. The literal is split because the e would otherwise be read as
        // another hex digit.
        QTest::newRow("ansel to utf-8") << QByteArray("0 NOTE caf\xE2" "e") << QByteArray("ANSEL")
                                        << QByteArray("UTF-8") << false << QByteArray("0 NOTE caf\xC3\xA9\n") << 0;
        QTest::newRow("ansel preserved keeps the bytes, split mark included")
            << QByteArray("0 NOTE caf\xE2") << QByteArray("ANSEL") << QByteArray("ANSEL") << true
            << QByteArray("0 NOTE caf\xE2\n") << 0;
        // The raw copy holds C3 and A9 as two characters. Encoding those would give four bytes, so
        // a UTF target has to start from the decoded text even when preserving.
        QTest::newRow("preserving a utf target encodes")
            << QByteArray("0 NOTE caf\xC3\xA9") << QByteArray("UTF-8") << QByteArray("UTF-8") << true
            << QByteArray("0 NOTE caf\xC3\xA9\n") << 0;
        // The length is given because the data contains zero bytes, at which a plain C string
        // would end. Nine characters, line feed included, make 18 bytes, low byte first.
        QTest::newRow("utf-16 writes no mark per line")
            << QByteArray("0 NOTE x") << QByteArray("UTF-8") << QByteArray("UTF-16") << false
            << QByteArray("0\0 \0N\0O\0T\0E\0 \0x\0\n\0", 18) << 0;
        // The three input bytes are one character, so there is one question mark and a count of 1.
        QTest::newRow("ansel replaces what it cannot hold")
            << QByteArray("0 NOTE \xE4\xB8\xAD") << QByteArray("UTF-8") << QByteArray("ANSEL") << false
            << QByteArray("0 NOTE ?\n") << 1;
        // As a raw character this byte is U+0085, which QChar::isSpace counts as a blank. Trimming
        // the end of a raw value must not remove it.
        QTest::newRow("raw bytes keep a trailing 8-bit letter")
            << QByteArray("0 NOTE dots\x85") << QByteArray("windows-1252") << QByteArray("windows-1252") << true
            << QByteArray("0 NOTE dots\x85\n") << 0;
    }
    void encoding()
    {
        QFETCH(QByteArray, fileLine);
        QFETCH(QByteArray, fileCodec);
        QFETCH(QByteArray, exportCodec);
        QFETCH(bool, preserve);
        QFETCH(QByteArray, expected);
        QFETCH(int, unencodable);
        CGedDocument document;
        parseInto(document, {QString::fromLatin1(fileLine)}, fileCodec.constData());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CGedNodeExportVisitor visitor;
        setUpVisitor(visitor, &buffer, exportCodec.constData(), preserve);
        // Replaces the name set by the helper with one that states the byte order the row expects.
        if (exportCodec == "UTF-16")
            visitor.SetDeclaredCharacterSet(QStringLiteral("UTF-16LE"));
        visitor.WriteNode(0, document.RootNode()->Children().first(), true, false, nullptr);
        // Compares bytes rather than lines, since not every row's output is UTF-8.
        QCOMPARE(buffer.data(), expected);
        QCOMPARE(visitor.unencodableCount, unencodable);
    }

    void unparsedNodes_data()
    {
        QTest::addColumn<bool>("unexpected");
        QTest::addColumn<bool>("nonStandard");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("neither") << false << false << QStringList{};
        // The DATE below _UID is standard but goes out with its parent; the DATE directly below
        // the record stays behind.
        QTest::newRow("non-standard only") << false << true << QStringList{"1 _UID 42", "2 DATE 1900"};
        // The wider switch covers the _UID as well, although the non-standard one is off.
        QTest::newRow("unexpected") << true << false << QStringList{"1 _UID 42", "2 DATE 1900", "1 DATE 1800"};
    }
    void unparsedNodes()
    {
        QFETCH(bool, unexpected);
        QFETCH(bool, nonStandard);
        QFETCH(QStringList, expected);
        CGedDocument document;
        parseInto(document, {"0 @I1@ INDI", "1 _UID 42", "2 DATE 1900", "1 DATE 1800"});
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CGedNodeExportVisitor visitor;
        setUpVisitor(visitor, &buffer, "UTF-8");
        visitor.exportUnexpected = unexpected;
        visitor.exportNonStandard = nonStandard;
        const CGedNodeList children = document.RootNode()->Children().first()->Children();
        // The result counts the nodes handed over, _UID and DATE 1800, whether or not anything is
        // written. The nested DATE 1900 is not counted.
        QCOMPARE(visitor.VisitUnparsedNodes(1, children), 2);
        QCOMPARE(outputLines(buffer.data()), expected);
    }

    void markerVisitor()
    {
        CGedDocument document;
        parseInto(document, {"0 @I1@ INDI", "1 NOTE text", "2 SOUR @S1@", "1 _UID 42", "2 DATE 1900"});
        CGedNode *record = document.RootNode()->Children().first();
        CGedNode *note = record->Children().at(0);
        CGedNode *uid = record->Children().at(1);
        record->SetUsed(true, true);
        // Clearing the note again makes the visitor's own marking visible in the checks below.
        note->SetUsed(false, true);
        CGedNodeMarkerVisitor marker;
        // Marks just the node it is given: the note becomes used while its SOUR child stays
        // unused.
        marker.VisitNodeTree(1, note);
        QVERIFY(note->IsUsed());
        QVERIFY(!note->Children().first()->IsUsed());
        // Returns the same kind of count as the export visitor, but here the node and its child
        // end up unused while the record above keeps its mark.
        QCOMPARE(marker.VisitUnparsedNodes(1, {uid}), 1);
        QVERIFY(!uid->IsUsed());
        QVERIFY(!uid->Children().first()->IsUsed());
        QVERIFY(record->IsUsed());
        QVERIFY(marker.NameText(QStringLiteral("a /b/")).isEmpty());
        QVERIFY(marker.KeepCharacterSetVersion());
    }

    // An empty expected text means there is nothing to replace and the value stays as it is in the
    // file.
    void replacementTexts_data()
    {
        QTest::addColumn<int>("givenStyle");
        QTest::addColumn<int>("surnameStyle");
        QTest::addColumn<int>("placeStyle");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("place");
        QTest::newRow("all unchanged") << 0 << 0 << 0 << "" << "";
        // Only the words before the first slash change; the surname and the jr behind it keep
        // their letters, and the outer blanks are gone.
        QTest::newRow("given names upper case") << 2 << 0 << 0 << "JOHN PAUL /mcDONALD-smith/ jr" << "";
        // A hyphen starts a new word, so both halves of the surname get a capital.
        QTest::newRow("surname title case") << 0 << 3 << 0 << "john paul /Mcdonald-Smith/ jr" << "";
        // This style also tidies the separators to a comma and one blank, whereas the lower-case
        // row below leaves the uneven spacing alone.
        QTest::newRow("smart place names") << 0 << 0 << 4 << "" << "New York, NY, USA";
        QTest::newRow("places lower case") << 0 << 0 << 1 << "" << "new york,  ny , usa";
    }
    void replacementTexts()
    {
        QFETCH(int, givenStyle);
        QFETCH(int, surnameStyle);
        QFETCH(int, placeStyle);
        QFETCH(QString, name);
        QFETCH(QString, place);
        CGedNodeExportVisitor visitor;
        visitor.givenNameStyle = givenStyle;
        visitor.surnameStyle = surnameStyle;
        visitor.placeStyle = placeStyle;
        QCOMPARE(visitor.NameText(QStringLiteral(" john paul /mcDONALD-smith/ jr ")), name);
        QCOMPARE(visitor.PlaceText(QStringLiteral("new york,  ny , USA")), place);
        // A name without given names gets no leading blank.
        if (surnameStyle)
            QCOMPARE(visitor.NameText(QStringLiteral("/smith/")), QStringLiteral("/Smith/"));
    }

    // An empty charText means that the file's own character set line is kept.
    void characterSetLine_data()
    {
        QTest::addColumn<bool>("preserve");
        QTest::addColumn<QString>("declared");
        QTest::addColumn<QString>("charText");
        QTest::addColumn<bool>("keepVersion");
        QTest::newRow("utf-8") << false << "UTF-8" << "UTF-8" << false;
        // The byte order is part of the declared name only; the line in the file says UNICODE for
        // either order.
        QTest::newRow("utf-16") << false << "UTF-16BE" << "UNICODE" << false;
        QTest::newRow("ansel") << false << "ANSEL" << "ANSEL" << false;
        // Preserved bytes are still in the file's own character set, so its line and version
        // remain true. UTF targets are encoded anew, which is why the two rows below replace the
        // line even when preserving.
        QTest::newRow("preserved 8-bit keeps its own line") << true << "ANSEL" << "" << true;
        QTest::newRow("preserved utf-16") << true << "UTF-16LE" << "UNICODE" << false;
        QTest::newRow("preserved utf-8") << true << "UTF-8" << "UTF-8" << false;
    }
    void characterSetLine()
    {
        QFETCH(bool, preserve);
        QFETCH(QString, declared);
        QFETCH(QString, charText);
        QFETCH(bool, keepVersion);
        CGedNodeExportVisitor visitor;
        visitor.preserve = preserve;
        visitor.SetDeclaredCharacterSet(declared);
        QCOMPARE(visitor.CharacterSetText(), charText);
        QCOMPARE(visitor.KeepCharacterSetVersion(), keepVersion);
    }

    void shortWriteDropsLaterLines()
    {
        CGedDocument document;
        parseInto(document, {"0 @I1@ INDI", "1 NAME a /b/", "1 SEX M"});
        // The first line takes 12 bytes with its line feed, which leaves room for three bytes of
        // the second.
        CLimitedDevice device(15);
        device.open(QIODevice::WriteOnly);
        CGedNodeExportVisitor visitor;
        setUpVisitor(visitor, &device, "UTF-8");
        visitor.WriteNode(0, document.RootNode()->Children().first(), true, false, nullptr);
        QVERIFY(visitor.writeError);
        // The cut falls inside the NAME line, and no byte of the SEX line follows it.
        QCOMPARE(device.data(), QByteArray("0 @I1@ INDI\n1 N"));
        visitor.WriteLine(QStringLiteral("0 TRLR"), true);
        QCOMPARE(device.data().size(), 15);
    }
};

RM_TEST(TestGedNodeVisitor);
#include "tst_gednodevisitor.moc"
