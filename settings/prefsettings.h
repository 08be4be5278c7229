#pragma once
// The records the Preferences edit: the display settings that the document
// keeps copies of and page builders read, and the advanced record. Each is
// a plain value: default construction gives the
// factory values, copies copy every field, and Serialize(accessor, defaults)
// loads or stores every key in the group the accessor is narrowed to, a
// missing key taking the defaults record's value. A stored empty text stays
// empty unless a record says otherwise.
#include "settings/chartsettings.h"

#include <QColor>
#include <QString>

class CCmnSettingsAccessor;

// Settings group "miscsettings": what the document derives from the data.
class CMiscSettings
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CMiscSettings &defaults);

    // Life-span styles: 0 none, 1 concise, 2 full, 3 birth year, 4 death year.
    int lifeSpanInIndexTargets = 1;          // "includelifespaninindextargets"
    int lifeSpanInRecordNames = 2;           // "includelifespaninrecordnames"
    // Pages read the document's copy; panels that offer LDS choices are
    // given the value in force where they are shown.
    bool enableLdsSpecifics = false;         // "enableldsspecifics"
    bool hierarchicalPlaceIndexEntries = true; // "includehierarchicalplacenameindexentries"
    QString lifeStartAlternateEvents = QStringLiteral("CHR,BAPM,BAPL");     // "lifestartalternateevents"
    QString lifeEndAlternateEvents = QStringLiteral("BURI,CREM");           // "lifeendalternateevents"
    QString familyStartAlternateEvents = QStringLiteral("MARB,MARL,MARC,ENGA"); // "familystartalternateevents"
    bool displayFullPersonalNameStructures = true; // "displayfullpersonalnamestructures"
    int smallThumbnailPixelExtent = 100;     // "smallthumbnailpixelextent"
    int largeThumbnailPixelExtent = 200;     // "largethumbnailpixelextent"
};

// Settings group "miscstyles": page-wide display choices. Letter-case styles
// are 0 unchanged, 1 lower, 2 upper, 3 title case, 4 smart place names. An
// em width is a number followed by "em", pasted into CSS as it is.
class CMiscStyles
{
public:
    CMiscStyles();
    // "dateformat" is the one text that does not keep a stored empty value:
    // an empty or unknown pattern loads as the default pattern, since it
    // would blank every date on every page.
    void Serialize(const CCmnSettingsAccessor &accessor, const CMiscStyles &defaults);

    // One of the framework's date input formats; the default follows the
    // system locale's order of month and day.
    QString dateFormat;                    // "dateformat"
    QString baseFont = QStringLiteral("10pt Verdana, Helvetica, Arial, sans-serif"); // "basefont"
    int forenameCaseConversion = 0;        // "forenamecaseconversion"
    int surnameCaseConversion = 2;         // "surnamecaseconversion"
    int placeNameCaseConversion = 4;       // "placenamecaseconversion"
    QString multimediaItemDetailsThumbnailWidth = QStringLiteral("7em"); // "multimediaitemdetailsthumbnailwidth"
    int galleryColumns = 4;                // "gallerycolumns"
    QString galleryThumbnailWidth = QStringLiteral("10em"); // "gallerythumbnailwidth"
    // The thumbnail column of record summary tables.
    QString galleryLinkedMultimediaItemsThumbnailWidth = QStringLiteral("4.5em"); // "gallerylinkedmultimediaitemsthumbnailwidth"
    bool galleryCaptionsToTheRight = true; // "gallerycaptionstotheright"
    bool enableAlternatingTableBackgrounds = true; // "enablealternatingtablebackgrounds"
    // What the record page's Overview tab holds.
    bool detailsTabIncludesTable = true;   // "detailstabincludestable"
    bool detailsTabIncludesNarrative = true; // "detailstabincludesnarrative"
    bool detailsTabIncludesPhoto = true;   // "detailstabincludesphoto"
    QString detailsTabPhotoWidth = QStringLiteral("20em"); // "detailstabphotowidth"
    bool detailsTabIncludesChildNarrative = true; // "detailstabincludeschildnarrative"
    bool detailsTabIncludesChildPhoto = true; // "detailstabincludeschildphoto"
    QString detailsTabChildPhotoWidth = QStringLiteral("10em"); // "detailstabchildphotowidth"
    // The words for forename and surname, in Title Case.
    QString forenameSingular = QStringLiteral("Forename");  // "forenamesingular"
    QString forenamePlural = QStringLiteral("Forenames");   // "forenameplural"
    QString surnameSingular = QStringLiteral("Surname");    // "surnamesingular"
    QString surnamePlural = QStringLiteral("Surnames");     // "surnameplural"
    // Empty or "0em" uses the full width of the view.
    QString centredPageWidth = QStringLiteral("80.0em"); // "centredpagewidth"
};

// Settings group "misccolours": the colours of links in the pages, stored as
// "#rrggbb".
class CMiscColors
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CMiscColors &defaults);

    QColor linkNormal{QStringLiteral("navy")};    // "linknormal": a:link
    QColor linkVisited{QStringLiteral("gray")};   // "linkvisited": a:visited
    QColor linkFocus{QStringLiteral("green")};    // "linkfocus": a:focus
    QColor linkHover{QStringLiteral("red")};      // "linkhover": a:hover
    QColor linkActive{QStringLiteral("yellow")};  // "linkactive": a:active
};

// How references of one kind (notes, multimedia links or source citations)
// are shown: at record level, at field level and inside footnotes, whether
// references to separate records are expanded, and how footnote marks look.
// The groups are "notestructurestyles", "multimedialinkstyles" and
// "sourcecitationstyles". A defaults record for loading is a default
// constructed one given its kind's defaults.
class CRefsStyles
{
public:
    enum Kind { Notes = 0, Multimedia = 1, Citations = 2 };
    enum DisplayKind { NotShown = 0, ShowEmbedded = 1, ShowAsFootnotes = 2 };
    enum Numbering { ARABIC = 0, ROMANLOWER = 1, ROMANUPPER = 2, ALPHABETICLOWER = 3, ALPHABETICUPPER = 4 };

    CRefsStyles() = default;
    // Every field as the kind's factory value; an unknown kind counts as notes.
    void SetKindDefaults(int kind);
    void Serialize(const CCmnSettingsAccessor &accessor, const CRefsStyles &defaults);

    int kindRecordLevel = ShowEmbedded;      // "kindrecordlevel"
    int kindFieldLevel = ShowAsFootnotes;    // "kindfieldlevel"
    int kindFootnoteLevel = ShowEmbedded;    // "kindfootnotelevel"
    bool embedIndirectRecords = true;        // "embedindirectrecords"
    bool embedIndirectRecordLinks = true;    // "embedindirectrecordlinks"
    // Colour of the superscript footnote marks; an invalid colour is kept as
    // "no colour", not turned into black.
    QColor footnoteRefTextColor{Qt::black};  // "footnotereftextcolor"
    int footnoteNumbering = ARABIC;          // "footnotenumbering"
};

// Settings group "indichronsettings": which events of related records an
// individual's chronology lists. Each list is comma-separated GEDCOM tags as
// typed, neither split nor checked here.
class CIndiChronSettings
{
public:
    CIndiChronSettings();
    void Serialize(const CCmnSettingsAccessor &accessor, const CIndiChronSettings &defaults);

    QString includesEventsFromFamiliesAsAChild;    // "includeseventsfromfamiliesasachild"
    QString includesEventsFromFamiliesAsASpouse;   // "includeseventsfromfamiliesasaspouse"
    QString includesChildEvents;                   // "includeschildevents"
    QString includesChildAttributes;               // "includeschildattributes"
    QString includesChildLdsIndividualOrdinances;  // "includeschildldsindividualordinances"
    // Each child listed even when none of its events is chosen.
    bool includesChildren = true;                  // "includeschildren"
    QString includesSpouseEvents;                  // "includesspouseevents"
    QString includesSpouseAttributes;              // "includesspouseattributes"
    QString includesSpouseLdsIndividualOrdinances; // "includesspouseldsindividualordinances"
};

// Settings group "famchronsettings": the same for a family's chronology.
class CFamChronSettings
{
public:
    CFamChronSettings();
    void Serialize(const CCmnSettingsAccessor &accessor, const CFamChronSettings &defaults);

    QString includesSpouseEvents;                  // "includesspouseevents"
    QString includesSpouseAttributes;              // "includesspouseattributes"
    QString includesSpouseLdsIndividualOrdinances; // "includesspouseldsindividualordinances"
    QString includesChildEvents;                   // "includeschildevents"
    QString includesChildAttributes;               // "includeschildattributes"
    QString includesChildLdsIndividualOrdinances;  // "includeschildldsindividualordinances"
    bool includesChildren = true;                  // "includeschildren"
};

// Settings group "miscadvsettings": a record with nothing in it yet, kept so
// the group keeps its place among the others.
class CMiscAdvSettings
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CMiscAdvSettings &defaults);
};
