/*
 * Holds the process-wide settings record and two stores of hidden settings, and moves them to and
 * from a settings accessor. Each global sits in a function-local unique_ptr that its create, get
 * and free functions share. The system record is created on demand, while the hidden stores must
 * be created before they are serialized. One Serialize method serves both directions: it passes
 * pointers to the fields, and maps travel as text that is built before the call and parsed back
 * after a load.
 */
#include "ui/cmnsystemsettings.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnlocale.h"
#include "foundation/cmnsettingsaccessor.h"

#include <memory>

namespace {
std::unique_ptr<CCmnSystemSettings> &globalSettings()
{
    // Being local to the function, the pointer is ready at the first call, whatever order static
    // objects are built in. Callers get a reference, so they can fill or reset it.
    static std::unique_ptr<CCmnSystemSettings> settings;
    return settings;
}

// The application's date-input pattern; before the application is set up,
// the same choice made from the locale directly.
QString defaultInputDateFormat()
{
    if (!CmnDefaultDateFormat.isEmpty())
        return CmnDefaultDateFormat;
    return CmnDateFormatForShortFormat(CmnSystemLocale().dateFormat(QLocale::ShortFormat));
}

std::unique_ptr<CmnPreferenceHiddenSettingsHash> &preferenceHidden()
{
    static std::unique_ptr<CmnPreferenceHiddenSettingsHash> store;
    return store;
}

std::unique_ptr<CmnFileSpecificHiddenSettingsHash> &fileSpecificHidden()
{
    static std::unique_ptr<CmnFileSpecificHiddenSettingsHash> store;
    return store;
}

// Remembered answers as "id,answer" pairs joined by ";".
QString answersToText(const QMap<int, int> &answers)
{
    QStringList pairs;
    // QMap iterates in key order, so equal maps give equal text: answers 7 to 2 and 3 to 1 become
    // "3,1;7,2".
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        pairs.append(QStringLiteral("%1,%2").arg(it.key()).arg(it.value()));
    return pairs.join(QLatin1Char(';'));
}

QMap<int, int> answersFromText(const QString &text)
{
    QMap<int, int> answers;
    const QStringList pairs = text.split(QLatin1Char(';'));
    for (const QString &pair : pairs) {
        const QStringList pieces = pair.split(QLatin1Char(','));
        // A piece without exactly one comma is skipped, so "3,1;x;7,2" yields two answers, and an
        // empty text yields an empty map. If an id occurs twice, the later answer wins.
        if (pieces.size() == 2)
            answers.insert(pieces.at(0).toInt(), pieces.at(1).toInt());
    }
    return answers;
}
} // namespace

// A metric locale starts with centimetres (1), every other one with inches (0).
CCmnSystemSettings::CCmnSystemSettings()
    : inputDateFormat(defaultInputDateFormat()),
      measurementUnits(CmnSystemLocale().measurementSystem() == QLocale::MetricSystem ? 1 : 0)
{
}

int CCmnSystemSettings::DontAskAgainResult(int id) const
{
    return rememberedAnswers.value(id, 0);
}

void CCmnSystemSettings::SetDontAskAgainResult(int id, int answer)
{
    // 0 is what a lookup gives for an unknown id, so it is never stored here and the id is removed
    // instead.
    if (answer != 0)
        rememberedAnswers.insert(id, answer);
    else
        rememberedAnswers.remove(id);
}

QString CCmnSystemSettings::NamedString(const QString &name, const QString &defaultValue) const
{
    return namedStrings.value(name, defaultValue);
}

void CCmnSystemSettings::SetNamedString(const QString &name, const QString &value)
{
    namedStrings.insert(name, value);
}

void CCmnSystemSettings::Serialize(const CCmnSettingsAccessor &accessor, const CCmnSystemSettings &defaults)
{
    accessor.SerializeString(QStringLiteral("inputdateformat"), &inputDateFormat, defaults.inputDateFormat,
                             CCmnSettingsAccessor::EmptyIsMissing);
    accessor.SerializeInt(QStringLiteral("measurementunits"), &measurementUnits, defaults.measurementUnits);

    // The text is built in both directions, but only a load parses it back, and the result then
    // replaces the whole map.
    QString answers = answersToText(rememberedAnswers);
    accessor.SerializeString(QStringLiteral("dontaskagainresults"), &answers, QString());
    if (accessor.IsLoading())
        rememberedAnswers = answersFromText(answers);

    // Whatever stores the record, the next start is not the first one.
    if (accessor.IsStoring())
        firstRun = false;
    accessor.SerializeBool(QStringLiteral("firsttimerun"), &firstRun, defaults.firstRun);

    // The names are stored as one list and each value under its own key: a = x and b = y give
    // "strings" as "a,b", then "string_a" as x and "string_b" as y. A name must not contain a
    // comma, because loading splits the list there. Loading adds or overwrites entries and does
    // not clear the map first.
    QStringList names = namedStrings.keys();
    QString joined = names.join(QLatin1Char(','));
    accessor.SerializeString(QStringLiteral("strings"), &joined, QString());
    if (accessor.IsLoading())
        names = joined.split(QLatin1Char(','));
    for (const QString &name : qAsConst(names)) {
        QString value = namedStrings.value(name);
        accessor.SerializeString(QStringLiteral("string_") + name, &value, QString());
        if (accessor.IsLoading())
            namedStrings.insert(name, value);
    }
}

QString CmnDateFormatSettingText()
{
    return QStringLiteral("<b>%1</b> (on the <b>File</b> menu)").arg(CmnGetAppDescriptor().PreferencesMenuText());
}

void CmnCreateSystemSettings()
{
    if (!globalSettings())
        globalSettings().reset(new CCmnSystemSettings);
}

// The reference is good until CmnFreeSystemSettings runs; a call after that creates a new record
// with default values.
CCmnSystemSettings &CmnGetSystemSettings()
{
    CmnCreateSystemSettings();
    return *globalSettings();
}

void CmnSetSystemSettings(const CCmnSystemSettings &settings)
{
    // Assigns into the existing object, so references handed out earlier stay valid and see the
    // new values.
    CmnGetSystemSettings() = settings;
}

void CmnFreeSystemSettings()
{
    globalSettings().reset();
}

void CmnSerializeSystemSettings(const CCmnSettingsAccessor &accessor)
{
    CCmnSystemSettings &settings = CmnGetSystemSettings();
    if (accessor.IsStoring())
        settings.firstRun = false;
    // The defaults come from a newly built record, so they follow the locale and the application's
    // date pattern at the time of the call.
    settings.Serialize(accessor, CCmnSystemSettings());
}

void CmnCreatePreferenceHiddenSettings()
{
    if (!preferenceHidden())
        preferenceHidden().reset(new CmnPreferenceHiddenSettingsHash);
}

CmnPreferenceHiddenSettingsHash *CmnPreferenceHiddenSettings()
{
    return preferenceHidden().get();
}

void CmnSerializePreferenceHiddenSettings(const CCmnSettingsAccessor &accessor)
{
    if (CmnPreferenceHiddenSettingsHash *store = CmnPreferenceHiddenSettings())
        accessor.SerializeVariantHash(QStringLiteral("data"), store, CmnPreferenceHiddenSettingsHash());
}

// Pointers from CmnPreferenceHiddenSettings must not be used after this; the function returns null
// again until the store is recreated.
void CmnFreePreferenceHiddenSettings()
{
    preferenceHidden().reset();
}

void CmnCreateFileSpecificHiddenSettings()
{
    if (!fileSpecificHidden())
        fileSpecificHidden().reset(new CmnFileSpecificHiddenSettingsHash);
}

CmnFileSpecificHiddenSettingsHash *CmnFileSpecificHiddenSettings()
{
    return fileSpecificHidden().get();
}

void CmnSerializeFileSpecificHiddenSettings(const CCmnSettingsAccessor &accessor)
{
    if (CmnFileSpecificHiddenSettingsHash *store = CmnFileSpecificHiddenSettings())
        accessor.SerializeHashOfHashes(QStringLiteral("data"), store, CmnFileSpecificHiddenSettingsHash());
}

void CmnFreeFileSpecificHiddenSettings()
{
    fileSpecificHidden().reset();
}
