#pragma once
// The web export's file map: the file every page and picture of an export
// run is written to, and the pages still to be written. The names are made
// here and nowhere else, so whatever a record or a path holds, a file name
// is a plain lower-case word with a checked extension and stays inside the
// output folder.
#include "model/gedpagerequest.h"

#include <QString>

// Longest file name the export writes, extension included.
constexpr int kWebExportMaxNameLength = 64;

// Whether text may end a file name: a dot, then 1 to 10 letters or digits.
bool IsUsableWebExportExtension(const QString &extension);
// The letters, digits and "_" of value (ASCII only), in order and in lower
// case, cut to at most maxLength characters.
QString UsableWebExportName(const QString &value, int maxLength);

// Takes the page string named last off the crawl's stack, with its file
// name; false when every page named so far has been taken.
bool NextWebExportPage(const CGedWebExportState &state, QString *page, QString *fileName);

// Clears the map (the missing-picture question stays), pre-assigns "index" + the extension to the start page and
// "rootmere.css" to the style sheet, and names the start page, so it is the
// first page taken. The extension must be usable.
void StartWebExportMap(CGedWebExportState &state, const QString &startPage);
