// The render context's row operations: one value, one caption and the
// fact's marks give one row whose shape the flags choose.
#include "foundation/cmnhtmltable.h"
#include "model/gedreferencelist.h"
#include "pages/gedfieldrows.h"
#include "pages/gedrendercontext.h"
#include "tests/support/testsupport.h"

namespace {

// The marks of a fact with one mark "2", or none.
CGedMarkerList MarksOf(bool withMark)
{
    CGedMarkerList marks;
    // The three strings are the sort key, the plain mark and its HTML form. Text rows print the
    // second as "[2]", and HTML rows wrap the third in a sup element.
    if (withMark)
        marks.Append(QStringLiteral("c00000001"), QStringLiteral("2"), QStringLiteral("<span class='c-fj-s'>2</span>"));
    return marks;
}

// Every list of the rows: "L:" text rows, "C:" captions, "T:" table rows,
// "I:" inline items, each joined with "|"; empty lists left out.
QString Shown(const CGedFieldRows &rows)
{
    QStringList parts;
    // A list holding one empty string is not an empty list, so it shows as a bare prefix such as
    // "C:" or "I:". The tables use this to tell an empty caption that was added from no caption at
    // all.
    const auto add = [&parts](const char *name, const QStringList &list) {
        if (!list.isEmpty())
            parts << QLatin1String(name) + list.join(QLatin1Char('|'));
    };
    add("L:", rows.lines);
    add("C:", rows.labels);
    add("T:", rows.tableRows);
    add("I:", rows.inlineItems);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// The context tests set a few fields of a new context, call one operation and compare the filled
// rows, mostly through Shown(). In the flags, 0x4 asks for HTML instead of text, 0x10 for two
// columns, 0x20 for a path of tags and 0x8 for a labelled footnote row. 0x2 asks for separators in
// text and 0x80 joins value lines with blanks. No document is needed. The last three tests cover
// merging rows and handling marks without a context.
class TestRenderContext : public QObject
{
    Q_OBJECT

private slots:
    void fieldRow_data()
    {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("rows");

        // In a one-column text row the path and label are joined with a comma, put in upper case
        // and closed with a colon. The two-column rows below keep the caption's own case and have
        // no colon.
        QTest::newRow("text row with marks") << 0u << "Birth" << "" << "Place" << "Leeds" << "" << true
                                             << "L:BIRTH, PLACE: Leeds [2]";
        QTest::newRow("text row, no caption") << 0u << "" << "" << "" << "v" << "" << false << "L:v";
        QTest::newRow("marks without value") << 0u << "" << "" << "" << "" << "" << true << "L:[2]";
        // With 0x20 the parts are joined by a dot instead, so "BIRT" and "DATE" become
        // "BIRT.DATE".
        QTest::newRow("tag path") << 0x20u << "BIRT" << "" << "DATE" << "1900" << "" << false << "L:BIRT.DATE: 1900";
        QTest::newRow("tag path, no label") << 0x20u << "BIRT" << "" << "" << "1900" << "" << false
                                            << "L:BIRT: 1900";
        QTest::newRow("suffix without path") << 0x10u << "" << "(2)" << "Name" << "x" << "" << false
                                             << "L:x C:Name (2)";
        // The suffix needs a path or label to follow. Without one the caption is empty, but it is
        // still added to the labels, so that lines and labels keep the same length and entry n of
        // one belongs to entry n of the other.
        QTest::newRow("suffix alone makes no caption") << 0x10u << "" << "(2)" << "" << "x" << "" << false
                                                       << "L:x C:";
        QTest::newRow("two columns, text") << 0x10u << "Birth" << "" << "Place" << "Leeds" << "" << true
                                           << "L:Leeds [2] C:Birth, Place";
        // 0x14 is 0x10 plus 0x4, which gives one string with both cells instead of entries in two
        // lists. The plain value is escaped, so "L<eeds" becomes "L&lt;eeds".
        QTest::newRow("table row") << 0x14u << "Birth" << "" << "Place" << "L<eeds" << "" << true
                                   << "T:<td><span class='c-l'>Birth, Place</span></td> <td>L&lt;eeds<sup><span class='c-fj-s'>2</span></sup></td> ";
        // Without a caption the value's cell spans both columns, which keeps the row as wide as
        // its neighbours.
        QTest::newRow("table row without caption")
            << 0x14u << "" << "" << "" << "x" << "" << false << "T:<td colspan='2'>x</td> ";
        // HTML that the caller gives replaces the plain value and goes in unescaped, so any
        // escaping has to be done beforehand.
        QTest::newRow("HTML value given") << 0x14u << "" << "" << "" << "x" << "<b>x</b>" << false
                                          << "T:<td colspan='2'><b>x</b></td> ";
        QTest::newRow("inline item") << 0x4u << "" << "" << "Place" << "Leeds" << "" << true
                                     << "I:<span class='c-l'>Place</span> Leeds<sup><span class='c-fj-s'>2</span></sup>";
        // An item is added even when there is nothing to show. JoinInline() treats an empty item
        // as the border between groups, as separator() demonstrates.
        QTest::newRow("inline item, nothing at all") << 0x4u << "" << "" << "" << "" << "" << false << "I:";
        // 0x10224 is 0x10000, 0x200, 0x20 and 0x4 together. The last two shape this row, and the
        // other bits must not disturb them.
        QTest::newRow("tag path keeps other bits") << 0x10224u << "NAME" << "" << "GIVN" << "Ann" << "" << false
                                                   << "I:<span class='c-l'>NAME.GIVN</span> Ann";
    }
    void fieldRow()
    {
        QFETCH(uint, flags);
        QFETCH(QString, path);
        QFETCH(QString, suffix);
        QFETCH(QString, label);
        QFETCH(QString, plain);
        QFETCH(QString, html);
        QFETCH(bool, marked);
        QFETCH(QString, rows);
        CGedRenderContext context;
        context.flags = flags;
        context.path = path;
        context.captionSuffix = suffix;
        CGedFieldRows out;
        context.AddFieldRow(out, label, plain, html, MarksOf(marked));
        QCOMPARE(Shown(out), rows);
    }

    // Table rows take the next class of the context's alternation, both
    // cells the same one.
    void rowClassesAlternate()
    {
        CmnHtmlAlternatingClass classes(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"));
        CGedRenderContext context;
        context.flags = 0x14;
        // The context holds a pointer, so the alternation has to outlive it. Its state moves on
        // with the rows added through it.
        context.rowClasses = &classes;
        CGedFieldRows out;
        context.AddFieldRow(out, QStringLiteral("A"), QStringLiteral("1"), QString(), MarksOf(false));
        context.AddFieldRow(out, QString(), QStringLiteral("2"), QString(), MarksOf(false));
        // The class advances once per row. If it advanced per cell, the second cell of the first
        // row would already carry "c-rd-alt".
        QCOMPARE(out.tableRows,
                 (QStringList{"<td class='c-rd-std'><span class='c-l'>A</span></td> <td class='c-rd-std'>1</td> ",
                              "<td class='c-rd-alt' colspan='2'>2</td> "}));
    }

    void textRow_data()
    {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("rows");
        QTest::newRow("text") << 0u << true << "L:a<b [2]";
        QTest::newRow("HTML") << 0x4u << true << "I:a&lt;b<sup><span class='c-fj-s'>2</span></sup>";
        // The two-column bit has no effect on a text row: the value stays an inline item, not a
        // table cell.
        QTest::newRow("HTML, two columns: still inline") << 0x14u << false << "I:a&lt;b";
    }
    void textRow()
    {
        QFETCH(uint, flags);
        QFETCH(bool, marked);
        QFETCH(QString, rows);
        CGedRenderContext context;
        context.flags = flags;
        // A path is set to show that a text row leaves it out; no expected string contains
        // "Birth".
        context.path = QStringLiteral("Birth");
        CGedFieldRows out;
        context.AddTextRow(out, QStringLiteral("a<b"), QString(), MarksOf(marked));
        QCOMPARE(Shown(out), rows);
    }

    void seeFootnote_data()
    {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("rows");
        QTest::newRow("no marks, no row") << 0x1Cu << false << "";
        // 0x1C is 0x14 plus 0x8. The extra bit puts the text under the path as a captioned row,
        // while 0x14 alone gives an inline item without the path.
        QTest::newRow("labelled: a field row under the path")
            << 0x1Cu << true << "T:<td><span class='c-l'>Birth</span></td> <td>See Footnote<sup><span class='c-fj-s'>2</span></sup></td> ";
        QTest::newRow("unlabelled: a text row") << 0x14u << true << "I:See Footnote<sup><span class='c-fj-s'>2</span></sup>";
        QTest::newRow("text") << 0u << true << "L:See Footnote [2]";
    }
    void seeFootnote()
    {
        QFETCH(uint, flags);
        QFETCH(bool, marked);
        QFETCH(QString, rows);
        CGedRenderContext context;
        context.flags = flags;
        context.path = QStringLiteral("Birth");
        CGedFieldRows out;
        context.AddCitationFootnoteRow(out, MarksOf(marked));
        QCOMPARE(Shown(out), rows);
    }

    void separator_data()
    {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("items");
        // 0x16 contains 0x2 and 0x4, which add a separator when alone, but 0x10 overrules both. An
        // entry in the lines with no partner in the labels would shift the captions that follow.
        QTest::newRow("two columns keep the lists parallel") << 0x16u << 0 << 0;
        QTest::newRow("text") << 0x2u << 1 << 0;
        QTest::newRow("HTML items") << 0x4u << 0 << 1;
        QTest::newRow("neither") << 0u << 0 << 0;
    }
    void separator()
    {
        QFETCH(uint, flags);
        QFETCH(int, lines);
        QFETCH(int, items);
        CGedRenderContext context;
        context.flags = flags;
        CGedFieldRows out;
        context.AddSeparatorRow(out);
        QCOMPARE(out.lines.size(), lines);
        QCOMPARE(out.labels.size(), 0);
        QCOMPARE(out.inlineItems.size(), items);
        if (items > 0) {
            // The empty item is the border between two groups.
            out.inlineItems.prepend(QStringLiteral("a"));
            out.inlineItems.append(QStringLiteral("b"));
            // The items are now "a", an empty one and "b". The empty item is replaced by the
            // second argument, and the "; " is not used around it, so the result is "a<br/>b".
            QCOMPARE(out.JoinInline(QStringLiteral("; "), QStringLiteral("<br/>")), QStringLiteral("a<br/>b"));
        }
    }

    void descend_data()
    {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("newPath");
        QTest::addColumn<QString>("elements");
        // Label and element extend two different things: the label goes to the path string, the
        // element to the list of path elements. Either can be empty, and then its part stays as it
        // was.
        QTest::newRow("nothing to add") << 0u << "Birth" << "" << "" << "Birth" << "Event";
        QTest::newRow("first label") << 0u << "" << "Birth" << "Birth" << "Birth" << "Event>Birth";
        QTest::newRow("words") << 0u << "Birth" << "Place" << "Place" << "Birth, Place" << "Event>Place";
        // The path can use tags while the element keeps words, since the two texts are passed
        // separately.
        QTest::newRow("tags, element in words") << 0x20u << "BIRT" << "PLAC" << "Place" << "BIRT.PLAC"
                                                << "Event>Place";
        QTest::newRow("label without element") << 0u << "Birth" << "Date" << "" << "Birth, Date" << "Event";
    }
    void descend()
    {
        QFETCH(uint, flags);
        QFETCH(QString, path);
        QFETCH(QString, label);
        QFETCH(QString, element);
        QFETCH(QString, newPath);
        QFETCH(QString, elements);
        CGedMarkerSet markers;
        CGedRenderContext context;
        context.flags = flags;
        context.refFlags = 0x101;
        context.path = path;
        context.markers = &markers;
        // Starting with one element lets the test see both that the child adds to the list and
        // that the parent's list still has size 1.
        AppendPathElement(context.pathElements, QStringLiteral("Event"));
        const CGedRenderContext child = context.Descend(label, element);
        QCOMPARE(child.path, newPath);
        QStringList labels;
        // An element whose text differs from its label would get a "?", which no expected string
        // has, so this also checks that both are set alike.
        for (const CGedPathElement &item : child.pathElements)
            labels << item.label + (item.text == item.label ? QString() : QStringLiteral("?"));
        QCOMPARE(labels.join(QLatin1Char('>')), elements);
        QCOMPARE(child.flags, flags);
        QCOMPARE(child.refFlags, 0x101u);
        QCOMPARE(child.markers, &markers);
        // The parent is left as it was.
        QCOMPARE(context.path, path);
        QCOMPARE(context.pathElements.size(), 1);
    }

    void valueLines_data()
    {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("period");
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("formatted");
        // One line with blanks around it, one empty and one plain: the results show that lines are
        // trimmed and empty ones dropped before joining.
        const QStringList aEmptyB{" a ", "", "b"};
        QTest::newRow("line breaks") << 0x10u << aEmptyB << false << "a\nb" << "a\nb";
        QTest::newRow("two blanks") << 0x90u << aEmptyB << false << "a  b" << "a  b";
        // JoinValueLines() still returns a line break here. FormatMultiLineValue() turns it into a
        // blank, because without 0x10 the value has to fit on one line.
        QTest::newRow("one line of text") << 0u << aEmptyB << false << "a\nb" << "a b";
        // The period is added where it is missing, so "One" becomes "One." while "Two." is not
        // given a second one.
        QTest::newRow("sentences") << 0u << QStringList{"", "One", "Two.", ""} << true << "One.\nTwo." << "One. Two.";
        QTest::newRow("nothing") << 0u << QStringList{"", " "} << false << "" << "";
    }
    void valueLines()
    {
        QFETCH(uint, flags);
        QFETCH(QStringList, lines);
        QFETCH(bool, period);
        QFETCH(QString, joined);
        QFETCH(QString, formatted);
        CGedRenderContext context;
        context.flags = flags;
        QCOMPARE(context.JoinValueLines(lines, period), joined);
        QCOMPARE(context.FormatMultiLineValue(lines, period), formatted);
    }

    // Merging keeps the column count and the renderers' own list.
    void rowsMerge()
    {
        CGedFieldRows rows;
        rows.lines << QStringLiteral("a");
        rows.numbers << 1;
        CGedFieldRows other;
        other.lines << QStringLiteral("b");
        other.labels << QStringLiteral("B");
        other.tableRows << QStringLiteral("<td>t</td>");
        other.inlineItems << QStringLiteral("i");
        other.columnCount = 3;
        other.numbers << 2;
        rows += other;
        // Merging appends list by list without padding, so the result has two lines but one label.
        QCOMPARE(Shown(rows), QStringLiteral("L:a|b C:B T:<td>t</td> I:i"));
        // The count of 3 and the number 2 belong to the added rows and are not taken over.
        QCOMPARE(rows.columnCount, 2);
        QCOMPARE(rows.numbers, QList<int>{1});
    }

    // Marks move whole: the taker has them, the giver is empty.
    void takeMarks()
    {
        CGedMarkerList from = MarksOf(true);
        // Sorting first sets the flag, so the test can see it move to the taker together with the
        // marks.
        from.Sort();
        CGedMarkerList to;
        to.Take(from);
        QCOMPARE(to.marks.size(), 1);
        QVERIFY(to.sorted);
        QVERIFY(from.marks.isEmpty());
        QVERIFY(!from.sorted);
    }

    // Marks show sorted by key, a repeated key once.
    void marksText()
    {
        CGedMarkerList marks;
        marks.Append(QStringLiteral("n00000002"), QStringLiteral("3"), QStringLiteral("<n3>"));
        marks.Append(QStringLiteral("c00000000"), QStringLiteral("i"), QStringLiteral("<ci>"));
        marks.Append(QStringLiteral("n00000002"), QStringLiteral("3"), QStringLiteral("<n3>"));
        marks.Append(QStringLiteral("m00000001"), QStringLiteral("b"), QStringLiteral("<mb>"));
        // The copy is made before ToText() runs, so ToHtml() also starts from the unsorted list.
        // The check of its flag afterwards shows that ToHtml() sorts the list it is given in
        // place.
        CGedMarkerList copy = marks;
        // By key, "c00000000" comes before "m00000001" and "n00000002", giving i, b, 3; the second
        // "n00000002" is dropped.
        QCOMPARE(marks.ToText(), QStringLiteral("i, b, 3"));
        QCOMPARE(CGedFootnoteMarks::ToHtml(copy), QStringLiteral("<sup><ci>, <mb>, <n3></sup>"));
        QVERIFY(copy.sorted);
        CGedMarkerList none;
        // Without marks the result is an empty string, not an empty sup element.
        QCOMPARE(CGedFootnoteMarks::ToHtml(none), QString());
    }
};

RM_TEST(TestRenderContext);
#include "tst_rendercontext.moc"
