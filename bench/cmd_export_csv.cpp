// rootmere-bench export-csv FILE|:sample OUT [--tag ID,...] [key=value ...]:
// loads a GEDCOM file, copies and prepares the document as the CSV export
// does and writes the prepared copy's individuals as a CSV file.
#include "bench/benchsupport.h"
#include "bench/exportsettings.h"

#include "export/exportprepare.h"
#include "export/gedexportfile.h"
#include "model/geddocument.h"
#include "model/gedrec.h"

namespace {

using namespace RmBench;

// Describes the CSV export as a set of callbacks and setting groups in an ExportCommand and leaves
// the run itself to RunExportCommand, whose result becomes the exit code. The prepare callback
// changes the copy by the individuals settings; the write callback then counts and writes that
// same copy, so individuals dropped in preparation are neither counted nor written.
const char kUsage[] = "usage: rootmere-bench export-csv FILE|:sample OUT [--tag ID,...] [key=value ...]\n"
                      "  keys of \"exportindividuals\", \"exportcsvfields\" and \"exportcsvformat\"; quote and "
                      "separator take a character, TAB, SPACE or NUL\n";

int runExportCsv(const QStringList &args)
{
    ExportCommand command;
    command.name = "export-csv";
    command.usage = kUsage;
    // The callbacks read one record for each group: individuals in prepare, csvFields and
    // csvFormat in write.
    command.groups = QStringList{QStringLiteral("exportindividuals"), QStringLiteral("exportcsvfields"),
                      QStringLiteral("exportcsvformat")};
    command.countKey = "rows";
    command.prepare = [](CGedDocument *copy, const ExportSettings &settings) {
        return PrepareCSVExport(copy, settings.individuals);
    };
    command.write = [](const CGedDocument &copy, const QString &path, const ExportSettings &settings,
                       QString *outcome, int *rows) {
        // Adds to the caller's number, so it has to start at zero. The count comes from the
        // records and not from the written file: it is set even when the write fails, and a
        // heading line would not be in it.
        for (const CGedRec *record : copy.Records())
            *rows += record->Type() == GedRecType::Indi ? 1 : 0;
        return ExportCSV(nullptr, copy, path, settings.csvFields, settings.csvFormat, false, outcome);
    };
    return RunExportCommand(command, args);
}

} // namespace

RM_BENCH_COMMAND("export-csv",
                 "export-csv FILE|:sample OUT [--tag ID,...] [key=value ...]    load FILE, copy and prepare it "
                 "(keys of \"exportindividuals\") and write its individuals as CSV to OUT (keys of "
                 "\"exportcsvfields\" and \"exportcsvformat\")",
                 runExportCsv);
