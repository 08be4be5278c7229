/*
 * Sends one small family tree through the whole GEDCOM export chain and checks what a reader gets
 * back. Each test row builds export settings and hands them to exported(), which clones the tree,
 * prepares the clone, writes it to a temporary file and loads that file into a fresh document. The
 * tests then compare the reloaded lines, record ids and pointers with expected text, so a failure
 * can come from preparing, writing or loading alike. All rows share one output path, each
 * overwriting the file before it.
 */
#include "tests/support/testsupport.h"

#include "export/exportprepare.h"
#include "export/gedexportfile.h"
#include "settings/exportgedcomsettings.h"
#include "settings/exportsettings.h"
#include "tests/model/gedtestdocument.h"

#include <QTemporaryDir>

using namespace RmTest;

namespace {

// Anna and Nils with their daughter Liv (born 1985); notes, citations,
// pictures and events at every level, records linked from records.
const char kFamily[] =
    "0 @I1@ INDI;1 NAME Anna /Berg/;1 SEX F;1 BIRT;2 DATE 1900;2 SOUR @S1@;3 PAGE p1;1 OCCU Weaver;"
    "1 RESI;2 PLAC Oslo;1 DEAT;2 DATE 1970;1 BURI;2 PLAC Oslo;2 SOUR @S2@;1 NOTE @N1@;1 SOUR inline citation;"
    "1 OBJE @M1@;1 OBJE;2 FILE inline.jpg;2 FORM jpg;1 FAMS @F1@;"
    "0 @I2@ INDI;1 NAME Nils /Berg/;1 SEX M;1 BIRT;2 DATE 1898;1 FAMS @F1@;"
    "0 @I3@ INDI;1 NAME Liv Maria /Berg/;1 SEX F;1 BIRT;2 DATE 1985;2 PLAC Bergen;1 _UID abc;1 _PET cat;"
    "1 FAMC @F1@;1 NOTE child note;1 OCCU Pilot;"
    "0 @F1@ FAM;1 HUSB @I2@;1 WIFE @I1@;1 CHIL @I3@;1 MARR;2 DATE 1920;2 SOUR @S1@;1 DIV;2 DATE 1930;"
    "2 NOTE divorce note;1 NOTE @N2@;"
    "0 @N1@ NOTE note one;1 SOUR @S2@;0 @N2@ NOTE note two;"
    "0 @S1@ SOUR;1 TITL Register;1 REPO @R1@;1 OBJE @M2@;0 @S2@ SOUR;1 TITL Other;0 @R1@ REPO;1 NAME Archive;"
    "0 @M1@ OBJE;1 FILE a.jpg;1 NOTE @N2@;0 @M2@ OBJE;1 FILE b.jpg";

// The tags that dataChoice() reports as events. They must stay apart from other tags such as NAME
// or NOTE, which are counted in the same loop but never listed as events.
const QStringList &eventTags()
{
    static const QStringList tags{"BIRT", "BURI", "DEAT", "DIV", "MARR", "OCCU", "RESI"};
    return tags;
}

} // namespace

// Q_OBJECT in a .cpp file needs the generated .moc included at the end; without it the meta-object
// code is missing at link time. Qt Test calls each _data slot first and then runs the slot of the
// same name once per row.
class TestGedExportPrepared : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The data choice: the file read back holds exactly the events, notes,
    // citations and pictures asked for, with the records they reach.
    void dataChoice_data()
    {
        QTest::addColumn<int>("choice"); // -1 all data; else 1 notes, 2 citations, 4 pictures, 8/16 events 1/2
        QTest::addColumn<QString>("events");
        // A count covers the record's own line, the pointers to it and inline text. NOTE is 7 in
        // the full tree: the records N1 and N2, three pointers to them and two inline notes.
        QTest::addColumn<QString>("counts"); // NOTE, SOUR, OBJE and REPO lines
        QTest::addColumn<QString>("records");
        const QString all = "F1,I1,I2,I3,M1,M2,N1,N2,R1,S1,S2";
        QTest::newRow("all data") << -1 << "BIRT,BURI,DEAT,DIV,MARR,OCCU,RESI" << "7,7,5,2" << all;
        QTest::newRow("each kind on, all events") << 1 + 2 + 4 + 16 << "BIRT,BURI,DEAT,DIV,MARR,OCCU,RESI"
                                                  << "7,7,5,2" << all;
        // Losing BURI and DIV takes one citation and one note along, so 7,7 becomes 6,6. S2 stays
        // because N1 still cites it.
        QTest::newRow("births, deaths and marriages") << 1 + 2 + 4 + 8 << "BIRT,DEAT,MARR" << "6,6,5,2" << all;
        // Only the birth and the marriage cite S1, so it goes with them, and so do M2 and R1,
        // which nothing but S1 points to. Dropping records has to follow such chains.
        QTest::newRow("no events") << 1 + 2 + 4 << "" << "6,3,3,0" << "F1,I1,I2,I3,M1,N1,N2,S2";
        QTest::newRow("notes off") << 2 + 4 + 16 << "BIRT,BURI,DEAT,DIV,MARR,OCCU,RESI" << "0,6,5,2"
                                   << "F1,I1,I2,I3,M1,M2,R1,S1,S2";
        // M2 hangs on S1 alone, so it goes with the citations and OBJE falls from 5 to 3.
        QTest::newRow("citations off") << 1 + 4 + 16 << "BIRT,BURI,DEAT,DIV,MARR,OCCU,RESI" << "7,0,3,0"
                                       << "F1,I1,I2,I3,M1,N1,N2";
        // The pointer from M1 to N2 is the one note lost here; N2 itself stays because the family
        // points to it too.
        QTest::newRow("pictures off") << 1 + 2 + 16 << "BIRT,BURI,DEAT,DIV,MARR,OCCU,RESI" << "6,7,0,2"
                                      << "F1,I1,I2,I3,N1,N2,R1,S1,S2";
        QTest::newRow("nothing") << 0 << "" << "0,0,0,0" << "F1,I1,I2,I3";
    }
    void dataChoice()
    {
        QFETCH(int, choice);
        QFETCH(QString, events);
        QFETCH(QString, counts);
        QFETCH(QString, records);
        CExportGEDCOMFields fields;
        // The sign has to be tested before the bits: -1 has every bit set and would otherwise look
        // like a full set of choices.
        fields.includealldata = choice < 0;
        if (choice >= 0) {
            fields.includenotestructures = choice & 1;
            fields.includesourcecitations = choice & 2;
            fields.includemultimedialinks = choice & 4;
            // Bit 16 wins over bit 8, so the value is 2 for all events, 1 for births, deaths and
            // marriages, and 0 for none.
            fields.includeevents = (choice & 16) ? 2 : (choice & 8) ? 1 : 0;
        }
        CExportGEDCOMFormat format;
        format.codec = QStringLiteral("UTF-8");
        format.lineending = QStringLiteral("LF");
        const auto reloaded = exported(CExportIndividuals(), fields, format);
        QVERIFY(reloaded);

        QStringList foundEvents;
        QMap<QString, int> tagCounts;
        for (const QString &line : RecordLines(*reloaded).split(';')) {
            const QStringList parts = line.split(' ');
            // An id stands before the tag on a record line: "0 @I1@ INDI" gives INDI from index 2,
            // while "1 NOTE @N1@" gives NOTE from index 1. value() returns an empty string for a
            // missing part, so a short line does no harm.
            const QString tag = parts.value(parts.value(1).startsWith('@') ? 2 : 1);
            ++tagCounts[tag];
            if (eventTags().contains(tag) && !foundEvents.contains(tag))
                foundEvents.append(tag);
        }
        foundEvents.sort();
        QCOMPARE(foundEvents.join(','), events);
        QCOMPARE(QStringLiteral("%1,%2,%3,%4")
                     .arg(tagCounts.value("NOTE"))
                     .arg(tagCounts.value("SOUR"))
                     .arg(tagCounts.value("OBJE"))
                     .arg(tagCounts.value("REPO")),
                 counts);
        // Sorting frees the expected text from the order in which the loader creates records.
        QStringList ids = IdsOf(reloaded->Records()).split(',');
        ids.sort();
        QCOMPARE(ids.join(','), records);
        QCOMPARE(CountDanglingPointers(*reloaded), 0);
    }

    // A privatized individual keeps its new name, its sex and its parents'
    // family, even with every unread line asked for, in every character set.
    void privatizedIndividual_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("declared");
        QTest::newRow("UTF-8") << "UTF-8" << "UTF-8";
        QTest::newRow("ANSEL") << "ANSEL" << "ANSEL";
        QTest::newRow("UTF-16LE") << "UTF-16LE" << "UNICODE";
    }
    void privatizedIndividual()
    {
        QFETCH(QString, codec);
        QFETCH(QString, declared);
        CExportIndividuals individuals;
        individuals.privatizebornonorafter = true;
        // Liv, born 1985, falls under the limit; Anna (1900) and Nils (1898) do not and must come
        // through with their details.
        individuals.privatizebornonorafterdate.ParseGedcomDate(QStringLiteral("1950"));
        individuals.privatizemethod = CExportIndividuals::PrivatizeSurnameFirstForename;
        CExportGEDCOMFormat format;
        format.codec = codec;
        // exported() finds the end of the header by searching for CR LF, so a caller that asks for
        // the header needs this line ending.
        format.lineending = QStringLiteral("CRLF");
        format.exportunexpectedtags = true;
        format.exportnonstandardtags = true;
        QString header;
        const auto reloaded = exported(individuals, CExportGEDCOMFields(), format, &header);
        QVERIFY(reloaded);
        QVERIFY2(header.contains(QStringLiteral("1 CHAR ") + declared), qPrintable(header));
        const QString lines = RecordLines(*reloaded);
        const int start = lines.indexOf(QLatin1String("0 @I3@ INDI"));
        QVERIFY(start >= 0);
        // The record runs up to the next level-0 line. If it is the last one, the length -1 makes
        // mid() take the rest.
        const int end = lines.indexOf(QLatin1String(";0 "), start);
        QCOMPARE(lines.mid(start, end < 0 ? -1 : end - start),
                 QStringLiteral("0 @I3@ INDI;1 NAME Liv /Berg/;2 GIVN Liv;2 SURN Berg;1 SEX F;1 FAMC @F1@"));
        // These search the whole file, so a private detail that ended up in another record would
        // be found too.
        QVERIFY(!lines.contains(QLatin1String("Bergen")));
        QVERIFY(!lines.contains(QLatin1String("Pilot")));
        QVERIFY(!lines.contains(QLatin1String("child note")));
        QVERIFY(!lines.contains(QLatin1String("_PET")));
        // The others keep their unread lines.
        QVERIFY(lines.contains(QLatin1String("1 OCCU Weaver")));
        QCOMPARE(CountDanglingPointers(*reloaded), 0);
    }

private:
    // kFamily prepared and written as the GEDCOM export does, then loaded
    // again; null (and the test failed) when anything did not work.
    std::unique_ptr<CGedDocument> exported(const CExportIndividuals &individuals, const CExportGEDCOMFields &fields,
                                           const CExportGEDCOMFormat &format, QString *header = nullptr)
    {
        // The clone shares the source tree with this document, which is therefore declared first
        // and destroyed last.
        const auto document = DocumentOfLines(QString::fromLatin1(kFamily));
        std::unique_ptr<CGedDocument> copy(document->Clone());
        const QString prepared = PrepareGEDCOMExport(copy.get(), individuals, fields);
        if (!prepared.isEmpty()) {
            qWarning("preparing failed: %s", qPrintable(prepared));
            return nullptr;
        }
        const QString path = m_dir.filePath(QStringLiteral("prepared.ged"));
        const QString error = ExportGedcom(nullptr, *copy, path, fields, format, false);
        if (!error.isEmpty()) {
            qWarning("exporting failed: %s", qPrintable(error));
            return nullptr;
        }
        auto reloaded = std::make_unique<CGedDocument>();
        // A warning counts as a failure as well: the exported file has to load without complaint.
        QString warnings;
        const QString loaded = reloaded->Load(path, 0, &warnings);
        if (!loaded.isEmpty() || !warnings.isEmpty()) {
            qWarning("reading back: %s %s", qPrintable(loaded), qPrintable(warnings));
            return nullptr;
        }
        if (header) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            QByteArray bytes = file.readAll();
            // UTF-16 is decoded in two-byte units after skipping a two-byte mark, so 202 bytes
            // give 100 units. Latin-1 maps every byte to some character, which is enough to find
            // the plain ASCII CHAR line in the other sets.
            if (format.codec.startsWith(QLatin1String("UTF-16")))
                *header = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2),
                                             (bytes.size() - 2) / 2);
            else
                *header = QString::fromLatin1(bytes);
            *header = header->left(header->indexOf(QLatin1String("\r\n0 @")));
        }
        return reloaded;
    }

    QTemporaryDir m_dir;
};

RM_TEST(TestGedExportPrepared);
#include "tst_gedexportprepared.moc"
