/*
 * Checks the CSV export from a single field up to the finished file on disk. Documents built from
 * GEDCOM lines go through WriteCsv into a memory buffer or a device that fills up, or through
 * ExportCSV to a real path. The output is then decoded and parsed back by ReadCsv, using a dialect
 * taken from the same format record the writer got, so the checks compare fields where they can
 * and raw bytes where marks and line ends matter. A message handler installed once for the run
 * keeps the last shown text in a member, which a test must clear before it expects a message or
 * none.
 */
#include "tests/support/testsupport.h"

#include "export/csvwriter.h"
#include "export/exportprepare.h"
#include "export/gedexportfile.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmntext.h"
#include "foundation/cmntextfile.h"
#include "settings/exportsettings.h"
#include "tests/export/csvreader.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/settingsedit.h"
#include "ui/cmnmessagebox.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTextCodec>

#include <sys/resource.h>

#include <csignal>

using namespace RmTest;

namespace {

// John has two wives, Mary (born at a date no one can read) and Ann (only
// christened), each with a child; Kate and Tom have three partners
// between them.
const char kFamilies[] =
    "0 @I1@ INDI;1 NAME john henry /smith/;1 BIRT;2 DATE 3 FEB 1850;2 PLAC london, england;1 DEAT;2 DATE 1920;"
    "2 PLAC paris;1 FAMS @F1@;1 FAMS @F2@;"
    "0 @I2@ INDI;1 NAME Mary /Jones/;1 BIRT;2 DATE (in the spring);1 FAMS @F1@;"
    "0 @I3@ INDI;1 NAME Ann /Brown/;1 CHR;2 DATE 1858;2 PLAC Leeds;1 FAMS @F2@;"
    "0 @I4@ INDI;1 NAME Peter /Smith/;1 BIRT;2 DATE 1880;1 FAMC @F1@;"
    "0 @I5@ INDI;1 NAME Lucy /Smith/;1 BIRT;2 DATE 1892;1 FAMC @F2@;"
    "0 @F1@ FAM;1 HUSB @I1@;1 WIFE @I2@;1 CHIL @I4@;1 MARR;2 DATE 1875;2 PLAC york;"
    "0 @F2@ FAM;1 HUSB @I1@;1 WIFE @I3@;1 CHIL @I5@;1 MARR;2 DATE 1890";
// Meant to be appended to kFamilies, whose last line has no closing ';'. The leading ';' here ends
// that line; without it the marriage date 1890 and Kate's record would run together.
const char kThreeFamilies[] =
    ";0 @K1@ INDI;1 NAME Kate /Moss/;1 FAMS @F3@;1 FAMS @F4@;1 FAMS @F5@;"
    "0 @T1@ INDI;1 NAME Tom /A/;1 FAMS @F3@;0 @T2@ INDI;1 NAME Tim /B/;1 FAMS @F4@;"
    "0 @T3@ INDI;1 NAME Ted /C/;1 FAMS @F5@;"
    "0 @F3@ FAM;1 WIFE @K1@;1 HUSB @T1@;1 MARR;2 DATE 1900;0 @F4@ FAM;1 WIFE @K1@;1 HUSB @T2@;1 MARR;2 DATE 1910;"
    "0 @F5@ FAM;1 WIFE @K1@;1 HUSB @T3@;1 MARR;2 DATE 1920";

// Pins down the settings the expected texts depend on; separator, quote and escaping keep the
// defaults of the format record. The brackets in the date pattern mark optional parts: 3 FEB 1850
// comes out as 03/02/1850, while a bare 1920 stays 1920 without empty day and month places.
CExportCSVFormat plainFormat()
{
    CExportCSVFormat format;
    format.dateformat = QStringLiteral("[[dd/]mm/]yyyy");
    format.lineending = QStringLiteral("LF");
    format.codec = QStringLiteral("UTF-8");
    format.writebom = false;
    return format;
}

// Translates the writer's settings into the reader's. A format setting that changes the CSV syntax
// has to be carried over here as well, or the reader parses by other rules than the writer used.
// An unset quote is passed on unset, although the writer still puts double quotes around fields
// that would break the row, so the reader must accept those too.
CsvDialect dialectOf(const CExportCSVFormat &format)
{
    CsvDialect dialect;
    dialect.separator = format.separator;
    dialect.quote = format.quote;
    dialect.backslashEscapes = format.escapeliteralquotes;
    dialect.lineEnd = CmnLineEndText(CmnLineEndKind(format.lineending));
    return dialect;
}

// The document's CSV, read back strictly; fails the test on a malformed file.
QVector<QStringList> csvRows(const CGedDocument &document, const CExportCSVFields &fields,
                             const CExportCSVFormat &format, CCsvExportOutcome *outcome = nullptr)
{
    CGedExportEncoding encoding;
    // An empty text means success. QVERIFY and QCOMPARE leave with a bare return, which a function
    // returning rows cannot use, so trouble is reported through qWarning here and below.
    if (!document.ExportEncoding(format.codec, format.lineending, &encoding).isEmpty())
        qWarning("no codec %s", qPrintable(format.codec));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const CCsvExportOutcome written = WriteCsv(&buffer, document, fields, format, encoding);
    if (outcome)
        *outcome = written;
    QVector<QStringList> rows;
    // With IgnoreHeader the decoder treats a leading byte order mark as ordinary text. A mark
    // written against the settings would thus turn up in the first label and not be swallowed in
    // silence.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = buffer.data();
    const QString error =
        ReadCsv(encoding.codec->toUnicode(bytes.constData(), bytes.size(), &state), dialectOf(format), &rows);
    if (!error.isEmpty())
        qWarning("the CSV does not read back: %s", qPrintable(error));
    return rows;
}

// Turns each row into one text, so that a whole table compares as a string list. Empty fields stay
// visible as neighbouring bars; the form is unambiguous only while no value holds a '|' itself.
QStringList joinedRows(const QVector<QStringList> &rows)
{
    QStringList joined;
    for (const QStringList &row : rows)
        joined.append(row.join(QLatin1Char('|')));
    return joined;
}

// A device that takes a number of bytes and then no more, like a full disk.
class CFullDevice : public QIODevice
{
public:
    // The device opens itself, because QIODevice refuses writes while it is closed.
    explicit CFullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }
    QByteArray written;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Takes what still fits and reports the short count. With room for 1000 bytes and 900 written,
    // a write of 300 stores 100, sets the error text and returns 100; the next write finds no room
    // and returns -1. The error text is set at the first short write already, so a caller that
    // stops there can quote it.
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 taken = qMin(size, m_room - written.size());
        if (taken < size)
            setErrorString(QStringLiteral("No space left on device"));
        if (taken <= 0)
            return -1;
        written.append(data, int(taken));
        return taken;
    }

private:
    // The total capacity, not what is left; the rest is worked out from the size of written at
    // each write.
    qint64 m_room;
};

} // namespace

class TestCsvWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Stands in for the user: each box the export shows lands here, and its text replaces the
        // one kept before. The lambda captures this, so it must not stay installed once the test
        // object is gone.
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            m_shownText = box.text();
            return nullptr;
        });
    }
    void cleanupTestCase() { CmnSetMessageBoxAnswerer(); }

    // The label line: the spouse groups numbered only when there are
    // several, grouped by kind, the name terms of the display settings.
    void labels_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<int>("options"); // 1 allspouses off, 2 splitnames off, 4 spouse columns off, 8 pod on
        QTest::addColumn<QString>("labels");
        // Both people belong to the same single family, so nobody has more than one spouse family
        // and the spouse labels carry no number.
        const QString single = "0 @I1@ INDI;1 FAMS @F1@;0 @I2@ INDI;1 FAMS @F1@;0 @F1@ FAM;1 HUSB @I1@;1 WIFE @I2@";
        // PLACE OF DEATH is missing because its column is off unless bit 8 switches it on; the
        // next row shows it.
        QTest::newRow("defaults, one spouse family everywhere")
            << single << 0
            << "ID|SURNAME|FORENAME|DATE OF BIRTH|PLACE OF BIRTH|DATE OF DEATH|SPOUSE ID|SPOUSE SURNAME|"
               "SPOUSE FORENAME|DATE OF MARRIAGE|PLACE OF MARRIAGE|CHILDREN";
        // Even with no family in the document the spouse columns stay, as one unnumbered group.
        // The number of groups does not fall below one while the columns are on.
        QTest::newRow("no spouse families at all") << "0 @I1@ INDI" << 8
                                                    << "ID|SURNAME|FORENAME|DATE OF BIRTH|PLACE OF BIRTH|"
                                                       "DATE OF DEATH|PLACE OF DEATH|SPOUSE ID|SPOUSE SURNAME|"
                                                       "SPOUSE FORENAME|DATE OF MARRIAGE|PLACE OF MARRIAGE|CHILDREN";
        // John's two families set the number of groups for the whole file. Ids, dates and places
        // each come as a block over all spouses, but split names go in pairs: surname and forename
        // of #1, then surname and forename of #2.
        QTest::newRow("two spouse families")
            << QString(kFamilies) << 0
            << "ID|SURNAME|FORENAME|DATE OF BIRTH|PLACE OF BIRTH|DATE OF DEATH|SPOUSE ID #1|SPOUSE ID #2|"
               "SPOUSE SURNAME #1|SPOUSE FORENAME #1|SPOUSE SURNAME #2|SPOUSE FORENAME #2|DATE OF MARRIAGE #1|"
               "DATE OF MARRIAGE #2|PLACE OF MARRIAGE #1|PLACE OF MARRIAGE #2|CHILDREN";
        // Kate's three families raise the number of groups to three for everyone. With bit 2 the
        // names are not split, so each spouse takes one name column instead of two.
        QTest::newRow("three spouse families, names whole")
            << QString(kFamilies) + kThreeFamilies << 2
            << "ID|NAME|DATE OF BIRTH|PLACE OF BIRTH|DATE OF DEATH|SPOUSE ID #1|SPOUSE ID #2|SPOUSE ID #3|"
               "SPOUSE NAME #1|SPOUSE NAME #2|SPOUSE NAME #3|DATE OF MARRIAGE #1|DATE OF MARRIAGE #2|"
               "DATE OF MARRIAGE #3|PLACE OF MARRIAGE #1|PLACE OF MARRIAGE #2|PLACE OF MARRIAGE #3|CHILDREN";
        // John still has two families here, but with allspouses off there is one group, and one
        // group has no number.
        QTest::newRow("first spouse only") << QString(kFamilies) << 1
                                           << "ID|SURNAME|FORENAME|DATE OF BIRTH|PLACE OF BIRTH|DATE OF DEATH|"
                                              "SPOUSE ID|SPOUSE SURNAME|SPOUSE FORENAME|DATE OF MARRIAGE|"
                                              "PLACE OF MARRIAGE|CHILDREN";
        QTest::newRow("spouse columns off") << QString(kFamilies) << 4
                                            << "ID|SURNAME|FORENAME|DATE OF BIRTH|PLACE OF BIRTH|DATE OF DEATH|"
                                               "CHILDREN";
    }
    void labels()
    {
        QFETCH(QString, records);
        QFETCH(int, options);
        QFETCH(QString, labels);
        const auto document = DocumentOfLines(records);
        // A set bit switches an option away from its default, so 0 in the table means the factory
        // columns.
        CExportCSVFields fields;
        fields.allspouses = !(options & 1);
        fields.splitnames = !(options & 2);
        fields.col_pod = options & 8;
        if (options & 4) {
            fields.col_famasspouse_spouseid = fields.col_famasspouse_spousename = false;
            fields.col_famasspouse_dom = fields.col_famasspouse_pom = false;
        }
        const QVector<QStringList> rows = csvRows(*document, fields, plainFormat());
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.first().join('|'), labels);
        // A row keeps the empty fields of groups it does not fill. A person without a spouse must
        // therefore have as many fields as the label line, or later columns would slide to the
        // left.
        for (const QStringList &row : rows)
            QCOMPARE(row.size(), rows.first().size());
    }

    // The name terms come from the display settings, upper-cased.
    void labelsFollowTheNameTerms()
    {
        const auto document = DocumentOfLines("0 @I1@ INDI");
        EditSettings(*document)->miscStyles.surnameSingular = QStringLiteral("Family name");
        EditSettings(*document)->miscStyles.forenameSingular = QStringLiteral("Given name");
        CExportCSVFields fields;
        // Leaves just the id, the person's two names and the spouse's two names, so the expected
        // line shows each place where a name term is used, including the ones with SPOUSE in
        // front.
        fields.col_dob = fields.col_pob = fields.col_dod = fields.col_children = false;
        fields.col_famasspouse_spouseid = fields.col_famasspouse_dom = fields.col_famasspouse_pom = false;
        QCOMPARE(csvRows(*document, fields, plainFormat()).first().join('|'),
                 QStringLiteral("ID|FAMILY NAME|GIVEN NAME|SPOUSE FAMILY NAME|SPOUSE GIVEN NAME"));
    }

    // Values: styles, strict key dates in the pattern, spouses by their
    // families' order, children over every spouse family, privatized people
    // and spouses.
    void rows_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("privatize");
        QTest::addColumn<QStringList>("rows");
        // The table has 17 columns: six for the person, then two spouse ids, four spouse names,
        // two marriage dates, two places, and the children. Mary's unreadable birth date is
        // written as its phrase without brackets. Ann's christening does not fill her birth
        // columns. A wife with one family fills group #1 and leaves #2 empty, and her children are
        // those of that family, so Mary lists Peter alone while John lists both.
        QTest::newRow("two spouse families")
            << "" << false
            << QStringList{"I1|SMITH|John Henry|03/02/1850|London, England|1920|I2|I3|JONES|Mary|BROWN|Ann|1875|1890|"
                           "York||Peter SMITH, Lucy SMITH",
                           "I2|JONES|Mary|in the spring|||I1||SMITH|John Henry|||1875||York||Peter SMITH",
                           "I3|BROWN|Ann||||I1||SMITH|John Henry|||1890||||Lucy SMITH",
                           "I4|SMITH|Peter|1880|||||||||||||",
                           "I5|SMITH|Lucy|1892|||||||||||||"};
        // Kate's third family widens the table to 22 columns, also for people who have nothing to
        // do with her. John's third group stays empty within each block: after I2 and I3 comes an
        // empty id, after the two names an empty pair.
        QTest::newRow("a third family elsewhere leaves an empty group")
            << kThreeFamilies << false
            << QStringList{"I1|SMITH|John Henry|03/02/1850|London, England|1920|I2|I3||JONES|Mary|BROWN|Ann|||"
                           "1875|1890||York|||Peter SMITH, Lucy SMITH",
                           "I2|JONES|Mary|in the spring|||I1|||SMITH|John Henry|||||1875|||York|||Peter SMITH",
                           "I3|BROWN|Ann||||I1|||SMITH|John Henry|||||1890||||||Lucy SMITH",
                           "I4|SMITH|Peter|1880||||||||||||||||||",
                           "I5|SMITH|Lucy|1892||||||||||||||||||",
                           "K1|MOSS|Kate||||T1|T2|T3|A|Tom|B|Tim|C|Ted|1900|1910|1920||||",
                           "T1|A|Tom||||K1|||MOSS|Kate|||||1900||||||",
                           "T2|B|Tim||||K1|||MOSS|Kate|||||1910||||||",
                           "T3|C|Ted||||K1|||MOSS|Kate|||||1920||||||"};
        // Born 1892 or later: Lucy alone is privatized; her father's row
        // names her by her new name.
        QTest::newRow("a privatized child")
            << "" << true
            << QStringList{"I1|SMITH|John Henry|03/02/1850|London, England|1920|I2|I3|JONES|Mary|BROWN|Ann|1875|1890|"
                           "York||Peter SMITH, Privatized SMITH",
                           "I2|JONES|Mary|in the spring|||I1||SMITH|John Henry|||1875||York||Peter SMITH",
                           "I3|BROWN|Ann||||I1||SMITH|John Henry|||1890||||Privatized SMITH",
                           "I4|SMITH|Peter|1880|||||||||||||",
                           "I5|SMITH|(Privatized)||||||||||||||"};
    }
    void rows()
    {
        QFETCH(QString, extra);
        QFETCH(bool, privatize);
        QFETCH(QStringList, rows);
        const auto document = DocumentOfLines(QString(kFamilies) + extra);
        // PrepareCSVExport changes the document it is given, as the privatized names in the
        // written rows show. It therefore gets a clone, owned here, and the document parsed from
        // the text stays as it was.
        std::unique_ptr<CGedDocument> copy(document->Clone());
        CExportIndividuals individuals;
        if (privatize) {
            individuals.privatizebornonorafter = true;
            // The limit itself counts: Lucy, born in 1892, is privatized, while Peter, born in
            // 1880, is not.
            individuals.privatizebornonorafterdate.ParseGedcomDate(QStringLiteral("1892"));
            // Mary's birth date cannot be read and Ann has no birth at all. With this switch on
            // they would be candidates too, and the expected rows change nobody but Lucy.
            individuals.privatizewhenbirthdateunknown = false;
        }
        QCOMPARE(PrepareCSVExport(copy.get(), individuals), QString());
        CCsvExportOutcome outcome;
        QStringList written = joinedRows(csvRows(*copy, CExportCSVFields(), plainFormat(), &outcome));
        QVERIFY(!written.isEmpty());
        // Drops the label line, which the row count in the outcome leaves out as well.
        written.removeFirst();
        QCOMPARE(written, rows);
        QCOMPARE(outcome.rows, rows.size());
        QCOMPARE(outcome.error, QString());
    }

    // A privatized spouse shows only its surname, and no id, in both name
    // forms; the privatized person's own name takes the forename style.
    void privatizedSpouse_data()
    {
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("husband");
        QTest::addColumn<QString>("wife");
        // The fields are id, surname, forename, spouse id, spouse surname and spouse forename. The
        // husband's row keeps the wife's surname but has an empty id before it, and the wife's own
        // row has all three spouse fields empty. The upper-case style reaches her own
        // "(PRIVATIZED)" but not the "(Privatized)" in her husband's row.
        QTest::newRow("names split") << true << "H1|SMITH|JOHN||SMITH|(Privatized)" << "W1|SMITH|(PRIVATIZED)|||";
        QTest::newRow("names whole") << false << "H1|JOHN SMITH||(Privatized) SMITH" << "W1|(PRIVATIZED) SMITH||";
    }
    void privatizedSpouse()
    {
        QFETCH(bool, split);
        QFETCH(QString, husband);
        QFETCH(QString, wife);
        const auto document = DocumentOfLines(
            "0 @H1@ INDI;1 NAME John /Smith/;1 BIRT;2 DATE 1900;1 FAMS @F1@;"
            "0 @W1@ INDI;1 NAME Jane /Smith/;1 BIRT;2 DATE 1990;1 FAMS @F1@;0 @F1@ FAM;1 HUSB @H1@;1 WIFE @W1@");
        std::unique_ptr<CGedDocument> copy(document->Clone());
        CExportIndividuals individuals;
        individuals.privatizebornonorafter = true;
        // The limit lies between the two births, 1900 and 1990, so only the wife is privatized.
        individuals.privatizebornonorafterdate.ParseGedcomDate(QStringLiteral("1950"));
        QCOMPARE(PrepareCSVExport(copy.get(), individuals), QString());
        CExportCSVFields fields;
        fields.splitnames = split;
        // Upper case: the row's own "(Privatized)" follows the forename style.
        fields.caseconversion_forenames = 2;
        fields.col_dob = fields.col_pob = fields.col_dod = fields.col_children = false;
        fields.col_famasspouse_dom = fields.col_famasspouse_pom = false;
        const QStringList written = joinedRows(csvRows(*copy, fields, plainFormat()));
        QCOMPARE(written.mid(1).join(QLatin1Char('\n')), husband + QLatin1Char('\n') + wife);
    }

    // One field as written, by the quote setting and D27's mending: a
    // field that would break the row is quoted whatever the setting, and
    // a formula start gets a "'".
    void fields_data()
    {
        // An empty quote column stands for "no quote character set". The expected field is the raw
        // text between two separators, including any quotes around it.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("quote");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain, no quote") << "Smith" << "" << "\t" << false << "Smith";
        QTest::newRow("empty, no quote") << "" << "" << "\t" << false << "";
        // With a quote character set, an empty value is still quoted; without one it leaves
        // nothing between the separators.
        QTest::newRow("empty, quoted") << "" << "\"" << "," << false << "\"\"";
        QTest::newRow("quote doubled") << "say \"hi\"" << "\"" << "," << false << "\"say \"\"hi\"\"\"";
        QTest::newRow("quote escaped") << "say \"hi\"" << "\"" << "," << true << "\"say \\\"hi\\\"\"";
        QTest::newRow("backslash escaped too") << "C:\\" << "\"" << "," << true << "\"C:\\\\\"";
        // When quotes are doubled the backslash has no special meaning, so it must stay single;
        // doubling it would change the value.
        QTest::newRow("backslash kept when doubling") << "C:\\" << "\"" << "," << false << "\"C:\\\"";
        // Only the chosen quote character is doubled: the two apostrophes around x and the one in
        // it's each become two.
        QTest::newRow("another quote character") << "it's 'x'" << "'" << "," << false << "'it''s ''x'''";
        // No quote is set, yet the comma would split the value into two fields, so it is put in
        // double quotes all the same. The same comma is left alone below when the separator is a
        // tab.
        QTest::newRow("separator, no quote") << "a,b" << "" << "," << false << "\"a,b\"";
        QTest::newRow("tab separator, no quote") << "a\tb" << "" << "\t" << false << "\"a\tb\"";
        QTest::newRow("a comma with a tab separator") << "a,b" << "" << "\t" << false << "a,b";
        QTest::newRow("blank separator") << "a b" << "" << " " << false << "\"a b\"";
        // A double quote inside the value forces quoting too, and is then doubled: 5" tall becomes
        // "5"" tall".
        QTest::newRow("double quote, no quote") << "5\" tall" << "" << "," << false << "\"5\"\" tall\"";
        QTest::newRow("line break, no quote") << "a\nb" << "" << "," << false << "\"a\nb\"";
        QTest::newRow("carriage return, no quote") << "a\rb" << "" << "," << false << "\"a\rb\"";
        // The apostrophe goes in front of the value first and the quoting comes after it, so it
        // ends up inside the quotes and is part of the field when read back.
        QTest::newRow("formula") << "=HYPERLINK(\"x\")" << "\"" << "," << false << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::newRow("formula, no quote") << "=1+2" << "" << "," << false << "'=1+2";
        QTest::newRow("plus") << "+1" << "" << "," << false << "'+1";
        QTest::newRow("minus") << "-1" << "\"" << "," << false << "\"'-1\"";
        QTest::newRow("at") << "@SUM(A1)" << "" << "," << false << "'@SUM(A1)";
        // The leading tab brings the apostrophe but no quotes, because the separator is a comma
        // here. The leading carriage return in the next row needs both.
        QTest::newRow("tab first") << "\t=1" << "" << "," << false << "'\t=1";
        QTest::newRow("carriage return first") << "\r=1" << "" << "," << false << "\"'\r=1\"";
        // The signs matter at the start of a value only; inside it they are left as they are.
        QTest::newRow("formula sign later") << "a=b-c" << "" << "," << false << "a=b-c";
    }
    void fields()
    {
        QFETCH(QString, value);
        QFETCH(QString, quote);
        QFETCH(QString, separator);
        QFETCH(bool, escape);
        QFETCH(QString, field);
        CExportCSVFormat format;
        // A null QChar means no quoting by default. The separator is taken with at(0), so its
        // column must not be empty.
        format.quote = quote.isEmpty() ? QChar() : quote.at(0);
        format.separator = separator.at(0);
        format.escapeliteralquotes = escape;
        QCOMPARE(CsvField(value, format), field);
    }

    // Awkward values written through the whole export in each character set
    // and quote setting read back field for field, one row per individual.
    void awkwardValuesReadBack_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("quote");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QString>("lineEnding");
        // Three character sets with five styles each give 15 runs. All three sets can hold the
        // umlauts in the names, so no run may replace a character.
        for (const char *codec : {"UTF-8", "UTF-16LE", "ISO-8859-1"}) {
            const QString name = QString::fromLatin1(codec);
            QTest::addRow("%s, tab, no quote", codec) << name << "" << "\t" << false << "CRLF";
            QTest::addRow("%s, comma, double quote", codec) << name << "\"" << "," << false << "LF";
            QTest::addRow("%s, comma, escaped quote", codec) << name << "\"" << "," << true << "CR";
            QTest::addRow("%s, semicolon, no quote", codec) << name << "" << ";" << false << "LF";
            QTest::addRow("%s, blank, single quote", codec) << name << "'" << " " << false << "CRLF";
        }
    }
    // Goes through ExportCSV to a file on disk, then checks the mark, the decoding, the shape of
    // the table and single values in turn. The records are joined by line breaks and not by ';',
    // since one place holds a formula with a semicolon and another is "a;b c\".
    void awkwardValuesReadBack()
    {
        QFETCH(QString, codec);
        QFETCH(QString, quote);
        QFETCH(QString, separator);
        QFETCH(bool, escape);
        QFETCH(QString, lineEnding);
        // The name terms carry a line break and a quote into the label line;
        // names and places carry tabs, commas, quotes, backslashes and
        // formulas.
        const auto document = DocumentOf(QStringList{
            "0 @I1@ INDI", "1 NAME Jo\t\"Jr\" /O'Neil, \\/", "1 BIRT", "2 PLAC =HYPERLINK(\"http://x.example\";\"go\")",
            "0 @I2@ INDI", "1 NAME -5 /@home/", "1 BIRT", "2 PLAC a;b c\\", "1 FAMS @F1@", "0 @I3@ INDI",
            "1 NAME Zoë /+Müller/", "1 FAMS @F1@", "0 @F1@ FAM", "1 HUSB @I2@", "1 WIFE @I3@", "1 CHIL @I1@"}
                                             .join('\n'));
        // The line break makes the label line itself span two physical lines, so records cannot be
        // found by counting line ends; the reader has to honour the quotes.
        EditSettings(*document)->miscStyles.surnameSingular = QStringLiteral("Sur\nname");
        EditSettings(*document)->miscStyles.forenameSingular = QStringLiteral("Fore\"name");
        CExportCSVFields fields;
        // Style 0 leaves names and places as they were typed, so the values read back can be
        // compared with the records letter by letter.
        fields.caseconversion_forenames = fields.caseconversion_surnames = fields.caseconversion_placenames = 0;
        CExportCSVFormat format = plainFormat();
        format.codec = codec;
        // Asked for in every run, although ISO-8859-1 has no mark; the export has to leave it out
        // there.
        format.writebom = true;
        format.quote = quote.isEmpty() ? QChar() : quote.at(0);
        format.separator = separator.at(0);
        format.escapeliteralquotes = escape;
        format.lineending = lineEnding;
        const QString path = m_dir.filePath(QStringLiteral("awkward.csv"));
        QString outcome;
        QCOMPARE(ExportCSV(nullptr, *document, path, fields, format, false, &outcome), QString());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Exactly one mark, and only where the character set has one.
        const QByteArray mark = codec == QLatin1String("UTF-8")      ? QByteArray("\xEF\xBB\xBF")
                                : codec == QLatin1String("UTF-16LE") ? QByteArray("\xFF\xFE")
                                                                     : QByteArray();
        QVERIFY(bytes.startsWith(mark));
        // The test for an empty mark comes first because startsWith is true for an empty array,
        // which would make the check fail for ISO-8859-1.
        QVERIFY(mark.isEmpty() || !bytes.mid(mark.size()).startsWith(mark));
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QString text =
            QTextCodec::codecForName(codec.toLatin1())->toUnicode(bytes.constData() + mark.size(),
                                                                  bytes.size() - mark.size(), &state);
        // Counts bytes the decoder could not make sense of, as a field written in another
        // character set than the rest would leave behind.
        QCOMPARE(state.invalidChars, 0);
        QVector<QStringList> rows;
        const QString error = ReadCsv(text, dialectOf(format), &rows);
        QVERIFY2(error.isEmpty(), qPrintable(error + "\n" + text));
        // One label row and three individuals, however many physical lines the file has.
        QCOMPARE(rows.size(), 4);
        const QStringList labels = rows.at(0);
        for (const QStringList &row : rows)
            QCOMPARE(row.size(), labels.size());
        QCOMPARE(labels.mid(0, 3), (QStringList{"ID", "SUR\nNAME", "FORE\"NAME"}));
        // Finds a field by its label, so the checks do not depend on column numbers. The label
        // must match exactly, line break included, since indexOf gives -1 for an unknown one.
        // Nobody has more than one spouse family here, so the spouse labels have no number.
        auto value = [&](int row, const QString &label) { return rows.at(row).at(labels.indexOf(label)); };
        QCOMPARE(value(1, "SUR\nNAME"), QStringLiteral("O'Neil, \\"));
        QCOMPARE(value(1, "FORE\"NAME"), QStringLiteral("Jo\t\"Jr\""));
        // The apostrophe is part of the field and stays in the value read back. Surnames,
        // forenames and the spouse columns below are mended in the same way.
        QCOMPARE(value(1, "PLACE OF BIRTH"), QStringLiteral("'=HYPERLINK(\"http://x.example\";\"go\")"));
        QCOMPARE(value(2, "SUR\nNAME"), QStringLiteral("'@home"));
        QCOMPARE(value(2, "FORE\"NAME"), QStringLiteral("'-5"));
        // The semicolon and the closing backslash are no formula start, so the value comes back
        // unchanged in every quote style.
        QCOMPARE(value(2, "PLACE OF BIRTH"), QStringLiteral("a;b c\\"));
        QCOMPARE(value(2, "SPOUSE SUR\nNAME"), QStringLiteral("'+M%1ller").arg(QChar(0xFC)));
        QCOMPARE(value(2, "SPOUSE FORE\"NAME"), QStringLiteral("Zo%1").arg(QChar(0xEB)));
        // A child's name is its title, in the document's own name styles.
        QCOMPARE(value(2, "CHILDREN"), QStringLiteral("Jo\t\"Jr\" O'NEIL, \\"));
        // The wife's row leads to the husband by his id, the counterpart of the child named in his
        // row.
        QCOMPARE(value(3, "SPOUSE ID"), QStringLiteral("I2"));
        // The text ends right after the record count, so no note about replaced characters
        // follows.
        QVERIFY2(outcome.endsWith(QStringLiteral("(3 records)")), qPrintable(outcome));
    }

    // A character the set cannot hold is counted and named, in the words of
    // the GEDCOM export, never dropped without a word.
    void unencodableCharactersAreNamed()
    {
        // U+0141, the L with a stroke, is not in ISO-8859-1 and has no decomposition into a plain
        // letter and a mark, so it has to become "?".
        const auto document = DocumentOfLines(QStringLiteral("0 @I1@ INDI;1 NAME %1ukasz /Nowak/;0 @I2@ INDI")
                                                  .arg(QChar(0x141)));
        CExportCSVFormat format = plainFormat();
        format.codec = QStringLiteral("ISO-8859-1");
        CCsvExportOutcome written;
        const QVector<QStringList> rows = csvRows(*document, CExportCSVFields(), format, &written);
        // Counted in WriteCsv's own outcome first; the export to a file below must then put the
        // same number into its text.
        QCOMPARE(written.substitutions, 1);
        QCOMPARE(rows.at(1).at(2), QStringLiteral("?ukasz"));
        QString outcome;
        QCOMPARE(ExportCSV(nullptr, *document, m_dir.filePath(QStringLiteral("latin1.csv")), CExportCSVFields(),
                           format, false, &outcome),
                 QString());
        QVERIFY2(outcome.endsWith(QStringLiteral(
                     "(2 records; 1 characters that ISO-8859-1 cannot hold were written as their base letter or "
                     "\"?\")")),
                 qPrintable(outcome));
    }

    // With the factory format (tab, no quoting, the local character set
    // with its mark, CR LF) a file of 12 individuals says so, the label
    // line not counted.
    void twelveRecords()
    {
        QString records;
        for (int i = 1; i <= 12; ++i)
            records += QStringLiteral("0 @I%1@ INDI;1 NAME P%1 /Q/;").arg(i);
        // A record that is not an individual must give no row and must not be counted.
        records += QStringLiteral("0 @N1@ NOTE not a row");
        const auto document = DocumentOfLines(records);
        const QString path = m_dir.filePath(QStringLiteral("twelve.csv"));
        // The message is kept across tests, so an old one has to go before this export's own is
        // compared.
        m_shownText.clear();
        QString outcome;
        // The true before the outcome asks for the message box; the text shown and the text
        // returned must be the same.
        QCOMPARE(ExportCSV(nullptr, *document, path, CExportCSVFields(), CExportCSVFormat(), true, &outcome),
                 QString());
        QCOMPARE(outcome, QStringLiteral("%1 written to %2 (12 records)")
                              .arg(CmnByteSizeText(QFileInfo(path).size()), path));
        QCOMPARE(m_shownText, outcome);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFID\tSURNAME\tFORENAME\t"));
        // Twelve rows and the label line make 13 line ends, so the last row is closed by one too.
        QCOMPARE(bytes.count("\r\n"), 13);
        QVERIFY(bytes.endsWith("\r\n"));
    }

    // Failures before writing name their cause and leave the path as it
    // was; a short write stops the rows and reports the device's error.
    void failures_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("errorStart");
        QTest::newRow("unknown codec") << "keep.csv" << "NO-SUCH-SET"
                                       << "internal error - could not locate codec 'NO-SUCH-SET'";
        QTest::newRow("missing folder") << "missing/x.csv" << "UTF-8" << "cannot open file '%1' for writing: ";
    }
    void failures()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, codec);
        QFETCH(QString, errorStart);
        const QString path = m_dir.filePath(relativePath);
        // A path without a folder stands for a file that exists beforehand; the one with a slash
        // points into a folder that was not made.
        const bool existing = !relativePath.contains('/');
        if (existing)
            writeFile(path, "old bytes");
        CExportCSVFormat format = plainFormat();
        format.codec = codec;
        m_shownText.clear();
        const QString error =
            ExportCSV(nullptr, *DocumentOfLines("0 @I1@ INDI"), path, CExportCSVFields(), format, true);
        // The path is filled in only where the text has a place for it, because QString::arg warns
        // when there is none.
        QVERIFY2(error.startsWith(errorStart.contains("%1") ? errorStart.arg(path) : errorStart), qPrintable(error));
        QVERIFY(m_shownText.isEmpty());
        QCOMPARE(QFile::exists(path), existing);
        // The codec has to be looked up before the target is touched, or the old bytes would be
        // gone by the time the error is known.
        if (existing)
            QCOMPARE(readFile(path), QByteArray("old bytes"));
    }

    void shortWriteStopsTheRows()
    {
        QString records;
        // Each row takes more than 20 bytes, so 3000 rows come to over 60000 and are far beyond
        // the 1000 the device takes, even if the writer collects text before passing it on.
        for (int i = 1; i <= 3000; ++i)
            records += QStringLiteral("0 @I%1@ INDI;1 NAME Person number %1 /Surname/;").arg(i);
        const auto document = DocumentOfLines(records);
        CGedExportEncoding encoding;
        QCOMPARE(document->ExportEncoding(QStringLiteral("UTF-8"), QStringLiteral("LF"), &encoding), QString());
        CFullDevice device(1000);
        const CCsvExportOutcome outcome = WriteCsv(&device, *document, CExportCSVFields(), plainFormat(), encoding);
        // WriteCsv knows no path, so its error holds just the device's text; ExportCSV adds the
        // path, as the next test checks.
        QCOMPARE(outcome.error, QStringLiteral("error writing: No space left on device"));
        QVERIFY(device.written.size() <= 1000);
        QVERIFY(outcome.rows < 3000);
    }

    // A disk that fills up mid-file: the error names the path, the file that
    // was there keeps its bytes and no partial file is left beside it.
    void fullDiskKeepsTheOldFile()
    {
        QString records;
        for (int i = 1; i <= 3000; ++i)
            records += QStringLiteral("0 @I%1@ INDI;1 NAME Person number %1 /Surname/;").arg(i);
        const auto document = DocumentOfLines(records);
        // A directory of its own, so that the listing at the end can demand exactly one file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("people.csv"));
        writeFile(path, "old bytes");
        struct rlimit before {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        struct rlimit small = before;
        // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
        // without special rights. The export comes to more than 60000 bytes and crosses 20000 on
        // the way.
        small.rlim_cur = 20000;
        // Crossing the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
        // it lets the write fail with an error that the export can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        m_shownText.clear();
        const QString error = ExportCSV(nullptr, *document, path, CExportCSVFields(), plainFormat(), true);
        // The limit and the handler go back before the first check, because a failed check returns
        // at once and later tests would run under the small limit.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY2(error.startsWith(QStringLiteral("error writing to '%1': ").arg(path)), qPrintable(error));
        QVERIFY(m_shownText.isEmpty());
        QCOMPARE(readFile(path), QByteArray("old bytes"));
        // Hidden files are listed as well, since a temporary file left behind might be one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"people.csv"});
    }

private:
    // A failed QVERIFY marks the test as failed but leaves just this helper, and the caller
    // carries on. The file is closed when the helper ends, so its bytes are written out before the
    // export starts.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A file that cannot be opened reads as empty, like an empty one, so callers should compare
    // with contents that are not empty.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Shared by the tests that write files and removed with the test object; files of earlier rows
    // stay in it, and awkward.csv is replaced by each run.
    QTemporaryDir m_dir;
    // The text of the last box shown, kept until a test clears it.
    QString m_shownText;
};

// The class with Q_OBJECT is declared in a source file and not in a header, so its moc output has
// to be included below.
RM_TEST(TestCsvWriter);
#include "tst_csvwriter.moc"
