/*
 * Routes the signals of the buttons and of the list to slots, which pass each one on to a virtual
 * operation. The base operations are empty, so a subclass overrides just those its list supports.
 * The rows of the list are not changed here; adding, moving or renaming items is left to the
 * overrides.
 */
#include "ui/cmnnameditemslist.h"

#include <QAbstractButton>
#include <QListWidget>

CCmnNamedItemsListCtrl::CCmnNamedItemsListCtrl(QListWidget *list, const Buttons &buttons, QObject *parent)
    : CCmnCtrl(parent), m_list(list)
{
    // A button the page lacks is null and gets no connection, so its operation cannot be started
    // by a click.
    const auto route = [this](QAbstractButton *button, void (CCmnNamedItemsListCtrl::*slot)()) {
        if (button)
            connect(button, &QAbstractButton::clicked, this, slot);
    };
    route(buttons.add, &CCmnNamedItemsListCtrl::Slot_clicked_Add);
    route(buttons.remove, &CCmnNamedItemsListCtrl::Slot_clicked_Delete);
    route(buttons.rename, &CCmnNamedItemsListCtrl::Slot_clicked_Rename);
    route(buttons.update, &CCmnNamedItemsListCtrl::Slot_clicked_Update);
    route(buttons.moveUp, &CCmnNamedItemsListCtrl::Slot_clicked_MoveUp);
    route(buttons.moveDown, &CCmnNamedItemsListCtrl::Slot_clicked_MoveDown);
    route(buttons.toggleTag, &CCmnNamedItemsListCtrl::Slot_clicked_ToggleTag);
    if (m_list) {
        connect(m_list, &QListWidget::currentRowChanged, this, &CCmnNamedItemsListCtrl::Slot_currentRowChanged);
        connect(m_list, &QListWidget::itemDoubleClicked, this, &CCmnNamedItemsListCtrl::Slot_itemDoubleClicked);
    }
}

void CCmnNamedItemsListCtrl::Slot_clicked_Add()
{
    AddItem();
}

void CCmnNamedItemsListCtrl::Slot_clicked_Delete()
{
    DeleteItem();
}

void CCmnNamedItemsListCtrl::Slot_clicked_Rename()
{
    RenameItem();
}

void CCmnNamedItemsListCtrl::Slot_clicked_Update()
{
    UpdateItem();
}

void CCmnNamedItemsListCtrl::Slot_clicked_MoveUp()
{
    MoveItemUp();
}

void CCmnNamedItemsListCtrl::Slot_clicked_MoveDown()
{
    MoveItemDown();
}

// Qt reports -1 when no row is current, for instance once the list is empty, and it is passed on
// unchanged, so an override has to accept it.
void CCmnNamedItemsListCtrl::Slot_currentRowChanged(int row)
{
    CurrentRowChanged(row);
}

void CCmnNamedItemsListCtrl::Slot_itemDoubleClicked(QListWidgetItem *item)
{
    if (!m_list || !item)
        return;
    // The signal carries the item but the operation wants a row, so the rows are searched for the
    // same pointer.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row) == item) {
            ItemDoubleClicked(row);
            return;
        }
    }
}

void CCmnNamedItemsListCtrl::Slot_clicked_ToggleTag()
{
    ToggleItemTag();
}

void CCmnNamedItemsListCtrl::AddItem()
{
}

void CCmnNamedItemsListCtrl::DeleteItem()
{
}

void CCmnNamedItemsListCtrl::RenameItem()
{
}

void CCmnNamedItemsListCtrl::UpdateItem()
{
}

void CCmnNamedItemsListCtrl::CurrentRowChanged(int)
{
}

void CCmnNamedItemsListCtrl::ItemDoubleClicked(int)
{
}

void CCmnNamedItemsListCtrl::MoveItemUp()
{
}

void CCmnNamedItemsListCtrl::MoveItemDown()
{
}

void CCmnNamedItemsListCtrl::ToggleItemTag()
{
}
