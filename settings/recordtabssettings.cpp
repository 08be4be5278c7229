/*
 * Loads or stores the two tab masks as whole numbers, so bits without a tab survive a round trip.
 */
#include "settings/recordtabssettings.h"

#include "foundation/cmnsettingsaccessor.h"

void CRecordTabsSettings::Serialize(const CCmnSettingsAccessor &accessor, const CRecordTabsSettings &defaults)
{
    accessor.SerializeUInt(QStringLiteral("flags"), &flags, defaults.flags);
    accessor.SerializeUInt(QStringLiteral("indet"), &indeterminateMask, defaults.indeterminateMask);
}
