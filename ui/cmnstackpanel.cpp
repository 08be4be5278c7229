/*
 * Builds and runs a two-pane editor for a stack of settings elements. The constructor numbers
 * elements, panels and pages alike in build order, and each list item carries its number, so rows
 * can be dragged about while lookups go from row to number to panel or page. Transfer hands the
 * context to each row's element with its panel and, when storing, sorts the stack to match the
 * rows. The dialog and the tab page only host such a panel.
 */
#include "ui/cmnstackpanel.h"

#include "ui/cmnmnemonics.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QStyle>

#include <algorithm>

// Declared with the elements, which hold no widgets; the body needs the panel.
// An element without a panel has nothing to exchange.
bool CmnTransferStackEltPanel(CCmnTransferContext &context, CCmnPanel *panel)
{
    // A null panel counts as success, so an element without controls does not stop the pass.
    return !panel || panel->Transfer(context);
}

// Plain pointers to the elements are kept in m_elements, so the elements must stay alive while the
// panel is in use.
CCmnStackPanel::CCmnStackPanel(CCmnStackEltList *stack, QBoxLayout *layout, QObject *parent)
    : CCmnPanel(layout, parent), m_stack(stack)
{
    QWidget *owner = qobject_cast<QWidget *>(parent);
    const bool reorderable = m_stack->reorderable;

    m_listWidget = new CCmnListWidget(owner);
    if (reorderable) {
        m_listWidget->setSelectionMode(QAbstractItemView::SingleSelection);
        m_listWidget->setDragEnabled(true);
        m_listWidget->viewport()->setAcceptDrops(true);
        m_listWidget->setDropIndicatorShown(true);
        m_listWidget->setDragDropMode(QAbstractItemView::InternalMove);
    }

    m_stackedWidget = new CCmnStackedWidget(owner);
    // Adding the first page makes it current and already runs this slot. The list has no item at
    // that point, so PanelAtRow finds nothing and no focus is set.
    connect(m_stackedWidget, &QStackedWidget::currentChanged, this,
            &CCmnStackPanel::Slot_currentChanged_StackedWidget);

    // ItemIsDropEnabled is left out, so that a dragged row lands between two others and not on top
    // of one.
    Qt::ItemFlags itemFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (reorderable)
        itemFlags |= Qt::ItemIsDragEnabled;
    for (int i = 0; i < m_stack->elements.size(); ++i) {
        CCmnStackElt *element = m_stack->elements.at(i);
        element->orderIndex = i;
        auto *page = new CCmnWidget;
        auto *pageLayout = new QVBoxLayout(page);
        CCmnPanel *panel = element->CreatePanel(pageLayout, page);
        // The panel goes with its page.
        if (panel && !panel->parent())
            panel->setParent(page);
        m_stackedWidget->addWidget(page);
        CmnAssignMnemonics(page);

        auto *item = new QListWidgetItem(element->name);
        item->setData(ItemNumberRole, i);
        item->setFlags(itemFlags);
        m_listWidget->addItem(item);

        m_elements << element;
        m_panels << panel;
        m_pages << page;
    }

    connect(m_listWidget, &QListWidget::currentItemChanged, this,
            &CCmnStackPanel::Slot_currentItemChanged_ListWidget);
    m_listWidget->setCurrentRow(0);

    // As wide as the widest name, with room for a frame and a scroll bar.
    int widest = 0;
    const QStyleOptionViewItem options = m_listWidget->ItemViewOptions();
    for (int row = 0; row < m_listWidget->count(); ++row) {
        const QSize hint = m_listWidget->itemDelegate()->sizeHint(options, m_listWidget->model()->index(row, 0));
        widest = qMax(widest, hint.width());
    }
    const int scrollBar = m_listWidget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_listWidget);
    // The allowance counts twice: a widest name of 100 pixels, a frame of 1 and a scroll bar of 16
    // give 100 + 2 * 17 = 134.
    m_listWidget->setFixedWidth(widest + 2 * (m_listWidget->frameWidth() + scrollBar));

    auto *row = new QHBoxLayout;
    row->addWidget(m_listWidget);
    row->addWidget(m_stackedWidget);
    m_layout->addLayout(row);
}

int CCmnStackPanel::NumberAtRow(int row) const
{
    const QListWidgetItem *item = m_listWidget->item(row);
    if (!item)
        return -1;
    bool ok = false;
    const int number = item->data(ItemNumberRole).toInt(&ok);
    // The range check protects the at() calls on the three parallel lists: with three elements, 0
    // to 2 pass and 3 gives -1.
    return ok && number >= 0 && number < m_elements.size() ? number : -1;
}

CCmnPanel *CCmnStackPanel::PanelAtRow(int row) const
{
    const int number = NumberAtRow(row);
    return number >= 0 ? m_panels.at(number) : nullptr;
}

bool CCmnStackPanel::Transfer(CCmnTransferContext &context)
{
    if (IsFirstLoad(context))
        SetWhatsThis(m_listWidget, QStringLiteral("ListWidget"));

    // An outer stack may be in the middle of its own pass with this context, so its list and row
    // are kept and put back after the loop.
    QListWidget *const outerList = context.stackList;
    const int outerRow = context.stackRow;
    const int rows = m_listWidget->count();
    for (int row = 0; row < rows; ++row) {
        const int number = NumberAtRow(row);
        if (number < 0)
            continue;
        context.stackList = m_listWidget;
        context.stackRow = row;
        if (!m_elements.at(number)->Transfer(context, m_panels.at(number)))
            return false;
    }
    context.stackList = outerList;
    context.stackRow = outerRow;

    // With A, B, C built as 0, 1, 2 and C dragged to the top, the rows carry 2, 0, 1. C gets order
    // index 0, A 1 and B 2, and the sort leaves the stack as C, A, B. m_elements must keep its
    // build order, since the items' numbers point into it.
    if (context.IsStoring()) {
        for (int row = 0; row < rows; ++row) {
            const int number = NumberAtRow(row);
            if (number >= 0)
                m_elements.at(number)->orderIndex = row;
        }
        std::stable_sort(m_stack->elements.begin(), m_stack->elements.end(),
                         [](const CCmnStackElt *a, const CCmnStackElt *b) { return a->orderIndex < b->orderIndex; });
    }

    // Each row shows the stack's element at that position and leads to its
    // panel and page.
    for (int row = 0; row < rows && row < m_stack->elements.size(); ++row) {
        CCmnStackElt *element = m_stack->elements.at(row);
        // Searched by pointer, so the number is right whatever order the stack is in; an element
        // the view was not built with leaves its row unchanged.
        const int number = m_elements.indexOf(element);
        if (number < 0)
            continue;
        QListWidgetItem *item = m_listWidget->item(row);
        item->setText(element->name);
        item->setData(ItemNumberRole, number);
    }
    // Giving an item another number emits no currentItemChanged, so the slot is called by hand to
    // show the matching page.
    Slot_currentItemChanged_ListWidget(m_listWidget->currentItem(), nullptr);

    m_stack->currentIndex = m_listWidget->currentRow();
    return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

bool CCmnStackPanel::HasHelp() const
{
    const int row = qMax(0, m_listWidget->currentRow());
    const CCmnPanel *panel = PanelAtRow(row);
    return panel && panel->HasHelp();
}

void CCmnStackPanel::ShowHelp(QWidget *widget)
{
    const int row = m_listWidget->currentRow();
    if (CCmnPanel *panel = row >= 0 ? PanelAtRow(row) : nullptr)
        panel->ShowHelp(widget);
}

void CCmnStackPanel::SetInitialFocus()
{
    if (CCmnPanel *panel = PanelAtRow(qMax(0, m_listWidget->currentRow())))
        panel->SetInitialFocus();
}

bool CCmnStackPanel::HasWhatsThis() const
{
    if (CCmnPanel::HasWhatsThis())
        return true;
    return std::any_of(m_panels.cbegin(), m_panels.cend(),
                       [](const CCmnPanel *panel) { return panel && panel->HasWhatsThis(); });
}

void CCmnStackPanel::Slot_currentItemChanged_ListWidget(QListWidgetItem *current, QListWidgetItem *previous)
{
    // When the list loses its current item, the previous one decides the page. An item that has
    // left the list has row -1 and changes nothing.
    QListWidgetItem *item = current ? current : previous;
    if (!item)
        return;
    const int number = m_listWidget->row(item) >= 0 ? NumberAtRow(m_listWidget->row(item)) : -1;
    if (number >= 0)
        m_stackedWidget->setCurrentWidget(m_pages.at(number));
}

void CCmnStackPanel::Slot_currentChanged_StackedWidget(int)
{
    SetInitialFocus();
}

CCmnStackDialog::CCmnStackDialog(const QString &helpPageName, QWidget *parent) : CCmnPanelDialog(parent)
{
    m_helpPageName = helpPageName;
    // The stack panel gives each page its own mnemonics.
    m_assignMnemonics = false;
}

int CCmnStackDialog::Exec()
{
    // Built this late because the panel makes its pages from the elements m_stack holds at that
    // moment. Later calls reuse the panel.
    if (!Panel()) {
        auto *panel = new CCmnStackPanel(&m_stack, MainLayout(), this);
        SetPanel(panel);
        panel->m_helpPageName = m_helpPageName;
    }
    return CCmnPanelDialog::Exec();
}

CCmnStackTab::CCmnStackTab(CCmnStackEltList *stack, QWidget *parent)
    : CCmnPanelTab(parent, Qt::Horizontal), m_stack(stack)
{
    // The stack panel assigns mnemonics page by page, so FinishLayout must not assign them again
    // across the whole tab.
    m_assignMnemonics = false;
}

void CCmnStackTab::CreateControls()
{
    auto *panel = new CCmnStackPanel(m_stack, m_layout, this);
    // The list's What's This text is the page's.
    panel->m_helpPageName = m_helpPageName;
    SetPanel(panel);
    FinishLayout();
}
