#pragma once
// The framework's colour schemes: five named sets of eight colours from which
// the page style sheet takes its colours, and the settings record that holds
// the chosen one. The panel that picks a scheme lives with the widgets.
#include <QString>
#include <QStringList>

class CCmnSettingsAccessor;

// "SEPIA", the first scheme.
QString CmnDefaultColorScheme();
// The scheme ids ("SEPIA", "DESERT", "SLATE", "HIGHCONTRAST", "GREY") and
// their display names, in menu order; either pointer may be null. The lists
// are replaced, not appended to.
void CmnColorSchemeIds(QStringList *ids, QStringList *names);
// Whether id names one of the five schemes; the comparison is exact.
bool CmnIsColorScheme(const QString &id);
// The scheme's eight colours as CSS colour texts, in order: page background,
// text, borders and greyed text, menu and rule fill, box and standard row
// fill, alternate row and table heading fill, highlight and summary row fill,
// alternate summary row fill. Any id other than the first four gets the
// "GREY" set, so a stored id that no longer exists still gives a usable page.
QStringList CmnColorSchemeColors(const QString &id);

// Settings group "colourscheme".
class CCmnColorScheme
{
public:
    // The id under "id"; a missing key takes the defaults record's id.
    void Serialize(const CCmnSettingsAccessor &accessor, const CCmnColorScheme &defaults);

    bool operator==(const CCmnColorScheme &other) const { return id == other.id; }
    bool operator!=(const CCmnColorScheme &other) const { return id != other.id; }

    QString id = CmnDefaultColorScheme();
};
