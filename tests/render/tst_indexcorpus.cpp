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

// Drops the cached index of an id alone; the indexes the screen menu greys
// by stay built.
void dropIndex(CGedDocument &document, const QString &id)
{
    for (auto *slot : {&document.Derived().birthDateIndex, &document.Derived().deathDateIndex, &document.Derived().marriageDateIndex,
                       &document.Derived().allDatesIndex})
        if (*slot && (*slot)->pageId == id)
            slot->reset();
    for (auto *slot : {&document.Derived().nameIndex, &document.Derived().birthPlaceIndex, &document.Derived().marriagePlaceIndex,
                       &document.Derived().allPlacesIndex})
        if (*slot && (*slot)->pageId == id)
            slot->reset();
}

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
        QTest::addColumn<QString>("id");
        QStringList files;
        for (const QString &name : {QStringLiteral("family4gen.ged"), QStringLiteral("dates.ged"),
                                    QStringLiteral("names_places.ged"), QStringLiteral("pages/hostile.ged")})
            files << RmTest::dataPath(name);
        const QString folder = RmTest::sharedPath(QStringLiteral("gedcom"));
        if (!folder.isEmpty()) {
            for (const QString &sub : {QString(), QStringLiteral("malformed")}) {
                const QDir dir(folder + QLatin1Char('/') + sub);
                for (const QFileInfo &info :
                     dir.entryInfoList({QStringLiteral("*.ged"), QStringLiteral("*.GED")}, QDir::Files, QDir::Name))
                    files << info.filePath();
            }
        }
        for (const QString &file : files)
            for (const char *id : kIds)
                QTest::addRow("%s %s", qPrintable(QFileInfo(file).fileName()), id) << file << QString::fromLatin1(id);
    }
    void everyIndexPage()
    {
        QFETCH(QString, path);
        QFETCH(QString, id);
        if (path != m_path) {
            m_document = std::make_unique<CGedDocument>();
            RmTest::BindPageRequest(*m_document);
            m_path = path;
            QString warnings;
            m_error = m_document->Load(path, 0, &warnings);
        }
        if (!m_error.isEmpty())
            QSKIP(qPrintable(QStringLiteral("does not load: ") + m_error));
        const bool dates = id.startsWith(QLatin1String("DATE-"));
        QList<int> styles;
        if (dates)
            styles = QList<int>(std::begin(kDateStyles), std::end(kDateStyles));
        else
            styles = QList<int>(std::begin(kStringStyles), std::end(kStringStyles));
        for (const int style : styles) {
            dropIndex(*m_document, id);
            CMainMenuItem item = RmTest::IndexItem(id, RmTest::StyleName(style));
            // Half the runs without counts or greyed groups, targets beside.
            const bool plain = style % 2 == 1;
            item.indexOptions.hasCounts = !plain;
            item.indexOptions.includeMissingStems = !plain;
            item.indexOptions.targetsBeneathEntries = !plain;
            QString failure;
            const int crawled = crawl(*m_document, item, &failure);
            QVERIFY2(crawled > 0, qPrintable(failure));
        }
        dropIndex(*m_document, id);
    }

private:
    std::unique_ptr<CGedDocument> m_document;
    QString m_path;
    QString m_error;
};

RM_TEST(TestIndexCorpus);
#include "tst_indexcorpus.moc"
