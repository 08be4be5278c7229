#include "bench/exportsettings.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnsettingsaccessor.h"
#include "model/geddocument.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace RmBench {

namespace {

// Loads (or, with store set, stores) the group's record.
void serialize(const CCmnSettingsAccessor &accessor, const QString &group, ExportSettings *settings)
{
    if (group == QLatin1String("exportindividuals"))
        settings->individuals.Serialize(accessor, CExportIndividuals());
    else if (group == QLatin1String("exportgedcomfields"))
        settings->gedcomFields.Serialize(accessor, CExportGEDCOMFields());
    else if (group == QLatin1String("exportwebfields"))
        settings->webFields.Serialize(accessor, CExportWebFields());
    else if (group == QLatin1String("exportweboptions"))
        settings->webOptions.Serialize(accessor, CExportWebOptions());
    else if (group == QLatin1String("exportcsvfields"))
        settings->csvFields.Serialize(accessor, CExportCSVFields());
    else if (group == QLatin1String("exportcsvformat"))
        settings->csvFormat.Serialize(accessor, CExportCSVFormat());
}

// The CSV format's characters are typed as themselves, or as "TAB", "SPACE"
// or "NUL" (no quoting).
QVariant storedValue(const QString &group, const QString &key, const QString &value)
{
    if (group != QLatin1String("exportcsvformat")
        || (key != QLatin1String("quote") && key != QLatin1String("separator")))
        return value;
    const QString upper = value.toUpper();
    if (upper == QLatin1String("TAB"))
        return QChar(QLatin1Char('\t'));
    if (upper == QLatin1String("SPACE"))
        return QChar(QLatin1Char(' '));
    if (upper == QLatin1String("NUL") || value.isEmpty())
        return QChar();
    return value.at(0);
}

} // namespace

QString LoadExportSettings(const QStringList &keyValues, const QStringList &groups, ExportSettings *settings)
{
    // The records load from a store holding the given keys, as the program
    // loads them from its own: defaults for what is missing, the same
    // adjustments. The keys a group knows are those its record stores.
    QTemporaryDir storeDir;
    auto store = std::make_shared<QSettings>(storeDir.filePath(QStringLiteral("export.ini")), QSettings::IniFormat);
    QMap<QString, QStringList> keysOf;
    for (const QString &group : groups) {
        ExportSettings defaults;
        serialize(CCmnSettingsAccessor(true, store).Child(group), group, &defaults);
        store->beginGroup(group);
        keysOf.insert(group, store->childKeys());
        store->endGroup();
        store->remove(group);
    }
    for (const QString &setting : keyValues) {
        const QString key = setting.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = setting.section(QLatin1Char('='), 1);
        bool known = false;
        for (const QString &group : groups) {
            if (keysOf.value(group).contains(key)) {
                store->setValue(group + QLatin1Char('/') + key, storedValue(group, key, value));
                known = true;
            }
        }
        if (!known)
            return key;
    }
    const CCmnSettingsAccessor loader(false, store);
    for (const QString &group : groups)
        serialize(loader.Child(group), group, settings);
    return QString();
}

QString LoadExportDocument(const QString &file, const QStringList &tags, CGedDocument *document)
{
    CmnInitResources();
    const QString path = file == QLatin1String(":sample") ? QStringLiteral(":/rtm/inbuiltsample/kestrel.ged") : file;
    const QString message = document->Load(path, 0, nullptr);
    for (const QString &id : tags)
        document->tagSet.insert(id, true);
    return message;
}

} // namespace RmBench
