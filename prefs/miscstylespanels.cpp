/*
 * Builds two style panels, one with sixteen rows of general styles and one with five link colors,
 * and pairs their controls with the fields of the record each was given. Most controls are kept in
 * lists by kind rather than in members of their own, and each constructor fills these lists as it
 * adds rows. Transfer then picks the controls by index, so the order of the constructor calls and
 * the indexes in Transfer have to change together. The grid is handed to the panel's layout once
 * all rows are in it.
 */
#include "prefs/miscstylespanels.h"

#include "foundation/cmndate.h"
#include "foundation/cmndateparse.h"
#include "prefs/prefspanelsupport.h"
#include "ui/cmncasestylecombo.h"
#include "ui/cmncolorpopup.h"
#include "ui/cmndatewidgets.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QGridLayout>

// The local helpers share row and append each new control to the list of its kind, so the calls
// further down decide both the grid position and the index. The styles pointer is kept for
// Transfer, so the record has to outlive the panel's use of it.
CMiscStylesPanel::CMiscStylesPanel(const QString &helpPageName, CMiscStyles *styles, QBoxLayout *layout,
                                   QObject *parent)
    : CCmnPanel(layout, parent), m_styles(styles), m_grid(new QGridLayout)
{
    m_helpPageName = helpPageName;
    int row = 0;
    // Leaves row unchanged, because the editor still has to go into the same row. The caller
    // advances it with the last widget it places.
    const auto addLabel = [&](const QString &text, QWidget *buddy) {
        auto *label = new CCmnLabel(text);
        label->setBuddy(buddy);
        m_grid->addWidget(label, row, 0);
    };
    // Rows 0 to 8: the editor across columns 1 and 2.
    const auto addWideRow = [&](const QString &text, QWidget *editor) {
        addLabel(text, editor);
        m_grid->addWidget(editor, row++, 1, 1, 2);
    };
    // Only these text boxes enter m_edits: the base font is index 0, the forename terms are 1 and
    // 2, the surname terms 3 and 4. The date format and case rows between them do not count.
    const auto addLineEdit = [&](const QString &text, const char *key) {
        auto *edit = new CCmnLineEdit;
        SetWhatsThis(edit, QLatin1String(key));
        m_edits << edit;
        addWideRow(text, edit);
    };
    // m_cases has its own count: forename 0, surname 1, place name 2.
    const auto addCaseRow = [&](const QString &text, const char *key) {
        CCmnComboBox *box = CreateCaseStyleComboBox(nullptr);
        SetWhatsThis(box, QLatin1String(key));
        m_cases << box;
        addWideRow(text, box);
    };
    // Rows 9 to 15: a number box in column 1, a check box in column 2.
    const auto addNumberRow = [&](const QString &text, QAbstractSpinBox *box, const char *key,
                                  const QString &checkText, const char *checkKey) {
        // Number box and check box share a row only to save space; they have separate help keys
        // and may belong to unrelated settings, such as the thumbnail width beside the alternating
        // backgrounds.
        SetWhatsThis(box, QLatin1String(key));
        addLabel(text, box);
        // The row is not advanced here, since the check box still goes into column 2 of it.
        m_grid->addLayout(CmnCreateBoxLayout(CmnLayoutVertical, {box}), row, 1);
        auto *check = new CCmnCheckBox(checkText);
        SetWhatsThis(check, QLatin1String(checkKey));
        // Each number row adds one check box, so the index in m_checks is the grid row less 9: the
        // captions box in row 11 is index 2.
        m_checks << check;
        m_grid->addWidget(check, row++, 2);
    };
    // Besides making the box, this appends it to m_widths. It runs as an argument of addNumberRow,
    // so the widths are numbered in the order of those calls.
    const auto emBox = [&](double minimum, double maximum, double step, int decimals) {
        CCmnDoubleSpinBox *box = CmnCreateEmSpinBox(minimum, maximum, step, decimals);
        m_widths << box;
        return box;
    };

    // This combo box has a member of its own and is not counted in m_cases.
    m_dateFormat = CmnCreateDateFormatComboBox(CmnDateInputFormats(), true, false, CCmnDate::Today(), nullptr);
    SetWhatsThis(m_dateFormat, QStringLiteral("DateFormat"));
    addWideRow(QStringLiteral("Date format:"), m_dateFormat);
    addLineEdit(QStringLiteral("Base font:"), "BaseFont");
    addLineEdit(QStringLiteral("Forename term (Title Case), singular:"), "ForenameSingular");
    addLineEdit(QStringLiteral("Forename term (Title Case), plural:"), "ForenamePlural");
    addCaseRow(QStringLiteral("Forename formatting:"), "ForenameCaseConversion");
    addLineEdit(QStringLiteral("Surname term (Title Case), singular:"), "SurnameSingular");
    addLineEdit(QStringLiteral("Surname term (Title Case), plural:"), "SurnamePlural");
    addCaseRow(QStringLiteral("Surname formatting:"), "SurnameCaseConversion");
    addCaseRow(QStringLiteral("Place name formatting:"), "PlacenameCaseConversion");

    // The lower limit of 0.1 rules out a width of zero; the box moves in steps of 0.1 and shows
    // one decimal.
    addNumberRow(QStringLiteral("Multimedia item details thumbnail width:"), emBox(0.1, 100, 0.1, 1),
                 "MultimediaItemDetailsThumbnailWidth",
                 PrefsColorText(QStringLiteral("Alternating table background colors")),
                 "EnableAlternatingTableBackgrounds");
    // This integer box is not made by emBox and so is missing from m_widths. From here on the two
    // lists are out of step: the next row, the gallery photo width, is index 1 in m_widths but its
    // check box is index 2 in m_checks.
    m_galleryColumns = new CCmnSpinBox;
    // At least one column is required, so the range starts at 1.
    m_galleryColumns->setRange(1, 8);
    addNumberRow(QStringLiteral("No. columns in photo gallery:"), m_galleryColumns, "GalleryColumns",
                 QStringLiteral("Overview tab includes key details table"), "OverviewTabIncludesKeyDetailsTable");
    addNumberRow(QStringLiteral("Gallery photo width:"), emBox(0.1, 100, 0.1, 1), "GalleryThumbnailWidth",
                 QStringLiteral("Gallery captions to the right"), "GalleryCaptionsToTheRight");
    addNumberRow(QStringLiteral("Small thumbnail photo width:"), emBox(0.1, 100, 0.1, 1),
                 "GalleryLinkedMultimediaItemsThumbnailWidth", QStringLiteral("Overview tab includes narrative"),
                 "OverviewTabIncludesNarrative");
    addNumberRow(QStringLiteral("Overview tab photo width:"), emBox(0.1, 100, 0.1, 1), "OverviewTabPhotoWidth",
                 QStringLiteral("Overview tab includes photo"), "OverviewTabIncludesPhoto");
    addNumberRow(QStringLiteral("Overview tab child photo width:"), emBox(0.1, 100, 0.1, 1),
                 "OverviewTabChildPhotoWidth", QStringLiteral("Overview tab includes child narrative"),
                 "OverviewTabIncludesChildNarrative");
    // Unlike the other widths this one may be 0, which the label gives as full width, and it takes
    // whole numbers up to 200. It is index 5, the last in m_widths.
    addNumberRow(QStringLiteral("Centered page width (0 for full width):"), emBox(0, 200, 1, 0), "CentredPageWidth",
                 QStringLiteral("Overview tab child narrative includes photo"), "OverviewTabIncludesChildPhoto");

    m_layout->addLayout(m_grid);
    // Takes the spare height, so the rows are not spread over a tall panel.
    m_layout->addStretch(1);
}

// The chain follows neither the grid nor the list order, so check each index against the
// constructor and not against the line above. The fields beginning with detailsTab belong to the
// controls labelled "Overview tab": detailsTabIncludesTable, for instance, is m_checks index 1,
// the key details table. A false result skips the remaining fields and the base class.
bool CMiscStylesPanel::Transfer(CCmnTransferContext &context)
{
    const int trim = CCmnTransferContext::Trim;
    CMiscStyles &s = *m_styles;
    // ByData asks for the match on the item's data instead of its visible text, so the field does
    // not depend on how a format is displayed in the list.
    return context.TransferComboBoxText(s.dateFormat, m_dateFormat, CCmnTransferContext::ByData)
           && context.TransferLineEdit(s.baseFont, m_edits.at(0), trim)
           && context.TransferLineEdit(s.forenameSingular, m_edits.at(1), trim)
           && context.TransferLineEdit(s.forenamePlural, m_edits.at(2), trim)
           && context.TransferLineEdit(s.surnameSingular, m_edits.at(3), trim)
           && context.TransferLineEdit(s.surnamePlural, m_edits.at(4), trim)
           && context.TransferComboBox(s.forenameCaseConversion, m_cases.at(0))
           && context.TransferComboBox(s.surnameCaseConversion, m_cases.at(1))
           && context.TransferComboBox(s.placeNameCaseConversion, m_cases.at(2))
           && context.TransferSpinBox(s.galleryColumns, m_galleryColumns)
           && context.TransferCheckBox(s.enableAlternatingTableBackgrounds, m_checks.at(0))
           && context.TransferDoubleSpinBoxText(s.multimediaItemDetailsThumbnailWidth, m_widths.at(0))
           && context.TransferDoubleSpinBoxText(s.galleryThumbnailWidth, m_widths.at(1))
           && context.TransferDoubleSpinBoxText(s.galleryLinkedMultimediaItemsThumbnailWidth, m_widths.at(2))
           && context.TransferCheckBox(s.galleryCaptionsToTheRight, m_checks.at(2))
           && context.TransferCheckBox(s.detailsTabIncludesTable, m_checks.at(1))
           && context.TransferCheckBox(s.detailsTabIncludesNarrative, m_checks.at(3))
           && context.TransferCheckBox(s.detailsTabIncludesPhoto, m_checks.at(4))
           && context.TransferDoubleSpinBoxText(s.detailsTabPhotoWidth, m_widths.at(3))
           && context.TransferCheckBox(s.detailsTabIncludesChildNarrative, m_checks.at(5))
           && context.TransferCheckBox(s.detailsTabIncludesChildPhoto, m_checks.at(6))
           && context.TransferDoubleSpinBoxText(s.detailsTabChildPhotoWidth, m_widths.at(4))
           && context.TransferDoubleSpinBoxText(s.centredPageWidth, m_widths.at(5))
           && CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

// One table drives the whole panel: each entry gives a label and a help key, and its position
// becomes both the grid row and the index in m_buttons. A new entry in the middle would shift the
// later buttons away from their fields in Transfer.
CMiscColorsPanel::CMiscColorsPanel(const QString &helpPageName, CMiscColors *colors, QBoxLayout *layout,
                                   QObject *parent)
    : CCmnPanel(layout, parent), m_colors(colors), m_grid(new QGridLayout)
{
    m_helpPageName = helpPageName;
    static const char *const rows[][2] = {{"Link, normal:", "LinkNormal"},
                                          {"Link, visited:", "LinkVisited"},
                                          {"Link, focus:", "LinkFocus"},
                                          {"Link, hover:", "LinkHover"},
                                          {"Link, active:", "LinkActive"}};
    int row = 0;
    for (const auto &entry : rows) {
        CCmnColorButton *button = PrefsNamedColorButton();
        SetWhatsThis(button, QLatin1String(entry[1]));
        auto *label = new CCmnLabel(QLatin1String(entry[0]));
        label->setBuddy(button);
        m_grid->addWidget(label, row, 0);
        // Advances the row only after the button is placed, so label and button stay side by side.
        m_grid->addWidget(button, row++, 1);
        m_buttons << button;
    }
    // Column 2 holds nothing and takes all the spare width, which keeps the buttons next to their
    // labels.
    m_grid->setColumnStretch(2, 1);
    m_layout->addLayout(m_grid);
    m_layout->addStretch(1);
}

// The indexes follow the table in the constructor: "Link, hover:" is its fourth entry, so
// linkHover uses index 3. As in the other panel, the first false result ends the chain and the
// base class is reached only when all five colors succeed.
bool CMiscColorsPanel::Transfer(CCmnTransferContext &context)
{
    return context.TransferColorButton(m_colors->linkNormal, m_buttons.at(0))
           && context.TransferColorButton(m_colors->linkVisited, m_buttons.at(1))
           && context.TransferColorButton(m_colors->linkFocus, m_buttons.at(2))
           && context.TransferColorButton(m_colors->linkHover, m_buttons.at(3))
           && context.TransferColorButton(m_colors->linkActive, m_buttons.at(4))
           && CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}
