#include "ui/cmnpagemixin.h"

#include "foundation/cmnwhatsthis.h"

#include <QWidget>

void CCmnTabOrDialogOrPanelOrPageMixin::SetWhatsThis(QWidget *widget, const QString &key)
{
    if (!widget)
        return;
    const QString text = CmnWhatsThisText(m_helpPageName, key);
    if (!text.isEmpty())
        ApplyWhatsThis(widget, text);
}

void CCmnTabOrDialogOrPanelOrPageMixin::ApplyWhatsThis(QWidget *widget, const QString &text)
{
    widget->setWhatsThis(CmnWhatsThisHtml(text));
    m_hasWhatsThis = true;
}
