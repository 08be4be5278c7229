/*
 * Fills, loads, stores and hands out the program's live settings. Construction builds the factory
 * menu list and copies it into the live one. Serialize then gives each group a named child of the
 * accessor and the defaults to fall back on, and DocumentSettings copies the live display groups
 * into a document's snapshot. The factory list must be filled before Serialize runs, because it
 * serves there as the menu's defaults.
 */
#include "app/programsettings.h"

#include "foundation/cmnsettingsaccessor.h"
#include "settings/mainmenuitem.h"

CProgramSettings::CProgramSettings()
{
    // The factory list comes first: the copy below takes whatever it holds at that moment.
    CreateDefaultMainMenuItems();
    mainMenuItems.CopyFrom(defaultMainMenuItems);
}

void CProgramSettings::CreateDefaultMainMenuItems()
{
    // Changes the factory list alone; the live list keeps its entries until it is copied or loaded
    // again.
    FillDefaultMainMenuItems(&defaultMainMenuItems);
}

void CProgramSettings::Serialize(const CCmnSettingsAccessor &accessor)
{
    const auto group = [&accessor](const char *name) { return accessor.Child(QLatin1String(name)); };
    // Three groups share the class CRefsStyles, so a plain default object cannot tell notes from
    // citations. Setting the kind on it gives each group its own fallback values.
    const auto refsDefaults = [](int kind) {
        CRefsStyles defaults;
        defaults.SetKindDefaults(kind);
        return defaults;
    };

    ancestorsSettings.Serialize(group("ancestors"), CAncestorsSettings());
    descendantsSettings.Serialize(group("descendants"), CDescendantsSettings());
    exportIndividuals.Serialize(group("exportindividuals"), CExportIndividuals());
    exportCsvFields.Serialize(group("exportcsvfields"), CExportCSVFields());
    exportCsvFormat.Serialize(group("exportcsvformat"), CExportCSVFormat());
    exportGedcomFields.Serialize(group("exportgedcomfields"), CExportGEDCOMFields());
    exportGedcomFormat.Serialize(group("exportgedcomformat"), CExportGEDCOMFormat());
    exportWebOptions.Serialize(group("exportweboptions"), CExportWebOptions());
    exportWebFields.Serialize(group("exportwebfields"), CExportWebFields());
    // The one group whose defaults are a member and not a fresh object, so a changed factory list
    // also changes what a missing key yields.
    mainMenuItems.Serialize(group("mainmenuitems"), defaultMainMenuItems);
    globalRecordTabs.Serialize(group("globalrecordtabs"), CRecordTabsSettings());
    miscSettings.Serialize(group("miscsettings"), CMiscSettings());
    miscStyles.Serialize(group("miscstyles"), CMiscStyles());
    noteStructureStyles.Serialize(group("notestructurestyles"), refsDefaults(CRefsStyles::Notes));
    multimediaLinkStyles.Serialize(group("multimedialinkstyles"), refsDefaults(CRefsStyles::Multimedia));
    sourceCitationStyles.Serialize(group("sourcecitationstyles"), refsDefaults(CRefsStyles::Citations));
    colorScheme.Serialize(group("colourscheme"), CCmnColorScheme());
    miscColors.Serialize(group("misccolours"), CMiscColors());
    familyChartSettings.Serialize(group("familychartsettings"), CFamilyChartSettings());
    descChartSettings.Serialize(group("descchartsettings"), CDescChartSettings());
    pedChartSettings.Serialize(group("pedchartsettings"), CPedChartSettings());
    miscAdvSettings.Serialize(group("miscadvsettings"), CMiscAdvSettings());
    indiChronSettings.Serialize(group("indichronsettings"), CIndiChronSettings());
    famChronSettings.Serialize(group("famchronsettings"), CFamChronSettings());
}

// The snapshot is taken by value, so the caller's object stays untouched and fields not assigned
// here return as they came in. A new display group reaches documents only once it is assigned here
// too.
CGedDocumentSettings CProgramSettings::DocumentSettings(CGedDocumentSettings snapshot) const
{
    snapshot.recordTabs = globalRecordTabs;
    snapshot.mainMenuItems = mainMenuItems;
    snapshot.colorScheme = colorScheme;
    snapshot.miscColors = miscColors;
    snapshot.miscStyles = miscStyles;
    snapshot.noteRefsStyles = noteStructureStyles;
    snapshot.multimediaRefsStyles = multimediaLinkStyles;
    snapshot.citationRefsStyles = sourceCitationStyles;
    snapshot.miscSettings = miscSettings;
    snapshot.indiChronSettings = indiChronSettings;
    snapshot.famChronSettings = famChronSettings;
    snapshot.familyChartSettings = familyChartSettings;
    snapshot.descChartSettings = descChartSettings;
    snapshot.pedChartSettings = pedChartSettings;
    return snapshot;
}
