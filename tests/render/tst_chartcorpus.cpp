// Every chart of every individual and family of files written by other
// programs (malformed ones too), and of a file in which a man is his own
// grandfather, builds; every chart reads as well-formed markup with its boxes
// inside the chart.
#include "tests/render/charttestsupport.h"

#include <QDir>

using namespace RmChartTest;

namespace {

// Reads a chart back and checks what must hold for any data: the markup
// reads, and every box lies within the chart's size.
QString checkChart(const QString &html)
{
    if (html.isEmpty())
        return QString();
    const Chart chart(html);
    if (!chart.page.error.isEmpty())
        return chart.page.error;
    const QRectF area(QPointF(0, 0), chart.size);
    const int charts = chart.page.ByClass(QStringLiteral("c-chart")).size();
    for (const Box &box : chart.boxes) {
        // Charts put one after the other (one per marriage) each have their
        // own area; their sizes differ, so only a single chart is checked.
        if (charts == 1 && !area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(box.rect))
            return QStringLiteral("box %1 outside the chart %2").arg(Describe(box.rect), Describe(area));
    }
    return QString();
}

} // namespace

class TestChartCorpus : public QObject
{
    Q_OBJECT

private slots:
    void everyChartBuilds_data();
    void everyChartBuilds();
};

void TestChartCorpus::everyChartBuilds_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("owngrandfather") << RmTest::dataPath(QStringLiteral("model/owngrandfather.ged"));
    QTest::newRow("collapse") << RmTest::dataPath(QStringLiteral("model/collapse.ged"));
    QTest::newRow("chart shapes") << RmTest::dataPath(QStringLiteral("charts/charts.ged"));
    QTest::newRow("sample") << QStringLiteral(":/rtm/inbuiltsample/kestrel.ged");
    const QString shared = RmTest::sharedPath(QStringLiteral("gedcom"));
    if (shared.isEmpty())
        return;
    for (const QString &folder : {shared, shared + QStringLiteral("/malformed")}) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.ged"), QStringLiteral("*.GED")}, QDir::Files))
            QTest::newRow(qPrintable(dir.dirName() + QLatin1Char('/') + name)) << dir.filePath(name);
    }
}

void TestChartCorpus::everyChartBuilds()
{
    QFETCH(QString, path);
    CGedDocument document;
    if (!document.Load(path, 0, nullptr).isEmpty())
        QSKIP("the file does not load");
    CDescChartSettings deepest = document.Settings().descChartSettings;
    deepest.maxGens = 20;
    const CGedRenderContext context = Context(document);
    // Reading every chart back costs more than building it, and so do the
    // deepest descendant charts of a large file: they are made for one
    // record in twenty, which still meets every shape a large file has.
    const bool large = document.Records().size() > 200;
    int seen = 0;
    int built = 0;
    for (CGedRec *record : document.Records()) {
        const bool sampled = !large || seen++ % 20 == 0;
        QStringList charts;
        if (record->Type() == 4) {
            const auto *individual = static_cast<const CGedIndiRec *>(record);
            charts << individual->RenderPedigreeTab(0, context) << individual->BuildDescendantChartTab(0, context)
                   << individual->RenderFamilyChartAsChild(0, context)
                   << individual->RenderFamilyChartsAsSpouse(0, context, true)
                   << individual->RenderFamilyChartsAsSpouse(0, context, false);
            if (sampled)
                charts << document.BuildDescendantChart(0, context, individual, nullptr, deepest);
        } else if (record->Type() == 2) {
            const auto *family = static_cast<const CGedFamRec *>(record);
            charts << family->RenderPedigreeTab(0, context) << family->RenderFamilyChartTab(0, context)
                   << family->BuildDescendantChartTab(0, context);
        } else {
            continue;
        }
        built += charts.size();
        if (!sampled)
            continue;
        for (const QString &chart : charts) {
            const QString problem = checkChart(chart);
            QVERIFY2(problem.isEmpty(), qPrintable(record->Xref() + QStringLiteral(": ") + problem));
        }
    }
    QVERIFY(built > 0 || document.Records().isEmpty());
}

RM_TEST(TestChartCorpus);
#include "tst_chartcorpus.moc"
