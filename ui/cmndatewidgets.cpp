/*
 * Builds a date entry field that hints at the expected format, and a combo box for choosing among
 * date formats.
 */
#include "ui/cmndatewidgets.h"

#include "foundation/cmndate.h"
#include "foundation/cmndateparse.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnwidgets.h"

CCmnLineEdit *CmnCreateDateLineEdit(const QString &format, QWidget *parent)
{
    auto *edit = new CCmnLineEdit(parent);
    const QString shown = format.isEmpty() ? CmnGetSystemSettings().inputDateFormat : format;
    edit->setPlaceholderText(CmnDateFormatWithoutBrackets(shown));
    return edit;
}

CCmnComboBox *CmnCreateDateFormatComboBox(const QStringList &formats, bool showExample, bool showWiderExamples,
                                          const CCmnDate &example, QWidget *parent)
{
    auto *box = new CCmnComboBox(parent);
    // The examples are widened on copies, so the same date is shown in full, as a whole month and
    // as a whole year. The wider ones appear only when showExample is set too.
    CCmnDate month = example;
    month.WholeMonth();
    CCmnDate year = example;
    year.WholeYear();
    for (const QString &format : formats) {
        QString text = CmnDateFormatWithoutBrackets(format);
        if (showExample) {
            text += QStringLiteral(" E.g. '%1'").arg(example.Format(format, CCmnDate::Gregorian));
            if (showWiderExamples) {
                text += QStringLiteral(" or '%1'").arg(month.Format(format, CCmnDate::Gregorian));
                text += QStringLiteral(" or '%1'").arg(year.Format(format, CCmnDate::Gregorian));
            }
        }
        // The item data keeps the format as given, brackets included, because the visible text has
        // lost them and may carry examples.
        box->addItem(text, format);
    }
    return box;
}
