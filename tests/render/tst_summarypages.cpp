// The individuals summary lists, the order of their rows and the "At A
// Glance" table page: columns, sub-rows, sorting links, the letter bar and
// the tagged-only switch.
#include "tests/render/indexpagesupport.h"

#include "foundation/cmnfold.h"
#include "model/gedindirec.h"
#include "pages/gedrenderservices.h"
#include "render/indexes/gedsummary.h"
#include "tests/support/settingsedit.h"

#include <algorithm>
#include <vector>

namespace {

// The ampersand in the title makes the heading check in emptyPages cover the escaping of titles
// too.
CMainMenuItem summaryItem(const QString &filter)
{
    return CMainMenuItem(QStringLiteral("INDISUMMARY-") + filter, QStringLiteral("People & more"), true);
}

// The table page of an item for page parameters ("key=value" pairs).
QString renderSummary(CGedDocument &document, const CMainMenuItem &item, const QStringList &params = {})
{
    // "col=2" becomes the pair ("col", "2"). The pairs go through the page path because
    // HtmlIndiSummary takes just the item and finds the parameters in the document's request, so
    // the parse has to come first.
    CmnHtmlAttributes list;
    for (const QString &pair : params)
        list.append(qMakePair(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1)));
    document.ParsePagePath(QLatin1Char('/') + item.id + EncodePageParams(list));
    return document.HtmlIndiSummary(item);
}

// Gives null when the markup is not well-formed and prints the reason, so callers check the result
// before they use it.
std::unique_ptr<RmTest::CMarkupNode> parse(const QString &html)
{
    QString error;
    auto root = RmTest::ParseMarkup(html, &error);
    if (!root)
        qWarning("%s", qPrintable(error));
    return root;
}

// The table's rows as the texts of their cells.
QList<QStringList> tableRows(const RmTest::CMarkupNode &root)
{
    QList<QStringList> rows;
    // A page without the table gives an empty list, not a failure. Otherwise entry 0 is the header
    // row and the body starts at 1.
    const RmTest::CMarkupNode *table = root.FindById(QStringLiteral("i-rt-main"));
    if (!table)
        return rows;
    for (const RmTest::CMarkupNode *tr : table->Elements(QStringLiteral("tr"))) {
        QStringList cells;
        // Elements without a tag name takes header cells (th) and body cells (td) alike, so both
        // kinds of row can be compared by cell count.
        for (const RmTest::CMarkupNode *cell : tr->Elements())
            cells.append(cell->Text().trimmed());
        rows.append(cells);
    }
    return rows;
}

// One column of the body rows (the header left out), first sub-rows only.
QStringList column(const QList<QStringList> &rows, int index)
{
    QStringList values;
    // Later sub-rows of an individual lack the cells that span them, so they are shorter than the
    // header and the same index would hit another column. Skipping them means that entry n of the
    // result is the n-th individual, not the n-th table row. With no rows the loop does not run
    // and first() is not reached.
    for (int i = 1; i < rows.size(); ++i)
        if (rows.at(i).size() == rows.first().size())
            values.append(rows.at(i).at(index));
    return values;
}

// The ids of the individuals of the body rows, in order, from the links of
// their name cells.
QStringList rowIds(const RmTest::CMarkupNode &root)
{
    QStringList ids;
    const RmTest::CMarkupNode *table = root.FindById(QStringLiteral("i-rt-main"));
    if (!table)
        return ids;
    const auto trs = table->Elements(QStringLiteral("tr"));
    for (int i = 1; i < trs.size(); ++i) {
        const auto cells = trs.at(i)->Elements(QStringLiteral("td"));
        // The same length test as in column(), so ids and column values line up entry by entry.
        // Cell 0 is the row number; cell 1 holds the name and its link.
        if (cells.size() == trs.first()->Elements().size())
            ids.append(RmTest::LinkOf(cells.at(1)).Param(QStringLiteral("id")));
    }
    return ids;
}

// A row for the ordering tests: "d:1900" a date cell, "t:text" a text cell,
// after the row-number cell; keys over the given columns.
CGedSummaryRow makeRow(const QStringList &values, const QVector<int> &keys, bool reversed)
{
    // Keys and direction travel in each row because the sort compares two rows with operator< and
    // has no other place to find them.
    CGedSummaryRow row;
    row.keys = keys;
    row.reversed = reversed;
    // The row-number cell takes index 0, so key 1 means the first of the given values and key 2
    // the second.
    QVector<CGedSummaryCell> cells(1);
    cells[0].rowNumber = true;
    for (const QString &value : values) {
        CGedSummaryCell cell;
        // Read before the append, so it equals the index the cell is about to get: 1 for the first
        // value.
        cell.column = cells.size();
        if (value.startsWith(QLatin1String("d:"))) {
            cell.dateCell = true;
            cell.date.Parse(value.mid(2));
        } else {
            // Anything not marked "d:" is taken as text with its first two characters cut off:
            // "t:Zoë" gives "Zoë", and "t:" gives an empty text. SetText also works out the
            // initial, which the ordering and the letter bar go by.
            cell.SetText(value.mid(2));
        }
        cells.append(cell);
    }
    row.subRows.append(cells);
    return row;
}

} // namespace

// Most tests render a page to markup, parse it back and compare cells, links and classes;
// filterNames, lists, ordering and initials test the parts beneath without a page. Documents are
// built anew in each test, so tags and settings do not leak between them.
class TestSummaryPages : public QObject
{
    Q_OBJECT
private slots:
    void filterNames_data()
    {
        // The expected kinds are the same numbers that lists() passes to SummaryList, so both
        // tests have to change together. Case is ignored in a filter name, but a trailing blank is
        // not trimmed.
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("kind"); // -1: fails
        QTest::newRow("all") << "INDISUMMARY-ALL" << 0;
        QTest::newRow("lower case") << "INDISUMMARY-withgallery" << 1;
        QTest::newRow("mixed case") << "INDISUMMARY-WithMultimediaLinks" << 2;
        QTest::newRow("citations") << "INDISUMMARY-WITHSOURCECITATIONS" << 3;
        QTest::newRow("notes") << "INDISUMMARY-WITHNOTESTRUCTURES" << 4;
        QTest::newRow("descendants") << "INDISUMMARY-WITHDESCENDANTSCHARTS" << 5;
        QTest::newRow("pedigree") << "INDISUMMARY-WITHPEDIGREECHARTS" << 6;
        QTest::newRow("family") << "INDISUMMARY-WITHFAMILYCHARTS" << 7;
        QTest::newRow("issue") << "INDISUMMARY-WITHISSUE" << 8;
        QTest::newRow("no name") << "INDISUMMARY-" << -1;
        QTest::newRow("unknown") << "INDISUMMARY-WITHPETS" << -1;
        QTest::newRow("trailing blank") << "INDISUMMARY-ALL " << -1;
    }
    void filterNames()
    {
        QFETCH(QString, id);
        QFETCH(int, kind);
        int parsed = -1;
        // The bool result alone decides success; what is left in parsed after a failure is not
        // compared.
        QCOMPARE(ParseSummaryFilter(SummaryFilterName(id), &parsed), kind >= 0);
        if (kind >= 0)
            QCOMPARE(parsed, kind);
    }

    // One walk fills every list; the lists follow the record table and the
    // tab settings, and a reset makes the next request see new settings.
    void lists()
    {
        // Ada and Bert are the parents of Cora, which gives one pair with issue and one person
        // with ancestors. Dan belongs to no family and has the one note, so he should turn up in
        // the full list and the notes list alone.
        auto document = RmTest::DocumentOfRecords(QStringLiteral(
            "0 @I1@ INDI\n1 NAME Ada /Lovell/\n1 FAMS @F1@\n"
            "0 @I2@ INDI\n1 NAME Bert /Lovell/\n1 FAMS @F1@\n"
            "0 @I3@ INDI\n1 NAME Cora /Lovell/\n1 FAMC @F1@\n"
            "0 @I4@ INDI\n1 NAME Dan /Alone/\n1 NOTE A note\n"
            "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@"));
        // Joins the xrefs in list order, so a comparison checks both who is in a list and how the
        // list is ordered.
        const auto ids = [&](int kind) {
            QStringList list;
            for (const CGedIndiRec *individual : document->SummaryList(kind))
                list.append(individual->Xref());
            return list.join(QLatin1Char(' '));
        };
        // Without the pedigree tab, Cora's page shows only the family tab
        // of the tabs the lists test.
        RmTest::EditSettings(*document)->recordTabs.flags &= ~4u;
        // The bit 4u is the pedigree tab. The lists are dropped so that the checks below are
        // answered from the edited settings.
        document->ResetDerivedData();
        QCOMPARE(ids(0), QStringLiteral("I1 I2 I3 I4"));
        QCOMPARE(ids(4), QStringLiteral("I4"));
        QCOMPARE(ids(5), QStringLiteral("I1 I2"));
        // Cora is the one person with parents, so with the pedigree tab off nobody is left for
        // this list, while the family list below still holds her.
        QCOMPARE(ids(6), QString());
        QCOMPARE(ids(7), QStringLiteral("I1 I2 I3"));
        QCOMPARE(ids(8), QStringLiteral("I1 I2"));
        QCOMPARE(ids(1), QString());
        // Kinds run from 0 to 8. A number on either side of that range has to give an empty list.
        QVERIFY(document->SummaryList(9).isEmpty());
        QVERIFY(document->SummaryList(-1).isEmpty());
        // Cora's own choice of the pedigree tab counts at once: a record's
        // tabs decide which lists hold it.
        CGedRec *cora = document->FindRecord(QStringLiteral("I3"), 0);
        CRecordTabsSettings own = cora->recordTabs;
        // A set bit in indeterminateMask means that the record follows the settings for that tab;
        // a cleared bit makes the record's own flag count. Both fields are therefore changed to
        // give Cora a choice of her own.
        own.indeterminateMask &= ~4u;
        own.flags |= 4u;
        QVERIFY(cora->SetRecordTabs(own));
        QCOMPARE(ids(6), QStringLiteral("I3"));
        // Same answer after a reset: the choice is kept in the record, so rebuilding the lists
        // does not lose it.
        document->ResetDerivedData();
        QCOMPARE(ids(6), QStringLiteral("I3"));
        // A new settings snapshot drops them by itself.
        own.indeterminateMask |= 4u;
        // The record's own flag 4u is still set here but no longer counts. Cora falls back to the
        // settings, where the tab is off, so the list is empty again.
        QVERIFY(cora->SetRecordTabs(own));
        QCOMPARE(ids(6), QString());
        RmTest::EditSettings(*document)->recordTabs.flags |= 4u;
        // No reset comes before this check, unlike after the first edit of the settings.
        QCOMPARE(ids(6), QStringLiteral("I3"));
    }

    // Dates: later first, no usable date last in both directions; texts by
    // folded initial and text, empty last; ties go to the next key; a key
    // past the cells never decides.
    void ordering_data()
    {
        QTest::addColumn<QStringList>("values"); // one row each, cells split at ","
        QTest::addColumn<QVector<int>>("keys");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QList<int>>("order"); // row positions after a stable sort
        // Rows 0 and 4 share the year 1850 and differ just in "ABT"; they have to tie. Rows 1 and
        // 3, a phrase and an empty date, are the ones without a usable date.
        const QStringList dates{"d:1850,t:z", "d:(phrase),t:b", "d:1900,t:c", "d:,t:d", "d:ABT 1850,t:e"};
        // 1900 (row 2) leads, then the 1850 tie in its old order 0, 4, then the undated rows 1, 3.
        QTest::newRow("dates") << dates << QVector<int>{1} << false << QList<int>{2, 0, 4, 1, 3};
        QTest::newRow("dates reversed") << dates << QVector<int>{1} << true << QList<int>{0, 4, 2, 1, 3};
        // The reversal holds for the first key alone. The 1850 tie goes to the texts in plain
        // order, "e" (row 4) before "z" (row 0), and the undated rows follow as "b", "d".
        QTest::newRow("equal dates, next key") << dates << QVector<int>{1, 2} << true << QList<int>{4, 0, 2, 1, 3};
        // Rows 2, 3 and 5 are one name in different accents and case, so under the first key they
        // tie. Their second texts 3, 0 and 2 let a second key put them in the order 3, 5, 2.
        const QStringList texts{"t:Zoë,t:1", "t:,t:2", "t:émile,t:3", "t:Emile,t:0", "t:adam,t:4", "t:ÉMILE,t:2"};
        QTest::newRow("texts") << texts << QVector<int>{1} << false << QList<int>{4, 2, 3, 5, 0, 1};
        // Zoë now leads and adam comes late, but the empty text of row 1 stays last, and the three
        // tied names keep their old order.
        QTest::newRow("texts reversed") << texts << QVector<int>{1} << true << QList<int>{0, 2, 3, 5, 4, 1};
        QTest::newRow("accents and case tie") << texts << QVector<int>{1, 2} << false
                                              << QList<int>{4, 3, 5, 2, 0, 1};
        // A row has three cells, so key 7 finds none and the second text decides: 0, 1, 2, 2, 3,
        // 4. Rows 1 and 5 both have "2" and keep their order.
        QTest::newRow("key past the cells") << texts << QVector<int>{7, 2} << false << QList<int>{3, 0, 1, 5, 2, 4};
        QTest::newRow("negative key") << texts << QVector<int>{-1} << false << QList<int>{0, 1, 2, 3, 4, 5};
    }
    void ordering()
    {
        QFETCH(QStringList, values);
        QFETCH(QVector<int>, keys);
        QFETCH(bool, reversed);
        QFETCH(QList<int>, order);
        // The number beside each row is its starting position, from which the order reached is
        // read afterwards.
        std::vector<std::pair<CGedSummaryRow, int>> rows;
        for (int i = 0; i < values.size(); ++i)
            rows.emplace_back(makeRow(values.at(i).split(QLatin1Char(',')), keys, reversed), i);
        // Compares the rows and leaves the positions out. Ties have to be kept by the stable sort;
        // with std::sort the expected orders that hold ties would not be guaranteed.
        std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        QList<int> got;
        for (const auto &row : rows)
            got.append(row.second);
        QCOMPARE(got, order);
    }

    void initials()
    {
        // One cell is used throughout, so the empty text also shows that SetText replaces the
        // initial left by the text before it.
        CGedSummaryCell cell;
        cell.SetText(QStringLiteral("élise"));
        QCOMPARE(cell.initial, QChar('E'));
        cell.SetText(QString());
        // An empty text has a null initial, which matches no letter of the bar. A digit is kept as
        // it is and has no letter there either.
        QCOMPARE(cell.initial, QChar());
        cell.SetText(QStringLiteral("1st"));
        QCOMPARE(cell.initial, QChar('1'));
    }

    // The page's answers when there is nothing to show.
    void emptyPages_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<bool>("tag");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<QString>("link"); // the "All Records" link's parameters
        // The message names the item's whole id, prefix included, and not just the filter that
        // failed.
        QTest::newRow("invalid filter") << "NOSUCH" << QStringList{} << false
                                        << QStringList{"*** invalid filter INDISUMMARY-NOSUCH ***"} << "";
        QTest::newRow("empty list") << "WITHGALLERY" << QStringList{} << false << QStringList{"None found"} << "";
        // The way back drops "taggedonly" but keeps the other parameters, here the sorting by
        // "col=2".
        QTest::newRow("empty list, tagged only") << "WITHGALLERY" << QStringList{"taggedonly=1", "col=2"} << true
                                                 << QStringList{"  All Records", "No tagged records found"}
                                                 << "col=2";
        QTest::newRow("nothing tagged") << "ALL" << QStringList{"taggedonly=1"} << false
                                        << QStringList{"  All Records", "No tagged records found"} << "";
    }
    void emptyPages()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, params);
        QFETCH(bool, tag);
        QFETCH(QStringList, paragraphs);
        QFETCH(QString, link);
        auto document = RmTest::LoadDataFile(QStringLiteral("family4gen.ged"));
        QVERIFY(document);
        // Someone is tagged, yet the gallery list is empty, so the page still has to report that
        // no tagged records were found.
        if (tag)
            document->FindRecord(QStringLiteral("I3"), 0)->SetTagged(true);
        const auto root = parse(renderSummary(*document, summaryItem(filter), params));
        QVERIFY(root);
        QVERIFY(!root->FindById(QStringLiteral("i-rt-main")));
        QCOMPARE(RmTest::HeadingText(*root), QStringLiteral("People & more"));
        // Compares the full list of paragraphs, so an additional paragraph fails as much as a
        // wrong text.
        QCOMPARE(RmTest::Texts(root->FindByTag(QStringLiteral("p"))), paragraphs);
        const auto links = root->FindByClass(QStringLiteral("c-rt-ji"));
        // A link is expected when the row gives parameters or the first paragraph is "All
        // Records". The second half is for "nothing tagged", whose link exists but has no
        // parameters.
        QCOMPARE(links.size(), link.isEmpty() && !paragraphs.first().contains(QLatin1String("All")) ? 0 : 1);
        if (!links.isEmpty()) {
            const RmTest::CPageLink address = RmTest::LinkOf(links.first());
            QCOMPARE(address.pageId, QStringLiteral("INDISUMMARY-") + filter);
            QVERIFY(!address.HasParam(QStringLiteral("taggedonly")));
            // "col=2" is cut to "2". With an empty expectation both sides are empty, which means
            // that the link must have no "col".
            QCOMPARE(address.Param(QStringLiteral("col")), link.section(QLatin1Char('='), 1));
        }
    }

    // The header by the item's column settings; the link column only for
    // the filters 1 to 7.
    void columns_data()
    {
        // A setting is a column name to switch on, or off with a leading "-". "whole names"
        // matches no column and turns the split names off instead.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("factory") << "ALL" << QStringList{}
                                 << QStringList{"", "Surname", "Forename", "Date of Birth", "Place of Birth",
                                                "Spouse Surname", "Spouse Forename"};
        const QStringList all{"id", "thumbnails", "link", "dod", "dom", "pom", "children", "whole names"};
        // With whole names the surname and forename columns merge into one, for the individual and
        // for the spouse alike.
        const QStringList allHeaders{"",          "ID",          "Name",          "Thumbnails",
                                     "Date of Birth", "Place of Birth", "Date of Death", "Spouse",
                                     "Date of Marriage", "Place of Marriage", "Children"};
        QTest::newRow("all, no link for everyone") << "ALL" << all << allHeaders;
        QTest::newRow("all, no link for issue") << "WITHISSUE" << all << allHeaders;
        QStringList withLink = allHeaders;
        // Index 4 lies just behind "Thumbnails" and before "Date of Birth". The list is a copy, so
        // the two rows above keep their headers without the link.
        withLink.insert(4, "Link");
        QTest::newRow("all, link for pedigrees") << "WITHPEDIGREECHARTS" << all << withLink;
        QTest::newRow("nothing optional") << "ALL" << QStringList{"-dob", "-pob", "-spouse"}
                                          << QStringList{"", "Surname", "Forename"};
    }
    void columns()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, headers);
        auto document = RmTest::LoadDataFile(QStringLiteral("family4gen.ged"));
        QVERIFY(document);
        CMainMenuItem item = summaryItem(filter);
        CSummaryColumns &columns = item.summaryColumns;
        for (const QString &setting : settings) {
            const bool on = !setting.startsWith(QLatin1Char('-'));
            const QString name = on ? setting : setting.mid(1);
            bool *field = name == "id" ? &columns.colId : name == "thumbnails" ? &columns.colThumbnails
                        : name == "link" ? &columns.colLink : name == "dob" ? &columns.colDob
                        : name == "pob" ? &columns.colPob : name == "dod" ? &columns.colDod
                        : name == "spouse" ? &columns.colSpouse : name == "dom" ? &columns.colDom
                        : name == "pom" ? &columns.colPom : name == "children" ? &columns.colChildren
                                          : nullptr;
            // The pointer is null for a word that names no column, so a misspelt column name would
            // also end up turning the split names off.
            if (field)
                *field = on;
            else
                columns.hasSplitNames = false;
        }
        const auto root = parse(renderSummary(*document, item));
        QVERIFY(root);
        const QList<QStringList> rows = tableRows(*root);
        // At least one body row is needed, since rows.at(1) is read below.
        QVERIFY(rows.size() > 1);
        QCOMPARE(rows.first(), headers);
        // Every body row of an individual's first sub-row has every column.
        QCOMPARE(rows.at(1).size(), headers.size());
        if (headers.contains(QStringLiteral("Link"))) {
            // The link text depends on the filter. One cell that has it is enough, so empty cells
            // elsewhere in the column do not matter.
            const QStringList links = column(rows, headers.indexOf(QStringLiteral("Link")));
            QVERIFY(links.contains(QStringLiteral("[Pedigree]")));
        }
    }

    // Every spouse family has a row of its own, the individual's cells
    // spanning them; a family without the other partner shows "Missing
    // Spouse" and its date but not its place.
    void spouseRows_data()
    {
        QTest::addColumn<bool>("allSpouses");
        QTest::addColumn<QList<QStringList>>("rows");
        // The first cell numbers individuals, not table rows: Cy is 2 even where Ada fills three
        // rows above him. Surnames show in capitals though the records have "Brown".
        const QStringList cy{"2", "BROWN", "Cy", "", "LOVELL", "Ada", "1870", "Leeds", "Dee BROWN"};
        // Dee is a child in F1 and has no spouse family, but she still gets one row, with its
        // spouse cells empty.
        const QStringList dee{"3", "BROWN", "Dee", "", "", "", "", "", ""};
        const QStringList ed{"4", "SMITH", "Ed", "", "LOVELL", "Ada", "", "", ""};
        QTest::newRow("all spouses")
            << true
            << QList<QStringList>{{"1", "LOVELL", "Ada", "1850", "BROWN", "Cy", "1870", "Leeds", "Dee BROWN"},
                                  {"Missing Spouse", "", "1875", "", ""},
                                  {"SMITH", "Ed", "", "", ""},
                                  cy, dee, ed};
        QTest::newRow("first spouse only")
            << false
            << QList<QStringList>{{"1", "LOVELL", "Ada", "1850", "BROWN", "Cy", "1870", "Leeds", "Dee BROWN"}, cy, dee, ed};
    }
    void spouseRows()
    {
        QFETCH(bool, allSpouses);
        QFETCH(QList<QStringList>, rows);
        auto document = RmTest::DocumentOfRecords(QStringLiteral(
            "0 @I1@ INDI\n1 NAME Ada /Lovell/\n1 BIRT\n2 DATE 1850\n1 FAMS @F1@\n1 FAMS @F2@\n1 FAMS @F3@\n"
            "0 @I2@ INDI\n1 NAME Cy /Brown/\n1 FAMS @F1@\n"
            "0 @I3@ INDI\n1 NAME Ed /Smith/\n1 FAMS @F3@\n"
            "0 @I4@ INDI\n1 NAME Dee /Brown/\n1 FAMC @F1@\n"
            "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I4@\n1 MARR\n2 DATE 1870\n2 PLAC Leeds\n"
            "0 @F2@ FAM\n1 WIFE @I1@\n1 MARR\n2 DATE 1875\n2 PLAC York\n"
            "0 @F3@ FAM\n1 HUSB @I3@\n1 WIFE @I1@"));
        // The family list holds all four people here. With the place of birth off and three
        // columns added, a full row has nine cells and a later sub-row just the five of the spouse
        // part.
        CMainMenuItem item = summaryItem(QStringLiteral("WITHFAMILYCHARTS"));
        item.summaryColumns.colPob = false;
        item.summaryColumns.colDom = true;
        item.summaryColumns.colPom = true;
        item.summaryColumns.colChildren = true;
        item.summaryColumns.hasAllSpouses = allSpouses;
        // By birth date, so Ada comes first and the others keep their order.
        const auto root = parse(renderSummary(*document, item, {"col=2"}));
        QVERIFY(root);
        // Ada is the only one with a birth date. The undated rows after her stand by surname and
        // forename, so Dee Brown comes before Ed Smith although Ed's record comes first.
        QList<QStringList> got = tableRows(*root);
        QVERIFY(!got.isEmpty());
        got.removeFirst();
        QCOMPARE(got, rows);
        const RmTest::CMarkupNode *table = root->FindById(QStringLiteral("i-rt-main"));
        const auto firstCells = table->Elements(QStringLiteral("tr")).at(1)->Elements(QStringLiteral("td"));
        // The name cell spans Ada's three families. When there is one sub-row the attribute must
        // be absent, not "1". The spouse surname in cell 4 belongs to a single family and has no
        // span either way.
        QCOMPARE(firstCells.at(1)->Attribute(QStringLiteral("rowspan")), allSpouses ? QStringLiteral("3") : QString());
        QCOMPARE(firstCells.at(4)->Attribute(QStringLiteral("rowspan")), QString());
        // Every sub-row of an individual has the individual's parity.
        for (const RmTest::CMarkupNode *tr : table->Elements(QStringLiteral("tr")).mid(1, allSpouses ? 3 : 1))
            for (const RmTest::CMarkupNode *td : tr->Elements())
                QVERIFY(td->Attribute(QStringLiteral("class")).endsWith(QLatin1String("-std")));
    }

    // Sorting by a date column: later first, undated last, no letter bar;
    // reversed, earlier first and undated still last.
    void dateSort_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("later first") << false;
        QTest::newRow("earlier first") << true;
    }
    void dateSort()
    {
        QFETCH(bool, reversed);
        auto document = RmTest::LoadDataFile(QStringLiteral("family4gen.ged"));
        QVERIFY(document);
        // "col" counts from 0 behind the row-number column, so 2 is the date of birth, which is
        // column 3 of the table.
        QStringList params{"col=2"};
        if (reversed)
            params << "rev=1";
        const auto root = parse(renderSummary(*document, summaryItem(QStringLiteral("ALL")), params));
        QVERIFY(root);
        // The dates come from the records, found by the ids in the table, because the text of a
        // cell could not be compared as a date.
        QList<CGedDateValue> dates;
        for (const QString &id : rowIds(*root))
            dates.append(static_cast<CGedIndiRec *>(document->FindRecord(id, 0))->LifeStartDate(true));
        int undated = 0;
        // Takes the undated rows off the end. If one stood further up it would stay in the list
        // and fail the IsComparable check in the loop below.
        while (!dates.isEmpty() && !dates.last().IsComparable()) {
            dates.removeLast();
            ++undated;
        }
        // These two checks keep the test from passing without proof: the file must have undated
        // people and enough dated ones to show an order.
        QVERIFY(undated > 0);
        QVERIFY(dates.size() > 10);
        for (int i = 1; i < dates.size(); ++i) {
            QVERIFY(dates.at(i).IsComparable());
            // Written as "not less" so that equal dates may stand side by side. For later first,
            // 1900 then 1850 passes and 1850 then 1900 fails.
            QVERIFY(reversed ? !(dates.at(i).first < dates.at(i - 1).first)
                             : !(dates.at(i - 1).first < dates.at(i).first));
        }
        // The paragraph for the bar is still there, but empty: a date column has no letters, and
        // nobody is tagged, so there is no switch either.
        const auto paragraphs = root->FindByClass(QStringLiteral("c-rt-jp"));
        QCOMPARE(paragraphs.size(), 1);
        QCOMPARE(paragraphs.first()->Text().trimmed(), QString());
        // The sorted column's cells are marked.
        const RmTest::CMarkupNode *table = root->FindById(QStringLiteral("i-rt-main"));
        // Index 2 is the second body row, which has the "alt" classes. Cell 3 is the sorted date
        // of birth and gets the additional "s"; the name cell shows the plain form.
        const auto cells = table->Elements(QStringLiteral("tr")).at(2)->Elements(QStringLiteral("td"));
        QCOMPARE(cells.at(3)->Attribute(QStringLiteral("class")), QStringLiteral("c-rt-s-alt"));
        QCOMPARE(cells.at(1)->Attribute(QStringLiteral("class")), QStringLiteral("c-rt-alt"));
    }

    // A text column has the letter bar: a letter with rows leads to the
    // first of them, the others are greyed. Split names: the forenames
    // break the ties between equal surnames.
    void letterBar()
    {
        auto document = RmTest::LoadDataFile(QStringLiteral("family4gen.ged"));
        QVERIFY(document);
        const auto root = parse(renderSummary(*document, summaryItem(QStringLiteral("ALL"))));
        QVERIFY(root);
        const QList<QStringList> rows = tableRows(*root);
        // Without parameters the page sorts by surname, table column 1, with the forename in
        // column 2 next to it.
        const QStringList surnames = column(rows, 1);
        const QStringList forenames = column(rows, 2);
        for (int i = 1; i < surnames.size(); ++i) {
            // Folded comparison, as in the page's own order; a plain string comparison could put
            // accents and case elsewhere and report a false error.
            const int order = CmnCompareFolded(surnames.at(i - 1), surnames.at(i));
            // An empty forename comes after the others.
            const bool forenamesInOrder =
                forenames.at(i).isEmpty()
                || (!forenames.at(i - 1).isEmpty() && CmnCompareFolded(forenames.at(i - 1), forenames.at(i)) <= 0);
            QVERIFY2(order < 0 || (order == 0 && forenamesInOrder), qPrintable(surnames.at(i)));
        }
        const auto letters = root->FindByClass(QStringLiteral("c-rt-ji"));
        // Exactly 26 because nobody is tagged. The tagged-only switch has the same class and would
        // be counted as one more.
        QCOMPARE(letters.size(), 26);
        int linked = 0;
        for (int letter = 0; letter < 26; ++letter) {
            const RmTest::CMarkupNode *span = letters.at(letter);
            const QChar c(QLatin1Char(char('A' + letter)));
            QCOMPARE(span->Text(), QString(c));
            // A letter without rows gives surnames.size(). Otherwise the result is the
            // individual's place from 0, and the row anchors count the same way: if the third
            // individual is the first under "C", the link goes to "r2".
            const int first = int(std::find_if(surnames.begin(), surnames.end(),
                                               [&](const QString &s) { return CmnFoldedInitial(s) == c; })
                                  - surnames.begin());
            const bool has = first < surnames.size();
            // A greyed letter holds one element of class "c-d", a linked one holds none.
            QCOMPARE(span->FindByClass(QStringLiteral("c-d")).size(), has ? 0 : 1);
            if (has) {
                ++linked;
                const RmTest::CPageLink link = RmTest::LinkOf(span);
                QCOMPARE(link.pageId, QStringLiteral("INDISUMMARY-ALL"));
                QCOMPARE(link.fragment, QStringLiteral("r%1").arg(first));
                QVERIFY(root->FindById(link.fragment));
            }
        }
        // Makes sure the file has surnames under at least three letters, so that the branch for
        // linked letters has really been run.
        QVERIFY(linked >= 3);
    }

    // Sorting by a text column other than the name: rows in order of the
    // column, ties broken by the tie columns in turn (an empty text after
    // the others); the letter bar follows the sorted column. A column past
    // the end marks the last column but leaves the order to the ties.
    void textColumnSort_data()
    {
        // sortedColumn is "col" plus 1 for the row number. "col=40" is held to the last column, 6,
        // for the mark, while its rows are ordered by surname and forename.
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("sortedColumn");    // in the table, the row-number column being 0
        QTest::addColumn<bool>("sortsByColumn");
        QTest::addColumn<QList<int>>("tieColumns");
        QTest::newRow("place of birth") << QStringList{"col=3"} << 4 << true << QList<int>{1, 2};
        // The ties of a spouse surname go to the spouse's forename first and then to the
        // individual's own names. The other columns go straight to columns 1 and 2.
        QTest::newRow("spouse surname") << QStringList{"col=4"} << 5 << true << QList<int>{6, 1, 2};
        QTest::newRow("spouse surname reversed") << QStringList{"col=4", "rev=1"} << 5 << true
                                                 << QList<int>{6, 1, 2};
        QTest::newRow("spouse forename") << QStringList{"col=5"} << 6 << true << QList<int>{1, 2};
        QTest::newRow("column past the end") << QStringList{"col=40"} << 6 << false << QList<int>{1, 2};
    }
    void textColumnSort()
    {
        QFETCH(QStringList, params);
        QFETCH(int, sortedColumn);
        QFETCH(bool, sortsByColumn);
        QFETCH(QList<int>, tieColumns);
        const bool reversed = params.contains(QStringLiteral("rev=1"));
        auto document = RmTest::LoadDataFile(QStringLiteral("family4gen.ged"));
        QVERIFY(document);
        const auto root = parse(renderSummary(*document, summaryItem(QStringLiteral("ALL")), params));
        QVERIFY(root);
        const QList<QStringList> rows = tableRows(*root);
        QVERIFY(rows.size() > 10);
        // -1, 0 or 1: empty texts after the others either way.
        const auto compare = [](const QString &a, const QString &b, bool reverse) {
            // Empty texts are settled before the direction is looked at, so reversing does not
            // bring them to the top.
            if (a.isEmpty() != b.isEmpty())
                return a.isEmpty() ? 1 : -1;
            const int order = CmnCompareFolded(a, b);
            return reverse ? -order : order;
        };
        // The sorted column goes in front of the tie columns, which makes it k == 0 in the loop
        // below. That is the one key whose direction may be reversed.
        QList<int> keys = tieColumns;
        if (sortsByColumn)
            keys.prepend(sortedColumn);
        const QStringList sortedTexts = column(rows, sortedColumn);
        // The rule that empty texts come last is tested only if the column has some, so the file
        // must provide them.
        QVERIFY(std::count_if(sortedTexts.begin(), sortedTexts.end(), [](const QString &s) { return s.isEmpty(); })
                > 0);
        int ties = 0;
        for (int i = 1; i < sortedTexts.size(); ++i) {
            int order = 0;
            // Stops at the first key that tells the two rows apart, as the ordering of the rows
            // does. Rows equal in all keys leave order at 0 and pass.
            for (int k = 0; k < keys.size() && order == 0; ++k) {
                const QStringList texts = column(rows, keys.at(k));
                order = compare(texts.at(i - 1), texts.at(i), reversed && k == 0);
                // Counts neighbours with the same text in the sorted column. Pairs of empty texts
                // are left out, as they would say nothing about ties between real values.
                if (order == 0 && k == 0 && sortsByColumn && !texts.at(i).isEmpty())
                    ++ties;
            }
            QVERIFY2(order <= 0, qPrintable(QStringLiteral("row %1").arg(i + 1)));
        }
        // Without at least one such pair the tie columns would not have been tested.
        if (sortsByColumn && !reversed)
            QVERIFY(ties > 0);
        // The letter bar: each letter with rows leads to the first of them.
        const auto letters = root->FindByClass(QStringLiteral("c-rt-ji"));
        QCOMPARE(letters.size(), 26);
        for (int letter = 0; letter < 26; ++letter) {
            const QChar c(QLatin1Char(char('A' + letter)));
            // Goes by the marked column. For "col=40" that is the spouse forename although the
            // rows stand in name order, so the rows of a letter need not be together and the link
            // leads to the first one met.
            const int first = int(std::find_if(sortedTexts.begin(), sortedTexts.end(),
                                               [&](const QString &s) { return CmnFoldedInitial(s) == c; })
                                  - sortedTexts.begin());
            const bool has = first < sortedTexts.size();
            QCOMPARE(letters.at(letter)->FindByClass(QStringLiteral("c-d")).size(), has ? 0 : 1);
            if (has)
                QCOMPARE(RmTest::LinkOf(letters.at(letter)).fragment, QStringLiteral("r%1").arg(first));
        }
        // Only the sorted column is marked.
        const RmTest::CMarkupNode *table = root->FindById(QStringLiteral("i-rt-main"));
        // Row 1 belongs to the first individual, so its classes end in "std". The row-number cell
        // is included and must be unmarked.
        const auto cells = table->Elements(QStringLiteral("tr")).at(1)->Elements(QStringLiteral("td"));
        for (int i = 0; i < cells.size(); ++i)
            QCOMPARE(cells.at(i)->Attribute(QStringLiteral("class")),
                     i == sortedColumn ? QStringLiteral("c-rt-s-std") : QStringLiteral("c-rt-std"));
    }

    // The header links: another column sorts by it, the sorted one reverses
    // (when the item allows it), and the reversed one leads back to the
    // default order.
    void headerLinks_data()
    {
        // An empty entry is a link without parameters, which differs from "-". The surname header
        // has no "col", since column 0 is the default order.
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<bool>("reverseSorting");
        QTest::addColumn<QStringList>("links"); // per header: "-" no link, else its parameters
        QTest::addColumn<QString>("arrow");      // the arrow of the sorted header
        QTest::newRow("default") << QStringList{} << true
                                 << QStringList{"-", "rev=1", "col=1", "col=2", "col=3", "col=4", "col=5"}
                                 << "down";
        // "taggedonly=0" has no effect on the rows here but must be carried along in each header
        // link, as sorting should not lose other parameters.
        QTest::newRow("third column") << QStringList{"col=2", "taggedonly=0"} << true
                                      << QStringList{"-", "taggedonly=0", "col=1 taggedonly=0",
                                                     "col=2 rev=1 taggedonly=0", "col=3 taggedonly=0",
                                                     "col=4 taggedonly=0", "col=5 taggedonly=0"}
                                      << "down";
        // The sorted header drops both "col" and "rev", so three clicks on a column go from sorted
        // to reversed and back to the default.
        QTest::newRow("third column reversed") << QStringList{"col=2", "rev=1"} << true
                                               << QStringList{"-", "", "col=1", "", "col=3", "col=4", "col=5"}
                                               << "up";
        // With the switch off, the sorted header has neither link nor arrow, while the other
        // headers still sort.
        QTest::newRow("no reverse sorting") << QStringList{"col=2", "rev=1"} << false
                                            << QStringList{"-", "", "col=1", "-", "col=3", "col=4", "col=5"}
                                            << "";
        // The link names the column really marked, "col=5", and not the 40 that was asked for.
        QTest::newRow("column past the end") << QStringList{"col=40"} << true
                                             << QStringList{"-", "", "col=1", "col=2", "col=3", "col=4",
                                                            "col=5 rev=1"}
                                             << "down";
    }
    void headerLinks()
    {
        QFETCH(QStringList, params);
        QFETCH(bool, reverseSorting);
        QFETCH(QStringList, links);
        QFETCH(QString, arrow);
        auto document = RmTest::LoadDataFile(QStringLiteral("family4gen.ged"));
        QVERIFY(document);
        CMainMenuItem item = summaryItem(QStringLiteral("ALL"));
        item.summaryColumns.hasReverseOrderSorting = reverseSorting;
        const auto root = parse(renderSummary(*document, item, params));
        QVERIFY(root);
        const RmTest::CMarkupNode *table = root->FindById(QStringLiteral("i-rt-main"));
        QVERIFY(table);
        const auto headers = table->Elements(QStringLiteral("tr")).first()->Elements(QStringLiteral("th"));
        QCOMPARE(headers.size(), links.size());
        QStringList got;
        QString gotArrow;
        for (const RmTest::CMarkupNode *th : headers) {
            const auto anchors = th->FindByTag(QStringLiteral("a"));
            if (anchors.isEmpty()) {
                got.append(QStringLiteral("-"));
            } else {
                const RmTest::CPageLink link = RmTest::LinkOf(anchors.first());
                QStringList pairs;
                for (const auto &pair : link.params)
                    pairs.append(pair.first + QLatin1Char('=') + pair.second);
                // Sorted so that the order in which the page writes its parameters does not matter
                // to the comparison.
                pairs.sort();
                got.append(pairs.join(QLatin1Char(' ')));
            }
            // A header without an image leaves gotArrow as it is, so the result stays empty when
            // no header has an arrow.
            for (const RmTest::CMarkupNode *image : th->FindByTag(QStringLiteral("img"))) {
                const QString source = image->Attribute(QStringLiteral("src"));
                gotArrow = source.contains(QLatin1String("down")) ? QStringLiteral("down") : QStringLiteral("up");
            }
        }
        QCOMPARE(got, links);
        QCOMPARE(gotArrow, arrow);
        // Without reverse sorting "rev" changes nothing.
        if (!reverseSorting) {
            // The two pages must be equal down to the last character, which also covers links and
            // classes that the checks above do not read. params is the test's own copy, so it can
            // be changed here.
            const QString reversedPage = renderSummary(*document, item, params);
            params.removeAll(QStringLiteral("rev=1"));
            QCOMPARE(reversedPage, renderSummary(*document, item, params));
        }
    }

    // The tagged-only switch: offered when someone listed is tagged; with
    // it, only the tagged individuals and a way back to all.
    void taggedOnly()
    {
        auto document = RmTest::LoadDataFile(QStringLiteral("family4gen.ged"));
        QVERIFY(document);
        const CMainMenuItem item = summaryItem(QStringLiteral("ALL"));
        // The switch comes after the letters and shares their class, so it is the last such span.
        // When nobody is tagged the last one is the letter "Z", which is how the absence of the
        // switch is seen.
        const auto switchOf = [](const RmTest::CMarkupNode &root) {
            const auto spans = root.FindByClass(QStringLiteral("c-rt-ji"));
            return spans.isEmpty() ? QString() : spans.last()->Text();
        };
        auto root = parse(renderSummary(*document, item));
        QVERIFY(root);
        QCOMPARE(switchOf(*root), QStringLiteral("Z"));
        // Counts the header and later sub-rows too. The comparison at the end counts the same way,
        // so the two numbers can be set against each other.
        const int everyone = tableRows(*root).size();
        for (const char *id : {"I3", "I12"})
            document->FindRecord(QString::fromLatin1(id), 0)->SetTagged(true);
        // Sorted by date, so there are no letters and the switch has to appear without them. Its
        // link must keep the sorting.
        root = parse(renderSummary(*document, item, {"col=2"}));
        QCOMPARE(switchOf(*root), QStringLiteral("Tagged Only"));
        RmTest::CPageLink link = RmTest::LinkOf(root->FindByClass(QStringLiteral("c-rt-ji")).last());
        QCOMPARE(link.Param(QStringLiteral("taggedonly")), QStringLiteral("1"));
        QCOMPARE(link.Param(QStringLiteral("col")), QStringLiteral("2"));
        root = parse(renderSummary(*document, item, {"taggedonly=1"}));
        QCOMPARE(switchOf(*root), QStringLiteral("All"));
        link = RmTest::LinkOf(root->FindByClass(QStringLiteral("c-rt-ji")).last());
        QVERIFY(!link.HasParam(QStringLiteral("taggedonly")));
        // column() takes first sub-rows only, so the size is the number of individuals, two,
        // however many spouse families they have.
        const QStringList forenames = column(tableRows(*root), 2);
        QCOMPARE(forenames.size(), 2);
        QVERIFY(tableRows(*root).size() < everyone);
    }
};

RM_TEST(TestSummaryPages);
#include "tst_summarypages.moc"
