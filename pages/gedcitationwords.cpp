/*
 * Turns two kinds of stored code into display words by lookup in small fixed tables, with one
 * shared fallback that quotes an unmatched value.
 */
#include "pages/gedcitationwords.h"

namespace {

QString unknownWord(const QString &value)
{
    return QStringLiteral("Unknown ('%1')").arg(value);
}

} // namespace

QString CertaintyText(const QString &quality)
{
    static const char *const words[] = {"Unreliable", "Questionable", "Secondary Evidence", "Primary Evidence"};
    if (quality.size() == 1) {
        // The digit's distance from '0' is the table index, so "2" gives words[2], "Secondary
        // Evidence"; an empty or longer value never gets here and takes the fallback.
        const int digit = quality.at(0).unicode() - '0';
        if (digit >= 0 && digit <= 3)
            return QLatin1String(words[digit]);
    }
    return unknownWord(quality);
}

QString RoleInEventText(const QString &role)
{
    static const struct
    {
        const char *code;
        const char *word;
    } roles[] = {{"CHIL", "Child"}, {"HUSB", "Husband"}, {"WIFE", "Wife"},
                 {"MOTH", "Mother"}, {"FATH", "Father"}, {"SPOU", "Spouse"}};
    const QString code = role.toUpper();
    for (const auto &entry : roles) {
        if (code == QLatin1String(entry.code))
            return QLatin1String(entry.word);
    }
    return unknownWord(role);
}
