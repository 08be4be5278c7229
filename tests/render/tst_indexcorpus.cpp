// Every index page a user can reach from the eight index items, in several
// styles, for every shared file (malformed ones too) and our fixtures: each
// renders, reads as well-formed markup, and its in-page jumps land.
#include "tests/render/indexpagesupport.h"

#include <QDir>
#include <QQueue>
#include <QSet>

namespace {
const char *const kIds[] = {"DATE-BIRTH",  "DATE-DEATH",        "DATE-MARRIAGE",        "DATE-ALL",
                            "STRING-NAME", "STRING-BIRTHPLACE", "STRING-MARRIAGEPLACE", "STRING-ALLPLACES"};

// Styles that between them reach every kind of page: one page with each
// jump table, and pages per stem, entry, year, decade and century, each
// way round.
const int kStringStyles[] = {2, 4, 6, 7};
const int kDateStyles[] = {12, 13, 19, 22, 29, 38, 39};

// Follows every link from the index's top page to a page of the same index,
// each address once. Returns the number of pages, or -1 after a failure.
int crawl(CGedDocument &document, const CMainMenuItem &item, QString *failure)
{
    QQueue<QString> queue;
    QSet<QString> seen;
    queue.enqueue(QString());
    seen.insert(QString());
    int pages = 0;
    while (!queue.isEmpty()) {
        const QString nav = queue.dequeue();
        const QString html = RmTest::RenderIndex(document, item, nav);
        ++pages;
        QString error;
        const auto root = RmTest::ParseMarkup(html, &error);
        if (!root) {
            *failure = QStringLiteral("%1 nav %2: %3").arg(item.id, nav, error);
            return -1;
        }
        const QSet<QString> ids = root->Ids();
        for (const RmTest::CMarkupNode *link : root->FindByTag(QStringLiteral("a"))) {
            const RmTest::CPageLink address = RmTest::LinkOf(link);
            if (address.pageId != item.id)
                continue;
            if (!address.fragment.isEmpty() && !ids.contains(address.fragment)) {
                *failure = QStringLiteral("%1 nav %2: no anchor %3").arg(item.id, nav, address.fragment);
                return -1;
            }
            const QString next = address.Param(QStringLiteral("nav"));
            if (!seen.contains(next)) {
                seen.insert(next);
                queue.enqueue(next);
            }
        }
    }
    return pages;
}
} // namespace

class TestIndexCorpus : public QObject
{
    Q_OBJECT

private slots:
    void everyIndexPage_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &name : {QStringLiteral("family4gen.ged"), QStringLiteral("dates.ged"),
                                    QStringLiteral("names_places.ged"), QStringLiteral("pages/hostile.ged")})
            QTest::newRow(qPrintable(name)) << RmTest::dataPath(name);
        const QString folder = RmTest::sharedPath(QStringLiteral("gedcom"));
        if (folder.isEmpty())
            return;
        for (const QString &sub : {QString(), QStringLiteral("malformed")}) {
            const QDir dir(folder + QLatin1Char('/') + sub);
            for (const QFileInfo &info :
                 dir.entryInfoList({QStringLiteral("*.ged"), QStringLiteral("*.GED")}, QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(sub + QLatin1Char('/') + info.fileName())) << info.filePath();
        }
    }
    void everyIndexPage()
    {
        QFETCH(QString, path);
        CGedDocument document;
        QString warnings;
        const QString error = document.Load(path, 0, &warnings);
        if (!error.isEmpty())
            QSKIP(qPrintable(QStringLiteral("does not load: ") + error));
        int pages = 0;
        for (const char *id : kIds) {
            const QString pageId = QLatin1String(id);
            const bool dates = pageId.startsWith(QLatin1String("DATE-"));
            QList<int> styles;
            if (dates)
                styles = QList<int>(std::begin(kDateStyles), std::end(kDateStyles));
            else
                styles = QList<int>(std::begin(kStringStyles), std::end(kStringStyles));
            for (const int style : styles) {
                document.ResetDerivedData();
                CMainMenuItem item = RmTest::IndexItem(pageId, RmTest::StyleName(style));
                // Half the runs without counts or greyed groups, targets beside.
                const bool plain = style % 2 == 1;
                item.indexOptions.hasCounts = !plain;
                item.indexOptions.includeMissingStems = !plain;
                item.indexOptions.targetsBeneathEntries = !plain;
                QString failure;
                const int crawled = crawl(document, item, &failure);
                QVERIFY2(crawled > 0, qPrintable(failure));
                pages += crawled;
            }
        }
        QVERIFY(pages >= 8 * 4);
    }
};

RM_TEST(TestIndexCorpus);
#include "tst_indexcorpus.moc"
