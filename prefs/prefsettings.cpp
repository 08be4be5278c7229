/*
 * Ties each field of the display records to its key in the settings. Every Serialize line hands
 * the accessor a key, the field's address and the matching field of a defaults record, so the
 * accessor does the storage work and the records hold none of it.
 */
#include "prefs/prefsettings.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnsettingsaccessor.h"

// The keys are the stored names, and some differ from the field names:
// hierarchicalPlaceIndexEntries goes under "includehierarchicalplacenameindexentries". Renaming a
// key would cut the field off from values already saved under the old one.
void CMiscSettings::Serialize(const CCmnSettingsAccessor &accessor, const CMiscSettings &defaults)
{
    accessor.SerializeInt(QStringLiteral("includelifespaninindextargets"), &lifeSpanInIndexTargets,
                          defaults.lifeSpanInIndexTargets);
    accessor.SerializeInt(QStringLiteral("includelifespaninrecordnames"), &lifeSpanInRecordNames,
                          defaults.lifeSpanInRecordNames);
    accessor.SerializeBool(QStringLiteral("enableldsspecifics"), &enableLdsSpecifics, defaults.enableLdsSpecifics);
    accessor.SerializeBool(QStringLiteral("includehierarchicalplacenameindexentries"),
                           &hierarchicalPlaceIndexEntries, defaults.hierarchicalPlaceIndexEntries);
    // The alternate events are one comma-separated string for each list, such as "CHR,BAPM,BAPL";
    // no splitting happens here.
    accessor.SerializeString(QStringLiteral("lifestartalternateevents"), &lifeStartAlternateEvents,
                             defaults.lifeStartAlternateEvents);
    accessor.SerializeString(QStringLiteral("lifeendalternateevents"), &lifeEndAlternateEvents,
                             defaults.lifeEndAlternateEvents);
    accessor.SerializeString(QStringLiteral("familystartalternateevents"), &familyStartAlternateEvents,
                             defaults.familyStartAlternateEvents);
    accessor.SerializeBool(QStringLiteral("displayfullpersonalnamestructures"), &displayFullPersonalNameStructures,
                           defaults.displayFullPersonalNameStructures);
    accessor.SerializeInt(QStringLiteral("smallthumbnailpixelextent"), &smallThumbnailPixelExtent,
                          defaults.smallThumbnailPixelExtent);
    accessor.SerializeInt(QStringLiteral("largethumbnailpixelextent"), &largeThumbnailPixelExtent,
                          defaults.largeThumbnailPixelExtent);
}

// Only dateFormat is set here; the case conversions take their values in the class, so surnames
// start as 2 (upper case) and place names as 4.
CMiscStyles::CMiscStyles()
    : dateFormat(CmnDefaultDateFormat)
{
}

// The fallback values come from the caller's record, which need not be a freshly constructed one.
void CMiscStyles::Serialize(const CCmnSettingsAccessor &accessor, const CMiscStyles &defaults)
{
    accessor.SerializeString(QStringLiteral("dateformat"), &dateFormat, defaults.dateFormat);
    accessor.SerializeInt(QStringLiteral("forenamecaseconversion"), &forenameCaseConversion,
                          defaults.forenameCaseConversion);
    accessor.SerializeInt(QStringLiteral("surnamecaseconversion"), &surnameCaseConversion,
                          defaults.surnameCaseConversion);
    accessor.SerializeInt(QStringLiteral("placenamecaseconversion"), &placeNameCaseConversion,
                          defaults.placeNameCaseConversion);
}
