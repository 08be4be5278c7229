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

using namespace RmTest;
using namespace GedRefFlags;

namespace {

// Value-only inline HTML items, and the narratives' form of them.
constexpr quint32 kValues = 0x4;
constexpr quint32 kProse = GedRenderFlags::Narrative;
// Labelled inline HTML items.
constexpr quint32 kLabelled = 0xC;

const CGedRec *recordOf(const CGedDocument &document, const QString &id)
{
    return id == QLatin1String("HEAD") ? static_cast<const CGedRec *>(document.Header())
                                       : document.FindRecord(id, 0);
}

// The rows as a reader sees them: "label | value" in the two-column text
// form, the inline items' text otherwise.
QStringList readRows(const CGedFieldRows &rows, quint32 flags)
{
    if (flags & GedRenderFlags::Html)
        return PlainTexts(rows.inlineItems);
    return TextRows(rows);
}

QStringList recordRows(CGedDocument &document, const QString &id, quint32 flags, quint32 refFlags,
                       const QStringList &marks = QStringList(), const QString &path = QString())
{
    const CGedRec *record = recordOf(document, id);
    if (!record)
        return {QStringLiteral("no record ") + id};
    CGedFieldRows rows;
    record->BuildFieldRows(rows, refFlags, MakeContext(&document, flags, 0, path), Marks(marks));
    return readRows(rows, flags);
}

} // namespace

class TestRecordFieldRows : public QObject
{
    Q_OBJECT

    std::unique_ptr<CGedDocument> m_document;

private slots:
    void initTestCase()
    {
        RM_REQUIRE_ROW_OPERATIONS();
        m_document = LoadRecordFixture(QStringLiteral("recordcontent.ged"));
        QVERIFY(m_document);
    }
    void init() { m_document->miscSettings.enableLdsSpecifics = false; }

    // Every record kind, both forms, in the order of the record's steps.
    void rows_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<uint>("refFlags");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("expected");
        const QStringList none;
        const quint32 embedAll = NoteEmbedded | CitationEmbedded | MultimediaEmbedded;
        QTest::newRow("individual, words") << "I1" << uint(kWords) << uint(embedAll) << none << QStringList{};
        QTest::newRow("individual, tags, nothing embedded")
            << "I1" << uint(kTags) << uint(0) << none << QStringList{};
        // The only name is a group: the record's marks are left for the
        // final row.
        QTest::newRow("only a name: marks on See Footnote")
            << "I2" << uint(kWords) << uint(0) << QStringList{"c00000001"} << QStringList{};
        QTest::newRow("two submitters: marks on the first")
            << "I3" << uint(kWords) << uint(0) << QStringList{"c00000001"}
            << QStringList{"Submitter | U1 [1]", "Submitter | U1"};
        QTest::newRow("two submitters as tags")
            << "I3" << uint(kTags) << uint(0) << QStringList{"c00000001"}
            << QStringList{"SUBM | U1 [1]", "SUBM | U1"};
        QTest::newRow("individual without data") << "I4" << uint(kWords) << uint(0) << QStringList{"c00000001"}
                                                 << QStringList{"See Footnote [1]"};
        // Narratives get the record's embedded attachments only.
        QTest::newRow("prose: embedded note only")
            << "I1" << uint(kProse) << uint(NoteEmbedded) << none << QStringList{"Adam's note."};
        QTest::newRow("prose: nothing embedded, marks remain")
            << "I1" << uint(kProse) << uint(0) << QStringList{"c00000001"} << QStringList{"See Footnote 1"};
        QTest::newRow("family, words") << "F1" << uint(kWords) << uint(embedAll) << none << QStringList{};
        QTest::newRow("family, tags") << "F1" << uint(kTags) << uint(0) << none << QStringList{};
        // Value-only rows, but the submitter keeps its label.
        QTest::newRow("family, value-only") << "F1" << uint(kValues) << uint(0) << none << QStringList{};
        QTest::newRow("header, words") << "HEAD" << uint(kWords) << uint(0) << none << QStringList{};
        QTest::newRow("header, tags") << "HEAD" << uint(kTags) << uint(0) << none << QStringList{};
        QTest::newRow("header, value-only") << "HEAD" << uint(kValues) << uint(0) << none << QStringList{};
        QTest::newRow("note, words") << "N1" << uint(kWords) << uint(embedAll) << none << QStringList{};
        QTest::newRow("note, tags") << "N1" << uint(kTags) << uint(0) << none << QStringList{};
        QTest::newRow("note as sentences")
            << "N1" << uint(kValues | GedRenderFlags::NoteSentences) << uint(0) << QStringList{"c00000001"}
            << QStringList{};
        QTest::newRow("object, words") << "O1" << uint(kWords) << uint(embedAll) << none << QStringList{};
        QTest::newRow("object, tags") << "O1" << uint(kTags) << uint(0) << QStringList{"c00000001"}
                                      << QStringList{};
        QTest::newRow("repository, words") << "R1" << uint(kWords) << uint(embedAll) << none << QStringList{};
        QTest::newRow("repository without address, tags") << "R1" << uint(kTags) << uint(0) << none
                                                          << QStringList{"NAME | Archive", "RIN | R-1"};
        QTest::newRow("source, words") << "S1" << uint(kWords) << uint(embedAll) << none << QStringList{};
        QTest::newRow("source, tags") << "S1" << uint(kTags) << uint(0) << none << QStringList{};
        QTest::newRow("submitter, words") << "U1" << uint(kWords) << uint(embedAll) << none << QStringList{};
        QTest::newRow("submitter, tags") << "U1" << uint(kTags) << uint(0) << none << QStringList{};
        QTest::newRow("submission, words") << "B1" << uint(kWords) << uint(embedAll) << none << QStringList{};
        QTest::newRow("submission, tags") << "B1" << uint(kTags) << uint(0) << none << QStringList{};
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
        QCOMPARE(actual, expected);
    }

    // LDS rows only while the settings have LDS specifics on, in both forms.
    void ldsRows_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("row");
        QTest::newRow("individual, words") << "I1" << uint(kWords) << "LDS Baptism, Date | 1900";
        QTest::newRow("individual, tags") << "I1" << uint(kTags) << "BAPL.DATE | 1900";
        QTest::newRow("family, words") << "F1" << uint(kWords) << "LDS Spouse Sealing, Date | 1950";
        QTest::newRow("family, tags") << "F1" << uint(kTags) << "SLGS.DATE | 1950";
    }
    void ldsRows()
    {
        QFETCH(QString, id);
        QFETCH(uint, flags);
        QFETCH(QString, row);
        QVERIFY(!recordRows(*m_document, id, flags, 0).contains(row));
        m_document->miscSettings.enableLdsSpecifics = true;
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
        for (const QString &row : recordRows(*m_document, QStringLiteral("I1"), flags, refFlags)) {
            const QString label = row.section(QStringLiteral(" | "), 0, 0).section(QLatin1Char(','), 0, 0)
                                      .section(QLatin1Char('.'), 0, 0);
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
        QTest::newRow("time without date") << "1 DATE 2 MAR 2001\n2 TIME 23:59:07.5\n" << true
                                           << QStringList{"Transmission Time | 23:59:07.50"};
        QTest::newRow("invalid date and time") << "1 DATE 31 FEB 2001\n2 TIME 25:00\n" << false
                                               << QStringList{"Transmission Date | ", "Transmission Time | "};
        QTest::newRow("ANSEL as written") << "1 CHAR ANSEL\n" << false << QStringList{"Character Set | ANSEL"};
    }
    void headerDateAndTime()
    {
        QFETCH(QString, lines);
        QFETCH(bool, dropDate);
        QFETCH(QStringList, expected);
        CGedDocument document;
        QString warnings;
        const QString text = QStringLiteral("0 HEAD\n") + lines + QStringLiteral("0 TRLR\n");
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
        QCOMPARE(TextRows(rows).contains(QStringLiteral("Data Notes | Data note")), shown);
    }

    // The Fields tab labels rows with the record's own tag in front.
    void fieldsTabPath()
    {
        const QStringList rows =
            recordRows(*m_document, QStringLiteral("S1"), kTags, 0, QStringList(), QStringLiteral("SOUR"));
        QVERIFY2(rows.contains(QStringLiteral("SOUR.DATA.NOTE | Data note")), qPrintable(rows.join('\n')));
    }
};

RM_TEST(TestRecordFieldRows);
#include "tst_recordfieldrows.moc"
