/*
 * Numbers custom items from one for display: position 0 becomes "Custom 1".
 */
#include "ui/cmnpopupitems.h"

QString CmnCustomItemName(int position)
{
    return QStringLiteral("Custom %1").arg(position + 1);
}
