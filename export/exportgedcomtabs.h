#pragma once
// The "Fields" and "Format" pages of the GEDCOM export dialog: which data the
// exported file keeps and how names and places are cased, and how the file
// is written.
#include "export/exporttab.h"

#include <QList>

class CCmnCheckBox;
class CCmnComboBox;
class CExportGEDCOMFields;
class CExportGEDCOMFormat;

class CExportGEDCOMFieldsTab : public CExportTab
{
    Q_OBJECT
public:
    explicit CExportGEDCOMFieldsTab(CExportGEDCOMFields *settings, QWidget *parent = nullptr);

    void CreateControls() override;
    bool Transfer(CCmnTransferContext &context) override;

public slots:
    void Slot_stateChanged_IncludeAllData(int state);

private:
    CExportGEDCOMFields *m_settings;
    QGridLayout *m_grid;
    CExportDataChoice m_data;
    CCmnComboBox *m_forenames;
    CCmnComboBox *m_surnames;
    CCmnComboBox *m_placenames;
};

class CExportGEDCOMFormatTab : public CExportTab
{
    Q_OBJECT
public:
    explicit CExportGEDCOMFormatTab(CExportGEDCOMFormat *settings, QWidget *parent = nullptr);

    void CreateControls() override;
    bool Transfer(CCmnTransferContext &context) override;

private:
    CExportGEDCOMFormat *m_settings;
    CCmnComboBox *m_codec;
    CCmnComboBox *m_lineEnding;
    // writebom, withindentation, exportunexpectedtags, exportnonstandardtags.
    QList<CCmnCheckBox *> m_boxes;
};
