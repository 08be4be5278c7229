// rootmere-bench: runs the program's real code paths and prints figures as JSON lines.
#include "bench/benchsupport.h"

#include "app/rtmdescriptor.h"
#include "app/rtmmain.h"

#include <QApplication>

#include <cstdio>

static void printUsage(FILE *to)
{
    std::fprintf(to, "usage: rootmere-bench COMMAND [ARGS...]\n\ncommands:\n");
    if (RmBench::commands().empty())
        std::fprintf(to, "  (none yet)\n");
    for (const auto &entry : RmBench::commands())
        std::fprintf(to, "  %s\n", entry.second.usage.c_str());
}

int main(int argc, char *argv[])
{
    // Page and image code needs a GUI application, but never a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Started as the program starts, so every command sees its identity,
    // its date format and its compiled-in resources.
    CmnInitApplication(RtmAppDescriptor());
    RtmRegisterSettingsPanels();
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        printUsage(stdout);
        return args.isEmpty() ? 1 : 0;
    }
    const auto found = RmBench::commands().find(args.first().toStdString());
    if (found == RmBench::commands().end()) {
        std::fprintf(stderr, "rootmere-bench: unknown command '%s'\n\n", qPrintable(args.first()));
        printUsage(stderr);
        return 2;
    }
    args.removeFirst();
    return found->second.run(args);
}
