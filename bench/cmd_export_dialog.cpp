// rootmere-bench export-dialog csv|gedcom|web|webpage [FILE|:sample]: builds
// an export dialog over the factory records, loads it and presses OK through
// the dialog answerer; prints how long each step took, how many character
// sets the dialog offers, and whether every record came back unchanged.
#include "bench/benchsupport.h"

#include "export/exportdialogs.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnwhatsthis.h"
#include "model/geddocument.h"
#include "ui/cmndialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

const char kUsage[] = "usage: rootmere-bench export-dialog csv|gedcom|web|webpage [FILE|:sample]\n";

struct Timings
{
    double build = 0;
    double load = 0;
    double store = 0;
    bool accepted = false;
};

// Exec with the answerer timing the load (until the dialog is shown) and the
// store pass of OK.
Timings runDialog(CCmnTabDialog &dialog, double built)
{
    Timings timings;
    timings.build = built;
    const double start = RmBench::nowSeconds();
    CmnSetDialogAnswerer([&](QDialog &shown) {
        timings.load = RmBench::nowSeconds() - start;
        const double storeStart = RmBench::nowSeconds();
        shown.accept();
        timings.store = RmBench::nowSeconds() - storeStart;
        return int(QDialog::Accepted);
    });
    timings.accepted = dialog.Exec() == QDialog::Accepted;
    CmnSetDialogAnswerer();
    return timings;
}

int codecRows(const QDialog &dialog)
{
    for (const char *key : {"Characterset", "Codec"}) {
        if (const auto *box = dialog.findChild<QComboBox *>(QLatin1String(key)))
            return box->count();
    }
    return 0;
}

int run(const QStringList &args)
{
    const QStringList forms{"csv", "gedcom", "web", "webpage"};
    if (args.isEmpty() || args.size() > 2 || !forms.contains(args.first())) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString form = args.first();
    const QString file = args.size() > 1 ? args.at(1) : QStringLiteral(":sample");

    CmnInitResources();
    CmnLoadWhatsThisTable();
    CGedDocument document;
    const QString path = file == QLatin1String(":sample") ? QStringLiteral(":/rtm/inbuiltsample/kestrel.ged") : file;
    const QString message = document.Load(path, 0, nullptr);
    if (!message.isEmpty()) {
        std::fprintf(stderr, "rootmere-bench export-dialog: %s\n", qPrintable(message));
        return 1;
    }

    // The program opens these dialogs over its main window, with fonts and
    // style already loaded: a first window does that here, untimed.
    {
        QDialog warmUp;
        auto *layout = new QVBoxLayout(&warmUp);
        layout->addWidget(new QLabel(QStringLiteral("Warm-up")));
        layout->addWidget(new QComboBox);
        warmUp.show();
        QCoreApplication::processEvents();
    }

    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("export-dialog"));
    result.insert(QStringLiteral("form"), form);
    result.insert(QStringLiteral("file"), file);

    Timings timings;
    bool unchanged = false;
    int rows = 0;
    const double start = RmBench::nowSeconds();
    if (form == QLatin1String("csv")) {
        // A file not named ".csv": the factory tab separator and no quoting
        // are that file type's own choice.
        CExportCSVDialog dialog(&document, false);
        timings = runDialog(dialog, RmBench::nowSeconds() - start);
        unchanged = dialog.m_individuals == CExportIndividuals() && dialog.m_fields == CExportCSVFields() &&
                    dialog.m_format == CExportCSVFormat();
        rows = codecRows(dialog);
    } else if (form == QLatin1String("gedcom")) {
        CExportGEDCOMDialog dialog(&document);
        timings = runDialog(dialog, RmBench::nowSeconds() - start);
        unchanged = dialog.m_individuals == CExportIndividuals() && dialog.m_fields == CExportGEDCOMFields() &&
                    dialog.m_format == CExportGEDCOMFormat();
        rows = codecRows(dialog);
    } else {
        CExportWebDialog dialog(form == QLatin1String("webpage"), &document);
        timings = runDialog(dialog, RmBench::nowSeconds() - start);
        unchanged = dialog.m_individuals == CExportIndividuals() && dialog.m_options == CExportWebOptions() &&
                    dialog.m_fields == CExportWebFields();
        rows = codecRows(dialog);
    }

    result.insert(QStringLiteral("build_seconds"), timings.build);
    result.insert(QStringLiteral("load_seconds"), timings.load);
    result.insert(QStringLiteral("store_seconds"), timings.store);
    result.insert(QStringLiteral("accepted"), timings.accepted);
    result.insert(QStringLiteral("codec_rows"), rows);
    result.insert(QStringLiteral("unchanged"), unchanged && timings.accepted);
    RmBench::printJson(result);
    return unchanged && timings.accepted ? 0 : 1;
}

} // namespace

RM_BENCH_COMMAND("export-dialog", "export-dialog csv|gedcom|web|webpage [FILE|:sample]", run);
