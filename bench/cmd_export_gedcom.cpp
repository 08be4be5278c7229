// rootmere-bench export-gedcom FILE|:sample OUT [options] [key=value ...]:
// loads a GEDCOM file, copies and prepares the document as the GEDCOM export
// does and writes the prepared copy as a GEDCOM file through the program's
// own export path.
#include "bench/benchsupport.h"
#include "bench/exportsettings.h"

#include "export/exportprepare.h"
#include "export/gedexportfile.h"
#include "model/geddocument.h"

#include <QFileInfo>
#include <QJsonObject>

#include <cstdio>
#include <memory>

namespace {

using namespace RmBench;

const char kUsage[] = "usage: rootmere-bench export-gedcom FILE|:sample OUT [--codec NAME|PRESERVE] "
                      "[--line-ending LF|CR|CRLF|LOCALE|PRESERVE] [--bom|--no-bom] [--keep-all] [--tag ID,...] "
                      "[key=value ...]\n";

int runExportGedcom(const QStringList &args)
{
    CExportGEDCOMFormat format;
    bool keepAll = false;
    QStringList paths;
    QStringList tags;
    QStringList settings;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if ((arg == QLatin1String("--codec") || arg == QLatin1String("--line-ending")) && i + 1 < args.size()) {
            (arg == QLatin1String("--codec") ? format.codec : format.lineending) = args.at(++i);
        } else if (arg == QLatin1String("--bom") || arg == QLatin1String("--no-bom")) {
            format.writebom = arg == QLatin1String("--bom");
        } else if (arg == QLatin1String("--keep-all")) {
            keepAll = true;
        } else if (arg == QLatin1String("--tag") && i + 1 < args.size()) {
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
    const QString unknown = LoadExportSettings(
        settings, {QStringLiteral("exportindividuals"), QStringLiteral("exportgedcomfields")}, &records);
    if (!unknown.isEmpty()) {
        std::fprintf(stderr, "unknown setting '%s'\n%s", qPrintable(unknown), kUsage);
        return 2;
    }
    CExportGEDCOMFields &fields = records.gedcomFields;
    if (keepAll) {
        fields.includealldata = true;
        fields.includenotestructures = true;
        fields.includesourcecitations = true;
        fields.includemultimedialinks = true;
        fields.includeevents = CExportGEDCOMFields::EventsAll;
        format.exportunexpectedtags = true;
        format.exportnonstandardtags = true;
    }

    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("export-gedcom"));
    result.insert(QStringLiteral("file"), paths.at(0));
    result.insert(QStringLiteral("output"), paths.at(1));

    const double loadStart = nowSeconds();
    CGedDocument document;
    QString message = LoadExportDocument(paths.at(0), tags, &document);
    result.insert(QStringLiteral("load_seconds"), nowSeconds() - loadStart);
    bool ok = false;
    double prepareSeconds = 0;
    double seconds = 0;
    int written = 0;
    if (message.isEmpty()) {
        // As the program does: the export works on a prepared copy, deleted after.
        const double start = nowSeconds();
        std::unique_ptr<CGedDocument> copy(document.Clone());
        message = PrepareGEDCOMExport(copy.get(), records.individuals, fields);
        prepareSeconds = nowSeconds() - start;
        if (message.isEmpty()) {
            const double writeStart = nowSeconds();
            QString outcome;
            message = ExportGedcom(nullptr, *copy, paths.at(1), fields, format, false, &outcome);
            ok = message.isEmpty();
            if (ok) {
                message = outcome;
                written = copy->Records().size() + 1; // the header counts
            }
            copy.reset();
            seconds = nowSeconds() - writeStart;
        }
    }
    result.insert(QStringLiteral("ok"), ok);
    result.insert(QStringLiteral("message"), message);
    result.insert(QStringLiteral("records"), written);
    result.insert(QStringLiteral("bytes"), ok ? double(QFileInfo(paths.at(1)).size()) : 0.0);
    result.insert(QStringLiteral("prepare_seconds"), prepareSeconds);
    result.insert(QStringLiteral("seconds"), seconds);
    result.insert(QStringLiteral("peak_rss_kb"), double(peakRssKb()));
    printJson(result);
    return ok ? 0 : 1;
}

} // namespace

RM_BENCH_COMMAND("export-gedcom",
                 "export-gedcom FILE|:sample OUT [--codec NAME|PRESERVE] [--line-ending LF|CR|CRLF|LOCALE|PRESERVE] "
                 "[--bom|--no-bom] [--keep-all] [--tag ID,...] [key=value ...]    load FILE, copy and prepare it "
                 "(keys of \"exportindividuals\" and \"exportgedcomfields\") and write the copy as GEDCOM to OUT",
                 runExportGedcom);
