/*
 * Tests how text files are recognised, read and written: the format is detected from the bytes,
 * lines are decoded and split by it, and writing applies a given codec, line end and mark.
 * Expected results are mostly exact bytes, so that a matching mistake in reader and writer can't
 * hide; the round-trip test then joins the two. Codec look-up, line-end names and the display text
 * of mapped paths are tested by themselves. All files lie in one temporary folder, where data rows
 * reuse the same names.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmncodecs.h"
#include "foundation/cmntextfile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {

// Spells out the low byte first for each UTF-16 code unit, independently of the codecs under test.
// It adds no mark, and a character outside the basic plane comes out as its two surrogates.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// The same with the high byte first; callers put the mark in front themselves.
QByteArray utf16be(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return bytes;
}

// A codec of our own that answers to a name Qt already gives to Latin-1, so a
// look-up that bypasses the program's codec table would pick the wrong one.
class ShiftCodec : public QTextCodec
{
public:
    QByteArray name() const override { return QByteArrayLiteral("X-RM-SHIFT-TEST"); }
    // The shared alias is what makes the two look-ups disagree.
    QList<QByteArray> aliases() const override { return {QByteArrayLiteral("IBM819")}; }
    int mibEnum() const override { return 3999; }

protected:
    // Decoding takes 1 from each byte and encoding adds 1, so text that went through this codec
    // can't pass for Latin-1. One byte is always one character, so no state is carried between
    // chunks.
    QString convertToUnicode(const char *in, int length, ConverterState *) const override
    {
        QString text;
        for (int i = 0; i < length; ++i)
            text.append(QChar(uchar(in[i]) - 1));
        return text;
    }
    QByteArray convertFromUnicode(const QChar *in, int length, ConverterState *) const override
    {
        QByteArray bytes;
        for (int i = 0; i < length; ++i)
            bytes.append(char(in[i].unicode() + 1));
        return bytes;
    }
};

} // namespace

class TestTextFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the path, or an empty string if the file can't be opened or is not written in full.
    // Opening for writing truncates what the previous row left, and the file closes on return,
    // before the reader opens it.
    QString writeBytes(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("in.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // A file that can't be opened gives a marker text, so a comparison with an expected empty file
    // would still fail.
    QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    void detectFormat_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("lineEnd");
        QTest::addColumn<bool>("mark");

        // The literal is split after the mark because a hex escape takes in all hex digits that
        // follow, and the "a" would become part of it.
        QTest::newRow("utf-8 mark, crlf") << QByteArray("\xEF\xBB\xBF" "a\r\nb\r\n") << "UTF-8" << "CRLF" << true;
        QTest::newRow("utf-16le mark, lf") << (QByteArray("\xFF\xFE") + utf16le(QStringLiteral("a\nb\n")))
                                           << "UTF-16" << "LF" << true;
        QTest::newRow("utf-16be mark, cr") << (QByteArray("\xFE\xFF") + utf16be(QStringLiteral("a\rb\rc\r")))
                                           << "UTF16-BE" << "CR" << true;
        // Two of each kind leave no winner, so the line end is reported as LOCALE, just as for a
        // text without line ends.
        QTest::newRow("no mark, two crlf two lf: tie") << QByteArray("a\r\nb\nc\r\nd\n") << "LOCALE" << "LOCALE"
                                                       << false;
        QTest::newRow("lone cr wins") << QByteArray("a\rb\rc\n") << "LOCALE" << "CR" << false;
        // Nothing shows whether an LF would follow a CR at the very end of the bytes, so it is
        // left out, and the single LF wins.
        QTest::newRow("final cr not counted") << QByteArray("a\nb\r") << "LOCALE" << "LF" << false;
        // Two CRLF beat one LF. If the LF inside each pair were counted as well, LF would win by
        // three to two.
        QTest::newRow("cr then lf counts once") << QByteArray("a\r\nb\r\nc\n") << "LOCALE" << "CRLF" << false;
        QTest::newRow("no line ends") << QByteArray("abc") << "LOCALE" << "LOCALE" << false;
        QTest::newRow("empty") << QByteArray() << "LOCALE" << "LOCALE" << false;
    }

    void detectFormat()
    {
        QFETCH(QByteArray, bytes);
        const CmnTextFormat format = CmnDetectTextFormat(bytes);
        QTEST(format.codecName, "codec");
        QTEST(format.lineEndName, "lineEnd");
        QTEST(format.byteOrderMark, "mark");
    }

    void readLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");

        const QString eAcute = QString(QChar(0xE9));
        const QString smiley = QString::fromUcs4(U"\U0001F600");

        QTest::newRow("utf-8 mark, crlf, no empty last line")
            << QByteArray("\xEF\xBB\xBF" "a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("utf-16le mark") << (QByteArray("\xFF\xFE") + utf16le(eAcute + "\r\nz"))
                                       << QStringList{eAcute, "z"};
        QTest::newRow("utf-16be mark") << (QByteArray("\xFE\xFF") + utf16be(eAcute + "\ny\n"))
                                       << QStringList{eAcute, "y"};
        // The tie is detected as LOCALE, which splits at CRLF only. The lone LFs stay in the text,
        // even the one at the very end.
        QTest::newRow("tie reads as crlf, lone lf kept")
            << QByteArray("a\r\nb\nc\r\nd\n") << QStringList{"a", "b\nc", "d\n"};
        // One CR and one CRLF tie as well, so CRLF is used; the lone CR then vanishes and joins
        // "a" and "b".
        QTest::newRow("crlf mode drops a lone cr") << QByteArray("a\rb\r\n") << QStringList{"ab"};
        QTest::newRow("cr mode keeps lf inside") << QByteArray("a\rb\nc\rd\r") << QStringList{"a", "b\nc", "d"};
        // Two LF outvote one CRLF, so the CR before the first LF stays in the line. The "w"
        // without a line end still counts as a line.
        QTest::newRow("lf mode keeps cr, text after last end")
            << QByteArray("x\r\ny\nz\nw") << QStringList{"x\r", "y", "z", "w"};
        // Each LF ends a line, so two empty lines remain in the middle, but the final one does not
        // open another.
        QTest::newRow("empty lines kept") << QByteArray("a\n\n\nb\n") << QStringList{"a", "", "", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("mark only") << QByteArray("\xEF\xBB\xBF") << QStringList();

        // Characters that straddle the first 10,000-byte chunk.
        const QString longA(9996, QLatin1Char('a'));
        // The mark takes 3 bytes and the letters 9996, so the first byte of the accented letter is
        // byte 10,000 and its second falls in the next chunk. The decoder has to carry the half
        // character over.
        QTest::newRow("utf-8 character across the chunk boundary")
            << (QByteArray("\xEF\xBB\xBF") + (longA + eAcute + "\nz").toUtf8())
            << QStringList{longA + eAcute, "z"};
        // The mark and 4998 two-byte letters make 9998 bytes. The high surrogate fills the chunk
        // and the low one starts the next.
        const QString longB(4998, QLatin1Char('b'));
        QTest::newRow("utf-16 surrogate pair across the chunk boundary")
            << (QByteArray("\xFF\xFE") + utf16le(longB + smiley + "\r\nz")) << QStringList{longB + smiley, "z"};
        // After 9999 letters the CR is the last byte of the chunk and its LF the first of the
        // next; they must still count as one line end.
        const QString longC(9999, QLatin1Char('c'));
        QTest::newRow("crlf split across the chunk boundary")
            << (longC + "\r\nd\r\n").toUtf8() << QStringList{longC, "d"};
    }

    void readLines()
    {
        QFETCH(QByteArray, bytes);
        const QString path = writeBytes(bytes);
        QVERIFY(!path.isEmpty());
        bool ok = false;
        const QStringList lines = CmnReadTextFileLines(path, &ok);
        QVERIFY(ok);
        QTEST(lines, "lines");
    }

    void readMissingFile()
    {
        // Starts as true, so the reader has to clear it. An empty list alone would not tell a
        // missing file from an empty one.
        bool ok = true;
        QVERIFY(CmnReadTextFileLines(m_dir.filePath(QStringLiteral("missing.txt")), &ok).isEmpty());
        QVERIFY(!ok);
    }

    void write_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("lineEnd");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QByteArray>("bytes");

        const QString eAcute = QString(QChar(0xE9));
        // An LF inside a line is written as the chosen line end, and the last line gets one too,
        // so "a\nb" becomes two full CRLF lines.
        QTest::newRow("embedded lf becomes crlf, utf-8 mark")
            << QStringList{"a\nb"} << "UTF-8" << "CRLF" << true << QByteArray("\xEF\xBB\xBF" "a\r\nb\r\n");
        // A mark is asked for, but LOCALE does not write one.
        QTest::newRow("LOCALE writes no mark") << QStringList{"x", "y"} << "LOCALE" << "LF" << true
                                               << QByteArray("x\ny\n");
        // The length is given because the bytes contain zeros: 2 for the mark and 4 for each of
        // the two lines make 10. The mark stands once at the start, not before every line.
        QTest::newRow("utf-16 is little-endian with one mark")
            << QStringList{eAcute, eAcute} << "UTF-16" << "CR" << true
            << QByteArray("\xFF\xFE\xE9\x00\r\x00\xE9\x00\r\x00", 10);
        QTest::newRow("utf-16be mark") << QStringList{eAcute} << "UTF-16BE" << "LF" << true
                                       << QByteArray("\xFE\xFF\x00\xE9\x00\n", 6);
        // The codec is found under any case, but the mark is written only for the name in
        // capitals.
        QTest::newRow("lower-case name: no mark") << QStringList{"a"} << "utf-8" << "LF" << true
                                                  << QByteArray("a\n");
        QTest::newRow("mark flag off") << QStringList{"a"} << "UTF-8" << "LF" << false << QByteArray("a\n");
        QTest::newRow("line end in lower case") << QStringList{eAcute} << "ISO-8859-1" << "cr" << false
                                                << QByteArray("\xE9\r");
        // Only the LF is translated, here to itself, so the CR before it is neither dropped nor
        // doubled.
        QTest::newRow("cr before an embedded lf stays")
            << QStringList{"a\r\nb"} << "UTF-8" << "LF" << false << QByteArray("a\r\nb\n");
        QTest::newRow("unknown line-end name is crlf") << QStringList{"a"} << "UTF-8" << "SYSTEM" << false
                                                       << QByteArray("a\r\n");
    }

    void write()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, codec);
        QFETCH(QString, lineEnd);
        QFETCH(bool, mark);
        CmnTextFormat format;
        format.codecName = codec;
        format.lineEndName = lineEnd;
        format.byteOrderMark = mark;
        const QString path = m_dir.filePath(QStringLiteral("out.txt"));
        // An empty result means success; a failure returns its error text.
        QCOMPARE(CmnWriteTextFileLines(path, lines, format), QString());
        QTEST(readBytes(path), "bytes");
    }

    void writeThenReadRoundTrips_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("lineEnd");
        // Pairs every codec with every line end, twelve rows in all.
        for (const char *codec : {"UTF-8", "UTF-16", "UTF-16LE", "UTF-16BE"})
            for (const char *lineEnd : {"CR", "LF", "CRLF"})
                QTest::newRow(QByteArray(codec).append(' ').append(lineEnd).constData()) << codec << lineEnd;
    }

    void writeThenReadRoundTrips()
    {
        QFETCH(QString, codec);
        QFETCH(QString, lineEnd);
        // Covers accented letters, an empty line, right-to-left text and a surrogate pair. None of
        // the lines contains a line end, as that would split it on reading.
        const QStringList lines{QStringLiteral("Jos\u00E9 \u00C6lfred"), QString(), QStringLiteral("\u05E9\u05DC\u05D5\u05DD"),
                                QString::fromUcs4(U"\U0001F600 end")};
        // The mark flag keeps its default here. The reader is told nothing of the format and
        // recognises UTF-16 by its mark, so the UTF-16 rows depend on that default being on.
        CmnTextFormat format;
        format.codecName = codec;
        format.lineEndName = lineEnd;
        const QString path = m_dir.filePath(QStringLiteral("round.txt"));
        QCOMPARE(CmnWriteTextFileLines(path, lines, format), QString());
        bool ok = false;
        QCOMPARE(CmnReadTextFileLines(path, &ok), lines);
        QVERIFY(ok);
    }

    void unknownCodecLeavesExistingFileUntouched()
    {
        const QString path = m_dir.filePath(QStringLiteral("keep.txt"));
        CmnTextFormat good;
        good.codecName = QStringLiteral("UTF-8");
        QCOMPARE(CmnWriteTextFileLines(path, {QStringLiteral("precious")}, good), QString());
        // Taken from the disk after the first write, so the later comparison does not depend on
        // the mark or line end that the defaults choose.
        const QByteArray before = readBytes(path);

        CmnTextFormat bad;
        bad.codecName = QStringLiteral("NO-SUCH-CODEC");
        // The codec name has to be refused without truncating or replacing the old content.
        QCOMPARE(CmnWriteTextFileLines(path, {QStringLiteral("other")}, bad),
                 QStringLiteral("unknown/invalid codec 'NO-SUCH-CODEC'"));
        QCOMPARE(readBytes(path), before);
        // Nothing else is left behind in the folder either.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("keep*")}, QDir::Files | QDir::Hidden).size(), 1);
    }

    void openFailureGivesFileErrorText()
    {
        // The parent folders do not exist and the writer is not expected to create them. Just the
        // presence of an error is checked, since its wording comes from the file system.
        const QString path = m_dir.filePath(QStringLiteral("no/such/folder/out.txt"));
        const QString error = CmnWriteTextFileLines(path, {QStringLiteral("a")}, CmnTextFormat());
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void readerRejectsUnknownCodec()
    {
        // The device is open and readable, so the codec name is the one reason left for Open() to
        // fail. Its message is the same as the writer's.
        QBuffer buffer;
        buffer.setData("abc");
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        CmnTextFormat format;
        format.codecName = QStringLiteral("NO-SUCH-CODEC");
        CmnTextReader reader;
        QCOMPARE(reader.Open(format, &buffer), QStringLiteral("unknown/invalid codec 'NO-SUCH-CODEC'"));
    }

    // The file format's own names, then any name the codec table knows.
    void codecForName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mib"); // 0: no codec
        QTest::newRow("LOCALE") << "LOCALE" << QTextCodec::codecForLocale()->mibEnum();
        // The expected numbers are the registered MIB identifiers. A plain "UTF-16" must give the
        // little-endian codec, which matches the bytes that the write tests expect.
        QTest::newRow("UTF-16 is little-endian") << "UTF-16" << 1014;
        // CmnDetectTextFormat() reports big-endian text under this spelling, so the look-up has to
        // accept the misplaced hyphen.
        QTest::newRow("letters and digits decide") << "UTF16-BE" << 1013;
        QTest::newRow("UTF-8") << "UTF-8" << 106;
        QTest::newRow("unknown") << "NO-SUCH-CODEC" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void codecForName()
    {
        QFETCH(QString, name);
        QFETCH(int, mib);
        QTextCodec *codec = CmnCodecForName(name);
        QCOMPARE(codec ? codec->mibEnum() : 0, mib);
    }

    void codecNamesGoThroughTheProgramsCodecTable()
    {
        // Qt gives "IBM819" to its Latin-1 codec; the program's own codec must win.
        CmnRegisterCodec(new ShiftCodec);
        // Qt's own look-up still finds another codec, which proves that the result below comes
        // from the program's table.
        QVERIFY(QTextCodec::codecForName("IBM819") != CmnCodecForName(QStringLiteral("IBM819")));

        CmnTextFormat format;
        format.codecName = QStringLiteral("IBM819");
        format.lineEndName = QStringLiteral("LF");
        const QString path = m_dir.filePath(QStringLiteral("own.txt"));
        QCOMPARE(CmnWriteTextFileLines(path, {QStringLiteral("ab")}, format), QString());
        // Each byte is one higher than its character, the line end included: "a" gives "b", "b"
        // gives "c" and LF, 0x0A, gives 0x0B.
        QCOMPARE(readBytes(path), QByteArray("bc\x0B"));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        CmnTextReader reader;
        // The format is passed in rather than detected, since the bytes bear no mark. The reader
        // has to decode before it looks for line ends, as the file contains no LF byte.
        QCOMPARE(reader.Open(format, &file), QString());
        QCOMPARE(reader.ReadLine(), QStringLiteral("ab"));
    }

    void lineEndKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        // CR, LF and CRLF are 0, 1 and 2. Case does not matter, and a name that is none of these,
        // such as LOCALE or an empty one, counts as CRLF.
        QTest::newRow("CR") << "CR" << 0;
        QTest::newRow("lf") << "lf" << 1;
        QTest::newRow("CRLF") << "CRLF" << 2;
        QTest::newRow("LOCALE") << "LOCALE" << 2;
        QTest::newRow("empty") << "" << 2;
    }

    void lineEndKinds()
    {
        QFETCH(QString, name);
        QTEST(int(CmnLineEndKind(name)), "kind");
    }

    void mappedPathDisplayText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("text");
        // Equal paths are shown once; the "mapped to" part appears just when the local path
        // differs.
        QTest::newRow("same paths") << "/a/b.jpg" << "/a/b.jpg" << "" << "Picture (/a/b.jpg)";
        QTest::newRow("mapped, with note") << "/old/b.jpg" << "/new/b.jpg" << "cannot load image"
                                           << "Picture (/old/b.jpg [mapped to /new/b.jpg]), cannot load image";
        // Without a local path the title stands alone, with neither the stored path nor the note.
        QTest::newRow("no local path drops the note") << "/a/b.jpg" << "" << "note" << "Picture";
    }

    void mappedPathDisplayText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, local);
        QFETCH(QString, note);
        // The stored path comes first and the local one second. Both are strings, so the compiler
        // would not notice a swap.
        const CmnMappedPath path{stored, local};
        QTEST(path.DisplayText(QStringLiteral("Picture"), note), "text");
    }
};

RM_TEST(TestTextFile);
#include "tst_textfile.moc"
