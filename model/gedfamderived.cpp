// What a family's pages ask again and again: the partners, the children by
// birth, the marriage date and place, and the sorted fact lists.
#include "model/geddocument.h"
#include "model/gedderivedsupport.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedsortpredicates.h"
#include "model/gedsubmrec.h"

using namespace GedDerived;

namespace {

// Null comes back for an absent link and also for a pointer that leads to a record of another
// kind, since the cast checks the type.
CGedIndiRec *resolvePartner(const TGedOwnedPtr<CGedRecordLink> &link, const CGedDocument *document)
{
    if (!link)
        return nullptr;
    return dynamic_cast<CGedIndiRec *>(GedResolveXref(link->value, document));
}

} // namespace

// Forgets the resolved partners and submitters too, which ResetDerivedData keeps. The base call is
// qualified, so the override below does not run.
void CGedFamRec::ClearDerivedData()
{
    derived.Reset();
    CGedRec::ResetDerivedData();
}

void CGedFamRec::ResetDerivedData()
{
    CGedRec::ResetDerivedData();
    if (!derived.Exists())
        return; // nothing was filled, so nothing to keep
    // The partners, submitters and references do not depend on settings.
    CGedFamDerived kept;
    // Whatever is not copied here is computed again when next asked for. That includes the
    // children, whose order rests on life start dates, and the event lists.
    kept.husband = derived->husband;
    kept.wife = derived->wife;
    kept.submitters = derived->submitters;
    kept.sortedUserReferences = derived->sortedUserReferences;
    *derived = kept;
}

// The first call fills the cache although the method is const, so it has to run on the document's
// owner thread.
CGedIndiRec *CGedFamRec::Husband() const
{
    GED_ASSERT_OWNER_THREAD(document);
    return derived->husband.Get([&] { return resolvePartner(husband, document); });
}

CGedIndiRec *CGedFamRec::Wife() const
{
    GED_ASSERT_OWNER_THREAD(document);
    return derived->wife.Get([&] { return resolvePartner(wife, document); });
}

// The order comes from LessByLifeStartDate, not from the CHIL lines.
const QList<CGedIndiRec *> &CGedFamRec::Children() const
{
    GED_ASSERT_OWNER_THREAD(document);
    return derived->children.Get([&](auto &cache) { FillResolved(cache, children, document, LessByLifeStartDate); });
}

// The word is read from the child's own family links, and the first one leading to this family
// wins. A child without such a link gives an empty string, even if this family lists it.
QString CGedFamRec::ChildPedigreeWord(const CGedIndiRec *child) const
{
    if (!child)
        return QString();
    for (const CGedChildFamilyEntry &entry : child->ChildFamilyLinks()) {
        if (entry.first == this)
            return entry.second->PedigreeWord();
    }
    return QString();
}

CGedDateValue CGedFamRec::FamilyStartDate(bool strict, const CGedEventDetail **event) const
{
    GED_ASSERT_OWNER_THREAD(document);
    CGedKeyDate &cache = derived->familyStart;
    if (!cache.computed) {
        // Set before the computation, so a call that comes back here meanwhile reads the
        // unfinished cache instead of recursing. One pass fills both the strict and the lenient
        // answer.
        cache.computed = true;
        ComputeKeyDate(cache, SortedEvents(), QStringLiteral("MARR"),
                       Alternates(FamilyStart, Settings(this).familyStartAlternateEvents), nullptr);
    }
    if (event)
        *event = strict ? cache.strictEvent : cache.lenientEvent;
    return strict ? cache.strict : cache.lenient;
}

QString CGedFamRec::FamilyStartPlace(int caseStyle, bool strict, const CGedEventDetail **event) const
{
    CGedKeyPlace &cache = derived->familyStartPlace;
    // The cache holds one letter-case style at a time: asking for styles 1, 1, 2, 1 computes three
    // times. ComputeKeyPlace has to record the style and the flag, as nothing here does.
    if (!cache.computed || cache.style != caseStyle)
        ComputeKeyPlace(cache, SortedEvents(), QStringLiteral("MARR"),
                        Alternates(FamilyStart, Settings(this).familyStartAlternateEvents), caseStyle);
    if (event)
        *event = strict ? cache.strictEvent : cache.lenientEvent;
    return strict ? cache.strict : cache.lenient;
}

QString CGedFamRec::PartnerText(const CGedIndiRec *partner, const QString &text, const QString &fallback)
{
    if (!partner || text.isEmpty())
        return fallback;
    return text;
}

const QList<const CGedFamEventDetail *> &CGedFamRec::SortedEvents() const
{
    return derived->sortedEvents.Get([&](auto &cache) { FillSorted(cache, events, LessByEventDate); });
}

const QList<const CGedLdsOrdinance *> &CGedFamRec::SortedLdsSealings() const
{
    return derived->sortedLdsSealings.Get([&](auto &cache) {
        // With LDS support off the empty list is what gets cached, so a change of that setting
        // needs ResetDerivedData.
        if (Settings(this).enableLdsSpecifics)
            FillSorted(cache, sealings, LessByEventDate);
    });
}

const QList<const CGedEventDetail *> &CGedFamRec::SortedFacts() const
{
    return derived->sortedFacts.Get([&](auto &cache) {
        for (const CGedFamEventDetail &event : events)
            cache.items.append(&event);
        if (Settings(this).enableLdsSpecifics) {
            for (const CGedLdsOrdinance &sealing : sealings)
                cache.items.append(&sealing);
        }
        // Being stable, the sort leaves equal dates in the order appended, events before sealings:
        // events of 1900 and 1880 with a sealing of 1880 give event 1880, sealing 1880, event
        // 1900.
        std::stable_sort(cache.items.begin(), cache.items.end(), LessByEventDate);
    });
}

const QList<CGedSubmRec *> &CGedFamRec::Submitters() const
{
    return derived->submitters.Get([&](auto &cache) { FillResolved(cache, submitters, document, LessBySubmitterName); });
}

const QList<const CGedUserReference *> &CGedFamRec::SortedUserReferences() const
{
    return SortedReferences(derived->sortedUserReferences, userReferences);
}
