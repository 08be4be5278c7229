// Whole records as field rows, in display words and as tag paths: the order
// of the steps, which of them the reference flags and AttachmentsOnly leave
// out, where the record's own marks land, pointers to missing records, and
// the header's formatted date and time.
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "render/records/gedfieldrowsupport.h"
#include "tests/render/narrativetestsupport.h"
#include "tests/render/recordrowstestsupport.h"
#include "tests/support/settingsedit.h"

using namespace RmTest;
using namespace GedRefFlags;

namespace {

// Value-only inline HTML items, and the narratives' form of them.
constexpr quint32 kValues = 0x4;
// Taken from GedRenderFlags whole, unlike the literals around it, so the prose rows below follow
// any change to the narratives' own flag set.
constexpr quint32 kProse = GedRenderFlags::Narrative;
// Labelled inline HTML items.
constexpr quint32 kLabelled = 0xC;

// Returns null when no record has the id, which recordRows checks for. The header is reached
// through Header(), so "HEAD" stands in for an id in the data rows. The same second argument, 0,
// serves here for individuals, families, notes, sources and the other kinds alike.
const CGedRec *recordOf(const CGedDocument &document, const QString &id)
{
    return id == QLatin1String("HEAD") ? static_cast<const CGedRec *>(document.Header())
                                       : document.FindRecord(id, 0);
}

// The rows as a reader sees them: "label | value" in the two-column text
// form, the inline items' text otherwise.
QStringList readRows(const CGedFieldRows &rows, quint32 flags)
{
    // Only inlineItems is read for HTML, not tableRows, so the HTML flag sets passed to this
    // helper have to be of the inline kind: kValues, kLabelled or kProse. PlainTexts drops the
    // markup, and a line break that was markup goes with it.
    if (flags & GedRenderFlags::Html)
        return PlainTexts(rows.inlineItems);
    // A row without a label comes out as its bare value, with no " | " before it, as the first row
    // of a note record shows. A row with an empty value keeps its label and separator, as in
    // "REPO.CALN.MEDI | ".
    return TextRows(rows);
}

// Two sets of reference flags go in by different ways. refFlags is handed to the record and
// governs its own notes, citations and multimedia; fieldFlags goes into the context and governs
// those of its fields. sourceDataNotes depends on the two staying apart, so don't merge or swap
// them.
QStringList recordRows(CGedDocument &document, const QString &id, quint32 flags, quint32 refFlags,
                       const QStringList &marks = QStringList(), const QString &path = QString(),
                       quint32 fieldFlags = 0)
{
    const CGedRec *record = recordOf(document, id);
    // An id that names nothing gives a one-row list instead of a null dereference, so the
    // comparison in the calling test fails with the id in its message.
    if (!record)
        return {QStringLiteral("no record ") + id};
    CGedFieldRows rows;
    // The record appends to a CGedFieldRows passed by the caller, while links, notes and citations
    // return theirs. The marks are the record's own footnote marks, given as strings such as
    // "c00000001" and shown in the text form as "[1]".
    record->BuildFieldRows(rows, refFlags, MakeContext(&document, flags, fieldFlags, path), Marks(marks));
    return readRows(rows, flags);
}

} // namespace

// The data rows share one loaded document, so a test that changes a setting has to rely on init()
// to put it back, and a test that changes a record has to load its own document, as
// headerDateAndTime does.
class TestRecordFieldRows : public QObject
{
    Q_OBJECT

    std::unique_ptr<CGedDocument> m_document;

private slots:
    // Qt Test runs this once before the other slots and runs none of them if it fails, which is
    // why they use m_document without checking it.
    void initTestCase()
    {
        RM_REQUIRE_ROW_OPERATIONS();
        m_document = LoadRecordFixture(QStringLiteral("recordcontent.ged"));
        QVERIFY(m_document);
    }
    // Qt Test calls init() before every data row, not just every test function. ldsRows leaves the
    // LDS setting on, and the first check of its next row needs it off again.
    void init() { EditSettings(*m_document)->miscSettings.enableLdsSpecifics = false; }

    // Every record kind, both forms, in the order of the record's steps.
    void rows_data()
    {
        // Qt Test compares the type of each streamed value with its column, so the flags are cast
        // with uint() throughout; a plain 0 would be an int and stop the test.
        QTest::addColumn<QString>("id");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<uint>("refFlags");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("expected");
        const QStringList none;
        // These flags embed attachments but ask for no record links. That is why I1 and F1, whose
        // tag rows end in "OBJE | O1", have no multimedia row in words; attachmentGroups adds the
        // link flag to get one.
        const quint32 embedAll = NoteEmbedded | CitationEmbedded | MultimediaEmbedded;
        // Display words carry less than the tag paths of the next row. The birth has its place but
        // not its date, the christening, which has just a date, has no row at all, and neither has
        // the voyage. The citation gives the source's title where the tags give its id, and the
        // record's own note and citation come last.
        QTest::newRow("individual, words") << "I1" << uint(kWords) << uint(embedAll) << none << QStringList{"Restriction Notice | locked", "Name | Adam ROOT", "Sex | M", "Birth, Place | Leeds", "Death, Place | York", "Death, Agency | Parish", "Death, Cause | Fever", "Occupation | Farmer", "Identity Number | 12345", "Fact | Tall", "Child Family | F1", "Spouse Family | F2", "Spouse Family | F4", "Submitter | U1", "Association | I7", "Association, Relation | Godfather", "Alias | I9", "Ancestor Interest | U1", "Descendant Interest | U1", "Record File Number | 77", "Ancestral File Number | AF-1", "User Reference, Ref | R-1", "User Reference, Type | Card", "Automated Record ID | 101", "Change Date, Date | 03/04/2002", "Note | Adam's note", "Citation | Parish register", "Citation, Page | p. 3"};
        // Both reference flag sets are 0 here, yet the citations of the birth and occupation and
        // the record's own NOTE, SOUR and OBJE rows appear, since tag paths ignore those flags.
        // Values stay close to the file, such as "Adam /Root/" for "Adam ROOT", and the two equal
        // OCCU.SOUR rows show that repeats are not merged.
        QTest::newRow("individual, tags, nothing embedded")
            << "I1" << uint(kTags) << uint(0) << none << QStringList{"RESN | locked", "NAME | Adam /Root/", "SEX | M", "BIRT.DATE | 01/01/1800", "BIRT.PLAC | Leeds", "BIRT.SOUR | S1", "CHR.DATE | 05/01/1800", "DEAT.DATE | 1870", "DEAT.PLAC | York", "DEAT.AGNC | Parish", "DEAT.CAUS | Fever", "EVEN.TYPE | Voyage", "EVEN.DATE | 1820", "OCCU | Farmer", "OCCU.DATE | 1830", "OCCU.SOUR | S1", "OCCU.SOUR | S1", "IDNO | 12345", "IDNO.TYPE | Parish number", "FACT | Tall", "FACT.TYPE | Height", "FAMC | F1", "FAMS | F2", "FAMS | F4", "SUBM | U1", "ASSO | I7", "ASSO.RELA | Godfather", "ALIA | I9", "ANCI | U1", "DESI | U1", "RFN | 77", "AFN | AF-1", "REFN | R-1", "REFN.TYPE | Card", "RIN | 101", "CHAN.DATE | 03/04/2002", "NOTE | Adam's note", "SOUR | S1", "SOUR.PAGE | p. 3", "OBJE | O1"};
        // The only name is a group: the record's marks are left for the
        // final row.
        QTest::newRow("only a name: marks on See Footnote")
            << "I2" << uint(kWords) << uint(0) << QStringList{"c00000001"} << QStringList{"Name | Only NAME", "See Footnote [1]"};
        // A submitter pointer is a single row, not a group, so it can carry the record's marks.
        // They are used up by the first one: the second pointer to the same U1 stays unmarked, and
        // no "See Footnote" row follows.
        QTest::newRow("two submitters: marks on the first")
            << "I3" << uint(kWords) << uint(0) << QStringList{"c00000001"}
            << QStringList{"Submitter | U1 [1]", "Submitter | U1"};
        QTest::newRow("two submitters as tags")
            << "I3" << uint(kTags) << uint(0) << QStringList{"c00000001"}
            << QStringList{"SUBM | U1 [1]", "SUBM | U1"};
        // With no row to hold it, the mark gets a row of its own; dropping it would leave a
        // footnote that nothing in the text refers to.
        QTest::newRow("individual without data") << "I4" << uint(kWords) << uint(0) << QStringList{"c00000001"}
                                                 << QStringList{"See Footnote [1]"};
        // Narratives get the record's embedded attachments only.
        QTest::newRow("prose: embedded note only")
            << "I1" << uint(kProse) << uint(NoteEmbedded) << none << QStringList{"Adam's note."};
        // The inline form sets the mark straight after the text, so stripping the markup leaves
        // "See Footnote1", where the text form has "See Footnote [1]".
        QTest::newRow("prose: nothing embedded, marks remain")
            << "I1" << uint(kProse) << uint(0) << QStringList{"c00000001"} << QStringList{"See Footnote1"};
        // I99 names no record, but its child row is kept with the bare id. The marriage is left
        // out here because its date is all it has to show; the tag rows that follow list it as
        // "MARR.DATE | 1799".
        QTest::newRow("family, words") << "F1" << uint(kWords) << uint(embedAll) << none << QStringList{"Restriction Notice | privacy", "Husband | I7", "Wife | I8", "Child | I1", "Child | I99", "Number of Children | 2", "Submitter | U1", "User Reference, Ref | F-1", "Automated Record ID | 201", "Change Date, Date | 04/05/2003", "Note | Family note", "Citation | Parish register"};
        QTest::newRow("family, tags") << "F1" << uint(kTags) << uint(0) << none << QStringList{"RESN | privacy", "MARR.DATE | 1799", "HUSB | I7", "WIFE | I8", "CHIL | I1", "CHIL | I99", "NCHI | 2", "SUBM | U1", "REFN | F-1", "RIN | 201", "CHAN.DATE | 04/05/2003", "NOTE | Family note", "SOUR | S1", "OBJE | O1"};
        // Value-only rows, but the submitter keeps its label.
        QTest::newRow("family, value-only") << "F1" << uint(kValues) << uint(0) << none << QStringList{"privacy", "Father ROOT [Details]", "Mother ROOT [Details]", "Adam ROOT b. 01/01/1800 d. 1870 [Details]", "[missing record @I99@]", "2", "Submitter Sam Submitter [Submitter]", "F-1", "201", "04/05/2003"};
        // Word labels drop the outer levels of the path: the city reads "Business Address, City",
        // while its tag path in the next row is the full SOUR.CORP.ADDR.CITY. The description
        // keeps its line break as "\n" in the text form.
        QTest::newRow("header, words") << "HEAD" << uint(kWords) << uint(0) << none << QStringList{"Approved System ID | ROOTMERE_TESTS", "Version Number | 2.1", "Product Name | Rootmere Tests", "Business Name | Test Corp", "Business Address | 1 Main Street", "Business Address, City | Leeds", "Destination | ANY", "Transmission Date | 02/03/2001", "Transmission Time | 09:05", "Submitter | U1", "Submission | B1", "File Name | recordcontent.ged", "GEDCOM Version | 5.5.1", "GEDCOM Form | LINEAGE-LINKED", "Character Set | UTF-8", "Language | English", "Content Description | Whole records as field rows, the fact tables and the key details.\nSecond line."};
        QTest::newRow("header, tags") << "HEAD" << uint(kTags) << uint(0) << none << QStringList{"SOUR | ROOTMERE_TESTS", "SOUR.VERS | 2.1", "SOUR.NAME | Rootmere Tests", "SOUR.CORP | Test Corp", "SOUR.CORP.ADDR | 1 Main Street", "SOUR.CORP.ADDR.CITY | Leeds", "DEST | ANY", "DATE | 02/03/2001", "DATE.TIME | 09:05", "SUBM | U1", "SUBN | B1", "FILE | recordcontent.ged", "GEDC.VERS | 5.5.1", "GEDC.FORM | LINEAGE-LINKED", "CHAR | UTF-8", "LANG | English", "NOTE | Whole records as field rows, the fact tables and the key details.\nSecond line."};
        // The submitter and submission are shown by name with their kind link in brackets, not by
        // id. In the last value "details." and "Second" touch because the line break between them
        // was markup.
        QTest::newRow("header, value-only") << "HEAD" << uint(kValues) << uint(0) << none << QStringList{"ROOTMERE_TESTS", "2.1", "Rootmere Tests", "Test Corp", "1 Main Street", "Leeds", "ANY", "02/03/2001", "09:05", "Sam Submitter [Submitter]", "family.ged [Submission]", "recordcontent.ged", "5.5.1", "LINEAGE-LINKED", "UTF-8", "English", "Whole records as field rows, the fact tables and the key details.Second line."};
        // A note's text has no label. Its citation stands before the change date, unlike in an
        // individual or family, where the record's own attachments close the list.
        QTest::newRow("note, words") << "N1" << uint(kWords) << uint(embedAll) << none << QStringList{"A note record\nwith two lines", "Automated Record ID | N-1", "User Reference, Ref | NR-1", "Citation | Parish register", "Change Date, Date | 01/01/2000"};
        QTest::newRow("note, tags") << "N1" << uint(kTags) << uint(0) << none << QStringList{"A note record\nwith two lines", "RIN | N-1", "REFN | NR-1", "SOUR | S1", "CHAN.DATE | 01/01/2000"};
        // Unlabelled, as sentences and footnotes tell it, a note is its
        // text: its number, reference and change date would stand bare.
        QTest::newRow("note as sentences")
            << "N1" << uint(kValues | GedRenderFlags::NoteSentences) << uint(0) << QStringList{"c00000001"}
            << QStringList{"A note record. with two lines.1"};
        // In words a file's title precedes the file name; by tag path, in the next row, FILE.TITL
        // follows the format. The second file has no title or media type and gets no empty rows
        // for them.
        QTest::newRow("object, words") << "O1" << uint(kWords) << uint(embedAll) << none << QStringList{"Title | First file", "File | first.jpg", "Format | jpg", "Media Type | photo", "File | second.png", "Format | png", "User Reference, Ref | OR-1", "Automated Record ID | O-1", "Note | Object note", "Citation | Parish register"};
        // The mark lands on the first file's name, which opens the tag form, and is not repeated
        // on second.png.
        QTest::newRow("object, tags") << "O1" << uint(kTags) << uint(0) << QStringList{"c00000001"}
                                      << QStringList{"FILE | first.jpg [1]", "FILE.FORM | jpg", "FILE.FORM.TYPE | photo", "FILE.TITL | First file", "FILE | second.png", "FILE.FORM | png", "REFN | OR-1", "RIN | O-1", "NOTE | Object note", "SOUR | S1"};
        QTest::newRow("repository, words") << "R1" << uint(kWords) << uint(embedAll) << none << QStringList{"Name | Archive", "Automated Record ID | R-1"};
        // An absent address gives no ADDR row even in the tag form, so an empty row such as
        // REPO.CALN.MEDI for the source is not the rule for every absent value.
        QTest::newRow("repository without address, tags") << "R1" << uint(kTags) << uint(0) << none
                                                          << QStringList{"NAME | Archive", "RIN | R-1"};
        // The record's "Source note" is embedded by refFlags, but the data note is missing: it
        // belongs to a field, and rows() passes no field flags. The call number's empty medium is
        // also left out in words, while the tag form below shows both.
        QTest::newRow("source, words") << "S1" << uint(kWords) << uint(embedAll) << none << QStringList{"Title | Parish register", "Title Filed By | Register", "Source Event, Events | BIRT", "Source Event, Date Period | From 1800 To 1850", "Agency | Parish", "Originator | Clerk", "Publication Facts | Printed", "Text | Entry text", "Source Repository Citation, Repository | R1", "Source Repository Citation, Call Number | 100", "Automated Record ID | S-1", "Note | Source note"};
        QTest::newRow("source, tags") << "S1" << uint(kTags) << uint(0) << none << QStringList{"TITL | Parish register", "ABBR | Register", "DATA.EVEN | BIRT", "DATA.EVEN.DATE | From 1800 To 1850", "DATA.AGNC | Parish", "DATA.NOTE | Data note", "AUTH | Clerk", "PUBL | Printed", "TEXT | Entry text", "REPO | R1", "REPO.CALN | 100", "REPO.CALN.MEDI | ", "RIN | S-1", "NOTE | Source note"};
        // Each language has a row of its own under the same label; repeated values are not joined
        // into one.
        QTest::newRow("submitter, words") << "U1" << uint(kWords) << uint(embedAll) << none << QStringList{"Name | Sam Submitter", "Address | 2 High Street", "Language | English", "Language | Welsh", "Record File Number | 55", "Automated Record ID | U-1", "Note | Submitter note"};
        QTest::newRow("submitter, tags") << "U1" << uint(kTags) << uint(0) << none << QStringList{"NAME | Sam Submitter", "ADDR | 2 High Street", "LANG | English", "LANG | Welsh", "RFN | 55", "RIN | U-1", "NOTE | Submitter note"};
        // U9 is shown as its bare id.
        QTest::newRow("submission, words") << "B1" << uint(kWords) << uint(embedAll) << none << QStringList{"Submitter | U9", "Family File | family.ged", "Temple | SLAKE", "#Generations Ancestors | 3", "#Generations  Descendants | 4", "Ordinance Process Flag | yes", "Automated Record ID | B-1"};
        QTest::newRow("submission, tags") << "B1" << uint(kTags) << uint(0) << none << QStringList{"SUBM | U9", "FAMF | family.ged", "TEMP | SLAKE", "ANCE | 3", "DESC | 4", "ORDI | yes", "RIN | B-1"};
    }
    void rows()
    {
        QFETCH(QString, id);
        QFETCH(uint, flags);
        QFETCH(uint, refFlags);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, expected);
        const QStringList actual = recordRows(*m_document, id, flags, refFlags, marks);
        if (actual != expected)
            qWarning().noquote() << "actual:\n" << actual.join(QLatin1Char('\n'));
        // For lists QCOMPARE reports just the first difference or the sizes, so the whole actual
        // list is printed before it when they differ.
        QCOMPARE(actual, expected);
    }

    // LDS rows only while the settings have LDS specifics on, in both forms.
    void ldsRows_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("row");
        // The word rows are tested by the temple and the tag rows by the date, in keeping with the
        // other events, whose dates the word rows of this document leave out.
        QTest::newRow("individual, words") << "I1" << uint(kWords) << "LDS Baptism, Temple | SLAKE";
        QTest::newRow("individual, tags") << "I1" << uint(kTags) << "BAPL.DATE | 1900";
        QTest::newRow("family, words") << "F1" << uint(kWords) << "LDS Spouse Sealing, Temple | LONDO";
        QTest::newRow("family, tags") << "F1" << uint(kTags) << "SLGS.DATE | 1950";
    }
    void ldsRows()
    {
        QFETCH(QString, id);
        QFETCH(uint, flags);
        QFETCH(QString, row);
        // Checking that the row is absent comes first; without it the test would also pass if LDS
        // rows ignored the setting.
        QVERIFY(!recordRows(*m_document, id, flags, 0).contains(row));
        // The setting is changed in the loaded document, and the next recordRows call builds its
        // rows anew from it, so no reload is needed.
        EditSettings(*m_document)->miscSettings.enableLdsSpecifics = true;
        QVERIFY2(recordRows(*m_document, id, flags, 0).contains(row),
                 qPrintable(recordRows(*m_document, id, flags, 0).join('\n')));
    }

    // Display words show the record's own attachments by the record's
    // flags; the tag paths show them whatever the flags.
    void attachmentGroups_data()
    {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<uint>("refFlags");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("words, none embedded") << uint(kWords) << uint(0) << QStringList{};
        // Footnote flags alone must not put the attachments among the rows; they are distinct from
        // the embedding flags of the rows that follow.
        QTest::newRow("words, footnotes only")
            << uint(kWords) << uint(NoteFootnotes | CitationFootnotes | MultimediaFootnotes) << QStringList{};
        QTest::newRow("words, notes") << uint(kWords) << uint(NoteEmbedded) << QStringList{"Note"};
        QTest::newRow("words, all") << uint(kWords) << uint(NoteEmbedded | CitationEmbedded | MultimediaEmbedded)
                                    << QStringList{"Note", "Citation", "Multimedia"};
        QTest::newRow("tags, none embedded") << uint(kTags) << uint(0) << QStringList{"NOTE", "SOUR", "OBJE"};
    }
    void attachmentGroups()
    {
        QFETCH(uint, flags);
        QFETCH(uint, refFlags);
        QFETCH(QStringList, expected);
        QStringList groups;
        // The object link shows as a link row, so its group has a row.
        for (const QString &row : recordRows(*m_document, QStringLiteral("I1"), flags, refFlags, QStringList(),
                                             QString(), MultimediaRecordLinks)) {
            // Cuts a row down to the first step of its label: "Citation, Page | p. 3" gives
            // "Citation" and "SOUR.PAGE | p. 3" gives "SOUR". A fact's citation, "BIRT.SOUR | S1",
            // gives "BIRT" and so is not taken for the record's own.
            const QString label = row.section(QStringLiteral(" | "), 0, 0).section(QLatin1Char(','), 0, 0)
                                      .section(QLatin1Char('.'), 0, 0);
            // Names of both forms are looked for, so a tag turning up among display words would
            // fail the comparison too. Each group is added once, at its first row, which makes the
            // result show the order of the groups.
            for (const char *group : {"Note", "Citation", "Multimedia", "NOTE", "SOUR", "OBJE"}) {
                if (label == QLatin1String(group) && !groups.contains(label))
                    groups.append(label);
            }
        }
        QCOMPARE(groups, expected);
    }

    // A pointer to no record shows the missing-record text, as a link row
    // would show the record; the text forms show the bare id.
    void missingRecord_data()
    {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("row");
        // In the inline form the label and value are parted by a space, not by " | ", which
        // belongs to the text form.
        QTest::newRow("words, HTML") << uint(kLabelled) << "Child [missing record @I99@]";
        QTest::newRow("tags, HTML") << uint(kLabelled | GedRenderFlags::GedcomTags) << "CHIL [missing record @I99@]";
        QTest::newRow("words, text") << uint(kWords) << "Child | I99";
    }
    void missingRecord()
    {
        QFETCH(uint, flags);
        QFETCH(QString, row);
        const QStringList rows = recordRows(*m_document, QStringLiteral("F1"), flags, 0);
        QVERIFY2(rows.contains(row), qPrintable(rows.join('\n')));
    }

    // The header's time stands on its own, and a date or time that names
    // nothing still gives its row, empty; values are shown as written.
    void headerDateAndTime_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("dropDate");
        QTest::addColumn<QStringList>("expected");
        // In the file a TIME sits under a DATE, so the date is read in and then removed to leave a
        // time alone. The fraction .5 comes out with two digits, as .50.
        QTest::newRow("time without date") << "1 DATE 2 MAR 2001\n2 TIME 23:59:07.5\n" << true
                                           << QStringList{"Transmission Time | 23:59:07.50"};
        // The hour 25 is out of range and the date is no date, yet each keeps its label with
        // nothing after the separator.
        QTest::newRow("invalid date and time") << "1 DATE NOT A DATE\n2 TIME 25:00\n" << false
                                               << QStringList{"Transmission Date | ", "Transmission Time | "};
        QTest::newRow("ANSEL as written") << "1 CHAR ANSEL\n" << false << QStringList{"Character Set | ANSEL"};
    }
    void headerDateAndTime()
    {
        QFETCH(QString, lines);
        QFETCH(bool, dropDate);
        QFETCH(QStringList, expected);
        // Each data row loads a document of its own, so removing the date below can't reach the
        // header that rows() compares.
        CGedDocument document;
        QString warnings;
        const QString text = QStringLiteral("0 HEAD\n") + lines + QStringLiteral("0 TRLR\n");
        // LoadData returns its error text, and an empty string means success. The warnings are
        // collected but not compared, as the invalid date and time are meant to load.
        QCOMPARE(document.LoadData(text.toUtf8(), QStringLiteral("header.ged"), &warnings), QString());
        if (dropDate)
            document.Header()->transmissionDate.reset();
        QCOMPARE(recordRows(document, QStringLiteral("HEAD"), kWords, 0), expected);
    }

    // A source's data notes follow the fields' flags, not the record's.
    void sourceDataNotes_data()
    {
        QTest::addColumn<uint>("fieldFlags");
        QTest::addColumn<uint>("recordFlags");
        QTest::addColumn<bool>("shown");
        // The two rows set the flag on opposite sides. With both on or both off the test couldn't
        // tell which of the two governs the data note.
        QTest::newRow("record embeds notes, fields do not") << uint(0) << uint(NoteEmbedded) << false;
        QTest::newRow("fields embed notes, record does not") << uint(NoteEmbedded) << uint(0) << true;
    }
    void sourceDataNotes()
    {
        QFETCH(uint, fieldFlags);
        QFETCH(uint, recordFlags);
        QFETCH(bool, shown);
        const CGedRec *source = m_document->FindRecord(QStringLiteral("S1"), 0);
        CGedFieldRows rows;
        source->BuildFieldRows(rows, recordFlags, MakeContext(m_document.get(), kWords, fieldFlags),
                               CGedMarkerList());
        // The text has to match label and value together, so the source's own "Note | Source note"
        // can't satisfy it.
        QCOMPARE(TextRows(rows).contains(QStringLiteral("Data Notes | Data note")), shown);
    }

    // The Fields tab labels rows with the record's own tag in front.
    void fieldsTabPath()
    {
        // The path given to the context becomes the start of each label: "DATA.NOTE" in rows()
        // turns into "SOUR.DATA.NOTE" here. Tag paths show the data note even though no field
        // flags are passed.
        const QStringList rows =
            recordRows(*m_document, QStringLiteral("S1"), kTags, 0, QStringList(), QStringLiteral("SOUR"));
        QVERIFY2(rows.contains(QStringLiteral("SOUR.DATA.NOTE | Data note")), qPrintable(rows.join('\n')));
    }
};

// The .moc include has to stay below the class, since the class with Q_OBJECT is defined in this
// .cpp and its meta-object code needs the full definition.
RM_TEST(TestRecordFieldRows);
#include "tst_recordfieldrows.moc"
