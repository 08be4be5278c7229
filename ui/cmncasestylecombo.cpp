/*
 * Builds a combo box whose five items pair a readable text with a fixed code string as item data.
 */
#include "ui/cmncasestylecombo.h"

#include "ui/cmnwidgets.h"

CCmnComboBox *CreateCaseStyleComboBox(QWidget *parent)
{
    auto *box = new CCmnComboBox(parent);
    // Keep the order: the item index is the style.
    box->addItem(QStringLiteral("None"), QStringLiteral("NONE"));
    box->addItem(QStringLiteral("lower case"), QStringLiteral("LOWERCASE"));
    box->addItem(QStringLiteral("UPPER CASE"), QStringLiteral("UPPERCASE"));
    box->addItem(QStringLiteral("Title Case"), QStringLiteral("TITLECASE"));
    box->addItem(QStringLiteral("Smart Placename Formatting"), QStringLiteral("PLACENAMETITLECASE"));
    return box;
}
