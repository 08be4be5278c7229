/*
 * Builds the controls for choosing ancestors or descendants and moves their values between the
 * widgets and the settings records. Each dialog creates its panels in its constructor and hands
 * them pointers to its own settings members, so the caller's values are read only when a transfer
 * runs. The transfer context decides the direction; after a load the panels also settle whether
 * "Include self" may be changed. The record-tab dialogs chain two panels and stop at the first
 * that fails. The last two functions word and show the count of records a command touched.
 */
#include "app/ancestorselection.h"

#include "foundation/cmnappdescriptor.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QMessageBox>

namespace {

// The row "Number of generations:" with its spin box (1 to 99), added to the
// layout; the check boxes follow below it.
CCmnSpinBox *addGenerationsRow(CCmnTabOrDialogOrPanelOrPageMixin *panel, QBoxLayout *layout, CCmnLabel **label)
{
    // The row and its widgets start without a parent. They get one when the row joins a layout
    // that is installed on a widget, so the addLayout() call below is what gives them an owner.
    auto *row = new QHBoxLayout;
    *label = new CCmnLabel(QStringLiteral("Number of generations:"));
    auto *spinBox = new CCmnSpinBox;
    spinBox->setRange(1, 99);
    (*label)->setBuddy(spinBox);
    panel->SetWhatsThis(spinBox, QStringLiteral("Generations"));
    row->addWidget(*label);
    row->addWidget(spinBox);
    // The stretch takes the spare width, which keeps the spin box next to its label when the
    // dialog is widened.
    row->addStretch(1);
    layout->addLayout(row);
    return spinBox;
}

// A group box titled `title` around a new vertical layout, added to the
// dialog's content; the layout is the panel's to fill. The dialog owns the
// box from the start, also when it is never run.
QVBoxLayout *addGroup(QDialog *dialog, QBoxLayout *content, const QString &title)
{
    auto *group = new CCmnGroupBox(title, dialog);
    auto *inner = new QVBoxLayout;
    // The layout is installed before it is returned, so whatever a panel adds to it later becomes
    // a child of the group box at once.
    group->setLayout(inner);
    content->addWidget(group);
    return inner;
}

} // namespace

// ---- Panels -------------------------------------------------------------

CAncestorsPanel::CAncestorsPanel(const QString &helpPageName, CAncestorsSettings *settings, bool subjectIsIndividual,
                                 QBoxLayout *layout, QObject *parent)
    : CCmnPanel(layout, parent), m_settings(settings), m_subjectIsIndividual(subjectIsIndividual)
{
    m_helpPageName = helpPageName;
    m_generationsSpinBox = addGenerationsRow(this, layout, &m_generationsLabel);
    m_focusWidget = m_generationsSpinBox;

    m_includeSelfCheckBox = new CCmnCheckBox(QStringLiteral("Include self"));
    SetWhatsThis(m_includeSelfCheckBox, QStringLiteral("IncludeSelf"));
    layout->addWidget(m_includeSelfCheckBox);

    m_includeFamiliesCheckBox = new CCmnCheckBox(QStringLiteral("Include families of ancestors"));
    SetWhatsThis(m_includeFamiliesCheckBox, QStringLiteral("IncludeFamilies"));
    // stateChanged also fires when code sets the box, not just on a click. That is why Transfer()
    // blocks the slot while it loads.
    connect(m_includeFamiliesCheckBox, &QCheckBox::stateChanged, this,
            &CAncestorsPanel::Slot_stateChanged_IncludeAncestorFamilies);
    layout->addWidget(m_includeFamiliesCheckBox);
}

// Loads or saves the three values in a fixed order. The chain stops at the first failure and
// returns false, without reaching the base class; values moved before the failure are not put back
// here.
bool CAncestorsPanel::Transfer(CCmnTransferContext &context)
{
    {
        // The blocker lives only in this inner block, so the slot works again before
        // ApplyEnabling() runs and while the user edits. Without it, loading the families box
        // would apply the enabling rules in the middle of the transfer.
        const CCmnSlotBlocker blocker(this);
        if (!context.TransferSpinBox(m_settings->generations, m_generationsSpinBox)
            || !context.TransferCheckBox(m_settings->includeSelf, m_includeSelfCheckBox)
            || !context.TransferCheckBox(m_settings->includeAncestorFamilies, m_includeFamiliesCheckBox))
            return false;
    }
    // The slot was blocked during the load, so the rules are applied once here, when both boxes
    // hold their loaded values. With includeSelf false and includeAncestorFamilies true, the self
    // box is loaded clear and then ticked and greyed.
    if (context.IsLoading())
        ApplyEnabling();
    return CCmnPanel::Transfer(context);
}

// The state argument is ignored because ApplyEnabling() reads the box itself.
void CAncestorsPanel::Slot_stateChanged_IncludeAncestorFamilies(int)
{
    if (SlotsBlocked())
        return;
    ApplyEnabling();
}

// Derives the state of "Include self" from the kind of subject and the families box. The family
// case is tested first and wins: with a family as subject the box stays clear even when families
// are included.
void CAncestorsPanel::ApplyEnabling()
{
    if (!m_subjectIsIndividual) {
        // A family is no person to include.
        m_includeSelfCheckBox->setChecked(false);
        m_includeSelfCheckBox->setEnabled(false);
    } else if (m_includeFamiliesCheckBox->isChecked()) {
        // The individual belongs to the families of the ancestors.
        m_includeSelfCheckBox->setChecked(true);
        m_includeSelfCheckBox->setEnabled(false);
    } else {
        // Only the enabling is restored. A tick that was forced while families were included stays
        // until the user clears it; the earlier value is not remembered.
        m_includeSelfCheckBox->setEnabled(true);
    }
}

// Unlike the ancestors panel this one connects no slot: including spouses has no effect on whether
// the individual may be left out.
CDescendantsPanel::CDescendantsPanel(const QString &helpPageName, CDescendantsSettings *settings,
                                     bool subjectIsIndividual, QBoxLayout *layout, QObject *parent)
    : CCmnPanel(layout, parent), m_settings(settings), m_subjectIsIndividual(subjectIsIndividual)
{
    m_helpPageName = helpPageName;
    m_generationsSpinBox = addGenerationsRow(this, layout, &m_generationsLabel);
    m_focusWidget = m_generationsSpinBox;

    m_includeSelfCheckBox = new CCmnCheckBox(QStringLiteral("Include self"));
    SetWhatsThis(m_includeSelfCheckBox, QStringLiteral("IncludeSelf"));
    layout->addWidget(m_includeSelfCheckBox);

    m_includeSpousesCheckBox = new CCmnCheckBox(QStringLiteral("Include spouses"));
    SetWhatsThis(m_includeSpousesCheckBox, QStringLiteral("IncludeSpouses"));
    layout->addWidget(m_includeSpousesCheckBox);
}

bool CDescendantsPanel::Transfer(CCmnTransferContext &context)
{
    {
        const CCmnSlotBlocker blocker(this);
        if (!context.TransferSpinBox(m_settings->generations, m_generationsSpinBox)
            || !context.TransferCheckBox(m_settings->includeSelf, m_includeSelfCheckBox)
            || !context.TransferCheckBox(m_settings->includeSpouses, m_includeSpousesCheckBox))
            return false;
    }
    // The subject does not change while the panel exists, so the rule is needed only after a load.
    // It must follow the transfer, which would otherwise tick the box again from a stored
    // includeSelf of true.
    if (context.IsLoading() && !m_subjectIsIndividual) {
        m_includeSelfCheckBox->setChecked(false);
        m_includeSelfCheckBox->setEnabled(false);
    }
    return CCmnPanel::Transfer(context);
}

// ---- Plain selection dialogs -------------------------------------------------

CAncestorsDialog::CAncestorsDialog(const QString &helpPageName, bool subjectIsIndividual, QWidget *parent)
    : CCmnPanelDialog(parent)
{
    // m_settings is a member of this dialog, already constructed when this body runs, and the
    // panel keeps its address. The caller can therefore fill it after construction, as long as
    // that happens before the dialog loads.
    SetPanel(new CAncestorsPanel(helpPageName, &m_settings, subjectIsIndividual, MainLayout(), this));
}

CDescendantsDialog::CDescendantsDialog(const QString &helpPageName, bool subjectIsIndividual, QWidget *parent)
    : CCmnPanelDialog(parent)
{
    SetPanel(new CDescendantsPanel(helpPageName, &m_settings, subjectIsIndividual, MainLayout(), this));
}

// ---- Selection with record tabs ----------------------------------------------

CAncestorsRecordTabsDialog::CAncestorsRecordTabsDialog(bool subjectIsIndividual, bool ldsSpecifics, QWidget *parent)
    : CCmnDialogEx(parent)
{
    m_helpPageName = QStringLiteral("CAncestorsRecordTabsDialog.html");
    // The order of the two addGroup() calls is the order on screen: the selection above the tabs.
    // Both panels share the dialog's help page name.
    m_selectionPanel = new CAncestorsPanel(m_helpPageName, &m_settings, subjectIsIndividual,
                                           addGroup(this, MainLayout(), QStringLiteral("Select Ancestors")), this);
    m_recordTabsPanel = new CRecordTabsPanel(m_helpPageName, &m_recordTabs, true, ldsSpecifics,
                                             addGroup(this, MainLayout(), QStringLiteral("Record Tabs")), this);
    m_focusWidget = m_selectionPanel->GenerationsSpinBox();
    setWindowTitle(QStringLiteral("Set Ancestors Record Tabs"));
    // This must come after both panels are created, because HasWhatsThis() calls into them.
    // Changing window flags hides a visible widget in Qt, so it is done before the dialog is first
    // shown.
    if (HasWhatsThis())
        setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
}

bool CAncestorsRecordTabsDialog::Transfer(CCmnTransferContext &context)
{
    return m_selectionPanel->Transfer(context) && m_recordTabsPanel->Transfer(context)
           && CCmnDialogEx::Transfer(context);
}

bool CAncestorsRecordTabsDialog::HasWhatsThis() const
{
    // Help on either panel is enough to give the whole dialog its help button.
    return CCmnDialogEx::HasWhatsThis() || m_selectionPanel->HasWhatsThis() || m_recordTabsPanel->HasWhatsThis();
}

CDescendantsRecordTabsDialog::CDescendantsRecordTabsDialog(bool subjectIsIndividual, bool ldsSpecifics,
                                                           QWidget *parent)
    : CCmnDialogEx(parent)
{
    m_helpPageName = QStringLiteral("CDescendantsRecordTabsDialog.html");
    m_selectionPanel = new CDescendantsPanel(m_helpPageName, &m_settings, subjectIsIndividual,
                                             addGroup(this, MainLayout(), QStringLiteral("Select Descendants")), this);
    m_recordTabsPanel = new CRecordTabsPanel(m_helpPageName, &m_recordTabs, true, ldsSpecifics,
                                             addGroup(this, MainLayout(), QStringLiteral("Record Tabs")), this);
    m_focusWidget = m_selectionPanel->GenerationsSpinBox();
    setWindowTitle(QStringLiteral("Set Descendants Record Tabs"));
    // As in the ancestors dialog, both panels must exist before this question is asked.
    if (HasWhatsThis())
        setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
}

bool CDescendantsRecordTabsDialog::Transfer(CCmnTransferContext &context)
{
    return m_selectionPanel->Transfer(context) && m_recordTabsPanel->Transfer(context)
           && CCmnDialogEx::Transfer(context);
}

bool CDescendantsRecordTabsDialog::HasWhatsThis() const
{
    return CCmnDialogEx::HasWhatsThis() || m_selectionPanel->HasWhatsThis() || m_recordTabsPanel->HasWhatsThis();
}

// ---- Count message -------------------------------------------------------------

QString RecordsAffectedText(int count)
{
    if (count == 1)
        return QStringLiteral("1 record was affected");
    return QStringLiteral("%1 records were affected").arg(count);
}

void ShowRecordsAffected(QWidget *parent, int count)
{
    CmnShowMessage(QMessageBox::Information, parent, CmnGetAppDescriptor().displayName, RecordsAffectedText(count));
}
