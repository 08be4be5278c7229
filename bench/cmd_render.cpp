// rootmere-bench render FILE PAGEPATH [--export] [--every-tab] [--repeat N]
// [--out HTMLFILE]:
// one page as the page reply builds it: the address path parsed into the
// page request, then the page (or the style sheet for /CSS) rendered and
// turned into the UTF-8 bytes the web view receives; the time is the whole
// reply's. The
// file is loaded once; the best of N renderings is reported, so with N = 1
// the figure includes building the whole-file caches on first use. A path
// starting with ":/" is a compiled-in file. --every-tab offers every record
// tab (the GEDCOM text ones too) and shows LDS data, as a user may choose.
// "cpu_seconds" is the processor time of that best rendering, steadier than
// "seconds" on a machine others keep busy.
#include "bench/benchsupport.h"

#include "model/geddocument.h"
#include "pages/gedpagedispatch.h"
#include "pages/gedpagereply.h"

#include <QFile>
#include <QJsonObject>

#include <cstdio>

namespace {

const char kUsage[] =
    "usage: rootmere-bench render FILE PAGEPATH [--export] [--every-tab] [--repeat N] [--out HTMLFILE]\n";
const QLatin1String kSamplePath(":/rtm/inbuiltsample/kestrel.ged");

int runRender(const QStringList &args)
{
    int repeat = 1;
    bool exportMode = false;
    bool everyTab = false;
    QString outPath;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--repeat") && i + 1 < args.size()) {
            bool ok = false;
            repeat = args.at(++i).toInt(&ok);
            if (!ok || repeat < 1) {
                std::fprintf(stderr, "--repeat needs a positive number\n");
                return 2;
            }
        } else if (arg == QLatin1String("--out") && i + 1 < args.size()) {
            outPath = args.at(++i);
        } else if (arg == QLatin1String("--export")) {
            exportMode = true;
        } else if (arg == QLatin1String("--every-tab")) {
            everyTab = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "unknown option '%s'\n%s", qPrintable(arg), kUsage);
            return 2;
        } else {
            positional.append(arg);
        }
    }
    if (positional.size() != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString &file = positional.at(0);
    const QString &path = positional.at(1);

    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("render"));
    result.insert(QStringLiteral("file"), file);
    result.insert(QStringLiteral("path"), path);

    // Default settings records are what a newly opened file gets.
    CGedDocument document;
    // The compiled-in sample gets the title the main window gives it.
    if (file == kSamplePath) {
        CGedDocumentSettings settings = document.Settings();
        settings.isBuiltInSample = true;
        document.SetSettings(std::move(settings));
        document.SetTitle(QStringLiteral("Sample"));
    }
    const double loadStart = RmBench::nowSeconds();
    const QString error = document.Load(file, 0, nullptr);
    result.insert(QStringLiteral("load_seconds"), RmBench::nowSeconds() - loadStart);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(error));
        result.insert(QStringLiteral("ok"), false);
        result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
        RmBench::printJson(result);
        return 1;
    }
    // The web export run's state: its default options and no inserts.
    const CGedWebExportState exportState;
    if (everyTab) {
        CGedDocumentSettings settings = document.Settings();
        settings.recordTabs.flags = 8191;
        settings.miscSettings.enableLdsSpecifics = true;
        document.SetSettings(std::move(settings));
    }

    bool answered = false;
    QByteArray bytes;
    double best = -1;
    double bestCpu = 0;
    for (int run = 0; run < repeat; ++run) {
        bytes.clear();
        const double start = RmBench::nowSeconds();
        const double startCpu = RmBench::threadCpuSeconds();
        bytes = PageReplyBytes(&document, path, &answered, exportMode ? &exportState : nullptr);
        const double seconds = RmBench::nowSeconds() - start;
        if (best < 0 || seconds < best) {
            best = seconds;
            bestCpu = RmBench::threadCpuSeconds() - startCpu;
        }
    }
    result.insert(QStringLiteral("ok"), answered);
    result.insert(QStringLiteral("bytes"), double(bytes.size()));
    result.insert(QStringLiteral("seconds"), best);
    result.insert(QStringLiteral("cpu_seconds"), bestCpu);
    result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
    RmBench::printJson(result);

    if (outPath.isEmpty()) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fputc('\n', stdout);
    } else {
        QFile out(outPath);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()
            || !out.flush()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(outPath), qPrintable(out.errorString()));
            return 1;
        }
    }
    return answered ? 0 : 1;
}

} // namespace

RM_BENCH_COMMAND("render",
                 "render FILE PAGEPATH [--export] [--every-tab] [--repeat N] [--out HTMLFILE]  one page as the page "
                 "reply builds it",
                 runRender);
