// rootmere-bench export-gedcom IN OUT [options]: loads a GEDCOM file, copies
// the document as an export does and writes the copy as a GEDCOM file through
// the program's own export path.
#include "bench/benchsupport.h"

#include "export/gedexportfile.h"
#include "model/geddocument.h"
#include "settings/exportgedcomsettings.h"

#include <QJsonObject>

#include <cstdio>
#include <memory>

namespace {

const char kUsage[] = "usage: rootmere-bench export-gedcom IN OUT [--codec NAME|PRESERVE] "
                      "[--line-ending LF|CR|CRLF|LOCALE|PRESERVE] [--bom|--no-bom] [--keep-all]\n";

int runExportGedcom(const QStringList &args)
{
    CExportGEDCOMFields fields;
    CExportGEDCOMFormat format;
    QStringList paths;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if ((arg == QLatin1String("--codec") || arg == QLatin1String("--line-ending")) && i + 1 < args.size()) {
            (arg == QLatin1String("--codec") ? format.codec : format.lineending) = args.at(++i);
        } else if (arg == QLatin1String("--bom") || arg == QLatin1String("--no-bom")) {
            format.writebom = arg == QLatin1String("--bom");
        } else if (arg == QLatin1String("--keep-all")) {
            fields.includealldata = true;
            fields.includenotestructures = true;
            fields.includesourcecitations = true;
            fields.includemultimedialinks = true;
            fields.includeevents = CExportGEDCOMFields::EventsAll;
            format.exportunexpectedtags = true;
            format.exportnonstandardtags = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "unknown option '%s'\n%s", qPrintable(arg), kUsage);
            return 2;
        } else {
            paths.append(arg);
        }
    }
    if (paths.size() != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("export-gedcom"));
    result.insert(QStringLiteral("file"), paths.at(0));
    result.insert(QStringLiteral("output"), paths.at(1));

    const double loadStart = RmBench::nowSeconds();
    CGedDocument document;
    QString message = document.Load(paths.at(0), 0, nullptr);
    result.insert(QStringLiteral("load_seconds"), RmBench::nowSeconds() - loadStart);
    double seconds = 0;
    if (message.isEmpty()) {
        const double start = RmBench::nowSeconds();
        // As the program does: the export works on a copy, deleted after.
        std::unique_ptr<CGedDocument> copy(document.Clone());
        QString outcome;
        message = ExportGedcom(nullptr, *copy, paths.at(1), fields, format, false, &outcome);
        copy.reset();
        seconds = RmBench::nowSeconds() - start;
        result.insert(QStringLiteral("ok"), message.isEmpty());
        if (message.isEmpty())
            message = outcome;
    } else {
        result.insert(QStringLiteral("ok"), false);
    }
    result.insert(QStringLiteral("message"), message);
    result.insert(QStringLiteral("seconds"), seconds);
    result.insert(QStringLiteral("records"), document.Records().size() + 1);
    result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
    RmBench::printJson(result);
    return result.value(QStringLiteral("ok")).toBool() ? 0 : 1;
}

} // namespace

RM_BENCH_COMMAND("export-gedcom",
                 "export-gedcom IN OUT [--codec NAME|PRESERVE] [--line-ending LF|CR|CRLF|LOCALE|PRESERVE] "
                 "[--bom|--no-bom] [--keep-all]    load IN, copy it and write the copy as GEDCOM to OUT",
                 runExportGedcom);
