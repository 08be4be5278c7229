#pragma once
// The reports of the open file: their list in the document, their storage
// under the file's per-file settings group ("<group>/reports", always the 20
// slots "001" to "020"; the built-in sample's under the empty path's), the
// sample's own eleven, and the commands of the Report menu. The menu itself
// is the window's.
#include "settings/report.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class CCmnStackEltList;
class CCommandHost;

class CReportCommands
{
    Q_DECLARE_TR_FUNCTIONS(CReportCommands)

public:
    explicit CReportCommands(CCommandHost &host);
    CReportCommands(const CReportCommands &) = delete;
    CReportCommands &operator=(const CReportCommands &) = delete;

    // ---- Storage ---------------------------------------------------------------
    // Loads the file's reports; the sample gets its own eleven while nothing
    // is stored for it.
    void SetReportsFileName(const QString &path);
    const QString &ReportsFileName() const { return m_reportsFileName; }
    // The document's list from the per-file group, or into it. A stored
    // report whose subject the file lacks is kept aside, neither listed nor
    // shown, and written back after the listed ones, so it returns once the
    // file holds its subject again.
    void LoadReports();
    void StoreReports();
    // The sample's eleven reports as the document's list; nothing is stored.
    void CreateSampleReports();
    // Stored reports of the reports file that the open file has no subject
    // for; they count toward the 20.
    const QList<CReport> &HiddenReports() const { return m_hiddenReports; }

    // ---- The page on display -----------------------------------------------------
    // The index of the report on display; -1 for none.
    int DisplayedReportIndex() const;
    // Shows report i of the document's list; nothing for an index outside it.
    void ShowReport(int index);

    // ---- Commands ------------------------------------------------------------------
    // Each does nothing without a document (or without a report on display
    // where it needs one); a changed list is stored and shown.
    void CreateReport();
    void OrganizeReports();
    void DeleteReport();
    void ReportProperties();

private:
    // The settings group of the reports file's reports.
    QString ReportsGroup() const;
    // Whether the live settings have LDS features on; the report dialogs
    // follow it.
    bool LdsSpecifics() const;
    // The display name of the individual an id names; empty for none.
    QString SubjectName(const QString &id) const;

    CCommandHost &m_host;
    QString m_reportsFileName;
    QList<CReport> m_hiddenReports;
};
