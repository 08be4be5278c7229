// The descendant chart: the layout, spouses and the partner filter, the
// generations shown, duplicates, arrows and the legend.
#include "model/gedmodelhelpers.h"
#include "render/charts/geddescchart.h"
#include "tests/render/charttestsupport.h"
#include "tests/support/pagesupport.h"

using namespace RmChartTest;

namespace {

struct Placed
{
    QString id;
    QRectF box;
    bool spouse;
    int generation;
};

// The layout's entries after the anchor, in order.
QList<Placed> layOut(const CGedDocument &document, const QString &root, const CDescChartSettings &settings,
                     const QString &partner = QString())
{
    CDescChartLayout layout(settings);
    layout.Place(0, 0, QList<const CGedIndiRec *>{Indi(document, root)},
                 partner.isEmpty() ? nullptr : Indi(document, partner), 0);
    QList<Placed> placed;
    for (size_t i = 1; i < layout.entries.size(); ++i) {
        const CDescChartEntry &entry = *layout.entries[i];
        placed.append(Placed{entry.individual->Xref(), entry.box, entry.isSpouse, entry.generation});
    }
    return placed;
}

QString describe(const QList<Placed> &placed)
{
    QStringList lines;
    for (const Placed &p : placed)
        lines.append(QStringLiteral("%1%2 g%3 %4").arg(p.id, p.spouse ? QStringLiteral("(s)") : QString())
                         .arg(p.generation)
                         .arg(Describe(p.box)));
    return lines.join(QLatin1Char('\n'));
}

QString chartOf(CGedDocument &document, const QString &root, const CDescChartSettings &settings,
                const QString &partner = QString())
{
    return document.BuildDescendantChart(0, Context(document), Indi(document, root),
                                         partner.isEmpty() ? nullptr : Indi(document, partner), settings);
}

QList<const Box *> boxesOf(const Chart &chart, const QString &words)
{
    QList<const Box *> found;
    for (const Box &box : chart.boxes)
        if (box.text.contains(words))
            found.append(&box);
    return found;
}

bool hatched(const Chart &chart, const Box &box)
{
    return chart.page[box.element].Style(QStringLiteral("background-image")).contains(QLatin1String("greyhatch.png"));
}

} // namespace

class TestDescChart : public QObject
{
    Q_OBJECT

private slots:
    void defaultLayout();
    void childrenPullTheirParentDown_data();
    void childrenPullTheirParentDown();
    void withoutSpouses();
    void spousesWithoutIssue_data();
    void spousesWithoutIssue();
    void generations_data();
    void generations();
    void familyChartFollowsThePartner();
    void duplicates();
    void oneLayoutPerPersonAndGeneration();
    void ownDescendantStaysBounded_data();
    void ownDescendantStaysBounded();
    void palette();
    void thirtyThirdDuplicateIsWhite();
    void arrows();
    void spouseArrowLinesUp();
    void legend_data();
    void legend();
    void chartSize();
};

void TestDescChart::defaultLayout()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    const QList<Placed> placed = layOut(*document, QStringLiteral("I1"), CDescChartSettings());
    // Robert; his first wife; their son Simon level with her, Simon's wife,
    // their son Tom, his wife (and cousin) Tess, their child; then Robert's
    // daughter Sara below Simon's family, her husband, her daughter Tess, her
    // husband Tom, their child again; then Robert's childless second wife.
    const QList<Placed> expected{
        {"I1", QRectF(3, 0.5, 15.7, 11.7), false, 0},     {"I20", QRectF(4, 13.2, 15.7, 11.7), true, 0},
        {"I21", QRectF(22.7, 13.2, 15.7, 11.7), false, 1}, {"I24", QRectF(23.7, 25.9, 15.7, 11.7), true, 1},
        {"I25", QRectF(42.4, 25.9, 15.7, 11.7), false, 2}, {"I26", QRectF(43.4, 38.6, 15.7, 11.7), true, 2},
        {"I28", QRectF(62.1, 38.6, 15.7, 11.7), false, 3}, {"I22", QRectF(22.7, 39.1, 15.7, 11.7), false, 1},
        {"I27", QRectF(23.7, 51.8, 15.7, 11.7), true, 1},  {"I26", QRectF(42.4, 51.8, 15.7, 11.7), false, 2},
        {"I25", QRectF(43.4, 64.5, 15.7, 11.7), true, 2},  {"I28", QRectF(62.1, 64.5, 15.7, 11.7), false, 3},
        {"I23", QRectF(4, 25.9, 15.7, 11.7), true, 0},
    };
    QCOMPARE(describe(placed), describe(expected));
}

void TestDescChart::childrenPullTheirParentDown_data()
{
    QTest::addColumn<bool>("spouses");
    QTest::addColumn<QRectF>("bert");
    QTest::addColumn<QRectF>("bess");
    // Bert's daughter goes below Adam's three children; Bert's box (and
    // with spouses shown, his wife's) moves down to her.
    QTest::newRow("with spouses") << true << QRectF(22.7, 52.8, 15.7, 11.7) << QRectF(42.4, 65.5, 15.7, 11.7);
    QTest::newRow("without spouses") << false << QRectF(21.7, 40.1, 15.7, 11.7) << QRectF(40.4, 40.1, 15.7, 11.7);
}

void TestDescChart::childrenPullTheirParentDown()
{
    QFETCH(bool, spouses);
    QFETCH(QRectF, bert);
    QFETCH(QRectF, bess);
    auto document = LoadChartFixture(QStringLiteral("pulldown.ged"));
    QVERIFY(document);
    CDescChartSettings settings;
    settings.includesSpouses = spouses;
    const QList<Placed> placed = layOut(*document, QStringLiteral("I1"), settings);
    QRectF bertBox;
    QRectF bessBox;
    QRectF bethBox;
    for (const Placed &p : placed) {
        if (p.id == QLatin1String("I3"))
            bertBox = p.box;
        if (p.id == QLatin1String("I7"))
            bessBox = p.box;
        if (p.id == QLatin1String("I10"))
            bethBox = p.box;
    }
    RM_COMPARE_RECT(bertBox, bert);
    RM_COMPARE_RECT(bessBox, bess);
    if (spouses)
        QVERIFY(Near(bethBox.top(), bess.top()));
}

void TestDescChart::withoutSpouses()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    CDescChartSettings settings;
    settings.includesSpouses = false;
    const QList<Placed> placed = layOut(*document, QStringLiteral("I1"), settings);
    for (const Placed &p : placed)
        QVERIFY(!p.spouse);
    // The first child hangs level with the parent's own box.
    QCOMPARE(placed.at(1).id, QStringLiteral("I21"));
    RM_COMPARE_RECT(placed.at(1).box, QRectF(21.7, 0.5, 15.7, 11.7));
    const Chart chart(chartOf(*document, QStringLiteral("I1"), settings));
    QVERIFY(!chart.Find(QStringLiteral("Spouse")));
    QVERIFY(chart.Find(QStringLiteral("Gender Unknown")));
}

void TestDescChart::spousesWithoutIssue_data()
{
    QTest::addColumn<bool>("withNoIssue");
    QTest::addColumn<int>("maxGens");
    QTest::addColumn<QStringList>("spouses");
    // Robert's second marriage is childless; at "maxgens" no family has
    // issue in the chart.
    QTest::newRow("shown") << true << 3 << QStringList{"I20", "I24", "I26", "I27", "I25", "I23"};
    QTest::newRow("left out") << false << 3 << QStringList{"I20", "I24", "I26", "I27", "I25"};
    QTest::newRow("at maxgens 1, shown") << true << 1 << QStringList{"I20", "I24", "I27", "I23"};
    QTest::newRow("at maxgens 1, left out") << false << 1 << QStringList{"I20"};
}

void TestDescChart::spousesWithoutIssue()
{
    QFETCH(bool, withNoIssue);
    QFETCH(int, maxGens);
    QFETCH(QStringList, spouses);
    auto document = LoadChartFixture();
    QVERIFY(document);
    CDescChartSettings settings;
    settings.includesSpousesWithNoIssue = withNoIssue;
    settings.maxGens = maxGens;
    QStringList shown;
    for (const Placed &p : layOut(*document, QStringLiteral("I1"), settings))
        if (p.spouse)
            shown.append(p.id);
    QCOMPARE(shown, spouses);
}

void TestDescChart::generations_data()
{
    QTest::addColumn<int>("maxGens");
    QTest::addColumn<bool>("withNoIssue");
    QTest::addColumn<QStringList>("people");
    QTest::newRow("0: the root and his spouses") << 0 << true << QStringList{"I1", "I20", "I23"};
    QTest::newRow("0 without spouses of no issue") << 0 << false << QStringList{"I1"};
    QTest::newRow("below 0 counts as 0") << -4 << true << QStringList{"I1", "I20", "I23"};
    QTest::newRow("1") << 1 << false << QStringList{"I1", "I20", "I21", "I22"};
}

void TestDescChart::generations()
{
    QFETCH(int, maxGens);
    QFETCH(bool, withNoIssue);
    QFETCH(QStringList, people);
    auto document = LoadChartFixture();
    QVERIFY(document);
    CDescChartSettings settings;
    settings.maxGens = maxGens;
    settings.includesSpousesWithNoIssue = withNoIssue;
    QStringList shown;
    for (const Placed &p : layOut(*document, QStringLiteral("I1"), settings))
        shown.append(p.id);
    QCOMPARE(shown, people);
    if (maxGens <= 0) {
        // No right arrows at generation 0, whatever "maxgens" says.
        const Chart chart(chartOf(*document, QStringLiteral("I1"), settings));
        for (const Box &arrow : chart.Arrows())
            QVERIFY(!arrow.href.contains(QLatin1String("I20")) && !arrow.href.contains(QLatin1String("I23")));
        QCOMPARE(chart.Arrows().size(), 1); // the parent's chart, to the left
    }
}

void TestDescChart::familyChartFollowsThePartner()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    const CDescChartSettings &settings = document->Settings().descChartSettings;
    // Robert and his first wife: the second marriage is not followed, and
    // the wife is drawn in the subject's colours.
    const Chart chart(Fam(*document, QStringLiteral("F10"))->BuildDescendantChartTab(0, Context(*document)));
    QVERIFY(!chart.Find(QStringLiteral("Vera VANE")));
    QCOMPARE(chart.Find(QStringLiteral("Wendy WREN"))->background, settings.subjectColours.background);
    QCOMPARE(chart.Find(QStringLiteral("Robert ROOT"))->background, settings.subjectColours.background);
    QCOMPARE(chart.Find(QStringLiteral("Ann ASH"))->background, settings.spouseColours.background);
    QCOMPARE(chart.Find(QStringLiteral("Simon ROOT"))->background, settings.maleColours.background);
    QCOMPARE(chart.Find(QStringLiteral("Sara ROOT"))->background, settings.femaleColours.background);
    // A family without a husband: the wife alone; neither partner: nothing.
    const Chart wifeOnly(Fam(*document, QStringLiteral("F16"))->BuildDescendantChartTab(0, Context(*document)));
    QVERIFY(wifeOnly.boxes.first().text.startsWith(QLatin1String("Mother16")));
    QCOMPARE(Fam(*document, QStringLiteral("F9"))->BuildDescendantChartTab(0, Context(*document)), QString());
}

void TestDescChart::duplicates()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    const Chart chart(chartOf(*document, QStringLiteral("I1"), document->Settings().descChartSettings));
    // The cousins Tom and Tess and their child appear twice each: every one
    // of their boxes hatched, in a colour of their own, in the palette's
    // order of first appearance.
    const QStringList names{"Tom ROOT", "Tess TEAL", "Baby ROOT"};
    const QStringList colours{"#FF7575", "#4985D6", "#6CA870"};
    for (int i = 0; i < names.size(); ++i) {
        const QList<const Box *> boxes = boxesOf(chart, names.at(i));
        QCOMPARE(boxes.size(), 2);
        for (const Box *box : boxes) {
            QVERIFY(hatched(chart, *box));
            QCOMPARE(box->background, colours.at(i));
            QCOMPARE(box->borderColour, document->Settings().descChartSettings.duplicateBorder.color);
            QVERIFY(!chart.page[box->element].HasStyle(QStringLiteral("color")));
        }
    }
    // Everyone else once, not hatched.
    const Box *simon = chart.Find(QStringLiteral("Simon ROOT"));
    QVERIFY(!hatched(chart, *simon));
}

void TestDescChart::oneLayoutPerPersonAndGeneration()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    CDescChartSettings settings;
    settings.maxGens = 4;
    // Baby Root stands twice in generation 3; his own family is laid out
    // beside the first box only, so his son is drawn once.
    const Chart chart(chartOf(*document, QStringLiteral("I1"), settings));
    QCOMPARE(boxesOf(chart, QStringLiteral("Baby ROOT")).size(), 2);
    QCOMPARE(boxesOf(chart, QStringLiteral("Next ROOT")).size(), 1);
}

void TestDescChart::ownDescendantStaysBounded_data()
{
    QTest::addColumn<int>("maxGens");
    QTest::addColumn<int>("generations");
    QTest::newRow("maxgens 20") << 20 << 20;
    QTest::newRow("above 20 counts as 20") << 1000 << 20;
    QTest::newRow("maxgens 3") << 3 << 3;
}

void TestDescChart::ownDescendantStaysBounded()
{
    QFETCH(int, maxGens);
    QFETCH(int, generations);
    auto document = LoadDocument(RmTest::dataPath(QStringLiteral("model/owngrandfather.ged")));
    QVERIFY(document);
    CDescChartSettings settings;
    settings.maxGens = maxGens;
    // Loop Walker is his own grandson: laid out again at each generation,
    // with his wife, down to the last; every box a duplicate.
    const QList<Placed> placed = layOut(*document, QStringLiteral("I1"), settings);
    QCOMPARE(placed.size(), 2 * (generations + 1));
    QCOMPARE(placed.last().generation, generations);
    const Chart chart(chartOf(*document, QStringLiteral("I1"), settings));
    const QList<Box> people = chart.PersonBoxes();
    QCOMPARE(people.size(), placed.size() + 7); // and the legend
    for (int i = 0; i < placed.size(); ++i)
        QVERIFY(hatched(chart, people.at(i)));
}

void TestDescChart::palette()
{
    CDescChartPalette palette;
    QStringList colours;
    for (int i = 0; i < 34; ++i)
        colours.append(palette.NextColour());
    QCOMPARE(colours.first(), QStringLiteral("#FF7575"));
    QCOMPARE(colours.at(31), QStringLiteral("#FCFCE9"));
    // The 33rd and every later one is white; the list does not wrap.
    QCOMPARE(colours.at(32), QStringLiteral("#ffffff"));
    QCOMPARE(colours.at(33), QStringLiteral("#ffffff"));
    QCOMPARE(QSet<QString>(colours.begin(), colours.begin() + 32).size(), 32);
}

void TestDescChart::thirtyThirdDuplicateIsWhite()
{
    // A man married twice to the same woman, both families listing the same
    // 34 children: she and each child are drawn twice.
    QStringList lines{"0 HEAD", "1 CHAR UTF-8", "0 @R@ INDI", "1 NAME Root /Man/", "1 SEX M", "1 FAMS @F1@",
                      "1 FAMS @F2@", "0 @W@ INDI", "1 NAME Wife /Woman/", "1 SEX F", "1 FAMS @F1@", "1 FAMS @F2@"};
    QStringList children;
    for (int i = 1; i <= 34; ++i) {
        lines << QStringLiteral("0 @C%1@ INDI").arg(i) << QStringLiteral("1 NAME Child%1 /Man/").arg(i)
              << QStringLiteral("1 BIRT") << QStringLiteral("2 DATE %1").arg(1900 + i) << "1 FAMC @F1@";
        children << QStringLiteral("1 CHIL @C%1@").arg(i);
    }
    lines << "0 @F1@ FAM" << "1 HUSB @R@" << "1 WIFE @W@" << children;
    lines << "0 @F2@ FAM" << "1 HUSB @R@" << "1 WIFE @W@" << children << "0 TRLR";
    CGedDocument document;
    QCOMPARE(document.LoadData(lines.join(QLatin1Char('\n')).toUtf8(), QStringLiteral("twice.ged"), nullptr),
             QString());
    const Chart chart(chartOf(document, QStringLiteral("R"), CDescChartSettings()));
    // The wife first, then the children in birth order: the 33rd duplicated
    // person is the 32nd child.
    QCOMPARE(chart.Find(QStringLiteral("Wife WOMAN"))->background, QStringLiteral("#FF7575"));
    QCOMPARE(chart.Find(QStringLiteral("Child1 MAN"))->background, QStringLiteral("#4985D6"));
    QCOMPARE(chart.Find(QStringLiteral("Child31 MAN"))->background, QStringLiteral("#FCFCE9"));
    for (const QString &name : {QStringLiteral("Child32 MAN"), QStringLiteral("Child33 MAN"),
                                QStringLiteral("Child34 MAN")}) {
        const QList<const Box *> boxes = boxesOf(chart, name);
        QCOMPARE(boxes.size(), 2);
        for (const Box *box : boxes) {
            QCOMPARE(box->background, QStringLiteral("#ffffff"));
            QVERIFY(hatched(chart, *box));
        }
    }
}

void TestDescChart::arrows()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    CDescChartSettings settings;
    settings.maxGens = 1;
    const Chart chart(chartOf(*document, QStringLiteral("I21"), settings));
    // Simon's father's chart to the left of Simon's box; his wife Ann has
    // no parents. At the last generation Tom and his wife Tess, who have a
    // child, get right arrows to their own charts.
    const QList<Box> arrows = chart.Arrows();
    QCOMPARE(arrows.size(), 3);
    const Box *simon = chart.Find(QStringLiteral("Simon ROOT"));
    RM_COMPARE_RECT(arrows.at(0).rect, QRectF(simon->rect.left() - 2.5, simon->rect.top(), 2.5, simon->rect.height()));
    const Box *tom = chart.Find(QStringLiteral("Tom ROOT"));
    RM_COMPARE_RECT(arrows.at(1).rect, QRectF(tom->rect.right(), tom->rect.top(), 2.5, tom->rect.height()));
    const Box *tess = chart.Find(QStringLiteral("Tess TEAL"));
    RM_COMPARE_RECT(arrows.at(2).rect, QRectF(tess->rect.right(), tess->rect.top(), 2.5, tess->rect.height()));
    QVERIFY(!chart.Find(QStringLiteral("Baby ROOT")));

    // Each leads to the descendant chart of its person, who is its root.
    const QStringList targets{"I1", "I25", "I26"};
    const QStringList roots{"Robert ROOT", "Tom ROOT", "Tess TEAL"};
    for (int i = 0; i < arrows.size(); ++i) {
        QVERIFY(document->ParsePagePath(RmTest::ReplyPathOf(arrows.at(i).href)));
        QCOMPARE(PageParamValue(document->pageParams, QStringLiteral("id")), targets.at(i));
        QCOMPARE(PageParamValue(document->pageParams, QStringLiteral("tab")), QStringLiteral("descchart"));
        const Chart next(Indi(*document, targets.at(i))->BuildDescendantChartTab(0, Context(*document)));
        QVERIFY(next.PersonBoxes().first().text.startsWith(roots.at(i)));
    }
}

void TestDescChart::spouseArrowLinesUp()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    // Tom's chart: his wife Tess has parents too; her arrow box stands left
    // of Tom's box, in line with his, not left of her own indented box.
    const Chart chart(chartOf(*document, QStringLiteral("I25"), CDescChartSettings()));
    const Box *tom = chart.Find(QStringLiteral("Tom ROOT"));
    const Box *tess = chart.Find(QStringLiteral("Tess TEAL"));
    QVERIFY(tom && tess);
    QVERIFY(Near(tess->rect.left(), tom->rect.left() + 1));
    const QList<Box> arrows = chart.Arrows();
    QCOMPARE(arrows.size(), 2);
    RM_COMPARE_RECT(arrows.at(0).rect, QRectF(tom->rect.left() - 2.5, tom->rect.top(), 2.5, tom->rect.height()));
    RM_COMPARE_RECT(arrows.at(1).rect, QRectF(tom->rect.left() - 2.5, tess->rect.top(), 2.5, tess->rect.height()));
    QVERIFY(arrows.at(0).href.contains(QLatin1String("I21")));
    QVERIFY(arrows.at(1).href.contains(QLatin1String("I27")));
}

void TestDescChart::legend_data()
{
    QTest::addColumn<bool>("spouses");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("with spouses") << true
                                  << QStringList{"Legend", "Subject", "Spouse", "Male", "Female", "Gender Unknown",
                                                 "Duplicate"};
    QTest::newRow("without spouses") << false
                                     << QStringList{"Legend", "Subject", "Male", "Female", "Gender Unknown",
                                                    "Duplicate"};
}

void TestDescChart::legend()
{
    QFETCH(bool, spouses);
    QFETCH(QStringList, texts);
    auto document = LoadChartFixture();
    QVERIFY(document);
    CDescChartSettings settings;
    settings.includesSpouses = spouses;
    const Chart chart(chartOf(*document, QStringLiteral("I63"), settings));
    // Ada has no family: her box, then the legend in two rows under it; the
    // second row starts one step in.
    const QList<Box> boxes = chart.PersonBoxes();
    QCOMPARE(boxes.size(), 1 + texts.size());
    const double rowTop = boxes.first().rect.bottom() + 2 * 1.5;
    const int firstRow = spouses ? 3 : 2;
    for (int i = 0; i < texts.size(); ++i) {
        const Box &box = boxes.at(i + 1);
        QCOMPARE(box.text, texts.at(i));
        const bool second = i >= firstRow;
        const int column = second ? i - firstRow + 1 : i;
        RM_COMPARE_RECT(box.rect, QRectF(0.5 + column * 15, rowTop + (second ? 3 : 0), 12, 2.5));
    }
    const Box &duplicate = boxes.last();
    QCOMPARE(duplicate.background, QStringLiteral("#ffffff"));
    QVERIFY(hatched(chart, duplicate));
    QVERIFY(boxes.at(1).background.isEmpty());
    QCOMPARE(boxes.at(2).background, settings.subjectColours.background);
}

void TestDescChart::chartSize()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    // The legend is wider than Robert's four generations; the lowest box is
    // Tom's as Tess's husband.
    const Chart chart(chartOf(*document, QStringLiteral("I1"), CDescChartSettings()));
    QVERIFY2(Near(chart.size.width(), 102.5) && Near(chart.size.height(), 85.2),
             qPrintable(QStringLiteral("%1 x %2").arg(chart.size.width()).arg(chart.size.height())));
    CDescChartSettings narrow;
    narrow.includesSpouses = false;
    const Chart withoutSpouses(chartOf(*document, QStringLiteral("I63"), narrow));
    QVERIFY(Near(withoutSpouses.size.width(), 5 * 3 + 6 * 12 + 0.5));
}

RM_TEST(TestDescChart);
#include "tst_descchart.moc"
