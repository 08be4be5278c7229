// Sorted lists of the records that keep few caches, and small look-ups.
#include "model/gedrecordlinks.h"

#include "model/gedderivedsupport.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsortpredicates.h"
#include "model/gedsourrec.h"

using namespace GedDerived;

namespace {

const QList<const CGedUserReference *> &sortedReferences(TGedCachedList<const CGedUserReference *> &cache,
                                                         const TGedOwnedList<CGedUserReference> &references)
{
    if (!cache.computed) {
        cache.computed = true;
        FillSorted(cache, references,
                   [](const CGedUserReference *a, const CGedUserReference *b) { return LessByTextCollated(a, b); });
    }
    return cache.items;
}

} // namespace

bool FindRecordValue(const QMap<QString, QString> &map, const CGedRec *record, QString &out)
{
    if (!record)
        return false;
    const auto it = map.constFind(record->Xref());
    if (it == map.constEnd())
        return false;
    out = it.value();
    return true;
}

const QList<const CGedSourceDataEvent *> &CGedSourRec::SortedDataEvents() const
{
    auto &cache = derived.sortedDataEvents;
    if (!cache.computed) {
        cache.computed = true;
        FillSorted(cache, recordedEvents,
                   [](const CGedSourceDataEvent *a, const CGedSourceDataEvent *b) { return LessByTextCollated(a, b); });
    }
    return cache.items;
}

const QList<const CGedRepositoryCitation *> &CGedSourRec::SortedRepositoryCitations() const
{
    auto &cache = derived.sortedRepositoryCitations;
    if (!cache.computed) {
        cache.computed = true;
        FillSorted(cache, repositoryCitations, LessByTextNonEmptyFirst);
    }
    return cache.items;
}

const QList<const CGedUserReference *> &CGedSourRec::SortedUserReferences() const
{
    return sortedReferences(derived.sortedUserReferences, userReferences);
}

const QList<const CGedUserReference *> &CGedNoteRec::SortedUserReferences() const
{
    return sortedReferences(sortedUserReferences, userReferences);
}

const QList<const CGedUserReference *> &CGedObjeRec::SortedUserReferences() const
{
    return sortedReferences(sortedUserReferences, userReferences);
}

const QList<const CGedUserReference *> &CGedRepoRec::SortedUserReferences() const
{
    return sortedReferences(sortedUserReferences, userReferences);
}
