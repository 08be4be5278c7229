#pragma once
#include <QString>

// What the page view shows while no file is open: a framed box that greets
// the user, names the File menu commands that open a file or the built-in
// sample, and says what the program does. An HTML fragment (one div), built
// from the application descriptor alone; it has no links and no scripts.
QString HtmlWelcomePage();
