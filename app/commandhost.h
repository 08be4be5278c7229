#pragma once
// What the command classes of the window (reports, tags, record tabs,
// exports, preferences) need of the window they work for: the open
// document, the page on display, the live program settings, and the ways
// to show pages. The main window is one; a test gives its own, without any
// window.
#include "app/displayedpage.h"

class CGedDocument;
class CProgramSettings;
class QString;
class QWidget;

class CCommandHost
{
public:
    virtual ~CCommandHost() = default;

    // The open document; null when none.
    virtual CGedDocument *Document() const = 0;
    // The page on display, from the address the view shows.
    virtual CDisplayedPage DisplayedPage() const = 0;
    // Shows the page of a page string.
    virtual void ShowPage(const QString &pageString) = 0;
    // Builds the page on display again from the changed document.
    virtual void ReloadPage() = 0;
    // Shows the page again after a settings change: a record page whose tab
    // still exists is reloaded (unless toIndex), any other goes to the home
    // page; Back then leads nowhere.
    virtual void RefreshCurrentPage(bool toIndex) = 0;
    // The menus follow what a command changed.
    virtual void UpdateRecordActions() = 0;
    // The parent of the commands' dialogs and messages.
    virtual QWidget *DialogParent() const = 0;
    // The live copy of every program settings group (the LDS switch the
    // dialogs follow among them).
    virtual const CProgramSettings &ProgramSettings() const = 0;
};
