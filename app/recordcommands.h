#pragma once
// The record-tab commands of the Record menu: which tabs the record on
// display shows, and which its ancestors or descendants show, chosen with
// the last used ancestor or descendant selection.
#include <QCoreApplication>

class CAncestorsSettings;
class CCommandHost;
class CDescendantsSettings;

class CRecordCommands
{
    Q_DECLARE_TR_FUNCTIONS(CRecordCommands)

public:
    // The selections are the window's live ones: the dialogs start from
    // them, and an accepted one is kept there.
    CRecordCommands(CCommandHost &host, CAncestorsSettings *ancestors, CDescendantsSettings *descendants);
    CRecordCommands(const CRecordCommands &) = delete;
    CRecordCommands &operator=(const CRecordCommands &) = delete;

    // Each acts on the individual or family on display, and nothing
    // without one; an accepted choice shows the page again.
    void SetRecordTabs();
    void SetAncestorsRecordTabs();
    void SetDescendantsRecordTabs();

private:
    // Whether the live settings have LDS features on; the tab dialogs
    // follow it.
    bool LdsSpecifics() const;

    CCommandHost &m_host;
    CAncestorsSettings *m_ancestors;
    CDescendantsSettings *m_descendants;
};
