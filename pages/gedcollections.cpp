// The whole-file collections of notes, citations and multimedia links: each
// a footnote block over the attachments of every record, built once until
// the derived data are reset.
#include "model/geddocument.h"
#include "model/gedgallery.h"
#include "pages/gedfootnotes.h"
#include "pages/gedgallerymodel.h"

namespace {

struct CCollection
{
    const char *pageId;
    const char *divId;
    quint32 options;
    CGedDocumentCaches::CCollectionPage CGedDocumentCaches::*page;
    CGedReferenceList CGedMarkerSet::*kept;
};

const CCollection kMultimedia{"ALLMULTIMEDIALINKS", "i-allmultimedia", 0x1044, &CGedDocumentCaches::multimediaPage,
                              &CGedMarkerSet::multimedia};
const CCollection kNotes{"ALLNOTESTRUCTURES", "i-allnotes", 0x2044, &CGedDocumentCaches::notesPage,
                         &CGedMarkerSet::notes};
const CCollection kCitations{"ALLSOURCECITATIONS", "i-allcitations", 0x4044, &CGedDocumentCaches::citationsPage,
                             &CGedMarkerSet::citations};

// While a collection is built its marks link to its own page, whichever
// page asked for the build first: the body is cached and shown there.
class CPageRequestScope
{
public:
    CPageRequestScope(CGedDocument *document, const QString &pageId)
        : m_document(document), m_pageId(document->pageId), m_pageParams(document->pageParams)
    {
        document->pageId = pageId;
        document->pageParams.clear();
    }
    ~CPageRequestScope()
    {
        m_document->pageId = m_pageId;
        m_document->pageParams = m_pageParams;
    }
    CPageRequestScope(const CPageRequestScope &) = delete;
    CPageRequestScope &operator=(const CPageRequestScope &) = delete;

private:
    CGedDocument *m_document;
    QString m_pageId;
    CmnHtmlAttributes m_pageParams;
};

void build(CGedDocument *document, const CCollection &collection)
{
    CGedDocumentCaches::CCollectionPage &page = document->*collection.page;
    if (page.built)
        return;
    page.built = true;

    CGedMarkerSet set;
    document->WalkAllRecords(set);
    for (CGedReferenceList CGedMarkerSet::*list : {&CGedMarkerSet::citations, &CGedMarkerSet::multimedia,
                                                   &CGedMarkerSet::notes}) {
        if (list != collection.kept)
            (set.*list).Clear();
    }
    const quint32 refFlags = document->FootnoteLevelRefFlags();
    CPageRequestScope scope(document, QLatin1String(collection.pageId));
    set.CollectNestedAttachments(document, collection.options, refFlags);
    if (collection.kept == &CGedMarkerSet::multimedia) {
        document->gallery = std::make_unique<CGedGallery>();
        set.multimedia.AddToGallery(document, *document->gallery);
        NumberGalleryItems(document->gallery->Items());
    }
    const QString block = set.RenderFootnotes(document, collection.options, refFlags);
    page.body = CmnHtmlDivEx({{QStringLiteral("id"), QLatin1String(collection.divId)}}, block);
    page.count = (set.*collection.kept).groups.size();
}

QString renderPage(CGedDocument *document, const CCollection &collection, const QString &title)
{
    build(document, collection);
    return document->RenderPageShell(CmnHtmlEscape(title), QString(), QString(), (document->*collection.page).body);
}

} // namespace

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
    return multimediaPage.body;
}

QString CGedDocument::AllNoteStructuresBody()
{
    build(this, kNotes);
    return notesPage.body;
}

QString CGedDocument::AllSourceCitationsBody()
{
    build(this, kCitations);
    return citationsPage.body;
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
