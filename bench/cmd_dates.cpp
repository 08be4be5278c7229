// Date parsing and display throughput: every DATE line of a GEDCOM file goes
// through the GEDCOM date parser, and every index and chronology row through
// the display pattern.
#include "bench/benchsupport.h"

#include "foundation/cmndate.h"

#include <QJsonObject>

namespace {

// Runs two timed loops of equal length, one parsing a rotating set of GEDCOM date texts and one
// formatting a single fixed date, then prints one JSON object with the rate of each. Both loops
// add to one checksum, which ends up in the output, so their results are used. A count that is
// zero, negative or not a number ends the run with 2 before anything is timed.
int runDates(const QStringList &args)
{
    const int count = args.isEmpty() ? 1000000 : args.first().toInt();
    if (count <= 0)
        return 2;
    const QStringList texts = {QStringLiteral("15 JAN 1900"),
                               QStringLiteral("JAN 1900"),
                               QStringLiteral("1900"),
                               QStringLiteral("15 FEB 1750/51"),
                               QStringLiteral("@#DJULIAN@ 29 FEB 1700"),
                               QStringLiteral("@#DHEBREW@ 1 TSH 5760"),
                               QStringLiteral("@#DFRENCH R@ 1 VEND 1"),
                               QStringLiteral("44B.C.")};

    quint64 checksum = 0;
    double start = RmBench::nowSeconds();
    for (int i = 0; i < count; ++i) {
        // A fresh date each pass keeps one text's result from carrying into the next; its
        // construction is therefore part of the parse time.
        CCmnDate date;
        date.ParseGedcomDate(texts.at(i % texts.size()));
        checksum += date.FirstDay();
    }
    const double parseSeconds = RmBench::nowSeconds() - start;

    CCmnDate date;
    date.SetGregorian(5, 3, 1900);
    const QString pattern = QStringLiteral("[[dd/]mm/]yyyy");
    start = RmBench::nowSeconds();
    // The second argument runs from 1 to 5: i = 4 gives 5 and i = 5 starts again at 1.
    for (int i = 0; i < count; ++i) {
        // Each calendar in turn, the Hebrew one being the costly conversion.
        checksum += uint(date.Format(pattern, 1 + i % 5).size());
    }
    const double formatSeconds = RmBench::nowSeconds() - start;

    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("dates"));
    result.insert(QStringLiteral("count"), count);
    result.insert(QStringLiteral("parsePerSecond"), parseSeconds > 0 ? count / parseSeconds : 0.0);
    result.insert(QStringLiteral("formatPerSecond"), formatSeconds > 0 ? count / formatSeconds : 0.0);
    // Written as text because a JSON number in Qt can be held as a double, exact only up to 2^53.
    result.insert(QStringLiteral("checksum"), QString::number(checksum));
    result.insert(QStringLiteral("peakRssKb"), RmBench::peakRssKb());
    RmBench::printJson(result);
    return 0;
}

} // namespace

RM_BENCH_COMMAND("dates", "dates [COUNT]: GEDCOM date parsing and display patterns per second", runDates);
