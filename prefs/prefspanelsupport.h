#pragma once
// Small pieces the preference panels share.
#include <QString>

#include <initializer_list>

class CCmnColorButton;
class QBoxLayout;
class QWidget;

// A text that names a colour, spelt "color" (North America) or "colour" as
// the user's locale has it: "Text color:" or "Text colour:".
QString PrefsColorText(const QString &northAmerican);

// A horizontal row of widgets for one grid cell, with a trailing stretch
// unless asked otherwise.
QBoxLayout *PrefsCell(std::initializer_list<QWidget *> widgets, bool trailingStretch = true);

// A colour button offering the named colours (or the pastel tints and the
// named colours), without a "Default" entry.
CCmnColorButton *PrefsNamedColorButton(int flags = 0);
CCmnColorButton *PrefsPastelColorButton(int flags = 0);
