// The main window base's Help menu, help pages and About box.
#include "ui/cmnmainwindowex.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmndate.h"
#include "foundation/cmnhtml.h"
#include "ui/cmnhelplocation.h"
#include "ui/cmnmessagebox.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QtWebKit/qtwebkitversion.h>

namespace {

// Plain text, not HTML: the action texts and the window title take it as it is, while AboutText
// escapes the display name itself before putting it into rich text.
QString productName()
{
    return CmnGetAppDescriptor().displayName;
}

// The owner becomes the action's Qt parent, so the action is deleted with the window even if it
// never reaches a menu. Connecting the slot is left to the caller.
QAction *makeAction(QObject *owner, const QString &text, const QString &statusTip)
{
    QAction *action = new QAction(text, owner);
    action->setStatusTip(statusTip);
    return action;
}

// The build date ("yyyy/mm/dd") as a date; empty when it is none.
CCmnDate buildDay(const QString &buildDate)
{
    // A text that does not parse is noticed only through IsEmpty, so a caller has to test that
    // before it asks the date for a year or a format.
    CCmnDate date;
    date.ParseInputDate(buildDate, QStringLiteral("yyyy/mm/dd"), CCmnDate::Gregorian);
    return date;
}

} // namespace

// Has to run before BuildHelpMenu, which adds whichever of these members are set. An optional
// action whose page is absent is not assigned here, so its member must already be null for the
// menu to leave it out.
void CCmnMainWindowEx::CreateHelpActions()
{
    const QString product = productName();

    m_aboutAction = makeAction(this, QStringLiteral("About %1...").arg(product),
                               QStringLiteral("Show information about %1").arg(product));
    connect(m_aboutAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_About_Triggered);

    m_helpIndexAction = makeAction(this, QStringLiteral("Help Index..."), QStringLiteral("Show application help"));
    // With a standard key, setShortcuts takes all the bindings the platform has for help, not just
    // the first one.
    m_helpIndexAction->setShortcuts(QKeySequence::HelpContents);
    connect(m_helpIndexAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_HelpIndex_Triggered);

    // The optional entries exist only when their page was installed.
    if (CmnHelpPageExists(QStringLiteral("support.html"))) {
        // The page is looked for once, when the actions are created; one installed while the
        // window is open does not add its entry.
        m_supportAction =
            makeAction(this, QStringLiteral("Product Support..."), QStringLiteral("%1 support").arg(product));
        connect(m_supportAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_HelpSupport_Triggered);
    }
    if (CmnHelpPageExists(QStringLiteral("faq.html"))) {
        m_faqAction = makeAction(this, QStringLiteral("Frequently Asked Questions..."),
                                 QStringLiteral("Frequently asked questions"));
        connect(m_faqAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_HelpFAQ_Triggered);
    }
    if (CmnUserGuideExists()) {
        m_userGuideAction = makeAction(this, QStringLiteral("Display User Guide (PDF)..."),
                                       QStringLiteral("Display User Guide"));
        connect(m_userGuideAction, &QAction::triggered, this,
                &CCmnMainWindowEx::Action_App_HelpUserGuidePDF_Triggered);
    }
    if (CmnHelpPageExists(QStringLiteral("revisionhistory.html"))) {
        m_revisionHistoryAction = makeAction(this, QStringLiteral("Revision History..."),
                                             QStringLiteral("Displays product revision history (changes)"));
        connect(m_revisionHistoryAction, &QAction::triggered, this,
                &CCmnMainWindowEx::Action_App_HelpRevisionHistory_Triggered);
    }
    if (CmnHelpPageExists(QStringLiteral("releasenotes.html"))) {
        m_releaseNotesAction = makeAction(this, QStringLiteral("Release Notes..."),
                                          QStringLiteral("Displays product release notes"));
        connect(m_releaseNotesAction, &QAction::triggered, this,
                &CCmnMainWindowEx::Action_App_HelpReleaseNotes_Triggered);
    }
}

// Fills the Help menu from the actions made by CreateHelpActions. The menu may exist already with
// entries of its own; the standard ones are then appended after them.
void CCmnMainWindowEx::BuildHelpMenu()
{
    if (!m_helpMenu) {
        // A menu-bar separator only means something to styles that draw it
        // (and put Help at the far end); any other style, and a native menu
        // bar, shows it as an unnamed, empty entry before Help.
        if (menuBar()->style()->styleHint(QStyle::SH_DrawMenuBarSeparator, nullptr, menuBar()))
            menuBar()->addSeparator();
        m_helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    }
    // A menu just created above is empty and gets no leading separator.
    if (!m_helpMenu->isEmpty())
        m_helpMenu->addSeparator();
    // Null stands for an optional entry that was not created, so the fixed order below can name
    // every action without testing each one.
    const auto add = [this](QAction *action) {
        if (action)
            m_helpMenu->addAction(action);
    };
    add(m_helpIndexAction);
    add(m_faqAction);
    add(m_userGuideAction);
    // Without a support page this separator and the next one are neighbours; QMenu collapses
    // consecutive separators by default, so only one line is seen.
    m_helpMenu->addSeparator();
    add(m_supportAction);
    m_helpMenu->addSeparator();
    add(m_aboutAction);
    add(m_releaseNotesAction);
    add(m_revisionHistoryAction);
}

// The index entry is created without looking for its page, unlike the FAQ, support, release notes
// and revision history entries, so index.html is expected to be installed.
void CCmnMainWindowEx::Action_App_HelpIndex_Triggered()
{
    CmnOpenHelpPage(this, QStringLiteral("index.html"));
}

void CCmnMainWindowEx::Action_App_HelpFAQ_Triggered()
{
    CmnOpenHelpPage(this, QStringLiteral("faq.html"));
}

void CCmnMainWindowEx::Action_App_HelpSupport_Triggered()
{
    CmnOpenHelpPage(this, QStringLiteral("support.html"));
}

// The guide is found and opened by its own pair of functions, CmnUserGuideExists and
// CmnOpenUserGuide, and not by page name.
void CCmnMainWindowEx::Action_App_HelpUserGuidePDF_Triggered()
{
    CmnOpenUserGuide();
}

void CCmnMainWindowEx::Action_App_HelpReleaseNotes_Triggered()
{
    CmnOpenHelpPage(this, QStringLiteral("releasenotes.html"));
}

void CCmnMainWindowEx::Action_App_HelpRevisionHistory_Triggered()
{
    CmnOpenHelpPage(this, QStringLiteral("revisionhistory.html"));
}

// ---- About box ---------------------------------------------------------------

QString CmnCopyrightYears(const QString &buildDate, int firstYear)
{
    // With a first year of 2010, a build date in 2024 gives "2010-2024". A build date in 2010 or
    // earlier, or one that does not parse, gives just "2010", so the range never runs backwards.
    const CCmnDate date = buildDay(buildDate);
    if (date.IsEmpty())
        return QString::number(firstYear);
    const int buildYear = date.FirstYear(CCmnDate::Gregorian);
    if (buildYear <= firstYear)
        return QString::number(firstYear);
    return QStringLiteral("%1-%2").arg(firstYear).arg(buildYear);
}

// Returns HTML-escaped text for AboutText to wrap in a paragraph. When the Qt version compiled
// against and the one running differ, both are shown as built/running; when they are equal, just
// one is.
QString CmnAboutBuildLine(const QString &buildDate, const QString &builtQtVersion, const QString &runningQtVersion,
                          const QString &webEngineVersion)
{
    const CCmnDate date = buildDay(buildDate);
    // A build date that cannot be parsed is shown as it was given, so the line still says
    // something about the build.
    const QString day = date.IsEmpty() ? buildDate : date.Format(QStringLiteral("dd mmmm yyyy"), CCmnDate::Gregorian);
    QString qt = builtQtVersion;
    if (runningQtVersion != builtQtVersion)
        qt += QLatin1Char('/') + runningQtVersion;
    // The three values go in through one arg call, which replaces all places in a single pass; a
    // "%2" inside a value would be replaced by chained calls.
    return QStringLiteral("Built on %1 with QtWebKit %2 (Qt %3).")
        .arg(CmnHtmlEscape(day), CmnHtmlEscape(webEngineVersion), CmnHtmlEscape(qt));
}

// Becomes a window title, which is plain text, so the name is not escaped here as it is in
// AboutText.
QString CCmnMainWindowEx::AboutTitle() const
{
    return QStringLiteral("About %1").arg(productName());
}

// Builds the body as a run of HTML paragraphs. Values from the descriptor are escaped where they
// enter the text, but the results of AboutCredits and AboutAppendixText are appended untouched, so
// both have to return finished HTML.
QString CCmnMainWindowEx::AboutText() const
{
    const CCmnAppDescriptor &descriptor = CmnGetAppDescriptor();
    const QString product = CmnHtmlEscape(descriptor.displayName);
    // Does not escape its argument, since the callers pass markup such as the link and the &copy;
    // entity.
    const auto paragraph = [](const QString &text) { return QStringLiteral("<p>%1</p>").arg(text); };

    QString identity = product + QStringLiteral(", v") + CmnHtmlEscape(descriptor.fullVersion);
    identity += QStringLiteral(", a viewer for GEDCOM genealogy files");
    identity += QStringLiteral(" (Linux)");

    QString text = paragraph(identity);
    const QString copyright = QStringLiteral("%1 is copyright &copy; %2 %3.")
                                  .arg(product, CmnCopyrightYears(descriptor.buildDate, descriptor.firstYear),
                                       CmnHtmlEscape(descriptor.makerName));
    text += paragraph(copyright);
    if (!descriptor.webSiteUrl.isEmpty())
        text += paragraph(QStringLiteral("Web site: <a href='%1'>%2</a>")
                              .arg(CmnHtmlEscapeAttribute(descriptor.webSiteUrl),
                                   CmnHtmlEscape(descriptor.webSiteUrl)));
    text += AboutCredits();
    text += AboutAppendixText();
    // QT_VERSION_STR and QTWEBKIT_VERSION_STR are fixed at compile time, while qVersion() asks the
    // library loaded now; that is how the two Qt versions can differ.
    text += paragraph(CmnAboutBuildLine(descriptor.buildDate, QStringLiteral(QT_VERSION_STR),
                                        QString::fromLatin1(qVersion()), QStringLiteral(QTWEBKIT_VERSION_STR)));
    return text;
}

void CCmnMainWindowEx::Action_App_About_Triggered()
{
    // Shown as the framework's message box (so tests can answer it), with the
    // window's icon as an about box has, and application modal.
    CmnMessageBoxOptions options;
    // Bit 0 asks CmnExecMessageBox for application modality; with this window as parent the box
    // would otherwise block only this window.
    options.flags = 1;
    const QIcon icon = windowIcon();
    // A window without an icon leaves the pixmap null, and the box keeps the standard information
    // icon.
    if (!icon.isNull())
        options.iconPixmap = icon.pixmap(64, 64);
    CmnShowMessage(QMessageBox::Information, this, AboutTitle(), AboutText(), options);
}
