// A birth date for people whose records give none, from the dates of their
// relatives and facts, with how many years it may be off. The export asks for
// it to decide who may still be living.
#include "model/gedfamrec.h"
#include "model/gedindirec.h"

namespace {

// Typical gaps between generations, and how far off they may be.
constexpr int kFatherSpan = 75;
constexpr int kFatherUncertainty = 63;
constexpr int kMotherSpan = 49;
constexpr int kMotherUncertainty = 37;
constexpr int kChildSpan = -13;
constexpr int kChildUncertaintyFemale = 37;
constexpr int kChildUncertaintyOther = 63;
constexpr int kElderMaternalSiblingSpan = 37;
constexpr int kElderMaternalSiblingUncertainty = 37;
constexpr int kElderPaternalSiblingSpan = 63;
constexpr int kElderPaternalSiblingUncertainty = 63;

CGedBirthEstimate shifted(const CGedBirthEstimate &from, int years, int extraUncertainty)
{
    CGedBirthEstimate estimate;
    estimate.date = from.date;
    estimate.date.AddYears(years);
    estimate.uncertainty = from.uncertainty + extraUncertainty;
    return estimate;
}

// The latest day a comparable birth date allows: the second date of a range
// when set, else the first.
CCmnDate latestBirthDay(const CGedDateValue &value)
{
    return value.second.IsSet() ? value.second : value.first;
}

// The own comparable birth, when there is one. Returns false when the
// component has to look further.
bool ownBirth(const CGedIndiRec *person, CGedBirthEstimate &estimate)
{
    const CGedDateValue start = person->LifeStartDate(false);
    if (!start.IsComparable())
        return false;
    const CCmnDate date = latestBirthDay(start);
    estimate = CGedBirthEstimate();
    if (date.IsSet()) {
        estimate.date = date;
        estimate.uncertainty = 0;
    }
    return true;
}

// The earlier of two candidates by uncertainty; on equal uncertainty the
// later date, as the mother's side is taken when it says the same.
bool preferOver(const CGedBirthEstimate &candidate, const CGedBirthEstimate &other)
{
    if (!candidate.IsSet())
        return false;
    if (!other.IsSet() || candidate.uncertainty < other.uncertainty)
        return true;
    return candidate.uncertainty == other.uncertainty && candidate.date > other.date;
}

// The earliest birth among the children of the parent's families, skipping
// the person and those the filter rejects.
template <class Skip>
CCmnDate earliestSiblingBirth(const CGedIndiRec *parent, const CGedIndiRec *person, Skip skip)
{
    CCmnDate earliest;
    for (const CGedSpouseFamilyEntry &entry : parent->SpouseFamilyLinks()) {
        for (const CGedIndiRec *child : entry.first->Children()) {
            if (child == person || skip(child))
                continue;
            const CGedDateValue start = child->LifeStartDate(false);
            if (!start.IsComparable())
                continue;
            const CCmnDate date = latestBirthDay(start);
            if (date.IsSet() && (earliest.IsEmpty() || date < earliest))
                earliest = date;
        }
    }
    return earliest;
}

} // namespace

const CGedBirthEstimate &CGedIndiRec::BirthEstimateFromParents() const
{
    CGedEstimateSlot &slot = derived->parentsEstimate;
    if (slot.computed)
        return slot.value;
    slot.computed = true;
    slot.value = CGedBirthEstimate();
    if (derived->busy || ownBirth(this, slot.value))
        return slot.value;

    derived->busy = true;
    const CGedFamRec *family = ComputeParentFamilies();
    const CGedIndiRec *father = family ? family->Husband() : nullptr;
    const CGedIndiRec *mother = family ? family->Wife() : nullptr;
    CGedBirthEstimate fatherCandidate;
    CGedBirthEstimate motherCandidate;
    if (father) {
        const CGedBirthEstimate &estimate = father->BirthEstimateFromParents();
        if (estimate.IsSet())
            fatherCandidate = shifted(estimate, kFatherSpan, kFatherUncertainty);
    }
    if (mother) {
        const CGedBirthEstimate &estimate = mother->BirthEstimateFromParents();
        if (estimate.IsSet())
            motherCandidate = shifted(estimate, kMotherSpan, kMotherUncertainty);
    }
    derived->busy = false;
    slot.value = preferOver(motherCandidate, fatherCandidate) ? motherCandidate : fatherCandidate;
    return slot.value;
}

const CGedBirthEstimate &CGedIndiRec::BirthEstimateFromChildren() const
{
    CGedEstimateSlot &slot = derived->childrenEstimate;
    if (slot.computed)
        return slot.value;
    slot.computed = true;
    slot.value = CGedBirthEstimate();
    if (derived->busy || ownBirth(this, slot.value))
        return slot.value;

    derived->busy = true;
    CGedBirthEstimate best;
    for (const CGedSpouseFamilyEntry &entry : SpouseFamilyLinks()) {
        for (const CGedIndiRec *child : entry.first->Children()) {
            const CGedBirthEstimate &estimate = child->BirthEstimateFromChildren();
            if (!estimate.IsSet())
                continue;
            if (!best.IsSet() || estimate.uncertainty < best.uncertainty
                || (estimate.uncertainty == best.uncertainty && estimate.date < best.date))
                best = estimate;
        }
    }
    derived->busy = false;
    if (best.IsSet())
        slot.value = shifted(best, kChildSpan, IsFemale() ? kChildUncertaintyFemale : kChildUncertaintyOther);
    return slot.value;
}

const CGedBirthEstimate &CGedIndiRec::BirthEstimateFromFacts() const
{
    CGedEstimateSlot &slot = derived->factsEstimate;
    if (slot.computed)
        return slot.value;
    slot.computed = true;
    slot.value = CGedBirthEstimate();
    for (const CGedEventDetail *fact : SortedFacts()) {
        if (!fact->date || !fact->date->value.IsComparable())
            continue;
        if (fact->date->value.first.IsSet()) {
            slot.value.date = fact->date->value.first;
            slot.value.uncertainty = 0;
        }
        break;
    }
    return slot.value;
}

const CGedBirthEstimate &CGedIndiRec::BirthEstimateFromSiblings() const
{
    CGedEstimateSlot &slot = derived->siblingsEstimate;
    if (slot.computed)
        return slot.value;
    slot.computed = true;
    slot.value = CGedBirthEstimate();
    if (ownBirth(this, slot.value))
        return slot.value;

    const CGedFamRec *family = ComputeParentFamilies();
    const CGedIndiRec *father = family ? family->Husband() : nullptr;
    const CGedIndiRec *mother = family ? family->Wife() : nullptr;
    CGedBirthEstimate maternal;
    CGedBirthEstimate paternal;
    if (mother) {
        const CCmnDate earliest = earliestSiblingBirth(mother, this, [](const CGedIndiRec *) { return false; });
        if (earliest.IsSet())
            maternal = shifted({0, earliest}, kElderMaternalSiblingSpan, kElderMaternalSiblingUncertainty);
    }
    if (father) {
        // Children of the same mother were counted above.
        const auto sameMother = [mother](const CGedIndiRec *child) {
            if (!mother)
                return false;
            const CGedFamRec *childFamily = child->ComputeParentFamilies();
            return childFamily && childFamily->Wife() == mother;
        };
        const CCmnDate earliest = earliestSiblingBirth(father, this, sameMother);
        if (earliest.IsSet())
            paternal = shifted({0, earliest}, kElderPaternalSiblingSpan, kElderPaternalSiblingUncertainty);
    }
    slot.value = preferOver(maternal, paternal) ? maternal : paternal;
    return slot.value;
}

const CGedBirthEstimate &CGedIndiRec::ComputeBirthEstimate() const
{
    CGedEstimateSlot &slot = derived->finalEstimate;
    if (slot.computed)
        return slot.value;
    slot.computed = true;
    const CGedBirthEstimate children = BirthEstimateFromChildren();
    const CGedBirthEstimate parents = BirthEstimateFromParents();
    if (children.IsSet() && parents.IsSet())
        slot.value = parents.uncertainty < children.uncertainty ? parents : children;
    else if (children.IsSet())
        slot.value = children;
    else if (parents.IsSet())
        slot.value = parents;
    else if (BirthEstimateFromFacts().IsSet())
        slot.value = BirthEstimateFromFacts();
    else
        slot.value = BirthEstimateFromSiblings();
    return slot.value;
}

CCmnDate CGedIndiRec::EstimatedBirthDate() const
{
    const CGedBirthEstimate &estimate = ComputeBirthEstimate();
    return estimate.IsSet() ? estimate.date : CCmnDate();
}
