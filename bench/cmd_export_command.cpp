// rootmere-bench export-command csv|gedcom|site|page FILE|:sample OUT
// [--runs N] [key=value ...]: the main window, offscreen, opens FILE
// (":sample" the compiled-in sample) and runs the real export command of
// its menu, the file or folder dialog answering OUT, the options dialog
// given the key=value settings and OK, every question Yes or OK (the offer
// to open the site No). "page" exports a report page: the file's first
// report, else a made-up report on the first individual's descendants.
// One JSON line per run: copy_seconds, prepare_seconds and write_seconds
// of the run's steps, seconds for the whole command, peak_rss_kb during the
// run (the process's peak when the kernel cannot reset it) and
// open_rss_kb, the resident size once the file was open. The window works
// on a settings store of its own in a temporary folder.
#include "bench/benchsupport.h"
#include "bench/exportsettings.h"

#include "app/exportcommands.h"
#include "app/mainwindow.h"
#include "app/mywebview.h"
#include "export/exportdialogs.h"
#include "model/geddocument.h"
#include "model/gedmodelhelpers.h"
#include "model/gedrec.h"
#include "pages/gedpageaddress.h"
#include "settings/report.h"
#include "ui/cmndialog.h"
#include "ui/cmnfiledialog.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmntabdialog.h"
#include "ui/cmntransfer.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QMessageBox>
#include <QWebView>

#include <cstdio>

namespace {

using namespace RmBench;

const char kUsage[] = "usage: rootmere-bench export-command csv|gedcom|site|page FILE|:sample OUT [--runs N] "
                      "[key=value ...]\n";

// A field of /proc/self/status in KiB; -1 when it cannot be read.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Lets the next run's peak be its own: the kernel's high-water mark goes
// back to the present size. False when it cannot.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The settings records into the dialog's widgets, as a user would choose them.
void chooseSettings(QDialog &dialog, const ExportSettings &settings)
{
    if (auto *csv = qobject_cast<CExportCSVDialog *>(&dialog)) {
        csv->m_individuals = settings.individuals;
        csv->m_fields = settings.csvFields;
        csv->m_format = settings.csvFormat;
    } else if (auto *gedcom = qobject_cast<CExportGEDCOMDialog *>(&dialog)) {
        gedcom->m_individuals = settings.individuals;
        gedcom->m_fields = settings.gedcomFields;
        gedcom->m_format = settings.gedcomFormat;
    } else if (auto *web = qobject_cast<CExportWebDialog *>(&dialog)) {
        web->m_individuals = settings.individuals;
        web->m_fields = settings.webFields;
        web->m_options = settings.webOptions;
    }
    if (auto *tabs = qobject_cast<CCmnTabDialog *>(&dialog)) {
        for (const auto &page : tabs->Pages()) {
            CCmnTransferContext context(CCmnTransferContext::Load, tabs, page.first);
            page.first->Transfer(context);
        }
    }
}

qint64 outputBytes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return info.exists() ? info.size() : 0;
    qint64 bytes = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

// Shows a report page: the first of the file's, else one made up.
bool showReport(CMainWindow &window)
{
    CGedDocument *document = window.Document();
    if (document->Settings().reports.isEmpty()) {
        QString person;
        for (const CGedRec *record : document->Records()) {
            if (record->Type() == GedRecType::Indi) {
                person = record->Xref();
                break;
            }
        }
        CReport report;
        report.type = CReport::Descendants;
        report.id = person;
        report.title = QStringLiteral("Descendants");
        report.autoTitle = false;
        document->SetReports({report});
    }
    window.ShowPage(QStringLiteral("REPORT") + EncodePageParams(MakePageParams(QStringLiteral("report"), QStringLiteral("0"))));
    return RmBench::WaitForLoad(window.WebView(), 600);
}

int runExportCommand(const QStringList &args)
{
    QStringList paths;
    QStringList keyValues;
    int runs = 1;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--runs") && i + 1 < args.size()) {
            runs = qMax(1, args.at(++i).toInt());
        } else if (arg.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "unknown option '%s'\n%s", qPrintable(arg), kUsage);
            return 2;
        } else if (arg.contains(QLatin1Char('=')) && paths.size() == 3) {
            keyValues.append(arg);
        } else {
            paths.append(arg);
        }
    }
    const QStringList kinds{QStringLiteral("csv"), QStringLiteral("gedcom"), QStringLiteral("site"),
                            QStringLiteral("page")};
    if (paths.size() != 3 || !kinds.contains(paths.at(0))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString kind = paths.at(0);
    const QString file = paths.at(1);
    const QString output = QFileInfo(paths.at(2)).absoluteFilePath();
    const bool web = kind == QLatin1String("site") || kind == QLatin1String("page");
    QStringList groups{QStringLiteral("exportindividuals")};
    if (kind == QLatin1String("csv"))
        groups << QStringLiteral("exportcsvfields") << QStringLiteral("exportcsvformat");
    else if (kind == QLatin1String("gedcom"))
        groups << QStringLiteral("exportgedcomfields");
    else
        groups << QStringLiteral("exportwebfields") << QStringLiteral("exportweboptions");
    ExportSettings settings;
    const QString unknown = LoadExportSettings(keyValues, groups, &settings);
    if (!unknown.isEmpty()) {
        std::fprintf(stderr, "unknown setting '%s'\n%s", qPrintable(unknown), kUsage);
        return 2;
    }

    QTemporaryDir settingsDir;
    if (!IsolateWindowRun(settingsDir))
        return 2;
    CmnSetMessageBoxAnswerer([](QMessageBox &box) {
        if (box.text().contains(QLatin1String("view it")))
            return box.button(QMessageBox::No);
        for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::Ok}) {
            if (box.button(button))
                return box.button(button);
        }
        // The size and missing-picture questions have buttons of their own:
        // their default is Yes.
        return static_cast<QAbstractButton *>(box.defaultButton());
    });
    CmnSetFileDialogChooser([output](const CmnFileDialogRequest &) { return output; });
    CmnSetDialogAnswerer([&settings](QDialog &dialog) {
        chooseSettings(dialog, settings);
        return int(QDialog::Accepted);
    });
    if (web)
        QDir().mkpath(output);

    CMainWindow window;
    RmBench::WaitForLoad(window.WebView(), 60);
    const bool sample = file == QLatin1String(":sample");
    const bool opened = sample ? (window.OpenSampleAction()->trigger(), window.Document() != nullptr)
                               : window.OpenFile(file, 0);
    bool ok = opened && RmBench::WaitForLoad(window.WebView(), 600);
    if (ok && kind == QLatin1String("page"))
        ok = showReport(window);
    const qint64 openRss = statusKb("VmRSS");

    int failures = ok ? 0 : 1;
    for (int run = 1; run <= runs; ++run) {
        QJsonObject result;
        result.insert(QStringLiteral("command"), QStringLiteral("export-command"));
        result.insert(QStringLiteral("kind"), kind);
        result.insert(QStringLiteral("file"), file);
        result.insert(QStringLiteral("output"), output);
        result.insert(QStringLiteral("run"), run);
        const bool ownPeak = resetPeak();
        double seconds = -1;
        CExportRunFigures figures;
        if (ok) {
            const double start = nowSeconds();
            QAction *action = kind == QLatin1String("csv")      ? window.ExportCsvAction()
                              : kind == QLatin1String("gedcom") ? window.ExportGedcomAction()
                              : kind == QLatin1String("site")   ? window.ExportWebSiteAction()
                                                                : window.ExportReportAction();
            action->trigger();
            seconds = nowSeconds() - start;
            figures = window.Exports().LastRun();
        }
        const bool written = ok && figures.written;
        failures += written ? 0 : 1;
        result.insert(QStringLiteral("ok"), written);
        result.insert(QStringLiteral("message"), ok ? figures.result : QStringLiteral("cannot open the file"));
        result.insert(QStringLiteral("bytes"), double(written ? outputBytes(output) : 0));
        result.insert(QStringLiteral("copy_seconds"), figures.copySeconds);
        result.insert(QStringLiteral("prepare_seconds"), figures.prepareSeconds);
        result.insert(QStringLiteral("write_seconds"), figures.writeSeconds);
        result.insert(QStringLiteral("seconds"), seconds);
        result.insert(QStringLiteral("peak_rss_kb"), double(ownPeak ? statusKb("VmHWM") : peakRssKb()));
        result.insert(QStringLiteral("open_rss_kb"), double(openRss));
        printJson(result);
    }
    CmnSetDialogAnswerer();
    CmnSetFileDialogChooser();
    CmnSetMessageBoxAnswerer();
    return failures == 0 ? 0 : 1;
}

} // namespace

RM_BENCH_COMMAND("export-command",
                 "export-command csv|gedcom|site|page FILE|:sample OUT [--runs N] [key=value ...]    the main "
                 "window opens FILE and runs its export command to OUT through the answerers; copy, prepare, "
                 "write and whole seconds, peak and open resident size per run",
                 runExportCommand);
