/*
 * Builds and fills standard widgets for the user interface and supplies the small conversions and
 * names they show. The font helpers look up what the font database offers, refill a combo box and
 * then try the wanted entry, the previous one and a fallback, in that order. The unit and brush
 * combo boxes store the number of each choice as item data, which CmnComboCurrentData reads back.
 * The desktop functions share one process-wide override rectangle, which replaces the primary
 * screen's geometry while it is set.
 */
#include "ui/cmnwidgethelpers.h"
#include "foundation/cmnappdescriptor.h"

#include "foundation/cmnlocale.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>
#include <QScreen>

#include <optional>

namespace {

// The one place that holds the override. It is returned by reference so that the setter can fill
// or reset it; an empty optional means that the real screen is asked.
std::optional<QRect> &desktopRectOverride()
{
    static std::optional<QRect> rect;
    return rect;
}

// Selects the item with exactly this text; false when there is none.
bool selectText(QComboBox *combo, const QString &text)
{
    // The whole text must match, so looking for "10" does not stop at "100".
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

// The family the font database knows the font by: a requested family that is
// not installed is replaced by the one the font actually resolves to.
QString installedFamily(const QFontDatabase &database, const QFont &font)
{
    // The test ignores case, but the name is returned as the font spells it. Only a family that is
    // not listed goes through QFontInfo, which reports the font really used.
    if (database.families().contains(font.family(), Qt::CaseInsensitive))
        return font.family();
    return QFontInfo(font).family();
}

} // namespace

// Leaves widget and layout null; the option flag is what tells CmnCreateBoxLayout to hold the
// values for the next item.
CmnLayoutItem CmnLayoutItem::Option(int stretch, Qt::Alignment alignment)
{
    CmnLayoutItem item;
    item.option = true;
    item.stretch = stretch;
    item.alignment = alignment;
    return item;
}

void CmnFillSizeCombo(QComboBox *combo, const QList<int> &sizes, bool editable, int size)
{
    // Must be read before the combo box is cleared, since it is the second choice for the
    // selection.
    const QString previous = combo->currentText();
    {
        // Keeps listeners from seeing the empty list and the passing selections of the refill. The
        // block ends before the final selection, so that one can be signalled.
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (int s : sizes)
            combo->addItem(QString::number(s));
        combo->setEditable(editable);
    }
    // A size of 0 or less means no wish. A size missing from the list is not added, even to an
    // editable box; the previous text is tried instead.
    if (size > 0 && selectText(combo, QString::number(size)))
        return;
    if (selectText(combo, previous))
        return;
    // The last resort is an item a third of the way down: with 18 sizes it is index 6, the
    // seventh.
    combo->setCurrentIndex(combo->count() / 3);
}

void CmnFillFontSizeCombo(QComboBox *combo, const QFont &font, int size)
{
    QFontDatabase database;
    const QString family = installedFamily(database, font);
    const QString style = database.styleString(font);
    // Scalable fonts get an editable box, since any size can be typed. A font with fixed sizes
    // gets only its own, not editable.
    const QList<int> smoothSizes = database.smoothSizes(family, style);
    // A font the database cannot size is offered in the standard sizes rather
    // than in an empty list.
    if (database.isSmoothlyScalable(family, style) || smoothSizes.isEmpty())
        CmnFillSizeCombo(combo, QFontDatabase::standardSizes(), true, size);
    else
        CmnFillSizeCombo(combo, smoothSizes, false, size);
}

void CmnFillFontStyleCombo(QComboBox *combo, const QFont &font, const QString &style)
{
    // Read before clearing, so that a style both families have, such as "Bold", survives a change
    // of family. Signals are not blocked here, so connected slots also run during the refill.
    const QString previous = combo->currentText();
    combo->clear();
    QFontDatabase database;
    combo->addItems(database.styles(installedFamily(database, font)));
    if (!style.isEmpty() && selectText(combo, style))
        return;
    if (selectText(combo, previous))
        return;
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

void CmnClearComboBox(QComboBox *combo)
{
    // Goes from the end, so the items that are left keep their indexes and the current one stays
    // selected until its own turn.
    while (combo->count() > 0)
        combo->removeItem(combo->count() - 1);
}

void CmnAddMenuItems(QMenu *menu, const QList<CmnMenuEntry> &entries, bool separatorFirst)
{
    if (!menu)
        return;
    // The separator is set only between existing actions and new entries, so a menu does not start
    // with one and none is added for an empty list.
    if (separatorFirst && !menu->actions().isEmpty() && !entries.isEmpty())
        menu->addSeparator();
    for (const CmnMenuEntry &entry : entries) {
        // The first field that is set decides, in the order action, separator, submenu. An entry
        // with none of them adds nothing.
        if (entry.action)
            menu->addAction(entry.action);
        else if (entry.separator)
            menu->addSeparator();
        else if (entry.subMenu)
            menu->addMenu(entry.subMenu);
    }
}

QBoxLayout *CmnCreateBoxLayout(int flags, const QList<CmnLayoutItem> &items)
{
    // Only the vertical flag is tested; without it the layout is horizontal, whether or not
    // CmnLayoutHorizontal is given.
    auto *layout = new QBoxLayout((flags & CmnLayoutVertical) ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Points to the option waiting for its item. It refers into the items list, which does not
    // change during the loop. Of two options in a row the later one counts.
    const CmnLayoutItem *option = nullptr;
    for (const CmnLayoutItem &item : items) {
        if (item.option) {
            option = &item;
            continue;
        }
        // An option serves one item: Option(2), A, B gives A a stretch of 2 and B a stretch of 0.
        // For a nested layout only the stretch is used, not the alignment.
        if (item.widget)
            layout->addWidget(item.widget, option ? option->stretch : 0,
                              option ? option->alignment : Qt::Alignment());
        else if (item.layout)
            layout->addLayout(item.layout, option ? option->stretch : 0);
        else
            continue; // an empty item is no item: the option waits for the next real one
        option = nullptr;
    }
    if (flags & CmnLayoutAddStretch)
        layout->addStretch(1);
    if (flags & CmnLayoutNoMargins)
        layout->setContentsMargins(0, 0, 0, 0);
    // The filler comes after the stretch when both flags are given. It is created without a parent
    // and gets one when the layout is installed on a widget.
    if (flags & CmnLayoutAddFiller) {
        auto *filler = new CCmnWidget;
        filler->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        layout->addWidget(filler, 0);
    }
    return layout;
}

int CmnCharsWidth(const QFontMetrics &metrics, int count)
{
    // Two characters more than asked for leave some room: at 7 pixels per "x", a count of 10 gives
    // 84.
    return metrics.horizontalAdvance(QLatin1Char('x')) * (count + 2);
}

double CmnConvertLength(double length, int unitFrom, int unitTo)
{
    // Equal units return the length untouched, so no rounding creeps in from dividing and
    // multiplying.
    if (unitFrom == unitTo)
        return length;
    // Goes by way of inches: 25.4 millimeters become 1 inch and then 2.54 centimeters. A unit
    // other than centimeters or millimeters is treated as inches on either side.
    double inches = length;
    if (unitFrom == CmnUnitCentimeters)
        inches = length / 2.54;
    else if (unitFrom == CmnUnitMillimeters)
        inches = length / 25.4;
    if (unitTo == CmnUnitCentimeters)
        return inches * 2.54;
    if (unitTo == CmnUnitMillimeters)
        return inches * 25.4;
    return inches;
}

CCmnDoubleSpinBox *CmnCreateEmSpinBox(double minimum, double maximum, double step, int decimals)
{
    // Created without a parent, so the caller has to place it in a widget or delete it.
    auto *spinBox = new CCmnDoubleSpinBox;
    spinBox->setMinimum(minimum);
    spinBox->setMaximum(maximum);
    spinBox->setSingleStep(step);
    spinBox->setDecimals(decimals);
    spinBox->setSuffix(QStringLiteral("em"));
    return spinBox;
}

void CmnSetupMetricSpinBox(QDoubleSpinBox *spinBox, int unit, double minimum, double maximum, double step,
                           int decimals)
{
    // A negative minimum replaces all four values, so the maximum, step and decimals passed with
    // it are ignored. The final branch serves inches and any unknown unit.
    if (minimum < 0) {
        minimum = 0;
        if (unit == CmnUnitCentimeters) {
            maximum = 100;
            step = 0.25;
            decimals = 2;
        } else if (unit == CmnUnitMillimeters) {
            maximum = 1000;
            step = 2.5;
            decimals = 1;
        } else {
            maximum = 50;
            step = 0.1;
            decimals = 3;
        }
    }
    spinBox->setMinimum(minimum);
    spinBox->setMaximum(maximum);
    spinBox->setSingleStep(step);
    spinBox->setDecimals(decimals);
    spinBox->setSuffix(CmnUnitName(unit, 1));
}

QString CmnUnitName(int unit, int shortForm)
{
    // Only the value 1 asks for the short form; any other number gives the long name.
    const bool brief = shortForm == 1;
    switch (unit) {
    case CmnUnitInches:
        return brief ? QStringLiteral("in") : QStringLiteral("Inches");
    case CmnUnitCentimeters:
        return brief ? QStringLiteral("cm") : QStringLiteral("Centimeters");
    case CmnUnitMillimeters:
        return brief ? QStringLiteral("mm") : QStringLiteral("Millimeters");
    default:
        return QStringLiteral("??");
    }
}

CCmnComboBox *CmnCreateUnitComboBox(const QList<int> *units, int shortForm, const QString &prefix,
                                    QWidget *parent)
{
    const QList<int> all{CmnUnitInches, CmnUnitCentimeters, CmnUnitMillimeters};
    auto *combo = new CCmnComboBox(parent);
    // A null pointer means all three units, whereas an empty list gives an empty combo box. The
    // unit is kept as item data, so the choice can be read without parsing the prefixed text.
    for (int unit : units ? *units : all)
        combo->addItem(prefix + CmnUnitName(unit, shortForm), unit);
    // Shows all entries without scrolling up to 20, and keeps the number at 1 or more when the
    // list is empty.
    combo->setMaxVisibleItems(qMin(20, qMax(1, combo->count())));
    return combo;
}

QString CmnBrushStyleName(int style)
{
    static const char *const names[] = {
        "None",
        "Solid",
        "Extremely Dense",
        "Very Dense",
        "Somewhat Dense",
        "Half Dense",
        "Somewhat Sparse",
        "Very Sparse",
        "Extremely Sparse",
        "Horizontal Lines",
        "Vertical Lines",
        "Crossing Horizontal and Vertical Lines",
        "Backward Diagonal Lines",
        "Forward Diagonal Lines",
        "Crossing Diagonal Lines",
    };
    if (style < 0 || style >= int(sizeof names / sizeof names[0]))
        return QStringLiteral("???");
    return QString::fromLatin1(names[style]);
}

CCmnComboBox *CmnCreateBrushStyleComboBox(QWidget *parent)
{
    auto *combo = new CCmnComboBox(parent);
    combo->setMaxVisibleItems(15);
    // The upper limit goes with the 15 names in CmnBrushStyleName, and the 15 visible rows above
    // show them all at once.
    for (int style = 0; style <= 14; ++style)
        combo->addItem(CmnBrushStyleName(style), style);
    return combo;
}

int CmnComboCurrentData(const QComboBox *combo)
{
    const int index = combo->currentIndex();
    // No selection gives 0, and so does data that is not a number. As 0 also stands for inches and
    // for the brush style "None", a caller that must tell these apart has to check the index.
    return index < 0 ? 0 : combo->itemData(index).toInt();
}

QIcon CmnLoadIcon(const QString &base)
{
    QIcon icon;
    icon.addFile(base + QStringLiteral("-24.png"), QSize(24, 24), QIcon::Normal, QIcon::Off);
    icon.addFile(base + QStringLiteral("-32.png"), QSize(32, 32), QIcon::Normal, QIcon::Off);
    return icon;
}

QString CmnPaperSizeName(int paperSize, bool withDimensions)
{
    struct Paper
    {
        const char *name;
        const char *dimensions;
    };
    // Indexed by the paper size number, so the order is fixed by Qt's numbering and not by the
    // alphabet: 3 gives "Legal (8.5 x 14in)" with dimensions.
    static const Paper papers[] = {
        {"A4", "210 x 297mm"},
        {"B5", "176 x 250mm"},
        {"Letter", "8.5 x 11in"},
        {"Legal", "8.5 x 14in"},
        {"Executive", "7.5 x 10in"},
        {"A0", "841 x 1189mm"},
        {"A1", "594 x 841mm"},
        {"A2", "420 x 594mm"},
        {"A3", "297 x 420mm"},
        {"A5", "148 x 210mm"},
        {"A6", "105 x 148mm"},
        {"A7", "74 x 105mm"},
        {"A8", "52 x 74mm"},
        {"A9", "37 x 52mm"},
        {"B0", "1000 x 1414mm"},
        {"B1", "707 x 1000mm"},
        {"B10", "31 x 44mm"},
        {"B2", "500 x 707mm"},
        {"B3", "353 x 500mm"},
        {"B4", "250 x 353mm"},
        {"B6", "125 x 176mm"},
        {"B7", "88 x 125mm"},
        {"B8", "62 x 88mm"},
        {"B9", "33 x 62mm"},
        {"C5E", "163 x 229mm"},
        {"U.S. Common 10 Envelope", "105 x 241mm"},
        {"DLE", "110 x 220mm"},
        {"Folio", "210 x 330mm"},
        {"Ledger", "431.8 x 279.4mm"},
        {"Tabloid", "279.4 x 431.8mm"},
        {"Custom", nullptr},
    };
    if (paperSize < 0 || paperSize >= int(sizeof papers / sizeof papers[0]))
        return QStringLiteral("Unknown");
    const Paper &paper = papers[paperSize];
    QString text = QString::fromLatin1(paper.name);
    // "Custom" has no dimensions and is shown by its name alone, even when they are asked for.
    if (withDimensions && paper.dimensions)
        text += QStringLiteral(" (") + QString::fromLatin1(paper.dimensions) + QLatin1Char(')');
    return text;
}

QRect CmnDesktopAvailableRect()
{
    if (desktopRectOverride())
        return *desktopRectOverride();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the rectangle is null, and CmnDesktopAvailableSize then gives a
    // size of 0 by 0.
    return screen ? screen->availableGeometry() : QRect();
}

QSize CmnDesktopAvailableSize()
{
    return CmnDesktopAvailableRect().size();
}

void CmnSetDesktopAvailableRectOverride(const QRect *rect)
{
    // The rectangle is copied, so the caller's may go away. The override holds for the whole
    // process until a call with null resets it.
    if (rect)
        desktopRectOverride() = *rect;
    else
        desktopRectOverride().reset();
}

QRect CmnFitRectInto(const QRect &rect, const QRect &bounds)
{
    QRect fitted = rect;
    // Each axis is moved by at most one edge, the right or bottom one being tested first. With
    // bounds from 0 to 99, a rectangle 50 wide at 80 ends at 129, so it is moved to end at 99 and
    // starts at 50.
    if (fitted.right() > bounds.right())
        fitted.moveRight(bounds.right());
    else if (fitted.left() < bounds.left())
        fitted.moveLeft(bounds.left());
    if (fitted.bottom() > bounds.bottom())
        fitted.moveBottom(bounds.bottom());
    else if (fitted.top() < bounds.top())
        fitted.moveTop(bounds.top());
    return fitted;
}

void CmnSetPrinterCreator(QPrinter *printer)
{
    // A null printer is ignored; otherwise the program's display name is set as the creator of the
    // printed document.
    if (printer)
        printer->setCreator(CmnGetAppDescriptor().displayName);
}
