#pragma once
// The home page's entries: one settings record per entry, what its page
// shows (index options, summary columns, nouns), the index style names and
// numbers, and the program's 22 default entries. The document holds the
// entries as a stack list; the home page, the quick links bar and the index
// and summary pages read them. Group "mainmenuitems", one sub-group per
// element key.
#include "foundation/cmnstackelt.h"

#include <QString>
#include <QStringList>

class CCmnSettingsAccessor;
class CMainMenuItemPanel;

// Options of a "STRING-" or "DATE-" entry; the index and its page keep
// copies.
class CIndexOptions
{
public:
    bool operator==(const CIndexOptions &other) const;
    bool operator!=(const CIndexOptions &other) const { return !(*this == other); }

    // An index style name; a name not of the entry's kind gives that kind's
    // fallback style.
    QString styleName;                 // "style"
    // A count beside each index entry.
    bool hasCounts = true;             // "hascounts"
    // Jump tables get an entry for index entries without a value.
    bool includeMissingStems = true;   // "includesmissingstemsinsimplejumptables"
    // Records beneath their entry, indented, rather than in a column beside it.
    bool targetsBeneathEntries = true; // "targetsbeneathentries"
    // The most columns an index page uses.
    int numColumns = 3;                // "nnumcolumns"
    // Nouns for the counts: indexed records and distinct index values.
    QString targetSingular;            // "targetsingular"
    QString targetPlural;              // "targetplural"
    QString entrySingular;             // "entrysingular"
    QString entryPlural;               // "entryplural"
};

// Columns and options of an "INDISUMMARY-" entry's table.
class CSummaryColumns
{
public:
    bool operator==(const CSummaryColumns &other) const;
    bool operator!=(const CSummaryColumns &other) const { return !(*this == other); }

    bool colId = false;                  // "colid"
    bool colThumbnails = false;          // "colthumbnails"
    // Links to the record tab the table's filter is about.
    bool colLink = false;                // "collink"
    bool colDob = true;                  // "coldob"
    bool colPob = true;                  // "colpob"
    bool colDod = false;                 // "coldod"
    bool colSpouse = true;               // "colspouse"
    bool colDom = false;                 // "coldom"
    bool colPom = false;                 // "colpom"
    bool colChildren = false;            // "colchildren"
    // Every spouse with marriage date and place, not just the first.
    bool hasAllSpouses = true;           // "hasallspouses"
    bool hasSplitNames = true;           // "hassplitnames"
    // Sorting by a clicked heading, a second click reversing it.
    bool hasReverseOrderSorting = true;  // "hasreverseordersorting"
};

// One home-page entry. Its id says what it opens: "STRING-..." and
// "DATE-..." indexes (index options), "INDISUMMARY-..." tables (summary
// columns), "GALLERY" and the "ALL..." whole-file lists (the two nouns),
// "GEDCOMINDEX". Every entry carries and stores every field.
class CMainMenuItem
{
public:
    CMainMenuItem() = default;
    // The quick-links title starts as the title.
    CMainMenuItem(const QString &theId, const QString &theTitle, bool theEnabled);

    // Twenty-nine flat keys, the index options and summary columns among
    // them without sub-groups. A missing key takes the defaults record's
    // value; a stored empty text stays empty.
    void Serialize(const CCmnSettingsAccessor &accessor, const CMainMenuItem &defaults);

    bool operator==(const CMainMenuItem &other) const;
    bool operator!=(const CMainMenuItem &other) const { return !(*this == other); }

    bool enabled = true;                  // "enabled"
    QString id;                           // "id"
    QString title;                        // "title"
    bool includeInScreenJumpBar = false;  // "includeinscreenjumpbar"
    QString jumpBarTitle;                 // "jumpbartitle"
    CIndexOptions indexOptions;
    CSummaryColumns summaryColumns;
    // Nouns for the count of a whole-file list ("photo", "photos").
    QString otherItemSingular;            // "otheritemsingular"
    QString otherItemPlural;              // "otheritemplural"
};

// An entry in a settings stack, with the help page its panel shows.
class CMainMenuItemStackElt : public CCmnStdStackElt<CMainMenuItem, CMainMenuItemPanel>
{
public:
    // Empty key, order index -1; the creator sets the key.
    CMainMenuItemStackElt(const QString &theHelpPage, const QString &theName, const CMainMenuItem &theItem);
    CMainMenuItemStackElt(const CMainMenuItemStackElt &other) = default;

    CCmnStackElt *Clone() const override;
    // A CMainMenuItemPanel that edits this element's item, made by the
    // registered factory (settings/settingspanels.h).
    CCmnPanel *CreatePanel(QBoxLayout *layout, QWidget *parent) override;

    QString helpPage;
};

// ---- index styles ----------------------------------------------------------
// String styles are numbered 0 to 7 and date styles 8 to 41. Names compare
// exactly, case included; any other text gives the kind's fallback: 6 for
// strings, 40 for dates.

int StringIndexStyleFromName(const QString &name);
int DateIndexStyleFromName(const QString &name);
// The names and display names of the 8 string or 34 date styles, in number
// order, replacing the lists' contents.
void StringIndexStyleNames(QStringList *names, QStringList *displayNames);
void DateIndexStyleNames(QStringList *names, QStringList *displayNames);
bool IsStringIndexStyleName(const QString &name);
bool IsDateIndexStyleName(const QString &name);
// The names of the two fallback styles.
QString DefaultStringIndexStyleName();
QString DefaultDateIndexStyleName();
// Whether a page id is that of a string or date index.
bool IsIndexPage(const QString &id);

// ---- the default entries ---------------------------------------------------

// Empties the list (deleting its elements, the reorderable flag off), then
// fills it with the program's 22 entries in factory order, order indexes 0
// to 21, every one with the help page "CMainMenuPreferencesTab.html", and
// sets the reorderable flag. Their keys name the entries' settings groups
// and their values are the defaults of every stored key.
void FillDefaultMainMenuItems(CCmnStackEltList *list);
