#pragma once
// One line as the GEDCOM writer gives it: "LEVEL [@ID@] TAG [VALUE]".
#include <QString>
#include <QStringRef>

struct CGedWrittenLine
{
    int level = 0;      // 0 when the level is not a number
    QString levelText;  // as written
    QString xref;       // without its "@"s; "" when the line has none
    QString tag;
    QString value;      // everything after the tag and one space
};

// Splits a line of CGedDocument::ExportedRecordText into its parts.
CGedWrittenLine ParseWrittenLine(QStringRef line);
