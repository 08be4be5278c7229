#include "app/mainwindow.h"

#include "app/mainmenuitem.h"
#include "app/mynetwork.h"
#include "app/mywebview.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnhtml.h"
#include "foundation/cmnsettingsaccessor.h"
#include "gedcom/gedvalues.h"
#include "model/geddocument.h"
#include "model/gedindirec.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedpageaddress.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnprint.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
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

// Stand-in: whether the record page still offers the tab. Until records can
// say which tabs they have, no tab is known to exist, so a refresh always
// shows the home page.
bool recordHasTab(CGedRec *record, const QString &tab)
{
    Q_UNUSED(record);
    Q_UNUSED(tab);
    return false;
}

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

    FillDefaultMainMenuItems(&m_defaultMainMenuItems);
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
        CmnShowMessage(QMessageBox::Warning, this, productName(), CmnHtmlEscape(error));
        return false;
    }

    delete m_document;
    m_document = document.release();
    const bool sample = (flags & 1) != 0;
    m_document->isBuiltInSample = sample;

    if (sample) {
        m_document->SetTitle(QStringLiteral("Sample"));
        if (auto *first = static_cast<CGedIndiRec *>(m_document->FindRecord(QStringLiteral("I1"), GedRecType::Indi)))
            first->TagDescendants(3, true, true);
        SetReportsFileName(QString());
        m_tagsFileName.clear();
        SetCurrentFile(QString(), QStringLiteral("Sample"));
    } else {
        AddToRecentFiles(path);
        SetReportsFileName(path);
        m_tagsFileName = path;
        SetCurrentFile(path, QString());
    }
    LoadTags();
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

void CMainWindow::SetReportsFileName(const QString &path)
{
    // Stand-in: the file's reports are read here once reports exist.
    m_reportsFileName = path;
}

void CMainWindow::LoadTags()
{
    // Stand-in: the tags stored for m_tagsFileName are set here once tag
    // storage exists.
}

void CMainWindow::RefreshCurrentPage(bool toIndex)
{
    m_clearHistory = true;
    if (!toIndex && m_document && m_document->pageId == QLatin1String("REC") && m_document->currentRecord &&
        recordHasTab(m_document->currentRecord, PageParamValue(m_document->pageParams, QStringLiteral("tab"))))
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

void CMainWindow::CreateActions()
{
    CreateFileOpenAction(tr("&Open GEDCOM..."), tr("Open a GEDCOM file"), tr("Open GEDCOM"), QString());

    m_openSampleAction = new QAction(tr("Open Sample GEDCOM"), this);
    m_openSampleAction->setStatusTip(tr("Views a sample (inbuilt) GEDCOM file"));
    connect(m_openSampleAction, &QAction::triggered, this, &CMainWindow::Action_App_OpenInternalGEDCOM_Triggered);
    m_extraOpenActions.append(CmnExtraOpenAction{m_openSampleAction, QStringLiteral("Open a sample (inbuilt) GEDCOM file")});

    m_printAction = new QAction(tr("&Print..."), this);
    m_printAction->setStatusTip(tr("Print the displayed page"));
    m_printAction->setShortcuts(QKeySequence::Print);
    connect(m_printAction, &QAction::triggered, this, &CMainWindow::Action_App_Print_Triggered);

    m_printPreviewAction = new QAction(tr("P&rint Preview..."), this);
    m_printPreviewAction->setStatusTip(tr("Preview how the displayed page will print"));
    connect(m_printPreviewAction, &QAction::triggered, this, &CMainWindow::Action_App_PrintPreview_Triggered);
}

void CMainWindow::CreateMenus()
{
    QMenu *file = FileMenu();
    if (!file->isEmpty())
        file->addSeparator();
    file->addAction(m_printAction);
    file->addAction(m_printPreviewAction);
    AddRecentFilesToFileMenu();
    BuildHelpMenu();
}

void CMainWindow::UpdateActions()
{
    UpdateRecordActions();
}

void CMainWindow::UpdateRecordActions()
{
    CCmnMainWindowEx::UpdateActions();
    const bool document = HasDocument();
    m_printAction->setEnabled(document);
    m_printPreviewAction->setEnabled(document);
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
