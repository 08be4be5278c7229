#include "settings/exportsettings.h"

#include "foundation/cmnsettingsaccessor.h"

void CExportIndividuals::Serialize(const CCmnSettingsAccessor &accessor, const CExportIndividuals &defaults)
{
    accessor.SerializeBool(QStringLiteral("includetaggedonly"), &includetaggedonly, defaults.includetaggedonly);
}

void CExportCSVFields::Serialize(const CCmnSettingsAccessor &, const CExportCSVFields &) {}

void CExportCSVFormat::Serialize(const CCmnSettingsAccessor &, const CExportCSVFormat &) {}

void CExportWebFields::Serialize(const CCmnSettingsAccessor &, const CExportWebFields &) {}
