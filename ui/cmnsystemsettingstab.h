#pragma once
// The framework's page of the preferences: the date input format, the
// measurement units, and a button that forgets every remembered message-box
// answer. It edits the record it is given, which the preferences dialog
// copies back on OK.
#include "ui/cmntabdialog.h"

class CCmnComboBox;
class CCmnLabel;
class CCmnPushButton;
class CCmnSystemSettings;
class QGridLayout;

class CCmnSystemSettingsTab : public CCmnTab
{
    Q_OBJECT
public:
    explicit CCmnSystemSettingsTab(CCmnSystemSettings *settings, QWidget *parent = nullptr);

    void CreateControls() override;
    // The three rows of this page, from the given grid row on; the row
    // counter ends after them. A derived page adds its own rows below.
    void AddControls(QGridLayout *grid, int &row);
    bool Transfer(CCmnTransferContext &context) override;

    CCmnComboBox *DateFormatComboBox() const { return m_dateFormatCombo; }
    CCmnComboBox *UnitComboBox() const { return m_unitCombo; }
    CCmnPushButton *ResetMessagePromptsButton() const { return m_resetButton; }

public slots:
    void Slot_clicked_ResetMessagePrompts(bool checked);

protected:
    CCmnSystemSettings *m_settings;
    QGridLayout *m_grid = nullptr;
    CCmnLabel *m_dateFormatLabel = nullptr;
    CCmnComboBox *m_dateFormatCombo = nullptr;
    CCmnLabel *m_unitLabel = nullptr;
    CCmnComboBox *m_unitCombo = nullptr;
    CCmnPushButton *m_resetButton = nullptr;
};
