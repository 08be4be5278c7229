#pragma once
// The Preferences command: the preferences dialog over copies of the live
// display, chart, chronology and system settings; on OK the copies become
// the live settings, the open document gets them and the page on display
// is shown again. Nothing reaches the settings store here: the live records
// are stored when the program ends.
class CCommandHost;
class CProgramSettings;
class CPreferencesDialog;

class CPreferencesCommand
{
public:
    // The live settings belong to the host and outlive the command.
    CPreferencesCommand(CCommandHost &host, CProgramSettings *settings);
    CPreferencesCommand(const CPreferencesCommand &) = delete;
    CPreferencesCommand &operator=(const CPreferencesCommand &) = delete;

    void Run();

    // The two halves of Run around the dialog: the dialog's copies filled
    // from the live settings, and, after its OK, taken back and applied.
    void FillDialog(CPreferencesDialog &dialog) const;
    void TakeBack(const CPreferencesDialog &dialog);

private:
    CCommandHost &m_host;
    CProgramSettings *m_settings;
};
