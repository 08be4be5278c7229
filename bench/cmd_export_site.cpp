// rootmere-bench export-site FILE|:sample OUTDIR [--start PAGESTRING]
// [--tag ID,...] [key=value ...]: loads a GEDCOM file, copies it as the
// export does and writes the copy as a web site, answering Yes to every
// question and No to opening the browser.
#include "bench/benchsupport.h"

#include "export/gedwebsitewriter.h"
#include "export/gedwebsiteui.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnsettingsaccessor.h"
#include "model/geddocument.h"
#include "settings/exportweboptions.h"

#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

const char kUsage[] = "usage: rootmere-bench export-site FILE|:sample OUTDIR [--start PAGESTRING] [--tag ID,...] "
                      "[key=value ...]\n";

int runExportSite(const QStringList &args)
{
    QStringList paths;
    QString start = QStringLiteral("index");
    QStringList tags;
    QStringList settings;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--start") && hasValue) {
            start = args.at(++i);
        } else if (arg == QLatin1String("--tag") && hasValue) {
            tags += args.at(++i).split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (arg.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "unknown option '%s'\n%s", qPrintable(arg), kUsage);
            return 2;
        } else if (arg.contains(QLatin1Char('='))) {
            settings.append(arg);
        } else {
            paths.append(arg);
        }
    }
    if (paths.size() != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The options load from a store holding the given keys, as the program
    // loads its own.
    QTemporaryDir storeDir;
    auto store = std::make_shared<QSettings>(storeDir.filePath(QStringLiteral("export.ini")), QSettings::IniFormat);
    for (const QString &setting : qAsConst(settings))
        store->setValue(QStringLiteral("exportweboptions/") + setting.section(QLatin1Char('='), 0, 0).trimmed(),
                        setting.section(QLatin1Char('='), 1));
    CExportWebOptions options;
    options.Serialize(CCmnSettingsAccessor(false, store).Child(QStringLiteral("exportweboptions")),
                      CExportWebOptions());

    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("export-site"));
    result.insert(QStringLiteral("file"), paths.at(0));
    result.insert(QStringLiteral("output"), paths.at(1));
    CmnInitResources();
    CGedDocument document;
    const QString path =
        paths.at(0) == QLatin1String(":sample") ? QStringLiteral(":/rtm/inbuiltsample/kestrel.ged") : paths.at(0);
    QString message = document.Load(path, 0, nullptr);
    for (const QString &id : qAsConst(tags))
        document.tagSet.insert(id, true);
    CWebSiteOutcome outcome;
    double prepareSeconds = 0;
    double seconds = 0;
    if (message.isEmpty()) {
        const double prepareStart = RmBench::nowSeconds();
        std::unique_ptr<CGedDocument> copy(document.Clone());
        prepareSeconds = RmBench::nowSeconds() - prepareStart;
        const double start2 = RmBench::nowSeconds();
        CScriptedWebExportUi ui;
        ui.missingAnswers = {CWebExportUi::MissingYesToAll};
        message = ExportWebSite(copy.get(), paths.at(1), options, start, ui, &outcome);
        seconds = RmBench::nowSeconds() - start2;
    }
    result.insert(QStringLiteral("ok"), message.isEmpty());
    result.insert(QStringLiteral("message"), message);
    result.insert(QStringLiteral("pages"), outcome.pages);
    result.insert(QStringLiteral("files"), outcome.files);
    result.insert(QStringLiteral("bytes"), double(outcome.bytes));
    result.insert(QStringLiteral("left_out_pictures"), outcome.leftOutPictures);
    result.insert(QStringLiteral("prepare_seconds"), prepareSeconds);
    result.insert(QStringLiteral("seconds"), seconds);
    result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
    RmBench::printJson(result);
    return message.isEmpty() ? 0 : 1;
}

} // namespace

RM_BENCH_COMMAND("export-site",
                 "export-site FILE|:sample OUTDIR [--start PAGESTRING] [--tag ID,...] [key=value ...]    copy FILE "
                 "and write the copy as a web site into OUTDIR, Yes to every question (keys of \"exportweboptions\")",
                 runExportSite);
