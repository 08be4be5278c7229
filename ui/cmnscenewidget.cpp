/*
 * Shows a drawing as a sheet of paper and prints or exports it, with a scene for each purpose.
 * UpdateScene() measures the page with a printer set up by CreatePrinter(), stores the page and
 * paper rectangles in printer dots and has the screen scene filled through SignalPopulateScene.
 * Export, print and preview fill scenes of their own by the same signal, rely on the rectangles
 * stored last, and release the scenes when done. The page set-up slots change the stored settings
 * first, then rebuild the screen scene, and last tell the outside by signal.
 */
#include "ui/cmnscenewidget.h"

#include "foundation/cmnappdescriptor.h"
#include "ui/cmnfiledialog.h"
#include "ui/cmnfileprompts.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnprint.h"
#include "ui/cmnprintfile.h"
#include "ui/cmnprintpreviewdialog.h"
#include "ui/cmnprintpreviewwidget.h"
#include "ui/cmnsaveimageparams.h"
#include "ui/cmnsceneprintdialog.h"
#include "ui/cmnwidgethelpers.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QToolButton>

#include <memory>

namespace {

// Indices into m_scenes, which holds one scene for each purpose.
enum { SlotScreen = 0, SlotPrint = 1, SlotPreview = 2, SlotExport = 3 };

// The slot a context names: bits tested in the order screen, print,
// preview, export; -1 for none of them.
int slotIndex(int context)
{
    if (context & eCmnSceneContextScreen)
        return SlotScreen;
    if (context & eCmnSceneContextPrint)
        return SlotPrint;
    if (context & eCmnSceneContextPrintPreview)
        return SlotPreview;
    if (context & eCmnSceneContextExport)
        return SlotExport;
    return -1;
}

// The whole scene onto the whole page (or image), keeping its proportions,
// over transparent white.
void renderScene(QPaintDevice *device, QGraphicsScene *scene, bool smooth)
{
    QPainter painter;
    if (!painter.begin(device))
        return;
    if (smooth)
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(painter.window(), QColor(255, 255, 255, 0));
    // Empty rectangles stand for the scene's whole scene rectangle and the whole device, so the
    // page rectangle set by AllocateScene() is fitted to the page. The painter ends on leaving the
    // function, so the drawing is finished when the caller goes on.
    scene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
}

QToolButton *toolButton(const QString &text, const QString &icon, bool checkable)
{
    auto *button = new QToolButton;
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(CmnLoadIcon(QStringLiteral(":/cmn/toolbuttons/") + icon));
    button->setCheckable(checkable);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    return button;
}

CCmnPushButton *commandButton(const QString &text, const QString &icon)
{
    auto *button = new CCmnPushButton(text);
    button->setIcon(CmnLoadIcon(QStringLiteral(":/cmn/toolbuttons/") + icon));
    return button;
}

QString filterText(const QList<CmnFileFilter> &filters)
{
    QStringList texts;
    for (const CmnFileFilter &filter : filters)
        texts.append(filter.filterText);
    return texts.join(QStringLiteral(";;"));
}

} // namespace

// Builds the rows of the paper combo. Row 0 is the default and carries no data; the others carry
// their page size id. Listed sizes A4, Custom, Custom, Letter give the rows Default, A4, Custom,
// Letter.
QList<CmnPaperSizeItem> CmnPaperSizeItems(const QString &prefix, const QPageSize &defaultSize,
                                          const QList<QPageSize> &supported)
{
    QList<CmnPaperSizeItem> items;
    QString first = prefix + QStringLiteral("Default");
    const QString defaultName = defaultSize.isValid() ? CmnPageSizeText(defaultSize, false) : QString();
    if (!defaultName.isEmpty())
        first += QStringLiteral(" (") + defaultName + QLatin1Char(')');
    items.append({first, QVariant()});
    bool previousCustom = false;
    for (const QPageSize &size : supported) {
        // A printer may list many sizes of its own; they all read "Custom",
        // so one entry stands for each run of them.
        const bool custom = size.id() == QPageSize::Custom;
        if (custom && previousCustom)
            continue;
        items.append({prefix + CmnPageSizeText(size, false), int(size.id())});
        previousCustom = custom;
    }
    return items;
}

CCmnSceneWidget::CCmnSceneWidget(int options, QWidget *parent) : CCmnWidget(parent), m_options(options)
{
    m_view = new CCmnPrintPreviewGraphicsView;
    m_view->setBackgroundBrush(Qt::gray);
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    connect(m_view, &CCmnPrintPreviewGraphicsView::resized, this, &CCmnSceneWidget::Slot_resized_GraphicsView);

    // Page set-up and zoom above the drawing.
    m_printerCombo = new CCmnComboBox;
    m_printerCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_paperCombo = new CCmnComboBox;
    m_paperCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *printerLabel = new CCmnLabel(QStringLiteral("Printer:"));
    printerLabel->setBuddy(m_printerCombo);
    auto *paperLabel = new CCmnLabel(QStringLiteral("Paper:"));
    paperLabel->setBuddy(m_paperCombo);
    m_portraitButton = toolButton(QStringLiteral("Portrait"), QStringLiteral("layout-portrait"), true);
    m_landscapeButton = toolButton(QStringLiteral("Landscape"), QStringLiteral("layout-landscape"), true);
    // The group makes the two exclusive: checking one unchecks the other.
    auto *orientation = new QButtonGroup(this);
    orientation->addButton(m_portraitButton);
    orientation->addButton(m_landscapeButton);
    m_portraitButton->setChecked(true);
    m_marginsButton = toolButton(QStringLiteral("Margins"), QStringLiteral("margins"), false);
    m_fitWidthButton = toolButton(QStringLiteral("Fit width"), QStringLiteral("fit-width"), true);
    m_fitPageButton = toolButton(QStringLiteral("Fit page"), QStringLiteral("fit-page"), true);
    m_fitPageButton->setChecked(true);
    m_zoomCombo = CmnCreateZoomComboBox(this);
    m_zoomOutButton = toolButton(QStringLiteral("Zoom out"), QStringLiteral("zoom-out"), false);
    m_zoomInButton = toolButton(QStringLiteral("Zoom in"), QStringLiteral("zoom-in"), false);
    for (QToolButton *zoom : {m_zoomOutButton, m_zoomInButton}) {
        zoom->setAutoRepeat(true);
        zoom->setAutoRepeatInterval(200);
        zoom->setAutoRepeatDelay(200);
    }

    // The commands below it.
    m_saveButton = commandButton(QStringLiteral("Save..."), QStringLiteral("floppydisk"));
    m_saveImageButton = commandButton(QStringLiteral("Save as Image..."), QStringLiteral("exportjpg"));
    m_savePdfButton = commandButton(QStringLiteral("Save as PDF..."), QStringLiteral("exportpdf"));
    m_printGroup = new CCmnWidget;
    m_printAction = new QAction(QStringLiteral("Print..."), m_printGroup);
    m_printAction->setIcon(CmnLoadIcon(QStringLiteral(":/cmn/toolbuttons/print")));
    m_printPreviewAction = new QAction(QStringLiteral("Print Preview..."), m_printGroup);
    m_printPreviewAction->setIcon(CmnLoadIcon(QStringLiteral(":/cmn/toolbuttons/printpreview")));
    m_printGroup->addAction(m_printAction);
    m_printGroup->addAction(m_printPreviewAction);
    // The two print buttons show the group's actions.
    m_printButton = new CCmnPushButton;
    m_printButton->SetAction(m_printAction);
    m_printButton->setIcon(m_printAction->icon());
    m_printPreviewButton = new CCmnPushButton;
    m_printPreviewButton->SetAction(m_printPreviewAction);
    m_printPreviewButton->setIcon(m_printPreviewAction->icon());
    m_printGroup->setLayout(
        CmnCreateBoxLayout(CmnLayoutHorizontal | CmnLayoutNoMargins, {m_printButton, m_printPreviewButton}));

    auto *pageRow = CmnCreateBoxLayout(CmnLayoutHorizontal,
                                       {printerLabel, m_printerCombo, paperLabel, m_paperCombo, m_portraitButton,
                                        m_landscapeButton, m_marginsButton});
    pageRow->addStretch(1);
    for (QWidget *widget : std::initializer_list<QWidget *>{m_fitWidthButton, m_fitPageButton, m_zoomCombo,
                                                            m_zoomOutButton, m_zoomInButton})
        pageRow->addWidget(widget);
    auto *commandRow = CmnCreateBoxLayout(CmnLayoutHorizontal, {});
    commandRow->addStretch(1);
    for (QWidget *widget :
         std::initializer_list<QWidget *>{m_saveButton, m_saveImageButton, m_savePdfButton, m_printGroup})
        commandRow->addWidget(widget);
    auto *layout = new QVBoxLayout;
    layout->addLayout(pageRow);
    layout->addWidget(m_view, 1);
    layout->addLayout(commandRow);
    setLayout(layout);

    connect(m_saveButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Save);
    connect(m_saveImageButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_SaveImg);
    connect(m_savePdfButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_SavePDF);
    connect(m_printAction, &QAction::triggered, this, &CCmnSceneWidget::Slot_triggered_Print);
    connect(m_printPreviewAction, &QAction::triggered, this, &CCmnSceneWidget::Slot_triggered_PrintPreview);
    connect(m_fitWidthButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_FitWidth);
    connect(m_fitPageButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_FitPage);
    connect(m_zoomInButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_ZoomIn);
    connect(m_zoomOutButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_ZoomOut);
    // A typed zoom and one picked from the list end in the same slot, which reads the text of the
    // line edit.
    connect(m_zoomCombo->lineEdit(), &QLineEdit::editingFinished, this,
            &CCmnSceneWidget::Slot_editingFinished_ZoomFactor);
    connect(m_zoomCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnSceneWidget::Slot_editingFinished_ZoomFactor);
    connect(m_landscapeButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Landscape);
    connect(m_portraitButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Portrait);
    connect(m_marginsButton, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Margins);
    connect(m_printerCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnSceneWidget::Slot_currentIndexChanged_Printer);
    connect(m_paperCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnSceneWidget::Slot_currentIndexChanged_PaperSize);

    // The order matters: the paper sizes are looked up through m_printers, and UpdateControls()
    // counts the rows of both combos. No scene exists yet, so the controls start disabled until
    // UpdateScene() succeeds.
    fillPrinters();
    FillPaperSizes();
    UpdateControls();
}

// Members such as the scenes go before the base class deletes the child widgets, so until then the
// children are alive and must have no way back to this object.
CCmnSceneWidget::~CCmnSceneWidget()
{
    // Closing the widget takes the focus from its zoom box, which would
    // call back into a half-destroyed widget.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    // The view lets go of the screen scene before the scene goes.
    m_view->setScene(nullptr);
}

CCmnGraphicsView *CCmnSceneWidget::View() const
{
    return m_view;
}

// Row 0 is the default printer, which shifts each printer by one: m_printers.at(i) is in row i +
// 1, and an index of -1 from SelectedPrinterIndex() selects row 0. Refilling changes the combo's
// index, so the slots are blocked; otherwise the printer slot would rebuild the scene.
void CCmnSceneWidget::fillPrinters()
{
    CCmnSlotBlocker blocker(this);
    m_printers = QPrinterInfo::availablePrinters();
    CmnClearComboBox(m_printerCombo);
    m_printerCombo->addItem(QStringLiteral("Default printer"));
    for (const QPrinterInfo &printer : qAsConst(m_printers))
        m_printerCombo->addItem(printer.printerName());
    m_printerCombo->setCurrentIndex(SelectedPrinterIndex() + 1);
}

// Gives the stored pointer itself, so callers can replace the scene in place. A context with none
// of the four bits leads to the screen scene.
QSharedPointer<CCmnGraphicsScene> &CCmnSceneWidget::slot(ECmnSceneContextFlags context)
{
    const int index = slotIndex(context);
    return m_scenes[index < 0 ? SlotScreen : index];
}

const QSharedPointer<CCmnGraphicsScene> &CCmnSceneWidget::slot(ECmnSceneContextFlags context) const
{
    const int index = slotIndex(context);
    return m_scenes[index < 0 ? SlotScreen : index];
}

// Unknown contexts are dropped, as slot() would overwrite the screen scene for them. A receiver of
// SignalAllocateScene can hand in its own scene this way; the view is not changed.
void CCmnSceneWidget::SetScene(ECmnSceneContextFlags context, const QSharedPointer<CCmnGraphicsScene> &scene)
{
    if (slotIndex(context) >= 0)
        slot(context) = scene;
}

bool CCmnSceneWidget::HasScene(ECmnSceneContextFlags context) const
{
    return !slot(context).isNull();
}

QSharedPointer<CCmnGraphicsScene> CCmnSceneWidget::Scene(ECmnSceneContextFlags context) const
{
    return slot(context);
}

// Takes the scene off the view if it is shown there, then gives up this widget's share. A scene
// also held elsewhere lives on.
void CCmnSceneWidget::ReleaseScene(ECmnSceneContextFlags context)
{
    QSharedPointer<CCmnGraphicsScene> &scene = slot(context);
    if (!scene.isNull() && m_view->scene() == scene.data())
        m_view->setScene(nullptr);
    scene.reset();
}

// Leaves the slot with a scene ready to be filled. The old one is released before the signal, so a
// slot still empty afterwards means that no receiver supplied a scene, and a plain one is made.
// m_pageRect has to be current, which UpdateScene() sees to.
void CCmnSceneWidget::AllocateScene(ECmnSceneContextFlags context)
{
    ReleaseScene(context);
    emit SignalAllocateScene(this, context);
    QSharedPointer<CCmnGraphicsScene> &scene = slot(context);
    if (scene.isNull())
        scene = QSharedPointer<CCmnGraphicsScene>::create();
    scene->setSceneRect(m_pageRect);
    const bool screen = slotIndex(context) == SlotScreen || slotIndex(context) < 0;
    // Added before the drawing, so that items added later lie above it. On screen it covers the
    // whole paper, margins included; elsewhere it covers the page area.
    scene->addRect(screen ? m_paperRect : m_pageRect, Qt::NoPen, QBrush(Qt::white));
}

void CCmnSceneWidget::populate(ECmnSceneContextFlags context)
{
    AllocateScene(context);
    emit SignalPopulateScene(slot(context).data(), context);
}

// Looks the stored name up without regard to case. -1 covers both an empty name and a printer that
// is not in m_printers, and callers then use the default printer.
int CCmnSceneWidget::SelectedPrinterIndex() const
{
    if (m_printerName.isEmpty())
        return -1;
    const QString wanted = m_printerName.toUpper();
    for (int i = 0; i < m_printers.size(); ++i) {
        if (m_printers.at(i).printerName().toUpper() == wanted)
            return i;
    }
    return -1;
}

// The caller owns the printer returned. info, when given, gets the matching description in both
// cases.
CCmnPrinter *CCmnSceneWidget::CreateSelectedPrinter(QPrinterInfo *info) const
{
    const int index = SelectedPrinterIndex();
    if (index < 0) {
        if (info)
            *info = QPrinterInfo::defaultPrinter();
        return new CCmnPrinter(QPrinter::HighResolution);
    }
    if (info)
        *info = m_printers.at(index);
    return new CCmnPrinter(m_printers.at(index), QPrinter::HighResolution);
}

// Sets up a printer from the stored title, paper, orientation and margins; the caller owns it. The
// context makes no difference, so screen, print and export start from one page layout.
CCmnPrinter *CCmnSceneWidget::CreatePrinter(ECmnSceneContextFlags) const
{
    CCmnPrinter *printer = CreateSelectedPrinter();
    CmnSetPrinterCreator(printer);
    QString name = CmnGetAppDescriptor().displayName;
    if (!m_documentTitle.isEmpty())
        name += QStringLiteral(" - ") + m_documentTitle;
    printer->setDocName(name);
    // Custom stands for the printer's own sizes, which have no id to set.
    if (!m_useDefaultPaperSize && m_paperSize >= 0 && m_paperSize <= QPageSize::LastPageSize
        && m_paperSize != QPageSize::Custom)
        printer->setPageSize(QPageSize(QPageSize::PageSizeId(m_paperSize)));
    printer->setPageOrientation(m_orientation == QPageLayout::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    if (m_margins.fullPage) {
        printer->setFullPage(true);
    } else if (!m_margins.usePrinterDefaults) {
        // The same margins for every purpose, so print and export put the
        // drawing where the screen shows it.
        const double dotsX = printer->logicalDpiX();
        const double dotsY = printer->logicalDpiY();
        const QMarginsF dots(m_margins.left.InDots(dotsX), m_margins.top.InDots(dotsY),
                             m_margins.right.InDots(dotsX), m_margins.bottom.InDots(dotsY));
        // Margins pass through printer dots to points: 300 dots at 600 dpi are 300 * 72 / 600 = 36
        // points, half an inch. Each axis uses its own resolution.
        printer->setPageMargins(QMarginsF(dots.left() * 72.0 / dotsX, dots.top() * 72.0 / dotsY,
                                          dots.right() * 72.0 / dotsX, dots.bottom() * 72.0 / dotsY),
                                QPageLayout::Point);
    }
    return printer;
}

void CCmnSceneWidget::UpdateScene()
{
    // The view lets go first, and the controls are disabled in case no new scene comes about.
    if (HasScene(eCmnSceneContextScreen)) {
        m_view->setScene(nullptr);
        ReleaseScene(eCmnSceneContextScreen);
        UpdateControls();
    }

    {
        const std::unique_ptr<CCmnPrinter> printer(CreatePrinter(eCmnSceneContextScreen));
        const int resolution = printer->resolution();
        const QPageLayout layout = printer->pageLayout();
        const QRect page = layout.paintRectPixels(resolution);
        m_pageRect = QRectF(0, 0, page.width(), page.height());
        // Scene units are printer dots, so the view's scale times this ratio is the zoom. At 600
        // dpi on a 96 dpi screen it is 6.25, and a view scale of 0.16 shows the page at 100%.
        m_resolutionRatio = double(printer->logicalDpiY()) / double(logicalDpiY());
        // On a full page the page is the paper.
        const QMargins margins =
            layout.mode() == QPageLayout::FullPageMode ? QMargins() : layout.marginsPixels(resolution);
        // The page area starts at 0,0, so the margins reach into negative coordinates. A page of
        // 4760 by 6816 dots with margins of 100 lies on a paper that starts at -100,-100 and
        // measures 4960 by 7016.
        m_paperRect = QRectF(-margins.left(), -margins.top(), page.width() + margins.left() + margins.right(),
                             page.height() + margins.top() + margins.bottom());
    }

    AllocateScene(eCmnSceneContextScreen);
    CCmnGraphicsScene *scene = slot(eCmnSceneContextScreen).data();
    // Counted after the white sheet and whatever the allocation brought, so that the comparison
    // below sees just what the populate signal adds. If nothing is added, the scene is dropped and
    // the controls stay disabled.
    const int before = scene->items().size();
    emit SignalPopulateScene(scene, eCmnSceneContextScreen);
    if (scene->items().size() <= before) {
        ReleaseScene(eCmnSceneContextScreen);
        return;
    }
    m_view->setScene(scene);
    m_view->setSceneRect(m_paperRect);
    if (m_fitting)
        Fit(false);
    UpdateZoomText();
    m_view->updateGeometry();
    UpdateControls();
}

void CCmnSceneWidget::FillPaperSizes()
{
    CCmnSlotBlocker blocker(this);
    QPrinterInfo info;
    QPageSize defaultSize;
    {
        // This printer has none of the stored page settings, so the size read from it is its own
        // default.
        const std::unique_ptr<CCmnPrinter> printer(CreateSelectedPrinter(&info));
        defaultSize = printer->pageLayout().pageSize();
    }
    const QList<CmnPaperSizeItem> items = CmnPaperSizeItems(m_itemPrefix, defaultSize, info.supportedPageSizes());
    CmnClearComboBox(m_paperCombo);
    for (const CmnPaperSizeItem &item : items)
        m_paperCombo->addItem(item.text, item.data);

    // The stored size is kept only if the selected printer lists it. For the default printer, or a
    // size not found, row 0 is chosen and m_useDefaultPaperSize set, so CreatePrinter() does not
    // ask for a paper the list lacks.
    const int stored = m_paperCombo->findData(m_paperSize);
    if (m_printerName.isEmpty() || m_useDefaultPaperSize || stored <= 0) {
        m_paperCombo->setCurrentIndex(0);
        m_useDefaultPaperSize = true;
    } else {
        m_paperCombo->setCurrentIndex(stored);
    }
}

void CCmnSceneWidget::Fit(bool forced)
{
    if (!HasScene(eCmnSceneContextScreen) || (!forced && !m_fitting))
        return;
    const QRectF target = m_paperRect;
    if (target.isEmpty())
        return;
    CmnFitViewToTarget(m_view, target, m_zoomMode, forced && m_fitting);
    // Read back from the view, so the displayed zoom matches the scale the fit produced: 0.08 *
    // 6.25 gives 50%.
    m_zoomFactor = m_view->transform().m11() * m_resolutionRatio;
    UpdateZoomText();
}

// Sets an absolute zoom: the old transform is cleared before scaling, so the result does not build
// on earlier zooming. A factor of 1.5 at a ratio of 6.25 scales the view by 0.24. The buttons and
// the zoom text are the caller's task.
void CCmnSceneWidget::SetZoomFactor(double factor)
{
    m_fitting = false;
    m_zoomMode = 0;
    m_zoomFactor = factor;
    m_view->resetTransform();
    m_view->scale(factor / m_resolutionRatio, factor / m_resolutionRatio);
}

void CCmnSceneWidget::UpdateZoomText()
{
    if (m_zoomCombo)
        m_zoomCombo->lineEdit()->setText(QString::asprintf("%.1f%%", m_zoomFactor * 100));
}

void CCmnSceneWidget::UpdateControls()
{
    const bool shown = HasScene(eCmnSceneContextScreen);
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_saveButton, m_saveImageButton, m_savePdfButton, m_printGroup, m_fitWidthButton, m_fitPageButton,
             m_zoomCombo, m_zoomInButton, m_zoomOutButton, m_landscapeButton, m_portraitButton, m_marginsButton})
        control->setEnabled(shown);
    m_printAction->setEnabled(shown);
    m_printPreviewAction->setEnabled(shown);
    m_printButton->setEnabled(shown);
    m_printPreviewButton->setEnabled(shown);
    // Row 0 is the default entry, so a second row means a printer was found.
    const bool printers = shown && m_printerCombo->count() > 1;
    m_printerCombo->setEnabled(printers);
    // The default printer is used with its default paper, so the combo needs a named printer and a
    // row besides Default.
    m_paperCombo->setEnabled(printers && !m_printerName.isEmpty() && m_paperCombo->count() >= 2);
}

// Asks for a file name, fills an export scene and writes it as a PDF or, for other extensions, as
// an image. The scene is filled once the name is settled, so the early returns leave nothing to
// release.
void CCmnSceneWidget::Export(const QList<CmnFileFilter> &filters)
{
    if (!HasScene(eCmnSceneContextScreen) || filters.isEmpty())
        return;
    if (!m_exportNotice.isEmpty()) {
        CmnMessageBoxOptions options;
        options.rememberedAnswerId = m_exportNoticeId;
        CmnShowMessage(QMessageBox::Information, this, QString(), m_exportNotice, options);
    }

    // The first filter's extension is the default for the proposed name and for a name typed
    // without one, so the order of the filters matters.
    const QString extension = filters.first().extension;
    const QString proposed = CmnGetAppDescriptor().ProductNameNoSpaces() + QLatin1Char('.') + extension;
    const QString filter = filterText(filters);
    QString name = CmnChooseSaveFileName(this, QStringLiteral("Export %1").arg(m_displayTitle), proposed, filter);
    if (name.isEmpty())
        return;
    // Done before the check, which is given the extension, and before the branch that picks the
    // format by it.
    if (CmnFileExtension(name).isEmpty())
        name += QLatin1Char('.') + extension;
    if (!CmnCheckFileNameExtension(CmnFileExtension(name), filter, this))
        return;

    populate(eCmnSceneContextExport);
    CCmnGraphicsScene *scene = slot(eCmnSceneContextExport).data();
    if (CmnFileExtension(name).toLower() == QLatin1String("pdf")) {
        bool written = false;
        {
            const std::unique_ptr<CCmnPrinter> printer(CreatePrinter(eCmnSceneContextExport));
            printer->setOutputFormat(QPrinter::PdfFormat);
            written = CmnPrintToFile(printer.get(), name, [&] { renderScene(printer.get(), scene, true); });
        }
        if (written)
            CmnOfferToOpenFile(this, name, 100);
        else
            CmnShowExportFailed(this, name);
    } else {
        CCmnSaveImageParamsDialog dialog(eCmnImageParamsQuality, this);
        // The longer side gets 1024 pixels and the dialog works out the other from the ratio: 1.5
        // gives 1024 by 683.
        const double ratio = m_pageRect.height() > 0 ? m_pageRect.width() / m_pageRect.height() : 1.0;
        dialog.m_aspectRatio = ratio;
        if (ratio > 1.0)
            dialog.m_width = 1024.0;
        else
            dialog.m_height = 1024.0;
        if (dialog.Exec() == QDialog::Accepted) {
            // The size is in the unit the user chose; pixels follow from the
            // resolution, which the image keeps.
            const int dotsPerInch = dialog.m_resolution;
            const double width = CmnConvertImageLength(CmnImageUnitPixel, dialog.m_width, dialog.m_unit, dotsPerInch);
            const double height =
                CmnConvertImageLength(CmnImageUnitPixel, dialog.m_height, dialog.m_unit, dotsPerInch);
            // Each side is rounded and held between 1 and 1,000,000 pixels. If no image can be
            // allocated for the size, image is null and the painting is skipped.
            QImage image(int(qBound(1.0, width + 0.5, 1.0e6)), int(qBound(1.0, height + 0.5, 1.0e6)),
                         QImage::Format_ARGB32_Premultiplied);
            if (!image.isNull()) {
                image.fill(QColor(255, 255, 255, 0));
                // An inch is 0.0254 metres: 300 dpi become 300 / 0.0254 = 11811 dots per metre.
                const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
                image.setDotsPerMeterX(dotsPerMeter);
                image.setDotsPerMeterY(dotsPerMeter);
                renderScene(&image, scene, false);
            }
            if (CmnSaveImageFile(image, name, dialog.m_quality))
                CmnOfferToOpenFile(this, name, 100);
            else
                CmnShowExportFailed(this, name);
        }
    }
    // Reached on every path once the scene was filled, a cancelled dialog or a failed write
    // included.
    ReleaseScene(eCmnSceneContextExport);
}

void CCmnSceneWidget::Slot_clicked_Save(bool)
{
    Export(CmnPdfFileFilters() + CmnImageFileFilters());
}

void CCmnSceneWidget::Slot_clicked_SavePDF(bool)
{
    Export(CmnPdfFileFilters());
}

void CCmnSceneWidget::Slot_clicked_SaveImg(bool)
{
    Export(CmnImageFileFilters());
}

void CCmnSceneWidget::Slot_clicked_Print(bool)
{
    if (!HasScene(eCmnSceneContextScreen))
        return;
    populate(eCmnSceneContextPrint);
    {
        const std::unique_ptr<CCmnPrinter> printer(CreatePrinter(eCmnSceneContextPrint));
        const QString title = QStringLiteral("Print %1").arg(m_displayTitle);
        // Drawing starts only when one of the two dialogs below was accepted. With both options
        // set, CCmnPrintDialog is the one shown.
        int result = QDialog::Rejected;
        if (m_options & eCmnSceneOptionPrintDialog) {
            CCmnPrintDialog dialog(printer.get(), this);
            dialog.setWindowTitle(title);
            result = dialog.exec();
        } else if (m_options & eCmnSceneOptionScenePrintDialog) {
            CCmnScenePrintDialog dialog(printer.get(), this);
            dialog.setWindowTitle(title);
            result = dialog.Exec();
        }
        if (result == QDialog::Accepted)
            renderScene(printer.get(), slot(eCmnSceneContextPrint).data(), true);
    }
    ReleaseScene(eCmnSceneContextPrint);
}

void CCmnSceneWidget::Slot_clicked_PrintPreview(bool)
{
    if (!HasScene(eCmnSceneContextScreen))
        return;
    const bool printScene = m_options & eCmnSceneOptionPrintScene;
    // The scenes are filled up front, as paintRequested may ask for either while the dialog runs;
    // they are released after Exec() returns.
    populate(eCmnSceneContextPrintPreview);
    if (printScene)
        populate(eCmnSceneContextPrint);
    if (!slot(eCmnSceneContextPrintPreview)->items().isEmpty()) {
        const std::unique_ptr<CCmnPrinter> printer(CreatePrinter(eCmnSceneContextPrintPreview));
        CCmnPrintPreviewDialogEx dialog(m_options & eCmnSceneOptionScenePrintDialog, printer.get(), this);
        dialog.setWindowTitle(QStringLiteral("Print Preview %1").arg(m_displayTitle));
        dialog.SetDocumentTitle(m_documentTitle);
        connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, this,
                &CCmnSceneWidget::Slot_paintRequested_printPreview);
        dialog.Exec();
    }
    ReleaseScene(eCmnSceneContextPrintPreview);
    if (printScene)
        ReleaseScene(eCmnSceneContextPrint);
}

void CCmnSceneWidget::Slot_triggered_Print()
{
    Slot_clicked_Print(true);
}

void CCmnSceneWidget::Slot_triggered_PrintPreview()
{
    Slot_clicked_PrintPreview(true);
}

// Draws the print scene when the option is set and the printer is not a CCmnPrinter in preview
// mode. In the other cases the preview scene is used.
void CCmnSceneWidget::Slot_paintRequested_printPreview(QPrinter *printer)
{
    const auto *recorder = dynamic_cast<CCmnPrinter *>(printer);
    ECmnSceneContextFlags context = eCmnSceneContextPrintPreview;
    if (!(recorder && recorder->IsPreviewMode()) && (m_options & eCmnSceneOptionPrintScene))
        context = eCmnSceneContextPrint;
    if (HasScene(context))
        renderScene(printer, slot(context).data(), true);
}

void CCmnSceneWidget::Slot_resized_GraphicsView()
{
    Fit(false);
}

void CCmnSceneWidget::Slot_clicked_FitWidth(bool checked)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    if (checked)
        m_fitPageButton->setChecked(false);
    // The mode and m_fitting are set before Fit(), which reads both. Mode 1 goes with fitting the
    // width, 2 with fitting the page, and 0 with a free zoom.
    m_zoomMode = 1;
    m_fitting = true;
    Fit(true);
    UpdateZoomText();
}

void CCmnSceneWidget::Slot_clicked_FitPage(bool checked)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    if (checked)
        m_fitWidthButton->setChecked(false);
    m_zoomMode = 2;
    m_fitting = true;
    Fit(true);
    UpdateZoomText();
}

// Multiplies the stored zoom and the view's scale by the same factor, which keeps the two in step
// without a reset. From 100% one step in gives 110%.
void CCmnSceneWidget::zoomBy(double factor)
{
    m_fitWidthButton->setChecked(false);
    m_fitPageButton->setChecked(false);
    m_fitting = false;
    m_zoomMode = 0;
    m_zoomFactor *= factor;
    m_view->scale(factor, factor);
    UpdateZoomText();
}

void CCmnSceneWidget::Slot_clicked_ZoomIn(bool)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    zoomBy(1.1);
}

void CCmnSceneWidget::Slot_clicked_ZoomOut(bool)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // The inverse of 1.1, so a step in and a step out cancel each other.
    zoomBy(0.9090909090909091);
}

void CCmnSceneWidget::Slot_editingFinished_ZoomFactor()
{
    if (SlotsBlocked() || !m_zoomCombo)
        return;
    CCmnSlotBlocker blocker(this);
    QString text = m_zoomCombo->lineEdit()->text();
    text.remove(QLatin1Char('%'));
    bool ok = false;
    // The user's locale is tried first, so 87,5 works where the comma is the decimal sign; the
    // plain form with a point is the fallback. Text that neither accepts leaves the zoom alone.
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = text.toDouble(&ok);
    if (!ok)
        return;
    // The value is in percent, so an entry of 2500 is cut to 1000 and gives a factor of 10.
    value = qBound(1.0, value, 1000.0);
    SetZoomFactor(value / 100.0);
    m_zoomCombo->setEditText(QStringLiteral("%1%").arg(QString::number(value, 'g', 6)));
    m_fitWidthButton->setChecked(false);
    m_fitPageButton->setChecked(false);
}

void CCmnSceneWidget::Slot_clicked_Landscape(bool checked)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    if (checked)
        m_orientation = QPageLayout::Landscape;
    // The page rectangle depends on the orientation, so the whole scene is rebuilt before
    // receivers are told.
    UpdateScene();
    emit SignalOrientationChanged();
}

void CCmnSceneWidget::Slot_clicked_Portrait(bool checked)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    if (checked)
        m_orientation = QPageLayout::Portrait;
    UpdateScene();
    emit SignalOrientationChanged();
}

void CCmnSceneWidget::Slot_clicked_Margins(bool)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    CCmnPrintMarginsDialog dialog(m_margins, this);
    if (dialog.Exec() != QDialog::Accepted)
        return;
    m_margins = dialog.m_margins;
    UpdateScene();
    emit SignalPrintParamsChanged();
}

void CCmnSceneWidget::Slot_currentIndexChanged_PaperSize(int index)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // Row 0 is Default and has no id. m_paperSize keeps its old value then, with
    // m_useDefaultPaperSize set to override it.
    if (index > 0) {
        m_paperSize = m_paperCombo->itemData(index).toInt();
        m_useDefaultPaperSize = false;
    } else {
        m_useDefaultPaperSize = true;
    }
    UpdateScene();
    emit SignalPrintParamsChanged();
}

void CCmnSceneWidget::Slot_currentIndexChanged_Printer(int index)
{
    if (SlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // Undoes the shift of fillPrinters(): row 1 is m_printers.at(0). Row 0 clears the name, which
    // stands for the default printer.
    if (index >= 1 && index <= m_printers.size())
        m_printerName = m_printers.at(index - 1).printerName();
    else
        m_printerName.clear();
    // Has to precede the rebuild, since it may switch to the default paper when the new printer
    // lacks the stored one.
    FillPaperSizes();
    UpdateScene();
    emit SignalPrintParamsChanged();
}
