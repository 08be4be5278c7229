#pragma once
// A button that shows a value (a colour, a small picture) and opens a grid of
// the values on offer: the button, the popup window and its cells. The value
// type varies, so the three are class templates; moc cannot read templates,
// so the signals and slots that do not carry the value live in the
// non-template bases, and each concrete class declares the signals that do.
//
// Besides the listed values a popup may hold a default cell (first; it
// stands for no value), cells for the custom values picked earlier, an
// "Other" cell for a current value that is in no list, and, last, a "More"
// cell through which the user picks a value of their own.
#include "ui/cmnpopupitems.h"
#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwidgets.h"

#include <QGridLayout>
#include <QIcon>
#include <QMap>
#include <QPaintEvent>
#include <QStyle>
#include <QVector>

#include <algorithm>
#include <cmath>

// Button flag: the button offers a default entry that stands for no value.
enum { CmnItemButtonDefaultEntry = 4 };

// The "More" cell.
class CCmnItemPopupCustomSelector : public CCmnFrame
{
    Q_OBJECT
public:
    explicit CCmnItemPopupCustomSelector(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Release();
};

// One cell of the grid: what is common to every value type.
class CCmnItemPopupItemSelectorBase : public CCmnFrame
{
    Q_OBJECT
public:
    explicit CCmnItemPopupItemSelectorBase(QWidget *parent = nullptr);

    const QString &Name() const { return m_name; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }

signals:
    void clicked();
    void selected();

protected:
    virtual void EmitClicked() { emit clicked(); }
    virtual void EmitSelected() { emit selected(); }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    QString m_name;
    bool m_selected = false;
};

template <class T>
class TCmnItemPopupItemSelector : public CCmnItemPopupItemSelectorBase
{
public:
    TCmnItemPopupItemSelector(TCmnPopupItems<T> *items, QWidget *parent)
        : CCmnItemPopupItemSelectorBase(parent), m_items(items)
    {
    }

    TCmnPopupItems<T> *Items() const { return m_items; }
    const T &Value() const { return m_value; }
    void SetItem(const T &value, const QString &name)
    {
        m_value = value;
        m_name = name;
    }

protected:
    TCmnPopupItems<T> *m_items;
    T m_value = T();
};

// The popup window: what is common to every value type. Cells sit in even
// columns of the grid, each with its label in the column after it.
class CCmnItemPopupBase : public CCmnFrame
{
    Q_OBJECT
public:
    // Row -> column -> cell or label of the current grid.
    using PositionMap = QMap<int, QMap<int, QWidget *>>;

    CCmnItemPopupBase(const QString &defaultText, QWidget *parent);

    const QString &DefaultText() const { return m_defaultText; }
    const PositionMap &Positions() const { return m_positions; }
    // The widget at a grid position; null for none.
    QWidget *WidgetAt(int row, int column) const;
    // None until the first population.
    QGridLayout *GridLayout() const { return m_gridLayout; }
    // None while the item set takes no custom values (or before the first
    // population).
    CCmnItemPopupCustomSelector *MoreCell() const { return m_moreCell; }
    CCmnLabel *MoreLabel() const { return m_moreLabel; }
    // Cells per row of the last population.
    int ItemsPerRow() const { return m_itemsPerRow; }

signals:
    void hid();

public slots:
    // The "More" cell was clicked.
    virtual void Slot_CustomSelected();
    // A cell was chosen with the mouse.
    virtual void Slot_ItemSelected() = 0;

protected:
    virtual CCmnItemPopupCustomSelector *CreateCustomSelector();
    virtual void EmitHid() { emit hid(); }
    // When the widget is a value cell: takes its value, announces it and
    // hides; false for any other widget.
    virtual bool ChooseCell(QWidget *widget) = 0;
    virtual bool IsItemCell(const QWidget *widget) const = 0;

    // Cells in the grid order, then the "More" cell, placed per row.
    void LayOut(const QList<QWidget *> &cells, const QList<QWidget *> &labels);

    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    QString m_defaultText;
    CCmnItemPopupCustomSelector *m_moreCell = nullptr;
    CCmnLabel *m_moreLabel = nullptr;
    PositionMap m_positions;
    QGridLayout *m_gridLayout = nullptr;
    int m_itemsPerRow = 1;
};

// Cells per row for n cells: about the square root of the cells, halved
// because each cell takes a label beside it, so the popup stays roughly
// square. The set's own number wins when it is at least 1.
int CmnItemPopupItemsPerRow(int setItemsPerRow, int cellCount, bool noCustom);

template <class T>
class TCmnItemPopup : public CCmnItemPopupBase
{
public:
    TCmnItemPopup(TCmnPopupItems<T> *items, const QString &defaultText, QWidget *parent)
        : CCmnItemPopupBase(defaultText, parent), m_items(items)
    {
    }

    TCmnPopupItems<T> *Items() const { return m_items; }
    const T &Value() const { return m_value; }
    // Cells and labels made so far; the first ones are in the grid.
    int CellCount() const { return m_cells.size(); }
    TCmnItemPopupItemSelector<T> *Cell(int index) const { return m_cells.at(index); }
    CCmnLabel *CellLabel(int index) const { return m_labels.at(index); }

    // Fills the grid for the value; cells are kept across openings, only
    // the layout is rebuilt.
    void Populate(const T &value, QStyle *style);

    // Slot_ItemSelected body.
    void Slot_ItemSelected() override;

protected:
    virtual bool IsValidValue(const T &value) const = 0;
    // A new cell whose selected() goes to Slot_ItemSelected.
    virtual TCmnItemPopupItemSelector<T> *CreateItemSelector(TCmnPopupItems<T> *items) = 0;
    // Emits selected(T) with the popup's value.
    virtual void EmitSelected() = 0;

    bool ChooseCell(QWidget *widget) override
    {
        auto *cell = dynamic_cast<TCmnItemPopupItemSelector<T> *>(widget);
        if (!cell)
            return false;
        m_value = cell->Value();
        EmitSelected();
        hide();
        return true;
    }
    bool IsItemCell(const QWidget *widget) const override
    {
        return dynamic_cast<const TCmnItemPopupItemSelector<T> *>(widget) != nullptr;
    }

    TCmnPopupItems<T> *m_items;
    QVector<TCmnItemPopupItemSelector<T> *> m_cells;
    QVector<CCmnLabel *> m_labels;
    T m_value = T();
};

template <class T>
void TCmnItemPopup<T>::Populate(const T &value, QStyle *style)
{
    m_value = value;
    if (!IsValidValue(m_value) && m_defaultText.isEmpty())
        m_value = m_items->defaultValue;

    const int namedCount = m_items->namedItems.size();
    const int customCount = m_items->customItems.size();
    const int defaultCells = m_defaultText.isEmpty() ? 0 : 1;
    const bool other = IsValidValue(m_value) && m_items->NamedIndexOf(m_value) < 0
                       && m_items->CustomIndexOf(m_value) < 0;
    const int count = namedCount + customCount + (other ? 1 : 0) + defaultCells;

    m_itemsPerRow = CmnItemPopupItemsPerRow(m_items->itemsPerRow, count, m_items->noCustom);
    const int side = style->pixelMetric(QStyle::PM_SmallIconSize) + 4;

    while (m_cells.size() < count) {
        TCmnItemPopupItemSelector<T> *cell = CreateItemSelector(m_items);
        cell->setFixedSize(side, side);
        m_cells.append(cell);
        m_labels.append(new CCmnLabel(this));
    }

    bool selectedOne = false;
    QList<QWidget *> cells;
    QList<QWidget *> labels;
    for (int i = 0; i < m_cells.size(); ++i) {
        TCmnItemPopupItemSelector<T> *cell = m_cells.at(i);
        CCmnLabel *label = m_labels.at(i);
        // Cells of an earlier, larger population stay out of sight.
        if (i >= count) {
            cell->hide();
            label->hide();
            continue;
        }
        T cellValue;
        QString name;
        if (i < defaultCells) {
            cellValue = T();
            name = m_defaultText;
        } else {
            const int t = i - defaultCells;
            if (t < namedCount) {
                cellValue = m_items->namedItems.at(t).first;
                name = m_items->namedItems.at(t).second;
            } else if (t < namedCount + customCount) {
                cellValue = m_items->customItems.at(t - namedCount);
                name = CmnCustomItemName(t - namedCount);
            } else {
                cellValue = m_value;
                name = QStringLiteral("Other");
            }
        }
        cell->SetItem(cellValue, name);
        cell->setFixedSize(side, side);
        cell->setToolTip(name);
        label->setText(QStringLiteral("  ") + name + QStringLiteral("   "));
        const bool isSelected = !selectedOne && cellValue == m_value;
        cell->SetSelected(isSelected);
        selectedOne = selectedOne || isSelected;
        cell->setVisible(true);
        label->setVisible(true);
        cell->update();
        cells << cell;
        labels << label;
    }

    if (!m_items->noCustom && !m_moreCell) {
        m_moreCell = CreateCustomSelector();
        m_moreCell->setFixedSize(side, side);
        m_moreCell->setFrameRect(QRect(2, 2, side - 4, side - 4));
        m_moreLabel = new CCmnLabel(QStringLiteral("  More   "), this);
    }
    LayOut(cells, labels);
}

template <class T>
void TCmnItemPopup<T>::Slot_ItemSelected()
{
    auto *chosen = dynamic_cast<TCmnItemPopupItemSelector<T> *>(sender());
    for (const QMap<int, QWidget *> &row : qAsConst(m_positions)) {
        for (QWidget *widget : row) {
            auto *cell = dynamic_cast<TCmnItemPopupItemSelector<T> *>(widget);
            if (cell && cell != chosen) {
                cell->SetSelected(false);
                cell->update();
            }
        }
    }
    if (chosen) {
        m_value = chosen->Value();
        EmitSelected();
    }
    hide();
}

// The button: what is common to every value type.
class CCmnItemButtonBase : public CCmnPushButton
{
    Q_OBJECT
public:
    explicit CCmnItemButtonBase(const QString &text, QWidget *parent = nullptr);

public slots:
    // The button was checked: the popup opens.
    void ButtonPressed(bool toggled);
    // The popup hid: the button comes up again and takes the focus.
    void PopupClosed();

protected:
    virtual void OpenPopup() = 0;
};

// Where a popup of the given size opens below a button whose bottom-left
// corner is at the point: inside the desktop rectangle, moved left or up
// when it would run over the right or bottom edge.
QPoint CmnItemPopupPosition(const QPoint &bottomLeft, const QSize &popupSize, const QRect &desktop);

template <class T>
class TCmnItemButton : public CCmnItemButtonBase
{
public:
    // With the default-entry flag and a text the button starts with no value
    // and shows the text; otherwise it starts with the set's default value.
    TCmnItemButton(TCmnPopupItems<T> *items, int flags, const QString &text, QWidget *parent)
        : CCmnItemButtonBase(text, parent), m_items(items), m_flags(flags), m_defaultText(text)
    {
        if (!text.isEmpty() && (flags & CmnItemButtonDefaultEntry)) {
            m_value = T();
        } else {
            m_value = items->defaultValue;
            setText(items->NameOf(m_value));
        }
    }

    TCmnPopupItems<T> *Items() const { return m_items; }
    int Flags() const { return m_flags; }
    const QString &DefaultText() const { return m_defaultText; }
    const T &Value() const { return m_value; }
    TCmnItemPopup<T> *Popup() const { return m_popup; }

protected:
    virtual void EmitValueChanged(const T &value) = 0;
    virtual bool IsValidValue(const T &value) const = 0;
    virtual QIcon MakeIcon(const T &value) const = 0;

    // The value setter: see the concrete class's slot.
    void SetValue(const T &value)
    {
        if (value == m_value)
            return;
        const bool valid = IsValidValue(value);
        if (!valid && m_defaultText.isEmpty())
            return;
        m_value = value;
        if (valid && !m_items->noCustom && m_items->NamedIndexOf(value) < 0 && m_items->CustomIndexOf(value) < 0)
            m_items->customItems.append(value);
        setText(valid ? ShownName(value) : m_defaultText);
        m_iconDirty = true;
        if (m_popup)
            m_popup->hide();
        update();
        EmitValueChanged(m_value);
    }

    // A value in no list (one the set does not take as custom) shows as
    // its popup cell does: "Other".
    QString ShownName(const T &value) const
    {
        const QString name = m_items->NameOf(value);
        return name.isEmpty() ? QStringLiteral("Other") : name;
    }

    void OpenPopup() override
    {
        if (!m_popup)
            return;
        m_popup->Populate(m_value, style());
        const QSize hint = m_popup->sizeHint();
        m_popup->resize(hint);
        m_popup->move(CmnItemPopupPosition(mapToGlobal(QPoint(0, height())), hint, CmnDesktopAvailableRect()));
        clearFocus();
        update();
        m_popup->setFocus();
        m_popup->show();
    }

    void paintEvent(QPaintEvent *event) override
    {
        RefreshIcon();
        CCmnItemButtonBase::paintEvent(event);
    }

public:
    // With the icon in place: a button laid out before its first paint
    // would otherwise leave no room for it and cut its text short.
    QSize sizeHint() const override
    {
        const_cast<TCmnItemButton *>(this)->RefreshIcon();
        return CCmnItemButtonBase::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        const_cast<TCmnItemButton *>(this)->RefreshIcon();
        return CCmnItemButtonBase::minimumSizeHint();
    }

protected:
    void RefreshIcon()
    {
        if (m_iconDirty) {
            setIcon(MakeIcon(m_value));
            m_iconDirty = false;
        }
    }

    TCmnPopupItems<T> *m_items;
    int m_flags;
    QString m_defaultText;
    T m_value = T();
    bool m_iconDirty = true;
    // A child widget the concrete class creates.
    TCmnItemPopup<T> *m_popup = nullptr;
};
