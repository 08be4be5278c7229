/*
 * Puts a panel into a dialog: the dialog hands transfer, help and focus to its panel, which uses
 * the shared page code for them. The panel transfers first, and if it fails the dialog is not
 * marked loaded. SetPanel looks at help and What's This texts at once, so the panel needs both by
 * then for the buttons to be added.
 */
#include "ui/cmnpanel.h"

#include "ui/cmntransfer.h"

CCmnPanel::CCmnPanel(QBoxLayout *layout, QObject *parent) : QObject(parent), m_layout(layout)
{
}

bool CCmnPanel::Transfer(CCmnTransferContext &context)
{
    return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

bool CCmnPanel::HasHelp() const
{
    return !m_helpPageName.isEmpty();
}

void CCmnPanel::ShowHelp(QWidget *widget)
{
    CCmnTabOrDialogOrPanelOrPageMixin::ShowHelp(widget);
}

void CCmnPanel::SetInitialFocus()
{
    CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus();
}

CCmnPanelDialog::CCmnPanelDialog(QWidget *parent) : CCmnDialogEx(parent, CmnDefaultDialogFlags)
{
}

void CCmnPanelDialog::SetPanel(CCmnPanel *panel)
{
    // Resetting the shared pointer to the panel it already holds would delete that panel. Null
    // goes on and releases the current one.
    if (panel && panel == m_panel.data())
        return;
    // The dialog alone ends the panel's life: a parent that went first would
    // leave the shared pointer with a deleted panel.
    if (panel)
        panel->setParent(this);
    m_panel.reset(panel);
    if (HasHelp())
        m_showHelp = true;
    if (m_panel && m_panel->HasWhatsThis())
        setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
}

bool CCmnPanelDialog::Transfer(CCmnTransferContext &context)
{
    if (m_panel && !m_panel->Transfer(context))
        return false;
    return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

bool CCmnPanelDialog::HasHelp() const
{
    return m_panel && m_panel->HasHelp();
}

void CCmnPanelDialog::ShowHelp(QWidget *widget)
{
    if (m_panel)
        m_panel->ShowHelp(widget);
}

void CCmnPanelDialog::SetInitialFocus()
{
    if (m_panel)
        m_panel->SetInitialFocus();
}

bool CCmnPanelDialog::HasWhatsThis() const
{
    return CCmnDialogEx::HasWhatsThis() || (m_panel && m_panel->HasWhatsThis());
}
