/*
 * Shows the printed pages before printing and lets the user leaf through, zoom, turn, print or
 * export them. Tool bar actions and fields drive the preview widget, whose previewChanged signal
 * comes back to refresh the page number, page count and zoom text. Pages are painted by whoever
 * listens to paintRequested, and the first pass runs when the dialog is first shown, so listeners
 * have to be connected before that. The constructor's flags decide which controls exist, and code
 * touching optional ones tests the flag or the pointer first.
 */
#include "ui/cmnprintpreviewdialog.h"

#include "foundation/cmnfilehelpers.h"
#include "foundation/cmnlocale.h"
#include "foundation/cmntext.h"
#include "ui/cmnfiledialog.h"
#include "ui/cmnfileprompts.h"
#include "ui/cmnprint.h"
#include "ui/cmnprintfile.h"
#include "ui/cmnprintpreviewwidget.h"
#include "ui/cmnsceneprintdialog.h"
#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwidgets.h"
#include "ui/cmnwindowgeometry.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QFileInfo>
#include <QFormLayout>
#include <QIntValidator>
#include <QPageSetupDialog>
#include <QTextDocument>
#include <QToolButton>

namespace {

// The zoom box's fixed percentages are half these numbers.
const int zoomSteps[] = {25, 50, 100, 200, 250, 300, 400, 800, 1600};

QString percentText(double value)
{
    // Six significant digits without trailing zeros: 12.5 gives "12.5%" and 100 gives "100%".
    return QStringLiteral("%1%").arg(QString::number(value, 'g', 6));
}

// The number in a zoom text, "%" signs left out.
bool readPercent(const QString &text, double *value)
{
    QString number = text;
    number.remove(QLatin1Char('%'));
    bool ok = false;
    *value = QLocale().toDouble(number, &ok);
    // Text the default locale cannot read gets a second try with a point as the decimal sign,
    // which is how percentText() and updateZoomText() write it.
    if (!ok)
        *value = number.toDouble(&ok);
    return ok;
}

} // namespace

QValidator::State CCmnPrintPreviewZoomFactorValidator::validate(QString &input, int &position) const
{
    const bool percent = input.endsWith(QLatin1Char('%'));
    // The base class knows numbers only and would reject the sign, so it is taken off for the
    // check. The input is the field's own text, so the sign has to be back before any return.
    if (percent)
        input.chop(1);
    const State state = QDoubleValidator::validate(input, position);
    if (percent)
        input.append(QLatin1Char('%'));
    if (state != Intermediate)
        return state;
    // QDoubleValidator calls a number above the range Intermediate, which would let digits be
    // added without end. Four places before the decimal point are enough for the limit of 1000:
    // "5000" stays Intermediate, so fixup() can still limit it, while "50000" is refused.
    const int digits = 4;
    const int point = input.indexOf(CmnSystemLocale().decimalPoint());
    if ((point < 0 && input.size() > digits) || (point >= 0 && point > digits))
        return Invalid;
    return state;
}

void CCmnPrintPreviewZoomFactorValidator::fixup(QString &input) const
{
    // Qt's line edit reports a confirmed entry only when it is valid: a
    // number beyond the range is confirmed as the nearest limit.
    double value = 0.0;
    // Unreadable text is left as it is, and so stays unconfirmed.
    if (!readPercent(input, &value))
        return;
    // A number within the range keeps the user's own spelling. "5000" becomes "1000", and "0.5"
    // becomes "1".
    const double limited = qBound(bottom(), value, top());
    if (limited != value)
        input = QString::number(limited, 'g', 6);
}

void CmnSetToolButtonIcon(QAction *action, const QString &iconName)
{
    action->setIcon(CmnLoadIcon(QStringLiteral(":/cmn/toolbuttons/") + iconName));
}

CCmnComboBox *CmnCreateZoomComboBox(QWidget *parent)
{
    auto *combo = new CCmnComboBox(parent);
    combo->setEditable(true);
    combo->setMinimumContentsLength(7);
    // Without this, confirming a typed zoom would add it to the list of fixed steps.
    combo->setInsertPolicy(QComboBox::NoInsert);
    auto *edit = new CCmnLineEdit;
    edit->SetKeepValid(true);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(edit, &QLineEdit::returnPressed, edit, &CCmnLineEdit::Slot_this_returnPressed);
    // The combo box takes ownership of this edit and drops the one setEditable() made, so
    // lineEdit() should be fetched only after this point.
    combo->setLineEdit(edit);
    // Slot_editingFinished_ZoomFactor limits to the same 1 to 1000 percent; a new range has to be
    // changed in both places.
    edit->setValidator(new CCmnPrintPreviewZoomFactorValidator(1.0, 1000.0, 1, edit));
    // Storing doubled values lets an integer table hold a half percent: 25 gives "12.5%" and 1600
    // gives "800%".
    for (int step : zoomSteps)
        combo->addItem(percentText(step / 2.0));
    return combo;
}

CCmnPrintPreviewDialogEx::CCmnPrintPreviewDialogEx(int flags, CCmnPrinter *printer, QWidget *parent,
                                                   Qt::WindowFlags windowFlags)
    : CCmnDialog(parent, windowFlags), m_flags(flags), m_printer(printer)
{
    // A printer made here is deleted by the destructor. One passed in stays the caller's and has
    // to outlive the dialog, as the preview works on it throughout.
    if (!m_printer) {
        m_printer = new CCmnPrinter(QPrinter::ScreenResolution);
        m_ownsPrinter = true;
    }
    m_preview = new CCmnPrintPreviewWidgetEx(m_printer, this);
    // Signal to signal: a listener of the dialog paints straight onto the printer the preview
    // hands out.
    connect(m_preview, &CCmnPrintPreviewWidgetEx::paintRequested, this, &CCmnPrintPreviewDialogEx::paintRequested);
    connect(m_preview, &CCmnPrintPreviewWidgetEx::previewChanged, this,
            &CCmnPrintPreviewDialogEx::Slot_previewChanged_PreviewWidget);

    // The order matters: buildToolBar() places the actions, the page field and the zoom box, so
    // all of them have to exist before it runs.
    createActions();

    if (m_flags & eCmnPreviewNavigation) {
        m_pageNumEdit = new CCmnLineEdit;
        m_pageNumEdit->SetKeepValid(true);
        connect(m_pageNumEdit, &QLineEdit::returnPressed, m_pageNumEdit, &CCmnLineEdit::Slot_this_returnPressed);
        m_pageNumEdit->setContextMenuPolicy(Qt::NoContextMenu);
        m_pageNumEdit->setAlignment(Qt::AlignRight);
        m_pageNumEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(m_pageNumEdit, &QLineEdit::editingFinished, this,
                &CCmnPrintPreviewDialogEx::Slot_editingFinished_PageNum);
        m_pageCountLabel = new CCmnLabel;
    }

    // Filling the combo box selects its first entry. That happens inside this call, before the
    // connections below, so it does not set the zoom to 12.5%.
    m_zoomCombo = CmnCreateZoomComboBox(this);
    connect(m_zoomCombo->lineEdit(), &QLineEdit::editingFinished, this,
            &CCmnPrintPreviewDialogEx::Slot_editingFinished_ZoomFactor);
    // Picking an entry and confirming typed text share one slot, which reads the line edit and
    // ignores the index.
    connect(m_zoomCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnPrintPreviewDialogEx::Slot_editingFinished_ZoomFactor);

    buildToolBar();

    // The title is put together once, so a document name given to the printer later does not show
    // in it.
    QString title = QStringLiteral("Print Preview");
    if (!m_printer->docName().isEmpty())
        title += QStringLiteral(": ") + m_printer->docName();
    setWindowTitle(title);

    // Page set-up is for a valid native printer; with PDF output the button stays visible but
    // greyed out.
    if (m_pAction_PageSetup && (!m_printer->isValid() || m_printer->outputFormat() != QPrinter::NativeFormat))
        m_pAction_PageSetup->setEnabled(false);
    m_preview->setFocus();

    CmnWindowGeometry geometry;
    geometry.SetKey(QStringLiteral("printpreviewdialog"));
    geometry.SetSizeFraction(0.75, 0.75);
    SetGeometry(geometry);
}

CCmnPrintPreviewDialogEx::~CCmnPrintPreviewDialogEx()
{
    // Closing the window takes the focus from its fields, which would call
    // back into a half-destroyed dialog.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    // The preview's pages belong to the printer: the preview goes first.
    delete m_preview;
    m_preview = nullptr;
    if (m_ownsPrinter)
        delete m_printer;
}

QPrinter *CCmnPrintPreviewDialogEx::Printer() const
{
    return m_printer;
}

QAction *CCmnPrintPreviewDialogEx::makeAction(QActionGroup *group, const QString &text, const QString &icon,
                                              const QString &objectName, bool checkable)
{
    // The group is the action's parent, and the dialog is the group's, so no action needs deleting
    // by hand.
    auto *action = new QAction(text, group);
    group->addAction(action);
    CmnSetToolButtonIcon(action, icon);
    if (!objectName.isEmpty())
        action->setObjectName(objectName);
    action->setCheckable(checkable);
    return action;
}

void CCmnPrintPreviewDialogEx::createActions()
{
    m_navGroup = new QActionGroup(this);
    m_navGroup->setExclusive(false);
    if (m_flags & eCmnPreviewNavigation) {
        m_pAction_NextPage = makeAction(m_navGroup, QStringLiteral("Next page"), QStringLiteral("go-next"));
        m_pAction_PreviousPage = makeAction(m_navGroup, QStringLiteral("Previous page"), QStringLiteral("go-previous"));
        m_pAction_FirstPage = makeAction(m_navGroup, QStringLiteral("First page"), QStringLiteral("go-first"));
        m_pAction_LastPage = makeAction(m_navGroup, QStringLiteral("Last page"), QStringLiteral("go-last"));
        connect(m_navGroup, &QActionGroup::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_NavGroup);
    }

    // Action groups are exclusive by default, so ticking one fit action clears the other.
    // SetFitting() switches this off while the user zooms by hand.
    m_fitGroup = new QActionGroup(this);
    m_pAction_FitWidth = makeAction(m_fitGroup, QStringLiteral("Fit width"), QStringLiteral("fit-width"),
                                    QStringLiteral("m_pAction_FitWidth"), true);
    m_pAction_FitPage = makeAction(m_fitGroup, QStringLiteral("Fit page"), QStringLiteral("fit-page"),
                                   QStringLiteral("m_pAction_FitPage"), true);
    connect(m_fitGroup, &QActionGroup::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_FitGroup);

    // These two get no slot here: buildToolBar() connects the clicked signal of their tool
    // buttons, which auto-repeat sends again while a button is held.
    m_zoomGroup = new QActionGroup(this);
    m_pAction_ZoomIn = makeAction(m_zoomGroup, QStringLiteral("Zoom in"), QStringLiteral("zoom-in"));
    m_pAction_ZoomOut = makeAction(m_zoomGroup, QStringLiteral("Zoom out"), QStringLiteral("zoom-out"));

    m_orientationGroup = new QActionGroup(this);
    if (m_flags & eCmnPreviewOrientation) {
        m_pAction_Portrait =
            makeAction(m_orientationGroup, QStringLiteral("Portrait"), QStringLiteral("layout-portrait"), QString(), true);
        m_pAction_Landscape = makeAction(m_orientationGroup, QStringLiteral("Landscape"),
                                         QStringLiteral("layout-landscape"), QString(), true);
        // The triggered signal answers the user only; setChecked() does not emit it, so the code
        // can tick these actions without turning the pages.
        connect(m_pAction_Portrait, &QAction::triggered, this,
                &CCmnPrintPreviewDialogEx::Slot_triggered_OrientationPortrait);
        connect(m_pAction_Landscape, &QAction::triggered, this,
                &CCmnPrintPreviewDialogEx::Slot_triggered_OrientationLandscape);
    }

    m_modeGroup = new QActionGroup(this);
    if (m_flags & eCmnPreviewViewModes) {
        m_pAction_ModeSingle = makeAction(m_modeGroup, QStringLiteral("Show single page"), QStringLiteral("view-page-one"),
                                          QStringLiteral("m_pAction_ModeSingle"), true);
        m_pAction_ModeFacing = makeAction(m_modeGroup, QStringLiteral("Show facing pages"),
                                          QStringLiteral("view-page-sided"), QStringLiteral("m_pAction_ModeFacing"), true);
        m_pAction_ModeOverview = makeAction(m_modeGroup, QStringLiteral("Show overview of all pages"),
                                            QStringLiteral("view-page-multi"), QStringLiteral("m_pAction_ModeOverview"),
                                            true);
        connect(m_modeGroup, &QActionGroup::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_ModeGroup);
    }

    m_printerGroup = new QActionGroup(this);
    m_printerGroup->setExclusive(false);
    m_pAction_Print = makeAction(m_printerGroup, QStringLiteral("Print"), QStringLiteral("print"));
    connect(m_pAction_Print, &QAction::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPrint);
    if (m_flags & eCmnPreviewPageSetup) {
        m_pAction_PageSetup = makeAction(m_printerGroup, QStringLiteral("Page setup"), QStringLiteral("page-setup"));
        connect(m_pAction_PageSetup, &QAction::triggered, this,
                &CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPageSetup);
    }

    // The starting ticks only mark the tool bar: setChecked() emits no triggered signal, so none
    // of the group slots runs.
    m_pAction_FitPage->setChecked(true);
    if (m_pAction_ModeSingle)
        m_pAction_ModeSingle->setChecked(true);
    // Both orientation actions are made under one flag, so testing one pointer covers the other.
    if (m_pAction_Portrait) {
        if (m_printer->pageLayout().orientation() == QPageLayout::Landscape)
            m_pAction_Landscape->setChecked(true);
        else
            m_pAction_Portrait->setChecked(true);
    }
}

void CCmnPrintPreviewDialogEx::buildToolBar()
{
    auto *mainWindow = new CCmnPrintPreviewMainWindow(this);
    m_toolBar = new CCmnToolBar(mainWindow);
    m_toolBar->addAction(m_pAction_FitWidth);
    m_toolBar->addAction(m_pAction_FitPage);
    m_toolBar->addSeparator();
    m_toolBar->addWidget(m_zoomCombo);
    m_toolBar->addAction(m_pAction_ZoomOut);
    m_toolBar->addAction(m_pAction_ZoomIn);
    if (m_flags & eCmnPreviewOrientation) {
        m_toolBar->addSeparator();
        m_toolBar->addAction(m_pAction_Portrait);
        m_toolBar->addAction(m_pAction_Landscape);
    }
    if (m_flags & eCmnPreviewNavigation) {
        m_toolBar->addSeparator();
        m_toolBar->addAction(m_pAction_FirstPage);
        m_toolBar->addAction(m_pAction_PreviousPage);
        auto *pageWidget = new QWidget;
        auto *column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        auto *form = new QFormLayout;
        form->setContentsMargins(0, 0, 0, 0);
        // The edit takes the label column and the count the field column, so the pair reads like
        // "3 / 12".
        form->addRow(m_pageNumEdit, m_pageCountLabel);
        form->setLabelAlignment(Qt::AlignVCenter);
        column->addLayout(form);
        column->setAlignment(form, Qt::AlignVCenter);
        pageWidget->setLayout(column);
        m_toolBar->addWidget(pageWidget);
        m_toolBar->addAction(m_pAction_NextPage);
        m_toolBar->addAction(m_pAction_LastPage);
    }
    if (m_flags & eCmnPreviewViewModes) {
        m_toolBar->addSeparator();
        m_toolBar->addAction(m_pAction_ModeSingle);
        m_toolBar->addAction(m_pAction_ModeFacing);
        m_toolBar->addAction(m_pAction_ModeOverview);
    }
    m_toolBar->addSeparator();
    if (m_pAction_PageSetup)
        m_toolBar->addAction(m_pAction_PageSetup);
    m_toolBar->addAction(m_pAction_Print);

    // Holding a zoom button keeps zooming.
    const QList<QPair<QAction *, void (CCmnPrintPreviewDialogEx::*)()>> zoomButtons{
        {m_pAction_ZoomIn, &CCmnPrintPreviewDialogEx::Slot_clicked_ZoomIn},
        {m_pAction_ZoomOut, &CCmnPrintPreviewDialogEx::Slot_clicked_ZoomOut}};
    for (const auto &zoom : zoomButtons) {
        // The tool bar makes a button when an action is added, so this lookup works only after the
        // addAction() calls above.
        auto *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(zoom.first));
        if (!button)
            continue;
        // The first repeat comes after 200 ms and then one every 200 ms, about five zoom steps a
        // second.
        button->setAutoRepeat(true);
        button->setAutoRepeatInterval(200);
        button->setAutoRepeatDelay(200);
        connect(button, &QAbstractButton::clicked, this, zoom.second);
    }

    mainWindow->addToolBar(m_toolBar);
    mainWindow->setCentralWidget(m_preview);
    // A plain child, not a window of its own.
    mainWindow->setParent(this, Qt::Widget);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mainWindow);
    setLayout(layout);
}

void CCmnPrintPreviewDialogEx::SetDocumentTitle(const QString &title)
{
    m_preview->SetDocumentTitle(title);
}

void CCmnPrintPreviewDialogEx::SetTextDocument(QTextDocument *document)
{
    // The slot reads m_textDocument at each pass, so one connection serves every later document.
    // Setting a document, then null, then another gets here a second time, and
    // Qt::UniqueConnection keeps that from painting twice.
    if (!m_textDocument && document)
        connect(this, &CCmnPrintPreviewDialogEx::paintRequested, this,
                &CCmnPrintPreviewDialogEx::Slot_paintRequested_printPreviewTextDocument, Qt::UniqueConnection);
    m_textDocument = document;
}

void CCmnPrintPreviewDialogEx::setVisible(bool visible)
{
    // The first pass waits until the dialog is shown, which gives the caller time to connect to
    // paintRequested or set a text document. It runs before the base class shows the window, and
    // the flag keeps hiding and showing again from repeating it.
    if (visible && !m_initialized) {
        m_preview->SetInitialized(true);
        m_preview->GeneratePreview();
        m_preview->View()->updateGeometry();
        m_initialized = true;
    }
    CCmnDialog::setVisible(visible);
}

int CCmnPrintPreviewDialogEx::Exec()
{
    return RunModal();
}

bool CCmnPrintPreviewDialogEx::IsFitting() const
{
    // Fitting means an exclusive group with one action ticked. Zooming by hand turns exclusivity
    // off and clears both ticks.
    return m_fitGroup->isExclusive() && (m_pAction_FitWidth->isChecked() || m_pAction_FitPage->isChecked());
}

// Brings the two fit actions into the fitting or the free state. Only the tool bar changes here;
// the preview's zoom is left to the calling slots.
void CCmnPrintPreviewDialogEx::SetFitting(bool on)
{
    if (IsFitting() == on)
        return;
    m_fitGroup->setExclusive(on);
    if (on) {
        // After zooming by hand both ticks are clear and Fit page is taken. If the user has just
        // clicked Fit width, Qt has already ticked it, and it is kept.
        QAction *action = m_pAction_FitWidth->isChecked() ? m_pAction_FitWidth : m_pAction_FitPage;
        action->setChecked(true);
        // While not exclusive, the group does not follow its actions' ticks, so it may still name
        // an earlier action or none. Left that way, a later click on the other action would not
        // clear this one.
        if (m_fitGroup->checkedAction() != action) {
            // The group learns which action is checked by seeing it join.
            m_fitGroup->removeAction(action);
            m_fitGroup->addAction(action);
        }
    } else {
        m_pAction_FitWidth->setChecked(false);
        m_pAction_FitPage->setChecked(false);
    }
}

void CCmnPrintPreviewDialogEx::updateZoomText()
{
    // A factor of 0.125 shows as "12.5%". Setting the text neither moves the combo box's index nor
    // emits editingFinished, so the zoom slot is not called back.
    m_zoomCombo->lineEdit()->setText(QString::asprintf("%.1f%%", m_preview->ZoomFactor() * 100));
}

void CCmnPrintPreviewDialogEx::updateNavigation()
{
    if (!(m_flags & eCmnPreviewNavigation))
        return;
    // Pages count from 1. On page 1 of 3 the next and last actions are on, the previous and first
    // ones off; with a single page all four are off.
    const int current = m_preview->CurrentPage();
    const int count = m_preview->PageCount();
    m_pAction_NextPage->setEnabled(current < count);
    m_pAction_LastPage->setEnabled(current < count);
    m_pAction_PreviousPage->setEnabled(current > 1);
    m_pAction_FirstPage->setEnabled(current > 1);
    m_pageNumEdit->setText(CmnIntToText(current));
}

void CCmnPrintPreviewDialogEx::updatePageCount()
{
    if (!(m_flags & eCmnPreviewNavigation))
        return;
    const int count = m_preview->PageCount();
    m_pageCountLabel->setText(QStringLiteral("/ %1").arg(count));
    // The field is fixed to the width of the highest page number, measured in eights: 120 pages
    // reserve room for "888" on top of the edit's minimum.
    const int digits = QString::number(count).size();
    const int width =
        m_pageNumEdit->minimumSizeHint().width() + fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('8')));
    m_pageNumEdit->setMinimumWidth(width);
    m_pageNumEdit->setMaximumWidth(width);
    // setValidator() does not delete the validator it replaces. As this runs at each preview
    // change, old ones would pile up as children of the field; the new one goes in first, so the
    // field does not refer to a deleted one.
    const QValidator *previous = m_pageNumEdit->validator();
    m_pageNumEdit->setValidator(new QIntValidator(1, count, m_pageNumEdit));
    delete previous;
}

void CCmnPrintPreviewDialogEx::Slot_triggered_FitGroup(QAction *action)
{
    // After zooming by hand the group is not exclusive; this makes it so again and keeps the
    // action just clicked.
    SetFitting(true);
    m_preview->SetZoomMode(action == m_pAction_FitPage ? CCmnPrintPreviewWidgetEx::FitInView
                                                       : CCmnPrintPreviewWidgetEx::FitToWidth);
}

void CCmnPrintPreviewDialogEx::Slot_clicked_ZoomIn()
{
    // Zooming by hand ends fitting, so the ticks go first. The text is read after the step, to
    // show the factor the preview really took.
    SetFitting(false);
    m_preview->ZoomIn();
    updateZoomText();
}

void CCmnPrintPreviewDialogEx::Slot_clicked_ZoomOut()
{
    SetFitting(false);
    m_preview->ZoomOut();
    updateZoomText();
}

void CCmnPrintPreviewDialogEx::Slot_editingFinished_ZoomFactor()
{
    double value = 0.0;
    // Unreadable text changes neither the zoom nor the fit ticks.
    if (!readPercent(m_zoomCombo->lineEdit()->text(), &value))
        return;
    // The field works in percent and the preview in factors: "150" gives 1.5 and is shown again as
    // "150%".
    value = qBound(1.0, value, 1000.0);
    m_preview->SetZoomFactor(value / 100.0);
    m_zoomCombo->setEditText(percentText(value));
    SetFitting(false);
}

void CCmnPrintPreviewDialogEx::Slot_triggered_NavGroup(QAction *action)
{
    if (!(m_flags & eCmnPreviewNavigation))
        return;
    // The steps go unchecked here because updateNavigation() greys out previous and next at the
    // two ends.
    const int current = m_preview->CurrentPage();
    if (action == m_pAction_PreviousPage)
        m_preview->SetCurrentPage(current - 1);
    else if (action == m_pAction_NextPage)
        m_preview->SetCurrentPage(current + 1);
    else if (action == m_pAction_FirstPage)
        m_preview->SetCurrentPage(1);
    else if (action == m_pAction_LastPage)
        m_preview->SetCurrentPage(m_preview->PageCount());
    updateNavigation();
}

void CCmnPrintPreviewDialogEx::Slot_editingFinished_PageNum()
{
    if (!(m_flags & eCmnPreviewNavigation))
        return;
    bool ok = false;
    const int page = m_pageNumEdit->text().toInt(&ok, 10);
    // Empty text fails the conversion and leaves the page alone. The range is kept by the
    // validator updatePageCount() installs, from 1 to the page count.
    if (ok)
        m_preview->SetCurrentPage(page);
}

void CCmnPrintPreviewDialogEx::Slot_triggered_ModeGroup(QAction *action)
{
    if (!(m_flags & eCmnPreviewViewModes))
        return;
    const bool navigation = m_flags & eCmnPreviewNavigation;
    if (action == m_pAction_ModeOverview) {
        // The overview switches off fitting and page navigation together, while the zoom controls
        // stay usable. Whatever is disabled here has to be enabled again in the branch for the
        // other two modes.
        m_preview->SetViewMode(CCmnPrintPreviewWidgetEx::AllPagesView);
        SetFitting(false);
        m_fitGroup->setEnabled(false);
        if (navigation) {
            m_navGroup->setEnabled(false);
            m_pageNumEdit->setEnabled(false);
            m_pageCountLabel->setEnabled(false);
        }
        return;
    }
    m_preview->SetViewMode(action == m_pAction_ModeFacing ? CCmnPrintPreviewWidgetEx::FacingPagesView
                                                          : CCmnPrintPreviewWidgetEx::SinglePageView);
    m_fitGroup->setEnabled(true);
    if (navigation) {
        // Enabling the group skips actions that were disabled one by one, so on page 1 the
        // previous and first actions stay off.
        m_navGroup->setEnabled(true);
        m_pageNumEdit->setEnabled(true);
        m_pageCountLabel->setEnabled(true);
    }
    // Coming from the overview, both ticks are clear and Fit page gets ticked; between single and
    // facing pages an existing tick is kept.
    SetFitting(true);
}

void CCmnPrintPreviewDialogEx::Slot_triggered_OrientationPortrait(bool)
{
    m_preview->SetOrientation(QPageLayout::Portrait);
}

void CCmnPrintPreviewDialogEx::Slot_triggered_OrientationLandscape(bool)
{
    m_preview->SetOrientation(QPageLayout::Landscape);
}

void CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPageSetup()
{
    QPageSetupDialog dialog(m_printer, this);
    if (CmnExecPageSetupDialog(dialog) != QDialog::Accepted || !(m_flags & eCmnPreviewOrientation))
        return;
    // The set-up dialog works on the printer itself, so the orientation is read back from there.
    // Ticking an action does not run its slot, hence the explicit call to the preview below.
    const QPageLayout::Orientation orientation = m_printer->pageLayout().orientation();
    if (orientation == QPageLayout::Landscape)
        m_pAction_Landscape->setChecked(true);
    else
        m_pAction_Portrait->setChecked(true);
    m_preview->SetOrientation(orientation);
}

void CCmnPrintPreviewDialogEx::Slot_previewChanged_PreviewWidget()
{
    // All three are refreshed together, since a new pass can change the number of pages and with
    // it the current page and the zoom. The first two do nothing without the navigation flag.
    updateNavigation();
    updatePageCount();
    updateZoomText();
}

void CCmnPrintPreviewDialogEx::Slot_paintRequested_printPreviewTextDocument(QPrinter *printer)
{
    // The connection outlasts a document that is set back to null, so the pointer is tested at
    // each pass.
    if (m_textDocument)
        m_textDocument->print(printer);
}

void CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPrint()
{
    // A printer that writes PDF needs a file name, not the platform's print dialog.
    if (m_printer->outputFormat() != QPrinter::NativeFormat) {
        printToPdf();
        return;
    }
    int result = QDialog::Rejected;
    if (m_flags & eCmnPreviewScenePrintDialog) {
        // Either dialog works on the preview's own printer, so the settings chosen there hold for
        // the print below.
        CCmnScenePrintDialog dialog(m_printer, this);
        result = dialog.Exec();
    } else {
        CCmnPrintDialog dialog(m_printer, this);
        result = dialog.exec();
    }
    if (result == QDialog::Accepted) {
        // The preview prints first and the dialog closes after it. A cancelled print dialog leaves
        // the preview open.
        m_preview->print();
        accept();
    }
}

void CCmnPrintPreviewDialogEx::printToPdf()
{
    // Qt 5 writes no PostScript: a file printer writes PDF.
    const QString suffix = QStringLiteral("pdf");
    const QString filter = QStringLiteral("*.") + suffix;
    QString name =
        CmnChooseSaveFileName(this, QStringLiteral("Export to PDF"), m_printer->outputFileName(), filter);
    // A cancelled save prints nothing, whatever file the printer named
    // before, and the preview stays open.
    if (name.isEmpty())
        return;
    // "plan" becomes "plan.pdf". "plan.v2" already has the suffix "v2", so nothing is added and
    // the extension check below decides.
    if (QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + suffix;
    if (!CmnCheckFileNameExtension(CmnFileExtension(name), filter, this))
        return;
    // No print dialog is opened on this path, so the creator it would have stamped is set here,
    // before painting starts.
    CmnSetPrinterCreator(m_printer);
    // The preview paints while the printer points at a temporary file. On failure the user is told
    // and the dialog stays open for another try.
    if (!CmnPrintToFile(m_printer, name, [this] { m_preview->print(); })) {
        CmnShowExportFailed(this, name);
        return;
    }
    accept();
    // CmnPrintToFile() has pointed the printer back at the chosen name, so this is the finished
    // file and not the temporary one.
    CmnOfferToOpenFile(this, m_printer->outputFileName(), 100);
}
