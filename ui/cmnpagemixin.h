#pragma once
// The contract every dialog, tab and panel shares: a help page named after its
// class, What's This texts keyed by that page, a loaded flag set by the first
// load pass, and a widget that gets the focus once.
#include <QPointer>
#include <QString>
#include <QWidget>

class CCmnTransferContext;

class CCmnTabOrDialogOrPanelOrPageMixin
{
public:
    virtual ~CCmnTabOrDialogOrPanelOrPageMixin() = default;

    // True once a What's This text was attached to one of the object's widgets;
    // a dialog then offers the context-help button.
    virtual bool HasWhatsThis() const { return m_hasWhatsThis; }

    // Attaches the text of help page + ":" + key to the widget, when there is one.
    void SetWhatsThis(QWidget *widget, const QString &key);
    // Wraps the text into the What's This page and sets it on the widget.
    void ApplyWhatsThis(QWidget *widget, const QString &text);

    // The step every Transfer ends with: a load pass marks the object loaded.
    // Always succeeds.
    bool Transfer(const CCmnTransferContext &context);
    // A load pass while nothing was loaded yet: the time to attach What's
    // This texts.
    bool IsFirstLoad(const CCmnTransferContext &context) const;
    // The first call gives the focus widget (when there is one) the focus;
    // later calls do nothing.
    void SetInitialFocus();
    // Opens the help page, when the object has one.
    void ShowHelp(QWidget *widget);

    bool IsLoaded() const { return m_loaded; }

    // Such as "CReportDialog.html"; empty when the object has no help page.
    QString m_helpPageName;
    bool m_hasWhatsThis = false;
    // Gets the focus the first time the object is shown.
    QPointer<QWidget> m_focusWidget;

private:
    bool m_focusGiven = false;
    bool m_loaded = false;
};
