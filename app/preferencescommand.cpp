/*
 * Keeps a reference to the host, which must therefore outlive the command.
 */
#include "app/preferencescommand.h"

#include "app/commandhost.h"

CPreferencesCommand::CPreferencesCommand(CCommandHost &host) : m_host(host) {}

// [[not built: PreferencesCommand]]
void CPreferencesCommand::Run() {}
