/*
 * Holds the state a page keeps between calls: whether it was loaded, has What's This texts and
 * gave out its focus. Transfer sets the flag that IsFirstLoad reads, so a page has to ask
 * IsFirstLoad before it ends its own pass with Transfer.
 */
#include "ui/cmnpagemixin.h"

#include "foundation/cmnwhatsthis.h"
#include "ui/cmnhelplocation.h"
#include "ui/cmntransfer.h"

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

bool CCmnTabOrDialogOrPanelOrPageMixin::Transfer(const CCmnTransferContext &context)
{
    if (context.IsLoading())
        m_loaded = true;
    return true;
}

bool CCmnTabOrDialogOrPanelOrPageMixin::IsFirstLoad(const CCmnTransferContext &context) const
{
    return context.IsLoading() && !m_loaded;
}

void CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus()
{
    if (m_focusGiven)
        return;
    if (m_focusWidget)
        m_focusWidget->setFocus(Qt::OtherFocusReason);
    // Set even without a focus widget, so one assigned after the first call gets no focus from
    // later calls.
    m_focusGiven = true;
}

void CCmnTabOrDialogOrPanelOrPageMixin::ShowHelp(QWidget *widget)
{
    if (!m_helpPageName.isEmpty())
        CmnOpenHelpPage(widget, m_helpPageName);
}
