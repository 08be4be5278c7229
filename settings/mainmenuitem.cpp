/*
 * Stores and compares home-page entries, and translates index style names into numbers. One
 * Serialize call covers an entry together with its nested index options and summary columns, and
 * equality follows the same nesting. A stack element wraps an entry, clones itself along with its
 * help page and gets its editing panel from a registered factory. The style functions share two
 * constant tables in which a row's position gives the style's number, so names, display names,
 * numbers and fallbacks all depend on row order.
 */
#include "settings/mainmenuitem.h"

#include "foundation/cmnsettingsaccessor.h"
#include "settings/settingspanels.h"

#include <iterator>

// Compares all nine fields, and CMainMenuItem's comparison relies on it. A field added to the
// class must be added here too, or two records differing only in that field count as equal. Texts
// compare with case, and a null QString equals an empty one.
bool CIndexOptions::operator==(const CIndexOptions &other) const
{
    return styleName == other.styleName && hasCounts == other.hasCounts
           && includeMissingStems == other.includeMissingStems
           && targetsBeneathEntries == other.targetsBeneathEntries && numColumns == other.numColumns
           && targetSingular == other.targetSingular && targetPlural == other.targetPlural
           && entrySingular == other.entrySingular && entryPlural == other.entryPlural;
}

// All thirteen flags take part, including those for columns that are switched off. This too feeds
// the comparison of whole entries.
bool CSummaryColumns::operator==(const CSummaryColumns &other) const
{
    return colId == other.colId && colThumbnails == other.colThumbnails && colLink == other.colLink
           && colDob == other.colDob && colPob == other.colPob && colDod == other.colDod
           && colSpouse == other.colSpouse && colDom == other.colDom && colPom == other.colPom
           && colChildren == other.colChildren && hasAllSpouses == other.hasAllSpouses
           && hasSplitNames == other.hasSplitNames && hasReverseOrderSorting == other.hasReverseOrderSorting;
}

// Both titles are copied from the same argument, so they start equal but are independent: changing
// title later leaves jumpBarTitle as it was. Members not listed keep the header's initial values,
// which leaves the style name and all the nouns empty.
CMainMenuItem::CMainMenuItem(const QString &theId, const QString &theTitle, bool theEnabled)
    : enabled(theEnabled), id(theId), title(theTitle), jumpBarTitle(theTitle)
{
}

// The key texts are the stored format. Renaming one makes the value saved under the old key
// unreachable, and the field then loads its default. Since nested records add their keys at the
// same level, each key must be unique across the entry, its index options and its summary columns.
void CMainMenuItem::Serialize(const CCmnSettingsAccessor &accessor, const CMainMenuItem &defaults)
{
    accessor.SerializeBool(QStringLiteral("enabled"), &enabled, defaults.enabled);
    accessor.SerializeString(QStringLiteral("id"), &id, defaults.id);
    accessor.SerializeString(QStringLiteral("title"), &title, defaults.title);
    accessor.SerializeBool(QStringLiteral("includeinscreenjumpbar"), &includeInScreenJumpBar,
                           defaults.includeInScreenJumpBar);
    accessor.SerializeString(QStringLiteral("jumpbartitle"), &jumpBarTitle, defaults.jumpBarTitle);

    // The reference is an alias, not a copy, so a load through it changes this entry's own
    // options. The matching defaults come from the nested record of the defaults entry.
    CIndexOptions &index = indexOptions;
    const CIndexOptions &indexDefaults = defaults.indexOptions;
    accessor.SerializeString(QStringLiteral("style"), &index.styleName, indexDefaults.styleName);
    accessor.SerializeBool(QStringLiteral("hascounts"), &index.hasCounts, indexDefaults.hasCounts);
    // The stored key is longer than the member's name and differs from it, as does "nnumcolumns"
    // with its double n below. Match keys by their text here, not by the member names.
    accessor.SerializeBool(QStringLiteral("includesmissingstemsinsimplejumptables"), &index.includeMissingStems,
                           indexDefaults.includeMissingStems);
    accessor.SerializeBool(QStringLiteral("targetsbeneathentries"), &index.targetsBeneathEntries,
                           indexDefaults.targetsBeneathEntries);
    accessor.SerializeInt(QStringLiteral("nnumcolumns"), &index.numColumns, indexDefaults.numColumns);
    accessor.SerializeString(QStringLiteral("targetsingular"), &index.targetSingular, indexDefaults.targetSingular);
    accessor.SerializeString(QStringLiteral("targetplural"), &index.targetPlural, indexDefaults.targetPlural);
    accessor.SerializeString(QStringLiteral("entrysingular"), &index.entrySingular, indexDefaults.entrySingular);
    accessor.SerializeString(QStringLiteral("entryplural"), &index.entryPlural, indexDefaults.entryPlural);

    CSummaryColumns &columns = summaryColumns;
    const CSummaryColumns &columnDefaults = defaults.summaryColumns;
    accessor.SerializeBool(QStringLiteral("colid"), &columns.colId, columnDefaults.colId);
    accessor.SerializeBool(QStringLiteral("colthumbnails"), &columns.colThumbnails, columnDefaults.colThumbnails);
    accessor.SerializeBool(QStringLiteral("collink"), &columns.colLink, columnDefaults.colLink);
    accessor.SerializeBool(QStringLiteral("coldob"), &columns.colDob, columnDefaults.colDob);
    accessor.SerializeBool(QStringLiteral("colpob"), &columns.colPob, columnDefaults.colPob);
    accessor.SerializeBool(QStringLiteral("coldod"), &columns.colDod, columnDefaults.colDod);
    accessor.SerializeBool(QStringLiteral("colspouse"), &columns.colSpouse, columnDefaults.colSpouse);
    accessor.SerializeBool(QStringLiteral("coldom"), &columns.colDom, columnDefaults.colDom);
    accessor.SerializeBool(QStringLiteral("colpom"), &columns.colPom, columnDefaults.colPom);
    accessor.SerializeBool(QStringLiteral("colchildren"), &columns.colChildren, columnDefaults.colChildren);
    accessor.SerializeBool(QStringLiteral("hasallspouses"), &columns.hasAllSpouses, columnDefaults.hasAllSpouses);
    accessor.SerializeBool(QStringLiteral("hassplitnames"), &columns.hasSplitNames, columnDefaults.hasSplitNames);
    accessor.SerializeBool(QStringLiteral("hasreverseordersorting"), &columns.hasReverseOrderSorting,
                           columnDefaults.hasReverseOrderSorting);

    // These two nouns belong to the entry itself and are stored for every kind of entry, whether
    // or not its page uses them.
    accessor.SerializeString(QStringLiteral("otheritemsingular"), &otherItemSingular, defaults.otherItemSingular);
    accessor.SerializeString(QStringLiteral("otheritemplural"), &otherItemPlural, defaults.otherItemPlural);
}

// The two nested comparisons use the operators above, so a change to a single column flag makes
// the whole entry differ.
bool CMainMenuItem::operator==(const CMainMenuItem &other) const
{
    return enabled == other.enabled && id == other.id && title == other.title
           && includeInScreenJumpBar == other.includeInScreenJumpBar && jumpBarTitle == other.jumpBarTitle
           && indexOptions == other.indexOptions && summaryColumns == other.summaryColumns
           && otherItemSingular == other.otherItemSingular && otherItemPlural == other.otherItemPlural;
}

CMainMenuItemStackElt::CMainMenuItemStackElt(const QString &theHelpPage, const QString &theName,
                                             const CMainMenuItem &theItem)
    : CCmnStdStackElt(theName, theItem), helpPage(theHelpPage)
{
}

// Returns a new heap object of the full derived type, made by the defaulted copy constructor, so
// helpPage goes along with the base part. A further derived class needs its own Clone, or its
// copies would be cut down to this type.
CCmnStackElt *CMainMenuItemStackElt::Clone() const
{
    return new CMainMenuItemStackElt(*this);
}

// The panel is built through a function pointer or similar callable looked up at call time, so the
// factory has to be registered first. Until then the result is null, and callers must allow for
// that.
CCmnPanel *CMainMenuItemStackElt::CreatePanel(QBoxLayout *layout, QWidget *parent)
{
    const auto factory = SettingsPanelFactories().mainMenuItem;
    return factory ? factory(*this, layout, parent) : nullptr;
}

// ---- index styles ----------------------------------------------------------

namespace {

// A row of the string table. Its number is not stored but follows from its position.
struct StyleName
{
    // The exact text kept in an entry's styleName and matched by the lookups.
    const char *name;
    const char *displayName;
};

// Numbers 0 to 7.
const StyleName kStringStyles[] = {
    {"STRINGSINGLELEVEL", "1 Level"},
    {"STRINGSINGLELEVEL_WITHJUMPTABLEFORSTEM", "1 Level, Letter Jumps"},
    {"STRINGSINGLELEVEL_WITHJUMPTABLEFORSTEMANDENTRY", "1 Level, Letter & Entry Jumps"},
    {"STRINGSINGLELEVEL_WITHJUMPTABLEFORENTRY", "1 Level, Entry Jumps"},
    {"STRINGDOUBLELEVELTYPEA", "2 Level, Type A"},
    {"STRINGDOUBLELEVELTYPEB", "2 Level, Type B"},
    {"STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE", "2 Level, Type B, Jumps"},
    {"STRINGTRIPLELEVEL", "3 Level"},
};
const int kFirstStringStyle = 0;
// Row 6 is STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE. Inserting or moving rows before it would silently
// change the fallback.
const int kStringFallback = 6;

// Numbers 8 to 41. A descending style's display name is its ascending
// twin's followed by kOldestLast; the table holds the twin's.
const char kOldestLast[] = ", Oldest Last";
struct DateStyle
{
    const char *name;
    const char *displayName;
    // Set for the styles whose shown name gets the suffix. It is not worked out from the name, so
    // it must agree with the DESCENDING part of the name in the same row.
    bool descending;
};
// The distance between an ascending style and its descending twin varies: 8 pairs with 14, 20 with
// 21, and 36 with 39. No fixed offset therefore leads from one to the other. The trailing numbers
// are only remarks; the real number is 8 plus the row's position.
const DateStyle kDateStyles[] = {
    {"DATESINGLELEVEL", "1 Level", false},                                                      // 8
    {"DATESINGLELEVEL_WITHJUMPTABLEFORYEAR", "1 Level, Year Jumps", false},                     // 9
    {"DATESINGLELEVEL_WITHJUMPTABLEFORDECADE", "1 Level, Decade Jumps", false},                 // 10
    {"DATESINGLELEVEL_WITHJUMPTABLEFORDECADEANDYEAR", "1 Level, Decade & Year Jumps", false},   // 11
    {"DATESINGLELEVEL_WITHJUMPTABLEFORCENTURYANDDECADE", "1 Level, Century & Decade Jumps", false}, // 12
    {"DATESINGLELEVEL_WITHJUMPTABLEFORCENTURYANDYEAR", "1 Level, Century & Year Jumps", false}, // 13
    {"DATESINGLELEVEL_DESCENDING", "1 Level", true},                                            // 14
    {"DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORYEAR", "1 Level, Year Jumps", true},           // 15
    {"DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORDECADE", "1 Level, Decade Jumps", true},       // 16
    {"DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORDECADEANDYEAR", "1 Level, Decade & Year Jumps", true}, // 17
    {"DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORCENTURYANDDECADE", "1 Level, Century & Decade Jumps", true}, // 18
    {"DATESINGLELEVEL_DESCENDING_WITHJUMPTABLEFORCENTURYANDYEAR", "1 Level, Century & Year Jumps", true}, // 19
    {"DATEDOUBLELEVEL_YEARPERPAGE_CENTURYCOLS", "2 Level, Year per Page, Column per Century", false}, // 20
    {"DATEDOUBLELEVEL_YEARPERPAGE_CENTURYCOLS_DESCENDING", "2 Level, Year per Page, Column per Century", true}, // 21
    {"DATEDOUBLELEVEL_YEARPERPAGE_DECADEROWS", "2 Level, Year per Page, Decade per Row", false}, // 22
    {"DATEDOUBLELEVEL_YEARPERPAGE_DECADEROWS_DESCENDING", "2 Level, Year per Page, Decade per Row", true}, // 23
    {"DATEDOUBLELEVEL_YEARPERPAGE_YEARLIST", "2 Level, Year per Page", false},                  // 24
    {"DATEDOUBLELEVEL_YEARPERPAGE_YEARLIST_DESCENDING", "2 Level, Year per Page", true},        // 25
    {"DATEDOUBLELEVEL_DECADEPERPAGE_DECADELIST", "2 Level, Decade per Page", false},            // 26
    {"DATEDOUBLELEVEL_DECADEPERPAGE_DECADELIST_DESCENDING", "2 Level, Decade per Page", true},  // 27
    {"DATEDOUBLELEVEL_DECADEPERPAGE_DECADELIST_WITHJUMPTABLEFORYEAR", "2 Level, Decade per Page, Year Jumps",
     false}, // 28
    {"DATEDOUBLELEVEL_DECADEPERPAGE_DECADELIST_DESCENDING_WITHJUMPTABLEFORYEAR",
     "2 Level, Decade per Page, Year Jumps", true}, // 29
    {"DATEDOUBLELEVEL_DECADEPERPAGE_CENTURYROWS", "2 Level, Decade per Page, Row per Century", false}, // 30
    {"DATEDOUBLELEVEL_DECADEPERPAGE_CENTURYROWS_DESCENDING", "2 Level, Decade per Page, Row per Century",
     true}, // 31
    {"DATEDOUBLELEVEL_DECADEPERPAGE_CENTURYROWS_WITHJUMPTABLEFORYEAR",
     "2 Level, Decade per Page, Row per Century, Year Jumps", false}, // 32
    {"DATEDOUBLELEVEL_DECADEPERPAGE_CENTURYROWS_DESCENDING_WITHJUMPTABLEFORYEAR",
     "2 Level, Decade per Page, Row per Century, Year Jumps", true}, // 33
    {"DATEDOUBLELEVEL_CENTURYPERPAGE", "2 Level, Century per Page", false},                    // 34
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING", "2 Level, Century per Page", true},          // 35
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_WITHJUMPTABLEFORYEAR", "2 Level, Century per Page, Year Jumps", false}, // 36
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_WITHJUMPTABLEFORDECADE", "2 Level, Century per Page, Decade Jumps",
     false}, // 37
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_WITHJUMPTABLEFORDECADEANDYEAR",
     "2 Level, Century per Page, Decade & Year Jumps", false}, // 38
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORYEAR", "2 Level, Century per Page, Year Jumps",
     true}, // 39
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADE",
     "2 Level, Century per Page, Decade Jumps", true}, // 40
    {"DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADEANDYEAR",
     "2 Level, Century per Page, Decade & Year Jumps", true}, // 41
};
// Equals the number of string styles, so the two ranges meet without overlap. A ninth string style
// would take number 8 and collide with the first date style.
const int kFirstDateStyle = 8;
// A style number, not a row: 40 - 8 gives row 32, the descending century-per-page style with
// decade jumps.
const int kDateFallback = 40;

// These checks stop the build when a row is added or dropped without adjusting the numbering. They
// count rows only, so two swapped rows still compile and exchange their numbers.
static_assert(std::size(kStringStyles) == 8, "eight string styles");
static_assert(std::size(kDateStyles) == 34, "thirty-four date styles");

// The position of the name in the table, or -1. Exact and case-sensitive.
template <class Table>
int positionOf(const Table &table, const QString &name)
{
    // A template serves both tables, since the row types differ but each has a name member. Taking
    // the array by reference keeps its length for the loop. An empty name matches no row and gives
    // -1.
    int position = 0;
    for (const auto &style : table) {
        if (name == QLatin1String(style.name))
            return position;
        ++position;
    }
    return -1;
}

} // namespace

// "STRINGTRIPLELEVEL" is at position 7 and gives 7, while "stringtriplelevel" is not found and
// gives 6. A result of 6 can thus mean a real match or an unknown name; IsStringIndexStyleName
// tells them apart.
int StringIndexStyleFromName(const QString &name)
{
    const int position = positionOf(kStringStyles, name);
    return position < 0 ? kStringFallback : kFirstStringStyle + position;
}

// "DATEDOUBLELEVEL_CENTURYPERPAGE" is at position 26, and 8 + 26 gives 34. The name of a string
// style is unknown here and gives 40.
int DateIndexStyleFromName(const QString &name)
{
    const int position = positionOf(kDateStyles, name);
    return position < 0 ? kDateFallback : kFirstDateStyle + position;
}

// Both pointers must be valid and point to different lists. The lists stay parallel, so the same
// index means the same style in each, and for strings that index is also the style number.
void StringIndexStyleNames(QStringList *names, QStringList *displayNames)
{
    names->clear();
    displayNames->clear();
    for (const StyleName &style : kStringStyles) {
        names->append(QLatin1String(style.name));
        displayNames->append(QLatin1String(style.displayName));
    }
}

// Here a list index must be raised by 8 to get the style number: index 6 is style 14.
void DateIndexStyleNames(QStringList *names, QStringList *displayNames)
{
    names->clear();
    displayNames->clear();
    for (const DateStyle &style : kDateStyles) {
        names->append(QLatin1String(style.name));
        QString displayName = QLatin1String(style.displayName);
        // Without the suffix, twins would show the same text. Style 8 shows "1 Level" and style 14
        // "1 Level, Oldest Last".
        if (style.descending)
            displayName += QLatin1String(kOldestLast);
        displayNames->append(displayName);
    }
}

bool IsStringIndexStyleName(const QString &name)
{
    // Position 0 is a match, so the test must include zero.
    return positionOf(kStringStyles, name) >= 0;
}

bool IsDateIndexStyleName(const QString &name)
{
    return positionOf(kDateStyles, name) >= 0;
}

QString DefaultStringIndexStyleName()
{
    return QLatin1String(kStringStyles[kStringFallback - kFirstStringStyle].name);
}

// Subtracting the first number turns the style number into a row. Indexing with 40 itself would
// run past the 34 rows. Passing the returned name to DateIndexStyleFromName gives 40 again.
QString DefaultDateIndexStyleName()
{
    return QLatin1String(kDateStyles[kDateFallback - kFirstDateStyle].name);
}

// Only the prefix counts, with case, and nothing checks what follows it. The hyphen matters: a
// style name such as "STRINGSINGLELEVEL" is not taken for a page id. "INDISUMMARY-" ids, "GALLERY"
// and an empty id give false.
bool IsIndexPage(const QString &id)
{
    return id.startsWith(QLatin1String("STRING-")) || id.startsWith(QLatin1String("DATE-"));
}
