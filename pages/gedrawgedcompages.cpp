// The file's own GEDCOM lines and the index of its records.
#include "model/geddocument.h"
#include "pages/gedstandin.h"

QString CGedDocument::RenderGedcomTextPage(const QString &)
{
    return GedNotBuiltPage(this, "CGedDocument::RenderGedcomTextPage");
}

QString CGedDocument::RenderGedcomIndexPage(const QString &)
{
    return GedNotBuiltPage(this, "CGedDocument::RenderGedcomIndexPage");
}
