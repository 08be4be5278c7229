// The home page.
#include "model/geddocument.h"
#include "pages/gedstandin.h"

QString CGedDocument::HtmlHomePage()
{
    return GedNotBuiltPage("CGedDocument::HtmlHomePage");
}
