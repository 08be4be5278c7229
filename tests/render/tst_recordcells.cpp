// The table cells of the record tables, as exact text.
#include "render/records/gedhtmlcells.h"
#include "tests/support/testsupport.h"

namespace {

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
        QTest::newRow("cell and spanning cell, class before colspan")
            << HtmlCellAndSpanCellWithAttrs(kStd, "a", "b")
            << "<td class='c-rd-std'>a</td> <td class='c-rd-std' colspan='2'>b</td> ";
        QTest::newRow("cell and spanning cell without attributes")
            << HtmlCellAndSpanCellWithAttrs({}, "a", "") << "<td>a</td> <td colspan='2'></td> ";
        QTest::newRow("contents go in unchanged")
            << HtmlHeaderCell("<span class='c-l'>A &amp; B</span>") << "<th><span class='c-l'>A &amp; B</span></th> ";
    }

    void exactText()
    {
        QFETCH(QString, built);
        QFETCH(QString, expected);
        QCOMPARE(built, expected);
    }

    // An attribute value from a file cannot leave its quotes.
    void attributeValuesEscaped()
    {
        const CmnHtmlAttributes hostile{{QStringLiteral("class"), QStringLiteral("x' onclick='y")}};
        QCOMPARE(HtmlCellAndSpanCellWithAttrs(hostile, "a", "b"),
                 QStringLiteral("<td class='x&#39; onclick=&#39;y'>a</td> "
                                "<td class='x&#39; onclick=&#39;y' colspan='2'>b</td> "));
    }
};

RM_TEST(TestRecordCells);
#include "tst_recordcells.moc"
