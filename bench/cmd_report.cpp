// rootmere-bench report FILE [key=value ...] [--html] [--out HTMLFILE]:
// one report page as the page reply builds it. The keys are those a saved
// report is stored under ("type=4", "id=I1", "ngens=20", "narrativekind=2",
// "includeschronology=true" ...); keys not given take a new report's
// defaults. Prints one JSON line with the number of listings, the page's
// size in bytes, the seconds the page took and the peak memory; --html
// writes the page after it, --out to a file. A FILE starting with ":/" is a
// compiled-in file.
#include "bench/benchsupport.h"

#include "foundation/cmnsettingsaccessor.h"
#include "model/geddocument.h"
#include "model/gedindirec.h"
#include "pages/gedpagedispatch.h"
#include "render/charts/gedreportpage.h"
#include "settings/report.h"

#include <QFile>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char kUsage[] = "usage: rootmere-bench report FILE [key=value ...] [--html] [--out HTMLFILE]\n";
const QLatin1String kSamplePath(":/rtm/inbuiltsample/kestrel.ged");

// The report the keys describe, read as a stored report is; "" or an error.
QString reportFromKeys(const QStringList &pairs, CReport *report)
{
    // The folder is declared before the stores that write into it, so it is destroyed after them
    // and its file goes with it on return.
    QTemporaryDir dir;
    if (!dir.isValid())
        return QStringLiteral("no temporary folder");
    const QString path = dir.filePath(QStringLiteral("report.ini"));
    const CReport defaults;
    QStringList known;
    {
        // A default report is stored first for two reasons: its keys become the list of accepted
        // names, and its values stay in the file for keys the caller leaves out.
        auto settings = std::make_shared<QSettings>(path, QSettings::IniFormat);
        CReport stored = defaults;
        stored.Serialize(CCmnSettingsAccessor(true, settings), defaults);
        settings->sync();
        known = settings->allKeys();
    }
    auto settings = std::make_shared<QSettings>(path, QSettings::IniFormat);
    for (const QString &pair : pairs) {
        // The first '=' splits the pair: "type=4" has it at 4, giving key "type" and value "4".
        // Without one, indexOf gives -1 and left(-1) returns the whole text, which the check below
        // refuses by name. A key given twice keeps its last value.
        const int equals = pair.indexOf(QLatin1Char('='));
        const QString key = pair.left(equals);
        if (equals <= 0 || !known.contains(key))
            return QStringLiteral("unknown report key '%1'; the keys are: %2").arg(key, known.join(QLatin1Char(' ')));
        settings->setValue(key, pair.mid(equals + 1));
    }
    settings->sync();
    *report = defaults;
    // With false the accessor reads where true stored, so the values typed as text go through the
    // report's own loading code.
    report->Serialize(CCmnSettingsAccessor(false, settings), defaults);
    return QString();
}

// Returns 2 for a bad command line or report key, 1 when the file fails to load or the output
// fails to write, and 0 otherwise.
int runReport(const QStringList &args)
{
    bool html = false;
    QString outPath;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--html")) {
            html = true;
        } else if (arg == QLatin1String("--out") && i + 1 < args.size()) {
            // Takes the next argument as the file name. A trailing --out with nothing after it
            // misses this branch and is refused below as an unknown option.
            outPath = args.at(++i);
        } else if (arg.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "unknown option '%s'\n%s", qPrintable(arg), kUsage);
            return 2;
        } else {
            positional.append(arg);
        }
    }
    if (positional.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The first positional argument is the file; whatever remains must be key=value pairs.
    const QString file = positional.takeFirst();

    CReport report;
    const QString keyError = reportFromKeys(positional, &report);
    if (!keyError.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(keyError));
        return 2;
    }
    // An id may be typed with its GEDCOM delimiters: "@I1@" has size 4, so mid(1, 2) leaves "I1".
    // The size check keeps "@@" from becoming an empty id.
    if (report.id.size() > 2 && report.id.startsWith(QLatin1Char('@')) && report.id.endsWith(QLatin1Char('@')))
        report.id = report.id.mid(1, report.id.size() - 2);

    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("report"));
    result.insert(QStringLiteral("file"), file);
    CGedDocument document;
    if (file == kSamplePath) {
        // Settings are copied, changed and put back before Load, so the sample mark is in place
        // while the file is read.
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
        return 1;
    }
    // The document's report list becomes this one report, which is why the page path below asks
    // for number 0.
    document.SetReports({report});

    const double start = RmBench::nowSeconds();
    QString page;
    // A path that is not accepted leaves the page empty, and the JSON line then shows 0 bytes.
    if (document.ParsePagePath(QStringLiteral("/REPORT_breport_0_")))
        page = HtmlStrictDocumentType() + document.RenderPage();
    const double seconds = RmBench::nowSeconds() - start;

    // This runs after the clock has stopped: the person list is built here again just for its
    // count, so it must not add to the page's time.
    auto *subject = static_cast<CGedIndiRec *>(document.FindRecord(report.id, GedRecType::Indi));
    const CGedReportPersonList list = BuildReportPersonList(&document, report, subject);
    // One UTF-8 copy serves the byte count, standard output and the file, so the three agree.
    const QByteArray bytes = page.toUtf8();
    result.insert(QStringLiteral("persons"), list.entries.size());
    result.insert(QStringLiteral("bytes"), double(bytes.size()));
    result.insert(QStringLiteral("seconds"), seconds);
    result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
    RmBench::printJson(result);

    if (html) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fputc('\n', stdout);
    }
    if (!outPath.isEmpty()) {
        QFile out(outPath);
        // The write is buffered, so the flush is needed for a late disk error to show here rather
        // than go unnoticed when the file closes. A short write also counts as failure. The JSON
        // line has already been printed by then.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()
            || !out.flush()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(outPath), qPrintable(out.errorString()));
            return 1;
        }
    }
    return 0;
}

} // namespace

RM_BENCH_COMMAND("report",
                 "report FILE [key=value ...] [--html] [--out HTMLFILE]  one report page from report settings keys",
                 runReport);
