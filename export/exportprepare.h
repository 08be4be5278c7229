#pragma once
// Preparation of the document copy an export writes: which individuals stay,
// which are privatized, which kinds of data are dropped, and the removal of
// records nothing refers to any more. Only a copy made for the export is
// ever changed (CGedDocument::Clone).
#include <QDate>
#include <QString>

class CExportGEDCOMFields;
class CExportIndividuals;
class CExportWebFields;
class CExportWebOptions;
class CGedDocument;
struct CExportDataFields;

// What a preparation did, for measuring and for the export's own report.
struct CExportPreparation
{
    int excluded = 0;            // individuals removed
    int privatized = 0;          // individuals kept with only a made-up name
    int familiesExcluded = 0;
    int familiesPrivatized = 0;
    int recordsPruned = 0;       // NOTE, OBJE, SOUR and REPO records no one links to
    int pruningPasses = 0;
};

// The three entry points: the individuals filter, the data choice (GEDCOM
// and web only), then the pruning; the web export also empties the copy's
// tag set when tag marks are not to show. A cut-off date that is on but
// missing or unreadable stops the preparation before anything changes: the
// result names the option, and nothing may be written. Else "".
[[nodiscard]] QString PrepareCSVExport(CGedDocument *copy, const CExportIndividuals &individuals,
                                       CExportPreparation *outcome = nullptr);
[[nodiscard]] QString PrepareGEDCOMExport(CGedDocument *copy, const CExportIndividuals &individuals,
                                          const CExportGEDCOMFields &fields, CExportPreparation *outcome = nullptr);
[[nodiscard]] QString PrepareWebExport(CGedDocument *copy, const CExportIndividuals &individuals,
                                       const CExportWebFields &fields, const CExportWebOptions &options,
                                       CExportPreparation *outcome = nullptr);

// The error text for a cut-off option that is on without a usable date,
// else "".
[[nodiscard]] QString CheckIndividualsFilter(const CExportIndividuals &individuals);

// Excludes (removes) and privatizes individuals and families as the record
// asks; the cut-off dates must have passed CheckIndividualsFilter.
void ApplyIndividualsFilter(CGedDocument *copy, const CExportIndividuals &individuals,
                            CExportPreparation *outcome = nullptr);
// Drops notes, citations, multimedia links and events as the data choice
// asks, with the NOTE, SOUR and REPO, and OBJE records that go with them.
void ApplyExportFieldOptions(CGedDocument *copy, const CExportDataFields &fields);
// Removes every NOTE, OBJE, SOUR and REPO record that no individual,
// family, header, submitter or submission reaches, directly or through
// other kept records, and every link to a removed record.
void PruneForExport(CGedDocument *copy, CExportPreparation *outcome = nullptr);

// The individuals of a prepared copy who may be living and are shown with
// all their details: not privatized, with no DEAT, BURI or CREM event
// (dated or not), and born (or, without a birth date, estimated born) less
// than 110 years before today, or with neither date.
int CountPossiblyLivingInFull(const CGedDocument &copy, const QDate &today);

// The pointers of the document's written lines (every line, custom tags
// included) that name no record of the document.
int CountDanglingPointers(const CGedDocument &document);
