#pragma once
// Which tabs a record page shows. A record's own choice marks tabs as
// indeterminate where it follows the document's global choice.
#include <QtGlobal>

class CRecordTabsSettings
{
public:
    void SetAllIndeterminate() { indeterminateMask = ~quint32(0); }
    bool operator==(const CRecordTabsSettings &other) const
    {
        return flags == other.flags && indeterminateMask == other.indeterminateMask;
    }
    bool operator!=(const CRecordTabsSettings &other) const { return !(*this == other); }

    quint32 flags = 847;
    quint32 indeterminateMask = 0;
};
