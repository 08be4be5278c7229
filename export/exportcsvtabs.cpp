/*
 * Builds the two pages of the CSV export dialog that choose the columns and the file format, and
 * moves their values between the controls and a settings record the caller owns. Each constructor
 * creates the controls and lays them out, keeping pointers to those that Transfer needs later.
 * Transfer serves both directions, the context deciding which, and on success ends in the base
 * class's own Transfer. The format page also adapts its record to the file type, on construction
 * and again on each load.
 */
#include "export/exportcsvtabs.h"

#include "foundation/cmndate.h"
#include "foundation/cmndateparse.h"
#include "settings/exportsettings.h"
#include "ui/cmndatewidgets.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>

namespace {

// A box for a character or two, then a stretch.
QHBoxLayout *leftAligned(QLineEdit *control)
{
    // Four wide capitals and a small margin give ample room for the one or two characters these
    // boxes accept.
    control->setMaximumWidth(control->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")) + 12);
    auto *row = new QHBoxLayout;
    row->addWidget(control);
    row->addStretch(1);
    return row;
}

} // namespace

// The order in which the boxes join m_boxes matters more than their place in the grid, because
// Transfer pairs them with the record's fields by index. A new column needs its box and its flag
// at the same position in both lists.
CExportCSVFieldsTab::CExportCSVFieldsTab(CExportCSVFields *settings, QWidget *parent)
    : CExportTab(QStringLiteral("CExportCSVFieldsTab.html"), parent), m_settings(settings)
{

    auto *outer = new QGridLayout;
    auto *columns = new CCmnGroupBox(tr("Columns"));
    auto *columnBox = new QVBoxLayout(columns);
    auto *columnGrid = new QGridLayout;
    // Makes one column box, places it in the grid and appends it to m_boxes, so the order of the
    // calls below is the order Transfer relies on.
    const auto column = [&](const QString &text, const QString &key, int row, int col) {
        auto *box = new CCmnCheckBox(text);
        SetWhatsThis(box, key);
        columnGrid->addWidget(box, row, col);
        m_boxes.append(box);
    };
    column(tr("ID"), QStringLiteral("ID"), 0, 0);
    column(tr("Name"), QStringLiteral("Name"), 0, 1);
    column(tr("Date of birth"), QStringLiteral("DOB"), 1, 0);
    column(tr("Place of birth"), QStringLiteral("POB"), 1, 1);
    column(tr("Date of death"), QStringLiteral("DOD"), 2, 0);
    column(tr("Place of death"), QStringLiteral("POD"), 2, 1);
    column(tr("Spouse ID"), QStringLiteral("SpouseID"), 3, 0);
    column(tr("Spouse name"), QStringLiteral("SpouseName"), 3, 1);
    column(tr("Date of marriage"), QStringLiteral("DOM"), 4, 0);
    column(tr("Place of marriage"), QStringLiteral("POM"), 4, 1);
    column(tr("Children"), QStringLiteral("Children"), 5, 0);
    columnBox->addLayout(columnGrid);
    columnBox->addStretch(1);
    outer->addWidget(columns, 0, 0, 1, 2);

    auto *allSpouses = new CCmnCheckBox(tr("Include all marriages/spouses"));
    SetWhatsThis(allSpouses, QStringLiteral("IncludeAllSpouses"));
    auto *splitNames = new CCmnCheckBox(tr("Split names into separate surname and forename columns"));
    SetWhatsThis(splitNames, QStringLiteral("SplitNames"));
    // These two come after the eleven column boxes, at indexes 11 and 12, where Transfer has
    // allspouses and splitnames.
    m_boxes << allSpouses << splitNames;
    outer->addWidget(allSpouses, 1, 0, 1, 2);
    outer->addWidget(splitNames, 2, 0, 1, 2);

    m_forenames = AddCaseStyleRow(outer, 3, tr("Forename formatting:"), QStringLiteral("ForenameFormatting"));
    m_surnames = AddCaseStyleRow(outer, 4, tr("Surname formatting:"), QStringLiteral("SurnameFormatting"));
    m_placenames = AddCaseStyleRow(outer, 5, tr("Place name formatting:"), QStringLiteral("PlacenameFormatting"));

    m_layout->addLayout(outer);
    m_layout->addStretch(1);
    FinishLayout();
}

// Nothing is left to create here, since the constructor has already built the controls.
void CExportCSVFieldsTab::CreateControls() {}

bool CExportCSVFieldsTab::Transfer(CCmnTransferContext &context)
{
    CExportCSVFields &s = *m_settings;
    // Has to hold as many entries as m_boxes, in the same order, as the loop below runs to the
    // size of m_boxes. Index 3, for example, ties col_pob to the "Place of birth" box.
    bool *const flags[] = {&s.col_id,
                           &s.col_name,
                           &s.col_dob,
                           &s.col_pob,
                           &s.col_dod,
                           &s.col_pod,
                           &s.col_famasspouse_spouseid,
                           &s.col_famasspouse_spousename,
                           &s.col_famasspouse_dom,
                           &s.col_famasspouse_pom,
                           &s.col_children,
                           &s.allspouses,
                           &s.splitnames};
    for (int i = 0; i < m_boxes.size(); ++i)
        context.TransferCheckBox(*flags[i], m_boxes.at(i));
    context.TransferComboBox(s.caseconversion_forenames, m_forenames);
    context.TransferComboBox(s.caseconversion_surnames, m_surnames);
    context.TransferComboBox(s.caseconversion_placenames, m_placenames);
    return CExportTab::Transfer(context);
}

// Writes to the record as well as reading it, so settings has to point to a constructed record by
// now and stay valid as long as the page is used.
CExportCSVFormatTab::CExportCSVFormatTab(CExportCSVFormat *settings, bool csvFile, QWidget *parent)
    : CExportTab(QStringLiteral("CExportCSVFormatTab.html"), parent), m_settings(settings), m_csvFile(csvFile)
{
    // A dialog whose record is not filled in by its caller starts from the
    // file type's own choice.
    ApplyFileTypePreset();

    auto *grid = new QGridLayout;
    m_codec = CreateCharacterSetComboBox(false, nullptr);
    SetWhatsThis(m_codec, QStringLiteral("Characterset"));
    AddLabelledRow(grid, 0, tr("Character set:"), m_codec);
    m_lineEnding = CreateLineEndingComboBox(false, nullptr);
    SetWhatsThis(m_lineEnding, QStringLiteral("LineEndings"));
    AddLabelledRow(grid, 1, tr("Line endings:"), m_lineEnding);
    m_dateFormat = CmnCreateDateFormatComboBox(CmnDateInputPatterns(), true, false, CCmnDate::Today(), nullptr);
    SetWhatsThis(m_dateFormat, QStringLiteral("Dateformat"));
    AddLabelledRow(grid, 2, tr("Date format:"), m_dateFormat);

    m_separator = new CCmnLineEdit;
    // Room for "\t", the way a tab is typed.
    m_separator->setMaxLength(2);
    SetWhatsThis(m_separator, QStringLiteral("Separator"));
    auto *separatorLabel = new CCmnLabel(tr("Separator:"));
    separatorLabel->setBuddy(m_separator);
    grid->addWidget(separatorLabel, 3, 0);
    grid->addLayout(leftAligned(m_separator), 3, 1);

    m_quote = new CCmnLineEdit;
    m_quote->setMaxLength(1);
    SetWhatsThis(m_quote, QStringLiteral("Quotationcharacter"));
    auto *quoteLabel = new CCmnLabel(tr("Quotation character:"));
    quoteLabel->setBuddy(m_quote);
    grid->addWidget(quoteLabel, 4, 0);
    grid->addLayout(leftAligned(m_quote), 4, 1);

    m_doubling = new CCmnRadioButton(tr("Doubling up"));
    m_escaping = new CCmnRadioButton(tr("Escaping with \\"));
    SetWhatsThis(m_doubling, QStringLiteral("Literalquotes"));
    SetWhatsThis(m_escaping, QStringLiteral("Literalquotes"));
    // Makes the two radio buttons exclude each other. The group is a child of the page and is
    // deleted with it.
    auto *pair = new QButtonGroup(this);
    pair->addButton(m_doubling);
    pair->addButton(m_escaping);
    auto *literalLabel = new CCmnLabel(tr("Handle literal quotes by:"));
    literalLabel->setBuddy(m_doubling);
    auto *radios = new QHBoxLayout;
    radios->addWidget(m_doubling);
    radios->addWidget(m_escaping);
    radios->addStretch(1);
    grid->addWidget(literalLabel, 5, 0);
    grid->addLayout(radios, 5, 1);

    m_bom = new CCmnCheckBox(tr("Write UTF byte order marker (BOM)"));
    SetWhatsThis(m_bom, QStringLiteral("BOM"));
    m_headerLine = new CCmnCheckBox(tr("Include header line (column labels)"));
    SetWhatsThis(m_headerLine, QStringLiteral("Headerline"));

    m_layout->addLayout(grid);
    m_layout->addWidget(m_bom);
    m_layout->addWidget(m_headerLine);
    m_layout->addStretch(1);
    FinishLayout();
}

void CExportCSVFormatTab::CreateControls() {}

// Both characters have to match the other type's preset before either is changed. For a .csv file,
// tab without a quote becomes comma with '"', while a semicolon with '"', or a tab with '"', stays
// as it is. A second call changes nothing, since the new pair no longer matches the condition.
void CExportCSVFormatTab::ApplyFileTypePreset()
{
    const QChar tab = QLatin1Char('\t');
    const QChar comma = QLatin1Char(',');
    const QChar doubleQuote = QLatin1Char('"');
    // References into the record itself, so the assignments below change the caller's settings
    // directly.
    QChar &separator = m_settings->separator;
    QChar &quote = m_settings->quote;
    if (m_csvFile && separator == tab && quote.isNull()) {
        separator = comma;
        quote = doubleQuote;
    } else if (!m_csvFile && separator == comma && quote == doubleQuote) {
        separator = tab;
        quote = QChar();
    }
}

bool CExportCSVFormatTab::Transfer(CCmnTransferContext &context)
{
    CExportCSVFormat &s = *m_settings;
    // Done only on loading, to cover a record filled in after construction. On the way back it
    // would replace a pair the user has just typed, such as comma and '"' for a file that is not
    // .csv.
    if (context.IsLoading())
        ApplyFileTypePreset();
    context.TransferComboBoxText(s.codec, m_codec, CCmnTransferContext::ByData);
    context.TransferComboBoxText(s.lineending, m_lineEnding, CCmnTransferContext::ByData);
    context.TransferComboBoxText(s.dateformat, m_dateFormat, CCmnTransferContext::ByData);
    context.TransferCheckBox(s.writebom, m_bom);
    context.TransferCheckBox(s.headerline, m_headerLine);
    // A blank is a separator like any other: untrimmed.
    if (!context.TransferChar(s.separator, m_separator, CCmnTransferContext::Required | CCmnTransferContext::EscapeTab))
        return false;
    // Not marked Required, unlike the separator: a null quote is a valid setting, with which
    // CsvField quotes just the values that would break the row.
    if (!context.TransferChar(s.quote, m_quote, CCmnTransferContext::Trim))
        return false;
    context.TransferRadioPair(s.escapeliteralquotes, m_doubling, m_escaping);
    return CExportTab::Transfer(context);
}
