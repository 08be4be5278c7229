#pragma once
// The Preferences command: the preferences dialog over copies of the live
// display settings, copied back and applied to the open document on OK.
// Not built yet: a stand-in that does nothing
// ([[not built: PreferencesCommand]]).
class CCommandHost;

class CPreferencesCommand
{
public:
    explicit CPreferencesCommand(CCommandHost &host);
    CPreferencesCommand(const CPreferencesCommand &) = delete;
    CPreferencesCommand &operator=(const CPreferencesCommand &) = delete;

    void Run();

private:
    CCommandHost &m_host;
};
