/*
 * Implements the part of a value button and its popup grid that does not depend on the value type:
 * sizing, placing, cells, keyboard and mouse handling. Checking the button opens the popup;
 * showEvent focuses the selected cell, and from then on the focus marks the current cell, moved by
 * the arrow keys or by pointing. Choosing a value, Escape or a click outside hides the popup, and
 * hideEvent announces it so that the button can come up again. The arrow keys find their cells in
 * m_positions, which LayOut fills.
 */
#include "ui/cmnitempopup.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

int CmnItemPopupItemsPerRow(int setItemsPerRow, int cellCount, bool noCustom)
{
    if (setItemsPerRow >= 1)
        return setItemsPerRow;
    // The "More" cell counts too when there is one. Single precision before
    // and after rounding up, so a count just above a square does not tip
    // over to the next column count through a rounding error.
    const int k = noCustom ? 0 : 1;
    const float root = float(std::sqrt(double(cellCount + k)));
    const float roundedUp = float(std::ceil(root));
    // With 15 cells and "More" the root of 16 is 4, halved to 2 cells per row; 40 cells and "More"
    // give 6.4, rounded up to 7, and 3.5 is cut to 3. No cells at all would give 0, hence the
    // floor of 1.
    return std::max(1, int(roundedUp * 0.5f));
}

QPoint CmnItemPopupPosition(const QPoint &bottomLeft, const QSize &popupSize, const QRect &desktop)
{
    int x = bottomLeft.x();
    int y = bottomLeft.y();
    if (x < desktop.left())
        x = desktop.left();
    if (y < desktop.top())
        y = desktop.top();
    // One past the last pixel, unlike QRect::right(). On a 1920 by 1080 desktop at the origin, a
    // 200 by 300 popup asked for at (1800, 900) moves to (1720, 780).
    const int desktopRight = desktop.left() + desktop.width();
    const int desktopBottom = desktop.top() + desktop.height();
    if (desktopRight < popupSize.width() + x)
        x = desktopRight - popupSize.width();
    if (desktopBottom < popupSize.height() + y)
        y = desktopBottom - popupSize.height();
    // A popup larger than the desktop keeps its top-left corner on it, where
    // the first cells are.
    x = std::max(x, desktop.left());
    y = std::max(y, desktop.top());
    return QPoint(x, y);
}

// The "More" cell.

CCmnItemPopupCustomSelector::CCmnItemPopupCustomSelector(QWidget *parent) : CCmnFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setToolTip(QStringLiteral("More"));
}

void CCmnItemPopupCustomSelector::focusInEvent(QFocusEvent *event)
{
    setFrameShadow(QFrame::Raised);
    update();
    CCmnFrame::focusInEvent(event);
}

void CCmnItemPopupCustomSelector::focusOutEvent(QFocusEvent *event)
{
    setFrameShadow(QFrame::Plain);
    update();
    CCmnFrame::focusOutEvent(event);
}

void CCmnItemPopupCustomSelector::mousePressEvent(QMouseEvent *)
{
    setFrameShadow(QFrame::Sunken);
}

void CCmnItemPopupCustomSelector::mouseReleaseEvent(QMouseEvent *)
{
    Release();
}

void CCmnItemPopupCustomSelector::mouseMoveEvent(QMouseEvent *)
{
    setFocus(Qt::MouseFocusReason);
    update();
}

void CCmnItemPopupCustomSelector::Release()
{
    setFrameShadow(QFrame::Raised);
    // Painted at once, because a slot of clicked() may keep control for long, for example by
    // running a dialog, and a mere update would wait.
    repaint();
    emit clicked();
}

void CCmnItemPopupCustomSelector::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The popup moves through the grid.
        event->ignore();
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only shows the press; the click follows when the key is released. The event stays
        // accepted, so the popup's own handling of these keys is not reached.
        setFrameShadow(QFrame::Sunken);
        return;
    default:
        CCmnFrame::keyPressEvent(event);
    }
}

void CCmnItemPopupCustomSelector::keyReleaseEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key sends repeated releases, and each would otherwise click.
        if (!event->isAutoRepeat())
            Release();
        return;
    default:
        CCmnFrame::keyReleaseEvent(event);
    }
}

void CCmnItemPopupCustomSelector::paintEvent(QPaintEvent *event)
{
    CCmnFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(contentsRect(), palette().button());
    painter.setPen(QPen(palette().buttonText(), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int offset = frameShadow() == QFrame::Sunken ? 1 : 0;
    const QPoint centre = rect().center();
    // Each 1 by 1 rectangle covers 2 by 2 pixels with its outline. In a cell 20 pixels wide the
    // centre is 9, so the dots start at 5, 9 and 13, one further when sunken.
    for (int dx : {-4, 0, 4})
        painter.drawRect(centre.x() + dx + offset, centre.y() + offset, 1, 1);
    if (hasFocus()) {
        QPen focusPen(Qt::black);
        focusPen.setCosmetic(true);
        painter.setPen(focusPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

// Value cells.

CCmnItemPopupItemSelectorBase::CCmnItemPopupItemSelectorBase(QWidget *parent) : CCmnFrame(parent)
{
    // Pointing at a cell moves the focus there, as the arrow keys do.
    setMouseTracking(true);
}

void CCmnItemPopupItemSelectorBase::mousePressEvent(QMouseEvent *)
{
    setFocus(Qt::MouseFocusReason);
    update();
}

void CCmnItemPopupItemSelectorBase::mouseMoveEvent(QMouseEvent *)
{
    setFocus(Qt::MouseFocusReason);
    update();
}

void CCmnItemPopupItemSelectorBase::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that was dragged off the cell chooses nothing.
    if (!rect().contains(event->pos()))
        return;
    // The cell marks itself, because the popup's Slot_ItemSelected only clears the other cells.
    m_selected = true;
    update();
    EmitSelected();
}

// The popup.

CCmnItemPopupBase::CCmnItemPopupBase(const QString &defaultText, QWidget *parent)
    : CCmnFrame(parent, Qt::Popup), m_defaultText(defaultText)
{
    setFrameStyle(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

QWidget *CCmnItemPopupBase::WidgetAt(int row, int column) const
{
    // Looking up a missing row must not create it: the arrow keys take a row in the map as a row
    // of the grid.
    const auto r = m_positions.constFind(row);
    if (r == m_positions.constEnd())
        return nullptr;
    return r->value(column, nullptr);
}

void CCmnItemPopupBase::Slot_CustomSelected()
{
}

CCmnItemPopupCustomSelector *CCmnItemPopupBase::CreateCustomSelector()
{
    auto *selector = new CCmnItemPopupCustomSelector(this);
    // The slot is virtual, so an override in a derived popup gets the click.
    connect(selector, &CCmnItemPopupCustomSelector::clicked, this, &CCmnItemPopupBase::Slot_CustomSelected);
    return selector;
}

void CCmnItemPopupBase::LayOut(const QList<QWidget *> &cells, const QList<QWidget *> &labels)
{
    // The widgets stay; only their places are new.
    delete m_gridLayout;
    // A widget holds one layout, and Qt refuses a second while the old one exists.
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setContentsMargins(1, 1, 1, 1);
    m_gridLayout->setSpacing(0);
    m_positions.clear();

    int row = 0;
    int column = 0;
    const auto place = [&](QWidget *cell, QWidget *label) {
        m_gridLayout->addWidget(cell, row, column);
        m_gridLayout->addWidget(label, row, column + 1);
        m_positions[row][column] = cell;
        m_positions[row][column + 1] = label;
    };
    for (int i = 0; i < cells.size(); ++i) {
        place(cells.at(i), labels.at(i));
        column += 2;
        // Half the column number is the count of cells in the row so far. Five cells at two per
        // row take (0,0), (0,2), (1,0), (1,2) and (2,0), and "More" lands at (2,2). m_itemsPerRow
        // must be set before this loop.
        if (column / 2 == m_itemsPerRow) {
            ++row;
            column = 0;
        }
    }
    if (m_moreCell)
        place(m_moreCell, m_moreLabel);
    updateGeometry();
}

void CCmnItemPopupBase::keyPressEvent(QKeyEvent *event)
{
    // When no cell has the focus, the move starts from the first cell.
    int row = 0;
    int column = 0;
    bool found = false;
    for (auto r = m_positions.cbegin(); r != m_positions.cend() && !found; ++r) {
        for (auto c = r->cbegin(); c != r->cend(); ++c) {
            if (c.key() % 2 == 0 && c.value()->hasFocus()) {
                row = r.key();
                column = c.key();
                found = true;
                break;
            }
        }
    }

    const int columns = m_gridLayout ? m_gridLayout->columnCount() : 0;
    const auto hasRow = [this](int r) { return m_positions.contains(r); };
    switch (event->key()) {
    case Qt::Key_Left:
        if (column >= 2) {
            column -= 2;
        } else if (row > 0) {
            --row;
            // Rows before the last are full, so their last cell is here: column 4 of 6 with three
            // per row.
            column = columns - 2;
        }
        break;
    case Qt::Key_Right:
        // The second test stops at the end of a shorter last row, where the columns go on without
        // cells.
        if (column < columns - 2 && WidgetAt(row, column + 2)) {
            column += 2;
        } else if (hasRow(row + 1)) {
            ++row;
            column = 0;
        }
        break;
    case Qt::Key_Up:
        if (row > 0)
            --row;
        else
            column = 0;
        break;
    case Qt::Key_Down:
        if (!hasRow(row + 1))
            break;
        ++row;
        if (!WidgetAt(row, column)) {
            // A shorter last row: its last cell.
            int i = 0;
            // Three per row, coming down from column 4: a last row of two cells gives column 2,
            // one of a single cell gives 0.
            while (i < columns - 2 && WidgetAt(row, i + 2))
                i += 2;
            column = i;
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (QWidget *widget = WidgetAt(row, column)) {
            // False for the "More" cell, which then just takes the focus; after a choice the popup
            // is hidden and no cell should get it.
            if (ChooseCell(widget))
                return;
        }
        break;
    case Qt::Key_Escape:
        hide();
        return;
    default:
        event->ignore();
        return;
    }
    if (QWidget *widget = WidgetAt(row, column))
        widget->setFocus(Qt::TabFocusReason);
}

void CCmnItemPopupBase::mousePressEvent(QMouseEvent *event)
{
    // A click on the button that opened the popup closes it, and must not
    // reach the button too, which would open it again at once.
    if (!rect().contains(event->pos()) && parentWidget()) {
        const QPoint onParent = parentWidget()->mapFromGlobal(event->globalPos());
        if (parentWidget()->rect().contains(onParent))
            setAttribute(Qt::WA_NoMouseReplay);
    }
    // QWidget's handler closes a popup window on a press outside it, so the attribute has to be
    // set before this call.
    CCmnFrame::mousePressEvent(event);
}

void CCmnItemPopupBase::mouseReleaseEvent(QMouseEvent *event)
{
    if (!rect().contains(event->pos())) {
        hide();
        return;
    }
    CCmnFrame::mouseReleaseEvent(event);
}

void CCmnItemPopupBase::showEvent(QShowEvent *event)
{
    CCmnFrame::showEvent(event);
    int lastColumn = -1;
    for (const QMap<int, QWidget *> &row : qAsConst(m_positions)) {
        if (!row.isEmpty())
            lastColumn = std::max(lastColumn, row.lastKey());
    }
    for (int column = 0; column <= lastColumn; column += 2) {
        for (const QMap<int, QWidget *> &row : qAsConst(m_positions)) {
            QWidget *widget = row.value(column, nullptr);
            const auto *cell = qobject_cast<const CCmnItemPopupItemSelectorBase *>(widget);
            if (cell && IsItemCell(widget) && cell->IsSelected()) {
                widget->setFocus(Qt::PopupFocusReason);
                return;
            }
        }
    }
    if (QWidget *first = WidgetAt(0, 0))
        first->setFocus(Qt::PopupFocusReason);
    else
        setFocus(Qt::PopupFocusReason);
}

void CCmnItemPopupBase::hideEvent(QHideEvent *event)
{
    setFocus(Qt::PopupFocusReason);
    EmitHid();
    CCmnFrame::hideEvent(event);
}

// The button.

CCmnItemButtonBase::CCmnItemButtonBase(const QString &text, QWidget *parent) : CCmnPushButton(text, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Keeps Enter in a dialog from pressing this button as the default one.
    setAutoDefault(false);
    setAutoFillBackground(true);
    setCheckable(true);
    setStyleSheet(QStringLiteral("text-align: left;"));
}

void CCmnItemButtonBase::ButtonPressed(bool toggled)
{
    // Unchecking in PopupClosed toggles the button too, and that must not open the popup again.
    if (toggled)
        OpenPopup();
}

void CCmnItemButtonBase::PopupClosed()
{
    setChecked(false);
    setFocus(Qt::PopupFocusReason);
}
