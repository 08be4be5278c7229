#pragma once
// Scaffolding of the Preferences tests: the live settings as the store holds
// them (to compare every field at once), the dialog's pages with the stored
// groups each edits, and a user's change to any input control.
#include "app/programsettings.h"
#include "foundation/cmnsettingsaccessor.h"
#include "prefs/preferencesdialog.h"
#include "settings/systemsettings.h"
#include "ui/cmncolorpopup.h"
#include "ui/cmnsystemsettings.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <memory>

namespace RmTest {

// Every key the Preferences reach, with its stored text: the program's
// groups as the window stores them, the framework's system settings under
// "cmnsystemsettings" and the program's under "systemsettings" (the global
// records unless others are given).
inline QMap<QString, QString> storedPreferences(const CProgramSettings &settings,
                                                const CCmnSystemSettings &cmnSystem = CmnGetSystemSettings(),
                                                const CSystemSettings &system = *GetSystemSettings())
{
    static QTemporaryDir dir;
    static int count = 0;
    auto store = std::make_shared<QSettings>(dir.filePath(QStringLiteral("p%1.ini").arg(++count)), QSettings::IniFormat);
    {
        const CCmnSettingsAccessor accessor(true, store);
        CProgramSettings copy = settings;
        copy.Serialize(accessor);
        CCmnSystemSettings cmn = cmnSystem;
        cmn.Serialize(accessor.Child(QStringLiteral("cmnsystemsettings")), CCmnSystemSettings());
        const CSystemSettings global = *GetSystemSettings();
        SetSystemSettings(system);
        SerializeSystemSettings(accessor.Child(QStringLiteral("systemsettings")));
        SetSystemSettings(global);
    }
    QMap<QString, QString> values;
    for (const QString &key : store->allKeys())
        values.insert(key, store->value(key).toString());
    return values;
}

// "key: before -> after" for every key whose text differs, optionally only
// keys under one of the prefixes.
inline QStringList storedDifferences(const QMap<QString, QString> &before, const QMap<QString, QString> &after,
                                     const QStringList &prefixes = QStringList())
{
    QStringList keys = before.keys() + after.keys();
    keys.removeDuplicates();
    keys.sort();
    QStringList differences;
    const QString none = QStringLiteral("(none)");
    for (const QString &key : keys) {
        if (!prefixes.isEmpty()
            && std::none_of(prefixes.cbegin(), prefixes.cend(), [&key](const QString &p) { return key.startsWith(p); }))
            continue;
        if (before.value(key, none) != after.value(key, none))
            differences << key + QStringLiteral(": ") + before.value(key, none) + QStringLiteral(" -> ")
                               + after.value(key, none);
    }
    return differences;
}

// One page of controls: a tab, or one element's panel of a stack tab, with
// the stored groups it edits.
struct PrefsPage
{
    QString name;
    QWidget *widget = nullptr;
    QStringList groups;
};

inline CCmnStackPanel *stackPanelOf(CCmnTab *tab)
{
    auto *panelTab = qobject_cast<CCmnPanelTab *>(tab);
    return panelTab ? qobject_cast<CCmnStackPanel *>(panelTab->Panel()) : nullptr;
}

// The stored group of each Style and Advanced element, by name.
inline QString groupOfElement(const QString &name)
{
    static const QMap<QString, QString> groups{
        {"General", "miscstyles"},
        {"Notes", "notestructurestyles"},
        {"Multimedia", "multimedialinkstyles"},
        {"Citations", "sourcecitationstyles"},
        {"Color Scheme", "colourscheme"},
        {"Link Colors", "misccolours"},
        {"Family Charts", "familychartsettings"},
        {"Descendant Charts", "descchartsettings"},
        {"Pedigree Charts", "pedchartsettings"},
        {"Individual Chronology", "indichronsettings"},
        {"Family Chronology", "famchronsettings"},
    };
    return groups.value(name);
}

// Every page of the running dialog, stack elements in list order.
inline QList<PrefsPage> prefsPages(CPreferencesDialog &dialog)
{
    QList<PrefsPage> pages;
    for (const auto &tab : dialog.Pages()) {
        if (CCmnStackPanel *stack = stackPanelOf(tab.first)) {
            QListWidget *list = stack->ListWidget();
            for (int row = 0; row < list->count(); ++row) {
                const int number = list->item(row)->data(CCmnStackPanel::ItemNumberRole).toInt();
                PrefsPage page;
                page.name = tab.second + QLatin1Char('/') + list->item(row)->text();
                page.widget = stack->StackedWidget()->widget(number);
                if (tab.second == QLatin1String("Main Menu"))
                    page.groups << QStringLiteral("mainmenuitems/") + dialog.m_mainMenuItems.at(number)->key
                                       + QLatin1Char('/');
                else
                    page.groups << groupOfElement(list->item(row)->text()) + QLatin1Char('/');
                pages << page;
            }
            continue;
        }
        PrefsPage page;
        page.name = tab.second;
        page.widget = tab.first;
        if (tab.second == QLatin1String("Default Record Tabs"))
            page.groups << QStringLiteral("globalrecordtabs/");
        else if (tab.second == QLatin1String("Miscellaneous"))
            page.groups << QStringLiteral("miscsettings/");
        else if (tab.second == QLatin1String("System"))
            page.groups << QStringLiteral("cmnsystemsettings/") << QStringLiteral("systemsettings/");
        pages << page;
    }
    return pages;
}

// The input controls of a page in creation order (the text boxes inside
// spin boxes and combo boxes belong to those).
inline QList<QWidget *> inputControls(QWidget *page)
{
    QList<QWidget *> controls;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) || qobject_cast<QComboBox *>(widget->parentWidget()))
            continue;
        if (qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractButton *>(widget))
            controls << widget;
    }
    return controls;
}

// What a control shows, to hold against the next dialog.
inline QVariant controlValue(QWidget *control)
{
    if (auto *check = qobject_cast<QCheckBox *>(control))
        return check->checkState();
    if (auto *color = qobject_cast<CCmnColorButton *>(control))
        return color->Color().isValid() ? color->Color().name() : QString();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentIndex();
    if (auto *spin = qobject_cast<QSpinBox *>(control))
        return spin->value();
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(control))
        return spin->value();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    return QVariant(); // a push button shows nothing
}

// Changes the control to another valid value as a user could; false when
// the control offers none.
inline bool changeControl(QWidget *control)
{
    if (auto *check = qobject_cast<QCheckBox *>(control)) {
        check->click();
        return true;
    }
    if (auto *color = qobject_cast<CCmnColorButton *>(control)) {
        const QColor other(color->Color() == QColor(0x3a, 0x7f, 0x1c) ? QStringLiteral("#1c3a7f")
                                                                         : QStringLiteral("#3a7f1c"));
        color->SetColor(other);
        return true;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->click();
        return true;
    }
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (combo->count() < 2)
            return false;
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        return true;
    }
    if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        const int up = spin->value() + spin->singleStep();
        spin->setValue(up <= spin->maximum() ? up : spin->value() - spin->singleStep());
        return true;
    }
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(control)) {
        const double up = spin->value() + spin->singleStep();
        spin->setValue(up <= spin->maximum() ? up : spin->value() - spin->singleStep());
        return true;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(edit->text() + QStringLiteral("X"));
        return edit->hasAcceptableInput();
    }
    return false;
}

} // namespace RmTest
