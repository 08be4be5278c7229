#pragma once
// The measuring harness: each subcommand lives in its own file and registers
// itself here; every run prints one JSON object per line on standard output.
#include <QJsonObject>
#include <QWebView>
#include <QTemporaryDir>
#include <QStringList>

#include <map>
#include <string>

namespace RmBench {

using CommandFn = int (*)(const QStringList &args);

struct Command {
    Command(const char *name, const char *usage, CommandFn run);
};

struct CommandInfo {
    std::string usage;
    CommandFn run;
};
// Every registered subcommand by name.
std::map<std::string, CommandInfo> &commands();

// Writes one compact JSON object and a newline to standard output, flushed at
// once so a crash later in the run does not swallow earlier figures.
void printJson(const QJsonObject &object);
// Peak resident set size of this process so far, in KiB.
qint64 peakRssKb();
// Seconds on a monotonic clock since an arbitrary start.
double nowSeconds();
// Processor seconds the calling thread has used: unlike the clock, it hardly
// moves with what other programs on a busy machine do.
double threadCpuSeconds();
// Sets a main window's run apart from the user's: a new settings store in a
// temporary folder (valid while `settingsDir` lives), the update check off,
// message boxes answered with OK. False, with a message, when the folder
// could not be made.
bool IsolateWindowRun(const QTemporaryDir &settingsDir);

// Runs the event loop until the view's next load finishes or the seconds
// pass; true when a load finished.
bool WaitForLoad(QWebView *view, int seconds);

} // namespace RmBench

#define RM_BENCH_CONCAT2(a, b) a##b
#define RM_BENCH_CONCAT(a, b) RM_BENCH_CONCAT2(a, b)
#define RM_BENCH_COMMAND(name, usage, fn)                                      \
    static RmBench::Command RM_BENCH_CONCAT(rmBenchCommand_, __LINE__)(name, usage, fn)
