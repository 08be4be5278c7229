// rootmere-bench export-csv FILE|:sample OUT [--tag ID,...] [key=value ...]:
// loads a GEDCOM file, copies and prepares the document as the CSV export
// does and writes the prepared copy's individuals as a CSV file.
#include "bench/benchsupport.h"
#include "bench/exportsettings.h"

#include "export/exportprepare.h"
#include "export/gedexportfile.h"
#include "model/geddocument.h"
#include "model/gedrec.h"

#include <QFileInfo>
#include <QJsonObject>

#include <cstdio>
#include <memory>

namespace {

using namespace RmBench;

const char kUsage[] = "usage: rootmere-bench export-csv FILE|:sample OUT [--tag ID,...] [key=value ...]\n"
                      "  keys of \"exportindividuals\", \"exportcsvfields\" and \"exportcsvformat\"; quote and "
                      "separator take a character, TAB, SPACE or NUL\n";

int runExportCsv(const QStringList &args)
{
    QStringList paths;
    QStringList tags;
    QStringList settings;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--tag") && i + 1 < args.size()) {
            tags += args.at(++i).split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (arg.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "unknown option '%s'\n%s", qPrintable(arg), kUsage);
            return 2;
        } else if (arg.contains(QLatin1Char('=')) && paths.size() == 2) {
            settings.append(arg);
        } else {
            paths.append(arg);
        }
    }
    if (paths.size() != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    ExportSettings records;
    const QString unknown = LoadExportSettings(settings,
                                               {QStringLiteral("exportindividuals"), QStringLiteral("exportcsvfields"),
                                                QStringLiteral("exportcsvformat")},
                                               &records);
    if (!unknown.isEmpty()) {
        std::fprintf(stderr, "unknown setting '%s'\n%s", qPrintable(unknown), kUsage);
        return 2;
    }

    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("export-csv"));
    result.insert(QStringLiteral("file"), paths.at(0));
    result.insert(QStringLiteral("output"), paths.at(1));

    const double loadStart = nowSeconds();
    CGedDocument document;
    QString message = LoadExportDocument(paths.at(0), tags, &document);
    result.insert(QStringLiteral("load_seconds"), nowSeconds() - loadStart);
    bool ok = false;
    double prepareSeconds = 0;
    double seconds = 0;
    int rows = 0;
    if (message.isEmpty()) {
        const double start = nowSeconds();
        std::unique_ptr<CGedDocument> copy(document.Clone());
        message = PrepareCSVExport(copy.get(), records.individuals);
        prepareSeconds = nowSeconds() - start;
        if (message.isEmpty()) {
            const double writeStart = nowSeconds();
            QString outcome;
            message = ExportCSV(nullptr, *copy, paths.at(1), records.csvFields, records.csvFormat, false, &outcome);
            seconds = nowSeconds() - writeStart;
            ok = message.isEmpty();
            if (ok) {
                message = outcome;
                for (const CGedRec *record : copy->Records())
                    rows += record->Type() == GedRecType::Indi ? 1 : 0;
            }
        }
    }
    result.insert(QStringLiteral("ok"), ok);
    result.insert(QStringLiteral("message"), message);
    result.insert(QStringLiteral("rows"), rows);
    result.insert(QStringLiteral("bytes"), ok ? double(QFileInfo(paths.at(1)).size()) : 0.0);
    result.insert(QStringLiteral("prepare_seconds"), prepareSeconds);
    result.insert(QStringLiteral("seconds"), seconds);
    result.insert(QStringLiteral("peak_rss_kb"), double(peakRssKb()));
    printJson(result);
    return ok ? 0 : 1;
}

} // namespace

RM_BENCH_COMMAND("export-csv",
                 "export-csv FILE|:sample OUT [--tag ID,...] [key=value ...]    load FILE, copy and prepare it "
                 "(keys of \"exportindividuals\") and write its individuals as CSV to OUT (keys of "
                 "\"exportcsvfields\" and \"exportcsvformat\")",
                 runExportCsv);
