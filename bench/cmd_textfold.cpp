// text-helpers: throughput of the helpers that page building and sorting call
// most: the folded name comparison, the HTML escaper and the element builders.
#include "bench/benchsupport.h"

#include "foundation/cmnfold.h"
#include "foundation/cmnhtml.h"

#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// Names in the mix a genealogy file has: mostly plain, some accented, a few
// with combining marks, many sharing long prefixes.
QStringList makeNames(int count)
{
    static const char *const stems[] = {"Smith", "Émile", "Johansson", "Ångström", "Łukasz", "Müller",
                                        "O'Brien", "Søren", "Dvořák", "Nguyen", "Ceaușescu", "Anna"};
    // The fixed seed gives the same names on each run for a given count, so timings can be
    // compared between builds.
    QRandomGenerator random(12345);
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The size division yields 12 stems, so the index runs from 0 to 11 and follows the table
        // when it grows.
        QString name = QString::fromUtf8(stems[random.bounded(int(sizeof(stems) / sizeof(stems[0])))]);
        name += QLatin1Char(' ');
        name += QString::number(random.bounded(100000));
        // About one name in twenty gets a combining acute accent after its first letter, so "Smith
        // 42" starts with S, U+0301, "mith".
        if (random.bounded(20) == 0)
            name.insert(1, QChar(0x0301));
        names.append(name);
    }
    return names;
}

int run(const QStringList &args)
{
    // Without an argument 200000 names are made. Text that is not a number converts to 0 and is
    // raised to 1, so the list is not empty.
    const int count = args.isEmpty() ? 200000 : std::max(1, args.first().toInt());
    QStringList names = makeNames(count);

    qint64 comparisons = 0;
    double start = RmBench::nowSeconds();
    // The counter is captured by reference because std::sort may copy the comparator; the copies
    // then add to one total.
    std::sort(names.begin(), names.end(), [&comparisons](const QString &a, const QString &b) {
        ++comparisons;
        return CmnCompareFolded(a, b) < 0;
    });
    const double sortSeconds = RmBench::nowSeconds() - start;

    // Escaping: texts without special characters take the fast path.
    qint64 chars = 0;
    qint64 escapedChars = 0;
    start = RmBench::nowSeconds();
    for (const QString &name : names) {
        // Input length is counted for both calls: the plain name, then the name with a suffix of 7
        // characters that needs escaping. A name of 8 adds 8 + 15 = 23.
        chars += name.size();
        escapedChars += CmnHtmlEscape(name).size();
        escapedChars += CmnHtmlEscape(name + QLatin1String(" & <Co>")).size();
        chars += name.size() + 7;
    }
    const double escapeSeconds = RmBench::nowSeconds() - start;

    // Built before the clock starts, so the attribute list's own cost stays out of the row timing.
    const CmnHtmlAttributes cls{qMakePair(QStringLiteral("class"), QStringLiteral("c-rd-std"))};
    qint64 htmlChars = 0;
    start = RmBench::nowSeconds();
    // One row per name, with one cell that has attributes and one without. Summing the sizes puts
    // the results to use.
    for (const QString &name : names)
        htmlChars += CmnHtmlTrEx(cls, CmnHtmlTdEx(cls, name) + CmnHtmlTd(name)).size();
    const double buildSeconds = RmBench::nowSeconds() - start;

    QJsonObject out;
    out.insert(QStringLiteral("command"), QStringLiteral("text-helpers"));
    out.insert(QStringLiteral("names"), count);
    out.insert(QStringLiteral("sort_seconds"), sortSeconds);
    // The rates fall back to 0 when the clock shows no elapsed time, which avoids a division by
    // zero.
    out.insert(QStringLiteral("folded_comparisons_per_second"), sortSeconds > 0 ? comparisons / sortSeconds : 0.0);
    // Counts input characters in millions, not the longer escaped output: 46 million in 0.5
    // seconds gives 92.
    out.insert(QStringLiteral("escape_mchars_per_second"), escapeSeconds > 0 ? chars / escapeSeconds / 1e6 : 0.0);
    out.insert(QStringLiteral("escaped_chars"), double(escapedChars));
    out.insert(QStringLiteral("rows_per_second"), buildSeconds > 0 ? count / buildSeconds : 0.0);
    out.insert(QStringLiteral("html_chars"), double(htmlChars));
    out.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
    RmBench::printJson(out);
    return 0;
}

} // namespace

RM_BENCH_COMMAND("text-helpers", "text-helpers [COUNT]  folded sort, HTML escaping and row building over COUNT names",
                 run);
