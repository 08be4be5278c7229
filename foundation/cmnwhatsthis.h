#pragma once
// Context help ("What's This") texts: one definitions file of entries
//   {begin KEY,TRAILER} BODY {end}
// read once into a process-wide table keyed "HelpPage.html:WidgetKey".
#include <QHash>
#include <QString>
#include <QStringList>

// The process-wide table: key to HTML text.
QHash<QString, QString> &CmnWhatsThisTable();

// Reads the definitions file (the compiled-in one by default) into the table.
// A missing file adds nothing.
void CmnLoadWhatsThisTable(const QString &path = QStringLiteral(":/WhatsThisDefs.txt"));
// The entries of definition lines, later definitions of a key winning.
QHash<QString, QString> CmnParseWhatsThisLines(const QStringList &lines);

// The text of a help page's widget key, empty when the key is no help key or
// nothing is defined for it.
QString CmnWhatsThisText(const QString &helpPageName, const QString &widgetKey);
// A text wrapped into the HTML page a widget shows, images taken from the
// program's own pixmaps.
QString CmnWhatsThisHtml(const QString &text);
