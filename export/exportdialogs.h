#pragma once
// The dialogs where the user chooses who and what an export writes and how:
// each edits its own copies of three export settings records on three pages,
// the "Individuals" page first. The caller fills the records before Exec and
// reads them back after OK.
#include "settings/exportgedcomsettings.h"
#include "settings/exportsettings.h"
#include "settings/exportweboptions.h"
#include "ui/cmntabdialog.h"

class CExportCSVFieldsTab;
class CExportCSVFormatTab;
class CExportGEDCOMFieldsTab;
class CExportGEDCOMFormatTab;
class CExportIndividualsTab;
class CExportWebFieldsTab;
class CExportWebOptionsTab;
class CGedDocument;

class CExportCSVDialog : public CCmnTabDialog
{
    Q_OBJECT
public:
    // csvFile: the chosen file name ends in ".csv".
    CExportCSVDialog(CGedDocument *document, bool csvFile, QWidget *parent = nullptr);
    ~CExportCSVDialog() override;

    CExportIndividuals m_individuals;
    CExportCSVFields m_fields;
    CExportCSVFormat m_format;

    CExportIndividualsTab *IndividualsTab() const { return m_individualsTab; }
    CExportCSVFieldsTab *FieldsTab() const { return m_fieldsTab; }
    CExportCSVFormatTab *FormatTab() const { return m_formatTab; }

private:
    CGedDocument *m_document;
    CExportIndividualsTab *m_individualsTab;
    CExportCSVFieldsTab *m_fieldsTab;
    CExportCSVFormatTab *m_formatTab;
};

class CExportGEDCOMDialog : public CCmnTabDialog
{
    Q_OBJECT
public:
    explicit CExportGEDCOMDialog(CGedDocument *document, QWidget *parent = nullptr);
    ~CExportGEDCOMDialog() override;

    CExportIndividuals m_individuals;
    CExportGEDCOMFields m_fields;
    CExportGEDCOMFormat m_format;

    CExportIndividualsTab *IndividualsTab() const { return m_individualsTab; }
    CExportGEDCOMFieldsTab *FieldsTab() const { return m_fieldsTab; }
    CExportGEDCOMFormatTab *FormatTab() const { return m_formatTab; }

private:
    CGedDocument *m_document;
    CExportIndividualsTab *m_individualsTab;
    CExportGEDCOMFieldsTab *m_fieldsTab;
    CExportGEDCOMFormatTab *m_formatTab;
};

class CExportWebDialog : public CCmnTabDialog
{
    Q_OBJECT
public:
    // singlePage: the page on display alone, rather than a whole site; the
    // tagged-only choice is then not offered.
    CExportWebDialog(bool singlePage, CGedDocument *document, QWidget *parent = nullptr);
    ~CExportWebDialog() override;

    CExportIndividuals m_individuals;
    CExportWebOptions m_options;
    CExportWebFields m_fields;

    CExportIndividualsTab *IndividualsTab() const { return m_individualsTab; }
    CExportWebFieldsTab *DataTab() const { return m_dataTab; }
    CExportWebOptionsTab *OptionsTab() const { return m_optionsTab; }

private:
    CGedDocument *m_document;
    CExportIndividualsTab *m_individualsTab;
    CExportWebFieldsTab *m_dataTab;
    CExportWebOptionsTab *m_optionsTab;
};
