/*
 * Feeds GEDCOM text to CGedDocument, from disk with Load or from memory with LoadData, and checks
 * what the document then reports: records, ids and links, character set, line ending, header
 * facts, marks on nodes and lines it could not read. Most checks are table-driven: a _data slot
 * fills rows of input and expected results, and QtTest runs the slot of the same name once per
 * row. An error comes back as the return value, empty on success, while warnings go out through a
 * pointer that may be null. The slots make their own documents, so rows do not affect one another.
 * Two things are shared by the whole process, the current directory and the read split setting,
 * and the tests that change them set them again afterwards.
 */
#include "tests/support/testsupport.h"

#include "gedcom/gednode.h"
#include "gedcom/gedreadsplit.h"
#include "gedcom/gedtags.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "model/gednoterec.h"
#include "model/gedrec.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {
// Record counts in the order FAM INDI OBJE NOTE REPO SOUR SUBM SUBN.
QString countsText(const CGedDocument &document)
{
    // The order here fixes the order of the numbers in the "counts" column of sharedCorpus_data,
    // so the two have to change together. A record of a type not listed would not be counted at
    // all.
    static const int types[] = {GedRecType::Fam,  GedRecType::Indi, GedRecType::Obje, GedRecType::Note,
                                GedRecType::Repo, GedRecType::Sour, GedRecType::Subm, GedRecType::Subn};
    QStringList counts;
    for (int type : types) {
        // The comparison below adds 0 or 1 per record, so each type costs one pass over the record
        // table.
        int count = 0;
        for (const CGedRec *record : document.Records())
            count += record->Type() == type;
        counts << QString::number(count);
    }
    return counts.join(QLatin1Char(' '));
}

// Encodes by hand, two bytes per QChar, with U+FEFF in the chosen byte order in front when mark is
// set. For example U+0141 becomes 01 41 big endian and 41 01 little endian. A character outside
// the 16-bit range is two QChars already, so its surrogate pair comes out in the right order too.
QByteArray utf16(const QString &text, bool bigEndian, bool mark)
{
    QByteArray bytes;
    if (mark)
        bytes += bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const QChar ch : text) {
        const char high = char(ch.unicode() >> 8), low = char(ch.unicode() & 0xFF);
        // The count-and-character constructor keeps zero bytes. For plain Latin text the high byte
        // is 0, and passing it as a C string would end the text there.
        bytes += bigEndian ? QByteArray(1, high) + low : QByteArray(1, low) + high;
    }
    return bytes;
}

// The first value line of the NOTE record @N1@.
QString noteText(const CGedDocument &document)
{
    // Ids are looked up without the @ signs that surround them in the file.
    const CGedRec *record = document.FindRecord(QStringLiteral("N1"), GedRecType::Note);
    // The placeholder keeps a note that was not found apart from one that was found but is empty,
    // so the failing comparison tells which it was.
    return record ? record->node->ValueLine(0) : QStringLiteral("<no note>");
}
} // namespace

// QtTest calls the private slots through the meta-object, in the order of declaration. A slot
// ending in _data is not a test itself: it fills the table for the slot with the same name without
// the suffix, so the two names have to be changed together. Q_OBJECT in a .cpp file also needs the
// generated .moc file included at the end.
class TestGedLoader : public QObject
{
    Q_OBJECT

private slots:
    void sharedCorpus_data();
    void sharedCorpus();
    void characterSets_data();
    void characterSets();
    void idsDecodeLikePointers_data();
    void idsDecodeLikePointers();
    void failures_data();
    void failures();
    void lineEndings_data();
    void lineEndings();
    void recordKeys_data();
    void recordKeys();
    void usedAndNonStandardMarks();
    void headerAnywhereAndFacts();
    void pathsAndFolder();
    void indentedFile();
    void skippedLinesReported_data();
    void skippedLinesReported();
    void skippedLinesAcrossParts();
};

// One row per corpus file with everything the load has to report about it. The rows stream their
// values in the order the columns are added, and each value's type has to match its column, or
// QtTest stops with an assertion.
void TestGedLoader::sharedCorpus_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("counts"); // FAM INDI OBJE NOTE REPO SOUR SUBM SUBN
    QTest::addColumn<int>("duplicates");
    // Encoding and charset are separate results. The gramps-utf8 row, for instance, expects no
    // low-level encoding but the charset UTF-8, while the 555SAMPLE row expects UTF-8 for both.
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QString>("lineEnding");
    // The warning on the lines that could not be read, "" when none was.
    QTest::addColumn<QString>("skipped");

    // Stands for success in the error column and for no warning in the skipped column.
    const QString none;
    // The counts read as 2 families, 3 individuals and one each of REPO, SOUR and SUBM.
    QTest::newRow("555SAMPLE") << "555SAMPLE.GED" << none << "2 3 0 0 1 1 1 0" << 0 << "UTF-8" << "UTF-8" << "LF"
                               << none;
    // The two UTF-16 rows expect the same counts as the UTF-8 sample above, so a change in
    // encoding must not lose or add a record.
    QTest::newRow("555SAMPLE16BE") << "555SAMPLE16BE.GED" << none << "2 3 0 0 1 1 1 0" << 0 << "UTF-16BE"
                                   << "UTF-16BE" << "CRLF" << none;
    QTest::newRow("555SAMPLE16LE") << "555SAMPLE16LE.GED" << none << "2 3 0 0 1 1 1 0" << 0 << "UTF-16LE"
                                   << "UTF-16LE" << "CRLF" << none;
    // TGC551 and TGC551LF differ in line ending, CR against CRLF, and must otherwise give equal
    // results. The TGC55C pair below works the same way.
    QTest::newRow("TGC551") << "TGC551.ged" << none << "7 15 1 33 1 2 3 1" << 0 << "" << "ANSEL" << "CR" << none;
    QTest::newRow("TGC551LF") << "TGC551LF.ged" << none << "7 15 1 33 1 2 3 1" << 0 << "" << "ANSEL" << "CRLF" << none;
    QTest::newRow("TGC55C") << "TGC55C.ged" << none << "7 15 1 35 1 2 3 1" << 0 << "" << "ANSEL" << "CR" << none;
    QTest::newRow("TGC55CLF") << "TGC55CLF.ged" << none << "7 15 1 35 1 2 3 1" << 0 << "" << "ANSEL" << "CRLF" << none;
    QTest::newRow("allged") << "allged.ged" << none << "4 8 0 0 0 1 1 1" << 0 << "" << "ASCII" << "LF" << none;
    QTest::newRow("cont-conc") << "cont-conc.ged" << none << "0 2 0 10 0 0 0 0" << 0 << "" << "UTF-8" << "LF" << none;
    QTest::newRow("gramps-ansel") << "gramps-ansel-lf.ged" << none << "1 35 0 0 0 0 1 0" << 0 << "" << "ANSEL"
                                  << "LF" << none;
    QTest::newRow("gramps-sample") << "gramps-sample.ged" << none << "15 42 0 7 2 4 1 0" << 0 << "" << "UTF-8"
                                   << "LF" << none;
    QTest::newRow("gramps-utf8") << "gramps-utf8-nobom-lf.ged" << none << "1 35 0 0 0 0 1 0" << 0 << ""
                                 << "UTF-8" << "LF" << none;
    QTest::newRow("pres2020") << "pres2020.ged" << none << "1115 2322 171 141 1 91 1 0" << 0 << "UTF-8"
                              << "UTF-8" << "LF" << none;
    QTest::newRow("royal92") << "royal92.ged" << none << "1422 3010 0 0 0 0 1 0" << 0 << "" << "ANSEL" << "LF" << none;
    QTest::newRow("blank-lines") << "malformed/blank-lines.ged" << none << "0 2 0 0 0 0 0 0" << 0 << ""
                                 << "UTF-8" << "LF" << none;
    // Records that refer to each other in a circle must neither stop the load nor be dropped: all
    // 3 families and 3 individuals stay.
    QTest::newRow("circular") << "malformed/circular-reference.ged" << none << "3 3 0 0 0 0 0 0" << 0 << ""
                              << "UTF-8" << "LF" << none;
    // Duplicates are counted apart from the records kept: 1 family and 1 individual remain in the
    // table, and 3 more records are reported as duplicates.
    QTest::newRow("duplicate-xref") << "malformed/duplicate-xref.ged" << none << "1 1 0 0 0 0 0 0" << 3 << ""
                                    << "UTF-8" << "LF" << none;
    // The warning has two forms. One skipped line is named directly, as here; for several, as in
    // level-over-99, the text gives their number and the place of the first.
    QTest::newRow("invalid-level") << "malformed/invalid-level.ged" << none << "0 1 0 0 0 0 0 0" << 0 << ""
                                   << "ASCII" << "LF" << "1 line could not be read: line 6.";
    QTest::newRow("invalid-xref") << "malformed/invalid-xref.ged" << none << "0 1 0 0 0 0 0 0" << 0 << ""
                                  << "ASCII" << "LF" << none;
    QTest::newRow("level-jump-skip") << "malformed/level-jump-skip.ged" << none << "0 1 0 0 0 0 0 0" << 0 << ""
                                     << "UTF-8" << "LF" << "1 line could not be read: line 8.";
    QTest::newRow("level-jump-sub") << "malformed/level-jump-subordinate.ged" << none << "0 1 0 0 0 0 0 0" << 0
                                    << "" << "UTF-8" << "LF" << "1 line could not be read: line 10.";
    QTest::newRow("level-over-99") << "malformed/level-over-99.ged" << none << "0 1 0 0 0 0 0 0" << 0 << ""
                                   << "UTF-8" << "LF" << "2 lines could not be read; the first at line 17.";
    // The one row whose load fails. The line ending is still expected, so it has to be found
    // before the missing header ends the load, while charset and encoding stay empty.
    QTest::newRow("missing-header") << "malformed/missing-header.ged" << "Missing GEDCOM header"
                                    << "0 0 0 0 0 0 0 0" << 0 << "" << "" << "LF" << none;
    QTest::newRow("missing-xref") << "malformed/missing-xref.ged" << none << "0 1 0 0 0 0 0 0" << 0 << ""
                                  << "ASCII" << "LF" << none;
    // Losing every record is not an error as long as the header is there: the load succeeds and
    // the two lines appear in the warning.
    QTest::newRow("unterminated-xref") << "malformed/unterminated-xref.ged" << none << "0 0 0 0 0 0 0 0" << 0
                                       << "" << "ASCII" << "LF" << "2 lines could not be read; the first at line 4.";
}

// Loads one file and compares each result with its row. Counts, encoding, line ending and file
// size are checked ahead of the early return because they have to hold after a failed load too.
void TestGedLoader::sharedCorpus()
{
    QFETCH(QString, file);
    QFETCH(QString, error);
    QFETCH(QString, counts);
    QFETCH(int, duplicates);
    RM_SHARED_FILE(path, QStringLiteral("gedcom/") + file);

    CGedDocument document;
    // A marker text that shows whether Load wrote to the string. A failed load must leave it
    // alone; a successful one must replace it, even when there is nothing to warn about.
    QString warnings = QStringLiteral("untouched");
    QCOMPARE(document.Load(path, 0, &warnings), error);
    QCOMPARE(countsText(document), counts);
    QCOMPARE(document.DuplicateCount(), duplicates);
    // QTEST fetches the expected value from the named column itself, which is why these columns
    // have no QFETCH.
    QTEST(document.LowLevelEncoding(), "encoding");
    QTEST(document.HeaderCharsetName(), "charset");
    QTEST(document.LineEnding(), "lineEnding");
    QCOMPARE(document.FileSize(), QFileInfo(path).size());
    if (!error.isEmpty()) {
        QCOMPARE(warnings, QStringLiteral("untouched"));
        return;
    }
    // Rebuilds the warning from its parts: skipped lines first, then duplicates, joined by one
    // blank. With neither, the join gives an empty text, which also proves that the marker was
    // overwritten.
    QStringList expected;
    QFETCH(QString, skipped);
    if (!skipped.isEmpty())
        expected << skipped;
    if (duplicates)
        expected << QStringLiteral("File contains %1 duplicate records").arg(duplicates);
    QCOMPARE(warnings, expected.join(QLatin1Char(' ')));
    QVERIFY(document.Header());
}

// Each row is a small file with one NOTE record, whose value shows how the bytes were decoded. The
// message says how the encoding was determined, the charset is the name settled on, and the
// warnings hold contradictions and unreadable bytes.
void TestGedLoader::characterSets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QString>("warnings");
    QTest::addColumn<QString>("note"); // the NOTE record's value after decoding

    // charLine has to be empty or bring its own line end. The note goes in as raw bytes, so a row
    // can put a line end into it and carry on with a CONC line.
    const auto file = [](const QByteArray &charLine, const QByteArray &note) {
        return QByteArray("0 HEAD\n") + charLine + "0 @N1@ NOTE " + note + "\n0 TRLR\n";
    };
    const QString eightBit = QStringLiteral("File appears to be 8 bit without any Byte Order Mark.");
    const QString none;

    // The literal is split because a hex escape takes in every hex digit that follows, and "e" is
    // one. ANSEL writes the accent before its letter, so E2 followed by e becomes U+00E9.
    QTest::newRow("ANSEL") << file("1 CHAR ANSEL\n", "Ren\xE2" "e")
                           << eightBit + " Character set given as 'ANSEL' in GEDCOM header." << "ANSEL" << none
                           << QStringLiteral("Ren\u00E9");
    // Split for the same reason, as "5" is a hex digit too. Byte 80 is the euro sign in
    // Windows-1252. The header's lower-case value has to be recognised, and the message shows it
    // in capitals.
    QTest::newRow("ansi in lower case") << file("1 CHAR ansi\n", "\x80" "5")
                                        << eightBit + " Character set given as 'ANSI' (Windows-1252) in GEDCOM header."
                                        << "Windows-1252" << none << QStringLiteral("\u20AC5");
    // Byte 8E is U+00E9 in Apple Roman. This row and the next use two header names for one
    // character set, so both expect the same charset and text.
    QTest::newRow("macintosh") << file("1 CHAR Macintosh\n", "caf\x8E")
                               << eightBit + " Character set given as 'MACINTOSH' (Apple Roman) in GEDCOM header."
                               << "Apple Roman" << none << QStringLiteral("caf\u00E9");
    QTest::newRow("apple roman") << file("1 CHAR apple roman\n", "caf\x8E")
                                 << eightBit + " Character set given as 'Apple Roman' in GEDCOM header."
                                 << "Apple Roman" << none << QStringLiteral("caf\u00E9");
    // The charset is named ASCII, yet byte E9 still has to come out as U+00E9. Bytes above 7F are
    // thus read as Latin-1 and not lost.
    QTest::newRow("no CHAR reads Latin-1")
        << file("", "caf\xE9") << eightBit + " No character set given in GEDCOM header; ASCII assumed."
        << "ASCII" << none << QStringLiteral("caf\u00E9");
    // Bytes that only make sense as UTF-8 are UTF-8; any byte that is not
    // leaves the file Latin-1.
    QTest::newRow("no CHAR, UTF-8 bytes")
        << file("", "J\xC3\xB8rgen \xE2\x82\xAC") << eightBit + " No character set given in GEDCOM header; UTF-8 assumed."
        << "UTF-8" << none << QStringLiteral("J\u00F8rgen \u20AC");
    // The single byte E9 decides for the whole file: C3 B8, which would be U+00F8 in UTF-8, is
    // read as the two characters U+00C3 and U+00B8.
    QTest::newRow("no CHAR, one byte not UTF-8")
        << file("", "J\xC3\xB8rgen caf\xE9") << eightBit + " No character set given in GEDCOM header; ASCII assumed."
        << "ASCII" << none << QStringLiteral("J\u00C3\u00B8rgen caf\u00E9");
    // Pure 7-bit bytes are valid UTF-8 as well, but without a byte above 7F the name has to stay
    // ASCII.
    QTest::newRow("no CHAR, plain ASCII")
        << file("", "plain") << eightBit + " No character set given in GEDCOM header; ASCII assumed." << "ASCII"
        << none << "plain";
    // Bytes the declared set cannot read are counted, not replaced silently.
    QTest::newRow("UTF-8 with bytes that are not")
        << file("1 CHAR UTF-8\n", "caf\xE9 na\xEFve") << eightBit + " Character set given as 'UTF-8' in GEDCOM header."
        << "UTF-8" << "2 characters of the file are not valid UTF-8; each is shown as \"\uFFFD\"."
        << QStringLiteral("caf\uFFFD na\uFFFDve");
    // A file that starts "0 " is 8-bit whatever its header names: reading its
    // bytes as UTF-16 would garble every line.
    QTest::newRow("8-bit file declaring UTF-16")
        << file("1 CHAR UTF-16LE\n", "J\xF8rgen") << eightBit + " Character set given as 'UTF-16LE' in GEDCOM header."
        << "ASCII"
        << "File was detected as being 8 bit encoded but this is inconsistent with the character set given in the "
           "GEDCOM header (UTF-16LE)."
        << QStringLiteral("J\u00F8rgen");
    // UNICODE has a message of its own that already names the fallback, unlike UTF-16LE above. The
    // charset, the warning's wording and the Latin-1 reading are the same in both rows.
    QTest::newRow("8-bit file declaring UNICODE")
        << file("1 CHAR UNICODE\n", "J\xF8rgen")
        << eightBit + " Character set given as UNICODE in GEDCOM header, but the file is 8 bit; ASCII assumed."
        << "ASCII"
        << "File was detected as being 8 bit encoded but this is inconsistent with the character set given in the "
           "GEDCOM header (UNICODE)."
        << QStringLiteral("J\u00F8rgen");
    // An unknown name is told in the message only. The warnings stay empty, because nothing in the
    // bytes contradicts the header.
    QTest::newRow("unknown set") << file("1 CHAR FOO\n", "x")
                                 << eightBit + " Unknown character set 'FOO' given in GEDCOM header; ASCII assumed."
                                 << "ASCII" << none << "x";
    QTest::newRow("ANSEL over plain ASCII")
        << file("1 CHAR ANSEL\n", "plain text") << eightBit + " Character set given as 'ANSEL' in GEDCOM header."
        << "ANSEL" << none << "plain text";
    // The message adds the charset's usual name in brackets because the header spells it
    // differently; a header that says UTF-8 gets no such addition.
    QTest::newRow("UTF8 without mark")
        << file("1 CHAR UTF8\n", "J\xC3\xB8rgen") << eightBit + " Character set given as 'UTF8' (UTF-8) in GEDCOM header."
        << "UTF-8" << none << QStringLiteral("J\u00F8rgen");
    // A character split by a CONC boundary stays whole.
    QTest::newRow("UTF-8 split by CONC")
        << file("1 CHAR UTF-8\n", "J\xC3\n1 CONC \xB8rgen") << eightBit + " Character set given as 'UTF-8' in GEDCOM header."
        << "UTF-8" << none << QStringLiteral("J\u00F8rgen");
    // The three mark bytes must not become part of the first line, or "0 HEAD" would no longer be
    // recognised.
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + file("1 CHAR UTF-8\n", "J\xC3\xB8rgen")
                                     << "8 bit Byte Order Mark found, using UTF-8 low level encoding. Character set "
                                        "given as 'UTF-8' in GEDCOM header."
                                     << "UTF-8" << none << QStringLiteral("J\u00F8rgen");

    // U+0141 lies outside Latin-1 and has two different non-zero bytes, 01 and 41. Dropping the
    // high byte would give "A" and swapping the bytes would give U+4101, so either mistake shows
    // in the note.
    const QString text = QStringLiteral("0 HEAD\n1 CHAR %1\n0 @N1@ NOTE J\u00F8rgen \u0141\n0 TRLR\n");
    QTest::newRow("UTF-16LE mark, UNICODE")
        << utf16(text.arg(QLatin1String("UNICODE")), false, true)
        << "16 bit (little endian) Byte Order Mark found, using UTF-16 low level encoding. Character set given as "
           "UNICODE in GEDCOM header."
        << "UTF-16LE" << none << QStringLiteral("J\u00F8rgen \u0141");
    // With no mark the file starts 00 30, the digit 0 in big endian. The little-endian row below
    // starts 30 00, and each has to be named with its own byte order.
    QTest::newRow("UTF-16BE without mark")
        << utf16(text.arg(QLatin1String("UNICODE")), true, false)
        << "File appears to be 16 bit (big endian) without any Byte Order Mark; assuming low level encoded as "
           "UTF-16. Character set given as UNICODE in GEDCOM header."
        << "UTF-16BE" << none << QStringLiteral("J\u00F8rgen \u0141");
    QTest::newRow("UTF-16LE without mark")
        << utf16(text.arg(QLatin1String("UNICODE")), false, false)
        << "File appears to be 16 bit (little endian) without any Byte Order Mark; assuming low level encoded as "
           "UTF-16. Character set given as UNICODE in GEDCOM header."
        << "UTF-16LE" << none << QStringLiteral("J\u00F8rgen \u0141");
    // The header is wrong, the file's own encoding is right: warn, keep the text.
    QTest::newRow("UTF-16 file declaring ANSEL")
        << utf16(text.arg(QLatin1String("ANSEL")), false, true)
        << "16 bit (little endian) Byte Order Mark found, using UTF-16 low level encoding. Character set given as "
           "'ANSEL' in GEDCOM header."
        << "ANSEL"
        << "File was detected as being UTF-16LE encoded but this is inconsistent with the character set given in "
           "the GEDCOM header (ANSEL)."
        << QStringLiteral("J\u00F8rgen \u0141");
}

// Loads the row's bytes and compares message, charset, warnings and decoded note. An error fails
// the test at once, since every row is expected to load, even those with a wrong header.
void TestGedLoader::characterSets()
{
    QFETCH(QByteArray, bytes);
    CGedDocument document;
    QString warnings;
    // The content comes from bytes; the path is just a name, and nothing here creates such a file.
    QCOMPARE(document.LoadData(bytes, QStringLiteral("/tmp/x.ged"), &warnings), QString());
    QTEST(document.EncodingMessage(), "message");
    QTEST(document.HeaderCharsetName(), "charset");
    QTEST(warnings, "warnings");
    QTEST(noteText(document), "note");
    // The raw copy keeps what was read before the character set was known.
    const CGedRec *note = document.FindRecord(QStringLiteral("N1"), 0);
    // Type 0 in the lookup above accepts a record of any type. Both copies of the value must have
    // the same number of lines, also in the row whose note is continued by CONC.
    QVERIFY(note && note->node->RawValueLineCount() == note->node->ValueLineCount());
}

// Record ids and the pointers to them pass through the same decoding, and a link holds only if
// both come out alike. The rows cover ids that decode cleanly, ids that do not, and ids that
// different bytes make look the same.
void TestGedLoader::idsDecodeLikePointers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("ids"); // the individuals' ids in file order
    QTest::addColumn<QString>("husband"); // F1's husband, found through its pointer

    // The second individual is the husband and the first the wife, so a lookup that simply
    // returned the first individual would be noticed.
    const auto file = [](const QByteArray &charLine, const QByteArray &first, const QByteArray &second) {
        return QByteArray("0 HEAD\n") + charLine + "0 @" + first + "@ INDI\n0 @" + second + "@ INDI\n"
               + "0 @F1@ FAM\n1 HUSB @" + second + "@\n1 WIFE @" + first + "@\n0 TRLR\n";
    };
    QTest::newRow("UTF-8 without mark") << file("1 CHAR UTF-8\n", "J\xC3\xB8", "P\xC3\xA5l")
                                        << QStringList{"J\u00F8", "P\u00E5l"} << "P\u00E5l";
    // In ANSEL byte B2 is U+00F8, and E2 before e gives U+00E9.
    QTest::newRow("ANSEL") << file("1 CHAR ANSEL\n", "J\xB2", "R\xE2" "e") << QStringList{"J\u00F8", "R\u00E9"}
                           << "R\u00E9";
    // The two ids share the bytes J C3 and differ only in the last one, B8 against A5, so they
    // stay apart only if the whole sequence is decoded.
    QTest::newRow("no CHAR, UTF-8 assumed") << file("", "J\xC3\xB8", "J\xC3\xA5")
                                            << QStringList{"J\u00F8", "J\u00E5"} << "J\u00E5";
    // Bytes that do not decode become escapes that keep them apart.
    QTest::newRow("bytes that are not UTF-8") << file("1 CHAR UTF-8\n", "J\xF8", "J\xF9")
                                              << QStringList{"J\uFFFDF8", "J\uFFFDF9"} << "J\uFFFDF9";
    // ANSEL reads both as "J´"; only the second gives its bytes back.
    QTest::newRow("ANSEL bytes that read alike") << file("1 CHAR ANSEL\n", "J\xE2", "J\xE2 ")
                                                 << QStringList{"J\uFFFDE2", "J\u00B4"} << "J\u00B4";
}

// Checks the ids in file order, then follows the family's two pointers and compares the
// individuals they reach.
void TestGedLoader::idsDecodeLikePointers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, ids);
    CGedDocument document;
    QString warnings;
    QCOMPARE(document.LoadData(bytes, QStringLiteral("x.ged"), &warnings), QString());
    QCOMPARE(document.DuplicateCount(), 0);
    QStringList found;
    for (const CGedRec *record : document.Records())
        if (record->Type() == GedRecType::Indi)
            found << record->Xref();
    QCOMPARE(found, ids);
    // The cast relies on the type passed to FindRecord. A record that was not found stays null
    // through the cast and is caught by the next line.
    const auto *family = static_cast<const CGedFamRec *>(document.FindRecord(QStringLiteral("F1"), GedRecType::Fam));
    QVERIFY(family);
    QVERIFY(family->Husband() && family->Wife());
    QTEST(family->Husband()->Xref(), "husband");
    QCOMPARE(family->Wife()->Xref(), ids.first());
}

// Input that must be refused. Fewer than two bytes count as truncated; from two bytes on the
// complaint is about the header.
void TestGedLoader::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    QTest::newRow("one byte") << QByteArray("0") << "File appears truncated";
    QTest::newRow("nothing") << QByteArray() << "File appears truncated";
    QTest::newRow("digit and blank") << QByteArray("0 ") << "Missing GEDCOM header";
    // A HEAD line is the header only at level 0; below another record it does not count.
    QTest::newRow("HEAD only below level 0") << QByteArray("0 @I1@ INDI\n1 HEAD\n") << "Missing GEDCOM header";
    // The explicit length is needed because the data begins with a zero byte, which would
    // otherwise end the literal before its first byte.
    QTest::newRow("binary noise") << QByteArray("\x00\x01\xFF\xFE\x0A\x0D\x00", 7) << "Missing GEDCOM header";
    // The mark and two whole characters, "0" and a blank, are followed by half of the "H": 2 + 2 +
    // 2 + 1 = 7 bytes. The literal is split so that the 0 is not taken into the escape before it.
    QTest::newRow("odd UTF-16 length") << QByteArray("\xFF\xFE" "0\x00 \x00H", 7) << "Missing GEDCOM header";
}

// A refused load returns its error, leaves the caller's warnings as they were and keeps no
// records.
void TestGedLoader::failures()
{
    QFETCH(QByteArray, bytes);
    CGedDocument document;
    QString warnings = QStringLiteral("untouched");
    QTEST(document.LoadData(bytes, QStringLiteral("x.ged"), &warnings), "error");
    QCOMPARE(warnings, QStringLiteral("untouched"));
    QVERIFY(document.Records().isEmpty());
}

// Covers how the line ending is named and that no style of ending adds or loses a record. HEAD and
// TRLR are not records, so a file with one individual counts 1.
void TestGedLoader::lineEndings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("lineEnding");
    QTest::addColumn<int>("records");

    QTest::newRow("CR only") << QByteArray("0 HEAD\r0 @I1@ INDI\r1 NAME A /B/\r0 TRLR\r") << "CR" << 1;
    QTest::newRow("CRLF") << QByteArray("0 HEAD\r\n0 @I1@ INDI\r\n0 TRLR\r\n") << "CRLF" << 1;
    // The last line has no line end and still has to be read.
    QTest::newRow("LF with blank lines") << QByteArray("0 HEAD\n\n\n0 @I1@ INDI\n\n0 TRLR") << "LF" << 1;
    // LF followed by CR is not a style of its own: it is named LF, and the CR left over must not
    // make a line.
    QTest::newRow("LF CR") << QByteArray("0 HEAD\n\r0 @I1@ INDI\n\r") << "LF" << 1;
    // A line end that is the file's last byte is not reported, so this row expects the same empty
    // name as a file with no line end at all.
    QTest::newRow("first ending is the last byte") << QByteArray("0 HEAD\n") << "" << 0;
    QTest::newRow("no ending at all") << QByteArray("0 HEAD") << "" << 0;
}

// Passing a null pointer for the warnings is allowed; the load works the same without it.
void TestGedLoader::lineEndings()
{
    QFETCH(QByteArray, bytes);
    CGedDocument document;
    QCOMPARE(document.LoadData(bytes, QStringLiteral("x.ged"), nullptr), QString());
    QTEST(document.LineEnding(), "lineEnding");
    QTEST(document.Records().size(), "records");
    // CR LF pairs and blank lines make no lines of their own.
    for (const CGedNode *line : document.RootNode()->Children())
        QVERIFY(!line->Tag().isEmpty());
}

// Keys are shown as key:number, the number being the record's type value: 2 for FAM, 4 for INDI, 8
// for NOTE, 16 for SOUR. A change to those values changes the expected keys here.
void TestGedLoader::recordKeys_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QStringList>("keys"); // key:TYPE in table order
    QTest::addColumn<QString>("warnings");

    // For one id shared by a family and an individual, the family is kept whichever comes first in
    // the file. The other record is left out of the table and counted as a duplicate.
    QTest::newRow("family wins a shared id, family first")
        << QByteArray("0 @X1@ FAM\n0 @X1@ INDI\n") << QStringList{"X1:2"} << "File contains 1 duplicate records";
    QTest::newRow("family wins a shared id, individual first")
        << QByteArray("0 @X1@ INDI\n0 @X1@ FAM\n") << QStringList{"X1:2"} << "File contains 1 duplicate records";
    QTest::newRow("first of two individuals wins")
        << QByteArray("0 @I1@ INDI\n1 SEX M\n0 @I1@ INDI\n1 SEX F\n") << QStringList{"I1:4"}
        << "File contains 1 duplicate records";
    // A record without an id, or with the empty id @@, gets "?" and the number of records already
    // in the table. F1 is in first, so the first INDI is ?1; I1 is the third entry, so NOTE
    // becomes ?3 and SOUR ?4.
    QTest::newRow("records without id count the table")
        << QByteArray("0 @F1@ FAM\n0 INDI\n0 @I1@ INDI\n0 NOTE text\n0 @@ SOUR\n")
        << QStringList{"F1:2", "?1:4", "I1:4", "?3:8", "?4:16"} << "";
    // The table is grouped by type in the order FAM INDI OBJE NOTE REPO SOUR SUBM SUBN, the order
    // countsText uses. Within a type the file order stays, so I2 comes before I1.
    QTest::newRow("tag order, then file order")
        << QByteArray("0 @S1@ SOUR\n0 @U1@ SUBN\n0 @M1@ SUBM\n0 @R1@ REPO\n0 @N1@ NOTE\n0 @O1@ OBJE\n"
                      "0 @I2@ INDI\n0 @I1@ INDI\n0 @F1@ FAM\n")
        << QStringList{"F1:2", "I2:4", "I1:4", "O1:32", "N1:8", "R1:64", "S1:16", "M1:128", "U1:256"} << "";
    // A synthetic key never takes an id that a record of the file holds,
    // whether that record comes before it or after it.
    QTest::newRow("synthetic key after a real one")
        << QByteArray("0 @?1@ NOTE a\n0 NOTE b\n") << QStringList{"?1:8", "?2:8"} << "";
    // FAM is entered into an empty table and would become ?0, but two individuals further down
    // hold ?0 and ?1, so it moves on to ?2.
    QTest::newRow("synthetic key before a real one")
        << QByteArray("0 FAM\n0 @?0@ INDI\n0 @?1@ INDI\n") << QStringList{"?2:2", "?0:4", "?1:4"} << "";
    // An id does not make a record: custom tags, a second HEAD and a stray CONT at level 0 all
    // leave the table empty.
    QTest::newRow("other level-0 lines make no records")
        << QByteArray("0 @P1@ _PLAC x\n0 _EVDEF\n0 @H2@ HEAD\n0 CONT x\n") << QStringList() << "";
}

// Wraps the row's records in a header and trailer and lists the table in its own order. Each
// record must also be found again by its key, synthetic keys included, and point back to the
// document that holds it.
void TestGedLoader::recordKeys()
{
    QFETCH(QByteArray, records);
    CGedDocument document;
    QString warnings;
    QCOMPARE(document.LoadData("0 HEAD\n" + records + "0 TRLR\n", QStringLiteral("x.ged"), &warnings), QString());
    QStringList keys;
    for (const CGedRec *record : document.Records()) {
        keys << QStringLiteral("%1:%2").arg(document.RecordKey(record)).arg(record->Type());
        QCOMPARE(document.FindRecord(document.RecordKey(record), 0), record);
        QCOMPARE(record->document, &document);
    }
    QTEST(keys, "keys");
    QTEST(warnings, "warnings");
    // Works because a duplicate is the sole cause of warnings in these rows, and a row has one at
    // most. A row with two duplicates or another kind of warning would need a column for the
    // count.
    QCOMPARE(document.DuplicateCount(), warnings.isEmpty() ? 0 : 1);
}

// Checks two independent marks on the nodes: whether the program makes use of a line, and whether
// the line is non-standard, meaning that it has a custom tag or stands below one.
void TestGedLoader::usedAndNonStandardMarks()
{
    CGedDocument document;
    // Custom tags stand at four places: below HEAD, below a record, at level 0 and below TRLR. The
    // marks differ by place.
    const QByteArray bytes = "0 HEAD\n1 SOUR X\n1 _HDR y\n0 @I1@ INDI\n1 NAME A /B/\n1 _UID 1234\n2 DATE 1 JAN 2000\n"
                             "0 _EVDEF x\n1 TYPE y\n0 TRLR\n1 _X z\n";
    QCOMPARE(document.LoadData(bytes, QStringLiteral("x.ged"), nullptr), QString());
    const CGedNode *root = document.RootNode();
    const CGedNode *indi = root->FindChild(GedTag::INDI);
    const CGedNode *uid = indi->FindChild(QStringLiteral("_UID"));
    QVERIFY(indi->IsUsed());
    QVERIFY(indi->FindChild(GedTag::NAME)->IsUsed());
    // An unused custom tag takes its subtree along: DATE is a known tag, but below _UID it is
    // unused as well.
    QVERIFY(!uid->IsUsed());
    QVERIFY(!uid->Children().first()->IsUsed());
    QVERIFY(uid->IsNonStandard());
    QVERIFY(uid->Children().first()->IsNonStandard()); // DATE below a custom tag
    // The mark goes down to the children and not up: a custom line below INDI does not make the
    // individual or the root non-standard.
    QVERIFY(!indi->IsNonStandard());
    QVERIFY(!root->IsNonStandard());
    const CGedNode *head = root->FindChild(GedTag::HEAD);
    QVERIFY(head->IsUsed());
    QVERIFY(!head->FindChild(QStringLiteral("_HDR"))->IsUsed());
    const CGedNode *trailer = root->FindChild(GedTag::TRLR);
    QVERIFY(trailer->IsUsed());
    // In contrast to _HDR and _UID, a custom line below the trailer counts as used.
    QVERIFY(trailer->Children().first()->IsUsed());
    const CGedNode *definition = root->FindChild(QStringLiteral("_EVDEF"));
    QVERIFY(!definition->IsUsed());
    QVERIFY(definition->IsNonStandard());
}

// The header may stand after a record, and when there are two, the first one supplies the facts.
// The second document checks the text given when the header names no version.
void TestGedLoader::headerAnywhereAndFacts()
{
    CGedDocument document;
    const QByteArray bytes = "0 @I1@ INDI\n0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR ASCII\n"
                             "0 HEAD\n1 GEDC\n2 VERS 9\n0 TRLR\n";
    QCOMPARE(document.LoadData(bytes, QStringLiteral("x.ged"), nullptr), QString());
    QVERIFY(document.Header());
    // Child 0 of the root is the individual and child 1 the first HEAD. The second HEAD, with
    // version 9, must not replace it or its facts.
    QCOMPARE(document.Header()->node, document.RootNode()->Children().at(1));
    QCOMPARE(document.VersionText(), QStringLiteral("GEDCOM version 5.5.1."));
    QCOMPARE(document.HeaderCharsetValue(), QStringLiteral("ASCII"));
    QCOMPARE(document.Records().size(), 1);

    CGedDocument bare;
    QCOMPARE(bare.LoadData("0 HEAD\n0 TRLR\n", QStringLiteral("x.ged"), nullptr), QString());
    QCOMPARE(bare.VersionText(), QStringLiteral("GEDCOM version not given in file header."));
    // The size is that of the bytes passed in: two lines of 7 bytes each, line ends included.
    QCOMPARE(bare.FileSize(), qint64(14));
}

// Checks the error for a file that does not exist, then the path and folder reported after loading
// through a relative path.
void TestGedLoader::pathsAndFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("family.ged"));
    {
        CGedDocument missing;
        const QString error = missing.Load(path, 0, nullptr);
        // The prefix is 21 characters long, so a longer text means that a reason follows it.
        QVERIFY2(error.startsWith(QLatin1String("Unable to open file, ")) && error.size() > 21, qPrintable(error));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("0 HEAD\r\n0 TRLR\r\n");
    // Closing writes out the buffered bytes, which have to be on disk before the load below reads
    // them.
    file.close();

    // A relative path's folder is the file's own folder, not the current one.
    const QString current = QDir::currentPath();
    // The current directory becomes the parent of the temporary one, so the relative path is the
    // temporary directory's name followed by /family.ged.
    QVERIFY(QDir::setCurrent(QFileInfo(dir.path()).path()));
    const QString relative = QFileInfo(dir.path()).fileName() + QStringLiteral("/family.ged");
    CGedDocument document;
    QCOMPARE(document.Load(relative, 0, nullptr), QString());
    // Switched back before the folder is checked, so a folder still given relative to the
    // directory used for loading would no longer lead to the right place.
    QDir::setCurrent(current);
    QCOMPARE(document.FilePath(), relative);
    // Canonical paths on both sides remove differences that do not matter here, such as a
    // temporary directory reached through a symbolic link or the slash at the end.
    QCOMPARE(QFileInfo(document.Folder()).canonicalFilePath(), QFileInfo(dir.path()).canonicalFilePath());
    QVERIFY(document.Folder().endsWith(QLatin1Char('/')));
    QCOMPARE(document.LineEnding(), QStringLiteral("CRLF"));
}

// A file written with its lines indented and its fields lined up in
// columns: every line is read as it would be with single blanks, and what
// is still not read is reported with where it stands, never dropped unseen.
void TestGedLoader::indentedFile()
{
    CGedDocument document;
    QString warnings;
    QCOMPARE(document.Load(RmTest::dataPath(QStringLiteral("export/indented.ged")), 0, &warnings), QString());
    QCOMPARE(warnings, QStringLiteral("2 lines could not be read; the first at line 16."));
    QCOMPARE(document.VersionText(), QStringLiteral("GEDCOM version 5.5."));
    // Name, sex, date and place come from lines at different levels, so a misread indent or column
    // would show up as a missing or wrong value.
    const auto *john = static_cast<const CGedIndiRec *>(document.FindRecord(QStringLiteral("I1"), GedRecType::Indi));
    QVERIFY(john);
    QCOMPARE(john->FullName(0, 0), QStringLiteral("John Smith"));
    QVERIFY(john->IsMale());
    QCOMPARE(john->LifeStartDate(true).ToText(1), QStringLiteral("1 Jan 1900"));
    QCOMPARE(john->LifeStartPlace(0, true), QStringLiteral("Leeds"));
    const auto *mary = static_cast<const CGedIndiRec *>(document.FindRecord(QStringLiteral("I2"), GedRecType::Indi));
    QVERIFY(mary);
    QVERIFY(mary->IsFemale());
    QCOMPARE(mary->FullName(0, 0), QStringLiteral("Mary Jones"));
}

// Each row gives the exact warning, so both the number of lines and the place of the first are
// checked. Numbering starts at 1.
void TestGedLoader::skippedLinesReported_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warnings");
    const QByteArray head = "0 HEAD\n1 CHAR ASCII\n";
    QTest::newRow("nothing skipped") << head + "0 TRLR\n" << QString();
    // Lines holding only blanks or tabs and a closing 1A byte carry nothing that could be lost, so
    // they are passed over without a warning.
    QTest::newRow("blank lines and the DOS end mark") << head + "\n   \n\t\n0 TRLR\n\x1A" << QString();
    QTest::newRow("stray text") << head + "0 NOTE a\nwrapped text\n1 CONT b\n0 TRLR\n"
                                << QStringLiteral("1 line could not be read: line 4.");
    // The lines below a skipped line go with it, and count.
    QTest::newRow("malformed line and its own") << head + "0 @I1 INDI\n1 NAME x\n2 GIVN x\n0 TRLR\n"
                                                << QStringLiteral("3 lines could not be read; the first at line 3.");
    QTest::newRow("level jump") << head + "0 INDI\n1 BIRT\n3 DATE 1900\n0 TRLR\n"
                                << QStringLiteral("1 line could not be read: line 5.");
    // CONT has no line to continue here, so it is skipped, and the header after it still has to be
    // found.
    QTest::newRow("continuation before any node") << "1 CONT x\n" + head + "0 TRLR\n"
                                                  << QStringLiteral("1 line could not be read: line 1.");
    // Lines are counted as the file has them, empty ones too, whatever
    // ends them.
    QTest::newRow("CR LF, with empty lines") << QByteArray("0 HEAD\r\n\r\n1 CHAR ASCII\r\n\r\n1x BAD\r\n0 TRLR\r\n")
                                              << QStringLiteral("1 line could not be read: line 5.");
    QTest::newRow("CR") << QByteArray("0 HEAD\r1 CHAR ASCII\r\r1x BAD\r0 TRLR\r")
                        << QStringLiteral("1 line could not be read: line 4.");
    // Each line end is four bytes here, 0D 00 0A 00, and still has to count as one: the empty line
    // is number 3 and the stray text number 4.
    const QString text = QStringLiteral("0 HEAD\r\n1 CHAR UNICODE\r\n\r\nstray\r\n0 TRLR\r\n");
    QByteArray wide("\xFF\xFE", 2);
    for (const QChar c : text)
        wide += QByteArray(1, char(c.unicode() & 0xFF)) + QByteArray(1, char(c.unicode() >> 8));
    QTest::newRow("UTF-16") << wide << QStringLiteral("1 line could not be read: line 4.");
}

// Skipped lines never make these loads fail; they appear in the warnings only.
void TestGedLoader::skippedLinesReported()
{
    QFETCH(QByteArray, bytes);
    CGedDocument document;
    QString warnings;
    QCOMPARE(document.LoadData(bytes, QStringLiteral("x.ged"), &warnings), QString());
    QTEST(warnings, "warnings");
}

// A large file read in parts on several threads reports the same lines as
// one read in one piece.
void TestGedLoader::skippedLinesAcrossParts()
{
    QByteArray bytes = "0 HEAD\n1 CHAR ASCII\n";
    // Keeps the number of the last line written, starting with the two header lines, so the
    // expected line number follows from the text as it is built.
    int line = 2;
    QList<int> skipped;
    for (int record = 0; record < 3000; ++record) {
        bytes += "0 @I" + QByteArray::number(record) + "@ INDI\n1 NAME A /B/\n";
        line += 2;
        // True for records 500, 1500 and 2500, which spreads the three bad lines over the file so
        // that they can fall into different parts.
        if (record % 1000 == 500) {
            bytes += "1X BAD\n";
            // Incremented first, so the number is that of the bad line itself. For record 500, 501
            // records of two lines and the header give 2 + 1002 = 1004, and the bad line is 1005.
            skipped << ++line;
        }
    }
    bytes += "0 TRLR\n";
    // The 3 matches the three records picked in the loop; changing the loop's limit or the
    // condition changes it.
    const QString expected = QStringLiteral("3 lines could not be read; the first at line %1.").arg(skipped.first());
    for (const int threads : {1, 4}) {
        // The text is about 83,000 bytes long, far above the 1024 passed here, so the run with
        // four threads does get split.
        GedSetReadSplit(threads, 1024);
        CGedDocument document;
        QString warnings;
        const QString error = document.LoadData(bytes, QStringLiteral("x.ged"), &warnings);
        const int parts = GedLastReadParts();
        // Set again before the comparisons, since a failing QCOMPARE leaves the function at once
        // and the small split would then stay on for later tests. The number of parts is fetched
        // just above, right after the load it belongs to.
        GedSetReadSplit(0, 1 << 20);
        QCOMPARE(error, QString());
        QCOMPARE(warnings, expected);
        // Makes sure that both ways of reading were really taken: one part with one thread,
        // several with four. Without this the same path could run twice and the equal warnings
        // would prove nothing.
        QCOMPARE(parts > 1, threads > 1);
    }
}

RM_TEST(TestGedLoader);
#include "tst_gedloader.moc"
