#pragma once
// The one way the program asks the user for a colour of their own, so tests
// can answer without the platform's modal colour dialog.
#include <QColor>

#include <functional>

class QWidget;

// The chosen colour, with its alpha channel; an invalid colour when the user
// cancelled.
QColor CmnChooseColor(const QColor &initial, QWidget *parent);

// Test seam: while set, the chooser answers every request instead of the
// colour dialog (an invalid colour stands for Cancel). An empty function
// restores the dialog.
using CmnColorChooser = std::function<QColor(const QColor &initial, QWidget *parent)>;
void CmnSetColorChooser(CmnColorChooser chooser = CmnColorChooser());
