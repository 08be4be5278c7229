#include "bench/benchsupport.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <sys/resource.h>

#include <cstdio>

namespace RmBench {

std::map<std::string, CommandInfo> &commands()
{
    static std::map<std::string, CommandInfo> table;
    return table;
}

Command::Command(const char *name, const char *usage, CommandFn run)
{
    commands()[name] = CommandInfo{usage, run};
}

void printJson(const QJsonObject &object)
{
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact);
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

qint64 peakRssKb()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss); // Linux reports KiB
}

double nowSeconds()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return double(clock.nsecsElapsed()) / 1e9;
}

} // namespace RmBench
