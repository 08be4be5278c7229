#pragma once
// Documents for the model tests, loaded from GEDCOM records written inline
// or from a fixture in tests/data/model/.
#include "tests/support/pagesupport.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "settings/exportgedcomsettings.h"

#include <QBuffer>

#include <QFile>
#include <QString>
#include <QtTest/QtTest>

#include <memory>

namespace RmTest {

// A document of the records (level-0 lines and below, "\n" between lines),
// with a header and trailer around them. Fails the test when loading fails.
inline std::unique_ptr<CGedDocument> DocumentOf(const QString &records)
{
    const QString text = QStringLiteral("0 HEAD\n1 CHAR UTF-8\n") + records + QStringLiteral("\n0 TRLR\n");
    auto document = std::make_unique<CGedDocument>();
    QString warnings;
    const QString error = document->LoadData(text.toUtf8(), QStringLiteral("/tmp/test.ged"), &warnings);
    if (!error.isEmpty())
        qWarning("loading failed: %s", qPrintable(error));
    RmTest::BindPageRequest(*document);
    return document;
}

// The same with ";" between the lines, so a table row holds a small file.
inline std::unique_ptr<CGedDocument> DocumentOfLines(QString records)
{
    return DocumentOf(records.replace(QLatin1Char(';'), QLatin1Char('\n')));
}

inline CGedIndiRec *Indi(const CGedDocument &document, const QString &id)
{
    return dynamic_cast<CGedIndiRec *>(document.FindRecord(id, 0));
}

inline CGedFamRec *Fam(const CGedDocument &document, const QString &id)
{
    return dynamic_cast<CGedFamRec *>(document.FindRecord(id, 0));
}

// The xref ids of records, comma-separated.
template <class List>
QString IdsOf(const List &records)
{
    QStringList ids;
    for (const auto *record : records)
        ids.append(record ? record->Xref() : QStringLiteral("null"));
    return ids.join(QLatin1Char(','));
}

// Every line the document writes after its header (custom tags included),
// the trailer left out, ";" between lines.
inline QString RecordLines(const CGedDocument &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CExportGEDCOMFormat format;
    format.lineending = QStringLiteral("LF");
    format.writebom = false;
    format.exportunexpectedtags = true;
    format.exportnonstandardtags = true;
    const CGedExportOutcome outcome = document.WriteGedcom(&buffer, CExportGEDCOMFields(), format);
    if (!outcome.error.isEmpty())
        qWarning("writing failed: %s", qPrintable(outcome.error));
    QStringList lines = QString::fromUtf8(buffer.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    while (!lines.isEmpty() && !(lines.first().startsWith(QLatin1String("0 ")) && lines.first() != "0 HEAD"))
        lines.removeFirst();
    lines.removeAll(QStringLiteral("0 TRLR"));
    return lines.join(QLatin1Char(';'));
}

} // namespace RmTest
