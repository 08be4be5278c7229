#pragma once
// The CSV export's writer: one line per individual of a prepared copy,
// after an optional line of column labels, in the columns, name forms,
// letter cases, date pattern, separator and quoting the user chose.
#include <QChar>
#include <QString>
#include <QStringList>

class CExportCSVFields;
class CExportCSVFormat;
class CGedDocument;
struct CGedExportEncoding;
class QIODevice;

// What writing a CSV file did.
struct CCsvExportOutcome
{
    QString error;         // empty when every byte reached the device
    int rows = 0;          // individual lines written, the label line not counted
    int substitutions = 0; // characters the codec could not hold
};

// The number of spouse column groups: 0 when every spouse column is off,
// 1 without allspouses, else the most spouse families of any individual
// (at least 1).
int CsvSpouseGroups(const CGedDocument &document, const CExportCSVFields &fields);

// The column labels, in column order.
QStringList CsvLabels(const CGedDocument &document, const CExportCSVFields &fields, int spouseGroups);

// One field as written: quoted with the quote character (or '"' when there
// is none but the value would otherwise break the row), its quote marks
// doubled or escaped, and a leading "'" when a spreadsheet would run it as
// a formula.
QString CsvField(const QString &value, const CExportCSVFormat &format);

// Writes the label line (when asked) and one line per individual, in the
// record table's order, to device in the encoding OpenExportFile gave,
// with no byte-order mark of the codec's own. Stops at the first short
// write.
CCsvExportOutcome WriteCsv(QIODevice *device, const CGedDocument &document, const CExportCSVFields &fields,
                           const CExportCSVFormat &format, const CGedExportEncoding &encoding);
