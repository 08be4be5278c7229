/*
 * Supplies two shared colour lists and the cell, popup and button that present them. Each list
 * function fills one static list on first use and returns the same pointer from then on, so
 * whatever is added to a list shows up for everyone holding it. The button creates its popup as a
 * child, and the popup's selected signal carries a picked colour to SetColor, which passes it to
 * the template base. An invalid QColor stands for the default entry, for which the list's
 * defaultValue is shown or used as the starting colour.
 */
#include "ui/cmncolorpopup.h"

#include "ui/cmncolorchooser.h"

#include <QPainter>

namespace {

const struct
{
    const char *name;
    const char *value;
} namedColors[] = {
    {"Aqua", "#00FFFF"},  {"Black", "#000000"},  {"Blue", "#0000FF"},   {"Fuchsia", "#FF00FF"},
    {"Gray", "#808080"},  {"Green", "#008000"},  {"Lime", "#00FF00"},   {"Maroon", "#800000"},
    {"Navy", "#000080"},  {"Olive", "#808000"},  {"Orange", "#FFA500"}, {"Purple", "#800080"},
    {"Red", "#FF0000"},   {"Silver", "#C0C0C0"}, {"Teal", "#008080"},   {"White", "#FFFFFF"},
    {"Yellow", "#FFFF00"},
};

const char *const pastelColors[] = {
    "#FEECEC", "#FEEEFB", "#FEECF5", "#FEEEFD", "#FCF2FF", "#F9ECFF", "#F0ECFF", "#FEECFF", "#F3D2F4", "#F8EEFF",
    "#F4EEFD", "#EEEDFC", "#E9F1FB", "#DAF0F7", "#EDEEFF", "#EBF4FF", "#F8FDFF", "#E5FCFF", "#F1FFFE", "#CEFEF0",
    "#E9FFEF", "#E2FBE9", "#F2F8F4", "#F0FEED", "#E6FFDF", "#F1FFEA", "#FEFFE3", "#FBFCE9", "#FAFBE8", "#FEFBDF",
    "#FEFAEA", "#FEF9EA", "#FEF7E6", "#FEF4EA", "#FEF1E6", "#F4F5E2", "#F8F5EC", "#F8F3EC", "#F8EFEC", "#F4E8E2",
    "#F9F2EF", "#F7F1F1", "#FEEAEA", "#F9E7EC", "#FEE3FF", "#F7E9FC", "#EDEEFF", "#EEF9FC", "#F1F9F8", "#FEF2F2",
    "#FEFEFB", "#FEF9FC", "#FEF9FE", "#FEFDFF", "#FCF9FF", "#FAF9FF", "#FEF9FF", "#FCF9FD", "#FDFDFF", "#FDFDFF",
    "#F6F5FE", "#F7FBFE", "#E9F7FB", "#F8F9FF", "#F8FCFF", "#FCFEFF", "#F8FEFF", "#FCFFFF", "#F6FFFD", "#F8FFFB",
    "#F9FEFB", "#FAFDFB", "#FCFFFD", "#F4FFF2", "#F9FFF7", "#FEFFFD", "#FCFDF0", "#FDFEFA", "#FEFEF7", "#FEFDF7",
    "#FEFDF9", "#FEFDF9", "#FEFEFD", "#FEF9F4", "#FCFDF9", "#FCFCF9", "#FBF9F5", "#FCFAF9", "#FCFAF9", "#FBF7F5",
    "#FCFBFB", "#FEFDFD", "#FDFAFB", "#FEFDFF", "#FEFFFF", "#FCFDFF", "#F9FDFE", "#F6FBFA",
};

void appendNamedColors(TCmnPopupItems<QColor> &items)
{
    for (const auto &entry : namedColors)
        items.namedItems.append({QColor(QLatin1String(entry.value)), QLatin1String(entry.name)});
}

// Pens of the cell drawing: one pixel whatever the painter's scale.
QPen cellPen(Qt::GlobalColor color)
{
    return QPen(QBrush(color, Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

TCmnPopupItems<QColor> *CmnNamedColors()
{
    static TCmnPopupItems<QColor> items;
    // An empty list means it was not filled yet; later calls must not append the colours again or
    // reset the default.
    if (items.namedItems.isEmpty()) {
        appendNamedColors(items);
        items.defaultValue = QColor(Qt::black);
    }
    return &items;
}

TCmnPopupItems<QColor> *CmnPastelColors()
{
    static TCmnPopupItems<QColor> items;
    if (items.namedItems.isEmpty()) {
        // A tint has no name of its own, so its value text serves as both colour and name.
        for (const char *tint : pastelColors)
            items.namedItems.append({QColor(QLatin1String(tint)), QLatin1String(tint)});
        appendNamedColors(items);
        items.defaultValue = QColor(Qt::black);
    }
    return &items;
}

CCmnColorPopupItemSelector::CCmnColorPopupItemSelector(TCmnPopupItems<QColor> *items, QWidget *parent)
    : TCmnItemPopupItemSelector<QColor>(items, parent)
{
}

void CCmnColorPopupItemSelector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offsets centre the one-pixel lines on whole pixels. In a cell 20 wide the
    // focus frame runs from 0.5 to 19.5, the selection frame from 1.5 to 18.5 and the black frame
    // from 3.5 to 16.5, which leaves pixels 4 to 15 for the fill.
    if (m_selected) {
        painter.setPen(cellPen(Qt::gray));
        painter.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    }
    painter.setPen(cellPen(Qt::black));
    painter.drawRect(QRectF(3.5, 3.5, w - 7, h - 7));
    // The default cell shows the colour the set falls back on.
    painter.fillRect(QRect(4, 4, w - 8, h - 8), m_value.isValid() ? m_value : m_items->defaultValue);
    // Drawn with the black pen still set from the colour's own frame, so the order of the steps
    // matters.
    if (hasFocus())
        painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

CCmnColorPopup::CCmnColorPopup(TCmnPopupItems<QColor> *items, const QString &defaultText, QWidget *parent)
    : TCmnItemPopup<QColor>(items, defaultText, parent)
{
}

TCmnItemPopupItemSelector<QColor> *CCmnColorPopup::CreateItemSelector(TCmnPopupItems<QColor> *items)
{
    auto *cell = new CCmnColorPopupItemSelector(items, this);
    connect(cell, &CCmnItemPopupItemSelectorBase::selected, this, &CCmnColorPopup::Slot_ItemSelected);
    return cell;
}

void CCmnColorPopup::Slot_CustomSelected()
{
    const QColor initial = m_value.isValid() ? m_value : m_items->defaultValue;
    // The dialog gets the popup's parent as its owner, since the popup itself is hidden by then.
    QWidget *owner = parentWidget();
    // The popup holds the mouse while it is open: it closes before the
    // colour dialog opens, or the dialog's first click would only close it.
    hide();
    const QColor chosen = CmnChooseColor(initial, owner);
    // Cancelling leaves m_value as it was and emits nothing, though the popup has already closed.
    if (!chosen.isValid())
        return;
    // QColor compares its colour model as well as its components, so a colour chosen as HSV would
    // not equal the same colour in RGB. Going through rgba() gives 8-bit RGB with the alpha kept,
    // which can be matched against the lists' entries.
    m_value = QColor::fromRgba(chosen.rgba());
    EmitSelected();
}

CCmnColorButton::CCmnColorButton(TCmnPopupItems<QColor> *items, int flags, const QString &text, QWidget *parent)
    : TCmnItemButton<QColor>(items, flags,
                             text.isEmpty() && (flags & CmnItemButtonDefaultEntry) ? QStringLiteral("Default") : text,
                             parent)
{
    m_popup = new CCmnColorPopup(items, m_defaultText, this);
    // The selected signal is declared in CCmnColorPopup itself, so connecting to it needs the
    // derived type.
    auto *popup = static_cast<CCmnColorPopup *>(m_popup);
    connect(popup, &CCmnColorPopup::selected, this, &CCmnColorButton::SetColor);
    connect(popup, &CCmnItemPopupBase::hid, this, &CCmnItemButtonBase::PopupClosed);
    connect(this, &QAbstractButton::toggled, this, &CCmnItemButtonBase::ButtonPressed);
}

void CCmnColorButton::SetColor(const QColor &color)
{
    SetValue(color);
}

QIcon CCmnColorButton::MakeIcon(const QColor &color) const
{
    // With a small icon size of 16 the side is 20, and the rectangle from 2 with width 15 draws
    // its outline on pixels 2 and 17. That leaves a margin of two pixels in the button's colour on
    // every side.
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
    QPixmap pixmap(side, side);
    pixmap.fill(palette().color(QPalette::Button));
    QPainter painter(&pixmap);
    QPen pen(Qt::gray);
    pen.setCosmetic(true);
    painter.setPen(pen);
    if (color.isValid())
        painter.setBrush(QBrush(color, Qt::SolidPattern));
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawRect(2, 2, side - 5, side - 5);
    painter.end();
    return QIcon(pixmap);
}
