// Record pages.
#include "model/gedrec.h"
#include "pages/gedstandin.h"

QString CGedRec::RenderRecordPage()
{
    return GedNotBuiltPage(document, "CGedRec::RenderRecordPage");
}
