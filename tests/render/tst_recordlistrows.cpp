// Lists of structures as field rows, and as the numbered detail rows of the
// record tables: the item's marks from its own attachments, row classes per
// item, labels per form, "See Footnote".
#include "foundation/cmnhtmltable.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "model/gedindirec.h"
#include "render/records/geddetailrows.h"
#include "render/records/gedfieldrowlists.h"
#include "render/records/gedfieldrowsupport.h"
#include "tests/render/recordrowstestsupport.h"
#include "tests/support/pagetext.h"

using namespace RmTest;
using namespace GedRefFlags;

namespace {

// The class attribute of every cell of every row, row by row.
QStringList rowClasses(const QStringList &tableRows)
{
    // The result has one entry per row, even for a row without cells, so its positions can be
    // compared directly with a list of expected rows.
    QStringList classes;
    for (const QString &row : tableRows) {
        // Each row is parsed as a page of its own, so the cell numbers belong to this row alone.
        PageText page(row);
        QStringList cells;
        for (int td : page.ByTag("td"))
            cells.append(page[td].Attribute("class"));
        // Cells that agree shrink to one name, so a uniform row gives "c-rd-std". A row with mixed
        // classes would give "c-rd-std,c-rd-alt" and fail the comparison.
        cells.removeDuplicates();
        classes.append(cells.join(','));
    }
    return classes;
}

// Builds a list from chosen items of a fixture. Each one is copied before it is appended, because
// the originals still belong to the loaded document.
template <class T>
TGedOwnedList<T> listOf(std::initializer_list<const T *> items)
{
    TGedOwnedList<T> list;
    for (const T *item : items)
        list.append(new T(*item), nullptr);
    return list;
}

} // namespace

// The fixtures are loaded once and then only read. Each test makes its own context, and where
// needed its own marker set and row classes, so numbering and alternation start afresh every time.
class TestRecordListRows : public QObject
{
    Q_OBJECT

    std::unique_ptr<CGedDocument> m_events;
    std::unique_ptr<CGedDocument> m_links;
    // Both record pointers lead into the documents held above and are valid only as long as those
    // are. They stay null until initTestCase has run.
    const CGedIndiRec *m_ann = nullptr;
    const CGedIndiRec *m_kim = nullptr;

private slots:
    void initTestCase()
    {
        RM_REQUIRE_ROW_OPERATIONS();
        m_events = LoadRecordFixture(QStringLiteral("events.ged"));
        m_links = LoadRecordFixture(QStringLiteral("links.ged"));
        // A failed check here makes Qt Test skip the test functions, which is why they use the
        // documents and records without testing for null.
        QVERIFY(m_events && m_links);
        // Both records have the id I1 but come from different documents. A context for m_ann
        // therefore takes m_events, and one for m_kim takes m_links.
        m_ann = Record<CGedIndiRec>(*m_events, "I1");
        m_kim = Record<CGedIndiRec>(*m_links, "I1");
        QVERIFY(m_ann && m_kim);
    }

    // Each event's own notes, citations and pictures become the marks of
    // its first row, placed under the event's title.
    void eventListMarks()
    {
        // The context holds a pointer to this set and the row builder fills it, so its entries can
        // be read only after the rows have been built.
        CGedMarkerSet markers;
        const CGedFieldRows rows = BuildIndividualEventListRows(
            m_ann->events, MakeContext(m_events.get(), kWordsHtml, 0x111, QString(), &markers));
        // The first own row takes them; AGE repeats them.
        const QStringList marked = rows.tableRows.filter("c-fj-");
        // The count comes before first() and last(), which need a list that is not empty. With
        // exactly two rows they are also sure to be different ones.
        QCOMPARE(marked.size(), 2);
        QVERIFY(marked.first().contains("Registrar"));
        QVERIFY(marked.last().contains("0d"));
        // Citations, then multimedia, then notes.
        const int citation = marked.first().indexOf("c-fj-s");
        const int multimedia = marked.first().indexOf("c-fj-m");
        const int note = marked.first().indexOf("c-fj-n");
        // indexOf() gives -1 for a class that is missing. Since citation must be positive and the
        // other two must each be larger than the one before, this line also proves that all three
        // are present.
        QVERIFY(citation > 0 && citation < multimedia && multimedia < note);
        // The context started with an empty path, so "Birth" was added by the event list on its
        // way down and "Note" by the attachment.
        QCOMPARE(JoinPathElements(markers.notes.entries.first().path, false).label, QStringLiteral("Birth,Note"));
        QCOMPARE(JoinPathElements(markers.citations.entries.first().path, false).label,
                 QStringLiteral("Birth,Citation"));
    }

    // The GEDCOM fields tab: no marks, no "See Footnote", every attachment
    // nested under its tag whatever the reference flags say.
    void gedcomFieldsTab()
    {
        // The reference flags are the same as in eventListMarks. The difference lies in the tag
        // style and in the marker set, which is left out here.
        const CGedFieldRows rows =
            BuildIndividualEventListRows(m_ann->events, MakeContext(m_events.get(), kTagsHtml, 0x111));
        const QString all = rows.tableRows.join('\n');
        QVERIFY(!all.contains("c-fj-"));
        QVERIFY(!all.contains("See Footnote"));
        // The angle brackets pin the whole text of an element, so a longer path such as
        // BIRT.NOTE.SOUR could not satisfy the check.
        QVERIFY(all.contains(">BIRT.NOTE<"));
        QVERIFY(all.contains(">BIRT.SOUR<"));
        QVERIFY(all.contains(">BIRT.OBJE<"));
    }

    // The mark comes from the caller here, not from a marker set: c00000001 is shown as [1]. As
    // AttachmentsOnly drops the association's own fields, the mark has no row to sit on and gets
    // one with the text "See Footnote".
    void seeFootnoteUnderAttachmentsOnly()
    {
        const CGedAssociation &association = m_kim->associations.at(0);
        QCOMPARE(TextRows(association.BuildFieldRows(
                     MakeContext(m_links.get(), kWords | GedRenderFlags::AttachmentsOnly, 0, "Associate"),
                     Marks({"c00000001"}))),
                 QStringList{"Associate | See Footnote [1]"});
        // Narrative output is returned in inlineItems instead of tableRows, and the association
        // makes a single item of it.
        QCOMPARE(association
                     .BuildFieldRows(MakeContext(m_links.get(), GedRenderFlags::Narrative), Marks({"c00000001"}))
                     .inlineItems.size(),
                 1);
    }

    // The pointer note gives a row here because NoteRecordLinks is set. Having no label, its one
    // cell must cover both the label and the value column, or the table would lose its alignment.
    void rowWithoutLabelSpansBothColumns()
    {
        const CGedFieldRows rows =
            m_kim->notes.at(0).BuildFieldRows(MakeContext(m_links.get(), kWordsHtml, NoteRecordLinks), CGedMarkerList());
        PageText page(rows.tableRows.first());
        const QList<int> cells = page.ByTag("td");
        QCOMPARE(cells.size(), 1);
        QCOMPARE(page[cells.first()].AttributeNumber("colspan"), 2.0);
    }

    // The same five rows serve both cases. The first link has three rows and the second two, so
    // unshared classes change once, after the third row, while shared ones change at every row.
    void alternation_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QStringList>("classes");
        QTest::newRow("unshared: one class per item")
            << false << QStringList{"c-rd-std", "c-rd-std", "c-rd-std", "c-rd-alt", "c-rd-alt"};
        QTest::newRow("shared: every row")
            << true << QStringList{"c-rd-std", "c-rd-alt", "c-rd-std", "c-rd-alt", "c-rd-std"};
    }

    void alternation()
    {
        QFETCH(bool, shared);
        QFETCH(QStringList, classes);
        // This object remembers which class is next. A new one for each data row makes the first
        // table row start with c-rd-std.
        CmnHtmlAlternatingClass alternation(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), shared);
        CGedRenderContext context = MakeContext(m_links.get(), kWordsHtml);
        context.rowClasses = &alternation;
        QCOMPARE(rowClasses(BuildChildFamilyLinkListRows(m_kim->childFamilyLinks, context).tableRows), classes);
    }

    // An event list descends by the event's title; a tag without one keeps
    // the caller's path and adds no path element.
    void eventWithoutTitle()
    {
        CGedIndiEventDetail custom;
        custom.tag = QStringLiteral("XYZ");
        custom.value = QStringLiteral("hello");
        // The note is copied from the birth event because the custom event takes a pointer from
        // new, while the original stays with the fixture.
        custom.notes.append(new CGedNoteStructure(ByTag(m_ann->events, "BIRT")->notes.at(0)), nullptr);
        CGedMarkerSet markers;
        const CGedFieldRows rows = BuildIndividualEventListRows(
            ListOf(custom), MakeContext(m_events.get(), kWords, NoteFootnotes, "Events", &markers));
        // XYZ has no title, so the row keeps the caller's "Events" as its label, and the note is
        // reduced to mark [1].
        QCOMPARE(TextRows(rows), QStringList{"Events | hello [1]"});
        // The caller's "Events" heads the row but is no part of the marker's path, and the event
        // adds nothing, which leaves "Note" alone.
        QCOMPARE(JoinPathElements(markers.notes.entries.first().path, false).label, QStringLiteral("Note"));
        // In tag style the tag is a path step even without a title, and the note's text is nested
        // below it although no reference flag is set.
        QCOMPARE(TextRows(BuildIndividualEventListRows(ListOf(custom), MakeContext(m_events.get(), kTags, 0, "INDI"))),
                 (QStringList{"INDI.XYZ | hello", "INDI.XYZ.NOTE | Born at home"}));
    }

    // A link to a record collects the record's own attachments under the
    // kind's "expand records" bit only, and only for a record that exists
    // and is of the link's kind.
    void linkedRecordAttachments_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<quint32>("refFlags");
        QTest::addColumn<int>("notes");
        QTest::addColumn<int>("citations");
        // Each case asks for footnotes of the kind its record holds, a note for OBJE and a
        // citation for NOTE. The pairs differ only in the expand bit, so that bit alone explains 1
        // against 0.
        QTest::newRow("multimedia, expanded") << "OBJE" << quint32(MultimediaRecords | NoteFootnotes) << 1 << 0;
        QTest::newRow("multimedia, not expanded") << "OBJE" << quint32(NoteFootnotes) << 0 << 0;
        QTest::newRow("note, expanded") << "NOTE" << quint32(NoteRecords | CitationFootnotes) << 0 << 1;
        QTest::newRow("note, not expanded") << "NOTE" << quint32(CitationFootnotes) << 0 << 0;
    }

    void linkedRecordAttachments()
    {
        QFETCH(QString, kind);
        QFETCH(quint32, refFlags);
        QFETCH(int, notes);
        QFETCH(int, citations);
        // The rows built below are thrown away. The test looks only at what building them leaves
        // in this set.
        CGedMarkerSet markers;
        const CGedRenderContext context = MakeContext(m_links.get(), kWordsHtml, refFlags, QString(), &markers);
        if (kind == "OBJE")
            BuildMultimediaLinkListRows(m_kim->multimediaLinks, context);
        else
            BuildNoteListRows(m_kim->notes, context);
        QCOMPARE(markers.notes.entries.size(), notes);
        QCOMPARE(markers.citations.entries.size(), citations);
    }

    // The two citations of the example: the first with two rows under a
    // label spanning them, the second with one.
    void detailRowsExample()
    {
        // These are items 2 and 3 of the fixture, yet the labels say #1 and #2, because numbers
        // follow the position in the list being rendered.
        const auto citations = listOf({&m_kim->citations.at(2), &m_kim->citations.at(3)});
        CmnHtmlAlternatingClass alternation(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"));
        CGedRenderContext context = MakeContext(m_links.get(), kWordsHtml, CitationRecordLinks);
        context.rowClasses = &alternation;
        const CmnHtmlRowBlock block = RenderSourceCitationRows(citations, context, QStringLiteral("Citation"));
        // One column for the numbered label plus the two of a field row. Each row must fill three:
        // 1 + 2 in the first, 1 + 1 beside the spanning label in the second, 1 + 2 in the third.
        QCOMPARE(block.columnCount, 3);
        QCOMPARE(block.rows,
                 (QStringList{"<td class='c-rd-std' rowspan='2'><span class='c-l'>Citation #1</span></td> "
                              "<td class='c-rd-std' colspan='2'>A description<br/>line two</td> ",
                              "<td class='c-rd-std'><span class='c-l'>Text</span></td> "
                              "<td class='c-rd-std'>Quoted text</td> ",
                              "<td class='c-rd-alt'><span class='c-l'>Citation #2</span></td> "
                              "<td class='c-rd-alt' colspan='2'>[missing record @S9@]</td> "}));
    }

    void detailRowsEdges()
    {
        // One item: no number. No row classes: no class.
        const auto one = listOf({&m_kim->notes.at(2)});
        const CGedRenderContext plain = MakeContext(m_links.get(), kWordsHtml);
        const CmnHtmlRowBlock single = RenderNoteRows(one, plain, QStringLiteral("Note"));
        QCOMPARE(single.rows.size(), 1);
        QVERIFY(single.rows.first().startsWith("<td><span class='c-l'>Note</span></td> <td colspan='2'>"));

        // An item without rows: its label alone across the three columns.
        const auto pointer = listOf({&m_kim->notes.at(0)});
        // This is the pointer note of rowWithoutLabelSpansBothColumns, but without NoteRecordLinks
        // it yields no field rows. The item still shows up through its label, while an empty list
        // below gives no row at all.
        QCOMPARE(RenderNoteRows(pointer, plain, QStringLiteral("Note")).rows,
                 QStringList{"<td colspan='3'><span class='c-l'>Note</span></td> "});
        QCOMPARE(RenderNoteRows(TGedOwnedList<CGedNoteStructure>(), plain, QStringLiteral("Note")).rows, QStringList());
    }

    void detailRowsCollect_data()
    {
        QTest::addColumn<quint32>("refFlags");
        QTest::addColumn<bool>("withMarkers");
        QTest::addColumn<int>("collected");
        QTest::newRow("note record expanded") << quint32(NoteRecords | CitationFootnotes) << true << 1;
        QTest::newRow("not expanded") << quint32(CitationFootnotes) << true << 0;
        // Here the local set is never handed over and must stay empty. What the case exercises is
        // rendering with a null marker set while the flags ask for collecting.
        QTest::newRow("no marker set") << quint32(NoteRecords | CitationFootnotes) << false << 0;
    }

    void detailRowsCollect()
    {
        QFETCH(quint32, refFlags);
        QFETCH(bool, withMarkers);
        QFETCH(int, collected);
        CGedMarkerSet markers;
        const CGedRenderContext context =
            MakeContext(m_links.get(), kWordsHtml, refFlags, QString(), withMarkers ? &markers : nullptr);
        RenderNoteRows(m_kim->notes, context, QStringLiteral("Note"));
        QCOMPARE(markers.citations.entries.size(), collected);
    }

    // An association's own note marks its first row; a name's citation its.
    void detailRowsMarks()
    {
        CGedMarkerSet markers;
        CGedRenderContext context = MakeContext(m_links.get(), kWordsHtml, NoteFootnotes | CitationFootnotes,
                                                QString(), &markers);
        const CmnHtmlRowBlock block = context.RenderAssociationRows(m_kim->associations, QStringLiteral("Associate"));
        // Three rows, of which one has marks: the footnotes belong to the row that also carries
        // the item's label and are not repeated on its further rows.
        QCOMPARE(block.rows.size(), 3);
        QCOMPARE(block.rows.filter("c-fj-").size(), 1);
        QVERIFY(block.rows.first().contains("c-fj-s"));
        QVERIFY(block.rows.first().contains("c-fj-n"));
        QVERIFY(block.rows.first().contains("Associate #1"));
    }
};

RM_TEST(TestRecordListRows);
#include "tst_recordlistrows.moc"
