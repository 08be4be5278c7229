// Record pages.
#include "model/gedrec.h"
#include "pages/gedstandin.h"

QString CGedRec::RenderRecordPage()
{
    return GedNotBuiltPage(document, "CGedRec::RenderRecordPage");
}

namespace {

GedHasTabAnswer &hasTabAnswer()
{
    static GedHasTabAnswer answer;
    return answer;
}

} // namespace

void GedSetHasTabStandInAnswer(GedHasTabAnswer answer)
{
    hasTabAnswer() = std::move(answer);
}

bool CGedRec::HasTab(const QString &tabId) const
{
    // Stand-in: no tab is known to have content yet.
    const GedHasTabAnswer &answer = hasTabAnswer();
    return answer ? answer(this, tabId) : false;
}
