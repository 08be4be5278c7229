#pragma once
// What the pages of the export dialogs share: the tab base with its help page
// and What's This keys, and the combo boxes several pages use to choose a
// character set, a line ending and the events to keep.
#include "ui/cmntabdialog.h"

#include <QList>
#include <QPair>
#include <QStringList>

class CCmnCheckBox;
class CCmnComboBox;
class CCmnLabel;
class QGridLayout;

class CExportTab : public CCmnTab
{
    Q_OBJECT
public:
    // The help page is the page class's name followed by ".html"; given
    // here, it is set before the page's widgets ask for their texts.
    CExportTab(const QString &helpPageName, QWidget *parent);

    // Every control exists once a page's constructor has returned.
    void CreateControls() override = 0;

    // The page's What's This text for the key, when there is one; the key
    // also names the widget, so a test or a style finds it.
    void SetWhatsThis(QWidget *widget, const QString &key);

    // "Automatic" ("LOCALE"); with the GEDCOM flag "Preserve Input GEDCOM
    // Character Set" ("PRESERVE") and "ANSEL"; then the codec names of
    // CharacterSetNames. Each row carries the stored text as its data.
    static CCmnComboBox *CreateCharacterSetComboBox(bool gedcom, QWidget *parent);
    // The platform's codecs in three groups, each sorted: the UTF-8 and
    // UTF-16 forms, the ISO- sets, then the rest. The GEDCOM form keeps of
    // the rest only the Windows code pages and the Apple Roman set (MIB
    // 2027). Every name appears once, spelled as its codec spells it.
    static QStringList CharacterSetNames(bool gedcom);
    // The grouping itself, over (MIB, codec name) pairs in the registry's
    // order; the tests by name run on the upper-case form.
    static QStringList GroupCharacterSets(bool gedcom, const QList<QPair<int, QString>> &codecs);
    // LF, CR, CRLF, "Automatic"; with the GEDCOM flag "Preserve Input GEDCOM
    // Format" last.
    static CCmnComboBox *CreateLineEndingComboBox(bool gedcom, QWidget *parent);

    // A label and its control in one row of a two-column grid; the label is
    // the control's buddy.
    static CCmnLabel *AddLabelledRow(QGridLayout *grid, int row, const QString &text, QWidget *control);
    // A letter-case style row: the label, then a case-style combo box.
    CCmnComboBox *AddCaseStyleRow(QGridLayout *grid, int row, const QString &text, const QString &key);
};

// None, births, deaths and marriages, or all events: the row is the choice.
CCmnComboBox *CreateEventsComboBox(QWidget *parent);

// The data choice the GEDCOM "Fields" page and the web "Data" page share:
// all data, or notes, citations, multimedia and an events choice, in rows
// 0 to 4 of the page's grid. While all data is ticked the other four cannot
// be changed, but they keep and exchange their values.
class CExportDataChoice
{
public:
    CExportDataChoice(CExportTab *tab, QGridLayout *grid);

    // The slot both pages connect to the all-data box's stateChanged.
    void EnableByAllData(int state);
    bool Transfer(CCmnTransferContext &context, bool &all, bool &noteStructures, bool &sourceCitations,
                  bool &multimediaLinks, int &eventsChoice);

    CCmnCheckBox *allData;
    CCmnCheckBox *notes;
    CCmnCheckBox *citations;
    CCmnCheckBox *multimedia;
    CCmnComboBox *events;
    CCmnLabel *eventsLabel;
};
