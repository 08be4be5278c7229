#include "app/mainwindow.h"

#include "app/mynetwork.h"
#include "app/mywebview.h"
#include "app/pagebuilder.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnhtml.h"
#include "foundation/cmnsettingsaccessor.h"
#include "gedcom/gedvalues.h"
#include "model/geddocument.h"
#include "model/gedpagerequest.h"
#include "model/gedindirec.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagedispatch.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnprint.h"

#include <QAction>
#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkProxyFactory>
#include <QPointer>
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

} // namespace

CMainWindow::CMainWindow()
{
    // Pages of the scheme may show local files and compiled-in pictures.
    QWebSecurityOrigin::addLocalScheme(QStringLiteral("myp"));
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    SerializeSettings(0);
    CreateActions();

    m_pageBuilder = new CPageBuilder(this);
    connect(m_pageBuilder, &CPageBuilder::SignalDocumentHome, this, [this] {
        if (m_recordActionsStale)
            UpdateRecordActions();
    });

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
    connect(m_webView, &QWebView::urlChanged, this, &CMainWindow::DisplayedAddressChanged);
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
    // The page in hand is finished before the document goes.
    delete m_pageBuilder;
    m_pageBuilder = nullptr;
    CGedDocument *document = m_document;
    m_document = nullptr;
    delete document;
}

CGedDocument *CMainWindow::Document() const
{
    if (m_pageBuilder)
        m_pageBuilder->Reclaim();
    return m_document;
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
    m_settings.Serialize(CCmnSettingsAccessor(mode == 1));
}

void CMainWindow::ApplyDisplaySettings()
{
    if (CGedDocument *document = Document())
        document->SetSettings(m_settings.DocumentSettings(document->Settings()));
}

// ---- Opening files ------------------------------------------------------------

bool CMainWindow::OpenFile(const QString &path, int flags)
{
    CCmnWaitCursorScope waitCursor;
    // No page is built from the document while it is replaced.
    CPageBuilder::Hold hold(m_pageBuilder);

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

    m_pageBuilder->SetDocument(document.get());
    delete m_document;
    m_document = document.release();
    const bool sample = (flags & 1) != 0;

    // Nothing of the file before stays on display: the home page follows.
    m_displayedAddress = homePageUrl();
    if (sample) {
        m_document->SetTitle(QStringLiteral("Sample"));
        m_reports.SetReportsFileName(QString());
        UpdateReportActions();
        m_tags.SetTagsFileName(QString());
        SetCurrentFile(QString(), QStringLiteral("Sample"));
        // The start-up reopens the sample when it was the last thing opened.
        SetMostRecentChoice(m_openSampleAction);
    } else {
        AddToRecentFiles(path);
        m_reports.SetReportsFileName(path);
        UpdateReportActions();
        m_tags.SetTagsFileName(path);
        SetCurrentFile(path, QString());
    }
    // The sample comes with tags of its own until the user has stored a set
    // for it: a person untagged there stays untagged at the next open.
    if (!m_tags.LoadTags() && sample) {
        if (auto *first = static_cast<CGedIndiRec *>(m_document->FindRecord(QStringLiteral("I1"), GedRecType::Indi)))
            first->TagDescendants(3, true, true);
    }
    // The file's snapshot, made once its reports are in: the live display
    // settings, its reports and whether it is the sample.
    CGedDocumentSettings fileSettings = m_document->Settings();
    fileSettings.isBuiltInSample = sample;
    m_document->SetSettings(m_settings.DocumentSettings(std::move(fileSettings)));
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

// ---- Reports ---------------------------------------------------------------------

void CMainWindow::Action_App_CreateReport_Triggered()
{
    m_reports.CreateReport();
}

void CMainWindow::Action_App_DeleteReport_Triggered()
{
    m_reports.DeleteReport();
}

void CMainWindow::Action_App_OrganizeReports_Triggered()
{
    m_reports.OrganizeReports();
}

void CMainWindow::Action_App_ReportProperties_Triggered()
{
    m_reports.ReportProperties();
}

// ---- The page on display ----------------------------------------------------------

CDisplayedPage CMainWindow::DisplayedPage() const
{
    return DisplayedPageOf(Document(), m_displayedAddress);
}

void CMainWindow::DisplayedAddressChanged(const QUrl &address)
{
    m_displayedAddress = address;
    UpdateRecordActions();
}

void CMainWindow::ShowPage(const QString &pageString)
{
    m_webView->load(QUrl(ScreenPageUrl(pageString)));
}

QWidget *CMainWindow::DialogParent() const
{
    return const_cast<CMainWindow *>(this);
}

void CMainWindow::RefreshCurrentPage(bool toIndex)
{
    m_clearHistory = true;
    const CDisplayedPage page = DisplayedPage();
    bool tabStillShown = false;
    if (!toIndex && page.pageId == QLatin1String("REC") && page.record) {
        // Whether the tab still has content can build the record's derived
        // lists afresh (a settings change just dropped them), and those render
        // references, which need a request of their own outside a page build.
        CGedPageRequest probe;
        const CGedPageScope scope(m_document, probe);
        tabStillShown = page.record->HasTab(page.Param(QStringLiteral("tab")));
    }
    if (tabStillShown)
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
    // A command keeps the document from the page builder until it ends,
    // through any dialog it shows.
    connect(action, &QAction::triggered, this, [this, slot] {
        CPageBuilder::Hold hold(m_pageBuilder);
        (this->*slot)();
    });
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
        connect(slot, &QAction::triggered, this, [this, slot] {
            CPageBuilder::Hold hold(m_pageBuilder);
            m_reports.ShowReport(slot->data().toInt());
        });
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
    // The texts name records of the document: while a page is being built
    // they stay as they are (the menus still open) and follow once it is
    // done, rather than the window waiting for it.
    if (m_pageBuilder && m_pageBuilder->IsBuilding()) {
        m_recordActionsStale = true;
        return;
    }
    m_recordActionsStale = false;
    const bool document = HasDocument();
    for (QAction *action : {m_exportGedcomAction, m_exportCsvAction, m_exportWebSiteAction, m_printAction,
                            m_printPreviewAction})
        action->setEnabled(document);

    const CDisplayedPage page = DisplayedPage();
    CGedRec *record = page.record;
    CGedRec *subject = page.Subject();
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

    m_untagAllAction->setEnabled(document && Document()->HasTaggedRecords());
    UpdateReportActions();
}

int CMainWindow::UpdateReportActions()
{
    // The framework may ask before the window has made its actions.
    if (!m_createReportAction)
        return 0;
    CGedDocument *const openDocument = Document();
    const int count = openDocument ? qMin(openDocument->Settings().reports.size(), kReportSlotCount) : 0;
    const int displayed = m_reports.DisplayedReportIndex();
    for (int i = 0; i < kReportSlotCount; ++i) {
        QAction *slot = m_reportActions[i];
        if (i < count) {
            const CReport *report = ReportOf(openDocument->Settings().reports.at(i));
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
    m_createReportAction->setEnabled(openDocument != nullptr);
    m_organizeReportsAction->setEnabled(openDocument && !openDocument->Settings().reports.isEmpty());
    return count;
}

void CMainWindow::ReloadPage()
{
    m_webView->triggerPageAction(QWebPage::Reload);
}

// ---- Exports and preferences ---------------------------------------------------

void CMainWindow::Action_App_ExportGEDCOM_Triggered()
{
    m_exportCommands.ExportGEDCOM();
}

void CMainWindow::Action_App_ExportCSV_Triggered()
{
    m_exportCommands.ExportCSV();
}

void CMainWindow::Action_App_ExportWebSite_Triggered()
{
    m_exportCommands.ExportWebPageOrSite(false);
}

void CMainWindow::Action_App_ExportReportAsWebPage_Triggered()
{
    m_exportCommands.ExportWebPageOrSite(true);
}

void CMainWindow::Action_App_DisplayOptions_Triggered()
{
    m_preferencesCommand.Run();
}

// ---- Tags and record tabs --------------------------------------------------------

void CMainWindow::Action_Rec_Tag_Triggered()
{
    m_tags.TagRecord();
}

void CMainWindow::Action_Rec_Untag_Triggered()
{
    m_tags.UntagRecord();
}

void CMainWindow::Action_App_UntagAll_Triggered()
{
    m_tags.UntagAll();
}

void CMainWindow::Action_IndiOrFam_TagAncestors_Triggered()
{
    if (DisplayedPage().Subject())
        m_tags.RunTagAncestorsDialog(true);
}

void CMainWindow::Action_IndiOrFam_UntagAncestors_Triggered()
{
    if (DisplayedPage().Subject())
        m_tags.RunTagAncestorsDialog(false);
}

void CMainWindow::Action_IndiOrFam_TagDescendants_Triggered()
{
    if (DisplayedPage().Subject())
        m_tags.RunTagDescendantsDialog(true);
}

void CMainWindow::Action_IndiOrFam_UntagDescendants_Triggered()
{
    if (DisplayedPage().Subject())
        m_tags.RunTagDescendantsDialog(false);
}

void CMainWindow::Action_IndiOrFam_SetRecordTabs_Triggered()
{
    m_recordCommands.SetRecordTabs();
}

void CMainWindow::Action_IndiOrFam_SetAncestorsRecordTabs_Triggered()
{
    m_recordCommands.SetAncestorsRecordTabs();
}

void CMainWindow::Action_IndiOrFam_SetDescendantsRecordTabs_Triggered()
{
    m_recordCommands.SetDescendantsRecordTabs();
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
