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
    dialog.m_settings = record->recordTabs;
    if (dialog.Exec() != QDialog::Accepted)
        return;
    record->SetRecordTabs(dialog.m_settings);
    m_host.RefreshCurrentPage(false);
}

void CRecordCommands::SetAncestorsRecordTabs()
{
    if (!m_host.Document())
        return;
    const CDisplayedPage page = m_host.DisplayedPage();
    CGedIndiRec *individual = page.individual;
    CGedFamRec *family = page.family;
    CGedRec *record = page.Subject();
    if (!record)
        return;
    CAncestorsRecordTabsDialog dialog(individual != nullptr, LdsSpecifics(), m_host.DialogParent());
    dialog.m_recordTabs = record->recordTabs;
    dialog.m_settings = *m_ancestors;
    if (dialog.Exec() != QDialog::Accepted)
        return;
    const CAncestorsSettings &selection = dialog.m_settings;
    int count = 0;
    if (individual) {
        if (selection.includeSelf && individual->SetRecordTabs(dialog.m_recordTabs))
            ++count;
        count += individual->SetAncestorRecordTabs(selection.generations, selection.includeAncestorFamilies,
                                                   dialog.m_recordTabs);
    } else {
        count = family->SetAncestorRecordTabs(selection.generations, selection.includeAncestorFamilies,
                                              dialog.m_recordTabs);
    }
    m_host.RefreshCurrentPage(false);
    ShowRecordsAffected(m_host.DialogParent(), count);
    *m_ancestors = dialog.m_settings;
}

void CRecordCommands::SetDescendantsRecordTabs()
{
    if (!m_host.Document())
        return;
    const CDisplayedPage page = m_host.DisplayedPage();
    CGedIndiRec *individual = page.individual;
    CGedFamRec *family = page.family;
    CGedRec *record = page.Subject();
    if (!record)
        return;
    CDescendantsRecordTabsDialog dialog(individual != nullptr, LdsSpecifics(), m_host.DialogParent());
    dialog.m_recordTabs = record->recordTabs;
    dialog.m_settings = *m_descendants;
    if (dialog.Exec() != QDialog::Accepted)
        return;
    const CDescendantsSettings &selection = dialog.m_settings;
    int count = 0;
    if (individual) {
        if (selection.includeSelf && individual->SetRecordTabs(dialog.m_recordTabs))
            ++count;
        count += individual->SetDescendantRecordTabs(selection.generations, selection.includeSpouses,
                                                     dialog.m_recordTabs);
    } else {
        count = family->SetDescendantRecordTabs(selection.generations, selection.includeSpouses, dialog.m_recordTabs);
    }
    m_host.RefreshCurrentPage(false);
    ShowRecordsAffected(m_host.DialogParent(), count);
    *m_descendants = dialog.m_settings;
}
