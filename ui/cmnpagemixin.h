#pragma once
// The part that every dialog, tab and panel shares: its help page and the
// What's This texts of its widgets.
#include <QString>

class QWidget;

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

    // Such as "CReportDialog.html"; empty when the object has no help page.
    QString m_helpPageName;
    bool m_hasWhatsThis = false;
};
