// rootmere-bench export-gedcom FILE|:sample OUT [options] [key=value ...]:
// loads a GEDCOM file, copies and prepares the document as the GEDCOM export
// does and writes the prepared copy as a GEDCOM file through the program's
// own export path.
#include "bench/benchsupport.h"
#include "bench/exportsettings.h"

#include "export/exportprepare.h"
#include "export/gedexportfile.h"
#include "model/geddocument.h"

namespace {

using namespace RmBench;

// Sets up the GEDCOM export as an ExportCommand and hands it to RunExportCommand. Besides the
// key=value settings, this command has options of its own, which the option callback turns into
// format settings. The keep-all choice takes a longer way: the option callback only notes it in a
// local flag, and the adjust callback turns that flag into settings for the prepare and write
// callbacks to use.
const char kUsage[] = "usage: rootmere-bench export-gedcom FILE|:sample OUT [--codec NAME|PRESERVE] "
                      "[--line-ending LF|CR|CRLF|LOCALE|PRESERVE] [--bom|--no-bom] [--keep-all] [--tag ID,...] "
                      "[key=value ...]\n";

int runExportGedcom(const QStringList &args)
{
    // Shared by reference between the option and adjust callbacks, so both may be called only
    // while this function is running.
    bool keepAll = false;
    ExportCommand command;
    command.name = "export-gedcom";
    command.usage = kUsage;
    // There is no group for the format: codec, line ending and byte order mark come from the
    // option callback.
    command.groups = QStringList{QStringLiteral("exportindividuals"), QStringLiteral("exportgedcomfields")};
    command.countKey = "records";
    // Returns how many arguments it used up: 2 for an option with a value, 1 for a plain switch, 0
    // for one it does not know. A "--codec" that stands last has no value to take and also gives
    // 0.
    command.option = [&keepAll](const QStringList &options, int i, ExportSettings *settings) {
        const QString &arg = options.at(i);
        CExportGEDCOMFormat &format = settings->gedcomFormat;
        if ((arg == QLatin1String("--codec") || arg == QLatin1String("--line-ending")) && i + 1 < options.size()) {
            (arg == QLatin1String("--codec") ? format.codec : format.lineending) = options.at(i + 1);
            return 2;
        }
        if (arg == QLatin1String("--bom") || arg == QLatin1String("--no-bom")) {
            // Both switches set the same field, so the last one given wins.
            format.writebom = arg == QLatin1String("--bom");
            return 1;
        }
        if (arg == QLatin1String("--keep-all")) {
            keepAll = true;
            return 1;
        }
        return 0;
    };
    command.adjust = [&keepAll](ExportSettings *settings) {
        if (!keepAll)
            return;
        CExportGEDCOMFields &fields = settings->gedcomFields;
        // These fields reach both the preparation and the writer, while the two tag switches below
        // belong to the format and reach the writer alone.
        fields.includealldata = true;
        fields.includenotestructures = true;
        fields.includesourcecitations = true;
        fields.includemultimedialinks = true;
        fields.includeevents = CExportGEDCOMFields::EventsAll;
        settings->gedcomFormat.exportunexpectedtags = true;
        settings->gedcomFormat.exportnonstandardtags = true;
    };
    command.prepare = [](CGedDocument *copy, const ExportSettings &settings) {
        return PrepareGEDCOMExport(copy, settings.individuals, settings.gedcomFields);
    };
    command.write = [](const CGedDocument &copy, const QString &path, const ExportSettings &settings,
                       QString *outcome, int *records) {
        *records = copy.Records().size() + 1; // the header counts
        return ExportGedcom(nullptr, copy, path, settings.gedcomFields, settings.gedcomFormat, false, outcome);
    };
    return RunExportCommand(command, args);
}

} // namespace

RM_BENCH_COMMAND("export-gedcom",
                 "export-gedcom FILE|:sample OUT [--codec NAME|PRESERVE] [--line-ending LF|CR|CRLF|LOCALE|PRESERVE] "
                 "[--bom|--no-bom] [--keep-all] [--tag ID,...] [key=value ...]    load FILE, copy and prepare it "
                 "(keys of \"exportindividuals\" and \"exportgedcomfields\") and write the copy as GEDCOM to OUT",
                 runExportGedcom);
