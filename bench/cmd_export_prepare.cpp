// rootmere-bench export-prepare FILE|:sample [options] [key=value ...]:
// loads a GEDCOM file, copies it as an export does and prepares the copy for
// a CSV, GEDCOM or web export with the given export settings; prints what
// the preparation kept, removed and privatized, and how long it took.
#include "bench/benchsupport.h"
#include "bench/exportsettings.h"

#include "export/exportprepare.h"
#include "export/gedexportfile.h"
#include "foundation/cmnclock.h"
#include "model/geddocument.h"
#include "model/gedindirec.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <cstdio>
#include <memory>

namespace {

using namespace RmBench;

// Parses the arguments, loads the document, prepares a clone of it for the chosen export and
// reports the difference between the two as one JSON object. The loaded document is kept beside
// the clone because the counts before and the list of excluded individuals are taken from it.
// Functions that can fail return a message, and an empty one means success. The exit code is 2 for
// wrong arguments, 1 when loading, preparing or dumping fails, and 0 otherwise.
const char kUsage[] = "usage: rootmere-bench export-prepare FILE|:sample [--for csv|gedcom|web] [--tag ID,...] "
                      "[--ids] [--dump OUT] [key=value ...]\n";

// The position of a name is the bit number of its record type, so the order must follow the type
// values: FAM at 1 stands for type 2, INDI at 2 for type 4, SUBN at 8 for type 256. HEAD fills
// position 0, which countsByKind answers from the document's header instead.
const char *const kKinds[] = {"HEAD", "FAM", "INDI", "NOTE", "SOUR", "OBJE", "REPO", "SUBM", "SUBN"};

// Tallies the records by type in one pass, then reads the tally once for each name. A kind without
// records is still listed, with 0, so the objects before and after have the same keys.
QJsonObject countsByKind(const CGedDocument &document)
{
    QMap<int, int> counts;
    for (const CGedRec *record : document.Records())
        ++counts[record->Type()];
    QJsonObject result;
    // The bound must equal the number of names in kKinds.
    for (int bit = 0; bit < 9; ++bit)
        result.insert(QLatin1String(kKinds[bit]), bit == 0 ? (document.Header() ? 1 : 0) : counts.value(1 << bit));
    return result;
}

// Gives the keys of the individuals in record order, or only of those with the privatize flag set.
// The type check has to come before the cast, since only an individual's record has that flag.
QStringList individualIds(const CGedDocument &document, bool privatizedOnly)
{
    QStringList ids;
    for (const CGedRec *record : document.Records()) {
        if (record->Type() != GedRecType::Indi)
            continue;
        if (!privatizedOnly || static_cast<const CGedIndiRec *>(record)->privatize)
            ids.append(document.RecordKey(record));
    }
    return ids;
}

int runExportPrepare(const QStringList &args)
{
    QString file;
    QString kind = QStringLiteral("gedcom");
    QStringList tags;
    bool listIds = false;
    QString dumpPath;
    QStringList settings;
    // Options, settings and the file may come in any order. An option that needs a value but
    // stands last fails its hasValue test and ends up in the unknown option branch.
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--for") && hasValue) {
            kind = args.at(++i);
        } else if (arg == QLatin1String("--tag") && hasValue) {
            // Repeated --tag options add up, and empty parts are dropped: "I1,,I2" gives I1 and
            // I2.
            tags += args.at(++i).split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (arg == QLatin1String("--ids")) {
            listIds = true;
        } else if (arg == QLatin1String("--dump") && hasValue) {
            dumpPath = args.at(++i);
        } else if (arg.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "unknown option '%s'\n%s", qPrintable(arg), kUsage);
            return 2;
        } else if (arg.contains(QLatin1Char('='))) {
            // Tested before the file name, so an argument with "=" in it is taken as a setting
            // wherever it stands.
            settings.append(arg);
        } else if (file.isEmpty()) {
            file = arg;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (file.isEmpty() || !QStringList{"csv", "gedcom", "web"}.contains(kind)) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    // The same four groups are accepted whatever --for says; a web setting given for a CSV run is
    // read but has no effect on the preparation.
    ExportSettings records;
    const QString unknown = LoadExportSettings(settings,
                                               {QStringLiteral("exportindividuals"), QStringLiteral("exportgedcomfields"),
                                                QStringLiteral("exportwebfields"), QStringLiteral("exportweboptions")},
                                               &records);
    if (!unknown.isEmpty()) {
        std::fprintf(stderr, "unknown setting '%s'\n%s", qPrintable(unknown), kUsage);
        return 2;
    }
    const CExportIndividuals &individuals = records.individuals;

    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("export-prepare"));
    result.insert(QStringLiteral("file"), file);
    result.insert(QStringLiteral("for"), kind);

    CGedDocument document;
    QString message = LoadExportDocument(file, tags, &document);
    bool ok = message.isEmpty();
    // Stays 0, and the copy stays null, when loading fails; what reads the copy further down is
    // therefore guarded by ok.
    double seconds = 0;
    CExportPreparation outcome;
    std::unique_ptr<CGedDocument> copy;
    if (ok) {
        // The clock covers the clone and the preparation, but not the loading before or the
        // counting and dumping after.
        const double start = RmBench::nowSeconds();
        // Clone hands over a document that the caller must delete, which the unique_ptr does.
        copy.reset(document.Clone());
        if (kind == QLatin1String("csv"))
            message = PrepareCSVExport(copy.get(), individuals, &outcome);
        else if (kind == QLatin1String("gedcom"))
            message = PrepareGEDCOMExport(copy.get(), individuals, records.gedcomFields, &outcome);
        else
            message = PrepareWebExport(copy.get(), individuals, records.webFields, records.webOptions, &outcome);
        seconds = RmBench::nowSeconds() - start;
        ok = message.isEmpty();
    }
    result.insert(QStringLiteral("ok"), ok);
    result.insert(QStringLiteral("message"), message);
    result.insert(QStringLiteral("seconds"), seconds);
    result.insert(QStringLiteral("before"), countsByKind(document));
    if (ok) {
        result.insert(QStringLiteral("after"), countsByKind(*copy));
        result.insert(QStringLiteral("excluded"), outcome.excluded);
        result.insert(QStringLiteral("privatized"), outcome.privatized);
        result.insert(QStringLiteral("families_excluded"), outcome.familiesExcluded);
        result.insert(QStringLiteral("families_privatized"), outcome.familiesPrivatized);
        result.insert(QStringLiteral("records_pruned"), outcome.recordsPruned);
        result.insert(QStringLiteral("pruning_passes"), outcome.pruningPasses);
        result.insert(QStringLiteral("dangling_pointers"), CountDanglingPointers(*copy));
        result.insert(QStringLiteral("possibly_living_in_full"), CountPossiblyLivingInFull(*copy, CmnToday()));
        if (listIds) {
            QStringList excluded;
            // An individual counts as excluded when its key is in the loaded document but not in
            // the copy: with I1, I2, I3 loaded and I1, I3 kept, the list is I2. This relies on a
            // record having the same key in both.
            const QStringList keptIds = individualIds(*copy, false);
            for (const QString &id : individualIds(document, false)) {
                if (!keptIds.contains(id))
                    excluded.append(id);
            }
            result.insert(QStringLiteral("excluded_ids"), QJsonArray::fromStringList(excluded));
            result.insert(QStringLiteral("privatized_ids"), QJsonArray::fromStringList(individualIds(*copy, true)));
        }
        if (!dumpPath.isEmpty()) {
            // The dump has a format and fields of its own, asking for all data and all tags, so
            // the settings given on the command line shape it only through what the preparation
            // did to the copy.
            CExportGEDCOMFormat format;
            format.lineending = QStringLiteral("LF");
            format.exportunexpectedtags = true;
            format.exportnonstandardtags = true;
            CExportGEDCOMFields everything;
            everything.includealldata = true;
            const QString error = ExportGedcom(nullptr, *copy, dumpPath, everything, format, false);
            if (!error.isEmpty()) {
                // Replaces the value inserted earlier. The local ok stays true, which is why the
                // exit code is read back from the result.
                result.insert(QStringLiteral("ok"), false);
                result.insert(QStringLiteral("message"), error);
            }
        }
    }
    result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
    RmBench::printJson(result);
    return result.value(QStringLiteral("ok")).toBool() ? 0 : 1;
}

} // namespace

RM_BENCH_COMMAND("export-prepare",
                 "export-prepare FILE|:sample [--for csv|gedcom|web] [--tag ID,...] [--ids] [--dump OUT] "
                 "[key=value ...]    copy FILE and prepare the copy for an export with the given export settings "
                 "(keys of \"exportindividuals\", the data fields, showtaggedrecords)",
                 runExportPrepare);
