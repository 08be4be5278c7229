#pragma once
// Export settings records kept and stored with the program's other settings
// groups: which individuals an export keeps, the CSV export's columns and
// file format, and the web export's data choice. The GEDCOM pair lives in
// exportgedcomsettings.h, the web options in exportweboptions.h.
#include "foundation/cmndate.h"

#include <QChar>
#include <QString>

class CCmnSettingsAccessor;
class CExportGEDCOMFields;

// Settings group "exportindividuals": which individuals an export keeps,
// excludes or privatizes.
class CExportIndividuals
{
public:
    // Privatized-name methods of privatizemethod.
    enum {
        PrivatizeSurname = 0,
        PrivatizeSurnameFirstInitial = 1,
        PrivatizeSurnameAllInitials = 2,
        PrivatizeSurnameFirstForename = 3,
        PrivatizeSurnameFirstForenameAndInitials = 4,
        PrivatizeSurnameAllForenames = 5
    };

    CExportIndividuals();

    // Loads or stores every field; a missing key loads the defaults record's
    // value. After a load, a missing-date option that is on switches off its
    // group's smart detection, so at most one treatment of a missing birth
    // date is on in each group.
    void Serialize(const CCmnSettingsAccessor &accessor, const CExportIndividuals &defaults);
    bool operator==(const CExportIndividuals &other) const;
    bool operator!=(const CExportIndividuals &other) const { return !(*this == other); }

    bool includetaggedonly = false;
    // Exclusion by birth date ("born on or after" includes the cut-off day).
    bool excludebornonorafter = false;
    CCmnDate excludebornonorafterdate;
    bool excludewhenbirthdateunknown = true;
    bool usesmartbirthdatedetectionwhenexcluding = false;
    bool donotexcludeifdeathknown = true;
    // Privatizing by birth date.
    bool privatizebornonorafter = false;
    CCmnDate privatizebornonorafterdate;
    bool privatizewhenbirthdateunknown = true;
    bool usesmartbirthdatedetectionwhenprivatizing = false;
    bool donotprivatizeifdeathknown = true;
    // What happens to the relatives of a privatized individual.
    bool privatizedescendants = false;
    bool excludedescendants = false;
    bool privatizespouses = false;
    bool excludespouses = false;
    int privatizemethod = PrivatizeSurname;
};

// Settings group "exportcsvfields": the columns of a CSV export.
class CExportCSVFields
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CExportCSVFields &defaults);
    bool operator==(const CExportCSVFields &other) const;
    bool operator!=(const CExportCSVFields &other) const { return !(*this == other); }

    bool col_id = true;
    bool col_name = true;
    bool col_dob = true;
    bool col_pob = true;
    bool col_dod = true;
    bool col_pod = false;
    bool col_famasspouse_spouseid = true;
    bool col_famasspouse_spousename = true;
    bool col_famasspouse_dom = true;
    bool col_famasspouse_pom = true;
    bool col_children = true;
    // Column groups for every spouse rather than the first only.
    bool allspouses = true;
    // Surname and forenames in columns of their own.
    bool splitnames = true;
    // Letter-case styles: 0 none, 1 lower, 2 upper, 3 title, 4 place-name title.
    int caseconversion_forenames = 3;
    int caseconversion_surnames = 2;
    int caseconversion_placenames = 4;
};

// Settings group "exportcsvformat": how a CSV file is written.
class CExportCSVFormat
{
public:
    // The date pattern starts as the program's default date-input pattern.
    CExportCSVFormat();

    // A stored empty text stays empty; a quote NUL (no quoting) and a TAB
    // separator come back as stored.
    void Serialize(const CCmnSettingsAccessor &accessor, const CExportCSVFormat &defaults);
    bool operator==(const CExportCSVFormat &other) const;
    bool operator!=(const CExportCSVFormat &other) const { return !(*this == other); }

    QString dateformat;
    QString lineending = QStringLiteral("LOCALE");
    QString codec = QStringLiteral("LOCALE");
    bool writebom = true;
    bool headerline = true;
    // NUL: values are not quoted.
    QChar quote;
    QChar separator = QLatin1Char('\t');
    // A quote inside a value gets a backslash instead of being doubled.
    bool escapeliteralquotes = false;
};

// Settings group "exportwebfields": which data a web export keeps. The
// fields have the order and meaning of the first five of
// CExportGEDCOMFields.
class CExportWebFields
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CExportWebFields &defaults);
    bool operator==(const CExportWebFields &other) const;
    bool operator!=(const CExportWebFields &other) const { return !(*this == other); }

    bool alldata = true; // while on, the next four fields have no effect
    bool notestructures = false;
    bool sourcecitations = false;
    bool multimedialinks = false;
    int events = 1; // 0 none, 1 births, deaths and marriages, 2 all
};

// The data choice an export's preparation reads, shared by the GEDCOM and
// the web export's fields records.
struct CExportDataFields
{
    // Events choice.
    enum { EventsNone = 0, EventsBirthsDeathsMarriages = 1, EventsAll = 2 };

    bool allData = true;
    bool noteStructures = false;
    bool sourceCitations = false;
    bool multimediaLinks = false;
    int events = EventsBirthsDeathsMarriages;
};

// The data choice of either fields record, read field by field.
CExportDataFields ExportDataFields(const CExportGEDCOMFields &fields);
CExportDataFields ExportDataFields(const CExportWebFields &fields);
