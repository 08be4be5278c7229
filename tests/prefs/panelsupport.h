#pragma once
// Scaffolding of the preference panel tests: a record's stored form as a map
// of keys (to compare records field by field), a panel run in its dialog
// through the dialog answerer, the user's edits, and a grid written out cell
// by cell so a test can hold it against the table of its rows.
#include "foundation/cmnsettingsaccessor.h"
#include "foundation/cmnwhatsthis.h"
#include "ui/cmncolorchooser.h"
#include "ui/cmncolorpopup.h"
#include "ui/cmndialog.h"
#include "ui/cmnpanel.h"
#include "ui/cmntabdialog.h"
#include "ui/cmntransfer.h"

#include <QGridLayout>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

namespace RmTest {

using StoredFields = QMap<QString, QString>;

// A settings store file no other record uses.
inline QString newStorePath()
{
    static QTemporaryDir dir;
    static int count = 0;
    return dir.filePath(QStringLiteral("%1.ini").arg(++count));
}

// The record as its group in the settings store holds it: every key below
// the group with its stored text. Two records with equal maps are equal
// field by field.
template <class Record>
StoredFields storedFields(Record record)
{
    auto settings = std::make_shared<QSettings>(newStorePath(), QSettings::IniFormat);
    {
        CCmnSettingsAccessor accessor(true, settings);
        record.Serialize(accessor.Child(QStringLiteral("g")), Record());
    }
    StoredFields fields;
    settings->beginGroup(QStringLiteral("g"));
    for (const QString &key : settings->allKeys())
        fields.insert(key, settings->value(key).toString());
    return fields;
}

// A record loaded from a settings store whose group holds the given keys
// (a key below the group, such as "maleborder/style"), the rest missing: a
// record as a user's store can hold it, odd values included.
template <class Record>
Record loadedRecord(const QMap<QString, QVariant> &stored)
{
    auto settings = std::make_shared<QSettings>(newStorePath(), QSettings::IniFormat);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        settings->setValue(QStringLiteral("g/") + it.key(), it.value());
    Record record;
    CCmnSettingsAccessor accessor(false, settings);
    record.Serialize(accessor.Child(QStringLiteral("g")), Record());
    return record;
}

// "key: before -> after" for every key whose text differs.
inline QStringList fieldDifferences(const StoredFields &before, const StoredFields &after)
{
    QStringList differences;
    QStringList keys = before.keys() + after.keys();
    keys.removeDuplicates();
    keys.sort();
    for (const QString &key : keys) {
        if (before.value(key, QStringLiteral("(none)")) != after.value(key, QStringLiteral("(none)")))
            differences << key + QStringLiteral(": ") + before.value(key, QStringLiteral("(none)"))
                               + QStringLiteral(" -> ") + after.value(key, QStringLiteral("(none)"));
    }
    return differences;
}

// Builds the panel in a panel dialog over the record, runs the dialog through
// the answerer, which hands the loaded panel to `edit` and presses OK, and
// gives the dialog's result.
template <class Panel, class Make>
int runPanelDialog(Make make, const std::function<void(Panel &)> &edit = {})
{
    CCmnPanelDialog dialog;
    Panel *panel = make(dialog.MainLayout());
    dialog.SetPanel(panel);
    CmnSetDialogAnswerer([&](QDialog &) {
        if (edit)
            edit(*panel);
        return int(QDialog::Accepted);
    });
    const int result = dialog.Exec();
    CmnSetDialogAnswerer();
    return result;
}

// A record's stored form before and after a dialog edited it.
struct RecordRun
{
    StoredFields before;
    StoredFields after;
    int result = -1;
};

// The panel that make(record, layout) builds over the record, run in its
// dialog with the edit.
template <class Panel, class Record, class Make>
RecordRun runRecordPanel(Record record, Make make, const std::function<void(Panel &)> &edit = {})
{
    RecordRun run;
    run.before = storedFields(record);
    run.result = runPanelDialog<Panel>([&](QBoxLayout *layout) { return make(&record, layout); }, edit);
    run.after = storedFields(record);
    return run;
}

// The tab that make(record) builds over the record, run in a tab dialog
// through the answerer with the edit.
template <class Tab, class Record, class Make>
RecordRun runRecordTab(Record *record, Make make, const std::function<void(Tab &)> &edit = {})
{
    RecordRun run;
    run.before = storedFields(*record);
    CCmnTabDialog dialog;
    Tab *tab = make(record);
    dialog.AddTab(tab, QStringLiteral("Tab"));
    CmnSetDialogAnswerer([&](QDialog &) {
        if (edit)
            edit(*tab);
        return int(QDialog::Accepted);
    });
    run.result = dialog.Exec();
    CmnSetDialogAnswerer();
    run.after = storedFields(*record);
    return run;
}

// ---- what a user does ------------------------------------------------------

// Picks a colour of one's own through the button's popup: "More", then the
// colour chooser answers with the colour.
inline void pickColor(CCmnColorButton *button, const QColor &color)
{
    CmnSetColorChooser([color](const QColor &, QWidget *) { return color; });
    button->click();
    auto *popup = static_cast<CCmnColorPopup *>(button->Popup());
    QVERIFY(popup->isVisible());
    popup->Slot_CustomSelected();
    CmnSetColorChooser();
}

inline void chooseText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

inline void typeText(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
}

// ---- What's This keys and grids ----------------------------------------------

// Replaces the What's This table by one whose texts are "@key@" for every
// key the real definitions hold under the help page, so a widget's text
// names its key; a key without a real text leaves its widget without one.
inline void useKeyNamingWhatsThisTexts(const QString &helpPage)
{
    CmnWhatsThisTable().clear();
    CmnLoadWhatsThisTable();
    QHash<QString, QString> named;
    const QString prefix = helpPage + QLatin1Char(':');
    for (auto it = CmnWhatsThisTable().cbegin(); it != CmnWhatsThisTable().cend(); ++it) {
        if (it.key().startsWith(prefix))
            named.insert(it.key(), QLatin1Char('@') + it.key().mid(prefix.size()) + QLatin1Char('@'));
    }
    CmnWhatsThisTable() = named;
}

// The key a widget's What's This text names (see above); empty for none.
inline QString whatsThisKey(const QWidget *widget)
{
    static const QRegularExpression key(QStringLiteral("@([A-Za-z]+)@"));
    return key.match(widget->whatsThis()).captured(1);
}

// A cell as text: a label as 'text' with ">Key" naming its buddy's key; a
// check box as check'text'{Key}; other controls as kind{Key} (em: an em
// spin box, spin, combo, edit, named or pastel: a colour button); a cell of
// several as "(a, b, ~)", "~" being a stretch.
inline QString describeWidget(QWidget *widget)
{
    const QString key = whatsThisKey(widget);
    const QString braced = QLatin1Char('{') + key + QLatin1Char('}');
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QString text = QLatin1Char('\'') + label->text() + QLatin1Char('\'');
        if (label->buddy())
            text += QLatin1Char('>') + whatsThisKey(label->buddy());
        return text;
    }
    if (auto *check = qobject_cast<QCheckBox *>(widget))
        return QStringLiteral("check'") + check->text() + QLatin1Char('\'') + braced;
    if (auto *button = qobject_cast<CCmnColorButton *>(widget))
        return (button->Items() == CmnNamedColors() ? QStringLiteral("named") : QStringLiteral("pastel")) + braced;
    if (auto *em = qobject_cast<QDoubleSpinBox *>(widget))
        return (em->suffix() == QLatin1String("em") ? QStringLiteral("em") : QStringLiteral("double")) + braced;
    if (qobject_cast<QSpinBox *>(widget))
        return QStringLiteral("spin") + braced;
    if (qobject_cast<QComboBox *>(widget))
        return QStringLiteral("combo") + braced;
    if (qobject_cast<QLineEdit *>(widget))
        return QStringLiteral("edit") + braced;
    return QString::fromLatin1(widget->metaObject()->className()) + braced;
}

inline QString describeItem(QLayoutItem *item)
{
    if (item->widget())
        return describeWidget(item->widget());
    if (QLayout *layout = item->layout()) {
        QStringList parts;
        for (int i = 0; i < layout->count(); ++i)
            parts << describeItem(layout->itemAt(i));
        return QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return QStringLiteral("~");
}

// Every cell of the grid as "row,column[+span]: description", in row order.
inline QStringList describeGrid(QGridLayout *grid)
{
    QMap<QPair<int, int>, QString> cells;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QString position = QStringLiteral("%1,%2").arg(row).arg(column);
        if (columnSpan > 1)
            position += QStringLiteral("+%1").arg(columnSpan);
        cells.insert({row, column}, position + QStringLiteral(": ") + describeItem(grid->itemAt(i)));
    }
    return cells.values();
}

// Every control of the widget tree that the user edits.
inline QList<QWidget *> editableControls(const QList<QWidget *> &widgets)
{
    QList<QWidget *> controls;
    for (QWidget *widget : widgets) {
        if (qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractButton *>(widget))
            controls << widget;
    }
    return controls;
}

} // namespace RmTest
