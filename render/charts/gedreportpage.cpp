// The report page.
#include "model/geddocument.h"
#include "pages/gedstandin.h"

QString CGedDocument::HtmlReportPage(const CReport &, CGedIndiRec *)
{
    return GedNotBuiltPage(this, "CGedDocument::HtmlReportPage");
}
