// Sorted lists of the records that keep few caches, and small look-ups.
#include "model/gedrecordlinks.h"

#include "model/gedderivedsupport.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsortpredicates.h"
#include "model/gedsourrec.h"

using namespace GedDerived;

// The caller passes its own cache and its own list of references, and hands on the reference that
// Get returns, not a copy.
const QList<const CGedUserReference *> &GedDerived::SortedReferences(
    TGedCachedList<const CGedUserReference *> &cache, const TGedOwnedList<CGedUserReference> &references)
{
    return cache.Get([&](auto &list) {
        // LessByTextCollated is overloaded for user references and recorded events, so its bare
        // name would be ambiguous here; the lambda's parameter types pick the right one.
        FillSorted(list, references,
                   [](const CGedUserReference *a, const CGedUserReference *b) { return LessByTextCollated(a, b); });
    });
}

bool FindRecordValue(const QMap<QString, QString> &map, const CGedRec *record, QString &out)
{
    if (!record)
        return false;
    // constFind tells a missing key from one stored with an empty value: the latter still returns
    // true and sets out to the empty string.
    const auto it = map.constFind(record->Xref());
    if (it == map.constEnd())
        return false;
    out = it.value();
    return true;
}

const QList<const CGedSourceDataEvent *> &CGedSourRec::SortedDataEvents() const
{
    return derived->sortedDataEvents.Get([&](auto &cache) {
        FillSorted(cache, recordedEvents,
                   [](const CGedSourceDataEvent *a, const CGedSourceDataEvent *b) { return LessByTextCollated(a, b); });
    });
}

const QList<const CGedRepositoryCitation *> &CGedSourRec::SortedRepositoryCitations() const
{
    // This predicate has a single overload, so it can be passed by name without a lambda.
    return derived->sortedRepositoryCitations.Get(
        [&](auto &cache) { FillSorted(cache, repositoryCitations, LessByTextNonEmptyFirst); });
}

const QList<const CGedUserReference *> &CGedSourRec::SortedUserReferences() const
{
    // The source record keeps this list in its derived block, while the three record classes below
    // hold theirs as a direct member.
    return SortedReferences(derived->sortedUserReferences, userReferences);
}

const QList<const CGedUserReference *> &CGedNoteRec::SortedUserReferences() const
{
    return SortedReferences(sortedUserReferences, userReferences);
}

const QList<const CGedUserReference *> &CGedObjeRec::SortedUserReferences() const
{
    return SortedReferences(sortedUserReferences, userReferences);
}

const QList<const CGedUserReference *> &CGedRepoRec::SortedUserReferences() const
{
    return SortedReferences(sortedUserReferences, userReferences);
}
