#pragma once
// The two settings records of the GEDCOM export: which data the exported copy
// keeps and how the file is written.
#include <QString>

class CCmnSettingsAccessor;

// Settings group "exportgedcomfields". The first five fields have the order
// and meaning of the web export's data fields, so export preparation can read
// either record the same way.
class CExportGEDCOMFields
{
public:
    // Events choice of includeevents.
    enum { EventsNone = 0, EventsBirthsDeathsMarriages = 1, EventsAll = 2 };

    CExportGEDCOMFields() = default;

    // Loads or stores every field in the accessor's group; a missing key
    // loads the value of defaults.
    void Serialize(const CCmnSettingsAccessor &accessor, const CExportGEDCOMFields &defaults);
    bool operator==(const CExportGEDCOMFields &other) const;
    bool operator!=(const CExportGEDCOMFields &other) const { return !(*this == other); }

    bool includealldata = true; // while on, the next four fields have no effect
    bool includenotestructures = false;
    bool includesourcecitations = false;
    bool includemultimedialinks = false;
    int includeevents = EventsBirthsDeathsMarriages;
    // Letter-case styles of the written file (0 leaves the text unchanged).
    int caseconversion_forenames = 0;
    int caseconversion_surnames = 0;
    int caseconversion_placenames = 0;
};

// Settings group "exportgedcomformat".
class CExportGEDCOMFormat
{
public:
    CExportGEDCOMFormat();

    void Serialize(const CCmnSettingsAccessor &accessor, const CExportGEDCOMFormat &defaults);
    bool operator==(const CExportGEDCOMFormat &other) const;
    bool operator!=(const CExportGEDCOMFormat &other) const { return !(*this == other); }

    // A codec name, or "PRESERVE" (any case) for the input's character set.
    QString codec;
    // "CR", "LF", "CRLF", "LOCALE" or "PRESERVE" (the input's first ending).
    QString lineending;
    bool writebom = true;
    bool withindentation = false;
    // Also write lines the model did not understand: every one of them, or
    // only those with a tag outside the standard set.
    bool exportunexpectedtags = false;
    bool exportnonstandardtags = false;
};
