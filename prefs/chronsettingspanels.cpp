/*
 * Builds the two chronology panels and ties their text boxes to settings fields by position. Each
 * derived constructor calls AddHeading, then AddListRow once per list, then AddChildrenRow and
 * ApplyLdsSwitch, and at the end puts the filled grid into the panel's layout. These calls share
 * m_row, the next free grid row, and m_edits, whose order is the order of the AddListRow calls.
 * Transfer reads m_edits by fixed index, so a row added, removed or moved in a constructor needs
 * the matching change there.
 */
#include "prefs/chronsettingspanels.h"

#include "prefs/prefspanelsupport.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QGridLayout>

// The grid starts without an owner. The derived constructor passes it to m_layout with addLayout,
// which takes ownership; a panel that left this out would not show its rows in the layout.
CChronSettingsPanelBase::CChronSettingsPanelBase(bool ldsSpecifics, QBoxLayout *layout, QObject *parent)
    : CCmnPanel(layout, parent), m_grid(new QGridLayout), m_ldsSpecifics(ldsSpecifics)
{
}

// Takes three rows across both columns, so the first list starts at row 3.
void CChronSettingsPanelBase::AddHeading(const QString &firstLine)
{
    m_grid->addWidget(new CCmnLabel(firstLine), m_row++, 0, 1, 2);
    m_grid->addWidget(new CCmnLabel(tr("Each box should be a comma-separated list of GEDCOM event names.")), m_row++,
                      0, 1, 2);
    // A label holding one space keeps a line's height free between heading and lists.
    m_grid->addWidget(new CCmnLabel(QStringLiteral(" ")), m_row++, 0, 1, 2);
}

// Uses two grid rows, both in column 0: after the heading, the first label is in row 3 and its box
// in row 4, the next pair in rows 5 and 6. The index of a box in m_edits is the number of
// AddListRow calls before it, whatever its lds flag.
CCmnLineEdit *CChronSettingsPanelBase::AddListRow(const QString &label, const char *key, bool lds)
{
    auto *edit = new CCmnLineEdit;
    auto *text = new CCmnLabel(label);
    text->setBuddy(edit);
    SetWhatsThis(edit, QLatin1String(key));
    m_grid->addWidget(text, m_row++, 0);
    m_grid->addWidget(edit, m_row++, 0);
    m_edits << edit;
    // Label and box are both recorded, so that the row greys as a whole.
    if (lds)
        m_ldsWidgets << text << edit;
    return edit;
}

// The check box stays out of m_edits and so does not shift the indexes used in Transfer.
CCmnCheckBox *CChronSettingsPanelBase::AddChildrenRow(const QString &text)
{
    m_childrenCheckBox = new CCmnCheckBox(text);
    SetWhatsThis(m_childrenCheckBox, QStringLiteral("IncludesChildren"));
    m_grid->addWidget(m_childrenCheckBox, m_row++, 0, 1, 2);
    return m_childrenCheckBox;
}

// Reaches only rows that exist at the time of the call, so it must follow the last AddListRow. It
// disables but does not enable again: the flag is read once, while the panel is built.
void CChronSettingsPanelBase::ApplyLdsSwitch()
{
    if (m_ldsSpecifics)
        return;
    // Without qAsConst the range loop could detach the shared list and copy it.
    for (QWidget *widget : qAsConst(m_ldsWidgets))
        widget->setEnabled(false);
}

// Fills m_edits with indexes 0 to 7 in the order of the calls below; the lists take rows 3 to 18
// and the check box row 19. The settings pointer is kept, so the record must outlive later calls
// of Transfer.
CIndiChronSettingsPanel::CIndiChronSettingsPanel(const QString &helpPageName, CIndiChronSettings *settings,
                                                 bool ldsSpecifics, QBoxLayout *layout, QObject *parent)
    : CChronSettingsPanelBase(ldsSpecifics, layout, parent), m_settings(settings)
{
    m_helpPageName = helpPageName;
    AddHeading(tr("Select the GEDCOM events and attributes you want to have displayed on the Individual Chronology "
                  "tab."));
    AddListRow(tr("Events from families (as child):"), "IncludesEventsFromFamiliesAsAChild", false);
    AddListRow(tr("Events from families (as spouse):"), "IncludesEventsFromFamiliesAsASpouse", false);
    AddListRow(tr("Child events:"), "IncludesChildEvents", false);
    AddListRow(tr("Child attributes:"), "IncludesChildAttributes", false);
    AddListRow(tr("Child LDS ordinances:"), "IncludesChildLdsIndividualOrdinances", true);
    AddListRow(tr("Spouse events:"), "IncludesSpouseEvents", false);
    AddListRow(tr("Spouse attributes:"), "IncludesSpouseAttributes", false);
    AddListRow(tr("Spouse LDS ordinances:"), "IncludesSpouseLdsIndividualOrdinances", true);
    AddChildrenRow(QStringLiteral("Always include names of children (even when no child events are included):"));
    ApplyLdsSwitch();
    m_layout->addLayout(m_grid);
}

// The first transfer that returns false ends the chain, so the remaining fields and the base class
// are skipped while the earlier ones have already been handled. The check box comes between
// indexes 4 and 5 here, though it is last in the grid.
bool CIndiChronSettingsPanel::Transfer(CCmnTransferContext &context)
{
    const int trim = CCmnTransferContext::Trim;
    CIndiChronSettings &s = *m_settings;
    return context.TransferLineEdit(s.includesEventsFromFamiliesAsAChild, m_edits.at(0), trim)
           && context.TransferLineEdit(s.includesEventsFromFamiliesAsASpouse, m_edits.at(1), trim)
           && context.TransferLineEdit(s.includesChildEvents, m_edits.at(2), trim)
           && context.TransferLineEdit(s.includesChildAttributes, m_edits.at(3), trim)
           && context.TransferLineEdit(s.includesChildLdsIndividualOrdinances, m_edits.at(4), trim)
           && context.TransferCheckBox(s.includesChildren, m_childrenCheckBox)
           && context.TransferLineEdit(s.includesSpouseEvents, m_edits.at(5), trim)
           && context.TransferLineEdit(s.includesSpouseAttributes, m_edits.at(6), trim)
           && context.TransferLineEdit(s.includesSpouseLdsIndividualOrdinances, m_edits.at(7), trim)
           && CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

// Here the spouse lists come first, so indexes differ from the individual panel: the spouse events
// are index 0 here and 5 there. The same help keys serve both panels.
CFamChronSettingsPanel::CFamChronSettingsPanel(const QString &helpPageName, CFamChronSettings *settings,
                                               bool ldsSpecifics, QBoxLayout *layout, QObject *parent)
    : CChronSettingsPanelBase(ldsSpecifics, layout, parent), m_settings(settings)
{
    m_helpPageName = helpPageName;
    AddHeading(tr("Select the GEDCOM events and attributes you want to have displayed on the Family Chronology tab."));
    AddListRow(tr("Spouse events:"), "IncludesSpouseEvents", false);
    AddListRow(tr("Spouse attributes:"), "IncludesSpouseAttributes", false);
    AddListRow(tr("Spouse LDS ordinances:"), "IncludesSpouseLdsIndividualOrdinances", true);
    AddListRow(tr("Child events:"), "IncludesChildEvents", false);
    AddListRow(tr("Child attributes:"), "IncludesChildAttributes", false);
    AddListRow(tr("Child LDS ordinances:"), "IncludesChildLdsIndividualOrdinances", true);
    AddChildrenRow(QStringLiteral("Always include names of children (even when no child events are included)"));
    ApplyLdsSwitch();
    m_layout->addLayout(m_grid);
    // The stretch takes the spare height, which keeps the rows together at the top.
    m_layout->addStretch(1);
}

// The indexes 0 to 5 follow this panel's own row order and cannot be copied from the individual
// panel. A false result stops the chain before the base class is reached.
bool CFamChronSettingsPanel::Transfer(CCmnTransferContext &context)
{
    const int trim = CCmnTransferContext::Trim;
    CFamChronSettings &s = *m_settings;
    return context.TransferLineEdit(s.includesSpouseEvents, m_edits.at(0), trim)
           && context.TransferLineEdit(s.includesSpouseAttributes, m_edits.at(1), trim)
           && context.TransferLineEdit(s.includesSpouseLdsIndividualOrdinances, m_edits.at(2), trim)
           && context.TransferLineEdit(s.includesChildEvents, m_edits.at(3), trim)
           && context.TransferLineEdit(s.includesChildAttributes, m_edits.at(4), trim)
           && context.TransferLineEdit(s.includesChildLdsIndividualOrdinances, m_edits.at(5), trim)
           && context.TransferCheckBox(s.includesChildren, m_childrenCheckBox)
           && CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}
