#pragma once
// The settings records of the pedigree, descendant and family charts and the
// box sub-records they are built from. All lengths are in em and all colours
// are CSS colour texts; the charts paste both into CSS as they are, so nothing
// here parses or checks them. Every record is a plain value: copies copy every
// field, and a stored empty text loads as empty (the chart then writes no CSS
// declaration for it) rather than as the factory value.
//
// A sub-record is stored as a sub-group named by its key, a size as two
// doubles under its key + "/width" and "/height":
// "descchartsettings/descendantboxgeometry/interior/width".
#include <QSizeF>
#include <QString>

class CCmnSettingsAccessor;

// Size of one kind of box. Its outer size is the interior plus twice the
// padding and the border on each axis.
class CChartBoxGeometry
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CChartBoxGeometry &defaults);

    QSizeF interior{25, 3};        // "interior"
    double padding = 0.2;          // "padding"
    double borderThickness = 0.15; // "borderthickness"
};

// What an individual's box shows.
class CChartBoxDetails
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CChartBoxDetails &defaults);

    // Life-span style: 0 none, 1 concise, 2 full, 3 birth year, 4 death year;
    // any other value shows none.
    int includeLifeSpan = 1;        // "includelifespan"
    bool includeBirthPlace = true;  // "includebirthplace"
    bool includeThumbnail = true;   // "includethumbnail"
    double thumbnailWidthEm = 4.0;  // "thumbnailwidthem"
};

// Border of one kind of box; an empty text writes no declaration.
class CChartBoxBorder
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CChartBoxBorder &defaults);
    // "border-style:...;border-color:...;", each only when its text is set.
    QString ToCss() const;

    QString style; // "style": a CSS border-style word
    QString color; // "color"
};

// Colours of one kind of box; an empty colour writes no declaration.
class CChartBoxColors
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CChartBoxColors &defaults);
    // "color:...;background-color:...;" (each only when set), then the extra
    // declarations as typed.
    QString ToCss() const;

    QString text;       // "text"
    QString background; // "background"
    QString extraCss;   // "extracss": declarations appended as typed
};

// The ten fields every chart record begins with.
class CChartCommonSettings
{
public:
    CChartCommonSettings();

    QSizeF margin;                // "margin"
    double connectorThickness;    // "connectorthickness"
    QString connectorColor;       // "connectorcolor"
    CChartBoxColors maleColours;  // "malecolours"
    CChartBoxBorder maleBorder;   // "maleborder"
    CChartBoxColors femaleColours; // "femalecolours"
    CChartBoxBorder femaleBorder; // "femaleborder"
    // Empty or "BASE" the page's base font, "AUTO" the base font at 0.9 of
    // its size (compared upper-cased), anything else a CSS font value.
    QString font;                 // "font"
    QString extraCss;             // "extracss": declarations for the whole chart
    bool footnotesEnabled;        // "footnotesenabled"

protected:
    void SerializeCommon(const CCmnSettingsAccessor &accessor, const CChartCommonSettings &defaults);
};

// Settings group "pedchartsettings".
class CPedChartSettings : public CChartCommonSettings
{
public:
    CPedChartSettings();
    void Serialize(const CCmnSettingsAccessor &accessor, const CPedChartSettings &defaults);

    QSizeF boxGap;                        // "boxgap": between generations, between boxes
    CChartBoxColors rootColours;          // "rootcolours"
    CChartBoxBorder rootBorder;           // "rootborder"
    CChartBoxGeometry ancestorBoxGeometry; // "ancestorboxgeometry"
    CChartBoxGeometry rootBoxGeometry;    // "rootboxgeometry"
    CChartBoxDetails details;             // "details"
};

// Settings group "descchartsettings".
class CDescChartSettings : public CChartCommonSettings
{
public:
    CDescChartSettings();
    void Serialize(const CCmnSettingsAccessor &accessor, const CDescChartSettings &defaults);

    QSizeF descendantGap;                    // "descendantgap"
    QSizeF spouseGap;                        // "spousegap": indent and gap of a spouse box
    CChartBoxGeometry descendantBoxGeometry; // "descendantboxgeometry"
    CChartBoxGeometry spouseBoxGeometry;     // "spouseboxgeometry"
    CChartBoxColors unknownSexColours;       // "unknownsexcolours"
    CChartBoxBorder unknownSexBorder;        // "unknownsexborder"
    CChartBoxColors spouseColours;           // "spousecolours"
    CChartBoxBorder spouseBorder;            // "spouseborder"
    CChartBoxColors subjectColours;          // "subjectcolours"
    CChartBoxBorder subjectBorder;           // "subjectborder"
    CChartBoxColors duplicateColours;        // "duplicatecolours"
    CChartBoxBorder duplicateBorder;         // "duplicateborder"
    CChartBoxDetails indiSpouse;             // "indispouse": content of spouse boxes
    CChartBoxDetails indiDescendant;         // "indidescendant": content of descendant boxes
    int maxGens;                             // "maxgens": generations below the subject
    bool includesSpouses;                    // "includesspouses"
    bool includesSpousesWithNoIssue;         // "includesspouseswithnoissue"
};

// Settings group "familychartsettings".
class CFamilyChartSettings : public CChartCommonSettings
{
public:
    CFamilyChartSettings();
    void Serialize(const CCmnSettingsAccessor &accessor, const CFamilyChartSettings &defaults);

    CChartBoxGeometry parentBoxGeometry; // "parentboxgeometry"
    CChartBoxGeometry childBoxGeometry;  // "childboxgeometry"
    QSizeF parentsGap;                   // "parentsgap"
    QSizeF childrenGap;                  // "childrengap"
    int maxSingleRowChildren;            // "maxsinglerowchildren": more go in two rows
    CChartBoxColors unknownSexColours;   // "unknownsexcolours"
    CChartBoxBorder unknownSexBorder;    // "unknownsexborder"
    CChartBoxColors highlightColours;    // "highlightcolours": the page's own individual
    CChartBoxBorder highlightBorder;     // "highlightborder"
    CChartBoxDetails parentsDetails;     // "parentsdetails"
    CChartBoxDetails childrenDetails;    // "childrendetails"
};
