// The date and string index pages of the main-menu items.
#include "model/geddocument.h"
#include "model/gedindex.h"
#include "pages/gedstandin.h"

CGedDateIndex *CGedDocument::DateIndex(const CMainMenuItem &)
{
    return nullptr;
}

CGedStringIndex *CGedDocument::StringIndex(const CMainMenuItem &)
{
    return nullptr;
}

QString CGedDateIndex::RenderPage(CGedDocument *document) const
{
    return GedNotBuiltPage(document, "CGedDateIndex::RenderPage");
}

QString CGedStringIndex::RenderPage(CGedDocument *document) const
{
    return GedNotBuiltPage(document, "CGedStringIndex::RenderPage");
}
