#pragma once
// The framework's host for printable drawings. The owner draws into graphics
// scenes on request, one for each purpose (screen, print, preview, export),
// and the widget shows the drawing on a sheet of paper with printer, paper,
// orientation and margin choices, zoom and fit, and prints it, previews it
// and exports it to PDF or to an image file. The page geometry always comes
// from a printer set up with the widget's current choices.
#include "foundation/cmnfilehelpers.h"
#include "ui/cmnprintmargins.h"
#include "ui/cmnwidgets.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QSharedPointer>

class CCmnComboBox;
class CCmnGraphicsScene;
class CCmnGraphicsView;
class CCmnPrintPreviewGraphicsView;
class CCmnPrinter;
class QPrinter;
class QToolButton;

enum ECmnSceneContextFlags {
    eCmnSceneContextPrint = 1,
    eCmnSceneContextPrintPreview = 2,
    eCmnSceneContextExport = 4,
    eCmnSceneContextScreen = 8
};

enum {
    eCmnSceneOptionPrintDialog = 8,       // print through the platform print dialog
    eCmnSceneOptionScenePrintDialog = 16, // print through the copies-only dialog
    eCmnSceneOptionPrintScene = 128       // the preview prints from a print scene of its own
};

// One entry of the paper-size list: its text and the page size id it
// stands for (none for the "Default" entry).
struct CmnPaperSizeItem
{
    QString text;
    QVariant data;
};

// The paper-size list for a printer: "Default" (naming the printer's own
// size) first, then each supported size; a run of custom sizes is listed
// once.
QList<CmnPaperSizeItem> CmnPaperSizeItems(const QString &prefix, const QPageSize &defaultSize,
                                          const QList<QPageSize> &supported);

class CCmnSceneWidget : public CCmnWidget
{
    Q_OBJECT
public:
    explicit CCmnSceneWidget(int options = eCmnSceneOptionPrintDialog, QWidget *parent = nullptr);
    ~CCmnSceneWidget() override;

    // For the owner's answer to SignalAllocateScene: a scene of its own for
    // that context. A context with none of the four bits stores nothing.
    void SetScene(ECmnSceneContextFlags context, const QSharedPointer<CCmnGraphicsScene> &scene);
    bool HasScene(ECmnSceneContextFlags context) const;
    QSharedPointer<CCmnGraphicsScene> Scene(ECmnSceneContextFlags context) const;
    // Gives the context a fresh scene the size of the page with white paper
    // on it, ready for the owner to draw on.
    void AllocateScene(ECmnSceneContextFlags context);
    void ReleaseScene(ECmnSceneContextFlags context);
    // Draws the screen scene again after a change of printer, paper,
    // orientation or margins.
    void UpdateScene();
    // A printer set up with the widget's choices; the caller deletes it.
    CCmnPrinter *CreatePrinter(ECmnSceneContextFlags context) const;
    CCmnPrinter *CreateSelectedPrinter(QPrinterInfo *info = nullptr) const;
    // The position of the chosen printer in the printer list, -1 for the
    // default printer.
    int SelectedPrinterIndex() const;
    void FillPaperSizes();
    void Fit(bool forced);
    void SetZoomFactor(double factor);
    void UpdateZoomText();
    void UpdateControls();
    void Export(const QList<CmnFileFilter> &filters);

    int m_options;
    QString m_itemPrefix;
    QString m_documentTitle;
    QString m_displayTitle;
    QString m_printerName;
    bool m_useDefaultPaperSize = true;
    int m_paperSize = QPageSize::A4;
    CmnPrintMargins m_margins;
    int m_orientation = QPageLayout::Portrait;
    QString m_exportNotice;
    int m_exportNoticeId = 0;

    // 0 custom, 1 fit to width, 2 fit page.
    int ZoomMode() const { return m_zoomMode; }
    bool Fitting() const { return m_fitting; }
    double ZoomFactor() const { return m_zoomFactor; }
    const QRectF &PageRect() const { return m_pageRect; }
    const QRectF &PaperRect() const { return m_paperRect; }
    const QList<QPrinterInfo> &Printers() const { return m_printers; }

    CCmnGraphicsView *View() const;
    CCmnPushButton *SaveButton() const { return m_saveButton; }
    CCmnPushButton *SaveImageButton() const { return m_saveImageButton; }
    CCmnPushButton *SavePdfButton() const { return m_savePdfButton; }
    CCmnPushButton *PrintButton() const { return m_printButton; }
    CCmnPushButton *PrintPreviewButton() const { return m_printPreviewButton; }
    QWidget *PrintCommandGroup() const { return m_printGroup; }
    QAction *PrintAction() const { return m_printAction; }
    QAction *PrintPreviewAction() const { return m_printPreviewAction; }
    QToolButton *FitWidthButton() const { return m_fitWidthButton; }
    QToolButton *FitPageButton() const { return m_fitPageButton; }
    CCmnComboBox *ZoomComboBox() const { return m_zoomCombo; }
    QToolButton *ZoomInButton() const { return m_zoomInButton; }
    QToolButton *ZoomOutButton() const { return m_zoomOutButton; }
    CCmnComboBox *PrinterComboBox() const { return m_printerCombo; }
    CCmnComboBox *PaperSizeComboBox() const { return m_paperCombo; }
    QToolButton *LandscapeButton() const { return m_landscapeButton; }
    QToolButton *PortraitButton() const { return m_portraitButton; }
    QToolButton *MarginsButton() const { return m_marginsButton; }

signals:
    void SignalAllocateScene(CCmnSceneWidget *widget, ECmnSceneContextFlags context);
    void SignalPopulateScene(CCmnGraphicsScene *scene, ECmnSceneContextFlags context);
    void SignalOrientationChanged();
    void SignalPrintParamsChanged();

public slots:
    void Slot_clicked_Save(bool checked = false);
    void Slot_clicked_SavePDF(bool checked = false);
    void Slot_clicked_SaveImg(bool checked = false);
    void Slot_clicked_Print(bool checked = false);
    void Slot_clicked_PrintPreview(bool checked = false);
    void Slot_triggered_Print();
    void Slot_triggered_PrintPreview();
    void Slot_paintRequested_printPreview(QPrinter *printer);
    void Slot_resized_GraphicsView();
    void Slot_clicked_FitWidth(bool checked);
    void Slot_clicked_FitPage(bool checked);
    void Slot_clicked_ZoomIn(bool checked = false);
    void Slot_clicked_ZoomOut(bool checked = false);
    void Slot_editingFinished_ZoomFactor();
    void Slot_clicked_Landscape(bool checked);
    void Slot_clicked_Portrait(bool checked);
    void Slot_currentIndexChanged_Printer(int index);
    void Slot_currentIndexChanged_PaperSize(int index);
    void Slot_clicked_Margins(bool checked = false);

private:
    QSharedPointer<CCmnGraphicsScene> &slot(ECmnSceneContextFlags context);
    const QSharedPointer<CCmnGraphicsScene> &slot(ECmnSceneContextFlags context) const;
    void populate(ECmnSceneContextFlags context);
    void fillPrinters();
    void zoomBy(double factor);

    QSharedPointer<CCmnGraphicsScene> m_scenes[4];
    QList<QPrinterInfo> m_printers;
    QRectF m_pageRect;
    QRectF m_paperRect;
    double m_resolutionRatio = 1.0;
    int m_zoomMode = 2;
    bool m_fitting = true;
    double m_zoomFactor = 1.0;

    CCmnPrintPreviewGraphicsView *m_view;
    CCmnPushButton *m_saveButton;
    CCmnPushButton *m_saveImageButton;
    CCmnPushButton *m_savePdfButton;
    CCmnPushButton *m_printButton;
    CCmnPushButton *m_printPreviewButton;
    QWidget *m_printGroup;
    QAction *m_printAction;
    QAction *m_printPreviewAction;
    QToolButton *m_fitWidthButton;
    QToolButton *m_fitPageButton;
    CCmnComboBox *m_zoomCombo;
    QToolButton *m_zoomInButton;
    QToolButton *m_zoomOutButton;
    CCmnComboBox *m_printerCombo;
    CCmnComboBox *m_paperCombo;
    QToolButton *m_landscapeButton;
    QToolButton *m_portraitButton;
    QToolButton *m_marginsButton;
};
