#pragma once
// Editing one home-page entry in the Preferences' "Main Menu" list: whether
// and under which titles it shows on the home page and the quick links bar,
// then what its page kind offers: index options for an index, the table's
// columns for the individuals summary, the two nouns for a whole-file list,
// nothing more for the GEDCOM index.
#include "settings/mainmenuitem.h"
#include "ui/cmnpanel.h"

class QGridLayout;

class CMainMenuItemPanel : public CCmnPanel
{
    Q_OBJECT
public:
    // Which widgets exist follows from the item's id, read once here.
    CMainMenuItemPanel(const QString &helpPageName, CMainMenuItem *item, QBoxLayout *layout,
                       QObject *parent = nullptr);

    // Never fails. Widgets that are disabled still give their values back.
    bool Transfer(CCmnTransferContext &context) override;

    enum Kind { IndexKind, SummaryKind, OtherKind };
    Kind PageKind() const { return m_kind; }

    CCmnCheckBox *EnabledCheckBox() const { return m_enabledCheckBox; }
    CCmnLineEdit *TitleLineEdit() const { return m_titleLineEdit; }
    CCmnCheckBox *JumpBarCheckBox() const { return m_jumpBarCheckBox; }
    CCmnLineEdit *JumpBarTitleLineEdit() const { return m_jumpBarTitleLineEdit; }
    // Index group; null for other kinds.
    CCmnComboBox *StyleComboBox() const { return m_styleComboBox; }
    // Target singular, target plural, entry singular, entry plural.
    const QList<CCmnLineEdit *> &IndexNounEdits() const { return m_indexNounEdits; }
    // Counts, missing items in jumps, targets beneath entries.
    const QList<CCmnCheckBox *> &IndexCheckBoxes() const { return m_indexCheckBoxes; }
    CCmnSpinBox *NumColumnsSpinBox() const { return m_numColumnsSpinBox; }
    // Summary group: the ten column boxes, then the three option boxes.
    CCmnGroupBox *ColumnsGroupBox() const { return m_columnsGroupBox; }
    const QList<CCmnCheckBox *> &SummaryCheckBoxes() const { return m_summaryCheckBoxes; }
    // Other-items group: singular, plural.
    const QList<CCmnLineEdit *> &OtherNounEdits() const { return m_otherNounEdits; }
    // Every widget of the kind's group, labels included, in grid order.
    const QList<QWidget *> &GroupWidgets() const { return m_groupWidgets; }
    QGridLayout *Grid() const { return m_grid; }

public slots:
    void Slot_stateChanged_CheckBox_Enabled(int nState);
    void Slot_stateChanged_CheckBox_IncludeInJumpBar(int nState);

private:
    void AddIndexGroup();
    void AddSummaryGroup();
    void AddOtherGroup();
    // A label in the first column and a line edit in the second, on the
    // next row.
    CCmnLineEdit *AddNounRow(const QString &text, const QString &key);
    // Enables or disables everything below the main-menu box.
    void ApplyEnabling(bool enabled);

    CMainMenuItem *m_item;
    Kind m_kind = OtherKind;
    QGridLayout *m_grid;
    int m_row = 0;

    CCmnCheckBox *m_enabledCheckBox;
    CCmnLineEdit *m_titleLineEdit;
    CCmnCheckBox *m_jumpBarCheckBox;
    CCmnLineEdit *m_jumpBarTitleLineEdit;
    CCmnComboBox *m_styleComboBox = nullptr;
    QList<CCmnLineEdit *> m_indexNounEdits;
    QList<CCmnCheckBox *> m_indexCheckBoxes;
    CCmnSpinBox *m_numColumnsSpinBox = nullptr;
    CCmnGroupBox *m_columnsGroupBox = nullptr;
    QList<CCmnCheckBox *> m_summaryCheckBoxes;
    QList<CCmnLineEdit *> m_otherNounEdits;
    QList<QWidget *> m_groupWidgets;
};
