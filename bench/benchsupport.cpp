/*
 * Common ground for the subcommands: a table they enter themselves in before main runs, one output
 * format, the clocks and memory figure they report, and the set-up and waiting that window runs
 * need.
 */
#include "bench/benchsupport.h"

#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnupdatecheck.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QMessageBox>
#include <QSettings>
#include <QJsonDocument>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

namespace RmBench {

std::map<std::string, CommandInfo> &commands()
{
    // Made on the first call, so a Command in another file can register whatever order the files'
    // static objects are built in.
    static std::map<std::string, CommandInfo> table;
    return table;
}

Command::Command(const char *name, const char *usage, CommandFn run)
{
    // A name registered twice keeps the later entry.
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

double threadCpuSeconds()
{
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0)
        return 0;
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double nowSeconds()
{
    // Starts at the first call, so only differences between two readings mean anything.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return double(clock.nsecsElapsed()) / 1e9;
}

bool IsolateWindowRun(const QTemporaryDir &settingsDir)
{
    if (!settingsDir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary settings folder\n");
        return false;
    }
    // Must come before the settings are first used: setPath does not move QSettings objects that
    // already exist.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settingsDir.path());
    CmnGetSystemSettings().SetNamedString(CmnUpdateInfoAddressKey(), QString());
    CmnSetMessageBoxAnswerer([](QMessageBox &box) { return box.button(QMessageBox::Ok); });
    return true;
}

bool WaitForLoad(QWebView *view, int seconds)
{
    QEventLoop loop;
    bool finished = false;
    // A failed load counts as finished too, as the flag is ignored. With loop as context, the
    // connection ends before the captured locals go.
    QObject::connect(view, &QWebView::loadFinished, &loop, [&](bool) {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return finished;
}

} // namespace RmBench
