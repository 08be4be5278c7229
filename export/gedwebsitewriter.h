#pragma once
// The web-site export: every page reachable from a start page written as a
// file, with the style sheet and the pictures the pages show, into a folder
// a browser opens without the program.
#include <QString>

class CExportWebOptions;
class CGedDocument;
class CWebExportUi;

// What an export run wrote.
struct CWebSiteOutcome
{
    int pages = 0;            // page files, the style sheet included
    int files = 0;            // every file, pictures included
    qint64 bytes = 0;
    int leftOutPictures = 0;  // sources no page of the site loads
    int individuals = 0;
};

// Writes the prepared copy as a web site into folder, starting from
// startPage ("index" for the whole site, else the page string on display,
// which becomes the index file). The site is built in a temporary folder
// and moved into place only when every file is written and the size
// question was answered Yes: on any other outcome the folder stays as it
// was. Returns "" on success, "Cancelled" when the user stopped it, "Export
// cancelled" for a missing picture answered No, else the error text.
[[nodiscard]] QString ExportWebSite(CGedDocument *copy, const QString &folder, const CExportWebOptions &options,
                                    const QString &startPage, CWebExportUi &ui,
                                    CWebSiteOutcome *outcome = nullptr);

// The whole text of a file through a text stream in the local character
// set (a byte-order mark picks its own); ok is false when it cannot be read.
QString ReadInsertFile(const QString &path, bool *ok = nullptr);
