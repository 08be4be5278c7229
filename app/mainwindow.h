#pragma once
// The program's one top-level window: it owns the open document (or none),
// holds the live copy of every program settings record, opens files and
// shows every page in its page view, which fetches pages and pictures from
// the program itself through the in-program schemes. Its menus run the
// commands of the classes beside it: the reports, the tags, the record tabs,
// the exports and the preferences, each of which knows the window only as
// the host of its commands.
#include "app/commandhost.h"
#include "app/exportcommands.h"
#include "app/preferencescommand.h"
#include "app/programsettings.h"
#include "app/recordcommands.h"
#include "app/reportcommands.h"
#include "app/tagcommands.h"
#include "ui/cmnmainwindowex.h"

#include <QUrl>

class CGedDocument;
class CMyNetworkAccessManager;
class CMyWebView;
class CPageBuilder;
class QAction;
class QToolBar;
class QWebFrame;

class CMainWindow : public CCmnMainWindowEx, public CCommandHost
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
    // them.
    void SerializeSettings(int mode);
    // Hands the open document a new settings snapshot made from the live
    // records, which drops what the document derived from the old one;
    // nothing without a document.
    void ApplyDisplaySettings() override;
    // The report entries of the Report menu and the enabling of the report
    // commands; the number of entries shown.
    int UpdateReportActions();

    // ---- The host of the commands --------------------------------------------
    // Waits for a page being built from it first: only one thread uses the
    // document at a time.
    CGedDocument *Document() const override;
    // Read from the address the view shows (the home page of a file just
    // opened until its first page arrives).
    CDisplayedPage DisplayedPage() const override;
    void ShowPage(const QString &pageString) override;
    void ReloadPage() override;
    void RefreshCurrentPage(bool toIndex) override;
    // The texts and enabling of the actions for the page on display.
    void UpdateRecordActions() override;
    QWidget *DialogParent() const override;
    // The live copy of every program settings group.
    const CProgramSettings &ProgramSettings() const override { return m_settings; }

    CReportCommands &Reports() { return m_reports; }
    CTagCommands &Tags() { return m_tags; }
    const CExportCommands &Exports() const { return m_exportCommands; }

    CMyWebView *WebView() const { return m_webView; }
    CMyNetworkAccessManager *NetworkManager() const { return m_networkManager; }
    // Builds the view's pages off the window's thread.
    CPageBuilder *PageBuilder() const { return m_pageBuilder; }
    QAction *OpenSampleAction() const { return m_openSampleAction; }
    QAction *ExportGedcomAction() const { return m_exportGedcomAction; }
    QAction *ExportCsvAction() const { return m_exportCsvAction; }
    QAction *ExportWebSiteAction() const { return m_exportWebSiteAction; }
    QAction *PrintAction() const { return m_printAction; }
    QAction *PrintPreviewAction() const { return m_printPreviewAction; }
    QAction *PreferencesAction() const { return m_preferencesAction; }
    QAction *CreateReportAction() const { return m_createReportAction; }
    QAction *OrganizeReportsAction() const { return m_organizeReportsAction; }
    QAction *DeleteReportAction() const { return m_deleteReportAction; }
    QAction *ReportPropertiesAction() const { return m_reportPropertiesAction; }
    QAction *ExportReportAction() const { return m_exportReportAction; }
    QAction *UntagAllAction() const { return m_untagAllAction; }
    QAction *ReportAction(int i) const { return m_reportActions[i]; }
    QAction *ReportSeparator() const { return m_reportSeparator; }
    QAction *TagAction() const { return m_tagAction; }
    QAction *UntagAction() const { return m_untagAction; }
    QAction *TagAncestorsAction() const { return m_tagAncestorsAction; }
    QAction *TagDescendantsAction() const { return m_tagDescendantsAction; }
    QAction *UntagAncestorsAction() const { return m_untagAncestorsAction; }
    QAction *UntagDescendantsAction() const { return m_untagDescendantsAction; }
    QAction *RecordTabsAction() const { return m_recordTabsAction; }
    QAction *AncestorsRecordTabsAction() const { return m_ancestorsRecordTabsAction; }
    QAction *DescendantsRecordTabsAction() const { return m_descendantsRecordTabsAction; }
    QMenu *RecordMenu() const { return m_recordMenu; }
    QMenu *ReportMenu() const { return m_reportMenu; }
    QToolBar *NavigationToolBar() const { return m_navigationToolBar; }

public slots:
    void StartLoading();
    void FinishLoading(bool ok);
    // The view shows another address: the record commands follow it.
    void DisplayedAddressChanged(const QUrl &address);
    void Action_App_OpenInternalGEDCOM_Triggered();
    void Action_App_ExportGEDCOM_Triggered();
    void Action_App_ExportCSV_Triggered();
    void Action_App_ExportWebSite_Triggered();
    void Action_App_Print_Triggered();
    void Action_App_PrintPreview_Triggered();
    void Action_App_DisplayOptions_Triggered();
    void Action_App_CreateReport_Triggered();
    void Action_App_OrganizeReports_Triggered();
    void Action_App_DeleteReport_Triggered();
    void Action_App_ReportProperties_Triggered();
    void Action_App_ExportReportAsWebPage_Triggered();
    void Action_App_UntagAll_Triggered();
    void Action_Rec_Tag_Triggered();
    void Action_Rec_Untag_Triggered();
    void Action_IndiOrFam_TagAncestors_Triggered();
    void Action_IndiOrFam_TagDescendants_Triggered();
    void Action_IndiOrFam_UntagAncestors_Triggered();
    void Action_IndiOrFam_UntagDescendants_Triggered();
    void Action_IndiOrFam_SetRecordTabs_Triggered();
    void Action_IndiOrFam_SetAncestorsRecordTabs_Triggered();
    void Action_IndiOrFam_SetDescendantsRecordTabs_Triggered();
    void PrintRequested(QWebFrame *frame);

private:
    void CreateActions();
    void CreateMenus();
    // A new action of the window with a status tip, connected to a slot.
    template <class Slot>
    QAction *NewAction(const QString &text, const QString &statusTip, Slot slot);

    CGedDocument *m_document = nullptr;
    CPageBuilder *m_pageBuilder = nullptr;
    // The record actions were asked for while a page was being built: they
    // follow once the document is back.
    bool m_recordActionsStale = false;
    CMyWebView *m_webView = nullptr;
    CMyNetworkAccessManager *m_networkManager = nullptr;
    // The address the view shows; the home page from the moment a file is
    // opened, as nothing of the file before stays on display.
    QUrl m_displayedAddress;
    // Set by opening a file and by RefreshCurrentPage: the next page that
    // finishes loading starts a new history.
    bool m_clearHistory = false;
    // Page loads in flight, each holding one count of the wait cursor.
    int m_pageLoads = 0;

    QAction *m_openSampleAction = nullptr;
    QAction *m_exportGedcomAction = nullptr;
    QAction *m_exportCsvAction = nullptr;
    QAction *m_exportWebSiteAction = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_printPreviewAction = nullptr;
    QAction *m_preferencesAction = nullptr;
    QAction *m_createReportAction = nullptr;
    QAction *m_organizeReportsAction = nullptr;
    QAction *m_deleteReportAction = nullptr;
    QAction *m_reportPropertiesAction = nullptr;
    QAction *m_exportReportAction = nullptr;
    QAction *m_untagAllAction = nullptr;
    QAction *m_reportActions[20] = {};
    QAction *m_tagAction = nullptr;
    QAction *m_untagAction = nullptr;
    QAction *m_tagAncestorsAction = nullptr;
    QAction *m_tagDescendantsAction = nullptr;
    QAction *m_untagAncestorsAction = nullptr;
    QAction *m_untagDescendantsAction = nullptr;
    QAction *m_recordTabsAction = nullptr;
    QAction *m_ancestorsRecordTabsAction = nullptr;
    QAction *m_descendantsRecordTabsAction = nullptr;
    // In front of the report entries of the Report menu.
    QAction *m_reportSeparator = nullptr;
    QMenu *m_recordMenu = nullptr;
    QMenu *m_reportMenu = nullptr;
    QToolBar *m_navigationToolBar = nullptr;

    CProgramSettings m_settings;

    // The commands, after the settings they work with.
    CReportCommands m_reports{*this};
    CTagCommands m_tags{*this, &m_settings.ancestorsSettings, &m_settings.descendantsSettings};
    CRecordCommands m_recordCommands{*this, &m_settings.ancestorsSettings, &m_settings.descendantsSettings};
    CExportCommands m_exportCommands{*this, &m_settings};
    CPreferencesCommand m_preferencesCommand{*this, &m_settings};
};
