#pragma once
// The run function: what happens between building the main window and
// tearing it down. It shows the window, opens the file named on the command
// line or asks in the start window how to begin (or reopens the file of the
// last run), runs the event loop, shows a pending update notice, and on a
// normal exit has the window store its preferences.
#include <QStringList>

class CCmnMainWindowEx;
class QApplication;

// The id under which the start window's "don't show again" answer is kept.
enum { CmnStartWindowPromptId = 106 };

// Returns what the event loop returned.
int CmnRunApplication(QApplication &application, CCmnMainWindowEx *window);
// The same with the command line given (the program's own name first).
int CmnRunApplication(QApplication &application, CCmnMainWindowEx *window, const QStringList &arguments);
