/*
 * Adds one setting, where tags are stored, to the framework's system settings tab. The constructor
 * only keeps the record pointer and the help page name; CreateControls makes the widgets, so it
 * has to run before Transfer, which uses the combo box.
 */
#include "prefs/systemsettingstab.h"

#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QGridLayout>

CSystemSettingsTab::CSystemSettingsTab(CSystemSettings *settings, CCmnSystemSettings *cmnSettings, QWidget *parent)
    : CCmnSystemSettingsTab(cmnSettings, parent), m_systemSettings(settings)
{
    m_helpPageName = QStringLiteral("CSystemSettingsTab.html");
}

void CSystemSettingsTab::CreateControls()
{
    m_grid = new QGridLayout;
    int row = 0;
    // The base class's controls go in first; the tag row is then placed at whatever row number
    // this leaves.
    AddControls(m_grid, row);

    // The row is the stored value: none, the settings store, sidecar files.
    m_persistTagsCombo = new CCmnComboBox;
    m_persistTagsCombo->addItems({QStringLiteral("None"), QStringLiteral("System"), QStringLiteral("Sidecar Files")});
    SetWhatsThis(m_persistTagsCombo, QStringLiteral("PersistTags"));
    auto *label = new CCmnLabel(QStringLiteral("Store tags:"));
    label->setBuddy(m_persistTagsCombo);
    m_grid->addWidget(label, row, 0);
    m_grid->addWidget(m_persistTagsCombo, row, 1);

    m_layout->addLayout(m_grid);
    m_layout->addStretch(1);
    FinishLayout();
}

bool CSystemSettingsTab::Transfer(CCmnTransferContext &context)
{
    // The tag setting goes first; if its transfer returns false, the base class's settings are not
    // transferred.
    return context.TransferComboBox(m_systemSettings->persistTags, m_persistTagsCombo)
           && CCmnSystemSettingsTab::Transfer(context);
}
