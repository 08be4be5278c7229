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
    return CmnCreateEmSpinBox(0.1, 100, 0.1, 2);
}

void setKey(CCmnTabOrDialogOrPanelOrPageMixin *owner, QWidget *widget, const QString &prefix, const char *suffix)
{
    if (owner)
        owner->SetWhatsThis(widget, prefix + QLatin1String(suffix));
}

// The group's heading label in the start column, when it has a heading; the
// column moves on past it.
CCmnLabel *placeHeading(const QString &heading, QGridLayout *grid, int row, int &column)
{
    if (heading.isEmpty())
        return nullptr;
    auto *label = new CCmnLabel(heading);
    grid->addWidget(label, row, column++);
    return label;
}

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
    m_heading = heading;
    m_size = size;
    m_inlineHeading = inlineHeading;
}

void CChartSizeWidgets::Build(CCmnTabOrDialogOrPanelOrPageMixin *whatsThisOwner, const QString &prefix,
                              QGridLayout *grid, int row, int column)
{
    if (!m_inlineHeading)
        m_headingLabel = placeHeading(m_heading, grid, row, column);
    QString widthText = QStringLiteral("W:");
    if (m_inlineHeading && !m_heading.isEmpty()) {
        QString heading = m_heading;
        if (heading.endsWith(QLatin1Char(':')))
            heading.chop(1);
        widthText = heading + QStringLiteral(", ") + widthText;
    }
    m_widthBox = chartEmBox();
    m_heightBox = chartEmBox();
    m_widthLabel = new CCmnLabel(widthText);
    m_heightLabel = new CCmnLabel(QStringLiteral("H:"));
    if (m_inlineHeading) {
        m_widthLabel->setBuddy(m_widthBox);
        grid->addLayout(PrefsCell({m_widthLabel, m_widthBox, m_heightLabel, m_heightBox}), row, column);
    } else {
        if (m_headingLabel)
            m_headingLabel->setBuddy(m_widthBox);
        grid->addLayout(PrefsCell({m_widthLabel, m_widthBox}), row, column);
        grid->addLayout(PrefsCell({m_heightLabel, m_heightBox}), row, column + 1);
    }
    setKey(whatsThisOwner, m_widthBox, prefix, "Width");
    setKey(whatsThisOwner, m_heightBox, prefix, "Height");
}

bool CChartSizeWidgets::Transfer(CCmnTransferContext &context)
{
    return context.TransferDoubleSpinBox(m_size->rwidth(), m_widthBox)
           && context.TransferDoubleSpinBox(m_size->rheight(), m_heightBox);
}

void CChartBoxMetricsWidgets::Init(const QString &heading, CChartBoxGeometry *geometry)
{
    m_heading = heading;
    m_geometry = geometry;
}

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
    setKey(whatsThisOwner, m_borderThicknessBox, prefix, "Borderthickness");
}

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

void CChartBoxDetailsWidgets::Build(CCmnTabOrDialogOrPanelOrPageMixin *whatsThisOwner, const QString &prefix,
                                    QGridLayout *grid, int row, int column)
{
    m_headingLabel = placeHeading(m_heading, grid, row, column);
    m_lifeSpanComboBox = CreateLifeSpanComboBox(true, nullptr);
    grid->addWidget(m_lifeSpanComboBox, row, column++);
    m_birthPlaceCheckBox = new CCmnCheckBox(QStringLiteral("Birth place"));
    m_thumbnailCheckBox = new CCmnCheckBox(QStringLiteral("Thumbnail, width:"));
    m_thumbnailWidthBox = chartEmBox();
    grid->addLayout(PrefsCell({m_birthPlaceCheckBox, m_thumbnailCheckBox, m_thumbnailWidthBox}), row, column);
    setKey(whatsThisOwner, m_lifeSpanComboBox, prefix, "Namesuffix");
    setKey(whatsThisOwner, m_birthPlaceCheckBox, prefix, "Includebirthplace");
    setKey(whatsThisOwner, m_thumbnailCheckBox, prefix, "Includethumbnail");
    setKey(whatsThisOwner, m_thumbnailWidthBox, prefix, "Thumbnailwidth");
}

bool CChartBoxDetailsWidgets::Transfer(CCmnTransferContext &context)
{
    return context.TransferComboBox(m_details->includeLifeSpan, m_lifeSpanComboBox)
           && context.TransferCheckBox(m_details->includeBirthPlace, m_birthPlaceCheckBox)
           && context.TransferCheckBox(m_details->includeThumbnail, m_thumbnailCheckBox)
           && context.TransferDoubleSpinBox(m_details->thumbnailWidthEm, m_thumbnailWidthBox);
}

void CChartBoxColorsWidgets::Init(const QString &heading, CChartBoxColors *colours, CChartBoxBorder *border)
{
    m_heading = heading;
    m_colours = colours;
    m_border = border;
}

void CChartBoxColorsWidgets::Build(CCmnTabOrDialogOrPanelOrPageMixin *whatsThisOwner, const QString &prefix,
                                   QGridLayout *grid, int row, int column)
{
    m_headingLabel = placeHeading(m_heading, grid, row, column);
    m_borderStyleComboBox = new CCmnComboBox;
    // The item data are the CSS words the record stores.
    static const char *const styles[][2] = {{"None", "none"},     {"Dotted", "dotted"}, {"Dashed", "dashed"},
                                            {"Solid", "solid"},   {"Double", "double"}, {"Groove", "groove"},
                                            {"Ridge", "ridge"},   {"Inset", "inset"},   {"Outset", "outset"}};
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

void CChartSettingsPanel::BuildCommonRows(CChartCommonSettings *common)
{
    m_common = common;
    m_grid = new QGridLayout;

    m_fontLineEdit = new CCmnLineEdit;
    SetWhatsThis(m_fontLineEdit, QStringLiteral("Font"));
    m_grid->addWidget(labelFor(QStringLiteral("Font:"), m_fontLineEdit), 0, 0);
    m_grid->addWidget(m_fontLineEdit, 0, 1);
    m_extraCssLineEdit = new CCmnLineEdit;
    SetWhatsThis(m_extraCssLineEdit, QStringLiteral("ExtraCSS"));
    m_grid->addLayout(PrefsCell({labelFor(QStringLiteral("Extra CSS:"), m_extraCssLineEdit), m_extraCssLineEdit},
                                false),
                      0, 2, 1, 2);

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
    m_margins.Init(QStringLiteral("Chart margins:"), &common->margin, true);
    m_margins.Build(this, QStringLiteral("ChartMargins"), m_grid, 1, 2);
}

void CChartSettingsPanel::FinishGrid(int row)
{
    m_footnotesCheckBox = new CCmnCheckBox(QStringLiteral("Enable footnotes"));
    SetWhatsThis(m_footnotesCheckBox, QStringLiteral("EnableFootnotes"));
    m_grid->addLayout(PrefsCell({m_footnotesCheckBox}), row, 0);
    m_layout->addLayout(m_grid);
    m_layout->addStretch(1);
}

bool CChartSettingsPanel::TransferCommonTop(CCmnTransferContext &context)
{
    return context.TransferLineEdit(m_common->font, m_fontLineEdit, CCmnTransferContext::Trim)
           && context.TransferLineEdit(m_common->extraCss, m_extraCssLineEdit, CCmnTransferContext::Trim)
           && context.TransferDoubleSpinBox(m_common->connectorThickness, m_connectorThicknessBox)
           && context.TransferColorButtonName(m_common->connectorColor, m_connectorColorButton)
           && m_margins.Transfer(context);
}

bool CChartSettingsPanel::TransferCommonBottom(CCmnTransferContext &context)
{
    return context.TransferCheckBox(m_common->footnotesEnabled, m_footnotesCheckBox)
           && CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

CDescChartSettingsPanel::CDescChartSettingsPanel(const QString &helpPageName, CDescChartSettings *settings,
                                                 QBoxLayout *layout, QObject *parent)
    : CChartSettingsPanel(layout, parent), m_settings(settings)
{
    m_helpPageName = helpPageName;
    BuildCommonRows(settings);

    m_maxGensSpinBox = new CCmnSpinBox;
    m_maxGensSpinBox->setRange(3, 20);
    SetWhatsThis(m_maxGensSpinBox, QStringLiteral("MaxGens"));
    m_includesSpousesCheckBox = new CCmnCheckBox(QStringLiteral("Includes spouses"));
    SetWhatsThis(m_includesSpousesCheckBox, QStringLiteral("IncludesSpouses"));
    m_withNoIssueCheckBox = new CCmnCheckBox(QStringLiteral("Includes spouses without issue"));
    SetWhatsThis(m_withNoIssueCheckBox, QStringLiteral("IncludesSpousesWithNoIssue"));
    m_grid->addWidget(labelFor(QStringLiteral("Max #generations:"), m_maxGensSpinBox), 2, 0);
    m_grid->addLayout(PrefsCell({m_maxGensSpinBox}), 2, 1);
    m_grid->addLayout(PrefsCell({m_includesSpousesCheckBox, m_withNoIssueCheckBox}), 2, 2);

    m_spouseDetails.Init(QStringLiteral("Spouse details:"), &settings->indiSpouse);
    m_spouseDetails.Build(this, QStringLiteral("SpouseDetails"), m_grid, 3, 0);
    m_descendantDetails.Init(QStringLiteral("Descendant details:"), &settings->indiDescendant);
    m_descendantDetails.Build(this, QStringLiteral("DescendantDetails"), m_grid, 4, 0);
    m_spouseMetrics.Init(QStringLiteral("Spouse box metrics:"), &settings->spouseBoxGeometry);
    m_spouseMetrics.Build(this, QStringLiteral("SpouseMetrics"), m_grid, 5, 0);
    m_descendantMetrics.Init(QStringLiteral("Descendant box metrics:"), &settings->descendantBoxGeometry);
    m_descendantMetrics.Build(this, QStringLiteral("DescendantMetrics"), m_grid, 6, 0);

    m_grid->addWidget(new CCmnLabel(QStringLiteral("Box gaps:")), 7, 0);
    m_descendantGap.Init(QStringLiteral("Descendants:"), &settings->descendantGap, true);
    m_descendantGap.Build(this, QStringLiteral("DescendantsBoxgap"), m_grid, 7, 1);
    m_spouseGap.Init(QStringLiteral("Spouses:"), &settings->spouseGap, true);
    m_spouseGap.Build(this, QStringLiteral("SpousesBoxgap"), m_grid, 7, 2);

    m_maleBoxes.Init(QStringLiteral("Male boxes:"), &settings->maleColours, &settings->maleBorder);
    m_maleBoxes.Build(this, QStringLiteral("MaleBoxes"), m_grid, 8, 0);
    m_femaleBoxes.Init(QStringLiteral("Female boxes:"), &settings->femaleColours, &settings->femaleBorder);
    m_femaleBoxes.Build(this, QStringLiteral("FemaleBoxes"), m_grid, 9, 0);
    m_unknownSexBoxes.Init(QStringLiteral("Unknown sex boxes:"), &settings->unknownSexColours,
                           &settings->unknownSexBorder);
    m_unknownSexBoxes.Build(this, QStringLiteral("UnknownsexBoxes"), m_grid, 10, 0);
    m_spouseBoxes.Init(QStringLiteral("Spouse boxes:"), &settings->spouseColours, &settings->spouseBorder);
    m_spouseBoxes.Build(this, QStringLiteral("SpouseBoxes"), m_grid, 11, 0);
    m_subjectBox.Init(QStringLiteral("Subject box:"), &settings->subjectColours, &settings->subjectBorder);
    m_subjectBox.Build(this, QStringLiteral("SubjectBox"), m_grid, 12, 0);
    m_duplicateBoxes.Init(QStringLiteral("Duplicate boxes:"), &settings->duplicateColours, &settings->duplicateBorder);
    m_duplicateBoxes.Build(this, QStringLiteral("DuplicateBoxes"), m_grid, 13, 0);

    FinishGrid(14);
}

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

CFamilyChartSettingsPanel::CFamilyChartSettingsPanel(const QString &helpPageName, CFamilyChartSettings *settings,
                                                     QBoxLayout *layout, QObject *parent)
    : CChartSettingsPanel(layout, parent), m_settings(settings)
{
    m_helpPageName = helpPageName;
    BuildCommonRows(settings);

    m_maxSingleRowChildrenSpinBox = new CCmnSpinBox;
    m_maxSingleRowChildrenSpinBox->setRange(3, 20);
    SetWhatsThis(m_maxSingleRowChildrenSpinBox, QStringLiteral("MaxChildrenPerRow"));
    m_grid->addWidget(labelFor(QStringLiteral("Max #children in a single row:"), m_maxSingleRowChildrenSpinBox), 2,
                      0);
    m_grid->addLayout(PrefsCell({m_maxSingleRowChildrenSpinBox}), 2, 1);

    m_parentDetails.Init(QStringLiteral("Parent details:"), &settings->parentsDetails);
    m_parentDetails.Build(this, QStringLiteral("ParentDetails"), m_grid, 3, 0);
    m_childDetails.Init(QStringLiteral("Child details:"), &settings->childrenDetails);
    m_childDetails.Build(this, QStringLiteral("ChildDetails"), m_grid, 4, 0);
    m_parentMetrics.Init(QStringLiteral("Parent box metrics:"), &settings->parentBoxGeometry);
    m_parentMetrics.Build(this, QStringLiteral("ParentMetrics"), m_grid, 5, 0);
    m_childMetrics.Init(QStringLiteral("Child box metrics:"), &settings->childBoxGeometry);
    m_childMetrics.Build(this, QStringLiteral("ChildMetrics"), m_grid, 6, 0);

    m_grid->addWidget(new CCmnLabel(QStringLiteral("Box gaps:")), 7, 0);
    m_parentsGap.Init(QStringLiteral("Parents:"), &settings->parentsGap, true);
    m_parentsGap.Build(this, QStringLiteral("ParentsBoxgap"), m_grid, 7, 1);
    m_childrenGap.Init(QStringLiteral("Children:"), &settings->childrenGap, true);
    m_childrenGap.Build(this, QStringLiteral("ChildrenBoxgap"), m_grid, 7, 2);

    m_maleBoxes.Init(QStringLiteral("Male boxes:"), &settings->maleColours, &settings->maleBorder);
    m_maleBoxes.Build(this, QStringLiteral("MaleBoxes"), m_grid, 8, 0);
    m_femaleBoxes.Init(QStringLiteral("Female boxes:"), &settings->femaleColours, &settings->femaleBorder);
    m_femaleBoxes.Build(this, QStringLiteral("FemaleBoxes"), m_grid, 9, 0);
    m_unknownSexBoxes.Init(QStringLiteral("Unknown sex boxes:"), &settings->unknownSexColours,
                           &settings->unknownSexBorder);
    m_unknownSexBoxes.Build(this, QStringLiteral("UnknownsexBoxes"), m_grid, 10, 0);
    m_highlightBoxes.Init(QStringLiteral("Highlighted individual box:"), &settings->highlightColours,
                          &settings->highlightBorder);
    m_highlightBoxes.Build(this, QStringLiteral("HighlightedindividualBoxes"), m_grid, 11, 0);

    FinishGrid(12);
}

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

CPedChartSettingsPanel::CPedChartSettingsPanel(const QString &helpPageName, CPedChartSettings *settings,
                                               QBoxLayout *layout, QObject *parent)
    : CChartSettingsPanel(layout, parent), m_settings(settings)
{
    m_helpPageName = helpPageName;
    BuildCommonRows(settings);

    m_details.Init(QStringLiteral("Details:"), &settings->details);
    m_details.Build(this, QStringLiteral("Details"), m_grid, 2, 0);
    m_ancestorMetrics.Init(QStringLiteral("Ancestor box metrics:"), &settings->ancestorBoxGeometry);
    m_ancestorMetrics.Build(this, QStringLiteral("AncestorMetrics"), m_grid, 3, 0);
    m_subjectMetrics.Init(QStringLiteral("Subject box metrics:"), &settings->rootBoxGeometry);
    m_subjectMetrics.Build(this, QStringLiteral("SubjectMetrics"), m_grid, 4, 0);

    m_grid->addWidget(new CCmnLabel(QStringLiteral("Box gaps:")), 5, 0);
    m_boxGap.Init(QString(), &settings->boxGap, true);
    m_boxGap.Build(this, QStringLiteral("Boxgap"), m_grid, 5, 1);

    m_subjectBox.Init(QStringLiteral("Subject box:"), &settings->rootColours, &settings->rootBorder);
    m_subjectBox.Build(this, QStringLiteral("SubjectBox"), m_grid, 6, 0);
    m_maleBoxes.Init(QStringLiteral("Male ancestor boxes:"), &settings->maleColours, &settings->maleBorder);
    m_maleBoxes.Build(this, QStringLiteral("MaleBoxes"), m_grid, 7, 0);
    m_femaleBoxes.Init(QStringLiteral("Female ancestor boxes:"), &settings->femaleColours, &settings->femaleBorder);
    m_femaleBoxes.Build(this, QStringLiteral("FemaleBoxes"), m_grid, 8, 0);

    FinishGrid(9);
}

bool CPedChartSettingsPanel::Transfer(CCmnTransferContext &context)
{
    return TransferCommonTop(context) && m_details.Transfer(context) && m_ancestorMetrics.Transfer(context)
           && m_subjectMetrics.Transfer(context) && m_boxGap.Transfer(context) && m_subjectBox.Transfer(context)
           && m_maleBoxes.Transfer(context) && m_femaleBoxes.Transfer(context) && TransferCommonBottom(context);
}
