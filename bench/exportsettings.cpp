/*
 * Runs an export from the command line: arguments become settings records, a document is loaded,
 * and a copy of it is prepared and written, with the outcome printed as one JSON line.
 * RunExportCommand holds the steps that exports share, while the ExportCommand passed in supplies
 * the rest through its prepare and write callbacks and the optional option, adjust and report
 * ones. Settings travel through a temporary ini store, where the same serializing code first
 * reveals which keys exist and then loads the typed values. Settings are resolved before the
 * document loads, so an unknown key ends the run early.
 */
#include "bench/exportsettings.h"

#include "bench/benchsupport.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnsettingsaccessor.h"
#include "model/geddocument.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace RmBench {

namespace {

// Loads (or, with store set, stores) the group's record.
void serialize(const CCmnSettingsAccessor &accessor, const QString &group, ExportSettings *settings)
{
    // The accessor decides the direction, so one chain serves both storing and loading. A group
    // name not listed here does nothing, and a new group needs its own branch.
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
    // Other settings are passed on as the typed text; these two must be stored as a single QChar.
    if (group != QLatin1String("exportcsvformat")
        || (key != QLatin1String("quote") && key != QLatin1String("separator")))
        return value;
    // The names match in any case, so "separator=tab" also gives a tab character.
    const QString upper = value.toUpper();
    if (upper == QLatin1String("TAB"))
        return QChar(QLatin1Char('\t'));
    if (upper == QLatin1String("SPACE"))
        return QChar(QLatin1Char(' '));
    // An empty value means the same as NUL, so "quote=" turns quoting off.
    if (upper == QLatin1String("NUL") || value.isEmpty())
        return QChar();
    // The value is not empty here. Its first character is taken and the rest dropped: ";;" gives
    // ';'.
    return value.at(0);
}

} // namespace

QString LoadExportSettings(const QStringList &keyValues, const QStringList &groups, ExportSettings *settings)
{
    // The records load from a store holding the given keys, as the program
    // loads them from its own: defaults for what is missing, the same
    // adjustments. The keys a group knows are those its record stores.
    QTemporaryDir storeDir;
    // Shared with the accessors made below. Declared after the folder, the store is released first
    // and can still write its file there.
    auto store = std::make_shared<QSettings>(storeDir.filePath(QStringLiteral("export.ini")), QSettings::IniFormat);
    QMap<QString, QStringList> keysOf;
    for (const QString &group : groups) {
        // A default record is stored just to list its key names, then removed, so that the store
        // ends up holding nothing but what the caller typed.
        ExportSettings defaults;
        serialize(CCmnSettingsAccessor(true, store).Child(group), group, &defaults);
        store->beginGroup(group);
        keysOf.insert(group, store->childKeys());
        store->endGroup();
        store->remove(group);
    }
    for (const QString &setting : keyValues) {
        // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". The key is trimmed
        // but the value is not, since a space can be a meaningful character.
        const QString key = setting.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = setting.section(QLatin1Char('='), 1);
        bool known = false;
        // The loop does not stop at the first match: a key that two groups share is set in both.
        for (const QString &group : groups) {
            if (keysOf.value(group).contains(key)) {
                store->setValue(group + QLatin1Char('/') + key, storedValue(group, key, value));
                known = true;
            }
        }
        if (!known)
            return key;
    }
    // Loading waits until the keys have been checked, so a refused key leaves the caller's records
    // untouched.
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
    // Ids are marked as typed, without looking up their records, and after Load, so that they are
    // added to the loaded document.
    for (const QString &id : tags)
        document->tagSet.insert(id, true);
    return message;
}

// Returns 2 for a bad command line, 1 when loading, preparing or writing fails, and 0 on success.
int RunExportCommand(const ExportCommand &command, const QStringList &args)
{
    ExportSettings settings;
    QStringList paths;
    QStringList tags;
    QStringList keyValues;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (command.option) {
            // The command sees each argument first and answers how many it used; 0 leaves it to
            // the shared options below.
            const int used = command.option(args, i, &settings);
            if (used > 0) {
                // The loop's own step covers one argument: at i = 3 with 2 used, i becomes 4 here
                // and 5 next.
                i += used - 1;
                continue;
            }
        }
        if (arg == QLatin1String("--tag") && i + 1 < args.size()) {
            // The option may be repeated and takes a comma list; "I1,,I2" adds two ids.
            tags += args.at(++i).split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (arg.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "unknown option '%s'\n%s", qPrintable(arg), command.usage);
            return 2;
        } else if (arg.contains(QLatin1Char('=')) && paths.size() == 2) {
            // Settings are recognised once both paths are known, so a path may itself contain '='.
            // A third argument without one is added to the paths and fails the count check below.
            keyValues.append(arg);
        } else {
            paths.append(arg);
        }
    }
    if (paths.size() != 2) {
        std::fputs(command.usage, stderr);
        return 2;
    }
    const QString unknown = LoadExportSettings(keyValues, command.groups, &settings);
    if (!unknown.isEmpty()) {
        std::fprintf(stderr, "unknown setting '%s'\n%s", qPrintable(unknown), command.usage);
        return 2;
    }
    // Runs after the typed keys are loaded, so it works on the final values.
    if (command.adjust)
        command.adjust(&settings);

    QJsonObject result;
    result.insert(QStringLiteral("command"), QLatin1String(command.name));
    result.insert(QStringLiteral("file"), paths.at(0));
    result.insert(QStringLiteral("output"), paths.at(1));
    const double loadStart = nowSeconds();
    CGedDocument document;
    // A load error skips the export but not the report: the JSON line is still printed, with ok
    // false and this message.
    QString message = LoadExportDocument(paths.at(0), tags, &document);
    result.insert(QStringLiteral("load_seconds"), nowSeconds() - loadStart);
    bool ok = false;
    double prepareSeconds = 0;
    double seconds = 0;
    int count = 0;
    if (message.isEmpty()) {
        // As the program does: the export works on a prepared copy, deleted after.
        const double start = nowSeconds();
        std::unique_ptr<CGedDocument> copy(document.Clone());
        message = command.prepare(copy.get(), settings);
        prepareSeconds = nowSeconds() - start;
        if (message.isEmpty()) {
            const double writeStart = nowSeconds();
            QString outcome;
            // The return value is the error text, empty on success; outcome carries the success
            // message, which then takes its place. A failed write reports a count of 0.
            message = command.write(*copy, paths.at(1), settings, &outcome, &count);
            ok = message.isEmpty();
            if (ok)
                message = outcome;
            else
                count = 0;
            // Freed before the clock is read, so the time includes deleting the copy.
            copy.reset();
            seconds = nowSeconds() - writeStart;
        }
    }
    result.insert(QStringLiteral("ok"), ok);
    result.insert(QStringLiteral("message"), message);
    result.insert(QLatin1String(command.countKey), count);
    result.insert(QStringLiteral("bytes"), ok ? double(QFileInfo(paths.at(1)).size()) : 0.0);
    result.insert(QStringLiteral("prepare_seconds"), prepareSeconds);
    result.insert(QStringLiteral("seconds"), seconds);
    // Called after the shared fields are inserted, so a command can add its own or replace those.
    if (command.report)
        command.report(ok, &result);
    result.insert(QStringLiteral("peak_rss_kb"), double(peakRssKb()));
    printJson(result);
    return ok ? 0 : 1;
}

} // namespace RmBench
