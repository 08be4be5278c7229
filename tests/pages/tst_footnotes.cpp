// Footnotes: the flag words from the reference styles, the marks of a fact,
// the nested pass, the footnote block, and the three whole-file collections
// built on them.
#include "model/geddocument.h"
#include "model/gedgallery.h"
#include "model/gedindirec.h"
#include "pages/gedfieldrows.h"
#include "pages/gedfootnotes.h"
#include "pages/gedrendercontext.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"
#include "tests/support/testsupport.h"

#include <QRegularExpression>
#include <QUrl>

#include <deque>

namespace {

// The reference points into the document's own record, so the document must outlive it. The index
// follows the events as the tests write them: 0 is the BIRT and 1 the DEAT that comes after it.
const CGedIndiEventDetail &EventOf(const CGedDocument &document, const QString &id, int index = 0)
{
    return RmTest::Indi(document, id)->events.at(index);
}

// A path of one element, whose label is what a footnote can later name as the place it is attached
// to.
CGedPath PathOf(const QString &label)
{
    CGedPath path;
    AppendPathElement(path, label);
    return path;
}

// The section classes of a block in order, each with its form: "s:table",
// "n:h2" and so on.
QString SectionsOf(const QString &block)
{
    // The letter is the section's class and the element after it tells the form: a table section
    // opens with its table, a list section with its heading. Citations have the letter s here,
    // although their marks and anchors use c.
    static const QRegularExpression section(QStringLiteral("<div class='c-ft-(.)'><(table|h2|h4)"));
    QStringList found;
    for (auto it = section.globalMatch(block); it.hasNext();) {
        const auto match = it.next();
        found << match.captured(1) + QLatin1Char(':') + match.captured(2);
    }
    return found.join(QLatin1Char(' '));
}

} // namespace

// The class has no members: each test builds what it needs, often from a string in which a
// semicolon ends a GEDCOM line. The usual order is to collect attachments into a marker set, build
// the marks, run the nested pass and render the block.
class TestFootnotes : public QObject
{
    Q_OBJECT

private slots:
    // Notes' levels, with neither embedding choice; the flag words record
    // (embedding allowed, not allowed), field (allowed, not), footnote.
    void refFlags_data()
    {
        // In a word, 1 stands for a footnote and 2 for embedding. Level 2 gives 1 and level 0
        // gives 0; level 1 gives 2 where embedding is allowed. Where it is not, the record word
        // falls back on the field level: 1 in the first row, whose field level is 2, and 0 in the
        // second, whose field level is 0.
        QTest::addColumn<int>("recordLevel");
        QTest::addColumn<int>("fieldLevel");
        QTest::addColumn<int>("footnoteLevel");
        QTest::addColumn<QString>("words");
        QTest::newRow("embedded at record level") << 1 << 2 << 0 << "2 1 1 1 0";
        QTest::newRow("fields show none: the record neither") << 1 << 0 << 1 << "2 0 0 0 2";
        QTest::newRow("footnotes stay footnotes") << 2 << 0 << 2 << "1 1 0 0 1";
        QTest::newRow("embedded fields become footnotes") << 0 << 1 << 2 << "0 0 2 1 1";
        QTest::newRow("an unknown level shows nothing") << 7 << 3 << -1 << "0 0 0 0 0";
    }
    void refFlags()
    {
        QFETCH(int, recordLevel);
        QFETCH(int, fieldLevel);
        QFETCH(int, footnoteLevel);
        QFETCH(QString, words);
        CGedDocument document;
        CGedDocumentSettings settings = document.Settings();
        // The factory styles of the other kinds would add their own bits to each word, so
        // everything is zeroed before the notes' levels are set.
        for (CRefsStyles *styles :
             {&settings.noteRefsStyles, &settings.multimediaRefsStyles, &settings.citationRefsStyles}) {
            styles->kindRecordLevel = styles->kindFieldLevel = styles->kindFootnoteLevel = 0;
            styles->embedIndirectRecords = styles->embedIndirectRecordLinks = false;
        }
        settings.noteRefsStyles.kindRecordLevel = recordLevel;
        settings.noteRefsStyles.kindFieldLevel = fieldLevel;
        settings.noteRefsStyles.kindFootnoteLevel = footnoteLevel;
        // The styles were changed in a copy and take effect with this call.
        document.SetSettings(settings);
        // The words are joined into one text so that a failing row shows all five values together.
        const QStringList shown{QString::number(document.RecordLevelRefFlags(true)),
                                QString::number(document.RecordLevelRefFlags(false)),
                                QString::number(document.FieldLevelRefFlags(true)),
                                QString::number(document.FieldLevelRefFlags(false)),
                                QString::number(document.FootnoteLevelRefFlags())};
        QCOMPARE(shown.join(QLatin1Char(' ')), words);
    }

    // Each kind has its own four bits, the embedding choices included.
    void refFlagsPerKind()
    {
        // Each hexadecimal digit is one kind: notes lowest, then multimedia, then citations.
        // Within a digit 1 is a footnote, 2 embedded, 4 the link to an indirect record and 8 the
        // indirect record embedded.
        CGedDocument document;
        // The factory styles: notes embedded at record level and footnotes
        // elsewhere, multimedia not shown, citations as footnotes; the
        // embedding choices of each kind.
        QCOMPARE(document.RecordLevelRefFlags(true), 0x5CEu);
        // Where embedding is not allowed, the notes' digit goes from E (8 + 4 + 2) to D (8 + 4 +
        // 1), a footnote instead; the digits of the other kinds stay as they are.
        QCOMPARE(document.RecordLevelRefFlags(false), 0x5CDu);
        QCOMPARE(document.FieldLevelRefFlags(true), 0x5CDu);
        QCOMPARE(document.FootnoteLevelRefFlags(), 0x5CDu);
        // Level 1 adds 2 to the multimedia digit, C to E, or 1 where embedding is not allowed, C
        // to D. The citation choice on the next line adds 8 to the top digit, 5 to D. Together
        // 0x5CD becomes 0xDED or 0xDDD.
        RmTest::EditSettings(document)->multimediaRefsStyles.kindFieldLevel = 1;
        RmTest::EditSettings(document)->citationRefsStyles.embedIndirectRecords = true;
        QCOMPARE(document.FieldLevelRefFlags(true), 0xDEDu);
        QCOMPARE(document.FieldLevelRefFlags(false), 0xDDDu);
    }

    void numberStyles_data()
    {
        // Styles 0 to 4 are known; another value must fall back to decimal digits and not give an
        // empty mark.
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal") << 27 << 0 << "27";
        QTest::newRow("roman") << 14 << 1 << "xiv";
        QTest::newRow("upper roman") << 14 << 2 << "XIV";
        QTest::newRow("letters") << 2 << 3 << "b";
        QTest::newRow("upper letters") << 2 << 4 << "B";
        QTest::newRow("unknown style") << 14 << 9 << "14";
    }
    void numberStyles()
    {
        QFETCH(int, number);
        QFETCH(int, style);
        QFETCH(QString, text);
        QCOMPARE(FormatNumberInStyle(number, style), text);
    }

    // A mark: sort key with prefix, kind and padded group; the number in the
    // kind's style; a link to the current page's footnote.
    void markForms()
    {
        auto document = RmTest::DocumentOfLines(
            "0 @I1@ INDI;1 BIRT;2 NOTE a;2 SOUR @S1@;2 OBJE;3 FILE a.jpg;0 @S1@ SOUR");
        // Upper letters for multimedia alone, so the three marks come out in three styles: "i",
        // "A" and "1".
        RmTest::EditSettings(*document)->multimediaRefsStyles.footnoteNumbering = 4;
        // Marks link to the page being built, so the page id and its parameters must be set before
        // the marks are: REC with id I1 gives REC_bid_I1_ in the links.
        document->pageId = QStringLiteral("REC");
        document->pageParams = {{QStringLiteral("id"), QStringLiteral("I1")}};
        CGedMarkerSet set;
        set.idPrefix = QStringLiteral("2_");
        // The mask has one footnote bit per kind: 0x001 notes, 0x010 multimedia, 0x100 citations.
        EventOf(*document, "I1").CollectAttachments(document.get(), PathOf("Birth"), set, 0x111);
        CGedMarkerList marks = set.BuildMarkerList(document.get());
        QCOMPARE(marks.marks.size(), 3);
        // The marks come in the order of their keys, c before m before n, whatever their order in
        // the file. The key counts groups from zero while the mark shows one more, and the padding
        // keeps group 10 behind group 2 when keys are compared as text.
        QCOMPARE(marks.marks.at(0).sortKey, QStringLiteral("2_c00000000"));
        QCOMPARE(marks.marks.at(1).sortKey, QStringLiteral("2_m00000000"));
        QCOMPARE(marks.marks.at(2).sortKey, QStringLiteral("2_n00000000"));
        QCOMPARE(marks.marks.at(0).text, QStringLiteral("i"));
        QCOMPARE(marks.marks.at(1).text, QStringLiteral("A"));
        QCOMPARE(marks.marks.at(2).html,
                 QStringLiteral("<span class='c-fj-n'><a href='myp://myp/REC_bid_I1_#2_n1'>1</a></span>"));
        // A multimedia mark has a picture inside its link. The link ends in the decimal m1
        // although the mark itself reads "A".
        QCOMPARE(marks.marks.at(1).html,
                 QStringLiteral("<span class='c-fj-m'><a href='myp://myp/REC_bid_I1_#2_m1'>"
                                "<img src='qrc:/cmn/pixmaps/camera-14x11.png' width='14' height='11' border='0' alt=''/>"
                                "A</a></span>"));
        // Nothing new: no marks.
        QVERIFY(set.BuildMarkerList(document.get()).IsEmpty());
    }

    // Each kind's view of an entry: its mark's link and text, the number
    // its footnote starts with, and the rows of the structure it holds.
    void entryViews_data()
    {
        // The test looks at the second footnote of each kind in upper roman numbers, hence "II" in
        // each row; the multimedia link has its picture in front.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("linkText");
        QTest::newRow("multimedia") << "m"
                                    << "<img src='qrc:/cmn/pixmaps/camera-14x11.png' width='14' height='11' "
                                       "border='0' alt=''/>II";
        QTest::newRow("note") << "n" << "II";
        QTest::newRow("citation") << "c" << "II";
    }
    void entryViews()
    {
        QFETCH(QString, kind);
        QFETCH(QString, linkText);
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 BIRT;2 NOTE a;2 NOTE b<c;2 SOUR @S1@;2 SOUR @S2@;"
                                                "3 PAGE 9;2 OBJE;3 FILE a.jpg;2 OBJE;3 FILE b.jpg;0 @S1@ SOUR;"
                                                "0 @S2@ SOUR");
        CGedDocumentSettings settings = document->Settings();
        // With roman marks the number in the text ("II") cannot be mistaken for the number in the
        // anchor ("2").
        for (CRefsStyles *styles :
             {&settings.noteRefsStyles, &settings.multimediaRefsStyles, &settings.citationRefsStyles})
            styles->footnoteNumbering = 2;
        document->SetSettings(settings);
        document->pageId = QStringLiteral("REC");
        // The extra tab parameter shows that a mark's link keeps the whole address of the current
        // page and not the record's id alone.
        document->pageParams = {{QStringLiteral("id"), QStringLiteral("I1")}, {QStringLiteral("tab"), QStringLiteral("events")}};
        CGedMarkerSet set;
        set.idPrefix = QStringLiteral("p");
        EventOf(*document, "I1").CollectAttachments(document.get(), PathOf("Birth"), set, 0x111);
        const CGedReferenceList &list = kind == QLatin1String("m")   ? set.multimedia
                                        : kind == QLatin1String("n") ? set.notes
                                                                     : set.citations;
        QCOMPARE(list.groups.size(), 2);
        // A group holds indexes into the list's entries, one group per footnote. The first entry
        // of the second group stands for footnote 2.
        const CGedReferenceEntry &entry = list.entries.at(list.groups.at(1).first());
        CGedRenderContext context;
        context.document = document.get();
        context.flags = 0x4;
        QString link, text, number;
        CGedFieldRows rows, ownRows;
        // The list an entry came from decides the type of its structure, so the casts in these
        // branches hold only as long as the kind chosen here matches the list chosen above. The
        // view and the structure get the same context and an empty marker list, which makes their
        // rows comparable.
        if (kind == QLatin1String("m")) {
            const CGedMultimediaFootnoteEntry view(entry);
            link = view.MarkLink(document.get(), set.idPrefix);
            text = view.MarkLinkText(document.get());
            number = view.FootnoteNumberText(document.get());
            rows = view.BuildFieldRows(context, CGedMarkerList());
            ownRows = static_cast<const CGedMultimediaLink *>(entry.structure)->BuildFieldRows(context, CGedMarkerList());
            QCOMPARE(&view.Link(), entry.structure);
        } else if (kind == QLatin1String("n")) {
            const CGedNoteFootnoteEntry view(entry);
            link = view.MarkLink(document.get(), set.idPrefix);
            text = view.MarkLinkText(document.get());
            number = view.FootnoteNumberText(document.get());
            rows = view.BuildFieldRows(context, CGedMarkerList());
            ownRows = static_cast<const CGedNoteStructure *>(entry.structure)->BuildFieldRows(context, CGedMarkerList());
            QCOMPARE(&view.Note(), entry.structure);
        } else {
            const CGedCitationFootnoteEntry view(entry);
            link = view.MarkLink(document.get(), set.idPrefix);
            text = view.MarkLinkText(document.get());
            number = view.FootnoteNumberText(document.get());
            rows = view.BuildFieldRows(context, CGedMarkerList());
            ownRows = static_cast<const CGedSourceCitation *>(entry.structure)->BuildFieldRows(context, CGedMarkerList());
            QCOMPARE(&view.Citation(), entry.structure);
        }
        QCOMPARE(text, linkText);
        // The current page with its other parameters, the anchor with the
        // prefix, the kind and the decimal number.
        QCOMPARE(link, QStringLiteral("<a href='myp://myp/REC_bid_I1_tab_events_#p%1%2'>%3</a>").arg(kind, "2", linkText));
        QCOMPARE(number, QStringLiteral("II."));
        // Checked first, because two empty lists of rows would also be equal.
        QVERIFY(!rows.inlineItems.isEmpty());
        QCOMPARE(rows.inlineItems, ownRows.inlineItems);
        // The marks of the block are the same links in their kind's span.
        const QString block = set.RenderFootnotes(document.get(), 4, 0x111);
        // The anchor in the block has to match the fragment of the mark's link, prefix included:
        // p, the kind's letter, 2.
        QVERIFY2(block.contains(QStringLiteral("<span id='p%1%2'>II.</span>").arg(kind, "2")), qPrintable(block));
    }

    void disabledSetGivesNoMarks()
    {
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 BIRT;2 NOTE a");
        CGedMarkerSet set;
        // The note is collected while the set is still enabled, so there is something to mark;
        // turning the set off must hold the marks back all the same.
        EventOf(*document, "I1").CollectAttachments(document.get(), CGedPath(), set, 0x1);
        set.enabled = false;
        QVERIFY(set.BuildMarkerList(document.get()).IsEmpty());
    }

    // The same citation on two facts is one footnote; twice on one fact it
    // is one mark.
    void identicalCitationsShareANumber()
    {
        // The birth cites S1 page 4, then S2, then S1 page 4 again; the death cites S1 page 4.
        // That makes two different citations.
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 BIRT;2 SOUR @S1@;3 PAGE 4;2 SOUR @S2@;2 SOUR @S1@;"
                                                "3 PAGE 4;1 DEAT;2 SOUR @S1@;3 PAGE 4;0 @S1@ SOUR;0 @S2@ SOUR");
        CGedMarkerSet set;
        EventOf(*document, "I1", 0).CollectAttachments(document.get(), PathOf("Birth"), set, 0x100);
        // The marks are taken after each event, because a call gives marks for what was collected
        // since the call before. Collecting both events first would run their marks together.
        CGedMarkerList birth = set.BuildMarkerList(document.get());
        EventOf(*document, "I1", 1).CollectAttachments(document.get(), PathOf("Death"), set, 0x100);
        CGedMarkerList death = set.BuildMarkerList(document.get());
        QCOMPARE(birth.ToText(), QStringLiteral("i, ii"));
        // The death's citation was numbered with the birth, so it takes the old number, yet it is
        // new on this fact and still gets its mark.
        QCOMPARE(death.ToText(), QStringLiteral("i"));
        QCOMPARE(set.citations.groups.size(), 2);
    }

    // Letters for the title, decimal digits for the anchor.
    void twentySeventhFootnoteInLetters()
    {
        CGedDocument document;
        RmTest::EditSettings(document)->noteRefsStyles.footnoteNumbering = 3;
        document.pageId = QStringLiteral("ALLNOTESTRUCTURES");
        // The set keeps pointers to the notes. A deque leaves its elements in place when it grows
        // at the end; a vector could move them and leave the pointers dangling.
        std::deque<CGedNoteStructure> notes;
        CGedMarkerSet set;
        for (int i = 0; i < 27; ++i) {
            notes.emplace_back();
            // Each note needs a text of its own, since identical attachments would share one
            // footnote and there would be fewer than 27.
            notes.back().lines = QStringList{QString::number(i)};
            set.notes.AddNoteStructure(PathOf("Note"), &notes.back());
        }
        const CGedMarkerList marks = set.BuildMarkerList(&document);
        QCOMPARE(marks.marks.size(), 27);
        // 27 is the first number past the alphabet. The expected letters come from the conversion
        // function, and the next check makes sure that they are not simply the digits.
        QCOMPARE(marks.marks.last().text, CmnNumberToLetters(27));
        QVERIFY(marks.marks.last().text != QLatin1String("27"));
        // The anchor stays decimal in the mark and in the block alike, otherwise the link would
        // lead nowhere.
        QVERIFY(marks.marks.last().html.contains(QLatin1String("#n27'")));
        const QString block = set.RenderFootnotes(&document, 4, 0);
        QVERIFY(block.contains(QStringLiteral("<span id='n27'>%1.</span>").arg(CmnNumberToLetters(27))));
    }

    // A note on a citation: numbered by the nested pass, its mark in the
    // citation's footnote, the note itself among the notes.
    void noteOnACitationIsNested()
    {
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 BIRT;2 SOUR @S1@;3 NOTE on the page;0 @S1@ SOUR");
        document->pageId = QStringLiteral("REC");
        CGedMarkerSet set;
        // Collecting from the event takes the citation but not the note under it, so the set has
        // no notes until the nested pass.
        EventOf(*document, "I1").CollectAttachments(document.get(), PathOf("Birth"), set, 0x100);
        set.BuildMarkerList(document.get());
        QCOMPARE(set.notes.groups.size(), 0);
        // The mask has both the notes' bit and the citations' bit, since it decides which kinds
        // the nested pass may add.
        set.CollectNestedAttachments(document.get(), 4, 0x101);
        QVERIFY(set.nestedCollected);
        QCOMPARE(set.notes.groups.size(), 1);
        // The options include 0x40, which makes a list footnote name the places it is attached to.
        // Notes come before citations in the block, although the citation was collected first.
        const QString block = set.RenderFootnotes(document.get(), 0x44, 0x101);
        QCOMPARE(SectionsOf(block), QStringLiteral("n:h2 s:h2"));
        // The page has no parameters here, so the link is the bare page id and the anchor.
        QVERIFY2(block.contains(QLatin1String("<span id='c1'>i.</span> See Footnote"
                                              "<sup><span class='c-fj-n'><a href='myp://myp/REC#n1'>1</a></span></sup>")),
                 qPrintable(block));
        // Met twice (the nested pass, then the block), attached once.
        QVERIFY2(block.contains(QLatin1String("<span id='n1'>1.</span> on the page; "
                                              "<span class='c-l'>Attached To</span> Citation</p>")),
                 qPrintable(block));
        QCOMPARE(set.notes.entries.size(), 1);
    }

    // The pass runs until nothing new comes: a note record's citation, that
    // citation's note.
    void nestedPassRunsToTheEnd()
    {
        // A chain of three: the person's note record N1, the citation of S1 in it, and the note on
        // that citation. A single round would stop at the citation; running to the end gives one
        // citation and two notes.
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 NOTE @N1@;0 @N1@ NOTE text;1 SOUR @S1@;2 NOTE deep;"
                                                "0 @S1@ SOUR");
        CGedMarkerSet set;
        RmTest::Indi(*document, "I1")->CollectAttachments(CGedPath(), set, 0x1);
        // 0x109 is 0x101, footnotes for notes and citations, plus 8 in the notes' digit, which
        // lets the pass go into the note record.
        set.CollectNestedAttachments(document.get(), 4, 0x109);
        QCOMPARE(set.citations.groups.size(), 1);
        QCOMPARE(set.notes.groups.size(), 2);
        // Without the record bit the note record's citation stays out.
        CGedMarkerSet flat;
        // The same walk into a fresh set, so nothing found by the first pass can count here.
        RmTest::Indi(*document, "I1")->CollectAttachments(CGedPath(), flat, 0x1);
        flat.CollectNestedAttachments(document.get(), 4, 0x101);
        QCOMPARE(flat.citations.groups.size(), 0);
    }

    // The sections: tables first, then lists, each pass multimedia, notes,
    // citations; kinds without groups left out.
    void blockOrder_data()
    {
        QTest::addColumn<uint>("options");
        QTest::addColumn<QString>("sections");
        // 0x2000 turns the notes into a table and 0x4000 the citations; a kind shown as a table
        // moves ahead of the lists. 0x8000 makes the list headings h4 instead of h2, so 0xA044 is
        // a notes table with small headings.
        QTest::newRow("record page") << 4u << "m:h2 n:h2 s:h2";
        QTest::newRow("citations tab") << 0x4044u << "s:table m:h2 n:h2";
        QTest::newRow("notes tab, small headings") << 0xA044u << "n:table m:h4 s:h4";
    }
    void blockOrder()
    {
        QFETCH(uint, options);
        QFETCH(QString, sections);
        auto document = RmTest::DocumentOfLines(
            "0 @I1@ INDI;1 BIRT;2 NOTE a;2 SOUR @S1@;2 OBJE;3 FILE a.jpg;0 @S1@ SOUR");
        CGedMarkerSet set;
        EventOf(*document, "I1").CollectAttachments(document.get(), PathOf("Birth"), set, 0x111);
        set.BuildMarkerList(document.get());
        // A mask of 0 collects no further kind, so the sections come from the event's own
        // attachments.
        set.CollectNestedAttachments(document.get(), options, 0);
        QCOMPARE(SectionsOf(set.RenderFootnotes(document.get(), options, 0)), sections);
        // A set with nothing in it gives an empty text, not an empty wrapper, whichever form the
        // options ask for.
        CGedMarkerSet empty;
        QCOMPARE(empty.RenderFootnotes(document.get(), options, 0), QString());
    }

    // Table rows alternate from the standard class; list entries are
    // separated by line breaks; counts follow labels met more than once.
    void blockRows()
    {
        auto document = RmTest::DocumentOfLines(
            "0 @I1@ INDI;1 BIRT;2 NOTE @N1@;2 NOTE @N1@;2 NOTE b;1 DEAT;2 NOTE @N1@;0 @N1@ NOTE x");
        CGedMarkerSet set;
        // The walk takes in the whole person: N1 twice at the birth and once at the death, and the
        // note b once. That is two footnotes, the first with the birth counted twice: "Birth (2);
        // Death".
        RmTest::Indi(*document, "I1")->WalkStructures(CGedPath(), set);
        // A link to the note record, so its footnote shows something.
        const QString table = set.RenderFootnotes(document.get(), 0x2044, 0x4);
        QVERIFY2(table.contains(QLatin1String(
                     "<tr><td class='c-rd-std'><span id='n1'>1.</span></td> <td class='c-rd-std'>"
                     "[<a href='myp://myp/REC_bid_N1_'>Note Record</a>]; <span class='c-l'>Attached To</span> "
                     "Birth (2); Death</td> </tr> <tr><td class='c-rd-alt'><span id='n2'>2.</span></td>")),
                 qPrintable(table));
        // The same set is rendered a second time, as a list, and must keep its numbers. Without
        // 0x40 in the options the places are left out, so the line break follows the link
        // directly.
        const QString list = set.RenderFootnotes(document.get(), 0x4, 0x4);
        QVERIFY2(list.contains(QLatin1String("<h2>Notes</h2> <p><span id='n1'>1.</span> "
                                             "[<a href='myp://myp/REC_bid_N1_'>Note Record</a>]<br/>"
                                             "<span id='n2'>2.</span> ")),
                 qPrintable(list));
    }

    // Equal labels are merged and their counts added, a label starting at 1: Death once and Death
    // twice give "Death (3)". The result is in label order, not in the order of adding, and shows
    // a label's HTML where it has one.
    void attachedToLabels()
    {
        CGedPath labels;
        AppendPathElement(labels, QStringLiteral("Death"));
        AppendPathElement(labels, QStringLiteral("Birth"), QString(), QStringLiteral("<b>Birth</b>"));
        AppendPathElement(labels, QStringLiteral("Death"));
        labels[2].count = 2;
        AppendPathElement(labels, QStringLiteral("Empty"), QStringLiteral("x"), QStringLiteral("<i></i>"));
        // An element without HTML is left out along with its separator, even though its plain
        // label is still set.
        labels[3].html.clear();
        QCOMPARE(HtmlAttachedToList(labels), QStringLiteral("<b>Birth</b>; Death (3)"));
        QCOMPARE(HtmlAttachedToList(CGedPath()), QString());
    }

    // A record's own set is walked once and kept until the reset.
    void recordMarkersOnce()
    {
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 NOTE a;1 BIRT;2 NOTE b");
        CGedIndiRec *person = RmTest::Indi(*document, "I1");
        // The person keeps this set, and the call returns a reference to it and not a copy. The
        // walk covers the note on the person and the one on the birth, hence two entries.
        CGedMarkerSet &set = person->AttachmentMarkers();
        QCOMPARE(set.notes.entries.size(), 2);
        // The prefix serves as a marker: a set built anew would have lost it.
        set.idPrefix = QStringLiteral("kept");
        QCOMPARE(person->AttachmentMarkers().idPrefix, QStringLiteral("kept"));
        document->ResetDerivedData();
        // After the reset the set is asked for again and not read through the reference taken
        // before, which need not point to the new one.
        QCOMPARE(person->AttachmentMarkers().idPrefix, QString());
        QCOMPARE(person->AttachmentMarkers().notes.entries.size(), 2);
    }

    // ---- Whole-file collections ---------------------------------------------

    void fileWithoutNotes()
    {
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 SOUR @S1@;0 @S1@ SOUR");
        // A file with nothing to list still gets the page's container, with an empty body and a
        // count of 0.
        QCOMPARE(document->AllNoteStructuresBody(), QStringLiteral("<div id='i-allnotes'></div> "));
        QCOMPARE(document->notesPage.count, 0);
        // This call fills the collection's page data without returning the body; the count can be
        // read from there afterwards.
        document->BuildAllSourceCitations();
        QCOMPARE(document->citationsPage.count, 1);
    }

    // One attachment at three places: one entry naming the three.
    void oneAttachmentThreePlaces()
    {
        // The note record is used on Ann, on Ann's birth and on Bob.
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 NAME Ann /Lee/;1 NOTE @N1@;1 BIRT;2 NOTE @N1@;"
                                                "0 @I2@ INDI;1 NAME Bob /Lee/;1 NOTE @N1@;0 @N1@ NOTE shared");
        const QString body = document->AllNoteStructuresBody();
        QCOMPARE(document->notesPage.count, 1);
        // One table row for the note, however many places use it; the places are named inside the
        // row. A place below the record adds its label after the person's link, as in "Ann LEE,
        // Birth".
        QCOMPARE(body.count(QLatin1String("<tr>")), 1);
        QVERIFY2(body.contains(QLatin1String(
                     "<span class='c-l'>Attached To</span> <a href='myp://myp/REC_bid_I1_'>Ann LEE</a>; "
                     "<a href='myp://myp/REC_bid_I1_'>Ann LEE</a>, Birth; <a href='myp://myp/REC_bid_I2_'>Bob LEE</a>"
                     "</td>")),
                 qPrintable(body));
    }

    // Nested attachments of another kind follow the table as a list.
    void citationsCollectionNestsNotes()
    {
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 SOUR @S1@;2 NOTE on it;0 @S1@ SOUR");
        const QString body = document->AllSourceCitationsBody();
        // The note on the citation is shown in a section of its own under the table, so it adds
        // neither a table row nor to the count of citations.
        QCOMPARE(SectionsOf(body), QStringLiteral("s:table n:h2"));
        QCOMPARE(body.count(QLatin1String("<tr>")), 1);
        QCOMPARE(document->citationsPage.count, 1);
        // The note is no citation: its own collection has it in the table.
        QCOMPARE(SectionsOf(document->AllNoteStructuresBody()), QStringLiteral("n:table"));
    }

    // Built once until the reset; the multimedia build makes the gallery.
    void builtOnceUntilReset()
    {
        // Two links but one picture: both count as multimedia, while the gallery takes the jpg and
        // not the wav.
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 OBJE;2 FILE a.jpg;1 OBJE;2 FILE b.wav");
        // Building a collection sets a page request of its own for its links. The id set here lets
        // the test see that the earlier request is put back.
        document->pageId = QStringLiteral("index");
        // The title has markup characters in it, so the heading shows whether it is escaped.
        const QString first = document->RenderAllMultimediaLinksPage(QStringLiteral("All <Media>"));
        QVERIFY(first.contains(QLatin1String("<h1>All &lt;Media&gt;</h1>")));
        QCOMPARE(document->multimediaPage.count, 2);
        // Kept as a bare address for comparison: a second request must neither rebuild the body
        // nor replace the gallery.
        const CGedGallery *gallery = document->gallery.get();
        QCOMPARE(gallery->Size(), 1);
        QCOMPARE(gallery->Items().first().number, 0);
        // Overwriting the stored body makes a rebuild visible, because a rebuild would not give
        // this text.
        document->multimediaPage.body = QStringLiteral("cached");
        QCOMPARE(document->AllMultimediaLinksBody(), QStringLiteral("cached"));
        QCOMPARE(document->gallery.get(), gallery);
        // The page request is the caller's again.
        QCOMPARE(document->pageId, QStringLiteral("index"));

        // The number style is changed along with the reset, so the next body has to come from the
        // current settings and show "1.".
        RmTest::EditSettings(*document)->multimediaRefsStyles.footnoteNumbering = 0;
        document->ResetDerivedData();
        // The reset leaves an empty gallery behind, not a null pointer; building the multimedia
        // collection again is what fills it.
        QVERIFY(document->gallery->IsEmpty());
        QVERIFY(document->AllMultimediaLinksBody().contains(QLatin1String("<span id='m1'>1.</span>")));
        QCOMPARE(document->gallery->Size(), 1);
    }

    // Marks in a collection lead to the collection, whichever page asked
    // for it first.
    void marksLeadToTheirCollection()
    {
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 SOUR @S1@;2 NOTE on it;0 @S1@ SOUR");
        // Rendering another page first means that, if the collection is built for that page, its
        // links are made during a request for a different address.
        RmTest::RenderPath(*document, QStringLiteral("/index"));
        // The note on the citation is what puts a mark on this page: it is numbered by the nested
        // pass and its link must name the collection's own path.
        const QString page = RmTest::RenderPath(*document, QStringLiteral("/ALLSOURCECITATIONS"));
        QVERIFY2(page.contains(QLatin1String("<a href='myp://myp/ALLSOURCECITATIONS#n1'>1</a>")), qPrintable(page));
    }

    // Every mark's link names an anchor of the page it is on.
    void everyMarkLands_data()
    {
        // The second column says that marks are expected at all; without it a fixture that
        // produced none would pass unnoticed.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("hasMarks");
        QTest::newRow("pages fixture") << "core.ged" << true;
        QTest::newRow("hostile file") << "hostile.ged" << true;
    }
    void everyMarkLands()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, hasMarks);
        auto document = RmTest::LoadPageFixture(fixture);
        QVERIFY(document);
        int marks = 0;
        // Each page that can be reached is rendered and its ids gathered, then each mark on it is
        // followed to its target.
        for (const QString &path : RmTest::CrawlPaths(*document)) {
            const QString page = RmTest::RenderPath(*document, path);
            const QStringList ids = RmTest::AttributeValues(page, QStringLiteral("id"));
            // The dot stands for the kind's letter, so marks of notes, multimedia and citations
            // are all found.
            static const QRegularExpression mark(QStringLiteral("<span class='c-fj-.'><a href='([^']*)'"));
            for (auto it = mark.globalMatch(page); it.hasNext();) {
                const QUrl target(it.next().captured(1));
                ++marks;
                // The link must lead to the page it stands on. An anchor of the same name on
                // another page would not do.
                QCOMPARE(RmTest::ReplyPathOf(target.toString()), path);
                // The fragment is decoded before the lookup, because a link may percent-encode
                // characters that the id attribute holds as they are.
                QVERIFY2(ids.contains(target.fragment(QUrl::FullyDecoded)), qPrintable(path + target.toString()));
            }
        }
        QCOMPARE(marks > 0, hasMarks);
    }
};

RM_TEST(TestFootnotes);
#include "tst_footnotes.moc"
