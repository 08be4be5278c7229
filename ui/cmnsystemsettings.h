#pragma once
#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>

class CCmnSettingsAccessor;

// The framework's process-wide settings record: date input format, measurement
// units, remembered message-box answers, first-run flag and named texts.
class CCmnSystemSettings
{
public:
    CCmnSystemSettings();

    // The remembered standard button of a prompt id, 0 when none.
    int DontAskAgainResult(int id) const;
    // Stores a non-zero answer under the id, or removes the id for 0.
    void SetDontAskAgainResult(int id, int answer);

    QString NamedString(const QString &name, const QString &defaultValue = QString()) const;
    void SetNamedString(const QString &name, const QString &value);

    // Loads or stores every field in the group the accessor is narrowed to.
    // Storing ends the first run: the flag is cleared and written off.
    void Serialize(const CCmnSettingsAccessor &accessor, const CCmnSystemSettings &defaults);

    QString inputDateFormat;
    QMap<int, int> rememberedAnswers;
    int measurementUnits; // 0 inches, 1 centimetres, 2 millimetres
    bool firstRun = true;
    QMap<QString, QString> namedStrings;
};

// Where the user sets the date input format, as rich text naming the
// preferences command: "<b>Preferences</b> (on the <b>File</b> menu)".
QString CmnDateFormatSettingText();

// Creates the global record with its defaults unless one exists.
void CmnCreateSystemSettings();
// The global record; created on demand, so it never fails.
CCmnSystemSettings &CmnGetSystemSettings();
// Copies every field of a record into the global one.
void CmnSetSystemSettings(const CCmnSystemSettings &settings);
// Deletes the global record; nothing when there is none.
void CmnFreeSystemSettings();

// Loads or stores the global record in the accessor's group
// ("cmnsystemsettings"). A store always writes the first-run flag off.
void CmnSerializeSystemSettings(const CCmnSettingsAccessor &accessor);

// Two key/value stores kept verbatim for the framework: whatever the settings
// store holds in their groups is read at start-up and written back at
// shut-down. Each accessor returns null until its create function has run;
// the serialize functions do nothing while their store does not exist.
using CmnPreferenceHiddenSettingsHash = QHash<QString, QVariant>;
using CmnFileSpecificHiddenSettingsHash = QHash<QString, QHash<QString, QVariant>>;

// The create functions make an empty store unless one exists.
void CmnCreatePreferenceHiddenSettings();
CmnPreferenceHiddenSettingsHash *CmnPreferenceHiddenSettings();
// Key "data" of the accessor's group ("cmnpreferencehiddensettings").
void CmnSerializePreferenceHiddenSettings(const CCmnSettingsAccessor &accessor);
void CmnFreePreferenceHiddenSettings();

void CmnCreateFileSpecificHiddenSettings();
CmnFileSpecificHiddenSettingsHash *CmnFileSpecificHiddenSettings();
// Key "data" of the accessor's group ("cmnfilespecifichiddensettings").
void CmnSerializeFileSpecificHiddenSettings(const CCmnSettingsAccessor &accessor);
void CmnFreeFileSpecificHiddenSettings();
