/*
 * Exports the open document as CSV, GEDCOM or web pages. Each command asks for a target, lets the
 * user edit the options, and asks again if tags exist but are not used as the limit. The matching
 * run method then passes a prepare step and a write step to RunExport(), which applies both to a
 * clone, so leaving out or changing records does not touch the open document. Both steps report by
 * text, where empty means success. The figures of the latest run stay in m_lastRun.
 */
#include "app/exportcommands.h"

#include "app/commandhost.h"
#include "app/programsettings.h"
#include "export/exportdialogs.h"
#include "export/exportprepare.h"
#include "export/gedexportfile.h"
#include "export/gedwebsiteui.h"
#include "export/gedwebsitewriter.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnclock.h"
#include "foundation/cmnfilehelpers.h"
#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
#include "model/gedrec.h"
#include "pages/gedpagedispatch.h"
#include "settings/report.h"
#include "ui/cmnfiledialog.h"
#include "ui/cmnfileprompts.h"
#include "ui/cmnmessagebox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>

#include <memory>
#include <optional>

namespace {

QString productName()
{
    return CmnGetAppDescriptor().productName;
}

// Asks for the file an export writes: the save dialog, the extension added
// when the name has none, then checked against the filter. Empty when the
// user cancelled or the extension was refused (the user has been told).
QString chooseExportFile(QWidget *parent, const QString &caption, const QString &filter,
                         const QString &defaultExtension)
{
    QString selectedFilter;
    QString path = CmnChooseSaveFileName(parent, caption, QString(), filter, &selectedFilter);
    if (path.isEmpty())
        return QString();
    // Whatever filter was selected: a bare name gets the first one's.
    if (CmnFileExtension(path).isEmpty())
        path += defaultExtension;
    // The check follows the added extension, so a bare "tree" is judged as "tree.txt" when that is
    // the default.
    if (!CmnCheckFileNameExtension(CmnFileExtension(path), filter, parent))
        return QString();
    return path;
}

// The record the page on display is about: the record of its "id", or the
// subject of the report it shows; null when it is about no one record.
const CGedRec *pageSubject(const CGedDocument &document, const CDisplayedPage &page)
{
    if (page.record)
        return page.record;
    if (page.pageId != QLatin1String("REPORT"))
        return nullptr;
    // The number comes from the page address and is checked against the list before use: with
    // three reports only 0 to 2 are looked up. Anything else ends as a null report and so as no
    // subject.
    const int number = ReportNumberParam(page.Param(QStringLiteral("report")));
    const CCmnStackEltList &reports = document.Settings().reports;
    const CReport *report = number >= 0 && number < reports.size() ? ReportOf(reports.at(number)) : nullptr;
    // These reports cover many individuals, so there is no single record whose absence would empty
    // the page.
    if (!report || report->type == CReport::AllIndividuals || report->type == CReport::AllTaggedIndividuals)
        return nullptr;
    return document.FindRecord(report->id, 0);
}

// Runs an options dialog over copies of the live records (with the
// tagged-only choice given, when it is), and on OK puts the dialog's records
// back into the live ones: the options stay as edited whatever follows.
template <class Dialog, class First, class Second>
bool editOptions(Dialog &dialog, CExportIndividuals &individuals, First &first, Second &second,
                 First Dialog::*dialogFirst, Second Dialog::*dialogSecond, std::optional<bool> taggedOnly)
{
    // The pointers to members let one template serve dialogs whose records differ in type and
    // name. The dialog works on copies, so a cancel leaves the live records as they were. Without
    // a tagged-only value the stored choice is kept.
    dialog.m_individuals = individuals;
    if (taggedOnly)
        dialog.m_individuals.includetaggedonly = *taggedOnly;
    dialog.*dialogFirst = first;
    dialog.*dialogSecond = second;
    if (dialog.Exec() != QDialog::Accepted)
        return false;
    individuals = dialog.m_individuals;
    first = dialog.*dialogFirst;
    second = dialog.*dialogSecond;
    return true;
}

// Seconds since the timer's last restart, restarting it.
double lap(QElapsedTimer &timer)
{
    // The division is done in floating point to keep fractions: 1500000000 nanoseconds give 1.5.
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    return seconds;
}

} // namespace

CExportCommands::CExportCommands(CCommandHost &host, CProgramSettings *settings)
    : m_host(host), m_settings(settings)
{
}

void CExportCommands::ExportCSV()
{
    CGedDocument *document = m_host.Document();
    if (!document)
        return;
    const QString caption = QStringLiteral("Export Text File (CSV)");
    const QString path = chooseExportFile(m_host.DialogParent(), caption,
                                          QStringLiteral("Text files (*.txt);;CSV files (*.csv)"),
                                          QStringLiteral(".txt"));
    if (path.isEmpty())
        return;
    // QDir::match() ignores case, so "TREE.CSV" counts as a CSV file too. The dialog is told,
    // because the type was settled by the file name before it opens.
    const bool csvFile = QDir::match(QStringLiteral("*.csv"), QFileInfo(path).fileName());
    CExportCSVDialog dialog(document, csvFile, m_host.DialogParent());
    // The tagged-only choice is preset from the document each time: on when there are tagged
    // records, off when there are none, whatever was stored from the last export.
    if (!editOptions(dialog, m_settings->exportIndividuals, m_settings->exportCsvFields, m_settings->exportCsvFormat,
                     &CExportCSVDialog::m_fields, &CExportCSVDialog::m_format, document->HasTaggedRecords()))
        return;
    // Declining here stops the export, but the options edited above have already been stored.
    if (!ConfirmExportWithTags(dialog.m_individuals.includetaggedonly, caption))
        return;
    RunExportCSV(path, dialog);
}

void CExportCommands::ExportGEDCOM()
{
    CGedDocument *document = m_host.Document();
    if (!document)
        return;
    const QString caption = QStringLiteral("Export GEDCOM");
    const QString path =
        chooseExportFile(m_host.DialogParent(), caption, QStringLiteral("GEDCOM files (*.ged)"), QStringLiteral(".ged"));
    if (path.isEmpty())
        return;
    CExportGEDCOMDialog dialog(document, m_host.DialogParent());
    if (!editOptions(dialog, m_settings->exportIndividuals, m_settings->exportGedcomFields,
                     m_settings->exportGedcomFormat, &CExportGEDCOMDialog::m_fields, &CExportGEDCOMDialog::m_format,
                     document->HasTaggedRecords()))
        return;
    if (!ConfirmExportWithTags(dialog.m_individuals.includetaggedonly, caption))
        return;
    RunExportGEDCOM(path, dialog);
}

void CExportCommands::ExportWebPageOrSite(bool onePage)
{
    CGedDocument *document = m_host.Document();
    if (!document)
        return;
    QWidget *parent = m_host.DialogParent();
    const QString caption = onePage ? QStringLiteral("Export Web Page") : QStringLiteral("Export Web Site");
    const QString folder = CmnChooseDirectory(parent, QStringLiteral("Select Export Directory"), QDir::homePath());
    if (folder.isEmpty())
        return;
    // Folder names are the user's own text: "a<b&c" must show as typed.
    const QDir dir(folder);
    // Has to come before the count below: a folder that does not exist lists no entries and would
    // pass for an empty one.
    if (!dir.exists()) {
        CmnShowMessage(QMessageBox::Warning, parent, productName(),
                       QStringLiteral("Directory '%1' does not exist").arg(CmnHtmlEscape(folder)));
        return;
    }
    // Hidden and system entries count as well, while "." and ".." do not, so 0 really means an
    // empty folder and the question is skipped.
    const int entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size();
    if (entries > 0) {
        const QString question =
            QStringLiteral("<p>The directory '%1' contains existing files/directories (%2).</p><p>Exporting the "
                           "GEDCOM as a web site to this directory will silently <b>OVERWRITE</b> any files of the "
                           "same name as any of the generated export files. Unless you are certain you know what you "
                           "are doing we recommend you create an empty directory and export to that instead.</p><p>Do "
                           "you wish to proceed anyway?</p>")
                .arg(CmnHtmlEscape(folder))
                .arg(entries);
        if (CmnAskYesNo(QMessageBox::Question, true, parent, caption, question) != QMessageBox::Yes)
            return;
    }
    // One page keeps the last tagged-only choice: its dialog does not offer it.
    CExportWebDialog dialog(onePage, document, parent);
    if (!editOptions(dialog, m_settings->exportIndividuals, m_settings->exportWebOptions, m_settings->exportWebFields,
                     &CExportWebDialog::m_options, &CExportWebDialog::m_fields,
                     onePage ? std::nullopt : std::optional<bool>(document->HasTaggedRecords())))
        return;
    // For a single page this judges the stored tagged-only choice, which the dialog did not offer.
    if (!ConfirmExportWithTags(dialog.m_individuals.includetaggedonly, caption))
        return;
    // A site is many pages by nature; the live record keeps the user's
    // choice for the next single page.
    if (!onePage)
        dialog.m_options.selfContained = false;
    RunExportWeb(folder, dialog, onePage);
}

// Asks only when the document has tagged records and the export is not limited to them; in the
// other cases it agrees without a question. A missing document also gives true, since RunExport()
// tests for it again.
bool CExportCommands::ConfirmExportWithTags(bool includeTaggedOnly, const QString &caption)
{
    const CGedDocument *document = m_host.Document();
    if (!document || !document->HasTaggedRecords() || includeTaggedOnly)
        return true;
    return CmnAskYesNo(QMessageBox::Question, true, m_host.DialogParent(), caption,
                       QStringLiteral("<p>You have tagged 1 or more records, yet you have not chosen to limit the "
                                      "export to the tagged records only.</p><p>Are you sure you want to proceed "
                                      "anyway?</p>"))
           == QMessageBox::Yes;
}

bool CExportCommands::ConfirmPossiblyLiving(const CGedDocument &copy)
{
    // The count is taken on the prepared copy. Individuals the options exclude or privatize have
    // been dealt with by then; counting before the prepare step would ask about them too.
    const int living = CountPossiblyLivingInFull(copy, CmnToday());
    if (living == 0)
        return true;
    CmnMessageBoxOptions options;
    options.rememberedAnswerId = RtmExportLivingPromptId;
    const QString question =
        QStringLiteral("<p>%1 of the individuals in this export may be living (no death or burial is recorded, and "
                       "they were born less than 110 years ago or their birth is unknown), and they are neither "
                       "excluded nor privatized.</p><p>Do you want to export them with all their details?</p>")
            .arg(living);
    return CmnAskOkCancel(QMessageBox::Question, true, m_host.DialogParent(), productName(), question, options)
           == QMessageBox::Ok;
}

// Runs one export on a clone: prepare it, ask about the living, write it. The write step is
// skipped when preparing returns an error. Being a template defined here, it can serve only the
// run methods below.
template <class Prepare, class Write>
void CExportCommands::RunExport(Prepare prepare, Write write)
{
    // Reset first, so a run that stops early does not show the figures of the one before.
    m_lastRun = CExportRunFigures();
    const CGedDocument *document = m_host.Document();
    if (!document)
        return;
    QString result;
    {
        // The scope ends with this block, so the clone is freed and the normal cursor is back
        // before the warning box appears.
        CCmnWaitCursorScope waitCursor;
        QElapsedTimer timer;
        timer.start();
        // Owned here, so every way out of the run deletes it.
        const std::unique_ptr<CGedDocument> copy(document->Clone());
        m_lastRun.copySeconds = lap(timer);
        result = prepare(copy.get());
        m_lastRun.prepareSeconds = lap(timer);
        if (result.isEmpty()) {
            // Declining is no error: no message follows and written stays unset, though the copy
            // and prepare times are kept.
            if (!ConfirmPossiblyLiving(*copy))
                return;
            // Restarted so that the time the user took to answer is not counted as writing time.
            timer.restart();
            result = write(copy.get());
            m_lastRun.writeSeconds = lap(timer);
            m_lastRun.written = result.isEmpty();
        }
    }
    m_lastRun.result = result;
    // Writers' texts name paths, which may hold "<" or "&".
    if (!result.isEmpty())
        CmnShowMessage(QMessageBox::Warning, m_host.DialogParent(), productName(), CmnHtmlEscape(result));
}

void CExportCommands::RunExportCSV(const QString &path, const CExportCSVDialog &dialog)
{
    // The lambdas capture by reference, which holds because RunExport() calls them before it
    // returns and keeps neither.
    RunExport([&](CGedDocument *copy) { return PrepareCSVExport(copy, dialog.m_individuals); },
              [&](CGedDocument *copy) {
                  // The leading "::" is needed: inside this class the plain name finds the member
                  // ExportCSV(), which takes no arguments.
                  return ::ExportCSV(m_host.DialogParent(), *copy, path, dialog.m_fields, dialog.m_format);
              });
}

void CExportCommands::RunExportGEDCOM(const QString &path, const CExportGEDCOMDialog &dialog)
{
    // The fields are used twice, first to prepare the copy and then by the writer.
    RunExport([&](CGedDocument *copy) { return PrepareGEDCOMExport(copy, dialog.m_individuals, dialog.m_fields); },
              [&](CGedDocument *copy) {
                  return ExportGedcom(m_host.DialogParent(), *copy, path, dialog.m_fields, dialog.m_format);
              });
}

void CExportCommands::RunExportWeb(const QString &folder, const CExportWebDialog &dialog, bool onePage)
{
    const CDisplayedPage page = m_host.DisplayedPage();
    // A single page starts from the one on display, a whole site from the index. With no page on
    // display there is nothing to export, so the method returns.
    const QString startPage = onePage ? page.pageString : QStringLiteral("index");
    if (startPage.isEmpty())
        return;
    const CGedRec *subject = onePage && m_host.Document() ? pageSubject(*m_host.Document(), page) : nullptr;
    // The id and title are taken from the open document beforehand, because the record may be gone
    // from the copy after preparing. The id then serves to find it there, as the copy has records
    // of its own.
    const QString subjectId = subject ? subject->Xref() : QString();
    const QString subjectTitle = subject ? subject->Title(0) : QString();
    RunExport(
        [&](CGedDocument *copy) {
            // The search for the subject must follow this call, which applies the options to the
            // copy. An empty subjectId, as for a whole site or a page about no one record, skips
            // the search.
            QString error = PrepareWebExport(copy, dialog.m_individuals, dialog.m_fields, dialog.m_options);
            // A page about someone the options leave out would be an error
            // page at best: say so instead of writing it.
            if (error.isEmpty() && !subjectId.isEmpty() && !copy->FindRecord(subjectId, 0))
                error = QStringLiteral("The page on display is about %1, whom the export options leave out; "
                                       "nothing was written.")
                            .arg(subjectTitle.isEmpty() ? subjectId : subjectTitle);
            return error;
        },
        [&](CGedDocument *copy) {
            CWindowWebExportUi ui(m_host.DialogParent());
            return ExportWebSite(copy, folder, dialog.m_options, startPage, ui);
        });
}
