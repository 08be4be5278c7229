/*
 * Builds the label texts, grid cells and colour buttons that the preference panels have in common.
 */
#include "prefs/prefspanelsupport.h"

#include "foundation/cmnlocale.h"
#include "ui/cmncolorpopup.h"
#include "ui/cmnwidgethelpers.h"

#include <QBoxLayout>

// Callers must pass the "color" spelling. Two replacements are needed because QString::replace is
// case-sensitive by default: "Text color:" becomes "Text colour:" through the second, a leading
// "Color" becomes "Colour" through the first.
QString PrefsColorText(const QString &northAmerican)
{
    QString elsewhere = northAmerican;
    elsewhere.replace(QStringLiteral("Color"), QStringLiteral("Colour"));
    elsewhere.replace(QStringLiteral("color"), QStringLiteral("colour"));
    return CmnLocaleWord(northAmerican, elsewhere);
}

QBoxLayout *PrefsCell(std::initializer_list<QWidget *> widgets, bool trailingStretch)
{
    QList<CmnLayoutItem> items;
    for (QWidget *widget : widgets)
        items << CmnLayoutItem(widget);
    return CmnCreateBoxLayout(CmnLayoutHorizontal | (trailingStretch ? CmnLayoutAddStretch : 0), items);
}

CCmnColorButton *PrefsNamedColorButton(int flags)
{
    return new CCmnColorButton(CmnNamedColors(), flags, QString());
}

CCmnColorButton *PrefsPastelColorButton(int flags)
{
    return new CCmnColorButton(CmnPastelColors(), flags, QString());
}
