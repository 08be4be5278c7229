#pragma once
// The "Fields" and "Format" pages of the CSV export dialog: which columns the
// file has and how their texts are cased, and how the file is written.
#include "export/exporttab.h"

#include <QList>

class CCmnCheckBox;
class CCmnComboBox;
class CCmnLineEdit;
class CCmnRadioButton;
class CExportCSVFields;
class CExportCSVFormat;

class CExportCSVFieldsTab : public CExportTab
{
    Q_OBJECT
public:
    explicit CExportCSVFieldsTab(CExportCSVFields *settings, QWidget *parent = nullptr);

    void CreateControls() override;
    bool Transfer(CCmnTransferContext &context) override;

private:
    CExportCSVFields *m_settings;
    // The thirteen boxes in the record's field order, col_id to splitnames.
    QList<CCmnCheckBox *> m_boxes;
    CCmnComboBox *m_forenames;
    CCmnComboBox *m_surnames;
    CCmnComboBox *m_placenames;
};

class CExportCSVFormatTab : public CExportTab
{
    Q_OBJECT
public:
    // csvFile: the chosen file name ends in ".csv"; the page then offers a
    // comma and '"' in place of the tab and no quoting of other files.
    CExportCSVFormatTab(CExportCSVFormat *settings, bool csvFile, QWidget *parent = nullptr);

    void CreateControls() override;
    bool Transfer(CCmnTransferContext &context) override;

private:
    // A separator and quote pair still at the other file type's preset
    // gives way to this file type's; a pair of the user's own stays.
    void ApplyFileTypePreset();

    CExportCSVFormat *m_settings;
    bool m_csvFile;
    CCmnComboBox *m_codec;
    CCmnComboBox *m_lineEnding;
    CCmnComboBox *m_dateFormat;
    CCmnLineEdit *m_separator;
    CCmnLineEdit *m_quote;
    CCmnRadioButton *m_doubling;
    CCmnRadioButton *m_escaping;
    CCmnCheckBox *m_bom;
    CCmnCheckBox *m_headerLine;
};
