// The family chart: geometry for one and two rows of children, connectors,
// styles, the arrows up, down and between a person's marriages, and the
// "chartnav" index.
#include "model/gedmodelhelpers.h"
#include "pages/gedpageaddress.h"
#include "settings/chartsettings.h"
#include "tests/render/charttestsupport.h"
#include "tests/support/pagesupport.h"

using namespace RmChartTest;

namespace {

const QSizeF kPartner(24.7, 8.7);
const QSizeF kChild(13.7, 12.7);
const double kStep = 15.7;

QString famChart(CGedDocument &document, const QString &family)
{
    document.pageParams.clear();
    return Fam(document, family)->RenderFamilyChartTab(0, Context(document));
}

QString famSpouse(CGedDocument &document, const QString &individual, const QString &chartnav)
{
    document.pageParams =
        chartnav.isNull() ? CmnHtmlAttributes() : MakePageParams(QStringLiteral("chartnav"), chartnav);
    return Indi(document, individual)->RenderFamilyChartsAsSpouse(0, Context(document), true);
}

// The person boxes: the husband's, the wife's, then the children's.
QList<Box> people(const Chart &chart)
{
    return chart.PersonBoxes();
}

} // namespace

class TestFamilyChart : public QObject
{
    Q_OBJECT

private slots:
    void twoChildren();
    void twoRows_data();
    void twoRows();
    void connectors_data();
    void connectors();
    void styles();
    void noHusband();
    void upAndDownArrows();
    void marriages_data();
    void marriages();
    void arrowsLeadWhereTheyPromise();
    void asChild();
    void oneChartPerMarriage();
    void rowsOnRealPages();
};

void TestFamilyChart::twoChildren()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    const Chart chart(famChart(*document, QStringLiteral("F10")));
    QCOMPARE(chart.page.error, QString());
    const QList<Box> boxes = people(chart);
    QCOMPARE(boxes.size(), 4);
    RM_COMPARE_RECT(boxes.at(0).rect, QRectF(QPointF(3, 3), kPartner));
    RM_COMPARE_RECT(boxes.at(1).rect, QRectF(QPointF(30.7, 3), kPartner));
    RM_COMPARE_RECT(boxes.at(2).rect, QRectF(QPointF(14.5, 16.7), kChild));
    RM_COMPARE_RECT(boxes.at(3).rect, QRectF(QPointF(30.2, 16.7), kChild));
    QVERIFY(boxes.at(0).text.startsWith(QLatin1String("Robert ROOT")));
    QVERIFY(boxes.at(1).text.startsWith(QLatin1String("Wendy WREN")));
    QVERIFY(boxes.at(2).text.startsWith(QLatin1String("Simon ROOT")));
    QVERIFY(boxes.at(3).text.startsWith(QLatin1String("Sara ROOT")));
    QVERIFY(Near(chart.size.width(), 58.4) && Near(chart.size.height(), 32.9));
}

void TestFamilyChart::twoRows_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("blockWidth");
    QTest::addColumn<QList<double>>("steps");
    QTest::addColumn<QList<int>>("lowerRow");
    // Children 1, 3, 5 in the lower row at 0, 1, 2 steps; 2 and 4 above,
    // between them.
    QTest::newRow("five") << "F13" << 45.1 << QList<double>{0, 0.5, 1, 1.5, 2} << QList<int>{1, 0, 1, 0, 1};
    QTest::newRow("six") << "F14" << 52.95 << QList<double>{0, 0.5, 1, 1.5, 2, 2.5} << QList<int>{1, 0, 1, 0, 1, 0};
}

void TestFamilyChart::twoRows()
{
    QFETCH(QString, family);
    QFETCH(double, blockWidth);
    QFETCH(QList<double>, steps);
    QFETCH(QList<int>, lowerRow);
    auto document = LoadChartFixture();
    QVERIFY(document);
    const Chart chart(famChart(*document, family));
    const QList<Box> boxes = people(chart);
    QCOMPARE(boxes.size(), 2 + steps.size());
    // The block is centred under the partners (whose block, 57.4 wide, is
    // the wider); its edges are the first child's left and the rightmost
    // child's right.
    const double origin = 0.5 + (57.4 - blockWidth) / 2;
    double right = 0;
    for (int i = 0; i < steps.size(); ++i) {
        const Box &child = boxes.at(2 + i);
        QVERIFY2(Near(child.rect.left(), origin + steps.at(i) * kStep), qPrintable(Describe(child.rect)));
        QVERIFY(Near(child.rect.top(), lowerRow.at(i) ? 16.7 + 4 + 12.7 : 16.7));
        QVERIFY(Near(child.rect.width(), 13.7) && Near(child.rect.height(), 12.7));
        right = std::max(right, child.rect.right());
    }
    QVERIFY(Near(right - origin, blockWidth));
    QVERIFY(Near(chart.size.height(), 16.7 + 0.5 + 12.7 + 4 + 12.7 + 2.5 + 0.5));
}

void TestFamilyChart::connectors_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("bars");
    // Two drops and the bar between the partners; then the line down to one
    // child; for more, a line down to the children's bar, the bar, and a
    // line to each child.
    QTest::newRow("no children") << "F11" << 3;
    QTest::newRow("one child") << "F19" << 4;
    QTest::newRow("two children") << "F10" << 7;
    QTest::newRow("five children") << "F13" << 10;
}

void TestFamilyChart::connectors()
{
    QFETCH(QString, family);
    QFETCH(int, bars);
    auto document = LoadChartFixture();
    QVERIFY(document);
    const Chart chart(famChart(*document, family));
    QCOMPARE(chart.bars, bars);
    // Connectors first.
    QVERIFY(chart.boxes.first().element > chart.inner + bars);
}

void TestFamilyChart::styles()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    const CFamilyChartSettings &settings = document->Settings().familyChartSettings;
    // Seen from Sara's page, the chart of her parents highlights her; her
    // brother keeps the male colours.
    document->pageParams.clear();
    const Chart chart(Indi(*document, QStringLiteral("I22"))->RenderFamilyChartAsChild(0, Context(*document)));
    const QList<Box> boxes = people(chart);
    QCOMPARE(boxes.at(0).background, settings.maleColours.background);
    QCOMPARE(boxes.at(1).background, settings.femaleColours.background);
    QCOMPARE(boxes.at(2).background, settings.maleColours.background);
    QCOMPARE(boxes.at(3).background, settings.highlightColours.background);
    QCOMPARE(boxes.at(3).borderColour, settings.highlightBorder.color);
    // A child of unknown sex.
    const Chart many(famChart(*document, QStringLiteral("F13")));
    QCOMPARE(people(many).at(2 + 2).background, settings.unknownSexColours.background);
    QCOMPARE(people(many).at(2 + 1).background, settings.femaleColours.background);
    // Padding and border of each box kind.
    QVERIFY(Near(boxes.at(0).padding, 0.2) && Near(boxes.at(0).border, 0.15));
}

void TestFamilyChart::noHusband()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    const CFamilyChartSettings &settings = document->Settings().familyChartSettings;
    const Chart chart(famChart(*document, QStringLiteral("F16")));
    const QList<Box> boxes = people(chart);
    QVERIFY(boxes.at(0).text.isEmpty());
    QCOMPARE(boxes.at(0).background, settings.maleColours.background);
    QVERIFY(boxes.at(1).text.startsWith(QLatin1String("Mother16")));
    // Nobody is highlighted on a family's own page.
    for (const Box &box : boxes)
        QVERIFY(box.background != settings.highlightColours.background);
}

void TestFamilyChart::upAndDownArrows()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    const Chart chart(famChart(*document, QStringLiteral("F10")));
    const QList<Box> boxes = people(chart);
    const QList<Box> arrows = chart.Arrows();
    // Robert's parents (Wendy has none), then a down arrow for each child
    // with a family of his or her own.
    QCOMPARE(arrows.size(), 3);
    RM_COMPARE_RECT(arrows.at(0).rect, QRectF(3, 0.5, 24.7, 2.5));
    QVERIFY(arrows.at(0).href.contains(QLatin1String("famchild")));
    RM_COMPARE_RECT(arrows.at(1).rect, QRectF(boxes.at(2).rect.left(), boxes.at(2).rect.bottom(), 13.7, 2.5));
    RM_COMPARE_RECT(arrows.at(2).rect, QRectF(boxes.at(3).rect.left(), boxes.at(3).rect.bottom(), 13.7, 2.5));
    for (int i = 1; i < 3; ++i)
        QVERIFY(arrows.at(i).href.contains(QLatin1String("famspouse")));
    // The arrows stay inside the chart.
    for (const Box &arrow : arrows)
        QVERIFY(QRectF(QPointF(0, 0), chart.size).contains(arrow.rect));
    // A family's page has no sideways arrows.
    const Chart many(famChart(*document, QStringLiteral("F13")));
    QCOMPARE(many.Arrows().size(), 0);
}

void TestFamilyChart::marriages_data()
{
    QTest::addColumn<QString>("chartnav");
    QTest::addColumn<QString>("wife");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::newRow("none: the first") << QString() << "Wendy WREN" << false << true;
    QTest::newRow("0") << "0" << "Wendy WREN" << false << true;
    QTest::newRow("1: the second") << "1" << "Vera VANE" << true << false;
    QTest::newRow("past the end") << "7" << "Wendy WREN" << false << true;
    QTest::newRow("negative") << "-1" << "Wendy WREN" << false << true;
    QTest::newRow("not a number") << "one" << "Wendy WREN" << false << true;
    QTest::newRow("overflows an int") << "4294967297" << "Wendy WREN" << false << true;
    QTest::newRow("a fraction") << "1.0" << "Wendy WREN" << false << true;
}

void TestFamilyChart::marriages()
{
    QFETCH(QString, chartnav);
    QFETCH(QString, wife);
    QFETCH(bool, left);
    QFETCH(bool, right);
    auto document = LoadChartFixture();
    QVERIFY(document);
    const CFamilyChartSettings &settings = document->Settings().familyChartSettings;
    const Chart chart(famSpouse(*document, QStringLiteral("I1"), chartnav));
    const QList<Box> boxes = people(chart);
    QVERIFY(boxes.at(1).text.startsWith(wife));
    QCOMPARE(boxes.at(0).background, settings.highlightColours.background);
    const QRectF husband = boxes.at(0).rect;
    const QRectF wifeBox = boxes.at(1).rect;
    int sideways = 0;
    for (const Box &arrow : chart.Arrows()) {
        if (NearRect(arrow.rect, QRectF(wifeBox.right(), wifeBox.top(), 2.5, wifeBox.height()))) {
            ++sideways;
            QVERIFY(right);
            QVERIFY(arrow.href.contains(QLatin1String("famspouse")));
        } else if (NearRect(arrow.rect, QRectF(husband.left() - 2.5, husband.top(), 2.5, husband.height()))) {
            ++sideways;
            QVERIFY(left);
        }
    }
    QCOMPARE(sideways, int(left) + int(right));
}

void TestFamilyChart::arrowsLeadWhereTheyPromise()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    // From the first marriage the right arrow leads to chartnav 1, the
    // second; from there the left arrow leads back to the tab's own address.
    const Chart first(famSpouse(*document, QStringLiteral("I1"), QString()));
    QString rightHref;
    for (const Box &arrow : first.Arrows())
        if (arrow.href.contains(QLatin1String("chartnav")))
            rightHref = arrow.href;
    QVERIFY(!rightHref.isEmpty());
    QVERIFY(document->ParsePagePath(RmTest::ReplyPathOf(rightHref)));
    QCOMPARE(PageParamValue(document->pageParams, QStringLiteral("id")), QStringLiteral("I1"));
    QCOMPARE(PageParamValue(document->pageParams, QStringLiteral("tab")), QStringLiteral("famspouse"));
    QCOMPARE(PageParamValue(document->pageParams, QStringLiteral("chartnav")), QStringLiteral("1"));
    const Chart second(Indi(*document, QStringLiteral("I1"))->RenderFamilyChartsAsSpouse(0, Context(*document), true));
    QVERIFY(people(second).at(1).text.startsWith(QLatin1String("Vera VANE")));
    QString leftHref;
    for (const Box &arrow : second.Arrows())
        if (NearRect(arrow.rect.translated(2.5, 0), QRectF(people(second).at(0).rect.topLeft(), QSizeF(2.5, 8.7))))
            leftHref = arrow.href;
    QVERIFY(!leftHref.isEmpty());
    QVERIFY(!leftHref.contains(QLatin1String("chartnav")));
    QVERIFY(document->ParsePagePath(RmTest::ReplyPathOf(leftHref)));
    QCOMPARE(PageParamValue(document->pageParams, QStringLiteral("tab")), QStringLiteral("famspouse"));
    const Chart back(Indi(*document, QStringLiteral("I1"))->RenderFamilyChartsAsSpouse(0, Context(*document), true));
    QVERIFY(people(back).at(1).text.startsWith(QLatin1String("Wendy WREN")));

    // The up arrow leads to Robert's parents' family, Robert highlighted.
    const QString upHref = first.Arrows().first().href;
    QVERIFY(document->ParsePagePath(RmTest::ReplyPathOf(upHref)));
    QCOMPARE(PageParamValue(document->pageParams, QStringLiteral("tab")), QStringLiteral("famchild"));
    QCOMPARE(PageParamValue(document->pageParams, QStringLiteral("id")), QStringLiteral("I1"));
    const Chart parents(Indi(*document, QStringLiteral("I1"))->RenderFamilyChartAsChild(0, Context(*document)));
    QVERIFY(people(parents).at(0).text.startsWith(QLatin1String("Frank ROOT")));
    QCOMPARE(people(parents).at(2).background, document->Settings().familyChartSettings.highlightColours.background);
}

void TestFamilyChart::asChild()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    // Without any parents there is no chart; adopted only, the chart is
    // the adoptive family's, the adopted child highlighted.
    QCOMPARE(Indi(*document, QStringLiteral("I16"))->RenderFamilyChartAsChild(0, Context(*document)), QString());
    const Chart adoptive(Indi(*document, QStringLiteral("I63"))->RenderFamilyChartAsChild(0, Context(*document)));
    const QList<Box> boxes = people(adoptive);
    QCOMPARE(boxes.size(), 4);
    QVERIFY(boxes.at(0).text.isEmpty());
    QVERIFY(boxes.at(3).text.startsWith(QLatin1String("Ada ADOPTED")));
    QCOMPARE(boxes.at(3).background, document->Settings().familyChartSettings.highlightColours.background);
    QCOMPARE(famSpouse(*document, QStringLiteral("I63"), QString()), QString());
    QCOMPARE(document->BuildFamilyChart(0, Context(*document), nullptr, nullptr, QList<const CGedFamRec *>(),
                                        document->Settings().familyChartSettings),
             QString());
}

void TestFamilyChart::oneChartPerMarriage()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    document->pageParams = MakePageParams(QStringLiteral("chartnav"), QStringLiteral("1"));
    // The report's form: each marriage in a chart of its own, in order,
    // without sideways arrows; "chartnav" plays no part.
    const QString html = Indi(*document, QStringLiteral("I1"))->RenderFamilyChartsAsSpouse(0, Context(*document), false);
    const RmTest::PageText page(html);
    QCOMPARE(page.ByClass(QStringLiteral("c-chart")).size(), 2);
    const int split = html.indexOf(QLatin1String("Vera"));
    QVERIFY(html.indexOf(QLatin1String("Wendy")) < split);
    const Chart chart(html);
    for (const Box &arrow : chart.Arrows())
        QVERIFY(!arrow.href.contains(QLatin1String("chartnav")));
}

// The layout rule on a real file's family pages: the children stand in one
// row up to the setting's count, and beyond it in two staggered rows, the
// first, third, fifth child in the lower row, each child half a step to the
// right of the one before.
void TestFamilyChart::rowsOnRealPages()
{
    RM_SHARED_FILE(path, QStringLiteral("gedcom/royal92.ged"));
    auto document = LoadDocument(path);
    QVERIFY(document);
    const CFamilyChartSettings &settings = document->Settings().familyChartSettings;
    const int single = settings.maxSingleRowChildren;
    const CChartBoxGeometry &geometry = settings.childBoxGeometry;
    const double width = geometry.interior.width() + 2 * (geometry.padding + geometry.borderThickness);
    const double step = settings.childrenGap.width() + width;
    // Positions are written with 6 significant digits.
    const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
    QMap<int, int> checked;
    for (CGedRec *record : document->Records()) {
        if (record->Type() != GedRecType::Fam)
            continue;
        const int count = static_cast<CGedFamRec *>(record)->Children().size();
        if (count < single - 1 || count > single + 2 || checked.value(count) >= 3)
            continue;
        ++checked[count];
        CmnHtmlAttributes params;
        AppendAttribute(params, QStringLiteral("id"), document->RecordKey(record));
        AppendAttribute(params, QStringLiteral("tab"), QStringLiteral("famchart"));
        const QString page = RmTest::RenderPath(*document, QStringLiteral("/REC") + EncodePageParams(params));
        const Chart chart(page.mid(page.indexOf(QLatin1String("<html"))));
        QCOMPARE(chart.page.error, QString());
        const QList<Box> boxes = people(chart);
        QCOMPARE(boxes.size(), 2 + count);
        const Box &first = boxes.at(2);
        for (int i = 0; i < count; ++i) {
            const Box &child = boxes.at(2 + i);
            const QString where = document->RecordKey(record) + QStringLiteral(" child %1: ").arg(i + 1)
                                  + Describe(child.rect);
            QVERIFY2(near(child.rect.width(), width), qPrintable(where));
            if (count <= single) {
                QVERIFY2(near(child.rect.top(), first.rect.top()), qPrintable(where));
                QVERIFY2(near(child.rect.left() - first.rect.left(), i * step), qPrintable(where));
            } else {
                const double lower = first.rect.top();
                const double upper = lower - settings.childrenGap.height() - child.rect.height();
                QVERIFY2(near(child.rect.top(), i % 2 == 0 ? lower : upper), qPrintable(where));
                QVERIFY2(near(child.rect.left() - first.rect.left(), i * step / 2), qPrintable(where));
            }
        }
    }
    // Both sides of the limit were seen.
    QVERIFY(checked.value(single) > 0);
    QVERIFY(checked.value(single + 1) > 0);
}

RM_TEST(TestFamilyChart);
#include "tst_familychart.moc"
