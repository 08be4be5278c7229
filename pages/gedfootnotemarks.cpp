// Footnote marks and the footnote block.
#include "model/gedreferencelist.h"

CGedMarkerList CGedMarkerSet::BuildMarkerList(CGedDocument *)
{
    // Stand-in: no marks are made yet.
    return CGedMarkerList();
}
