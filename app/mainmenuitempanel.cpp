/*
 * Builds the widgets for one CMainMenuItem and moves values between the two in both directions.
 * The constructor lays out two fixed rows, picks the page kind from the item's id and adds that
 * kind's group, with m_row handing out the next free grid row. Transfer then switches on the same
 * kind and pairs widgets with item fields by list position, so the order in which a group is built
 * and the order in which Transfer reads it must change together. Every group widget is also put in
 * m_groupWidgets, through which ApplyEnabling follows the main-menu box.
 */
#include "app/mainmenuitempanel.h"

#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// Chooses between the two families of index style names. An index page whose id lacks this prefix
// is handled as a date index, both when the list is filled and when a style is checked on loading.
bool isStringIndex(const QString &id)
{
    return id.startsWith(QLatin1String("STRING-"));
}

} // namespace

// The item is kept by pointer and not copied, so it must outlive the panel: Transfer reads and
// writes it directly.
CMainMenuItemPanel::CMainMenuItemPanel(const QString &helpPageName, CMainMenuItem *item, QBoxLayout *layout,
                                       QObject *parent)
    : CCmnPanel(layout, parent), m_item(item)
{
    m_helpPageName = helpPageName;
    m_grid = new QGridLayout;

    m_enabledCheckBox = new CCmnCheckBox(QStringLiteral("Include in main menu, Title:"));
    m_titleLineEdit = new CCmnLineEdit;
    m_jumpBarCheckBox = new CCmnCheckBox(QStringLiteral("Include in quick links bar, Title:"));
    m_jumpBarTitleLineEdit = new CCmnLineEdit;
    SetWhatsThis(m_enabledCheckBox, QStringLiteral("EnabledAndTitle"));
    SetWhatsThis(m_titleLineEdit, QStringLiteral("EnabledAndTitle"));
    SetWhatsThis(m_jumpBarCheckBox, QStringLiteral("JumpBarEnabledAndTitle"));
    SetWhatsThis(m_jumpBarTitleLineEdit, QStringLiteral("JumpBarEnabledAndTitle"));
    m_grid->addWidget(m_enabledCheckBox, 0, 0);
    m_grid->addWidget(m_titleLineEdit, 0, 1);
    m_grid->addWidget(m_jumpBarCheckBox, 1, 0);
    m_grid->addWidget(m_jumpBarTitleLineEdit, 1, 1);
    // Rows 0 and 1 hold the fixed widgets, so the kind's group starts at row 2.
    m_row = 2;
    connect(m_enabledCheckBox, &QCheckBox::stateChanged, this,
            &CMainMenuItemPanel::Slot_stateChanged_CheckBox_Enabled);
    connect(m_jumpBarCheckBox, &QCheckBox::stateChanged, this,
            &CMainMenuItemPanel::Slot_stateChanged_CheckBox_IncludeInJumpBar);
    m_focusWidget = m_enabledCheckBox;

    // The kind decides which member pointers and lists are filled, and Transfer relies on it
    // before it touches them. "GEDCOMINDEX" is OtherKind without a group, so its m_otherNounEdits
    // stays empty.
    if (IsIndexPage(m_item->id)) {
        m_kind = IndexKind;
        AddIndexGroup();
    } else if (m_item->id.startsWith(QLatin1String("INDISUMMARY-"))) {
        m_kind = SummaryKind;
        AddSummaryGroup();
    } else {
        m_kind = OtherKind;
        if (m_item->id != QLatin1String("GEDCOMINDEX"))
            AddOtherGroup();
    }

    auto *outer = new QVBoxLayout;
    outer->addLayout(m_grid);
    // The stretch takes up spare height, which keeps the rows together at the top.
    outer->addStretch(1);
    m_layout->addLayout(outer);
}

// Registers both label and edit in m_groupWidgets, so they are greyed out together. The caller
// must keep the returned edit in its own list, since that is where Transfer looks for it.
CCmnLineEdit *CMainMenuItemPanel::AddNounRow(const QString &text, const QString &key)
{
    auto *label = new CCmnLabel(text);
    auto *edit = new CCmnLineEdit;
    label->setBuddy(edit);
    SetWhatsThis(edit, key);
    m_grid->addWidget(label, m_row, 0);
    m_grid->addWidget(edit, m_row, 1);
    ++m_row;
    m_groupWidgets << label << edit;
    return edit;
}

void CMainMenuItemPanel::AddIndexGroup()
{
    auto *styleLabel = new CCmnLabel(QStringLiteral("Index style:"));
    m_styleComboBox = new CCmnComboBox;
    styleLabel->setBuddy(m_styleComboBox);
    SetWhatsThis(m_styleComboBox, QStringLiteral("IndexStyle"));
    QStringList names;
    QStringList displayNames;
    if (isStringIndex(m_item->id))
        StringIndexStyleNames(&names, &displayNames);
    else
        DateIndexStyleNames(&names, &displayNames);
    // The visible text is the display name and the item data is the style name that gets stored;
    // Transfer matches on the data. The loop stops at the shorter list, so a name without a
    // partner is left out.
    for (int i = 0; i < names.size() && i < displayNames.size(); ++i)
        m_styleComboBox->addItem(displayNames.at(i), names.at(i));
    m_grid->addWidget(styleLabel, m_row++, 0, 1, 2);
    m_grid->addWidget(m_styleComboBox, m_row++, 0, 1, 2);
    m_groupWidgets << styleLabel << m_styleComboBox;

    m_indexNounEdits << AddNounRow(QStringLiteral("Term for target item, singular:"),
                                   QStringLiteral("IndexTargetSingular"))
                     << AddNounRow(QStringLiteral("Term for target item, plural:"), QStringLiteral("IndexTargetPlural"))
                     << AddNounRow(QStringLiteral("Term for unique index entry, singular:"),
                                   QStringLiteral("IndexEntrySingular"))
                     << AddNounRow(QStringLiteral("Term for unique index entry, plural:"),
                                   QStringLiteral("IndexEntryPlural"));

    // Transfer addresses these boxes as 0, 1 and 2, so a new entry belongs at the end or needs the
    // indexes there changed.
    const struct
    {
        const char *text;
        const char *key;
    } boxes[] = {
        {"Index includes counts", "IndexHasCounts"},
        {"Include missing items in index jumps", "IndexIncludesMissingItemsInSimpleJumpTables"},
        {"Include target items beneath index entries", "TargetsBeneathEntries"},
    };
    for (const auto &entry : boxes) {
        auto *box = new CCmnCheckBox(QLatin1String(entry.text));
        SetWhatsThis(box, QLatin1String(entry.key));
        m_grid->addWidget(box, m_row++, 0, 1, 2);
        m_indexCheckBoxes << box;
        m_groupWidgets << box;
    }

    auto *columnsLabel = new CCmnLabel(QStringLiteral("Number of columns:"));
    m_numColumnsSpinBox = new CCmnSpinBox;
    // Qt's spin boxes pull a value outside the range to the nearest bound, so setting 8 would show
    // 5.
    m_numColumnsSpinBox->setRange(1, 5);
    columnsLabel->setBuddy(m_numColumnsSpinBox);
    SetWhatsThis(m_numColumnsSpinBox, QStringLiteral("NumColumns"));
    // The stretch beside the spin box keeps it from being widened to the whole grid column.
    auto *columnsRow = new QHBoxLayout;
    columnsRow->addWidget(m_numColumnsSpinBox);
    columnsRow->addStretch(1);
    m_grid->addWidget(columnsLabel, m_row, 0);
    m_grid->addLayout(columnsRow, m_row, 1);
    // Label and spin box share one row, so the row advances once, after both are placed.
    ++m_row;
    m_groupWidgets << columnsLabel << m_numColumnsSpinBox;
}

void CMainMenuItemPanel::AddSummaryGroup()
{
    m_columnsGroupBox = new CCmnGroupBox(QStringLiteral("Columns"));
    auto *columnsGrid = new QGridLayout(m_columnsGroupBox);
    m_groupWidgets << m_columnsGroupBox;
    // The order must match values[] in Transfer, entry for entry. The first ten go inside the
    // group box and the rest below it, so a new column also means changing the limit of 10 in the
    // loop.
    const struct
    {
        const char *text;
        const char *key;
    } boxes[] = {
        {"GEDCOM Record ID", "SummaryColID"},
        {"Thumbnails", "SummaryColThumbnails"},
        {"Link", "SummaryColLink"},
        {"Date of birth", "SummaryColDOB"},
        {"Place of birth", "SummaryColPOB"},
        {"Date of death", "SummaryColDOD"},
        {"Spouse", "SummaryColSpouse"},
        {"Date of marriage", "SummaryColDOM"},
        {"Place of marriage", "SummaryColPOM"},
        {"Children", "SummaryColChildren"},
        {"List all spouses", "SummaryHasAllSpouses"},
        {"Split names into separate surname and forename columns", "SummaryHasSplitNames"},
        {"Enable column sorting", "SummaryHasReverseOrderSorting"},
    };
    // Placed before the loop so that it takes row 2 and the three option boxes follow in rows 3 to
    // 5.
    m_grid->addWidget(m_columnsGroupBox, m_row++, 0, 1, 2);
    int index = 0;
    for (const auto &entry : boxes) {
        auto *box = new CCmnCheckBox(QLatin1String(entry.text));
        SetWhatsThis(box, QLatin1String(entry.key));
        // Two boxes to a row, filled left to right: index 7, "Date of marriage", lands in row 3,
        // column 1. Indexes 10 to 12 span the main grid instead.
        if (index < 10)
            columnsGrid->addWidget(box, index / 2, index % 2);
        else
            m_grid->addWidget(box, m_row++, 0, 1, 2);
        m_summaryCheckBoxes << box;
        // Boxes inside the group box are listed too. ApplyEnabling disables each one explicitly,
        // and Qt does not re-enable such a child when only its parent is enabled again.
        m_groupWidgets << box;
        ++index;
    }
}

void CMainMenuItemPanel::AddOtherGroup()
{
    m_otherNounEdits << AddNounRow(QStringLiteral("Term for item on this page, singular:"),
                                   QStringLiteral("OtherItemSingular"))
                     << AddNounRow(QStringLiteral("Term for item on this page, plural:"),
                                   QStringLiteral("OtherItemPlural"));
}

// The context decides the direction: on loading the widgets take the item's values, otherwise the
// item takes theirs. The common fields come first, then those of the page kind.
bool CMainMenuItemPanel::Transfer(CCmnTransferContext &context)
{
    const int trim = CCmnTransferContext::Trim;
    CMainMenuItem &item = *m_item;
    context.TransferCheckBox(item.enabled, m_enabledCheckBox);
    context.TransferLineEdit(item.title, m_titleLineEdit, trim);
    context.TransferCheckBox(item.includeInScreenJumpBar, m_jumpBarCheckBox);
    context.TransferLineEdit(item.jumpBarTitle, m_jumpBarTitleLineEdit, trim);

    switch (m_kind) {
    case IndexKind: {
        CIndexOptions &options = item.indexOptions;
        if (context.IsLoading()) {
            // The index page already shows a style of the wrong kind as the
            // kind's fallback; the list shows the same, so OK keeps the page
            // as it was.
            if (isStringIndex(item.id)) {
                // The fallback is written into the item itself, and before the combo box transfer,
                // which would otherwise look for a style name the list does not offer.
                if (!IsStringIndexStyleName(options.styleName))
                    options.styleName = DefaultStringIndexStyleName();
            } else if (!IsDateIndexStyleName(options.styleName)) {
                options.styleName = DefaultDateIndexStyleName();
            }
        }
        context.TransferComboBoxText(options.styleName, m_styleComboBox, CCmnTransferContext::ByData);
        // Same order as the edits were appended in AddIndexGroup; a swap here would silently
        // exchange the terms.
        QString *const nouns[] = {&options.targetSingular, &options.targetPlural, &options.entrySingular,
                                  &options.entryPlural};
        for (int i = 0; i < 4; ++i)
            context.TransferLineEdit(*nouns[i], m_indexNounEdits.at(i), trim);
        context.TransferCheckBox(options.hasCounts, m_indexCheckBoxes.at(0));
        context.TransferCheckBox(options.includeMissingStems, m_indexCheckBoxes.at(1));
        context.TransferCheckBox(options.targetsBeneathEntries, m_indexCheckBoxes.at(2));
        context.TransferSpinBox(options.numColumns, m_numColumnsSpinBox);
        break;
    }
    case SummaryKind: {
        CSummaryColumns &columns = item.summaryColumns;
        bool *const values[] = {&columns.colId,          &columns.colThumbnails, &columns.colLink,
                                &columns.colDob,         &columns.colPob,        &columns.colDod,
                                &columns.colSpouse,      &columns.colDom,        &columns.colPom,
                                &columns.colChildren,    &columns.hasAllSpouses, &columns.hasSplitNames,
                                &columns.hasReverseOrderSorting};
        // The widget list sets the bound, so values[] must have at least as many entries as there
        // are boxes, now 13 each.
        for (int i = 0; i < m_summaryCheckBoxes.size(); ++i)
            context.TransferCheckBox(*values[i], m_summaryCheckBoxes.at(i));
        break;
    }
    case OtherKind:
        // Empty for the GEDCOM index, which has no noun rows; at(0) would be out of range there.
        if (!m_otherNounEdits.isEmpty()) {
            context.TransferLineEdit(item.otherItemSingular, m_otherNounEdits.at(0), trim);
            context.TransferLineEdit(item.otherItemPlural, m_otherNounEdits.at(1), trim);
        }
        break;
    }

    // Needed although the box has a slot: Qt emits stateChanged only on a real change, so loading
    // false into an already clear box would leave the group enabled. It runs after the transfers,
    // and so has the last word over what the slots did meanwhile.
    if (context.IsLoading())
        ApplyEnabling(item.enabled);
    return CCmnPanel::Transfer(context);
}

// Leaves the main-menu box itself alone, since an entry switched off could otherwise not be
// switched on again.
void CMainMenuItemPanel::ApplyEnabling(bool enabled)
{
    m_titleLineEdit->setEnabled(enabled);
    m_jumpBarCheckBox->setEnabled(enabled);
    // Whatever the quick-links box says: only its own change ties the edit
    // to both boxes.
    m_jumpBarTitleLineEdit->setEnabled(enabled);
    for (QWidget *widget : qAsConst(m_groupWidgets))
        widget->setEnabled(enabled);
}

// With the quick-links box clear, ticking the main box still enables the quick-links title, as
// ApplyEnabling looks at the main box alone.
void CMainMenuItemPanel::Slot_stateChanged_CheckBox_Enabled(int)
{
    ApplyEnabling(m_enabledCheckBox->isChecked());
}

// Tests the main box as well, because loading can change the quick-links box while the entry is
// off. For an entry that is on, clearing the quick-links box disables its title edit and ticking
// it enables the edit again.
void CMainMenuItemPanel::Slot_stateChanged_CheckBox_IncludeInJumpBar(int)
{
    m_jumpBarTitleLineEdit->setEnabled(m_enabledCheckBox->isChecked() && m_jumpBarCheckBox->isChecked());
}
