// The web export's file map: which file each page and image is written to.
#include "model/geddocument.h"
#include "pages/gedstandin.h"

QString CGedDocument::WebExportPageFileName(const QString &)
{
    return GedNotBuilt("CGedDocument::WebExportPageFileName");
}

QString CGedDocument::WebExportMediaFileName(const QString &url)
{
    // An address without a scheme is never mapped.
    if (!url.contains(QLatin1Char(':')))
        return url;
    return GedNotBuilt("CGedDocument::WebExportMediaFileName");
}
