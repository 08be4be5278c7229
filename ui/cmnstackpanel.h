#pragma once
// The two-pane editor of a settings stack: the element names in a list
// (reorderable by drag and drop when the stack allows it) beside a stacked
// widget with each element's panel. It works inside a dialog
// (CCmnStackDialog) or as a tab page (CCmnStackTab). Editing always works on
// a copy of the owner's stack, which the owner takes back on OK.
#include "foundation/cmnstackelt.h"
#include "ui/cmnpanel.h"
#include "ui/cmntabdialog.h"

#include <QList>

class CCmnListWidget;
class CCmnStackedWidget;
class CCmnWidget;
class QListWidgetItem;

class CCmnStackPanel : public CCmnPanel
{
    Q_OBJECT
public:
    // Each list item carries, in this role, the number of its element, panel
    // and page in the order the view was built.
    enum { ItemNumberRole = 133 };

    // Builds the list and one page per element; element i gets order index i.
    CCmnStackPanel(CCmnStackEltList *stack, QBoxLayout *layout, QObject *parent = nullptr);

    // Each row's element in the order shown; a store pass then puts the stack
    // in that order.
    bool Transfer(CCmnTransferContext &context) override;
    // The current row's panel (the first row's when there is none).
    bool HasHelp() const override;
    void ShowHelp(QWidget *widget) override;
    void SetInitialFocus() override;
    bool HasWhatsThis() const override;

    CCmnListWidget *ListWidget() const { return m_listWidget; }
    CCmnStackedWidget *StackedWidget() const { return m_stackedWidget; }
    // The panel of the element a row shows; null when it has none.
    CCmnPanel *PanelAtRow(int row) const;

public slots:
    void Slot_currentItemChanged_ListWidget(QListWidgetItem *current, QListWidgetItem *previous);
    void Slot_currentChanged_StackedWidget(int index);

private:
    // The element, panel and page number a row's item leads to; -1 for none.
    int NumberAtRow(int row) const;

    CCmnStackEltList *m_stack;
    CCmnListWidget *m_listWidget;
    CCmnStackedWidget *m_stackedWidget;
    // By number: the order the elements had when the view was built.
    QList<CCmnStackElt *> m_elements;
    QList<CCmnPanel *> m_panels;
    QList<CCmnWidget *> m_pages;
};

// A dialog that edits its own stack: the owner fills it before Exec (with
// DeleteAll and CopyFrom) and takes it back after an accepted result.
class CCmnStackDialog : public CCmnPanelDialog
{
    Q_OBJECT
public:
    explicit CCmnStackDialog(const QString &helpPageName, QWidget *parent = nullptr);

    int Exec() override;

    CCmnStackEltList m_stack;
};

// A tab page that edits the stack it is given.
class CCmnStackTab : public CCmnPanelTab
{
    Q_OBJECT
public:
    explicit CCmnStackTab(CCmnStackEltList *stack, QWidget *parent = nullptr);

    void CreateControls() override;

protected:
    CCmnStackEltList *m_stack;
};
