/*
 * Moves the web export options between memory and the settings store, one named key per field. One
 * list of calls serves both loading and storing, because the accessor, not this code, knows the
 * direction.
 */
#include "settings/exportweboptions.h"

#include "foundation/cmnsettingsaccessor.h"

// Each call pairs a key with a field's address and the same field of the defaults record. A new
// field needs its own line here, or its value will not survive a save and reload.
void CExportWebOptions::Serialize(const CCmnSettingsAccessor &accessor, const CExportWebOptions &defaults)
{
    accessor.SerializeString(QStringLiteral("extn"), &extn, defaults.extn);
    accessor.SerializeString(QStringLiteral("lineending"), &lineending, defaults.lineending);
    accessor.SerializeBool(QStringLiteral("copylocalfiles"), &copylocalfiles, defaults.copylocalfiles);
    accessor.SerializeBool(QStringLiteral("selfcontained"), &selfContained, defaults.selfContained);
    accessor.SerializeBool(QStringLiteral("includescreenmenu"), &includeScreenMenu, defaults.includeScreenMenu);
    accessor.SerializeBool(QStringLiteral("showtaggedrecords"), &showtaggedrecords, defaults.showtaggedrecords);
    accessor.SerializeString(QStringLiteral("title"), &title, defaults.title);
    accessor.SerializeString(QStringLiteral("bodyattributes"), &bodyAttributes, defaults.bodyAttributes);
    accessor.SerializeString(QStringLiteral("headinsertfile"), &headInsertFile, defaults.headInsertFile);
    accessor.SerializeString(QStringLiteral("bodystartinsertfile"), &bodyStartInsertFile,
                             defaults.bodyStartInsertFile);
    accessor.SerializeString(QStringLiteral("bodyendinsertfile"), &bodyEndInsertFile, defaults.bodyEndInsertFile);
    accessor.SerializeString(QStringLiteral("indexcontentinsertfile"), &indexContentInsertFile,
                             defaults.indexContentInsertFile);
    accessor.SerializeString(QStringLiteral("nonindexcontentinsertfile"), &nonIndexContentInsertFile,
                             defaults.nonIndexContentInsertFile);
    // The text goes through as it is, without a check against the three known choices, so code
    // reading the field may meet another value.
    accessor.SerializeString(QStringLiteral("webexporteidtype"), &webexporteidtype, defaults.webexporteidtype);
    accessor.SerializeString(QStringLiteral("webexporteidtag"), &webexporteidtag, defaults.webexporteidtag);
}
