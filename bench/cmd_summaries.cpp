// rootmere-bench summaries FILE [--repeat N]: the home page and the
// individuals summary pages. On a freshly loaded copy each: the nine summary
// lists built alone (with each list's size); the parts the home page
// counts, timed one by one (each index, the lists, the three collections);
// the home page, first request (it counts every index, list and
// collection it shows) and best of N;
// the whole list's page in its default order and sorted by birth date
// reversed, first and best of N. One JSON line per measure; peak memory is
// the process's so far.
#include "bench/benchsupport.h"

#include "model/geddocument.h"
#include "pages/gedpagedispatch.h"
#include "settings/mainmenuitem.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>
#include <memory>

namespace {

const char kUsage[] = "usage: rootmere-bench summaries FILE [--repeat N]\n";

std::unique_ptr<CGedDocument> load(const QString &file)
{
    auto document = std::make_unique<CGedDocument>();
    const QString error = document->Load(file, 0, nullptr);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(error));
        return nullptr;
    }
    return document;
}

QJsonObject timePage(CGedDocument &document, const QString &path, int repeat)
{
    double first = -1;
    double best = -1;
    QString page;
    for (int run = 0; run < repeat; ++run) {
        const double start = RmBench::nowSeconds();
        document.ParsePagePath(path);
        page = document.RenderPage();
        const double seconds = RmBench::nowSeconds() - start;
        if (first < 0)
            first = seconds;
        if (best < 0 || seconds < best)
            best = seconds;
    }
    QJsonObject result;
    result.insert(QStringLiteral("path"), path);
    result.insert(QStringLiteral("first_seconds"), first);
    result.insert(QStringLiteral("seconds"), best);
    result.insert(QStringLiteral("bytes"), double(page.toUtf8().size()));
    return result;
}

void print(QJsonObject result, const QString &file)
{
    result.insert(QStringLiteral("command"), QStringLiteral("summaries"));
    result.insert(QStringLiteral("file"), file);
    result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
    RmBench::printJson(result);
}

int runSummaries(const QStringList &args)
{
    int repeat = 5;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--repeat") && i + 1 < args.size()) {
            repeat = args.at(++i).toInt();
            if (repeat < 1) {
                std::fputs(kUsage, stderr);
                return 2;
            }
        } else {
            positional.append(args.at(i));
        }
    }
    if (positional.size() != 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString &file = positional.first();

    auto document = load(file);
    if (!document)
        return 1;
    double start = RmBench::nowSeconds();
    QJsonArray sizes;
    for (int kind = 0; kind < 9; ++kind)
        sizes.append(document->SummaryList(kind).size());
    QJsonObject lists;
    lists.insert(QStringLiteral("measure"), QStringLiteral("nine summary lists"));
    lists.insert(QStringLiteral("seconds"), RmBench::nowSeconds() - start);
    lists.insert(QStringLiteral("sizes"), sizes);
    print(lists, file);

    // Where the home page's first request spends its time: the pieces it
    // counts, one after the other, on a fresh copy.
    document = load(file);
    if (!document)
        return 1;
    QJsonObject parts;
    parts.insert(QStringLiteral("measure"), QStringLiteral("home page parts"));
    QJsonObject perIndex;
    start = RmBench::nowSeconds();
    for (const CCmnStackElt *element : document->Settings().mainMenuItems.elements) {
        const CMainMenuItem *item = MainMenuItemOf(element);
        if (!item || !item->enabled)
            continue;
        const double indexStart = RmBench::nowSeconds();
        QString title;
        CGedIndexCount count;
        if (!document->IndexFigures(*item, &title, &count))
            continue;
        perIndex.insert(item->id, RmBench::nowSeconds() - indexStart);
    }
    parts.insert(QStringLiteral("index_counts_seconds"), RmBench::nowSeconds() - start);
    parts.insert(QStringLiteral("index_count_seconds"), perIndex);
    start = RmBench::nowSeconds();
    document->SummaryList(0);
    parts.insert(QStringLiteral("lists_seconds"), RmBench::nowSeconds() - start);
    // The three collections' counts as the home page takes them: one walk.
    start = RmBench::nowSeconds();
    document->CountCollections(true, true, true);
    parts.insert(QStringLiteral("collection_counts_seconds"), RmBench::nowSeconds() - start);
    start = RmBench::nowSeconds();
    document->ParsePagePath(QStringLiteral("/index"));
    document->RenderPage();
    parts.insert(QStringLiteral("page_seconds"), RmBench::nowSeconds() - start);
    // The bodies, built when their own pages are first asked for.
    start = RmBench::nowSeconds();
    document->BuildCollections(true, true, true);
    parts.insert(QStringLiteral("collections_seconds"), RmBench::nowSeconds() - start);
    print(parts, file);

    for (const QString &path : {QStringLiteral("/index"), QStringLiteral("/INDISUMMARY-ALL"),
                                QStringLiteral("/INDISUMMARY-ALL_bcol_2_rev_1_")}) {
        document = load(file);
        if (!document)
            return 1;
        // The page after the home page, as a user comes to it: the home
        // page's lists are built, and the page's own share shows.
        if (path != QLatin1String("/index")) {
            start = RmBench::nowSeconds();
            document->ParsePagePath(QStringLiteral("/index"));
            document->RenderPage();
            QJsonObject warm;
            warm.insert(QStringLiteral("measure"), QStringLiteral("home page before ") + path);
            warm.insert(QStringLiteral("seconds"), RmBench::nowSeconds() - start);
            print(warm, file);
        }
        print(timePage(*document, path, repeat), file);
    }
    return 0;
}

} // namespace

RM_BENCH_COMMAND("summaries", "summaries FILE [--repeat N]  the summary lists, the home page and the whole summary table",
                 runSummaries);
