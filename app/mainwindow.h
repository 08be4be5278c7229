#pragma once
// The program's one top-level window: it owns the open document (or none),
// holds the live copy of every program settings record, opens files and
// shows every page in its page view, which fetches pages and pictures from
// the program itself through the in-program schemes.
#include "app/displayedpage.h"
#include "app/programsettings.h"
#include "settings/report.h"
#include "ui/cmnmainwindowex.h"

#include <QUrl>

#include <memory>

class CGedDocument;
class CGedRec;
class CMyNetworkAccessManager;
class CMyWebView;
class QAction;
class QSettings;
class QToolBar;
class QWebFrame;

// Where one file's tags are read and written: a settings store (none when
// tags are not kept) and the key inside it. A sidecar file may still hold
// its tags under the per-file key it was once written with, which is read
// when the fixed key is missing.
struct CTagsStore
{
    std::unique_ptr<QSettings> settings;
    QString key;
    QString fallbackKey;

    // The stored text; false when the store holds none.
    bool Read(QString *text) const;
    void Write(const QString &text);
};

// The tags sidecar of a GEDCOM file: its folder, its file name up to the
// name's last ".", then ".rootmere". Empty when that would be the GEDCOM
// file itself (a GEDCOM file named "x.rootmere") or when the path is empty.
QString TagsSidecarPath(const QString &gedcomPath);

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
    // them.
    void SerializeSettings(int mode);
    // Hands the open document a new settings snapshot made from the live
    // records, which drops what the document derived from the old one;
    // nothing without a document.
    void ApplyDisplaySettings();
    // The texts and enabling of the actions for the page on display.
    void UpdateRecordActions();
    // Shows the current page again after a settings change: a record page
    // whose tab still exists is reloaded (unless toIndex), anything else goes
    // to the home page. Back then leads nowhere.
    void RefreshCurrentPage(bool toIndex);

    // ---- Reports ---------------------------------------------------------------
    // The reports and tags of a file live under its per-file settings key;
    // the built-in sample's under the empty path's. Loads the file's reports;
    // the sample gets its own eleven while nothing is stored for it.
    void SetReportsFileName(const QString &path);
    // The document's list from the per-file group, or into it: always the 20
    // slots "001" to "020". A stored report whose subject the file lacks is
    // kept aside, neither listed nor shown, and written back after the
    // listed ones, so it returns once the file holds its subject again.
    void LoadReports();
    void StoreReports();
    // The sample's eleven reports as the document's list; nothing is stored.
    void CreateSampleReports();
    // The report entries of the Report menu and the enabling of the report
    // commands; the number of entries shown.
    int UpdateReportActions();
    // The index of the report on display; -1 for none.
    int DisplayedReportIndex() const;
    // Shows report i of the document's list.
    void ShowReport(int index);
    // Stored reports of the reports file that the open file has no subject
    // for; they count toward the 20.
    const QList<CReport> &HiddenReports() const { return m_hiddenReports; }

    // ---- Tags ----------------------------------------------------------------
    void SetTagsFileName(const QString &path) { m_tagsFileName = path; }
    // Adds the tags stored for the tags file name to the document's; true
    // when the store holds tags for it (an empty set included).
    bool LoadTags();
    // Writes the document's whole tag set, "" when nothing is tagged.
    void StoreTags();
    // The store "persisttags" chooses for the tags file name; no settings
    // when tags are not kept.
    CTagsStore OpenTagsSettings() const;
    // Ask for the selection, then tag (state true) or untag the subject's
    // ancestors (descendants); the tags are stored whatever the answer.
    void RunTagAncestorsDialog(bool state);
    void RunTagDescendantsDialog(bool state);

    CGedDocument *Document() const { return m_document; }
    CMyWebView *WebView() const { return m_webView; }
    // The page on display, read from its address.
    CDisplayedPage DisplayedPage() const;
    CMyNetworkAccessManager *NetworkManager() const { return m_networkManager; }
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
    const QString &ReportsFileName() const { return m_reportsFileName; }
    const QString &TagsFileName() const { return m_tagsFileName; }
    // The live copy of every program settings group.
    const CProgramSettings &ProgramSettings() const { return m_settings; }

public slots:
    void StartLoading();
    void FinishLoading(bool ok);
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
    void DisplayReport();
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
    void DisplayedAddressChanged(const QUrl &address);

private:
    void CreateActions();
    void CreateMenus();
    // A new action of the window with a status tip, connected to a slot.
    template <class Slot>
    QAction *NewAction(const QString &text, const QString &statusTip, Slot slot);
    // The record on display, when a document is open.
    CGedRec *CurrentRecord() const;
    // The page on display built again from the changed document.
    void ReloadPage();
    // The settings group of the reports file's reports.
    QString ReportsGroup() const;
    // The display name of the individual an id names; empty for none.
    QString SubjectName(const QString &id) const;

    CGedDocument *m_document = nullptr;
    CMyWebView *m_webView = nullptr;
    CMyNetworkAccessManager *m_networkManager = nullptr;
    // The address of the page on display: what the Record and Report
    // commands act on.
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
    QString m_reportsFileName;
    QList<CReport> m_hiddenReports;
    QString m_tagsFileName;
};
