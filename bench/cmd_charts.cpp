// rootmere-bench descchart FILE [--maxgens N] [--id ID] [--repeat N]: the
// descendant chart of one individual (by default the one with the most
// distinct descendants within N generations) at "maxgens" N (default 20).
// Reports the best of the repeats in seconds, the boxes drawn and the size of
// the chart's text.
#include "bench/benchsupport.h"

#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedrendercontext.h"

#include <QJsonObject>
#include <QSet>

#include <cstdio>

namespace {

const char kUsage[] = "usage: rootmere-bench descchart FILE [--maxgens N] [--id ID] [--repeat N]\n";

// Distinct descendants within the generations, each counted once.
int descendantCount(const CGedIndiRec *root, int generations)
{
    // Goes level by level so that a person related in two ways is met first at the nearest
    // generation. Met first at a deeper one, they would be marked as seen with fewer generations
    // left, and some of their descendants would be missed. The root is not marked, so it counts
    // only if the links lead back to it.
    QSet<const CGedIndiRec *> seen;
    QList<const CGedIndiRec *> level{root};
    // One generation counts the children, two add the grandchildren; zero or less counts nobody.
    for (int generation = 0; generation < generations && !level.isEmpty(); ++generation) {
        QList<const CGedIndiRec *> next;
        for (const CGedIndiRec *person : level) {
            for (const CGedSpouseFamilyEntry &family : person->SpouseFamilyLinks()) {
                for (const CGedIndiRec *child : family.first->Children()) {
                    // Also what keeps a loop in the family links from being walked again.
                    if (!seen.contains(child)) {
                        seen.insert(child);
                        next.append(child);
                    }
                }
            }
        }
        level = next;
    }
    return seen.size();
}

// Returns 2 for a bad command line, 1 when the file does not load or has no such individual, and 0
// once the figures are printed. Errors go to standard error, leaving standard output to the JSON
// line.
int runDescChart(const QStringList &args)
{
    int maxGens = 20;
    int repeat = 1;
    QString id;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        bool ok = true;
        // An option given last, without its value, fails the i + 1 test, falls through to the "--"
        // branch and ends in the usage text.
        if (arg == QLatin1String("--maxgens") && i + 1 < args.size()) {
            maxGens = args.at(++i).toInt(&ok);
        } else if (arg == QLatin1String("--repeat") && i + 1 < args.size()) {
            repeat = args.at(++i).toInt(&ok);
            // At least one run is needed, or best would be reported as -1.
            ok = ok && repeat > 0;
        } else if (arg == QLatin1String("--id") && i + 1 < args.size()) {
            id = args.at(++i);
        } else if (arg.startsWith(QLatin1String("--"))) {
            ok = false;
        } else {
            positional.append(arg);
        }
        if (!ok) {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (positional.size() != 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("descchart"));
    result.insert(QStringLiteral("file"), positional.first());
    CGedDocument document;
    const double loadStart = RmBench::nowSeconds();
    const QString error = document.Load(positional.first(), 0, nullptr);
    result.insert(QStringLiteral("load_seconds"), RmBench::nowSeconds() - loadStart);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(positional.first()), qPrintable(error));
        return 1;
    }

    const CGedIndiRec *root = nullptr;
    int descendants = 0;
    if (!id.isEmpty()) {
        // The cast relies on the 4 passed here, the same type number the loop below checks before
        // its own cast. An id that is not found leaves root null and ends in the message below.
        root = static_cast<const CGedIndiRec *>(document.FindRecord(id, 4));
        if (root)
            descendants = descendantCount(root, maxGens);
    } else {
        for (const CGedRec *record : document.Records()) {
            if (record->Type() != 4)
                continue;
            const auto *person = static_cast<const CGedIndiRec *>(record);
            const int count = descendantCount(person, maxGens);
            // The !root test accepts the first individual even with no descendants, so a file of
            // unrelated people still gets a chart. Ties keep the earlier record: counts of 0, 5
            // and 5 choose the second person.
            if (count > descendants || !root) {
                root = person;
                descendants = count;
            }
        }
    }
    if (!root) {
        std::fprintf(stderr, "no individual%s\n", id.isEmpty() ? "" : qPrintable(QStringLiteral(" ") + id));
        return 1;
    }

    // Works on a copy: only the generation limit differs from the document's own chart settings.
    CDescChartSettings settings = document.Settings().descChartSettings;
    settings.maxGens = maxGens;
    CGedRenderContext context;
    context.document = &document;
    QString chart;
    double best = -1;
    // The least time is kept, since other work on the machine can only add to a run: 0.31, 0.28
    // and 0.30 report 0.28. The text measured afterwards is the last run's.
    for (int run = 0; run < repeat; ++run) {
        const double start = RmBench::nowSeconds();
        chart = document.BuildDescendantChart(0, context, root, nullptr, settings);
        const double seconds = RmBench::nowSeconds() - start;
        if (best < 0 || seconds < best)
            best = seconds;
    }
    // Every box, the arrow boxes and the legend included, hides what
    // overflows it; connector bars do not.
    const int boxes = chart.count(QLatin1String("overflow:hidden;position:absolute;"));

    result.insert(QStringLiteral("id"), root->Xref());
    result.insert(QStringLiteral("maxgens"), maxGens);
    result.insert(QStringLiteral("descendants"), descendants);
    result.insert(QStringLiteral("seconds"), best);
    result.insert(QStringLiteral("boxes"), boxes);
    result.insert(QStringLiteral("chars"), chart.size());
    // Covers the whole process so far, loading and the search for a root included, not the chart
    // alone.
    result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
    RmBench::printJson(result);
    return 0;
}

} // namespace

// Defines a static object whose constructor enters the subcommand in the table, so nothing else
// has to name this function.
RM_BENCH_COMMAND("descchart", "descchart FILE [--maxgens N] [--id ID] [--repeat N]", runDescChart);
