#include "app/preferencescommand.h"

#include "app/commandhost.h"
#include "app/programsettings.h"
#include "prefs/preferencesdialog.h"

namespace {

// Every record the dialog edits beside the home-page lists, live and copy
// side by side: one list for both directions.
template <class Settings, class Dialog, class Each>
void forEachRecord(Settings &live, Dialog &dialog, Each each)
{
    each(live.globalRecordTabs, dialog.m_recordTabs);
    each(live.miscSettings, dialog.m_miscSettings);
    each(live.miscStyles, dialog.m_miscStyles);
    each(live.noteStructureStyles, dialog.m_noteStyles);
    each(live.multimediaLinkStyles, dialog.m_multimediaStyles);
    each(live.sourceCitationStyles, dialog.m_citationStyles);
    each(live.colorScheme, dialog.m_colorScheme);
    each(live.miscColors, dialog.m_miscColors);
    each(live.familyChartSettings, dialog.m_familyChartSettings);
    each(live.descChartSettings, dialog.m_descChartSettings);
    each(live.pedChartSettings, dialog.m_pedChartSettings);
    each(live.indiChronSettings, dialog.m_indiChronSettings);
    each(live.famChronSettings, dialog.m_famChronSettings);
}

} // namespace

CPreferencesCommand::CPreferencesCommand(CCommandHost &host, CProgramSettings *settings)
    : m_host(host), m_settings(settings)
{
}

void CPreferencesCommand::Run()
{
    CPreferencesDialog dialog(m_host.DialogParent());
    FillDialog(dialog);
    if (dialog.Run() != 1)
        return;
    TakeBack(dialog);
}

void CPreferencesCommand::FillDialog(CPreferencesDialog &dialog) const
{
    dialog.m_mainMenuItems.DeleteAll();
    dialog.m_mainMenuItems.CopyFrom(m_settings->mainMenuItems);
    dialog.m_defaultMainMenuItems.DeleteAll();
    dialog.m_defaultMainMenuItems.CopyFrom(m_settings->defaultMainMenuItems);
    forEachRecord(*m_settings, dialog, [](const auto &live, auto &copy) { copy = live; });
    dialog.m_cmnSystemSettings = CmnGetSystemSettings();
    dialog.m_systemSettings = *GetSystemSettings();
}

void CPreferencesCommand::TakeBack(const CPreferencesDialog &dialog)
{
    // The factory list stays the program's own.
    m_settings->mainMenuItems.DeleteAll();
    m_settings->mainMenuItems.CopyFrom(dialog.m_mainMenuItems);
    forEachRecord(*m_settings, dialog, [](auto &live, const auto &copy) { live = copy; });
    CmnSetSystemSettings(dialog.m_cmnSystemSettings);
    SetSystemSettings(dialog.m_systemSettings);
    // The LDS switch needs no step of its own: every command and panel reads
    // it from the live settings just written.
    if (m_host.Document()) {
        m_host.ApplyDisplaySettings();
        m_host.RefreshCurrentPage(false);
    }
}
