#pragma once
// Two switches between an automatic and a custom (manual) form of a group of
// settings: a panel whose choice control (a button or a checkable group box)
// turns the custom controls on and off, and a control that keeps the manual
// values the user typed while the automatic values are shown.
#include "ui/cmnpanel.h"
#include "ui/cmnwidgets.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

class CCmnAutomaticOrCustomPanel : public CCmnPanel
{
    Q_OBJECT
public:
    explicit CCmnAutomaticOrCustomPanel(QBoxLayout *layout, QObject *parent = nullptr);

    // The control whose checked state means "custom": the first button when
    // given, else the second, else the group box. Each given one's toggled
    // signal goes to the slot.
    void SetChoiceControls(QAbstractButton *firstButton, QAbstractButton *secondButton, QGroupBox *groupBox);

    bool IsCustom() const { return m_custom; }

public slots:
    void Slot_toggled_CustomOrAutomatic(bool checked);

protected:
    // Called in this order once per change of the custom state.
    virtual void ApplyCustomState(bool custom);
    virtual void EnableCustomControls(bool custom);

    bool m_custom = false;
    QAbstractButton *m_firstButton = nullptr;
    QAbstractButton *m_secondButton = nullptr;
    QGroupBox *m_groupBox = nullptr;
};

class CCmnAutoOrManualCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    // Mode flags: the user can switch only with bit 0x1 or 0x2 set; the
    // other bits are the derived control's.
    enum { SwitchBits = 0x1 | 0x2 };

    // The check box is checked in the automatic mode, the checkable group
    // box (holding the manual controls) in the manual one; either may be null.
    CCmnAutoOrManualCtrl(int modeFlags, QCheckBox *automaticBox, QGroupBox *manualGroup, QObject *parent = nullptr);

    bool IsAutomatic() const { return m_automatic; }
    bool IsLoaded() const { return m_loaded; }
    int ModeFlags() const { return m_modeFlags; }

    // The derived control's values to or from the widgets; a load pass marks
    // the control loaded. Returns false when a value did not read back.
    bool TransferValues(CCmnTransferContext &context);

    // Switches modes: the manual values typed so far are read back first,
    // then the new mode's values are shown.
    void SetAutomatic(bool automatic);

public slots:
    void Slot_Automatic_Clicked(bool checked);
    void Slot_GroupBox_Clicked(bool checked);

protected:
    // The values of the current mode; the base shows the mode in the check
    // box and the group box.
    virtual bool Transfer(CCmnTransferContext &context);
    // Enables the controls that fit the mode.
    virtual void UpdateEnabledState();

    bool m_automatic = false;
    bool m_loaded = false;
    int m_modeFlags;
    QCheckBox *m_automaticBox;
    QGroupBox *m_manualGroup;
};
