/*
 * Owns the process-wide settings record and creates it on first request, so loading, storing and
 * replacing work without a prior create call.
 */
#include "settings/systemsettings.h"

#include "foundation/cmnsettingsaccessor.h"

#include <QString>

#include <memory>

namespace {
std::unique_ptr<CSystemSettings> &globalSettings()
{
    static std::unique_ptr<CSystemSettings> settings;
    return settings;
}
} // namespace

CSystemSettings::PersistTags CSystemSettings::PersistTagsMode() const
{
    switch (persistTags) {
    case PersistSystem:
        return PersistSystem;
    case PersistSidecarFiles:
        return PersistSidecarFiles;
    // A stored 7 lands here and acts as PersistNone, while persistTags stays 7.
    default:
        return PersistNone;
    }
}

CSystemSettings *CreateSystemSettings()
{
    if (!globalSettings())
        globalSettings() = std::make_unique<CSystemSettings>();
    return globalSettings().get();
}

CSystemSettings *GetSystemSettings()
{
    return CreateSystemSettings();
}

CSystemSettings *SetSystemSettings(const CSystemSettings &settings)
{
    // The values are copied into the existing record, so pointers handed out earlier stay valid.
    CSystemSettings *global = GetSystemSettings();
    *global = settings;
    return global;
}

void SerializeSystemSettings(const CCmnSettingsAccessor &accessor)
{
    CSystemSettings *settings = GetSystemSettings();
    accessor.SerializeInt(QStringLiteral("persisttags"), &settings->persistTags, CSystemSettings::PersistSidecarFiles);
}

void DeleteSystemSettings()
{
    // Pointers handed out earlier dangle from here on; the next GetSystemSettings call builds a
    // new record with defaults.
    globalSettings().reset();
}
