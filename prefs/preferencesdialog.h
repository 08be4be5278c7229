#pragma once
// The Preferences dialog: six tabs over a current and a factory copy of
// every display, chart, chronology and system record. The caller fills the
// current copies, runs the dialog and, when Run gives 1, takes them back;
// the dialog itself never touches the window's live records or the settings
// store. "Reset All" makes every current copy its factory copy.
//
// Three tabs are settings stacks: the home-page entries, the "Style" list of
// nine elements and the "Advanced" list of two, each element pairing a copy
// of one record with the panel that edits it.
#include "prefs/chartsettingspanels.h"
#include "prefs/chronsettingspanels.h"
#include "prefs/miscstylespanels.h"
#include "prefs/refsstylespanel.h"
#include "settings/prefsettings.h"
#include "settings/recordtabssettings.h"
#include "settings/systemsettings.h"
#include "ui/cmncolorschemepanel.h"
#include "ui/cmnstackpanel.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmntabdialog.h"

class CRecordTabsTab;

// An element of the Style or Advanced list: a record copy, the help page of
// its panel, and a copy of itself for Clone. Each element class makes its
// own panel, since the panels take different arguments.
template <class TElement, class TRecord, class TPanel>
class CPrefsStackElt : public CCmnStdStackElt<TRecord, TPanel>
{
public:
    CPrefsStackElt(const QString &theHelpPage, const QString &theName, const TRecord &theRecord)
        : CCmnStdStackElt<TRecord, TPanel>(theName, theRecord), helpPage(theHelpPage)
    {
    }

    CCmnStackElt *Clone() const override { return new TElement(static_cast<const TElement &>(*this)); }

    QString helpPage;

protected:
    CPrefsStackElt(const CPrefsStackElt &) = default;
};

class CMiscStylesStackElt : public CPrefsStackElt<CMiscStylesStackElt, CMiscStyles, CMiscStylesPanel>
{
public:
    using CPrefsStackElt::CPrefsStackElt;
    CMiscStylesStackElt(const CMiscStylesStackElt &) = default;
    CCmnPanel *CreatePanel(QBoxLayout *layout, QWidget *parent) override;
};

// One kind of reference: its panel's words follow the kind.
class CRefsStylesStackElt : public CPrefsStackElt<CRefsStylesStackElt, CRefsStyles, CRefsStylesPanel>
{
public:
    CRefsStylesStackElt(const QString &theHelpPage, const QString &theName, const CRefsStyles &theRecord,
                        int theKind);
    CRefsStylesStackElt(const CRefsStylesStackElt &) = default;
    CCmnPanel *CreatePanel(QBoxLayout *layout, QWidget *parent) override;

    int kind;
};

class CMiscColorsStackElt : public CPrefsStackElt<CMiscColorsStackElt, CMiscColors, CMiscColorsPanel>
{
public:
    using CPrefsStackElt::CPrefsStackElt;
    CMiscColorsStackElt(const CMiscColorsStackElt &) = default;
    CCmnPanel *CreatePanel(QBoxLayout *layout, QWidget *parent) override;
};

class CFamilyChartSettingsStackElt
    : public CPrefsStackElt<CFamilyChartSettingsStackElt, CFamilyChartSettings, CFamilyChartSettingsPanel>
{
public:
    using CPrefsStackElt::CPrefsStackElt;
    CFamilyChartSettingsStackElt(const CFamilyChartSettingsStackElt &) = default;
    CCmnPanel *CreatePanel(QBoxLayout *layout, QWidget *parent) override;
};

class CDescChartSettingsStackElt
    : public CPrefsStackElt<CDescChartSettingsStackElt, CDescChartSettings, CDescChartSettingsPanel>
{
public:
    using CPrefsStackElt::CPrefsStackElt;
    CDescChartSettingsStackElt(const CDescChartSettingsStackElt &) = default;
    CCmnPanel *CreatePanel(QBoxLayout *layout, QWidget *parent) override;
};

class CPedChartSettingsStackElt
    : public CPrefsStackElt<CPedChartSettingsStackElt, CPedChartSettings, CPedChartSettingsPanel>
{
public:
    using CPrefsStackElt::CPrefsStackElt;
    CPedChartSettingsStackElt(const CPedChartSettingsStackElt &) = default;
    CCmnPanel *CreatePanel(QBoxLayout *layout, QWidget *parent) override;
};

// The chronology panels grey their LDS rows unless LDS features are on in
// the settings being edited; the flag travels with the element.
class CIndiChronSettingsStackElt
    : public CPrefsStackElt<CIndiChronSettingsStackElt, CIndiChronSettings, CIndiChronSettingsPanel>
{
public:
    using CPrefsStackElt::CPrefsStackElt;
    CIndiChronSettingsStackElt(const CIndiChronSettingsStackElt &) = default;
    CCmnPanel *CreatePanel(QBoxLayout *layout, QWidget *parent) override;

    bool ldsSpecifics = false;
};

class CFamChronSettingsStackElt
    : public CPrefsStackElt<CFamChronSettingsStackElt, CFamChronSettings, CFamChronSettingsPanel>
{
public:
    using CPrefsStackElt::CPrefsStackElt;
    CFamChronSettingsStackElt(const CFamChronSettingsStackElt &) = default;
    CCmnPanel *CreatePanel(QBoxLayout *layout, QWidget *parent) override;

    bool ldsSpecifics = false;
};

class CPreferencesDialog : public CCmnOptionsDialog
{
    Q_OBJECT
public:
    // The copies at their factory values (the default home-page list empty
    // until the caller gives it the factory entries) and the six tabs, whose
    // widgets are made only when the dialog runs.
    explicit CPreferencesDialog(QWidget *parent = nullptr);
    ~CPreferencesDialog() override;

    // Fills the Style and Advanced lists from the current copies, runs the
    // dialog and, on OK, copies the elements' records back by list position.
    // 1 for OK or a confirmed Reset All, 0 otherwise. Called once.
    int Run();
    // Every current copy becomes its default copy; the home-page list is
    // refilled with clones of the default list. Of the framework's system
    // settings only what the System tab shows is reset.
    void ResetToDefaults() override;

    // The Style and Advanced lists as Run filled them.
    const CCmnStackEltList &StyleList() const { return m_styleList; }
    const CCmnStackEltList &AdvancedList() const { return m_advancedList; }

    // Current and default copies, in pairs.
    CCmnStackEltList m_mainMenuItems;
    CCmnStackEltList m_defaultMainMenuItems;
    CRecordTabsSettings m_recordTabs;
    CRecordTabsSettings m_defaultRecordTabs;
    CMiscSettings m_miscSettings;
    CMiscSettings m_defaultMiscSettings;
    CCmnSystemSettings m_cmnSystemSettings;
    CCmnSystemSettings m_defaultCmnSystemSettings;
    CSystemSettings m_systemSettings;
    CSystemSettings m_defaultSystemSettings;
    CMiscStyles m_miscStyles;
    CMiscStyles m_defaultMiscStyles;
    CRefsStyles m_noteStyles;
    CRefsStyles m_defaultNoteStyles;
    CRefsStyles m_multimediaStyles;
    CRefsStyles m_defaultMultimediaStyles;
    CRefsStyles m_citationStyles;
    CRefsStyles m_defaultCitationStyles;
    CCmnColorScheme m_colorScheme;
    CCmnColorScheme m_defaultColorScheme;
    CMiscColors m_miscColors;
    CMiscColors m_defaultMiscColors;
    CFamilyChartSettings m_familyChartSettings;
    CFamilyChartSettings m_defaultFamilyChartSettings;
    CDescChartSettings m_descChartSettings;
    CDescChartSettings m_defaultDescChartSettings;
    CPedChartSettings m_pedChartSettings;
    CPedChartSettings m_defaultPedChartSettings;
    CIndiChronSettings m_indiChronSettings;
    CIndiChronSettings m_defaultIndiChronSettings;
    CFamChronSettings m_famChronSettings;
    CFamChronSettings m_defaultFamChronSettings;

private:
    CCmnStackEltList m_styleList;
    CCmnStackEltList m_advancedList;
    CRecordTabsTab *m_recordTabsTab;
    bool m_ran = false;
};
