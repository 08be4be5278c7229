#include "settings/exportweboptions.h"

#include "foundation/cmnsettingsaccessor.h"

#include <tuple>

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
    accessor.SerializeString(QStringLiteral("webexporteidtype"), &webexporteidtype, defaults.webexporteidtype);
    accessor.SerializeString(QStringLiteral("webexporteidtag"), &webexporteidtag, defaults.webexporteidtag);
}

bool CExportWebOptions::operator==(const CExportWebOptions &other) const
{
    const auto fields = [](const CExportWebOptions &r) {
        return std::tie(r.extn, r.lineending, r.copylocalfiles, r.selfContained, r.includeScreenMenu,
                        r.showtaggedrecords, r.title, r.bodyAttributes, r.headInsertFile, r.bodyStartInsertFile,
                        r.bodyEndInsertFile, r.indexContentInsertFile, r.nonIndexContentInsertFile, r.webexporteidtype,
                        r.webexporteidtag);
    };
    return fields(*this) == fields(other);
}
