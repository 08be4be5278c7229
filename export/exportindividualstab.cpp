/*
 * Builds the page that chooses which individuals an export leaves out or privatizes, and moves its
 * values to and from a CExportIndividuals. The constructor creates the widgets, nests the two
 * cut-off groups and wires four pairs of opposing check boxes, so that a click on one box clears
 * its partner. Transfer then walks settings and widgets in step, in a direction set by the
 * context, and stops early when a date is refused. The choices take effect later, when
 * ApplyIndividualsFilter reads the same settings.
 */
#include "export/exportindividualstab.h"

#include "model/geddocument.h"
#include "settings/exportsettings.h"
#include "ui/cmndatewidgets.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// "Date:" and a date line edit in the user's input format, side by side.
CCmnLineEdit *addDateRow(QVBoxLayout *box, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    // A free function has no tr() of its own; borrowing the tab's keeps this string in that
    // class's translation context.
    auto *label = new CCmnLabel(CExportIndividualsTab::tr("Date:"));
    CCmnLineEdit *edit = CmnCreateDateLineEdit(QString(), parent);
    label->setBuddy(edit);
    row->addWidget(label);
    row->addWidget(edit);
    box->addLayout(row);
    return edit;
}

// A date is needed only while its group box is ticked; otherwise an empty or
// unreadable entry leaves the stored date as it was.
int dateFlags(bool groupTicked)
{
    return groupTicked ? CCmnTransferContext::Required : CCmnTransferContext::Optional;
}

} // namespace

// The tab stores both pointers without taking ownership. The settings are dereferenced in each
// Transfer and must not be null; the document may be null, which merely leaves the tagged-only box
// disabled.
CExportIndividualsTab::CExportIndividualsTab(bool taggedOnlyAllowed, CExportIndividuals *settings,
                                             CGedDocument *document, QWidget *parent)
    : CExportTab(QStringLiteral("CExportIndividualsTab.html"), parent), m_taggedOnlyAllowed(taggedOnlyAllowed),
      m_settings(settings), m_document(document)
{

    m_taggedOnly = new CCmnCheckBox(tr("Include tagged individuals only"));
    SetWhatsThis(m_taggedOnly, QStringLiteral("TaggedOnly"));

    m_exclude = new CCmnGroupBox(tr("Exclude all individuals born on or after"));
    m_exclude->setCheckable(true);
    SetWhatsThis(m_exclude, QStringLiteral("ExcludeBornOnOrAfter"));
    // Giving the layout the group box as parent installs it there, so the widgets added below
    // become children of the group. They are then greyed out with it when its title box is
    // unticked.
    auto *excludeBox = new QVBoxLayout(m_exclude);
    m_excludeDate = addDateRow(excludeBox, m_exclude);
    SetWhatsThis(m_excludeDate, QStringLiteral("ExcludeBornOnOrAfter"));
    // Both this option and smart detection matter just for people without a comparable birth date,
    // and bornOnOrAfter tests smart first. With smart on, a person counts as born on or after the
    // cut-off unless an estimate falls before it; with smart off, this tick alone decides.
    m_excludeWhenUnknown = new CCmnCheckBox(tr("Exclude if birth date unknown"));
    SetWhatsThis(m_excludeWhenUnknown, QStringLiteral("ExcludeWhenBirthDateUnknown"));
    m_excludeSmart = new CCmnCheckBox(tr("Use smart birth date detection"));
    SetWhatsThis(m_excludeSmart, QStringLiteral("UseSmartBirthDateDetectionWhenExcluding"));
    // This one has no partner: bornOnOrAfter checks it before looking at the birth date, so a
    // comparable death date exempts a person whatever the other two boxes say.
    m_excludeKeepDead = new CCmnCheckBox(tr("Do not exclude if date of death is known"));
    SetWhatsThis(m_excludeKeepDead, QStringLiteral("DoNotExcludeIfDeathKnown"));
    excludeBox->addWidget(m_excludeWhenUnknown);
    excludeBox->addWidget(m_excludeSmart);
    excludeBox->addWidget(m_excludeKeepDead);
    excludeBox->addStretch(1);

    m_privatize = new CCmnGroupBox(tr("Privatize all individuals born on or after"));
    m_privatize->setCheckable(true);
    SetWhatsThis(m_privatize, QStringLiteral("PrivatizeBornOnOrAfter"));
    auto *privatizeBox = new QVBoxLayout(m_privatize);
    m_privatizeDate = addDateRow(privatizeBox, m_privatize);
    SetWhatsThis(m_privatizeDate, QStringLiteral("PrivatizeBornOnOrAfter"));
    m_privatizeWhenUnknown = new CCmnCheckBox(tr("Privatize if birth date unknown"));
    SetWhatsThis(m_privatizeWhenUnknown, QStringLiteral("PrivatizeWhenBirthDateUnknown"));
    m_privatizeSmart = new CCmnCheckBox(tr("Use smart birth date detection"));
    SetWhatsThis(m_privatizeSmart, QStringLiteral("UseSmartBirthDateDetectionWhenPrivatizing"));
    m_privatizeKeepDead = new CCmnCheckBox(tr("Do not privatize if date of death is known"));
    SetWhatsThis(m_privatizeKeepDead, QStringLiteral("DoNotPrivatizeIfDeathKnown"));
    privatizeBox->addWidget(m_privatizeWhenUnknown);
    privatizeBox->addWidget(m_privatizeSmart);
    privatizeBox->addWidget(m_privatizeKeepDead);

    // Each row holds one opposing pair, privatize on the left and exclude on the right. The filter
    // reads them for each individual who meets the privatizing cut-off, even one already excluded.
    auto *relatives = new QGridLayout;
    m_privatizeDescendants = new CCmnCheckBox(tr("When privatizing, privatize descendants too"));
    SetWhatsThis(m_privatizeDescendants, QStringLiteral("WhenPrivatizingAlsoPrivatizeDescendants"));
    m_excludeDescendants = new CCmnCheckBox(tr("When privatizing, exclude descendants"));
    SetWhatsThis(m_excludeDescendants, QStringLiteral("WhenPrivatizingAlsoExcludeDescendants"));
    m_privatizeSpouses = new CCmnCheckBox(tr("When privatizing, privatize spouses too"));
    SetWhatsThis(m_privatizeSpouses, QStringLiteral("WhenPrivatizingAlsoPrivatizeSpouses"));
    m_excludeSpouses = new CCmnCheckBox(tr("When privatizing, exclude spouses"));
    SetWhatsThis(m_excludeSpouses, QStringLiteral("WhenPrivatizingAlsoExcludeSpouses"));
    relatives->addWidget(m_privatizeDescendants, 0, 0);
    relatives->addWidget(m_excludeDescendants, 0, 1);
    relatives->addWidget(m_privatizeSpouses, 1, 0);
    relatives->addWidget(m_excludeSpouses, 1, 1);
    privatizeBox->addLayout(relatives);

    auto *methodRow = new QHBoxLayout;
    auto *methodLabel = new CCmnLabel(tr("Show privatized names as:"));
    m_method = new CCmnComboBox;
    // Each row carries an untranslated keyword as item data beside its translated caption, so the
    // keyword stays the same in every interface language.
    m_method->addItem(tr("Surname only"), QStringLiteral("SURNAME"));
    m_method->addItem(tr("Surname + first initial"), QStringLiteral("SURNAMEFIRSTINITIAL"));
    m_method->addItem(tr("Surname + all initials"), QStringLiteral("SURNAMEALLINITIALS"));
    m_method->addItem(tr("Surname + first forename"), QStringLiteral("SURNAMEFIRSTFORENAME"));
    m_method->addItem(tr("Surname + first forename + initials"), QStringLiteral("SURNAMEFIRSTFORENAMEANDINITIALS"));
    m_method->addItem(tr("Surname + all forenames"), QStringLiteral("SURNAMEALLFORENAMES"));
    SetWhatsThis(m_method, QStringLiteral("PrivatizeMethod"));
    methodLabel->setBuddy(m_method);
    methodRow->addWidget(methodLabel);
    methodRow->addWidget(m_method);
    privatizeBox->addLayout(methodRow);
    privatizeBox->addStretch(1);

    m_layout->addWidget(m_taggedOnly);
    m_layout->addWidget(m_exclude);
    m_layout->addWidget(m_privatize);
    m_layout->addStretch(1);

    // Clicks only: loading sets the boxes without a click, so a stored pair
    // of ticks shows as stored until the user clicks one of them.
    const auto pair = [this](CCmnCheckBox *box, void (CExportIndividualsTab::*slot)(bool)) {
        // A slot's setChecked() on the partner emits no clicked signal, so clearing one box cannot
        // bounce back and clear the box just clicked.
        connect(box, &QAbstractButton::clicked, this, slot);
    };
    pair(m_privatizeDescendants, &CExportIndividualsTab::Slot_clicked_WhenPrivatizingPrivatizeDescendants);
    pair(m_excludeDescendants, &CExportIndividualsTab::Slot_clicked_WhenPrivatizingAlsoExcludeDescendants);
    pair(m_privatizeSpouses, &CExportIndividualsTab::Slot_clicked_WhenPrivatizingAlsoPrivatizeSpouses);
    pair(m_excludeSpouses, &CExportIndividualsTab::Slot_clicked_WhenPrivatizingAlsoExcludeSpouses);
    pair(m_excludeWhenUnknown, &CExportIndividualsTab::Slot_clicked_ExcludeWhenBirthDateUnknown);
    pair(m_excludeSmart, &CExportIndividualsTab::Slot_clicked_UseSmartBirthDateDetectionWhenExcluding);
    pair(m_privatizeWhenUnknown, &CExportIndividualsTab::Slot_clicked_PrivatizeWhenBirthDateUnknown);
    pair(m_privatizeSmart, &CExportIndividualsTab::Slot_clicked_UseSmartBirthDateDetectionWhenPrivatizing);

    FinishLayout();
}

void CExportIndividualsTab::CreateControls() {}

bool CExportIndividualsTab::Transfer(CCmnTransferContext &context)
{
    CExportIndividuals &s = *m_settings;
    context.TransferCheckBox(s.includetaggedonly, m_taggedOnly);
    context.TransferGroupBox(s.excludebornonorafter, m_exclude);
    // The group box has to be transferred before its date, because dateFlags reads the setting
    // just updated. Say the stored option is off and the user ticks it but leaves the date empty:
    // the flag is now true, so the date is Required. With the two calls swapped, the old false
    // would make it Optional. A refusal skips all transfers below, including the base class's.
    if (!context.TransferDate(s.excludebornonorafterdate, m_excludeDate, dateFlags(s.excludebornonorafter)))
        return false;
    context.TransferCheckBox(s.excludewhenbirthdateunknown, m_excludeWhenUnknown);
    context.TransferCheckBox(s.usesmartbirthdatedetectionwhenexcluding, m_excludeSmart);
    context.TransferCheckBox(s.donotexcludeifdeathknown, m_excludeKeepDead);
    context.TransferGroupBox(s.privatizebornonorafter, m_privatize);
    // Same order as above: the privatizing flag first, then the date whose need depends on it.
    if (!context.TransferDate(s.privatizebornonorafterdate, m_privatizeDate, dateFlags(s.privatizebornonorafter)))
        return false;
    context.TransferCheckBox(s.privatizewhenbirthdateunknown, m_privatizeWhenUnknown);
    context.TransferCheckBox(s.usesmartbirthdatedetectionwhenprivatizing, m_privatizeSmart);
    context.TransferCheckBox(s.donotprivatizeifdeathknown, m_privatizeKeepDead);
    context.TransferComboBox(s.privatizemethod, m_method);
    context.TransferCheckBox(s.privatizedescendants, m_privatizeDescendants);
    context.TransferCheckBox(s.excludedescendants, m_excludeDescendants);
    context.TransferCheckBox(s.privatizespouses, m_privatizeSpouses);
    context.TransferCheckBox(s.excludespouses, m_excludeSpouses);
    // Disabling the box does not change its tick, so a stored choice survives a document with
    // nothing tagged. ApplyIndividualsFilter repeats the HasTaggedRecords test, so such a tick
    // excludes nobody there. The null test must stay ahead of the call on m_document.
    if (context.IsLoading())
        m_taggedOnly->setEnabled(m_taggedOnlyAllowed && m_document && m_document->HasTaggedRecords());
    return CExportTab::Transfer(context);
}

// The partner is cleared even when the click unticked this box. If both were stored as ticked, one
// click here turns this box off and the other off as well, leaving neither.
void CExportIndividualsTab::Slot_clicked_WhenPrivatizingPrivatizeDescendants(bool)
{
    m_excludeDescendants->setChecked(false);
}

void CExportIndividualsTab::Slot_clicked_WhenPrivatizingAlsoExcludeDescendants(bool)
{
    m_privatizeDescendants->setChecked(false);
}

void CExportIndividualsTab::Slot_clicked_WhenPrivatizingAlsoPrivatizeSpouses(bool)
{
    m_excludeSpouses->setChecked(false);
}

// Should both spouse options still be stored as on, the filter tests excludespouses first and
// exclusion wins; the descendants pair is resolved the same way.
void CExportIndividualsTab::Slot_clicked_WhenPrivatizingAlsoExcludeSpouses(bool)
{
    m_privatizeSpouses->setChecked(false);
}

void CExportIndividualsTab::Slot_clicked_ExcludeWhenBirthDateUnknown(bool)
{
    m_excludeSmart->setChecked(false);
}

void CExportIndividualsTab::Slot_clicked_UseSmartBirthDateDetectionWhenExcluding(bool)
{
    m_excludeWhenUnknown->setChecked(false);
}

void CExportIndividualsTab::Slot_clicked_PrivatizeWhenBirthDateUnknown(bool)
{
    m_privatizeSmart->setChecked(false);
}

// Leaves at most smart detection ticked. If a stored pair is never clicked, both settings stay on
// and the estimate takes precedence over the unknown-date rule.
void CExportIndividualsTab::Slot_clicked_UseSmartBirthDateDetectionWhenPrivatizing(bool)
{
    m_privatizeWhenUnknown->setChecked(false);
}
