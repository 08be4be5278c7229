/*
 * Shows one component's page at a time and fits the tool widgets, shared menus and selector combo
 * box around it. SelectComponent turns a name into an entry and the entry into a component, then
 * refreshes the rest from the records kept under that component's index. A component has to be
 * registered before its tool widgets and menu items, because records for an unknown index are
 * dropped. The combo box both drives SelectComponent and is driven by it, and the slot blocker
 * keeps that from running in a circle.
 */
#include "ui/cmninterfacehost.h"

#include <QComboBox>
#include <QVBoxLayout>

CCmnInterfaceHostWidget::CCmnInterfaceHostWidget(QWidget *parent)
    : CCmnWidget(parent), m_stack(new CCmnStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
}

int CCmnInterfaceHostWidget::AddComponent(const QSharedPointer<CCmnInterfaceComponent> &component)
{
    m_components.append(component);
    // The three lists grow together, even for a null component, so one index fits them all;
    // SelectComponent checks it against m_components only.
    m_toolWidgets.append(QVector<ToolWidgetRecord>());
    m_menuRecords.append(QVector<MenuRecord>());
    if (component && component->Widget())
        m_stack->addWidget(component->Widget());
    return m_components.size() - 1;
}

int CCmnInterfaceHostWidget::AddSelectorEntry(const QString &caption, const QString &name, int componentIndex)
{
    // Entries and combo box rows are added in the same order, so an entry's position is also its
    // row.
    m_entries.append({caption, name, componentIndex});
    if (m_selector) {
        // The first item added to an empty combo box becomes current and signals it, which must
        // not select a component.
        const CCmnSlotBlocker blocker(this);
        m_selector->addItem(caption);
    }
    return m_entries.size() - 1;
}

void CCmnInterfaceHostWidget::AddToolWidget(int componentIndex, const NameSet &names, QWidget *widget)
{
    if (componentIndex < 0 || componentIndex >= m_toolWidgets.size() || !widget)
        return;
    m_toolWidgets[componentIndex].append({names, widget});
    // Hidden until its component is selected under a name it carries.
    widget->setVisible(false);
}

void CCmnInterfaceHostWidget::AddMenuItems(int componentIndex, const NameSet &names, const QString &menuName,
                                           const QList<CmnMenuEntry> &items)
{
    if (componentIndex < 0 || componentIndex >= m_menuRecords.size())
        return;
    m_menuRecords[componentIndex].append({names, menuName, items});
}

void CCmnInterfaceHostWidget::AddMenu(const QString &menuName, QMenu *menu, const QList<CmnMenuEntry> &fixedItems)
{
    // A second call with the same name replaces both the menu and its fixed items.
    m_menus.insert(menuName, menu);
    m_fixedMenuItems.insert(menuName, fixedItems);
}

void CCmnInterfaceHostWidget::SetSelector(QComboBox *combo)
{
    // Without this the old combo box would go on selecting, and setting the same one twice would
    // run the slot twice per change.
    if (m_selector)
        disconnect(m_selector, nullptr, this, nullptr);
    m_selector = combo;
    if (!m_selector)
        return;
    {
        const CCmnSlotBlocker blocker(this);
        m_selector->clear();
        for (const SelectorEntry &entry : qAsConst(m_entries))
            m_selector->addItem(entry.caption);
        ShowEntryInSelector(m_currentEntry);
    }
    connect(m_selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnInterfaceHostWidget::Slot_currentIndexChanged_ComboBox_ComponentSelector);
}

QWidget *CCmnInterfaceHostWidget::CurrentPage() const
{
    return m_stack->currentWidget();
}

bool CCmnInterfaceHostWidget::Matches(const NameSet &names, const QString &name)
{
    // The star works from both sides: the name "*" matches a record for "a", and a record for "*"
    // matches the name "a".
    return name == QLatin1String("*") || names.contains(QStringLiteral("*")) || names.contains(name);
}

int CCmnInterfaceHostWidget::SelectComponent(const QString &name)
{
    int position = -1;
    for (int i = 0; i < m_entries.size(); ++i) {
        // Among entries with the same name the first one wins.
        if (m_entries.at(i).name == name) {
            position = i;
            break;
        }
    }
    if (position < 0)
        return -1;
    const SelectorEntry entry = m_entries.at(position);
    if (entry.componentIndex < 0 || entry.componentIndex >= m_components.size())
        return -1;
    // Held for the call: a component may drop its registration while it works.
    const QSharedPointer<CCmnInterfaceComponent> component = m_components.at(entry.componentIndex);
    if (!component)
        return -1;
    // Asked before anything is changed, so a refusal leaves the page, menus and selector as they
    // were.
    if (!component->Activate(name, entry.caption))
        return -1;
    m_currentCaption = entry.caption;
    m_currentEntry = position;

    for (int i = 0; i < m_toolWidgets.size(); ++i) {
        for (const ToolWidgetRecord &record : qAsConst(m_toolWidgets.at(i))) {
            if (record.widget)
                record.widget->setVisible(i == entry.componentIndex && Matches(record.names, name));
        }
    }

    for (auto menu = m_menus.cbegin(); menu != m_menus.cend(); ++menu) {
        QMenu *shared = menu.value();
        if (!shared)
            continue;
        // Emptied even when the component has no items for this menu, otherwise entries of the
        // previous selection would stay.
        shared->clear();
        for (const MenuRecord &record : qAsConst(m_menuRecords.at(entry.componentIndex))) {
            if (record.menuName == menu.key() && Matches(record.names, name))
                CmnAddMenuItems(shared, record.items, true);
        }
        CmnAddMenuItems(shared, m_fixedMenuItems.value(menu.key()), true);
    }

    if (QWidget *page = component->Widget())
        m_stack->setCurrentWidget(page);

    for (int i = 0; i < m_components.size(); ++i) {
        const QSharedPointer<CCmnInterfaceComponent> &each = m_components.at(i);
        const bool selected = i == entry.componentIndex;
        // Only changes are told, in index order: going from component 2 to 0, component 0 hears
        // true before 2 hears false.
        if (each && each->IsActive() != selected)
            each->SetActive(selected);
    }

    ShowEntryInSelector(position);
    ComponentChanged(m_changeText, name);
    return position;
}

void CCmnInterfaceHostWidget::ShowEntryInSelector(int position)
{
    if (!m_selector || position < 0 || position >= m_selector->count() || m_selector->currentIndex() == position)
        return;
    const CCmnSlotBlocker blocker(this);
    m_selector->setCurrentIndex(position);
}

void CCmnInterfaceHostWidget::Slot_currentIndexChanged_ComboBox_ComponentSelector(int index)
{
    if (SlotsBlocked() || index < 0 || index >= m_entries.size())
        return;
    const CCmnSlotBlocker blocker(this);
    // A refusal leaves the previous entry shown, as its page is.
    if (SelectComponent(m_entries.at(index).name) < 0)
        ShowEntryInSelector(m_currentEntry);
}

void CCmnInterfaceHostWidget::ComponentChanged(const QString &text, const QString &name)
{
    emit SignalComponentChanged(text, name);
}
