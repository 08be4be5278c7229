#pragma once
// The export commands of the File and Report menus: a text (CSV) file, a
// GEDCOM file, one web page (the report on display) or a whole web site,
// each written from a copy of the open document, never from the document
// itself. Not built yet: each command is a stand-in that does nothing
// ([[not built: ExportCSV]], [[not built: ExportGEDCOM]],
// [[not built: ExportWebPageOrSite]]).
class CCommandHost;

class CExportCommands
{
public:
    explicit CExportCommands(CCommandHost &host);
    CExportCommands(const CExportCommands &) = delete;
    CExportCommands &operator=(const CExportCommands &) = delete;

    void ExportCSV();
    void ExportGEDCOM();
    // onePage: the page on display as one self-contained page; else the
    // whole site from the home page.
    void ExportWebPageOrSite(bool onePage);

private:
    CCommandHost &m_host;
};
