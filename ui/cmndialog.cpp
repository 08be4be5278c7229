/*
 * Runs a dialog either in Qt's own modal loop or, while an answerer is set, by showing it and
 * handing it to that function. For the extended class, Exec builds the widgets once, loads them
 * through Transfer with a Load context, sets the focus and calls RunModal. Its accept calls the
 * same Transfer with a Store context, so one method describes both directions. The main layout
 * exists from the constructor on but belongs to nobody until Build installs it.
 */
#include "ui/cmndialog.h"

#include "foundation/cmnappdescriptor.h"
#include "ui/cmnhelplocation.h"
#include "ui/cmnmnemonics.h"
#include "ui/cmntransfer.h"

#include <QBoxLayout>
#include <QWhatsThisClickedEvent>

namespace {

CmnDialogAnswerer &dialogAnswerer()
{
    // Created at first use, so a caller that runs during static initialisation still finds it
    // ready.
    static CmnDialogAnswerer theAnswerer;
    return theAnswerer;
}

} // namespace

void CmnSetDialogAnswerer(CmnDialogAnswerer answerer)
{
    dialogAnswerer() = std::move(answerer);
}

bool CmnHandleWhatsThisClicked(QWidget *widget, QEvent *event)
{
    if (event->type() != QEvent::WhatsThisClicked)
        return false;
    const QString target = static_cast<QWhatsThisClickedEvent *>(event)->href();
    // A click without a target opens nothing but still counts as handled, so it does not go on to
    // QDialog::event.
    if (!target.isEmpty())
        CmnOpenHelpPage(widget, target);
    return true;
}

CCmnDialog::CCmnDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
}

CCmnDialog::~CCmnDialog()
{
    // The QDialog base is still whole here, so the window can be measured; once this body ends it
    // is taken down.
    m_geometry.Save(this);
}

void CCmnDialog::SetGeometry(const CmnWindowGeometry &geometry)
{
    m_geometry = geometry;
    m_geometry.Restore(this);
}

bool CCmnDialog::event(QEvent *event)
{
    if (CmnHandleWhatsThisClicked(this, event))
        return true;
    return QDialog::event(event);
}

int CCmnDialog::RunModal()
{
    // A copy: the answerer may replace the seam while it runs.
    const CmnDialogAnswerer answerer = dialogAnswerer();
    if (!answerer)
        return exec();

    // A dialog may be run twice: the answerer must not see the result of the run before.
    setResult(Rejected);
    bool finished = false;
    const QMetaObject::Connection watch = connect(this, &QDialog::finished, this, [&finished] { finished = true; });
    show();
    const int answer = answerer(*this);
    // If the answerer pressed a button that closed the dialog, that result stands and the returned
    // answer is ignored. Otherwise accept is a virtual call, so a derived dialog still stores and
    // checks its values.
    if (!finished) {
        if (answer == Accepted)
            accept();
        else
            reject();
    }
    // OK was refused: the user would correct the entry or give up.
    if (!finished)
        reject();
    // The watch writes to a local variable; the dialog may outlive this call and finish again
    // later.
    disconnect(watch);
    return result();
}

CCmnDialogEx::CCmnDialogEx(QWidget *parent, Qt::WindowFlags flags)
    : CCmnDialog(parent, flags), m_mainLayout(new QVBoxLayout)
{
    setWindowTitle(CmnGetAppDescriptor().displayName);
}

CCmnDialogEx::~CCmnDialogEx()
{
    // Never installed: the dialog was not run.
    if (!m_mainLayout->parent())
        delete m_mainLayout;
}

void CCmnDialogEx::Build()
{
    // The button box marks a built dialog, so a second Exec loads the existing controls again
    // instead of adding them twice.
    if (m_buttonBox)
        return;
    QBoxLayout *content = m_mainLayout;
    // With vertical buttons an outer row holds the main layout on the left and the button box
    // after it. AddControls then receives that row, not the main layout.
    if (m_buttonOrientation == Qt::Vertical) {
        content = new QHBoxLayout;
        content->addLayout(m_mainLayout);
    }
    AddControls(content);
    if (HasHelp())
        m_showHelp = true;

    QDialogButtonBox::StandardButtons buttons = m_standardButtons;
    if (m_showHelp)
        buttons |= QDialogButtonBox::Help;
    m_buttonBox = new CCmnDialogButtonBox(buttons, m_buttonOrientation);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &CCmnDialogEx::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &CCmnDialogEx::reject);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this, &CCmnDialogEx::Slot_HelpRequested);
    content->addWidget(m_buttonBox);
    AddControlsAfterButtons(content);
    setLayout(content);
    // Widgets in a layout become children of the dialog only at setLayout, so this has to come
    // after it.
    if (m_assignMnemonics)
        CmnAssignMnemonics(this);
}

int CCmnDialogEx::Exec()
{
    Build();
    CCmnTransferContext context(CCmnTransferContext::Load, this);
    // The result of the load is not looked at: only a failing store keeps a dialog from finishing.
    Transfer(context);
    // Asked after the load, so texts attached on the first load pass count
    // as well as those attached while the controls were built.
    if (HasWhatsThis())
        setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
    SetInitialFocus();
    return RunModal();
}

void CCmnDialogEx::AddControls(QBoxLayout *)
{
}

void CCmnDialogEx::AddControlsAfterButtons(QBoxLayout *)
{
}

bool CCmnDialogEx::Transfer(CCmnTransferContext &context)
{
    return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

bool CCmnDialogEx::HasHelp() const
{
    return !m_helpPageName.isEmpty();
}

void CCmnDialogEx::ShowHelp(QWidget *widget)
{
    CCmnTabOrDialogOrPanelOrPageMixin::ShowHelp(widget);
}

void CCmnDialogEx::SetInitialFocus()
{
    CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus();
}

void CCmnDialogEx::accept()
{
    // When the store fails the dialog stays open and no finished signal is sent, which is how
    // RunModal recognises a refused OK.
    CCmnTransferContext context(CCmnTransferContext::Store, this);
    if (Transfer(context))
        QDialog::accept();
}

void CCmnDialogEx::Slot_HelpRequested()
{
    ShowHelp(this);
}
