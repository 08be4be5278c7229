#pragma once
// The output files of the CSV, GEDCOM and web-site exports: opened as save
// files, so whatever was at the path stays until the export commits.
#include <QString>

class CExportCSVFields;
class CExportCSVFormat;
class CExportGEDCOMFields;
class CExportGEDCOMFormat;
class CGedDocument;
struct CGedExportEncoding;
class QSaveFile;
class QWidget;

// Opens the save file on path for an export in the named codec and line
// ending, writing the byte-order mark when asked (a mark not written whole
// sets writeError). Gives back the encoding; returns an error text, empty
// when the file is open.
[[nodiscard]] QString OpenExportFile(const CGedDocument &document, const QString &path, const QString &codecName,
                                     bool writeBom, const QString &lineEndingName, CGedExportEncoding *encoding,
                                     bool *writeError, QSaveFile &file);
// Commits the file unless a write failed (then the file that was at the
// path, if any, stays as it was); on success optionally shows
// "%1 written to %2 (extra)" and gives that text in outcome. Returns an
// error text, empty on success.
[[nodiscard]] QString FinishExportFile(QWidget *parent, const QString &path, bool writeError, QSaveFile &file,
                                       bool showOutcome, const QString &extra, QString *outcome = nullptr);

// The GEDCOM export command: writes the document to path (committed only
// when the whole file was written) and reports "%1 written to %2 (%3
// records)" in a message box when showOutcome is set, that text also given
// in outcome. Returns "" on success, else the error text.
[[nodiscard]] QString ExportGedcom(QWidget *parent, const CGedDocument &document, const QString &path,
                                   const CExportGEDCOMFields &fields, const CExportGEDCOMFormat &format,
                                   bool showOutcome = true, QString *outcome = nullptr);

// The CSV export command: writes the rows of a prepared copy to path in the
// format's codec and line ending (committed only when the whole file was
// written) and reports "%1 written to %2 (%3 records)" as ExportGedcom does.
[[nodiscard]] QString ExportCSV(QWidget *parent, const CGedDocument &document, const QString &path,
                                const CExportCSVFields &fields, const CExportCSVFormat &format,
                                bool showOutcome = true, QString *outcome = nullptr);
