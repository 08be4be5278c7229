#pragma once
// Options of a web-site export. The document copy being written holds them;
// its title comes from here when set.
#include <QString>

class CExportWebOptions
{
public:
    QString title;
};
