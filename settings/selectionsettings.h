#pragma once
// The last ancestor and descendant selection the user confirmed, shared by
// the tag commands and the record-tab commands; groups "ancestors" and
// "descendants".
class CCmnSettingsAccessor;

class CAncestorsSettings
{
public:
    // "gens", "includeself", "includeancestorfamilies", in that order.
    void Serialize(const CCmnSettingsAccessor &accessor, const CAncestorsSettings &defaults);

    bool operator==(const CAncestorsSettings &other) const
    {
        return generations == other.generations && includeSelf == other.includeSelf
               && includeAncestorFamilies == other.includeAncestorFamilies;
    }
    bool operator!=(const CAncestorsSettings &other) const { return !(*this == other); }

    // 1 to 99.
    int generations = 8;                 // "gens"
    bool includeSelf = true;             // "includeself"
    // The partners and children of each ancestor.
    bool includeAncestorFamilies = true; // "includeancestorfamilies"
};

class CDescendantsSettings
{
public:
    // "gens", "includeself", "includespouses", in that order.
    void Serialize(const CCmnSettingsAccessor &accessor, const CDescendantsSettings &defaults);

    bool operator==(const CDescendantsSettings &other) const
    {
        return generations == other.generations && includeSelf == other.includeSelf
               && includeSpouses == other.includeSpouses;
    }
    bool operator!=(const CDescendantsSettings &other) const { return !(*this == other); }

    // 1 to 99.
    int generations = 8;         // "gens"
    bool includeSelf = true;     // "includeself"
    // The partners of each descendant.
    bool includeSpouses = true;  // "includespouses"
};
