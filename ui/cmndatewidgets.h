#pragma once
// The widgets for typing a date and for choosing a date format.
#include <QString>
#include <QStringList>

class CCmnComboBox;
class CCmnDate;
class CCmnLineEdit;
class QWidget;

// A line edit for typing a date in the given input format (the user's input
// date format when empty); the format, without brackets, is its placeholder.
// The parent owns the new widget.
CCmnLineEdit *CmnCreateDateLineEdit(const QString &format, QWidget *parent);

// A combo box with one item per format: the format without brackets as its
// text (optionally with an example: the date, then its month and year when
// wider examples are asked for too) and the format itself as its data.
CCmnComboBox *CmnCreateDateFormatComboBox(const QStringList &formats, bool showExample, bool showWiderExamples,
                                          const CCmnDate &example, QWidget *parent);
