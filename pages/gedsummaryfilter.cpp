// Which records an individuals summary list holds: a record belongs to a
// summary kind when its page would show content on the matching tab.
#include "model/gedfamrec.h"
#include "model/gedindirec.h"

bool CGedRec::MatchesSummaryFilter(int kind) const
{
    switch (kind) {
    case 0:
        return true;
    case 1:
        return HasTab(QStringLiteral("gallery"));
    case 2:
        return HasTab(QStringLiteral("multimedialinks"));
    case 3:
        return HasTab(QStringLiteral("sourcecitations"));
    case 4:
        return HasTab(QStringLiteral("notestructures"));
    default:
        return false;
    }
}

bool CGedIndiRec::MatchesSummaryFilter(int kind) const
{
    switch (kind) {
    case 5:
        return HasTab(QStringLiteral("descchart"));
    case 6:
        return HasTab(QStringLiteral("pedigree"));
    case 7:
        return HasTab(QStringLiteral("famspouse")) || HasTab(QStringLiteral("famchild"));
    case 8:
        // Issue is a matter of the children alone, whatever tabs are shown.
        return HasIssue();
    default:
        return CGedRec::MatchesSummaryFilter(kind);
    }
}

bool CGedFamRec::MatchesSummaryFilter(int kind) const
{
    switch (kind) {
    case 5:
        return HasTab(QStringLiteral("descchart"));
    case 6:
        return HasTab(QStringLiteral("pedigree"));
    case 7:
        return HasTab(QStringLiteral("famchart"));
    case 8:
        return !Children().isEmpty();
    default:
        return CGedRec::MatchesSummaryFilter(kind);
    }
}
