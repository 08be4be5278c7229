#pragma once
// The window flags framework dialogs are built with: a title bar and a system
// menu, nothing else. Start-up sets them before the first dialog is built;
// they start out with the same value so dialogs built earlier (tests) match.
// Qt::WindowFlags is declared in the Qt namespace header, which QtGlobal
// does not bring in.
#include <Qt>
#include <QtGlobal>

extern Qt::WindowFlags CmnDefaultDialogFlags;
