#pragma once
// Tab pages and the dialogs that hold them. A tab dialog builds every page,
// loads them all, shows the initial page and runs; OK reads the pages back in
// order and stops at the first that fails, with that page in front.
// CCmnOptionsDialog is the preferences dialog's base, with "Reset All".
#include "ui/cmndialog.h"
#include "ui/cmnpagemixin.h"
#include "ui/cmnpanel.h"
#include "ui/cmnwidgets.h"

#include <QList>
#include <QPair>
#include <QSharedPointer>

class CCmnTransferContext;
class QBoxLayout;

class CCmnTab : public CCmnWidget, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT
public:
    // The page's box layout is vertical for orientation 2 (Qt::Vertical),
    // else horizontal.
    explicit CCmnTab(QWidget *parent = nullptr, int orientation = Qt::Horizontal);
    ~CCmnTab() override;

    // Builds the page's widgets; ends with FinishLayout.
    virtual void CreateControls() = 0;
    virtual bool Transfer(CCmnTransferContext &context);
    virtual bool HasHelp() const;
    virtual void ShowHelp(QWidget *widget);
    virtual void SetInitialFocus();
    // The page became the current page.
    virtual void Activated();

    // Installs the page's layout and gives its controls their mnemonics.
    void FinishLayout();
    QBoxLayout *PageLayout() const { return m_layout; }

    bool m_assignMnemonics = true;

protected:
    bool event(QEvent *event) override;

    QBoxLayout *m_layout;
};

// A tab page that shows one panel.
class CCmnPanelTab : public CCmnTab
{
    Q_OBJECT
public:
    explicit CCmnPanelTab(QWidget *parent = nullptr, int orientation = Qt::Horizontal);

    // Takes the panel; the previous one is released.
    void SetPanel(CCmnPanel *panel);
    CCmnPanel *Panel() const { return m_panel.data(); }

    bool Transfer(CCmnTransferContext &context) override;
    bool HasHelp() const override;
    void ShowHelp(QWidget *widget) override;
    void SetInitialFocus() override;
    bool HasWhatsThis() const override;

private:
    QSharedPointer<CCmnPanel> m_panel;
};

class CCmnTabDialog : public CCmnDialog
{
    Q_OBJECT
public:
    explicit CCmnTabDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = CmnDefaultDialogFlags);

    // The page joins the dialog (and is owned by it from now on).
    void AddTab(CCmnTab *page, const QString &title);
    virtual int Exec();

    // Brings a page to the front (a failing check uses it).
    void SetCurrentPage(QWidget *page);
    CCmnTab *CurrentPage() const;
    CCmnTabWidget *TabWidget() const { return m_tabWidget; }
    // None until Exec has built the dialog.
    CCmnDialogButtonBox *ButtonBox() const { return m_buttonBox; }
    const QList<QPair<CCmnTab *, QString>> &Pages() const { return m_pages; }

    virtual void ActivateTab(CCmnTab *page);
    virtual void AddControls(QBoxLayout *layout);
    virtual void AddControlsAfterButtons(QBoxLayout *layout);

    QDialogButtonBox::StandardButtons m_standardButtons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    // The page shown first: by pointer, else by index, else by title.
    CCmnTab *m_initialPage = nullptr;
    int m_initialIndex = -1;
    QString m_initialTitle;

public slots:
    // Reads every page back; closes only when all succeed.
    void accept() override;
    void Slot_HelpRequested();
    void Slot_currentChanged_TabWidget(int index);

protected:
    // Each page in order with a context naming it; stops at the first failure.
    bool TransferPages(int direction);
    void UpdateHelpButton();

    CCmnTabWidget *m_tabWidget;
    CCmnDialogButtonBox *m_buttonBox = nullptr;
    QList<QPair<CCmnTab *, QString>> m_pages;
};

// The preferences dialog's base: a "Reset All" button that, once confirmed,
// resets every setting and closes the dialog as accepted without reading the
// pages back.
class CCmnOptionsDialog : public CCmnTabDialog
{
    Q_OBJECT
public:
    explicit CCmnOptionsDialog(QWidget *parent = nullptr);

    void AddControlsAfterButtons(QBoxLayout *layout) override;
    virtual void ResetToDefaults() = 0;

    bool m_resetDone = false;
    bool m_showReset = true;
    QString m_resetButtonText = QStringLiteral("Reset All");
    QString m_resetConfirmText = QStringLiteral(
        "<p>This will reset all preferences to their default settings.</p><p>Are you sure about that?</p>");

public slots:
    void Slot_clicked_ResetButton();
};
