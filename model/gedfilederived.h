#pragma once
// What the pages derive from the whole file and the settings: the indexes and
// what they would hold, the cross-references, the whole-file collections and
// gallery, the summary lists and the on-screen menu's entry states. Each is
// built on first use and dropped by Reset; the document holds one beside its
// records, whose own derived data (model/gedderivedcache.h) the document's one
// reset clears in the same call. Threads: see CGedDocument.
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class CGedDateIndex;
class CGedGallery;
class CGedIndiRec;
class CGedReferenceList;
class CGedStringIndex;

// What an index would hold, counted without building it: its entries (the
// index's total) and its distinct keys (its bucket count).
struct CGedIndexCount
{
    int total = 0;
    int distinct = 0;
};

// How many index kinds GedIndexKind (model/gedindex.h) numbers.
constexpr int GedIndexKindCount = 8;

class CGedFileDerived
{
public:
    // Cached bodies of the whole-file collection pages.
    struct CCollectionPage
    {
        QString body;
        int count = 0;
        bool built = false;
        // count (and, for the multimedia links, galleryCount) holds for the
        // present settings, whether or not the body is built.
        bool counted = false;
    };
    enum { SummaryListCount = 9 };

    CGedFileDerived();
    ~CGedFileDerived();
    CGedFileDerived(const CGedFileDerived &) = delete;
    CGedFileDerived &operator=(const CGedFileDerived &) = delete;

    // Forgets everything; each part is rebuilt on first use.
    void Reset();
    // Drops what a record's tab choice decides (the summary lists and the
    // menu's greyed states), after the choice changed.
    void ForgetTabDependentLists();

    std::unique_ptr<CGedStringIndex> nameIndex;
    std::unique_ptr<CGedDateIndex> birthDateIndex;
    std::unique_ptr<CGedDateIndex> allDatesIndex;
    std::unique_ptr<CGedDateIndex> deathDateIndex;
    std::unique_ptr<CGedDateIndex> marriageDateIndex;
    std::unique_ptr<CGedStringIndex> birthPlaceIndex;
    std::unique_ptr<CGedStringIndex> marriagePlaceIndex;
    std::unique_ptr<CGedStringIndex> allPlacesIndex;
    // The home page's counts of the indexes not built, by page id, with the
    // title of the menu item that counted them; an index built later keeps
    // its own figures.
    struct CCountedIndex
    {
        QString title;
        CGedIndexCount count;
    };
    QHash<QString, CCountedIndex> indexCounts;
    std::unique_ptr<CGedReferenceList> referenceList;
    CCollectionPage citationsPage;
    CCollectionPage multimediaPage;
    CCollectionPage notesPage;
    // Never null.
    std::unique_ptr<CGedGallery> gallery;
    // The gallery's size once multimediaPage is counted.
    int galleryCount = 0;
    // The individuals behind the summary list kinds.
    std::unique_ptr<QList<CGedIndiRec *>> summaryLists[SummaryListCount];
    // The on-screen menu's entry states by page id (1 greyed, 2 linked, 0
    // no entry), each worked out once.
    QHash<QString, int> menuEntryStates;
};
