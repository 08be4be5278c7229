/*
 * Runs tabbed dialogs whose pages exchange values with the data behind them. Exec lets each page
 * create its controls, lays out the dialog, loads the pages, picks the starting page and enters
 * the modal loop. Accepting stores the pages in turn and closes the dialog only if none refuses. A
 * panel tab passes its work on to the panel it owns, and the options dialog can add a reset button
 * that closes without a store.
 */
#include "ui/cmntabdialog.h"

#include "foundation/cmnappdescriptor.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnmnemonics.h"
#include "ui/cmntransfer.h"

#include <QBoxLayout>
#include <QPushButton>

// The layout starts without a parent, so a page can fill it before FinishLayout installs it. Any
// orientation but vertical gives a horizontal layout.
CCmnTab::CCmnTab(QWidget *parent, int orientation)
    : CCmnWidget(parent),
      m_layout(orientation == Qt::Vertical ? static_cast<QBoxLayout *>(new QVBoxLayout)
                                           : static_cast<QBoxLayout *>(new QHBoxLayout))
{
}

CCmnTab::~CCmnTab()
{
    // Never installed: the page was not built.
    if (!m_layout->parent())
        delete m_layout;
}

bool CCmnTab::Transfer(CCmnTransferContext &context)
{
    return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

bool CCmnTab::HasHelp() const
{
    return !m_helpPageName.isEmpty();
}

void CCmnTab::ShowHelp(QWidget *widget)
{
    CCmnTabOrDialogOrPanelOrPageMixin::ShowHelp(widget);
}

void CCmnTab::SetInitialFocus()
{
    CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus();
}

void CCmnTab::Activated()
{
}

void CCmnTab::FinishLayout()
{
    // setLayout makes the page the layout's parent, so a repeated call skips this step, and the
    // destructor then leaves the layout alone.
    if (m_layout->parent() != this)
        setLayout(m_layout);
    if (m_assignMnemonics)
        CmnAssignMnemonics(this);
}

bool CCmnTab::event(QEvent *event)
{
    if (CmnHandleWhatsThisClicked(this, event))
        return true;
    return CCmnWidget::event(event);
}

CCmnPanelTab::CCmnPanelTab(QWidget *parent, int orientation) : CCmnTab(parent, orientation)
{
}

void CCmnPanelTab::SetPanel(CCmnPanel *panel)
{
    // Setting the same panel again changes nothing; another one, or null, deletes the panel held
    // before.
    if (panel && panel == m_panel.data())
        return;
    // The page alone ends the panel's life.
    if (panel)
        panel->setParent(this);
    m_panel.reset(panel);
}

bool CCmnPanelTab::Transfer(CCmnTransferContext &context)
{
    if (m_panel && !m_panel->Transfer(context))
        return false;
    return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

bool CCmnPanelTab::HasHelp() const
{
    // The panel answers here, not m_helpPageName, so there is no help until SetPanel has run.
    return m_panel && m_panel->HasHelp();
}

void CCmnPanelTab::ShowHelp(QWidget *widget)
{
    if (m_panel)
        m_panel->ShowHelp(widget);
}

void CCmnPanelTab::SetInitialFocus()
{
    if (m_panel)
        m_panel->SetInitialFocus();
}

bool CCmnPanelTab::HasWhatsThis() const
{
    return CCmnTab::HasWhatsThis() || (m_panel && m_panel->HasWhatsThis());
}

CCmnTabDialog::CCmnTabDialog(QWidget *parent, Qt::WindowFlags flags)
    : CCmnDialog(parent, flags), m_tabWidget(new CCmnTabWidget(this))
{
    m_tabWidget->setUsesScrollButtons(false);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &CCmnTabDialog::Slot_currentChanged_TabWidget);
}

void CCmnTabDialog::AddTab(CCmnTab *page, const QString &title)
{
    // The first page becomes current as it is added: no user's change, and
    // the page has no controls yet.
    CCmnSlotBlocker blocker(this);
    // Both lists must grow together, because CurrentPage and the tab slot use a tab index directly
    // as an index into m_pages.
    m_pages.append(qMakePair(page, title));
    m_tabWidget->addTab(page, title);
}

void CCmnTabDialog::SetCurrentPage(QWidget *page)
{
    if (page && m_tabWidget->indexOf(page) >= 0)
        m_tabWidget->setCurrentWidget(page);
}

CCmnTab *CCmnTabDialog::CurrentPage() const
{
    const int index = m_tabWidget->currentIndex();
    return index >= 0 && index < m_pages.size() ? m_pages.at(index).first : nullptr;
}

void CCmnTabDialog::ActivateTab(CCmnTab *page)
{
    if (page)
        page->Activated();
}

void CCmnTabDialog::AddControls(QBoxLayout *)
{
}

void CCmnTabDialog::AddControlsAfterButtons(QBoxLayout *)
{
}

int CCmnTabDialog::Exec()
{
    {
        // Page changes made while setting up are no user's: no activation.
        CCmnSlotBlocker blocker(this);

        bool anyHelp = false;
        for (const auto &page : qAsConst(m_pages)) {
            page.first->CreateControls();
            // Asked after CreateControls, because a panel tab has no help before its panel exists.
            anyHelp = anyHelp || page.first->HasHelp();
        }

        // Only the first Exec builds the layout. Later calls find the button box and keep it, with
        // or without its Help button.
        if (!m_buttonBox) {
            auto *layout = new QVBoxLayout;
            layout->addWidget(m_tabWidget);
            AddControls(layout);
            QDialogButtonBox::StandardButtons buttons = m_standardButtons;
            if (anyHelp)
                buttons |= QDialogButtonBox::Help;
            m_buttonBox = new CCmnDialogButtonBox(buttons, Qt::Horizontal);
            connect(m_buttonBox, &QDialogButtonBox::accepted, this, &CCmnTabDialog::accept);
            connect(m_buttonBox, &QDialogButtonBox::rejected, this, &CCmnTabDialog::reject);
            connect(m_buttonBox, &QDialogButtonBox::helpRequested, this, &CCmnTabDialog::Slot_HelpRequested);
            layout->addWidget(m_buttonBox);
            // Called once m_buttonBox exists, because an override may add buttons to it, as
            // CCmnOptionsDialog does.
            AddControlsAfterButtons(layout);
            setLayout(layout);
        }

        UpdateHelpButton();
        TransferPages(CCmnTransferContext::Load);
        // Loading can change which panel a stack page shows, and with it whether that page has
        // help.
        UpdateHelpButton();

        bool anyWhatsThis = false;
        for (const auto &page : qAsConst(m_pages))
            anyWhatsThis = anyWhatsThis || page.first->HasWhatsThis();
        // Changing the flags of a visible window hides it, so this has to happen before RunModal.
        if (anyWhatsThis)
            setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);

        // A page given directly wins over an index, and a valid index over a title. With three
        // pages, index 5 is out of range and the title is tried; of two equal titles the first one
        // wins.
        CCmnTab *initial = m_initialPage;
        if (!initial && m_initialIndex >= 0 && m_initialIndex < m_pages.size())
            initial = m_pages.at(m_initialIndex).first;
        if (!initial && !m_initialTitle.isEmpty()) {
            for (const auto &page : qAsConst(m_pages)) {
                if (page.second == m_initialTitle) {
                    initial = page.first;
                    break;
                }
            }
        }
        if (initial && m_tabWidget->indexOf(initial) >= 0) {
            m_tabWidget->setCurrentWidget(initial);
            // The tab slot is blocked here, so the focus it would set is set directly.
            initial->SetInitialFocus();
        }
        // The current page may have changed without the slot.
        UpdateHelpButton();
    }
    // The blocker ended with the block above, so the user's page changes now reach the slot.
    return RunModal();
}

bool CCmnTabDialog::TransferPages(int direction)
{
    for (const auto &page : qAsConst(m_pages)) {
        CCmnTransferContext context(direction, this, page.first);
        // Pages before a refusing one have already transferred their values; those after it are
        // not asked.
        if (!page.first->Transfer(context))
            return false;
    }
    return true;
}

void CCmnTabDialog::UpdateHelpButton()
{
    QPushButton *help = m_buttonBox ? m_buttonBox->button(QDialogButtonBox::Help) : nullptr;
    if (!help)
        return;
    const CCmnTab *page = CurrentPage();
    help->setEnabled(page && page->HasHelp());
}

void CCmnTabDialog::accept()
{
    if (TransferPages(CCmnTransferContext::Store))
        QDialog::accept();
}

void CCmnTabDialog::Slot_HelpRequested()
{
    if (CCmnTab *page = CurrentPage())
        page->ShowHelp(this);
}

void CCmnTabDialog::Slot_currentChanged_TabWidget(int index)
{
    if (SlotsBlocked())
        return;
    if (index >= 0 && index < m_pages.size()) {
        CCmnTab *page = m_pages.at(index).first;
        // Activation comes before the focus, so a page can still adjust its controls before one of
        // them is focused.
        ActivateTab(page);
        page->SetInitialFocus();
    }
    UpdateHelpButton();
}

CCmnOptionsDialog::CCmnOptionsDialog(QWidget *parent) : CCmnTabDialog(parent, CmnDefaultDialogFlags)
{
    setWindowTitle(CmnGetAppDescriptor().PreferencesMenuText());
}

void CCmnOptionsDialog::AddControlsAfterButtons(QBoxLayout *)
{
    if (!m_showReset || !m_buttonBox)
        return;
    auto *reset = new CCmnPushButton(m_resetButtonText);
    // A button with the action role emits neither accepted nor rejected, so the slot alone decides
    // whether the dialog closes.
    m_buttonBox->addButton(reset, QDialogButtonBox::ActionRole);
    connect(reset, &QAbstractButton::clicked, this, &CCmnOptionsDialog::Slot_clicked_ResetButton);
}

void CCmnOptionsDialog::Slot_clicked_ResetButton()
{
    if (CmnAskYesNo(QMessageBox::Question, true, this, CmnGetAppDescriptor().displayName, m_resetConfirmText) !=
        QMessageBox::Yes)
        return;
    ResetToDefaults();
    m_resetDone = true;
    // Bypasses CCmnTabDialog::accept, whose store pass would write what the controls still show
    // after the reset. m_resetDone tells this ending from an ordinary OK.
    QDialog::accept();
}
