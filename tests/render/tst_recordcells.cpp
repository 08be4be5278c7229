// The table cells of the record tables, as exact text.
#include "model/gedreferencelist.h"
#include "pages/gedrenderservices.h"
#include "render/records/gedhtmlcells.h"
#include "tests/support/testsupport.h"

namespace {

// Compares the HTML that the small table cell builders return with exact strings, so a moved
// attribute or a lost trailing space fails. One slot fills a table of built and expected text, and
// its partner of the same name runs once for each row. Footnote marks are tested the same way,
// except that the partner builds the marker list from keys. A last slot checks the quoting of
// attribute values. The constant below is the attribute list shared by the rows that need a class.
const CmnHtmlAttributes kStd{{QStringLiteral("class"), QStringLiteral("c-rd-std")}};

} // namespace

class TestRecordCells : public QObject
{
    Q_OBJECT

private slots:
    void exactText_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");
        // The single space after the closing tag is part of the expected text, as are the single
        // quotes around the class.
        QTest::newRow("td with attributes") << HtmlCellWithAttrs(kStd, "<b>x</b>")
                                            << "<td class='c-rd-std'><b>x</b></td> ";
        QTest::newRow("td without attributes") << HtmlCellWithAttrs({}, "x") << "<td>x</td> ";
        QTest::newRow("th") << HtmlHeaderCell("Date") << "<th>Date</th> ";
        QTest::newRow("th with attributes") << HtmlHeaderCellWithAttrs(kStd, "Kind")
                                            << "<th class='c-rd-std'>Kind</th> ";
        QTest::newRow("two th") << HtmlHeaderCells2("Date", "Kind") << "<th>Date</th> <th>Kind</th> ";
        QTest::newRow("two th and a spanning th")
            << HtmlHeaderCells2Span2("Date", "Kind", "Details")
            << "<th>Date</th> <th>Kind</th> <th colspan='2'>Details</th> ";
        QTest::newRow("three th and a spanning th")
            << HtmlHeaderCells3Span2("Date", "Kind", "Origin", "Details")
            << "<th>Date</th> <th>Kind</th> <th>Origin</th> <th colspan='2'>Details</th> ";
        // The attributes go on both cells, but only the second takes the colspan, so the two fill
        // three columns.
        QTest::newRow("cell and spanning cell, class before colspan")
            << HtmlCellAndSpanCellWithAttrs(kStd, "a", "b")
            << "<td class='c-rd-std'>a</td> <td class='c-rd-std' colspan='2'>b</td> ";
        // An empty second value still gives its cell, which keeps the column count of the row.
        QTest::newRow("cell and spanning cell without attributes")
            << HtmlCellAndSpanCellWithAttrs({}, "a", "") << "<td>a</td> <td colspan='2'></td> ";
        QTest::newRow("label and value cells") << HtmlCellPairWithAttrs(kStd, "<span class='c-l'>Born</span>", "1850")
                                               << "<td class='c-rd-std'><span class='c-l'>Born</span></td> "
                                                  "<td class='c-rd-std'>1850</td> ";
        QTest::newRow("value across both columns, class before colspan")
            << HtmlSpanCellWithAttrs(kStd, "x") << "<td class='c-rd-std' colspan='2'>x</td> ";
        QTest::newRow("value across both columns without attributes")
            << HtmlSpanCellWithAttrs({}, "x") << "<td colspan='2'>x</td> ";
        // The builder takes markup, not plain text: escaping here would turn &amp; into &amp;amp;
        // and show the span as text.
        QTest::newRow("contents go in unchanged")
            << HtmlHeaderCell("<span class='c-l'>A &amp; B</span>") << "<th><span class='c-l'>A &amp; B</span></th> ";
    }

    void exactText()
    {
        QFETCH(QString, built);
        QFETCH(QString, expected);
        QCOMPARE(built, expected);
    }

    // The marks of one fact: one superscript, citations before multimedia
    // before notes, a footnote named twice shown once.
    void footnoteMarks_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none: no empty superscript") << QStringList() << QString();
        QTest::newRow("one") << QStringList{"c00000001"} << "<sup><c00000001></sup>";
        QTest::newRow("a citation twice, then a note")
            << QStringList{"c00000002", "c00000002", "n00000001"} << "<sup><c00000002>, <n00000001></sup>";
        QTest::newRow("a citation, a picture, the citation again")
            << QStringList{"c00000003", "m00000001", "c00000003"} << "<sup><c00000003>, <m00000001></sup>";
        // The expected order is that of the keys as strings: c00000002, c00000010, m00000002,
        // n00000001. The zero padding puts 2 before 10.
        QTest::newRow("sorted by kind, then footnote")
            << QStringList{"n00000001", "m00000002", "c00000010", "c00000002"}
            << "<sup><c00000002>, <c00000010>, <m00000002>, <n00000001></sup>";
    }

    void footnoteMarks()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, expected);
        CGedMarkerList marks;
        // The second argument is the last character of the key, so c00000010 gives 0. The third is
        // the mark's own text, which the expected strings show unescaped.
        for (const QString &key : keys)
            marks.Append(key, key.right(1), QLatin1Char('<') + key + QLatin1Char('>'));
        QCOMPARE(CGedFootnoteMarks::ToHtml(marks), expected);
        // Read after ToHtml has run: the flag must be true even for a single key, and false for an
        // empty list.
        QCOMPARE(marks.sorted, !keys.isEmpty());
    }

    // An attribute value from a file cannot leave its quotes.
    void attributeValuesEscaped()
    {
        // The quote after x would end the attribute and start an onclick; as &#39; it stays within
        // the class value, in both cells.
        const CmnHtmlAttributes hostile{{QStringLiteral("class"), QStringLiteral("x' onclick='y")}};
        QCOMPARE(HtmlCellAndSpanCellWithAttrs(hostile, "a", "b"),
                 QStringLiteral("<td class='x&#39; onclick=&#39;y'>a</td> "
                                "<td class='x&#39; onclick=&#39;y' colspan='2'>b</td> "));
    }
};

RM_TEST(TestRecordCells);
#include "tst_recordcells.moc"
