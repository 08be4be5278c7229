/*
 * Draws the section labels of one kind of header view and turns the stock section size on end for
 * vertical text. Both overrides check that the widget is a CCmnHeaderView and leave the other
 * cases to QProxyStyle. Size and drawing belong together: a label turned by 90 degrees relies on a
 * section whose width and height were swapped.
 */
#include "ui/cmnproxystyle.h"

#include "ui/cmnwidgets.h"

#include <QPainter>
#include <QStyleOptionHeader>

void CCmnProxyStyleEx::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    const auto *header = qobject_cast<const CCmnHeaderView *>(widget);
    const auto *headerOption = qstyleoption_cast<const QStyleOptionHeader *>(option);
    if (element != CE_HeaderLabel || !header || !headerOption || !painter) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }

    painter->save();
    if (headerOption->state & State_On) {
        QFont bold = painter->font();
        bold.setBold(true);
        painter->setFont(bold);
    }
    painter->setPen(headerOption->palette.color(QPalette::ButtonText));
    const QRect section = headerOption->rect;
    const Qt::Alignment horizontal = header->RightAligned() ? Qt::AlignRight : Qt::AlignLeft;
    if (header->VerticalText()) {
        // With a section 40 wide and a text 16 high, turned starts at -12 - 16 = -28. Once
        // rotated, its top-aligned text covers 12 to 28 from the left edge, which is the middle of
        // the section.
        const int textHeight = painter->boundingRect(section, int(horizontal), headerOption->text).height();
        painter->translate(section.topLeft());
        painter->rotate(90);
        // Turned, the section is as long as it was high; the text is centred
        // across what was its width.
        const QRect turned(0, -((section.width() - textHeight) / 2) - textHeight, section.height(),
                           section.width());
        painter->drawText(turned, int(horizontal), headerOption->text);
    } else {
        painter->drawText(section, int(horizontal | Qt::AlignVCenter), headerOption->text);
    }
    painter->restore();
}

QSize CCmnProxyStyleEx::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                         const QWidget *widget) const
{
    const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto *header = qobject_cast<const CCmnHeaderView *>(widget);
    if (type == CT_HeaderSection && header && header->VerticalText())
        return base.transposed();
    return base;
}
