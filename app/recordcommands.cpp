/*
 * Lets the user choose record tabs for the record on display or for its ancestors or descendants.
 * Each command takes the subject from the host, runs a dialog on copies of the settings, and
 * writes to the records only after the dialog is accepted, then refreshes the page. The two line
 * commands share one template, which differs by dialog, stored selection and the walk passed in.
 */
#include "app/recordcommands.h"

#include "app/ancestorselection.h"
#include "app/commandhost.h"
#include "app/programsettings.h"
#include "app/recordtabspanel.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"

#include <QDialog>

CRecordCommands::CRecordCommands(CCommandHost &host, CAncestorsSettings *ancestors, CDescendantsSettings *descendants)
    : m_host(host), m_ancestors(ancestors), m_descendants(descendants)
{
}

bool CRecordCommands::LdsSpecifics() const
{
    // Read from the host at each call, so a dialog opened after a settings change follows the new
    // value.
    return m_host.ProgramSettings().miscSettings.enableLdsSpecifics;
}

void CRecordCommands::SetRecordTabs()
{
    if (!m_host.Document())
        return;
    CGedRec *record = m_host.DisplayedPage().Subject();
    if (!record)
        return;
    CRecordTabsDialog dialog(LdsSpecifics(), m_host.DialogParent());
    dialog.setWindowTitle(tr("Set Displayed Tabs"));
    // The dialog edits a copy, so cancelling leaves the record's tabs as they were.
    dialog.m_settings = record->recordTabs;
    if (dialog.Exec() != QDialog::Accepted)
        return;
    record->SetRecordTabs(dialog.m_settings);
    m_host.RefreshCurrentPage(false);
}

namespace {

// The ancestor and descendant commands differ only in their dialog, their
// stored selection and the walk that spreads the chosen tabs; apply spreads
// them from the individual or the family on display and says how many
// records changed.
template <class Dialog, class Selection, class Apply>
void SetLineRecordTabs(CCommandHost &host, bool ldsSpecifics, Selection *stored, Apply apply)
{
    if (!host.Document())
        return;
    const CDisplayedPage page = host.DisplayedPage();
    CGedRec *record = page.Subject();
    if (!record)
        return;
    // The first argument tells the dialog whether the subject is an individual; when it is false,
    // the family is used below.
    Dialog dialog(page.individual != nullptr, ldsSpecifics, host.DialogParent());
    dialog.m_recordTabs = record->recordTabs;
    dialog.m_settings = *stored;
    // Leaving here changes neither the records nor the remembered selection.
    if (dialog.Exec() != QDialog::Accepted)
        return;
    const Selection &selection = dialog.m_settings;
    int count = 0;
    if (page.individual) {
        // An individual counts only if it is included and its SetRecordTabs returns true. If so,
        // and the walk reports 5, the count is 6.
        if (selection.includeSelf && page.individual->SetRecordTabs(dialog.m_recordTabs))
            ++count;
        count += apply(page.individual, selection, dialog.m_recordTabs);
    } else {
        // A family has no step for itself, so the walk's result is the whole count.
        count = apply(page.family, selection, dialog.m_recordTabs);
    }
    host.RefreshCurrentPage(false);
    ShowRecordsAffected(host.DialogParent(), count);
    *stored = dialog.m_settings;
}

} // namespace

void CRecordCommands::SetAncestorsRecordTabs()
{
    // The subject parameter is generic because the template calls the same lambda with an
    // individual in one branch and a family in the other.
    SetLineRecordTabs<CAncestorsRecordTabsDialog>(
        m_host, LdsSpecifics(), m_ancestors,
        [](auto *subject, const CAncestorsSettings &selection, const CRecordTabsSettings &tabs) {
            return subject->SetAncestorRecordTabs(selection.generations, selection.includeAncestorFamilies, tabs);
        });
}

void CRecordCommands::SetDescendantsRecordTabs()
{
    SetLineRecordTabs<CDescendantsRecordTabsDialog>(
        m_host, LdsSpecifics(), m_descendants,
        [](auto *subject, const CDescendantsSettings &selection, const CRecordTabsSettings &tabs) {
            return subject->SetDescendantRecordTabs(selection.generations, selection.includeSpouses, tabs);
        });
}
