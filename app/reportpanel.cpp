/*
 * Builds the form for one report, moves values between its widgets and the report, and keeps
 * dependent widgets consistent while the user edits. The constructor only lays out widgets and
 * connects slots; Transfer fills the form when loading and writes the report when storing. Between
 * the two, the slots regenerate the automatic title, swap the numbering list and enable or disable
 * boxes. The numbering combo box shows one list at a time, so three members remember the choice
 * for each group of report types, and a flag keeps refills of that list from being taken for user
 * choices. The dialog at the end owns the report that its panel edits.
 */
#include "app/reportpanel.h"

#include "ui/cmntransfer.h"
#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// A horizontal row of widgets followed by a stretch.
QHBoxLayout *rowWithStretch(std::initializer_list<QWidget *> widgets)
{
    // The row has no parent yet. The caller must add it to another layout, which then takes it
    // over.
    auto *row = new QHBoxLayout;
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    row->addStretch(1);
    return row;
}

} // namespace

// The report is kept by pointer and edited in place, so it must outlive the panel. Nothing is read
// from it here, which lets the owner fill it after construction but before the first loading
// Transfer.
CReportPanel::CReportPanel(const QString &helpPageName, CReport *report, bool ldsSpecifics, QBoxLayout *layout,
                           QObject *parent)
    : CCmnPanel(layout, parent), m_report(report), m_ldsSpecifics(ldsSpecifics)
{
    m_helpPageName = helpPageName;

    auto *grid = new QGridLayout;
    int row = 0;
    // Takes either a widget or a layout for the second column: a non-null field wins, otherwise
    // fieldLayout must be given. The buddy may differ from the field, as in a row where the label
    // belongs to the first of several widgets. The row counter is captured by reference, so the
    // order of the calls is the order on screen.
    const auto addLabelRow = [&](const QString &text, QWidget *buddy, QWidget *field, QLayout *fieldLayout) {
        auto *label = new CCmnLabel(text);
        if (buddy)
            label->setBuddy(buddy);
        grid->addWidget(label, row, 0);
        if (field)
            grid->addWidget(field, row, 1);
        else
            grid->addLayout(fieldLayout, row, 1);
        ++row;
        return label;
    };

    m_typeComboBox = new CCmnComboBox;
    // Wide enough for the longest subject's type text before the first load
    // puts in the real ones.
    m_typeComboBox->addItem(QStringLiteral("All Individuals BLAH BLAH BLAH BLAH BLAH BLAH BLAH BLAH BLAH BLAH BLAH "
                                           "BLAH "));
    SetWhatsThis(m_typeComboBox, QStringLiteral("Type"));
    addLabelRow(QStringLiteral("Type:"), m_typeComboBox, m_typeComboBox, nullptr);

    m_numberingComboBox = new CCmnComboBox;
    SetWhatsThis(m_numberingComboBox, QStringLiteral("Numbering"));
    addLabelRow(QStringLiteral("Numbering style:"), m_numberingComboBox, m_numberingComboBox, nullptr);

    m_orderingComboBox = new CCmnComboBox;
    // The row index is what the report stores as its ordering, so rows must not be reordered or
    // inserted in between without changing the meaning of stored reports.
    m_orderingComboBox->addItems({QStringLiteral("Automatic"), QStringLiteral("By name"),
                                  QStringLiteral("By date of birth"), QStringLiteral("By date of birth (reverse)")});
    SetWhatsThis(m_orderingComboBox, QStringLiteral("Ordering"));
    addLabelRow(QStringLiteral("Ordering:"), m_orderingComboBox, m_orderingComboBox, nullptr);

    m_generationsSpinBox = new CCmnSpinBox;
    m_generationsSpinBox->setRange(CReport::MinGenerations, CReport::MaxGenerations);
    SetWhatsThis(m_generationsSpinBox, QStringLiteral("Gens"));
    m_includeOnMenuCheckBox = new CCmnCheckBox(QStringLiteral("Include on main menu"));
    SetWhatsThis(m_includeOnMenuCheckBox, QStringLiteral("IncludeOnMenu"));
    // The label is kept because RefillNumbering disables it together with the spin box. The menu
    // check box shares the row but stays enabled for all report types.
    m_generationsLabel = addLabelRow(QStringLiteral("Generations:"), m_generationsSpinBox, nullptr,
                                     rowWithStretch({m_generationsSpinBox, m_includeOnMenuCheckBox}));

    m_titleLineEdit = new CCmnLineEdit;
    m_titleLineEdit->setSizePolicy(QSizePolicy::Expanding, m_titleLineEdit->sizePolicy().verticalPolicy());
    SetWhatsThis(m_titleLineEdit, QStringLiteral("Title"));
    m_autoTitleCheckBox = new CCmnCheckBox(QStringLiteral("Auto title"));
    SetWhatsThis(m_autoTitleCheckBox, QStringLiteral("Title"));
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_titleLineEdit);
    titleRow->addWidget(m_autoTitleCheckBox);
    addLabelRow(QStringLiteral("Title:"), m_titleLineEdit, nullptr, titleRow);

    // Narrative style and options.
    auto *narrativeBox = new CCmnGroupBox;
    auto *narrativeGrid = new QGridLayout(narrativeBox);
    auto *styleLabel = new CCmnLabel(QStringLiteral("Style:"));
    m_narrativeKindComboBox = new CCmnComboBox;
    // The indexes must match the CReport narrative constants, since ApplyNarrativeRule compares
    // the current row with them directly.
    m_narrativeKindComboBox->addItems(
        {QStringLiteral("None"), QStringLiteral("Compact"), QStringLiteral("Normal"), QStringLiteral("All")});
    styleLabel->setBuddy(m_narrativeKindComboBox);
    SetWhatsThis(m_narrativeKindComboBox, QStringLiteral("NarrativeKind"));
    narrativeGrid->addLayout(rowWithStretch({styleLabel, m_narrativeKindComboBox}), 0, 0);
    // The style row occupies row 0 of the first column, so check boxes start at row 1 there and at
    // row 0 in the second column.
    const auto narrativeCheckBox = [&](const QString &text, const QString &key, int gridRow, int column) {
        auto *box = new CCmnCheckBox(text);
        SetWhatsThis(box, key);
        narrativeGrid->addWidget(box, gridRow, column);
        return box;
    };
    m_spousesCheckBox = narrativeCheckBox(QStringLiteral("Include spouses"), QStringLiteral("NarrativeIncludesSpouseInfo"), 1, 0);
    m_parentsCheckBox = narrativeCheckBox(QStringLiteral("Include parents"), QStringLiteral("NarrativeIncludesParentInfo"), 2, 0);
    m_singleParagraphCheckBox =
        narrativeCheckBox(QStringLiteral("Single paragraph"), QStringLiteral("NarrativeSinglePara"), 3, 0);
    m_eventsCheckBox = narrativeCheckBox(QStringLiteral("Include events/attributes"),
                                         QStringLiteral("NarrativeIncludesEvents"), 0, 1);
    m_childSummaryCheckBox = narrativeCheckBox(QStringLiteral("Include child summary"),
                                               QStringLiteral("NarrativeIncludesChildSummary"), 1, 1);
    m_familyLinksCheckBox = narrativeCheckBox(QStringLiteral("Include family record links"),
                                              QStringLiteral("NarrativeIncludesFamilyRecordLinks"), 2, 1);
    m_individualLinksCheckBox = narrativeCheckBox(QStringLiteral("Include individual record links"),
                                                  QStringLiteral("NarrativeIncludesIndividualRecordLinks"), 3, 1);
    addLabelRow(QStringLiteral("Narrative:"), nullptr, narrativeBox, nullptr);

    // What else each individual gets.
    auto *elementsBox = new CCmnGroupBox;
    auto *elementsGrid = new QGridLayout(elementsBox);
    m_thumbnailCheckBox = new CCmnCheckBox(QStringLiteral("Image, width"));
    // The What's This table has no text of its own for this box; the second
    // key only takes over once it has one.
    SetWhatsThis(m_thumbnailCheckBox, QStringLiteral("OtherElements"));
    SetWhatsThis(m_thumbnailCheckBox, QStringLiteral("IncludeThumbnail"));
    m_thumbnailWidthSpinBox = CmnCreateEmSpinBox(0.1, 100, 0.1, 1);
    SetWhatsThis(m_thumbnailWidthSpinBox, QStringLiteral("OtherElements"));
    elementsGrid->addLayout(rowWithStretch({m_thumbnailCheckBox, m_thumbnailWidthSpinBox}), 0, 0);
    // The order of these texts fixes the order of m_elementCheckBoxes, which Transfer pairs by
    // position with its own array of report fields. A change to one needs the same change in the
    // other.
    const QString elementTexts[] = {
        QStringLiteral("Chronology table"),          QStringLiteral("Includes events table"),
        QStringLiteral("Attributes table"),          QStringLiteral("LDS ordinances table"),
        QStringLiteral("Family chart (as a child)"), QStringLiteral("Family charts (as a spouse)"),
        QStringLiteral("Pedigree chart"),            QStringLiteral("Descendant chart"),
        QStringLiteral("Details table")};
    // Boxes 0 to 3 go to rows 1 to 4 of the first column and boxes 4 to 8 to rows 0 to 4 of the
    // second, so both columns end level: box 3 sits at row 4, column 0 and box 8 at row 4, column
    // 1.
    for (int i = 0; i < 9; ++i) {
        auto *box = new CCmnCheckBox(elementTexts[i]);
        SetWhatsThis(box, QStringLiteral("OtherElements"));
        // The first column continues below the picture row.
        if (i < 4)
            elementsGrid->addWidget(box, i + 1, 0);
        else
            elementsGrid->addWidget(box, i - 4, 1);
        m_elementCheckBoxes.append(box);
    }
    addLabelRow(QStringLiteral("Other elements:"), nullptr, elementsBox, nullptr);

    m_footnotesComboBox = new CCmnComboBox;
    m_footnotesComboBox->addItems({QStringLiteral("None"), QStringLiteral("Separate Footnotes For Each Individual"),
                                   QStringLiteral("Combined Footnotes For All Individuals")});
    SetWhatsThis(m_footnotesComboBox, QStringLiteral("FootnotesKind"));
    addLabelRow(QStringLiteral("Footnotes:"), m_footnotesComboBox, m_footnotesComboBox, nullptr);

    // The stretch below the grid takes up spare height, so the rows stay together at the top.
    auto *outer = new QVBoxLayout;
    outer->addLayout(grid);
    outer->addStretch(1);
    m_layout->addLayout(outer);
    m_focusWidget = m_typeComboBox;

    // Connected only after the combo boxes have their first items. Adding an item to an empty
    // combo box selects it and emits currentIndexChanged, which would otherwise run the slots on a
    // half-built panel.
    connect(m_typeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CReportPanel::Slot_currentIndexChanged_Type);
    connect(m_numberingComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CReportPanel::Slot_currentIndexChanged_Numbering);
    connect(m_narrativeKindComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CReportPanel::Slot_currentIndexChanged_NarrativeKind);
    connect(m_autoTitleCheckBox, &QCheckBox::stateChanged, this, &CReportPanel::Slot_stateChanged_AutoTitle);
    connect(m_thumbnailCheckBox, &QCheckBox::stateChanged, this, &CReportPanel::Slot_stateChanged_IncludeThumbnail);
}

bool CReportPanel::Transfer(CCmnTransferContext &context)
{
    // While values are being moved, the slots that ask SlotsBlocked do nothing. The rules they
    // would apply are therefore run once at the end of a load, when all widgets hold their values.
    const CCmnSlotBlocker blocker(this);
    CReport &report = *m_report;

    // A report without a title is what an unused slot holds, so one the
    // user means to keep needs a title of its own or the automatic one.
    int titleFlags = CCmnTransferContext::Trim;
    if (context.IsStoring() && !m_autoTitleCheckBox->isChecked())
        titleFlags |= CCmnTransferContext::Required;
    // The title is the one field here whose failure stops the transfer, so it goes first: a
    // refused title returns before the fields below are written to the report.
    if (!context.TransferLineEdit(report.title, m_titleLineEdit, titleFlags, QStringLiteral("Title")))
        return false;
    context.TransferCheckBox(report.autoTitle, m_autoTitleCheckBox);
    context.TransferCheckBox(report.includeOnMenu, m_includeOnMenuCheckBox);

    // The type list is rebuilt at each load because its texts contain the subject's name and its
    // length depends on whether there is a subject. Without an id only the first two rows exist,
    // so a report of another type is itself changed to all individuals; its type would have no row
    // to select.
    if (context.IsLoading()) {
        m_refillingTypes = true;
        m_typeComboBox->clear();
        m_typeComboBox->addItems({QStringLiteral("All Individuals"), QStringLiteral("All Tagged Individuals")});
        if (!report.id.isEmpty()) {
            m_typeComboBox->addItems({QStringLiteral("Ancestors of %1").arg(report.subjectName),
                                      QStringLiteral("Ancestors of %1 (with children)").arg(report.subjectName),
                                      QStringLiteral("Descendants of %1").arg(report.subjectName)});
        } else if (report.type != CReport::AllIndividuals && report.type != CReport::AllTaggedIndividuals) {
            // The other types need a subject.
            report.type = CReport::AllIndividuals;
        }
    }
    // Must follow the refill, since a row can be selected only once it exists, and precede
    // RefillNumbering, which reads the selected type from this combo box.
    context.TransferComboBox(report.type, m_typeComboBox);
    m_refillingTypes = false;
    context.TransferComboBox(report.ordering, m_orderingComboBox);

    if (context.IsLoading()) {
        // All three numbers are taken over, not just the one for the current type, so that
        // switching types in the form brings up the stored choice of each.
        m_ancestorNumbering = report.ancestorNumbering;
        m_descendantNumbering = report.descendantNumbering;
        m_otherNumbering = report.otherNumbering;
        // The list's old contents belong to no report of this load.
        m_refillingNumbering = true;
        // With the flag set, the refill skips its saving step; otherwise the row left from the
        // previous report would overwrite a number just copied above. The refill clears the flag
        // itself when it ends.
        RefillNumbering();
    } else {
        // The combo box need not be read here, because its slot has already written each choice to
        // the matching member. The numbers for types not selected are stored as well.
        report.ancestorNumbering = m_ancestorNumbering;
        report.descendantNumbering = m_descendantNumbering;
        report.otherNumbering = m_otherNumbering;
    }

    context.TransferSpinBox(report.generations, m_generationsSpinBox);
    context.TransferComboBox(report.narrativeKind, m_narrativeKindComboBox);
    context.TransferCheckBox(report.narrativeIncludesSpouseInfo, m_spousesCheckBox);
    context.TransferCheckBox(report.narrativeIncludesParentInfo, m_parentsCheckBox);
    context.TransferCheckBox(report.narrativeIncludesEvents, m_eventsCheckBox);
    context.TransferCheckBox(report.narrativeIncludesChildSummary, m_childSummaryCheckBox);
    context.TransferCheckBox(report.narrativeIncludesFamilyRecordLinks, m_familyLinksCheckBox);
    context.TransferCheckBox(report.narrativeIncludesIndividualRecordLinks, m_individualLinksCheckBox);
    context.TransferCheckBox(report.singleParagraphNarrative, m_singleParagraphCheckBox);
    context.TransferCheckBox(report.includeThumbnail, m_thumbnailCheckBox);
    context.TransferDoubleSpinBox(report.thumbnailWidth, m_thumbnailWidthSpinBox);
    // The fields stand in the same order as the texts in the constructor: index 3 is the LDS
    // ordinances table in both, index 8 the details table.
    bool *const elements[] = {&report.includesChronology,         &report.includesEvents,
                              &report.includesAttributes,         &report.includeLdsOrdinances,
                              &report.includeFamilyAsAChildChart, &report.includeFamiliesAsASpouseCharts,
                              &report.includePedigreeChart,       &report.includeDescendantChart,
                              &report.includeDetails};
    for (int i = 0; i < 9; ++i)
        context.TransferCheckBox(*elements[i], m_elementCheckBoxes.at(i));
    context.TransferComboBox(report.footnotesKind, m_footnotesComboBox);

    if (context.IsLoading()) {
        // These calls set the enabled states that the blocked slots did not. With the automatic
        // title on, the first also replaces a stored title by one made from the current subject
        // name.
        ApplyTitleRule();
        ApplyNarrativeRule();
        // Runs after the narrative rule because both set the width box and the later call stands.
        // With the normal style and no image, the narrative rule enables the box and this call
        // disables it again.
        ApplyWidthRule();
    }
    return CCmnPanel::Transfer(context);
}

// The five report types share three numbers. The result points into this panel, so callers can
// read or write through it, and it is null for an index outside the types, such as -1 when nothing
// is selected; callers must check.
int *CReportPanel::NumberingOfType(int typeIndex)
{
    switch (typeIndex) {
    case CReport::AllIndividuals:
    case CReport::AllTaggedIndividuals:
        return &m_otherNumbering;
    case CReport::Ancestors:
    case CReport::AncestorsWithChildren:
        return &m_ancestorNumbering;
    case CReport::Descendants:
        return &m_descendantNumbering;
    default:
        return nullptr;
    }
}

// Swaps the numbering list for the one that fits the selected type, in three steps: save the row
// of the old list, fill the new list, select the remembered row. Called when the user changes the
// type and at each load.
void CReportPanel::RefillNumbering()
{
    // A list without a selection (a stored number it has no row for) has
    // nothing to save: the stored number stays.
    if (!m_refillingNumbering && m_numberingComboBox->count() > 0 && m_numberingComboBox->currentIndex() >= 0) {
        // The row is saved under the type the list was filled for, not the one now selected, since
        // the type combo box has already moved on. With descendants at row 5, changing to all
        // individuals keeps 5 in m_descendantNumbering, and changing back selects row 5 again.
        if (int *numbering = NumberingOfType(m_numberingTypeIndex))
            *numbering = m_numberingComboBox->currentIndex();
    }

    // Clearing and filling the combo box emit index changes. Without the flag, the slot would
    // store the row 0 that Qt selects on the first added item in place of the remembered number.
    m_refillingNumbering = true;
    m_numberingComboBox->clear();
    const int typeIndex = m_typeComboBox->currentIndex();
    // Recorded while the list is being replaced, so that the numbering slot and the next refill
    // know which number the visible rows belong to.
    m_numberingTypeIndex = typeIndex;
    QStringList items;
    switch (typeIndex) {
    case CReport::AllIndividuals:
    case CReport::AllTaggedIndividuals:
        // The row index is the stored numbering value, so the order within each list matters. The
        // lists differ in length: two rows here, three for ancestors and eight for descendants.
        items = QStringList{QStringLiteral("None"), QStringLiteral("Simple")};
        break;
    case CReport::Ancestors:
    case CReport::AncestorsWithChildren:
        items = QStringList{QStringLiteral("None"), QStringLiteral("Simple"), QStringLiteral("Ahnentafel")};
        break;
    case CReport::Descendants:
        items = QStringList{QStringLiteral("None"),           QStringLiteral("Simple"),
                            QStringLiteral("Register"),       QStringLiteral("Record"),
                            QStringLiteral("Henry"),          QStringLiteral("Modified Henry"),
                            QStringLiteral("D'Aboville"),     QStringLiteral("De Villiers/Pama")};
        break;
    default:
        break;
    }
    m_numberingComboBox->addItems(items);
    // A number beyond the list selects nothing instead of another style. A stored ancestor
    // numbering of 5 meets three rows, so the index becomes -1 and the 5 survives until the user
    // picks a row.
    if (const int *numbering = NumberingOfType(typeIndex))
        m_numberingComboBox->setCurrentIndex(*numbering < items.size() ? *numbering : -1);

    // Only ancestor and descendant reports have a generation limit. The range test needs the three
    // subject types to have consecutive constants, with Ancestors first and Descendants last; a
    // missing selection of -1 falls outside it.
    const bool generations = typeIndex >= CReport::Ancestors && typeIndex <= CReport::Descendants;
    m_generationsLabel->setEnabled(generations);
    m_generationsSpinBox->setEnabled(generations);
    m_refillingNumbering = false;
}

// Replaces the title by one made from the selected type, and does nothing while the automatic
// title is off, so a title typed by the user is kept.
void CReportPanel::ApplyAutoTitle()
{
    if (!m_autoTitleCheckBox->isChecked())
        return;
    QString title;
    switch (m_typeComboBox->currentIndex()) {
    case CReport::AllIndividuals:
        title = QStringLiteral("All Individuals");
        break;
    case CReport::AllTaggedIndividuals:
        title = QStringLiteral("All Tagged Individuals");
        break;
    // Both ancestor types produce the same title; the addition about children appears only in the
    // type list.
    case CReport::Ancestors:
    case CReport::AncestorsWithChildren:
        title = QStringLiteral("Ancestors of %1").arg(m_report->subjectName);
        break;
    case CReport::Descendants:
        title = QStringLiteral("Descendants of %1").arg(m_report->subjectName);
        break;
    default:
        break;
    }
    m_titleLineEdit->setText(title);
}

// Turning the automatic title on overwrites the text and locks the field. Turning it off only
// unlocks it, leaving the last generated title as a starting point for editing.
void CReportPanel::ApplyTitleRule()
{
    m_titleLineEdit->setEnabled(!m_autoTitleCheckBox->isChecked());
    ApplyAutoTitle();
}

// Decides which options the narrative style leaves open. Normal opens all seven narrative boxes,
// Compact only the spouses and the two link boxes, All the links and the single paragraph, None
// nothing. Disabled boxes keep their ticks, and Transfer still stores them.
void CReportPanel::ApplyNarrativeRule()
{
    const int kind = m_narrativeKindComboBox->currentIndex();
    const bool compact = kind == CReport::NarrativeCompact;
    const bool normal = kind == CReport::NarrativeNormal;
    m_spousesCheckBox->setEnabled(compact || normal);
    m_parentsCheckBox->setEnabled(normal);
    m_eventsCheckBox->setEnabled(normal);
    m_childSummaryCheckBox->setEnabled(normal);
    m_familyLinksCheckBox->setEnabled(kind != CReport::NarrativeNone);
    m_individualLinksCheckBox->setEnabled(kind != CReport::NarrativeNone);
    m_singleParagraphCheckBox->setEnabled(normal || kind == CReport::NarrativeAll);

    // The width box follows the style here, not "Image, width": it catches
    // up at that box's next change or the next load.
    m_thumbnailCheckBox->setEnabled(!compact);
    m_thumbnailWidthSpinBox->setEnabled(!compact);
    for (CCmnCheckBox *box : qAsConst(m_elementCheckBoxes))
        box->setEnabled(!compact);
    // Has to come after the loop, which enables this box along with the others; the LDS switch
    // then has the last word.
    LdsOrdinancesCheckBox()->setEnabled(!compact && m_ldsSpecifics);
}

void CReportPanel::ApplyWidthRule()
{
    m_thumbnailWidthSpinBox->setEnabled(m_thumbnailCheckBox->isChecked());
}

void CReportPanel::Slot_currentIndexChanged_Type(int)
{
    // Refilling the type list passes through temporary selections that are no choice of the user.
    // Reacting to them would rewrite the title and the numbering from a type the report does not
    // have.
    if (SlotsBlocked() || m_refillingTypes)
        return;
    ApplyAutoTitle();
    RefillNumbering();
}

void CReportPanel::Slot_currentIndexChanged_Numbering(int nIndex)
{
    // An index of -1 means that the list was cleared or has no matching row, so there is no choice
    // to remember. This slot checks the refill flag rather than SlotsBlocked, because a refill
    // also happens outside Transfer, when the user changes the type.
    if (m_refillingNumbering || nIndex < 0)
        return;
    if (int *numbering = NumberingOfType(m_numberingTypeIndex))
        *numbering = nIndex;
}

void CReportPanel::Slot_currentIndexChanged_NarrativeKind(int)
{
    if (!SlotsBlocked())
        ApplyNarrativeRule();
}

void CReportPanel::Slot_stateChanged_AutoTitle(int)
{
    // The signal comes for ticking and unticking alike, so the rule reads the box's state itself
    // instead of using the argument.
    if (!SlotsBlocked())
        ApplyTitleRule();
}

void CReportPanel::Slot_stateChanged_IncludeThumbnail(int)
{
    if (!SlotsBlocked())
        ApplyWidthRule();
}

CReportDialog::CReportDialog(bool ldsSpecifics, QWidget *parent) : CCmnPanelDialog(parent)
{
    // The panel gets the address of the dialog's own report, so both share one object. The caller
    // sets m_report before running the dialog and reads it after acceptance.
    SetPanel(new CReportPanel(QStringLiteral("CReportDialog.html"), &m_report, ldsSpecifics, MainLayout(), this));
}

CReportPanel *CReportDialog::ReportPanel() const
{
    // The cast holds because the constructor installs a CReportPanel; installing another kind of
    // panel would break it.
    return static_cast<CReportPanel *>(Panel());
}
