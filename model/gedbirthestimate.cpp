// A birth date for people whose records give none, from the dates of their
// relatives and facts, with how many years it may be off. The export asks for
// it to decide who may still be living.
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedthreadcheck.h"

#include <vector>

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

// Opens a person's slot in one of the walks below: true when its value is
// known at once (already computed, the person's relatives are being asked
// already, or the record gives a birth of its own); otherwise the person is
// marked busy and its relatives must be asked.
bool settledAtOnce(const CGedIndiRec *person, CGedEstimateSlot &slot)
{
    if (slot.computed)
        return true;
    slot.computed = true;
    slot.value = CGedBirthEstimate();
    if (person->derived->busy || ownBirth(person, slot.value))
        return true;
    person->derived->busy = true;
    return false;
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

// Both walks below follow one line of relatives as far as it goes, which
// in a large file can be many thousands of generations; they keep their
// place on a stack of their own rather than on the call stack. Each works
// as a walk that calls itself would: a person's slot counts as computed
// (and empty) from the moment the person is reached, and the busy mark is
// set while the person's relatives are asked, so a loop in a bad file
// ends at the person it started from.

const CGedBirthEstimate &CGedIndiRec::BirthEstimateFromParents() const
{
    if (derived->parentsEstimate.computed)
        return derived->parentsEstimate.value;

    struct Frame
    {
        const CGedIndiRec *person;
        const CGedIndiRec *father;
        const CGedIndiRec *mother;
        int stage; // 0 nobody asked yet, 1 the father asked, 2 the mother asked
        CGedBirthEstimate fatherCandidate;
    };
    std::vector<Frame> stack;
    // Starts on a person; false when the answer is not known yet and the
    // person's frame was pushed.
    const auto reach = [&stack](const CGedIndiRec *person) {
        if (settledAtOnce(person, person->derived->parentsEstimate))
            return true;
        const CGedFamRec *family = person->ComputeParentFamilies();
        stack.push_back(Frame{person, family ? family->Husband() : nullptr, family ? family->Wife() : nullptr, 0,
                              CGedBirthEstimate()});
        return false;
    };

    reach(this);
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.stage == 0) {
            frame.stage = 1;
            if (frame.father && !reach(frame.father))
                continue; // answered when the father's frame is done
        }
        if (frame.stage == 1) {
            if (frame.father) {
                const CGedBirthEstimate &estimate = frame.father->derived->parentsEstimate.value;
                if (estimate.IsSet())
                    frame.fatherCandidate = shifted(estimate, kFatherSpan, kFatherUncertainty);
            }
            frame.stage = 2;
            if (frame.mother && !reach(frame.mother))
                continue;
        }
        CGedBirthEstimate motherCandidate;
        if (frame.mother) {
            const CGedBirthEstimate &estimate = frame.mother->derived->parentsEstimate.value;
            if (estimate.IsSet())
                motherCandidate = shifted(estimate, kMotherSpan, kMotherUncertainty);
        }
        frame.person->derived->busy = false;
        frame.person->derived->parentsEstimate.value =
            preferOver(motherCandidate, frame.fatherCandidate) ? motherCandidate : frame.fatherCandidate;
        stack.pop_back();
    }
    return derived->parentsEstimate.value;
}

const CGedBirthEstimate &CGedIndiRec::BirthEstimateFromChildren() const
{
    if (derived->childrenEstimate.computed)
        return derived->childrenEstimate.value;

    struct Frame
    {
        const CGedIndiRec *person;
        int family; // place in the person's spouse families
        int child;  // place in that family's children
        const CGedIndiRec *asked; // the child whose answer is awaited
        CGedBirthEstimate best;
    };
    std::vector<Frame> stack;
    const auto reach = [&stack](const CGedIndiRec *person) {
        if (settledAtOnce(person, person->derived->childrenEstimate))
            return true;
        stack.push_back(Frame{person, 0, 0, nullptr, CGedBirthEstimate()});
        return false;
    };

    reach(this);
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.asked) {
            const CGedBirthEstimate &estimate = frame.asked->derived->childrenEstimate.value;
            frame.asked = nullptr;
            if (estimate.IsSet()
                && (!frame.best.IsSet() || estimate.uncertainty < frame.best.uncertainty
                    || (estimate.uncertainty == frame.best.uncertainty && estimate.date < frame.best.date)))
                frame.best = estimate;
        }
        const QList<CGedSpouseFamilyEntry> &families = frame.person->SpouseFamilyLinks();
        if (frame.family < families.size()) {
            const QList<CGedIndiRec *> &children = families.at(frame.family).first->Children();
            if (frame.child < children.size()) {
                const CGedIndiRec *child = children.at(frame.child++);
                frame.asked = child;
                reach(child); // a pushed frame answers before this one goes on
            } else {
                ++frame.family;
                frame.child = 0;
            }
            continue;
        }
        const CGedIndiRec *person = frame.person;
        person->derived->busy = false;
        if (frame.best.IsSet())
            person->derived->childrenEstimate.value =
                shifted(frame.best, kChildSpan, person->IsFemale() ? kChildUncertaintyFemale : kChildUncertaintyOther);
        stack.pop_back();
    }
    return derived->childrenEstimate.value;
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
    GED_ASSERT_OWNER_THREAD(document);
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
