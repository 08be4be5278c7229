// The whole-file collections of notes, citations and multimedia links: each
// a footnote block over the attachments of every record, built once until
// the derived data are reset.
#include "model/geddocument.h"
#include "model/gedgallery.h"
#include "model/gedheadrec.h"
#include "pages/gedattachmentwalk.h"
#include "pages/gedfootnotes.h"
#include "pages/gedgallerymodel.h"

namespace {

struct CCollection
{
    const char *pageId;
    const char *divId;
    quint32 options;
    CGedFileDerived::CCollectionPage CGedFileDerived::*page;
    CGedReferenceList CGedMarkerSet::*kept;
    quint32 kind;
};

const CCollection kMultimedia{"ALLMULTIMEDIALINKS", "i-allmultimedia", 0x1044, &CGedFileDerived::multimediaPage,
                              &CGedMarkerSet::multimedia, CGedMarkerSet::MultimediaKind};
const CCollection kNotes{"ALLNOTESTRUCTURES", "i-allnotes", 0x2044, &CGedFileDerived::notesPage,
                         &CGedMarkerSet::notes, CGedMarkerSet::NoteKind};
const CCollection kCitations{"ALLSOURCECITATIONS", "i-allcitations", 0x4044, &CGedFileDerived::citationsPage,
                             &CGedMarkerSet::citations, CGedMarkerSet::CitationKind};

// While a collection is built its marks link to its own page, whichever
// page asked for the build first: the body is cached and shown there.
class CPageRequestScope
{
public:
    CPageRequestScope(CGedDocument *document, const QString &pageId)
        : m_request(document->Request()), m_pageId(m_request.pageId), m_pageParams(m_request.pageParams),
          m_reportPage(m_request.reportPage)
    {
        m_request.pageId = pageId;
        m_request.pageParams.clear();
        // A report page that asks for a collection first must not lend it
        // its in-page anchors or its plain references: the body is kept and
        // shown on the collection's own page, where those anchors are not.
        m_reportAnchors.swap(m_request.reportAnchors);
        m_request.reportPage = false;
    }
    ~CPageRequestScope()
    {
        m_request.pageId = m_pageId;
        m_request.pageParams = m_pageParams;
        m_request.reportAnchors.swap(m_reportAnchors);
        m_request.reportPage = m_reportPage;
    }
    CPageRequestScope(const CPageRequestScope &) = delete;
    CPageRequestScope &operator=(const CPageRequestScope &) = delete;

private:
    CGedPageRequest &m_request;
    QString m_pageId;
    CmnHtmlAttributes m_pageParams;
    QMap<QString, QString> m_reportAnchors;
    bool m_reportPage;
};

// The whole-file walk, adding only the kinds asked.
void walkAll(CGedDocument *document, quint32 kinds, CGedMarkerSet &set, bool forCounts)
{
    set.kinds = kinds;
    if (forCounts)
        document->WalkAllRecordsForCounts(set);
    else
        document->WalkAllRecords(set);
    set.kinds = CGedMarkerSet::AllKinds;
}

// The collection's groups, its nested attachments added as its page
// numbers them. walked, when given, is the whole-file walk already made for
// several collections at once, and a collection keeps only its own. The
// walk takes only the collection's own kind: the nested attachments, of
// any kind, hang off its entries, not off what the walk meets elsewhere.
void gather(CGedDocument *document, const CCollection &collection, const CGedMarkerSet *walked, quint32 refFlags,
            CGedMarkerSet &set, bool forCounts = false)
{
    if (walked)
        set.*collection.kept = walked->*collection.kept;
    else
        walkAll(document, collection.kind, set, forCounts);
    set.CollectNestedAttachments(document, collection.options, refFlags, forCounts);
}

void build(CGedDocument *document, const CCollection &collection, const CGedMarkerSet *walked = nullptr)
{
    CGedFileDerived::CCollectionPage &page = document->Derived().*collection.page;
    if (page.built)
        return;
    page.built = true;

    CGedMarkerSet set;
    const quint32 refFlags = document->FootnoteLevelRefFlags();
    CPageRequestScope scope(document, QLatin1String(collection.pageId));
    gather(document, collection, walked, refFlags, set);
    if (collection.kept == &CGedMarkerSet::multimedia) {
        CGedFileDerived &derived = document->Derived();
        derived.gallery = std::make_unique<CGedGallery>();
        set.multimedia.AddToGallery(document, *derived.gallery);
        NumberGalleryItems(derived.gallery->Items());
        derived.galleryCount = derived.gallery->Size();
    }
    const QString block = set.RenderFootnotes(document, collection.options, refFlags);
    page.body = CmnHtmlDivEx({{QStringLiteral("id"), QLatin1String(collection.divId)}}, block);
    page.count = (set.*collection.kept).groups.size();
    page.counted = true;
}

// What build() counts, without the footnote block and the gallery captions
// that make up most of its cost.
void count(CGedDocument *document, const CCollection &collection, const CGedMarkerSet *walked = nullptr)
{
    CGedFileDerived::CCollectionPage &page = document->Derived().*collection.page;
    if (page.built || page.counted)
        return;

    CGedMarkerSet set;
    const quint32 refFlags = document->FootnoteLevelRefFlags();
    CPageRequestScope scope(document, QLatin1String(collection.pageId));
    // The rows drawn while the nested attachments are collected are thrown
    // away here; a thumbnail among them looks for its gallery link no
    // further, or it would build the very multimedia body counting spares.
    CGedPageRequest &request = document->Request();
    const bool selfContained = request.selfContainedReport;
    request.selfContainedReport = true;
    gather(document, collection, walked, refFlags, set, true);
    request.selfContainedReport = selfContained;
    if (collection.kept == &CGedMarkerSet::multimedia) {
        CGedGallery gallery;
        set.multimedia.AddToGallery(document, gallery);
        document->Derived().galleryCount = gallery.Size();
    }
    page.count = (set.*collection.kept).groups.size();
    page.counted = true;
}

QString renderPage(CGedDocument *document, const CCollection &collection, const QString &title)
{
    build(document, collection);
    return document->RenderPageShell(CmnHtmlEscape(title), QString(), QString(), (document->Derived().*collection.page).body);
}

// The first record, in file order, with an attachment of each kind. Each
// record is walked on its own: whether a structure is collected at all does
// not depend on what else the set holds.
struct CCollectionProbe
{
    bool notes = false;
    bool citations = false;
    bool multimedia = false;
    bool galleryItems = false;
};

CCollectionProbe probeCollections(CGedDocument *document)
{
    CCollectionProbe probe;
    // Counting what a record holds answers the kinds; only a record with
    // multimedia, while no picture has been found, is walked again for its
    // groups, which go by key wherever they hang. The loader's tally, where
    // it has one (kinds not -1), answers without the count.
    const auto walk = [&](const CGedRec *record, int kinds) {
        if (kinds < 0)
            kinds = int(TallyAttachments(*record).Kinds());
        probe.notes = probe.notes || (kinds & CGedMarkerSet::NoteKind) != 0;
        probe.citations = probe.citations || (kinds & CGedMarkerSet::CitationKind) != 0;
        if ((kinds & CGedMarkerSet::MultimediaKind) != 0) {
            probe.multimedia = true;
            if (!probe.galleryItems) {
                CGedMarkerSet set;
                set.pathless = true;
                record->WalkStructures(CGedPath(), set);
                probe.galleryItems = GalleryGroupsHaveItems(set.multimedia, document);
            }
        }
        return probe.notes && probe.citations && probe.galleryItems;
    };
    if (document->Header() && walk(document->Header(), -1))
        return probe;
    const QVector<CGedRec *> &records = document->Records();
    for (int i = 0; i < records.size(); ++i) {
        // A record the loader found holding nothing is passed untouched.
        const int kinds = document->LoadedAttachmentKinds(i);
        if (kinds != 0 && walk(records.at(i), kinds))
            break;
    }
    return probe;
}

} // namespace

namespace {

using CCollectionStep = void (*)(CGedDocument *, const CCollection &, const CGedMarkerSet *);

// One step for each collection asked; one walk over the records serves two
// or three of them.
void forCollections(CGedDocument *document, const bool (&asked)[3], CCollectionStep step, bool forCounts)
{
    const CCollection *const collections[] = {&kNotes, &kCitations, &kMultimedia};
    if (int(asked[0]) + int(asked[1]) + int(asked[2]) < 2) {
        for (int i = 0; i < 3; ++i) {
            if (asked[i])
                step(document, *collections[i], nullptr);
        }
        return;
    }
    quint32 kinds = 0;
    for (int i = 0; i < 3; ++i) {
        if (asked[i])
            kinds |= collections[i]->kind;
    }
    CGedMarkerSet walked;
    walkAll(document, kinds, walked, forCounts);
    for (int i = 0; i < 3; ++i) {
        if (asked[i])
            step(document, *collections[i], &walked);
    }
}

} // namespace

void CGedDocument::BuildCollections(bool notes, bool citations, bool multimedia)
{
    GED_ASSERT_OWNER_THREAD(this);
    const bool wanted[] = {notes && !m_derived.notesPage.built, citations && !m_derived.citationsPage.built,
                           multimedia && !m_derived.multimediaPage.built};
    forCollections(this, wanted, [](CGedDocument *document, const CCollection &collection,
                                    const CGedMarkerSet *walked) { build(document, collection, walked); },
                   false);
}

void CGedDocument::CountCollections(bool notes, bool citations, bool multimedia)
{
    GED_ASSERT_OWNER_THREAD(this);
    const auto open = [](const CGedFileDerived::CCollectionPage &page) { return !page.built && !page.counted; };
    const bool wanted[] = {notes && open(m_derived.notesPage), citations && open(m_derived.citationsPage),
                           multimedia && open(m_derived.multimediaPage)};
    forCollections(this, wanted, [](CGedDocument *document, const CCollection &collection,
                                    const CGedMarkerSet *walked) { count(document, collection, walked); },
                   true);
}

int CGedDocument::CollectionEntryState(const QString &id)
{
    const bool galleryId = id == QLatin1String("GALLERY");
    const CCollection *collection = galleryId ? &kMultimedia : nullptr;
    for (const CCollection *known : {&kNotes, &kCitations, &kMultimedia}) {
        if (id == QLatin1String(known->pageId))
            collection = known;
    }
    if (!collection)
        return 0;
    const auto stateOf = [](bool empty) { return empty ? 1 : 2; };
    const CGedFileDerived::CCollectionPage &page = m_derived.*collection->page;
    if (page.built)
        return stateOf(galleryId ? m_derived.gallery->IsEmpty() : page.count < 1);
    if (page.counted)
        return stateOf(galleryId ? m_derived.galleryCount < 1 : page.count < 1);

    // A collection's count is its groups after the nested attachments are
    // added; those hang off the walk's own entries, so a walk that meets
    // none leaves the collection empty, and one that meets some cannot.
    // One probe answers the other collections too; their answers are kept
    // with the menu's so an empty kind is not walked for again.
    const CCollectionProbe probe = probeCollections(this);
    const auto keep = [&](const CCollection &kept, bool empty) {
        m_derived.menuEntryStates.insert(QLatin1String(kept.pageId), stateOf(empty));
    };
    if (!m_derived.notesPage.built)
        keep(kNotes, !probe.notes);
    if (!m_derived.citationsPage.built)
        keep(kCitations, !probe.citations);
    if (!m_derived.multimediaPage.built) {
        keep(kMultimedia, !probe.multimedia);
        if (!probe.multimedia || probe.galleryItems)
            m_derived.menuEntryStates.insert(QStringLiteral("GALLERY"), stateOf(!probe.multimedia));
    }
    if (!galleryId)
        return m_derived.menuEntryStates.value(id);
    if (!probe.multimedia || probe.galleryItems)
        return stateOf(!probe.multimedia);
    // Only the nested attachments could still bring a picture.
    BuildAllMultimediaLinks();
    return stateOf(m_derived.gallery->IsEmpty());
}

void CGedDocument::BuildAllMultimediaLinks()
{
    build(this, kMultimedia);
}

void CGedDocument::BuildAllNoteStructures()
{
    build(this, kNotes);
}

void CGedDocument::BuildAllSourceCitations()
{
    build(this, kCitations);
}

QString CGedDocument::AllMultimediaLinksBody()
{
    build(this, kMultimedia);
    return m_derived.multimediaPage.body;
}

QString CGedDocument::AllNoteStructuresBody()
{
    build(this, kNotes);
    return m_derived.notesPage.body;
}

QString CGedDocument::AllSourceCitationsBody()
{
    build(this, kCitations);
    return m_derived.citationsPage.body;
}

QString CGedDocument::RenderAllNoteStructuresPage(const QString &title)
{
    return renderPage(this, kNotes, title);
}

QString CGedDocument::RenderAllSourceCitationsPage(const QString &title)
{
    return renderPage(this, kCitations, title);
}

QString CGedDocument::RenderAllMultimediaLinksPage(const QString &title)
{
    return renderPage(this, kMultimedia, title);
}
