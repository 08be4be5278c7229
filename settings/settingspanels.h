#pragma once
// The settings stacks the document holds (home-page entries, reports) are
// plain data here, but each element must still make the panel that edits
// its record, and panels are widgets of the top layer. The top layer fills
// this table once at start-up (RtmRegisterSettingsPanels in app/rtmmain.h);
// an element asks it for its panel. Unfilled, an element makes no panel.
class CCmnPanel;
class CMainMenuItemStackElt;
class CReportStackElt;
class QBoxLayout;
class QWidget;

struct CSettingsPanelFactories
{
    // A panel over the element's own record, placed in the layout under the
    // parent; the element outlives it.
    CCmnPanel *(*mainMenuItem)(CMainMenuItemStackElt &element, QBoxLayout *layout, QWidget *parent) = nullptr;
    CCmnPanel *(*report)(CReportStackElt &element, QBoxLayout *layout, QWidget *parent) = nullptr;
};

// Replaces the whole table.
void SetSettingsPanelFactories(const CSettingsPanelFactories &factories);
const CSettingsPanelFactories &SettingsPanelFactories();
