#pragma once
// The application style start-up installs: the stock style, except that the
// section labels of a CCmnHeaderView can stand on end and sit right-aligned.
#include <QProxyStyle>

class CCmnProxyStyleEx : public QProxyStyle
{
    Q_OBJECT
public:
    explicit CCmnProxyStyleEx(QStyle *style = nullptr) : QProxyStyle(style) {}

    // Header labels of a CCmnHeaderView: bold while their section is on,
    // turned by 90 degrees with vertical text, right-aligned when asked.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    // A header section of a CCmnHeaderView with vertical text is as high as
    // the stock section is wide, and as wide as it is high.
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
};
