// The program's 22 home-page entries in factory order.
#include "settings/mainmenuitem.h"

namespace {

const char kHelpPage[] = "CMainMenuPreferencesTab.html";

struct Entry
{
    // Joins the four tables: buildItem looks this text up in kIndexes, kNouns and kSummaries, and
    // the fill loop also sets it on the stack element. A key renamed here but not in those tables
    // finds no row there, and the entry then silently keeps the values the item was constructed
    // with.
    const char *key;
    const char *name;      // in the Preferences list
    // Handed to the item as it stands and not used for any lookup here, so it may differ from the
    // key: "masterindex" has the id "STRING-NAME".
    const char *id;
    const char *title;
    // Null: not in the quick links bar; empty: there under the title.
    const char *jumpBarTitle;
};

// Row order is the order of the finished list, since the fill loop appends from top to bottom. All
// texts pass through QLatin1String, so they must stay within Latin-1.
const Entry kEntries[] = {
    {"masterindex", "Index of Individuals by Name", "STRING-NAME", "Master Index", ""},
    {"indisummaryall", "Summary, All Individuals", "INDISUMMARY-ALL", "All Individuals at a Glance", "At A Glance"},
    {"birthplaceindex", "Birth Place Index", "STRING-BIRTHPLACE", "Index of Birth Place Names", nullptr},
    {"marriageplaceindex", "Marriage Place Index", "STRING-MARRIAGEPLACE", "Index of Marriage Place Names", nullptr},
    {"allplacenameindex", "Index of All Places", "STRING-ALLPLACES", "Index of All Place Names", nullptr},
    {"birthindex", "Birth Date Index", "DATE-BIRTH", "Index of Births by Date", "Births"},
    {"deathindex", "Death Date Index", "DATE-DEATH", "Index of Deaths by Date", "Deaths"},
    {"marriagedateindex", "Marriage Date Index", "DATE-MARRIAGE", "Index of Marriages by Date", "Marriages"},
    {"alldateindex", "Master Date Index", "DATE-ALL", "Index of All Dates", nullptr},
    {"gallery", "Gallery of All Photos", "GALLERY", "Gallery", ""},
    {"allnotestructures", "All Notes", "ALLNOTESTRUCTURES", "All Notes", nullptr},
    {"allsourcecitations", "All Citations", "ALLSOURCECITATIONS", "All Citations", nullptr},
    {"allmultimedialinks", "All Multimedia", "ALLMULTIMEDIALINKS", "All Multimedia", nullptr},
    {"gedcomfilestructure", "GEDCOM File Structure", "GEDCOMINDEX", "GEDCOM File Structure", nullptr},
    {"indisummarywithphotos", "Summary, with Photos", "INDISUMMARY-WITHGALLERY", "All Individuals with Photos",
     nullptr},
    {"indisummarywithmultimedialinks", "Summary, with Multimedia", "INDISUMMARY-WITHMULTIMEDIALINKS",
     "All Individuals with Multimedia Links", nullptr},
    {"indisummarywithsourcecitations", "Summary, with Citations", "INDISUMMARY-WITHSOURCECITATIONS",
     "All Individuals with Citations", nullptr},
    {"indisummarywithnotestructures", "Summary, with Notes", "INDISUMMARY-WITHNOTESTRUCTURES",
     "All Individuals with Notes", nullptr},
    {"indisummarywithdescendantscharts", "Summary, with Descendant Charts", "INDISUMMARY-WITHDESCENDANTSCHARTS",
     "All Individuals with Descendant Charts", nullptr},
    {"indisummarywithpedigreecharts", "Summary, with Pedigree Charts", "INDISUMMARY-WITHPEDIGREECHARTS",
     "All Individuals with Pedigree Charts", nullptr},
    {"indisummarywithfamilycharts", "Summary, with Family Charts", "INDISUMMARY-WITHFAMILYCHARTS",
     "All Individuals with Family Charts", nullptr},
    {"indisummarywithissue", "Summary, with Issue", "INDISUMMARY-WITHISSUE", "All Individuals with Issue", nullptr},
};

// Index options for the entries that are indexes. Each noun comes as a singular and plural pair,
// because the two forms cannot be derived from each other: "entry" becomes "entries".
struct IndexEntry
{
    const char *key;
    const char *style;
    int numColumns;
    // The target words name what the index leads to and the entry words what it lists: for
    // "birthindex" these are individuals and distinct dates.
    const char *targetSingular;
    const char *targetPlural;
    const char *entrySingular;
    const char *entryPlural;
};

// Eight of the 22 entries have a row. Row order has no effect here, as rows are found by key; with
// a repeated key only the first row would count.
const IndexEntry kIndexes[] = {
    {"masterindex", "STRINGDOUBLELEVELTYPEA", 3, "individual", "individuals", "distinct surname", "distinct surnames"},
    {"birthplaceindex", "STRINGDOUBLELEVELTYPEA", 2, "entry", "entries", "distinct place name",
     "distinct place names"},
    {"marriageplaceindex", "STRINGDOUBLELEVELTYPEA", 2, "entry", "entries", "distinct place name",
     "distinct place names"},
    {"allplacenameindex", "STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE", 2, "entry", "entries", "distinct place name",
     "distinct place names"},
    {"birthindex", "DATESINGLELEVEL_WITHJUMPTABLEFORDECADE", 3, "individual", "individuals", "distinct date",
     "distinct dates"},
    {"deathindex", "DATESINGLELEVEL_WITHJUMPTABLEFORDECADE", 3, "individual", "individuals", "distinct date",
     "distinct dates"},
    {"marriagedateindex", "DATESINGLELEVEL_WITHJUMPTABLEFORDECADE", 3, "entry", "entries", "distinct date",
     "distinct dates"},
    {"alldateindex", "DATESINGLELEVEL_WITHJUMPTABLEFORCENTURYANDDECADE", 3, "entry", "entries", "distinct date",
     "distinct dates"},
};

// Singular and plural item words for entries that are neither indexes nor summaries.
// "gedcomfilestructure" has no row here or in the other two lookup tables, so its item gets only
// its id, title and quick link values.
struct NounEntry
{
    const char *key;
    const char *singular;
    const char *plural;
};

const NounEntry kNouns[] = {
    {"gallery", "photo", "photos"},
    {"allnotestructures", "note entry", "note entries"},
    {"allsourcecitations", "citation", "citations"},
    {"allmultimedialinks", "multimedia", "multimedia"},
};

// Column switches for the summary entries. All three are copied to the item, so a false here also
// overrides a column that is on in a newly built item.
struct SummaryEntry
{
    const char *key;
    bool colThumbnails;
    bool colLink;
    bool colChildren;
};

// The children column is on only for the family chart and issue summaries, and the issue summary
// is the only one without the link column.
const SummaryEntry kSummaries[] = {
    {"indisummaryall", true, true, false},
    {"indisummarywithphotos", true, true, false},
    {"indisummarywithmultimedialinks", true, true, false},
    {"indisummarywithsourcecitations", false, true, false},
    {"indisummarywithnotestructures", false, true, false},
    {"indisummarywithdescendantscharts", false, true, false},
    {"indisummarywithpedigreecharts", false, true, false},
    {"indisummarywithfamilycharts", false, true, true},
    {"indisummarywithissue", false, false, true},
};

// Linear search by text, not by pointer, so equal keys match wherever their literals are stored.
// The result points into the table that was passed in, or is null when no row has the key. It
// works for any array whose rows have a key member.
template <class Table>
const auto *findByKey(const Table &table, const char *key)
{
    for (const auto &row : table) {
        if (qstrcmp(row.key, key) == 0)
            return &row;
    }
    // The cast gives this return the same pointer type as the one in the loop; a bare nullptr
    // would break the deduction of the return type.
    return static_cast<decltype(&table[0])>(nullptr);
}

// Builds one item from its row in kEntries plus whatever the three lookup tables hold under the
// same key. The lookups are independent of each other and a miss is normal: "birthindex" is found
// only in kIndexes, "gallery" only in kNouns.
CMainMenuItem buildItem(const Entry &entry)
{
    CMainMenuItem item(QLatin1String(entry.id), QLatin1String(entry.title), true);
    // The pointer is tested before the text it points to. "Births" sets both the flag and the bar
    // title, the empty text of "gallery" sets the flag alone, and the null of "birthplaceindex"
    // leaves both as constructed.
    if (entry.jumpBarTitle) {
        item.includeInScreenJumpBar = true;
        if (*entry.jumpBarTitle)
            item.jumpBarTitle = QLatin1String(entry.jumpBarTitle);
    }
    if (const IndexEntry *index = findByKey(kIndexes, entry.key)) {
        CIndexOptions &options = item.indexOptions;
        options.styleName = QLatin1String(index->style);
        options.numColumns = index->numColumns;
        options.targetSingular = QLatin1String(index->targetSingular);
        options.targetPlural = QLatin1String(index->targetPlural);
        options.entrySingular = QLatin1String(index->entrySingular);
        options.entryPlural = QLatin1String(index->entryPlural);
    }
    if (const NounEntry *nouns = findByKey(kNouns, entry.key)) {
        item.otherItemSingular = QLatin1String(nouns->singular);
        item.otherItemPlural = QLatin1String(nouns->plural);
    }
    if (const SummaryEntry *summary = findByKey(kSummaries, entry.key)) {
        item.summaryColumns.colThumbnails = summary->colThumbnails;
        item.summaryColumns.colLink = summary->colLink;
        item.summaryColumns.colChildren = summary->colChildren;
    }
    return item;
}

} // namespace

// Replaces the whole content of the list, so anything the caller wants to keep must be saved
// first. The list pointer is used unchecked and must not be null.
void FillDefaultMainMenuItems(CCmnStackEltList *list)
{
    // Clearing comes first so that a second call yields the 22 entries again instead of adding to
    // them.
    list->DeleteAll();
    list->reorderable = false;
    list->currentIndex = -1;
    for (const Entry &entry : kEntries) {
        // A new element is made for each row and handed to the list; no pointer to it is kept
        // here.
        auto *element = new CMainMenuItemStackElt(QLatin1String(kHelpPage), QLatin1String(entry.name),
                                                  buildItem(entry));
        element->key = QLatin1String(entry.key);
        list->Append(element);
    }
    // Set only after the last append, so the flag is off throughout the filling and on in the list
    // the caller gets back.
    list->reorderable = true;
}
