/*
 * Lays out the two pages of the web export dialog and exchanges their controls with settings
 * objects that the caller supplies and must keep alive. Each constructor builds its page's
 * controls and ends with FinishLayout. Transfer works in both directions, the context deciding
 * which, and on the options page it stops with false at an extension or tag that is refused. The
 * Browse buttons change only the text of a line edit; the path reaches the settings with the next
 * storing Transfer.
 */
#include "export/exportwebtabs.h"

#include "settings/exportsettings.h"
#include "settings/exportweboptions.h"
#include "ui/cmnfiledialog.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>

// The order of the initializers matters: the base comes first, so the help page is known when
// m_data sets its What's This texts, and m_grid must exist before m_data puts its rows there. The
// members are declared in that order.
CExportWebFieldsTab::CExportWebFieldsTab(CExportWebFields *settings, QWidget *parent)
    : CExportTab(QStringLiteral("CExportWebFieldsTab.html"), parent), m_settings(settings), m_grid(new QGridLayout),
      m_data(this, m_grid)
{
    connect(m_data.allData, &QCheckBox::stateChanged, this, &CExportWebFieldsTab::Slot_stateChanged_IncludeAllData);
    m_layout->addLayout(m_grid);
    m_layout->addStretch(1);
    FinishLayout();
}

// The function is pure in CExportTab, so a page must define it even though its constructor has
// already made the controls.
void CExportWebFieldsTab::CreateControls() {}

bool CExportWebFieldsTab::Transfer(CCmnTransferContext &context)
{
    CExportWebFields &s = *m_settings;
    m_data.Transfer(context, s.alldata, s.notestructures, s.sourcecitations, s.multimedialinks, s.events);
    return CExportTab::Transfer(context);
}

// CExportDataChoice is not a QObject, so the page receives the signal and hands it on.
void CExportWebFieldsTab::Slot_stateChanged_IncludeAllData(int state)
{
    m_data.EnableByAllData(state);
}

CExportWebOptionsTab::CExportWebOptionsTab(bool singlePage, CExportWebOptions *settings, QWidget *parent)
    : CExportTab(QStringLiteral("CExportWebOptionsTab.html"), parent), m_singlePage(singlePage), m_settings(settings)
{

    // Rows have fixed numbers, 0 to 9, and column 2 holds the Browse buttons. A new row in the
    // middle means renumbering those below it, or two would share a cell.
    auto *grid = new QGridLayout;
    // The labels name HTML tags: shown as typed, not as markup.
    const auto row = [&](int at, const QString &text, QWidget *editor) {
        CCmnLabel *label = AddLabelledRow(grid, at, text, editor);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    const auto insertFileRow = [&](int at, const QString &text, const QString &key,
                                   void (CExportWebOptionsTab::*slot)(bool)) {
        // The edit and its button get the same key, so they show the same help and also share an
        // object name: a search by name must give the class too.
        auto *edit = new CCmnLineEdit;
        auto *browse = new CCmnPushButton(tr("Browse..."));
        SetWhatsThis(edit, key);
        SetWhatsThis(browse, key);
        row(at, text, edit);
        grid->addWidget(browse, at, 2);
        connect(browse, &QAbstractButton::clicked, this, slot);
        return edit;
    };

    m_extension = new CCmnLineEdit;
    SetWhatsThis(m_extension, QStringLiteral("Extension"));
    row(0, tr("File extension:"), m_extension);
    m_lineEnding = CreateLineEndingComboBox(false, nullptr);
    SetWhatsThis(m_lineEnding, QStringLiteral("LineEnding"));
    row(1, tr("Line endings:"), m_lineEnding);
    m_title = new CCmnLineEdit;
    SetWhatsThis(m_title, QStringLiteral("SiteTitle"));
    row(2, tr("Site title (for <head><title>):"), m_title);
    m_bodyAttributes = new CCmnLineEdit;
    SetWhatsThis(m_bodyAttributes, QStringLiteral("ExtraBodyAttributes"));
    row(3, tr("Extra attributes for <body> tag:"), m_bodyAttributes);
    m_headInsert = insertFileRow(4, tr("File to insert into <head>:"), QStringLiteral("HeadInsertFile"),
                                 &CExportWebOptionsTab::Slot_clicked_HeadInsertFile);
    m_bodyStartInsert =
        insertFileRow(5, tr("File to insert after opening <body> tag:"), QStringLiteral("BodyStartInsertFile"),
                      &CExportWebOptionsTab::Slot_clicked_BodyStartInsertFile);
    m_bodyEndInsert =
        insertFileRow(6, tr("File to insert before closing </body> tag:"), QStringLiteral("BodyEndInsertFile"),
                      &CExportWebOptionsTab::Slot_clicked_BodyEndInsertFile);
    m_indexInsert = insertFileRow(7, tr("File to insert after <h1> tag of the main menu/report page:"),
                                  QStringLiteral("IndexContentInsertFile"),
                                  &CExportWebOptionsTab::Slot_clicked_IndexContentInsertFile);
    m_nonIndexInsert = insertFileRow(8, tr("File to insert after <h1> tag of all other pages:"),
                                     QStringLiteral("NonIndexContentInsertFile"),
                                     &CExportWebOptionsTab::Slot_clicked_NonIndexContentInsertFile);

    m_basis = new CCmnComboBox;
    m_basis->addItem(tr("Auto Generated"), QStringLiteral("NONE"));
    m_basis->addItem(tr("GEDCOM Record ID"), QStringLiteral("XREFID"));
    m_basis->addItem(tr("GEDCOM Tag:"), QStringLiteral("TAG"));
    SetWhatsThis(m_basis, QStringLiteral("ExportEID"));
    // Always enabled: the tag typed stays visible whatever the basis.
    m_basisTag = new CCmnLineEdit;
    SetWhatsThis(m_basisTag, QStringLiteral("ExportEID"));
    // The box and the tag field share one grid cell through a layout, which AddLabelledRow cannot
    // take, so this row is put together by hand.
    auto *basisRow = new QHBoxLayout;
    basisRow->setContentsMargins(0, 0, 0, 0);
    basisRow->addWidget(m_basis);
    basisRow->addWidget(m_basisTag);
    auto *basisLabel = new CCmnLabel(tr("Record overview page filename basis:"));
    basisLabel->setBuddy(m_basis);
    grid->addWidget(basisLabel, 9, 0);
    grid->addLayout(basisRow, 9, 1);
    m_layout->addLayout(grid);

    // Boxes go straight into the page's layout, so the order of the calls is the order on screen,
    // and the grid had to be added first to stand above them.
    const auto box = [this](const QString &text, const QString &key) {
        auto *check = new CCmnCheckBox(text);
        SetWhatsThis(check, key);
        m_layout->addWidget(check);
        return check;
    };
    m_copyLocalFiles = box(tr("Copy local image files to web export directory"), QStringLiteral("CopyLocalFiles"));
    // When more than one page is exported m_selfContained stays null, and Transfer takes that as
    // the sign to leave the setting alone.
    if (m_singlePage)
        m_selfContained = box(tr("Self contained"), QStringLiteral("SelfContained"));
    m_quickLinks = box(tr("Include quick links bar"), QStringLiteral("IncludeQuickLinksBar"));
    m_showTagged = box(tr("Show tagged records"), QStringLiteral("ShowTaggedRecords"));
    m_layout->addStretch(1);
    FinishLayout();
}

void CExportWebOptionsTab::CreateControls() {}

bool CExportWebOptionsTab::Transfer(CCmnTransferContext &context)
{
    CExportWebOptions &s = *m_settings;
    context.TransferComboBoxText(s.lineending, m_lineEnding, CCmnTransferContext::ByData);
    context.TransferCheckBox(s.copylocalfiles, m_copyLocalFiles);
    if (!context.TransferLineEdit(s.extn, m_extension, CCmnTransferContext::Trim | CCmnTransferContext::Required))
        return false;
    if (m_selfContained)
        context.TransferCheckBox(s.selfContained, m_selfContained);
    context.TransferCheckBox(s.includeScreenMenu, m_quickLinks);
    context.TransferCheckBox(s.showtaggedrecords, m_showTagged);
    // The extension becomes part of every page file's name: a dot, then
    // letters and digits only, so it cannot lead out of the export folder.
    static const QRegularExpression extension(QStringLiteral("^\\.[A-Za-z0-9]{1,10}$"));
    // ".htm" and ".html" match; "html" has no dot, "." has nothing after it, ".a/b" holds a slash
    // and ".tar.gz" a second dot, so these are refused. The test runs only when storing, so that
    // loading an odd stored value still shows it for the user to correct.
    if (context.IsStoring() && !extension.match(s.extn).hasMatch())
        return context.FailLineEdit(tr("File extension required."), QString(), QString(),
                                    tr("You should probably enter <b>.htm</b> or <b>.html</b> here."), m_extension);
    const int trim = CCmnTransferContext::Trim;
    context.TransferLineEdit(s.title, m_title, trim);
    context.TransferLineEdit(s.bodyAttributes, m_bodyAttributes, trim);
    context.TransferLineEdit(s.headInsertFile, m_headInsert, trim);
    context.TransferLineEdit(s.bodyStartInsertFile, m_bodyStartInsert, trim);
    context.TransferLineEdit(s.bodyEndInsertFile, m_bodyEndInsert, trim);
    context.TransferLineEdit(s.indexContentInsertFile, m_indexInsert, trim);
    context.TransferLineEdit(s.nonIndexContentInsertFile, m_nonIndexInsert, trim);
    // This must come before tagNeeded: when storing, it puts the chosen basis into the settings,
    // and the next line reads it there. If the user changes NONE to TAG, the tag becomes required
    // in this same pass; in the other order the old NONE would decide.
    context.TransferComboBoxText(s.webexporteidtype, m_basis, CCmnTransferContext::ByData);
    const bool tagNeeded = context.IsStoring() && s.webexporteidtype == QLatin1String("TAG");
    if (!context.TransferLineEdit(s.webexporteidtag, m_basisTag,
                                  trim | (tagNeeded ? CCmnTransferContext::Required : 0)))
        return false;
    return CExportTab::Transfer(context);
}

void CExportWebOptionsTab::BrowseInsertFile(QWidget *tab, QLineEdit *edit)
{
    // The field shows the platform's separators while Qt works with "/": on Windows
    // C:\web\head.html goes to the dialog as C:/web/head.html, and a chosen path is turned back
    // before it is shown.
    const QString start = QDir::fromNativeSeparators(edit->text().trimmed());
    const QString chosen = CmnChooseOpenFileName(tab, tr("Web Page Insert File"), start,
                                                 tr("HTML files (*.htm *.html);;Text files (*.txt)"));
    if (!chosen.isEmpty())
        edit->setText(QDir::toNativeSeparators(chosen));
}

// The argument is unused, but clicked sends a bool and insertFileRow takes slots of exactly this
// signature.
void CExportWebOptionsTab::Slot_clicked_HeadInsertFile(bool)
{
    BrowseInsertFile(this, m_headInsert);
}

void CExportWebOptionsTab::Slot_clicked_BodyStartInsertFile(bool)
{
    BrowseInsertFile(this, m_bodyStartInsert);
}

void CExportWebOptionsTab::Slot_clicked_BodyEndInsertFile(bool)
{
    BrowseInsertFile(this, m_bodyEndInsert);
}

void CExportWebOptionsTab::Slot_clicked_IndexContentInsertFile(bool)
{
    BrowseInsertFile(this, m_indexInsert);
}

// The edit is read at the click, not at the connect: insertFileRow connects the button before its
// result is assigned to the member.
void CExportWebOptionsTab::Slot_clicked_NonIndexContentInsertFile(bool)
{
    BrowseInsertFile(this, m_nonIndexInsert);
}
