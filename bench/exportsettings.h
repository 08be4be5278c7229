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
