// One choice of record tabs given to a line of ancestors or descendants.
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedlinewalk.h"

#include <QHash>

namespace {

// One generation-limited walk that sets a mask and counts the records it
// changed. Each step sets its records before it goes on, so an individual
// met again at the same or a greater depth can change nothing further: it
// is not walked again. Pedigree collapse, or a person recorded as his own
// ancestor, then costs one visit per individual instead of one per path.
class CRecordTabsWalk
{
public:
    CRecordTabsWalk(int generations, bool withRelatives, const CRecordTabsSettings &mask)
        : m_generations(generations), m_withRelatives(withRelatives), m_mask(mask)
    {
    }

    int Set(CGedRec *record) const { return record && record->SetRecordTabs(m_mask) ? 1 : 0; }

    int AncestorStep(CGedIndiRec *start, int startDepth)
    {
        int changed = 0;
        GedWalkAncestors(start, startDepth, [this, &changed](CGedIndiRec *individual, int depth) {
            if (!Reached(m_ancestorDepths, individual, depth))
                return false;
            changed += Set(individual);
            if (m_withRelatives) {
                for (const CGedSpouseFamilyEntry &entry : individual->SpouseFamilyLinks()) {
                    changed += Set(entry.first);
                    changed += Set(OtherPartner(entry.first, individual));
                    for (CGedIndiRec *child : entry.first->Children())
                        changed += Set(child);
                }
            }
            return true;
        });
        return changed;
    }

    int DescendantStep(CGedIndiRec *start, int startDepth)
    {
        int changed = 0;
        GedWalkDescendants(
            start, startDepth,
            [this](CGedIndiRec *individual, int depth) { return Reached(m_descendantDepths, individual, depth); },
            [this, &changed](CGedFamRec *family, const CGedIndiRec *individual, int) {
                changed += Set(family);
                if (m_withRelatives)
                    changed += Set(OtherPartner(family, individual));
            },
            [this, &changed](CGedIndiRec *child) { changed += Set(child); });
        return changed;
    }

private:
    using Depths = QHash<const CGedIndiRec *, int>;

    static CGedIndiRec *OtherPartner(const CGedFamRec *family, const CGedIndiRec *individual)
    {
        CGedIndiRec *husband = family->Husband();
        CGedIndiRec *wife = family->Wife();
        if (husband == individual)
            return wife;
        if (wife == individual)
            return husband;
        return nullptr;
    }

    // True unless the individual is missing, lies beyond the generations, or
    // was walked at this depth or a shallower one, from where its walk
    // reaches at least as far.
    bool Reached(Depths &depths, const CGedIndiRec *individual, int depth) const
    {
        if (!individual || depth >= m_generations)
            return false;
        const auto found = depths.constFind(individual);
        if (found != depths.constEnd() && found.value() <= depth)
            return false;
        depths.insert(individual, depth);
        return true;
    }

    int m_generations;
    bool m_withRelatives;
    CRecordTabsSettings m_mask;
    Depths m_ancestorDepths;
    Depths m_descendantDepths;
};

CGedIndiRec *father(const CGedIndiRec *individual)
{
    const CGedFamRec *parents = individual->ComputeParentFamilies();
    return parents ? parents->Husband() : nullptr;
}

CGedIndiRec *mother(const CGedIndiRec *individual)
{
    const CGedFamRec *parents = individual->ComputeParentFamilies();
    return parents ? parents->Wife() : nullptr;
}

} // namespace

int CGedIndiRec::SetAncestorRecordTabsFrom(int depth, int generations, bool includeFamilies,
                                           const CRecordTabsSettings &mask)
{
    CRecordTabsWalk walk(generations, includeFamilies, mask);
    return walk.AncestorStep(this, depth);
}

int CGedIndiRec::SetDescendantRecordTabsFrom(int depth, int generations, bool includeSpouses,
                                             const CRecordTabsSettings &mask)
{
    CRecordTabsWalk walk(generations, includeSpouses, mask);
    return walk.DescendantStep(this, depth);
}

int CGedIndiRec::SetAncestorRecordTabs(int generations, bool includeFamilies, const CRecordTabsSettings &mask)
{
    // One walk for both lines, so an ancestor they share is walked once.
    CRecordTabsWalk walk(generations, includeFamilies, mask);
    int changed = walk.AncestorStep(father(this), 0);
    changed += walk.AncestorStep(mother(this), 0);
    return changed;
}

int CGedIndiRec::SetDescendantRecordTabs(int generations, bool includeSpouses, const CRecordTabsSettings &mask)
{
    return SetDescendantRecordTabsFrom(0, generations, includeSpouses, mask);
}

int CGedFamRec::SetAncestorRecordTabs(int generations, bool includeFamilies, const CRecordTabsSettings &mask)
{
    CRecordTabsWalk walk(generations, includeFamilies, mask);
    int changed = walk.Set(this);
    changed += walk.AncestorStep(Husband(), 0);
    changed += walk.AncestorStep(Wife(), 0);
    return changed;
}

int CGedFamRec::SetDescendantRecordTabs(int generations, bool includeSpouses, const CRecordTabsSettings &mask)
{
    CRecordTabsWalk walk(generations - 1, includeSpouses, mask);
    int changed = walk.Set(this);
    for (CGedIndiRec *child : Children()) {
        changed += walk.Set(child);
        // With one generation or none the children are the last to change.
        if (generations > 1)
            changed += walk.DescendantStep(child, 0);
    }
    return changed;
}
