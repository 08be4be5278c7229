// The charts as the page view lays them out: a real offscreen web page, with
// scripts off as in the program, renders each chart kind of a sample person.
// Every box stands where its em values say at the chart's font size, and no
// two boxes overlap.
#include "tests/render/charttestsupport.h"

#include <QSignalSpy>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

using namespace RmChartTest;

namespace {

const QString kSamplePath = QStringLiteral(":/rtm/inbuiltsample/kestrel.ged");
// The sample's person with the most relatives around him: ten ancestors in
// three generations, two marriages, 29 descendants.
const QString kPerson = QStringLiteral("I19");

// A rectangle shrunk by a pixel on every side: boxes that merely touch
// after rounding do not overlap.
QRect inner(const QRect &r)
{
    return r.adjusted(1, 1, -1, -1);
}

} // namespace

class TestChartWebPage : public QObject
{
    Q_OBJECT

private slots:
    void boxesWhereTheirEmValuesSay_data();
    void boxesWhereTheirEmValuesSay();
};

void TestChartWebPage::boxesWhereTheirEmValuesSay_data()
{
    QTest::addColumn<QString>("tab");
    QTest::newRow("pedigree") << "pedigree";
    QTest::newRow("descendants") << "descchart";
    QTest::newRow("parents") << "famchild";
    QTest::newRow("families") << "famspouse";
    QTest::newRow("family") << "famchart";
}

void TestChartWebPage::boxesWhereTheirEmValuesSay()
{
    QFETCH(QString, tab);
    auto document = LoadDocument(kSamplePath);
    QVERIFY(document);
    ChartTabRules rules;
    CGedIndiRec *person = Indi(*document, kPerson);
    QVERIFY(person);
    QVERIFY(person->ComputeParentFamilies());
    QVERIFY(person->SpouseFamilyLinks().size() >= 2);
    const CGedRenderContext context = Context(*document);
    QString html;
    if (tab == QLatin1String("pedigree"))
        html = person->RenderPedigreeTab(0, context);
    else if (tab == QLatin1String("descchart"))
        html = person->BuildDescendantChartTab(0, context);
    else if (tab == QLatin1String("famchild"))
        html = person->RenderFamilyChartAsChild(0, context);
    else if (tab == QLatin1String("famspouse"))
        html = person->RenderFamilyChartsAsSpouse(0, context, true);
    else
        html = person->SpouseFamilyLinks().first().first->RenderFamilyChartTab(0, context);
    const Chart chart(html);
    QCOMPARE(chart.page.error, QString());
    QVERIFY(chart.boxes.size() >= 4);

    QWebPage page;
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::PluginsEnabled, false);
    page.setViewportSize(QSize(1600, 1200));
    QSignalSpy loaded(&page, &QWebPage::loadFinished);
    page.mainFrame()->setHtml(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                                             "\"http://www.w3.org/TR/html4/strict.dtd\">"
                                             "<html><head><title>chart</title><style type='text/css'>"
                                             "body { font: 10pt sans-serif; margin: 0; }</style></head><body>")
                              + html + QStringLiteral("</body></html>"));
    QVERIFY(loaded.count() > 0 || loaded.wait(60000));

    const QWebElement document_ = page.mainFrame()->documentElement();
    QWebElement container;
    for (const QWebElement &div : document_.findAll(QStringLiteral("div")))
        if (div.styleProperty(QStringLiteral("position"), QWebElement::InlineStyle) == QLatin1String("relative"))
            container = div;
    QVERIFY(!container.isNull());
    const QString fontSize = container.styleProperty(QStringLiteral("font-size"), QWebElement::ComputedStyle);
    QVERIFY2(fontSize.endsWith(QLatin1String("px")), qPrintable(fontSize));
    const double em = fontSize.chopped(2).toDouble();
    QVERIFY(em > 4);
    const QRect origin = container.geometry();
    QVERIFY(std::fabs(origin.width() - chart.size.width() * em) <= 1);
    QVERIFY(std::fabs(origin.height() - chart.size.height() * em) <= 1);

    // The boxes in page order, as the chart's text gives them.
    QList<QRect> rendered;
    for (const QWebElement &div : container.findAll(QStringLiteral("div"))) {
        if (div.styleProperty(QStringLiteral("overflow"), QWebElement::InlineStyle) == QLatin1String("hidden"))
            rendered.append(div.geometry());
    }
    QCOMPARE(rendered.size(), chart.boxes.size());
    for (int i = 0; i < rendered.size(); ++i) {
        const Box &box = chart.boxes.at(i);
        // The legend's caption box has a border width but no border style,
        // so the page draws it without a border.
        const double unbordered = box.bordered ? 0 : 2 * box.border;
        const QRectF expected = box.rect.adjusted(0, 0, -unbordered, -unbordered);
        const QRect &got = rendered.at(i);
        const QString where = QStringLiteral("box %1 %2: rendered (%3, %4) %5 x %6 at %7px per em")
                                  .arg(i)
                                  .arg(Describe(expected))
                                  .arg(got.left() - origin.left())
                                  .arg(got.top() - origin.top())
                                  .arg(got.width())
                                  .arg(got.height())
                                  .arg(em);
        // The place within a pixel, the page rounding it to whole pixels;
        // the size within two, since the page also draws each border at a
        // whole number of pixels.
        QVERIFY2(std::fabs(got.left() - origin.left() - expected.left() * em) <= 1, qPrintable(where));
        QVERIFY2(std::fabs(got.top() - origin.top() - expected.top() * em) <= 1, qPrintable(where));
        QVERIFY2(std::fabs(got.width() - expected.width() * em) <= 2, qPrintable(where));
        QVERIFY2(std::fabs(got.height() - expected.height() * em) <= 2, qPrintable(where));
        QVERIFY2(origin.contains(got), qPrintable(where));
        for (int j = 0; j < i; ++j)
            QVERIFY2(!inner(got).intersects(inner(rendered.at(j))), qPrintable(where + QStringLiteral(" overlaps box %1").arg(j)));
    }
}

RM_TEST(TestChartWebPage);
#include "tst_chartwebpage.moc"
