// The jump lists and tables of the date index pages: group labels, lists in
// either order, the century-decade and decade-year tables with greyed
// placeholders, and the vertical century-year table.
#include "render/indexes/gedindexrender.h"
#include "tests/render/indexpagesupport.h"

using RmTest::CMarkupNode;

namespace {
// A cell or item as a reader sees it: a greyed group in brackets, a linked
// one with "*", a count after it as written ("1850s (4)").
QString itemText(const CMarkupNode *node)
{
    // simplified() turns non-breaking spaces and line breaks into single plain blanks, so a count
    // set off by &nbsp; compares as "1850s (4)".
    QString text = node->Text().simplified();
    // Tested before the link, so a node that held both a greyed group and a link would read as
    // greyed.
    if (!node->FindByClass(QStringLiteral("c-d")).isEmpty())
        return QLatin1Char('[') + text + QLatin1Char(']');
    if (!node->FindByTag(QStringLiteral("a")).isEmpty())
        return QLatin1Char('*') + text;
    return text;
}

// One line per table row: its cells' texts joined with " | ".
QStringList tableRows(const CMarkupNode &root)
{
    QStringList rows;
    for (const CMarkupNode *row : root.FindByTag(QStringLiteral("tr"))) {
        QStringList cells;
        // Every child element counts, th as well as td, and an empty cell adds an empty text. A
        // spacer column therefore shows as two bars with nothing between them, and the columns of
        // different rows stay comparable.
        for (const CMarkupNode *cell : row->Elements())
            cells << itemText(cell);
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// Items come in document order, so comparing the list also checks the order in which the groups
// were written.
QStringList listItems(const CMarkupNode &root)
{
    QStringList items;
    for (const CMarkupNode *item : root.FindByClass(QStringLiteral("c-ic-jea")))
        items << itemText(item);
    return items;
}

// The page model of an index of the document, with the page request set
// to that index's page.
const CGedDateIndexPage *pageOf(CGedDocument &document, const QString &id, bool includeMissing = true)
{
    // Returns null when the path is not accepted or the document has no such index; callers verify
    // the pointer before use. The request carries nav "c1", which links within the page are later
    // expected to keep.
    CMainMenuItem item = RmTest::IndexItem(id, RmTest::StyleName(8));
    item.indexOptions.includeMissingStems = includeMissing;
    // The reset comes before the index is asked for, so that one derived earlier with other
    // options does not answer for this item.
    document.ResetDerivedData();
    if (!document.ParsePagePath(QLatin1Char('/') + id + QStringLiteral("_bnav_c1_")))
        return nullptr;
    CGedDateIndex *index = document.DateIndex(item);
    return index ? index->page : nullptr;
}

// Sets the order alone; the other navigation fields keep their defaults.
CGedDateIndexNav navOf(bool descending)
{
    CGedDateIndexNav nav;
    nav.descending = descending;
    return nav;
}
} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus "_data". Slots that need
// a document load their own, so options and page requests set in one do not reach the next.
class TestDateJumps : public QObject
{
    Q_OBJECT

private slots:
    // A group's key is the earliest year it holds, negative before Christ. Key -100 thus names the
    // century -100 to -1 ("100-1 BC"), the decade -100 to -91 ("100-91 BC") and the year "100 BC".
    void labels_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("century");
        QTest::addColumn<QString>("decade");
        QTest::addColumn<QString>("year");
        QTest::newRow("1800") << 1800 << "1800-99" << "1800s" << "1800";
        // A century label starts at the key as given and is not rounded down to the hundred: 1890
        // gives "1890-99", not "1800-99".
        QTest::newRow("1890") << 1890 << "1890-99" << "1890s" << "1890";
        // A year before year 1 keeps its era; so do the groups of such
        // years, named by the years they hold.
        QTest::newRow("-100") << -100 << "100-1 BC" << "100-91 BC" << "100 BC";
        QTest::newRow("-200") << -200 << "200-101 BC" << "200-191 BC" << "200 BC";
        QTest::newRow("-1100") << -1100 << "1100-1001 BC" << "1100-1091 BC" << "1100 BC";
    }
    void labels()
    {
        QFETCH(int, key);
        QFETCH(QString, century);
        QFETCH(QString, decade);
        QFETCH(QString, year);
        // The markup is compared whole. Century and decade labels are wrapped in nobr, the year
        // label is not.
        QCOMPARE(HtmlCenturyCell(key), QStringLiteral("<span class='c-ic-c'><nobr>%1</nobr></span>").arg(century));
        QCOMPARE(HtmlDecadeCell(key), QStringLiteral("<span class='c-ic-d'><nobr>%1</nobr></span>").arg(decade));
        QCOMPARE(HtmlYearCell(key), QStringLiteral("<span class='c-ic-y'>%1</span>").arg(year));
    }

    void lists_data()
    {
        // "c" stands for centuries, "a" for decades and "y" for years. The letter picks the render
        // method and also begins the token expected in the links, as in "a3".
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("items");
        // The three lists group the same 15 births, so the counts of each add up to 15. The years
        // 5 BC and 1 BC make up both "100-1 BC (2)" and "10-1 BC (2)".
        QTest::newRow("centuries") << "c" << false
                                   << QStringList{"*100-1 BC (2)", "*1800-99 (5)", "*1900-99 (6)", "*2000-99 (2)"};
        QTest::newRow("centuries, latest first")
            << "c" << true << QStringList{"*2000-99 (2)", "*1900-99 (6)", "*1800-99 (5)", "*100-1 BC (2)"};
        // Groups without births are left out, not greyed: no 1860s appear between 1850s and 1900s,
        // although the page is built with missing groups included.
        QTest::newRow("decades") << "a" << false
                                 << QStringList{"*10-1 BC (2)", "*1840s (1)", "*1850s (4)", "*1900s (1)", "*1930s (1)",
                                                "*1950s (1)", "*1970s (1)", "*1980s (1)", "*1990s (1)", "*2000s (2)"};
        QTest::newRow("decades, latest first")
            << "a" << true
            << QStringList{"*2000s (2)", "*1990s (1)", "*1980s (1)", "*1970s (1)", "*1950s (1)",
                           "*1930s (1)", "*1900s (1)", "*1850s (4)", "*1840s (1)", "*10-1 BC (2)"};
        QTest::newRow("years") << "y" << false
                               << QStringList{"*5 BC (1)", "*1 BC (1)", "*1843 (1)", "*1850 (2)", "*1853 (2)",
                                              "*1905 (1)", "*1932 (1)", "*1956 (1)", "*1970 (1)", "*1985 (1)",
                                              "*1999 (1)", "*2000 (1)", "*2001 (1)"};
    }
    void lists()
    {
        QFETCH(QString, which);
        QFETCH(bool, descending);
        QFETCH(QStringList, items);
        auto document = RmTest::LoadDataFile(QStringLiteral("dates.ged"));
        QVERIFY(document);
        const CGedDateIndexPage *page = pageOf(*document, QStringLiteral("DATE-BIRTH"));
        QVERIFY(page);
        const CGedDateIndexNav nav = navOf(descending);
        // The items read the same for both kinds of link; only the link targets differ, as the
        // loop over the links shows.
        for (const bool inPage : {true, false}) {
            // Any letter other than "c" or "a" falls through to the year list.
            const QString html = which == QLatin1String("c") ? page->RenderCenturyJumpListAll(document.get(), nav, inPage)
                                 : which == QLatin1String("a") ? page->RenderDecadeJumpListAll(document.get(), nav, inPage)
                                                               : page->RenderYearJumpListAll(document.get(), nav, inPage);
            QVERIFY(html.startsWith(QStringLiteral("<div id='i-ix-jp'><p>")));
            const auto root = RmTest::ParseMarkup(html);
            QVERIFY(root);
            QCOMPARE(listItems(*root), items);
            // Items are one blank apart; links carry the group's token,
            // counted in ascending order whatever the page's order.
            QCOMPARE(html.count(QStringLiteral("</span> <span class='c-ic-jea'>")), items.size() - 1);
            // The items compared above are not empty and each begins with "*", so there are links
            // here and the loop cannot pass by having nothing to do.
            const QList<CMarkupNode *> links = root->FindByTag(QStringLiteral("a"));
            for (int i = 0; i < links.size(); ++i) {
                const RmTest::CPageLink link = RmTest::LinkOf(links.at(i));
                // Latest first, the link at i = 0 of four centuries is 2000-99 and must carry
                // "c3", while the last, 100-1 BC, carries "c0". Reversing the page must not change
                // which group a token names.
                const int position = descending ? links.size() - 1 - i : i;
                const QString token = which + QString::number(position);
                QCOMPARE(link.pageId, QStringLiteral("DATE-BIRTH"));
                // Within the page the token is the fragment and the page's own nav stays. To
                // another page the token becomes the nav and there is no fragment.
                if (inPage) {
                    QCOMPARE(link.fragment, token);
                    QCOMPARE(link.Param(QStringLiteral("nav")), QStringLiteral("c1")); // the page's level kept
                } else {
                    QCOMPARE(link.fragment, QString());
                    QCOMPARE(link.Param(QStringLiteral("nav")), token);
                }
            }
        }
        // Without counts: the labels alone.
        document->ResetDerivedData();
        CMainMenuItem item = RmTest::IndexItem(QStringLiteral("DATE-BIRTH"), RmTest::StyleName(8));
        item.indexOptions.hasCounts = false;
        // The page is fetched anew after the reset; the pointer obtained before it is not used
        // again.
        const CGedDateIndexPage *bare = document->DateIndex(item)->page;
        const QString html = bare->RenderYearJumpListAll(document.get(), nav, true);
        QVERIFY(!html.contains(QStringLiteral("c-ic-count")));
        // The blank that sets off a count must go along with the count.
        QVERIFY(!html.contains(QStringLiteral("&nbsp;")));
    }

    void emptyRanges()
    {
        auto document = RmTest::LoadDataFile(QStringLiteral("dates.ged"));
        QVERIFY(document);
        const CGedDateIndexPage *page = pageOf(*document, QStringLiteral("DATE-BIRTH"));
        QVERIFY(page);
        const CGedDateIndexNav nav = navOf(false);
        // Counting up from 0 to -1, or down from 3 to 4, meets no position. Each renderer must
        // then return an empty string, without even the enclosing div or table.
        for (const CGedIndexPage::CRange &range : {CGedIndexPage::CRange{0, -1, +1}, CGedIndexPage::CRange{3, 4, -1}}) {
            QCOMPARE(page->RenderCenturyJumpList(document.get(), nav, true, range), QString());
            QCOMPARE(page->RenderDecadeJumpList(document.get(), nav, true, range), QString());
            QCOMPARE(page->RenderYearJumpList(document.get(), nav, true, range), QString());
            QCOMPARE(page->RenderCenturyDecadeJumpTable(document.get(), nav, true, range), QString());
            QCOMPARE(page->RenderDecadeYearJumpTable(document.get(), nav, true, range), QString());
            QCOMPARE(page->RenderCenturyYearJumpTable(document.get(), nav, true, range), QString());
        }
    }

    void centuryDecadeTable_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("includeMissing");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("rows");
        // Deaths in the 1870s, 1900s, 1930s, 1950s and 1980s: decades run
        // from the index's first to its last, greyed where nobody died.
        QTest::newRow("deaths") << "DATE-DEATH" << true << false
                                << QStringList{"*1800-99 (1) | *1870s (1) | [1880s] | [1890s]",
                                               "*1900-99 (4) | *1900s (1) | [1910s] | [1920s] | *1930s (1) | [1940s] | "
                                               "*1950s (1) | [1960s] | [1970s] | *1980s (1)"};
        // Latest first turns round the rows only. Within a row the decades still run from early to
        // late, so 1900s stays left of 1980s.
        QTest::newRow("deaths, latest first")
            << "DATE-DEATH" << true << true
            << QStringList{"*1900-99 (4) | *1900s (1) | [1910s] | [1920s] | *1930s (1) | [1940s] | *1950s (1) | "
                           "[1960s] | [1970s] | *1980s (1)",
                           "*1800-99 (1) | *1870s (1) | [1880s] | [1890s]"};
        // Without placeholders a row holds just the decades with deaths, so the same column no
        // longer means the same decade of each century.
        QTest::newRow("deaths without placeholders")
            << "DATE-DEATH" << false << false
            << QStringList{"*1800-99 (1) | *1870s (1)", "*1900-99 (4) | *1900s (1) | *1930s (1) | *1950s (1) | *1980s (1)"};
        // The earliest marriage is in 1843: the first row starts at 1840.
        QTest::newRow("marriages") << "DATE-MARRIAGE" << true << false
                                   << QStringList{"*1800-99 (4) | *1840s (2) | [1850s] | [1860s] | *1870s (2)"};
    }
    void centuryDecadeTable()
    {
        QFETCH(QString, id);
        QFETCH(bool, includeMissing);
        QFETCH(bool, descending);
        QFETCH(QStringList, rows);
        auto document = RmTest::LoadDataFile(QStringLiteral("dates.ged"));
        QVERIFY(document);
        const CGedDateIndexPage *page = pageOf(*document, id, includeMissing);
        QVERIFY(page);
        const QString inPage = page->RenderCenturyDecadeJumpTableAll(document.get(), navOf(descending), true);
        QVERIFY(inPage.startsWith(QStringLiteral("<div id='i-ix-jhtab'><table><tr><td>")));
        auto root = RmTest::ParseMarkup(inPage);
        QVERIFY(root);
        QCOMPARE(tableRows(*root), rows);
        // Each decade cell ends with one space after its item.
        QVERIFY(inPage.contains(QStringLiteral("</span>&nbsp;</td>")));

        // Linking to other pages, the century labels are plain text.
        root = RmTest::ParseMarkup(page->RenderCenturyDecadeJumpTableAll(document.get(), navOf(descending), false));
        QVERIFY(root);
        // Each expected row begins with the "*" of its century label. Dropping that one character
        // gives the row with an unlinked century, while the decades further along keep theirs.
        QStringList plain = rows;
        for (QString &row : plain)
            row.remove(0, 1);
        QCOMPARE(tableRows(*root), plain);
        // With the century labels unlinked, the links left must all lead to decades, whose tokens
        // begin with "a".
        for (const CMarkupNode *link : root->FindByTag(QStringLiteral("a")))
            QVERIFY(RmTest::LinkOf(link).Param(QStringLiteral("nav")).startsWith(QLatin1Char('a')));
    }

    // Rows run latest first here, but the years within a row still ascend. Decade labels have no
    // "*" because the links lead to other pages.
    void decadeYearTable()
    {
        auto document = RmTest::LoadDataFile(QStringLiteral("dates.ged"));
        QVERIFY(document);
        const CGedDateIndexPage *page = pageOf(*document, QStringLiteral("DATE-MARRIAGE"));
        QVERIFY(page);
        const auto root = RmTest::ParseMarkup(page->RenderDecadeYearJumpTableAll(document.get(), navOf(true), false));
        QVERIFY(root);
        // The years stop at the index's own ends: 1840s starts at 1843 and 1870s ends at 1877. The
        // empty 1850s and 1860s get no row at all, though the century-decade table shows them
        // greyed.
        QCOMPARE(tableRows(*root),
                 (QStringList{"1870s (2) | [1870] | [1871] | [1872] | [1873] | [1874] | [1875] | [1876] | *1877 (2)",
                              "1840s (2) | *1843 (2) | [1844] | [1845] | [1846] | [1847] | [1848] | [1849]"}));
        for (const CMarkupNode *link : root->FindByTag(QStringLiteral("a")))
            QVERIFY(RmTest::LinkOf(link).Param(QStringLiteral("nav")).startsWith(QLatin1Char('y')));
    }

    void centuryYearTable_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<bool>("includeMissing");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("headerSpans");
        QTest::addColumn<QList<int>>("columnLengths"); // per sub-column, left to right
        QTest::addColumn<QString>("firstRow");
        // Rows below the header, which is not counted.
        QTest::addColumn<int>("rowCount");
        const QString sixtyYears = QStringLiteral("0 @I1@ INDI\n1 BIRT\n2 DATE 1840\n1 NAME A /B/\n"
                                                  "0 @I2@ INDI\n1 BIRT\n2 DATE 1899\n1 NAME C /D/");
        // A century's years fill columns of at most 25, top to bottom. 1840 to 1899 are 60 years,
        // hence 25, 25 and 10, and the first row reads 1840, 1865, 1890.
        QTest::newRow("sixty years") << sixtyYears << true << false << QStringList{"3"} << QList<int>{25, 25, 10}
                                     << "*1840 (1) | [1865] | [1890]" << 25;
        // Downwards the columns start at 1899, 1899 - 25 = 1874 and 1874 - 25 = 1849; the last one
        // holds the ten years 1849 to 1840.
        QTest::newRow("sixty years, downwards") << sixtyYears << true << true << QStringList{"3"}
                                                << QList<int>{25, 25, 10} << "*1899 (1) | [1874] | [1849]" << 25;
        // Without placeholders the two years with births follow each other directly and need one
        // column, however far apart they are.
        QTest::newRow("two years only") << sixtyYears << false << false << QStringList{"1"} << QList<int>{2}
                                        << "*1840 (1)" << 2;
        // 1890 to 1899 give ten years and 1900 to 1903 give four. The 0 between them in the column
        // lengths is the spacer, and the longer column sets the ten rows.
        const QString twoCenturies = QStringLiteral("0 @I1@ INDI\n1 BIRT\n2 DATE 1890\n1 NAME A /B/\n"
                                                    "0 @I2@ INDI\n1 BIRT\n2 DATE 1903\n1 NAME C /D/");
        // A spacer column between centuries, counted in the first header's span.
        QTest::newRow("two centuries") << twoCenturies << true << false << QStringList{"2", "1"}
                                       << QList<int>{10, 0, 4} << "*1890 (1) |  | [1900]" << 10;
    }
    void centuryYearTable()
    {
        QFETCH(QString, records);
        QFETCH(bool, includeMissing);
        QFETCH(bool, descending);
        QFETCH(QStringList, headerSpans);
        QFETCH(QList<int>, columnLengths);
        QFETCH(QString, firstRow);
        QFETCH(int, rowCount);
        auto document = RmTest::DocumentOfRecords(records);
        QVERIFY(document);
        const CGedDateIndexPage *page = pageOf(*document, QStringLiteral("DATE-BIRTH"), includeMissing);
        QVERIFY(page);
        const QString html = page->RenderCenturyYearJumpTableAll(document.get(), navOf(descending), true);
        QVERIFY(html.startsWith(QStringLiteral("<div id='i-ix-jvtab'><table><tr><th colspan=")));
        const auto root = RmTest::ParseMarkup(html);
        QVERIFY(root);
        const QList<CMarkupNode *> rows = root->FindByTag(QStringLiteral("tr"));
        QStringList spans;
        for (const CMarkupNode *header : rows.first()->Elements(QStringLiteral("th")))
            spans << header->Attribute(QStringLiteral("colspan"));
        QCOMPARE(spans, headerSpans);
        // The header is the first row of the table, so it is taken off.
        QCOMPARE(rows.size() - 1, rowCount);
        // Column lengths: how many rows of each column hold an item.
        QList<int> lengths;
        for (int r = 1; r < rows.size(); ++r) {
            const auto cells = rows.at(r)->Elements(QStringLiteral("td"));
            // The first row below the header fixes the number of columns. Later rows must match
            // it, which means that short columns and spacers are filled with empty cells rather
            // than cut off.
            if (lengths.isEmpty())
                lengths = QVector<int>(cells.size(), 0).toList();
            QCOMPARE(cells.size(), lengths.size());
            for (int c = 0; c < cells.size(); ++c)
                if (!cells.at(c)->FindByClass(QStringLiteral("c-ic-jea")).isEmpty())
                    ++lengths[c];
        }
        QCOMPARE(lengths, columnLengths);
        // Entry 0 is the header, so 1 is the first row of years. value() yields an empty string if
        // that row is absent, where at() would be out of range.
        QCOMPARE(tableRows(*root).value(1), firstRow);
    }

    void centuryYearTableOfTheFixture()
    {
        // 100-1 BC holds -5 and -1 (there is no year 0); the other centuries
        // take every year, the last ending at the index's last year 2001.
        auto document = RmTest::LoadDataFile(QStringLiteral("dates.ged"));
        QVERIFY(document);
        const CGedDateIndexPage *page = pageOf(*document, QStringLiteral("DATE-BIRTH"));
        QVERIFY(page);
        auto root = RmTest::ParseMarkup(page->RenderCenturyYearJumpTableAll(document.get(), navOf(false), false));
        QVERIFY(root);
        QStringList rows = tableRows(*root);
        // One header and 25 rows, the full height of a column.
        QCOMPARE(rows.size(), 26);
        QCOMPARE(rows.at(0), QStringLiteral("100-1 BC (2) | 1800-99 (5) | 1900-99 (6) | 2000-99 (2)"));
        // A row has 13 cells: one column for 100-1 BC, four each for the 1800s and 1900s, one for
        // 2000-99, and three spacers. 1800-99 starts at 1800 although its first birth is in 1843,
        // because the index itself starts earlier.
        QCOMPARE(rows.at(1), QStringLiteral("*5 BC (1) |  | [1800] | [1825] | *1850 (2) | [1875] |  | [1900] | [1925] | "
                                            "[1950] | [1975] |  | *2000 (1)"));
        // The fifth row is four years below the first: -5 + 4 = -1 is 1 BC and 1800 + 4 = 1804.
        // 2000-99 ended with 2001 in the second row, so its cell is empty.
        QCOMPARE(rows.at(5), QStringLiteral("*1 BC (1) |  | [1804] | [1829] | [1854] | [1879] |  | [1904] | [1929] | "
                                            "[1954] | [1979] |  | "));
        // The years before Christ are used up after 1 BC, leaving their cell empty. The row is
        // written as if wholly greyed, then 1905, which has a birth, is replaced by its linked
        // form.
        QCOMPARE(rows.at(6), QStringLiteral(" |  | [1805] | [1830] | [1855] | [1880] |  | [1905] | [1930] | [1955] | "
                                            "[1980] |  | ").replace(QStringLiteral("[1905]"), QStringLiteral("*1905 (1)")));

        // The earliest marriage is in 1843: its century's years start there.
        page = pageOf(*document, QStringLiteral("DATE-MARRIAGE"));
        QVERIFY(page);
        // Links stay within the page this time, so the century in the header is linked and has a
        // "*".
        root = RmTest::ParseMarkup(page->RenderCenturyYearJumpTableAll(document.get(), navOf(false), true));
        QVERIFY(root);
        rows = tableRows(*root);
        QCOMPARE(rows.size(), 26);
        QCOMPARE(rows.at(0), QStringLiteral("*1800-99 (4)"));
        // 1843 to 1877 are 35 years: a column of 25 and one of 10. The second column therefore
        // starts at 1843 + 25 = 1868.
        QCOMPARE(rows.at(1), QStringLiteral("*1843 (2) | [1868]"));
        // The tenth row holds 1843 + 9 = 1852 and 1868 + 9 = 1877, the last year of the index.
        // From the next row on the second cell is empty.
        QCOMPARE(rows.at(10), QStringLiteral("[1852] | *1877 (2)"));
        QCOMPARE(rows.at(11), QStringLiteral("[1853] | "));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included after it.
RM_TEST(TestDateJumps);
#include "tst_datejumps.moc"
