// Links to other records, notes, citations, multimedia and user references
// as field rows, with pointers to missing records and chains of linked
// records.
#include "gedcom/gedcitation.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "model/gedindirec.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedsourrec.h"
#include "pages/gedpagelinks.h"
#include "render/records/gedfieldrowlists.h"
#include "render/records/gedfieldrowsupport.h"
#include "tests/render/recordrowstestsupport.h"
#include "tests/support/pagetext.h"
#include "tests/support/settingsedit.h"

using namespace RmTest;
using namespace GedRefFlags;

namespace {

// Set in the document's settings by initTestCase, so that expected dates such as "1 January 1900"
// don't depend on the default format.
const QString kPattern = QStringLiteral("[[d ]mmmm ]yyyy");

} // namespace

class TestRecordLinkRows : public QObject
{
    Q_OBJECT

    std::unique_ptr<CGedDocument> m_document;
    // Points into m_document, which owns the record. The tests pick its links by position, so the
    // order in links.ged matters: notes are N1, N9, an inline note and S1; multimedia links are
    // M1, M9, a sound file and an object with two pictures.
    const CGedIndiRec *m_kim = nullptr;

    // The reference flags go into the context here, because links, notes and citations take them
    // from there; a whole record is given its own set as a separate argument.
    CGedRenderContext context(quint32 flags, quint32 refFlags = 0, const QString &path = QString(),
                              CGedMarkerSet *markers = nullptr) const
    {
        return MakeContext(m_document.get(), flags, refFlags, path, markers);
    }

    // Works for any item whose BuildFieldRows takes a context and a marker list and returns its
    // rows. It reads the text form, so tests of HTML call BuildFieldRows themselves and look at
    // tableRows or inlineItems.
    template <class T>
    QStringList rowsOf(const T &item, quint32 flags, quint32 refFlags = 0, const QString &path = QString(),
                       const CGedMarkerList &marks = CGedMarkerList()) const
    {
        return TextRows(item.BuildFieldRows(context(flags, refFlags, path), marks));
    }

private slots:
    void initTestCase()
    {
        RM_REQUIRE_ROW_OPERATIONS();
        m_document = LoadRecordFixture(QStringLiteral("links.ged"));
        QVERIFY(m_document);
        EditSettings(*m_document)->miscStyles.dateFormat = kPattern;
        m_kim = Record<CGedIndiRec>(*m_document, "I1");
        // A failure here makes Qt Test skip the remaining tests, which use m_kim without a check.
        QVERIFY(m_kim);
    }

    void childFamilyLinks_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("rows");
        // At the top of a table the pointer is labelled "Family". The linkage "adopted" has a
        // caption of its own, while "birth" falls under "Other Parents" with the word from the
        // file quoted after it. Two links to the same F1 stay two links.
        QTest::newRow("top of a table") << quint32(kWords) << ""
                                        << QStringList{"Family | F1", "Pedigree Linkage Type | Other Parents ('birth')",
                                                       "Status | challenged", "Family | F1",
                                                       "Pedigree Linkage Type | Adoptive Parents"};
        // The path takes the place of "Family" on the pointer row and stands in front of the
        // labels of the rows below it.
        QTest::newRow("under a path") << quint32(kWords) << "Parents"
                                      << QStringList{"Parents | F1",
                                                     "Parents, Pedigree Linkage Type | Other Parents ('birth')",
                                                     "Parents, Status | challenged", "Parents | F1",
                                                     "Parents, Pedigree Linkage Type | Adoptive Parents"};
        // Tag paths give the linkage as the file has it, "birth" and "adopted", and include the
        // link's note although no reference flag is set.
        QTest::newRow("tag paths") << quint32(kTags) << "FAMC"
                                   << QStringList{"FAMC | F1", "FAMC.PEDI | birth", "FAMC.STAT | challenged",
                                                  "FAMC.NOTE | Child link note", "FAMC | F1", "FAMC.PEDI | adopted"};
    }

    void childFamilyLinks()
    {
        QFETCH(quint32, flags);
        QFETCH(QString, path);
        QFETCH(QStringList, rows);
        QCOMPARE(TextRows(BuildChildFamilyLinkListRows(m_kim->childFamilyLinks, context(flags, 0, path))), rows);
    }

    // A pointer row shows the record's reference ending in its kind link; a
    // pointer to nothing says so.
    void pointerRowHtml()
    {
        const CGedFieldRows family =
            m_kim->childFamilyLinks.at(0).BuildFieldRows(context(kWordsHtml), CGedMarkerList());
        PageText page(family.tableRows.first());
        QCOMPARE(page.error, QString());
        // At least two links: the kind link that ends the row and one or more in the reference
        // before it.
        QVERIFY(page.ByTag("a").size() >= 2);
        QCOMPARE(page[page.ByTag("td").first()].text, QStringLiteral("Family"));

        const CGedFieldRows missing =
            m_kim->spouseFamilyLinks.at(0).BuildFieldRows(context(kWordsHtml), CGedMarkerList());
        // The whole row is compared, including the space after each cell, and the second cell
        // holds plain text with no link, as there is no page to go to.
        QCOMPARE(missing.tableRows, QStringList{"<td><span class='c-l'>Family</span></td> "
                                                "<td>[missing record @F9@]</td> "});
        // X9 names no record, and the text form shows its id without saying so; the missing-record
        // wording belongs to HTML.
        QCOMPARE(rowsOf(m_kim->associations.at(1), kWords), QStringList{"Individual | X9"});
    }

    void associations_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint32>("refFlags");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("rows");
        // With both flags set, the citation comes before the note. In a whole individual's word
        // rows it is the other way round, so the two orders can't share one expectation.
        QTest::newRow("display words, citations before notes")
            << quint32(kWords) << quint32(NoteEmbedded | CitationEmbedded) << ""
            << QStringList{"Individual | I2", "Relation | Godmother", "Citation | Parish register",
                           "Note | Association note"};
        // The pointer row is labelled with the path alone, "Associate", not "Associate,
        // Individual"; the relation still gets its own label after the path.
        QTest::newRow("nested: no label") << quint32(kWords) << quint32(0) << "Associate"
                                          << QStringList{"Associate | I2", "Associate, Relation | Godmother"};
        QTest::newRow("tag paths, whatever the flags")
            << quint32(kTags) << quint32(0) << "ASSO"
            << QStringList{"ASSO | I2", "ASSO.RELA | Godmother", "ASSO.SOUR | S1", "ASSO.NOTE | Association note"};
        // AttachmentsOnly drops the pointer and the relation, which are the link's own content.
        // The citation is absent for another reason: its embedding flag isn't set.
        QTest::newRow("attachments only, notes embedded")
            << quint32(kWords | GedRenderFlags::AttachmentsOnly) << quint32(NoteEmbedded) << ""
            << QStringList{"Note | Association note"};
    }

    void associations()
    {
        QFETCH(quint32, flags);
        QFETCH(quint32, refFlags);
        QFETCH(QString, path);
        QFETCH(QStringList, rows);
        QCOMPARE(rowsOf(m_kim->associations.at(0), flags, refFlags, path), rows);
    }

    void userReferences_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QStringList>("rows");
        // The first of the two references is empty. Words skip it, while the tag form in the next
        // row keeps it as "REFN | ", so the two forms give two and three rows.
        QTest::newRow("display words: an empty REFN has no row") << quint32(kWords)
                                                                 << QStringList{"Ref | 42", "Type | Card"};
        QTest::newRow("tag paths: an empty row") << quint32(kTags)
                                                 << QStringList{"REFN | ", "REFN | 42", "REFN.TYPE | Card"};
    }

    void userReferences()
    {
        QFETCH(quint32, flags);
        QFETCH(QStringList, rows);
        // Bit 0x20 marks the tag form here and in the tests below. That form needs the list's own
        // tag as its starting path, while the display words are tested at the top of a table with
        // an empty one.
        const QString path = (flags & 0x20) ? QStringLiteral("REFN") : QString();
        QCOMPARE(TextRows(BuildUserReferenceListRows(m_kim->userReferences, context(flags, 0, path))), rows);
    }

    void repositoryCallNumbers_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("rows");
        // In words the medium is put in brackets after its number, "200 (Microfilm)", and number
        // 100, which has none, gets nothing extra. The tag form gives the medium a row for each
        // number, empty for 100.
        QTest::newRow("display words") << quint32(kWords) << ""
                                       << QStringList{"Repository | R1", "Call Number | 100",
                                                      "Call Number | 200 (Microfilm)"};
        // The path is added in front of "Repository" and doesn't replace it, unlike the family and
        // association pointers, whose label gives way to the path.
        QTest::newRow("repository labelled at any depth")
            << quint32(kWords) << "Source" << QStringList{"Source, Repository | R1", "Source, Call Number | 100",
                                                          "Source, Call Number | 200 (Microfilm)"};
        QTest::newRow("tag paths") << quint32(kTags) << "REPO"
                                   << QStringList{"REPO | R1", "REPO.CALN | 100", "REPO.CALN.MEDI | ",
                                                  "REPO.CALN | 200", "REPO.CALN.MEDI | Microfilm"};
    }

    void repositoryCallNumbers()
    {
        QFETCH(quint32, flags);
        QFETCH(QString, path);
        QFETCH(QStringList, rows);
        const auto *source = Record<CGedSourRec>(*m_document, "S1");
        QVERIFY(source);
        QCOMPARE(rowsOf(source->repositoryCitations.at(0), flags, 0, path), rows);
    }

    void notes_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint32>("refFlags");
        QTest::addColumn<QStringList>("rows");
        // In the text form the link rows for N9, which names nothing, and S1, which names a
        // source, look the same as the one for N1; noteLinkHtml shows where they differ.
        QTest::newRow("link rows") << quint32(kWords) << quint32(NoteRecordLinks)
                                   << QStringList{"[N1]", "[N9]", "Inline note\nsecond line", "[S1]"};
        // A pointer shows through either its link or its record's content. With neither asked for,
        // three of the four notes leave no trace, not even an empty row.
        QTest::newRow("neither link nor record: the inline note alone")
            << quint32(kWords) << quint32(0) << QStringList{"Inline note\nsecond line"};
        QTest::newRow("tag paths") << quint32(kTags) << quint32(0)
                                   << QStringList{"NOTE | N1", "NOTE | N9", "NOTE | Inline note\nsecond line",
                                                  "NOTE | S1"};
    }

    void notes()
    {
        QFETCH(quint32, flags);
        QFETCH(quint32, refFlags);
        QFETCH(QStringList, rows);
        const QString path = (flags & 0x20) ? QStringLiteral("NOTE") : QString();
        QCOMPARE(TextRows(BuildNoteListRows(m_kim->notes, context(flags, refFlags, path))), rows);
    }

    // Narrative prose: value-only items, each line a sentence.
    void noteSentences()
    {
        // AttachmentsOnly is taken out of the narrative flags so that the note is built as content
        // in its own right and this test looks at nothing but its wording.
        const quint32 prose = GedRenderFlags::Narrative & ~GedRenderFlags::AttachmentsOnly;
        // Each line gets its own full stop: "Inline note" and "second line" become "Inline note.
        // second line.", with the case of the second line left alone. The plain inline form below
        // joins them with a space and adds no stops.
        QCOMPARE(m_kim->notes.at(2).BuildFieldRows(context(prose), CGedMarkerList()).inlineItems,
                 QStringList{"Inline note. second line."});
        QCOMPARE(m_kim->notes.at(2).BuildFieldRows(context(kInline), CGedMarkerList()).inlineItems,
                 QStringList{"Inline note second line"});
    }

    // "[N1]" shows as the bracketed kind caption linked to the note's page;
    // an id naming nothing, or a record of another kind, says so.
    void noteLinkHtml()
    {
        const CGedFieldRows rows = BuildNoteListRows(m_kim->notes, context(kWordsHtml, NoteRecordLinks));
        // Each of the four notes yields one row, so the indexes below match the positions in the
        // record.
        QCOMPARE(rows.tableRows.size(), 4);
        PageText link(rows.tableRows.at(0));
        QCOMPARE(link.error, QString());
        const QList<int> anchors = link.ByTag("a");
        QCOMPARE(anchors.size(), 1);
        QCOMPARE(link[anchors.first()].text, QStringLiteral("Note Record"));
        // The expected address comes from RecordPageHref, so the test checks that the link leads
        // to N1's page without fixing how addresses are built.
        QCOMPARE(link[anchors.first()].Attribute("href"), RecordPageHref(*m_document, "N1"));
        QVERIFY(rows.tableRows.at(1).contains("[missing record @N9@]"));
        // S1 exists, but as a source. A note pointer must find a note, so the row reads as missing
        // and doesn't link to a page of the wrong kind.
        QVERIFY(rows.tableRows.at(3).contains("[missing record @S1@]"));
    }

    void noteMarksWithoutRows()
    {
        // With no flags the pointer has no row of its own, so its mark goes to a "See Footnote"
        // row under the path. In the second case the link row exists and takes the mark, and no
        // extra row is made.
        QCOMPARE(rowsOf(m_kim->notes.at(0), kWords, 0, "Note", Marks({"n00000001"})),
                 QStringList{"Note | See Footnote [1]"});
        QCOMPARE(rowsOf(m_kim->notes.at(0), kWords, NoteRecordLinks, "Note", Marks({"n00000001"})),
                 QStringList{"Note | [N1] [1]"});
    }

    // The record's rows come first, its link row after them.
    void noteRecordExpanded()
    {
        // Both flags are set: NoteRecords puts N1's content in place, and NoteRecordLinks adds
        // "[N1]" at the end. The number of content rows is left open; two is the least that proves
        // both took effect.
        const QStringList rows = rowsOf(m_kim->notes.at(0), kWords, NoteRecords | NoteRecordLinks);
        QVERIFY(rows.size() >= 2);
        QCOMPARE(rows.last(), QStringLiteral("[N1]"));
        // Nothing to expand for a missing record or one of another kind.
        QCOMPARE(rowsOf(m_kim->notes.at(1), kWords, NoteRecords), QStringList());
        QCOMPARE(rowsOf(m_kim->notes.at(3), kWords, NoteRecords), QStringList());
    }

    void citations_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint32>("refFlags");
        QTest::addColumn<QStringList>("rows");
        // The title stands first, without a label. Event, role and certainty are turned into
        // captions, "BIRT" to "Birth" and "husb" to "Husband"; a certainty of 4 lies outside
        // GEDCOM's 0 to 3 and is shown as unknown with the value quoted. The citation's note and
        // multimedia need flags and stay out.
        QTest::newRow("every field") << 0 << quint32(kWords) << quint32(0)
                                     << QStringList{"Parish register", "Page | p. 7", "Event | Birth",
                                                    "Role | Husband", "Entry Date | 1 January 1900",
                                                    "Text | Entry text\nmore text", "Certainty | Unknown ('4')"};
        // The link row falls between the text and the certainty, not at the end, and multimedia
        // comes before notes. MultimediaRecordLinks is what gives M1 its "[M1]" row.
        QTest::newRow("link row, then embedded multimedia and notes")
            << 0 << quint32(kWords) << quint32(CitationRecordLinks | MultimediaEmbedded | MultimediaRecordLinks | NoteEmbedded)
            << QStringList{"Parish register",      "Page | p. 7",        "Event | Birth",
                           "Role | Husband",       "Entry Date | 1 January 1900", "Text | Entry text\nmore text",
                           "[S1]",                 "Certainty | Unknown ('4')",   "Multimedia | [M1]",
                           "Note | Citation note"};
        // Here QUAY closes the list, after OBJE and NOTE, while in words the certainty comes
        // before them. The source is given by id and the codes stay as the file has them.
        QTest::newRow("tag paths: QUAY after the nested lists")
            << 0 << quint32(kTags) << quint32(0)
            << QStringList{"SOUR | S1",
                           "SOUR.PAGE | p. 7",
                           "SOUR.EVEN | BIRT",
                           "SOUR.EVEN.ROLE | husb",
                           "SOUR.DATA.DATE | 1 January 1900",
                           "SOUR.DATA.TEXT | Entry text\nmore text",
                           "SOUR.OBJE | M1",
                           "SOUR.NOTE | Citation note",
                           "SOUR.QUAY | 4"};
        // With no title there is no first row, not even an empty one. Event and role values
        // without a caption are kept in quotes, so nothing from the file is lost.
        QTest::newRow("a source without title, unknown event and role")
            << 1 << quint32(kWords) << quint32(0)
            << QStringList{"Event | Unknown ('XYZ')", "Role | Unknown ('Witness')", "Certainty | Secondary Evidence"};
        // An inline citation has no source record; its description takes the unlabelled first
        // place that a title would have.
        QTest::newRow("inline") << 2 << quint32(kWords) << quint32(0)
                                << QStringList{"A description\nline two", "Text | Quoted text"};
        // The description and the quoted text are the citation's own content, so AttachmentsOnly
        // leaves nothing of them.
        QTest::newRow("inline, attachments only") << 2 << quint32(kWords | GedRenderFlags::AttachmentsOnly)
                                                  << quint32(0) << QStringList();
        QTest::newRow("inline, tag paths") << 2 << quint32(kTags) << quint32(0)
                                           << QStringList{"SOUR | A description\nline two", "SOUR.TEXT | Quoted text"};
        // The link row is built even though S9 names nothing, so the reader still sees which id
        // was cited.
        QTest::newRow("a missing source: no title") << 3 << quint32(kWords) << quint32(CitationRecordLinks)
                                                    << QStringList{"[S9]"};
        // Asking for the record's content gives no rows when the id belongs to another kind of
        // record; the note's text must not appear as if it were a source.
        QTest::newRow("a source id naming a note") << 4 << quint32(kWords) << quint32(CitationRecords) << QStringList();
    }

    void citations()
    {
        QFETCH(int, index);
        QFETCH(quint32, flags);
        QFETCH(quint32, refFlags);
        QFETCH(QStringList, rows);
        const QString path = (flags & 0x20) ? QStringLiteral("SOUR") : QString();
        QCOMPARE(rowsOf(m_kim->citations.at(index), flags, refFlags, path), rows);
    }

    void multimediaLinks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QStringList>("rows");
        // GEDCOM 5.5 puts the format beside the file; the path shows it under FILE all the same,
        // so both layouts share one set of labels. The title belongs to the object and stays
        // directly under OBJE.
        QTest::newRow("5.5 layout, tag paths") << 2 << quint32(kTags)
                                               << QStringList{"OBJE.FILE | sound.wav", "OBJE.FILE.FORM | wav",
                                                              "OBJE.TITL | A sound"};
        // The single title comes after both files. The media type is FILE.FORM.MEDI in a link, but
        // FILE.FORM.TYPE in a multimedia record, so the two expectations differ on purpose.
        QTest::newRow("5.5.1 layout, tag paths")
            << 3 << quint32(kTags)
            << QStringList{"OBJE.FILE | a b'#c.jpg", "OBJE.FILE.FORM | jpg", "OBJE.FILE.FORM.MEDI | photo",
                           "OBJE.FILE | second.png", "OBJE.FILE.FORM | png", "OBJE.TITL | x' onerror='y"};
        QTest::newRow("pointer, tag paths") << 0 << quint32(kTags) << QStringList{"OBJE | M1"};
        // In words the title leads and the labels carry no path, the reverse of the tag order
        // above.
        QTest::newRow("5.5 layout, display words, text")
            << 2 << quint32(kWords) << QStringList{"Title | A sound", "File | sound.wav", "Format | wav"};
    }

    void multimediaLinks()
    {
        QFETCH(int, index);
        QFETCH(quint32, flags);
        QFETCH(QStringList, rows);
        const QString path = (flags & 0x20) ? QStringLiteral("OBJE") : QString();
        QCOMPARE(rowsOf(m_kim->multimediaLinks.at(index), flags, MultimediaRecordLinks, path), rows);
    }

    // The link row of a linked object follows an empty separator row.
    void multimediaLinkSeparator()
    {
        const CGedFieldRows rows =
            m_kim->multimediaLinks.at(0).BuildFieldRows(context(kInline, MultimediaRecordLinks), CGedMarkerList());
        // One link makes two items, the empty separator and the link itself, so code that counts
        // items or takes the first one has to allow for it.
        QCOMPARE(rows.inlineItems.size(), 2);
        QCOMPARE(rows.inlineItems.first(), QString());
        QVERIFY(rows.inlineItems.at(1).contains("Multimedia Record"));
        // Note and citation link rows have no separator.
        QCOMPARE(m_kim->notes.at(0).BuildFieldRows(context(kInline, NoteRecordLinks), CGedMarkerList()).inlineItems.size(),
                 1);
        // A pointer to a missing object has the separator too, which puts its text at index 1.
        QVERIFY(m_kim->multimediaLinks.at(1)
                    .BuildFieldRows(context(kInline, MultimediaRecordLinks), CGedMarkerList())
                    .inlineItems.at(1)
                    .contains("[missing record @M9@]"));
    }

    void multimediaFileRows_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<bool>("webExport");
        QTest::addColumn<QStringList>("labels");
        // The labelled table is the one form here that has both the file details and the picture.
        QTest::newRow("labelled HTML rows") << quint32(kWordsHtml) << false
                                            << QStringList{"Title", "File", "Format", "Image"};
        // On export the file name and format are left out, and the title and picture stay.
        QTest::newRow("web-site export") << quint32(kWordsHtml) << true << QStringList{"Title", "Image"};
        QTest::newRow("text form: no image") << quint32(kWords) << false << QStringList{"Title", "File", "Format"};
    }

    void multimediaFileRows()
    {
        QFETCH(quint32, flags);
        QFETCH(bool, webExport);
        QFETCH(QStringList, labels);
        const auto *object = Record<CGedObjeRec>(*m_document, "M1");
        QVERIFY(object);
        // The export switch belongs to the document that all tests share. It is set back straight
        // after the rows are built, before any check, because a failing QCOMPARE returns from the
        // function and would leave export on for the tests that follow.
        m_document->webExport = webExport;
        const CGedFieldRows rows = object->files.at(0).BuildFieldRows(context(flags), CGedMarkerList());
        m_document->webExport = false;
        QStringList found;
        // Bit 0x4 means HTML: the labels are then read from the first cell of each table row,
        // otherwise from the separate label list of the text form.
        if (flags & 0x4) {
            for (const QString &row : rows.tableRows) {
                PageText page(row);
                QCOMPARE(page.error, QString());
                found.append(page[page.ByTag("td").first()].text);
            }
        } else {
            found = rows.labels;
        }
        QCOMPARE(found, labels);
        // The picture's details are checked in the plain labelled table only; the text form has no
        // image row to look at.
        if ((flags & 0x4) && !webExport) {
            PageText title(rows.tableRows.first());
            QCOMPARE(title.ByClass("c-q").size(), 1);
            PageText image(rows.tableRows.last());
            const QList<int> images = image.ByTag("img");
            QCOMPARE(images.size(), 1);
            QCOMPARE(image[images.first()].Attribute("class"), QStringLiteral("c-imgthumb"));
            QCOMPARE(image[images.first()].StyleEm("width"), 7.0);
            int extent = 0;
            QString path;
            // The address is taken apart again, so the size asked for, 200, is checked apart from
            // the width of 7em at which the picture is shown.
            QVERIFY(ReadThumbnailUrl(image[images.first()].Attribute("src"), &extent, &path));
            QCOMPARE(extent, 200);
        }
    }

    // In a footnote only the picture is left.
    void pictureOnly()
    {
        const auto *object = Record<CGedObjeRec>(*m_document, "M1");
        const CGedFieldRows rows = object->files.at(0).BuildFieldRows(context(0x184), CGedMarkerList());
        // One item that begins with markup means that no title, file name or label precedes the
        // picture.
        QCOMPARE(rows.inlineItems.size(), 1);
        QVERIFY(rows.inlineItems.first().startsWith("<"));
        QVERIFY(rows.inlineItems.first().contains("<img"));
    }

    void unknownImageType()
    {
        const CGedFieldRows rows =
            m_kim->multimediaLinks.at(2).BuildFieldRows(context(kWordsHtml), CGedMarkerList());
        // The file is sound.wav. The image row is kept, with words in place of the picture, so the
        // page doesn't ask for an image that can't be drawn.
        QVERIFY(rows.tableRows.last().contains("(unknown image type)"));
        QVERIFY(!rows.tableRows.last().contains("<img"));
    }

    // A title and a file path from the file stay inside their attributes,
    // and the picture's address reads back as the path.
    void hostileTitleAndPath()
    {
        const CGedFieldRows rows =
            m_kim->multimediaLinks.at(3).BuildFieldRows(context(kWordsHtml), CGedMarkerList());
        // The rows are joined and parsed as one page, so a quote that ended an attribute too early
        // would show as a parse error or as extra attributes in the checks below.
        PageText page(rows.tableRows.join(QString()));
        QCOMPARE(page.error, QString());
        const QList<int> images = page.ByTag("img");
        // One picture for each of the two files; the checks below look at the first.
        QCOMPARE(images.size(), 2);
        const PageElement &image = page[images.first()];
        // The title contains a quote followed by what looks like a second attribute. Reading it
        // back whole from alt proves that the quote was escaped and didn't end the value.
        QCOMPARE(image.Attribute("alt"), QStringLiteral("x' onerror='y"));
        QVERIFY(!image.HasAttribute("onerror"));
        QStringList names;
        // Goes through the names of all the picture's attributes, so that any event handler is
        // caught and not just the one named in the title.
        for (const auto &attribute : image.attributes)
            names.append(attribute.first);
        QCOMPARE(names.filter(QRegularExpression("^on")), QStringList());
        int extent = 0;
        QString path;
        QVERIFY(ReadThumbnailUrl(image.Attribute("src"), &extent, &path));
        // The name holds a space, a quote and "#". Left as it is, "#" would cut the address short
        // at "a b'", so getting the full path back shows that it was encoded and decoded alike.
        QCOMPARE(path, m_document->ResolveMediaPath(QStringLiteral("a b'#c.jpg")));
        QCOMPARE(page[page.ByClass("c-q").first()].text, QStringLiteral("x' onerror='y"));
    }

    // NOTE N1 cites S3, whose note points back at N1: each kind of record
    // is expanded once down the chain, then shown as a link.
    void noteSourceNoteLoop()
    {
        // Both content and links are asked for at each step, so N1 leads to S3, S3 to its note and
        // that back to N1. Without the limit on expansion the rows would be built in endless
        // recursion, and this test would crash or hang instead of failing a comparison.
        const quint32 all = NoteRecords | NoteRecordLinks | CitationRecords | CitationRecordLinks | NoteEmbedded
                          | CitationEmbedded;
        const QStringList rows = rowsOf(m_kim->notes.at(0), kWords, all);
        QVERIFY(!rows.isEmpty());
        // N1's own link row still comes last, after whatever the chain has added, the same order
        // as in noteRecordExpanded.
        QCOMPARE(rows.last(), QStringLiteral("[N1]"));
    }
};

RM_TEST(TestRecordLinkRows);
#include "tst_recordlinkrows.moc"
