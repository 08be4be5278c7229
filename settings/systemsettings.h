#pragma once
// The program's own process-wide system setting: where the tags a user sets
// on individuals are kept between runs. Unlike the display preferences it is
// one global record, created and deleted by main and stored with the
// framework's system settings in the group "systemsettings".

class CCmnSettingsAccessor;

class CSystemSettings
{
public:
    enum PersistTags { PersistNone = 0, PersistSystem = 1, PersistSidecarFiles = 2 };

    // The stored choice as the program acts on it: a value outside 0-2 is
    // kept as stored (so nothing is lost on the way back to the store) but
    // means "None".
    PersistTags PersistTagsMode() const;

    int persistTags = PersistSidecarFiles; // "persisttags"
};

// Creates the global record with its defaults unless one exists, and returns it.
CSystemSettings *CreateSystemSettings();
// The global record; asked before it was created, it creates it, so callers
// never see null.
CSystemSettings *GetSystemSettings();
// Makes the global record equal to the given one and returns it.
CSystemSettings *SetSystemSettings(const CSystemSettings &settings);
// Loads or stores the global record's "persisttags" in the accessor's group
// (main passes the child accessor of "systemsettings"); a missing key loads 2.
void SerializeSystemSettings(const CCmnSettingsAccessor &accessor);
// Deletes the global record; a second call does nothing.
void DeleteSystemSettings();
