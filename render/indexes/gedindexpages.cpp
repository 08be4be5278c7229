// The document's eight cached indexes of the "DATE-" and "STRING-" main-menu
// items, and their pages.
#include "render/indexes/gedindexrender.h"

#include "foundation/cmnhtml.h"
#include "gedcom/gedvalues.h"
#include "model/geddocument.h"
#include "model/gedindex.h"
#include "pages/gedpagedispatch.h"
#include "settings/mainmenuitem.h"

#include <memory>

namespace {
// What an index page id stands for: the document's slot, the entries the
// records file and the record kinds asked.
template <class Index>
struct CIndexSlot
{
    // Null when the id names no index of this family, which is the one test callers make before
    // trusting kind and mask. Otherwise it points at the document's own unique_ptr, so a caller
    // can see whether the index is built and also fill it in place.
    std::unique_ptr<Index> *slot = nullptr;
    int kind = 0;
    int mask = 0;
};

// Ids are matched exactly, and an unknown one gives the default slot with a null pointer. Asking
// never builds anything, so the counting and state methods can use this lookup without side
// effects.
CIndexSlot<CGedDateIndex> dateSlot(CGedDocument *document, const QString &id)
{
    if (id == QLatin1String("DATE-BIRTH"))
        return {&document->birthDateIndex, GedIndexKind::Births, GedRecType::Indi};
    if (id == QLatin1String("DATE-DEATH"))
        return {&document->deathDateIndex, GedIndexKind::Deaths, GedRecType::Indi};
    if (id == QLatin1String("DATE-MARRIAGE"))
        return {&document->marriageDateIndex, GedIndexKind::Marriages, GedRecType::Fam};
    if (id == QLatin1String("DATE-ALL"))
        return {&document->allDatesIndex, GedIndexKind::AllDates, GedRecType::Fam | GedRecType::Indi};
    return {};
}

// Ids of the other family give a null slot here, so a caller with an unsorted id tries both
// lookups and at most one of them answers.
CIndexSlot<CGedStringIndex> stringSlot(CGedDocument *document, const QString &id)
{
    if (id == QLatin1String("STRING-NAME"))
        return {&document->nameIndex, GedIndexKind::Names, GedRecType::Indi};
    if (id == QLatin1String("STRING-BIRTHPLACE"))
        return {&document->birthPlaceIndex, GedIndexKind::BirthPlaces, GedRecType::Indi};
    if (id == QLatin1String("STRING-MARRIAGEPLACE"))
        return {&document->marriagePlaceIndex, GedIndexKind::MarriagePlaces, GedRecType::Fam};
    if (id == QLatin1String("STRING-ALLPLACES"))
        return {&document->allPlacesIndex, GedIndexKind::AllPlaces, GedRecType::Fam | GedRecType::Indi};
    return {};
}
} // namespace

// Builds the index on the first request and returns the cached one afterwards. Title, style and
// options come from the item that asked first; a later item with the same id gets that same index
// whatever its own settings. The document keeps ownership, and null means the id is no date index.
CGedDateIndex *CGedDocument::DateIndex(const CMainMenuItem &item)
{
    // The slot is tested and filled below without a lock, so calls must stay on the document's
    // owner thread.
    GED_ASSERT_OWNER_THREAD(this);
    const CIndexSlot<CGedDateIndex> found = dateSlot(this, item.id);
    if (!found.slot)
        return nullptr;
    if (!*found.slot) {
        auto index = std::make_unique<CGedDateIndex>(item.id, DateIndexStyleFromName(item.indexOptions.styleName),
                                                     item.indexOptions, QString());
        index->title = item.title;
        *found.slot = std::move(index);
        // The index was moved into its slot before being filled, so it has to be reached through
        // the slot: the local pointer is empty by now.
        CollectDateIndex(found.kind, 0, found.slot->get(), found.mask);
    }
    return found.slot->get();
}

// Works as DateIndex does, with a caption added for the entries that have no key.
CGedStringIndex *CGedDocument::StringIndex(const CMainMenuItem &item)
{
    GED_ASSERT_OWNER_THREAD(this);
    const CIndexSlot<CGedStringIndex> found = stringSlot(this, item.id);
    if (!found.slot)
        return nullptr;
    if (!*found.slot) {
        // Only the name index has a heading for its entries without a key.
        const QString caption = item.id == QLatin1String("STRING-NAME")
                                    ? QStringLiteral("No %1").arg(Settings().miscStyles.surnameSingular)
                                    : QString();
        auto index = std::make_unique<CGedStringIndex>(
            item.id, StringIndexStyleFromName(item.indexOptions.styleName), item.indexOptions, caption);
        index->title = item.title;
        *found.slot = std::move(index);
        CollectStringIndex(found.kind, 0, found.slot->get(), found.mask);
    }
    return found.slot->get();
}

// Takes the figures from the cheapest source at hand: the built index, then the stored counts,
// then a fresh count that is stored for the next call. An id of neither family gives false and
// leaves both outputs untouched.
bool CGedDocument::IndexFigures(const CMainMenuItem &item, QString *title, CGedIndexCount *count)
{
    GED_ASSERT_OWNER_THREAD(this);
    const CIndexSlot<CGedDateIndex> date = dateSlot(this, item.id);
    const CIndexSlot<CGedStringIndex> string = stringSlot(this, item.id);
    // The cast gives both branches the common base type. A null result has two meanings, an index
    // not built yet or an unknown id, which is why the slots themselves are tested next.
    const CGedIndex *built = date.slot ? static_cast<const CGedIndex *>(date.slot->get())
                                       : string.slot ? string.slot->get() : nullptr;
    if (!date.slot && !string.slot)
        return false;
    if (built) {
        *title = built->title;
        *count = CGedIndexCount{built->total, built->BucketCount()};
        return true;
    }
    // The lookup after counting needs no end check: the asked item is neither built nor counted at
    // this point and stands first in the list, so CountMenuIndexes stores an entry for its id.
    auto it = indexCounts.constFind(item.id);
    if (it == indexCounts.constEnd()) {
        CountMenuIndexes(item);
        it = indexCounts.constFind(item.id);
    }
    *title = it->title;
    *count = it->count;
    return true;
}

// Gathers the index kinds still lacking figures and counts them with one CountIndexes call, so
// later IndexFigures calls for the other menu items find their counts stored.
void CGedDocument::CountMenuIndexes(const CMainMenuItem &item)
{
    // The item asked, then the enabled menu items that the home page will
    // ask next, each index kind once, leaving out those built or counted.
    QList<const CMainMenuItem *> items{&item};
    for (const CCmnStackElt *element : qAsConst(Settings().mainMenuItems.elements)) {
        const CMainMenuItem *other = MainMenuItemOf(element);
        if (other && other->enabled && other != &item)
            items.append(other);
    }
    // Both arrays are indexed by kind, as date and string kinds share one numbering. A kind
    // without a counter keeps mask 0 and its count is dropped at the end.
    int masks[GedIndexKindCount] = {};
    const CMainMenuItem *counters[GedIndexKindCount] = {};
    for (const CMainMenuItem *candidate : qAsConst(items)) {
        if (indexCounts.contains(candidate->id))
            continue;
        const CIndexSlot<CGedDateIndex> date = dateSlot(this, candidate->id);
        const CIndexSlot<CGedStringIndex> string = stringSlot(this, candidate->id);
        if ((date.slot && *date.slot) || (string.slot && *string.slot))
            continue;
        const int kind = date.slot ? date.kind : string.kind;
        const int mask = date.slot ? date.mask : string.slot ? string.mask : 0;
        // The mask rejects items that are no index, since their kind is also 0 and cannot tell
        // them apart. The counter test lets the first item of a kind win, so the asked item,
        // heading the list, supplies its own title.
        if (mask == 0 || counters[kind])
            continue;
        masks[kind] = mask;
        counters[kind] = candidate;
    }
    CGedIndexCount counts[GedIndexKindCount];
    CountIndexes(masks, counts);
    for (int kind = 0; kind < GedIndexKindCount; ++kind) {
        // The title as the index would hold it, had this item built it.
        if (counters[kind])
            indexCounts.insert(counters[kind]->id, CCountedIndex{counters[kind]->title, counts[kind]});
    }
}

// Returns 0 for an id that is no index, 1 for an index without entries and 2 for one with entries.
// It never builds an index.
int CGedDocument::IndexEntryState(const QString &id)
{
    const auto stateOf = [](bool empty) { return empty ? 1 : 2; };
    // The home page's counts answer too, by the same entry rules.
    const auto counted = indexCounts.constFind(id);
    const CIndexSlot<CGedDateIndex> date = dateSlot(this, id);
    if (date.slot) {
        if (*date.slot)
            return stateOf((*date.slot)->total < 1);
        if (counted != indexCounts.constEnd())
            return stateOf(counted->count.total < 1);
        // With neither an index nor a count at hand, only the existence of entries is asked. The
        // answer is not stored, so the next call asks again.
        return stateOf(!HasDateIndexEntries(date.kind, date.mask));
    }
    const CIndexSlot<CGedStringIndex> string = stringSlot(this, id);
    if (string.slot) {
        if (*string.slot)
            return stateOf((*string.slot)->total < 1);
        if (counted != indexCounts.constEnd())
            return stateOf(counted->count.total < 1);
        return stateOf(!HasStringIndexEntries(string.kind, string.mask));
    }
    return 0;
}

// An index without a page renders as an empty string.
QString CGedDateIndex::RenderPage(CGedDocument *document) const
{
    return page ? page->HtmlDateIndex(document) : QString();
}

QString CGedStringIndex::RenderPage(CGedDocument *document) const
{
    return page ? page->HtmlStringIndex(document) : QString();
}

QString RenderIndexPage(CGedDocument *document, const CGedIndexNavBar &bar, QString body)
{
    const QString heading = CGedIndexPage::RenderNavBar(document, bar.titles, bar.tokens);
    return document->RenderPageShell(heading, QString(), QString(), std::move(body));
}
