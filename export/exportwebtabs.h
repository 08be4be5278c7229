#pragma once
// The "Data" and "Options" pages of the web export dialog: which data every
// exported record keeps, and how the pages are named, written and dressed.
#include "export/exporttab.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnLineEdit;
class CCmnPushButton;
class CExportWebFields;
class CExportWebOptions;
class QLineEdit;

class CExportWebFieldsTab : public CExportTab
{
    Q_OBJECT
public:
    explicit CExportWebFieldsTab(CExportWebFields *settings, QWidget *parent = nullptr);

    void CreateControls() override;
    bool Transfer(CCmnTransferContext &context) override;

public slots:
    void Slot_stateChanged_IncludeAllData(int state);

private:
    CExportWebFields *m_settings;
    QGridLayout *m_grid;
    CExportDataChoice m_data;
};

class CExportWebOptionsTab : public CExportTab
{
    Q_OBJECT
public:
    // singlePage: one page (the report on display) is exported, which adds
    // the "Self contained" choice.
    CExportWebOptionsTab(bool singlePage, CExportWebOptions *settings, QWidget *parent = nullptr);

    void CreateControls() override;
    bool Transfer(CCmnTransferContext &context) override;

    // Lets the user pick an insert file for the line edit; a cancel keeps
    // its text.
    static void BrowseInsertFile(QWidget *tab, QLineEdit *edit);

public slots:
    void Slot_clicked_HeadInsertFile(bool checked);
    void Slot_clicked_BodyStartInsertFile(bool checked);
    void Slot_clicked_BodyEndInsertFile(bool checked);
    void Slot_clicked_IndexContentInsertFile(bool checked);
    void Slot_clicked_NonIndexContentInsertFile(bool checked);

private:
    bool m_singlePage;
    CExportWebOptions *m_settings;
    CCmnLineEdit *m_extension;
    CCmnComboBox *m_lineEnding;
    CCmnLineEdit *m_title;
    CCmnLineEdit *m_bodyAttributes;
    CCmnLineEdit *m_headInsert;
    CCmnLineEdit *m_bodyStartInsert;
    CCmnLineEdit *m_bodyEndInsert;
    CCmnLineEdit *m_indexInsert;
    CCmnLineEdit *m_nonIndexInsert;
    CCmnComboBox *m_basis;
    CCmnLineEdit *m_basisTag;
    CCmnCheckBox *m_copyLocalFiles;
    CCmnCheckBox *m_selfContained = nullptr;
    CCmnCheckBox *m_quickLinks;
    CCmnCheckBox *m_showTagged;
};
