#pragma once
// Export settings records kept and stored with the program's other settings
// groups. Stand-ins: until the export dialogs arrive each holds only what the
// main window itself reads, and stores exactly that.
class CCmnSettingsAccessor;

// Settings group "exportindividuals": which individuals an export keeps.
class CExportIndividuals
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CExportIndividuals &defaults);

    bool includetaggedonly = false; // "includetaggedonly"
};

// Settings group "exportcsvfields".
class CExportCSVFields
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CExportCSVFields &defaults);
};

// Settings group "exportcsvformat".
class CExportCSVFormat
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CExportCSVFormat &defaults);
};

// Settings group "exportwebfields".
class CExportWebFields
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CExportWebFields &defaults);
};
