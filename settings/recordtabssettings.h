#pragma once
// Which optional tabs a record page shows, as two masks over the tab bits:
// flags (the tabs shown) and the indeterminate mask (the tabs this record
// leaves to the program-wide choice). The program-wide record is kept with the
// program's settings under "globalrecordtabs"; every record holds its own, all
// indeterminate until the user decides.
//
// Tab bits: 1 chronology, 2 family charts, 4 pedigree, 8 descendants chart,
// 16 events and attributes, 32 LDS data, 64 gallery, 128 multimedia,
// 256 citations, 512 notes, 1024 GEDCOM text, 2048 GEDCOM fields,
// 4096 GEDCOM xrefs. Higher bits carry no tab but are kept as stored.
#include <QtGlobal>

class CCmnSettingsAccessor;

class CRecordTabsSettings
{
public:
    // Leaves the flags as they are.
    void SetAllIndeterminate() { indeterminateMask = ~quint32(0); }
    // "flags" then "indet", both unsigned; a missing key takes the defaults
    // record's value.
    void Serialize(const CCmnSettingsAccessor &accessor, const CRecordTabsSettings &defaults);

    bool operator==(const CRecordTabsSettings &other) const
    {
        return flags == other.flags && indeterminateMask == other.indeterminateMask;
    }
    bool operator!=(const CRecordTabsSettings &other) const { return !(*this == other); }

    // Chronology, family charts, pedigree, descendants chart, gallery,
    // citations and notes.
    quint32 flags = 847;             // "flags"
    quint32 indeterminateMask = 0;   // "indet"
};
