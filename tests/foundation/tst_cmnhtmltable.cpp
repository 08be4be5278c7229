/*
 * Checks the class alternator for table rows, the block of rows that can be given a leading cell,
 * and the two kinds of table built from rows or from name and value pairs. Alternator results are
 * reduced to letter sequences such as "ABBA", so the order of the calls is what is being tested.
 * Table shapes are checked by counting tags, and one table is compared in full.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnhtmltable.h"

#include <QRegularExpression>

namespace {
// The class a list holds, or "-" when it is not exactly one class pair.
QString cls(const CmnHtmlAttributes &attributes)
{
    // A list of another shape shows up as "-" in the sequence, so the comparison fails visibly
    // instead of reading a missing entry.
    if (attributes.size() != 1 || attributes.first().first != QLatin1String("class"))
        return QStringLiteral("-");
    return attributes.first().second;
}

// Class sequences are written as strings like "ABA": A = "a", B = "b".
QString letters(const QStringList &classes)
{
    return classes.join(QString()).toUpper();
}

// Numbers from 1, so the digits in a name match the running number that a table prints beside it.
CmnHtmlPairList numberedPairs(int count)
{
    CmnHtmlPairList pairs;
    for (int i = 1; i <= count; ++i)
        pairs.append(qMakePair(QStringLiteral("n%1").arg(i), QStringLiteral("v%1").arg(i)));
    return pairs;
}

int count(const QString &html, const QString &what)
{
    return html.count(what);
}
} // namespace

class TestCmnHtmlTable : public QObject
{
    Q_OBJECT
private slots:
    void unsharedAlternator()
    {
        CmnHtmlAlternatingClass alt(QStringLiteral("a"), QStringLiteral("b"));
        QCOMPARE(letters({cls(alt.Current()), cls(alt.Current())}), QStringLiteral("AA"));
        // Next returns the present class and then switches: A, now at B; Current shows B; Next
        // gives B, then A. The braces matter, since list elements are evaluated from left to
        // right, which function arguments are not.
        QCOMPARE(letters({cls(alt.Next()), cls(alt.Current()), cls(alt.Next()), cls(alt.Next())}),
                 QStringLiteral("ABBA"));

        // Rows made through ForRow: fixed on one class each, alternating per row.
        CmnHtmlAlternatingClass rows(QStringLiteral("a"), QStringLiteral("b"));
        // Taking a row from an unshared alternator moves the alternator on, while the row itself
        // stays on one class however often Next is called. Three rows give a, b, a and leave the
        // source at b.
        QStringList seen;
        for (int row = 0; row < 3; ++row) {
            CmnHtmlAlternatingClass cells = rows.ForRow();
            seen << cls(cells.Next()) << cls(cells.Next()) << cls(cells.Current());
        }
        QCOMPARE(letters(seen), QStringLiteral("AAABBBAAA"));
        QCOMPARE(cls(rows.Current()), QStringLiteral("b"));

        // A copy of an unshared alternator goes its own way.
        CmnHtmlAlternatingClass copy = rows;
        copy.Next();
        QCOMPARE(cls(rows.Current()), QStringLiteral("b"));
        QCOMPARE(cls(copy.Current()), QStringLiteral("a"));
    }

    void sharedAlternator()
    {
        CmnHtmlAlternatingClass master(QStringLiteral("a"), QStringLiteral("b"), true);
        CmnHtmlAlternatingClass copy = master;
        // The third constructor argument makes copies share one toggle, so a step taken through
        // the copy is seen by the master.
        QCOMPARE(cls(copy.Next()), QStringLiteral("a"));
        QCOMPARE(cls(master.Current()), QStringLiteral("b"));

        // ForRow of a shared alternator advances nothing by itself, and the
        // rows made through it keep alternating one by one.
        CmnHtmlAlternatingClass row = copy.ForRow();
        QCOMPARE(cls(master.Current()), QStringLiteral("b"));
        // All three calls move the same toggle, which stands at b: b, a, then b again through the
        // master.
        QCOMPARE(letters({cls(row.Next()), cls(row.Next()), cls(master.Next())}), QStringLiteral("BAB"));

        // The common toggle outlives the alternator it was made with.
        CmnHtmlAlternatingClass survivor = row;
        {
            CmnHtmlAlternatingClass scoped(QStringLiteral("x"), QStringLiteral("y"), true);
            // Assignment takes over the classes as well as the toggle of the scoped alternator.
            // Its one step leaves the toggle at y, and that is what the survivor finds once the
            // scope has ended.
            survivor = scoped.ForRow();
            scoped.Next();
        }
        QCOMPARE(cls(survivor.Next()), QStringLiteral("y"));
        QCOMPARE(cls(survivor.Current()), QStringLiteral("x"));
    }

    void prependCell_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("expectedColumns");

        // With no rows, one is created and its cell covers the old columns plus the new one: 2 + 1
        // = 3.
        QTest::newRow("no rows: spans all columns")
            << QStringList{} << 2 << QStringList{"<td class='c' colspan='3'>L</td> "} << 3;
        QTest::newRow("one row: plain cell")
            << QStringList{"<td>x</td> "} << 3 << QStringList{"<td class='c'>L</td> <td>x</td> "} << 4;
        // Only the first row's text changes. The cell reaches down over the other two, which must
        // not get one of their own.
        QTest::newRow("three rows: spans the rows")
            << QStringList{"R1", "R2", "R3"} << 2 << QStringList{"<td class='c' rowspan='3'>L</td> R1", "R2", "R3"} << 3;
    }
    void prependCell()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, columns);
        QFETCH(QStringList, expected);
        QFETCH(int, expectedColumns);
        CmnHtmlRowBlock block(rows, columns);
        const CmnHtmlAttributes attributes{qMakePair(QStringLiteral("class"), QStringLiteral("c"))};
        CmnHtmlRowBlock &same = block.PrependCell(attributes, QStringLiteral("L"));
        // The block returns itself, which is what allows calls to be chained.
        QCOMPARE(&same, &block);
        QCOMPARE(block.rows, expected);
        QCOMPARE(block.columnCount, expectedColumns);
    }

    void prependTwiceOnEmptyBlock()
    {
        CmnHtmlRowBlock block(QStringList(), 2);
        // The first call creates a row spanning 3 columns, so the second finds one row and adds a
        // plain cell before it. The cell added last stands first, and 1 + 3 matches the column
        // count of 4.
        block.PrependCell({}, QStringLiteral("kind")).PrependCell({}, QStringLiteral("date"));
        QCOMPARE(block.rows, QStringList{QStringLiteral("<td>date</td> <td colspan='3'>kind</td> ")});
        QCOMPARE(block.columnCount, 4);
    }

    void tableOfRows()
    {
        QCOMPARE(CmnHtmlTableOfRows({}, {}), QStringLiteral("<table></table> "));
        QCOMPARE(CmnHtmlTableOfRows({QStringLiteral("A"), QStringLiteral("B")},
                                    {qMakePair(QStringLiteral("class"), QStringLiteral("t"))}),
                 QStringLiteral("<table class='t'><tr>A</tr> <tr>B</tr> </table> "));
    }

    void pairTableShape_data()
    {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("rows");

        // The wanted number of groups is held between 2 and 16 and never exceeds the number of
        // pairs; rows are then rounded up. For 100 pairs and 40 wanted that is 16 groups and 7
        // rows.
        QTest::newRow("5 pairs, 3 wanted") << 5 << 3 << 3 << 2;
        QTest::newRow("1 pair, 3 wanted") << 1 << 3 << 1 << 1;
        QTest::newRow("100 pairs, 40 wanted") << 100 << 40 << 16 << 7;
        QTest::newRow("7 pairs, 1 wanted raised to 2") << 7 << 1 << 2 << 4;
        QTest::newRow("4 pairs, negative wanted") << 4 << -3 << 2 << 2;
    }
    void pairTableShape()
    {
        QFETCH(int, pairs);
        QFETCH(int, wanted);
        QFETCH(int, groups);
        QFETCH(int, rows);
        const QString html = CmnHtmlPairColumnsTable(qMakePair(QString(), QString()), numberedPairs(pairs), wanted, false);
        QCOMPARE(count(html, QStringLiteral("<tr>")), rows);
        // Two cells per group, with the last row filled up by empty ones: 5 pairs in 3 groups make
        // 2 * 3 * 2 = 12 cells, of which 10 hold text.
        QCOMPARE(count(html, QStringLiteral("<td>")), rows * groups * 2);
        // Two empty titles without numbering mean no header row at all.
        QCOMPARE(count(html, QStringLiteral("<th>")), 0);
        // Pairs run left to right, then down.
        const int first = html.indexOf(QStringLiteral(">n1<"));
        const int second = html.indexOf(QStringLiteral(">n2<"));
        const int last = html.indexOf(QStringLiteral(">n%1<").arg(pairs));
        QVERIFY(first >= 0 && (pairs == 1 || (second > first && last > first)));
    }

    void pairTableExactText()
    {
        const CmnHtmlAttributes table{qMakePair(QStringLiteral("class"), QStringLiteral("t"))};
        const CmnHtmlAttributes row{qMakePair(QStringLiteral("class"), QStringLiteral("r"))};
        const CmnHtmlAttributes head{qMakePair(QStringLiteral("class"), QStringLiteral("h"))};
        const CmnHtmlAttributes data{qMakePair(QStringLiteral("class"), QStringLiteral("d"))};
        // One title is enough for a header row, and the empty one still gets its cell. The header
        // is repeated for each group, and the unused group in the last row stays blank, its number
        // included. No spaces follow the closing tags, unlike in the table built from rows.
        const QString html = CmnHtmlPairColumnsTableEx(table, row, head, data, qMakePair(QString(), QStringLiteral("Count")),
                                                       numberedPairs(3), 2, true);
        QCOMPARE(html,
                 QStringLiteral("<table class='t'>"
                                "<tr class='r'><th class='h'>#</th><th class='h'></th><th class='h'>Count</th>"
                                "<th class='h'>#</th><th class='h'></th><th class='h'>Count</th></tr>"
                                "<tr class='r'><td class='d'>1</td><td class='d'>n1</td><td class='d'>v1</td>"
                                "<td class='d'>2</td><td class='d'>n2</td><td class='d'>v2</td></tr>"
                                "<tr class='r'><td class='d'>3</td><td class='d'>n3</td><td class='d'>v3</td>"
                                "<td class='d'></td><td class='d'></td><td class='d'></td></tr>"
                                "</table>"));
    }

    void pairTableWithoutPairs()
    {
        // Without pairs the titles and the numbering are dropped too, leaving a bare table.
        QCOMPARE(CmnHtmlPairColumnsTable(qMakePair(QStringLiteral("Name"), QStringLiteral("Count")), {}, 3, true),
                 QStringLiteral("<table></table>"));
    }
};

RM_TEST(TestCmnHtmlTable);
#include "tst_cmnhtmltable.moc"
