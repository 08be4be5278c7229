#include "app/mainwindow.h"

#include "app/ancestorselection.h"
#include "app/mainmenuitem.h"
#include "app/mynetwork.h"
#include "app/recordtabspanel.h"
#include "app/reportpanel.h"
#include "app/mywebview.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnhtml.h"
#include "foundation/cmnsettingsaccessor.h"
#include "gedcom/gedvalues.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagedispatch.h"
#include "prefs/systemsettings.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnprint.h"
#include "ui/cmnstackpanel.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QToolBar>
#include <QWebFrame>
#include <QWebHistory>
#include <QWebPage>
#include <QWebSecurityOrigin>
#include <QWebSettings>

#include <memory>

namespace {

QString productName()
{
    return CmnGetAppDescriptor().displayName;
}

QUrl homePageUrl()
{
    return QUrl(ScreenPageUrl(QStringLiteral("index")));
}

// A title from the file inside a menu text: "&" would otherwise make the
// next letter a mnemonic and vanish.
QString menuText(const QString &title)
{
    QString text = title;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A record's title inside a menu entry: cut at its end where it would make
// the menu wider than this many average characters, then "&" doubled (so a
// cut never splits a doubled one).
QString menuTitle(const QString &title, const QFontMetrics &metrics)
{
    const int widestTitle = 48 * metrics.averageCharWidth();
    return menuText(metrics.elidedText(title, Qt::ElideRight, widestTitle));
}

const int kReportSlotCount = 20;

// Raised on entry, lowered on every way out.
class CWaitCursorScope
{
public:
    CWaitCursorScope() { CmnWaitCursor(+1); }
    ~CWaitCursorScope() { CmnWaitCursor(-1); }
    CWaitCursorScope(const CWaitCursorScope &) = delete;
    CWaitCursorScope &operator=(const CWaitCursorScope &) = delete;
};

} // namespace

void CMiscAdvSettings::Serialize(const CCmnSettingsAccessor &, const CMiscAdvSettings &) {}

CMainWindow::CMainWindow()
{
    // Pages of the scheme may show local files and compiled-in pictures.
    QWebSecurityOrigin::addLocalScheme(QStringLiteral("myp"));
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    CreateDefaultMainMenuItems();
    m_mainMenuItems.DeleteAll();
    m_mainMenuItems.CopyFrom(m_defaultMainMenuItems);

    SerializeSettings(0);
    CreateActions();

    m_webView = new CMyWebView(this);
    m_webView->setObjectName(QStringLiteral("webView"));
    // Generated pages need no script and no plugin, and a page file could
    // otherwise run one.
    QWebSettings *settings = m_webView->settings();
    settings->setAttribute(QWebSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    // Back and Forward ask for the page again, so a page always shows the
    // document and settings of the moment and the current record follows it.
    QWebSettings::setMaximumPagesInCache(0);
    QWebSettings::setObjectCacheCapacities(0, 0, 0);
    connect(m_webView, &QWebView::loadStarted, this, &CMainWindow::StartLoading);
    connect(m_webView, &QWebView::loadFinished, this, &CMainWindow::FinishLoading);
    connect(m_webView->page(), &QWebPage::printRequested, this, &CMainWindow::PrintRequested);
    connect(m_webView, &CMyWebView::SignalFileNameDropped, this, &CCmnMainWindowEx::Slot_FileName_Dropped);

    m_networkManager = new CMyNetworkAccessManager(m_webView->page()->networkAccessManager(), this);
    m_webView->page()->setNetworkAccessManager(m_networkManager);

    m_webView->load(homePageUrl());

    setCentralWidget(m_webView);
    setWindowIcon(QIcon(CmnGetAppDescriptor().iconPath));

    CreateMenus();

    m_navigationToolBar = addToolBar(tr("Navigation"));
    // Named, so the window state can store and restore it.
    m_navigationToolBar->setObjectName(QStringLiteral("navigation"));
    m_navigationToolBar->addAction(m_webView->pageAction(QWebPage::Back));
    m_navigationToolBar->addAction(m_webView->pageAction(QWebPage::Forward));

    UpdateRecordActions();
    RestoreWindowState();
    SetCurrentFile(QString(), QString());
    setUnifiedTitleAndToolBarOnMac(true);
}

CMainWindow::~CMainWindow()
{
    // Whatever the view still asks for from here on gets the welcome page,
    // never a page of the document being deleted.
    if (m_networkManager)
        m_networkManager->ForgetWindow();
    if (m_webView) {
        // The view goes first, while this window is whole: its last signals
        // must not reach a window half torn down.
        m_webView->disconnect(this);
        m_webView->page()->disconnect(this);
        delete m_webView;
        m_webView = nullptr;
    }
    while (m_pageLoads > 0) {
        --m_pageLoads;
        CmnWaitCursor(-1);
    }
    CGedDocument *document = m_document;
    m_document = nullptr;
    delete document;
    m_mainMenuItems.DeleteAll();
    m_defaultMainMenuItems.DeleteAll();
}

// ---- Settings ---------------------------------------------------------------

void CMainWindow::LoadSettings()
{
    SerializeSettings(0);
}

void CMainWindow::StoreSettings()
{
    SerializeSettings(1);
}

void CMainWindow::SerializeSettings(int mode)
{
    const CCmnSettingsAccessor top(mode == 1);
    const auto group = [&top](const char *name) { return top.Child(QLatin1String(name)); };
    const auto refsDefaults = [](int kind) {
        CRefsStyles defaults;
        defaults.SetKindDefaults(kind);
        return defaults;
    };

    m_ancestorsSettings.Serialize(group("ancestors"), CAncestorsSettings());
    m_descendantsSettings.Serialize(group("descendants"), CDescendantsSettings());
    m_exportIndividuals.Serialize(group("exportindividuals"), CExportIndividuals());
    m_exportCsvFields.Serialize(group("exportcsvfields"), CExportCSVFields());
    m_exportCsvFormat.Serialize(group("exportcsvformat"), CExportCSVFormat());
    m_exportGedcomFields.Serialize(group("exportgedcomfields"), CExportGEDCOMFields());
    m_exportGedcomFormat.Serialize(group("exportgedcomformat"), CExportGEDCOMFormat());
    m_exportWebOptions.Serialize(group("exportweboptions"), CExportWebOptions());
    m_exportWebFields.Serialize(group("exportwebfields"), CExportWebFields());
    m_mainMenuItems.Serialize(group("mainmenuitems"), m_defaultMainMenuItems);
    m_globalRecordTabs.Serialize(group("globalrecordtabs"), CRecordTabsSettings());
    m_miscSettings.Serialize(group("miscsettings"), CMiscSettings());
    m_miscStyles.Serialize(group("miscstyles"), CMiscStyles());
    m_noteStructureStyles.Serialize(group("notestructurestyles"), refsDefaults(CRefsStyles::Notes));
    m_multimediaLinkStyles.Serialize(group("multimedialinkstyles"), refsDefaults(CRefsStyles::Multimedia));
    m_sourceCitationStyles.Serialize(group("sourcecitationstyles"), refsDefaults(CRefsStyles::Citations));
    m_colorScheme.Serialize(group("colourscheme"), CCmnColorScheme());
    m_miscColors.Serialize(group("misccolours"), CMiscColors());
    m_familyChartSettings.Serialize(group("familychartsettings"), CFamilyChartSettings());
    m_descChartSettings.Serialize(group("descchartsettings"), CDescChartSettings());
    m_pedChartSettings.Serialize(group("pedchartsettings"), CPedChartSettings());
    m_miscAdvSettings.Serialize(group("miscadvsettings"), CMiscAdvSettings());
    m_indiChronSettings.Serialize(group("indichronsettings"), CIndiChronSettings());
    m_famChronSettings.Serialize(group("famchronsettings"), CFamChronSettings());

    SetLdsSpecificsEnabled(m_miscSettings.enableLdsSpecifics);
}

void CMainWindow::ApplyDisplaySettings()
{
    if (!m_document)
        return;
    m_document->recordTabs = m_globalRecordTabs;
    if (&m_document->mainMenuItems != &m_mainMenuItems) {
        m_document->mainMenuItems.DeleteAll();
        m_document->mainMenuItems.CopyFrom(m_mainMenuItems);
    }
    m_document->colorScheme = m_colorScheme;
    m_document->miscColors = m_miscColors;
    m_document->miscStyles = m_miscStyles;
    m_document->noteRefsStyles = m_noteStructureStyles;
    m_document->multimediaRefsStyles = m_multimediaLinkStyles;
    m_document->citationRefsStyles = m_sourceCitationStyles;
    m_document->miscSettings = m_miscSettings;
    m_document->indiChronSettings = m_indiChronSettings;
    m_document->famChronSettings = m_famChronSettings;
    m_document->familyChartSettings = m_familyChartSettings;
    m_document->descChartSettings = m_descChartSettings;
    m_document->pedChartSettings = m_pedChartSettings;
    m_document->ResetDerivedData();
}

// ---- Opening files ------------------------------------------------------------

bool CMainWindow::OpenFile(const QString &path, int flags)
{
    CWaitCursorScope waitCursor;

    auto document = std::make_unique<CGedDocument>();
    QString warnings;
    const QString error = document->Load(path, 0, &warnings);
    if (!error.isEmpty()) {
        // The file is named: a file opened from the recent files or at
        // start-up may not be the one the user has in mind.
        CmnShowMessage(QMessageBox::Warning, this, productName(),
                       QStringLiteral("<p>%1</p><p>%2</p>")
                           .arg(CmnHtmlEscape(QDir::toNativeSeparators(path)), CmnHtmlEscape(error)));
        return false;
    }

    delete m_document;
    m_document = document.release();
    const bool sample = (flags & 1) != 0;
    m_document->isBuiltInSample = sample;

    if (sample) {
        m_document->SetTitle(QStringLiteral("Sample"));
        SetReportsFileName(QString());
        SetTagsFileName(QString());
        SetCurrentFile(QString(), QStringLiteral("Sample"));
        // The start-up reopens the sample when it was the last thing opened.
        SetMostRecentChoice(m_openSampleAction);
    } else {
        AddToRecentFiles(path);
        SetReportsFileName(path);
        SetTagsFileName(path);
        SetCurrentFile(path, QString());
    }
    // The sample comes with tags of its own until the user has stored a set
    // for it: a person untagged there stays untagged at the next open.
    if (!LoadTags() && sample) {
        if (auto *first = static_cast<CGedIndiRec *>(m_document->FindRecord(QStringLiteral("I1"), GedRecType::Indi)))
            first->TagDescendants(3, true, true);
    }
    ApplyDisplaySettings();
    UpdateRecordActions();

    // Back must never lead into the file that was open before.
    m_clearHistory = true;
    m_webView->load(homePageUrl());

    if (!warnings.isEmpty())
        CmnShowMessage(QMessageBox::Warning, this, productName(), CmnHtmlEscape(warnings));
    return true;
}

void CMainWindow::Action_App_OpenInternalGEDCOM_Triggered()
{
    OpenFile(CmnGetAppDescriptor().ResourcePath(QStringLiteral("inbuiltsample/kestrel.ged")), 1);
}

void CMainWindow::CreateDefaultMainMenuItems()
{
    FillDefaultMainMenuItems(&m_defaultMainMenuItems);
}

// ---- Reports ---------------------------------------------------------------------

void CMainWindow::SetReportsFileName(const QString &path)
{
    m_reportsFileName = path;
    LoadReports();
    // Only a sample the user never changed a report of gets the eleven: once
    // stored, deleting them all keeps them deleted.
    if (path.isEmpty() && m_document && m_document->reports.isEmpty() && m_hiddenReports.isEmpty()) {
        QSettings settings;
        settings.beginGroup(ReportsGroup());
        if (settings.childGroups().isEmpty() && settings.childKeys().isEmpty())
            CreateSampleReports();
    }
    UpdateReportActions();
}

QString CMainWindow::ReportsGroup() const
{
    return CmnFileSettingsGroup(m_reportsFileName) + QStringLiteral("/reports");
}

QString CMainWindow::SubjectName(const QString &id) const
{
    if (!m_document || id.isEmpty())
        return QString();
    const auto *person = static_cast<const CGedIndiRec *>(m_document->FindRecord(id, GedRecType::Indi));
    if (!person)
        return QString();
    return person->FullName(m_document->miscStyles.forenameCaseConversion,
                            m_document->miscStyles.surnameCaseConversion);
}

void CMainWindow::LoadReports()
{
    if (!m_document)
        return;
    CCmnStackEltList defaults;
    for (int i = 0; i < kReportSlotCount; ++i) {
        CReportStackElt *element = NewReportElement(i, CReport());
        element->name.clear();
        defaults.Append(element);
    }
    CCmnStackEltList work(defaults);
    work.Serialize(CCmnSettingsAccessor(false).Child(ReportsGroup()), defaults);

    QList<CReport> kept;
    m_hiddenReports.clear();
    for (CReport report : ReportsOf(work)) {
        // An empty title marks an unused slot.
        if (report.title.isEmpty())
            continue;
        report.subjectName.clear();
        // A subject missing from the file (removed, or the file edited
        // elsewhere) hides the report; it is the user's work all the same.
        if (report.id.isEmpty() || m_document->FindRecord(report.id, GedRecType::Indi))
            kept.append(report);
        else
            m_hiddenReports.append(report);
    }
    ReplaceReportList(&m_document->reports, kept);
}

void CMainWindow::StoreReports()
{
    if (!m_document)
        return;
    QList<CReport> listed;
    QList<CReport> aside;
    for (const CReport &report : ReportsOf(m_document->reports)) {
        if (report.id.isEmpty() || m_document->FindRecord(report.id, GedRecType::Indi))
            listed.append(report);
        else
            aside.append(report);
    }
    const QList<CReport> reports = listed + aside + m_hiddenReports;

    CCmnStackEltList list;
    for (int i = 0; i < kReportSlotCount; ++i)
        list.Append(NewReportElement(i, i < reports.size() ? reports.at(i) : CReport()));
    list.Serialize(CCmnSettingsAccessor(true).Child(ReportsGroup()), list);
}

void CMainWindow::CreateSampleReports()
{
    if (m_document)
        ReplaceReportList(&m_document->reports, SampleReports());
}

int CMainWindow::DisplayedReportIndex() const
{
    if (!m_document || m_document->pageId != QLatin1String("REPORT"))
        return -1;
    // Read as the page reads it: no number is report 0, a number too large
    // for an int names no report.
    const QString text = PageParamValue(m_document->pageParams, QStringLiteral("report"));
    bool ok = false;
    int number = text.toInt(&ok, 10);
    if (!ok) {
        static const QRegularExpression digits(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
        number = digits.match(text).hasMatch() ? -1 : 0;
    }
    return number >= 0 && number < m_document->reports.size() ? number : -1;
}

void CMainWindow::ShowReport(int index)
{
    if (!m_document || index < 0 || index >= m_document->reports.size())
        return;
    CmnHtmlAttributes params;
    SetPageParam(params, QStringLiteral("report"), QString::number(index));
    m_webView->load(QUrl(ScreenPageUrl(QStringLiteral("REPORT") + EncodePageParams(params))));
}

void CMainWindow::DisplayReport()
{
    if (!m_document)
        return;
    const auto *action = qobject_cast<const QAction *>(sender());
    if (!action)
        return;
    const int index = action->data().toInt();
    if (index >= 0 && index < m_document->reports.size())
        ShowReport(index);
}

void CMainWindow::Action_App_CreateReport_Triggered()
{
    if (!m_document)
        return;
    const int count = m_document->reports.size();
    // Reports kept aside for a missing subject hold slots of their own.
    if (count + m_hiddenReports.size() >= kReportSlotCount) {
        CmnShowMessage(QMessageBox::Warning, this, productName(),
                       tr("The maximum number of reports has been reached. To create a new report please make "
                          "space by deleting an existing report first."));
        return;
    }
    CReportDialog dialog(this);
    if (CGedIndiRec *person = m_document->currentIndi) {
        dialog.m_report.id = person->Xref();
        dialog.m_report.subjectName = SubjectName(person->Xref());
    } else {
        const int displayed = DisplayedReportIndex();
        if (displayed >= 0) {
            dialog.m_report.id = ReportOf(m_document->reports.at(displayed))->id;
            dialog.m_report.subjectName = SubjectName(dialog.m_report.id);
        }
    }
    if (dialog.Exec() != QDialog::Accepted)
        return;
    QList<CReport> reports = ReportsOf(m_document->reports);
    reports.append(dialog.m_report);
    ReplaceReportList(&m_document->reports, reports);
    ShowReport(count);
    StoreReports();
    UpdateReportActions();
}

void CMainWindow::Action_App_DeleteReport_Triggered()
{
    const int displayed = DisplayedReportIndex();
    if (displayed < 0)
        return;
    QList<CReport> reports = ReportsOf(m_document->reports);
    reports.removeAt(displayed);
    ReplaceReportList(&m_document->reports, reports);
    RefreshCurrentPage(true);
    StoreReports();
    UpdateReportActions();
}

void CMainWindow::Action_App_OrganizeReports_Triggered()
{
    if (!m_document || m_document->reports.isEmpty())
        return;
    CCmnStackDialog dialog(QStringLiteral("CReportsDialog.html"), nullptr);
    QList<CReport> reports = ReportsOf(m_document->reports);
    for (CReport &report : reports)
        report.subjectName = SubjectName(report.id);
    ReplaceReportList(&dialog.m_stack, reports);
    dialog.m_stack.reorderable = true;
    if (dialog.Exec() != QDialog::Accepted)
        return;
    ReplaceReportList(&m_document->reports, ReportsOf(dialog.m_stack));
    ShowReport(dialog.m_stack.currentIndex);
    StoreReports();
    UpdateReportActions();
}

void CMainWindow::Action_App_ReportProperties_Triggered()
{
    const int displayed = DisplayedReportIndex();
    if (displayed < 0)
        return;
    CReportDialog dialog(this);
    dialog.m_report = *ReportOf(m_document->reports.at(displayed));
    dialog.m_report.subjectName = SubjectName(dialog.m_report.id);
    if (dialog.Exec() != QDialog::Accepted)
        return;
    QList<CReport> reports = ReportsOf(m_document->reports);
    reports[displayed] = dialog.m_report;
    ReplaceReportList(&m_document->reports, reports);
    ReloadPage();
    StoreReports();
    UpdateReportActions();
}

void CMainWindow::RefreshCurrentPage(bool toIndex)
{
    m_clearHistory = true;
    if (!toIndex && m_document && m_document->pageId == QLatin1String("REC") && m_document->currentRecord &&
        m_document->currentRecord->HasTab(PageParamValue(m_document->pageParams, QStringLiteral("tab"))))
        m_webView->triggerPageAction(QWebPage::Reload);
    else
        m_webView->load(homePageUrl());
}

bool CMainWindow::HasDocument() const
{
    return m_document != nullptr;
}

// ---- Page loads -------------------------------------------------------------

void CMainWindow::StartLoading()
{
    ++m_pageLoads;
    CmnWaitCursor(+1);
}

void CMainWindow::FinishLoading(bool ok)
{
    if (m_pageLoads > 0) {
        --m_pageLoads;
        CmnWaitCursor(-1);
    }
    if (m_clearHistory) {
        m_webView->history()->clear();
        // A load that was cut short by the new one also ends here; the
        // history starts afresh once a page has actually arrived.
        if (ok)
            m_clearHistory = false;
    }
}

// ---- Actions and menus ------------------------------------------------------

template <class Slot>
QAction *CMainWindow::NewAction(const QString &text, const QString &statusTip, Slot slot)
{
    auto *action = new QAction(text, this);
    action->setStatusTip(statusTip);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void CMainWindow::CreateActions()
{
    CreateFileOpenAction(tr("&Open GEDCOM..."), tr("Open a GEDCOM file"), tr("Open GEDCOM"), QString());

    m_openSampleAction = NewAction(tr("Open Sample GEDCOM"), tr("Views a sample (inbuilt) GEDCOM file"),
                                   &CMainWindow::Action_App_OpenInternalGEDCOM_Triggered);
    m_extraOpenActions.append(CmnExtraOpenAction{m_openSampleAction, QStringLiteral("Open a sample (inbuilt) GEDCOM file")});

    m_exportGedcomAction = NewAction(tr("Export &GEDCOM..."), tr("Export as a new GEDCOM file"),
                                     &CMainWindow::Action_App_ExportGEDCOM_Triggered);
    m_exportCsvAction = NewAction(tr("Export &Text File (CSV)..."), tr("Export as a text (CSV) file"),
                                  &CMainWindow::Action_App_ExportCSV_Triggered);
    m_exportCsvAction->setShortcuts(QKeySequence::SaveAs);
    m_exportWebSiteAction = NewAction(tr("Export &Web Site..."), tr("Export as a web site"),
                                      &CMainWindow::Action_App_ExportWebSite_Triggered);
    // The framework's export group: in the File menu after the open
    // commands, enabled only with a document.
    m_documentActions1 = {m_exportGedcomAction, m_exportCsvAction, m_exportWebSiteAction};

    m_printAction = NewAction(tr("&Print..."), tr("Print the displayed page"), &CMainWindow::Action_App_Print_Triggered);
    m_printAction->setShortcuts(QKeySequence::Print);
    m_printPreviewAction = NewAction(tr("P&rint Preview..."), tr("Preview how the displayed page will print"),
                                     &CMainWindow::Action_App_PrintPreview_Triggered);
    m_preferencesAction = NewAction(tr("Preferences..."), tr("View/modify preferences"),
                                    &CMainWindow::Action_App_DisplayOptions_Triggered);
    m_preferencesAction->setShortcuts(QKeySequence::Preferences);

    m_createReportAction = NewAction(tr("Create Report..."), tr("Create a report based on the currently displayed record"),
                                     &CMainWindow::Action_App_CreateReport_Triggered);
    m_organizeReportsAction =
        NewAction(tr("Organize Reports..."),
                  tr("Organize the reports on the Report menu and alter individual report details"),
                  &CMainWindow::Action_App_OrganizeReports_Triggered);
    m_deleteReportAction = NewAction(tr("Delete Report..."), tr("Deletes the displayed report"),
                                     &CMainWindow::Action_App_DeleteReport_Triggered);
    m_reportPropertiesAction = NewAction(tr("Report Properties..."), tr("Alter the displayed report"),
                                         &CMainWindow::Action_App_ReportProperties_Triggered);
    m_exportReportAction = NewAction(tr("Export Report as Web Page..."), tr("Exports the displayed report as a web page"),
                                     &CMainWindow::Action_App_ExportReportAsWebPage_Triggered);
    m_untagAllAction = NewAction(tr("Untag All Records"), tr("Untags every tagged record"),
                                 &CMainWindow::Action_App_UntagAll_Triggered);

    for (QAction *&slot : m_reportActions) {
        slot = new QAction(this);
        slot->setVisible(false);
        slot->setCheckable(true);
        connect(slot, &QAction::triggered, this, &CMainWindow::DisplayReport);
    }

    // The texts name the record on display; UpdateRecordActions sets them.
    m_tagAction = NewAction(QString(), tr("Tag the selected record"), &CMainWindow::Action_Rec_Tag_Triggered);
    m_untagAction = NewAction(QString(), tr("Untags the selected record"), &CMainWindow::Action_Rec_Untag_Triggered);
    m_tagAncestorsAction = NewAction(QString(), tr("Tag ancestors of this record..."),
                                     &CMainWindow::Action_IndiOrFam_TagAncestors_Triggered);
    m_tagDescendantsAction = NewAction(QString(), tr("Tag descendants of this record..."),
                                       &CMainWindow::Action_IndiOrFam_TagDescendants_Triggered);
    m_untagAncestorsAction = NewAction(QString(), tr("Untags ancestors of this record..."),
                                       &CMainWindow::Action_IndiOrFam_UntagAncestors_Triggered);
    m_untagDescendantsAction = NewAction(QString(), tr("Untags descendants of this record..."),
                                         &CMainWindow::Action_IndiOrFam_UntagDescendants_Triggered);
    m_recordTabsAction = NewAction(QString(), tr("Set the displayed record details tabs for this record..."),
                                   &CMainWindow::Action_IndiOrFam_SetRecordTabs_Triggered);
    m_ancestorsRecordTabsAction =
        NewAction(QString(), tr("Select the record details tabs to be shown for ancestors of this record..."),
                  &CMainWindow::Action_IndiOrFam_SetAncestorsRecordTabs_Triggered);
    m_descendantsRecordTabsAction =
        NewAction(QString(), tr("Select the record details tabs to be shown for descendants of this record..."),
                  &CMainWindow::Action_IndiOrFam_SetDescendantsRecordTabs_Triggered);
}

void CMainWindow::CreateMenus()
{
    QMenu *file = FileMenu();
    if (!file->isEmpty())
        file->addSeparator();
    file->addAction(m_printAction);
    file->addAction(m_printPreviewAction);
    if (!file->isEmpty())
        file->addSeparator();
    file->addAction(m_preferencesAction);
    AddRecentFilesToFileMenu();

    m_recordMenu = menuBar()->addMenu(tr("&Record"));
    m_recordMenu->addAction(m_tagAction);
    m_recordMenu->addAction(m_tagAncestorsAction);
    m_recordMenu->addAction(m_tagDescendantsAction);
    m_recordMenu->addSeparator();
    m_recordMenu->addAction(m_untagAction);
    m_recordMenu->addAction(m_untagAncestorsAction);
    m_recordMenu->addAction(m_untagDescendantsAction);
    m_recordMenu->addAction(m_untagAllAction);
    m_recordMenu->addSeparator();
    m_recordMenu->addAction(m_recordTabsAction);
    m_recordMenu->addAction(m_ancestorsRecordTabsAction);
    m_recordMenu->addAction(m_descendantsRecordTabsAction);

    m_reportMenu = menuBar()->addMenu(tr("&Report"));
    m_reportMenu->addAction(m_createReportAction);
    m_reportMenu->addAction(m_organizeReportsAction);
    m_reportMenu->addAction(m_deleteReportAction);
    m_reportMenu->addAction(m_reportPropertiesAction);
    m_reportMenu->addAction(m_exportReportAction);
    m_reportSeparator = m_reportMenu->addSeparator();
    for (QAction *slot : m_reportActions)
        m_reportMenu->addAction(slot);

    UpdateReportActions();
    BuildHelpMenu();
}

void CMainWindow::UpdateActions()
{
    UpdateRecordActions();
}

void CMainWindow::UpdateRecordActions()
{
    CCmnMainWindowEx::UpdateActions();
    // The framework may ask before the window has made its actions.
    if (!m_tagAction)
        return;
    const bool document = HasDocument();
    for (QAction *action : {m_exportGedcomAction, m_exportCsvAction, m_exportWebSiteAction, m_printAction,
                            m_printPreviewAction})
        action->setEnabled(document);

    CGedRec *record = CurrentRecord();
    CGedRec *subject = record && (m_document->currentIndi || m_document->currentFam) ? record : nullptr;
    const QFontMetrics metrics = m_recordMenu ? m_recordMenu->fontMetrics() : fontMetrics();
    const QString recordTitle = record ? menuTitle(record->Title(2), metrics) : QString();
    const QString subjectTitle = subject ? menuTitle(subject->Title(2), metrics) : QString();

    if (record && record->IsTaggable()) {
        m_tagAction->setText(tr("&Tag %1").arg(recordTitle));
        m_untagAction->setText(tr("&Untag %1").arg(recordTitle));
        m_tagAction->setEnabled(!record->IsTagged());
        m_untagAction->setEnabled(record->IsTagged());
    } else {
        m_tagAction->setText(tr("&Tag"));
        m_untagAction->setText(tr("&Untag"));
        m_tagAction->setEnabled(false);
        m_untagAction->setEnabled(false);
    }

    struct SubjectText
    {
        QAction *action;
        QString withSubject;
        QString without;
    };
    const SubjectText subjectTexts[] = {
        {m_tagAncestorsAction, tr("Tag &Ancestors of %1..."), tr("Tag &Ancestors...")},
        {m_untagAncestorsAction, tr("Untag A&ncestors of %1..."), tr("Untag A&ncestors...")},
        {m_tagDescendantsAction, tr("Tag &Descendants of %1..."), tr("Tag &Descendants...")},
        {m_untagDescendantsAction, tr("Untag D&escendants of %1..."), tr("Untag D&escendants...")},
        {m_recordTabsAction, tr("Set Displayed Tabs for %1..."), tr("Set Displayed Tabs...")},
        {m_ancestorsRecordTabsAction, tr("Set Ancestor &Displayed Tabs for %1..."), tr("Set Ancestor &Displayed Tabs...")},
        {m_descendantsRecordTabsAction, tr("Set Descendant Dis&played Tabs for %1..."),
         tr("Set Descendant Dis&played Tabs...")},
    };
    for (const SubjectText &entry : subjectTexts) {
        entry.action->setText(subject ? entry.withSubject.arg(subjectTitle) : entry.without);
        entry.action->setEnabled(subject != nullptr);
    }

    m_untagAllAction->setEnabled(document && m_document->HasTaggedRecords());
    UpdateReportActions();
}

int CMainWindow::UpdateReportActions()
{
    // The framework may ask before the window has made its actions.
    if (!m_createReportAction)
        return 0;
    const int count = m_document ? qMin(m_document->reports.size(), kReportSlotCount) : 0;
    const int displayed = DisplayedReportIndex();
    for (int i = 0; i < kReportSlotCount; ++i) {
        QAction *slot = m_reportActions[i];
        if (i < count) {
            const CReport *report = ReportOf(m_document->reports.at(i));
            slot->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(menuText(report ? report->title : QString())));
            slot->setData(i);
            slot->setVisible(true);
            slot->setChecked(i == displayed);
        } else {
            slot->setVisible(false);
            slot->setChecked(false);
        }
    }
    if (m_reportSeparator)
        m_reportSeparator->setVisible(count > 0);
    m_deleteReportAction->setEnabled(displayed >= 0);
    m_reportPropertiesAction->setEnabled(displayed >= 0);
    m_exportReportAction->setEnabled(displayed >= 0);
    m_createReportAction->setEnabled(m_document != nullptr);
    m_organizeReportsAction->setEnabled(m_document && !m_document->reports.isEmpty());
    return count;
}

CGedRec *CMainWindow::CurrentRecord() const
{
    return m_document ? m_document->currentRecord : nullptr;
}

void CMainWindow::ReloadPage()
{
    m_webView->triggerPageAction(QWebPage::Reload);
}

// ---- Commands that come with the preferences, exports and reports -------------

void CMainWindow::Action_App_ExportGEDCOM_Triggered() {}
void CMainWindow::Action_App_ExportCSV_Triggered() {}
void CMainWindow::Action_App_ExportWebSite_Triggered() {}
void CMainWindow::Action_App_DisplayOptions_Triggered() {}
void CMainWindow::Action_App_ExportReportAsWebPage_Triggered() {}

// ---- Tags -----------------------------------------------------------------------

QString TagsSidecarPath(const QString &gedcomPath)
{
    if (gedcomPath.isEmpty())
        return QString();
    const QFileInfo info(gedcomPath);
    // Only a dot in the file's own name ends the base name; one in a folder
    // name does not.
    QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    const QString sidecar = QDir::cleanPath(info.absolutePath() + QLatin1Char('/') + name + QLatin1Char('.')
                                            + CmnGetAppDescriptor().productNameLower);
    // Writing settings there would overwrite the GEDCOM file. Compared
    // without regard to case, as file systems that ignore it would.
    if (sidecar.compare(QDir::cleanPath(info.absoluteFilePath()), Qt::CaseInsensitive) == 0)
        return QString();
    return sidecar;
}

bool CTagsStore::Read(QString *text) const
{
    if (!settings)
        return false;
    for (const QString &name : {key, fallbackKey}) {
        if (!name.isEmpty() && settings->contains(name)) {
            *text = settings->value(name).toString();
            return true;
        }
    }
    return false;
}

void CTagsStore::Write(const QString &text)
{
    if (!settings)
        return;
    settings->setValue(key, text);
    settings->sync();
}

CTagsStore CMainWindow::OpenTagsSettings() const
{
    CTagsStore store;
    const CSystemSettings::PersistTags mode = GetSystemSettings()->PersistTagsMode();
    if (mode != CSystemSettings::PersistSystem && mode != CSystemSettings::PersistSidecarFiles)
        return store;
    // The per-file group is numbered in the application's store, whichever
    // store then holds the tags.
    const QString perFileKey = CmnFileSettingsGroup(m_tagsFileName) + QStringLiteral("/tags");
    const QString sidecar = mode == CSystemSettings::PersistSidecarFiles ? TagsSidecarPath(m_tagsFileName) : QString();
    if (sidecar.isEmpty()) {
        store.settings = std::make_unique<QSettings>();
        store.key = perFileKey;
    } else {
        // A fixed key, so the sidecar keeps its tags when it moves with its
        // GEDCOM file; the per-file form it may have been written with before
        // is read when the fixed key is missing.
        store.settings = std::make_unique<QSettings>(sidecar, QSettings::IniFormat);
        store.key = QStringLiteral("tags");
        store.fallbackKey = perFileKey;
    }
    return store;
}

bool CMainWindow::LoadTags()
{
    if (!m_document)
        return false;
    const CTagsStore store = OpenTagsSettings();
    QString text;
    if (!store.Read(&text))
        return false;
    for (const QString &id : text.split(QLatin1Char('@'), Qt::SkipEmptyParts)) {
        if (CGedRec *record = m_document->FindRecord(id, GedRecType::Indi))
            record->SetTagged(true);
    }
    return true;
}

void CMainWindow::StoreTags()
{
    if (!m_document)
        return;
    CTagsStore store = OpenTagsSettings();
    store.Write(m_document->TaggedRecordIds().join(QLatin1Char('@')));
}

void CMainWindow::Action_Rec_Tag_Triggered()
{
    CGedRec *record = CurrentRecord();
    if (!record || !record->IsTaggable() || record->IsTagged())
        return;
    record->SetTagged(true);
    ReloadPage();
    StoreTags();
    UpdateRecordActions();
}

void CMainWindow::Action_Rec_Untag_Triggered()
{
    CGedRec *record = CurrentRecord();
    if (!record || !record->IsTagged())
        return;
    record->SetTagged(false);
    ReloadPage();
    StoreTags();
    UpdateRecordActions();
}

void CMainWindow::Action_App_UntagAll_Triggered()
{
    if (!m_document)
        return;
    m_document->UntagAll();
    ReloadPage();
    StoreTags();
    UpdateRecordActions();
}

void CMainWindow::Action_IndiOrFam_TagAncestors_Triggered()
{
    if (m_document && (m_document->currentIndi || m_document->currentFam))
        RunTagAncestorsDialog(true);
}

void CMainWindow::Action_IndiOrFam_UntagAncestors_Triggered()
{
    if (m_document && (m_document->currentIndi || m_document->currentFam))
        RunTagAncestorsDialog(false);
}

void CMainWindow::Action_IndiOrFam_TagDescendants_Triggered()
{
    if (m_document && (m_document->currentIndi || m_document->currentFam))
        RunTagDescendantsDialog(true);
}

void CMainWindow::Action_IndiOrFam_UntagDescendants_Triggered()
{
    if (m_document && (m_document->currentIndi || m_document->currentFam))
        RunTagDescendantsDialog(false);
}

void CMainWindow::RunTagAncestorsDialog(bool state)
{
    if (!m_document)
        return;
    CGedIndiRec *individual = m_document->currentIndi;
    CGedFamRec *family = m_document->currentFam;
    CAncestorsDialog dialog(state ? QStringLiteral("CTagAncestorsDialog.html") : QStringLiteral("CUntagAncestorsDialog.html"),
                            individual != nullptr, this);
    dialog.setWindowTitle(state ? tr("Tag Ancestors") : tr("Untag Ancestors"));
    dialog.m_settings = m_ancestorsSettings;
    // The page on display may change while the dialog is open; the command
    // acts on the record it was started from. No count is shown when the
    // dialog was cancelled.
    int count = -1;
    if (dialog.Exec() == QDialog::Accepted && (individual || family)) {
        const CAncestorsSettings &selection = dialog.m_settings;
        count = 0;
        if (individual) {
            if (selection.includeSelf && individual->IsTagged() != state) {
                individual->SetTagged(state);
                ++count;
            }
            count += individual->TagAncestors(selection.generations, selection.includeAncestorFamilies, state);
        } else {
            count = family->TagAncestors(selection.generations, selection.includeAncestorFamilies, state);
        }
        m_ancestorsSettings = dialog.m_settings;
        ReloadPage();
    }
    // Stored before the count is shown, so the tags are on disk while the
    // message waits for the user.
    StoreTags();
    UpdateRecordActions();
    if (count >= 0)
        ShowRecordsAffected(this, count);
}

void CMainWindow::RunTagDescendantsDialog(bool state)
{
    if (!m_document)
        return;
    CGedIndiRec *individual = m_document->currentIndi;
    CGedFamRec *family = m_document->currentFam;
    CDescendantsDialog dialog(state ? QStringLiteral("CTagDescendantsDialog.html")
                                    : QStringLiteral("CUntagDescendantsDialog.html"),
                              individual != nullptr, this);
    dialog.setWindowTitle(state ? tr("Tag Descendants") : tr("Untag Descendants"));
    dialog.m_settings = m_descendantsSettings;
    int count = -1;
    if (dialog.Exec() == QDialog::Accepted && (individual || family)) {
        const CDescendantsSettings &selection = dialog.m_settings;
        count = 0;
        if (individual) {
            if (selection.includeSelf && individual->IsTagged() != state) {
                individual->SetTagged(state);
                ++count;
            }
            count += individual->TagDescendants(selection.generations, selection.includeSpouses, state);
        } else {
            count = family->TagDescendants(selection.generations, selection.includeSpouses, state);
        }
        m_descendantsSettings = dialog.m_settings;
        ReloadPage();
    }
    // Stored before the count is shown, so the tags are on disk while the
    // message waits for the user.
    StoreTags();
    UpdateRecordActions();
    if (count >= 0)
        ShowRecordsAffected(this, count);
}

// ---- Record tabs ------------------------------------------------------------------

void CMainWindow::Action_IndiOrFam_SetRecordTabs_Triggered()
{
    if (!m_document)
        return;
    CGedRec *record = m_document->currentIndi ? static_cast<CGedRec *>(m_document->currentIndi)
                                              : static_cast<CGedRec *>(m_document->currentFam);
    if (!record)
        return;
    CRecordTabsDialog dialog(this);
    dialog.setWindowTitle(tr("Set Displayed Tabs"));
    dialog.m_settings = record->recordTabs;
    if (dialog.Exec() != QDialog::Accepted)
        return;
    record->SetRecordTabs(dialog.m_settings);
    RefreshCurrentPage(false);
}

void CMainWindow::Action_IndiOrFam_SetAncestorsRecordTabs_Triggered()
{
    if (!m_document)
        return;
    CGedIndiRec *individual = m_document->currentIndi;
    CGedFamRec *family = m_document->currentFam;
    if (!individual && !family)
        return;
    CGedRec *record = individual ? static_cast<CGedRec *>(individual) : static_cast<CGedRec *>(family);
    CAncestorsRecordTabsDialog dialog(individual != nullptr, this);
    dialog.m_recordTabs = record->recordTabs;
    dialog.m_settings = m_ancestorsSettings;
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
    RefreshCurrentPage(false);
    ShowRecordsAffected(this, count);
    m_ancestorsSettings = dialog.m_settings;
}

void CMainWindow::Action_IndiOrFam_SetDescendantsRecordTabs_Triggered()
{
    if (!m_document)
        return;
    CGedIndiRec *individual = m_document->currentIndi;
    CGedFamRec *family = m_document->currentFam;
    if (!individual && !family)
        return;
    CGedRec *record = individual ? static_cast<CGedRec *>(individual) : static_cast<CGedRec *>(family);
    CDescendantsRecordTabsDialog dialog(individual != nullptr, this);
    dialog.m_recordTabs = record->recordTabs;
    dialog.m_settings = m_descendantsSettings;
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
    RefreshCurrentPage(false);
    ShowRecordsAffected(this, count);
    m_descendantsSettings = dialog.m_settings;
}

QString CMainWindow::AboutCredits() const
{
    return QStringLiteral(
        "<br>- WebKit HTML rendering library, licensed under the GNU Lesser GPL."
        "<br>&nbsp;&nbsp;QtWebKit is free software: you can redistribute it and/or modify it under the terms of the "
        "GNU Lesser General Public License version 2.1 as published by the Free Software Foundation. Its source "
        "code is available from <a href='https://github.com/qtwebkit/qtwebkit'>github.com/qtwebkit/qtwebkit</a>."
        "<br>&nbsp;&nbsp;Portions copyright Apple Inc., the KDE project, Google Inc. and the other contributors to "
        "WebKit, used under the BSD licence: redistribution in binary form must reproduce their copyright notices, "
        "list of conditions and disclaimer. THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS "
        "\"AS IS\" AND ANY EXPRESS OR IMPLIED WARRANTIES ARE DISCLAIMED.");
}

// ---- Printing ---------------------------------------------------------------

void CMainWindow::Action_App_Print_Triggered()
{
    if (HasDocument())
        PrintRequested(m_webView->page()->mainFrame());
}

void CMainWindow::PrintRequested(QWebFrame *frame)
{
    if (!frame)
        return;
    const QPointer<QWebFrame> target(frame);
    CmnPrint(this, tr("Print"), [target](QPrinter *printer) {
        if (target)
            target->print(printer);
    });
}

void CMainWindow::Action_App_PrintPreview_Triggered()
{
    if (!HasDocument())
        return;
    const QPointer<CMyWebView> view(m_webView);
    CmnPrintPreview(this, m_webView->page()->mainFrame()->title(), [view](QPrinter *printer) {
        if (view)
            view->print(printer);
    });
}
