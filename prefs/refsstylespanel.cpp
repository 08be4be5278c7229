/*
 * Builds the panel that edits one CRefsStyles record. The constructor makes the controls and lays
 * them out as label and control pairs with two check boxes below; the kind changes only the label
 * words, not the fields. Transfer pairs each control with its record field and leaves the work to
 * the context, so a new setting needs both a control in the constructor and a line in Transfer.
 */
#include "prefs/refsstylespanel.h"

#include "prefs/prefspanelsupport.h"
#include "ui/cmncolorpopup.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// The row is the display kind; the items carry no data.
CCmnComboBox *displayKindComboBox()
{
    auto *box = new CCmnComboBox;
    box->addItems({QStringLiteral("Not Shown"), QStringLiteral("Show Embedded"), QStringLiteral("Show As Footnotes")});
    return box;
}

} // namespace

CCmnComboBox *CreateNumberingStyleComboBox(QWidget *parent)
{
    // Row order is the style order, so a row put in the middle would give every later style a new
    // number. Row 1 shows "i, ii, iii, ..." and carries "ROMANLOWER".
    static const char *const styles[][2] = {{"1, 2, 3, ...", "ARABIC"},
                                            {"i, ii, iii, ...", "ROMANLOWER"},
                                            {"I, II, III, ...", "ROMANUPPER"},
                                            {"a, b, c, ...", "ALPHABETICLOWER"},
                                            {"A, B, C, ...", "ALPHABETICUPPER"}};
    auto *box = new CCmnComboBox(parent);
    for (const auto &style : styles)
        box->addItem(QLatin1String(style[0]), QLatin1String(style[1]));
    return box;
}

CRefsStylesPanel::CRefsStylesPanel(const QString &helpPageName, CRefsStyles *styles, int kind, QBoxLayout *layout,
                                   QObject *parent)
    : CCmnPanel(layout, parent), m_styles(styles), m_grid(new QGridLayout)
{
    m_helpPageName = helpPageName;
    // The capitalised word starts a label and the lower-case one stands inside it: for Citations,
    // "Citations nested within footnotes:" and "Record level citations:".
    const QString word = kind == CRefsStyles::Multimedia ? QStringLiteral("Multimedia")
                         : kind == CRefsStyles::Citations ? QStringLiteral("Citations")
                                                          : QStringLiteral("Notes");
    const QString lowerWord = word.toLower();

    m_recordLevel = displayKindComboBox();
    SetWhatsThis(m_recordLevel, QStringLiteral("KindRecordLevel"));
    m_fieldLevel = displayKindComboBox();
    SetWhatsThis(m_fieldLevel, QStringLiteral("KindFieldLevel"));
    m_footnoteLevel = displayKindComboBox();
    SetWhatsThis(m_footnoteLevel, QStringLiteral("KindFootnoteLevel"));
    m_markColor = PrefsNamedColorButton();
    SetWhatsThis(m_markColor, QStringLiteral("FootnoteRefTextColor"));
    // Made without a parent, like the other controls here; Qt gives them one when the grid joins a
    // layout that belongs to a widget.
    m_numbering = CreateNumberingStyleComboBox(nullptr);
    SetWhatsThis(m_numbering, QStringLiteral("FootnoteNumbering"));
    m_embedRecords = new CCmnCheckBox(QStringLiteral("Embed indirect records"));
    SetWhatsThis(m_embedRecords, QStringLiteral("EmbedIndirectRecords"));
    m_embedRecordLinks = new CCmnCheckBox(QStringLiteral("Embed indirect record links"));
    SetWhatsThis(m_embedRecordLinks, QStringLiteral("EmbedIndirectRecordLinks"));

    const QList<QPair<QString, QWidget *>> rows{
        {QStringLiteral("Record level %1:").arg(lowerWord), m_recordLevel},
        {QStringLiteral("Field level %1:").arg(lowerWord), m_fieldLevel},
        {QStringLiteral("%1 nested within footnotes:").arg(word), m_footnoteLevel},
        {PrefsColorText(QStringLiteral("Footnote reference color:")), m_markColor},
        {QStringLiteral("Footnote numbering:"), m_numbering}};
    int row = 0;
    for (const auto &entry : rows) {
        auto *label = new CCmnLabel(entry.first);
        label->setBuddy(entry.second);
        m_grid->addWidget(label, row, 0);
        // The row number goes up only after the control is placed, so a label and its control
        // share a row. After the five pairs it is 5, and the check boxes take rows 5 and 6.
        m_grid->addWidget(entry.second, row++, 1);
    }
    m_grid->addWidget(m_embedRecords, row++, 0, 1, 2);
    m_grid->addWidget(m_embedRecordLinks, row++, 0, 1, 2);
    // Column 2 holds nothing and takes the spare width, so labels and controls stay together at
    // the left.
    m_grid->setColumnStretch(2, 1);
    m_layout->addLayout(m_grid);
    m_layout->addStretch(1);
}

bool CRefsStylesPanel::Transfer(CCmnTransferContext &context)
{
    // The chain stops at the first transfer that returns false; the later fields and the base
    // class's Transfer are then skipped.
    return context.TransferComboBox(m_styles->kindRecordLevel, m_recordLevel)
           && context.TransferComboBox(m_styles->kindFieldLevel, m_fieldLevel)
           && context.TransferComboBox(m_styles->kindFootnoteLevel, m_footnoteLevel)
           && context.TransferCheckBox(m_styles->embedIndirectRecords, m_embedRecords)
           && context.TransferCheckBox(m_styles->embedIndirectRecordLinks, m_embedRecordLinks)
           && context.TransferColorButton(m_styles->footnoteRefTextColor, m_markColor)
           && context.TransferComboBox(m_styles->footnoteNumbering, m_numbering)
           && CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}
