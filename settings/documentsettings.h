#pragma once
// The document's settings snapshot: copies of every display record the pages
// read, the file's reports and home-page entries, the words an export may
// change and whether the file is the built-in sample. The main window builds
// it from its live records and hands it to the document whole; an export's
// copy of the document takes it whole. A new snapshot looks as a first start
// does, so pages built without a main window (tests, the bench) show the
// factory look.
#include "foundation/cmncolorscheme.h"
#include "foundation/cmnstackelt.h"
#include "settings/prefsettings.h"
#include "settings/recordtabssettings.h"

#include <QString>

// Words of the index and collection pages that an export may change.
class CGedCaptions
{
public:
    QString found = QStringLiteral("%1 found");
    QString noneFound = QStringLiteral("None found");
    QString gedcomFileText = QStringLiteral("GEDCOM File Text");
    QString gallery = QStringLiteral("Gallery");
};

struct CGedDocumentSettings
{
    // The reference styles each with their kind's factory values, and the
    // program's own home-page entries.
    CGedDocumentSettings();

    // The program-wide choice of record tabs ("globalrecordtabs").
    CRecordTabsSettings recordTabs;
    CCmnStackEltList mainMenuItems;
    CCmnColorScheme colorScheme;
    CMiscColors miscColors;
    CMiscStyles miscStyles;
    CRefsStyles noteRefsStyles;
    CRefsStyles multimediaRefsStyles;
    CRefsStyles citationRefsStyles;
    CMiscSettings miscSettings;
    CIndiChronSettings indiChronSettings;
    CFamChronSettings famChronSettings;
    CFamilyChartSettings familyChartSettings;
    CDescChartSettings descChartSettings;
    CPedChartSettings pedChartSettings;
    // The file's reports, as report stack elements.
    CCmnStackEltList reports;
    CGedCaptions captions;
    // Set when the file is the compiled-in sample: its name and size are
    // then left out of the pages.
    bool isBuiltInSample = false;
};
