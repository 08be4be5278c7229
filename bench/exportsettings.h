#pragma once
// What the export subcommands share: the export settings records loaded from
// key=value arguments as the program loads them from its store, and the
// document they export, with its tags.
#include "settings/exportgedcomsettings.h"
#include "settings/exportsettings.h"
#include "settings/exportweboptions.h"

#include <QString>
#include <QStringList>

class CGedDocument;

namespace RmBench {

// Every export settings record, as an empty store loads them.
struct ExportSettings
{
    CExportIndividuals individuals;
    CExportGEDCOMFields gedcomFields;
    CExportGEDCOMFormat gedcomFormat; // not a settings group here: the options set it
    CExportWebFields webFields;
    CExportWebOptions webOptions;
    CExportCSVFields csvFields;
    CExportCSVFormat csvFormat;
};

// Loads the records of the named settings groups ("exportindividuals",
// "exportgedcomfields", "exportwebfields", "exportweboptions",
// "exportcsvfields", "exportcsvformat") from key=value texts: a key goes to
// every named group whose record knows it; missing keys keep the defaults.
// Returns the first key no named group knows, else "".
QString LoadExportSettings(const QStringList &keyValues, const QStringList &groups, ExportSettings *settings);

// Loads FILE, or the built-in sample for ":sample", and tags the ids.
// Returns the loader's error text, "" on success.
QString LoadExportDocument(const QString &file, const QStringList &tags, CGedDocument *document);

} // namespace RmBench

#include <functional>

class QJsonObject;

namespace RmBench {

// One run of an export subcommand: FILE|:sample OUT [--tag ID,...]
// [key=value ...] and the options option() takes (it returns how many
// arguments it used, 0 for none of its own); the settings of the groups are
// loaded, FILE is loaded, copied and prepared, the copy written to OUT, and
// one JSON line printed with ok, message, the count under countKey, bytes,
// load_seconds, prepare_seconds, seconds and peak_rss_kb.
struct ExportCommand
{
    const char *name;
    const char *usage;
    QStringList groups;
    const char *countKey;
    std::function<int(const QStringList &args, int i, ExportSettings *settings)> option;
    // Called once the settings are loaded, before the file is read.
    std::function<void(ExportSettings *settings)> adjust;
    std::function<QString(CGedDocument *copy, const ExportSettings &settings)> prepare;
    // Writes the copy; gives the outcome text and the count.
    std::function<QString(CGedDocument &copy, const QString &path, const ExportSettings &settings,
                          QString *outcome, int *count)>
        write;
    // Optional: adds its own figures to the JSON line once the copy is
    // written (or failed), replacing the default ones of the same key.
    std::function<void(bool ok, QJsonObject *result)> report;
};
int RunExportCommand(const ExportCommand &command, const QStringList &args);

} // namespace RmBench
