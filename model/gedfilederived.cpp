/*
 * Builds and drops the caches derived from the whole file, with the full reset including the
 * narrower one for tab choices.
 */
#include "model/gedfilederived.h"

#include "model/gedgallery.h"
#include "model/gedindex.h"
#include "model/gedreferencelist.h"

CGedFileDerived::CGedFileDerived()
    : gallery(std::make_unique<CGedGallery>())
{
}

// Defined here, where the included headers complete the index, gallery and reference list types
// that the unique_ptr members must delete.
CGedFileDerived::~CGedFileDerived() = default;

void CGedFileDerived::ForgetTabDependentLists()
{
    for (auto &list : summaryLists)
        list.reset();
    menuEntryStates.clear();
}

void CGedFileDerived::Reset()
{
    for (auto *index : {&birthDateIndex, &allDatesIndex, &deathDateIndex, &marriageDateIndex})
        index->reset();
    for (auto *index : {&nameIndex, &birthPlaceIndex, &marriagePlaceIndex, &allPlacesIndex})
        index->reset();
    referenceList.reset();
    ForgetTabDependentLists();
    indexCounts.clear();
    for (CCollectionPage *page : {&citationsPage, &multimediaPage, &notesPage}) {
        // The count stays until the page is built again.
        page->built = false;
        page->counted = false;
        page->body.clear();
    }
    // The old gallery is destroyed here, so references into it end with Reset.
    gallery = std::make_unique<CGedGallery>();
}
