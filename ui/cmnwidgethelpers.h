#pragma once
// Helpers that build and fill standard widgets: size and style combo boxes,
// menus, box layouts, spin boxes, units, brush styles, paper names, desktop
// geometry and the locale-dependent word "Colour".
#include <Qt>
#include <QIcon>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class CCmnComboBox;
class CCmnDoubleSpinBox;
class QAction;
class QBoxLayout;
class QComboBox;
class QDoubleSpinBox;
class QFont;
class QFontMetrics;
class QLayout;
class QMenu;
class QPrinter;
class QWidget;

// Length units.
enum { CmnUnitInches = 0, CmnUnitCentimeters = 1, CmnUnitMillimeters = 2 };

// Box-layout flags of CmnCreateBoxLayout.
enum {
    CmnLayoutHorizontal = 1,
    CmnLayoutVertical = 2,
    CmnLayoutAddStretch = 4,
    CmnLayoutNoMargins = 8,
    CmnLayoutAddFiller = 16,
};

struct CmnMenuEntry
{
    QAction *action = nullptr;
    QMenu *subMenu = nullptr;
    bool separator = false;
};

// One item of a box layout: a widget, a layout, or an option item that hands
// its stretch factor and alignment to the item after it.
struct CmnLayoutItem
{
    CmnLayoutItem() = default;
    CmnLayoutItem(QWidget *w) : widget(w) {}
    CmnLayoutItem(QLayout *l) : layout(l) {}
    static CmnLayoutItem Option(int stretch, Qt::Alignment alignment = Qt::Alignment());

    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
    bool option = false;
    int stretch = 0;
    Qt::Alignment alignment;
};

void CmnFillFontSizeCombo(QComboBox *combo, const QFont &font, int size);
void CmnFillSizeCombo(QComboBox *combo, const QList<int> &sizes, bool editable, int size);
void CmnFillFontStyleCombo(QComboBox *combo, const QFont &font, const QString &style);
void CmnClearComboBox(QComboBox *combo);
void CmnAddMenuItems(QMenu *menu, const QList<CmnMenuEntry> &entries, bool separatorFirst);
// A new box layout without parent; the caller installs it.
QBoxLayout *CmnCreateBoxLayout(int flags, const QList<CmnLayoutItem> &items);
int CmnCharsWidth(const QFontMetrics &metrics, int count);
double CmnConvertLength(double length, int unitFrom, int unitTo);
CCmnDoubleSpinBox *CmnCreateEmSpinBox(double minimum, double maximum, double step, int decimals);
// A minimum below 0 asks for 0 and the unit's own maximum, step and decimals.
void CmnSetupMetricSpinBox(QDoubleSpinBox *spinBox, int unit, double minimum, double maximum, double step,
                           int decimals);
QString CmnUnitName(int unit, int shortForm);
// Units 0, 1 and 2 when no list is given.
CCmnComboBox *CmnCreateUnitComboBox(const QList<int> *units, int shortForm, const QString &prefix,
                                    QWidget *parent);
QString CmnBrushStyleName(int style);
CCmnComboBox *CmnCreateBrushStyleComboBox(QWidget *parent);
int CmnComboCurrentData(const QComboBox *combo);
// base + "-24.png" and base + "-32.png".
QIcon CmnLoadIcon(const QString &base);
// Qt's paper size numbers (QPageSize::PageSizeId 0 to 30).
QString CmnPaperSizeName(int paperSize, bool withDimensions);

// The available geometry of the primary screen, or the override when set.
QRect CmnDesktopAvailableRect();
QSize CmnDesktopAvailableSize();
// Test seam: the rectangle CmnDesktopAvailableRect gives; none restores the screen's.
void CmnSetDesktopAvailableRectOverride(const QRect *rect = nullptr);

// The rectangle moved (never resized) to lie inside the bounds; a larger one
// ends on the bounds' right and bottom edges.
QRect CmnFitRectInto(const QRect &rect, const QRect &bounds);
void CmnSetPrinterCreator(QPrinter *printer);
