/*
 * Offers small pictures to choose from in a popup grid and keeps the choice as a file name, not as
 * pixels. CmnBuiltInPixmaps composes a ready-made item set from tables of colours, shapes and
 * arrows. The button creates its popup, and the popup creates its cells through
 * CreateItemSelector. A cell's selected signal goes to the popup, and the popup's own selected
 * signal sets the button's value. Cells and button icons both load the picture from its name when
 * they draw, and a name that yields no picture leaves just the background and any frame.
 */
#include "ui/cmnpixmappopup.h"

#include <QPainter>

namespace {

const QString kPixmapFolder = QStringLiteral(":/cmn/pixmaps/");

// Colour words of the files and of the names, in list order. The grey
// squares and bullets say "Grey", every other grey picture "Gray".
const struct
{
    const char *file;
    const char *name;
    const char *altName;
} kColours[] = {
    {"blue", "Blue", "Blue"},       {"green", "Green", "Green"}, {"grey", "Grey", "Gray"},
    {"orange", "Orange", "Orange"}, {"purple", "Purple", "Purple"}, {"red", "Red", "Red"},
};

// Each shape is combined with each colour: "blue" and "block-16x16" give the file
// "blue-block-16x16.png" with the name "Blue Square". The size is simply part of the file name; no
// code reads it.
const struct
{
    const char *file;
    const char *name;
    bool greyWord; // "Grey" rather than "Gray"
} kShapes[] = {
    {"block-16x16", "Square", true}, {"bullet-9x9", "Bullet", true}, {"label-14x14", "Label", false},
    {"marker-13x13", "Marker", false}, {"plus-16x16", "Plus", false}, {"minus-16x6", "Minus", false},
    {"star-14x14", "Star", false}, {"paw-15x14", "Paw", false}, {"target-14x14", "Target", false},
};

// Both lists share this type but are used differently: arrows still need a colour in front, while
// the entries of kSingles are whole file names, whatever colour word they contain.
const struct
{
    const char *file;
    const char *name;
} kArrows[] = {
    {"uparrow-11x6", "Arrow Up"},
    {"downarrow-11x6", "Arrow Down"},
    {"leftarrow-6x11", "Arrow Left"},
    {"rightarrow-6x11", "Arrow Right"},
}, kSingles[] = {
    {"green-tick-12x12", "Tick"},   {"red-cross-12x12", "Cross"},     {"information-10x9", "Info"},
    {"rainbow-14x14", "Rainbow"},   {"smiley-12x12", "Smiley"},       {"unhappy-12x12", "Unhappy"},
    {"stopsign-16x16", "Stop!"},    {"thumbsdown-14x15", "Thumbs Down"}, {"thumbsup-14x15", "Thumbs Up"},
};

// The item's value is the full resource path with its extension, so the tables must leave ".png"
// out.
void addPicture(TCmnPopupItems<QString> &items, const QString &file, const QString &name)
{
    items.namedItems.append({kPixmapFolder + file + QStringLiteral(".png"), name});
}

// The picture of a file name; null when the name is empty or the file does
// not load. QPixmap keeps loaded files in its cache, so repainting a grid
// does not read them again.
QPixmap loadPicture(const QString &fileName)
{
    return fileName.isEmpty() ? QPixmap() : QPixmap(fileName);
}

} // namespace

TCmnPopupItems<QString> *CmnBuiltInPixmaps()
{
    static TCmnPopupItems<QString> items = [] {
        TCmnPopupItems<QString> set;
        // Has to be spelled exactly as the loops below compose it: folder, "blue", "-",
        // "bullet-9x9", ".png".
        set.defaultValue = kPixmapFolder + QStringLiteral("blue-bullet-9x9.png");
        return set;
    }();
    // The set is shared by all callers through the returned pointer and filled when found empty: 9
    // shapes by 6 colours, 6 colours by 4 arrows and 9 singles, 87 items in all.
    if (items.namedItems.isEmpty()) {
        const QString entry = QStringLiteral("%1-%2");
        const QString named = QStringLiteral("%1 %2");
        for (const auto &shape : kShapes) {
            for (const auto &colour : kColours) {
                const char *word = shape.greyWord ? colour.name : colour.altName;
                addPicture(items, entry.arg(QLatin1String(colour.file), QLatin1String(shape.file)),
                           named.arg(QLatin1String(word), QLatin1String(shape.name)));
            }
        }
        // Colour is the outer loop here, so the four directions of one colour stay together,
        // whereas the shapes above run through the colours one shape at a time.
        for (const auto &colour : kColours) {
            for (const auto &arrow : kArrows)
                addPicture(items, entry.arg(QLatin1String(colour.file), QLatin1String(arrow.file)),
                           named.arg(QLatin1String(colour.altName), QLatin1String(arrow.name)));
        }
        for (const auto &single : kSingles)
            addPicture(items, QLatin1String(single.file), QLatin1String(single.name));
        items.noCustom = true;
    }
    return &items;
}

CCmnPixmapPopupItemSelector::CCmnPixmapPopupItemSelector(TCmnPopupItems<QString> *items, QWidget *parent)
    : TCmnItemPopupItemSelector<QString>(items, parent)
{
}

void CCmnPixmapPopupItemSelector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setBrush(Qt::NoBrush);
    if (m_selected) {
        painter.setPen(QPen(QBrush(Qt::gray, Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // The half-pixel offsets centre the thin line on pixels. This mark lies one pixel inside
        // the focus frame, so both stay visible together.
        painter.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    }
    const QPixmap picture = loadPicture(m_value);
    // Centres the picture within a margin of 3: a 9 pixel picture in a 22 pixel cell starts at (22
    // - 9 - 6) / 2 + 3 = 6.
    if (!picture.isNull())
        painter.drawPixmap((w - picture.width() - 6) / 2 + 3, (h - picture.height() - 6) / 2 + 3, picture);
    // In the pen of the selection mark when there is one.
    if (hasFocus())
        painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

CCmnPixmapPopup::CCmnPixmapPopup(TCmnPopupItems<QString> *items, const QString &defaultText, QWidget *parent)
    : TCmnItemPopup<QString>(items, defaultText, parent)
{
}

void CCmnPixmapPopup::Slot_CustomSelected()
{
}

TCmnItemPopupItemSelector<QString> *CCmnPixmapPopup::CreateItemSelector(TCmnPopupItems<QString> *items)
{
    // The popup is the cell's parent and so deletes it.
    auto *cell = new CCmnPixmapPopupItemSelector(items, this);
    connect(cell, &CCmnItemPopupItemSelectorBase::selected, this, &CCmnPixmapPopup::Slot_ItemSelected);
    return cell;
}

CCmnPixmapButton::CCmnPixmapButton(TCmnPopupItems<QString> *items, int flags, const QString &text, QWidget *parent)
    : TCmnItemButton<QString>(items, flags,
                              text.isEmpty() && (flags & CmnItemButtonDefaultEntry) ? QStringLiteral("None") : text,
                              parent)
{
    // Takes m_defaultText because the parameter may still be empty here: "None" is substituted
    // only in the argument to the base constructor.
    m_popup = new CCmnPixmapPopup(items, m_defaultText, this);
    auto *popup = static_cast<CCmnPixmapPopup *>(m_popup);
    connect(popup, &CCmnPixmapPopup::selected, this, &CCmnPixmapButton::SetFilename);
    connect(popup, &CCmnItemPopupBase::hid, this, &CCmnItemButtonBase::PopupClosed);
    connect(this, &QAbstractButton::toggled, this, &CCmnItemButtonBase::ButtonPressed);
}

void CCmnPixmapButton::SetFilename(const QString &fileName)
{
    SetValue(fileName);
}

QIcon CCmnPixmapButton::MakeIcon(const QString &fileName) const
{
    // The extra 4 pixels leave room for the frame: with a small icon size of 16 the side is 20,
    // and a 16 pixel picture starts at 2, one pixel clear of the line. A picture larger than the
    // side is cut off equally at both edges.
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
    QPixmap pixmap(side, side);
    pixmap.fill(palette().color(QPalette::Button));
    QPainter painter(&pixmap);
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, side - 1, side - 1));
    const QPixmap picture = loadPicture(fileName);
    if (!picture.isNull())
        painter.drawPixmap((side - picture.width()) / 2, (side - picture.height()) / 2, picture);
    // Painting has to end before the icon takes its copy, since pixmap copies share their data.
    painter.end();
    return QIcon(pixmap);
}
