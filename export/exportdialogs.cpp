/*
 * Puts together the CSV, GEDCOM and web export dialogs, each from three pages that edit records
 * held in the dialog itself. The constructors create the pages, hand each a pointer to its record
 * and add them as tabs in display order. The document goes to the individuals page and is also
 * kept in the dialog.
 */
#include "export/exportdialogs.h"

#include "export/exportcsvtabs.h"
#include "export/exportgedcomtabs.h"
#include "export/exportindividualstab.h"
#include "export/exportwebtabs.h"

// The pages receive addresses of m_individuals, m_fields and m_format, and the format page may
// change its record at once. Those records therefore have to stay declared ahead of the page
// pointers, so that they are constructed first.
CExportCSVDialog::CExportCSVDialog(CGedDocument *document, bool csvFile, QWidget *parent)
    : CCmnTabDialog(parent, CmnDefaultDialogFlags), m_document(document),
      m_individualsTab(new CExportIndividualsTab(true, &m_individuals, document)),
      m_fieldsTab(new CExportCSVFieldsTab(&m_fields)), m_formatTab(new CExportCSVFormatTab(&m_format, csvFile))
{
    AddTab(m_individualsTab, tr("Individuals"));
    AddTab(m_fieldsTab, tr("Fields"));
    AddTab(m_formatTab, tr("Format"));
    setWindowTitle(tr("Export Text/CSV"));
}

CExportCSVDialog::~CExportCSVDialog() = default;

CExportGEDCOMDialog::CExportGEDCOMDialog(CGedDocument *document, QWidget *parent)
    : CCmnTabDialog(parent, CmnDefaultDialogFlags), m_document(document),
      m_individualsTab(new CExportIndividualsTab(true, &m_individuals, document)),
      m_fieldsTab(new CExportGEDCOMFieldsTab(&m_fields)), m_formatTab(new CExportGEDCOMFormatTab(&m_format))
{
    AddTab(m_individualsTab, tr("&Individuals"));
    AddTab(m_fieldsTab, tr("&Fields"));
    AddTab(m_formatTab, tr("For&mat"));
    setWindowTitle(tr("Export GEDCOM"));
}

CExportGEDCOMDialog::~CExportGEDCOMDialog() = default;

CExportWebDialog::CExportWebDialog(bool singlePage, CGedDocument *document, QWidget *parent)
    : CCmnTabDialog(parent, CmnDefaultDialogFlags), m_document(document),
      m_individualsTab(new CExportIndividualsTab(!singlePage, &m_individuals, document)),
      m_dataTab(new CExportWebFieldsTab(&m_fields)), m_optionsTab(new CExportWebOptionsTab(singlePage, &m_options))
{
    AddTab(m_individualsTab, tr("Individuals"));
    AddTab(m_dataTab, tr("Data"));
    AddTab(m_optionsTab, tr("Options"));
    setWindowTitle(tr("Export Web"));
}

CExportWebDialog::~CExportWebDialog() = default;
