#pragma once
// The program's start-up and shut-down, in their fixed order. main calls
// RtmMain; the pieces are separate so tests can run the part between the
// application object's creation and destruction.
#include <QStringList>

class QApplication;

// The whole program: identity, the process-wide stores, the application
// object with the framework's style, the start-up settings groups, the main
// window and the run function, then everything torn down in reverse. Returns
// what the event loop returned.
int RtmMain(int &argc, char **argv);

// Fills the table through which the settings stacks the document holds make
// their panels (settings/settingspanels.h). The program, the tests and the
// bench call it once, before any such panel is shown.
void RtmRegisterSettingsPanels();

// Creates the four process-wide stores in their order: the framework's system
// settings, its two hidden key/value stores, the program's system settings.
void RtmCreateStartupStores();
// Deletes them in the order they were created.
void RtmDeleteStartupStores();
// Loads (store false) or stores the start-up groups "cmnsystemsettings",
// "cmnpreferencehiddensettings", "cmnfilespecifichiddensettings" and
// "systemsettings", in that order, through one pass over the default store.
void RtmSerializeStartupGroups(bool store);
// Loads the start-up groups, builds the main window, runs it, destroys it
// and stores the start-up groups, whatever the exit code.
int RtmRunMainWindow(QApplication &application, const QStringList &arguments);
