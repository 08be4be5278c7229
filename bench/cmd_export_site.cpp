// rootmere-bench export-site FILE|:sample OUTDIR [--start PAGESTRING]
// [--tag ID,...] [key=value ...]: loads a GEDCOM file, copies and prepares
// it as the web export does and writes the copy as a web site, answering
// Yes to every question and No to opening the browser.
#include "bench/benchsupport.h"
#include "bench/exportsettings.h"

#include "export/exportprepare.h"
#include "export/gedwebsitewriter.h"
#include "export/gedwebsiteui.h"
#include "model/geddocument.h"

#include <QJsonObject>

namespace {

using namespace RmBench;

// Fills an ExportCommand with four hooks and leaves the running to RunExportCommand. The option
// hook stores the start page that the write hook passes on, and the write hook fills the outcome
// that the report hook reads. Both values are locals of runExportSite, shared by reference, so the
// options must be taken before writing and the report made after it.
const char kUsage[] = "usage: rootmere-bench export-site FILE|:sample OUTDIR [--start PAGESTRING] [--tag ID,...] "
                      "[key=value ...]\n"
                      "  keys of \"exportindividuals\", \"exportwebfields\" and \"exportweboptions\"\n";

int runExportSite(const QStringList &args)
{
    QString start = QStringLiteral("index");
    CWebSiteOutcome outcome;
    ExportCommand command;
    command.name = "export-site";
    command.usage = kUsage;
    command.groups = QStringList{QStringLiteral("exportindividuals"), QStringLiteral("exportwebfields"),
                                 QStringLiteral("exportweboptions")};
    command.countKey = "pages";
    // Returns how many arguments were taken: 2 for --start and its value, 0 for anything else,
    // including a --start with nothing after it, which leaves the page at "index".
    command.option = [&start](const QStringList &options, int i, ExportSettings *) {
        if (options.at(i) == QLatin1String("--start") && i + 1 < options.size()) {
            start = options.at(i + 1);
            return 2;
        }
        return 0;
    };
    command.prepare = [](CGedDocument *copy, const ExportSettings &settings) {
        return PrepareWebExport(copy, settings.individuals, settings.webFields, settings.webOptions);
    };
    command.write = [&start, &outcome](CGedDocument &copy, const QString &folder, const ExportSettings &settings,
                                       QString *, int *pages) {
        CScriptedWebExportUi ui;
        ui.missingAnswers = {CWebExportUi::MissingYesToAll};
        // The outcome is filled through the pointer, apart from the message returned, because the
        // report hook needs its counts later.
        const QString message = ExportWebSite(&copy, folder, settings.webOptions, start, ui, &outcome);
        *pages = outcome.pages;
        return message;
    };
    command.report = [&outcome](bool ok, QJsonObject *result) {
        // After a failure the file and byte counts read 0, while the left-out pictures are still
        // told.
        result->insert(QStringLiteral("files"), ok ? outcome.files : 0);
        result->insert(QStringLiteral("bytes"), ok ? double(outcome.bytes) : 0.0);
        result->insert(QStringLiteral("left_out_pictures"), outcome.leftOutPictures);
    };
    // The hooks hold references to start and outcome, so the command must not be kept or run after
    // this function returns.
    return RunExportCommand(command, args);
}

} // namespace

RM_BENCH_COMMAND("export-site",
                 "export-site FILE|:sample OUTDIR [--start PAGESTRING] [--tag ID,...] [key=value ...]    load FILE, "
                 "copy and prepare it (keys of \"exportindividuals\", \"exportwebfields\" and \"exportweboptions\") "
                 "and write the copy as a web site into OUTDIR, Yes to every question",
                 runExportSite);
