// The pedigree chart: geometry, boxes and their styles, connectors, the move
// up the tree by "chartnav", the arrows to further pedigrees.
#include "model/gedmodelhelpers.h"
#include "tests/render/charttestsupport.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

using namespace RmChartTest;

namespace {

const QSizeF kAncestor(18.7, 8.7);

// Great-grandparents P0..P7 top to bottom; then grandparents G0..G3, then
// parents Q0, Q1.
QRectF greatGrandparent(int i)
{
    return QRectF(QPointF(63.6, 0.5 + i * 10.2), kAncestor);
}

QString pedigreeOf(CGedDocument &document, const QString &id, const QString &chartnav = QString())
{
    document.pageParams = chartnav.isNull() ? CmnHtmlAttributes() : MakePageParams(QStringLiteral("chartnav"), chartnav);
    return Indi(document, id)->RenderPedigreeTab(0, Context(document));
}

const Box *boxAt(const Chart &chart, const QRectF &rect)
{
    for (const Box &box : chart.boxes)
        if (NearRect(box.rect, rect))
            return &box;
    return nullptr;
}

} // namespace

class TestPedigreeChart : public QObject
{
    Q_OBJECT

private slots:
    void defaultGeometry();
    void everyPositionHasItsBox();
    void boxesInEmitOrder();
    void withoutParents();
    void connectors();
    void chartnav_data();
    void chartnav();
    void arrowsToFurtherPedigrees();
    void familyPedigree();
    void familyBoxHeight_data();
    void familyBoxHeight();
    void noFootnoteMarksOfMultimedia();
};

void TestPedigreeChart::defaultGeometry()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    const Chart chart(pedigreeOf(*document, QStringLiteral("I1")));
    QCOMPARE(chart.page.error, QString());
    QVERIFY(Near(chart.size.width(), 85.3) && Near(chart.size.height(), 81.1));
    const Box *subject = chart.Find(QStringLiteral("Robert ROOT"));
    QVERIFY(subject);
    RM_COMPARE_RECT(subject->rect, QRectF(3, 36.2, 18.7, 8.7));
    QCOMPARE(subject->background, QStringLiteral("#EFE5E5"));
    for (int i = 0; i < 8; ++i)
        QVERIFY2(boxAt(chart, greatGrandparent(i)), qPrintable(QString::number(i)));
    // Grandparents halfway between their parents' tops, parents likewise.
    RM_COMPARE_RECT(chart.Find(QStringLiteral("George ROOT"))->rect, QRectF(QPointF(43.4, 5.6), kAncestor));
    RM_COMPARE_RECT(chart.Find(QStringLiteral("Maud MILL"))->rect, QRectF(QPointF(43.4, 66.8), kAncestor));
    RM_COMPARE_RECT(chart.Find(QStringLiteral("Frank ROOT"))->rect, QRectF(QPointF(23.2, 15.8), kAncestor));
    RM_COMPARE_RECT(chart.Find(QStringLiteral("Mary MOSS"))->rect, QRectF(QPointF(23.2, 56.6), kAncestor));
    RM_COMPARE_RECT(chart.Find(QStringLiteral("Mabel MARSH"))->rect, greatGrandparent(7));
}

void TestPedigreeChart::everyPositionHasItsBox()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    WithoutChartTabs(*document);
    const CPedChartSettings &settings = document->Settings().pedChartSettings;
    const Chart chart(pedigreeOf(*document, QStringLiteral("I1")));
    // Fifteen people, no arrows without content behind them.
    QCOMPARE(chart.boxes.size(), 15);
    const QStringList fathers{"Frank ROOT", "George ROOT", "Martin MOSS", "Fred ROOT", "Felix GALE", "Max MOSS",
                              "Mick MILL"};
    const QStringList mothers{"Mary MOSS", "Grace GALE", "Maud MILL", "Flora FERN", "Fanny FOX", "Myra MOOR",
                              "Mabel MARSH"};
    for (const QString &name : fathers) {
        QCOMPARE(chart.Find(name)->background, settings.maleColours.background);
        QCOMPARE(chart.Find(name)->borderColour, settings.maleBorder.color);
    }
    for (const QString &name : mothers)
        QCOMPARE(chart.Find(name)->background, settings.femaleColours.background);
}

void TestPedigreeChart::boxesInEmitOrder()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    WithoutChartTabs(*document);
    const Chart chart(pedigreeOf(*document, QStringLiteral("I1")));
    // Fathers' positions F, FF, FFF, FMF, MF, MFF, MMF, then the mothers' M,
    // MM, MMM, MFM, FM, FMM, FFM, then the subject.
    const QStringList order{"Frank", "George", "Fred", "Felix", "Martin", "Max", "Mick", "Mary", "Maud", "Mabel",
                            "Myra", "Grace", "Fanny", "Flora", "Robert"};
    QCOMPARE(chart.boxes.size(), order.size());
    for (int i = 0; i < order.size(); ++i)
        QVERIFY2(chart.boxes.at(i).text.startsWith(order.at(i)), qPrintable(chart.boxes.at(i).text));
}

void TestPedigreeChart::withoutParents()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    const CPedChartSettings &settings = document->Settings().pedChartSettings;
    // Old Root has no parents: his own box, fourteen empty ones still in
    // their colours, all seven connectors.
    const Chart chart(pedigreeOf(*document, QStringLiteral("I16")));
    QCOMPARE(chart.boxes.size(), 15);
    QCOMPARE(chart.bars, 7 * 4);
    int male = 0;
    int female = 0;
    for (const Box &box : chart.boxes) {
        if (box.text.contains(QLatin1String("Old ROOT")))
            continue;
        QVERIFY(box.text.isEmpty());
        male += box.background == settings.maleColours.background;
        female += box.background == settings.femaleColours.background;
    }
    QCOMPARE(male, 7);
    QCOMPARE(female, 7);
}

void TestPedigreeChart::connectors()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    WithoutChartTabs(*document);
    const CPedChartSettings settings;
    // Each bracket is two arms to the parents, the spine and an arm to the
    // child; without a subject the first bracket has no arm to it.
    const Chart withSubject(document->BuildPedigreeChart(0, Context(*document), Indi(*document, QStringLiteral("I1")),
                                                         Fam(*document, QStringLiteral("F1")), settings));
    QCOMPARE(withSubject.bars, 28);
    // In order: parents to the subject, then each grandfather's and his
    // parents' bracket before the grandmothers'. A bracket starts with the
    // arm to its upper parent, from the spine halfway between the child's
    // right edge and the parents' left edges, half a line above the parent's
    // middle.
    const QList<QPointF> firstBars{{22.2, 19.9}, {42.4, 9.7},  {62.6, 4.6},
                                   {62.6, 25},   {42.4, 50.5}, {62.6, 45.4}, {62.6, 65.8}};
    for (int i = 0; i < firstBars.size(); ++i) {
        const QPointF &bar = withSubject.barOrigins.at(4 * i);
        QVERIFY2(Near(bar.x(), firstBars.at(i).x()) && Near(bar.y(), firstBars.at(i).y()),
                 qPrintable(QStringLiteral("bracket %1 at (%2, %3)").arg(i).arg(bar.x()).arg(bar.y())));
    }
    const Chart withoutSubject(
        document->BuildPedigreeChart(0, Context(*document), nullptr, Fam(*document, QStringLiteral("F1")), settings));
    QCOMPARE(withoutSubject.bars, 27);
    QCOMPARE(withoutSubject.boxes.size(), 14);
    // The connectors come first, then the boxes.
    const int firstBox = withSubject.boxes.first().element;
    for (int i = firstBox; i < withSubject.page.elements.size(); ++i) {
        const RmTest::PageElement &element = withSubject.page[i];
        QVERIFY(!(element.tag == QLatin1String("div") && element.Style(QStringLiteral("padding")) == QLatin1String("0px")));
    }
}

void TestPedigreeChart::chartnav_data()
{
    QTest::addColumn<QString>("chartnav");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("background");
    QTest::newRow("none") << QString() << "Robert ROOT" << "#EFE5E5";
    QTest::newRow("empty") << "" << "Robert ROOT" << "#EFE5E5";
    QTest::newRow("father's mother, lower case") << "fm" << "Grace GALE" << "#FEACAC";
    QTest::newRow("father's father") << "FF" << "George ROOT" << "#A2BAFE";
    QTest::newRow("mixed case") << "fF" << "George ROOT" << "#A2BAFE";
    QTest::newRow("great-grandfather") << "FFF" << "Fred ROOT" << "#A2BAFE";
    QTest::newRow("a letter that is no step") << "FX" << "Robert ROOT" << "#EFE5E5";
    QTest::newRow("a person without parents") << "FFFF" << "Robert ROOT" << "#EFE5E5";
    QTest::newRow("to a parents' family without partners") << "MFM" << "Myra MOOR" << "#FEACAC";
    QTest::newRow("on through it") << "MFMF" << "Robert ROOT" << "#EFE5E5";
    QTest::newRow("digits") << "12" << "Robert ROOT" << "#EFE5E5";
}

void TestPedigreeChart::chartnav()
{
    QFETCH(QString, chartnav);
    QFETCH(QString, subject);
    QFETCH(QString, background);
    auto document = LoadChartFixture();
    QVERIFY(document);
    WithoutChartTabs(*document);
    const Chart chart(pedigreeOf(*document, QStringLiteral("I1"), chartnav));
    // The subject is the last box; after a move it has the ancestor size.
    const Box &box = chart.boxes.last();
    QVERIFY2(box.text.startsWith(subject), qPrintable(box.text));
    QCOMPARE(box.background, background);
    QVERIFY(Near(box.rect.left(), 3) && Near(box.rect.width(), 18.7) && Near(box.rect.height(), 8.7));
}

void TestPedigreeChart::arrowsToFurtherPedigrees()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    const Chart chart(pedigreeOf(*document, QStringLiteral("I1")));
    // Of the great-grandparents only Fred (P0) has known parents: Myra's
    // parents' family names no one.
    const QList<Box> arrows = chart.Arrows();
    QCOMPARE(arrows.size(), 1);
    RM_COMPARE_RECT(arrows.first().rect, QRectF(82.3, 0.5, 2.5, 8.7));
    QVERIFY(arrows.first().rect.right() <= chart.size.width());
    // It leads to Fred's pedigree, whose subject is Fred.
    QVERIFY(document->ParsePagePath(RmTest::ReplyPathOf(arrows.first().href)));
    QCOMPARE(PageParamValue(document->pageParams, QStringLiteral("tab")), QStringLiteral("pedigree"));
    QVERIFY(PageParamValue(document->pageParams, QStringLiteral("chartnav")).isEmpty());
    const QString target = PageParamValue(document->pageParams, QStringLiteral("id"));
    QCOMPARE(target, QStringLiteral("I8"));
    const Chart next(Indi(*document, target)->RenderPedigreeTab(0, Context(*document)));
    QVERIFY(next.boxes.last().text.startsWith(QLatin1String("Fred ROOT")));
}

void TestPedigreeChart::familyPedigree()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    const double documentHeight = document->Settings().pedChartSettings.rootBoxGeometry.interior.height();
    // Three children: an interior 3 x 1.2 + 2 = 5.6 em high, as wide as set;
    // the box lists the children.
    const Chart chart(Fam(*document, QStringLiteral("F15"))->RenderPedigreeTab(0, Context(*document)));
    const Box &subject = chart.boxes.last();
    QVERIFY(Near(subject.rect.width(), 18.7));
    QVERIFY(Near(subject.rect.height() - 2 * (subject.padding + subject.border), 5.6));
    QVERIFY(subject.text.contains(QLatin1String("Child1")) && subject.text.contains(QLatin1String("Child3")));
    QCOMPARE(chart.page.Descendants(subject.element, QStringLiteral("br")).size(), 2);
    // The ancestors shown are the husband's and the wife's.
    QVERIFY(chart.Find(QStringLiteral("Father15")));
    QVERIFY(chart.Find(QStringLiteral("Mother15")));
    // The document's own setting is left as it was.
    QCOMPARE(document->Settings().pedChartSettings.rootBoxGeometry.interior.height(), documentHeight);
}

// The family's box has a line per child and two more, whatever the
// document's own root box says.
void TestPedigreeChart::familyBoxHeight_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("interior");
    QTest::newRow("childless") << "F11" << 2.0;
    QTest::newRow("three children") << "F15" << 5.6;
    QTest::newRow("five children") << "F13" << 8.0;
}

void TestPedigreeChart::familyBoxHeight()
{
    QFETCH(QString, family);
    QFETCH(double, interior);
    auto document = LoadChartFixture();
    QVERIFY(document);
    RmTest::EditSettings(*document)->pedChartSettings.rootBoxGeometry.interior.setHeight(11);
    const Chart chart(Fam(*document, family)->RenderPedigreeTab(0, Context(*document)));
    // The family's box stands leftmost, before its partners' ancestry.
    QVERIFY(!chart.boxes.isEmpty());
    Box subject = chart.boxes.first();
    for (const Box &box : chart.boxes) {
        if (box.rect.left() < subject.rect.left())
            subject = box;
    }
    QVERIFY2(Near(subject.rect.height() - 2 * (subject.padding + subject.border), interior),
             qPrintable(QString::number(subject.rect.height())));
    QCOMPARE(document->Settings().pedChartSettings.rootBoxGeometry.interior.height(), 11.0);
}

void TestPedigreeChart::noFootnoteMarksOfMultimedia()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    CGedMarkerSet markers;
    CGedRenderContext context = Context(*document);
    context.markers = &markers;
    context.refFlags = 0x111;
    // Robert's own note and picture: the subject box takes the flags
    // argument, the ancestors the context.
    RmTest::EditSettings(*document)->pedChartSettings.footnotesEnabled = false;
    document->pageParams.clear();
    Indi(*document, QStringLiteral("I1"))->RenderPedigreeTab(0x111, context);
    QCOMPARE(markers.notes.entries.size(), 0);
    QCOMPARE(markers.multimedia.entries.size(), 0);
    RmTest::EditSettings(*document)->pedChartSettings.footnotesEnabled = true;
    Indi(*document, QStringLiteral("I1"))->RenderPedigreeTab(0x111, context);
    QCOMPARE(markers.notes.entries.size(), 1);
    QCOMPARE(markers.multimedia.entries.size(), 0);
}

RM_TEST(TestPedigreeChart);
#include "tst_pedigreechart.moc"
