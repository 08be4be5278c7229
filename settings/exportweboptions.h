#pragma once
// Options of a web-site export. The document copy being written holds them;
// its title comes from here when set, and the pages read the extension, the
// menu and single-page choices, the body attributes and the insert files.
#include <QString>

class CCmnSettingsAccessor;

// Settings group "exportweboptions".
class CExportWebOptions
{
public:
    // Loads or stores every field the record holds; a missing key takes the
    // defaults record's value and a stored empty text stays empty.
    void Serialize(const CCmnSettingsAccessor &accessor, const CExportWebOptions &defaults);

    // Of every page file, dot included.
    QString extn = QStringLiteral(".htm");                 // "extn"
    // "LF", "CR", "CRLF" or "LOCALE".
    QString lineending = QStringLiteral("LOCALE");         // "lineending"
    // Local picture files are copied into the export folder and linked there.
    bool copylocalfiles = true;                            // "copylocalfiles"
    // One page with no links to others (a single-page export only).
    bool selfContained = false;                            // "selfcontained"
    // The quick links bar on every page but the main menu.
    bool includeScreenMenu = true;                         // "includescreenmenu"
    // Off: the exported copy's tag set is emptied, so no page shows tag marks.
    bool showtaggedrecords = true;                         // "showtaggedrecords"
    QString title;                                         // "title"
    // Written into every body start tag as typed: the user's own markup.
    QString bodyAttributes;                                // "bodyattributes"
    // Files whose contents the export puts into every page.
    QString headInsertFile;                                // "headinsertfile"
    QString bodyStartInsertFile;                           // "bodystartinsertfile"
    QString bodyEndInsertFile;                             // "bodyendinsertfile"
    QString indexContentInsertFile;                        // "indexcontentinsertfile"
    QString nonIndexContentInsertFile;                     // "nonindexcontentinsertfile"
    // What names an individual's overview file: "NONE" (numbered), "XREFID"
    // (the record's id) or "TAG" (the value of the tag webexporteidtag).
    QString webexporteidtype = QStringLiteral("NONE");     // "webexporteidtype"
    QString webexporteidtag;                               // "webexporteidtag"
};
