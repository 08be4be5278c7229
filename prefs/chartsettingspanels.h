#pragma once
// The panels of the pedigree, descendant and family chart settings. Each is
// one grid: the chart's font and extra CSS, its connectors and margins, then
// rows of the chart's own choices, most of them one of four reusable widget
// groups (a size, a box's metrics, what a box shows, a box's border and
// colours), and "Enable footnotes" last.
//
// A group edits one piece of the panel's record through pointers into it:
// Init sets its heading and the piece, Build places its widgets in one grid
// row (a heading label in the start column, then its cells), and Transfer
// exchanges the piece with the widgets in either direction.
#include "settings/chartsettings.h"
#include "ui/cmnpanel.h"

#include <QSizeF>
#include <QString>

class CCmnColorButton;
class CCmnTabOrDialogOrPanelOrPageMixin;
class QGridLayout;

// One size in em, as a width and a height box. With the inline heading the
// heading goes into the width label ("Chart margins, W:") rather than into a
// label of its own.
class CChartSizeWidgets
{
public:
    void Init(const QString &heading, QSizeF *size, bool inlineHeading);
    // What's This keys: prefix + "Width" and prefix + "Height".
    void Build(CCmnTabOrDialogOrPanelOrPageMixin *whatsThisOwner, const QString &prefix, QGridLayout *grid,
               int row, int column);
    bool Transfer(CCmnTransferContext &context);

    QString m_heading;
    QSizeF *m_size = nullptr;
    bool m_inlineHeading = false;
    CCmnLabel *m_headingLabel = nullptr;
    CCmnLabel *m_widthLabel = nullptr;
    CCmnDoubleSpinBox *m_widthBox = nullptr;
    CCmnLabel *m_heightLabel = nullptr;
    CCmnDoubleSpinBox *m_heightBox = nullptr;
};

// A box's interior size, padding and border thickness.
class CChartBoxMetricsWidgets
{
public:
    void Init(const QString &heading, CChartBoxGeometry *geometry);
    // Keys: prefix + "Width", "Height", "Padding", "Borderthickness".
    void Build(CCmnTabOrDialogOrPanelOrPageMixin *whatsThisOwner, const QString &prefix, QGridLayout *grid,
               int row, int column);
    bool Transfer(CCmnTransferContext &context);

    QString m_heading;
    CChartBoxGeometry *m_geometry = nullptr;
    CCmnLabel *m_headingLabel = nullptr;
    CCmnLabel *m_widthLabel = nullptr;
    CCmnDoubleSpinBox *m_widthBox = nullptr;
    CCmnLabel *m_heightLabel = nullptr;
    CCmnDoubleSpinBox *m_heightBox = nullptr;
    CCmnLabel *m_paddingLabel = nullptr;
    CCmnDoubleSpinBox *m_paddingBox = nullptr;
    CCmnLabel *m_borderThicknessLabel = nullptr;
    CCmnDoubleSpinBox *m_borderThicknessBox = nullptr;
};

// What an individual's box shows: the life span after the name, the birth
// place, a thumbnail and its width.
class CChartBoxDetailsWidgets
{
public:
    void Init(const QString &heading, CChartBoxDetails *details);
    // Keys: prefix + "Namesuffix", "Includebirthplace", "Includethumbnail",
    // "Thumbnailwidth".
    void Build(CCmnTabOrDialogOrPanelOrPageMixin *whatsThisOwner, const QString &prefix, QGridLayout *grid,
               int row, int column);
    bool Transfer(CCmnTransferContext &context);

    QString m_heading;
    CChartBoxDetails *m_details = nullptr;
    CCmnLabel *m_headingLabel = nullptr;
    CCmnComboBox *m_lifeSpanComboBox = nullptr;
    CCmnCheckBox *m_birthPlaceCheckBox = nullptr;
    CCmnCheckBox *m_thumbnailCheckBox = nullptr;
    CCmnDoubleSpinBox *m_thumbnailWidthBox = nullptr;
};

// A box's border style and colour, text colour and background. The extra
// CSS of the colours is not edited here.
class CChartBoxColorsWidgets
{
public:
    void Init(const QString &heading, CChartBoxColors *colours, CChartBoxBorder *border);
    // Keys: prefix + "Borderstyle", "Bordercolor", "Textcolor",
    // "Backgroundcolor".
    void Build(CCmnTabOrDialogOrPanelOrPageMixin *whatsThisOwner, const QString &prefix, QGridLayout *grid,
               int row, int column);
    bool Transfer(CCmnTransferContext &context);

    QString m_heading;
    CCmnLabel *m_headingLabel = nullptr;
    CChartBoxBorder *m_border = nullptr;
    CCmnLabel *m_borderStyleLabel = nullptr;
    CCmnComboBox *m_borderStyleComboBox = nullptr;
    CCmnLabel *m_borderColorLabel = nullptr;
    CCmnColorButton *m_borderColorButton = nullptr;
    CChartBoxColors *m_colours = nullptr;
    CCmnLabel *m_textColorLabel = nullptr;
    CCmnColorButton *m_textColorButton = nullptr;
    CCmnLabel *m_backgroundLabel = nullptr;
    CCmnColorButton *m_backgroundColorButton = nullptr;
};

// The base of the three chart panels: it builds and exchanges the rows every
// chart has (font and extra CSS, connectors and margins, "Enable footnotes").
class CChartSettingsPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CChartSettingsPanel(QBoxLayout *layout, QObject *parent);

    QGridLayout *Grid() const { return m_grid; }
    CCmnLineEdit *FontLineEdit() const { return m_fontLineEdit; }
    CCmnLineEdit *ExtraCssLineEdit() const { return m_extraCssLineEdit; }
    CCmnDoubleSpinBox *ConnectorThicknessBox() const { return m_connectorThicknessBox; }
    CCmnColorButton *ConnectorColorButton() const { return m_connectorColorButton; }
    CChartSizeWidgets &MarginWidgets() { return m_margins; }
    CCmnCheckBox *FootnotesCheckBox() const { return m_footnotesCheckBox; }

    // The boxes of men and of women, which every chart has.
    CChartBoxColorsWidgets m_maleBoxes;
    CChartBoxColorsWidgets m_femaleBoxes;

protected:
    // Rows 0 and 1 over the record's common fields; the grid is new.
    void BuildCommonRows(CChartCommonSettings *common);
    // A group set up on its piece of the record and built at a grid row.
    template <class Group, class... Pieces>
    void AddGroup(Group &group, const QString &heading, const QString &prefix, int row, int column,
                  Pieces... pieces)
    {
        group.Init(heading, pieces...);
        group.Build(this, prefix, m_grid, row, column);
    }
    // The rows of the boxes of men and of women, one after the other.
    void AddSexRows(int row, const QString &maleHeading, const QString &femaleHeading);
    // The "Enable footnotes" row, then the grid goes into the box layout.
    void FinishGrid(int row);
    // Font, extra CSS, connectors and margins.
    bool TransferCommonTop(CCmnTransferContext &context);
    // "Enable footnotes", then the base step.
    bool TransferCommonBottom(CCmnTransferContext &context);

    CChartCommonSettings *m_common = nullptr;
    QGridLayout *m_grid = nullptr;
    CCmnLineEdit *m_fontLineEdit = nullptr;
    CCmnLineEdit *m_extraCssLineEdit = nullptr;
    CCmnDoubleSpinBox *m_connectorThicknessBox = nullptr;
    CCmnColorButton *m_connectorColorButton = nullptr;
    CChartSizeWidgets m_margins;
    CCmnCheckBox *m_footnotesCheckBox = nullptr;
};

class CDescChartSettingsPanel : public CChartSettingsPanel
{
    Q_OBJECT
public:
    CDescChartSettingsPanel(const QString &helpPageName, CDescChartSettings *settings, QBoxLayout *layout,
                            QObject *parent = nullptr);

    bool Transfer(CCmnTransferContext &context) override;

    CCmnSpinBox *MaxGensSpinBox() const { return m_maxGensSpinBox; }
    CCmnCheckBox *IncludesSpousesCheckBox() const { return m_includesSpousesCheckBox; }
    CCmnCheckBox *IncludesSpousesWithNoIssueCheckBox() const { return m_withNoIssueCheckBox; }

    CChartBoxDetailsWidgets m_spouseDetails;
    CChartBoxDetailsWidgets m_descendantDetails;
    CChartBoxMetricsWidgets m_spouseMetrics;
    CChartBoxMetricsWidgets m_descendantMetrics;
    CChartSizeWidgets m_descendantGap;
    CChartSizeWidgets m_spouseGap;
    CChartBoxColorsWidgets m_unknownSexBoxes;
    CChartBoxColorsWidgets m_spouseBoxes;
    CChartBoxColorsWidgets m_subjectBox;
    CChartBoxColorsWidgets m_duplicateBoxes;

private:
    CDescChartSettings *m_settings;
    CCmnSpinBox *m_maxGensSpinBox;
    CCmnCheckBox *m_includesSpousesCheckBox;
    CCmnCheckBox *m_withNoIssueCheckBox;
};

class CFamilyChartSettingsPanel : public CChartSettingsPanel
{
    Q_OBJECT
public:
    CFamilyChartSettingsPanel(const QString &helpPageName, CFamilyChartSettings *settings, QBoxLayout *layout,
                              QObject *parent = nullptr);

    bool Transfer(CCmnTransferContext &context) override;

    CCmnSpinBox *MaxSingleRowChildrenSpinBox() const { return m_maxSingleRowChildrenSpinBox; }

    CChartBoxDetailsWidgets m_parentDetails;
    CChartBoxDetailsWidgets m_childDetails;
    CChartBoxMetricsWidgets m_parentMetrics;
    CChartBoxMetricsWidgets m_childMetrics;
    CChartSizeWidgets m_parentsGap;
    CChartSizeWidgets m_childrenGap;
    CChartBoxColorsWidgets m_unknownSexBoxes;
    CChartBoxColorsWidgets m_highlightBoxes;

private:
    CFamilyChartSettings *m_settings;
    CCmnSpinBox *m_maxSingleRowChildrenSpinBox;
};

class CPedChartSettingsPanel : public CChartSettingsPanel
{
    Q_OBJECT
public:
    CPedChartSettingsPanel(const QString &helpPageName, CPedChartSettings *settings, QBoxLayout *layout,
                           QObject *parent = nullptr);

    bool Transfer(CCmnTransferContext &context) override;

    CChartBoxDetailsWidgets m_details;
    CChartBoxMetricsWidgets m_ancestorMetrics;
    CChartBoxMetricsWidgets m_subjectMetrics;
    CChartSizeWidgets m_boxGap;
    CChartBoxColorsWidgets m_subjectBox;

private:
    CPedChartSettings *m_settings;
};
