// The date index pages of every style over tests/data/dates.ged: which page
// a "nav" value shows, its heading, its jumps and its entries in order, and
// the anchors the in-page jumps lead to.
#include "tests/render/indexpagesupport.h"

#include "model/gedindexpage.h"
#include "tests/support/settingsedit.h"

using RmTest::CMarkupNode;

namespace {
// The birth dates of dates.ged in ascending order, as the page shows them.
const QStringList kAscending{"0005B.C.", "0001B.C.", "1843", "1850", "3 May 1850", "2 May 1853", "3 May 1853",
                             "1905", "1932", "1956", "1970", "1985", "1999", "1 Jan 2000", "31 Dec 2001"};
// Latest year first; a year's dates stay in ascending order.
const QStringList kDescending{"31 Dec 2001", "1 Jan 2000", "1999", "1985", "1970", "1956", "1932", "1905",
                              "2 May 1853", "3 May 1853", "1850", "3 May 1850", "1843", "0001B.C.", "0005B.C."};

// Stands for a missing part: jumpsOf returns it for a page without a jump section, and mainEntries
// gives it as the single entry when there is no main list, so that a missing list differs from an
// empty one.
const QString kNone = QStringLiteral("-");

// The jump section: its element id, the parameter its links set and how
// many links it holds ("-" when the page has none).
QString jumpsOf(const CMarkupNode &root)
{
    // The ending of the id differs with the layout of the section, so the search goes by the
    // common start and the full id becomes part of the result. Only the first match is read.
    const auto sections = root.FindAll([](const CMarkupNode &node) {
        return node.Attribute(QStringLiteral("id")).startsWith(QLatin1String("i-ix-j"));
    });
    if (sections.isEmpty())
        return kNone;
    const QList<CMarkupNode *> links = sections.first()->FindByTag(QStringLiteral("a"));
    QSet<QString> params;
    for (const CMarkupNode *link : links) {
        const RmTest::CPageLink address = RmTest::LinkOf(link);
        // A link with a fragment counts as a jump within the page, one without as a call for
        // another page by its nav value. Links of both kinds in one section would give "frag+nav".
        params.insert(address.fragment.isEmpty() ? QStringLiteral("nav") : QStringLiteral("frag"));
    }
    QStringList names = params.values();
    names.sort();
    return QStringLiteral("%1 %2 %3")
        .arg(sections.first()->Attribute(QStringLiteral("id")), names.join(QLatin1Char('+')))
        .arg(links.size());
}

// The year of an entry line: its last four digits, negative before year 1.
int lineYear(const QString &line)
{
    // "0005B.C." loses its four-character ending, and "0005" then gives -5; "3 May 1850" gives
    // 1850. Text whose last four characters are no number reads as 0.
    if (line.endsWith(QLatin1String("B.C.")))
        return -line.chopped(4).right(4).toInt();
    return line.right(4).toInt();
}

int floorTo(int year, int span)
{
    // Integer division cuts towards zero, which suits positive years but would put year -5 into
    // decade 0. Negative years therefore have their size rounded up first: -5 with span 10 gives
    // (5 + 9) / 10 = 1 and so -10, while 1853 gives 1850.
    return (year >= 0 ? year / span : -((-year + span - 1) / span)) * span;
}

// The entry lines of the main list, in page order.
QStringList mainEntries(const CMarkupNode &root)
{
    const CMarkupNode *main = root.FindById(QStringLiteral("i-ix-main"));
    return main ? RmTest::Texts(main->FindByClass(QStringLiteral("c-ic-mei"))) : QStringList{kNone};
}
} // namespace

// Several tests share one document, and a rendered index stays in it, so a test that uses the
// shared document calls ResetDerivedData before it renders, to start from an index built anew.
// Tests with other records or changed settings load documents of their own and leave the shared
// one as it was.
class TestDateIndexPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the tests. If it fails, the test slots are not run, so
    // they use m_document without checking it.
    void initTestCase()
    {
        m_document = RmTest::LoadDataFile(QStringLiteral("dates.ged"));
        QVERIFY(m_document);
    }

    // A nav value is a letter for the kind of group, y, a or c for year, decade or century, and
    // the group's position counted from 0 in ascending order. The 15 entries fall into 13 years,
    // 10 decades and 4 centuries, which gives the jump counts below. So a2 is the 1850s, after a0
    // for 10-1 BC and a1 for the 1840s.
    void pages_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("nav");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("jumps");
        QTest::addColumn<QStringList>("entries");
        const QStringList none{kNone};

        // Everything on one page; the nav value is not read.
        QTest::newRow("8") << 8 << "" << "Births" << kNone << kAscending;
        QTest::newRow("8 ignores nav") << 8 << "y3" << "Births" << kNone << kAscending;
        QTest::newRow("9 years") << 9 << "" << "Births" << "i-ix-jp frag 13" << kAscending;
        QTest::newRow("10 decades") << 10 << "" << "Births" << "i-ix-jp frag 10" << kAscending;
        // Two levels of jumps add up: 10 decades and 13 years make 23. In the same way centuries
        // with decades give 4 + 10 = 14, and centuries with years 4 + 13 = 17.
        QTest::newRow("11 decades and years") << 11 << "" << "Births" << "i-ix-jhtab frag 23" << kAscending;
        QTest::newRow("12 centuries and decades") << 12 << "" << "Births" << "i-ix-jhtab frag 14" << kAscending;
        QTest::newRow("13 centuries and years") << 13 << "" << "Births" << "i-ix-jvtab frag 17" << kAscending;
        QTest::newRow("14") << 14 << "" << "Births" << kNone << kDescending;
        QTest::newRow("15 years") << 15 << "c1" << "Births" << "i-ix-jp frag 13" << kDescending;
        QTest::newRow("16 decades") << 16 << "" << "Births" << "i-ix-jp frag 10" << kDescending;
        QTest::newRow("17 decades and years") << 17 << "" << "Births" << "i-ix-jhtab frag 23" << kDescending;
        QTest::newRow("18 centuries and decades") << 18 << "" << "Births" << "i-ix-jhtab frag 14" << kDescending;
        QTest::newRow("19 centuries and years") << 19 << "" << "Births" << "i-ix-jvtab frag 17" << kDescending;

        // A page per year.
        QTest::newRow("20 top") << 20 << "" << "Births" << "i-ix-jvtab nav 13" << none;
        // The years 5 BC, 1 BC and 1843 take positions 0 to 2, so y3 is 1850. The page of a single
        // year has no jumps.
        QTest::newRow("20 year") << 20 << "y3" << "Births · 1850" << kNone << QStringList{"1850", "3 May 1850"};
        QTest::newRow("21 top") << 21 << "" << "Births" << "i-ix-jvtab nav 13" << none;
        // A letter that does not fit the style leads to the top page, and so does a position past
        // the last group; neither is expected to give an error or an empty page.
        QTest::newRow("21 wrong letter") << 21 << "a3" << "Births" << "i-ix-jvtab nav 13" << none;
        QTest::newRow("22 top") << 22 << "" << "Births" << "i-ix-jhtab nav 13" << none;
        QTest::newRow("22 last year") << 22 << "y12" << "Births · 2001" << kNone << QStringList{"31 Dec 2001"};
        QTest::newRow("22 past the last year") << 22 << "y13" << "Births" << "i-ix-jhtab nav 13" << none;
        QTest::newRow("23 year") << 23 << "y4" << "Births · 1853" << kNone << QStringList{"2 May 1853", "3 May 1853"};
        QTest::newRow("24 top") << 24 << "" << "Births" << "i-ix-jp nav 13" << none;
        // A year before year 1 is labelled with its era.
        QTest::newRow("24 year before 1") << 24 << "y0" << "Births · 5 BC" << kNone << QStringList{"0005B.C."};
        QTest::newRow("25 letter alone: the first year") << 25 << "y" << "Births · 5 BC" << kNone
                                                         << QStringList{"0005B.C."};

        // A page per decade.
        QTest::newRow("26 top") << 26 << "" << "Births" << "i-ix-jp nav 10" << none;
        QTest::newRow("26 decade") << 26 << "a2" << "Births · 1850s" << kNone
                                   << QStringList{"1850", "3 May 1850", "2 May 1853", "3 May 1853"};
        // Positions are counted in ascending order even where the page runs latest first: a2 is
        // the 1850s in styles 26 and 27 alike, and only the order of the entries differs.
        QTest::newRow("27 decade") << 27 << "a2" << "Births · 1850s" << kNone
                                   << QStringList{"2 May 1853", "3 May 1853", "1850", "3 May 1850"};
        QTest::newRow("28 decade") << 28 << "a2" << "Births · 1850s" << "i-ix-jp frag 2"
                                   << QStringList{"1850", "3 May 1850", "2 May 1853", "3 May 1853"};
        QTest::newRow("29 top, a year token") << 29 << "y2" << "Births" << "i-ix-jp nav 10" << none;
        QTest::newRow("30 top") << 30 << "" << "Births" << "i-ix-jhtab nav 10" << none;
        QTest::newRow("31 decade") << 31 << "a0" << "Births · 10-1 BC" << kNone << QStringList{"0001B.C.", "0005B.C."};
        QTest::newRow("32 decade") << 32 << "a9" << "Births · 2000s" << "i-ix-jp frag 2"
                                   << QStringList{"1 Jan 2000", "31 Dec 2001"};
        QTest::newRow("33 past the last decade") << 33 << "a10" << "Births" << "i-ix-jhtab nav 10" << none;

        // A page per century.
        QTest::newRow("34 top") << 34 << "" << "Births" << "i-ix-jp nav 4" << none;
        QTest::newRow("34 century") << 34 << "c1" << "Births · 1800-99" << kNone
                                    << QStringList{"1843", "1850", "3 May 1850", "2 May 1853", "3 May 1853"};
        QTest::newRow("35 century") << 35 << "c1" << "Births · 1800-99" << kNone
                                    << QStringList{"2 May 1853", "3 May 1853", "1850", "3 May 1850", "1843"};
        QTest::newRow("35 top, a year token") << 35 << "y1" << "Births" << "i-ix-jp nav 4" << none;
        // The three jumps within 1800-99 are its years 1843, 1850 and 1853; by decades there would
        // be two.
        QTest::newRow("36 century") << 36 << "c1" << "Births · 1800-99" << "i-ix-jp frag 3"
                                    << QStringList{"1843", "1850", "3 May 1850", "2 May 1853", "3 May 1853"};
        QTest::newRow("37 century") << 37 << "c2" << "Births · 1900-99" << "i-ix-jp frag 6"
                                    << QStringList{"1905", "1932", "1956", "1970", "1985", "1999"};
        QTest::newRow("38 century") << 38 << "c2" << "Births · 1900-99" << "i-ix-jhtab frag 12"
                                    << QStringList{"1905", "1932", "1956", "1970", "1985", "1999"};
        QTest::newRow("39 century") << 39 << "c0" << "Births · 100-1 BC" << "i-ix-jp frag 2"
                                    << QStringList{"0001B.C.", "0005B.C."};
        // One jump although the page holds two years: the jumps of this style go by decade, and
        // 2000 and 2001 share the 2000s. Style 38 above has both levels, where 6 decades and 6
        // years make 12.
        QTest::newRow("40 century") << 40 << "c3" << "Births · 2000-99" << "i-ix-jp frag 1"
                                    << QStringList{"31 Dec 2001", "1 Jan 2000"};
        QTest::newRow("41 past the last century") << 41 << "c4" << "Births" << "i-ix-jp nav 4" << none;
        QTest::newRow("41 century") << 41 << "c3" << "Births · 2000-99" << "i-ix-jhtab frag 3"
                                    << QStringList{"31 Dec 2001", "1 Jan 2000"};
    }
    void pages()
    {
        QFETCH(int, style);
        QFETCH(QString, nav);
        QFETCH(QString, heading);
        QFETCH(QString, jumps);
        QFETCH(QStringList, entries);
        m_document->ResetDerivedData();
        const CMainMenuItem item = RmTest::IndexItem(QStringLiteral("DATE-BIRTH"), RmTest::StyleName(style), "Births");
        QString error;
        const auto root = RmTest::ParseMarkup(RmTest::RenderIndex(*m_document, item, nav), &error);
        QVERIFY2(root, qPrintable(error));
        QCOMPARE(RmTest::HeadingText(*root), heading);
        QCOMPARE(jumpsOf(*root), jumps);
        QCOMPARE(mainEntries(*root), entries);
    }

    void inPageJumpsFindTheirGroups_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("nav");
        // These styles put the whole index on one page with links inside it, so nav stays empty.
        // Styles 8 and 14 have no jumps, and the top pages of the later styles link to other
        // pages, so neither belong here. The rows after the loop open a single group that has
        // jumps of its own.
        for (int style : {9, 10, 11, 12, 13, 15, 16, 17, 18, 19})
            QTest::addRow("%d", style) << style << QString();
        QTest::newRow("28 decade") << 28 << "a2";
        QTest::newRow("29 decade") << 29 << "a9";
        QTest::newRow("36 century") << 36 << "c1";
        QTest::newRow("37 century") << 37 << "c2";
        QTest::newRow("38 century") << 38 << "c2";
        QTest::newRow("41 century") << 41 << "c2";
    }
    void inPageJumpsFindTheirGroups()
    {
        // Every "frag" link names an anchor on the same page, keeps the page's
        // nav value, and the anchor is on the first entry line of its group.
        QFETCH(int, style);
        QFETCH(QString, nav);
        m_document->ResetDerivedData();
        const CMainMenuItem item = RmTest::IndexItem(QStringLiteral("DATE-BIRTH"), RmTest::StyleName(style));
        const auto root = RmTest::ParseMarkup(RmTest::RenderIndex(*m_document, item, nav));
        QVERIFY(root);
        const CMarkupNode *jumps = root->FindAll([](const CMarkupNode &node) {
            return node.Attribute(QStringLiteral("id")).startsWith(QLatin1String("i-ix-j"));
        }).value(0);
        QVERIFY(jumps);
        int checked = 0;
        for (const CMarkupNode *link : jumps->FindByTag(QStringLiteral("a"))) {
            const RmTest::CPageLink address = RmTest::LinkOf(link);
            QCOMPARE(address.pageId, QStringLiteral("DATE-BIRTH"));
            QCOMPARE(address.Param(QStringLiteral("nav")), nav);
            const CMarkupNode *anchor = root->FindById(address.fragment);
            QVERIFY2(anchor, qPrintable(address.fragment));
            // A group's anchor can be nested inside others within the same entry line, so the loop
            // climbs the parents until it meets the line. An anchor outside the entries ends in
            // null and fails.
            const CMarkupNode *line = anchor;
            while (line && !line->HasClass(QStringLiteral("c-ic-mei")))
                line = line->parent;
            QVERIFY2(line, qPrintable(address.fragment));
            // The group's label names the line's year, decade or century.
            const QString label = link->Text().trimmed();
            // The year is read from the entry line and not from the link, so the label is checked
            // against something it did not produce. A jump that lands in a wrong group fails here.
            const int year = lineYear(line->Text());
            // Before year 1 a group names the years it holds, each with its
            // era; the anchor's token tells a century (c), decade (a) or
            // year (y).
            const QChar kind = address.fragment.isEmpty() ? QChar() : address.fragment.at(0);
            // The minus signs turn the years into positive numbers, the earlier one first. A
            // decade starting at -10 gives 10 and -(-10 + 10 - 1) = 1, so "10-1 BC"; a century
            // starting at -100 gives "100-1 BC".
            const auto before = [](int first, int span) {
                return QStringLiteral("%1-%2 BC").arg(-first).arg(-(first + span - 1));
            };
            // Years before 1 are told apart by the anchor's letter, later ones by the shape of the
            // label: for 1853 that is "1800-99", "1850s" or "1853". A later label of another shape
            // falls through to the plain year and fails.
            if (year < 0 && kind == QLatin1Char('c'))
                QCOMPARE(label, before(floorTo(year, 100), 100));
            else if (year < 0 && kind == QLatin1Char('a'))
                QCOMPARE(label, before(floorTo(year, 10), 10));
            else if (year < 0)
                QCOMPARE(label, QStringLiteral("%1 BC").arg(-year));
            else if (label.endsWith(QLatin1String("-99")))
                QCOMPARE(label, QStringLiteral("%1-99").arg(floorTo(year, 100)));
            else if (label.endsWith(QLatin1Char('s')))
                QCOMPARE(label, QStringLiteral("%1s").arg(floorTo(year, 10)));
            else
                QCOMPARE(label, QString::number(year));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    void pendingAnchors()
    {
        // The first date of a century takes on the anchors of its century,
        // decade and year, the first added innermost.
        const CMainMenuItem item = RmTest::IndexItem(QStringLiteral("DATE-BIRTH"), RmTest::StyleName(8));
        m_document->ResetDerivedData();
        const QString page = RmTest::RenderIndex(*m_document, item);
        // 1843 is at position 2 both among the entries and among the years, so its own id is y2e2.
        // It is also the first date of the 1840s, a1, and of 1800-99, c1, and carries those
        // anchors inside its own.
        QVERIFY(page.contains(QStringLiteral("<span class='c-ic-mei'><span id='y2e2'><span id='y2'><span id='a1'>"
                                             "<span id='c1'>1843</span></span></span></span></span>")));
        // The next line of a year has its own id only.
        QVERIFY(page.contains(QStringLiteral("<span class='c-ic-mei'><span id='y3e4'>3 May 1850</span></span>")));
        // A year page's lines have ids of their entry alone.
        m_document->ResetDerivedData();
        const QString year = RmTest::RenderIndex(
            *m_document, RmTest::IndexItem(QStringLiteral("DATE-BIRTH"), RmTest::StyleName(24)), QStringLiteral("y4"));
        // The number in the id is counted over the whole index, not over the page: 2 May 1853
        // comes first on its year page but is still e5.
        QVERIFY(year.contains(QStringLiteral("<span class='c-ic-mei'><span id='e5'>2 May 1853</span></span>")));
    }

    void rangeUnderBothDates()
    {
        // BET 1970 AND 1985 lists its person under both years.
        m_document->ResetDerivedData();
        const auto root = RmTest::ParseMarkup(RmTest::RenderIndex(
            *m_document, RmTest::IndexItem(QStringLiteral("DATE-BIRTH"), RmTest::StyleName(8))));
        QVERIFY(root);
        // 1970 is year 8 and entry 10, 1985 is year 9 and entry 11, so the two ids stand for the
        // two ends of the range.
        for (const QString &id : {QStringLiteral("y8e10"), QStringLiteral("y9e11")}) {
            const CMarkupNode *line = root->FindById(id);
            QVERIFY(line);
            // The targets are in the row after the entry's row.
            const CMarkupNode *row = line->Enclosing(QStringLiteral("tr"));
            const auto rows = row->parent->Elements(QStringLiteral("tr"));
            // The cast is there because the list holds non-const pointers; nothing is changed
            // through it. If the entry's row is the last one, value() gives null and the next
            // check fails.
            const CMarkupNode *targets = rows.value(rows.indexOf(const_cast<CMarkupNode *>(row)) + 1);
            QVERIFY(targets);
            QVERIFY2(targets->Text().contains(QStringLiteral("BETWEEN, Eve")), qPrintable(targets->Text()));
        }
        QCOMPARE(m_document->birthDateIndex->total, 15); // 14 births, one of them twice
    }

    void eachTargetAsItRendersAlone()
    {
        // Ann stands under three dates; her link is built once for the
        // page, and each line must still show what her target of that line
        // gives rendered alone (the marriage line names Bob and the family
        // too).
        auto document = RmTest::DocumentOfRecords(QStringLiteral(
            "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE 1 JAN 1850\n1 DEAT\n2 DATE 2 FEB 1900\n1 FAMS @F1@\n"
            "0 @I2@ INDI\n1 NAME Bob & Co /Ray/\n1 BIRT\n2 DATE 1860\n1 FAMS @F1@\n"
            "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 DATE 1880"));
        QVERIFY(document);
        const CMainMenuItem item = RmTest::IndexItem(QStringLiteral("DATE-ALL"), RmTest::StyleName(8));
        const QString page = RmTest::RenderIndex(*document, item);
        const CGedDateIndex *index = document->allDatesIndex.get();
        QVERIFY(index && index->page);
        QStringList texts;
        int annLines = 0;
        int from = 0;
        for (const CGedIndexBucket *bucket : index->page->entries) {
            for (const CGedIndexEntry &entry : bucket->entries) {
                const QString alone = QStringLiteral("<span class='c-ic-mti'>")
                                      + entry.target->RenderHtml(document.get(), entry.displayText)
                                      + QStringLiteral("</span>");
                // The search goes on from the end of the previous match, so markup found once
                // cannot serve a second line, and the targets have to come in the order of the
                // index's entries.
                const int at = page.indexOf(alone, from);
                QVERIFY2(at >= 0, qPrintable(alone));
                from = at + alone.size();
                texts << entry.displayText;
                // The cast passes over targets that are not record targets. Ann's birth, marriage
                // and death make up the three lines expected at least.
                const auto *target = dynamic_cast<const CRecordIndexTarget *>(entry.target);
                if (target && target->record == document->FindRecord(QStringLiteral("I1"), 0))
                    ++annLines;
            }
        }
        QCOMPARE(index->total, texts.size());
        QVERIFY2(annLines >= 3, qPrintable(texts.join(QLatin1Char('|'))));
    }

    // The page of one index asked for again after the date format changed
    // reads as in a document that only ever had the new format, and so
    // does the first format asked for again.
    void datesFollowTheFormatOfEachRequest()
    {
        const QStringList formats{QStringLiteral("[[dd/]mm/]yyyy"), QStringLiteral("yyyy"),
                                  QStringLiteral("[[d ]mmm ]yyyy"), QStringLiteral("[[dd/]mm/]yyyy")};
        auto document = RmTest::LoadDataFile(QStringLiteral("dates.ged"));
        QVERIFY(document);
        const CMainMenuItem item = RmTest::IndexItem(QStringLiteral("DATE-BIRTH"), RmTest::StyleName(8), "Births");
        QCOMPARE(mainEntries(*RmTest::ParseMarkup(RmTest::RenderIndex(*document, item))), kAscending);
        for (const QString &format : formats) {
            RmTest::EditSettings(*document)->miscStyles.dateFormat = format;
            // No ResetDerivedData comes before this call: the document has to follow the changed
            // format by itself, while the page it is compared with comes from a newly loaded
            // document that is rendered only once.
            const QString page = RmTest::RenderIndex(*document, item);
            auto fresh = RmTest::LoadDataFile(QStringLiteral("dates.ged"));
            QVERIFY(fresh);
            RmTest::EditSettings(*fresh)->miscStyles.dateFormat = format;
            QCOMPARE(page, RmTest::RenderIndex(*fresh, item));
        }
        // The comparisons in the loop would also hold if the format had no effect at all. This one
        // shows that the last format, with day and month in two digits, reached the page.
        QVERIFY(RmTest::RenderIndex(*document, item).contains(QLatin1String("03/05/1850")));
    }

    void emptyIndexShowsTheHeadingOnly()
    {
        auto document = RmTest::DocumentOfRecords(QStringLiteral("0 @I1@ INDI\n1 NAME No /Dates/\n1 BIRT\n2 PLAC Leeds"));
        QVERIFY(document);
        for (int style = 8; style <= 41; ++style) {
            for (const QString &nav : {QString(), QStringLiteral("y0"), QStringLiteral("a0"), QStringLiteral("c0")}) {
                document->ResetDerivedData();
                const CMainMenuItem item = RmTest::IndexItem(QStringLiteral("DATE-BIRTH"), RmTest::StyleName(style));
                const QString page = RmTest::RenderIndex(*document, item, nav);
                const auto root = RmTest::ParseMarkup(page);
                QVERIFY(root);
                QCOMPARE(RmTest::HeadingText(*root), QStringLiteral("Index"));
                // "i-ix-" starts the ids of the jump sections as well as the id of the main list,
                // so one search rules out both.
                QVERIFY2(!page.contains(QStringLiteral("i-ix-")), qPrintable(QStringLiteral("%1 %2").arg(style).arg(nav)));
            }
        }
    }

private:
    std::unique_ptr<CGedDocument> m_document;
};

RM_TEST(TestDateIndexPages);
#include "tst_dateindexpages.moc"
