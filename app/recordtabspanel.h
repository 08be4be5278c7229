#pragma once
// Editing a choice of record-page tabs: the panel of thirteen check boxes,
// the dialog that sets the tabs of one record and the preferences tab of the
// program-wide default.
//
// A record's own choice is edited tri-state: a box left partially checked
// leaves that tab to the program-wide default. The default itself is edited
// two-state and touches only the shown-tabs mask.
#include "settings/recordtabssettings.h"
#include "ui/cmnpanel.h"
#include "ui/cmntabdialog.h"

#include <QVector>

class CCmnCheckBox;

class CRecordTabsPanel : public CCmnPanel
{
    Q_OBJECT
public:
    // The settings are edited in place and belong to the panel's host. The
    // "LDS data" box is disabled unless ldsSpecifics (the "enableldsspecifics"
    // of the settings in force where the panel is shown).
    CRecordTabsPanel(const QString &helpPageName, CRecordTabsSettings *settings, bool triState, bool ldsSpecifics,
                     QBoxLayout *layout, QObject *parent = nullptr);

    // Never fails.
    bool Transfer(CCmnTransferContext &context) override;

    // In bit order: 1, 2, 4, ... 4096.
    const QVector<CCmnCheckBox *> &CheckBoxes() const { return m_checkBoxes; }
    bool IsTriState() const { return m_triState; }

private:
    CRecordTabsSettings *m_settings;
    bool m_triState;
    QVector<CCmnCheckBox *> m_checkBoxes;
};

// The tabs of one record. The caller fills the settings from the record,
// sets the title, runs the dialog and, after OK, reads the settings back.
class CRecordTabsDialog : public CCmnPanelDialog
{
    Q_OBJECT
public:
    explicit CRecordTabsDialog(bool ldsSpecifics, QWidget *parent = nullptr);

    CRecordTabsSettings m_settings;
};

// The preferences tab "Default Record Tabs": the program-wide choice, two-state.
class CRecordTabsTab : public CCmnPanelTab
{
    Q_OBJECT
public:
    // The settings belong to the preferences dialog.
    CRecordTabsTab(const QString &helpPageName, CRecordTabsSettings *settings, bool ldsSpecifics,
                   QWidget *parent = nullptr);

    void CreateControls() override;
    // The preferences learn the switch only once their copies are filled;
    // it counts when the controls are made.
    void SetLdsSpecifics(bool ldsSpecifics) { m_ldsSpecifics = ldsSpecifics; }

private:
    CRecordTabsSettings *m_settings;
    bool m_ldsSpecifics;
};

// The label of each tab bit, in bit order.
const QStringList &RecordTabLabels();
