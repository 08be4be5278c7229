/*
 * Loads, stores and compares the two settings records of the GEDCOM export. Each Serialize passes
 * its fields one by one to the accessor, which decides whether a call reads or writes, so one list
 * of keys serves both directions. The comparisons cover the same fields as Serialize; a new field
 * has to be added in both places, or it is either not kept or its change goes unnoticed.
 */
#include "settings/exportgedcomsettings.h"

#include "foundation/cmnsettingsaccessor.h"

#include <tuple>

// The integers are taken as stored, with no range check here, so code that uses includeevents or a
// case style has to cope with other values. The key texts are the storage format: renaming one
// makes existing settings load the default.
void CExportGEDCOMFields::Serialize(const CCmnSettingsAccessor &accessor, const CExportGEDCOMFields &defaults)
{
    accessor.SerializeBool(QStringLiteral("includealldata"), &includealldata, defaults.includealldata);
    accessor.SerializeBool(QStringLiteral("includenotestructures"), &includenotestructures,
                           defaults.includenotestructures);
    accessor.SerializeBool(QStringLiteral("includesourcecitations"), &includesourcecitations,
                           defaults.includesourcecitations);
    accessor.SerializeBool(QStringLiteral("includemultimedialinks"), &includemultimedialinks,
                           defaults.includemultimedialinks);
    accessor.SerializeInt(QStringLiteral("includeevents"), &includeevents, defaults.includeevents);
    accessor.SerializeInt(QStringLiteral("caseconversion_forenames"), &caseconversion_forenames,
                          defaults.caseconversion_forenames);
    accessor.SerializeInt(QStringLiteral("caseconversion_surnames"), &caseconversion_surnames,
                          defaults.caseconversion_surnames);
    accessor.SerializeInt(QStringLiteral("caseconversion_placenames"), &caseconversion_placenames,
                          defaults.caseconversion_placenames);
}

// Sets only the two texts; the four flags take their values from the initialisers in the class.
CExportGEDCOMFormat::CExportGEDCOMFormat()
    : codec(QStringLiteral("UTF-8")), lineending(QStringLiteral("LOCALE"))
{
}

void CExportGEDCOMFormat::Serialize(const CCmnSettingsAccessor &accessor, const CExportGEDCOMFormat &defaults)
{
    // A stored empty text stays empty: it is what the user left there.
    accessor.SerializeString(QStringLiteral("codec"), &codec, defaults.codec);
    // Not checked against the known words either, so whatever text is stored reaches the code that
    // writes the file.
    accessor.SerializeString(QStringLiteral("lineending"), &lineending, defaults.lineending);
    accessor.SerializeBool(QStringLiteral("writebom"), &writebom, defaults.writebom);
    accessor.SerializeBool(QStringLiteral("withindentation"), &withindentation, defaults.withindentation);
    accessor.SerializeBool(QStringLiteral("exportunexpectedtags"), &exportunexpectedtags,
                           defaults.exportunexpectedtags);
    accessor.SerializeBool(QStringLiteral("exportnonstandardtags"), &exportnonstandardtags,
                           defaults.exportnonstandardtags);
}

bool CExportGEDCOMFields::operator==(const CExportGEDCOMFields &other) const
{
    // std::tie makes a tuple of references, so no field is copied. The references stay valid
    // because both records outlive the comparison.
    const auto fields = [](const CExportGEDCOMFields &r) {
        return std::tie(r.includealldata, r.includenotestructures, r.includesourcecitations, r.includemultimedialinks,
                        r.includeevents, r.caseconversion_forenames, r.caseconversion_surnames,
                        r.caseconversion_placenames);
    };
    return fields(*this) == fields(other);
}

bool CExportGEDCOMFormat::operator==(const CExportGEDCOMFormat &other) const
{
    // Texts compare exactly, case included: "PRESERVE" and "preserve" make two records unequal
    // although both mean the same as a codec.
    const auto fields = [](const CExportGEDCOMFormat &r) {
        return std::tie(r.codec, r.lineending, r.writebom, r.withindentation, r.exportunexpectedtags,
                        r.exportnonstandardtags);
    };
    return fields(*this) == fields(other);
}
