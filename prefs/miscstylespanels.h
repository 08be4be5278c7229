#pragma once
// The "General" and "Link Colors" panels of the style preferences: page-wide
// display choices (date format, base font, name terms and letter cases,
// picture widths, gallery layout, what the Overview tab holds, the centred
// page width) and the five colours of links.
#include "settings/prefsettings.h"
#include "ui/cmnpanel.h"

#include <QList>

class CCmnColorButton;
class QGridLayout;

class CMiscStylesPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CMiscStylesPanel(const QString &helpPageName, CMiscStyles *styles, QBoxLayout *layout, QObject *parent = nullptr);

    bool Transfer(CCmnTransferContext &context) override;

    QGridLayout *Grid() const { return m_grid; }
    CCmnComboBox *DateFormatComboBox() const { return m_dateFormat; }
    // Base font, forename singular and plural, surname singular and plural.
    const QList<CCmnLineEdit *> &LineEdits() const { return m_edits; }
    // Forenames, surnames, place names.
    const QList<CCmnComboBox *> &CaseComboBoxes() const { return m_cases; }
    CCmnSpinBox *GalleryColumnsSpinBox() const { return m_galleryColumns; }
    // The em widths in grid order: multimedia item details, gallery, small
    // thumbnails, Overview photo, Overview child photo, centred page.
    const QList<CCmnDoubleSpinBox *> &WidthSpinBoxes() const { return m_widths; }
    // The check boxes in grid order (rows 9 to 15).
    const QList<CCmnCheckBox *> &CheckBoxes() const { return m_checks; }

private:
    CMiscStyles *m_styles;
    QGridLayout *m_grid;
    CCmnComboBox *m_dateFormat;
    QList<CCmnLineEdit *> m_edits;
    QList<CCmnComboBox *> m_cases;
    CCmnSpinBox *m_galleryColumns;
    QList<CCmnDoubleSpinBox *> m_widths;
    QList<CCmnCheckBox *> m_checks;
};

class CMiscColorsPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CMiscColorsPanel(const QString &helpPageName, CMiscColors *colors, QBoxLayout *layout, QObject *parent = nullptr);

    bool Transfer(CCmnTransferContext &context) override;

    QGridLayout *Grid() const { return m_grid; }
    // Normal, visited, focus, hover, active.
    const QList<CCmnColorButton *> &ColorButtons() const { return m_buttons; }

private:
    CMiscColors *m_colors;
    QGridLayout *m_grid;
    QList<CCmnColorButton *> m_buttons;
};
