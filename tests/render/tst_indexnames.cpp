// Index entries of people without a given name, and index levels without a
// caption: "SMITH, 1869-1955" or "1869-1955", never ", 1869-1955", and no
// separator of the heading left standing alone.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedindirec.h"
#include "tests/render/narrativetestsupport.h"
#include "tests/support/pagesupport.h"

#include <QRegularExpression>

class TestIndexNames : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        document = std::make_unique<CGedDocument>();
        QCOMPARE(document->Load(RmTest::dataPath(QStringLiteral("records/nogiven.ged")), 0, nullptr), QString());
    }
    void cleanup() { document.reset(); }

    void lifeSpanWithoutGivenName()
    {
        const auto *smith = static_cast<const CGedIndiRec *>(document->FindRecord(QStringLiteral("I1"), 0));
        QCOMPARE(smith->NameWithLifeSpan(QString()), QStringLiteral("1869-1955"));
        QCOMPARE(smith->NameWithLifeSpan(QStringLiteral("SMITH")), QStringLiteral("SMITH, 1869-1955"));
        QCOMPARE(smith->IndexText(), QStringLiteral("SMITH, 1869-1955"));
    }

    // Every page of the file: no target after a dangling comma, no heading
    // ending in its separator.
    void everyPage()
    {
        bool sawLifeSpan = false;
        for (const QString &path : RmTest::CrawlPaths(*document)) {
            const QString html = RmTest::RenderPath(*document, path);
            const QString text = RmTest::PlainText(html);
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("(^|[^A-Za-z?])\\s*, 1869-1955"))),
                     qPrintable(path + QStringLiteral(": ") + text));
            QVERIFY2(!html.contains(QLatin1String("&middot; </h1>")), qPrintable(path));
            sawLifeSpan = sawLifeSpan || text.contains(QLatin1String("1869-1955"));
        }
        QVERIFY(sawLifeSpan);
    }

private:
    std::unique_ptr<CGedDocument> document;
};

RM_TEST(TestIndexNames);
#include "tst_indexnames.moc"
