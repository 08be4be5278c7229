/*
 * Lays out one preferences tab as a two-column grid and pairs its editors with the fields of a
 * CMiscSettings record. The constructor only keeps the record and the help page name;
 * CreateControls makes the widgets, and Transfer passes them on together with the fields. The
 * widget members are null until CreateControls has run, so it has to come before Transfer. The
 * life-span list is built by a free function, which this tab uses for two of its rows.
 */
#include "prefs/miscsettingstab.h"

#include "ui/cmntransfer.h"
#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QGridLayout>

// Goes through the table once, adding the second string as the visible text and the first as the
// item's data. With withName, BIRTHYEAR reads "Name + Year of Birth (YYYY)", while NONE becomes
// "Name Only" rather than "Name + None". The data is the same in both forms.
CCmnComboBox *CreateLifeSpanComboBox(bool withName, QWidget *parent)
{
    // The order of the entries fixes the row numbers, so a new style in the middle would renumber
    // those after it.
    static const char *const styles[][2] = {{"NONE", "None"},
                                            {"CONCISE", "Concise Life Span (YYYY-YYYY)"},
                                            {"FULL", "Full Life Span (b. <date> d. <date>)"},
                                            {"BIRTHYEAR", "Year of Birth (YYYY)"},
                                            {"DEATHYEAR", "Year of Death (YYYY)"}};
    auto *box = new CCmnComboBox(parent);
    for (const auto &style : styles) {
        QString text = QLatin1String(style[1]);
        // The comparison uses the visible text, so rewording "None" in the table means changing it
        // here as well.
        if (withName)
            text = text == QLatin1String("None") ? QStringLiteral("Name Only") : QStringLiteral("Name + ") + text;
        box->addItem(text, QLatin1String(style[0]));
    }
    return box;
}

CMiscSettingsTab::CMiscSettingsTab(CMiscSettings *settings, QWidget *parent)
    : CCmnTab(parent, Qt::Vertical), m_settings(settings)
{
    m_helpPageName = QStringLiteral("CMiscPreferencesTab.html");
}

// The helpers below share the counter row by reference, so the order of the calls is the order on
// screen: labelled editors in rows 0 to 6, check boxes in rows 7 to 9.
void CMiscSettingsTab::CreateControls()
{
    m_grid = new QGridLayout;
    int row = 0;
    // A label naming its editor, which stands in column 1 (in a cell of its
    // own when given one).
    const auto addRow = [&](const QString &label, QWidget *editor, QLayout *cell = nullptr) {
        auto *text = new CCmnLabel(label);
        text->setBuddy(editor);
        m_grid->addWidget(text, row, 0);
        // Only one branch runs, so the row advances once either way. The label's buddy remains the
        // editor itself, even when a layout fills the cell.
        if (cell)
            m_grid->addLayout(cell, row++, 1);
        else
            m_grid->addWidget(editor, row++, 1);
    };
    const auto extentBox = [] {
        auto *box = new CCmnSpinBox;
        // The upper limit has to be set, because a QSpinBox stops at 99 by default.
        box->setRange(0, 2000);
        return box;
    };
    // The stretch beside the box takes up the rest of the column, so the number box need not grow
    // as wide as the text boxes.
    const auto boxCell = [](QWidget *box) {
        return CmnCreateBoxLayout(CmnLayoutHorizontal | CmnLayoutAddStretch, {box});
    };

    // The two combo boxes get the tab as parent at once. The other editors are made without a
    // parent and receive one through the layout they are put in.
    m_indexTargetsLifeSpan = CreateLifeSpanComboBox(false, this);
    SetWhatsThis(m_indexTargetsLifeSpan, QStringLiteral("IncludeLifeSpanInIndexTargets"));
    addRow(QStringLiteral("Affix individual index entries with:"), m_indexTargetsLifeSpan);
    m_recordNamesLifeSpan = CreateLifeSpanComboBox(false, this);
    SetWhatsThis(m_recordNamesLifeSpan, QStringLiteral("IncludeLifeSpanInRecordNames"));
    addRow(QStringLiteral("Affix individual names with:"), m_recordNamesLifeSpan);
    m_lifeStartEvents = new CCmnLineEdit;
    SetWhatsThis(m_lifeStartEvents, QStringLiteral("LifeStartAlternateEvents"));
    addRow(QStringLiteral("Alternate GEDCOM events (to BIRT) to use when determining the birth date:"),
           m_lifeStartEvents);
    m_lifeEndEvents = new CCmnLineEdit;
    SetWhatsThis(m_lifeEndEvents, QStringLiteral("LifeEndAlternateEvents"));
    addRow(QStringLiteral("Alternate GEDCOM events (to DEAT) to use when determining the death date:"),
           m_lifeEndEvents);
    m_familyStartEvents = new CCmnLineEdit;
    SetWhatsThis(m_familyStartEvents, QStringLiteral("FamilyStartAlternateEvents"));
    addRow(QStringLiteral("Alternate GEDCOM events (to MARR) to use when determining the date of a marriage:"),
           m_familyStartEvents);
    // Both extents share one text, which explains the pair.
    m_smallExtent = extentBox();
    SetWhatsThis(m_smallExtent, QStringLiteral("ThumbnailResizeExtents"));
    addRow(QStringLiteral("Small thumbnail resize extent:"), m_smallExtent, boxCell(m_smallExtent));
    m_largeExtent = extentBox();
    SetWhatsThis(m_largeExtent, QStringLiteral("ThumbnailResizeExtents"));
    addRow(QStringLiteral("Large thumbnail resize extent:"), m_largeExtent, boxCell(m_largeExtent));

    // A check box carries its own text and needs no label, so it spans both columns.
    const auto addCheckBox = [&](QWidget *box) { m_grid->addWidget(box, row++, 0, 1, 2); };
    m_lds = new CCmnCheckBox(QStringLiteral("Enable LDS specific features"));
    SetWhatsThis(m_lds, QStringLiteral("EnableLdsSpecifics"));
    addCheckBox(m_lds);
    m_hierarchicalPlaces =
        new CCmnCheckBox(QStringLiteral("Include hierarchical placename entries in place name indexes"));
    SetWhatsThis(m_hierarchicalPlaces, QStringLiteral("IncludeHierarchicalPlacenameIndexEntries"));
    addCheckBox(m_hierarchicalPlaces);
    m_fullNames = new CCmnCheckBox(QStringLiteral("Display full personal name structures"));
    SetWhatsThis(m_fullNames, QStringLiteral("DisplayFullPersonalNameStructures"));
    addCheckBox(m_fullNames);

    m_layout->addLayout(m_grid);
    // Spare height goes below the grid instead of between its rows.
    m_layout->addStretch(1);
    FinishLayout();
}

// Fields are handled from left to right until one transfer returns false; the later ones and the
// base class are then skipped, and nothing here undoes the earlier ones. A new control needs a
// line in this chain, or its value never reaches the record through this method.
bool CMiscSettingsTab::Transfer(CCmnTransferContext &context)
{
    const int trim = CCmnTransferContext::Trim;
    return context.TransferComboBox(m_settings->lifeSpanInIndexTargets, m_indexTargetsLifeSpan)
           && context.TransferComboBox(m_settings->lifeSpanInRecordNames, m_recordNamesLifeSpan)
           && context.TransferLineEdit(m_settings->lifeStartAlternateEvents, m_lifeStartEvents, trim)
           && context.TransferLineEdit(m_settings->lifeEndAlternateEvents, m_lifeEndEvents, trim)
           && context.TransferLineEdit(m_settings->familyStartAlternateEvents, m_familyStartEvents, trim)
           && context.TransferSpinBox(m_settings->smallThumbnailPixelExtent, m_smallExtent)
           && context.TransferSpinBox(m_settings->largeThumbnailPixelExtent, m_largeExtent)
           && context.TransferCheckBox(m_settings->enableLdsSpecifics, m_lds)
           && context.TransferCheckBox(m_settings->hierarchicalPlaceIndexEntries, m_hierarchicalPlaces)
           && context.TransferCheckBox(m_settings->displayFullPersonalNameStructures, m_fullNames)
           && CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}
