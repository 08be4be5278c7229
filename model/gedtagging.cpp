// Tagging individuals, singly or with their ancestors or descendants.
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedlinewalk.h"

#include <QHash>

namespace {
// One generation-limited walk. Every step switches before it goes deeper,
// so a record reached again at the same or a greater depth can add nothing
// new: it is skipped, and pedigree collapse or a person who is his own
// ancestor costs one visit per record rather than one per path.
class CTagWalk
{
public:
    CTagWalk(int generations, bool withRelatives, bool state)
        : m_generations(generations), m_withRelatives(withRelatives), m_state(state)
    {
    }

    int Count() const { return m_count; }

    void Switch(CGedIndiRec *individual)
    {
        if (individual && individual->IsTagged() != m_state) {
            individual->SetTagged(m_state);
            ++m_count;
        }
    }

    void AncestorStep(CGedIndiRec *start, int startDepth)
    {
        GedWalkAncestors(start, startDepth, [this](CGedIndiRec *individual, int depth) {
            if (!Reached(individual, depth))
                return false;
            Switch(individual);
            if (m_withRelatives) {
                for (const CGedSpouseFamilyEntry &entry : individual->SpouseFamilyLinks()) {
                    Switch(OtherPartner(entry.first, individual));
                    for (CGedIndiRec *child : entry.first->Children())
                        Switch(child);
                }
            }
            return true;
        });
    }

    void DescendantStep(CGedIndiRec *start, int startDepth)
    {
        GedWalkDescendants(
            start, startDepth, [this](CGedIndiRec *individual, int depth) { return Reached(individual, depth); },
            [this](const CGedFamRec *family, const CGedIndiRec *individual, int) {
                if (m_withRelatives)
                    Switch(OtherPartner(family, individual));
            },
            [this](CGedIndiRec *child) { Switch(child); });
    }

private:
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
    // was already walked at this depth or a shallower one (where its walk
    // reaches at least as far).
    bool Reached(const CGedIndiRec *individual, int depth)
    {
        if (!individual || depth >= m_generations)
            return false;
        auto it = m_shallowest.find(individual);
        if (it != m_shallowest.end() && it.value() <= depth)
            return false;
        m_shallowest.insert(individual, depth);
        return true;
    }

    int m_generations;
    bool m_withRelatives;
    bool m_state;
    int m_count = 0;
    QHash<const CGedIndiRec *, int> m_shallowest;
};
} // namespace

bool CGedIndiRec::IsTaggable() const
{
    return true;
}

void CGedIndiRec::SetTagged(bool tagged)
{
    if (!document)
        return;
    if (tagged)
        document->tagSet.insert(Xref(), true);
    else
        document->tagSet.remove(Xref());
}

bool CGedIndiRec::IsTagged() const
{
    return document && document->tagSet.value(Xref(), false);
}

int CGedIndiRec::TagAncestors(int generations, bool withFamilies, bool state)
{
    CTagWalk walk(generations, withFamilies, state);
    if (CGedFamRec *parents = ComputeParentFamilies()) {
        walk.AncestorStep(parents->Husband(), 0);
        walk.AncestorStep(parents->Wife(), 0);
    }
    return walk.Count();
}

int CGedIndiRec::TagDescendants(int generations, bool withSpouses, bool state)
{
    CTagWalk walk(generations, withSpouses, state);
    walk.DescendantStep(this, 0);
    return walk.Count();
}

int CGedFamRec::TagAncestors(int generations, bool withFamilies, bool state)
{
    CTagWalk walk(generations, withFamilies, state);
    walk.AncestorStep(Husband(), 0);
    walk.AncestorStep(Wife(), 0);
    return walk.Count();
}

int CGedFamRec::TagDescendants(int generations, bool withSpouses, bool state)
{
    CTagWalk walk(generations - 1, withSpouses, state);
    for (CGedIndiRec *child : Children()) {
        walk.Switch(child);
        walk.DescendantStep(child, 0);
    }
    return walk.Count();
}
