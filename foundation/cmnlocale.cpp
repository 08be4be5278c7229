/*
 * Keeps one locale in a static slot, which lookups fill on demand and the override replaces or
 * empties, and picks spellings by that locale's country.
 */
#include "foundation/cmnlocale.h"

#include <optional>

namespace {
std::optional<QLocale> &cachedLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}
} // namespace

const QLocale &CmnSystemLocale()
{
    std::optional<QLocale> &locale = cachedLocale();
    if (!locale)
        locale = QLocale::system();
    return *locale;
}

void CmnSetSystemLocaleOverride(const QLocale *locale)
{
    if (locale)
        cachedLocale() = *locale;
    else
        cachedLocale().reset();
}

QString CmnLocaleWord(const QString &northAmerican, const QString &elsewhere)
{
    // The country decides, not the language, so a French locale for Canada gets the North American
    // word.
    switch (CmnSystemLocale().country()) {
    case QLocale::Canada:
    case QLocale::UnitedStates:
    case QLocale::UnitedStatesMinorOutlyingIslands:
        return northAmerican;
    default:
        return elsewhere;
    }
}

QString CmnColourWord()
{
    return CmnLocaleWord(QStringLiteral("Color"), QStringLiteral("Colour"));
}
