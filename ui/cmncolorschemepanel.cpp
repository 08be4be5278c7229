/*
 * Lets the user pick a colour scheme from a combo box and shows a sample picture of it. The combo
 * box rows follow m_ids, with the id as item data, so a row number also indexes m_ids. Transfer
 * edits the caller's record directly, and the slot swaps the picture.
 */
#include "ui/cmncolorschemepanel.h"

#include "foundation/cmnappdescriptor.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QPixmap>

namespace {

// The caller owns the result. A file that cannot be loaded gives a null pixmap, not a null
// pointer.
QPixmap *loadSample(const QString &id)
{
    return new QPixmap(CmnGetAppDescriptor().ResourcePath(QStringLiteral("colorscheme/sample-%1.png").arg(id)));
}

} // namespace

CCmnColorSchemePanel::CCmnColorSchemePanel(CCmnColorScheme *record, QBoxLayout *layout, QObject *parent)
    : CCmnPanel(layout, parent), m_record(record)
{
    m_helpPageName = QStringLiteral("CCmnColorSchemePanel.html");

    CmnColorSchemeIds(&m_ids, &m_names);
    m_styleComboBox = new CCmnComboBox;
    for (int i = 0; i < m_ids.size(); ++i)
        m_styleComboBox->addItem(m_names.at(i), m_ids.at(i));
    // Connected only after filling: the first addItem makes row 0 current, and the slot would then
    // run before m_sampleLabel is set.
    connect(m_styleComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnColorSchemePanel::Slot_currentIndexChanged_Style);
    SetWhatsThis(m_styleComboBox, QStringLiteral("Style"));
    layout->addWidget(m_styleComboBox);
    m_focusWidget = m_styleComboBox;

    layout->addWidget(new CCmnLabel(QStringLiteral("Sample:")));

    m_samplePixmap.reset(loadSample(QStringLiteral("GREY")));
    m_sampleLabel = new CCmnLabel;
    m_sampleLabel->setFrameShape(QFrame::Panel);
    m_sampleLabel->SetPixmap(*m_samplePixmap);
    layout->addWidget(m_sampleLabel);
    layout->addStretch(1);
}

// Defined here because the unique_ptr needs the full QPixmap type, which the header only declares.
CCmnColorSchemePanel::~CCmnColorSchemePanel() = default;

bool CCmnColorSchemePanel::Transfer(CCmnTransferContext &context)
{
    if (context.IsLoading()) {
        if (!CmnIsColorScheme(m_record->id))
            m_record->id = CmnDefaultColorScheme();
        // If the stored scheme is row 0, already current after filling, no change signal follows;
        // this call then replaces the constructor's initial sample.
        Slot_currentIndexChanged_Style(m_styleComboBox->currentIndex());
    }
    // Loading sets the combo box, whose change signal shows the sample.
    if (!context.TransferComboBoxText(m_record->id, m_styleComboBox, CCmnTransferContext::ByData))
        return false;
    return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

void CCmnColorSchemePanel::Slot_currentIndexChanged_Style(int)
{
    // The combo box's own index, whatever the caller passes: Transfer calls
    // this directly before the combo box is set.
    const int index = m_styleComboBox->currentIndex();
    if (index < 0 || index >= m_ids.size())
        return;
    std::unique_ptr<QPixmap> sample(loadSample(m_ids.at(index)));
    m_sampleLabel->SetPixmap(*sample);
    m_sampleLabel->update();
    m_samplePixmap = std::move(sample);
}

CCmnPanel *CCmnColorSchemeStackElt::CreatePanel(QBoxLayout *layout, QWidget *parent)
{
    // The panel keeps a pointer to this element's record, so the element must outlive it.
    return new CCmnColorSchemePanel(&record, layout, parent);
}
