#pragma once
// Panels fill a box layout that belongs to a host: a CCmnPanelDialog, a page
// of a tab dialog (CCmnPanelTab) or one element page of a settings stack.
// They are no widgets themselves.
#include "ui/cmndialog.h"
#include "ui/cmnpagemixin.h"
#include "ui/cmnwidgets.h"

#include <QObject>
#include <QSharedPointer>

class CCmnTransferContext;
class QBoxLayout;

class CCmnPanel : public QObject, public CCmnTabOrDialogOrPanelOrPageMixin, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    // The layout is the host's; the panel fills it and does not own it.
    explicit CCmnPanel(QBoxLayout *layout, QObject *parent = nullptr);

    virtual bool Transfer(CCmnTransferContext &context);
    virtual bool HasHelp() const;
    virtual void ShowHelp(QWidget *widget);
    virtual void SetInitialFocus();

    QBoxLayout *Layout() const { return m_layout; }

protected:
    QBoxLayout *m_layout;
};

// A dialog that shows one panel.
class CCmnPanelDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CCmnPanelDialog(QWidget *parent = nullptr);

    // Takes the panel (the previous one is released). A panel with help gives
    // the dialog a Help button; one with What's This texts the title bar's
    // context-help button.
    void SetPanel(CCmnPanel *panel);
    CCmnPanel *Panel() const { return m_panel.data(); }

    bool Transfer(CCmnTransferContext &context) override;
    bool HasHelp() const override;
    void ShowHelp(QWidget *widget) override;
    void SetInitialFocus() override;
    // The dialog's own texts or the panel's.
    bool HasWhatsThis() const override;

private:
    QSharedPointer<CCmnPanel> m_panel;
};
