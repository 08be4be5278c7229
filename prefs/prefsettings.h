#pragma once
// The display settings records that the document keeps copies of. Each is a
// plain value: default construction gives the factory defaults, copies copy
// every field. Records whose panels are not built yet carry no fields so far.
#include <QString>

class CCmnSettingsAccessor;

// What the program does in the index, name and date displays.
class CMiscSettings
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CMiscSettings &defaults);

    // Life-span styles: 0 none, 1 concise, 2 full, 3 birth year, 4 death year.
    int lifeSpanInIndexTargets = 1;          // "includelifespaninindextargets"
    int lifeSpanInRecordNames = 2;           // "includelifespaninrecordnames"
    bool enableLdsSpecifics = false;         // "enableldsspecifics"
    bool hierarchicalPlaceIndexEntries = true; // "includehierarchicalplacenameindexentries"
    QString lifeStartAlternateEvents = QStringLiteral("CHR,BAPM,BAPL");     // "lifestartalternateevents"
    QString lifeEndAlternateEvents = QStringLiteral("BURI,CREM");           // "lifeendalternateevents"
    QString familyStartAlternateEvents = QStringLiteral("MARB,MARL,MARC,ENGA"); // "familystartalternateevents"
    bool displayFullPersonalNameStructures = true; // "displayfullpersonalnamestructures"
    int smallThumbnailPixelExtent = 100;     // "smallthumbnailpixelextent"
    int largeThumbnailPixelExtent = 200;     // "largethumbnailpixelextent"
};

// Date display format and letter-case styles of names and places
// (0 unchanged, 1 lower, 2 upper, 3 title case, 4 smart place names).
class CMiscStyles
{
public:
    CMiscStyles();
    void Serialize(const CCmnSettingsAccessor &accessor, const CMiscStyles &defaults);

    QString dateFormat;             // "dateformat"
    int forenameCaseConversion = 0; // "forenamecaseconversion"
    int surnameCaseConversion = 2;  // "surnamecaseconversion"
    int placeNameCaseConversion = 4; // "placenamecaseconversion"
};

class CMiscColors
{
};

// How references to notes, multimedia links or citations are shown.
class CRefsStyles
{
};

class CIndiChronSettings
{
};

class CFamChronSettings
{
};

class CFamilyChartSettings
{
};

class CDescChartSettings
{
};

class CPedChartSettings
{
};
