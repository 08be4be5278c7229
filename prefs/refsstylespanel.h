#pragma once
// The panel of one kind of reference (notes, multimedia links or source
// citations): how they are shown at record level, at field level and inside
// footnotes, the colour and numbering of their footnote marks, and whether
// references to separate records are expanded in place.
#include "settings/prefsettings.h"
#include "ui/cmnpanel.h"

class CCmnColorButton;
class QGridLayout;

// A new list of the five footnote numbering styles in style order (the row
// is the style): each shows its sequence ("i, ii, iii, ...") and carries the
// style's name ("ROMANLOWER") as data.
CCmnComboBox *CreateNumberingStyleComboBox(QWidget *parent);

class CRefsStylesPanel : public CCmnPanel
{
    Q_OBJECT
public:
    // The kind (CRefsStyles::Kind) chooses the words of the labels; any
    // kind other than multimedia or citations reads as notes.
    CRefsStylesPanel(const QString &helpPageName, CRefsStyles *styles, int kind, QBoxLayout *layout,
                     QObject *parent = nullptr);

    bool Transfer(CCmnTransferContext &context) override;

    QGridLayout *Grid() const { return m_grid; }
    CCmnComboBox *RecordLevelComboBox() const { return m_recordLevel; }
    CCmnComboBox *FieldLevelComboBox() const { return m_fieldLevel; }
    CCmnComboBox *FootnoteLevelComboBox() const { return m_footnoteLevel; }
    CCmnColorButton *MarkColorButton() const { return m_markColor; }
    CCmnComboBox *NumberingComboBox() const { return m_numbering; }
    CCmnCheckBox *EmbedRecordsCheckBox() const { return m_embedRecords; }
    CCmnCheckBox *EmbedRecordLinksCheckBox() const { return m_embedRecordLinks; }

private:
    CRefsStyles *m_styles;
    QGridLayout *m_grid;
    CCmnComboBox *m_recordLevel;
    CCmnComboBox *m_fieldLevel;
    CCmnComboBox *m_footnoteLevel;
    CCmnColorButton *m_markColor;
    CCmnComboBox *m_numbering;
    CCmnCheckBox *m_embedRecords;
    CCmnCheckBox *m_embedRecordLinks;
};
