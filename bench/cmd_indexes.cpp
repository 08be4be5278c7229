// rootmere-bench indexes FILE [--repeat N] [--only ID]: the eight indexes of the factory
// main-menu items, each on a freshly loaded copy of the file: the seconds
// to build the index alone, then its page as the page reply builds it
// (the UTF-8 bytes the web view receives),
// first (the screen menu's entry states worked out too) and best of N
// requests. The name index's first stem page is
// measured too. One JSON line per page; peak memory is the process's, so
// --only ID (one index per run) gives each index's own.
#include "bench/benchsupport.h"

#include "model/geddocument.h"
#include "model/gedindex.h"
#include "pages/gedpagedispatch.h"
#include "pages/gedpagereply.h"
#include "settings/mainmenuitem.h"

#include <QJsonObject>

#include <cstdio>

namespace {

const char kUsage[] = "usage: rootmere-bench indexes FILE [--repeat N] [--only ID]\n";

const CMainMenuItem *factoryItem(const CCmnStackEltList &items, const QString &id)
{
    for (const CCmnStackElt *element : items.elements) {
        const CMainMenuItem *item = MainMenuItemOf(element);
        if (item && item->id == id)
            return item;
    }
    return nullptr;
}

// The whole reply of path (page and UTF-8 bytes), best of repeat; the
// first request's seconds too.
void timePage(CGedDocument &document, const QString &path, int repeat, QJsonObject &result)
{
    double first = -1;
    double best = -1;
    QByteArray bytes;
    for (int run = 0; run < repeat; ++run) {
        bytes.clear();
        const double start = RmBench::nowSeconds();
        bytes = PageReplyBytes(&document, path);
        const double seconds = RmBench::nowSeconds() - start;
        if (first < 0)
            first = seconds;
        if (best < 0 || seconds < best)
            best = seconds;
    }
    result.insert(QStringLiteral("path"), path);
    result.insert(QStringLiteral("first_seconds"), first);
    result.insert(QStringLiteral("seconds"), best);
    result.insert(QStringLiteral("bytes"), double(bytes.size()));
}

int runIndexes(const QStringList &args)
{
    int repeat = 5;
    QString only;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--repeat") && i + 1 < args.size()) {
            repeat = args.at(++i).toInt();
            if (repeat < 1) {
                std::fputs(kUsage, stderr);
                return 2;
            }
        } else if (args.at(i) == QLatin1String("--only") && i + 1 < args.size()) {
            only = args.at(++i);
        } else {
            positional.append(args.at(i));
        }
    }
    if (positional.size() != 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString &file = positional.first();
    const QStringList ids{QStringLiteral("DATE-BIRTH"),  QStringLiteral("DATE-DEATH"),
                          QStringLiteral("DATE-MARRIAGE"), QStringLiteral("DATE-ALL"),
                          QStringLiteral("STRING-NAME"), QStringLiteral("STRING-BIRTHPLACE"),
                          QStringLiteral("STRING-MARRIAGEPLACE"), QStringLiteral("STRING-ALLPLACES")};
    for (const QString &id : ids) {
        if (!only.isEmpty() && id != only)
            continue;
        CGedDocument document;
        const QString error = document.Load(file, 0, nullptr);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(error));
            return 1;
        }
        const CMainMenuItem *item = factoryItem(document.Settings().mainMenuItems, id);
        if (!item) {
            std::fprintf(stderr, "no factory item %s\n", qPrintable(id));
            return 1;
        }
        QJsonObject result;
        result.insert(QStringLiteral("command"), QStringLiteral("indexes"));
        result.insert(QStringLiteral("file"), file);
        result.insert(QStringLiteral("id"), id);
        const double start = RmBench::nowSeconds();
        const CGedIndex *index = id.startsWith(QLatin1String("DATE-")) ? static_cast<CGedIndex *>(document.DateIndex(*item))
                                                                       : document.StringIndex(*item);
        result.insert(QStringLiteral("build_seconds"), RmBench::nowSeconds() - start);
        result.insert(QStringLiteral("targets"), index ? index->total : 0);
        result.insert(QStringLiteral("entries"), index ? index->BucketCount() : 0);
        timePage(document, QLatin1Char('/') + id, repeat, result);
        result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
        RmBench::printJson(result);
        if (id == QLatin1String("STRING-NAME")) {
            QJsonObject stem;
            stem.insert(QStringLiteral("command"), QStringLiteral("indexes"));
            stem.insert(QStringLiteral("file"), file);
            stem.insert(QStringLiteral("id"), id);
            timePage(document, QStringLiteral("/STRING-NAME_bnav_s2_"), repeat, stem);
            stem.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
            RmBench::printJson(stem);
        }
    }
    return 0;
}

} // namespace

RM_BENCH_COMMAND("indexes", "indexes FILE [--repeat N] [--only ID]  the eight factory indexes built and their pages rendered",
                 runIndexes);
