/*
 * Keeps the document's report list in step with the per-file settings and carries out the commands
 * that add, delete, reorder and edit reports. The document holds the working list; each command
 * takes a copy, changes it, sets it back and then stores it, so a cancelled dialog leaves nothing
 * to undo. A report is addressed by its index in that list, which is also the number in its page
 * address. Reports without a subject in the file travel separately in m_hiddenReports, and both
 * storing and the limit on new reports take them into account.
 */
#include "app/reportcommands.h"

#include "app/commandhost.h"
#include "app/programsettings.h"
#include "app/reportpanel.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnsettingsaccessor.h"
#include "gedcom/gedvalues.h"
#include "model/geddocument.h"
#include "model/gedindirec.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagedispatch.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnstackpanel.h"

#include <QDialog>
#include <QSettings>

namespace {

// Loading reads this many slots and storing writes this many, padding with blank reports, so a
// deleted report leaves no old slot behind. Lowering the number would leave the later slots of
// existing files unread.
const int kReportSlotCount = 20;

} // namespace

// Only a reference is kept, so the host must outlive this object. The document is asked for anew
// in each method, because the host may have none.
CReportCommands::CReportCommands(CCommandHost &host) : m_host(host) {}

// ---- Storage ------------------------------------------------------------------------

void CReportCommands::SetReportsFileName(const QString &path)
{
    // The path has to be set before loading, since ReportsGroup derives the settings group from
    // it.
    m_reportsFileName = path;
    LoadReports();
    // Only a sample the user never changed a report of gets the eleven: once
    // stored, deleting them all keeps them deleted.
    CGedDocument *document = m_host.Document();
    if (path.isEmpty() && document && document->Settings().reports.isEmpty() && m_hiddenReports.isEmpty()) {
        // An empty list after loading can mean twenty blank slots as well as nothing stored, so
        // the group itself is examined for any entry.
        QSettings settings;
        settings.beginGroup(ReportsGroup());
        if (settings.childGroups().isEmpty() && settings.childKeys().isEmpty())
            CreateSampleReports();
    }
}

QString CReportCommands::ReportsGroup() const
{
    return CmnFileSettingsGroup(m_reportsFileName) + QStringLiteral("/reports");
}

bool CReportCommands::LdsSpecifics() const
{
    return m_host.ProgramSettings().miscSettings.enableLdsSpecifics;
}

QString CReportCommands::SubjectName(const QString &id) const
{
    const CGedDocument *document = m_host.Document();
    if (!document || id.isEmpty())
        return QString();
    // The cast relies on the lookup being restricted to individuals. A null result is a normal
    // case: the subject may have been removed since the report was made.
    const auto *person = static_cast<const CGedIndiRec *>(document->FindRecord(id, GedRecType::Indi));
    if (!person)
        return QString();
    const CMiscStyles &styles = document->Settings().miscStyles;
    return person->FullName(styles.forenameCaseConversion, styles.surnameCaseConversion);
}

void CReportCommands::LoadReports()
{
    CGedDocument *document = m_host.Document();
    if (!document)
        return;
    // Blank reports serve as defaults for all slots, and the working list starts from them so that
    // it already has an element for each slot to be read into.
    CCmnStackEltList defaults;
    for (int i = 0; i < kReportSlotCount; ++i) {
        CReportStackElt *element = NewReportElement(i, CReport());
        element->name.clear();
        defaults.Append(element);
    }
    CCmnStackEltList work(defaults);
    work.Serialize(CCmnSettingsAccessor(false).Child(ReportsGroup()), defaults);

    // Used slots close up into consecutive indexes. With titles in slots 0, 1 and 3 and the
    // subject of slot 1 missing, the document gets two reports at indexes 0 and 1, and one report
    // is hidden.
    QList<CReport> kept;
    // Rebuilt on each load; otherwise reloading would add the same hidden reports a second time.
    m_hiddenReports.clear();
    for (CReport report : ReportsOf(work)) {
        // An empty title marks an unused slot.
        if (report.title.isEmpty())
            continue;
        report.subjectName.clear();
        // A subject missing from the file (removed, or the file edited
        // elsewhere) hides the report; it is the user's work all the same.
        if (report.id.isEmpty() || document->FindRecord(report.id, GedRecType::Indi))
            kept.append(report);
        else
            m_hiddenReports.append(report);
    }
    document->SetReports(kept);
}

void CReportCommands::StoreReports()
{
    const CGedDocument *document = m_host.Document();
    if (!document)
        return;
    // The subjects are checked again here because an individual may have been deleted since the
    // list was loaded. The document's own list is not changed by this.
    QList<CReport> listed;
    QList<CReport> aside;
    for (const CReport &report : ReportsOf(document->Settings().reports)) {
        if (report.id.isEmpty() || document->FindRecord(report.id, GedRecType::Indi))
            listed.append(report);
        else
            aside.append(report);
    }
    const QList<CReport> reports = listed + aside + m_hiddenReports;

    // With three listed reports, one aside and two hidden, slots 0 to 5 are filled and slots 6 to
    // 19 are written blank.
    CCmnStackEltList list;
    for (int i = 0; i < kReportSlotCount; ++i)
        list.Append(NewReportElement(i, i < reports.size() ? reports.at(i) : CReport()));
    list.Serialize(CCmnSettingsAccessor(true).Child(ReportsGroup()), list);
}

void CReportCommands::CreateSampleReports()
{
    if (CGedDocument *document = m_host.Document())
        document->SetReports(SampleReports());
}

// ---- The page on display ---------------------------------------------------------------

int CReportCommands::DisplayedReportIndex() const
{
    const CGedDocument *document = m_host.Document();
    const CDisplayedPage page = m_host.DisplayedPage();
    if (!document || page.pageId != QLatin1String("REPORT"))
        return -1;
    // Read as the page reads it: no number is report 0, a number too large
    // for an int names no report.
    const int number = ReportNumberParam(page.Param(QStringLiteral("report")));
    // The page address may name a report that is no longer in the list. With five reports, number
    // 4 is accepted and number 5 gives -1.
    return number >= 0 && number < document->Settings().reports.size() ? number : -1;
}

void CReportCommands::ShowReport(int index)
{
    const CGedDocument *document = m_host.Document();
    if (!document || index < 0 || index >= document->Settings().reports.size())
        return;
    // The parameter name must match the one DisplayedReportIndex reads back.
    CmnHtmlAttributes params;
    SetPageParam(params, QStringLiteral("report"), QString::number(index));
    m_host.ShowPage(QStringLiteral("REPORT") + EncodePageParams(params));
}

// ---- Commands ------------------------------------------------------------------------

void CReportCommands::CreateReport()
{
    CGedDocument *document = m_host.Document();
    if (!document)
        return;
    // Taken before the new report is appended, so it is also the index that report will have.
    const int count = document->Settings().reports.size();
    // Reports kept aside for a missing subject hold slots of their own.
    if (count + m_hiddenReports.size() >= kReportSlotCount) {
        CmnShowMessage(QMessageBox::Warning, m_host.DialogParent(), CmnGetAppDescriptor().displayName,
                       tr("The maximum number of reports has been reached. To create a new report please make "
                          "space by deleting an existing report first."));
        return;
    }
    CReportDialog dialog(LdsSpecifics(), m_host.DialogParent());
    // The new report starts with the individual on display as its subject, or else with the
    // subject of the report on display. With neither, the id stays as the dialog's new report has
    // it.
    if (CGedIndiRec *person = m_host.DisplayedPage().individual) {
        dialog.m_report.id = person->Xref();
        dialog.m_report.subjectName = SubjectName(person->Xref());
    } else {
        const int displayed = DisplayedReportIndex();
        if (displayed >= 0) {
            dialog.m_report.id = ReportOf(document->Settings().reports.at(displayed))->id;
            dialog.m_report.subjectName = SubjectName(dialog.m_report.id);
        }
    }
    if (dialog.Exec() != QDialog::Accepted)
        return;
    QList<CReport> reports = ReportsOf(document->Settings().reports);
    reports.append(dialog.m_report);
    // The list must be set before ShowReport, which checks the index against the document and
    // would ignore the new one.
    document->SetReports(reports);
    ShowReport(count);
    StoreReports();
    m_host.UpdateRecordActions();
}

void CReportCommands::DeleteReport()
{
    const int displayed = DisplayedReportIndex();
    if (displayed < 0)
        return;
    CGedDocument *document = m_host.Document();
    QList<CReport> reports = ReportsOf(document->Settings().reports);
    // Later reports move down by one: after index 1 of four is removed, the former report 2
    // answers to number 1.
    reports.removeAt(displayed);
    document->SetReports(reports);
    m_host.RefreshCurrentPage(true);
    StoreReports();
    m_host.UpdateRecordActions();
}

void CReportCommands::OrganizeReports()
{
    CGedDocument *document = m_host.Document();
    if (!document || document->Settings().reports.isEmpty())
        return;
    CCmnStackDialog dialog(QStringLiteral("CReportsDialog.html"), nullptr);
    // The names are looked up on this copy because loaded reports carry none, and the type and
    // title texts are built from them.
    QList<CReport> reports = ReportsOf(document->Settings().reports);
    for (CReport &report : reports)
        report.subjectName = SubjectName(report.id);
    ReplaceReportList(&dialog.m_stack, reports);
    for (CCmnStackElt *element : dialog.m_stack.elements)
        static_cast<CReportStackElt *>(element)->ldsSpecifics = LdsSpecifics();
    dialog.m_stack.reorderable = true;
    if (dialog.Exec() != QDialog::Accepted)
        return;
    document->SetReports(ReportsOf(dialog.m_stack));
    // Shows the report last selected in the dialog under its new index. If the list came back
    // empty, ShowReport finds the index out of range and does nothing.
    ShowReport(dialog.m_stack.currentIndex);
    StoreReports();
    m_host.UpdateRecordActions();
}

void CReportCommands::ReportProperties()
{
    const int displayed = DisplayedReportIndex();
    if (displayed < 0)
        return;
    CGedDocument *document = m_host.Document();
    CReportDialog dialog(LdsSpecifics(), m_host.DialogParent());
    // The dialog edits its own copy, so cancelling leaves the document's report as it was.
    dialog.m_report = *ReportOf(document->Settings().reports.at(displayed));
    dialog.m_report.subjectName = SubjectName(dialog.m_report.id);
    if (dialog.Exec() != QDialog::Accepted)
        return;
    QList<CReport> reports = ReportsOf(document->Settings().reports);
    // The report keeps its index, so reloading the page on display is enough to show the change.
    reports[displayed] = dialog.m_report;
    document->SetReports(reports);
    m_host.ReloadPage();
    StoreReports();
    m_host.UpdateRecordActions();
}
