/*
 * Passes the parent on to QWebView and does nothing more.
 */
#include "ui/cmnwebview.h"

CCmnWebView::CCmnWebView(QWidget *parent) : QWebView(parent) {}
