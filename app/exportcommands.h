#pragma once
// The export commands of the File and Report menus: a text (CSV) file, a
// GEDCOM file, one web page (the report on display) or a whole web site.
// Each asks where to write, lets the user edit copies of the live export
// options (taken back only on OK), then writes from a prepared copy of the
// open document: the document and the page on display never change, and a
// refused, cancelled or failed export leaves nothing behind.
#include <QString>

class CCommandHost;
class CExportCSVDialog;
class CExportGEDCOMDialog;
class CExportWebDialog;
class CGedDocument;
class CProgramSettings;

// The remembered-answer id of the question before an export writes people
// who may be living with all their details.
enum { RtmExportLivingPromptId = 120 };

// How long the last run's steps took, for the benchmark; -1 for a step the
// run did not reach.
struct CExportRunFigures
{
    double copySeconds = -1;
    double prepareSeconds = -1;
    double writeSeconds = -1;
    // The writer's or the preparation's error text; empty on success or
    // when the user stopped the run.
    QString result;
    bool written = false;
};

class CExportCommands
{
public:
    // The live settings belong to the host and outlive the command.
    CExportCommands(CCommandHost &host, CProgramSettings *settings);
    CExportCommands(const CExportCommands &) = delete;
    CExportCommands &operator=(const CExportCommands &) = delete;

    void ExportCSV();
    void ExportGEDCOM();
    // onePage: the page on display as one page; else the whole site from
    // the home page.
    void ExportWebPageOrSite(bool onePage);

    // Whether an export may go on: while records are tagged and the export
    // is not limited to them, the user is asked (Yes/No, default No).
    bool ConfirmExportWithTags(bool includeTaggedOnly, const QString &caption);

    // One export run on a copy of the open document, with the options of
    // the accepted dialog.
    void RunExportCSV(const QString &path, const CExportCSVDialog &dialog);
    void RunExportGEDCOM(const QString &path, const CExportGEDCOMDialog &dialog);
    // One page starts from the page on display, the site from the home
    // page.
    void RunExportWeb(const QString &folder, const CExportWebDialog &dialog, bool onePage);

    const CExportRunFigures &LastRun() const { return m_lastRun; }

private:
    // Copy, prepare, ask about the living, write, report, delete the copy.
    template <class Prepare, class Write>
    void RunExport(Prepare prepare, Write write);
    // The question of RtmExportLivingPromptId when the prepared copy shows
    // anyone who may be living in full: true to write.
    bool ConfirmPossiblyLiving(const CGedDocument &copy);

    CCommandHost &m_host;
    CProgramSettings *m_settings;
    CExportRunFigures m_lastRun;
};
