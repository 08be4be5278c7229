// The string index pages of every style: the stems with their tokens and
// greyed letters, which page a "nav" value shows, its heading, jumps and
// lines, and the fixture's awkward keys.
#include "tests/render/indexpagesupport.h"
#include "tests/support/settingsedit.h"

using RmTest::CMarkupNode;

namespace {
// Surnames A (two), B (two people), one beginning with a digit, and a
// person without a surname.
const char kRecords[] = "0 @I1@ INDI\n1 NAME Amy /Abbott/\n1 BIRT\n2 DATE 1801\n"
                        "0 @I2@ INDI\n1 NAME Anders /Ångström/\n1 BIRT\n2 DATE 1802\n"
                        "0 @I3@ INDI\n1 NAME Bob /Bloggs/\n1 BIRT\n2 DATE 1803\n"
                        "0 @I4@ INDI\n1 NAME Bea /Bloggs/\n1 BIRT\n2 DATE 1804\n"
                        "0 @I5@ INDI\n1 NAME Sev /7th/\n1 BIRT\n2 DATE 1805\n"
                        "0 @I6@ INDI\n1 NAME Cher\n1 BIRT\n2 DATE 1806";

// Returned by jumpsOf and mainOf when the section is missing from the page. A section that is
// there but holds nothing gives another result ("i-ix-jp: " or an empty string), so a test can
// tell the two apart.
const QString kNone = QStringLiteral("-");

// A cell or item as a reader sees it: greyed in brackets, linked with "*".
QString itemText(const CMarkupNode *node)
{
    // Simplifying turns line breaks and runs of spaces in the markup into single spaces, so
    // expected texts need not follow the layout of the HTML.
    const QString text = node->Text().simplified();
    // Greyed is tested before linked, so an item with both would show as greyed. An item with
    // neither comes back as bare text, which makes a lost link show up as a missing "*".
    if (!node->FindByClass(QStringLiteral("c-d")).isEmpty())
        return QLatin1Char('[') + text + QLatin1Char(']');
    if (!node->FindByTag(QStringLiteral("a")).isEmpty())
        return QLatin1Char('*') + text;
    return text;
}

// The jump section: its id, then its items (rows of a table joined with
// " | ", rows with " / "); "-" for none.
QString jumpsOf(const CMarkupNode &root)
{
    // The prefix matches both the paragraph form "i-ix-jp" and the table form "i-ix-jhtab". The id
    // goes into the result, so a style that renders the wrong form fails even when its items
    // agree.
    const auto sections = root.FindAll([](const CMarkupNode &node) {
        return node.Attribute(QStringLiteral("id")).startsWith(QLatin1String("i-ix-j"));
    });
    if (sections.isEmpty())
        return kNone;
    const CMarkupNode *section = sections.first();
    QStringList parts;
    // A section without any table row falls through to the flat list below. For the table form,
    // the first row of kRecords reads "*A | *ABBOTT (1) *ÅNGSTRÖM (1)": the stem's cell, then the
    // cell with its entries.
    const QList<CMarkupNode *> rows = section->FindByTag(QStringLiteral("tr"));
    if (!rows.isEmpty()) {
        for (const CMarkupNode *row : rows) {
            QStringList cells;
            for (const CMarkupNode *cell : row->Elements(QStringLiteral("td"))) {
                QStringList items;
                for (const CMarkupNode *item : cell->FindAll([](const CMarkupNode &node) {
                         return node.HasClass(QStringLiteral("c-ic-jsa")) || node.HasClass(QStringLiteral("c-ic-jea"));
                     }))
                    items << itemText(item);
                cells << items.join(QLatin1Char(' '));
            }
            parts << cells.join(QStringLiteral(" | "));
        }
        return section->Attribute(QStringLiteral("id")) + QStringLiteral(": ") + parts.join(QStringLiteral(" / "));
    }
    for (const CMarkupNode *item : section->FindAll([](const CMarkupNode &node) {
             return node.HasClass(QStringLiteral("c-ic-jsa")) || node.HasClass(QStringLiteral("c-ic-jea"));
         }))
        parts << itemText(item);
    return section->Attribute(QStringLiteral("id")) + QStringLiteral(": ") + parts.join(QLatin1Char(' '));
}

// The main list in page order: "#X" a stem heading, ">" a target, a stem
// line or entry line as its text.
void describe(const CMarkupNode *node, QStringList &lines)
{
    // Walks depth first, which keeps page order. An element with one of the four classes gives one
    // line and is not entered again, so nothing inside it is listed twice; other elements are only
    // passed through.
    for (const auto &child : node->children) {
        if (child->name.isEmpty())
            continue;
        if (child->HasClass(QStringLiteral("c-ic-mep")) || child->HasClass(QStringLiteral("c-ic-mei")))
            lines << child->Text().simplified();
        else if (child->HasClass(QStringLiteral("c-ic-msi")))
            lines << QLatin1Char('#') + child->Text();
        else if (child->HasClass(QStringLiteral("c-ic-mti")))
            lines << QLatin1Char('>') + child->Text();
        else
            describe(child.get(), lines);
    }
}

QString mainOf(const CMarkupNode &root)
{
    // An empty main list gives an empty string, while a page without the element gives "-".
    const CMarkupNode *main = root.FindById(QStringLiteral("i-ix-main"));
    if (!main)
        return kNone;
    QStringList lines;
    describe(main, lines);
    return lines.join(QLatin1Char('|'));
}

// The levels of the heading, each with the nav value of its link ("" for
// a link without one) or "=" for the unlinked level on display.
QString barOf(const CMarkupNode &root)
{
    // Reads only the first h1. For the second A entry in style 7 the result is "Names@ A@s2
    // ÅNGSTRÖM=": the index link has no nav value, the stem link has "s2", and the last level is
    // plain text.
    const auto headings = root.FindByTag(QStringLiteral("h1"));
    if (headings.isEmpty())
        return QString();
    QStringList levels;
    // Unlinked children lose their middle dots (0xB7) before the test for emptiness, so a
    // separator between levels adds no level of its own.
    for (const auto &child : headings.first()->children) {
        if (child->name == QLatin1String("a"))
            levels << child->Text() + QLatin1Char('@') + RmTest::LinkOf(child.get()).Param(QStringLiteral("nav"));
        else if (const QString text = child->Text().remove(QChar(0xB7)).trimmed(); !text.isEmpty())
            levels << text + QLatin1Char('=');
    }
    return levels.join(QLatin1Char(' '));
}

// Both ends are included, compared as UTF-16 code units: "C" to "E" gives C, D, E. Only the first
// character of each argument counts, so neither may be empty; a start after the end gives an empty
// list.
QStringList letters(const QString &from, const QString &to)
{
    QStringList list;
    for (ushort c = from.at(0).unicode(); c <= to.at(0).unicode(); ++c)
        list << QString(QChar(c));
    return list;
}
} // namespace

// Each test renders a whole index page from a small GEDCOM text, parses it and compares short text
// summaries made by the helpers above. A failure then shows the differing summary instead of a
// page of HTML.
class TestStringIndexPages : public QObject
{
    Q_OBJECT

private slots:
    // The nav numbers do not follow page order. In these records s2 is A, s3 is B, s1 is "?" and
    // s0 is the people without a surname, yet the page shows A, B, "?", "-". The number after "e"
    // counts a stem's entries from 0, so s2e1 is ÅNGSTRÖM.
    void pages_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("nav");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("jumps");
        QTest::addColumn<QString>("main");

        // Bea comes before Bob although her record is later, so people under one key are expected
        // in name order and not in file order.
        const QString allLines = "#A|ABBOTT|>Amy, 1801-|ÅNGSTRÖM|>Anders, 1802-|#B|BLOGGS|>Bea, 1804-|>Bob, 1803-"
                                 "|#?|7TH|>Sev, 1805-|#-|No Surname|>Cher, 1806-";
        // A and B have stems and are linked, so the greyed run covers C to Z. The replacement
        // wraps each letter in brackets, giving "[C] [D]" and so on, the same form itemText uses.
        // The counts are people, not keys: B has the single key BLOGGS but two people.
        const QString stemJumps = "i-ix-jp: *A (2) *B (2) " + letters("C", "Z").replaceInStrings(QRegularExpression("(.)"), "[\\1]").join(' ')
                                  + " *? (1) *- (1)";
        // A stem with several keys is shown as its first and last key with the total, as in
        // "ABBOTT - ÅNGSTRÖM (2)"; a stem with one key shows just that key.
        const QString stemList = "ABBOTT - ÅNGSTRÖM (2)|BLOGGS (2)|7TH (1)|No Surname (1)";
        const QString doubleLevel = "#A|ABBOTT (1)|ÅNGSTRÖM (1)|#B|BLOGGS (2)|#?|7TH (1)|#-|No Surname (1)";

        // One page with the style's jumps; nav is not read.
        QTest::newRow("0") << 0 << "s3" << "Names=" << kNone << allLines;
        // The same lines as style 0 in the main list; styles 1 to 3 differ from it and from each
        // other only in the jump section.
        QTest::newRow("1") << 1 << "" << "Names=" << stemJumps << allLines;
        QTest::newRow("2") << 2 << ""
                           << "Names=" << "i-ix-jhtab: *A | *ABBOTT (1) *ÅNGSTRÖM (1) / *B | *BLOGGS (2) / *? | *7TH (1) / *- | *No Surname (1)"
                           << allLines;
        QTest::newRow("3") << 3 << "" << "Names="
                           << "i-ix-jp: *ABBOTT (1) *ÅNGSTRÖM (1) *BLOGGS (2) *7TH (1) *No Surname (1)" << allLines;

        // Stem list, then a stem's entries with their targets.
        QTest::newRow("4 top") << 4 << "" << "Names=" << kNone << stemList;
        QTest::newRow("4 stem") << 4 << "s2" << "Names@ A=" << kNone << "ABBOTT|>Amy, 1801-|ÅNGSTRÖM|>Anders, 1802-";
        // The digits are read as a number, so "s02" names the same stem as "s2".
        QTest::newRow("4 stem, leading zero") << 4 << "s02" << "Names@ A=" << kNone
                                              << "ABBOTT|>Amy, 1801-|ÅNGSTRÖM|>Anders, 1802-";
        // Style 4 has no entry pages and ignores the entry part. Stem 3 has only entry 0, yet
        // "s3e1" still shows the stem.
        QTest::newRow("4 stem with entry") << 4 << "s3e1" << "Names@ B=" << kNone << "BLOGGS|>Bea, 1804-|>Bob, 1803-";
        QTest::newRow("4 other stem") << 4 << "s1" << "Names@ ?=" << kNone << "7TH|>Sev, 1805-";
        // People without a surname have no key, so the page lists targets alone with no key line
        // above them.
        QTest::newRow("4 no value") << 4 << "s0" << "Names@ No Surname=" << kNone << ">Cher, 1806-";
        // An "s" without digits counts as stem 0.
        QTest::newRow("4 letter alone") << 4 << "s" << "Names@ No Surname=" << kNone << ">Cher, 1806-";
        // The highest stem is 3, so "s4" falls back to the top page, as does a value that does not
        // begin with "s".
        QTest::newRow("4 no such stem") << 4 << "s4" << "Names=" << kNone << stemList;
        QTest::newRow("4 wrong letter") << 4 << "e2" << "Names=" << kNone << stemList;

        // Every entry as a link to its own page.
        QTest::newRow("5 top") << 5 << "" << "Names=" << kNone << doubleLevel;
        // Style 5 has no stem pages, so a stem without an entry number gives the top page.
        QTest::newRow("5 stem alone") << 5 << "s3" << "Names=" << kNone << doubleLevel;
        QTest::newRow("5 entry") << 5 << "s3e0" << "Names@ BLOGGS=" << kNone << ">Bea, 1804-|>Bob, 1803-";
        // BLOGGS is entry 0 and the only one of its stem, so entry 1 does not exist and the top
        // page is shown. Compare style 7 below, which falls back only as far as the stem.
        QTest::newRow("5 entry past the stem") << 5 << "s3e1" << "Names=" << kNone << doubleLevel;
        QTest::newRow("5 no value") << 5 << "s0e0" << "Names@ No Surname=" << kNone << ">Cher, 1806-";
        QTest::newRow("6 top") << 6 << "" << "Names=" << stemJumps << doubleLevel;
        // Two levels only: the heading goes from the index straight to 7TH, without the stem "?"
        // that style 7 would put between them.
        QTest::newRow("6 other stem entry") << 6 << "s1e0" << "Names@ 7TH=" << kNone << ">Sev, 1805-";

        // Three levels.
        QTest::newRow("7 top") << 7 << "" << "Names=" << kNone << stemList;
        QTest::newRow("7 stem") << 7 << "s2" << "Names@ A=" << kNone << "ABBOTT (1)|ÅNGSTRÖM (1)";
        QTest::newRow("7 entry") << 7 << "s2e1" << "Names@ A@s2 ÅNGSTRÖM=" << kNone << ">Anders, 1802-";
        // Stem 1 exists but has no entry 5, so its stem page is shown, not the top page.
        QTest::newRow("7 entry past the stem") << 7 << "s1e5" << "Names@ ?=" << kNone << "7TH (1)";
        QTest::newRow("7 no value") << 7 << "s0" << "Names@ No Surname=" << kNone << ">Cher, 1806-";
    }
    // Checks heading, jumps and main list together, because a nav value that is misread can change
    // all three.
    void pages()
    {
        QFETCH(int, style);
        QFETCH(QString, nav);
        QFETCH(QString, bar);
        QFETCH(QString, jumps);
        QFETCH(QString, main);
        // The records hold multi-byte letters such as Å, so they are decoded as UTF-8 explicitly.
        auto document = RmTest::DocumentOfRecords(QString::fromUtf8(kRecords));
        QVERIFY(document);
        // The title given here is the first level of the heading, hence "Names" in the expected
        // bars.
        const CMainMenuItem item = RmTest::IndexItem(QStringLiteral("STRING-NAME"), RmTest::StyleName(style), "Names");
        QString error;
        const auto root = RmTest::ParseMarkup(RmTest::RenderIndex(*document, item, nav), &error);
        QVERIFY2(root, qPrintable(error));
        QCOMPARE(barOf(*root), bar);
        QCOMPARE(jumpsOf(*root), jumps);
        QCOMPARE(mainOf(*root), main);
    }

    // Complements pages(), which shows that an item is linked but not where the link leads.
    void links_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("nav");
        // "nav=V" or "frag=F nav=V" of each link of the page body to its own index, in order.
        QTest::addColumn<QStringList>("links");
        // The order is that of the page: A, B, "?", then the people without a surname, which is
        // why s0 comes last.
        QTest::newRow("4 stem list") << 4 << "" << QStringList{"nav=s2", "nav=s3", "nav=s1", "nav=s0"};
        // No stem 9 exists, but style 3 passes the value through unchanged. The entry jumps name
        // stem and entry, while the people without a surname have the plain target "s0" with no
        // entry part.
        QTest::newRow("3 entry jumps keep the nav value")
            << 3 << "s9" << QStringList{"frag=s2e0 nav=s9", "frag=s2e1 nav=s9", "frag=s3e0 nav=s9", "frag=s1e0 nav=s9", "frag=s0 nav=s9"};
        QTest::newRow("7 entry links") << 7 << "s3" << QStringList{"nav=s3e0"};
        // The jumps come first and keep the current nav value, as they stay on the page. The entry
        // links that follow replace it with their own. The greyed letters C to Z add nothing to
        // the list.
        QTest::newRow("6 stem jumps and entry links")
            << 6 << "s3"
            << QStringList{"frag=s2 nav=s3", "frag=s3 nav=s3", "frag=s1 nav=s3", "frag=s0 nav=s3", "nav=s2e0",
                           "nav=s2e1", "nav=s3e0", "nav=s1e0", "nav=s0"};
    }
    void links()
    {
        QFETCH(int, style);
        QFETCH(QString, nav);
        QFETCH(QStringList, links);
        auto document = RmTest::DocumentOfRecords(QString::fromUtf8(kRecords));
        QVERIFY(document);
        const CMainMenuItem item = RmTest::IndexItem(QStringLiteral("STRING-NAME"), RmTest::StyleName(style));
        const QString page = RmTest::RenderIndex(*document, item, nav);
        const auto root = RmTest::ParseMarkup(page);
        QVERIFY(root);
        QStringList found;
        // Only the pane is searched, because the heading above it has links to this index too and
        // they would be counted.
        const CMarkupNode *body = root->FindById(QStringLiteral("i-tabpane"));
        QVERIFY(body);
        for (const CMarkupNode *link : body->FindByTag(QStringLiteral("a"))) {
            const RmTest::CPageLink address = RmTest::LinkOf(link);
            // Links to other pages, such as those of the people listed, are left out.
            if (address.pageId != QLatin1String("STRING-NAME"))
                continue;
            const QString navPart = QStringLiteral("nav=") + address.Param(QStringLiteral("nav"));
            found << (address.fragment.isEmpty() ? navPart : QStringLiteral("frag=") + address.fragment + ' ' + navPart);
            // Every in-page jump lands on an element of this page.
            if (!address.fragment.isEmpty())
                QVERIFY2(root->FindById(address.fragment), qPrintable(address.fragment));
        }
        QCOMPARE(found, links);
    }

    void placeholders_data()
    {
        QTest::addColumn<QStringList>("surnames");
        QTest::addColumn<bool>("includeMissing");
        QTest::addColumn<QString>("jumps");
        // Bracketed letters for a range, both ends included, as itemText writes a greyed item.
        const auto greyed = [](const QString &from, const QString &to) {
            return letters(from, to).replaceInStrings(QRegularExpression("(.)"), "[\\1]").join(' ');
        };
        // Gaps are filled before, between and after the stems in use: A, then D and E, then G to
        // Z.
        QTest::newRow("B, C and F") << QStringList{"Brown", "Cole", "Fox"} << true
                                    << "i-ix-jp: [A] *B (1) *C (1) [D] [E] *F (1) " + greyed("G", "Z");
        QTest::newRow("B, C and F, no placeholders") << QStringList{"Brown", "Cole", "Fox"} << false
                                                     << "i-ix-jp: *B (1) *C (1) *F (1)";
        // Σ sorts after Z, so the whole Latin alphabet is greyed in front of it. Nothing is filled
        // in between Z and Σ.
        QTest::newRow("first stem beyond Z") << QStringList{"Σμιθ"} << true << "i-ix-jp: " + greyed("A", "Z") + " *Σ (1)";
        // The bracket at the start of "(Odd)" puts it in the "?" stem, which follows Σ and gets no
        // placeholders around it.
        QTest::newRow("Z, then beyond") << QStringList{"Zed", "Σμιθ", "(Odd)"} << true
                                        << "i-ix-jp: " + greyed("A", "Y") + " *Z (1) *Σ (1) *? (1)";
        // Placeholders are asked for, yet an index without entries gets no letters at all. The
        // section itself is still there, so the result is its id and not "-".
        QTest::newRow("empty index") << QStringList{} << true << "i-ix-jp: ";
    }
    void placeholders()
    {
        QFETCH(QStringList, surnames);
        QFETCH(bool, includeMissing);
        QFETCH(QString, jumps);
        QString records;
        for (int i = 0; i < surnames.size(); ++i)
            records += QStringLiteral("0 @I%1@ INDI\n1 NAME X /%2/\n").arg(i).arg(surnames.at(i));
        // With an empty surname list this source is the only record: the document has content but
        // nobody to index.
        records += QStringLiteral("0 @S1@ SOUR\n1 TITL Nobody");
        auto document = RmTest::DocumentOfRecords(records);
        QVERIFY(document);
        // Styles 1 and 6 both show stem jumps, over a full list and over a list of entries, and
        // must agree on them.
        for (const int style : {1, 6}) {
            // One document serves both styles, so what the first rendering derived is dropped
            // before the second.
            document->ResetDerivedData();
            CMainMenuItem item = RmTest::IndexItem(QStringLiteral("STRING-NAME"), RmTest::StyleName(style));
            item.indexOptions.includeMissingStems = includeMissing;
            const auto root = RmTest::ParseMarkup(RmTest::RenderIndex(*document, item));
            QVERIFY(root);
            QCOMPARE(jumpsOf(*root), jumps);
        }
    }

    // The jump section stays in the page when there is nothing to jump to: styles 1, 3 and 6 keep
    // an empty paragraph, style 2 an empty div without a table. The main div is present in each
    // case.
    void emptyIndex_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("body");
        QTest::newRow("0") << 0 << "<div id='i-ix-main'></div> ";
        QTest::newRow("1") << 1 << "<div id='i-ix-jp'><p></p> </div> <div id='i-ix-main'></div> ";
        QTest::newRow("2") << 2 << "<div id='i-ix-jhtab'></div> <div id='i-ix-main'></div> ";
        QTest::newRow("3") << 3 << "<div id='i-ix-jp'><p></p> </div> <div id='i-ix-main'></div> ";
        QTest::newRow("4") << 4 << "<div id='i-ix-main'></div> ";
        QTest::newRow("6") << 6 << "<div id='i-ix-jp'><p></p> </div> <div id='i-ix-main'></div> ";
        QTest::newRow("7") << 7 << "<div id='i-ix-main'></div> ";
    }
    void emptyIndex()
    {
        QFETCH(int, style);
        QFETCH(QString, body);
        auto document = RmTest::DocumentOfRecords(QStringLiteral("0 @S1@ SOUR\n1 TITL Nobody"));
        QVERIFY(document);
        const QString page = RmTest::RenderIndex(
            *document, RmTest::IndexItem(QStringLiteral("STRING-NAME"), RmTest::StyleName(style)));
        // The closing tag is part of the match, so nothing may stand in the pane before or after
        // the expected body.
        QVERIFY2(page.contains(QStringLiteral("<div id='i-tabpane'>") + body + QStringLiteral("</div> ")), qPrintable(page));
        // "s0" names the no-value page even without such an entry: an empty body.
        const QString noValue = RmTest::RenderIndex(
            *document, RmTest::IndexItem(QStringLiteral("STRING-NAME"), RmTest::StyleName(style)), QStringLiteral("s0"));
        // Styles 0 to 3 put everything on one page and have no page for "s0", so the check starts
        // at style 4.
        if (style >= 4) {
            const auto root = RmTest::ParseMarkup(noValue);
            QVERIFY(root);
            // No title was given for the item, so the first level reads "Index".
            QCOMPARE(barOf(*root), QStringLiteral("Index@ No Surname="));
            QVERIFY(!noValue.contains(QStringLiteral("i-ix-")));
        }
    }

    void fixtureKeys()
    {
        // Keys as written: three spellings of Smith are three entries of one
        // stem in the order they were filed; Ångström and Abbott share A;
        // keys starting with a digit or bracket form "?" after the last
        // lettered stem, before the entries without a surname.
        auto document = RmTest::LoadDataFile(QStringLiteral("names_places.ged"));
        QVERIFY(document);
        // Must be set before rendering. The other tests leave the setting alone and see surnames
        // in capitals, which would make the three spellings of Smith look alike.
        RmTest::EditSettings(*document)->miscStyles.surnameCaseConversion = 0;
        // Style 5 lists keys with their counts and no people, so each entry is exactly one line of
        // the result.
        const CMainMenuItem item = RmTest::IndexItem(QStringLiteral("STRING-NAME"), RmTest::StyleName(5), "Names");
        const QString page = RmTest::RenderIndex(*document, item);
        const auto root = RmTest::ParseMarkup(page);
        QVERIFY(root);
        // Accented letters join their base letter, as Évrard under E shows, while Σ has no Latin
        // base and forms its own stem after Z. The summary holds parsed text, so "&" and "<"
        // appear plain here; the escaping is checked on the raw page below.
        QCOMPARE(mainOf(*root), QStringLiteral("#A|Abbott (1)|Ångström (1)|#B|Bloggs (1)|#E|Évrard (1)"
                                               "|#O|O'Hara & Sons <Ltd> (1)|#S|smith (1)|Smith (1)|SMITH (1)"
                                               "|#Z|Zander (1)|#Σ|Σμιθ (1)|#?|(Unknown) (1)|7th Earl (1)"
                                               "|#-|No Surname (1)"));
        // The key's markup characters are escaped, never markup.
        QVERIFY(page.contains(QStringLiteral(">O'Hara &amp; Sons &lt;Ltd&gt;</a>")));
    }
};

RM_TEST(TestStringIndexPages);
#include "tst_stringindexpages.moc"
