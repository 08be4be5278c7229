/*
 * Implements the signal handling behind both switches. In the panel, toggled signals meet in one
 * slot that works out the state afresh and calls the two virtual hooks only on a change. In the
 * control, clicks lead to SetAutomatic, which stores the old mode's values through Transfer, flips
 * the mode and loads the new one's. A CCmnSlotBlocker keeps the control's own widget updates from
 * being taken as user input.
 */
#include "ui/cmnautocustom.h"

#include "ui/cmntransfer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>

// ---- Automatic or custom panel -------------------------------------------------

CCmnAutomaticOrCustomPanel::CCmnAutomaticOrCustomPanel(QBoxLayout *layout, QObject *parent)
    : CCmnPanel(layout, parent)
{
}

// Only connects: a control that is already checked leaves m_custom false until its next toggled
// signal. Connections add up, so call this once per panel.
void CCmnAutomaticOrCustomPanel::SetChoiceControls(QAbstractButton *firstButton, QAbstractButton *secondButton,
                                                   QGroupBox *groupBox)
{
    m_firstButton = firstButton;
    m_secondButton = secondButton;
    m_groupBox = groupBox;
    if (m_firstButton)
        connect(m_firstButton, &QAbstractButton::toggled, this,
                &CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic);
    if (m_secondButton)
        connect(m_secondButton, &QAbstractButton::toggled, this,
                &CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic);
    if (m_groupBox)
        connect(m_groupBox, &QGroupBox::toggled, this, &CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic);
}

// The signal's argument is ignored because it may come from the second button, whose state can be
// the opposite of the deciding one.
void CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic(bool)
{
    if (SlotsBlocked())
        return;
    bool custom;
    if (m_firstButton)
        custom = m_firstButton->isChecked();
    else if (m_secondButton)
        custom = m_secondButton->isChecked();
    else if (m_groupBox)
        custom = m_groupBox->isChecked();
    else
        return;
    // Two radio buttons both toggle on one switch: the second call finds
    // nothing changed.
    if (custom == m_custom)
        return;
    // Set before the hooks run, so IsCustom is already right inside them and a toggle they cause
    // finds nothing changed.
    m_custom = custom;
    ApplyCustomState(m_custom);
    EnableCustomControls(m_custom);
}

void CCmnAutomaticOrCustomPanel::ApplyCustomState(bool)
{
}

void CCmnAutomaticOrCustomPanel::EnableCustomControls(bool)
{
}

// ---- Automatic or manual control ---------------------------------------------

CCmnAutoOrManualCtrl::CCmnAutoOrManualCtrl(int modeFlags, QCheckBox *automaticBox, QGroupBox *manualGroup,
                                           QObject *parent)
    : CCmnCtrl(parent), m_modeFlags(modeFlags), m_automaticBox(automaticBox), m_manualGroup(manualGroup)
{
    // clicked, unlike toggled, is not emitted by setChecked, so showing the mode in Transfer does
    // not come back as a switch.
    if (m_automaticBox)
        connect(m_automaticBox, &QAbstractButton::clicked, this, &CCmnAutoOrManualCtrl::Slot_Automatic_Clicked);
    if (m_manualGroup)
        connect(m_manualGroup, &QGroupBox::clicked, this, &CCmnAutoOrManualCtrl::Slot_GroupBox_Clicked);
}

// A failed transfer leaves m_loaded as it was.
bool CCmnAutoOrManualCtrl::TransferValues(CCmnTransferContext &context)
{
    const CCmnSlotBlocker blocker(this);
    if (!Transfer(context))
        return false;
    if (context.IsLoading()) {
        m_loaded = true;
        UpdateEnabledState();
    }
    return true;
}

bool CCmnAutoOrManualCtrl::Transfer(CCmnTransferContext &context)
{
    if (context.IsLoading()) {
        if (m_automaticBox)
            m_automaticBox->setChecked(m_automatic);
        if (m_manualGroup)
            m_manualGroup->setChecked(!m_automatic);
    }
    return true;
}

void CCmnAutoOrManualCtrl::UpdateEnabledState()
{
}

// Without a switch bit this does nothing, even when called from code.
void CCmnAutoOrManualCtrl::SetAutomatic(bool automatic)
{
    if (!(m_modeFlags & SwitchBits) || automatic == m_automatic)
        return;
    const CCmnSlotBlocker blocker(this);
    // Only manual values are read back; before the first load the widgets hold nothing worth
    // keeping.
    if (m_loaded && !m_automatic) {
        CCmnTransferContext keep(CCmnTransferContext::Store);
        Transfer(keep);
    }
    // Has to come after the store pass and before the load pass, since Transfer picks the values
    // by this mode.
    m_automatic = automatic;
    if (m_loaded) {
        CCmnTransferContext show(CCmnTransferContext::Load);
        Transfer(show);
        UpdateEnabledState();
    }
}

void CCmnAutoOrManualCtrl::Slot_Automatic_Clicked(bool)
{
    if (SlotsBlocked() || !(m_modeFlags & SwitchBits) || !m_automaticBox)
        return;
    SetAutomatic(m_automaticBox->isChecked());
}

void CCmnAutoOrManualCtrl::Slot_GroupBox_Clicked(bool)
{
    if (SlotsBlocked() || !(m_modeFlags & SwitchBits) || !m_manualGroup)
        return;
    SetAutomatic(!m_manualGroup->isChecked());
}
