// The individuals summary lists and their table page.
#include "model/geddocument.h"
#include "pages/gedrenderservices.h"
#include "pages/gedstandin.h"

QString CGedDocument::HtmlIndiSummary(const CMainMenuItem &)
{
    return GedNotBuiltPage(this, "CGedDocument::HtmlIndiSummary");
}

const QList<CGedIndiRec *> &CGedDocument::SummaryList(int)
{
    static const QList<CGedIndiRec *> none;
    return none;
}

bool ParseSummaryFilter(const QString &, int *)
{
    return false;
}
