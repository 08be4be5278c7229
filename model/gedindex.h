#pragma once
// The cached index objects behind the STRING- and DATE- pages, and the
// caption texts of the home page rows and pages. The document owns them and
// drops the indexes whenever display settings change.
#include <QString>

class CGedStringIndex
{
};

class CGedDateIndex
{
};

class CGedCaptions
{
public:
    QString found = QStringLiteral("%1 found");
    QString noneFound = QStringLiteral("None found");
    QString gedcomFileText = QStringLiteral("GEDCOM File Text");
};
