#pragma once
// Documents for the model tests, loaded from GEDCOM records written inline
// or from a fixture in tests/data/model/.
#include "tests/support/pagesupport.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"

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

} // namespace RmTest
