#pragma once
#include <QMap>
#include <QString>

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

    QString inputDateFormat;
    QMap<int, int> rememberedAnswers;
    int measurementUnits; // 0 inches, 1 centimetres, 2 millimetres
    bool firstRun = true;
    QMap<QString, QString> namedStrings;
};

// Creates the global record with its defaults unless one exists.
void CmnCreateSystemSettings();
// The global record; created on demand, so it never fails.
CCmnSystemSettings &CmnGetSystemSettings();
// Copies every field of a record into the global one.
void CmnSetSystemSettings(const CCmnSystemSettings &settings);
// Deletes the global record; nothing when there is none.
void CmnFreeSystemSettings();
