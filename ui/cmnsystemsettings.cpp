#include "ui/cmnsystemsettings.h"

#include "foundation/cmnlocale.h"

#include <memory>

namespace {
std::unique_ptr<CCmnSystemSettings> &globalSettings()
{
    static std::unique_ptr<CCmnSystemSettings> settings;
    return settings;
}

// The day-first or month-first input pattern, from the locale's short date format:
// the first 'M' or 'D' met decides.
QString defaultInputDateFormat()
{
    const QString format = CmnSystemLocale().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        const QChar u = c.toUpper();
        if (u == QLatin1Char('M'))
            return QStringLiteral("[mm/[dd/]]yyyy");
        if (u == QLatin1Char('D'))
            break;
    }
    return QStringLiteral("[[dd/]mm/]yyyy");
}
} // namespace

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

void CmnCreateSystemSettings()
{
    if (!globalSettings())
        globalSettings().reset(new CCmnSystemSettings);
}

CCmnSystemSettings &CmnGetSystemSettings()
{
    CmnCreateSystemSettings();
    return *globalSettings();
}

void CmnSetSystemSettings(const CCmnSystemSettings &settings)
{
    CmnGetSystemSettings() = settings;
}

void CmnFreeSystemSettings()
{
    globalSettings().reset();
}
