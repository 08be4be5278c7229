/*
 * Runs dialogs that offer texts paired with numbers and hand back the number of the one picked.
 * Exec creates the labels, choice widgets and check box from the public fields before the base
 * dialog runs; the AddControls and LayoutChoices methods then place what exists. Transfer moves
 * the choice both ways: loading looks for the entry whose number equals m_selectedValue, storing
 * writes the picked entry's number back. Buttons, list rows and descriptions are matched to
 * m_choices by index alone, so their order must agree.
 */
#include "ui/cmnchoicedialogs.h"

#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>

namespace {

// A label that shows links opens them in the desktop browser; plain text
// stays plain.
CCmnLabel *choiceTextLabel(const QString &text)
{
    // Only the exact lower-case text "<a href=" turns link opening on; an anchor written
    // differently does not.
    auto *label = new CCmnLabel(text);
    if (text.contains(QLatin1String("<a href=")))
        label->setOpenExternalLinks(true);
    return label;
}

} // namespace

CCmnEnumSelectDialog::CCmnEnumSelectDialog(QWidget *parent) : CCmnDialogEx(parent, CmnDefaultDialogFlags)
{
}

int CCmnEnumSelectDialog::Exec()
{
    // The null checks let a second run reuse the first run's widgets, which keep the texts they
    // were created with.
    if (!m_headerText.isEmpty() && !m_headerLabel)
        m_headerLabel = choiceTextLabel(m_headerText);
    CreateChoices();
    if (!m_footerText.isEmpty() && !m_footerLabel)
        m_footerLabel = choiceTextLabel(m_footerText);
    if (!m_checkBoxText.isEmpty() && !m_checkBox)
        m_checkBox = new CCmnCheckBox(m_checkBoxText);
    return CCmnDialogEx::Exec();
}

// The radio dialog calls this only when loading finds the stored number; the list dialog also
// calls it whenever the current row changes while slots are not blocked.
void CCmnEnumSelectDialog::ChoiceSelected(int, int)
{
}

void CCmnEnumSelectDialog::AddControls(QBoxLayout *layout)
{
    auto *column = new QVBoxLayout;
    if (m_headerLabel)
        column->addWidget(m_headerLabel);
    LayoutChoices(column);
    if (m_footerLabel)
        column->addWidget(m_footerLabel);
    layout->addLayout(column);
}

void CCmnEnumSelectDialog::AddControlsAfterButtons(QBoxLayout *layout)
{
    if (m_checkBox)
        layout->addWidget(m_checkBox);
}

bool CCmnEnumSelectDialog::Transfer(CCmnTransferContext &context)
{
    // The derived dialogs settle the choice first and then come here; a failed check-box transfer
    // returns before the mixin's part runs.
    if (m_checkBox && !context.TransferCheckBox(m_checkBoxValue, m_checkBox))
        return false;
    return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

CCmnEnumRadioSelectDialog::CCmnEnumRadioSelectDialog(QWidget *parent)
    : CCmnEnumSelectDialog(parent), m_buttonGroup(new QButtonGroup(this))
{
    m_buttonGroup->setExclusive(true);
}

void CCmnEnumRadioSelectDialog::CreateChoices()
{
    if (!m_radioButtons.isEmpty())
        return;
    for (const auto &choice : qAsConst(m_choices)) {
        auto *button = new CCmnRadioButton(choice.first);
        connect(button, &CCmnRadioButton::SignalDoubleClicked, this,
                &CCmnEnumRadioSelectDialog::Slot_Radio_DoubleClicked);
        m_buttonGroup->addButton(button);
        m_radioButtons.append(button);
    }
}

void CCmnEnumRadioSelectDialog::LayoutChoices(QBoxLayout *layout)
{
    auto *grid = new QGridLayout;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int margin = screen ? int(screen->logicalDotsPerInchY() / 10) : 10;
    grid->setContentsMargins(0, margin, 0, margin);
    const int columns = qMax(1, m_columnCount);
    // Rounds up, and the loop fills column by column: 5 buttons in 2 columns give (5 + 1) / 2 = 3
    // rows, so button 3 lands in row 0 of column 1. With no buttons rows is 0, but the loop that
    // divides by it never runs.
    const int rows = (m_radioButtons.size() + columns - 1) / columns;
    for (int i = 0; i < m_radioButtons.size(); ++i)
        grid->addWidget(m_radioButtons.at(i), i % rows, i / rows, Qt::AlignLeft);
    layout->addLayout(grid);
}

bool CCmnEnumRadioSelectDialog::Transfer(CCmnTransferContext &context)
{
    // With no button checked, m_selectedValue keeps its old number. The double bound covers
    // m_choices, a public field, having changed length since the buttons were made.
    if (context.IsStoring()) {
        for (int i = 0; i < m_radioButtons.size() && i < m_choices.size(); ++i) {
            if (m_radioButtons.at(i)->isChecked()) {
                m_selectedValue = m_choices.at(i).second;
                break;
            }
        }
    } else {
        for (int i = 0; i < m_radioButtons.size() && i < m_choices.size(); ++i) {
            // The first match wins when two choices share a number; without a match no button is
            // checked here.
            if (m_choices.at(i).second == m_selectedValue) {
                m_radioButtons.at(i)->setChecked(true);
                ChoiceSelected(i, m_selectedValue);
                break;
            }
        }
    }
    return CCmnEnumSelectDialog::Transfer(context);
}

void CCmnEnumRadioSelectDialog::Slot_Radio_DoubleClicked(QMouseEvent *)
{
    if (SlotsBlocked())
        return;
    accept();
}

CCmnEnumListSelectDialog::CCmnEnumListSelectDialog(QWidget *parent) : CCmnEnumSelectDialog(parent)
{
}

void CCmnEnumListSelectDialog::CreateChoices()
{
    if (m_listWidget)
        return;
    m_listWidget = new CCmnListWidget;
    for (const auto &choice : qAsConst(m_choices))
        m_listWidget->addItem(choice.first);
    connect(m_listWidget, &QListWidget::currentRowChanged, this,
            &CCmnEnumListSelectDialog::Slot_currentRowChanged_ListWidget);
    connect(m_listWidget, &QListWidget::itemDoubleClicked, this,
            &CCmnEnumListSelectDialog::Slot_itemDoubleClicked_ListWidget);
}

void CCmnEnumListSelectDialog::LayoutChoices(QBoxLayout *layout)
{
    layout->addWidget(m_listWidget);
}

bool CCmnEnumListSelectDialog::Transfer(CCmnTransferContext &context)
{
    if (context.IsStoring()) {
        // The current row is -1 when nothing is selected, and m_selectedValue then stays as it
        // was.
        const int row = m_listWidget->currentRow();
        if (row >= 0 && row < m_choices.size())
            m_selectedValue = m_choices.at(row).second;
    } else {
        for (int row = 0; row < m_choices.size() && row < m_listWidget->count(); ++row) {
            if (m_choices.at(row).second == m_selectedValue) {
                {
                    // A changed row would make the list emit its signal and announce the choice a
                    // second time. The inner scope must end before the direct call below, because
                    // the slot returns at once while blocked.
                    CCmnSlotBlocker blocker(this);
                    m_listWidget->setCurrentRow(row);
                }
                // Once, whether or not the row was current already.
                Slot_currentRowChanged_ListWidget(row);
                break;
            }
        }
    }
    return CCmnEnumSelectDialog::Transfer(context);
}

void CCmnEnumListSelectDialog::Slot_currentRowChanged_ListWidget(int row)
{
    if (SlotsBlocked())
        return;
    if (row >= 0 && row < m_choices.size())
        ChoiceSelected(row, m_choices.at(row).second);
}

void CCmnEnumListSelectDialog::Slot_itemDoubleClicked_ListWidget(QListWidgetItem *)
{
    if (SlotsBlocked())
        return;
    accept();
}

CCmnInbuiltSampleSelectDialog::CCmnInbuiltSampleSelectDialog(QWidget *parent) : CCmnEnumListSelectDialog(parent)
{
}

void CCmnInbuiltSampleSelectDialog::CreateChoices()
{
    CCmnEnumListSelectDialog::CreateChoices();
    if (!m_descriptionBox) {
        m_descriptionBox = new CCmnTextEdit;
        m_descriptionBox->setReadOnly(true);
    }
}

void CCmnInbuiltSampleSelectDialog::LayoutChoices(QBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    row->addWidget(m_listWidget);
    row->addWidget(m_descriptionBox);
    layout->addLayout(row);
}

// The base class's connection reaches this override because the slot is virtual. It does not call
// the base version, so ChoiceSelected is not called here; a row without a description leaves the
// box's text unchanged.
void CCmnInbuiltSampleSelectDialog::Slot_currentRowChanged_ListWidget(int row)
{
    if (SlotsBlocked())
        return;
    if (row >= 0 && row < m_descriptions.size())
        m_descriptionBox->setPlainText(m_descriptions.at(row));
}
