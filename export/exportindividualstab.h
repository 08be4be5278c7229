#pragma once
// The "Individuals" page of every export dialog: whether only tagged
// individuals leave the file, who is excluded or privatized by a birth-date
// cut-off, and how privatized names are shown.
#include "export/exporttab.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnGroupBox;
class CCmnLineEdit;
class CExportIndividuals;
class CGedDocument;

class CExportIndividualsTab : public CExportTab
{
    Q_OBJECT
public:
    // taggedOnlyAllowed: the dialog lets the user limit the export to tagged
    // individuals (the single-page web export does not). The document is
    // asked only whether anything is tagged.
    CExportIndividualsTab(bool taggedOnlyAllowed, CExportIndividuals *settings, CGedDocument *document,
                          QWidget *parent = nullptr);

    void CreateControls() override;
    bool Transfer(CCmnTransferContext &context) override;

public slots:
    // Each clears the box that pairs with its own, whatever its own new state.
    void Slot_clicked_WhenPrivatizingPrivatizeDescendants(bool checked);
    void Slot_clicked_WhenPrivatizingAlsoExcludeDescendants(bool checked);
    void Slot_clicked_WhenPrivatizingAlsoPrivatizeSpouses(bool checked);
    void Slot_clicked_WhenPrivatizingAlsoExcludeSpouses(bool checked);
    void Slot_clicked_ExcludeWhenBirthDateUnknown(bool checked);
    void Slot_clicked_UseSmartBirthDateDetectionWhenExcluding(bool checked);
    void Slot_clicked_PrivatizeWhenBirthDateUnknown(bool checked);
    void Slot_clicked_UseSmartBirthDateDetectionWhenPrivatizing(bool checked);

private:
    bool m_taggedOnlyAllowed;
    CExportIndividuals *m_settings;
    CGedDocument *m_document;

    CCmnCheckBox *m_taggedOnly;
    CCmnGroupBox *m_exclude;
    CCmnLineEdit *m_excludeDate;
    CCmnCheckBox *m_excludeWhenUnknown;
    CCmnCheckBox *m_excludeSmart;
    CCmnCheckBox *m_excludeKeepDead;
    CCmnGroupBox *m_privatize;
    CCmnLineEdit *m_privatizeDate;
    CCmnCheckBox *m_privatizeWhenUnknown;
    CCmnCheckBox *m_privatizeSmart;
    CCmnCheckBox *m_privatizeKeepDead;
    CCmnCheckBox *m_privatizeDescendants;
    CCmnCheckBox *m_excludeDescendants;
    CCmnCheckBox *m_privatizeSpouses;
    CCmnCheckBox *m_excludeSpouses;
    CCmnComboBox *m_method;
};
