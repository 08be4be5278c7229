#include "app/exportcommands.h"

#include "app/commandhost.h"

#include <QtGlobal>

CExportCommands::CExportCommands(CCommandHost &host) : m_host(host) {}

// [[not built: ExportCSV]]
void CExportCommands::ExportCSV() {}

// [[not built: ExportGEDCOM]]
void CExportCommands::ExportGEDCOM() {}

// [[not built: ExportWebPageOrSite]]
void CExportCommands::ExportWebPageOrSite(bool onePage)
{
    Q_UNUSED(onePage)
}
