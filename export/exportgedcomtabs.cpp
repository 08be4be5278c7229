/*
 * Builds two pages of widgets for the GEDCOM export settings and moves values between them and a
 * settings object. Each constructor creates the controls and hands them to layouts; the page's
 * Transfer then pairs each control with a settings field passed by reference, and the context
 * decides which way the value goes. The pages keep only a pointer to their settings, so that
 * object must outlive the tab.
 */
#include "export/exportgedcomtabs.h"

#include "settings/exportgedcomsettings.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QGridLayout>

// m_data receives m_grid in its own initializer, which works because the header declares m_grid
// before m_data: members are built in declaration order, whatever order is written here.
CExportGEDCOMFieldsTab::CExportGEDCOMFieldsTab(CExportGEDCOMFields *settings, QWidget *parent)
    : CExportTab(QStringLiteral("CExportGEDCOMFieldsTab.html"), parent), m_settings(settings), m_grid(new QGridLayout),
      m_data(this, m_grid)
{
    // These rows continue in the grid already given to m_data. QGridLayout accepts two widgets in
    // one cell without complaint, so a row number used twice would draw controls over each other.
    m_forenames = AddCaseStyleRow(m_grid, 5, tr("Forename formatting:"), QStringLiteral("CaseConversionForenames"));
    m_surnames = AddCaseStyleRow(m_grid, 6, tr("Surname formatting:"), QStringLiteral("CaseConversionSurnames"));
    m_placenames = AddCaseStyleRow(m_grid, 7, tr("Place name formatting:"), QStringLiteral("CaseConversionPlacenames"));
    // Unlike clicked, stateChanged also fires when code changes the tick, not just the user.
    connect(m_data.allData, &QCheckBox::stateChanged, this, &CExportGEDCOMFieldsTab::Slot_stateChanged_IncludeAllData);
    m_layout->addLayout(m_grid);
    m_layout->addStretch(1);
    FinishLayout();
}

void CExportGEDCOMFieldsTab::CreateControls() {}

bool CExportGEDCOMFieldsTab::Transfer(CCmnTransferContext &context)
{
    CExportGEDCOMFields &s = *m_settings;
    m_data.Transfer(context, s.includealldata, s.includenotestructures, s.includesourcecitations,
                    s.includemultimedialinks, s.includeevents);
    context.TransferComboBox(s.caseconversion_forenames, m_forenames);
    context.TransferComboBox(s.caseconversion_surnames, m_surnames);
    context.TransferComboBox(s.caseconversion_placenames, m_placenames);
    return CExportTab::Transfer(context);
}

void CExportGEDCOMFieldsTab::Slot_stateChanged_IncludeAllData(int state)
{
    m_data.EnableByAllData(state);
}

CExportGEDCOMFormatTab::CExportGEDCOMFormatTab(CExportGEDCOMFormat *settings, QWidget *parent)
    : CExportTab(QStringLiteral("CExportGEDCOMFormatTab.html"), parent), m_settings(settings)
{

    auto *grid = new QGridLayout;
    m_codec = CreateCharacterSetComboBox(true, nullptr);
    SetWhatsThis(m_codec, QStringLiteral("Codec"));
    AddLabelledRow(grid, 0, tr("Character set:"), m_codec);
    m_lineEnding = CreateLineEndingComboBox(true, nullptr);
    SetWhatsThis(m_lineEnding, QStringLiteral("LineEnding"));
    AddLabelledRow(grid, 1, tr("Line endings:"), m_lineEnding);
    m_layout->addLayout(grid);

    const auto box = [this](const QString &text, const QString &key) {
        auto *check = new CCmnCheckBox(text);
        SetWhatsThis(check, key);
        m_layout->addWidget(check);
        m_boxes.append(check);
    };
    // Transfer finds these boxes by position, so the first call is index 0 and the last index 3. A
    // box inserted between them shifts the later ones onto the wrong settings unless the indexes
    // there change too.
    box(tr("Write UTF byte order marker (BOM)"), QStringLiteral("WriteBOM"));
    box(tr("Indent GEDCOM hierarchical structure"), QStringLiteral("WithIndentation"));
    box(tr("Include unexpected tags"), QStringLiteral("ExportUnexpectedTags"));
    box(tr("Include non-standard tags"), QStringLiteral("ExportNonStandardTags"));
    m_layout->addStretch(1);
    FinishLayout();
}

void CExportGEDCOMFormatTab::CreateControls() {}

bool CExportGEDCOMFormatTab::Transfer(CCmnTransferContext &context)
{
    CExportGEDCOMFormat &s = *m_settings;
    // A stored name no row carries (a codec this platform lacks) is kept.
    context.TransferComboBoxText(s.codec, m_codec, CCmnTransferContext::ByData);
    context.TransferComboBoxText(s.lineending, m_lineEnding, CCmnTransferContext::ByData);
    context.TransferCheckBox(s.writebom, m_boxes.at(0));
    context.TransferCheckBox(s.withindentation, m_boxes.at(1));
    context.TransferCheckBox(s.exportunexpectedtags, m_boxes.at(2));
    context.TransferCheckBox(s.exportnonstandardtags, m_boxes.at(3));
    return CExportTab::Transfer(context);
}
