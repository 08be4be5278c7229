// The page that describes the loaded file: the introduction, the contents
// list with the record counts, and a table of every record per type.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedrec.h"
#include "tests/support/pagesupport.h"
#include "tests/support/pagetext.h"
#include "tests/support/settingsedit.h"

#include <QRegularExpression>

namespace {

// Cuts out the text between the first open marker and the next close marker after it: "a[b]c" with
// "[" and "]" gives "b". A missing open marker comes back as a "(no ...)" text, so the comparison
// that uses it fails and names what was not on the page.
QString between(const QString &page, const QString &open, const QString &close)
{
    const int start = page.indexOf(open);
    if (start < 0)
        return QStringLiteral("(no %1)").arg(open);
    // The search for the end starts behind the open marker, so a close marker earlier on the page,
    // or inside the open marker itself, is not taken for the end.
    const int contentStart = start + open.size();
    return page.mid(contentStart, page.indexOf(close, contentStart) - contentStart);
}

QString introductionOf(const QString &page)
{
    return between(page, QStringLiteral("<div id='i-rawgedcomindex'><p>"), QStringLiteral("</p>"));
}

QStringList contentsOf(const QString &page)
{
    // The cut at the first list end keeps list items further down the page out of the result.
    const QString list = between(page, QStringLiteral("<div id='i-rawgedcomindex'>"), QStringLiteral("</ul>"));
    // The lazy group stops at the nearest item end. The pattern includes the space that follows
    // each item, so an item written without it would run on into the next one and show up as a
    // wrong entry.
    static const QRegularExpression item(QStringLiteral("<li>(.*?)</li> "));
    QStringList items;
    auto matches = item.globalMatch(list);
    while (matches.hasNext())
        items.append(matches.next().captured(1));
    return items;
}

// Goes through the page path like a real request. The tests that set up the request by hand call
// RenderGedcomIndexPage directly instead.
QString indexPage(CGedDocument &document)
{
    return RmTest::RenderPath(document, QStringLiteral("/GEDCOMINDEX"));
}

} // namespace

class TestFileIndexPage : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs this before each test function and each data row, so a test may change the settings
    // or the records without affecting the next one.
    void init()
    {
        document = RmTest::LoadPageFixture(QStringLiteral("rawgedcom.ged"));
        QVERIFY(document);
        // The factory choice of tabs leaves the GEDCOM text off.
        RmTest::EditSettings(*document)->recordTabs.flags |= 1024;
    }

    // The file's path and size are expected on screen for a loaded file; the built-in sample and
    // the web export must show neither.
    void introduction_data()
    {
        QTest::addColumn<bool>("sample");
        QTest::addColumn<bool>("exportMode");
        QTest::addColumn<bool>("withFile");
        QTest::newRow("screen") << false << false << true;
        QTest::newRow("compiled-in sample") << true << false << false;
        QTest::newRow("web export") << false << true << false;
    }
    void introduction()
    {
        QFETCH(bool, sample);
        QFETCH(bool, exportMode);
        QFETCH(bool, withFile);
        RmTest::EditSettings(*document)->isBuiltInSample = sample;
        // The page is rendered directly below, not through RenderPath, so the request has to be
        // parsed here first.
        QVERIFY(document->ParsePagePath(QStringLiteral("/GEDCOMINDEX")));
        document->webExport = exportMode;
        const QString introduction = introductionOf(document->RenderGedcomIndexPage(QStringLiteral("Structure")));
        // The expected text is built from the document's own messages and escaped as a whole. The
        // two checks that follow pin those messages down, so the comparison cannot succeed on two
        // empty texts.
        const QString notes = CmnHtmlEscape(document->VersionText() + QLatin1Char(' ') + document->EncodingMessage());
        QCOMPARE(document->VersionText(), QStringLiteral("GEDCOM version 5.5.1."));
        QVERIFY(!document->EncodingMessage().isEmpty());
        if (withFile) {
            // Path and size depend on where the fixture lies, so they are asked for at run time
            // and not written out here.
            QCOMPARE(introduction, CmnHtmlEscape(QStringLiteral("File '%1' (%2 bytes). ")
                                                     .arg(document->FilePath())
                                                     .arg(QFileInfo(document->FilePath()).size()))
                                       + notes);
        } else {
            QCOMPARE(introduction, notes);
            // The comparison above takes its text from the document, so this also checks that the
            // messages themselves do not carry the file's name.
            QVERIFY(!introduction.contains(QLatin1String("rawgedcom")));
        }
    }

    // One line per record type, linked to its section when it has records;
    // the header first and the whole text last.
    void contents()
    {
        // The whole list is compared, which fixes the order, the singular for one record ("Family
        // Record (1)"), the plural for none or several, and the plain text without a link for a
        // type with no records.
        QCOMPARE(contentsOf(indexPage(*document)),
                 (QStringList{"<a href='myp://myp/GEDCOMHEADER'>Header</a>",
                              "<a href='myp://myp/GEDCOMINDEX#FAM'>Family Record (1)</a>",
                              "<a href='myp://myp/GEDCOMINDEX#INDI'>Individual Records (2)</a>",
                              "Multimedia Records (0)",
                              "Note Records (0)",
                              "Repository Records (0)",
                              "Source Records (0)",
                              "<a href='myp://myp/GEDCOMINDEX#SUBM'>Submitter Record (1)</a>",
                              "Submission Records (0)",
                              "<a href='myp://myp/GEDCOMTEXT'>GEDCOM File Text</a> (may be slow)"}));
    }

    // A section per type with records, the records in the table's order:
    // the id linked to the record's text tab, the record's reference.
    void sections()
    {
        const QString page = indexPage(*document);
        QVERIFY(!page.contains(QLatin1String("<h2 id='NOTE'")));
        QVERIFY(page.contains(QLatin1String("<h2 id='SUBM' style='padding-top: 0.5em;'>Submitter Records</h2> ")));
        // The heading is part of the open marker, so the table cut out is the one for individuals
        // and not another section's.
        const QString individuals = between(page, QStringLiteral("<h2 id='INDI' style='padding-top: 0.5em;'>"
                                                                 "Individual Records</h2> <div class='c-raw-t'>"),
                                            QStringLiteral("</div>"));
        // Two records fill a single row: the second sits in the right column group, not in a
        // second row.
        QCOMPARE(individuals,
                 QStringLiteral("<table><tr><th>#</th><th><span class='c-l'>ID</span></th>"
                                "<th><span class='c-l'>Description</span></th>"
                                "<th>#</th><th><span class='c-l'>ID</span></th>"
                                "<th><span class='c-l'>Description</span></th></tr>"
                                "<tr><td>1</td><td><a href='myp://myp/REC_bid_I1_tab_gedcomtext_'><span "
                                "class='c-raw-l'>@I1@</span></a></td><td><a href='myp://myp/REC_bid_I1_'>John "
                                "SMITH</a></td>"
                                "<td>2</td><td><a href='myp://myp/REC_bid_I2_tab_gedcomtext_'><span "
                                "class='c-raw-l'>@I2@</span></a></td><td><a href='myp://myp/REC_bid_I2_'>Mary "
                                "JONES</a></td></tr></table>"));
    }

    // The layout rule on a real file's page: every section lays its
    // records out as (ID, Description) pairs in two column groups, each
    // numbered, row by row in the table's order.
    void realFileTwoColumnGroups()
    {
        RM_SHARED_FILE(path, QStringLiteral("gedcom/TGC551.ged"));
        CGedDocument real;
        QCOMPARE(real.Load(path, 0, nullptr), QString());
        const QString html = indexPage(real);
        // The parser is given the page from its html element on, without what stands before it.
        const RmTest::PageText page(html.mid(html.indexOf(QLatin1String("<html"))));
        QCOMPARE(page.error, QString());
        const QList<int> sections = page.ByClass(QStringLiteral("c-raw-t"));
        QStringList tags;
        for (const char *tag : {"FAM", "INDI", "OBJE", "NOTE", "REPO", "SOUR", "SUBM", "SUBN"}) {
            QStringList ids;
            // The ids are gathered in the order of the document's records, the order the rows must
            // follow. Xref() gives the id bare while the page shows it between @ signs.
            for (const CGedRec *record : real.Records())
                if (record->node->Tag() == QLatin1String(tag))
                    ids << QStringLiteral("@%1@").arg(record->Xref());
            if (ids.isEmpty())
                continue;
            // The number of types seen so far is the index of this type's section, so the tag is
            // appended after the lookup. A missing section gives -1 and fails with the tag's name
            // instead of reading past the list.
            const int section = sections.value(tags.size(), -1);
            tags << QLatin1String(tag);
            QVERIFY2(section >= 0, tag);
            // A type with one record gets a single column group.
            const int groups = qMin(2, int(ids.size()));
            const QList<int> rows = page.Descendants(section, QStringLiteral("tr"));
            // One header row plus the records divided by the groups, rounded up: 5 records in 2
            // groups give (5 + 1) / 2 = 3 rows, 4 with the header.
            QCOMPARE(rows.size(), 1 + (ids.size() + groups - 1) / groups);
            QCOMPARE(page.Descendants(rows.first(), QStringLiteral("th")).size(), 3 * groups);
            for (int row = 1; row < rows.size(); ++row) {
                const QList<int> cells = page.Descendants(rows.at(row), QStringLiteral("td"));
                QCOMPARE(cells.size(), 3 * groups);
                for (int group = 0; group < groups; ++group) {
                    // Positions run across the row first: row 2, group 1 is (2 - 1) * 2 + 1 = 3,
                    // the fourth record, numbered 4.
                    const int position = (row - 1) * groups + group;
                    const QString number = page[cells.at(3 * group)].text;
                    const QString id = page[cells.at(3 * group + 1)].text;
                    // An odd count leaves the last group of the last row without a record; its
                    // number and id cells must then be there but empty, which is also what
                    // ids.value() gives past the end.
                    QCOMPARE(number, position < ids.size() ? QString::number(position + 1) : QString());
                    QCOMPARE(id, ids.value(position));
                }
            }
        }
        // No section may be left over that belongs to none of the types above.
        QCOMPARE(tags.size(), sections.size());
        QVERIFY(tags.contains(QStringLiteral("NOTE")) && tags.contains(QStringLiteral("SUBN")));
    }

    // A record whose text tab is off keeps its row, its id as plain text.
    void recordWithoutTextTab()
    {
        CGedRec *mary = document->FindRecord(QStringLiteral("I2"), 0);
        // The document still has the text tab on from init(), so the plain id expected below must
        // come from these two values of the record itself.
        mary->recordTabs.indeterminateMask = 0;
        mary->recordTabs.flags = 0;
        const QString page = indexPage(*document);
        QVERIFY(page.contains(QLatin1String("<td>2</td><td>@I2@</td><td><a href='myp://myp/REC_bid_I2_'>Mary")));
        QVERIFY(contentsOf(page).contains(QStringLiteral(
            "<a href='myp://myp/GEDCOMINDEX#INDI'>Individual Records (2)</a>")));
    }

    // Hostile ids and titles are escaped; the page title is the menu's.
    void hostile()
    {
        auto hostileDocument = RmTest::LoadPageFixture(QStringLiteral("hostile.ged"));
        QVERIFY(hostileDocument);
        // init() changed the settings of the shared fixture; this document is another one and
        // needs the tab turned on for itself.
        RmTest::EditSettings(*hostileDocument)->recordTabs.flags |= 1024;
        const QString page = indexPage(*hostileDocument);
        QVERIFY(page.contains(QLatin1String("<span class='c-raw-l'>@I'1@</span>")));
        // A bare # in the id would start the link's fragment and cut the id short, so it must be
        // percent-encoded.
        QVERIFY(page.contains(QLatin1String("href='myp://myp/REC_bid_I%231_tab_gedcomtext_'")));
        QVERIFY(!page.contains(QLatin1String("<b>")));
        QVERIFY(page.contains(QLatin1String("<h1>GEDCOM File Structure</h1>")));
    }

    // A document without a header greys the header's entry.
    void noHeader()
    {
        // Nothing is loaded, so there is no header record and no record of any type.
        CGedDocument empty;
        QVERIFY(empty.ParsePagePath(QStringLiteral("/GEDCOMINDEX")));
        const QStringList items = contentsOf(empty.RenderGedcomIndexPage(QStringLiteral("Structure")));
        QCOMPARE(items.first(), QStringLiteral("<span class='c-d'>Header</span>"));
        // The greyed header still counts: header, eight record types and the whole text make ten
        // entries.
        QCOMPARE(items.size(), 10);
    }

private:
    // Owned by the test object and replaced in init(), which frees the document of the test
    // before.
    std::unique_ptr<CGedDocument> document;
};

RM_TEST(TestFileIndexPage);
#include "tst_fileindexpage.moc"
