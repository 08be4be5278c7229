/*
 * Checks the GEDCOM writer byte by byte. initTestCase() writes kInput to a temporary folder; the
 * tests load that file or a small one of their own into a CGedDocument, call ExportGedcom() with
 * chosen settings, and compare the raw output with expected bytes or load it again. Load() and
 * ExportGedcom() both report errors as text, so an empty string means success. Two tests look at
 * what the export builds on instead: the marks the loader leaves on understood lines, and the copy
 * made by Clone().
 */
#include "tests/support/testsupport.h"

#include "export/gedexportfile.h"
#include "gedcom/gednode.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "model/gedrec.h"
#include "settings/exportgedcomsettings.h"

#include <QTemporaryDir>
#include <QTextCodec>

#include <memory>

namespace {

// One small file with the orders that matter: an individual's lines out of
// order, a family event with a spouse age, an inline 5.5 multimedia link, a
// linked one with a custom child, custom and misplaced lines, an ANSEL
// letter, a doubled at sign and a CONC piece that starts with a blank.
const QByteArray kInput = "0 HEAD\n"
                          "1 CHAR ANSEL\n"
                          "2 VERS 1.0\n"
                          "1 GEDC\n"
                          "2 VERS 5.5\n"
                          "2 FORM LINEAGE-LINKED\n"
                          "1 SOUR TEST\n"
                          "0 @I1@ INDI\n"
                          "1 BIRT\n"
                          "2 DATE 1 JAN 1900\n"
                          "2 PLAC london, england\n"
                          "1 NAME john /smith/\n"
                          "2 GIVN john\n"
                          "2 SURN smith\n"
                          "1 OCCU Smith\n"
                          "1 DEAT Y\n"
                          "1 _UID 42\n"
                          "2 _X y\n"
                          "1 DATE 1800\n"
                          "1 OBJE\n"
                          "2 FORM jpg\n"
                          "2 TITL Photo\n"
                          "2 FILE a.jpg\n"
                          "1 OBJE @M1@\n"
                          "2 _PRIM Y\n"
                          "1 NOTE mail me@@home caf\xE2"
                          "e\n"
                          "2 CONC  tail\n"
                          "0 @F1@ FAM\n"
                          "1 MARR\n"
                          "2 HUSB\n"
                          "3 AGE 25\n"
                          "2 DATE 1900\n"
                          "1 HUSB @I1@\n"
                          "0 @M1@ OBJE\n"
                          "1 FILE b.jpg\n"
                          "2 FORM jpg\n"
                          "0 _LOC Springfield\n"
                          "1 _X z\n"
                          "0 TRLR\n";

// The export of kInput in UTF-8 with non-standard lines kept, LF endings.
const QStringList kExpected{
    "0 HEAD", "1 SOUR TEST", "1 GEDC", "2 VERS 5.5", "2 FORM LINEAGE-LINKED", "1 CHAR UTF-8",
    // The loader creates families first, then individuals, then objects.
    "0 @F1@ FAM", "1 MARR", "2 DATE 1900", "2 HUSB", "3 AGE 25", "1 HUSB @I1@",
    "0 @I1@ INDI", "1 NAME john /smith/", "2 GIVN john", "2 SURN smith", "1 BIRT", "2 DATE 1 JAN 1900",
    "2 PLAC london, england", "1 DEAT Y", "1 OCCU Smith", "1 NOTE mail me@@home caf\u00E9", "2 CONC  tail",
    "1 OBJE", "2 FILE a.jpg", "2 FORM jpg", "2 TITL Photo", "1 OBJE @M1@", "2 _PRIM Y", "1 _UID 42", "2 _X y",
    "0 @M1@ OBJE", "1 FILE b.jpg", "2 FORM jpg",
    // A program's own level-0 lines follow the records.
    "0 _LOC Springfield", "1 _X z", "0 TRLR"};

// Takes the list by value, so kExpected itself stays as it is. A change applies to the first
// element equal to the whole line: "1 OBJE" would not match "1 OBJE @M1@". A line that is not
// found is skipped without notice, and the test then fails on the bytes instead.
QStringList replaced(QStringList lines, const QList<QPair<QString, QString>> &changes)
{
    for (const auto &change : changes) {
        const int at = lines.indexOf(change.first);
        if (at >= 0)
            lines[at] = change.second;
    }
    return lines;
}

} // namespace

// After initTestCase() no test depends on another: each loads its own document and writes under
// its own file name. Only the rows of one test overwrite each other's output.
class TestGedExportWriter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_input = m_dir.filePath(QStringLiteral("input.ged"));
        // The bytes go out unconverted, as the ANSEL letter in them must. The file is closed, and
        // so flushed, when this object leaves scope, before the first test loads it.
        QFile file(m_input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kInput);
    }

    void exportGedcom_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("lineEnding");
        QTest::addColumn<bool>("bom");
        QTest::addColumn<int>("caseStyle"); // for given names, surnames and, plus 2, places
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QByteArray>("expected"); // after the mark, in the output codec

        // join() puts line ends only between lines, so the one after TRLR is added by hand. The
        // rows below derive their bytes from the same list and differ only in what their settings
        // change.
        const QByteArray utf8 = kExpected.join(QLatin1Char('\n')).toUtf8() + '\n';
        QTest::newRow("utf-8") << "UTF-8" << "LF" << false << 0 << QByteArray() << utf8;
        QTest::newRow("utf-8 with mark, CR LF") << "UTF-8" << "CRLF" << true << 0 << QByteArray("\xEF\xBB\xBF")
                                                << kExpected.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
        // GEDCOM names this set UNICODE in the CHAR line, so the declared name differs from the
        // codec name.
        const QString utf16 = replaced(kExpected, {{"1 CHAR UTF-8", "1 CHAR UNICODE"}}).join(QLatin1Char('\n')) + '\n';
        // Without IgnoreHeader the codec would put a byte-order mark in front, and the expected
        // text would then hold the mark that the row already lists separately.
        QTextCodec::ConverterState noMark(QTextCodec::IgnoreHeader);
        QTest::newRow("utf-16le with mark")
            << "UTF-16LE" << "LF" << true << 0 << QByteArray("\xFF\xFE")
            << QTextCodec::codecForName("UTF-16LE")->fromUnicode(utf16.constData(), utf16.size(), &noMark);
        // Style 2 turns names to upper case. Places get 2 + 2 = 4, which capitalizes each word:
        // "london, england" becomes "London, England".
        QTest::newRow("upper-case names, smart places")
            << "UTF-8" << "LF" << false << 2 << QByteArray()
            << replaced(kExpected, {{"1 NAME john /smith/", "1 NAME JOHN /SMITH/"},
                                    {"2 GIVN john", "2 GIVN JOHN"},
                                    {"2 SURN smith", "2 SURN SMITH"},
                                    {"2 PLAC london, england", "2 PLAC London, England"}})
                       .join(QLatin1Char('\n'))
                   .toUtf8()
                   + '\n';
        // The input's own bytes, CHAR line and VERS, and its line ending.
        QByteArray preserved = "0 HEAD\n1 SOUR TEST\n1 GEDC\n2 VERS 5.5\n2 FORM LINEAGE-LINKED\n1 CHAR ANSEL\n"
                               "2 VERS 1.0\n";
        // Everything from the first record on is the same as in the UTF-8 export, apart from the
        // one accented letter; only the header has to be spelt out anew.
        const QByteArray records = utf8.mid(utf8.indexOf("0 @F1@"));
        // ANSEL writes the accent before its letter, so the two UTF-8 bytes C3 A9 become E2
        // followed by a plain e. The literal is split because the compiler would otherwise read
        // that e as another hex digit of the escape. The replacement works on a copy, since
        // replace() changes the array it is called on.
        preserved += QByteArray(records).replace("caf\xC3\xA9", "caf\xE2" "e");
        // Asks for a mark but expects none: the input has no mark, and preserving keeps it that
        // way.
        QTest::newRow("preserve") << "preserve" << "PRESERVE" << true << 0 << QByteArray() << preserved;
    }
    void exportGedcom()
    {
        QFETCH(QString, codec);
        QFETCH(QString, lineEnding);
        QFETCH(bool, bom);
        QFETCH(int, caseStyle);
        QFETCH(QByteArray, mark);
        QFETCH(QByteArray, expected);
        CGedDocument document;
        QCOMPARE(document.Load(m_input, 0, nullptr), QString());
        CExportGEDCOMFields fields;
        fields.caseconversion_forenames = caseStyle;
        fields.caseconversion_surnames = caseStyle;
        // Places use their own numbering, so the style is shifted by 2, but 0 must stay 0 to mean
        // no conversion.
        fields.caseconversion_placenames = caseStyle ? caseStyle + 2 : 0;
        CExportGEDCOMFormat format;
        format.codec = codec;
        format.lineending = lineEnding;
        format.writebom = bom;
        // Keeps the lines with an underscore tag, such as _UID. The misplaced "1 DATE 1800" is not
        // among them, which is why kExpected lacks it.
        format.exportnonstandardtags = true;
        const QString output = m_dir.filePath(QStringLiteral("output.ged"));
        QString outcome;
        QCOMPARE(ExportGedcom(nullptr, document, output, fields, format, false, &outcome), QString());
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.left(mark.size()), mark);
        // Compares all the rest of the file, so an unexpected mark in a row with an empty mark
        // fails here; the comparison before would pass it.
        QCOMPARE(bytes.mid(mark.size()), expected);
        // The count is one higher than the number of records with an id: F1, I1 and M1 give 4.
        // Ending right after it also shows that no lost characters were reported.
        QVERIFY(outcome.endsWith(QStringLiteral("written to %1 (4 records)").arg(output)));
    }

    void unexpectedLinesAndSubstitutes()
    {
        CGedDocument document;
        QCOMPARE(document.Load(m_input, 0, nullptr), QString());
        // Every line the model did not understand is written, after the
        // record's own lines.
        CExportGEDCOMFormat format;
        format.codec = QStringLiteral("ASCII");
        format.lineending = QStringLiteral("LF");
        format.exportunexpectedtags = true;
        const QString output = m_dir.filePath(QStringLiteral("unexpected.ged"));
        QString outcome;
        QCOMPARE(ExportGedcom(nullptr, document, output, CExportGEDCOMFields(), format, false, &outcome), QString());
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The custom and the misplaced line keep their input order and stay inside the individual,
        // before the next record begins.
        QVERIFY(bytes.contains("1 _UID 42\n2 _X y\n1 DATE 1800\n0 @M1@ OBJE"));
        QVERIFY(bytes.endsWith("0 _LOC Springfield\n1 _X z\n0 TRLR\n"));
        QVERIFY(bytes.contains("1 CHAR ASCII\n"));
        // The letter goes out as the single byte E9 even though the file is declared ASCII, so
        // nothing counts as lost and the outcome has no remark about it.
        QVERIFY(bytes.contains("caf\xE9\n2 CONC  tail\n"));
        QVERIFY(!outcome.contains(QStringLiteral("cannot hold")));

        // A character set that cannot hold a letter says so.
        CGedDocument eastern;
        const QString input = m_dir.filePath(QStringLiteral("eastern.ged"));
        QFile written(input);
        QVERIFY(written.open(QIODevice::WriteOnly));
        // The note holds two CJK letters of three bytes each. The count in the outcome is in
        // characters, so it must be 2 and not 6.
        written.write("0 HEAD\n1 CHAR UTF-8\n0 @N1@ NOTE \xE4\xB8\xAD\xE6\x96\x87\n0 TRLR\n");
        // Closing flushes the buffer; without it the load that follows could find an empty or
        // partial file.
        written.close();
        QCOMPARE(eastern.Load(input, 0, nullptr), QString());
        format.codec = QStringLiteral("ANSEL");
        QCOMPARE(ExportGedcom(nullptr, eastern, output, CExportGEDCOMFields(), format, false, &outcome), QString());
        QVERIFY2(outcome.contains(QStringLiteral("(2 records; 2 characters that ANSEL cannot hold")),
                 qPrintable(outcome));
    }

    // Ids that differ only in characters the file's character set cannot
    // hold must stay apart, and every pointer must still name its record:
    // a shared substitute would merge two people into one.
    void idsStayDistinct_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("bom");
        QTest::addColumn<QStringList>("ids"); // as written: Ann's, Bob's, Cy's
        // Both CJK letters have no ANSEL or ASCII form; "%" must not let a
        // written escape pass for an id that was spelt that way, so an id
        // that reads like an escape is escaped too. An id the character set
        // can write is written as it is, "%" and all (Di's).
        const QStringList escaped{"I%4E2D", "I%6587", "I%00254E2D", "I%1"};
        // Unicode files can hold both letters, yet Cy's id is escaped here as well: the rule for
        // ids that look like escapes does not depend on the character set.
        const QStringList kept{"I\u4E2D", "I\u6587", "I%00254E2D", "I%1"};
        QTest::newRow("ansel") << "ANSEL" << false << escaped;
        QTest::newRow("ascii") << "ASCII" << false << escaped;
        QTest::newRow("utf-8") << "UTF-8" << false << kept;
        QTest::newRow("utf-8 with mark") << "UTF-8" << true << kept;
        QTest::newRow("utf-16le") << "UTF-16LE" << false << kept;
    }
    void idsStayDistinct()
    {
        QFETCH(QString, codec);
        QFETCH(bool, bom);
        QFETCH(QStringList, ids);
        const QString input = m_dir.filePath(QStringLiteral("ids.ged"));
        QFile written(input);
        QVERIFY(written.open(QIODevice::WriteOnly));
        // The mark is a literal of its own because the 0 of "0 HEAD" would otherwise be read as
        // part of the last hex escape. Cy's id is chosen to equal the escaped form of Ann's, so
        // the two would collide in ANSEL and ASCII if percent signs were left alone.
        written.write("\xEF\xBB\xBF"
                      "0 HEAD\n1 CHAR UTF-8\n"
                      "0 @I\xE4\xB8\xAD@ INDI\n1 NAME Ann\n1 FAMS @F1@\n"
                      "0 @I\xE6\x96\x87@ INDI\n1 NAME Bob\n1 FAMS @F1@\n"
                      "0 @I%4E2D@ INDI\n1 NAME Cy\n"
                      "0 @I%1@ INDI\n1 NAME Di\n"
                      "0 @F1@ FAM\n1 HUSB @I\xE6\x96\x87@\n1 WIFE @I\xE4\xB8\xAD@\n"
                      "0 TRLR\n");
        written.close();
        CGedDocument document;
        QCOMPARE(document.Load(input, 0, nullptr), QString());
        // Four individuals and one family. Checking this before the export shows that the ids were
        // still distinct when read, so a later merge can only come from writing or rereading.
        QCOMPARE(document.Records().size(), 5);

        CExportGEDCOMFormat format;
        format.codec = codec;
        format.lineending = QStringLiteral("LF");
        format.writebom = bom;
        const QString output = m_dir.filePath(QStringLiteral("ids-out.ged"));
        QCOMPARE(ExportGedcom(nullptr, document, output, CExportGEDCOMFields(), format, false), QString());
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The ANSEL and ASCII files can be read as UTF-8 here: with both letters escaped, nothing
        // but plain ASCII is left in them.
        const QString text = codec.startsWith(QLatin1String("UTF-16"))
                                 ? QTextCodec::codecForName(codec.toLatin1())->toUnicode(bytes)
                                 : QString::fromUtf8(bytes);
        QVERIFY2(text.contains(QStringLiteral("0 @%1@ INDI\n1 NAME Ann\n").arg(ids.at(0))), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("0 @%1@ INDI\n1 NAME Bob\n").arg(ids.at(1))), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("0 @%1@ INDI\n1 NAME Cy\n").arg(ids.at(2))), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("0 @%1@ INDI\n1 NAME Di\n").arg(ids.at(3))), qPrintable(text));
        // The pointers must carry the same spelling as the record lines. The form of arg() with
        // two arguments fills both places in one pass, so a percent sign inside the first id is
        // not taken for a placeholder.
        QVERIFY2(text.contains(QStringLiteral("1 HUSB @%1@\n1 WIFE @%2@\n").arg(ids.at(1), ids.at(0))),
                 qPrintable(text));

        CGedDocument again;
        QCOMPARE(again.Load(output, 0, nullptr), QString());
        QCOMPARE(again.Records().size(), 5);
        // Returns an empty string for an unknown id or a person without a name, so the comparison
        // fails instead of crashing. The cast is unchecked, so only ids of individuals may be
        // passed.
        const auto nameOf = [&again](const QString &id) {
            const auto *person = static_cast<const CGedIndiRec *>(again.FindRecord(id, 0));
            return person && !person->names.isEmpty() ? person->names.at(0).value : QString();
        };
        // The lookup uses the ids as written: loading does not turn an escape back into its
        // letter.
        QCOMPARE(nameOf(ids.at(0)), QStringLiteral("Ann"));
        QCOMPARE(nameOf(ids.at(1)), QStringLiteral("Bob"));
        QCOMPARE(nameOf(ids.at(2)), QStringLiteral("Cy"));
        QCOMPARE(nameOf(ids.at(3)), QStringLiteral("Di"));
        const auto *family = static_cast<const CGedFamRec *>(again.FindRecord(QStringLiteral("F1"), 0));
        QVERIFY(family && family->husband && family->wife);
        // Husband and wife are checked by name, since two swapped or merged pointers could still
        // lead to existing records.
        QCOMPARE(nameOf(family->husband->value.id), QStringLiteral("Bob"));
        QCOMPARE(nameOf(family->wife->value.id), QStringLiteral("Ann"));
    }

    // A header without a CHAR line gains one naming the set the file is
    // written in (kept: the set it was read with), so a reader reads the
    // letters as written, this one included, round after round.
    void declaresItsCharacterSet_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("bom");
        QTest::addColumn<QByteArray>("charLine");
        QTest::addColumn<QByteArray>("name"); // Ren\u00E9's NAME line as written
        QTest::newRow("utf-8 without mark") << "UTF-8" << false << QByteArray("1 CHAR UTF-8\n")
                                            << QByteArray("1 NAME Ren\xC3\xA9 /Roux/\n");
        QTest::newRow("utf-8 with mark") << "UTF-8" << true << QByteArray("1 CHAR UTF-8\n")
                                         << QByteArray("1 NAME Ren\xC3\xA9 /Roux/\n");
        // The same letter has a different byte form in each set: C3 A9 in UTF-8, E2 before the e
        // in ANSEL, and the single byte E9 in Windows-1252.
        QTest::newRow("ansel") << "ANSEL" << false << QByteArray("1 CHAR ANSEL\n")
                               << QByteArray("1 NAME Ren\xE2" "e /Roux/\n");
        QTest::newRow("windows-1252") << "Windows-1252" << false << QByteArray("1 CHAR windows-1252\n")
                                      << QByteArray("1 NAME Ren\xE9 /Roux/\n");
        // A file without a CHAR line counts as ASCII when its set is kept, and the byte E9 goes
        // back out unchanged.
        QTest::newRow("kept") << "PRESERVE" << false << QByteArray("1 CHAR ASCII\n")
                              << QByteArray("1 NAME Ren\xE9 /Roux/\n");
    }
    void declaresItsCharacterSet()
    {
        QFETCH(QString, codec);
        QFETCH(bool, bom);
        QFETCH(QByteArray, charLine);
        QFETCH(QByteArray, name);
        QString path = m_dir.filePath(QStringLiteral("no-char.ged"));
        QFile input(path);
        QVERIFY(input.open(QIODevice::WriteOnly));
        input.write("0 HEAD\n1 GEDC\n2 VERS 5.5\n0 @I1@ INDI\n1 NAME Ren\xE9 /Roux/\n0 TRLR\n");
        input.close();

        CExportGEDCOMFormat format;
        format.codec = codec;
        format.lineending = QStringLiteral("LF");
        format.writebom = bom;
        // Round 1 reads the file without a CHAR line, round 2 reads what round 1 wrote. Both must
        // give the same name and the same bytes, so a declaration that does not fit the written
        // letters shows up in round 2.
        for (int round = 1; round <= 2; ++round) {
            CGedDocument document;
            QCOMPARE(document.Load(path, 0, nullptr), QString());
            const auto *person = static_cast<const CGedIndiRec *>(document.FindRecord(QStringLiteral("I1"), 0));
            QVERIFY(person && !person->names.isEmpty());
            QCOMPARE(person->names.at(0).value, QStringLiteral("Ren\u00E9 /Roux/"));

            const QString output = m_dir.filePath(QStringLiteral("no-char-%1.ged").arg(round));
            QCOMPARE(ExportGedcom(nullptr, document, output, CExportGEDCOMFields(), format, false), QString());
            QFile file(output);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY2(bytes.contains("0 HEAD\n1 GEDC\n2 VERS 5.5\n" + charLine), bytes.constData());
            // The second round starts from a file that already has the line, so a writer that adds
            // one each time would give 2 here.
            QCOMPARE(bytes.count("1 CHAR"), 1);
            QVERIFY2(bytes.contains("0 @I1@ INDI\n" + name), bytes.constData());
            path = output;
        }
    }

    // A kept character set keeps the input's own byte-order mark, or its
    // lack of one, whatever the write-mark option says.
    void preserveKeepsTheMark_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<bool>("writeBom");
        QTest::newRow("mark kept, option off") << QByteArray("\xEF\xBB\xBF") << false;
        QTest::newRow("no mark, option on") << QByteArray() << true;
    }
    void preserveKeepsTheMark()
    {
        QFETCH(QByteArray, mark);
        QFETCH(bool, writeBom);
        const QString input = m_dir.filePath(QStringLiteral("marked.ged"));
        QFile written(input);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(mark + "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME J\xC3\xB8rgen\n0 TRLR\n");
        written.close();
        CGedDocument document;
        QCOMPARE(document.Load(input, 0, nullptr), QString());
        CExportGEDCOMFormat format;
        format.codec = QStringLiteral("PRESERVE");
        format.lineending = QStringLiteral("PRESERVE");
        format.writebom = writeBom;
        const QString output = m_dir.filePath(QStringLiteral("marked-out.ged"));
        QCOMPARE(ExportGedcom(nullptr, document, output, CExportGEDCOMFields(), format, false), QString());
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // "0 HEAD" with its line end is 7 bytes, so 10 bytes are compared with the mark and 7
        // without. In the second case a mark written by mistake would push the header text back
        // and fail the comparison.
        QCOMPARE(bytes.left(mark.size() + 7), mark + "0 HEAD\n");
    }

    void failures()
    {
        CGedDocument document;
        QCOMPARE(document.Load(m_input, 0, nullptr), QString());
        CExportGEDCOMFormat format;
        format.codec = QStringLiteral("NO-SUCH-SET");
        const QString output = m_dir.filePath(QStringLiteral("never.ged"));
        // An unknown character set has to be noticed before the output file is created, because
        // the last check of this test expects that no such file exists.
        QCOMPARE(ExportGedcom(nullptr, document, output, CExportGEDCOMFields(), format, false),
                 QStringLiteral("internal error - could not locate codec 'NO-SUCH-SET'"));
        format.codec = QStringLiteral("UTF-8");
        // The folder "missing" is never created, so opening fails. Only the start of the message
        // is compared, as the reason after it comes from the system and can differ.
        const QString folder = m_dir.filePath(QStringLiteral("missing/out.ged"));
        QVERIFY(ExportGedcom(nullptr, document, folder, CExportGEDCOMFields(), format, false)
                    .startsWith(QStringLiteral("cannot open file '%1' for writing: ").arg(folder)));
        QVERIFY(!QFile::exists(output));
    }

    // A name the program made (as privatizing does) has no source lines: it
    // is written from its stored value and pieces, in the file's own
    // character set even when the rest keeps the bytes as read.
    void madeName()
    {
        CGedDocument document;
        QCOMPARE(document.Load(m_input, 0, nullptr), QString());
        std::unique_ptr<CGedDocument> copy(document.Clone());
        auto *individual = static_cast<CGedIndiRec *>(copy->FindRecord(QStringLiteral("I1"), 0));
        QVERIFY(individual);
        auto *name = new CGedPersonalName;
        name->SetGivenAndSurname(QStringLiteral("Jos\u00E9"), QStringLiteral("Smith"));
        // The old name has to go first; otherwise john would still be written along with the made
        // name.
        individual->names.clear();
        individual->names.append(name, nullptr);
        CExportGEDCOMFormat format;
        format.codec = QStringLiteral("PRESERVE");
        format.lineending = QStringLiteral("LF");
        const QString output = m_dir.filePath(QStringLiteral("made.ged"));
        QCOMPARE(ExportGedcom(nullptr, *copy, output, CExportGEDCOMFields(), format, false), QString());
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Preserving means ANSEL for this input, so the accent again stands before the e. The BIRT
        // line directly after SURN shows that the pieces of the old name are gone too.
        QVERIFY(file.readAll().contains("0 @I1@ INDI\n1 NAME Jos\xE2" "e /Smith/\n2 GIVN Jos\xE2" "e\n2 SURN Smith\n1 BIRT\n"));
        // The open document still has its own name.
        auto *own = static_cast<CGedIndiRec *>(document.FindRecord(QStringLiteral("I1"), 0));
        QCOMPARE(own->names.at(0).value, QStringLiteral("john /smith/"));
    }

    // The loader's marks: exactly the lines the records understood.
    void understoodLines()
    {
        CGedDocument document;
        QCOMPARE(document.Load(m_input, 0, nullptr), QString());
        QStringList unmarked;
        // A std::function because the lambda calls itself, which needs a name it can capture.
        // Level-0 tags start the path, since the root is passed with an empty one.
        std::function<void(const CGedNode *, const QString &)> walk = [&](const CGedNode *node, const QString &path) {
            for (const CGedNode *child : node->Children()) {
                const QString childPath = path.isEmpty() ? child->Tag() : path + QLatin1Char('.') + child->Tag();
                if (!child->IsUsed())
                    unmarked << childPath;
                // The walk goes on below marked lines as well: the OBJE link is understood, but
                // its _PRIM child is not.
                walk(child, childPath);
            }
        };
        walk(document.RootNode(), QString());
        // Comparing the whole list catches both errors, a line wrongly marked and one wrongly left
        // unmarked. The order is that of the input file, parents before children, not the order in
        // which records are created.
        QCOMPARE(unmarked, (QStringList{"INDI._UID", "INDI._UID._X", "INDI.DATE", "INDI.OBJE._PRIM", "_LOC", "_LOC._X"}));
    }

    // A copy shares the tree and owns everything else: deleting it after
    // changing it leaves the open document as it was.
    void clone()
    {
        CGedDocument document;
        QCOMPARE(document.Load(m_input, 0, nullptr), QString());
        // Set before cloning, so that the copy has a tag and a title to take over, and the later
        // changes to the copy have something to damage if the two shared them.
        document.tagSet.insert(QStringLiteral("I1"), true);
        document.SetTitle(QStringLiteral("Title"));
        std::unique_ptr<CGedDocument> copy(document.Clone());
        // Compares pointers, not contents: both documents must use the very same tree.
        QCOMPARE(copy->RootNode(), document.RootNode());
        QCOMPARE(copy->Records().size(), document.Records().size());
        for (int i = 0; i < copy->Records().size(); ++i) {
            const CGedRec *original = document.Records().at(i);
            const CGedRec *copied = copy->Records().at(i);
            QVERIFY(copied != original);
            // The record object is new but points into the shared tree, while its document pointer
            // leads to the copy. A record still tied to the original would reach back into the
            // wrong document.
            QCOMPARE(copied->node, original->node);
            QCOMPARE(copied->document, copy.get());
            QCOMPARE(copy->RecordKey(copied), document.RecordKey(original));
            // The copy's lookup must find the copy's own record. If it still led to the
            // original's, a change made through FindRecord(), as in madeName(), would alter the
            // open document.
            QCOMPARE(copy->FindRecord(copy->RecordKey(copied), 0), copied);
        }
        QVERIFY(copy->Header() != document.Header());
        QCOMPARE(copy->Header()->document, copy.get());
        QCOMPARE(copy->Title(), QStringLiteral("Title"));
        QCOMPARE(copy->HeaderCharsetName(), document.HeaderCharsetName());
        QCOMPARE(copy->FilePath(), document.FilePath());
        QVERIFY(copy->tagSet.contains(QStringLiteral("I1")));

        copy->tagSet.clear();
        copy->SetTitle(QStringLiteral("Other"));
        // Deletes the copy while the original is still in use. Were the copy to free the shared
        // tree, the original's records would be left with dangling nodes, and the export below
        // walks through them.
        copy.reset();
        QVERIFY(document.tagSet.contains(QStringLiteral("I1")));
        QCOMPARE(document.Title(), QStringLiteral("Title"));
        // The tree and the records still work: the export walks all of them.
        CExportGEDCOMFormat format;
        // The character set is left at its default, which has to produce UTF-8 for the comparison
        // with kExpected to hold. The mark is turned off because kExpected has none.
        format.lineending = QStringLiteral("LF");
        format.writebom = false;
        format.exportnonstandardtags = true;
        const QString output = m_dir.filePath(QStringLiteral("after-copy.ged"));
        QCOMPARE(ExportGedcom(nullptr, document, output, CExportGEDCOMFields(), format, false), QString());
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kExpected.join(QLatin1Char('\n')).toUtf8() + '\n');
    }

private:
    // The folder and all files in it are removed when the test object is destroyed.
    QTemporaryDir m_dir;
    // Path of the file holding kInput. It is set once in initTestCase() and the file is only read
    // after that, so exports must go to other names.
    QString m_input;
};

RM_TEST(TestGedExportWriter);
#include "tst_gedexportwriter.moc"
