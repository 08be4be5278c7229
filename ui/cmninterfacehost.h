#pragma once
// A host for interchangeable components: one page at a time in a stacked
// widget, chosen by name (for instance from a combo box), with only the tool
// widgets and menu entries the chosen component declares for that name.
#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwidgets.h"

#include <QList>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QVector>

class QComboBox;

// One component: it accepts or refuses a name and shows a page.
class CCmnInterfaceComponent
{
public:
    virtual ~CCmnInterfaceComponent() = default;

    // Makes ready to show the name; false refuses it.
    virtual bool Activate(const QString &name, const QString &caption) = 0;
    // The page the host shows while this component is selected.
    virtual QWidget *Widget() = 0;

    bool IsActive() const { return m_active; }
    // Told when the component becomes the selected one or stops being it.
    virtual void SetActive(bool active) { m_active = active; }

protected:
    bool m_active = false;
};

class CCmnInterfaceHostWidget : public CCmnWidget
{
    Q_OBJECT
public:
    // A name set holding "*" matches every name.
    using NameSet = QSet<QString>;

    explicit CCmnInterfaceHostWidget(QWidget *parent = nullptr);

    // ---- Registering -------------------------------------------------------
    // Its page joins the stack; returns the component's index.
    int AddComponent(const QSharedPointer<CCmnInterfaceComponent> &component);
    // An entry of the selector, in display order; returns its position.
    int AddSelectorEntry(const QString &caption, const QString &name, int componentIndex);
    // Shown only while its component is selected under a matching name.
    void AddToolWidget(int componentIndex, const NameSet &names, QWidget *widget);
    // Menu items the component adds to a shared menu under matching names.
    void AddMenuItems(int componentIndex, const NameSet &names, const QString &menuName,
                      const QList<CmnMenuEntry> &items);
    // A shared menu, refilled on every selection: the component's items,
    // then these fixed ones.
    void AddMenu(const QString &menuName, QMenu *menu, const QList<CmnMenuEntry> &fixedItems = {});
    // Fills the combo box with the entries' captions; choosing one selects
    // its name.
    void SetSelector(QComboBox *combo);

    // ---- Selecting ---------------------------------------------------------
    // The position of the selected entry, or -1 (nothing changed) for a name
    // no entry carries, an entry without a component, or a refusal.
    int SelectComponent(const QString &name);

    const QString &CurrentCaption() const { return m_currentCaption; }
    // The position of the entry last selected; -1 before the first.
    int CurrentEntry() const { return m_currentEntry; }
    QWidget *CurrentPage() const;
    // Handed to ComponentChanged.
    QString m_changeText;

public slots:
    void Slot_currentIndexChanged_ComboBox_ComponentSelector(int index);

signals:
    void SignalComponentChanged(const QString &text, const QString &name);

protected:
    // After a successful selection; the base signals it.
    virtual void ComponentChanged(const QString &text, const QString &name);

private:
    struct SelectorEntry
    {
        QString caption;
        QString name;
        int componentIndex = -1;
    };
    struct ToolWidgetRecord
    {
        NameSet names;
        // Widgets and menus belong to the window; one it deletes is passed over.
        QPointer<QWidget> widget;
    };
    struct MenuRecord
    {
        NameSet names;
        QString menuName;
        QList<CmnMenuEntry> items;
    };

    static bool Matches(const NameSet &names, const QString &name);
    void ShowEntryInSelector(int position);

    QVector<SelectorEntry> m_entries;
    QList<QSharedPointer<CCmnInterfaceComponent>> m_components;
    QVector<QVector<ToolWidgetRecord>> m_toolWidgets;
    QVector<QVector<MenuRecord>> m_menuRecords;
    QMap<QString, QPointer<QMenu>> m_menus;
    QMap<QString, QList<CmnMenuEntry>> m_fixedMenuItems;
    CCmnStackedWidget *m_stack;
    QComboBox *m_selector = nullptr;
    QString m_currentCaption;
    int m_currentEntry = -1;
};
