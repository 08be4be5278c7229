/*
 * Keeps the export choices: which individuals are left out or made private, and the fields and
 * format of the CSV and web exports. Each record has a Serialize that loads or stores through the
 * accessor, depending on the accessor's mode, and an equality test over the same fields, so a new
 * field belongs in both. Loading the individuals record also settles options that exclude each
 * other. The ExportDataFields overloads turn the GEDCOM and web field records into one common
 * form, so code behind them need not know which export is running.
 */
#include "settings/exportsettings.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnsettingsaccessor.h"
#include "settings/exportgedcomsettings.h"

#include <tuple>

namespace {

// Turns GEDCOM date text into a date value for the constants below. The outcome of the parse is
// not reported, so the text must be a valid GEDCOM date such as "01 JAN 1980".
CCmnDate gedcomDate(const char *text)
{
    CCmnDate date;
    date.ParseGedcomDate(QLatin1String(text));
    return date;
}

} // namespace

// The factory limits differ: exclusion starts from births in 1980, privatising already from births
// in 1900. The dates hold these values whether or not the matching flags are on.
CExportIndividuals::CExportIndividuals()
    : excludebornonorafterdate(gedcomDate("01 JAN 1980")), privatizebornonorafterdate(gedcomDate("01 JAN 1900"))
{
}

// Passes all 16 fields to the accessor, then settles conflicting options if it was loading. The
// dates are stored even while their flags are off, so a limit survives being switched off and on
// again.
void CExportIndividuals::Serialize(const CCmnSettingsAccessor &accessor, const CExportIndividuals &defaults)
{
    // Shortens the many boolean calls by taking the key as a plain literal. It holds the accessor
    // by reference and is used only within this call.
    const auto flag = [&accessor](const char *key, bool *member, bool defaultValue) {
        accessor.SerializeBool(QLatin1String(key), member, defaultValue);
    };
    flag("includetaggedonly", &includetaggedonly, defaults.includetaggedonly);
    flag("excludebornonorafter", &excludebornonorafter, defaults.excludebornonorafter);
    accessor.SerializeDate(QStringLiteral("excludebornonorafterdate"), &excludebornonorafterdate,
                           defaults.excludebornonorafterdate);
    flag("excludewhenbirthdateunknown", &excludewhenbirthdateunknown, defaults.excludewhenbirthdateunknown);
    flag("usesmartbirthdatedetectionwhenexcluding", &usesmartbirthdatedetectionwhenexcluding,
         defaults.usesmartbirthdatedetectionwhenexcluding);
    flag("donotexcludeifdeathknown", &donotexcludeifdeathknown, defaults.donotexcludeifdeathknown);
    flag("privatizebornonorafter", &privatizebornonorafter, defaults.privatizebornonorafter);
    accessor.SerializeDate(QStringLiteral("privatizebornonorafterdate"), &privatizebornonorafterdate,
                           defaults.privatizebornonorafterdate);
    flag("privatizewhenbirthdateunknown", &privatizewhenbirthdateunknown, defaults.privatizewhenbirthdateunknown);
    flag("usesmartbirthdatedetectionwhenprivatizing", &usesmartbirthdatedetectionwhenprivatizing,
         defaults.usesmartbirthdatedetectionwhenprivatizing);
    flag("donotprivatizeifdeathknown", &donotprivatizeifdeathknown, defaults.donotprivatizeifdeathknown);
    flag("privatizedescendants", &privatizedescendants, defaults.privatizedescendants);
    flag("excludedescendants", &excludedescendants, defaults.excludedescendants);
    flag("privatizespouses", &privatizespouses, defaults.privatizespouses);
    flag("excludespouses", &excludespouses, defaults.excludespouses);
    accessor.SerializeInt(QStringLiteral("privatizemethod"), &privatizemethod, defaults.privatizemethod);

    // Has to follow the reads above, as it works on the loaded values. Treating an unknown birth
    // date as a hit and working the date out by smart detection exclude each other, and the first
    // one wins: a stored pair of true and true loads as true and false. Storing skips this step
    // and writes the members as they are.
    if (accessor.IsLoading()) {
        if (excludewhenbirthdateunknown)
            usesmartbirthdatedetectionwhenexcluding = false;
        // The privatising pair is settled separately, so smart detection can be off for excluding
        // and still on for privatising.
        if (privatizewhenbirthdateunknown)
            usesmartbirthdatedetectionwhenprivatizing = false;
    }
}

// The three case styles use the same key names as the GEDCOM export fields, so the two records
// need separate settings groups to keep their values apart.
void CExportCSVFields::Serialize(const CCmnSettingsAccessor &accessor, const CExportCSVFields &defaults)
{
    const auto flag = [&accessor](const char *key, bool *member, bool defaultValue) {
        accessor.SerializeBool(QLatin1String(key), member, defaultValue);
    };
    flag("col_id", &col_id, defaults.col_id);
    flag("col_name", &col_name, defaults.col_name);
    flag("col_dob", &col_dob, defaults.col_dob);
    flag("col_pob", &col_pob, defaults.col_pob);
    flag("col_dod", &col_dod, defaults.col_dod);
    flag("col_pod", &col_pod, defaults.col_pod);
    flag("col_famasspouse_spouseid", &col_famasspouse_spouseid, defaults.col_famasspouse_spouseid);
    flag("col_famasspouse_spousename", &col_famasspouse_spousename, defaults.col_famasspouse_spousename);
    flag("col_famasspouse_dom", &col_famasspouse_dom, defaults.col_famasspouse_dom);
    flag("col_famasspouse_pom", &col_famasspouse_pom, defaults.col_famasspouse_pom);
    flag("col_children", &col_children, defaults.col_children);
    flag("allspouses", &allspouses, defaults.allspouses);
    flag("splitnames", &splitnames, defaults.splitnames);
    accessor.SerializeInt(QStringLiteral("caseconversion_forenames"), &caseconversion_forenames,
                          defaults.caseconversion_forenames);
    accessor.SerializeInt(QStringLiteral("caseconversion_surnames"), &caseconversion_surnames,
                          defaults.caseconversion_surnames);
    accessor.SerializeInt(QStringLiteral("caseconversion_placenames"), &caseconversion_placenames,
                          defaults.caseconversion_placenames);
}

CExportCSVFormat::CExportCSVFormat() : dateformat(CmnDefaultDateFormat) {}

// The texts are loaded as stored, without a check against known codecs, line endings or date
// formats. Quote and separator are single characters and go through SerializeChar, so neither can
// hold a longer text.
void CExportCSVFormat::Serialize(const CCmnSettingsAccessor &accessor, const CExportCSVFormat &defaults)
{
    accessor.SerializeString(QStringLiteral("dateformat"), &dateformat, defaults.dateformat);
    accessor.SerializeString(QStringLiteral("lineending"), &lineending, defaults.lineending);
    accessor.SerializeString(QStringLiteral("codec"), &codec, defaults.codec);
    accessor.SerializeBool(QStringLiteral("writebom"), &writebom, defaults.writebom);
    accessor.SerializeBool(QStringLiteral("headerline"), &headerline, defaults.headerline);
    accessor.SerializeChar(QStringLiteral("quote"), &quote, defaults.quote);
    accessor.SerializeChar(QStringLiteral("separator"), &separator, defaults.separator);
    accessor.SerializeBool(QStringLiteral("escapeliteralquotes"), &escapeliteralquotes,
                           defaults.escapeliteralquotes);
}

// These keys lack the "include" prefix that the GEDCOM record uses for the same choices ("alldata"
// against "includealldata"), so a group stored by one record cannot be loaded by the other.
void CExportWebFields::Serialize(const CCmnSettingsAccessor &accessor, const CExportWebFields &defaults)
{
    accessor.SerializeBool(QStringLiteral("alldata"), &alldata, defaults.alldata);
    accessor.SerializeBool(QStringLiteral("notestructures"), &notestructures, defaults.notestructures);
    accessor.SerializeBool(QStringLiteral("sourcecitations"), &sourcecitations, defaults.sourcecitations);
    accessor.SerializeBool(QStringLiteral("multimedialinks"), &multimedialinks, defaults.multimedialinks);
    accessor.SerializeInt(QStringLiteral("events"), &events, defaults.events);
}

// Copies the first five fields one to one and leaves out the case styles, which the common form
// does not receive. The detail fields are not adjusted when allData is on: a factory GEDCOM record
// gives allData true, the three detail flags false and events 1, so a reader must look at allData
// first.
CExportDataFields ExportDataFields(const CExportGEDCOMFields &fields)
{
    CExportDataFields data;
    data.allData = fields.includealldata;
    data.noteStructures = fields.includenotestructures;
    data.sourceCitations = fields.includesourcecitations;
    data.multimediaLinks = fields.includemultimedialinks;
    data.events = fields.includeevents;
    return data;
}

// Same mapping for the web record; the argument type picks the overload. A data field added to the
// common form must be filled in both, or one export would run with its initial value.
CExportDataFields ExportDataFields(const CExportWebFields &fields)
{
    CExportDataFields data;
    data.allData = fields.alldata;
    data.noteStructures = fields.notestructures;
    data.sourceCitations = fields.sourcecitations;
    data.multimediaLinks = fields.multimedialinks;
    data.events = fields.events;
    return data;
}

// Compares stored choices, not their effect: two records that differ only in
// excludebornonorafterdate are unequal even when excludebornonorafter is off in both.
bool CExportIndividuals::operator==(const CExportIndividuals &other) const
{
    const auto fields = [](const CExportIndividuals &r) {
        return std::tie(r.includetaggedonly, r.excludebornonorafter, r.excludebornonorafterdate,
                        r.excludewhenbirthdateunknown, r.usesmartbirthdatedetectionwhenexcluding,
                        r.donotexcludeifdeathknown, r.privatizebornonorafter, r.privatizebornonorafterdate,
                        r.privatizewhenbirthdateunknown, r.usesmartbirthdatedetectionwhenprivatizing,
                        r.donotprivatizeifdeathknown, r.privatizedescendants, r.excludedescendants, r.privatizespouses,
                        r.excludespouses, r.privatizemethod);
    };
    return fields(*this) == fields(other);
}

bool CExportCSVFields::operator==(const CExportCSVFields &other) const
{
    // Both sides go through this one lambda, so they are sure to list the same fields in the same
    // order; the comparison pairs them by position.
    const auto fields = [](const CExportCSVFields &r) {
        return std::tie(r.col_id, r.col_name, r.col_dob, r.col_pob, r.col_dod, r.col_pod, r.col_famasspouse_spouseid,
                        r.col_famasspouse_spousename, r.col_famasspouse_dom, r.col_famasspouse_pom, r.col_children,
                        r.allspouses, r.splitnames, r.caseconversion_forenames, r.caseconversion_surnames,
                        r.caseconversion_placenames);
    };
    return fields(*this) == fields(other);
}

bool CExportCSVFormat::operator==(const CExportCSVFormat &other) const
{
    const auto fields = [](const CExportCSVFormat &r) {
        return std::tie(r.dateformat, r.lineending, r.codec, r.writebom, r.headerline, r.quote, r.separator,
                        r.escapeliteralquotes);
    };
    return fields(*this) == fields(other);
}

// The detail choices count even while alldata is on, so changing one of them still makes the
// records differ.
bool CExportWebFields::operator==(const CExportWebFields &other) const
{
    const auto fields = [](const CExportWebFields &r) {
        return std::tie(r.alldata, r.notestructures, r.sourcecitations, r.multimedialinks, r.events);
    };
    return fields(*this) == fields(other);
}
