#pragma once
// Scaffolding of the export dialog tests: the five ways the dialogs are
// opened, all seven records at once, widgets found by their What's This key,
// and the message boxes a run met.
#include "export/exportdialogs.h"
#include "model/geddocument.h"
#include "ui/cmndialog.h"
#include "ui/cmnmessagebox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

namespace RmTest {

// "csv" (a file not named .csv), "csvfile", "gedcom", "web" (a whole site)
// and "webpage" (the page on display).
inline std::unique_ptr<CCmnTabDialog> makeExportDialog(const QString &form, CGedDocument *document)
{
    if (form == QLatin1String("csv") || form == QLatin1String("csvfile"))
        return std::make_unique<CExportCSVDialog>(document, form == QLatin1String("csvfile"));
    if (form == QLatin1String("gedcom"))
        return std::make_unique<CExportGEDCOMDialog>(document);
    return std::make_unique<CExportWebDialog>(form == QLatin1String("webpage"), document);
}

// Every export record; a dialog reads and writes the three it has.
struct ExportRecords
{
    CExportIndividuals individuals;
    CExportCSVFields csvFields;
    CExportCSVFormat csvFormat;
    CExportGEDCOMFields gedcomFields;
    CExportGEDCOMFormat gedcomFormat;
    CExportWebFields webFields;
    CExportWebOptions webOptions;

    void WriteInto(QDialog *dialog) const
    {
        if (auto *csv = qobject_cast<CExportCSVDialog *>(dialog)) {
            csv->m_individuals = individuals;
            csv->m_fields = csvFields;
            csv->m_format = csvFormat;
        } else if (auto *gedcom = qobject_cast<CExportGEDCOMDialog *>(dialog)) {
            gedcom->m_individuals = individuals;
            gedcom->m_fields = gedcomFields;
            gedcom->m_format = gedcomFormat;
        } else if (auto *web = qobject_cast<CExportWebDialog *>(dialog)) {
            web->m_individuals = individuals;
            web->m_fields = webFields;
            web->m_options = webOptions;
        }
    }
    // The dialog's three records; the other four stay as they are here.
    ExportRecords ReadFrom(const QDialog *dialog) const
    {
        ExportRecords read = *this;
        if (auto *csv = qobject_cast<const CExportCSVDialog *>(dialog)) {
            read.individuals = csv->m_individuals;
            read.csvFields = csv->m_fields;
            read.csvFormat = csv->m_format;
        } else if (auto *gedcom = qobject_cast<const CExportGEDCOMDialog *>(dialog)) {
            read.individuals = gedcom->m_individuals;
            read.gedcomFields = gedcom->m_fields;
            read.gedcomFormat = gedcom->m_format;
        } else if (auto *web = qobject_cast<const CExportWebDialog *>(dialog)) {
            read.individuals = web->m_individuals;
            read.webFields = web->m_fields;
            read.webOptions = web->m_options;
        }
        return read;
    }
    bool operator==(const ExportRecords &o) const
    {
        return individuals == o.individuals && csvFields == o.csvFields && csvFormat == o.csvFormat &&
               gedcomFields == o.gedcomFields && gedcomFormat == o.gedcomFormat && webFields == o.webFields &&
               webOptions == o.webOptions;
    }
};

// The widget of that type the page gave the What's This key; the test ends
// at once when there is none.
template <class Widget> Widget *exportWidget(const QObject *root, const QString &key)
{
    Widget *widget = root->findChild<Widget *>(key);
    if (!widget)
        qFatal("no %s keyed %s", Widget::staticMetaObject.className(), qPrintable(key));
    return widget;
}

// Answers every message box with OK and keeps its text.
class ExportMessages
{
public:
    ExportMessages()
    {
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            texts << box.text();
            return box.button(QMessageBox::Ok);
        });
    }
    ~ExportMessages() { CmnSetMessageBoxAnswerer(); }
    QStringList texts;
};

// Exec with the answerer running the act on the shown dialog and then
// answering; the dialog's result.
inline int runExportDialog(CCmnTabDialog &dialog, const std::function<int(CCmnTabDialog &)> &act)
{
    CmnSetDialogAnswerer([&](QDialog &) { return act(dialog); });
    const int result = dialog.Exec();
    CmnSetDialogAnswerer();
    return result;
}

} // namespace RmTest
