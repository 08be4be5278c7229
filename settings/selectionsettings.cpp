/*
 * Passes each selection field to the accessor under its own key, with the caller's defaults record
 * supplying the fallback value.
 */
#include "settings/selectionsettings.h"

#include "foundation/cmnsettingsaccessor.h"

void CAncestorsSettings::Serialize(const CCmnSettingsAccessor &accessor, const CAncestorsSettings &defaults)
{
    accessor.SerializeInt(QStringLiteral("gens"), &generations, defaults.generations);
    accessor.SerializeBool(QStringLiteral("includeself"), &includeSelf, defaults.includeSelf);
    accessor.SerializeBool(QStringLiteral("includeancestorfamilies"), &includeAncestorFamilies,
                           defaults.includeAncestorFamilies);
}

// Shares the keys "gens" and "includeself" with the ancestors record, so the two need accessors of
// different groups to keep their values apart.
void CDescendantsSettings::Serialize(const CCmnSettingsAccessor &accessor, const CDescendantsSettings &defaults)
{
    accessor.SerializeInt(QStringLiteral("gens"), &generations, defaults.generations);
    accessor.SerializeBool(QStringLiteral("includeself"), &includeSelf, defaults.includeSelf);
    accessor.SerializeBool(QStringLiteral("includespouses"), &includeSpouses, defaults.includeSpouses);
}
