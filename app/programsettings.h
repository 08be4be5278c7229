#pragma once
// The live copy of every program settings group: the 24 groups the main
// window loads at start-up and stores at exit, through one Serialize and in
// one fixed order, and the factory home-page entries the live list starts
// from. The document's settings snapshot is made from it in one place.
#include "foundation/cmncolorscheme.h"
#include "foundation/cmnstackelt.h"
#include "settings/documentsettings.h"
#include "settings/exportgedcomsettings.h"
#include "settings/exportsettings.h"
#include "settings/exportweboptions.h"
#include "settings/prefsettings.h"
#include "settings/recordtabssettings.h"
#include "settings/selectionsettings.h"

class CCmnSettingsAccessor;

class CProgramSettings
{
public:
    // Every record at its factory values (the three reference styles at the
    // plain ones until the first load gives each its kind's); the live
    // main-menu list a copy of the factory list.
    CProgramSettings();

    // Loads or stores every group, each under its name in the accessor's
    // group, in this order: "ancestors", "descendants", "exportindividuals",
    // "exportcsvfields", "exportcsvformat", "exportgedcomfields",
    // "exportgedcomformat", "exportweboptions", "exportwebfields",
    // "mainmenuitems", "globalrecordtabs", "miscsettings", "miscstyles",
    // "notestructurestyles", "multimedialinkstyles", "sourcecitationstyles",
    // "colourscheme", "misccolours", "familychartsettings",
    // "descchartsettings", "pedchartsettings", "miscadvsettings",
    // "indichronsettings", "famchronsettings". A missing key takes its
    // record's factory value (a reference style its kind's); the main-menu
    // list's defaults are the factory list.
    void Serialize(const CCmnSettingsAccessor &accessor);

    // The snapshot a document gets: every display record copied from these
    // settings, and the file's own parts of the given snapshot (its reports,
    // its captions, the sample flag) kept as they are.
    CGedDocumentSettings DocumentSettings(CGedDocumentSettings snapshot) const;

    // Rebuilds the factory list of home-page entries (reorderable); the live
    // list, the settings defaults and "Reset All" all start from it.
    void CreateDefaultMainMenuItems();

    CAncestorsSettings ancestorsSettings;
    CDescendantsSettings descendantsSettings;
    CExportIndividuals exportIndividuals;
    CExportCSVFields exportCsvFields;
    CExportCSVFormat exportCsvFormat;
    CExportGEDCOMFields exportGedcomFields;
    CExportGEDCOMFormat exportGedcomFormat;
    CExportWebOptions exportWebOptions;
    CExportWebFields exportWebFields;
    CCmnStackEltList mainMenuItems;
    CRecordTabsSettings globalRecordTabs;
    CMiscSettings miscSettings;
    CMiscStyles miscStyles;
    CRefsStyles noteStructureStyles;
    CRefsStyles multimediaLinkStyles;
    CRefsStyles sourceCitationStyles;
    CCmnColorScheme colorScheme;
    CMiscColors miscColors;
    CFamilyChartSettings familyChartSettings;
    CDescChartSettings descChartSettings;
    CPedChartSettings pedChartSettings;
    CMiscAdvSettings miscAdvSettings;
    CIndiChronSettings indiChronSettings;
    CFamChronSettings famChronSettings;

    // The program's factory home-page entries.
    CCmnStackEltList defaultMainMenuItems;
};
