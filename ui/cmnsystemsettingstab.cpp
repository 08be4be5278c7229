/*
 * Provides a preferences page for the date input format and the measurement units, with a button
 * that clears the remembered prompt answers. CreateControls builds the rows through AddControls,
 * and Transfer then moves the two combo box values to or from the record. The button does not wait
 * for a store pass but changes the record at once.
 */
#include "ui/cmnsystemsettingstab.h"

#include "foundation/cmndate.h"
#include "foundation/cmndateparse.h"
#include "ui/cmndatewidgets.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwidgets.h"

#include <QGridLayout>

CCmnSystemSettingsTab::CCmnSystemSettingsTab(CCmnSystemSettings *settings, QWidget *parent)
    : CCmnTab(parent, Qt::Vertical), m_settings(settings)
{
    m_helpPageName = QStringLiteral("CCmnSystemSettingsTab.html");
}

void CCmnSystemSettingsTab::CreateControls()
{
    m_grid = new QGridLayout;
    int row = 0;
    // Starts at row 0 and comes back with row at 3, the first free grid row.
    AddControls(m_grid, row);
    m_layout->addLayout(m_grid);
    m_layout->addStretch(1);
    // Comes last: it installs the layout, which gives the labels and the button their parent, and
    // assigns mnemonics to the controls that exist by then.
    FinishLayout();
}

void CCmnSystemSettingsTab::AddControls(QGridLayout *grid, int &row)
{
    m_dateFormatLabel = new CCmnLabel(QStringLiteral("Date format:"));
    m_dateFormatCombo = CmnCreateDateFormatComboBox(CmnDateInputPatterns(), true, false, CCmnDate::Today(), this);
    // As the label's buddy, the combo box gets the focus when the label's mnemonic is pressed.
    m_dateFormatLabel->setBuddy(m_dateFormatCombo);
    SetWhatsThis(m_dateFormatCombo, QStringLiteral("DateFormat"));
    grid->addWidget(m_dateFormatLabel, row, 0);
    grid->addWidget(m_dateFormatCombo, row++, 1);

    m_unitLabel = new CCmnLabel(QStringLiteral("Measurement units:"));
    m_unitCombo = CmnCreateUnitComboBox(nullptr, 0, QString(), this);
    m_unitLabel->setBuddy(m_unitCombo);
    SetWhatsThis(m_unitCombo, QStringLiteral("MeasurementUnit"));
    grid->addWidget(m_unitLabel, row, 0);
    grid->addWidget(m_unitCombo, row++, 1);

    m_resetButton = new CCmnPushButton(QStringLiteral("Reset \"Don't Ask Again\" Prompts"));
    SetWhatsThis(m_resetButton, QStringLiteral("ResetMessagePrompts"));
    connect(m_resetButton, &QAbstractButton::clicked, this, &CCmnSystemSettingsTab::Slot_clicked_ResetMessagePrompts);
    grid->addWidget(m_resetButton, row++, 1);
}

bool CCmnSystemSettingsTab::Transfer(CCmnTransferContext &context)
{
    // The record holds the item's data and not its visible text. If this transfer fails, the units
    // and the base step are not reached.
    if (!context.TransferComboBoxText(m_settings->inputDateFormat, m_dateFormatCombo, CCmnTransferContext::ByData,
                                      m_dateFormatLabel->text()))
        return false;
    if (!CmnTransferComboBoxEnumByData(context, m_settings->measurementUnits, m_unitCombo, m_unitLabel->text()))
        return false;
    return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

// No control shows the answers, so Transfer never touches them and this slot is the only place on
// the page that changes them.
void CCmnSystemSettingsTab::Slot_clicked_ResetMessagePrompts(bool)
{
    // The edited copy only: Cancel keeps the answers in force.
    m_settings->rememberedAnswers.clear();
    CmnShowMessage(QMessageBox::Information, this, QString(),
                   QStringLiteral("The \"Don't Ask Again\" preferences will now be reset to their defaults."));
}
