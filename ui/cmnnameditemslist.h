#pragma once
// A control over a list widget of named items and its buttons (Add, Delete,
// Rename, Update, Move Up, Move Down, Toggle Tag): it routes each widget's
// signal to a virtual operation that a concrete list provides.
#include "ui/cmnwidgets.h"

class QAbstractButton;
class QListWidget;
class QListWidgetItem;

class CCmnNamedItemsListCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    // The buttons the list has; any may be null.
    struct Buttons
    {
        QAbstractButton *add = nullptr;
        QAbstractButton *remove = nullptr;
        QAbstractButton *rename = nullptr;
        QAbstractButton *update = nullptr;
        QAbstractButton *moveUp = nullptr;
        QAbstractButton *moveDown = nullptr;
        QAbstractButton *toggleTag = nullptr;
    };

    CCmnNamedItemsListCtrl(QListWidget *list, const Buttons &buttons, QObject *parent = nullptr);

    QListWidget *ListWidget() const { return m_list; }

public slots:
    void Slot_clicked_Add();
    void Slot_clicked_Delete();
    void Slot_clicked_Rename();
    void Slot_clicked_Update();
    void Slot_clicked_MoveUp();
    void Slot_clicked_MoveDown();
    void Slot_currentRowChanged(int row);
    // The row of the item; an item in no row calls nothing.
    void Slot_itemDoubleClicked(QListWidgetItem *item);
    void Slot_clicked_ToggleTag();

protected:
    // The concrete list's operations; the base ones do nothing.
    virtual void AddItem();
    virtual void DeleteItem();
    virtual void RenameItem();
    virtual void UpdateItem();
    virtual void CurrentRowChanged(int row);
    virtual void ItemDoubleClicked(int row);
    virtual void MoveItemUp();
    virtual void MoveItemDown();
    virtual void ToggleItemTag();

    QListWidget *m_list;
};
