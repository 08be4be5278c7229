#pragma once
// The "Miscellaneous" page of the preferences: what the document derives
// from the file (life spans after names, the events that stand in for a
// missing birth, death or marriage date, LDS features, place index entries,
// full name structures, thumbnail sizes). It edits the record it is given,
// which the preferences dialog copies back on OK.
#include "settings/prefsettings.h"
#include "ui/cmntabdialog.h"

class CCmnComboBox;
class CCmnLineEdit;
class CCmnSpinBox;
class CCmnCheckBox;
class QGridLayout;
class QWidget;

// A new list of the five life-span styles in style order (the row is the
// style), each carrying the style's name as data. With the name, the texts
// say what follows it ("Name + Concise Life Span (YYYY-YYYY)").
CCmnComboBox *CreateLifeSpanComboBox(bool withName, QWidget *parent);

class CMiscSettingsTab : public CCmnTab
{
    Q_OBJECT
public:
    explicit CMiscSettingsTab(CMiscSettings *settings, QWidget *parent = nullptr);

    void CreateControls() override;
    bool Transfer(CCmnTransferContext &context) override;

    CCmnComboBox *IndexTargetsLifeSpanComboBox() const { return m_indexTargetsLifeSpan; }
    CCmnComboBox *RecordNamesLifeSpanComboBox() const { return m_recordNamesLifeSpan; }
    CCmnLineEdit *LifeStartEventsLineEdit() const { return m_lifeStartEvents; }
    CCmnLineEdit *LifeEndEventsLineEdit() const { return m_lifeEndEvents; }
    CCmnLineEdit *FamilyStartEventsLineEdit() const { return m_familyStartEvents; }
    CCmnSpinBox *SmallExtentSpinBox() const { return m_smallExtent; }
    CCmnSpinBox *LargeExtentSpinBox() const { return m_largeExtent; }
    CCmnCheckBox *LdsCheckBox() const { return m_lds; }
    CCmnCheckBox *HierarchicalPlacesCheckBox() const { return m_hierarchicalPlaces; }
    CCmnCheckBox *FullNameStructuresCheckBox() const { return m_fullNames; }
    QGridLayout *Grid() const { return m_grid; }

private:
    CMiscSettings *m_settings;
    QGridLayout *m_grid = nullptr;
    CCmnComboBox *m_indexTargetsLifeSpan = nullptr;
    CCmnComboBox *m_recordNamesLifeSpan = nullptr;
    CCmnLineEdit *m_lifeStartEvents = nullptr;
    CCmnLineEdit *m_lifeEndEvents = nullptr;
    CCmnLineEdit *m_familyStartEvents = nullptr;
    CCmnSpinBox *m_smallExtent = nullptr;
    CCmnSpinBox *m_largeExtent = nullptr;
    CCmnCheckBox *m_lds = nullptr;
    CCmnCheckBox *m_hierarchicalPlaces = nullptr;
    CCmnCheckBox *m_fullNames = nullptr;
};
