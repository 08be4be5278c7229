#pragma once
// The "System" page of the preferences: the framework's system settings
// (date input format, measurement units, remembered answers) and, below
// them, where the tags of a file are kept.
#include "settings/systemsettings.h"
#include "ui/cmnsystemsettingstab.h"

class CSystemSettingsTab : public CCmnSystemSettingsTab
{
    Q_OBJECT
public:
    // Both records are the dialog's copies, edited in place.
    CSystemSettingsTab(CSystemSettings *settings, CCmnSystemSettings *cmnSettings, QWidget *parent = nullptr);

    void CreateControls() override;
    bool Transfer(CCmnTransferContext &context) override;

    CCmnComboBox *PersistTagsComboBox() const { return m_persistTagsCombo; }
    QGridLayout *Grid() const { return m_grid; }

private:
    CSystemSettings *m_systemSettings;
    CCmnComboBox *m_persistTagsCombo = nullptr;
};
