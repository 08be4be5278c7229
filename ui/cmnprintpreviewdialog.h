#pragma once
// The framework's print preview window: a tool bar over the preview widget
// with fit, zoom, orientation, page navigation, view-mode, page set-up and
// print commands; each optional group of commands is switched on by a flag.
#include "ui/cmndialog.h"

#include <QDoubleValidator>
#include <QMainWindow>
#include <QPointer>
#include <QToolBar>

class CCmnComboBox;
class CCmnLabel;
class CCmnLineEdit;
class CCmnPrintPreviewWidgetEx;
class CCmnPrinter;
class QActionGroup;
class QPrinter;
class QTextDocument;

enum {
    eCmnPreviewNavigation = 1,       // page navigation, page number and page count
    eCmnPreviewOrientation = 2,      // portrait and landscape
    eCmnPreviewPageSetup = 4,        // page set-up
    eCmnPreviewViewModes = 8,        // single page, facing pages, overview
    eCmnPreviewScenePrintDialog = 16 // Print asks only for the copies
};

class CCmnToolBar : public QToolBar, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnToolBar(QWidget *parent = nullptr) : QToolBar(parent) {}
};

// Hosts the tool bar and the preview; the tool bar has no context menu.
class CCmnPrintPreviewMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CCmnPrintPreviewMainWindow(QWidget *parent = nullptr) : QMainWindow(parent) {}
    QMenu *createPopupMenu() override { return nullptr; }
};

// Zoom percentages from 1 to 1000, "%" allowed at the end. Numbers too long
// to become valid are refused while typing; a number out of range is
// brought into it when the user confirms it.
class CCmnPrintPreviewZoomFactorValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    CCmnPrintPreviewZoomFactorValidator(double bottom, double top, int decimals, QObject *parent = nullptr)
        : QDoubleValidator(bottom, top, decimals, parent)
    {
    }
    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
};

// The action's icon: ":/cmn/toolbuttons/" + name, in 24 and 32 pixels.
void CmnSetToolButtonIcon(QAction *action, const QString &iconName);
// The editable zoom box with its list of percentages.
CCmnComboBox *CmnCreateZoomComboBox(QWidget *parent);

class CCmnPrintPreviewDialogEx : public CCmnDialog
{
    Q_OBJECT
public:
    // Without a printer the dialog makes a screen-resolution one and owns it;
    // a caller's printer must outlive the dialog.
    CCmnPrintPreviewDialogEx(int flags, CCmnPrinter *printer = nullptr, QWidget *parent = nullptr,
                             Qt::WindowFlags windowFlags = CmnDefaultDialogFlags);
    ~CCmnPrintPreviewDialogEx() override;

    void SetDocumentTitle(const QString &title);
    // A text document to preview and print (not owned; none by default).
    void SetTextDocument(QTextDocument *document);

    void setVisible(bool visible) override;
    // Runs the window modally (or hands it to the dialog answerer).
    int Exec();

    int Flags() const { return m_flags; }
    QPrinter *Printer() const;
    CCmnPrintPreviewWidgetEx *Preview() const { return m_preview; }
    CCmnToolBar *ToolBar() const { return m_toolBar; }
    CCmnComboBox *ZoomComboBox() const { return m_zoomCombo; }
    CCmnLineEdit *PageNumberEdit() const { return m_pageNumEdit; }
    CCmnLabel *PageCountLabel() const { return m_pageCountLabel; }
    // True while a fit action governs the zoom.
    bool IsFitting() const;

    QAction *m_pAction_NextPage = nullptr;
    QAction *m_pAction_PreviousPage = nullptr;
    QAction *m_pAction_FirstPage = nullptr;
    QAction *m_pAction_LastPage = nullptr;
    QAction *m_pAction_FitWidth = nullptr;
    QAction *m_pAction_FitPage = nullptr;
    QAction *m_pAction_ZoomIn = nullptr;
    QAction *m_pAction_ZoomOut = nullptr;
    QAction *m_pAction_Portrait = nullptr;
    QAction *m_pAction_Landscape = nullptr;
    QAction *m_pAction_ModeSingle = nullptr;
    QAction *m_pAction_ModeFacing = nullptr;
    QAction *m_pAction_ModeOverview = nullptr;
    QAction *m_pAction_Print = nullptr;
    QAction *m_pAction_PageSetup = nullptr;

signals:
    void paintRequested(QPrinter *printer);

public slots:
    void Slot_triggered_FitGroup(QAction *action);
    void Slot_clicked_ZoomIn();
    void Slot_clicked_ZoomOut();
    void Slot_triggered_NavGroup(QAction *action);
    void Slot_triggered_ModeGroup(QAction *action);
    void Slot_editingFinished_PageNum();
    void Slot_triggered_PrinterPrint();
    void Slot_triggered_PrinterPageSetup();
    void Slot_previewChanged_PreviewWidget();
    void Slot_editingFinished_ZoomFactor();
    void Slot_triggered_OrientationPortrait(bool checked);
    void Slot_triggered_OrientationLandscape(bool checked);
    void Slot_paintRequested_printPreviewTextDocument(QPrinter *printer);

private:
    QAction *makeAction(QActionGroup *group, const QString &text, const QString &icon,
                       const QString &objectName = QString(), bool checkable = false);
    void createActions();
    void buildToolBar();
    void SetFitting(bool on);
    void updateNavigation();
    void updatePageCount();
    void updateZoomText();
    void printToPdf();

    int m_flags;
    CCmnPrintPreviewWidgetEx *m_preview = nullptr;
    CCmnPrinter *m_printer;
    bool m_ownsPrinter = false;
    bool m_initialized = false;
    CCmnLineEdit *m_pageNumEdit = nullptr;
    CCmnLabel *m_pageCountLabel = nullptr;
    CCmnComboBox *m_zoomCombo = nullptr;
    CCmnToolBar *m_toolBar = nullptr;
    QActionGroup *m_navGroup;
    QActionGroup *m_fitGroup;
    QActionGroup *m_zoomGroup;
    QActionGroup *m_orientationGroup;
    QActionGroup *m_modeGroup;
    QActionGroup *m_printerGroup;
    QPointer<QTextDocument> m_textDocument;
};
