#pragma once
// Editing one report definition: the panel that the report dialog shows on
// its own and that every report of "Organize Reports..." gets beside the
// list, and the dialog of "Create Report..." and "Report Properties...".
//
// A report keeps a numbering for each group of types (the other types, the
// ancestors types, the descendants type); the panel works on copies of all
// three, so switching the type away and back brings the earlier choice back.
#include "settings/report.h"
#include "ui/cmnpanel.h"

class CCmnDoubleSpinBox;

class CReportPanel : public CCmnPanel
{
    Q_OBJECT
public:
    // The report is edited in place and belongs to the panel's host. The LDS
    // ordinances box is offered only with ldsSpecifics (the
    // "enableldsspecifics" of the settings in force where the panel is shown).
    CReportPanel(const QString &helpPageName, CReport *report, bool ldsSpecifics, QBoxLayout *layout,
                 QObject *parent = nullptr);

    // Refuses an empty title (a title of blanks is empty) while "Auto title"
    // is off: loading would take such a report for an unused slot.
    bool Transfer(CCmnTransferContext &context) override;

    CCmnComboBox *TypeComboBox() const { return m_typeComboBox; }
    CCmnComboBox *NumberingComboBox() const { return m_numberingComboBox; }
    CCmnComboBox *OrderingComboBox() const { return m_orderingComboBox; }
    CCmnLabel *GenerationsLabel() const { return m_generationsLabel; }
    CCmnSpinBox *GenerationsSpinBox() const { return m_generationsSpinBox; }
    CCmnCheckBox *IncludeOnMenuCheckBox() const { return m_includeOnMenuCheckBox; }
    CCmnLineEdit *TitleLineEdit() const { return m_titleLineEdit; }
    CCmnCheckBox *AutoTitleCheckBox() const { return m_autoTitleCheckBox; }
    CCmnComboBox *NarrativeKindComboBox() const { return m_narrativeKindComboBox; }
    // Spouses, parents, single paragraph, events, child summary, family
    // record links, individual record links: the grid's reading order.
    CCmnCheckBox *IncludeSpousesCheckBox() const { return m_spousesCheckBox; }
    CCmnCheckBox *IncludeParentsCheckBox() const { return m_parentsCheckBox; }
    CCmnCheckBox *SingleParagraphCheckBox() const { return m_singleParagraphCheckBox; }
    CCmnCheckBox *IncludeEventsCheckBox() const { return m_eventsCheckBox; }
    CCmnCheckBox *IncludeChildSummaryCheckBox() const { return m_childSummaryCheckBox; }
    CCmnCheckBox *FamilyRecordLinksCheckBox() const { return m_familyLinksCheckBox; }
    CCmnCheckBox *IndividualRecordLinksCheckBox() const { return m_individualLinksCheckBox; }
    CCmnCheckBox *IncludeThumbnailCheckBox() const { return m_thumbnailCheckBox; }
    CCmnDoubleSpinBox *ThumbnailWidthSpinBox() const { return m_thumbnailWidthSpinBox; }
    // Chronology, events, attributes, LDS ordinances, family as a child,
    // families as a spouse, pedigree, descendants, details.
    const QList<CCmnCheckBox *> &ElementCheckBoxes() const { return m_elementCheckBoxes; }
    CCmnCheckBox *LdsOrdinancesCheckBox() const { return m_elementCheckBoxes.at(3); }
    CCmnComboBox *FootnotesComboBox() const { return m_footnotesComboBox; }

public slots:
    void Slot_currentIndexChanged_Type(int nIndex);
    void Slot_currentIndexChanged_Numbering(int nIndex);
    void Slot_currentIndexChanged_NarrativeKind(int nIndex);
    void Slot_stateChanged_AutoTitle(int nState);
    void Slot_stateChanged_IncludeThumbnail(int nState);

private:
    // The numbering list for the type list's current index, the choice of
    // the group it showed before saved first.
    void RefillNumbering();
    // The working numbering of a group of types, by a type index; null for
    // an index of no group.
    int *NumberingOfType(int typeIndex);
    void ApplyAutoTitle();
    void ApplyTitleRule();
    void ApplyNarrativeRule();
    void ApplyWidthRule();

    CReport *m_report;
    bool m_ldsSpecifics;

    int m_ancestorNumbering = 0;
    int m_descendantNumbering = 0;
    int m_otherNumbering = 0;
    // The type index the numbering list was last filled for.
    int m_numberingTypeIndex = -1;
    // Until the first load fills them, the lists are placeholders whose
    // changes mean nothing.
    bool m_refillingTypes = true;
    bool m_refillingNumbering = true;

    CCmnComboBox *m_typeComboBox;
    CCmnComboBox *m_numberingComboBox;
    CCmnComboBox *m_orderingComboBox;
    CCmnLabel *m_generationsLabel;
    CCmnSpinBox *m_generationsSpinBox;
    CCmnCheckBox *m_includeOnMenuCheckBox;
    CCmnLineEdit *m_titleLineEdit;
    CCmnCheckBox *m_autoTitleCheckBox;
    CCmnComboBox *m_narrativeKindComboBox;
    CCmnCheckBox *m_spousesCheckBox;
    CCmnCheckBox *m_parentsCheckBox;
    CCmnCheckBox *m_singleParagraphCheckBox;
    CCmnCheckBox *m_eventsCheckBox;
    CCmnCheckBox *m_childSummaryCheckBox;
    CCmnCheckBox *m_familyLinksCheckBox;
    CCmnCheckBox *m_individualLinksCheckBox;
    CCmnCheckBox *m_thumbnailCheckBox;
    CCmnDoubleSpinBox *m_thumbnailWidthSpinBox;
    QList<CCmnCheckBox *> m_elementCheckBoxes;
    CCmnComboBox *m_footnotesComboBox;
};

// The dialog of one report. The caller fills m_report (the subject's id and
// display name included), runs the dialog and, after OK, reads it back.
class CReportDialog : public CCmnPanelDialog
{
    Q_OBJECT
public:
    explicit CReportDialog(bool ldsSpecifics, QWidget *parent = nullptr);

    CReportPanel *ReportPanel() const;

    CReport m_report;
};
