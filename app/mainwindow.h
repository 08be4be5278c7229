#pragma once
// The program's one top-level window: it owns the open document (or none),
// holds the live copy of every program settings record, opens files and
// shows every page in its page view, which fetches pages and pictures from
// the program itself through the in-program schemes.
#include "app/recordtabssettings.h"
#include "app/selectionsettings.h"
#include "export/exportgedcomsettings.h"
#include "export/exportsettings.h"
#include "export/exportweboptions.h"
#include "foundation/cmncolorscheme.h"
#include "foundation/cmnstackelt.h"
#include "prefs/chartsettings.h"
#include "prefs/prefsettings.h"
#include "ui/cmnmainwindowex.h"

class CGedDocument;
class CMyNetworkAccessManager;
class CMyWebView;
class QAction;
class QToolBar;
class QWebFrame;

// Settings group "miscadvsettings": a record with nothing in it yet, kept so
// the group keeps its place among the others.
class CMiscAdvSettings
{
public:
    void Serialize(const CCmnSettingsAccessor &accessor, const CMiscAdvSettings &defaults);
};

class CMainWindow : public CCmnMainWindowEx
{
    Q_OBJECT
public:
    // Loads every program settings group, builds the view, the actions and
    // the menus, and shows the welcome page.
    CMainWindow();
    // Deletes the document; stores nothing (StoreSettings does).
    ~CMainWindow() override;

    void LoadSettings() override;
    void StoreSettings() override;
    // flags bit 0: path names the built-in sample. A file that does not load
    // changes nothing and is reported; true when the file is now open.
    bool OpenFile(const QString &path, int flags) override;
    bool HasDocument() const override;
    void UpdateActions() override;
    QString AboutCredits() const override;

    // 0 loads every program settings group into the live records, 1 stores
    // them; both then set the program-wide LDS switch from the live record.
    void SerializeSettings(int mode);
    // Copies the display records into the open document and drops what the
    // document derived from the old ones; nothing without a document.
    void ApplyDisplaySettings();
    // The texts and enabling of the actions for the page on display.
    void UpdateRecordActions();
    // Shows the current page again after a settings change: a record page
    // whose tab still exists is reloaded (unless toIndex), anything else goes
    // to the home page. Back then leads nowhere.
    void RefreshCurrentPage(bool toIndex);

    // The reports and tags of a file live under its per-file settings key;
    // the built-in sample's under the empty path's.
    void SetReportsFileName(const QString &path);
    void LoadTags();

    CGedDocument *Document() const { return m_document; }
    CMyWebView *WebView() const { return m_webView; }
    CMyNetworkAccessManager *NetworkManager() const { return m_networkManager; }
    QAction *OpenSampleAction() const { return m_openSampleAction; }
    QAction *PrintAction() const { return m_printAction; }
    QAction *PrintPreviewAction() const { return m_printPreviewAction; }
    QToolBar *NavigationToolBar() const { return m_navigationToolBar; }
    const QString &ReportsFileName() const { return m_reportsFileName; }
    const QString &TagsFileName() const { return m_tagsFileName; }
    const CCmnStackEltList &MainMenuItems() const { return m_mainMenuItems; }
    const CCmnStackEltList &DefaultMainMenuItems() const { return m_defaultMainMenuItems; }

public slots:
    void StartLoading();
    void FinishLoading(bool ok);
    void Action_App_OpenInternalGEDCOM_Triggered();
    void Action_App_Print_Triggered();
    void Action_App_PrintPreview_Triggered();
    void PrintRequested(QWebFrame *frame);

private:
    void CreateActions();
    void CreateMenus();

    CGedDocument *m_document = nullptr;
    CMyWebView *m_webView = nullptr;
    CMyNetworkAccessManager *m_networkManager = nullptr;
    // Set by opening a file and by RefreshCurrentPage: the next page that
    // finishes loading starts a new history.
    bool m_clearHistory = false;
    // Page loads in flight, each holding one count of the wait cursor.
    int m_pageLoads = 0;

    QAction *m_openSampleAction = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_printPreviewAction = nullptr;
    QToolBar *m_navigationToolBar = nullptr;

    CAncestorsSettings m_ancestorsSettings;
    CDescendantsSettings m_descendantsSettings;
    CExportIndividuals m_exportIndividuals;
    CExportCSVFields m_exportCsvFields;
    CExportCSVFormat m_exportCsvFormat;
    CExportGEDCOMFields m_exportGedcomFields;
    CExportGEDCOMFormat m_exportGedcomFormat;
    CExportWebOptions m_exportWebOptions;
    CExportWebFields m_exportWebFields;
    CRecordTabsSettings m_globalRecordTabs;
    CCmnStackEltList m_mainMenuItems;
    CCmnStackEltList m_defaultMainMenuItems;
    CCmnColorScheme m_colorScheme;
    CMiscColors m_miscColors;
    CMiscStyles m_miscStyles;
    CRefsStyles m_noteStructureStyles;
    CRefsStyles m_multimediaLinkStyles;
    CRefsStyles m_sourceCitationStyles;
    CMiscSettings m_miscSettings;
    CIndiChronSettings m_indiChronSettings;
    CFamChronSettings m_famChronSettings;
    CMiscAdvSettings m_miscAdvSettings;
    CFamilyChartSettings m_familyChartSettings;
    CDescChartSettings m_descChartSettings;
    CPedChartSettings m_pedChartSettings;
    QString m_reportsFileName;
    QString m_tagsFileName;
};
