/*
 * Serves a fixed table of named colour sets and passes the chosen set's id through the settings
 * accessor. The look-ups scan the table in row order and hand out new strings, so callers do not
 * depend on the rows themselves. Row position carries meaning: the first row is the default and
 * the last is the fallback.
 */
#include "foundation/cmncolorscheme.h"

#include "foundation/cmnsettingsaccessor.h"

namespace {

struct Scheme
{
    const char *id;
    const char *name;
    // CmnColorSchemeColors returns these by position alone, so their order must be the same in
    // each row.
    const char *colors[8];
};

// The last row doubles as the set of any id that is not a scheme.
const Scheme kSchemes[] = {
    {"SEPIA", "Sepia", {"white", "#4C2626", "#BA7474", "#E4C6C6", "#FBF7F7", "#F3E5E5", "#E8CECE", "#DEB8B8"}},
    {"DESERT", "Desert", {"white", "#4A402E", "#B09E7C", "#D5CCBB", "#F4F1EC", "#E6DFD2", "#D5CCBB", "#C6BAA2"}},
    {"SLATE", "Slate", {"white", "#243740", "#4F798D", "#AAC4D0", "#EBF3F5", "#D0E3E8", "#AAC4D0", "#91B3C3"}},
    {"HIGHCONTRAST", "High Contrast", {"white", "black", "#888888", "white", "white", "#eeeeee", "yellow", "red"}},
    {"GREY", "Black & White", {"white", "black", "#888888", "#DDDDDD", "#F0F0F0", "#E8E8E8", "#DDDDDD", "#D0D0D0"}},
};
const int kSchemeCount = int(sizeof(kSchemes) / sizeof(kSchemes[0]));

} // namespace

QString CmnDefaultColorScheme()
{
    return QLatin1String(kSchemes[0].id);
}

void CmnColorSchemeIds(QStringList *ids, QStringList *names)
{
    // Both lists are filled in one pass, so equal indexes belong to the same scheme.
    if (ids)
        ids->clear();
    if (names)
        names->clear();
    for (const Scheme &scheme : kSchemes) {
        if (ids)
            ids->append(QLatin1String(scheme.id));
        if (names)
            names->append(QLatin1String(scheme.name));
    }
}

bool CmnIsColorScheme(const QString &id)
{
    for (const Scheme &scheme : kSchemes) {
        if (id == QLatin1String(scheme.id))
            return true;
    }
    return false;
}

QStringList CmnColorSchemeColors(const QString &id)
{
    // Starting on the fallback row means an empty id, or one in the wrong case such as "sepia",
    // ends up with the GREY colours.
    const Scheme *found = &kSchemes[kSchemeCount - 1];
    for (const Scheme &scheme : kSchemes) {
        if (id == QLatin1String(scheme.id)) {
            found = &scheme;
            break;
        }
    }
    QStringList colors;
    colors.reserve(8);
    for (const char *color : found->colors)
        colors.append(QLatin1String(color));
    return colors;
}

void CCmnColorScheme::Serialize(const CCmnSettingsAccessor &accessor, const CCmnColorScheme &defaults)
{
    accessor.SerializeString(QStringLiteral("id"), &id, defaults.id);
}
