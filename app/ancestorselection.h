#pragma once
// Choosing the ancestors or descendants a command acts on: how many
// generations, whether the starting individual is included, and whether the
// ancestors' families (the descendants' spouses) are. The panels edit the
// selection records; the plain dialogs serve the tag commands, the record-tab
// dialogs add the choice of tabs for the record-tab commands.
#include "app/recordtabspanel.h"
#include "settings/recordtabssettings.h"
#include "settings/selectionsettings.h"
#include "ui/cmnpanel.h"

class CCmnCheckBox;
class CCmnLabel;
class CCmnSpinBox;

class CAncestorsPanel : public CCmnPanel
{
    Q_OBJECT
public:
    // The settings are edited in place and belong to the panel's dialog. A
    // family subject has no "self" to include.
    CAncestorsPanel(const QString &helpPageName, CAncestorsSettings *settings, bool subjectIsIndividual,
                    QBoxLayout *layout, QObject *parent = nullptr);

    bool Transfer(CCmnTransferContext &context) override;

    CCmnSpinBox *GenerationsSpinBox() const { return m_generationsSpinBox; }
    CCmnCheckBox *IncludeSelfCheckBox() const { return m_includeSelfCheckBox; }
    CCmnCheckBox *IncludeFamiliesCheckBox() const { return m_includeFamiliesCheckBox; }

public slots:
    void Slot_stateChanged_IncludeAncestorFamilies(int state);

private:
    // Whose "Include self" may be changed, and how it must show.
    void ApplyEnabling();

    CAncestorsSettings *m_settings;
    bool m_subjectIsIndividual;
    CCmnLabel *m_generationsLabel = nullptr;
    CCmnSpinBox *m_generationsSpinBox = nullptr;
    CCmnCheckBox *m_includeSelfCheckBox = nullptr;
    CCmnCheckBox *m_includeFamiliesCheckBox = nullptr;
};

class CDescendantsPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CDescendantsPanel(const QString &helpPageName, CDescendantsSettings *settings, bool subjectIsIndividual,
                      QBoxLayout *layout, QObject *parent = nullptr);

    bool Transfer(CCmnTransferContext &context) override;

    CCmnSpinBox *GenerationsSpinBox() const { return m_generationsSpinBox; }
    CCmnCheckBox *IncludeSelfCheckBox() const { return m_includeSelfCheckBox; }
    CCmnCheckBox *IncludeSpousesCheckBox() const { return m_includeSpousesCheckBox; }

private:
    CDescendantsSettings *m_settings;
    bool m_subjectIsIndividual;
    CCmnLabel *m_generationsLabel = nullptr;
    CCmnSpinBox *m_generationsSpinBox = nullptr;
    CCmnCheckBox *m_includeSelfCheckBox = nullptr;
    CCmnCheckBox *m_includeSpousesCheckBox = nullptr;
};

// The caller sets the title, fills m_settings, runs the dialog (1: OK) and
// reads m_settings back.
class CAncestorsDialog : public CCmnPanelDialog
{
    Q_OBJECT
public:
    CAncestorsDialog(const QString &helpPageName, bool subjectIsIndividual, QWidget *parent = nullptr);

    CAncestorsSettings m_settings;
};

class CDescendantsDialog : public CCmnPanelDialog
{
    Q_OBJECT
public:
    CDescendantsDialog(const QString &helpPageName, bool subjectIsIndividual, QWidget *parent = nullptr);

    CDescendantsSettings m_settings;
};

// A selection and a tri-state choice of tabs in one dialog.
class CAncestorsRecordTabsDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    // ldsSpecifics: whether the tabs panel offers the "LDS data" tab.
    CAncestorsRecordTabsDialog(bool subjectIsIndividual, bool ldsSpecifics, QWidget *parent = nullptr);

    // The selection panel, then the tabs panel, then the dialog's own step;
    // the first failure ends it.
    bool Transfer(CCmnTransferContext &context) override;
    bool HasWhatsThis() const override;

    CAncestorsPanel *SelectionPanel() const { return m_selectionPanel; }
    CRecordTabsPanel *RecordTabsPanel() const { return m_recordTabsPanel; }

    CAncestorsSettings m_settings;
    CRecordTabsSettings m_recordTabs;

private:
    CAncestorsPanel *m_selectionPanel = nullptr;
    CRecordTabsPanel *m_recordTabsPanel = nullptr;
};

class CDescendantsRecordTabsDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    CDescendantsRecordTabsDialog(bool subjectIsIndividual, bool ldsSpecifics, QWidget *parent = nullptr);

    bool Transfer(CCmnTransferContext &context) override;
    bool HasWhatsThis() const override;

    CDescendantsPanel *SelectionPanel() const { return m_selectionPanel; }
    CRecordTabsPanel *RecordTabsPanel() const { return m_recordTabsPanel; }

    CDescendantsSettings m_settings;
    CRecordTabsSettings m_recordTabs;

private:
    CDescendantsPanel *m_selectionPanel = nullptr;
    CRecordTabsPanel *m_recordTabsPanel = nullptr;
};

// "1 record was affected" or "%1 records were affected" (0 included), in an
// information box titled with the product name.
void ShowRecordsAffected(QWidget *parent, int count);
// The text of that box.
QString RecordsAffectedText(int count);
