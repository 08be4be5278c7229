#pragma once
// The framework's web view: the base of every view that shows generated
// pages. It adds nothing to QWebView yet; derived views add their own
// handling of drops, selections and menus.
#include <QWebView>

class CCmnWebView : public QWebView
{
    Q_OBJECT
public:
    explicit CCmnWebView(QWidget *parent = nullptr);
};
