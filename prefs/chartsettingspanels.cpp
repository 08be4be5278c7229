/*
 * Builds the settings grids of the descendant, family and pedigree charts and moves values between
 * their widgets and the settings records. A panel's constructor first runs BuildCommonRows, which
 * makes the grid and sets m_common; it then fills its own rows through AddGroup and AddSexRows and
 * ends with FinishGrid on the next free row. Panels and widget groups keep plain pointers into the
 * record, so the record must stay alive and in place for as long as Transfer may be called. Each
 * Transfer is one chain of && over the same pieces, so the first exchange that returns false ends
 * it and the later pieces are left alone. Row numbers are written out by hand, so a new row means
 * renumbering those below it.
 */
#include "prefs/chartsettingspanels.h"

#include "prefs/miscsettingstab.h"
#include "prefs/prefspanelsupport.h"
#include "ui/cmncolorpopup.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// Chart lengths come with two decimals: the factory border thickness is
// 0.15em, which a one-decimal box could not show.
CCmnDoubleSpinBox *chartEmBox()
{
    // The last argument is the number of decimals. Sizes, gaps, margins, padding, thicknesses and
    // thumbnail widths all get their boxes here, so a change to these arguments reaches every one
    // of them.
    return CmnCreateEmSpinBox(0.1, 100, 0.1, 2);
}

// Joins the group's prefix and the widget's suffix into one key: "ChartMargins" and "Width" give
// "ChartMarginsWidth". The groups are not panels themselves, so they register their keys through
// the owner they are handed.
void setKey(CCmnTabOrDialogOrPanelOrPageMixin *owner, QWidget *widget, const QString &prefix, const char *suffix)
{
    // A group may be built without an owner; its widgets then get no keys but work as usual.
    if (owner)
        owner->SetWhatsThis(widget, prefix + QLatin1String(suffix));
}

// The group's heading label in the start column, when it has a heading; the
// column moves on past it.
CCmnLabel *placeHeading(const QString &heading, QGridLayout *grid, int row, int &column)
{
    // The column is left as it was, so the group's first cell takes the start column itself.
    if (heading.isEmpty())
        return nullptr;
    auto *label = new CCmnLabel(heading);
    // The column is a reference to the caller's variable: a label placed in column 0 leaves the
    // caller at column 1 for its first cell.
    grid->addWidget(label, row, column++);
    return label;
}

// The widget has to exist before its label, which is why the Build methods create their boxes
// first and the labels after them.
CCmnLabel *labelFor(const QString &text, QWidget *buddy)
{
    auto *label = new CCmnLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// ---- the widget groups ------------------------------------------------------

void CChartSizeWidgets::Init(const QString &heading, QSizeF *size, bool inlineHeading)
{
    // Only the address of the size is kept. Init must run before Build, which reads the heading
    // and the inline flag, and before Transfer, which goes through the pointer without a check.
    m_heading = heading;
    m_size = size;
    m_inlineHeading = inlineHeading;
}

// The inline form fills a single grid cell, so two sizes can stand side by side in neighbouring
// columns. The other form takes a heading cell, a width cell and a height cell. The column is
// passed by value, so the caller's own count does not move.
void CChartSizeWidgets::Build(CCmnTabOrDialogOrPanelOrPageMixin *whatsThisOwner, const QString &prefix,
                              QGridLayout *grid, int row, int column)
{
    // In the inline form m_headingLabel stays null and the column does not advance.
    if (!m_inlineHeading)
        m_headingLabel = placeHeading(m_heading, grid, row, column);
    QString widthText = QStringLiteral("W:");
    if (m_inlineHeading && !m_heading.isEmpty()) {
        QString heading = m_heading;
        // The heading's own colon is dropped before the comma is added: "Descendants:" becomes
        // "Descendants, W:" and not "Descendants:, W:". An empty heading never gets here, and its
        // label stays plain "W:".
        if (heading.endsWith(QLatin1Char(':')))
            heading.chop(1);
        widthText = heading + QStringLiteral(", ") + widthText;
    }
    m_widthBox = chartEmBox();
    m_heightBox = chartEmBox();
    m_widthLabel = new CCmnLabel(widthText);
    m_heightLabel = new CCmnLabel(QStringLiteral("H:"));
    if (m_inlineHeading) {
        // The width label carries the heading's text in this form, so it is the one tied to the
        // width box.
        m_widthLabel->setBuddy(m_widthBox);
        grid->addLayout(PrefsCell({m_widthLabel, m_widthBox, m_heightLabel, m_heightBox}), row, column);
    } else {
        // The heading label is null when the heading is empty.
        if (m_headingLabel)
            m_headingLabel->setBuddy(m_widthBox);
        // The column is already past the heading: a start at column 0 puts the width in column 1
        // and the height in column 2.
        grid->addLayout(PrefsCell({m_widthLabel, m_widthBox}), row, column);
        grid->addLayout(PrefsCell({m_heightLabel, m_heightBox}), row, column + 1);
    }
    setKey(whatsThisOwner, m_widthBox, prefix, "Width");
    setKey(whatsThisOwner, m_heightBox, prefix, "Height");
}

// rwidth() and rheight() return references to the size's own members, so an exchange can write to
// the record; width() and height() would only give copies.
bool CChartSizeWidgets::Transfer(CCmnTransferContext &context)
{
    return context.TransferDoubleSpinBox(m_size->rwidth(), m_widthBox)
           && context.TransferDoubleSpinBox(m_size->rheight(), m_heightBox);
}

// The geometry holds the box's border thickness as well, which is why that value is edited in this
// group and not with the border's style and colour.
void CChartBoxMetricsWidgets::Init(const QString &heading, CChartBoxGeometry *geometry)
{
    m_heading = heading;
    m_geometry = geometry;
}

// Fills up to three columns: the heading, the interior size, then padding and border thickness
// together. The heading label has no buddy, as each box has a label of its own.
void CChartBoxMetricsWidgets::Build(CCmnTabOrDialogOrPanelOrPageMixin *whatsThisOwner, const QString &prefix,
                                    QGridLayout *grid, int row, int column)
{
    m_headingLabel = placeHeading(m_heading, grid, row, column);
    m_widthBox = chartEmBox();
    m_heightBox = chartEmBox();
    m_paddingBox = chartEmBox();
    m_borderThicknessBox = chartEmBox();
    m_widthLabel = labelFor(QStringLiteral("Size, W:"), m_widthBox);
    m_heightLabel = labelFor(QStringLiteral("H:"), m_heightBox);
    m_paddingLabel = labelFor(QStringLiteral("Padding:"), m_paddingBox);
    m_borderThicknessLabel = labelFor(QStringLiteral("Border thickness:"), m_borderThicknessBox);
    grid->addLayout(PrefsCell({m_widthLabel, m_widthBox, m_heightLabel, m_heightBox}), row, column);
    grid->addLayout(PrefsCell({m_paddingLabel, m_paddingBox, m_borderThicknessLabel, m_borderThicknessBox}), row,
                    column + 1);
    setKey(whatsThisOwner, m_widthBox, prefix, "Width");
    setKey(whatsThisOwner, m_heightBox, prefix, "Height");
    setKey(whatsThisOwner, m_paddingBox, prefix, "Padding");
    // The suffix has a single capital, unlike the connectors' "ConnectorThickness". Keys are
    // passed on exactly as spelt here.
    setKey(whatsThisOwner, m_borderThicknessBox, prefix, "Borderthickness");
}

// If the height fails, for example, the width has already been exchanged and is not put back,
// while padding and thickness are not reached.
bool CChartBoxMetricsWidgets::Transfer(CCmnTransferContext &context)
{
    return context.TransferDoubleSpinBox(m_geometry->interior.rwidth(), m_widthBox)
           && context.TransferDoubleSpinBox(m_geometry->interior.rheight(), m_heightBox)
           && context.TransferDoubleSpinBox(m_geometry->padding, m_paddingBox)
           && context.TransferDoubleSpinBox(m_geometry->borderThickness, m_borderThicknessBox);
}

void CChartBoxDetailsWidgets::Init(const QString &heading, CChartBoxDetails *details)
{
    m_heading = heading;
    m_details = details;
}

// From start column 0 the heading lands in column 0, the life span box in column 1, and the birth
// place and thumbnail choices share column 2.
void CChartBoxDetailsWidgets::Build(CCmnTabOrDialogOrPanelOrPageMixin *whatsThisOwner, const QString &prefix,
                                    QGridLayout *grid, int row, int column)
{
    m_headingLabel = placeHeading(m_heading, grid, row, column);
    m_lifeSpanComboBox = CreateLifeSpanComboBox(true, nullptr);
    grid->addWidget(m_lifeSpanComboBox, row, column++);
    m_birthPlaceCheckBox = new CCmnCheckBox(QStringLiteral("Birth place"));
    // The check box's text doubles as the label of the width box placed right after it, so that
    // box has no label of its own.
    m_thumbnailCheckBox = new CCmnCheckBox(QStringLiteral("Thumbnail, width:"));
    m_thumbnailWidthBox = chartEmBox();
    grid->addLayout(PrefsCell({m_birthPlaceCheckBox, m_thumbnailCheckBox, m_thumbnailWidthBox}), row, column);
    setKey(whatsThisOwner, m_lifeSpanComboBox, prefix, "Namesuffix");
    setKey(whatsThisOwner, m_birthPlaceCheckBox, prefix, "Includebirthplace");
    setKey(whatsThisOwner, m_thumbnailCheckBox, prefix, "Includethumbnail");
    setKey(whatsThisOwner, m_thumbnailWidthBox, prefix, "Thumbnailwidth");
}

// The thumbnail width is exchanged whatever includeThumbnail holds, so a chosen width is not lost
// while thumbnails are switched off.
bool CChartBoxDetailsWidgets::Transfer(CCmnTransferContext &context)
{
    return context.TransferComboBox(m_details->includeLifeSpan, m_lifeSpanComboBox)
           && context.TransferCheckBox(m_details->includeBirthPlace, m_birthPlaceCheckBox)
           && context.TransferCheckBox(m_details->includeThumbnail, m_thumbnailCheckBox)
           && context.TransferDoubleSpinBox(m_details->thumbnailWidthEm, m_thumbnailWidthBox);
}

// Takes two pieces because the record keeps them apart: the border gives style and border colour,
// the colours give text and background. AddGroup passes its trailing arguments on in this order.
void CChartBoxColorsWidgets::Init(const QString &heading, CChartBoxColors *colours, CChartBoxBorder *border)
{
    m_heading = heading;
    m_colours = colours;
    m_border = border;
}

// The heading is followed by two cells, the first for the border and the second for text and
// background, so these groups line up with the metrics groups in the same grid.
void CChartBoxColorsWidgets::Build(CCmnTabOrDialogOrPanelOrPageMixin *whatsThisOwner, const QString &prefix,
                                   QGridLayout *grid, int row, int column)
{
    m_headingLabel = placeHeading(m_heading, grid, row, column);
    m_borderStyleComboBox = new CCmnComboBox;
    // The item data are the CSS words the record stores.
    static const char *const styles[][2] = {{"None", "none"},     {"Dotted", "dotted"}, {"Dashed", "dashed"},
                                            {"Solid", "solid"},   {"Double", "double"}, {"Groove", "groove"},
                                            {"Ridge", "ridge"},   {"Inset", "inset"},   {"Outset", "outset"}};
    // The first word is what the list shows and the second is its data. A caption can be reworded
    // freely, but a changed data word would no longer match records that hold the old one.
    for (const auto &style : styles)
        m_borderStyleComboBox->addItem(QLatin1String(style[0]), QLatin1String(style[1]));
    m_borderColorButton = PrefsNamedColorButton();
    m_textColorButton = PrefsNamedColorButton();
    m_backgroundColorButton = PrefsPastelColorButton();
    m_borderStyleLabel = labelFor(QStringLiteral("Border:"), m_borderStyleComboBox);
    m_borderColorLabel = labelFor(PrefsColorText(QStringLiteral("Color:")), m_borderColorButton);
    m_textColorLabel = labelFor(PrefsColorText(QStringLiteral("Text color:")), m_textColorButton);
    m_backgroundLabel = labelFor(PrefsColorText(QStringLiteral("B/g color:")), m_backgroundColorButton);
    grid->addLayout(PrefsCell({m_borderStyleLabel, m_borderStyleComboBox, m_borderColorLabel, m_borderColorButton}),
                    row, column);
    grid->addLayout(PrefsCell({m_textColorLabel, m_textColorButton, m_backgroundLabel, m_backgroundColorButton}),
                    row, column + 1);
    setKey(whatsThisOwner, m_borderStyleComboBox, prefix, "Borderstyle");
    setKey(whatsThisOwner, m_borderColorButton, prefix, "Bordercolor");
    setKey(whatsThisOwner, m_textColorButton, prefix, "Textcolor");
    setKey(whatsThisOwner, m_backgroundColorButton, prefix, "Backgroundcolor");
}

// ByData makes the style travel as the item's data word, so choosing "Double" stands for "double"
// in the record. The three colours are exchanged by name.
bool CChartBoxColorsWidgets::Transfer(CCmnTransferContext &context)
{
    return context.TransferComboBoxText(m_border->style, m_borderStyleComboBox, CCmnTransferContext::ByData)
           && context.TransferColorButtonName(m_border->color, m_borderColorButton)
           && context.TransferColorButtonName(m_colours->text, m_textColorButton)
           && context.TransferColorButtonName(m_colours->background, m_backgroundColorButton);
}

// ---- the panels -------------------------------------------------------------

CChartSettingsPanel::CChartSettingsPanel(QBoxLayout *layout, QObject *parent) : CCmnPanel(layout, parent)
{
}

// Has to come before any other row is added, since AddGroup needs m_grid and AddSexRows needs
// m_common. Each chart's settings type derives from CChartCommonSettings, so a panel passes its
// own record and the base part is used here.
void CChartSettingsPanel::BuildCommonRows(CChartCommonSettings *common)
{
    m_common = common;
    // The grid has no parent layout until FinishGrid adds it to the panel's box layout.
    m_grid = new QGridLayout;

    m_fontLineEdit = new CCmnLineEdit;
    SetWhatsThis(m_fontLineEdit, QStringLiteral("Font"));
    m_grid->addWidget(labelFor(QStringLiteral("Font:"), m_fontLineEdit), 0, 0);
    m_grid->addWidget(m_fontLineEdit, 0, 1);
    m_extraCssLineEdit = new CCmnLineEdit;
    SetWhatsThis(m_extraCssLineEdit, QStringLiteral("ExtraCSS"));
    // The last four numbers are row 0, column 2, one row high and two columns wide, so the CSS
    // field gets the room of columns 2 and 3.
    m_grid->addLayout(PrefsCell({labelFor(QStringLiteral("Extra CSS:"), m_extraCssLineEdit), m_extraCssLineEdit},
                                false),
                      0, 2, 1, 2);

    // This label heads two controls that have labels of their own, so it has no buddy.
    m_grid->addWidget(new CCmnLabel(QStringLiteral("Connectors:")), 1, 0);
    m_connectorThicknessBox = chartEmBox();
    SetWhatsThis(m_connectorThicknessBox, QStringLiteral("ConnectorThickness"));
    m_connectorColorButton = PrefsPastelColorButton(3);
    SetWhatsThis(m_connectorColorButton, QStringLiteral("ConnectorColor"));
    m_grid->addLayout(PrefsCell({labelFor(QStringLiteral("Thickness:"), m_connectorThicknessBox),
                                 m_connectorThicknessBox,
                                 labelFor(PrefsColorText(QStringLiteral("Color:")), m_connectorColorButton),
                                 m_connectorColorButton}),
                      1, 1);
    // The inline form keeps the margins within column 2, beside the connectors in column 1 of the
    // same row.
    AddGroup(m_margins, QStringLiteral("Chart margins:"), QStringLiteral("ChartMargins"), 1, 2, &common->margin,
             true);
}

// Uses two rows, the given one and the next, so a caller that passes 8 must go on at row 10.
void CChartSettingsPanel::AddSexRows(int row, const QString &maleHeading, const QString &femaleHeading)
{
    AddGroup(m_maleBoxes, maleHeading, QStringLiteral("MaleBoxes"), row, 0, &m_common->maleColours,
             &m_common->maleBorder);
    AddGroup(m_femaleBoxes, femaleHeading, QStringLiteral("FemaleBoxes"), row + 1, 0, &m_common->femaleColours,
             &m_common->femaleBorder);
}

// Closes the grid, so it is called once, after all other rows, with a row that no group uses.
void CChartSettingsPanel::FinishGrid(int row)
{
    m_footnotesCheckBox = new CCmnCheckBox(QStringLiteral("Enable footnotes"));
    SetWhatsThis(m_footnotesCheckBox, QStringLiteral("EnableFootnotes"));
    m_grid->addLayout(PrefsCell({m_footnotesCheckBox}), row, 0);
    m_layout->addLayout(m_grid);
    // In a vertical layout the stretch takes the spare height below the grid, so the rows stay
    // together at the top instead of spreading out.
    m_layout->addStretch(1);
}

// Both text fields are exchanged with the Trim option. The footnotes box is left to
// TransferCommonBottom, so that a panel's own fields come in between.
bool CChartSettingsPanel::TransferCommonTop(CCmnTransferContext &context)
{
    return context.TransferLineEdit(m_common->font, m_fontLineEdit, CCmnTransferContext::Trim)
           && context.TransferLineEdit(m_common->extraCss, m_extraCssLineEdit, CCmnTransferContext::Trim)
           && context.TransferDoubleSpinBox(m_common->connectorThickness, m_connectorThicknessBox)
           && context.TransferColorButtonName(m_common->connectorColor, m_connectorColorButton)
           && m_margins.Transfer(context);
}

// The base class is named outright because a plain Transfer(context) would be a virtual call: it
// would enter the chart panel's own Transfer, which calls this method again without end.
bool CChartSettingsPanel::TransferCommonBottom(CCmnTransferContext &context)
{
    return context.TransferCheckBox(m_common->footnotesEnabled, m_footnotesCheckBox)
           && CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

// Rows 0 and 1 come from BuildCommonRows, the chart's own choices fill rows 2 to 13, and the
// footnotes box follows in row 14.
CDescChartSettingsPanel::CDescChartSettingsPanel(const QString &helpPageName, CDescChartSettings *settings,
                                                 QBoxLayout *layout, QObject *parent)
    : CChartSettingsPanel(layout, parent), m_settings(settings)
{
    // The member is inherited, so it is assigned in the body; a constructor's initialiser list can
    // name only the class's own members and its bases.
    m_helpPageName = helpPageName;
    BuildCommonRows(settings);

    m_maxGensSpinBox = new CCmnSpinBox;
    // Both ends are allowed. A Qt spin box pulls a value from outside to the nearest end, so a
    // record with 25 generations would show as 20.
    m_maxGensSpinBox->setRange(3, 20);
    SetWhatsThis(m_maxGensSpinBox, QStringLiteral("MaxGens"));
    m_includesSpousesCheckBox = new CCmnCheckBox(QStringLiteral("Includes spouses"));
    SetWhatsThis(m_includesSpousesCheckBox, QStringLiteral("IncludesSpouses"));
    m_withNoIssueCheckBox = new CCmnCheckBox(QStringLiteral("Includes spouses without issue"));
    SetWhatsThis(m_withNoIssueCheckBox, QStringLiteral("IncludesSpousesWithNoIssue"));
    m_grid->addWidget(labelFor(QStringLiteral("Max #generations:"), m_maxGensSpinBox), 2, 0);
    m_grid->addLayout(PrefsCell({m_maxGensSpinBox}), 2, 1);
    m_grid->addLayout(PrefsCell({m_includesSpousesCheckBox, m_withNoIssueCheckBox}), 2, 2);

    // The details and metrics groups each take one full row from column 0, which leads from row 3
    // to row 6.
    AddGroup(m_spouseDetails, QStringLiteral("Spouse details:"), QStringLiteral("SpouseDetails"), 3, 0,
             &settings->indiSpouse);
    AddGroup(m_descendantDetails, QStringLiteral("Descendant details:"), QStringLiteral("DescendantDetails"), 4, 0,
             &settings->indiDescendant);
    AddGroup(m_spouseMetrics, QStringLiteral("Spouse box metrics:"), QStringLiteral("SpouseMetrics"), 5, 0,
             &settings->spouseBoxGeometry);
    AddGroup(m_descendantMetrics, QStringLiteral("Descendant box metrics:"), QStringLiteral("DescendantMetrics"), 6,
             0, &settings->descendantBoxGeometry);

    // The row's heading is placed by hand because two groups share the row. They must use the
    // inline form: otherwise the first would spread over columns 1 to 3 and run into the second,
    // which starts at column 2.
    m_grid->addWidget(new CCmnLabel(QStringLiteral("Box gaps:")), 7, 0);
    AddGroup(m_descendantGap, QStringLiteral("Descendants:"), QStringLiteral("DescendantsBoxgap"), 7, 1,
             &settings->descendantGap, true);
    AddGroup(m_spouseGap, QStringLiteral("Spouses:"), QStringLiteral("SpousesBoxgap"), 7, 2, &settings->spouseGap,
             true);

    AddSexRows(8, QStringLiteral("Male boxes:"), QStringLiteral("Female boxes:"));
    // AddSexRows took rows 8 and 9. This row is not part of it because the pedigree panel shares
    // that method and has no boxes for unknown sex.
    AddGroup(m_unknownSexBoxes, QStringLiteral("Unknown sex boxes:"), QStringLiteral("UnknownsexBoxes"), 10, 0,
             &settings->unknownSexColours, &settings->unknownSexBorder);
    AddGroup(m_spouseBoxes, QStringLiteral("Spouse boxes:"), QStringLiteral("SpouseBoxes"), 11, 0,
             &settings->spouseColours, &settings->spouseBorder);
    AddGroup(m_subjectBox, QStringLiteral("Subject box:"), QStringLiteral("SubjectBox"), 12, 0,
             &settings->subjectColours, &settings->subjectBorder);
    AddGroup(m_duplicateBoxes, QStringLiteral("Duplicate boxes:"), QStringLiteral("DuplicateBoxes"), 13, 0,
             &settings->duplicateColours, &settings->duplicateBorder);

    FinishGrid(14);
}

// Every group built in the constructor needs its place in this chain; one left out would be shown
// but never filled or read back. The order need not be that of the rows: descendant metrics go
// before spouse metrics here, though they stand below them.
bool CDescChartSettingsPanel::Transfer(CCmnTransferContext &context)
{
    return TransferCommonTop(context) && context.TransferSpinBox(m_settings->maxGens, m_maxGensSpinBox)
           && context.TransferCheckBox(m_settings->includesSpouses, m_includesSpousesCheckBox)
           && context.TransferCheckBox(m_settings->includesSpousesWithNoIssue, m_withNoIssueCheckBox)
           && m_spouseDetails.Transfer(context) && m_descendantDetails.Transfer(context)
           && m_descendantMetrics.Transfer(context) && m_spouseMetrics.Transfer(context)
           && m_descendantGap.Transfer(context) && m_spouseGap.Transfer(context) && m_maleBoxes.Transfer(context)
           && m_femaleBoxes.Transfer(context) && m_unknownSexBoxes.Transfer(context)
           && m_spouseBoxes.Transfer(context) && m_subjectBox.Transfer(context)
           && m_duplicateBoxes.Transfer(context) && TransferCommonBottom(context);
}

// Keeps the same row plan as the descendant panel up to row 10, with parents and children in place
// of spouses and descendants, then has a single row for the highlighted individual.
CFamilyChartSettingsPanel::CFamilyChartSettingsPanel(const QString &helpPageName, CFamilyChartSettings *settings,
                                                     QBoxLayout *layout, QObject *parent)
    : CChartSettingsPanel(layout, parent), m_settings(settings)
{
    m_helpPageName = helpPageName;
    BuildCommonRows(settings);

    m_maxSingleRowChildrenSpinBox = new CCmnSpinBox;
    // Limits the number of children in one row to 3 at the least and 20 at the most.
    m_maxSingleRowChildrenSpinBox->setRange(3, 20);
    SetWhatsThis(m_maxSingleRowChildrenSpinBox, QStringLiteral("MaxChildrenPerRow"));
    m_grid->addWidget(labelFor(QStringLiteral("Max #children in a single row:"), m_maxSingleRowChildrenSpinBox), 2,
                      0);
    m_grid->addLayout(PrefsCell({m_maxSingleRowChildrenSpinBox}), 2, 1);

    AddGroup(m_parentDetails, QStringLiteral("Parent details:"), QStringLiteral("ParentDetails"), 3, 0,
             &settings->parentsDetails);
    AddGroup(m_childDetails, QStringLiteral("Child details:"), QStringLiteral("ChildDetails"), 4, 0,
             &settings->childrenDetails);
    AddGroup(m_parentMetrics, QStringLiteral("Parent box metrics:"), QStringLiteral("ParentMetrics"), 5, 0,
             &settings->parentBoxGeometry);
    AddGroup(m_childMetrics, QStringLiteral("Child box metrics:"), QStringLiteral("ChildMetrics"), 6, 0,
             &settings->childBoxGeometry);

    // As the two gaps are inline groups, the parents' gap stays in column 1 and the children's in
    // column 2.
    m_grid->addWidget(new CCmnLabel(QStringLiteral("Box gaps:")), 7, 0);
    AddGroup(m_parentsGap, QStringLiteral("Parents:"), QStringLiteral("ParentsBoxgap"), 7, 1, &settings->parentsGap,
             true);
    AddGroup(m_childrenGap, QStringLiteral("Children:"), QStringLiteral("ChildrenBoxgap"), 7, 2,
             &settings->childrenGap, true);

    AddSexRows(8, QStringLiteral("Male boxes:"), QStringLiteral("Female boxes:"));
    AddGroup(m_unknownSexBoxes, QStringLiteral("Unknown sex boxes:"), QStringLiteral("UnknownsexBoxes"), 10, 0,
             &settings->unknownSexColours, &settings->unknownSexBorder);
    AddGroup(m_highlightBoxes, QStringLiteral("Highlighted individual box:"),
             QStringLiteral("HighlightedindividualBoxes"), 11, 0, &settings->highlightColours,
             &settings->highlightBorder);

    // Rows 0 to 11 are taken, so the footnotes box goes in row 12.
    FinishGrid(12);
}

// The shared fields frame the chart's own: font, CSS, connectors and margins go first, while
// footnotes and the base step run only if everything before them succeeded.
bool CFamilyChartSettingsPanel::Transfer(CCmnTransferContext &context)
{
    return TransferCommonTop(context)
           && context.TransferSpinBox(m_settings->maxSingleRowChildren, m_maxSingleRowChildrenSpinBox)
           && m_parentDetails.Transfer(context) && m_childDetails.Transfer(context)
           && m_parentMetrics.Transfer(context) && m_childMetrics.Transfer(context)
           && m_parentsGap.Transfer(context) && m_childrenGap.Transfer(context) && m_maleBoxes.Transfer(context)
           && m_femaleBoxes.Transfer(context) && m_unknownSexBoxes.Transfer(context)
           && m_highlightBoxes.Transfer(context) && TransferCommonBottom(context);
}

// This chart has no number to set, so its groups start at row 2, right after the common rows, and
// each later block sits higher than in the other two panels.
CPedChartSettingsPanel::CPedChartSettingsPanel(const QString &helpPageName, CPedChartSettings *settings,
                                               QBoxLayout *layout, QObject *parent)
    : CChartSettingsPanel(layout, parent), m_settings(settings)
{
    m_helpPageName = helpPageName;
    BuildCommonRows(settings);

    AddGroup(m_details, QStringLiteral("Details:"), QStringLiteral("Details"), 2, 0, &settings->details);
    AddGroup(m_ancestorMetrics, QStringLiteral("Ancestor box metrics:"), QStringLiteral("AncestorMetrics"), 3, 0,
             &settings->ancestorBoxGeometry);
    // What the panel calls the subject is the root in the record: this group edits
    // rootBoxGeometry, and the subject's colours and border are rootColours and rootBorder.
    AddGroup(m_subjectMetrics, QStringLiteral("Subject box metrics:"), QStringLiteral("SubjectMetrics"), 4, 0,
             &settings->rootBoxGeometry);

    m_grid->addWidget(new CCmnLabel(QStringLiteral("Box gaps:")), 5, 0);
    // There is only one gap, so its heading is empty and the "Box gaps:" label in column 0 names
    // it. The width label then reads just "W:".
    AddGroup(m_boxGap, QString(), QStringLiteral("Boxgap"), 5, 1, &settings->boxGap, true);

    AddGroup(m_subjectBox, QStringLiteral("Subject box:"), QStringLiteral("SubjectBox"), 6, 0,
             &settings->rootColours, &settings->rootBorder);
    // Takes rows 7 and 8, which leaves row 9 for the footnotes box.
    AddSexRows(7, QStringLiteral("Male ancestor boxes:"), QStringLiteral("Female ancestor boxes:"));

    FinishGrid(9);
}

// The male and female groups belong to the base class, but TransferCommonTop and
// TransferCommonBottom do not exchange them, so each chart panel has to do so itself.
bool CPedChartSettingsPanel::Transfer(CCmnTransferContext &context)
{
    return TransferCommonTop(context) && m_details.Transfer(context) && m_ancestorMetrics.Transfer(context)
           && m_subjectMetrics.Transfer(context) && m_boxGap.Transfer(context) && m_subjectBox.Transfer(context)
           && m_maleBoxes.Transfer(context) && m_femaleBoxes.Transfer(context) && TransferCommonBottom(context);
}
