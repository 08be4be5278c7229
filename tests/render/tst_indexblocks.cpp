// The pieces of every index page: how many columns a list takes, how lines
// fill them, counts and targets, the navigation bar and "nav" tokens.
#include "pages/gedpageaddress.h"
#include "render/indexes/gedindexrender.h"
#include "tests/render/indexpagesupport.h"

#include <climits>

using RmTest::CMarkupNode;

namespace {
// Sets the two options the layout tests vary and leaves the others at their defaults. With beneath
// set, an entry's targets go in a row under it, otherwise in a cell beside it.
CIndexOptions optionsWith(int columns, bool beneath)
{
    CIndexOptions options;
    options.numColumns = columns;
    options.targetsBeneathEntries = beneath;
    return options;
}

// A target that shows the display text it is given.
class CTextTarget : public CIndexTarget
{
public:
    // Puts the text into the markup unchanged, so a test sees exactly what the caller passed. The
    // document is not used, which is why countAndTargets can pass null.
    QString RenderHtml(CGedDocument *, const QString &displayText) const override
    {
        return QStringLiteral("<b>%1</b>").arg(displayText);
    }
};

// "E1" .. "En" each with one target, or with none where the name starts
// with "H" (a heading).
QList<CGedIndexEntryCells> cellsOf(const QStringList &names)
{
    QList<CGedIndexEntryCells> cells;
    for (const QString &name : names) {
        CGedIndexEntryCells cell;
        cell.entry = name;
        // A cell without targets is what the layout takes for a heading. The leading "H" matters
        // to these tests alone, so that headings can be recognised in the result; "E1" gets the
        // target "tE1".
        if (!name.startsWith(QLatin1Char('H')))
            cell.targets << QStringLiteral("t") + name;
        cells.append(cell);
    }
    return cells;
}

// numbered("E", 3, 32) gives E32, E33 and E34, and a count of zero gives an empty list.
QStringList numbered(const QString &prefix, int count, int from = 1)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << prefix + QString::number(from + i);
    return names;
}

// The column tables of a layout, left to right.
QList<CMarkupNode *> columnsOf(const CMarkupNode &root)
{
    return root.FindByClass(QStringLiteral("c-inner"));
}

// What one column shows, row by row: "H:text" for an underlined heading
// row, "_" for a spacer row, else the texts of the cells joined with "|".
QStringList rowsOf(const CMarkupNode *column)
{
    // The heading test compares the whole style text, so any change to that style in the page has
    // to be made here too, or headings will read as ordinary rows.
    QStringList rows;
    for (const CMarkupNode *row : column->Elements(QStringLiteral("tr"))) {
        QStringList cells = RmTest::Texts(row->Elements(QStringLiteral("td")));
        // Trimming comes first so that a cell holding nothing but blanks counts as empty. A row
        // with one such cell is a spacer, while a row with two reads as "|".
        for (QString &cell : cells)
            cell = cell.trimmed();
        if (row->Attribute(QStringLiteral("style")) == QLatin1String("border-bottom: thin solid black;"))
            rows << QStringLiteral("H:") + cells.join(QLatin1Char('|'));
        else if (cells == QStringList{QString()})
            rows << QStringLiteral("_");
        else
            rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// How many of the given names each column shows.
QList<int> namesPerColumn(const CMarkupNode &root, const QString &prefix)
{
    // Matches the start of a row, so spacers and the target rows beneath an entry, which start
    // with "|", are not counted.
    QList<int> counts;
    for (const CMarkupNode *column : columnsOf(root)) {
        int count = 0;
        for (const QString &row : rowsOf(column))
            if (row.startsWith(prefix) || row.startsWith(QStringLiteral("H:") + prefix))
                ++count;
        counts << count;
    }
    return counts;
}
} // namespace

// The layout tests render lists with a null document and read the markup back through columnsOf
// and rowsOf, so they compare rows and their order more than exact markup. The navigation bar is
// the exception that needs a document, because its links are built from the current request.
// takeNavToken works on plain strings.
class TestIndexBlocks : public QObject
{
    Q_OBJECT

private slots:
    void columnCount_data()
    {
        // "most" is an upper limit and not a wish: short lists get fewer columns than it allows,
        // and long ones stop at it.
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("columns");
        QTest::newRow("30 lines") << 30 << 3 << 1;
        QTest::newRow("39 lines: two short columns") << 39 << 3 << 2;
        QTest::newRow("50 lines") << 50 << 3 << 2;
        QTest::newRow("100 lines") << 100 << 3 << 3;
        QTest::newRow("no lines") << 0 << 3 << 1;
        // Two columns hold 21 and 20 lines. A third would cut them to about 14 each, so it is not
        // opened although it is allowed.
        QTest::newRow("41 lines: 20 to a column is enough") << 41 << 3 << 2;
        QTest::newRow("many lines, capped") << 100000 << 3 << 3;
        QTest::newRow("many lines, five allowed") << 1000 << 5 << 5;
        QTest::newRow("at most one") << 100 << 1 << 1;
        // Zero or a negative limit still gives one column, just as an empty list does above.
        QTest::newRow("at most 0") << 100 << 0 << 1;
        QTest::newRow("negative most") << 100 << -4 << 1;
        // Adding to this count in order to round up would overflow an int, so the result has to be
        // reached without such a sum.
        QTest::newRow("largest count") << INT_MAX << 3 << 3;
    }
    void columnCount()
    {
        QFETCH(int, lines);
        QFETCH(int, most);
        QFETCH(int, columns);
        const CGedIndexPage page(QString(), 8, optionsWith(most, true), QString());
        QCOMPARE(page.ColumnCount(lines), columns);
    }

    // A column closes once it holds more than its share. 100 entries in three columns have a share
    // of 34, rounded up, so the first two close at 35 and 30 are left. 40 entries in two columns
    // have a share of 20, which gives 21 and 19.
    void entryColumns_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("most");
        QTest::addColumn<QList<int>>("perColumn");
        QTest::newRow("100 entries") << numbered("E", 100) << 3 << QList<int>{35, 35, 30};
        QTest::newRow("40 entries") << numbered("E", 40) << 3 << QList<int>{21, 19};
        QTest::newRow("30 entries") << numbered("E", 30) << 3 << QList<int>{30};
        QTest::newRow("100 entries, one column") << numbered("E", 100) << 1 << QList<int>{100};
    }
    void entryColumns()
    {
        // Targets beside their entries: one row per entry.
        QFETCH(QStringList, names);
        QFETCH(int, most);
        QFETCH(QList<int>, perColumn);
        const CGedIndexPage page(QString(), 8, optionsWith(most, false), QString());
        const auto root = RmTest::ParseMarkup(page.RenderColumnsWithDividers(nullptr, cellsOf(names)));
        QVERIFY(root);
        QCOMPARE(namesPerColumn(*root, QStringLiteral("E")), perColumn);
    }

    void headingsStayWithTheirEntries_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("secondColumnStart");
        // 93 lines, 31 to a column. Cut by count alone, the two headings
        // would end the first column; they move on with the entry after them.
        QStringList atCut = numbered("E", 31);
        // The first column passes its share of 31 with H1 but cannot close on a heading. It takes
        // H2 and E32 as well, 34 lines in all, and E33 opens the second column.
        atCut << "H1" << "H2" << numbered("E", 60, 32);
        QTest::newRow("two headings at the cut") << atCut << "E33";
        // The first column is full before the headings: they open the next.
        QStringList afterFull = numbered("E", 32);
        // E32 is the line that goes over 31, and it is an entry, so the column closes there. H1
        // then starts the second column, without a spacer above it.
        afterFull << "H1" << "H2" << numbered("E", 59, 33);
        QTest::newRow("headings open a column") << afterFull << "H:H1";
        QStringList groups;
        for (int g = 0; g < 12; ++g)
            groups << QStringLiteral("H%1").arg(g) << numbered(QStringLiteral("E%1x").arg(g), 7);
        QTest::newRow("stems of seven entries") << groups << "E4x2";
        // 62 lines in two columns have a share of 31, so the first closes with E32. The two
        // headings have no entry to wait for and end the last column.
        QStringList trailing = numbered("E", 60);
        trailing << "H1" << "H2";
        QTest::newRow("headings at the very end") << trailing << "E33";
    }
    void headingsStayWithTheirEntries()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, secondColumnStart);
        // Both layouts must break at the same name: an entry counts as one line even when its
        // targets take a second row.
        for (const bool beneath : {false, true}) {
            const CGedIndexPage page(QString(), 8, optionsWith(3, beneath), QString());
            const auto root = RmTest::ParseMarkup(page.RenderColumnsWithDividers(nullptr, cellsOf(names)));
            QVERIFY(root);
            const QList<CMarkupNode *> columns = columnsOf(*root);
            QVERIFY(columns.size() > 1);
            // Takes the first cell of the row, since beside their targets the entries read
            // "E33||tE33".
            QCOMPARE(rowsOf(columns.at(1)).first().section(QLatin1Char('|'), 0, 0), secondColumnStart);
            QStringList all;
            for (int c = 0; c < columns.size(); ++c) {
                const QStringList rows = rowsOf(columns.at(c));
                // No spacer opens a column; a heading inside a column has its spacer.
                QVERIFY2(rows.first() != QLatin1String("_"), qPrintable(rows.join(' ')));
                for (int r = 1; r < rows.size(); ++r)
                    if (rows.at(r).startsWith(QLatin1String("H:H")))
                        QCOMPARE(rows.at(r - 1), QStringLiteral("_"));
                // A heading ends a column only when the list ends with it.
                if (c + 1 < columns.size())
                    QVERIFY2(!rows.last().startsWith(QLatin1String("H:")), qPrintable(rows.join(' ')));
                // Collects the names from the rows of all columns in order; comparing with the
                // input then shows a lost, repeated or moved name.
                for (const QString &row : rows)
                    if (row != QLatin1String("_"))
                        all << row.section(QLatin1Char('|'), 0, 0).remove(QStringLiteral("H:"));
            }
            // Every name once, in order (beneath: the target rows start with a blank cell).
            all.removeAll(QString());
            QCOMPARE(all, names);
        }
    }

    void entryRows_data()
    {
        QTest::addColumn<bool>("beneath");
        // The colspan of a full-width cell. With targets beneath, the table is two cells wide;
        // beside, it is three: entry, blank and targets.
        QTest::addColumn<QString>("span");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("targets beneath")
            << true << "2"
            << QStringList{"H:H1", "E1", "|tE1<br/>tE1b", "_", "H:H2", "E2", "|tE2"};
        QTest::newRow("targets beside")
            << false << "3" << QStringList{"H:H1", "E1||tE1<br/>tE1b", "_", "H:H2", "E2||tE2"};
    }
    void entryRows()
    {
        QFETCH(bool, beneath);
        QFETCH(QString, span);
        QFETCH(QStringList, rows);
        QList<CGedIndexEntryCells> cells = cellsOf({"H1", "E1", "H2", "E2"});
        // Empty target texts are left out of the joined targets.
        cells[1].targets << QString() << QStringLiteral("tE1b");
        const CGedIndexPage page(QString(), 8, optionsWith(3, beneath), QString());
        const QString html = page.RenderColumnsWithDividers(nullptr, cells);
        const auto root = RmTest::ParseMarkup(html);
        QVERIFY(root);
        QStringList shown = rowsOf(columnsOf(*root).first());
        // The text of a cell does not show the line break, so the two targets run together as
        // "tE1tE1b". The break is put back to match the expected rows.
        for (QString &row : shown)
            row.replace(QStringLiteral("tE1tE1b"), QStringLiteral("tE1<br/>tE1b"));
        QCOMPARE(shown, rows);
        // The replacement above would hide a missing break, so the break itself is looked for in
        // the raw markup.
        QVERIFY(html.contains(QStringLiteral("tE1<br/>tE1b")));
        // Heading and spacer cells span the whole row.
        QStringList spans;
        for (const CMarkupNode *row : columnsOf(*root).first()->Elements(QStringLiteral("tr"))) {
            const auto rowCells = row->Elements(QStringLiteral("td"));
            if (rowCells.size() == 1)
                spans << rowCells.first()->Attribute(QStringLiteral("colspan"));
        }
        // In row order: beneath, the heading, entry, spacer, heading and entry are single cells.
        // Beside, entries have three cells, so the two headings and the spacer are left.
        const QStringList expected = beneath ? QStringList{span, "2", span, span, "2"} : QStringList{span, span, span};
        QCOMPARE(spans, expected);
    }

    // Compares literal markup, unlike the tests that go through rowsOf. 40 entries fill two
    // columns, so the separator between columns must occur once.
    void outerTable()
    {
        const CGedIndexPage page(QString(), 8, optionsWith(3, true), QString());
        const QString html = page.RenderColumnsWithDividers(nullptr, cellsOf(numbered("E", 40)));
        QVERIFY(html.startsWith(QStringLiteral(
            "<table class='c-outer' style='border-collapse: collapse;' cellspacing='0' cellpadding='0'><tr>"
            "<td style='vertical-align: top;'><table class='c-inner'>")));
        // Between two columns: a ruled cell and a blank one, three spaces each.
        QCOMPARE(html.count(QStringLiteral("<td style='border-right: thin solid black;'>&nbsp;&nbsp;&nbsp;</td> "
                                           "<td>&nbsp;&nbsp;&nbsp;</td> <td style='vertical-align: top;'>")),
                 1);
    }

    // RenderColumns takes items that carry their own heading flag, where RenderColumnsWithDividers
    // tells a heading by its lack of targets.
    void listColumns()
    {
        // List items: headings without colspan, each moving with the item after it.
        QList<CGedIndexListItem> items;
        for (int g = 0; g < 8; ++g) {
            items.append(CGedIndexListItem{QStringLiteral("H%1").arg(g), true});
            for (int i = 0; i < 9; ++i)
                items.append(CGedIndexListItem{QStringLiteral("E%1x%2").arg(g).arg(i), false});
        }
        const CGedIndexPage page(QString(), 8, optionsWith(3, true), QString());
        const QString html = page.RenderColumns(nullptr, items);
        QVERIFY(!html.contains(QStringLiteral("colspan")));
        const auto root = RmTest::ParseMarkup(html);
        QVERIFY(root);
        const QList<CMarkupNode *> columns = columnsOf(*root);
        QCOMPARE(columns.size(), 3); // 80 lines
        for (int c = 0; c < columns.size(); ++c) {
            const QStringList rows = rowsOf(columns.at(c));
            QVERIFY(rows.first() != QLatin1String("_"));
            if (c + 1 < columns.size())
                QVERIFY2(!rows.last().startsWith(QLatin1String("H:")), qPrintable(rows.join(' ')));
        }
        // 80 lines, 27 to a column: a column closes once it holds more than 27.
        QCOMPARE(rowsOf(columns.at(0)).mid(0, 3), (QStringList{"H:H0", "E0x0", "E0x1"}));
        // The first column holds two groups of ten lines, then H2 and E2x0 to E2x6. That is 28
        // lines, the first number above 27, so E2x7 opens the second column.
        QCOMPARE(rowsOf(columns.at(1)).first(), QStringLiteral("E2x7"));
    }

    // Plain strings without headings or targets are split by the same rule as entries, so the
    // numbers match those of entryColumns.
    void plainColumns()
    {
        const CGedIndexPage page(QString(), 8, optionsWith(3, true), QString());
        const auto root = RmTest::ParseMarkup(page.RenderColumnsVariant(nullptr, numbered("E", 100)));
        QVERIFY(root);
        QCOMPARE(namesPerColumn(*root, QStringLiteral("E")), (QList<int>{35, 35, 30}));
    }

    // An empty list renders as an empty string and not as an empty outer table, although
    // ColumnCount answers one for no lines.
    void emptyLists()
    {
        const CGedIndexPage page(QString(), 8, optionsWith(3, true), QString());
        QCOMPARE(page.RenderColumnsWithDividers(nullptr, {}), QString());
        QCOMPARE(page.RenderColumns(nullptr, {}), QString());
        QCOMPARE(page.RenderColumnsVariant(nullptr, {}), QString());
    }

    void countAndTargets()
    {
        QCOMPARE(CGedIndexPage::RenderCount(1234), QStringLiteral("<span class='c-ic-count'>(1234)</span>"));
        CTextTarget target;
        // The entries hold a pointer to the target, which is a local of this test and has to
        // outlive them; two entries may share one. The expected "&" shows that the entry's text
        // reaches the target unchanged.
        const QVector<CGedIndexEntry> entries{CGedIndexEntry{QStringLiteral("Ann & Bo"), &target, QStringLiteral("A")},
                                              CGedIndexEntry{QStringLiteral("Cy"), &target, QStringLiteral("C")}};
        QCOMPARE(CGedIndexPage::RenderTargetItems(nullptr, entries),
                 (QStringList{"<span class='c-ic-mti'><b>Ann & Bo</b></span>",
                              "<span class='c-ic-mti'><b>Cy</b></span>"}));
    }

    void navBar_data()
    {
        // Titles and tokens go in pairs, one token per title, from the top level down to the
        // current one.
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("navValues"); // of the links, "-" for none
        // The last title is the current place and has no link, so a single level gives plain text
        // with neither link nor separator.
        QTest::newRow("one level") << QStringList{"Surnames"} << QStringList{""} << "Surnames" << QStringList{};
        // The empty token of the first level gives a link without a nav parameter, and "s6"
        // becomes the nav value of the second. The third token is not used.
        QTest::newRow("three levels") << QStringList{"Surnames", "S", "SMITH"} << QStringList{"", "s6", ""}
                                      << "Surnames · S · SMITH" << QStringList{"-", "s6"};
    }
    void navBar()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, tokens);
        QFETCH(QString, text);
        QFETCH(QStringList, navValues);
        CGedDocument document;
        RmTest::BindPageRequest(document);
        // The request already has a nav value, "s6e2", and a second parameter x. The links must
        // replace or drop the first and keep the second. The request is bound beforehand because
        // the parsed path is written into it.
        QVERIFY(ParsePagePath(document, QStringLiteral("/STRING-NAME_bnav_s6e2_x_1_"), &document.Request()));
        const QString bar = CGedIndexPage::RenderNavBar(&document, titles, tokens);
        QCOMPARE(bar.count(CGedIndexPage::NavBarSeparator()), titles.size() - 1);
        const auto root = RmTest::ParseMarkup(bar);
        QVERIFY(root);
        QCOMPARE(root->Text(), text);
        const QList<CMarkupNode *> links = root->FindByTag(QStringLiteral("a"));
        QCOMPARE(links.size(), navValues.size());
        // Links come in the order of the titles and the last title has none, so link i belongs to
        // title i.
        for (int i = 0; i < links.size(); ++i) {
            const RmTest::CPageLink link = RmTest::LinkOf(links.at(i));
            QCOMPARE(link.pageId, QStringLiteral("STRING-NAME"));
            QCOMPARE(link.Param(QStringLiteral("x")), QStringLiteral("1")); // other parameters kept
            if (navValues.at(i) == QLatin1String("-"))
                QVERIFY(!link.HasParam(QStringLiteral("nav")));
            else
                QCOMPARE(link.Param(QStringLiteral("nav")), navValues.at(i));
            QCOMPARE(links.at(i)->Text(), titles.at(i));
        }
    }

    void takeNavToken_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<bool>("taken");
        // -1 stands for "not written": the test starts the number at -1, so a refused token must
        // leave it alone.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("rest");
        QTest::newRow("stem and entry") << "s3e12" << QChar('s') << true << 3 << "e12";
        QTest::newRow("the entry after") << "e12" << QChar('e') << true << 12 << "";
        QTest::newRow("another letter") << "e5" << QChar('s') << false << -1 << "e5";
        // The letter is enough for the token to be taken; without digits the number is 0, which
        // differs from the -1 of a refusal.
        QTest::newRow("letter alone") << "s" << QChar('s') << true << 0 << "";
        QTest::newRow("leading zero") << "s02" << QChar('s') << true << 2 << "";
        QTest::newRow("empty") << "" << QChar('s') << false << -1 << "";
        QTest::newRow("letter case counts") << "S3" << QChar('s') << false << -1 << "S3";
        // The value stops at INT_MAX instead of overflowing, and the remaining digits are still
        // consumed, so the rest is "x".
        QTest::newRow("too many digits") << "y99999999999999999999x" << QChar('y') << true << INT_MAX << "x";
        // Reading stops at the minus before any digit, so the number is 0 and "-3" stays in the
        // token.
        QTest::newRow("a minus is no digit") << "y-3" << QChar('y') << true << 0 << "-3";
    }
    void takeNavToken()
    {
        QFETCH(QString, token);
        QFETCH(QChar, letter);
        QFETCH(bool, taken);
        QFETCH(int, number);
        QFETCH(QString, rest);
        int read = -1;
        // The call shortens the token in place and sets the number, so it has to come before the
        // two comparisons below. When it refuses, both must be as they were.
        QCOMPARE(TakeNavToken(token, letter, &read), taken);
        QCOMPARE(read, number);
        QCOMPARE(token, rest);
    }
};

RM_TEST(TestIndexBlocks);
#include "tst_indexblocks.moc"
