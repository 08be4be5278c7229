/*
 * Shows one check box for each record tab and moves their states to and from a settings object. A
 * label's position in the list decides its box's place in the grid and its bit in the flags, so
 * building and transfer both rely on the same order. The panel is hosted by a dialog, with
 * three-state boxes, or by a settings tab, with plain ones.
 */
#include "app/recordtabspanel.h"

#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// Equals 1 << 5, the bit of "LDS data" at index 5 of the labels; it has to follow if that label
// moves.
const quint32 kLdsDataBit = 32;

} // namespace

// The order is part of the flags' meaning: index 0 is bit 1 and index 12 is bit 4096. Inserting or
// reordering labels would make existing flags refer to other tabs.
const QStringList &RecordTabLabels()
{
    static const QStringList labels{
        QStringLiteral("Chronology"),   QStringLiteral("Family charts"),  QStringLiteral("Pedigrees"),
        QStringLiteral("Descendants charts"), QStringLiteral("Events/attributes"), QStringLiteral("LDS data"),
        QStringLiteral("Gallery"),      QStringLiteral("Multimedia"),     QStringLiteral("Citations"),
        QStringLiteral("Notes"),        QStringLiteral("GEDCOM text"),    QStringLiteral("GEDCOM fields"),
        QStringLiteral("GEDCOM xrefs")};
    return labels;
}

CRecordTabsPanel::CRecordTabsPanel(const QString &helpPageName, CRecordTabsSettings *settings, bool triState,
                                   bool ldsSpecifics, QBoxLayout *layout, QObject *parent)
    : CCmnPanel(layout, parent), m_settings(settings), m_triState(triState)
{
    m_helpPageName = helpPageName;

    auto *grid = new QGridLayout;
    // The two columns of boxes keep to the left.
    grid->setColumnStretch(2, 1);
    const QStringList &labels = RecordTabLabels();
    for (int i = 0; i < labels.size(); ++i) {
        const quint32 bit = quint32(1) << i;
        auto *box = new CCmnCheckBox(labels.at(i));
        SetWhatsThis(box, QStringLiteral("Tabs"));
        box->setTristate(m_triState);
        // Fills row by row: index 5 lands in row 2, column 1.
        grid->addWidget(box, i / 2, i % 2);
        // The box is disabled, not left out, so the indexes of m_checkBoxes stay in step with the
        // bits.
        if (bit == kLdsDataBit && !ldsSpecifics)
            box->setEnabled(false);
        m_checkBoxes.append(box);
    }
    if (!m_checkBoxes.isEmpty())
        m_focusWidget = m_checkBoxes.first();
    layout->addLayout(grid);
}

bool CRecordTabsPanel::Transfer(CCmnTransferContext &context)
{
    const CCmnSlotBlocker blocker(this);
    for (int i = 0; i < m_checkBoxes.size(); ++i) {
        const quint32 bit = quint32(1) << i;
        // Three-state boxes also need the indeterminate mask, as a single flag bit cannot hold a
        // third state.
        if (m_triState)
            context.TransferTriStateFlag(m_settings->flags, m_settings->indeterminateMask, bit, m_checkBoxes.at(i));
        else
            context.TransferCheckBoxFlag(m_settings->flags, bit, static_cast<QAbstractButton *>(m_checkBoxes.at(i)));
    }
    return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

CRecordTabsDialog::CRecordTabsDialog(bool ldsSpecifics, QWidget *parent) : CCmnPanelDialog(parent)
{
    // The panel works directly on the dialog's own m_settings, which callers fill before Exec and
    // read after acceptance.
    SetPanel(new CRecordTabsPanel(QStringLiteral("CRecordTabsDialog.html"), &m_settings, true, ldsSpecifics,
                                  MainLayout(), parent));
}

CRecordTabsTab::CRecordTabsTab(const QString &helpPageName, CRecordTabsSettings *settings, bool ldsSpecifics,
                               QWidget *parent)
    : CCmnPanelTab(parent, Qt::Vertical), m_settings(settings), m_ldsSpecifics(ldsSpecifics)
{
    m_helpPageName = helpPageName;
}

// Uses the page name, settings pointer and LDS choice kept by the constructor, so the settings
// must still exist when the controls are made.
void CRecordTabsTab::CreateControls()
{
    auto *box = new QVBoxLayout;
    m_layout->addLayout(box);
    SetPanel(new CRecordTabsPanel(m_helpPageName, m_settings, false, m_ldsSpecifics, box, this));
    // The stretch goes in after the panel's grid and takes the spare height, keeping the boxes at
    // the top.
    box->addStretch(1);
    FinishLayout();
}
