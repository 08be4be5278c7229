// The home page: which reports and menu items get a row, what the rows say,
// and the line naming the file.
#include "tests/render/indexpagesupport.h"

#include "render/indexes/gedindexrender.h"
#include "settings/report.h"
#include "tests/support/settingsedit.h"

namespace {

// One row of the home page as a reader sees it: the item's text, the
// description's text, the page the item links to ("" when greyed) and
// whether the row is greyed.
struct CHomeRow
{
    QString item;
    QString description;
    RmTest::CPageLink link;
    bool greyed = false;
    // True when the row's one and only cell has colspan 2, as the file index row has. Such a row
    // may have an item text and a link but no description.
    bool spansBoth = false;
};

// Takes bare tr markup and wraps it in a table, so that the parser sees a single root element.
// Markup that does not parse gives an empty list. A row without an item or description cell keeps
// the defaults of CHomeRow for those fields.
QList<CHomeRow> rowsOf(const QString &html)
{
    QList<CHomeRow> rows;
    const auto root = RmTest::ParseMarkup(QStringLiteral("<table>") + html + QStringLiteral("</table>"));
    if (!root)
        return rows;
    for (const RmTest::CMarkupNode *tr : root->FindByTag(QStringLiteral("tr"))) {
        CHomeRow row;
        const auto items = tr->FindByClass(QStringLiteral("c-hpi"));
        const auto descriptions = tr->FindByClass(QStringLiteral("c-hpid"));
        if (!items.isEmpty()) {
            row.item = items.first()->Text();
            row.link = RmTest::LinkOf(items.first());
            // The class for a greyed row sits on the element around the item, not on the item
            // itself. The item was found inside the wrapped table, so it has a parent.
            row.greyed = items.first()->parent->HasClass(QStringLiteral("c-d"));
        }
        if (!descriptions.isEmpty())
            row.description = descriptions.first()->Text();
        const auto cells = tr->Elements(QStringLiteral("td"));
        // The size is tested first, so first() is not called for a row without cells.
        row.spansBoth = cells.size() == 1 && cells.first()->Attribute(QStringLiteral("colspan")) == QLatin1String("2");
        rows.append(row);
    }
    return rows;
}

// The rows of the page's home page table.
QList<CHomeRow> homeRows(CGedDocument &document, QString *page = nullptr)
{
    // The page is rendered for the path "/index", so the path has to be parsed before HtmlHomePage
    // is called.
    document.ParsePagePath(QStringLiteral("/index"));
    const QString html = document.HtmlHomePage();
    // Handed over before the table is cut out, so the caller gets the whole page even when the
    // block is not found and the list returned is empty.
    if (page)
        *page = html;
    // The block ends at the first closing div after its start, so this works as long as no other
    // div is nested ahead of the table's end.
    const int start = html.indexOf(QLatin1String("<div id='i-homepage'>"));
    const int end = html.indexOf(QLatin1String("</div>"), start);
    if (start < 0 || end < 0)
        return {};
    QString table = html.mid(start, end - start);
    // Seven is the length of "<table>". When the table directly follows the 21 characters of the
    // div tag, the text kept starts at 28, just behind the tag.
    table = table.mid(table.indexOf(QLatin1String("<table>")) + 7);
    // Drops the last closing table tag and what follows it: with 100 characters and the tag at 90,
    // chop(10) leaves 90. What remains is bare rows, which rowsOf wraps again.
    table.chop(table.size() - table.lastIndexOf(QLatin1String("</table>")));
    return rowsOf(table);
}

// Replaces the main menu with one item per id, in the order given, and an empty list leaves the
// menu without items. The nouns "thing" and "things" are the same for all items, so a test can
// tell from a description that the nouns came from the menu item.
void onlyItems(CGedDocument &document, const QStringList &ids)
{
    CGedDocumentSettings settings = document.Settings();
    settings.mainMenuItems.DeleteAll();
    for (const QString &id : ids) {
        CMainMenuItem item(id, QStringLiteral("Title of ") + id, true);
        item.otherItemSingular = QStringLiteral("thing");
        item.otherItemPlural = QStringLiteral("things");
        settings.mainMenuItems.Append(new CMainMenuItemStackElt(QString(), id, item));
    }
    // The menu was changed in a local settings object, so it has to be handed back before the page
    // is rendered.
    document.SetSettings(settings);
}

// Two individuals, I1 and I2, joined by the family F1. The tests rely on F1 being a record that is
// not an individual, on I9 not existing, and on both people having a family.
const char *const kPeople = "0 @I1@ INDI\n1 NAME Ada /Lovell/\n1 FAMS @F1@\n"
                            "0 @I2@ INDI\n1 NAME Bert /Lovell/\n1 FAMS @F1@\n"
                            "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@";

} // namespace

// Each data slot fills the table that QFETCH reads in the slot of the same name. Whole pages are
// read back through homeRows, while indexCounts renders a single item and feeds it to rowsOf. The
// test functions build their own document for each run, so no menu, report or flag carries over
// from one data row to the next.
class TestHomePage : public QObject
{
    Q_OBJECT
private slots:
    // Reports come first: on the menu, with a subject where the type needs
    // one and a title; the link keeps the report's place in the list.
    void reports_data()
    {
        // The spec is split at each "|", so a title used here must not contain that character. The
        // id is left empty for types that need no subject.
        QTest::addColumn<QStringList>("reports"); // "type|id|title|on menu"
        QTest::addColumn<QStringList>("expected"); // "link text|description|report"
        QTest::newRow("all, no subject needed") << QStringList{"0||All people - everyone|1"}
                                                << QStringList{"All people|everyone|0"};
        QTest::newRow("tagged, no subject needed") << QStringList{"1||Tagged|1"} << QStringList{"Tagged||0"};
        // F1 is in the records, but it is a family, so the report has no row although it is on the
        // menu.
        QTest::newRow("subject is a family") << QStringList{"2|F1|Ancestors|1"} << QStringList{};
        QTest::newRow("subject is missing") << QStringList{"4|I9|Descendants|1"} << QStringList{};
        QTest::newRow("subject is an individual") << QStringList{"3|I1|Ancestors of Ada|1"}
                                                  << QStringList{"Ancestors of Ada||0"};
        // Trimming turns the title into "- Everyone". There is no blank before the hyphen any
        // more, so " - " is not found and the whole text becomes the link text.
        QTest::newRow("split only after trimming") << QStringList{"0|| - Everyone|1"}
                                                   << QStringList{"- Everyone||0"};
        // Trimmed, the title splits at its first " - " into "Tagged" and "mine - all" once the
        // blanks around both parts are dropped. The second " - " stays in the description.
        QTest::newRow("first split only, blanks dropped") << QStringList{"0||  Tagged   -  mine - all  |1"}
                                                          << QStringList{"Tagged|mine - all|0"};
        // The one row shown carries 1, the report's index in the list given to SetReports, and not
        // 0, its position among the rows.
        QTest::newRow("off the menu keeps its place") << QStringList{"0||Hidden|0", "0||Shown|1"}
                                                      << QStringList{"Shown||1"};
        // The first title is blank once trimmed, so it has no row, yet it still takes index 0 and
        // the second report keeps index 1.
        QTest::newRow("empty title keeps its place") << QStringList{"0||   |1", "2|I2|Next - one|1"}
                                                     << QStringList{"Next|one|1"};
        // The expected text still has its tags. Had the title gone into the page as markup, the
        // parser would have made an element of the b tag and the text would read "A & B".
        QTest::newRow("markup in a title") << QStringList{"0||<b>A</b> & B - \"c\"|1"}
                                           << QStringList{"<b>A</b> & B|\"c\"|0"};
    }
    void reports()
    {
        QFETCH(QStringList, reports);
        QFETCH(QStringList, expected);
        auto document = RmTest::DocumentOfRecords(QString::fromLatin1(kPeople));
        // With the menu emptied, the rows that remain come from the reports.
        onlyItems(*document, {});
        QList<CReport> list;
        for (const QString &spec : reports) {
            const QStringList parts = spec.split(QLatin1Char('|'));
            CReport report;
            report.type = parts.at(0).toInt();
            report.id = parts.at(1);
            report.title = parts.at(2);
            report.includeOnMenu = parts.at(3) == QLatin1String("1");
            list.append(report);
        }
        document->SetReports(list);
        QStringList got;
        // The joined form keeps empty parts visible: "Tagged||0" is a row without a description.
        // Comparing the whole list afterwards also catches missing, extra and reordered rows.
        for (const CHomeRow &row : homeRows(*document)) {
            QCOMPARE(row.link.pageId, QStringLiteral("REPORT"));
            got.append(row.item + QLatin1Char('|') + row.description + QLatin1Char('|')
                       + row.link.Param(QStringLiteral("report")));
        }
        QCOMPARE(got, expected);
    }

    // Counts: the thousands separated, the distinct count in brackets only
    // when it differs, singular for one and for an empty plural.
    void indexCounts_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("distinct");
        // Singular and plural for the total, then singular and plural for the distinct count.
        QTest::addColumn<QStringList>("nouns");
        QTest::addColumn<QString>("description");
        const QStringList people{"individual", "individuals", "name", "names"};
        // Both counts are equal, so the bracket is left out and "x" and "xs" must not show up.
        QTest::newRow("thousands") << 1234 << 1234 << QStringList{"name", "names", "x", "xs"} << "1,234 names";
        QTest::newRow("distinct differs") << 20 << 12 << people << "20 individuals (12 names)";
        QTest::newRow("one each") << 1 << 1 << people << "1 individual";
        // The two counts choose their noun separately: 3 takes the plural "individuals" while 1
        // takes the singular "name".
        QTest::newRow("one distinct") << 3 << 1 << people << "3 individuals (1 name)";
        // With an empty plural the singular stands in for counts above one too, hence "5 photo"
        // and "2 place".
        QTest::newRow("empty plurals") << 5 << 2 << QStringList{"photo", "", "place", ""} << "5 photo (2 place)";
        QTest::newRow("none") << 0 << 0 << people << "None found";
    }
    void indexCounts()
    {
        QFETCH(int, total);
        QFETCH(int, distinct);
        QFETCH(QStringList, nouns);
        QFETCH(QString, description);
        auto document = RmTest::DocumentOfRecords(QString::fromLatin1(kPeople));
        const QStringList html = RenderHomeIndexItem(document.get(), QStringLiteral("STRING-NAME"),
                                                     QStringLiteral("Names & more"), total, distinct, nouns.at(0),
                                                     nouns.at(1), nouns.at(2), nouns.at(3));
        QCOMPARE(html.size(), 1);
        // The item is rendered as the inside of a row, so the row tags are added here before
        // rowsOf adds the table.
        const QList<CHomeRow> rows = rowsOf(QStringLiteral("<tr>") + html.first() + QStringLiteral("</tr>"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().item, QStringLiteral("Names & more"));
        QCOMPARE(rows.first().description, description);
        QCOMPARE(rows.first().greyed, total == 0);
        // A greyed row has no link, and the page id read from it is then empty.
        QCOMPARE(rows.first().link.pageId, total == 0 ? QString() : QStringLiteral("STRING-NAME"));
    }

    // A summary item's filter is read in any letter case; an empty chart
    // list has no row, any other empty list a greyed one.
    void summaryItems_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected"); // "" no row, else the description, "greyed" added
        // One individual without a family, notes or charts, so the filters below other than "all"
        // have nobody to find.
        const QString alone = QStringLiteral("0 @I1@ INDI\n1 NAME Ada /Lovell/");
        QTest::newRow("all, lower case") << alone << "INDISUMMARY-all" << "1 found";
        QTest::newRow("mixed case") << alone << "INDISUMMARY-WithIssue" << "None found greyed";
        QTest::newRow("no pedigree charts") << alone << "INDISUMMARY-WITHPEDIGREECHARTS" << "";
        QTest::newRow("no descendant charts") << alone << "INDISUMMARY-WITHDESCENDANTSCHARTS" << "";
        QTest::newRow("no family charts") << alone << "INDISUMMARY-WITHFAMILYCHARTS" << "";
        QTest::newRow("no notes") << alone << "INDISUMMARY-WITHNOTESTRUCTURES" << "None found greyed";
        // Both people belong to F1, so the filter that gave no row for the lone individual counts
        // two here.
        QTest::newRow("family charts") << QString::fromLatin1(kPeople) << "INDISUMMARY-WITHFAMILYCHARTS"
                                       << "2 found";
        QTest::newRow("unknown filter") << alone << "INDISUMMARY-NOSUCH" << "";
        QTest::newRow("no filter") << alone << "INDISUMMARY-" << "";
    }
    void summaryItems()
    {
        QFETCH(QString, records);
        QFETCH(QString, id);
        QFETCH(QString, expected);
        auto document = RmTest::DocumentOfRecords(records);
        onlyItems(*document, {id});
        const QList<CHomeRow> rows = homeRows(*document);
        // Leaves before rows.first() is reached, which needs a row to exist.
        if (expected.isEmpty()) {
            QCOMPARE(rows.size(), 0);
            return;
        }
        QCOMPARE(rows.size(), 1);
        // The suffix with its blank is 7 characters long, so chopping 7 from "None found greyed"
        // leaves the description "None found".
        const bool greyed = expected.endsWith(QLatin1String(" greyed"));
        QCOMPARE(rows.first().item, QStringLiteral("Title of ") + id);
        QCOMPARE(rows.first().description, greyed ? expected.chopped(7) : expected);
        QCOMPARE(rows.first().greyed, greyed);
        QCOMPARE(rows.first().link.pageId, greyed ? QString() : id);
    }

    // The whole-file lists count in the item's nouns; the file index is one
    // linked cell across both columns; disabled and unknown items have no
    // row; the rows keep the menu's order.
    void otherItems()
    {
        auto document = RmTest::LoadDataFile(QStringLiteral("family4gen.ged"));
        QVERIFY(document);
        // Seven ids give four rows: NOSUCHPAGE and STRING-NOSUCH are unknown, and DATE-BIRTH is
        // disabled below.
        onlyItems(*document, {"ALLNOTESTRUCTURES", "GEDCOMINDEX", "NOSUCHPAGE", "STRING-NOSUCH", "DATE-BIRTH",
                              "ALLSOURCECITATIONS", "GALLERY"});
        CGedDocumentSettings settings = document->Settings();
        // Index 4 is DATE-BIRTH in the list above, so the two must be changed together. The cast
        // reaches the record, and a null result stops the test before it is used.
        auto *dates = dynamic_cast<CMainMenuItemStackElt *>(settings.mainMenuItems.at(4));
        QVERIFY(dates);
        dates->record.enabled = false;
        document->SetSettings(settings);
        const QList<CHomeRow> rows = homeRows(*document);
        QStringList got;
        // The last two fields share a slot, so the file index ends in "|spans" and a greyed item
        // in "||greyed".
        for (const CHomeRow &row : rows)
            got.append(QStringLiteral("%1|%2|%3|%4%5")
                           .arg(row.item, row.description, row.link.pageId, row.greyed ? "greyed" : "",
                                row.spansBoth ? "spans" : ""));
        // Built after the rows were taken, so the page could not rely on these calls for its
        // counts. They supply the numbers the rows are compared with.
        document->BuildAllNoteStructures();
        document->BuildAllSourceCitations();
        const auto counted = [](int count) {
            return count == 0 ? QStringLiteral("None found") : CmnCountText(count, "thing", "things");
        };
        // The end of an expected row: the id followed by "|" when there is something to link to,
        // or an empty link and "greyed" when the count is zero.
        const auto linked = [](int count, const char *id) {
            return count == 0 ? QStringLiteral("|greyed") : QString::fromLatin1(id) + QLatin1Char('|');
        };
        QCOMPARE(got, (QStringList{
                          "Title of ALLNOTESTRUCTURES|" + counted(document->notesPage.count) + "|"
                              + linked(document->notesPage.count, "ALLNOTESTRUCTURES"),
                          "Title of GEDCOMINDEX||GEDCOMINDEX|spans",
                          "Title of ALLSOURCECITATIONS|" + counted(document->citationsPage.count) + "|"
                              + linked(document->citationsPage.count, "ALLSOURCECITATIONS"),
                          "Title of GALLERY|None found||greyed",
                      }));
    }

    // The file's path and size in bytes, without separators, on screen
    // only: never for the built-in sample or in a web-site export. With
    // nothing to list the table is empty.
    void fileLine_data()
    {
        QTest::addColumn<bool>("sample");
        QTest::addColumn<bool>("webExport");
        QTest::newRow("on screen") << false << false;
        QTest::newRow("sample") << true << false;
        QTest::newRow("web export") << false << true;
    }
    void fileLine()
    {
        QFETCH(bool, sample);
        QFETCH(bool, webExport);
        auto document = RmTest::LoadDataFile(QStringLiteral("family4gen.ged"));
        QVERIFY(document);
        // Above 999 a thousands separator would show, so the comparison below can tell plain
        // digits from grouped ones.
        QVERIFY(document->FileSize() > 999);
        onlyItems(*document, {});
        RmTest::EditSettings(*document)->isBuiltInSample = sample;
        document->webExport = webExport;
        QString page;
        QCOMPARE(homeRows(*document, &page).size(), 0);
        // The flag matters while the page is rendered and is set back before the document is read
        // for the expected line.
        document->webExport = false;
        const auto root = RmTest::ParseMarkup(page);
        QVERIFY(root);
        const RmTest::CMarkupNode *div = root->FindById(QStringLiteral("i-homepage"));
        QVERIFY(div);
        QCOMPARE(div->Elements().size(), 1);
        QCOMPARE(div->Elements().first()->name, QStringLiteral("table"));
        QVERIFY(div->Elements().first()->children.empty());
        const QString line = QStringLiteral("Displaying GEDCOM file '%1' (%2 bytes).")
                                 .arg(document->FilePath())
                                 .arg(document->FileSize());
        const QStringList paragraphs = RmTest::Texts(root->FindByTag(QStringLiteral("p")));
        QCOMPARE(paragraphs.contains(line), !sample && !webExport);
        // Looks for the opening words alone, so a line with another path or size would also be
        // caught for the sample and the web export.
        QVERIFY(!page.contains(QLatin1String("Displaying GEDCOM file")) || (!sample && !webExport));
        QCOMPARE(RmTest::HeadingText(*root), QStringLiteral("Main Menu"));
    }

    // The factory menu on a real file: every enabled item of the file's
    // kinds has its row with a count, in menu order.
    void factoryMenu()
    {
        auto document = RmTest::LoadDataFile(QStringLiteral("family4gen.ged"));
        QVERIFY(document);
        const QList<CHomeRow> rows = homeRows(*document);
        // Guards the loop and the call to first() below, which would otherwise prove nothing or
        // fail on an empty list.
        QVERIFY(rows.size() > 10);
        for (const CHomeRow &row : rows) {
            QVERIFY2(!row.item.isEmpty(), qPrintable(row.description));
            QVERIFY2(row.spansBoth || !row.description.isEmpty(), qPrintable(row.item));
            // Greyed and linked exclude each other: a row must be exactly one of the two.
            QVERIFY2(row.greyed == row.link.pageId.isEmpty(), qPrintable(row.item));
        }
        QCOMPARE(rows.first().item, QStringLiteral("Master Index"));
    }
};

RM_TEST(TestHomePage);
#include "tst_homepage.moc"
